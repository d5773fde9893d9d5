#include "output/FlattenProjectFile.h"

#include <sys/stat.h>

#include <map>
#include <set>

#include "text/CaseBlind.h"
#include "platform/DosName.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"
#include "platform/TextLines.h"

namespace tidemark {
namespace fs = std::filesystem;

namespace {

bool IsLibrary(std::string_view line) {
  const std::string extension = UpperCase(ExtensionOf(line));
  return extension == ".DLL" || extension == ".VBX" || extension == ".OCX";
}

// A line that names a file the project file of the output directory must find there.
bool IsModuleLine(std::string_view line) {
  return !line.empty() && line.find('=') == std::string_view::npos && !IsLibrary(line);
}

// The host path of a source, so that two spellings of one file count as one.
std::string SourceKey(const TSourceMgt& project, std::string_view line) {
  const std::string path = project.LinePath(line);
  const auto resolved = project.Paths.ForReading(path);
  return resolved ? resolved->string() : UpperCase(path);
}

}  // namespace

std::string FlattenedLine(std::string_view line) {
  if (line.find_first_of("\\/") == std::string_view::npos || line.find('=') != std::string_view::npos ||
      IsLibrary(line)) {
    return std::string(line);
  }
  return std::string(FileNamePart(line));
}

void StageFlattenedProject(const TSourceMgt& project, std::string_view OutputDir, TFileBatch& batch, THost& host,
                           bool tell) {
  const auto copy = project.Paths.ForWriting(JoinPath(OutputDir, project.ProjectName));
  if (!copy) throw EInOutError("Unable to write to " + JoinPath(OutputDir, project.ProjectName));
  const auto original = project.Paths.ForReading(JoinPath(project.ProjectDir, project.ProjectName));
  std::error_code ec;
  if (original && fs::equivalent(*original, *copy, ec)) return;

  std::map<std::string, std::set<std::string>> sources;  // upper-cased name -> its sources
  std::vector<std::string> keys(project.MakLines.size());  // of the module lines, each looked up once
  for (std::size_t i = 0; i < project.MakLines.size(); ++i) {
    const std::string& line = project.MakLines[i];
    if (!IsModuleLine(line)) continue;
    keys[i] = SourceKey(project, line);
    sources[UpperCase(FlattenedLine(line))].insert(keys[i]);
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < project.MakLines.size(); ++i) {
    const std::string& line = project.MakLines[i];
    std::string flattened = FlattenedLine(line);
    // A line naming the project file finds the copy as it found the original; the reader skips
    // it in both alike.
    const bool itself = original && IsModuleLine(line) && keys[i] == original->string();
    if (IsModuleLine(line) && !itself) {
      const auto file = project.Paths.ForWriting(JoinPath(OutputDir, flattened));
      std::error_code statusError;
      const bool held = file && (batch.Staged(*file) || fs::is_regular_file(*file, statusError));
      const bool shared = sources[UpperCase(flattened)].size() > 1;
      if (!held || shared) {
        if (tell) {
          host.MessageDlg(line + (shared ? " shares its file name with another module" : " is not in the output directory") +
                            "; the project file there leaves it out.",
                          TMsgDlgType::Warning, TMsgDlgButtons::OK);
        }
        continue;
      }
    }
    lines.push_back(std::move(flattened));
  }
  struct stat st {};
  const struct stat* held = ::lstat(copy->c_str(), &st) == 0 ? &st : nullptr;
  if ((held && IsReadOnly(*held)) ||
      batch.Stage(*copy, JoinLinesCRLF(lines, [](const std::string& s) -> const std::string& { return s; }), held)) {
    throw EInOutError("Unable to write to " + copy->string());
  }
}

}  // namespace tidemark
