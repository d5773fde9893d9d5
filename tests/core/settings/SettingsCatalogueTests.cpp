/*
 * Checks the table of settings that the settings store, the INI file and the dialog's controls
 * share. SettingsCatalogue yields the definitions in the order of the Setting enum, Describe finds
 * one by its id and FindSetting by its key. Several tests walk the whole table for rules that hold
 * by kind of control, so a newly added setting is covered by them without a new test; the fixed
 * count and the golden file of defaults have to be brought up to date by hand.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "settings/INIControls.h"

namespace tidemark {
namespace {

TEST(SettingsCatalogue, HoldsEverySettingOnceInCreationOrder) {
  const auto catalogue = SettingsCatalogue();
  // Adding or removing a setting means changing this number, and the golden file of defaults as
  // well.
  ASSERT_EQ(catalogue.size(), 73u);
  std::set<std::string> keys, controls;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    // Compares addresses, not contents: the enum value must be the index of its entry, and
    // SettingsCatalogue must hand out a view of the one table, as a copy would have other
    // addresses.
    EXPECT_EQ(&Describe(static_cast<Setting>(i)), &catalogue[i]);
    EXPECT_TRUE(keys.emplace(catalogue[i].key).second) << catalogue[i].key;
    EXPECT_TRUE(controls.emplace(catalogue[i].control).second) << catalogue[i].control;
  }
}

TEST(SettingsCatalogue, SectionsFollowThePagesOfTheDialog) {
  std::vector<std::string> sections;
  for (const SettingDef& def : SettingsCatalogue()) {
    // Keeps one name per run of equal sections, so a section whose settings were split up would
    // appear twice and fail the comparison.
    if (sections.empty() || sections.back() != def.section) sections.emplace_back(def.section);
  }
  EXPECT_EQ(sections, (std::vector<std::string>{"General", "Indents", "SingleLineComments",
                                                "InLineComments", "SubComments", "FunctionComments",
                                                "BlankLines", "SpellCheck", "BackupInformation",
                                                "UserInformation"}));
}

TEST(SettingsCatalogue, ControlNamesArePrefixedByKind) {
  for (const SettingDef& def : SettingsCatalogue()) {
    const char* prefix = "";
    switch (def.kind) {
      case ControlKind::CheckBox: prefix = "chk"; break;
      case ControlKind::SpinEdit: prefix = "spn"; break;
      case ControlKind::Edit: prefix = "edt"; break;
      case ControlKind::RadioGroup: prefix = "rGrp"; break;
      case ControlKind::RadioButton: prefix = "rdo"; break;
    }
    std::string expected = prefix + std::string(def.key);
    // Radio group keys already start with "Grp"; one control name differs in case.
    if (def.kind == ControlKind::RadioGroup) expected = "r" + std::string(def.key);
    if (def.id == Setting::BackupMAKFiles) expected = "rdoBackupMAKfiles";
    EXPECT_EQ(def.control, expected);
  }
}

TEST(SettingsCatalogue, RangesFitTheKindOfControl) {
  for (const SettingDef& def : SettingsCatalogue()) {
    switch (def.kind) {
      case ControlKind::SpinEdit:
        EXPECT_TRUE(def.minValue == 0 || def.minValue == 1) << def.key;
        EXPECT_EQ(def.maxValue, 80) << def.key;
        break;
      case ControlKind::RadioGroup:
        // The range starts at -1, which lies before the first item and means none is chosen; five
        // items give -1 to 4.
        EXPECT_EQ(def.minValue, -1) << def.key;
        EXPECT_EQ(def.maxValue, static_cast<int>(def.items.size()) - 1) << def.key;
        break;
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        EXPECT_TRUE(def.defaultNumber == 0 || def.defaultNumber == 1) << def.key;
        break;
      case ControlKind::Edit:
        break;
    }
    if (def.kind != ControlKind::Edit) {
      EXPECT_GE(def.defaultNumber, def.minValue) << def.key;
      EXPECT_LE(def.defaultNumber, def.maxValue) << def.key;
      EXPECT_TRUE(def.defaultText.empty()) << def.key;
    }
    // A two-way rule: a radio button must name its group and no other kind may, since the group
    // ties together the buttons that switch each other off.
    EXPECT_EQ(def.group.empty(), def.kind != ControlKind::RadioButton) << def.key;
  }
}

// Every setting's section, key and default as the settings file gets them:
// tests/fixtures/settings-defaults.ini (TIDEMARK_UPDATE_GOLDEN=1 rewrites it).
TEST(SettingsCatalogue, TheDefaultsAsWrittenToTheSettingsFile) {
  test::TempDir dir;
  const std::filesystem::path ini = dir / "TIDEMARK.INI";
  WriteINIControls(TSettingsStore(), ini.string());
  const std::string written = test::ReadFileBytes(ini);
  const std::filesystem::path golden = test::FixturePath("settings-defaults.ini");
  // Only the presence of the variable counts, so even an empty value rewrites the golden file. The
  // comparison then reads back what was just written and passes, so the changed fixture has to be
  // checked by eye.
  if (std::getenv("TIDEMARK_UPDATE_GOLDEN")) test::WriteFileBytes(golden, written);
  EXPECT_EQ(written, test::ReadFileBytes(golden));
}

TEST(SettingsCatalogue, RadioGroupsNameTheirItems) {
  const SettingDef& single = Describe(Setting::GrpSingleLineComments);
  ASSERT_EQ(single.items.size(), 5u);
  EXPECT_EQ(single.items[2], "Start at Indent Level of Prior Line");
  EXPECT_EQ(single.items[4], "Remove");
  EXPECT_EQ(Describe(Setting::GrpInLineCommentsFixedColUnavail).items[1], "Place on previous line");
  EXPECT_EQ(Describe(Setting::GrpForNextProcessing).items[1], "Add Variable Name to the Next");
  // The Function page offers the same three items as the Sub page.
  const auto sub = Describe(Setting::GrpSubLevelComments).items;
  const auto function = Describe(Setting::GrpFunctionLevelComments).items;
  ASSERT_EQ(sub.size(), 3u);
  // With both end iterators given, std::equal also returns false for lists of different length and
  // does not read past the shorter one.
  EXPECT_TRUE(std::equal(sub.begin(), sub.end(), function.begin(), function.end()));
  EXPECT_EQ(sub[2], "Add in both Module and Form Level Code");
}

TEST(SettingsCatalogue, RadioButtonsShareAGroupPerBox) {
  const auto group = [](Setting id) { return Describe(id).group; };
  EXPECT_EQ(group(Setting::SubLevelCommentsBeforeProcedure), group(Setting::SubLevelCommentsAfterProcedure));
  EXPECT_EQ(group(Setting::FunctionLevelCommentsBeforeProcedure),
            group(Setting::FunctionLevelCommentsAfterProcedure));
  EXPECT_NE(group(Setting::SubLevelCommentsAfterProcedure),
            group(Setting::FunctionLevelCommentsAfterProcedure));
  EXPECT_EQ(group(Setting::BackupOnlyNewFiles), group(Setting::BackupMAKFiles));
  EXPECT_EQ(group(Setting::BackupOnlyNewFiles), group(Setting::BackupAllFiles));
  EXPECT_NE(group(Setting::BackupAllFiles), group(Setting::SubLevelCommentsAfterProcedure));
}

TEST(SettingsCatalogue, FindsSettingsByKeyInAnyCase) {
  EXPECT_EQ(FindSetting("GrpInLineComments"), Setting::GrpInLineComments);
  EXPECT_EQ(FindSetting("grpinlinecomments"), Setting::GrpInLineComments);
  EXPECT_EQ(FindSetting("USERCOMPANY"), Setting::UserCompany);
  // The control's name is not its key, and a key one letter short is no match: only the case of
  // letters may differ.
  EXPECT_EQ(FindSetting("rGrpInLineComments"), std::nullopt);
  EXPECT_EQ(FindSetting("GrpInLineComment"), std::nullopt);
  EXPECT_EQ(FindSetting(""), std::nullopt);
}

}  // namespace
}  // namespace tidemark
