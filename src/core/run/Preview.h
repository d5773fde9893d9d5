// The preview before saving, shown modally by the desktop program: the module's source beside
// its styled lines, coloured by their change marks.
#pragma once

#include <string_view>

#include "text/Line.h"

namespace tidemark {

class TPreview {
 public:
  virtual ~TPreview() = default;
  // Returns true when the user pressed Cancel (the run then stops after this module).
  virtual bool ShowPreview(std::string_view caption, const TLines& before, const TLines& after) = 0;
};

}  // namespace tidemark
