/*
 * Maps single bytes to UTF-16 units and back. Encoding searches the decoding function itself, so
 * the two directions cannot drift apart.
 */
#include "widgets/Windows1252.h"

namespace tidemark::gui {

namespace {

// 0x80 to 0x9F; 0 marks a byte the code page leaves undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char16_t Windows1252Char(unsigned char byte) {
  if (byte < 0x20) return char16_t(0x2400 + byte);
  if (byte == 0x7F) return 0x2421;
  if (byte >= 0x80 && byte < 0xA0) {
    const char16_t c = kHighControls[byte - 0x80];
    return c != 0 ? c : char16_t(0xFFFD);
  }
  return byte;
}

QString FromWindows1252(std::string_view bytes) {
  // One byte becomes exactly one QChar, so index i means the same place in both.
  QString text(qsizetype(bytes.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[qsizetype(i)] = QChar(Windows1252Char(static_cast<unsigned char>(bytes[i])));
  }
  return text;
}

// Tries the bytes from 0 up and takes the first match: U+20AC is found at 0x80, and U+FFFD comes
// back as 0x81, the lowest undefined byte.
std::string ToWindows1252(const QString& text) {
  std::string bytes;
  for (const QChar c : text) {
    int byte = 0;
    while (byte < 256 && Windows1252Char(static_cast<unsigned char>(byte)) != c.unicode()) ++byte;
    bytes += byte < 256 ? static_cast<char>(byte) : '\0';
  }
  return bytes;
}

}  // namespace tidemark::gui
