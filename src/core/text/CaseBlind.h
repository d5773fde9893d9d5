// Letter case as the language ignores it: Windows-1252 capitals, accented letters included.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tidemark {

namespace case_blind {

// Windows-1252: besides a-z, the accented small letters of 0xE0-0xFE (not the division sign
// 0xF7) and the four small letters placed in 0x9A-0xFF have capitals.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 0x20);
  for (int c = 0xE0; c <= 0xFE; ++c) {
    if (c != 0xF7) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 0x20);
  }
  table[0x9A] = 0x8A;
  table[0x9C] = 0x8C;
  table[0x9E] = 0x8E;
  table[0xFF] = 0x9F;
  return table;
}

inline constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

}  // namespace case_blind

// Inline: the word tests call it for every character they compare.
inline char UpperChar(char c) { return static_cast<char>(case_blind::kUpper[static_cast<unsigned char>(c)]); }
std::string UpperCase(std::string_view s);
// a and b are the same text in any letter case. Inline: most calls are told by the sizes.
inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  }
  return true;
}
// UpperCase(s) begins with upper, an upper-cased text; no copy is made.
inline bool StartsWithUpper(std::string_view s, std::string_view upper) {
  if (s.size() < upper.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (UpperChar(s[i]) != upper[i]) return false;
  }
  return true;
}
// The 1-based position of upper in UpperCase(s), 0 when absent; no copy is made.
int PosOfUpper(std::string_view upper, std::string_view s);

}  // namespace tidemark
