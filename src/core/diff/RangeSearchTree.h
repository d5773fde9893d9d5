// A segment tree over fixed values that finds, inside a range of positions, the first or the last
// position whose value comes strictly before a bound in the tree's order: below the bound for
// std::less, above it for std::greater.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace tidemark {

template <class Order>
class TRangeSearchTree {
 public:
  explicit TRangeSearchTree(const std::vector<std::ptrdiff_t>& values) {
    while (leaves_ < static_cast<std::ptrdiff_t>(values.size())) leaves_ *= 2;
    nodes_.assign(static_cast<std::size_t>(2 * leaves_), kNeutral);
    for (std::size_t p = 0; p < values.size(); ++p) nodes_[leaves_ + p] = values[p];
    for (std::ptrdiff_t node = leaves_ - 1; node > 0; --node) {
      nodes_[node] = Keep(nodes_[2 * node], nodes_[2 * node + 1]);
    }
  }

  // The first position p in [from, to) with Order(values[p], bound), or -1.
  std::ptrdiff_t First(std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t bound) const {
    if (from >= to) return -1;
    return Search(1, 0, leaves_, from, to, bound, false);
  }

  // The last such position, or -1.
  std::ptrdiff_t Last(std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t bound) const {
    if (from >= to) return -1;
    return Search(1, 0, leaves_, from, to, bound, true);
  }

 private:
  // The value that never comes before any bound: the end of the order.
  static constexpr std::ptrdiff_t kNeutral =
      Order{}(std::numeric_limits<std::ptrdiff_t>::min(), std::numeric_limits<std::ptrdiff_t>::max())
          ? std::numeric_limits<std::ptrdiff_t>::max()
          : std::numeric_limits<std::ptrdiff_t>::min();

  static std::ptrdiff_t Keep(std::ptrdiff_t a, std::ptrdiff_t b) { return Order{}(b, a) ? b : a; }

  std::ptrdiff_t Search(std::ptrdiff_t node, std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t from,
                        std::ptrdiff_t to, std::ptrdiff_t bound, bool last) const {
    if (hi <= from || to <= lo || !Order{}(nodes_[node], bound)) return -1;
    if (hi - lo == 1) return lo;
    const std::ptrdiff_t mid = lo + (hi - lo) / 2;
    const std::ptrdiff_t left = 2 * node;
    const std::ptrdiff_t right = 2 * node + 1;
    const std::ptrdiff_t found = last ? Search(right, mid, hi, from, to, bound, last)
                                      : Search(left, lo, mid, from, to, bound, last);
    if (found >= 0) return found;
    return last ? Search(left, lo, mid, from, to, bound, last) : Search(right, mid, hi, from, to, bound, last);
  }

  std::ptrdiff_t leaves_ = 1;
  std::vector<std::ptrdiff_t> nodes_;
};

}  // namespace tidemark
