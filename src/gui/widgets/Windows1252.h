// Bytes of a file shown as text: the program keeps every text as bytes and decodes
// Windows-1252 only to show it. A control byte (below 32, and 127) is shown as its picture from
// the Control Pictures block (U+2400 on), and the five bytes that Windows-1252 leaves
// undefined as U+FFFD, so that no byte of a line is invisible or moves the columns after it.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace tidemark::gui {

char16_t Windows1252Char(unsigned char byte);
QString FromWindows1252(std::string_view bytes);
// What the user typed, as the bytes the program's texts hold; a character the code page lacks
// becomes a zero byte, which matches no text.
std::string ToWindows1252(const QString& text);

}  // namespace tidemark::gui
