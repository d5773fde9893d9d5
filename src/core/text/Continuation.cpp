#include "text/Continuation.h"

#include "text/Literals.h"

namespace tidemark {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool EndsWithContinuation(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text.size() >= 2 && text.back() == '_' && IsBlank(text[text.size() - 2]);
}

namespace {

// The code before the comment that begins at index comment (npos: none) continues. Its
// trailing blanks are skipped once; only a code that ends with « _» is read from its start.
bool CodeContinues(std::string_view line, std::size_t comment) {
  const std::string_view code = line.substr(0, comment);
  std::size_t end = code.size();
  while (end > 0 && IsBlank(code[end - 1])) --end;
  return end >= 2 && code[end - 1] == '_' && IsBlank(code[end - 2]) && !IsInsideLiteral(code.substr(0, end), end - 1);
}

}  // namespace

bool ContinuesCode(std::string_view line) { return CodeContinues(line, CommentStart(line)); }

bool ContinuesLine(std::string_view line) { return ContinuesLine(line, CommentStart(line)); }

bool ContinuesLineSlow(std::string_view line, std::size_t comment) {
  return CodeContinues(line, comment) ||
         (comment != std::string_view::npos && EndsWithContinuation(line.substr(comment + 1)));
}

}  // namespace tidemark
