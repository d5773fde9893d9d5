/*
 * Gathers the about box's figures as text ready to show. ReadSystemFigures takes them from uname,
 * from files under /etc and /proc and from the file system, and hands the raw text to the small
 * parsers above it, which keep no state. A failed uname leaves its version empty, and a failed
 * query for disk space shows as 0 MB.
 */
#include "app/SystemFigures.h"

#include <sys/utsname.h>

#include <filesystem>
#include <system_error>

#include "platform/ProfileFile.h"
#include "platform/SystemResources.h"

namespace tidemark::gui {
namespace {

// The lines of text as views.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  // A last line without a newline is still visited, while a closing newline adds no empty line
  // after it.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool HasWord(std::string_view list, std::string_view word) {
  std::size_t at = 0;
  while ((at = list.find(word, at)) != std::string_view::npos) {
    // Both ends must meet a blank, a tab or the edge of the list. For "fp" in "fphp fp" the match
    // at 0 fails on the "h", the search resumes at 2, and the match at 5 counts.
    const bool startsWord = at == 0 || list[at - 1] == ' ' || list[at - 1] == '\t';
    const std::size_t end = at + word.size();
    if (startsWord && (end == list.size() || list[end] == ' ' || list[end] == '\t')) return true;
    at = end;
  }
  return false;
}

}  // namespace

std::string MajorMinorVersion(std::string_view release) {
  const std::size_t first = release.find('.');
  if (first == std::string_view::npos) return std::string(release);
  // For "6.1.0-18-amd64" the first dot is at 1 and end stops at 3, the second dot, which leaves
  // "6.1".
  std::size_t end = first + 1;
  while (end < release.size() && release[end] >= '0' && release[end] <= '9') ++end;
  return std::string(release.substr(0, end));
}

std::string OsReleaseVersion(std::string_view osRelease) {
  std::string version;
  ForEachLine(osRelease, [&version](std::string_view line) {
    // The visitor can't stop the loop, so once a value is found the later lines are passed over
    // here. The 11 below is the length of "VERSION_ID=".
    if (!version.empty() || !line.starts_with("VERSION_ID=")) return;
    line.remove_prefix(11);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front()) {
      line = line.substr(1, line.size() - 2);
    }
    version = std::string(line);
  });
  return version;
}

bool HasFloatingPointUnit(std::string_view cpuInfo) {
  bool found = false;
  ForEachLine(cpuInfo, [&found](std::string_view line) {
    const std::size_t colon = line.find(':');
    // The text repeats its block for each processor; the first hit settles the answer.
    if (found || colon == std::string_view::npos) return;
    const std::string_view key = line.substr(0, colon);
    const std::string_view values = line.substr(colon + 1);
    // Tabs stand between the key and its colon, so the key is matched by its start and not as a
    // whole.
    if (key.starts_with("flags")) found = HasWord(values, "fpu");
    else if (key.starts_with("Features")) found = HasWord(values, "fp");
  });
  return found;
}

std::string KiloBytesText(std::uint64_t bytes) { return std::to_string(bytes / 1000) + " KB"; }

std::string MegaBytesText(std::uint64_t bytes) { return std::to_string(bytes / 1000000) + " MB"; }

TSystemFigures ReadSystemFigures() {
  TSystemFigures figures;
  utsname names{};
  if (uname(&names) == 0) figures.WindowsVersion = MajorMinorVersion(names.release);
  figures.DosVersion = OsReleaseVersion(ReadSmallFile("/etc/os-release"));
  figures.Coprocessor = HasFloatingPointUnit(ReadSmallFile("/proc/cpuinfo")) ? "Present" : "Not Present";
  // Every processor Linux runs on is at least a 486.
  figures.CPU = "486 or better";
  // Read once, so that free memory and free swap come from the same moment.
  const std::string memInfo = ReadSmallFile("/proc/meminfo");
  figures.FreeMemory = KiloBytesText(AvailableMemoryBytes(memInfo));
  figures.FreeResources = std::to_string(MemoryFigures(memInfo).FreeSwap) + "%";
  std::error_code error;
  std::filesystem::path directory = SettingsDirectory();
  // The settings directory may not exist yet, so this climbs to the nearest parent that does,
  // which tells the file system it would be on. The root is its own parent, and the break ends the
  // climb there.
  while (!directory.empty() && !std::filesystem::exists(directory, error)) {
    if (directory == directory.parent_path()) break;
    directory = directory.parent_path();
  }
  const std::filesystem::space_info space = std::filesystem::space(directory, error);
  figures.FreeDiskSpace = MegaBytesText(error ? 0 : space.available);
  return figures;
}

}  // namespace tidemark::gui
