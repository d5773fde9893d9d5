#include "FormatHarness.h"

#include "formatter/ModuleStyler.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"

namespace tidemark::test {

FormatOutcome FormatText(std::string_view source, const TSettingsStore& settings, const FormatOptions& options) {
  TSilentHost host;
  TRunState run;
  run.TabWidth = options.tabWidth;
  const TStyledModule styled =
      TModuleStyler(settings, run, host, options.date).Style(SplitLines(source), options.kind, "TEST.BAS");

  FormatOutcome outcome;
  outcome.passes = styled.Passes;
  outcome.text = JoinLinesCRLF(styled.Lines, [](const TLine& l) -> const std::string& { return l.Text; });
  for (const auto& line : styled.Lines) outcome.marks += line.Mark.BackColor == clYellow ? 'C' : 'U';
  return outcome;
}

PassOutcome FormatPass(std::string_view source, const TSettingsStore& settings, int pass) {
  TSilentHost host;
  TRunState run;
  TVBSrcFormatter formatter(settings, run, host);
  TLines input;
  for (auto& line : SplitLines(source)) input.push_back(TLine{std::move(line), NewUnchangedMark()});
  formatter.FormatModule(input, pass);

  PassOutcome outcome;
  for (const auto& line : formatter.OutputLines) {
    outcome.lines.push_back(line.Text);
    outcome.marks += line.Mark.BackColor == clYellow ? 'C' : 'U';
  }
  outcome.rewritten = formatter.Rewritten;
  return outcome;
}

}  // namespace tidemark::test
