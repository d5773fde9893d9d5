// A segment tree over fixed values that finds, inside a range of positions, the first or the last
// position whose value comes strictly before a bound in the tree's order: below the bound for
// std::less, above it for std::greater.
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
    leaves_ = 1;
    while (leaves_ < std::ssize(values)) leaves_ *= 2;
    nodes_.resize(static_cast<std::size_t>(2 * leaves_));
    std::copy(values.begin(), values.end(), nodes_.begin() + leaves_);
    std::fill(nodes_.begin() + leaves_ + std::ssize(values), nodes_.end(), kNeutral);
    for (std::ptrdiff_t node = leaves_ - 1; node > 0; --node) {
      nodes_[node] = Keep(nodes_[2 * node], nodes_[2 * node + 1]);
    }
  }

  // The first position p in [from, to) with Order(values[p], bound), or -1.
  std::ptrdiff_t First(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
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

  // The last such position, or -1.
  std::ptrdiff_t Last(std::ptrdiff_t from, std::ptrdiff_t to, TIndex bound) const {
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

 private:
  static constexpr int kMostLevels = 64;

  // The value that never comes before any bound: the end of the order.
  static constexpr TIndex kNeutral =
      Order{}(std::numeric_limits<TIndex>::min(), std::numeric_limits<TIndex>::max())
          ? std::numeric_limits<TIndex>::max()
          : std::numeric_limits<TIndex>::min();

  static TIndex Keep(TIndex a, TIndex b) { return Order{}(b, a) ? b : a; }

  bool Before(std::ptrdiff_t node, TIndex bound) const { return Order{}(nodes_[node], bound); }

  // Down from a node known to hold such a position to its first or last one.
  std::ptrdiff_t Leftmost(std::ptrdiff_t node, TIndex bound) const {
    while (node < leaves_) node = Before(2 * node, bound) ? 2 * node : 2 * node + 1;
    return node - leaves_;
  }

  std::ptrdiff_t Rightmost(std::ptrdiff_t node, TIndex bound) const {
    while (node < leaves_) node = Before(2 * node + 1, bound) ? 2 * node + 1 : 2 * node;
    return node - leaves_;
  }

  std::ptrdiff_t leaves_ = 1;
  std::vector<TIndex> nodes_;
};

}  // namespace tidemark
