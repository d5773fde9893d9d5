// A line continuation: a blank and an underscore at the end of a line's code, outside string
// literals, join the next physical line to the statement. A comment that ends so goes on on
// the next line too.
#pragma once

#include <string_view>

#include "text/Blanks.h"

namespace tidemark {

// text, less its trailing blanks and tabs, ends with a blank or tab and an underscore.
bool EndsWithContinuation(std::string_view text);

// The code of the line (before its comment) ends with a continuation outside literals: the
// statement goes on on the next line.
bool ContinuesCode(std::string_view line);

// The statement or the comment of the line goes on on the next line.
bool ContinuesLine(std::string_view line);
// The whole test behind the quick one below.
bool ContinuesLineSlow(std::string_view line, std::size_t comment);
// The same for a line whose comment begins at index comment (CommentStart(line)). Asked of
// every line: one that ends in neither an underscore nor a blank is told by its last character
// when it has no comment, or no code before its comment.
inline bool ContinuesLine(std::string_view line, std::size_t comment) {
  if (line.empty()) return false;
  const char last = line.back();
  if (last != '_' && last != ' ' && last != '\t' &&
      (comment == std::string_view::npos || BlanksAtStart(line) == comment)) {
    return false;
  }
  return ContinuesLineSlow(line, comment);
}

}  // namespace tidemark
