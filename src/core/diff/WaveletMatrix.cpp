#include "diff/WaveletMatrix.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tidemark {

// The queries count the ones below a position at every level, and the building the ones of
// every word: where the processor has a popcount instruction they are built a second time to
// use it, chosen when the program loads, so that the program still runs on a processor
// without one. Not under ThreadSanitizer, whose
// instrumented chooser would run before its runtime is up.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__linux__) && \
    !defined(__SANITIZE_THREAD__)
#define TIDEMARK_WITH_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define TIDEMARK_WITH_POPCNT
#endif

inline std::ptrdiff_t TWaveletMatrix::TLevel::Ones(std::ptrdiff_t p) const {
  const std::uint64_t below = Bits[p / 64] & ((std::uint64_t{1} << (p % 64)) - 1);
  return OnesBefore[p / 64] + std::popcount(below);
}

namespace {

// ones[w]: the ones of the words below w.
TIDEMARK_WITH_POPCNT
void CountOnesBefore(const std::vector<std::uint64_t>& bits, std::vector<TIndex>& ones) {
  for (std::size_t w = 1; w < bits.size(); ++w) ones[w] = ones[w - 1] + std::popcount(bits[w - 1]);
}

}  // namespace

TWaveletMatrix::TWaveletMatrix(std::vector<TIndex> values) {
  const std::ptrdiff_t largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
  width_ = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(largest)));
  levels_.resize(static_cast<std::size_t>(width_));
  const std::size_t words = values.size() / 64 + 1;
  // The values are reordered in their own storage and one more array, as the matrix is built for
  // long texts.
  std::vector<TIndex> current = std::move(values);
  std::vector<TIndex> next(current.size());
  for (int level = 0; level < width_; ++level) {
    const int bit = width_ - 1 - level;
    TLevel& l = levels_[level];
    l.Bits.resize(words);
    l.OnesBefore.assign(words, 0);
    // One sweep sets the bits a word at a time and counts the zeros; a second moves each value to
    // its side, the zeros first, each side in its order.
    std::size_t zeroCount = 0;
    for (std::size_t w = 0, p = 0; w < words; ++w) {
      std::uint64_t word = 0;
      for (const std::size_t end = std::min(p + 64, current.size()); p < end; ++p) {
        const auto one = static_cast<std::uint64_t>((current[p] >> bit) & 1);
        word |= one << (p % 64);
        zeroCount += 1 - one;
      }
      l.Bits[w] = word;
    }
    for (std::size_t p = 0, zero = 0, one = zeroCount; p < current.size(); ++p) {
      const TIndex v = current[p];
      const bool isOne = (v >> bit) & 1;
      next[isOne ? one : zero] = v;
      one += isOne;
      zero += !isOne;
    }
    CountOnesBefore(l.Bits, l.OnesBefore);
    l.Zeros = static_cast<std::ptrdiff_t>(zeroCount);
    current.swap(next);
  }
}

TIDEMARK_WITH_POPCNT
std::ptrdiff_t TWaveletMatrix::CountBelow(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t x) const {
  // An x with more bits than the largest value exceeds them all.
  if (x >> width_) return hi - lo;
  std::ptrdiff_t count = 0;
  for (int level = 0; level < width_; ++level) {
    const TLevel& l = levels_[level];
    const std::ptrdiff_t onesLo = l.Ones(lo);
    const std::ptrdiff_t onesHi = l.Ones(hi);
    if ((x >> (width_ - 1 - level)) & 1) {
      // Where x has a one, the values with a zero here are smaller and are counted; the walk goes
      // on with the ones.
      count += (hi - onesHi) - (lo - onesLo);
      lo = l.Zeros + onesLo;
      hi = l.Zeros + onesHi;
    } else {
      lo -= onesLo;
      hi -= onesHi;
    }
  }
  return count;
}

TIDEMARK_WITH_POPCNT
std::ptrdiff_t TWaveletMatrix::Smallest(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t k) const {
  std::ptrdiff_t value = 0;
  for (int level = 0; level < width_; ++level) {
    const TLevel& l = levels_[level];
    const std::ptrdiff_t onesLo = l.Ones(lo);
    const std::ptrdiff_t onesHi = l.Ones(hi);
    const std::ptrdiff_t zeros = (hi - onesHi) - (lo - onesLo);
    if (k < zeros) {
      lo -= onesLo;
      hi -= onesHi;
    } else {
      k -= zeros;
      lo = l.Zeros + onesLo;
      hi = l.Zeros + onesHi;
      value |= std::ptrdiff_t{1} << (width_ - 1 - level);
    }
  }
  return value;
}

std::ptrdiff_t TWaveletMatrix::NextValue(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t x) const {
  if (lo >= hi) return -1;
  // A negative x has to become 0, or CountBelow's shift would stay nonzero and report the whole
  // range as below. For values 5, 2, 7 and x = 3, below is 1, and Smallest with k = 1 gives 5.
  const std::ptrdiff_t below = CountBelow(lo, hi, std::max<std::ptrdiff_t>(x, 0));
  return below == hi - lo ? -1 : Smallest(lo, hi, below);
}

}  // namespace tidemark
