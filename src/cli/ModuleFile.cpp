/*
 * Splits one module's bytes into lines, runs the styling passes over them and, on request,
 * compares the program's meaning before and after; small helpers sort paths by extension and word
 * the complaint about unusable bytes.
 */
#include "ModuleFile.h"

#include "platform/DosName.h"
#include "platform/TextLines.h"
#include "project/ModuleFileCheck.h"
#include "project/TextFile.h"
#include "settings/SettingsStore.h"
#include "text/CaseBlind.h"

namespace tidemark::cli {

bool IsProjectFile(std::string_view path) { return UpperCase(ExtensionOf(path)) == ".MAK"; }

TModuleKind KindByExtension(std::string_view path) { return KindOfExtension(ExtensionOf(path)); }

std::optional<std::string> TextProblem(std::string_view bytes) {
  if (IsTextBytes(bytes)) return std::nullopt;
  const std::string_view problem =
      ModuleFileProblem(bytes.empty() ? TModuleFileState::Empty : TModuleFileState::NotText);
  // Cuts trailing blanks from the message; if it were all blanks, npos + 1 wraps to 0 and the
  // result is empty.
  return std::string(problem.substr(0, problem.find_last_not_of(' ') + 1));
}

TStyledFile StyleModuleFile(const std::string& bytes, std::string_view name, TModuleKind kind,
                            const TSettingsStore& settings, const SettingsOptions& options, bool verify,
                            THost& host, TSpellChecker* spelling) {
  TRunState run;
  run.TabWidth = TabWidthFor(options);
  TStyledFile file;
  file.source = SplitLineViews(bytes, &file.lineEndsCRLF);
  file.styled = TModuleStyler(settings, run, host, options.date, spelling).Style(file.source, kind, name);
  if (verify) {
    // Takes the same tab width as the styling; a difference is only recorded, leaving the caller
    // to refuse the module.
    file.difference =
        CompareMeaning({file.source.begin(), file.source.end()}, TextsOf(file.styled.Lines), kind, run.TabWidth);
  }
  return file;
}

}  // namespace tidemark::cli
