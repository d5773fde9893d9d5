// A text file as lines of bytes: CR LF, LF and a lone CR each end a line, and a last line
// without a line end is still a line. Written back, every line ends with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tidemark {

// The lines of bytes as views into them, without their line ends. everyLineCRLF, when given,
// tells whether every line, the last one included, ends with CR LF: then the styled file of
// unchanged lines has the same bytes.
std::vector<std::string_view> SplitLineViews(std::string_view bytes, bool* everyLineCRLF = nullptr);
std::vector<std::string> SplitLines(std::string_view bytes);

template <class Lines, class TextOf>
std::string JoinLinesCRLF(const Lines& lines, TextOf textOf) {
  std::string out;
  // Texts read in place are measured first, and the whole text made in one piece: a large
  // module grown by doubling would touch about twice its memory.
  if constexpr (std::is_lvalue_reference_v<std::invoke_result_t<TextOf&, const typename Lines::value_type&>>) {
    std::size_t size = 0;
    for (const auto& line : lines) size += std::string_view(textOf(line)).size() + 2;
    out.reserve(size);
  }
  for (const auto& line : lines) {
    out += textOf(line);
    out += "\r\n";
  }
  return out;
}

}  // namespace tidemark
