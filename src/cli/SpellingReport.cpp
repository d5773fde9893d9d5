/*
 * Prints the words the checker questions, one line each on standard output, and decides beforehand
 * whether a command checks spelling at all. The checker gets this object as its dialog, so its
 * questions arrive in ShowSpellDialog.
 */
#include "SpellingReport.h"

#include <cstdio>
#include <string>

#include "CliError.h"

namespace tidemark::cli {

TSpellingReport::TSpellingReport(THost& host) : checker_(engine_, *this, host) {
  // The handle is tested first, so an engine that did not start gets its own message instead of a
  // dictionary problem.
  if (checker_.Handle() == 0) throw ECliError("Spelling cannot be checked.");
  if (!checker_.Ready()) throw ECliError(checker_.DictionaryProblem());
}

void TSpellingReport::ShowSpellDialog(const TSpellQuestion& question) {
  ++questioned_;
  std::string suggestions;
  if (question.SuggestListEnabled) {
    for (const auto& s : question.SuggestList) suggestions += (suggestions.empty() ? "" : ", ") + s;
  }
  std::printf("%s:%d: \"%s\" is not in the dictionary (%s)\n", question.FileName.c_str(), question.Line,
              question.Misspell.c_str(), suggestions.empty() ? "no suggestions" : ("suggestions: " + suggestions).c_str());
  checker_.Ignore();
}

void ApplySpellingSwitches(const SettingsOptions& options, TSettingsStore& store, THost& host) {
  if (options.checksSpelling && options.spelling) {
    store.SetChecked(Setting::SpellingPerform, true);
    // With literals off and comments on, both stay as set; only when both are off are both turned
    // on.
    if (!store.Checked(Setting::SpellingLiterals) && !store.Checked(Setting::SpellingComments)) {
      store.SetChecked(Setting::SpellingLiterals, true);
      store.SetChecked(Setting::SpellingComments, true);
    }
    return;
  }
  if ((options.spelling || store.Checked(Setting::SpellingPerform)) && !options.spellingNoted) {
    // Kept in the options, so later calls with the same options stay quiet.
    options.spellingNoted = true;
    host.MessageDlg("Spelling is not checked: correcting needs a person (check --spelling lists the questioned words).",
                    TMsgDlgType::Warning, TMsgDlgButtons::OK);
  }
  // Reached without a warning too, and overrides stored settings that have spelling on.
  store.SetChecked(Setting::SpellingPerform, false);
}

}  // namespace tidemark::cli
