// The start-up of the settings: the file, then the overrides, then the templates they name.
#include "settings/SettingsStartUp.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/SilentHost.h"
#include "settings/INIControls.h"

namespace tidemark {
namespace {

TEST(SettingsStartUp, FileThenOverridesThenTheTemplatesTheyName) {
  test::TempDir dir;
  test::WriteFileBytes(dir / "T.INI", "[General]\r\nIfThenSplit=1\r\nMultiVarSplit=1\r\n");
  test::WriteFileBytes(dir / "sub.txt", "' from the override's file\r\n");
  TSettingsStore store;
  TSilentHost host;
  TSettingsSource source{(dir / "T.INI").string(),
                         {{"MultiVarSplit", "0"}, {"SubLevelCommentsFile", (dir / "sub.txt").string()}}};
  // MultiVarSplit is 1 in the file and 0 in the override, so the unchecked result shows that the
  // override came later. The template's path is known only from the override, so the template can
  // be read only after both.
  StartSettings(store, source, host);
  EXPECT_TRUE(store.Checked(Setting::IfThenSplit));
  EXPECT_FALSE(store.Checked(Setting::MultiVarSplit));
  // The line end closes the one line and adds no empty second one.
  EXPECT_EQ(store.SubLevelComments, std::vector<std::string>{"' from the override's file"});
}

TEST(SettingsStartUp, NoFileKeepsTheDefaultsAndABadOverrideIsRaised) {
  test::TempDir dir;
  TSettingsStore store;
  TSilentHost host;
  StartSettings(store, TSettingsSource{std::nullopt, {{"IfThenSplit", "1"}}}, host);
  EXPECT_TRUE(store.Checked(Setting::IfThenSplit));
  EXPECT_FALSE(store.Checked(Setting::MultiVarSplit));
  // An unknown key reaches the caller as ESettingError instead of being passed over.
  EXPECT_THROW(StartSettings(store, TSettingsSource{std::nullopt, {{"NoSuchKey", "1"}}}, host), ESettingError);
}

}  // namespace
}  // namespace tidemark
