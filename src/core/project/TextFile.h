// The test that keeps files out of a project unless they are plain text: a form saved in
// Visual Basic's binary format begins with a byte outside the text set.
#pragma once

#include <filesystem>

namespace tidemark {

// "A" to "Z", "a" to "z", "0" to "9", CR, LF, space and ! ' / \ # * .
bool IsTextChar(char c);
// The first byte of a regular file passes IsTextChar; false for an empty, missing or
// unreadable file, a directory or a pipe.
bool IsTextFile(const std::filesystem::path& path);

}  // namespace tidemark
