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

// The texts of the lines, without their marks.
std::vector<std::string> TextsOf(const TLines& lines);

// The lines marked changed.
std::size_t ChangedLineCount(const TLines& lines);

}  // namespace tidemark
