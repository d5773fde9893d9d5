// Runs a module through the formatter the way the processing run does, for tests.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "formatter/VBSrcFmt.h"
#include "settings/SettingsStore.h"

namespace tidemark::test {

struct FormatOptions {
  TModuleKind kind = VB_MODULE;
  int tabWidth = 4;
  std::string date = "12/22/2026";
};

struct FormatOutcome {
  std::string text;   // every line ended by CR LF
  std::string marks;  // one letter a line: C changed, U unchanged
  int passes = 0;
};

FormatOutcome FormatText(std::string_view source, const TSettingsStore& settings, const FormatOptions& options = {});
// The same passes, each made by a call of FormatModule on the lines of the one before: what a
// pass learns of the lines it reads is its own, none handed on from the pass before.
FormatOutcome FormatTextPassByPass(std::string_view source, const TSettingsStore& settings,
                                   const FormatOptions& options = {});

// One call of FormatModule on the lines of source, each marked unchanged.
struct PassOutcome {
  std::vector<std::string> lines;
  std::string marks;  // one letter a line: C changed, U unchanged
  bool rewritten = false;
  bool operator==(const PassOutcome&) const = default;

  friend void PrintTo(const PassOutcome& out, std::ostream* os) {
    for (const std::string& line : out.lines) *os << "\n  " << line;
    *os << "\n  marks " << out.marks << (out.rewritten ? ", rewritten" : "");
  }
};

PassOutcome FormatPass(std::string_view source, const TSettingsStore& settings, int pass);

// The same of given lines and marks; overInput hands the pass its input to write over, as the
// pass sequence does, instead of a list it only reads.
PassOutcome FormatPass(const TLines& input, const TSettingsStore& settings, int pass, TModuleKind kind,
                       bool overInput);

}  // namespace tidemark::test
