// Moving every setting between the store and a profile file in one sweep, and setting one
// from the command line in the same value forms.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsStore.h"

namespace tidemark {

// What an edit reads when its key is absent; a key holding exactly this text counts as absent.
inline constexpr std::string_view AbsentMarker = "SUCKS";

// Sets every setting whose key the file holds in a readable form; the others keep their
// current values. A spin edit's number is clamped as the control clamps it; a radio group's
// item out of range keeps the current value, like a value that is no number. Returns a warning
// for each such item ("KEY=VALUE is out of range (-1 to 4); the setting keeps its value").
std::vector<std::string> ReadINIControls(TSettingsStore& store, std::string_view iniName);

// Writes every setting, in catalogue order, and replaces the file once. Raises
// EProfileWriteError when the file is not written; the file is then as it was.
void WriteINIControls(const TSettingsStore& store, std::string_view iniName);

// A setting named on the command line (--set KEY=VALUE) that cannot be applied.
class ESettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Applies value, in its INI form, to the setting whose INI key is key (any letter case).
// Unlike a file, the command line has no absent value: an edit takes the text as given, and a
// number setting given no number or one outside its range is an error. Raises ESettingError.
void ApplySettingText(TSettingsStore& store, std::string_view key, std::string_view value);

}  // namespace tidemark
