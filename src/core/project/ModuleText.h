// A module's text while it is loaded: the file's bytes in one block and a view of each line in
// them, so that reading a module copies no line.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tidemark {

class TModuleText {
 public:
  TModuleText() = default;
  // The lines of bytes, by every kind of line end (TextLines.h).
  explicit TModuleText(std::string bytes);
  // A text of one line that no file holds.
  static TModuleText OneLine(std::string_view line);

  std::span<const std::string_view> Lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](std::size_t i) const { return lines_[i]; }
  // Every line, the last one included, ended with CR LF.
  bool EveryLineCRLF() const { return everyLineCRLF_; }

 private:
  // Held apart, so that the views survive a move of the text.
  std::unique_ptr<const std::string> bytes_;
  std::vector<std::string_view> lines_;
  bool everyLineCRLF_ = false;
};

}  // namespace tidemark
