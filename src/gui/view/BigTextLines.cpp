/*
 * Stores text lines back to back in one byte buffer, with parallel vectors for line ends and
 * colours that must keep the same length. Add applies the line limit, then calls Append; when
 * memory runs out and purging is on, it drops the oldest lines and tries once more. Purge shifts
 * the remaining lines down, so line numbers and views from Text do not survive it.
 */
#include "view/BigTextLines.h"

#include <algorithm>
#include <climits>
#include <new>

namespace tidemark::gui {

namespace {

char FoldAZ(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool Contains(std::string_view line, std::string_view text, bool caseSensitive) {
  if (caseSensitive) return line.find(text) != std::string_view::npos;
  return std::search(line.begin(), line.end(), text.begin(), text.end(),
                     [](char a, char b) { return FoldAZ(a) == FoldAZ(b); }) != line.end();
}

}  // namespace

void TBigTextLines::CheckIndex(int line) const {
  if (line < 0 || line >= Count()) throw ERangeError("TBigList Index out of bounds");
}

std::string_view TBigTextLines::Text(int line) const {
  CheckIndex(line);
  const std::size_t start = line == 0 ? 0 : ends_[std::size_t(line) - 1];
  return std::string_view(bytes_).substr(start, ends_[std::size_t(line)] - start);
}

const TTextAttributes& TBigTextLines::Attributes(int line) const {
  CheckIndex(line);
  return attributes_[std::size_t(line)];
}

void TBigTextLines::SetColors(int line, TColor fontColor, TColor backColor) {
  CheckIndex(line);
  attributes_[std::size_t(line)] = {fontColor, backColor};
}

void TBigTextLines::Clear() {
  bytes_ = std::string();
  ends_ = {};
  attributes_ = {};
  longest_ = 0;
}

void TBigTextLines::Reserve(std::size_t bytes, std::size_t lines) {
  bytes_.reserve(bytes);
  ends_.reserve(lines);
  attributes_.reserve(lines);
}

void TBigTextLines::Purge() {
  const std::size_t n = std::min<std::size_t>(std::size_t(PurgeLines), ends_.size());
  if (n == 0) return;
  const std::size_t cut = ends_[n - 1];
  bytes_.erase(0, cut);
  ends_.erase(ends_.begin(), ends_.begin() + std::ptrdiff_t(n));
  attributes_.erase(attributes_.begin(), attributes_.begin() + std::ptrdiff_t(n));
  for (std::size_t& end : ends_) end -= cut;
  longest_ = 0;
  // The longest line may have been among those dropped, so the rest are measured anew and the
  // value can shrink.
  for (int i = 0; i < Count(); ++i) longest_ = std::max(longest_, Text(i).size());
}

void TBigTextLines::Append(std::string_view text, TColor fontColor, TColor backColor) {
  if (ends_.size() >= std::size_t(INT_MAX)) throw std::bad_alloc();
  const std::size_t oldSize = bytes_.size();
  bytes_.append(text);
  try {
    ends_.push_back(bytes_.size());
    attributes_.push_back({fontColor, backColor});
  } catch (const std::bad_alloc&) {
    // If the second push_back failed, ends_ is one longer and loses its entry; if the first
    // failed, only the bytes are cut back. Either way the three stores match again.
    if (ends_.size() > attributes_.size()) ends_.pop_back();
    bytes_.resize(oldSize);
    throw;
  }
  longest_ = std::max(longest_, text.size());
}

void TBigTextLines::Add(std::string_view text, TColor fontColor, TColor backColor) {
  // With MaxLines 1000 and PurgeLines 200, the 1001st line first drops 200, leaving 801 once it is
  // added.
  if (MaxLines != 0 && Count() >= MaxLines) {
    if (PurgeLines == 0) {
      throw ERangeError("Maximum line count at line " + std::to_string(Count()));
    }
    Purge();
  }
  try {
    Append(text, fontColor, backColor);
    return;
  } catch (const std::bad_alloc&) {
    if (PurgeLines == 0) {
      throw EOutOfResources("Out of Memory at line " + std::to_string(Count()));
    }
  }
  try {
    Purge();
    Append(text, fontColor, backColor);
  } catch (const std::bad_alloc&) {
    throw EOutOfResources("Out of Memory at line " + std::to_string(Count()));
  }
}

std::optional<int> TBigTextLines::Find(int from, std::string_view text, bool downward,
                                       bool caseSensitive) const {
  if (text.empty()) return std::nullopt;
  if (downward) {
    for (int line = std::max(from, -1) + 1; line < Count(); ++line) {
      if (Contains(Text(line), text, caseSensitive)) return line;
    }
  } else {
    for (int line = std::min(from, Count()) - 1; line >= 0; --line) {
      if (Contains(Text(line), text, caseSensitive)) return line;
    }
  }
  return std::nullopt;
}

}  // namespace tidemark::gui
