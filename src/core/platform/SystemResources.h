// The three resource figures of the status panel, in percent, from what Linux tells in /proc:
// free memory, free swap and free file handles. A system without swap has all of its swap free;
// a figure that cannot be read counts as all free, so that it raises no alert.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidemark {

struct TResourceFigures {
  int FreeMemory = 100;
  int FreeSwap = 100;
  int FreeFileHandles = 100;

  bool operator==(const TResourceFigures&) const = default;
};

// part of whole in whole percent, fraction dropped, for any 64-bit values; 100 when whole is 0.
int PercentOf(std::uint64_t part, std::uint64_t whole);

// From the text of /proc/meminfo: MemAvailable (MemFree on kernels without it) of MemTotal,
// and SwapFree of SwapTotal.
TResourceFigures MemoryFigures(std::string_view meminfo);
// From the text of /proc/meminfo: the memory available to programs in bytes, as MemoryFigures
// counts it; 0 when the text does not tell.
std::uint64_t AvailableMemoryBytes(std::string_view meminfo);
// From the text of /proc/sys/fs/file-nr ("allocated unused maximum"): the handles not in use
// of the maximum, which may be as large as a 64-bit number goes.
int FreeFileHandlesPercent(std::string_view fileNr);

TResourceFigures ReadResourceFigures();

// The whole text of a small file such as those of /proc; empty when it cannot be read.
std::string ReadSmallFile(const char* path);

}  // namespace tidemark
