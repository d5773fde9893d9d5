// One module through the passes, the way every front end, test and benchmark styles one: the
// settings store (its header templates loaded), the run state (tab width, cancel flag) and the
// module's kind in; the styled lines with their change marks out, and whether the text changed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formatter/VBSrcFmt.h"

namespace tidemark {

struct TStyledModule {
  TLines Lines;          // the styled lines, each with its change mark
  int Passes = 0;
  bool Changed = false;  // the styled text is not the source's, line for line
};

class TModuleStyler {
 public:
  // HeaderDate is the date the procedure headers show, empty for today; Spelling checks the
  // spelling of pass 0 when the settings ask for it (none in a front end that checks none).
  TModuleStyler(const TSettingsStore& settings, TRunState& run, THost& host, std::string HeaderDate = {},
                TSpellChecker* Spelling = nullptr);

  TStyledModule Style(std::span<const std::string_view> source, TModuleKind kind, std::string_view fileName);
  TStyledModule Style(const std::vector<std::string>& source, TModuleKind kind, std::string_view fileName);

 private:
  // One for the whole run: a spelling check cancelled in one module stays cancelled.
  TVBSrcFormatter formatter_;
};

}  // namespace tidemark
