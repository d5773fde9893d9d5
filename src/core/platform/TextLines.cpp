#include "platform/TextLines.h"

#include <algorithm>

namespace tidemark {

std::vector<std::string> SplitLines(std::string_view bytes) {
  constexpr std::size_t npos = std::string_view::npos;
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  // The next CR and the next LF, each found by the library search and looked for again only
  // once passed: a file of one kind of line end never searches for the other twice.
  std::size_t cr = bytes.find('\r');
  std::size_t lf = bytes.find('\n');
  std::size_t start = 0;
  for (std::size_t end = std::min(cr, lf); end != npos; end = std::min(cr, lf)) {
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
    if (end == cr && start < bytes.size() && bytes[start] == '\n') ++start;
    if (cr != npos && cr < start) cr = bytes.find('\r', start);
    if (lf != npos && lf < start) lf = bytes.find('\n', start);
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

bool EndsEveryLineCRLF(std::string_view bytes) {
  if (!bytes.empty() && !bytes.ends_with("\r\n")) return false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace tidemark
