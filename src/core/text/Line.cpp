/*
 * Reduces a list of lines to their texts, in the same order, or to a count of the changed ones.
 */
#include "text/Line.h"

#include <algorithm>

namespace tidemark {

std::vector<std::string> TextsOf(const TLines& lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const TLine& line : lines) texts.push_back(line.Text);
  return texts;
}

std::size_t ChangedLineCount(const TLines& lines) {
  // Only the yellow background of NewChangedMark counts; the font colour plays no part.
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [](const TLine& line) { return line.Mark.BackColor == clYellow; }));
}

}  // namespace tidemark
