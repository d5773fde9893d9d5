// What a letter and a word character are in a module's text. The language took every byte
// above 127 for a letter (the accented letters of the code page), so «Größe» is one name.
#pragma once

namespace tidemark {

inline bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

}  // namespace tidemark
