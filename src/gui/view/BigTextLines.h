// The viewer's lines: one byte buffer of all texts with the end of each line, and the colours
// of each line beside it, so that a text costs little more than its bytes. The line limit of a
// log-style viewer (MaxLines, PurgeLines) is applied here.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/ColorObject.h"

namespace tidemark::gui {

// A line index outside the text, or the line limit reached with nothing to purge.
class ERangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// No memory for one more line.
class EOutOfResources : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TTextAttributes {
  TColor FontColor = clBlack;
  TColor BackColor = clWindow;
};

class TBigTextLines {
 public:
  int MaxLines = 0;      // 0: no limit
  int PurgeLines = 200;  // lines dropped from the front at the limit; 0: the limit is an error

  int Count() const { return int(ends_.size()); }
  std::string_view Text(int line) const;
  const TTextAttributes& Attributes(int line) const;
  void SetColors(int line, TColor fontColor, TColor backColor);
  // The longest line ever held since the last Clear; the horizontal extent follows it.
  std::size_t LongestLine() const { return longest_; }

  void Clear();
  void Reserve(std::size_t bytes, std::size_t lines);
  // Appends a line under the limit rules: ERangeError "Maximum line count at line N",
  // EOutOfResources "Out of Memory at line N".
  void Add(std::string_view text, TColor fontColor, TColor backColor);

  // The first line after (downward) or before `from` that holds `text`; `from` itself is never
  // tested. Without case sensitivity only a to z are folded. An empty text finds nothing.
  std::optional<int> Find(int from, std::string_view text, bool downward,
                          bool caseSensitive) const;

 private:
  void CheckIndex(int line) const;
  void Purge();
  void Append(std::string_view text, TColor fontColor, TColor backColor);

  std::string bytes_;
  std::vector<std::size_t> ends_;  // end of line i in bytes_; line i starts where i-1 ends
  std::vector<TTextAttributes> attributes_;
  std::size_t longest_ = 0;
};

}  // namespace tidemark::gui
