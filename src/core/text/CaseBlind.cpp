#include "text/CaseBlind.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tidemark {

namespace {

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

constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

}  // namespace

char UpperChar(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperChar(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return UpperChar(x) == UpperChar(y); });
}

bool StartsWithUpper(std::string_view s, std::string_view upper) {
  if (s.size() < upper.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (UpperChar(s[i]) != upper[i]) return false;
  }
  return true;
}

int PosOfUpper(std::string_view upper, std::string_view s) {
  if (upper.empty()) return 0;
  const auto found = std::search(s.begin(), s.end(), upper.begin(), upper.end(),
                                 [](char a, char b) { return UpperChar(a) == b; });
  return found == s.end() ? 0 : static_cast<int>(found - s.begin()) + 1;
}

}  // namespace tidemark
