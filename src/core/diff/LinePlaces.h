// Where each line of a text lies among the line matcher's symbols, each line one symbol on from
// the one before or in the same one (a block of lines that only one text holds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "diff/Index.h"

namespace tidemark {

// Read from the layout's array of places, or for a long text from a byte a line, its distance
// from a base kept for every 128 lines, as the array would be the largest the matcher holds.
class TLinePlaces {
 public:
  TIndex operator[](std::size_t line) const {
    return full_ != nullptr ? full_[line] : base_[line >> kPartBits] + delta_[line];
  }

  // The array must outlive the places.
  void ReadFrom(const std::vector<TIndex>& full) { full_ = full.data(); }

  void StartBytes(std::size_t lines) {
    full_ = nullptr;
    base_.resize((lines >> kPartBits) + 1);
    delta_.resize(lines);
  }
  // Before a line is laid, with the symbols laid so far: a line lies at most one symbol before
  // them and its part's other lines at most one symbol each further on, which fits a byte.
  void Open(std::size_t line, TIndex laid) {
    if ((line & kPartMask) == 0) base_[line >> kPartBits] = laid - 1;
  }
  void Set(std::size_t line, TIndex at) { delta_[line] = static_cast<std::uint8_t>(at - base_[line >> kPartBits]); }

 private:
  static constexpr int kPartBits = 7;
  static constexpr std::size_t kPartMask = (std::size_t{1} << kPartBits) - 1;
  const TIndex* full_ = nullptr;
  std::vector<TIndex> base_;
  std::vector<std::uint8_t> delta_;
};

}  // namespace tidemark
