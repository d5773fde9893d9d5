/*
 * Reads and writes the text templates for procedure headers and loads them into the settings
 * store. Reading and saving resolve a name through the same helper, so a template is found again
 * where it was saved. The two directions report failure differently: a read returns no lines,
 * which the loader turns into a warning, while a save throws.
 */
#include "settings/CommentHeaders.h"

#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/DosName.h"
#include "platform/DosPath.h"
#include "platform/InOutError.h"
#include "platform/ProfileFile.h"
#include "platform/TextLines.h"

namespace tidemark {

namespace {

namespace fs = std::filesystem;

// An empty name and a failed read both leave tmpl untouched, so the lines already in the store
// survive a missing file.
void LoadTemplate(std::vector<std::string>& tmpl, const std::string& fileName, std::string_view warning,
                  THost& host) {
  if (fileName.empty()) return;
  if (auto lines = ReadTemplateFile(fileName)) {
    tmpl = std::move(*lines);
  } else {
    host.MessageDlg(std::string(warning) + fileName, TMsgDlgType::Warning, TMsgDlgButtons::OK);
  }
}

// A bare name such as "sub.txt" is placed in the settings directory; one with a directory part is
// passed to Locate as given. The drive map is read again on each call.
std::optional<fs::path> TemplatePath(std::string_view name) {
  const std::string full = DirectoryPart(name).empty() ? (SettingsDirectory() / name).string() : std::string(name);
  return TDosPaths(ReadDriveMap()).Locate(full);
}

}  // namespace

std::optional<std::vector<std::string>> ReadTemplateFile(std::string_view name) {
  const std::optional<fs::path> path = TemplatePath(name);
  std::error_code ec;
  // Only a regular file: a directory cannot be read and a pipe could block the program.
  if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  // The final read usually fails for being short yet still delivers bytes, hence the gcount test.
  // For 20000 bytes the reads yield 16384, then 3616, then 0, which ends the loop.
  char buffer[16384];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  // The loop also ends on a read error, so only reaching the end of the file proves that bytes
  // holds all of it.
  if (!in.eof() || in.bad()) return std::nullopt;
  // A NUL byte never stands in a text file; such a file would fill the template with garbage.
  if (bytes.find('\0') != std::string::npos) return std::nullopt;
  return SplitLines(bytes);
}

void SaveTemplateFile(std::string_view name, const std::vector<std::string>& lines) {
  const std::optional<fs::path> path = TemplatePath(name);
  // A true result from WriteFileAtomically means failure, so an unresolved path and a failed write
  // end in the same exception.
  if (!path || WriteFileAtomically(*path, JoinLinesCRLF(lines, [](const std::string& line) -> const std::string& {
                                     return line;
                                   }))) {
    throw EInOutError("Unable to write to " + std::string(name));
  }
}

void LoadCommentHeaders(TSettingsStore& store, THost& host) {
  LoadTemplate(store.SubLevelComments, store.Text(Setting::SubLevelCommentsFile),
               "Unable to load sub comment header file: ", host);
  LoadTemplate(store.FunctionLevelComments, store.Text(Setting::FunctionLevelCommentsFile),
               "Unable to load function comment header file: ", host);
}

}  // namespace tidemark
