/*
 * Turns the 0-based indices of string views into 1-based positions, with 0 for not found. The
 * comment functions all rest on CommentPos, so they agree on where a comment begins. Functions
 * returning a string copy their result, while StripCommentView returns a part of its argument and
 * must not outlive that text.
 */
#include "formatter/TextOps.h"

#include <algorithm>
#include <cstddef>

#include "text/Literals.h"

namespace tidemark {

namespace {

constexpr char kBlank = ' ';

int Position(std::size_t index) { return static_cast<int>(index) + 1; }

}  // namespace

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), kBlank) : std::string(); }

void SetIndent(std::string& s, int n) {
  // Only the leading blanks are replaced, so a line of blanks alone ends up with exactly n of
  // them.
  s.replace(0, static_cast<std::size_t>(LeadingBlanks(s)), static_cast<std::size_t>(n > 0 ? n : 0), kBlank);
}

std::string LeftStr(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string RightStr(std::string_view s, int n) {
  if (n <= 0) return {};
  const auto count = static_cast<std::size_t>(n);
  // The size test comes first because the subtraction would wrap around for a count above the
  // size.
  return std::string(count >= s.size() ? s : s.substr(s.size() - count));
}

std::string TrimLeft(std::string_view s) { return std::string(TrimLeftView(s)); }
std::string TrimRight(std::string_view s) { return std::string(TrimRightView(s)); }
std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

int PosOf(std::string_view sub, std::string_view s) { return PosFrom(1, s, sub); }

int PosFrom(int start, std::string_view s, std::string_view sub) {
  if (start < 1) start = 1;
  const auto from = static_cast<std::size_t>(start - 1);
  // find would report an empty sub at from, so it is ruled out here.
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
  // Whole patterns only once the cap is hit: three characters with n = 300 give k = 85, then 84,
  // so 252 characters.
  if (length * k > kMax) k = kMax / length;
  const auto size = static_cast<std::size_t>(std::min<long long>(n, length * k));
  std::string out;
  out.reserve(size);
  while (out.size() < size) out.append(pattern.substr(0, size - out.size()));
  return out;
}

int CommentPos(std::string_view s) {
  const std::size_t start = CommentStart(s);
  return start == std::string_view::npos ? 0 : Position(start);
}

std::string CommentText(std::string_view s) {
  const int p = CommentPos(s);
  // The 1-based p, taken as a 0-based index, is already one past the character that begins the
  // comment.
  return p == 0 ? std::string() : std::string(s.substr(static_cast<std::size_t>(p)));
}

std::string_view StripCommentView(std::string_view s) {
  const int p = CommentPos(s);
  // Blanks before the comment go too, but a line without a comment keeps its trailing blanks.
  return p == 0 ? s : TrimRightView(s.substr(0, static_cast<std::size_t>(p - 1)));
}

std::string StripComment(std::string_view s) { return std::string(StripCommentView(s)); }

bool InsideLiteral(int p, std::string_view s) {
  return p >= 1 && static_cast<std::size_t>(p) <= s.size() && IsInsideLiteral(s, static_cast<std::size_t>(p - 1));
}

}  // namespace tidemark
