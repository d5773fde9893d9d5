// The spelling dialog as the core sees it: what it shows of a questioned word, and the window
// that shows it. The desktop program's TfrmSpellDialog, the command line's spelling report and
// the tests' scripted dialogs implement it; their buttons answer through TSpellChecker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidemark {

inline constexpr std::string_view kNoSuggestions = "[No suggestions]";

// The dialog's controls, by name, as they are to be shown.
struct TSpellQuestion {
  std::string FileName;  // the module and the line of its source the text stands on
  int Line = 0;
  std::string Context;   // txtDisplay, line 1: the whole code line
  std::string Text;      // txtDisplay, line 2: the text under test
  std::string Misspell;
  std::string ReplaceWith;
  std::vector<std::string> SuggestList;
  bool SuggestListEnabled = false;
  std::vector<std::string> Customs;  // dictionaries that accept added words
  bool CustomsEnabled = false;       // Customs and AddCustomButton
};

class TSpellDialog {
 public:
  virtual ~TSpellDialog() = default;
  // Shows the question modally and returns when the dialog has closed.
  virtual void ShowSpellDialog(const TSpellQuestion& question) = 0;
};

}  // namespace tidemark
