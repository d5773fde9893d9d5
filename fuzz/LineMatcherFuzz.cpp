// The line matching held to the direct method, and the display rows it gives. The input's
// first byte is a switch byte: bit 0 ignoreBlankStarts, bits 1-3 the alphabet size k. The rest
// is two texts separated by a NUL, split into lines; with k > 0 each line becomes one of k
// short lines (the first empty), so that long equal runs and ties are common.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "diff/DiffRows.h"
#include "LineMatcherDirect.h"
#include "diff/LineMatcher.h"
#include "platform/TextLines.h"

namespace tidemark {
namespace {

using fuzz::Require;

// The direct method compares every pair of lines for every run: keep it fast enough.
constexpr std::size_t kMaxLines = 400;

std::vector<std::string> Lines(std::string_view text, unsigned alphabet) {
  std::vector<std::string> lines = SplitLines(text);
  if (alphabet == 0) return lines;
  for (std::string& line : lines) {
    unsigned sum = 0;
    for (const char c : line) sum += static_cast<unsigned char>(c);
    const unsigned letter = (sum + static_cast<unsigned>(line.size())) % alphabet;
    line = letter == 0 ? std::string() : std::string(1, static_cast<char>('a' + letter));
  }
  return lines;
}

void CheckRows(const std::vector<std::string>& a, const std::vector<std::string>& b,
               const std::vector<std::ptrdiff_t>& match, bool ignoreBlankStarts) {
  const std::vector<TDiffRow> rows = DiffRows(a, b, ignoreBlankStarts);
  std::vector<std::string> left;
  std::vector<std::string> right;
  std::size_t equal = 0;
  for (const TDiffRow& row : rows) {
    if (row.Kind != TDiffKind::OnlyB) left.push_back(row.Left);
    if (row.Kind != TDiffKind::OnlyA) right.push_back(row.Right);
    if (row.Kind == TDiffKind::Equal) {
      Require(row.Left == row.Right, "an equal row shows one line twice", row.Left);
      ++equal;
    }
  }
  Require(left == a, "the left side of the rows is text A, in order");
  Require(right == b, "the right side of the rows is text B, in order");
  std::size_t matched = 0;
  for (const std::ptrdiff_t j : match) matched += j >= 0 ? 1 : 0;
  Require(equal == matched, "one equal row for every matched line");
}

}  // namespace
}  // namespace tidemark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tidemark;
  if (size == 0) return 0;
  const bool ignoreBlankStarts = (data[0] & 1) != 0;
  const unsigned alphabet = (data[0] >> 1) & 7;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t nul = bytes.find('\0');
  const std::vector<std::string> a = Lines(bytes.substr(0, nul), alphabet);
  const std::vector<std::string> b =
      Lines(nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1), alphabet);
  if (a.size() > kMaxLines || b.size() > kMaxLines) return 0;

  const std::vector<std::ptrdiff_t> match = MatchLines(a, b, ignoreBlankStarts);
  Require(match == MatchLinesDirect(a, b, ignoreBlankStarts), "the fast matching equals the direct method");
  std::ptrdiff_t last = -1;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (match[i] < 0) continue;
    Require(match[i] > last && match[i] < static_cast<std::ptrdiff_t>(b.size()), "matches go forward in both texts");
    Require(a[i] == b[static_cast<std::size_t>(match[i])], "matched lines are equal", a[i]);
    last = match[i];
  }
  CheckRows(a, b, match, ignoreBlankStarts);
  return 0;
}
