#include "settings/SettingsStartUp.h"

#include "settings/CommentHeaders.h"
#include "settings/INIControls.h"

namespace tidemark {

void StartSettings(TSettingsStore& store, const TSettingsSource& source, THost& host) {
  if (source.IniFile) ReadINIControls(store, *source.IniFile);
  for (const auto& [key, value] : source.Overrides) ApplySettingText(store, key, value);
  LoadCommentHeaders(store, host);
}

}  // namespace tidemark
