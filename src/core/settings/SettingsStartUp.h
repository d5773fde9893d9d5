// The start-up of the settings, as both programs make it: the settings file, then each
// override, then the header templates of the files the settings name (an override may name
// another file).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Host.h"
#include "settings/SettingsStore.h"

namespace tidemark {

struct TSettingsSource {
  // A profile-file name (a bare name lies in the settings directory); none keeps the defaults.
  std::optional<std::string> IniFile = "TIDEMARK.INI";
  // Key and value, by INI key and in INI form, applied in order.
  std::vector<std::pair<std::string, std::string>> Overrides;
};

// Returns a warning for each value of the file that is ignored (ReadINIControls). Raises
// ESettingError for an override that cannot be applied (an unknown key, a value that is not of
// the setting's form or out of its range); the store then holds the file and the overrides
// before it.
std::vector<std::string> StartSettings(TSettingsStore& store, const TSettingsSource& source, THost& host);

}  // namespace tidemark
