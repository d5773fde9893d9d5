// The system figures of the about box, in their Linux forms: the kernel's version for the
// Windows version, the distribution's for the DOS version, the processor's floating-point unit
// for the coprocessor, available memory, the status panel's "SYS:" figure (free swap) for the
// free system resources, and the free space of the settings directory's file system for drive
// C:.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidemark::gui {

struct TSystemFigures {
  std::string WindowsVersion;
  std::string DosVersion;
  std::string Coprocessor;
  std::string CPU;
  std::string FreeMemory;
  std::string FreeResources;
  std::string FreeDiskSpace;
};

TSystemFigures ReadSystemFigures();

// "6.1" of a kernel release such as "6.1.0-18-amd64"; the release as it is without a dot.
std::string MajorMinorVersion(std::string_view release);
// VERSION_ID of an os-release text, unquoted; empty when it has none.
std::string OsReleaseVersion(std::string_view osRelease);
// Whether a /proc/cpuinfo text names a floating-point unit ("fpu" on x86, "fp" on ARM).
bool HasFloatingPointUnit(std::string_view cpuInfo);
// The integer quotient by 1000 and " KB"; by 1000000 and " MB".
std::string KiloBytesText(std::uint64_t bytes);
std::string MegaBytesText(std::uint64_t bytes);

}  // namespace tidemark::gui
