// check --spelling, the spelling report a CI job reads: every word the engine questions is
// listed with its file, line and suggestions, and ignored, so that nothing changes. Every other
// command ignores the spelling switches, since correcting needs a person.
#pragma once

#include "CliSettings.h"
#include "platform/Host.h"
#include "settings/SettingsStore.h"
#include "spell/SpellChecker.h"
#include "spell/SpellDialog.h"
#include "spell/VTSpell.h"

namespace tidemark::cli {

class TSpellingReport : public TSpellDialog {
 public:
  // Raises ECliError when the engine cannot start or its dictionary cannot be opened: a report
  // that questions nothing for want of a dictionary would pass.
  explicit TSpellingReport(THost& host);

  TSpellChecker& Checker() { return checker_; }
  int Questioned() const { return questioned_; }

  void ShowSpellDialog(const TSpellQuestion& question) override;

 private:
  TVTSpell engine_;
  TSpellChecker checker_;
  int questioned_ = 0;
};

// After the settings are read: spelling on for check --spelling (literals and comments as the
// settings say, both when they say neither), off for everything else, which is said once when a
// switch asked for it.
void ApplySpellingSwitches(const SettingsOptions& options, TSettingsStore& store, THost& host);

}  // namespace tidemark::cli
