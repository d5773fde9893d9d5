// The real engine with the system's en_US dictionary and a custom dictionary in a fresh
// directory, and a spelling dialog that answers from a script, for the spelling tests.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "spell/SpellChecker.h"
#include "spell/SpellDialog.h"
#include "spell/VTSpell.h"

namespace tidemark::test {

inline const std::filesystem::path kSystemDictionaries = "/usr/share/hunspell";

// Each question is recorded; the next step of the script answers it, Ignore when the script
// has run out.
class ScriptedSpellDialog : public TSpellDialog {
 public:
  using Answer = std::function<void(TSpellChecker&, const TSpellQuestion&)>;
  TSpellChecker* Checker = nullptr;
  std::deque<Answer> Script;
  std::vector<TSpellQuestion> Questions;

  void ShowSpellDialog(const TSpellQuestion& question) override {
    Questions.push_back(question);
    Answer answer = [](TSpellChecker& c, const TSpellQuestion&) { c.Ignore(); };
    if (!Script.empty()) {
      answer = std::move(Script.front());
      Script.pop_front();
    }
    answer(*Checker, question);
  }

  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (const auto& q : Questions) words.push_back(q.Misspell);
    return words;
  }
};

inline ScriptedSpellDialog::Answer ReplaceBy(std::string word) {
  return [word](TSpellChecker& c, const TSpellQuestion&) { c.Replace(word); };
}
inline ScriptedSpellDialog::Answer ReplaceByOffer() {
  return [](TSpellChecker& c, const TSpellQuestion& q) { c.Replace(q.ReplaceWith); };
}
inline void Cancel(TSpellChecker& c, const TSpellQuestion&) { c.CancelSpellcheck(); }
inline void IgnoreAll(TSpellChecker& c, const TSpellQuestion&) { c.IgnoreAll(); }
inline void AddToFirstCustom(TSpellChecker& c, const TSpellQuestion& q) { c.AddToCustom(q.Customs.at(0)); }

// An engine over the system's dictionary, its custom dictionary in home, started as the
// spelling dialog starts it.
struct SpellRig {
  explicit SpellRig(const std::filesystem::path& home, THost& host,
                    std::vector<std::filesystem::path> folders = {kSystemDictionaries})
      : engine(std::move(folders), home / "CUSTOM.DIC"), checker(engine, dialog, host) {
    dialog.Checker = &checker;
  }
  TVTSpell engine;
  ScriptedSpellDialog dialog;
  TSpellChecker checker;
};

}  // namespace tidemark::test
