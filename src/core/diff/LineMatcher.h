// Which lines of two texts face each other as equal: the longest run of equal consecutive lines is
// matched, then the parts before and after it are matched the same way. Of runs of equal length
// the one starting at the lowest line of A wins, and for that line the first line of B.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/Line.h"

namespace tidemark {

using TLineViews = std::span<const std::string_view>;
// Styled lines, read in place.
using TStyledLines = std::span<const TLine>;

// Lines A .. A + Length - 1 of A matched with B .. B + Length - 1 of B.
struct TLineRun {
  std::ptrdiff_t A = 0;
  std::ptrdiff_t B = 0;
  std::ptrdiff_t Length = 0;
};

// For every line of A the line of B it is matched with, or -1. With ignoreBlankStarts an empty
// line of A never starts a run, though a run may go on through one. Lines are compared as bytes.
std::vector<std::ptrdiff_t> MatchLines(TLineViews a, TLineViews b, bool ignoreBlankStarts);
std::vector<std::ptrdiff_t> MatchLines(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                       bool ignoreBlankStarts);

// The same matches as runs, each handed over in rising order of their lines as it is found,
// none kept.
using TRunSink = std::function<void(const TLineRun&)>;
void ForEachRun(TLineViews a, TLineViews b, bool ignoreBlankStarts, const TRunSink& sink);
void ForEachRun(TLineViews a, TStyledLines b, bool ignoreBlankStarts, const TRunSink& sink);

}  // namespace tidemark
