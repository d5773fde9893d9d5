/*
 * Converts text between Windows-1252 and UTF-8 and tells capitals from small letters among
 * Windows-1252 bytes. Both directions go through a code point and share one table for bytes 0x80
 * to 0x9F; the other bytes equal their code points. The way back to Windows-1252 gives up the
 * whole text at the first character it cannot place.
 */
#include "spell/Win1252.h"

#include <array>

namespace tidemark {

namespace {

// The code points of bytes 128 to 159; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePoint(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHighControls[c - 0x80] : c; }

// Three bytes are enough, as no code point passed in exceeds 0xFFFD. 0xE9 becomes C3 A9, and
// 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The reverse of CodePoint: 0x2019 stands at index 18 of the table and gives byte 0x92. Code
// points 0x80 to 0x9F have no byte.
std::optional<unsigned char> ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

bool IsWin1252Upper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F ||
         (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

bool IsWin1252Lower(unsigned char c) {
  // The ordinal signs 0xAA and 0xBA and the micro sign 0xB5 count as small letters; 0xF7, the
  // division sign, does not.
  return (c >= 'a' && c <= 'z') || c == 0x83 || c == 0x9A || c == 0x9C || c == 0x9E || c == 0xAA ||
         c == 0xB5 || c == 0xBA || (c >= 0xDF && c != 0xF7);
}

bool IsWin1252Letter(unsigned char c) { return IsWin1252Upper(c) || IsWin1252Lower(c); }

std::string Win1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const char32_t cp = CodePoint(static_cast<unsigned char>(ch));
    // An undefined byte becomes the replacement character, so it is neither lost nor joins its
    // neighbours.
    AppendUtf8(out, cp == 0 ? 0xFFFD : cp);
  }
  return out;
}

std::optional<std::string> Utf8ToWin1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The number of continuation bytes the lead byte announces; -1 for a byte that cannot begin a
    // character.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || utf8.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
    // The mask keeps the lead byte's payload: 0x1F for one further byte, 0x0F for two, 0x07 for
    // three.
    char32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    const auto byte = ByteOf(cp);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace tidemark
