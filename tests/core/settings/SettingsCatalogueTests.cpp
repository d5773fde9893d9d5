/*
 * Checks the catalogue of settings as plain data, reading it through SettingsCatalogue, Describe
 * and FindSetting and changing nothing, so the tests share no state and can run in any order. The
 * loops over the whole catalogue hold the rules its entries keep: unique names, sections in one
 * run, control names derived from kind and key, and ranges that suit the kind. The tests with
 * literals pin down chosen entries whose values no rule could derive. A change to the catalogue
 * therefore usually needs a matching change here.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tidemark {
namespace {

TEST(SettingsCatalogue, HoldsEverySettingOnceInCreationOrder) {
  const auto catalogue = SettingsCatalogue();
  // A new setting needs this count raised, and has to take the same position in the enum as in the
  // catalogue.
  ASSERT_EQ(catalogue.size(), 73u);
  std::set<std::string> keys, controls;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    // The addresses are compared, not the contents: Describe must return the very element at the
    // index of the enum value, and the catalogue must be a view of that same storage rather than a
    // copy of it.
    EXPECT_EQ(&Describe(static_cast<Setting>(i)), &catalogue[i]);
    // emplace reports false when the name is already in the set, so a duplicate fails at its
    // second appearance and is printed.
    EXPECT_TRUE(keys.emplace(catalogue[i].key).second) << catalogue[i].key;
    EXPECT_TRUE(controls.emplace(catalogue[i].control).second) << catalogue[i].control;
  }
}

TEST(SettingsCatalogue, SectionsFollowThePagesOfTheDialog) {
  std::vector<std::string> sections;
  for (const SettingDef& def : SettingsCatalogue()) {
    // Collapses a run of equal sections to one name. General, General, Indents gives two names,
    // but General, Indents, General gives three, so a setting filed away from the rest of its
    // section fails the test as surely as a wrong page order.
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
    // The key follows the prefix unchanged, so the check box with the key OptionExplicitInsert
    // must have the control name chkOptionExplicitInsert.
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
        // The lower end is either 0 or 1, depending on the setting; the upper end is 80 for each
        // spin edit.
        EXPECT_TRUE(def.minValue == 0 || def.minValue == 1) << def.key;
        EXPECT_EQ(def.maxValue, 80) << def.key;
        break;
      case ControlKind::RadioGroup:
        // The number of a radio group is an item index, with -1 lying one below the first item.
        // Five items therefore give the range -1 to 4, and adding an item means raising maxValue
        // with it.
        EXPECT_EQ(def.minValue, -1) << def.key;
        EXPECT_EQ(def.maxValue, static_cast<int>(def.items.size()) - 1) << def.key;
        break;
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        EXPECT_TRUE(def.defaultNumber == 0 || def.defaultNumber == 1) << def.key;
        break;
      // An Edit has no common range to check: the table further down holds one with a maxValue of
      // 5 and others with 0.
      case ControlKind::Edit:
        break;
    }
    // The default of an Edit is its defaultText. The other kinds keep theirs in defaultNumber,
    // which must lie within the range, and leave the text empty.
    if (def.kind != ControlKind::Edit) {
      EXPECT_GE(def.defaultNumber, def.minValue) << def.key;
      EXPECT_LE(def.defaultNumber, def.maxValue) << def.key;
      EXPECT_TRUE(def.defaultText.empty()) << def.key;
    }
    // Comparing two truth values checks both directions at once: a radio button without a group
    // fails, and so does a setting of another kind that has one.
    EXPECT_EQ(def.group.empty(), def.kind != ControlKind::RadioButton) << def.key;
  }
}

TEST(SettingsCatalogue, DescribesSettingsAsTheDialogHoldsThem) {
  // Mirrors the fields of SettingDef that are compared below. Key, control name, group and items
  // are left to the other tests.
  struct Row {
    Setting id;
    const char* section;
    ControlKind kind;
    int defaultNumber;
    const char* defaultText;
    int minValue, maxValue;
    const char* caption;
  };
  // A sample of settings from each section, with literal values, so that an accidental change of a
  // default, range or caption shows up. Captions are compared exactly, including punctuation, and
  // some settings have an empty one.
  const Row rows[] = {
      {Setting::OptionExplicitInsert, "General", ControlKind::CheckBox, 1, "", 0, 1,
       "Insert 'Option Explicit'"},
      {Setting::MultiStatementSplit, "General", ControlKind::CheckBox, 0, "", 0, 1,
       "Split multiple statements seperated by a :"},
      {Setting::AlignDimAsGroupQty, "General", ControlKind::SpinEdit, 2, "", 1, 80,
       "Quantity before grouping:"},
      {Setting::DefaultLineIndent, "Indents", ControlKind::SpinEdit, 4, "", 0, 80, "Base Line Indent"},
      {Setting::SingleLineCommentBlockCharacters, "SingleLineComments", ControlKind::Edit, 0, "*", 0,
       5, "Blocking Character(s):"},
      {Setting::SingleLineCommentBlockCharacterTotal, "SingleLineComments", ControlKind::SpinEdit, 50,
       "", 0, 80, "Total Blocking Characters:"},
      {Setting::SingleLineCommentColumn, "SingleLineComments", ControlKind::SpinEdit, 4, "", 1, 80, ""},
      {Setting::GrpInLineComments, "InLineComments", ControlKind::RadioGroup, 1, "", -1, 3,
       "In-Line Comments"},
      {Setting::InLineCommentsFixedColumn, "InLineComments", ControlKind::SpinEdit, 40, "", 1, 80, ""},
      {Setting::SubLevelCommentsAfterProcedure, "SubComments", ControlKind::RadioButton, 1, "", 0, 1,
       "After Start of Procedure"},
      {Setting::FunctionLevelCommentsFile, "FunctionComments", ControlKind::Edit, 0, "", 0, 0,
       "Load From File:"},
      {Setting::GrpBlankLines, "BlankLines", ControlKind::RadioGroup, 0, "", -1, 2, "Processing"},
      {Setting::BlankLinesEndSelectAfter, "BlankLines", ControlKind::SpinEdit, 1, "", 0, 80,
       "End Select"},
      {Setting::BlankLinesElseBefore, "BlankLines", ControlKind::SpinEdit, 0, "", 0, 80,
       "Else - ElseIf"},
      {Setting::SpellingPerform, "SpellCheck", ControlKind::CheckBox, 0, "", 0, 1,
       "Perform Spell Checking"},
      {Setting::BackupNewCodeDirectory, "BackupInformation", ControlKind::Edit, 0, ".\\STYLED\\", 0, 0,
       "Create new code in:"},
      {Setting::BackupMAKFiles, "BackupInformation", ControlKind::RadioButton, 1, "", 0, 1,
       "Copy all files in the .Mak file (including .FRX's)"},
      {Setting::UserName, "UserInformation", ControlKind::Edit, 0, "Unknown", 0, 0, "User Name:"},
  };
  for (const Row& row : rows) {
    const SettingDef& def = Describe(row.id);
    // The comparisons below do not say which row they belong to; the trace adds the key to their
    // failure messages.
    SCOPED_TRACE(std::string(def.key));
    EXPECT_EQ(def.section, row.section);
    EXPECT_EQ(def.kind, row.kind);
    EXPECT_EQ(def.defaultNumber, row.defaultNumber);
    EXPECT_EQ(def.defaultText, row.defaultText);
    EXPECT_EQ(def.minValue, row.minValue);
    EXPECT_EQ(def.maxValue, row.maxValue);
    EXPECT_EQ(def.caption, row.caption);
  }
}

TEST(SettingsCatalogue, RadioGroupsNameTheirItems) {
  const SettingDef& single = Describe(Setting::GrpSingleLineComments);
  // Stops the test on a wrong count, since the index 4 used below would otherwise read past the
  // end.
  ASSERT_EQ(single.items.size(), 5u);
  EXPECT_EQ(single.items[2], "Start at Indent Level of Prior Line");
  EXPECT_EQ(single.items[4], "Remove");
  EXPECT_EQ(Describe(Setting::GrpInLineCommentsFixedColUnavail).items[1], "Place on previous line");
  EXPECT_EQ(Describe(Setting::GrpForNextProcessing).items[1], "Add Variable Name to the Next");
  // The Function page offers the same three items as the Sub page.
  const auto sub = Describe(Setting::GrpSubLevelComments).items;
  const auto function = Describe(Setting::GrpFunctionLevelComments).items;
  ASSERT_EQ(sub.size(), 3u);
  // The form of std::equal with both end iterators also returns false when the lengths differ, so
  // the size of the second list needs no check of its own.
  EXPECT_TRUE(std::equal(sub.begin(), sub.end(), function.begin(), function.end()));
  EXPECT_EQ(sub[2], "Add in both Module and Form Level Code");
}

// Compares group names only with one another, so the names themselves may change as long as the
// buttons stay grouped in the same way.
TEST(SettingsCatalogue, RadioButtonsShareAGroupPerBox) {
  const auto group = [](Setting id) { return Describe(id).group; };
  EXPECT_EQ(group(Setting::SubLevelCommentsBeforeProcedure), group(Setting::SubLevelCommentsAfterProcedure));
  EXPECT_EQ(group(Setting::FunctionLevelCommentsBeforeProcedure),
            group(Setting::FunctionLevelCommentsAfterProcedure));
  // The Sub and Function buttons need separate groups, because checking a button in the store
  // unchecks the others of its group.
  EXPECT_NE(group(Setting::SubLevelCommentsAfterProcedure),
            group(Setting::FunctionLevelCommentsAfterProcedure));
  EXPECT_EQ(group(Setting::BackupOnlyNewFiles), group(Setting::BackupMAKFiles));
  // Together with the line before, this puts three backup buttons in one group, as both compare
  // with BackupOnlyNewFiles.
  EXPECT_EQ(group(Setting::BackupOnlyNewFiles), group(Setting::BackupAllFiles));
  EXPECT_NE(group(Setting::BackupAllFiles), group(Setting::SubLevelCommentsAfterProcedure));
}

TEST(SettingsCatalogue, FindsSettingsByKeyInAnyCase) {
  EXPECT_EQ(FindSetting("GrpInLineComments"), Setting::GrpInLineComments);
  EXPECT_EQ(FindSetting("grpinlinecomments"), Setting::GrpInLineComments);
  EXPECT_EQ(FindSetting("USERCOMPANY"), Setting::UserCompany);
  // This is the control name of the setting, not its key, and must not be found.
  EXPECT_EQ(FindSetting("rGrpInLineComments"), std::nullopt);
  // One letter short of a real key: a mere beginning is no match.
  EXPECT_EQ(FindSetting("GrpInLineComment"), std::nullopt);
  EXPECT_EQ(FindSetting(""), std::nullopt);
}

}  // namespace
}  // namespace tidemark
