#include "platform/TextLines.h"

#include <algorithm>
#include <cstring>

namespace tidemark {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The bytes c of bytes, counted a block at a time into byte-wide counts, which the compiler makes
// a few instructions for many bytes.
template <char c>
std::size_t CountOf(std::string_view bytes) {
  std::size_t count = 0;
  for (std::size_t from = 0; from < bytes.size(); from += 255) {
    const std::size_t to = std::min(bytes.size(), from + 255);
    unsigned char block = 0;
    for (std::size_t i = from; i < to; ++i) block = static_cast<unsigned char>(block + (bytes[i] == c));
    count += block;
  }
  return count;
}

// Lines ended by CR LF or LF alone, every CR of bytes being one of a CR LF: one library search
// per line. Counts the line feeds and the CR LF ends.
void SplitAtLineFeeds(std::string_view bytes, std::vector<std::string_view>& lines, std::size_t& lfs,
                      std::size_t& pairs) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* start = begin;
  while (start < end) {
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
    if (!lf) break;
    const bool crlf = lf > start && lf[-1] == '\r';
    ++lfs;
    pairs += crlf ? 1 : 0;
    lines.emplace_back(start, static_cast<std::size_t>(lf - start) - (crlf ? 1 : 0));
    start = lf + 1;
  }
  if (start < end) lines.emplace_back(start, static_cast<std::size_t>(end - start));
}

// Any mix of line ends, lone CRs included. The next CR and the next LF are each looked for
// again only once passed.
void SplitAtEveryEnd(std::string_view bytes, std::vector<std::string_view>& lines) {
  std::size_t cr = bytes.find('\r');
  std::size_t lf = bytes.find('\n');
  std::size_t start = 0;
  for (std::size_t end = std::min(cr, lf); end != npos; end = std::min(cr, lf)) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (end == cr && start < bytes.size() && bytes[start] == '\n') ++start;
    if (cr != npos && cr < start) cr = bytes.find('\r', start);
    if (lf != npos && lf < start) lf = bytes.find('\n', start);
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
}

}  // namespace

std::vector<std::string_view> SplitLineViews(std::string_view bytes, bool* everyLineCRLF) {
  const std::size_t crs = CountOf<'\r'>(bytes);
  std::vector<std::string_view> lines;
  // A view for each line and no more: a module's views stay for as long as its text.
  lines.reserve((crs > 0 ? crs : CountOf<'\n'>(bytes)) + 1);
  std::size_t lfs = 0;
  std::size_t pairs = 0;
  SplitAtLineFeeds(bytes, lines, lfs, pairs);
  // A CR that ends a line alone: the line feeds alone would have joined two lines.
  if (pairs != crs) {
    lines.clear();
    SplitAtEveryEnd(bytes, lines);
  }
  if (everyLineCRLF) *everyLineCRLF = pairs == crs && pairs == lfs && (bytes.empty() || bytes.ends_with("\r\n"));
  return lines;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  const std::vector<std::string_view> views = SplitLineViews(bytes);
  return {views.begin(), views.end()};
}

}  // namespace tidemark
