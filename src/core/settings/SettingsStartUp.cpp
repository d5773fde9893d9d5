#include "settings/SettingsStartUp.h"

#include "settings/CommentHeaders.h"
#include "settings/INIControls.h"

namespace tidemark {

std::vector<std::string> StartSettings(TSettingsStore& store, const TSettingsSource& source, THost& host) {
  std::vector<std::string> ignored;
  if (source.IniFile) ignored = ReadINIControls(store, *source.IniFile);
  for (const auto& [key, value] : source.Overrides) ApplySettingText(store, key, value);
  LoadCommentHeaders(store, host);
  return ignored;
}

}  // namespace tidemark
