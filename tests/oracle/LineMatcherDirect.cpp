// The reference matcher: every pair of lines compared, every run counted, one record per line.
// Cubic in the worst case; tests and fuzzing hold the fast matcher to it.
#include <iterator>

#include "LineMatcherDirect.h"

namespace tidemark {

namespace {

struct TDiffObject {
  // Both fields stay -2 until MatchRanges covers the line and sets -1, which in the result means
  // no match.
  std::ptrdiff_t MatchIndex = -2;
  std::ptrdiff_t RunLength = -2;
};

class TDirectMatcher {
 public:
  TDirectMatcher(const std::vector<std::string>& a, const std::vector<std::string>& b, bool ignoreBlankStarts)
      : A(a), B(b), IgnoreBlankStarts(ignoreBlankStarts), InfoA(a.size()), InfoB(b.size()) {}

  std::vector<std::ptrdiff_t> Execute() {
    MatchRanges(0, std::ssize(A), 0, std::ssize(B));
    std::vector<std::ptrdiff_t> match;
    match.reserve(InfoA.size());
    for (const auto& info : InfoA) match.push_back(info.MatchIndex);
    return match;
  }

 private:
  // Fixes the longest common run, then does the same on the lines before it and after it, so
  // matches never cross. The reset wipes what the caller's scan left in this range; the caller's
  // run lies outside both subranges and survives.
  void MatchRanges(std::ptrdiff_t aLo, std::ptrdiff_t aHi, std::ptrdiff_t bLo, std::ptrdiff_t bHi) {
    for (std::ptrdiff_t i = aLo; i < aHi; ++i) InfoA[i] = {-1, -1};
    for (std::ptrdiff_t j = bLo; j < bHi; ++j) InfoB[j] = {-1, -1};
    std::ptrdiff_t length = 0;
    const std::ptrdiff_t e = FindLongestRun(aLo, aHi, bLo, bHi, length);
    if (e == -1) return;
    const std::ptrdiff_t j0 = InfoA[e].MatchIndex;
    MatchRanges(aLo, e, bLo, j0);
    MatchRanges(e + length, aHi, j0 + length, bHi);
  }

  std::ptrdiff_t FindLongestRun(std::ptrdiff_t aLo, std::ptrdiff_t aHi, std::ptrdiff_t bLo, std::ptrdiff_t bHi,
                                std::ptrdiff_t& length) {
    for (std::ptrdiff_t i = aLo; i < aHi; ++i) {
      for (std::ptrdiff_t j = bLo; j < bHi; ++j) {
        // Keeps a blank line from starting a run only; the loop below still carries a run across
        // blanks.
        if (IgnoreBlankStarts && A[i].empty()) continue;
        if (A[i] != B[j]) continue;
        std::ptrdiff_t r = 0;
        while (i + r < aHi && j + r < bHi && A[i + r] == B[j + r]) ++r;
        // Strictly greater, so among equal runs the smallest j wins, as the smallest i does below.
        if (r > InfoA[i].RunLength) {
          InfoA[i] = {j, r};
          InfoB[j] = {i, r};
        }
      }
    }
    std::ptrdiff_t best = -1;
    for (std::ptrdiff_t i = aLo; i < aHi; ++i) {
      if (InfoA[i].RunLength >= 1 && (best == -1 || InfoA[i].RunLength > InfoA[best].RunLength)) best = i;
    }
    if (best == -1) return -1;
    const std::ptrdiff_t j0 = InfoA[best].MatchIndex;
    length = InfoA[best].RunLength;
    for (std::ptrdiff_t k = 0; k < length; ++k) {
      InfoA[best + k].MatchIndex = j0 + k;
      InfoB[j0 + k].MatchIndex = best + k;
    }
    return best;
  }

  const std::vector<std::string>& A;
  const std::vector<std::string>& B;
  const bool IgnoreBlankStarts;
  std::vector<TDiffObject> InfoA;
  std::vector<TDiffObject> InfoB;
};

}  // namespace

std::vector<std::ptrdiff_t> MatchLinesDirect(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                             bool ignoreBlankStarts) {
  return TDirectMatcher(a, b, ignoreBlankStarts).Execute();
}

}  // namespace tidemark
