/*
 * Trims, searches, upper-cases and cuts single lines, and tells code from comments and string
 * literals by counting quotes. The view functions do the trimming and comment stripping, and their
 * string counterparts copy the result; a view is valid only as long as the text it points into.
 * Searches return 0 for not found, so a caller must test for 0 before turning a position into an
 * index. Stripping a comment, taking its text and looking for a literal all rest on CommentPos.
 */
#include "formatter/TextOps.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tidemark {

namespace {

constexpr char kBlank = ' ';
constexpr char kQuote = '"';
constexpr char kApostrophe = '\'';

// Windows-1252: besides a-z, the accented small letters of 0xE0-0xFE (not the division sign
// 0xF7) and the four small letters placed in 0x9A-0xFF have capitals.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  // Start from the identity, so that a byte without a capital maps to itself.
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 0x20);
  for (int c = 0xE0; c <= 0xFE; ++c) {
    if (c != 0xF7) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 0x20);
  }
  table[0x9A] = 0x8A;
  table[0x9C] = 0x8C;
  table[0x9E] = 0x8E;
  // This one cannot join the loop above: 0xFF less 0x20 is 0xDF, the sharp s.
  table[0xFF] = 0x9F;
  return table;
}

constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

int Position(std::size_t index) { return static_cast<int>(index) + 1; }

}  // namespace

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), kBlank) : std::string(); }

std::string LeftStr(std::string_view s, int n) {
  // Callers may pass a computed length below zero. ForVariable passes PosOf - 2, which is 1 for «i
  // = 1» and -2 when there is no equals sign.
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string RightStr(std::string_view s, int n) {
  if (n <= 0) return {};
  const auto count = static_cast<std::size_t>(n);
  // The size test comes first because s.size() - count is unsigned and would wrap for a count
  // beyond the length.
  return std::string(count >= s.size() ? s : s.substr(s.size() - count));
}

std::string_view TrimLeftView(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlank);
  return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view TrimRightView(std::string_view s) {
  const std::size_t last = s.find_last_not_of(kBlank);
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string_view TrimView(std::string_view s) { return TrimLeftView(TrimRightView(s)); }

std::string TrimLeft(std::string_view s) { return std::string(TrimLeftView(s)); }
std::string TrimRight(std::string_view s) { return std::string(TrimRightView(s)); }
std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

// char may be signed; without the cast to unsigned char an accented letter would give a negative
// index.
char UpperChar(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperChar(c);
  return out;
}

bool StartsWithUpper(std::string_view s, std::string_view upper) {
  if (s.size() < upper.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (UpperChar(s[i]) != upper[i]) return false;
  }
  return true;
}

int PosOfUpper(std::string_view upper, std::string_view s) {
  // std::search finds an empty pattern at the very start, which would be reported as position 1.
  if (upper.empty()) return 0;
  // Only the character from s is folded, so a small letter in upper never matches.
  const auto found = std::search(s.begin(), s.end(), upper.begin(), upper.end(),
                                 [](char a, char b) { return UpperChar(a) == b; });
  return found == s.end() ? 0 : Position(static_cast<std::size_t>(found - s.begin()));
}

int LeadingBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlank);
  // A line of nothing but blanks counts its whole length.
  return static_cast<int>(first == std::string_view::npos ? s.size() : first);
}

int PosOf(std::string_view sub, std::string_view s) { return PosFrom(1, s, sub); }

int PosFrom(int start, std::string_view s, std::string_view sub) {
  if (start < 1) start = 1;
  const auto from = static_cast<std::size_t>(start - 1);
  if (sub.empty() || from >= s.size()) return 0;
  const std::size_t found = s.find(sub, from);
  return found == std::string_view::npos ? 0 : Position(found);
}

std::string RepeatText(std::string_view pattern, int n) {
  // The repeat count is capped so that the repeated text never passes 254 characters, which
  // can leave the result a few characters short of n.
  constexpr long long kMax = 254;
  if (n > kMax) n = static_cast<int>(kMax);
  if (pattern.empty() || n <= 0) return {};
  const auto length = static_cast<long long>(pattern.size());
  long long k = n / length + 1;
  // For a pattern of 3 and n = 300, n becomes 254 and k = 85; 255 characters are too many, so k
  // drops to 84 and the result has 252. A pattern longer than 254 gets k = 0 and gives an empty
  // text.
  if (length * k > kMax) k = kMax / length;
  const auto size = static_cast<std::size_t>(std::min<long long>(n, length * k));
  std::string out;
  out.reserve(size);
  while (out.size() < size) out.append(pattern.substr(0, size - out.size()));
  return out;
}

int CommentPos(std::string_view s) {
  // Most lines hold no apostrophe at all; the library search for one is much faster than the
  // quote-counting scan.
  if (s.find(kApostrophe) == std::string_view::npos) return 0;
  bool inside = false;
  // In «s = "it's" 'x» the apostrophe at 8 lies in the literal and the one at 12 is returned.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == kQuote) {
      inside = !inside;
    } else if (s[i] == kApostrophe && !inside) {
      return Position(i);
    }
  }
  return 0;
}

std::string CommentText(std::string_view s) {
  const int p = CommentPos(s);
  // The 1-based position of the apostrophe is the 0-based index of the character after it, so the
  // apostrophe is left out.
  return p == 0 ? std::string() : std::string(s.substr(static_cast<std::size_t>(p)));
}

std::string_view StripCommentView(std::string_view s) {
  const int p = CommentPos(s);
  // Blanks before a comment go with it, but a line without a comment comes back untouched,
  // trailing blanks included.
  return p == 0 ? s : TrimRightView(s.substr(0, static_cast<std::size_t>(p - 1)));
}

std::string StripComment(std::string_view s) { return std::string(StripCommentView(s)); }

std::string RemoveLiterals(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool inside = false;
  for (const char c : s) {
    if (c == kQuote) {
      inside = !inside;
    } else if (!inside) {
      // The quotes themselves are dropped too, and an unclosed literal takes the rest of the line
      // with it.
      out.push_back(c);
    }
  }
  return out;
}

bool InsideLiteral(int p, std::string_view s) {
  if (p < 1 || static_cast<std::size_t>(p) > s.size()) return false;
  // The character at p is not counted itself, so an opening quote is outside its literal and the
  // closing one inside.
  const auto before = std::count(s.begin(), s.begin() + (p - 1), kQuote);
  return before % 2 == 1;
}

bool HasLiteral(std::string_view s) { return StripCommentView(s).find(kQuote) != std::string_view::npos; }

}  // namespace tidemark
