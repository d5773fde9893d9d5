// Runs a module through the formatter the way the processing run does, for tests.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace tidemark::test
