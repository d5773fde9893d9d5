/*
 * Builds a settings store in two passes: the catalogue's check boxes are all switched on, then
 * fixed values are written over that for the settings that need something else.
 */
#include "EverySwitchOn.h"

#include "settings/Settings.h"

namespace tidemark::test {

TSettingsStore EverySwitchOn() {
  TSettingsStore settings;
  for (const SettingDef& def : SettingsCatalogue()) {
    if (def.kind == ControlKind::CheckBox) settings.SetChecked(def.id, true);
  }
  // Has to follow the loop, which would switch this back on if the catalogue lists it as a check
  // box.
  settings.SetChecked(Setting::PreviewBeforeSaving, false);
  settings.SetNumber(Setting::SingleLineCommentGroupQty, 2);
  settings.SetNumber(Setting::AlignDimAsGroupQty, 2);
  settings.SetChecked(Setting::SubLevelCommentsBeforeProcedure, true);
  settings.SetChecked(Setting::FunctionLevelCommentsBeforeProcedure, true);
  settings.SetNumber(Setting::GrpSingleLineComments, 1);
  settings.SetNumber(Setting::GrpInLineComments, 1);
  settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, 1);
  settings.SetNumber(Setting::GrpForNextProcessing, 1);
  settings.SetNumber(Setting::GrpBlankLines, 1);
  settings.SetNumber(Setting::GrpSubLevelComments, 2);
  settings.SetNumber(Setting::GrpFunctionLevelComments, 2);
  return settings;
}

}  // namespace tidemark::test
