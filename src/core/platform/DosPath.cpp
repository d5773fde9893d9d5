/*
 * Turns DOS-style paths into host paths and decides which of them may be read or written. Locate
 * does the translation: it maps the drive, walks the parts and matches each against the disk
 * without regard to case. ForReading and ForWriting both start from its result, resolve links and
 * then test the outcome against the allowed roots. Reading accepts the drive roots, added roots
 * and the output root; writing accepts the output root alone, so SetOutputRoot must come first.
 */
#include "platform/DosPath.h"

#include <algorithm>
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

bool Exists(const fs::path& path) {
  // Looks at the link itself, so a link that leads nowhere still counts as an existing entry.
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The name under which dir holds name: as written, without trailing blanks, or in another
// letter case (the first in sorted order when several match).
std::optional<std::string> FindEntry(const fs::path& dir, std::string_view name) {
  // An exact match wins, so the directory is scanned only when the spelling differs.
  if (Exists(dir / name)) return std::string(name);
  const std::string_view trimmed = WithoutTrailingBlanks(name);
  if (trimmed.empty()) return std::nullopt;
  if (trimmed.size() != name.size() && Exists(dir / trimmed)) return std::string(trimmed);
  std::optional<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    // Directory order is not fixed; keeping the smallest name makes the choice the same each time.
    if (SameNameIgnoringCase(entry, trimmed) && (!found || entry < *found)) found = std::move(entry);
  }
  return found;
}

std::vector<std::string> Components(const fs::path& path) {
  std::vector<std::string> parts;
  for (const fs::path& part : path) {
    // A trailing separator yields an empty last part, which would spoil the comparison in
    // LiesInside.
    if (!part.empty()) parts.push_back(part.string());
  }
  return parts;
}

}  // namespace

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

// Compares whole components after resolving both sides, so "/work/outer" is not inside
// "/work/out", as a plain prefix test would say. A root lies inside itself.
bool LiesInside(const fs::path& path, const std::vector<fs::path>& roots) {
  const auto resolved = ResolvePath(path);
  if (!resolved) return false;
  const std::vector<std::string> parts = Components(*resolved);
  return std::any_of(roots.begin(), roots.end(), [&](const fs::path& root) {
    const auto resolvedRoot = ResolvePath(root);
    if (!resolvedRoot) return false;
    const std::vector<std::string> rootParts = Components(*resolvedRoot);
    return rootParts.size() <= parts.size() && std::equal(rootParts.begin(), rootParts.end(), parts.begin());
  });
}

TDosPaths::TDosPaths(TDriveMap drives) : drives_(std::move(drives)) {
  // Every mapped drive is readable from the start.
  for (const auto& [letter, root] : drives_) AllowRoot(root);
}

void TDosPaths::AllowRoot(const fs::path& dir) { roots_.push_back(dir); }

// Replaces the previous output root, so only one is writable at a time.
void TDosPaths::SetOutputRoot(const fs::path& dir) { outputRoot_ = dir; }

std::vector<fs::path> TDosPaths::ReadableRoots() const {
  std::vector<fs::path> roots = roots_;
  if (outputRoot_) roots.push_back(*outputRoot_);
  return roots;
}

// Gives a path even when the file does not exist; nothing comes back only for a NUL, an unmapped
// drive or a climb above a drive's root. It does no root check, so callers that open files go
// through ForReading or ForWriting.
std::optional<fs::path> TDosPaths::Locate(std::string_view dosPath) const {
  // A NUL would end the name early in every system call.
  if (dosPath.find('\0') != std::string_view::npos) return std::nullopt;
  fs::path base;
  bool driveRoot = false;
  if (dosPath.size() >= 2 && IsDriveLetter(dosPath[0]) && dosPath[1] == ':') {
    const auto drive = drives_.find(UpperAscii(dosPath[0]));
    if (drive == drives_.end()) return std::nullopt;
    base = drive->second;
    driveRoot = true;
    // "C:MAIN.BAS" and "C:\MAIN.BAS" both start at the drive's root: no current directory per
    // drive is kept, and the empty part before the separator is skipped.
    dosPath.remove_prefix(2);
  } else if (!dosPath.empty() && IsPathSeparator(dosPath.front())) {
    base = "/";
  }

  std::vector<std::string> parts;
  std::size_t found = 0;  // the leading parts that exist on disk under these names
  const auto dirOf = [&] {
    fs::path dir = base.empty() ? fs::path(".") : base;
    for (const std::string& part : parts) dir /= part;
    return dir;
  };
  while (!dosPath.empty()) {
    std::size_t end = 0;
    while (end < dosPath.size() && !IsPathSeparator(dosPath[end])) ++end;
    const std::string_view name = dosPath.substr(0, end);
    // The last part has no separator after it, so the step is capped at the text's end.
    dosPath.remove_prefix(std::min(end + 1, dosPath.size()));
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
        // Keeps found within the parts left. With two parts both found, ".." leaves one; found
        // must drop to 1 as well, or the next name would not be looked up on disk.
        found = std::min(found, parts.size());
      } else if (driveRoot) {
        // Climbing above a mapped drive would leave its directory, so "C:\SRC\..\.." is refused at
        // the second "..".
        return std::nullopt;
      } else if (!base.empty()) {
        continue;  // the host root is its own parent
      } else {
        // In a relative path, leading ".." parts are kept and count as found, so the names after
        // them are still matched.
        parts.emplace_back("..");
        found = parts.size();
      }
      continue;
    }
    std::optional<std::string> entry;
    // Once a part is missing, nothing below it can exist, so later names are taken as written,
    // without trailing blanks.
    if (found == parts.size()) entry = FindEntry(dirOf(), name);
    if (entry) {
      parts.push_back(std::move(*entry));
      found = parts.size();
    } else {
      // A name of blanks only stays as written: dropping it would join its neighbours.
      const std::string_view trimmed = WithoutTrailingBlanks(name);
      parts.emplace_back(trimmed.empty() ? name : trimmed);
    }
  }
  fs::path located = base;
  for (const std::string& part : parts) located /= part;
  if (located.empty()) located = ".";
  return located;
}

std::optional<fs::path> TDosPaths::ForReading(std::string_view dosPath) const {
  const auto located = Locate(dosPath);
  if (!located) return std::nullopt;
  const auto resolved = ResolvePath(*located);
  // Tested after links are resolved, so a link inside a root that leads outside it is refused.
  if (!resolved || !LiesInside(*resolved, ReadableRoots())) return std::nullopt;
  return resolved;
}

std::optional<fs::path> TDosPaths::ForWriting(std::string_view dosPath) const {
  const auto located = Locate(dosPath);
  if (!located) return std::nullopt;
  const fs::path name = located->filename();
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  // Only the directory is resolved. The last name stays as it is, so a link there is named itself
  // and not the file it leads to.
  const auto dir = ResolvePath(located->has_parent_path() ? located->parent_path() : fs::path("."));
  if (!dir) return std::nullopt;
  if (!outputRoot_ || !LiesInside(*dir, {*outputRoot_})) return std::nullopt;
  return *dir / name;
}

}  // namespace tidemark
