/*
 * Splits source text into lines, runs the formatter over them and folds the result into plain
 * strings that tests can compare. One route leaves the choice of passes to TModuleStyler, a second
 * drives TVBSrcFormatter through the passes itself, and a third makes a single pass. Every call
 * builds its own host and run state, so no call depends on an earlier one. A line counts as
 * changed when the back colour of its mark is yellow.
 */
#include "FormatHarness.h"

#include <utility>

#include "formatter/ModuleStyler.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"

namespace tidemark::test {

FormatOutcome FormatText(std::string_view source, const TSettingsStore& settings, const FormatOptions& options) {
  TSilentHost host;
  TRunState run;
  run.TabWidth = options.tabWidth;
  // The name given is TEST.BAS even when options.kind is a form.
  const TStyledModule styled =
      TModuleStyler(settings, run, host, options.date).Style(SplitLines(source), options.kind, "TEST.BAS");

  FormatOutcome outcome;
  outcome.passes = styled.Passes;
  outcome.text = JoinLinesCRLF(styled.Lines, [](const TLine& l) -> const std::string& { return l.Text; });
  for (const auto& line : styled.Lines) outcome.marks += line.Mark.BackColor == clYellow ? 'C' : 'U';
  return outcome;
}

FormatOutcome FormatTextPassByPass(std::string_view source, const TSettingsStore& settings,
                                   const FormatOptions& options) {
  TSilentHost host;
  TRunState run;
  run.TabWidth = options.tabWidth;
  TLines lines;
  for (auto& line : SplitLines(source)) lines.push_back(TLine{std::move(line), NewUnchangedMark()});
  FormatOutcome outcome;
  // A formatter for each pass, as the sequence makes pass 2 only when pass 1 rewrote a line.
  for (int pass = 0; pass < 3; ++pass) {
    TVBSrcFormatter formatter(settings, run, host);
    formatter.ModuleKind = options.kind;
    formatter.HeaderDate = options.date;
    // Pass 0 takes no text of the lines it reads: the headers look back at them.
    if (pass == 0) {
      formatter.FormatModule(std::as_const(lines), pass);
    } else {
      formatter.FormatModule(std::move(lines), pass);
    }
    // The input was moved from in passes 1 and 2, so lines must be assigned anew before it is read
    // again.
    lines = std::exchange(formatter.OutputLines, {});
    outcome.passes = pass + 1;
    // Checked after the output is taken, so the lines of pass 1 are kept when it ends the loop.
    // The count is then 2; it is 3 when pass 1 rewrote a line.
    if (pass == 1 && !formatter.Rewritten) break;
  }
  outcome.text = JoinLinesCRLF(lines, [](const TLine& l) -> const std::string& { return l.Text; });
  for (const auto& line : lines) outcome.marks += line.Mark.BackColor == clYellow ? 'C' : 'U';
  return outcome;
}

PassOutcome FormatPass(std::string_view source, const TSettingsStore& settings, int pass) {
  TLines input;
  for (auto& line : SplitLines(source)) input.push_back(TLine{std::move(line), NewUnchangedMark()});
  return FormatPass(input, settings, pass, VB_MODULE, false);
}

PassOutcome FormatPass(const TLines& input, const TSettingsStore& settings, int pass, TModuleKind kind,
                       bool overInput) {
  TSilentHost host;
  // TabWidth keeps the default of TRunState here, as a single pass takes no FormatOptions.
  TRunState run;
  TVBSrcFormatter formatter(settings, run, host);
  formatter.ModuleKind = kind;
  if (overInput) {
    // The pass writes over a temporary copy, so the caller's list stays intact and can be used for
    // the other way too.
    formatter.FormatModule(TLines(input), pass);
  } else {
    formatter.FormatModule(input, pass);
  }

  PassOutcome outcome;
  for (const auto& line : formatter.OutputLines) {
    outcome.lines.push_back(line.Text);
    outcome.marks += line.Mark.BackColor == clYellow ? 'C' : 'U';
  }
  outcome.rewritten = formatter.Rewritten;
  return outcome;
}

}  // namespace tidemark::test
