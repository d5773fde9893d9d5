// Windows-1252, the character set of the program's texts, and UTF-8, the one of the dictionary:
// the spelling engine converts at its edge and hands back bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tidemark {

// A letter of Windows-1252: ASCII letters and the accented and other letters above 127.
bool IsWin1252Letter(unsigned char c);
bool IsWin1252Upper(unsigned char c);
bool IsWin1252Lower(unsigned char c);

std::string Win1252ToUtf8(std::string_view bytes);
// None when the text is not UTF-8 or holds a character Windows-1252 has not.
std::optional<std::string> Utf8ToWin1252(std::string_view utf8);

}  // namespace tidemark
