// Paths as the project file writes them ("\" separators, "X:" drives, relative names) turned
// into host paths where a file is opened. A name that does not exist with its exact letter case
// is looked up without regard to case, one component at a time; trailing blanks of a name are
// ignored; a drive letter maps to a host directory. A path that a project's lines lead to is
// read only inside an allowed root and written only inside the output directory, so that no
// line can make the program read or write elsewhere.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace tidemark {

// Upper-case drive letter -> host directory.
using TDriveMap = std::map<char, std::filesystem::path>;

// The section "Drives" of TIDEMARK.INI ("C=/home/me/dos/c"); a letter without a value is unmapped.
TDriveMap ReadDriveMap();

// The absolute path with links and ".." resolved as far as it exists; none on an error.
std::optional<std::filesystem::path> ResolvePath(const std::filesystem::path& path);

// Whether path lies inside one of the roots, both taken with links and ".." resolved.
bool LiesInside(const std::filesystem::path& path, const std::vector<std::filesystem::path>& roots);

class TDosPaths {
 public:
  TDosPaths() = default;
  // The root of every mapped drive is allowed.
  explicit TDosPaths(TDriveMap drives);

  // A directory that may be read.
  void AllowRoot(const std::filesystem::path& dir);
  // The output directory of the current run, replacing the one of an earlier run: the one
  // directory that may be written, and read as well.
  void SetOutputRoot(const std::filesystem::path& dir);

  // The host path of a path the user gave; none for an unmapped drive or a climb above a
  // drive's root. Components that are missing on disk are kept, without trailing blanks.
  std::optional<std::filesystem::path> Locate(std::string_view dosPath) const;
  // Located, links resolved, and inside an allowed root; otherwise none, like a missing file.
  std::optional<std::filesystem::path> ForReading(std::string_view dosPath) const;
  // Located, its directory resolved and inside the output directory. A link standing at the
  // path itself is kept, since a write replaces it rather than following it.
  std::optional<std::filesystem::path> ForWriting(std::string_view dosPath) const;

 private:
  std::vector<std::filesystem::path> ReadableRoots() const;

  TDriveMap drives_;
  std::vector<std::filesystem::path> roots_;
  std::optional<std::filesystem::path> outputRoot_;
};

}  // namespace tidemark
