// The program's side of the spelling engine: the start-up of the spelling dialog, the check of
// one text with a dialog for each questioned word, and what the dialog's buttons do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Host.h"
#include "spell/SpellDialog.h"
#include "spell/VTSpell.h"

namespace tidemark {

class TSpellChecker {
 public:
  // Starts the engine, opens "american.vtd" and sets the engine up. An engine that cannot
  // start is said at once ("Unable to initialize spell checker."); a dictionary that cannot
  // be opened only leaves its identifier at 0, for the first check of a run to say.
  TSpellChecker(TVTSpell& engine, TSpellDialog& dialog, THost& host);

  TVTSpell& Engine() const { return engine_; }
  std::uint16_t Handle() const { return handle_; }
  int Dictionary() const { return dictionary_; }
  // A started engine with its dictionary open.
  bool Ready() const { return handle_ != 0 && dictionary_ != 0; }
  // What is wrong with the dictionaries of a started engine, in the program's words; empty
  // when nothing is.
  std::string DictionaryProblem();

  struct TResult {
    bool Changed = false;
    bool Cancelled = false;
  };
  // Checks text, showing the dialog for every questioned word; the corrections are made in
  // text. fileName and line say where the text stands, for the dialog.
  TResult CheckText(const std::string& context, std::string& text, std::string_view fileName, int line);

  // The dialog's buttons. FillSuggestions fills SuggestList (and ReplaceWith with the first
  // suggestion) for word; AddToCustom returns whether customs named a dictionary, which is
  // when the dialog closes.
  void FillSuggestions(TSpellQuestion& question, const std::string& word);
  void Ignore();
  void IgnoreAll();
  void Replace(const std::string& replaceWith);
  bool AddToCustom(const std::string& customs);
  void CancelSpellcheck();
  void Options();

 private:
  void SetUp();
  int Status();
  int DictionaryCount();
  std::string TextInfo(int code, int index);
  std::string DictionaryName(int j);
  void ShowDialog(const std::string& context, const std::string& text, std::string_view fileName, int line);

  TVTSpell& engine_;
  TSpellDialog& dialog_;
  THost& host_;
  std::uint16_t handle_ = 0;
  int dictionary_ = 0;
};

}  // namespace tidemark
