#include "text/Continuation.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "text/Literals.h"

namespace tidemark {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where s ends less its trailing blanks and tabs. The blanks before an in-line comment that
// stands at its column are many: eight are stepped over at a time, the last that is no space
// found by its bit.
std::size_t EndLessBlanks(std::string_view s) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
  std::size_t end = s.size();
  while (end >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, s.data() + end - 8, 8);
    const std::uint64_t other = word ^ kEightBlanks;
    if (other == 0) {
      end -= 8;
      continue;
    }
    const int last = std::endian::native == std::endian::little ? (63 - std::countl_zero(other)) / 8
                                                                  : 7 - std::countr_zero(other) / 8;
    end = end - 8 + static_cast<std::size_t>(last) + 1;
    if (s[end - 1] != '\t') return end;
    --end;
  }
  while (end > 0 && IsBlank(s[end - 1])) --end;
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
