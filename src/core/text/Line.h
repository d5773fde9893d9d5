// A line of a module with its change mark, and the line lists every area reads and writes.
#pragma once

#include <string>
#include <vector>

#include "text/ColorObject.h"

namespace tidemark {

struct TLine {
  std::string Text;
  TColorObject Mark;
};

using TLines = std::vector<TLine>;

}  // namespace tidemark
