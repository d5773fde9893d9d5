#include "text/Continuation.h"

#include "text/Literals.h"

namespace tidemark {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where s ends less its trailing blanks and tabs.
std::size_t EndLessBlanks(std::string_view s) {
  std::size_t end = LengthBeforeBlanks(s);
  while (end > 0 && s[end - 1] == '\t') end = LengthBeforeBlanks(s.substr(0, end - 1));
  return end;
}

// The code before the comment that begins at index comment (npos: none) continues. Its
// trailing blanks are skipped once; only a code that ends with « _» is read from its start.
bool CodeContinues(std::string_view line, std::size_t comment) {
  const std::string_view code = line.substr(0, comment);
  const std::size_t end = EndLessBlanks(code);
  return end >= 2 && code[end - 1] == '_' && IsBlank(code[end - 2]) && !IsInsideLiteral(code.substr(0, end), end - 1);
}

}  // namespace

bool EndsWithContinuation(std::string_view text) {
  text = text.substr(0, EndLessBlanks(text));
  return text.size() >= 2 && text.back() == '_' && IsBlank(text[text.size() - 2]);
}

bool ContinuesCode(std::string_view line) { return CodeContinues(line, CommentStart(line)); }

bool ContinuesLine(std::string_view line) { return ContinuesLine(line, CommentStart(line)); }

bool ContinuesLineSlow(std::string_view line, std::size_t comment) {
  return CodeContinues(line, comment) ||
         (comment != std::string_view::npos && EndsWithContinuation(line.substr(comment + 1)));
}

}  // namespace tidemark
