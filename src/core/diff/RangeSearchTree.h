// A segment tree over fixed values that finds, inside a range of positions, the first or the last
// position whose value comes strictly before a bound in the tree's order: below the bound for
// std::less, above it for std::greater. Its leaves are blocks of values, which it reads where
// they lie (they must outlive it): its nodes are then at most a quarter as many as the values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

#include "diff/Index.h"

namespace tidemark {

template <class Order>
class TRangeSearchTree {
 public:
  TRangeSearchTree() = default;
  explicit TRangeSearchTree(std::span<const TIndex> values) { Build(values); }

  // The tree of other values, in the storage of the old ones.
  void Build(std::span<const TIndex> values) {
    values_ = values;
    const std::ptrdiff_t blocks = (std::ssize(values) + kBlock - 1) / kBlock;
    leaves_ = 1;
    while (leaves_ < blocks) leaves_ *= 2;
    nodes_.assign(static_cast<std::size_t>(2 * leaves_), kNeutral);
    for (std::ptrdiff_t p = 0; p < std::ssize(values); ++p) {
      TIndex& leaf = nodes_[leaves_ + p / kBlock];
      leaf = Keep(leaf, values[p]);
    }
    for (std::ptrdiff_t node = leaves_ - 1; node > 0; --node) {
      nodes_[node] = Keep(nodes_[2 * node], nodes_[2 * node + 1]);
    }
  }

  // The first position p in [from, to) with Order(values[p], bound), or -1.
  std::ptrdiff_t First(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
    // The values of the blocks the range cuts are read; the tree covers the whole ones.
    const std::ptrdiff_t whole = (from + kBlock - 1) / kBlock;
    const std::ptrdiff_t wholeEnd = to / kBlock;
    if (wholeEnd <= whole) return FirstRead(from, to, bound);
    if (const std::ptrdiff_t p = FirstRead(from, whole * kBlock, bound); p >= 0) return p;
    if (const std::ptrdiff_t block = FirstBlock(whole, wholeEnd, bound); block >= 0) {
      return FirstRead(block * kBlock, (block + 1) * kBlock, bound);
    }
    return FirstRead(wholeEnd * kBlock, to, bound);
  }

  // The last such position, or -1.
  std::ptrdiff_t Last(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
    const std::ptrdiff_t whole = (from + kBlock - 1) / kBlock;
    const std::ptrdiff_t wholeEnd = to / kBlock;
    if (wholeEnd <= whole) return LastRead(from, to, bound);
    if (const std::ptrdiff_t p = LastRead(wholeEnd * kBlock, to, bound); p >= 0) return p;
    if (const std::ptrdiff_t block = LastBlock(whole, wholeEnd, bound); block >= 0) {
      return LastRead(block * kBlock, (block + 1) * kBlock, bound);
    }
    return LastRead(from, whole * kBlock, bound);
  }

 private:
  static constexpr int kMostLevels = 64;
  static constexpr std::ptrdiff_t kBlock = 16;

  // The value that never comes before any bound: the end of the order.
  static constexpr TIndex kNeutral =
      Order{}(std::numeric_limits<TIndex>::min(), std::numeric_limits<TIndex>::max())
          ? std::numeric_limits<TIndex>::max()
          : std::numeric_limits<TIndex>::min();

  static TIndex Keep(TIndex a, TIndex b) { return Order{}(b, a) ? b : a; }

  bool Before(std::ptrdiff_t node, TIndex bound) const { return Order{}(nodes_[node], bound); }

  // The first or last such position among [from, to) read one by one (from >= to: none).
  std::ptrdiff_t FirstRead(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
    for (std::ptrdiff_t p = from; p < to; ++p) {
      if (Order{}(values_[p], bound)) return p;
    }
    return -1;
  }

  std::ptrdiff_t LastRead(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
    for (std::ptrdiff_t p = to - 1; p >= from; --p) {
      if (Order{}(values_[p], bound)) return p;
    }
    return -1;
  }

  // The first block in [from, to) that holds such a position, or -1.
  std::ptrdiff_t FirstBlock(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
    // The nodes that cover the range, from the bottom up: those of its left edge come in rising
    // order, those of its right edge in falling order, so these wait for the end.
    std::ptrdiff_t rightEdge[kMostLevels];
    int waiting = 0;
    for (std::ptrdiff_t lo = from + leaves_, hi = to + leaves_; lo < hi; lo /= 2, hi /= 2) {
      if (lo % 2 == 1) {
        if (Before(lo, bound)) return Leftmost(lo, bound);
        ++lo;
      }
      if (hi % 2 == 1) rightEdge[waiting++] = --hi;
    }
    while (waiting > 0) {
      const std::ptrdiff_t node = rightEdge[--waiting];
      if (Before(node, bound)) return Leftmost(node, bound);
    }
    return -1;
  }

  std::ptrdiff_t LastBlock(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
    std::ptrdiff_t leftEdge[kMostLevels];
    int waiting = 0;
    for (std::ptrdiff_t lo = from + leaves_, hi = to + leaves_; lo < hi; lo /= 2, hi /= 2) {
      if (hi % 2 == 1) {
        --hi;
        if (Before(hi, bound)) return Rightmost(hi, bound);
      }
      if (lo % 2 == 1) leftEdge[waiting++] = lo++;
    }
    while (waiting > 0) {
      const std::ptrdiff_t node = leftEdge[--waiting];
      if (Before(node, bound)) return Rightmost(node, bound);
    }
    return -1;
  }

  // Down from a node known to hold such a position to its first or last one.
  std::ptrdiff_t Leftmost(std::ptrdiff_t node, TIndex bound) const {
    while (node < leaves_) node = Before(2 * node, bound) ? 2 * node : 2 * node + 1;
    return node - leaves_;
  }

  std::ptrdiff_t Rightmost(std::ptrdiff_t node, TIndex bound) const {
    while (node < leaves_) node = Before(2 * node + 1, bound) ? 2 * node + 1 : 2 * node;
    return node - leaves_;
  }

  std::span<const TIndex> values_;
  std::ptrdiff_t leaves_ = 1;
  std::vector<TIndex> nodes_;
};

}  // namespace tidemark
