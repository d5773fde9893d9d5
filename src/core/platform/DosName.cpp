#include "platform/DosName.h"

namespace tidemark {
namespace {

// By hand: find_last_of searched its set of three for each character, and a project file
// asks this several times of each line.
std::size_t NameStart(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    const char c = path[i - 1];
    if (c == '\\' || c == '/' || c == ':') return i;
  }
  return 0;
}

}  // namespace

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

std::string_view FileNamePart(std::string_view path) { return path.substr(NameStart(path)); }

std::string_view DirectoryPart(std::string_view path) { return path.substr(0, NameStart(path)); }

std::string_view ExtensionOf(std::string_view path) {
  const std::string_view name = FileNamePart(path);
  // Searching the name alone keeps a dot in a directory from counting: "LIB.1\MAIN" has no
  // extension.
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
  std::string result(path.substr(0, path.size() - ExtensionOf(path).size()));
  result += extension;
  return result;
}

}  // namespace tidemark
