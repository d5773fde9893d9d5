// The suffix array, the range search tree and the wavelet matrix held to plain scans on random
// inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "diff/RangeSearchTree.h"
#include "diff/SuffixArray.h"
#include "diff/WaveletMatrix.h"

namespace tidemark {
namespace {

// Draws each value from 0 to range - 1, so range must be at least 1; a size of 0 gives an empty
// vector. The caller's generator moves on with each call, so two calls in one test give different
// values.
std::vector<TIndex> RandomValues(std::mt19937& random, std::size_t size, TIndex range) {
  std::uniform_int_distribution<TIndex> value(0, range - 1);
  std::vector<TIndex> values(size);
  for (auto& v : values) v = value(random);
  return values;
}

// Against a plain sort of the suffixes and a plain count of each common prefix.
void ExpectSortedSuffixes(const std::vector<TIndex>& text, TIndex alphabet) {
  const TSuffixArray s = BuildSuffixArray(text, alphabet);
  std::vector<TIndex> expected(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) expected[i] = static_cast<TIndex>(i);
  // No two suffixes have the same length, so none compare equal and the order is the only one
  // possible. A suffix that is a prefix of another sorts before it: the text 0 0 0 gives 2, 1, 0.
  std::sort(expected.begin(), expected.end(), [&](TIndex x, TIndex y) {
    return std::lexicographical_compare(text.begin() + x, text.end(), text.begin() + y, text.end());
  });
  ASSERT_EQ(s.Order, expected);
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Rank must be the inverse of Order: the suffix at place k of the order has rank k.
    ASSERT_EQ(s.Rank[s.Order[k]], static_cast<TIndex>(k));
    std::ptrdiff_t common = 0;
    if (k > 0) {
      const auto x = text.begin() + s.Order[k - 1];
      const auto y = text.begin() + s.Order[k];
      // Lcp[k] belongs to the suffixes at k - 1 and k, and the first entry has no neighbour before
      // it, so it is 0. For the text 0 1 0 the order is 2, 0, 1 and the prefixes are 0, 1, 0.
      common = std::mismatch(x, text.end(), y, text.end()).first - x;
    }
    ASSERT_EQ(s.Lcp[k], common) << "at " << k;
  }
}

TEST(SuffixArrayTest, SortsSuffixesAndMeasuresNeighbourPrefixes) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const TIndex alphabet = 1 + round % 5;
    SCOPED_TRACE("round " + std::to_string(round));
    // The lengths run from 0 to 39, so the empty text is tried too, at round 0 and every fortieth
    // round after it.
    ExpectSortedSuffixes(RandomValues(random, static_cast<std::size_t>(round % 40), alphabet), alphabet);
  }
}

// Blocks repeated whole, with a few symbols changed, as modules repeat one another: the sort
// goes through several levels of shorter texts.
TEST(SuffixArrayTest, RepeatedBlocksWithAFewChanges) {
  std::mt19937 random(19);
  for (int round = 0; round < 200; ++round) {
    const TIndex alphabet = 2 + round % 30;
    const auto block = RandomValues(random, 1 + static_cast<std::size_t>(round % 23), alphabet);
    std::vector<TIndex> text;
    for (int copy = 0, copies = 2 + round % 17; copy < copies; ++copy) {
      text.insert(text.end(), block.begin(), block.end());
    }
    // The block holds at least one symbol and is copied at least twice, so size() - 1 cannot wrap
    // around.
    std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
    // The remainder keeps every changed symbol below the alphabet's size, which the suffix array
    // is told.
    for (int change = 0; change < round % 4; ++change) text[at(random)] = (round + change) % alphabet;
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectSortedSuffixes(text, alphabet);
  }
}

TEST(SuffixArrayTest, OneRepeatedSymbol) {
  const std::vector<TIndex> text(1000, 0);
  const TSuffixArray s = BuildSuffixArray(text, 1);
  for (std::size_t k = 0; k < text.size(); ++k) {
    // The shorter of two such suffixes is a prefix of the longer, so the order goes from the last
    // position back to the first. Place k holds the suffix of k + 1 symbols, which shares all k
    // symbols of the one before it.
    ASSERT_EQ(s.Order[k], static_cast<TIndex>(text.size() - 1 - k));
    ASSERT_EQ(s.Lcp[k], static_cast<TIndex>(k));
  }
}

template <class Order>
void CheckSearchTree(std::mt19937& random) {
  for (int round = 0; round < 200; ++round) {
    // Up to a few blocks of the tree's leaves, cut anywhere by the ranges.
    const auto values = RandomValues(random, static_cast<std::size_t>(1 + round % 37 + (round % 4 == 0 ? 60 : 0)), 10);
    const TRangeSearchTree<Order> tree(values);
    const auto n = static_cast<std::ptrdiff_t>(values.size());
    // Pairs with from equal to or past to are tried as well; the scan then visits nothing, so the
    // tree must answer -1 for them.
    for (std::ptrdiff_t from = 0; from <= n; ++from) {
      for (std::ptrdiff_t to = 0; to <= n; ++to) {
        // The bounds are -1, 2, 5 and 8 against values of 0 to 9. With less, -1 matches nothing;
        // with greater it matches everything, and 8 leaves only the nines.
        for (TIndex bound = -1; bound <= 10; bound += 3) {
          std::ptrdiff_t first = -1;
          std::ptrdiff_t last = -1;
          for (std::ptrdiff_t p = from; p < to; ++p) {
            if (!Order{}(values[p], bound)) continue;
            if (first < 0) first = p;
            last = p;
          }
          ASSERT_EQ(tree.First(from, to, bound), first) << from << ' ' << to << ' ' << bound;
          ASSERT_EQ(tree.Last(from, to, bound), last) << from << ' ' << to << ' ' << bound;
        }
      }
    }
  }
}

TEST(RangeSearchTreeTest, FindsFirstAndLastBelowABound) {
  std::mt19937 random(11);
  CheckSearchTree<std::less<>>(random);
}

TEST(RangeSearchTreeTest, FindsFirstAndLastAboveABound) {
  std::mt19937 random(13);
  CheckSearchTree<std::greater<>>(random);
}

TEST(WaveletMatrixTest, FindsTheSmallestValueAtLeastXInARange) {
  std::mt19937 random(17);
  for (int round = 0; round < 100; ++round) {
    // Sizes around a word boundary of the bit vectors, ranges from a single value up.
    const auto values = RandomValues(random, static_cast<std::size_t>(round % 3 == 0 ? 130 : round % 70),
                                     1 + round % 40);
    const TWaveletMatrix matrix(values);
    const auto n = static_cast<std::ptrdiff_t>(values.size());
    // The upper end n is included because hi is exclusive; equal ends make an empty range, whose
    // answer is -1.
    std::uniform_int_distribution<std::ptrdiff_t> position(0, n);
    for (int query = 0; query < 300; ++query) {
      std::ptrdiff_t lo = position(random);
      std::ptrdiff_t hi = position(random);
      if (lo > hi) std::swap(lo, hi);
      // Up to 45, past the greatest value there can be, so that some queries find nothing even in
      // a full range.
      const std::ptrdiff_t x = std::uniform_int_distribution<std::ptrdiff_t>(0, 45)(random);
      std::ptrdiff_t expected = -1;
      for (std::ptrdiff_t p = lo; p < hi; ++p) {
        if (values[p] >= x && (expected < 0 || values[p] < expected)) expected = values[p];
      }
      ASSERT_EQ(matrix.NextValue(lo, hi, x), expected) << lo << ' ' << hi << ' ' << x;
    }
  }
}

}  // namespace
}  // namespace tidemark
