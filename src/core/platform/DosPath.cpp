#include "platform/DosPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>

#include "platform/DosName.h"
#include "platform/ProfileFile.h"

namespace tidemark {
namespace fs = std::filesystem;

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDriveLetter(char c) { return UpperAscii(c) >= 'A' && UpperAscii(c) <= 'Z'; }

// DOS names are case-blind for the letters; other bytes are compared as they are, since a
// host name is most likely UTF-8 and folding its bytes could match two different names.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

std::string_view WithoutTrailingBlanks(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

std::string UpperAsciiName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

// A missing name as it is kept: without its trailing blanks, except that a name of blanks only
// stays as written (dropping it would join its neighbours).
std::string KeptName(std::string_view name) {
  const std::string_view trimmed = WithoutTrailingBlanks(name);
  return std::string(trimmed.empty() ? name : trimmed);
}

bool Exists(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A resolved path as a string without a trailing separator (the root itself excepted).
std::string RootText(const fs::path& resolved) {
  std::string text = resolved.native();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Whether the resolved path is the root or lies below it; both are normal, so comparing the
// text compares whole components.
bool IsWithin(const std::string& path, const std::string& root) {
  if (root == "/") return path.starts_with('/');
  return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

// The names of a path, its root first; no empty name for a trailing separator.
std::vector<std::string> Components(const fs::path& path) {
  std::vector<std::string> parts;
  for (const fs::path& part : path) {
    // A trailing separator yields an empty last part, which would spoil the comparison in
    // LiesInside.
    if (!part.empty()) parts.push_back(part.string());
  }
  return parts;
}

// Whether this thread's lookup holds the cache's lock shared, and so may not add to it.
thread_local bool tSharedLookup = false;

// Thrown by a lookup under the shared lock that finds the cache without what it needs.
struct TCacheMiss {};

}  // namespace

void TDosPaths::Adding() const {
  if (tSharedLookup) throw TCacheMiss{};
}

// Under the shared lock first: on many jobs, a lock for each lookup alone put the jobs to
// sleep on each other. Nothing is added under the shared lock, so that a lookup that would
// add runs again, whole, under the lock alone.
template <class TLookup>
std::optional<fs::path> TDosPaths::Cached(const TLookup& lookup) const {
  if (!cache_) return lookup();
  {
    const std::shared_lock shared(cache_->lock);
    struct TMark {
      TMark() { tSharedLookup = true; }
      ~TMark() { tSharedLookup = false; }
    } const mark;
    try {
      return lookup();
    } catch (const TCacheMiss&) {
      // again below, with the lock alone
    }
  }
  const std::unique_lock alone(cache_->lock);
  return lookup();
}

const TDosPaths::TListing& TDosPaths::ListingOf(std::string_view dir) const {
  if (const auto known = cache_->listings.find(dir); known != cache_->listings.end()) return known->second;
  Adding();
  TListing& listing = cache_->listings.try_emplace(std::string(dir)).first->second;
  // Read by the system's calls: a path object made for each of a large directory's entries
  // cost more than the rest of its lookups.
  DIR* const entries = ::opendir(std::string(dir).c_str());
  if (!entries) return listing;
  errno = 0;
  while (const dirent* entry = ::readdir(entries)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") {
      bool link = entry->d_type == DT_LNK;
      struct stat st {};
      if (entry->d_type == DT_UNKNOWN) {
        link = ::fstatat(::dirfd(entries), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
      }
      if (link) listing.links.insert(name);
      std::string& first = listing.byUpper[UpperAsciiName(name)];
      if (first.empty() || name < first) first = name;
      listing.names.insert(std::move(name));
    }
    errno = 0;
  }
  listing.listed = errno == 0;
  ::closedir(entries);
  return listing;
}

// The name under which dir holds name: as written, without trailing blanks, or in another
// letter case (the first in sorted order when several match).
std::optional<std::string> TDosPaths::FindEntry(const std::string& dir, std::string_view name) const {
  const std::string_view trimmed = WithoutTrailingBlanks(name);
  if (cache_) {
    // A name there as written takes one look, without a listing of a directory the lookups
    // only pass through (/ and a large /tmp): the directory is listed at its first miss, or
    // when another lookup needs its listing.
    const auto known = cache_->listings.find(dir);
    if (known == cache_->listings.end() && Exists(dir, name)) return std::string(name);
    if (const TListing& listing = known != cache_->listings.end() ? known->second : ListingOf(dir); listing.listed) {
      if (listing.names.contains(name)) return std::string(name);
      if (trimmed.empty()) return std::nullopt;
      if (listing.names.contains(trimmed)) return std::string(trimmed);
      const auto found = listing.byUpper.find(UpperAsciiName(trimmed));
      if (found == listing.byUpper.end()) return std::nullopt;
      return found->second;
    }
  }
  if (Exists(dir, name)) return std::string(name);
  if (trimmed.empty()) return std::nullopt;
  if (trimmed.size() != name.size() && Exists(dir, trimmed)) return std::string(trimmed);
  std::optional<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (SameNameIgnoringCase(entry, trimmed) && (!found || entry < *found)) found = std::move(entry);
  }
  return found;
}

std::optional<fs::path> TDosPaths::ResolveDirectory(const fs::path& dir) const {
  if (!cache_) return ResolvePath(dir);
  return CachedDirectory(dir.native());
}

const std::optional<fs::path>& TDosPaths::CachedDirectory(std::string_view dir) const {
  if (const auto known = cache_->resolvedDirs.find(dir); known != cache_->resolvedDirs.end()) return known->second;
  Adding();
  return cache_->resolvedDirs.try_emplace(std::string(dir), ResolvePath(fs::path(dir))).first->second;
}

std::optional<fs::path> TDosPaths::Resolve(const fs::path& located) const {
  if (!cache_) return ResolvePath(located);
  // Located paths are normal: the name is what follows the last separator.
  const std::string_view text = located.native();
  const std::size_t slash = text.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? text : text.substr(slash + 1);
  const std::string_view parent = slash == std::string_view::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
  if (name.empty() || name == "." || name == "..") return ResolvePath(located);
  if (const TListing& listing = ListingOf(parent); !listing.listed || listing.links.contains(name)) {
    return ResolvePath(located);
  }
  const std::optional<fs::path>& dir = CachedDirectory(parent);
  if (!dir) return std::nullopt;
  std::string resolved = dir->native();
  if (resolved.back() != '/') resolved += '/';
  resolved += name;
  return fs::path(std::move(resolved));
}

// Makes the path absolute and follows links in the part that exists; a tail not yet on disk is
// kept, so files still to be created can be resolved too.
std::optional<fs::path> ResolvePath(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return std::nullopt;
  fs::path resolved = fs::weakly_canonical(absolute, ec);
  if (ec) return std::nullopt;
  return resolved;
}

TDriveMap ReadDriveMap() {
  const TProfileFile ini("TIDEMARK.INI");
  TDriveMap drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto value = ini.ReadString("Drives", std::string(1, letter));
    // A letter without a value stays out of the map, and Locate then refuses paths on that drive.
    if (value && !value->empty()) drives.emplace(letter, fs::path(*value));
  }
  return drives;
}

bool LiesInside(const fs::path& path, const std::vector<fs::path>& roots) {
  const auto resolved = ResolvePath(path);
  if (!resolved) return false;
  return std::any_of(roots.begin(), roots.end(), [&](const fs::path& root) {
    const auto resolvedRoot = ResolvePath(root);
    return resolvedRoot && IsWithin(resolved->native(), RootText(*resolvedRoot));
  });
}

std::string StoredPathOf(const fs::path& hostPath, const TDriveMap& drives) {
  const std::vector<std::string> parts = Components(hostPath.lexically_normal());
  std::optional<char> drive;
  std::size_t depth = 0;
  for (const auto& [letter, root] : drives) {
    const std::vector<std::string> rootParts = Components(root.lexically_normal());
    if (rootParts.size() <= parts.size() && (!drive || rootParts.size() > depth) &&
        std::equal(rootParts.begin(), rootParts.end(), parts.begin())) {
      drive = letter;
      depth = rootParts.size();
    }
  }
  if (!drive) return hostPath.string();
  std::string stored{*drive, ':', '\\'};
  for (std::size_t i = depth; i < parts.size(); ++i) {
    stored += parts[i];
    if (i + 1 < parts.size()) stored += '\\';
  }
  return stored;
}

TDosPaths::TDosPaths(TDriveMap drives) : drives_(std::move(drives)) {
  // Every mapped drive is readable from the start.
  for (const auto& [letter, root] : drives_) AllowRoot(root);
}

// A root is resolved once, when it is allowed: resolving every root at every check cost more
// than the rest of a run's file work.
void TDosPaths::AllowRoot(const fs::path& dir) {
  if (const auto resolved = ResolvePath(dir)) roots_.push_back(RootText(*resolved));
}

void TDosPaths::SetOutputRoot(const fs::path& dir) {
  const auto resolved = ResolvePath(dir);
  outputRoot_ = resolved ? std::optional(RootText(*resolved)) : std::nullopt;
}

bool TDosPaths::Readable(const fs::path& resolved) const {
  const std::string& path = resolved.native();
  if (outputRoot_ && IsWithin(path, *outputRoot_)) return true;
  return std::any_of(roots_.begin(), roots_.end(), [&](const std::string& root) { return IsWithin(path, root); });
}

TCachedLookups::TCachedLookups(TDosPaths& paths) : paths_(paths) { paths_.CacheLookups(true); }

TCachedLookups::~TCachedLookups() { paths_.CacheLookups(false); }

void TDosPaths::CacheLookups(bool on) {
  if (on) {
    if (cacheUsers_++ == 0) cache_ = std::make_unique<TCache>();
  } else if (--cacheUsers_ == 0) {
    cache_.reset();
  }
}

namespace {

// Whether dir is below, or is, the directory above.
bool AtOrBelow(std::string_view dir, std::string_view above) {
  return dir.starts_with(above) && (dir.size() == above.size() || above.ends_with('/') || dir[above.size()] == '/');
}

}  // namespace

void TDosPaths::ForgetBelow(const fs::path& dir) {
  if (!cache_) return;
  const std::optional<fs::path> resolved = ResolvePath(dir);
  const std::unique_lock alone(cache_->lock);
  std::erase_if(cache_->listings, [&](const auto& listing) {
    return AtOrBelow(listing.first, dir.native()) || (resolved && AtOrBelow(listing.first, resolved->native()));
  });
  cache_->locatedDirs.clear();
  cache_->resolvedDirs.clear();
}

std::optional<fs::path> TDosPaths::Locate(std::string_view dosPath) const {
  return Cached([&] { return LocateLocked(dosPath); });
}

std::optional<fs::path> TDosPaths::LocateLocked(std::string_view dosPath) const {
  // A NUL would end the name early in every system call.
  if (dosPath.find('\0') != std::string_view::npos) return std::nullopt;
  const std::size_t cut = dosPath.find_last_of("\\/");
  const std::string_view name = cut == std::string_view::npos ? std::string_view() : dosPath.substr(cut + 1);
  if (!cache_ || name.empty() || name == "." || name == "..") return LocateWhole(dosPath);

  // The lines of a project file share a few directories: each is located once.
  const std::string_view dirPart = dosPath.substr(0, cut + 1);
  auto it = cache_->locatedDirs.find(dirPart);
  if (it == cache_->locatedDirs.end()) {
    Adding();
    it = cache_->locatedDirs.try_emplace(std::string(dirPart), LocateWhole(dirPart)).first;
  }
  if (!it->second) return std::nullopt;
  // The directory under the key Resolve lists it by, without a trailing separator: listed
  // under two spellings, each directory would be read twice.
  std::string located = it->second->native();
  while (located.size() > 1 && located.back() == '/') located.pop_back();
  const auto entry = FindEntry(located, name);
  if (located == ".") located.clear();
  if (!located.empty() && located.back() != '/') located += '/';
  located += entry ? *entry : KeptName(name);
  return fs::path(std::move(located));
}

std::optional<fs::path> TDosPaths::LocateWhole(std::string_view dosPath) const {
  fs::path base;
  bool driveRoot = false;
  if (dosPath.size() >= 2 && IsDriveLetter(dosPath[0]) && dosPath[1] == ':') {
    const auto drive = drives_.find(UpperAscii(dosPath[0]));
    if (drive == drives_.end()) return std::nullopt;
    base = drive->second;
    driveRoot = true;
    dosPath.remove_prefix(2);
  } else if (!dosPath.empty() && IsPathSeparator(dosPath.front())) {
    base = "/";
  }

  std::vector<std::string> parts;
  std::size_t found = 0;  // the leading parts that exist on disk under these names
  std::string foundDir;   // base and the parts found, kept as they grow
  const auto rebuildFoundDir = [&] {
    foundDir = base.empty() ? std::string(".") : base.native();
    for (std::size_t i = 0; i < found; ++i) {
      if (foundDir.back() != '/') foundDir += '/';
      foundDir += parts[i];
    }
  };
  rebuildFoundDir();
  while (!dosPath.empty()) {
    std::size_t end = 0;
    while (end < dosPath.size() && !IsPathSeparator(dosPath[end])) ++end;
    const std::string_view name = dosPath.substr(0, end);
    dosPath.remove_prefix(std::min(end + 1, dosPath.size()));
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
        found = std::min(found, parts.size());
        rebuildFoundDir();
      } else if (driveRoot) {
        return std::nullopt;
      } else if (!base.empty()) {
        continue;  // the host root is its own parent
      } else {
        parts.emplace_back("..");
        found = parts.size();
        rebuildFoundDir();
      }
      continue;
    }
    std::optional<std::string> entry;
    if (found == parts.size()) entry = FindEntry(foundDir, name);
    if (entry) {
      if (foundDir.back() != '/') foundDir += '/';
      foundDir += *entry;
      parts.push_back(std::move(*entry));
      found = parts.size();
    } else {
      parts.emplace_back(KeptName(name));
    }
  }
  std::string located = base.native();
  for (const std::string& part : parts) {
    if (!located.empty() && located.back() != '/') located += '/';
    located += part;
  }
  return located.empty() ? fs::path(".") : fs::path(std::move(located));
}

std::optional<fs::path> TDosPaths::ForReading(std::string_view dosPath) const {
  return Cached([&]() -> std::optional<fs::path> {
    const auto located = LocateLocked(dosPath);
    if (!located) return std::nullopt;
    auto resolved = Resolve(*located);
    if (!resolved || !Readable(*resolved)) return std::nullopt;
    return resolved;
  });
}

std::optional<fs::path> TDosPaths::ForWriting(std::string_view dosPath) const {
  return Cached([&]() -> std::optional<fs::path> {
    const auto located = LocateLocked(dosPath);
    if (!located) return std::nullopt;
    const fs::path name = located->filename();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    const auto dir = ResolveDirectory(located->has_parent_path() ? located->parent_path() : fs::path("."));
    if (!dir) return std::nullopt;
    if (!outputRoot_ || !IsWithin(dir->native(), *outputRoot_)) return std::nullopt;
    return *dir / name;
  });
}

}  // namespace tidemark
