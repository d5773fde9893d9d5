/*
 * Judges a file by its first byte alone, which IsTextFile reads and IsTextChar tests.
 */
#include "project/TextFile.h"

#include <fstream>
#include <string_view>

namespace tidemark {

bool IsTextChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("\r\n !'/\\#*.").find(c) != std::string_view::npos;
}

bool IsTextFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload makes a missing path come back as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  char first = 0;
  return in.get(first) && IsTextChar(first);
}

}  // namespace tidemark
