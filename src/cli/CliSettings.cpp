/*
 * Declares the options shared by the commands and turns their parsed values into a loaded settings
 * store. The parser fills a SettingsOptions first; LoadSettings then builds a source from it,
 * starts the store, reports ignored values through the host and applies the spelling switches
 * last. Failures leave as ECliError, which carries the exit code.
 */
#include "CliSettings.h"

#include <filesystem>

#include "CliError.h"
#include "SpellingReport.h"
#include "project/TabWidth.h"
#include "settings/INIControls.h"
#include "settings/SettingsStartUp.h"

namespace tidemark::cli {

void AddSettingsOptions(CLI::App& command, SettingsOptions& options) {
  auto* file = command.add_option("--settings", options.settingsFile, "settings file to use instead of TIDEMARK.INI");
  // The parser itself refuses --defaults together with --settings, so LoadSettings can test the
  // two in turn without a conflict.
  command.add_flag("--defaults", options.defaults, "use the default settings, ignore TIDEMARK.INI")->excludes(file);
  // One value per --set, so that a file after it is not taken for another setting.
  command.add_option("--set", options.sets, "change one setting: INI key and value, e.g. IfThenSplit=1")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  command.add_option("--tab-width", options.tabWidth, "blanks per tab (default: TabStops of VB.INI, else 4)")
      ->check(CLI::Range(1, 80));
  command.add_option("--date", options.date, "the date procedure headers show (default: today)");
  command.add_flag("--quiet", options.quiet, "no progress display");
  command.add_flag("--spelling", options.spelling,
                   "check: list every word the spelling check questions, with file, line and suggestions, and "
                   "exit 1 when there is one; the other commands ignore it");
}

void LoadSettings(const SettingsOptions& options, TSettingsStore& store, THost& host) {
  TSettingsSource source;
  // A --settings name is a path as the shell gives it, not a name in the settings directory.
  if (!options.settingsFile.empty()) {
    if (!std::filesystem::is_regular_file(options.settingsFile)) {
      throw ECliError("Unable to read the settings file " + options.settingsFile);
    }
    source.IniFile = std::filesystem::absolute(options.settingsFile).string();
  } else if (options.defaults) {
    source.IniFile.reset();
  }
  for (const auto& assignment : options.sets) {
    const auto eq = assignment.find('=');
    if (eq == std::string::npos) throw ECliError("--set needs KEY=VALUE, not \"" + assignment + "\"");
    // The first equals sign splits, so "A=B=C" sets A to "B=C", and "A=" gives A an empty value.
    // Overrides keep the order of the command line.
    source.Overrides.emplace_back(assignment.substr(0, eq), assignment.substr(eq + 1));
  }
  std::vector<std::string> ignored;
  try {
    ignored = StartSettings(store, source, host);
  } catch (const ESettingError& e) {
    // Rethrown with the default code, so a rejected setting ends the program with exit code 2 like
    // other bad input.
    throw ECliError(e.what());
  }
  const std::string shown = options.settingsFile.empty() ? "TIDEMARK.INI" : options.settingsFile;
  for (const std::string& warning : ignored) {
    host.MessageDlg(shown + ": " + warning, TMsgDlgType::Warning, TMsgDlgButtons::OK);
  }
  ApplySpellingSwitches(options, store, host);
}

// VB.INI is consulted only when --tab-width is absent; a width given there has already passed the
// parser's 1 to 80 check.
int TabWidthFor(const SettingsOptions& options) {
  return options.tabWidth ? *options.tabWidth : ReadTabWidth();
}

}  // namespace tidemark::cli
