// Paths as the project file writes them ("\" separators, "X:" drives, relative names) turned
// into host paths where a file is opened. A name that does not exist with its exact letter case
// is looked up without regard to case, one component at a time; trailing blanks of a name are
// ignored; a drive letter maps to a host directory. A path that a project's lines lead to is
// read only inside an allowed root and written only inside the output directory, so that no
// line can make the program read or write elsewhere.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <string_view>
#include <vector>

namespace tidemark {

// Upper-case drive letter -> host directory.
using TDriveMap = std::map<char, std::filesystem::path>;

// The section "Drives" of TIDEMARK.INI ("C=/home/me/dos/c"); a letter without a value is unmapped.
TDriveMap ReadDriveMap();

// A host directory in the form the program stores paths, the way back from Locate: below a
// mapped drive (the deepest root wins) it is "C:\SUB\DIR" with the names as the host writes
// them, "C:\" for the root itself; anywhere else it is the host path as it is.
std::string StoredPathOf(const std::filesystem::path& hostPath, const TDriveMap& drives);

// The absolute path with links and ".." resolved as far as it exists; none on an error.
std::optional<std::filesystem::path> ResolvePath(const std::filesystem::path& path);

// Whether path lies inside one of the roots, both taken with links and ".." resolved.
bool LiesInside(const std::filesystem::path& path, const std::vector<std::filesystem::path>& roots);

class TDosPaths;

// Caches the lookups of paths for its lifetime (TDosPaths::CacheLookups).
class TCachedLookups {
 public:
  explicit TCachedLookups(TDosPaths& paths);
  ~TCachedLookups();
  TCachedLookups(const TCachedLookups&) = delete;
  TCachedLookups& operator=(const TCachedLookups&) = delete;

 private:
  TDosPaths& paths_;
};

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

  // While on, each directory is listed and resolved once and lookups use what was found then:
  // for reading a project file of many lines, and for a run until it puts its files in place,
  // during which the directories do not change (the run's own files are temporary until then).
  // Lookups may run on several threads at once, the cache's under its lock. Turned on again
  // while on, the lookups share the cache that is on until it is turned off as often.
  void CacheLookups(bool on);
  // For a run that is about to change the directory dir (located: make a directory in it, or
  // remove files from it): the cache forgets the listings of dir and of the directories below
  // it, by either path, and every directory it located or resolved.
  void ForgetBelow(const std::filesystem::path& dir);

 private:
  // Looked up by a view of a name, without making a string of it for each line.
  struct TNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  using TNames = std::unordered_set<std::string, TNameHash, std::equal_to<>>;
  template <class T>
  using TByName = std::unordered_map<std::string, T, TNameHash, std::equal_to<>>;

  // The names of a directory read once, so that a project file of many lines does not list
  // the same directory for each of them.
  struct TListing {
    bool listed = false;  // false: the directory could not be read
    TNames names;
    TNames links;
    TByName<std::string> byUpper;  // upper-cased name -> first in sorted order
  };
  struct TCache {
    TByName<TListing> listings;  // by host directory, without a trailing separator
    TByName<std::optional<std::filesystem::path>> resolvedDirs;
    // By the directory part of a path as the user wrote it, separator included.
    TByName<std::optional<std::filesystem::path>> locatedDirs;
    // Shared by the lookups that find all they need in the cache; one that must add to it
    // starts again under the lock alone.
    std::shared_mutex lock;
  };
  // lookup() under the cache's lock, when the lookups are cached.
  template <class TLookup>
  std::optional<std::filesystem::path> Cached(const TLookup& lookup) const;
  // Called before the cache is added to: gives up a lookup made under the shared lock.
  void Adding() const;

  std::optional<std::filesystem::path> LocateLocked(std::string_view dosPath) const;

  std::optional<std::filesystem::path> LocateWhole(std::string_view dosPath) const;
  const TListing& ListingOf(std::string_view dir) const;
  std::optional<std::string> FindEntry(const std::string& dir, std::string_view name) const;
  std::optional<std::filesystem::path> Resolve(const std::filesystem::path& located) const;
  std::optional<std::filesystem::path> ResolveDirectory(const std::filesystem::path& dir) const;
  // ResolveDirectory while the lookups are cached.
  const std::optional<std::filesystem::path>& CachedDirectory(std::string_view dir) const;
  bool Readable(const std::filesystem::path& resolved) const;

  TDriveMap drives_;
  // Resolved, without a trailing separator.
  std::vector<std::string> roots_;
  std::optional<std::string> outputRoot_;
  mutable std::unique_ptr<TCache> cache_;
  int cacheUsers_ = 0;
};

}  // namespace tidemark
