// String literals («"a ""b"""», running to the end of the line when not closed) and the date
// and time literals of later versions («#2/2/2004 3:00:00 PM#»), and the scans that must not
// look into them. Every scan here looks at each character once: a line of a megabyte costs no
// more than its length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/Letters.h"

namespace tidemark {

// What stands between the two '#' of a date or time literal: digits with a date or time
// separator, blanks, dots and AM/PM. The text between two file numbers («1, a: Close ») never
// is: it holds a comma or a name.
bool IsDateText(std::string_view between);

std::size_t LiteralEndSlow(std::string_view code, std::size_t at);

// The index just past the literal that begins at code[at], or at itself when none begins
// there. A '#' after a word character is a type suffix («1#»); a '#' whose text up to the next
// '#' is no date or time begins none, so a file number is never a literal — and a misread one
// would only hide a colon, which leaves a line whole.
inline std::size_t LiteralEnd(std::string_view code, std::size_t at) {
  const char c = code[at];
  if (c != '"' && c != '#') return at;
  return LiteralEndSlow(code, at);
}

// The first index at or after from, outside literals, for which take(i) holds; npos when none.
// The scan starts at from outside any literal: from is 0 or just past a character that a scan
// of the same code found.
template <class Take>
std::size_t FindOutsideLiterals(std::string_view code, std::size_t from, Take take) {
  for (std::size_t i = from; i < code.size();) {
    if (const std::size_t end = LiteralEnd(code, i); end != i) {
      i = end;
    } else if (take(i)) {
      return i;
    } else {
      ++i;
    }
  }
  return std::string_view::npos;
}

namespace literals {

// The first of one character at or after i and before limit, found by the library search and
// kept: a later call looks again only once i has passed it, and never again at what it
// searched without finding it.
class TNextOf {
 public:
  explicit TNextOf(char c) : c_(c) {}
  std::size_t At(std::string_view code, std::size_t i, std::size_t limit) {
    constexpr std::size_t npos = std::string_view::npos;
    if (at_ != npos && at_ >= i) return at_;
    const std::size_t start = i > searched_ ? i : searched_;
    if (start >= limit) return at_ = npos;
    at_ = code.substr(0, limit).find(c_, start);
    searched_ = at_ == npos ? limit : at_ + 1;
    return at_;
  }

 private:
  char c_;
  std::size_t at_ = std::string_view::npos;
  std::size_t searched_ = 0;  // no c_ in [i, searched_) but at_
};

}  // namespace literals

// FindOutsideLiterals for a take that holds only where code[i] == c (c neither '"' nor '#'), where
// candidate is the first c at or after from (code.find(c, from)). Only the places of c and of
// the characters that may begin a literal are looked at, each found by the library search:
// the literals and the take come in the order of the scan above.
template <class Take>
std::size_t FindCharOutsideLiteralsFrom(std::string_view code, std::size_t from, char c, std::size_t candidate, Take take) {
  constexpr std::size_t npos = std::string_view::npos;
  // Only the quotes and number signs before the candidate matter: a comment's text is not
  // searched for them.
  literals::TNextOf quotes('"');
  literals::TNextOf hashes('#');
  for (std::size_t i = from; candidate != npos;) {
    const std::size_t quote = quotes.At(code, i, candidate);
    const std::size_t hash = hashes.At(code, i, candidate);
    const std::size_t literal = quote < hash ? quote : hash;
    if (literal == npos) {
      if (take(candidate)) return candidate;
      i = candidate + 1;
      candidate = code.find(c, i);
      continue;
    }
    const std::size_t end = LiteralEnd(code, literal);
    i = end == literal ? literal + 1 : end;
    if (candidate < i) candidate = code.find(c, i);
  }
  return npos;
}

// The same, the candidate found here.
template <class Take>
std::size_t FindCharOutsideLiterals(std::string_view code, std::size_t from, char c, Take take) {
  return FindCharOutsideLiteralsFrom(code, from, c, code.find(c, from), take);
}

// CommentStart of a line whose first apostrophe stands at index apostrophe.
std::size_t CommentFrom(std::string_view s, std::size_t apostrophe);

// The index of the apostrophe that begins the line's comment; npos when it has none. Asked of
// every line, most of which hold no apostrophe at all.
inline std::size_t CommentStart(std::string_view s) {
  const std::size_t apostrophe = s.find('\'');
  return apostrophe == std::string_view::npos ? apostrophe : CommentFrom(s, apostrophe);
}

// code[index] stands inside a literal (its closing quote included, its opening one not).
bool IsInsideLiteral(std::string_view code, std::size_t index);

// The colon of a named argument («Format:=vbCFDIB») separates no statements.
inline bool IsNamedArgumentColon(std::string_view code, std::size_t i) {
  return i + 1 < code.size() && code[i + 1] == '=';
}

// The line with each tab outside string literals expanded to TabWidth blanks: a tab inside a
// literal is part of what the program prints. A width below 1 would glue together the words a
// tab separates; one blank keeps them apart.
std::string NormalizeLine(std::string_view s, int TabWidth);

}  // namespace tidemark
