// The parts of a path as the project file writes it. "\" and "/" both separate directories,
// and the colon of a drive ends the drive part.
#pragma once

#include <string>
#include <string_view>

namespace tidemark {

bool IsPathSeparator(char c);

// The text after the last separator or colon: the name that the output file gets.
std::string_view FileNamePart(std::string_view path);
// The text up to and including the last separator or colon; empty for a bare name.
std::string_view DirectoryPart(std::string_view path);
// From the last "." of the file-name part on, dot included; empty when that part has none.
std::string_view ExtensionOf(std::string_view path);
// The path with its extension replaced, or with the extension appended when it has none.
std::string ReplaceExtension(std::string_view path, std::string_view extension);

}  // namespace tidemark
