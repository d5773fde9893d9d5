// The test that keeps files out of a project unless they are plain text: a form saved in
// Visual Basic's binary format begins with a byte outside the text set, or, in the first
// versions, with "#" and then control bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace tidemark {

// How many of a file's first bytes the text test looks at.
inline constexpr std::size_t TextTestSize = 4096;

// "A" to "Z", "a" to "z", "0" to "9", CR, LF, space and ! ' / \ # * .
bool IsTextChar(char c);
// The first byte passes IsTextChar and the first TextTestSize bytes hold no byte below 32
// other than tab, CR, LF and an end-of-file mark (26) that is the last byte. bytes is the
// whole text or at least its first TextTestSize + 1 bytes.
bool IsTextBytes(std::string_view bytes);
// IsTextBytes of a regular file; false for an empty, missing or unreadable file, a directory
// or a pipe.
bool IsTextFile(const std::filesystem::path& path);

}  // namespace tidemark
