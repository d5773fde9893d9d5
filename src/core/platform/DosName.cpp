/*
 * Cuts path texts into directory, name and extension without touching the disk. The views returned
 * point into the caller's text, which must outlive them.
 */
#include "platform/DosName.h"

namespace tidemark {
namespace {

std::size_t NameStart(std::string_view path) {
  // For "C:MAIN.BAS" the colon is at 1, so the name starts at 2.
  const std::size_t last = path.find_last_of("\\/:");
  return last == std::string_view::npos ? 0 : last + 1;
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
