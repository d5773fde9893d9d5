#include "output/FlattenProjectFile.h"

#include "platform/AtomicFile.h"
#include "platform/DosName.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"
#include "platform/TextLines.h"
#include "text/CaseBlind.h"

namespace tidemark {

void FlattenProjectFile(const std::filesystem::path& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) throw EInOutError("Unable to read " + path.string());
  std::vector<std::string> lines = SplitLines(*bytes);
  for (std::string& line : lines) {
    if (line.find_first_of("\\/") == std::string::npos || line.find('=') != std::string::npos) continue;
    const std::string extension = UpperCase(ExtensionOf(line));
    if (extension == ".DLL" || extension == ".VBX" || extension == ".OCX") continue;
    line = std::string(FileNamePart(line));
  }
  if (IsReadOnly(path) || WriteFileAtomically(path, JoinLinesCRLF(lines, [](const std::string& s) -> const std::string& { return s; }))) {
    throw EInOutError("Unable to write to " + path.string());
  }
}

}  // namespace tidemark
