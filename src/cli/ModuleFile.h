// One module file styled on its own, the way the processing run styles a module: what
// format-file does, and check and diff for the files they are given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CliSettings.h"
#include "formatter/ModuleStyler.h"
#include "text/Line.h"
#include "text/ModuleKind.h"
#include "platform/Host.h"
#include "verify/MeaningCheck.h"

namespace tidemark {
class TSpellChecker;
}

namespace tidemark::cli {

bool IsProjectFile(std::string_view path);  // a .MAK file, in any letter case
TModuleKind KindByExtension(std::string_view path);  // .FRM files are forms

// None for bytes that pass the text test; otherwise what to say after the file's name
// (" is not an ASCII file.", " is empty.").
std::optional<std::string> TextProblem(std::string_view bytes);

struct TStyledFile {
  std::vector<std::string_view> source;  // the lines of the bytes styled, which must outlive them
  bool lineEndsCRLF = false;             // every source line ended with CR LF
  TStyledModule styled;
  // Set when the styled text changes what the program does (only looked for when asked).
  std::optional<TMeaningDifference> difference;
};

// The passes over the module's bytes with the settings a command loaded once, the tab width
// and date of options, and the spelling check of spelling when it is given.
TStyledFile StyleModuleFile(const std::string& bytes, std::string_view name, TModuleKind kind,
                            const TSettingsStore& settings, const SettingsOptions& options, bool verify,
                            THost& host, TSpellChecker* spelling = nullptr);

}  // namespace tidemark::cli
