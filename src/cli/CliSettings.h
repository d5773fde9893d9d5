// The options every command shares: where the settings come from and how they are changed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/Host.h"
#include "settings/SettingsStore.h"

namespace tidemark::cli {

struct SettingsOptions {
  std::string settingsFile;         // --settings INI
  bool defaults = false;            // --defaults
  std::vector<std::string> sets;    // --set KEY=VALUE, in order
  std::optional<int> tabWidth;      // --tab-width N
  std::string date;                 // --date TEXT
  bool quiet = false;               // --quiet
  bool spelling = false;            // --spelling
  bool checksSpelling = false;      // the command is check, which --spelling turns into a report
  mutable bool spellingNoted = false;  // that the spelling switches are ignored has been said
};

void AddSettingsOptions(CLI::App& command, SettingsOptions& options);

// The store as the desktop program would hold it after opening a project: TIDEMARK.INI of the
// settings directory (or --settings, or nothing with --defaults), every --set, then the header
// templates of the files the settings name. A value of the file that is ignored is warned of
// through host; a command loads its settings once, so each is warned of once. Raises ECliError
// for a malformed --set or one out of range.
void LoadSettings(const SettingsOptions& options, TSettingsStore& store, THost& host);

// --tab-width, else TabStops of VB.INI in the settings directory.
int TabWidthFor(const SettingsOptions& options);

}  // namespace tidemark::cli
