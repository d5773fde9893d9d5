/*
 * Turns the text of Linux's /proc files into percentages and a byte count. The parsing functions
 * take the text as an argument, and only ReadResourceFigures fetches the real files. Missing or
 * malformed numbers travel as empty optionals until the public functions replace them with their
 * defaults.
 */
#include "platform/SystemResources.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace tidemark {

namespace {

// Moves text past the number it returns, so that repeated calls walk along a line. A sign or a
// number beyond 64 bits gives none.
std::optional<std::uint64_t> ParseNumber(std::string_view& text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(std::size_t(end - text.data()));
  return value;
}

// The number of a "Key:   1234 kB" line of meminfo.
std::optional<std::uint64_t> MemInfoValue(std::string_view meminfo, std::string_view key) {
  std::size_t at = 0;
  while (at < meminfo.size()) {
    const std::size_t end = std::min(meminfo.find('\n', at), meminfo.size());
    std::string_view line = meminfo.substr(at, end - at);
    // The colon must follow the key at once, or a key would also match longer names that begin
    // with it.
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
      line.remove_prefix(key.size() + 1);
      return ParseNumber(line);
    }
    at = end + 1;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> AvailableKibibytes(std::string_view meminfo) {
  const auto available = MemInfoValue(meminfo, "MemAvailable");
  // A MemAvailable of 0 is still a value and is kept; only a missing or unreadable one falls back.
  return available ? available : MemInfoValue(meminfo, "MemFree");
}

}  // namespace

std::string ReadSmallFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // Read until the stream ends, because files in /proc commonly report a size of 0.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int PercentOf(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return 100;
  part = std::min(part, whole);
  // 100 * part would overflow for parts beyond 2^57: divide first when that can happen.
  if (part <= UINT64_MAX / 100) return int(part * 100 / whole);
  return int(part / (whole / 100 + (whole % 100 != 0 ? 1 : 0)));
}

TResourceFigures MemoryFigures(std::string_view meminfo) {
  TResourceFigures figures;
  const auto total = MemInfoValue(meminfo, "MemTotal");
  const auto available = AvailableKibibytes(meminfo);
  // Both numbers are in the same unit, which cancels out: 4000000 kB of 16000000 kB gives 25. If
  // either is missing, the figure keeps its default.
  if (total && available) figures.FreeMemory = PercentOf(*available, *total);
  const auto swapTotal = MemInfoValue(meminfo, "SwapTotal");
  const auto swapFree = MemInfoValue(meminfo, "SwapFree");
  if (swapTotal && swapFree) figures.FreeSwap = PercentOf(*swapFree, *swapTotal);
  return figures;
}

std::uint64_t AvailableMemoryBytes(std::string_view meminfo) {
  const auto available = AvailableKibibytes(meminfo);
  // A count whose bytes would not fit in 64 bits gives 0 too.
  return available && *available <= UINT64_MAX / 1024 ? *available * 1024 : 0;
}

int FreeFileHandlesPercent(std::string_view fileNr) {
  const auto allocated = ParseNumber(fileNr);
  const auto unused = allocated ? ParseNumber(fileNr) : std::nullopt;
  const auto maximum = unused ? ParseNumber(fileNr) : std::nullopt;
  if (!maximum) return 100;
  // For "1200 200 10000", 1000 handles are in use and 90 percent are free. The two min calls keep
  // the unsigned subtractions from wrapping when the counts disagree.
  const std::uint64_t used = *allocated - std::min(*unused, *allocated);
  return PercentOf(*maximum - std::min(used, *maximum), *maximum);
}

TResourceFigures ReadResourceFigures() {
  TResourceFigures figures = MemoryFigures(ReadSmallFile("/proc/meminfo"));
  figures.FreeFileHandles = FreeFileHandlesPercent(ReadSmallFile("/proc/sys/fs/file-nr"));
  return figures;
}

}  // namespace tidemark
