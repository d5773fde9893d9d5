// The blanks around a text. Only the space counts: the pass expands tabs before it looks.
#pragma once

#include <string_view>

namespace tidemark {

inline std::string_view TrimLeftView(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

inline std::string_view TrimRightView(std::string_view s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

inline std::string_view TrimView(std::string_view s) { return TrimLeftView(TrimRightView(s)); }

}  // namespace tidemark
