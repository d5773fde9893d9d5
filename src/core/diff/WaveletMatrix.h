// A fixed array of small non-negative integers that answers "the smallest value of at least x
// among positions [lo, hi)" in time proportional to the number of bits of the values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "diff/Index.h"

namespace tidemark {

class TWaveletMatrix {
 public:
  explicit TWaveletMatrix(std::vector<TIndex> values);

  // The smallest value >= x among positions [lo, hi), or -1 when there is none.
  std::ptrdiff_t NextValue(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t x) const;

 private:
  // One level per bit, highest first: the bit of every value in the order of that level, and
  // how many ones come before each word, so that a rank costs one popcount.
  struct TLevel {
    std::vector<std::uint64_t> Bits;
    std::vector<TIndex> OnesBefore;
    std::ptrdiff_t Zeros = 0;
    std::ptrdiff_t Ones(std::ptrdiff_t p) const;
  };

  std::ptrdiff_t CountBelow(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t x) const;
  std::ptrdiff_t Smallest(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t k) const;

  int width_ = 0;
  std::vector<TLevel> levels_;
};

}  // namespace tidemark
