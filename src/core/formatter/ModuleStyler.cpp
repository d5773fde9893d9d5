/*
 * Sets the module's kind on a formatter kept from module to module, runs the passes, then takes
 * the lines out and compares them with the source.
 */
#include "formatter/ModuleStyler.h"

#include <algorithm>
#include <utility>

namespace tidemark {

TModuleStyler::TModuleStyler(const TSettingsStore& settings, TRunState& run, THost& host, std::string HeaderDate,
                             TSpellChecker* Spelling)
    : formatter_(settings, run, host) {
  formatter_.HeaderDate = std::move(HeaderDate);
  formatter_.Spelling = Spelling;
}

TStyledModule TModuleStyler::Style(std::span<const std::string_view> source, TModuleKind kind,
                                   std::string_view fileName) {
  formatter_.ModuleKind = kind;
  TStyledModule styled;
  styled.Passes = formatter_.FormatPasses(source, fileName);
  // Moves the lines out uncopied and leaves the formatter an empty list.
  styled.Lines = std::exchange(formatter_.OutputLines, {});
  // With both ends given, three lines styled into four count as changed; change marks are not
  // compared.
  styled.Changed = !std::equal(source.begin(), source.end(), styled.Lines.begin(), styled.Lines.end(),
                               [](std::string_view a, const TLine& b) { return a == b.Text; });
  return styled;
}

TStyledModule TModuleStyler::Style(const std::vector<std::string>& source, TModuleKind kind,
                                   std::string_view fileName) {
  // The views point into source's strings, which outlive the call.
  const std::vector<std::string_view> views(source.begin(), source.end());
  return Style(views, kind, fileName);
}

}  // namespace tidemark
