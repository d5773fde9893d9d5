// The blanks around a text. Only the space counts: the pass expands tabs before it looks.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tidemark {

// The blanks s begins with. Indented lines are read many times over: their indentation is
// read eight characters at a time, the first one that is no blank found by its bit.
inline std::size_t BlanksAtStart(std::string_view s) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
  std::size_t i = 0;
  for (std::uint64_t word = 0; i + 8 <= s.size(); i += 8) {
    std::memcpy(&word, s.data() + i, 8);
    if (const std::uint64_t other = word ^ kEightBlanks; other != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(other) : std::countl_zero(other);
      return i + static_cast<std::size_t>(bit / 8);
    }
  }
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

inline std::string_view TrimLeftView(std::string_view s) { return s.substr(BlanksAtStart(s)); }

// The length of s less the blanks it ends with. The code before an in-line comment is often
// followed by a wide run of them: they are read eight at a time, from the end back.
inline std::size_t LengthBeforeBlanks(std::string_view s) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
  std::size_t n = s.size();
  for (std::uint64_t word = 0; n >= 8; n -= 8) {
    std::memcpy(&word, s.data() + n - 8, 8);
    if (const std::uint64_t other = word ^ kEightBlanks; other != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countl_zero(other) : std::countr_zero(other);
      return n - static_cast<std::size_t>(bit / 8);
    }
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}

inline std::string_view TrimRightView(std::string_view s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

inline std::string_view TrimView(std::string_view s) { return TrimLeftView(TrimRightView(s)); }

}  // namespace tidemark
