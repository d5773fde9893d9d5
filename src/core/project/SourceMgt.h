// The open project: the lines of its project file and one entry per module it lists.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DosPath.h"
#include "project/VBModule.h"

namespace tidemark {

class TSourceMgt {
 public:
  std::vector<std::string> MakLines;  // every line of the project file, as read
  std::string ProjectName;            // the project file's name
  std::string ProjectDir;             // its directory, ending in a separator
  // In project file order; an entry keeps its address while the project is open.
  std::vector<std::unique_ptr<TVBModule>> Modules;
  // The module lines the reader left out (missing, not text, ...), as written, in file order.
  std::vector<std::string> SkippedLines;
  // Host paths of the project: its drives and the directories it may read and write.
  TDosPaths Paths;
  // The lookups of the reading, still cached when ReadProject was asked to keep them, for a
  // run that writes nothing and starts at once: it finds the directories as the reading did.
  std::optional<TCachedLookups> KeptLookups;

  // The path a line of the project file names: the line whole when it holds ":\", else the
  // line below ProjectDir.
  std::string LinePath(std::string_view line) const;

  // Loads the module's text unless it is loaded already. A file that cannot be read, or is not
  // text, gives the single line "NOT AVAILABLE" and false, so that the run can leave the module
  // alone. Any module of the project can be loaded, the one in a view window as the one the run
  // styles.
  bool LoadText(TVBModule& module) const;
  static void UnloadText(TVBModule& module);
};

// Reads, under cached lookups, pathOf(i) for one i of each directory that dirOf(0 .. count - 1)
// tells apart (a view that lives as long as the call), ahead of jobs that read all the paths
// side by side: a job's lookup that finds its directory in the cache shares the cache's lock,
// while the first in a directory takes it alone, and every job that came meanwhile then takes
// it alone in turn.
template <class TDirOf, class TPathOf>
void LookUpEachDirectory(const TDosPaths& paths, std::size_t count, const TDirOf& dirOf, const TPathOf& pathOf) {
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < count; ++i) {
    if (seen.insert(dirOf(i)).second) paths.ForReading(pathOf(i));
  }
}

}  // namespace tidemark
