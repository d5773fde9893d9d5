/*
 * Removes the named files from one directory while sparing the project's own. The spared paths are
 * gathered once, before the first removal, and each name is then turned into a host path and
 * checked against them. A directory that cannot be resolved gives all the names back untouched.
 */
#include "output/DeleteListedFiles.h"

#include <set>

#include "platform/DosName.h"
#include "platform/FileOps.h"

namespace tidemark {
namespace fs = std::filesystem;

namespace {

// The project's own files under both of their names: the one a write would replace and, when
// it is a link, the file it leads to.
std::set<fs::path> OwnFiles(const TSourceMgt& project) {
  std::set<fs::path> own;
  const auto add = [&](const std::string& path) {
    if (const auto written = project.Paths.ForWriting(path)) own.insert(*written);
    if (const auto read = project.Paths.ForReading(path)) own.insert(*read);
  };
  add(JoinPath(project.ProjectDir, project.ProjectName));
  for (const std::string& line : project.MakLines) {
    const std::string path = project.LinePath(line);
    add(path);
    add(ReplaceExtension(path, ".FRX"));
  }
  return own;
}

}  // namespace

std::vector<std::string> DeleteListedFiles(const std::vector<std::string>& names, std::string_view dir,
                                           const TSourceMgt& project, THost& host) {
  const TBusyCursor busy(host);
  const auto located = project.Paths.Locate(dir);
  const auto directory = located ? ResolvePath(*located) : std::nullopt;
  if (!directory) return names;
  const std::set<fs::path> own = OwnFiles(project);
  std::vector<std::string> kept;
  for (const std::string& name : names) {
    const auto target = project.Paths.ForWriting(JoinPath(dir, name));
    // A project file is skipped without entering kept, so the caller does not see it as a failure.
    if (target && own.contains(*target)) continue;
    std::error_code ec;
    // A path that lands in a subdirectory fails the parent test and is kept. So is a file already
    // gone, since remove returns false for it.
    const bool deleted = target && target->parent_path() == *directory &&
                         !fs::is_directory(fs::symlink_status(*target, ec)) && fs::remove(*target, ec);
    if (!deleted) kept.push_back(name);
  }
  return kept;
}

}  // namespace tidemark
