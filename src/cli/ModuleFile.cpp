#include "ModuleFile.h"

#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "platform/DosName.h"
#include "platform/TextLines.h"
#include "settings/SettingsStore.h"

namespace tidemark::cli {

bool IsProjectFile(std::string_view path) { return UpperCase(ExtensionOf(path)) == ".MAK"; }

TModuleKind KindByExtension(std::string_view path) {
  return UpperCase(ExtensionOf(path)) == ".FRM" ? VB_FORM : VB_MODULE;
}

std::vector<std::string> TextsOf(const TLines& lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const auto& line : lines) texts.push_back(line.Text);
  return texts;
}

TStyledModule StyleModule(const std::string& bytes, std::string_view name, TModuleKind kind,
                          const SettingsOptions& options, bool verify, THost& host, TSpellChecker* spelling) {
  TSettingsStore settings;
  LoadSettings(options, settings, host);
  TRunState run;
  run.TabWidth = TabWidthFor(options);
  TVBSrcFormatter formatter(settings, run, host);
  formatter.ModuleKind = kind;
  formatter.HeaderDate = options.date;
  formatter.Spelling = spelling;

  TStyledModule styled;
  styled.source = SplitLines(bytes);
  styled.passes = formatter.FormatPasses(styled.source, name);
  styled.output = std::move(formatter.OutputLines);
  if (verify) styled.difference = CompareMeaning(styled.source, TextsOf(styled.output), kind, run.TabWidth);
  return styled;
}

}  // namespace tidemark::cli
