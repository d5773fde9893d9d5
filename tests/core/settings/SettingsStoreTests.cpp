/*
 * Exercises the settings held in memory: values that start at the catalogue's defaults, are
 * brought into range on the way in, and are announced to subscribers when they really change. The
 * definition in the catalogue decides which setter a setting accepts, its range and its radio
 * group. Setting one radio button can therefore change, and announce, another. Each test builds
 * its own stores, so no value carries over from one test to the next.
 */
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tidemark {
namespace {

TEST(SettingsStore, StartsAtTheDefaults) {
  const TSettingsStore store;
  for (const SettingDef& def : SettingsCatalogue()) {
    if (def.kind == ControlKind::Edit) {
      EXPECT_EQ(store.Text(def.id), def.defaultText) << def.key;
    } else {
      // Check boxes, radio buttons, radio groups and spin edits all keep an int, so Number covers
      // every kind but Edit.
      EXPECT_EQ(store.Number(def.id), def.defaultNumber) << def.key;
    }
  }
  EXPECT_EQ(store.Text(Setting::BackupNewCodeDirectory), ".\\STYLED\\");
  EXPECT_TRUE(store.Checked(Setting::BackupMAKFiles));
  EXPECT_EQ(store.SubLevelComments, DefaultSubTemplate());
  EXPECT_EQ(store.FunctionLevelComments, DefaultFunctionTemplate());
}

TEST(SettingsStore, ClampsNumbersLikeTheControls) {
  struct Case {
    Setting id;
    int set, expected;
  };
  // Spin edits and radio groups clamp to the range in the catalogue: 120 becomes 80, and 9 in a
  // group of five items becomes 4. MultiVarSplit takes any non-zero number as checked, so -1 gives
  // 1 where clamping would give 0.
  const Case cases[] = {
      {Setting::DefaultLineIndent, 120, 80},     {Setting::DefaultLineIndent, -5, 0},
      {Setting::DefaultLineIndent, 80, 80},      {Setting::SingleLineCommentColumn, 0, 1},
      {Setting::AlignDimAsGroupQty, 1, 1},       {Setting::GrpSingleLineComments, 9, 4},
      {Setting::GrpSingleLineComments, -3, -1},  {Setting::GrpSingleLineComments, -1, -1},
      {Setting::GrpBlankLines, 2, 2},            {Setting::GrpBlankLines, 3, 2},
      {Setting::OptionExplicitInsert, 0, 0},     {Setting::MultiVarSplit, 2, 1},
      {Setting::MultiVarSplit, -1, 1},
  };
  for (const Case& c : cases) {
    TSettingsStore store;
    store.SetNumber(c.id, c.set);
    EXPECT_EQ(store.Number(c.id), c.expected) << Describe(c.id).key << " set to " << c.set;
  }
}

TEST(SettingsStore, CheckingARadioButtonUnchecksTheOthersOfItsGroup) {
  TSettingsStore store;
  store.SetChecked(Setting::BackupAllFiles, true);
  EXPECT_FALSE(store.Checked(Setting::BackupOnlyNewFiles));
  EXPECT_FALSE(store.Checked(Setting::BackupMAKFiles));
  EXPECT_TRUE(store.Checked(Setting::BackupAllFiles));

  // Setting the number 1 follows the same group rule as SetChecked with true.
  store.SetNumber(Setting::SubLevelCommentsBeforeProcedure, 1);
  EXPECT_TRUE(store.Checked(Setting::SubLevelCommentsBeforeProcedure));
  EXPECT_FALSE(store.Checked(Setting::SubLevelCommentsAfterProcedure));
  // Other groups are untouched.
  EXPECT_TRUE(store.Checked(Setting::FunctionLevelCommentsAfterProcedure));
  EXPECT_TRUE(store.Checked(Setting::BackupAllFiles));
}

TEST(SettingsStore, UncheckingARadioButtonTouchesNoOther) {
  TSettingsStore store;
  // A group may end up with nothing checked: unchecking one button does not pick another in its
  // place.
  store.SetChecked(Setting::SubLevelCommentsAfterProcedure, false);
  EXPECT_FALSE(store.Checked(Setting::SubLevelCommentsBeforeProcedure));
  EXPECT_FALSE(store.Checked(Setting::SubLevelCommentsAfterProcedure));
  store.SetChecked(Setting::BackupOnlyNewFiles, false);
  EXPECT_TRUE(store.Checked(Setting::BackupMAKFiles));
}

TEST(SettingsStore, CheckBoxesAreIndependent) {
  TSettingsStore store;
  store.SetChecked(Setting::SpellingLiterals, true);
  store.SetChecked(Setting::SpellingComments, true);
  EXPECT_TRUE(store.Checked(Setting::SpellingLiterals));
  EXPECT_TRUE(store.Checked(Setting::SpellingComments));
}

TEST(SettingsStore, TextsAreKeptAsGiven) {
  TSettingsStore store;
  store.SetText(Setting::UserName, "");
  EXPECT_EQ(store.Text(Setting::UserName), "");
  const std::string longText(300, 'x');  // never cut
  store.SetText(Setting::BackupNewCodeDirectory, longText);
  EXPECT_EQ(store.Text(Setting::BackupNewCodeDirectory), longText);
}

TEST(SettingsStore, RefusesAValueOfTheWrongKind) {
  TSettingsStore store;
  EXPECT_THROW(store.SetNumber(Setting::UserName, 1), std::invalid_argument);
  // Text is refused for a number setting even when it reads as a number; nothing is converted.
  EXPECT_THROW(store.SetText(Setting::DefaultLineIndent, "4"), std::invalid_argument);
  EXPECT_THROW(store.SetChecked(Setting::GrpBlankLines, true), std::invalid_argument);
}

TEST(DefaultTemplates, HoldTheLinesOfTheDialog) {
  const std::string rule = "' -----------------------------------------------------------";
  ASSERT_EQ(rule.size(), 2u + 59u);
  const std::vector<std::string> sub = {
      rule,
      "'  Name   :  %n",
      "'  Author :  %a",
      "'  Date   :  %d",
      "'  Params :  %p",
      "'  Purpose:  ",
      "'",
      "' DATE      WHO         WHAT",
      "' --------  ---------- --------------------------------------",
      "'",
      rule,
  };
  EXPECT_EQ(DefaultSubTemplate(), sub);
  // The comment mark and its blank, then the three dashed columns with their gaps: 61 characters,
  // as wide as the rule.
  EXPECT_EQ(sub[8].size(), 2u + 8u + 2u + 10u + 1u + 38u);

  std::vector<std::string> function = sub;
  // Index 5 is the Purpose line, so Returns goes in between Params and Purpose.
  function.insert(function.begin() + 5, "'  Returns:  %r");
  EXPECT_EQ(DefaultFunctionTemplate(), function);
  EXPECT_EQ(DefaultFunctionTemplate().size(), 12u);
}

TEST(SettingsStore, TellsItsListenersOfEveryValueThatChanges) {
  TSettingsStore store;
  std::vector<Setting> told;
  const int handle = store.Subscribe([&](Setting id) { told.push_back(id); });

  store.SetNumber(Setting::DefaultLineIndent, 120);    // clamped to 80: a change
  store.SetNumber(Setting::DefaultLineIndent, 90);     // 80 again: none
  store.SetText(Setting::UserName, "Unknown");         // as it was: none
  store.SetText(Setting::UserName, "Ann");
  store.SetChecked(Setting::BackupAllFiles, true);     // unchecks BackupMAKFiles
  store.SetChecked(Setting::BackupAllFiles, true);     // as it was: none
  // The button that is switched off is announced before the one switched on.
  EXPECT_EQ(told, (std::vector<Setting>{Setting::DefaultLineIndent, Setting::UserName,
                                        Setting::BackupMAKFiles, Setting::BackupAllFiles}));

  told.clear();
  TSettingsStore other;
  // Assignment copies the values but keeps the listeners of the left-hand store, which is why the
  // old subscription still hears this.
  store = other;  // back to the defaults: each value that differs is told, in catalogue order
  EXPECT_EQ(told, (std::vector<Setting>{Setting::DefaultLineIndent, Setting::BackupMAKFiles,
                                        Setting::BackupAllFiles, Setting::UserName}));

  told.clear();
  TSettingsStore copy = store;  // a copy has no listeners of its own
  // With told still empty at the end, neither the copy's change nor the store's change after
  // Unsubscribe has reached the listener.
  copy.SetText(Setting::UserName, "Bob");
  store.Unsubscribe(handle);
  store.SetText(Setting::UserName, "Cy");
  EXPECT_TRUE(told.empty());
}

TEST(SettingsStore, AssignmentKeepsARadioPairAsItWas) {
  TSettingsStore source;
  source.SetChecked(Setting::SubLevelCommentsAfterProcedure, false);  // neither checked
  TSettingsStore store;
  // Both buttons off is a state of its own: assignment must copy it as it is and not check one of
  // the pair.
  store = source;
  EXPECT_FALSE(store.Checked(Setting::SubLevelCommentsBeforeProcedure));
  EXPECT_FALSE(store.Checked(Setting::SubLevelCommentsAfterProcedure));
}

}  // namespace
}  // namespace tidemark
