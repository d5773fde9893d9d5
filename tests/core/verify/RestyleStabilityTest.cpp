// Restyling a styled module with the same settings settles after at most one more run: for
// every module of the corpus and every setting profile, the third run gives what the second
// gave. Nothing the program adds (a header, a frame, a blank line, Option Explicit) may come
// back on every run.
#include <gtest/gtest.h>

#include "ModuleCorpus.h"
#include "settings/Settings.h"
#include "verify/MeaningCheck.h"

namespace tidemark::test {
namespace {

std::vector<TConfiguration> Profiles() {
  std::vector<TConfiguration> profiles{{"defaults", TSettingsStore()}};
  // The headers of the issue: a Sub header after the line, comment lines at a fixed column,
  // block comments at their defaults.
  TConfiguration header{"Sub header, comments at a fixed column", TSettingsStore()};
  header.settings.SetChecked(Setting::SubLevelCommentsPerform, true);
  header.settings.SetNumber(Setting::GrpSingleLineComments, 1);
  profiles.push_back(header);
  TConfiguration headerBefore = header;
  headerBefore.name = "Sub and Function headers before the line";
  headerBefore.settings.SetChecked(Setting::FunctionLevelCommentsPerform, true);
  headerBefore.settings.SetChecked(Setting::SubLevelCommentsBeforeProcedure, true);
  headerBefore.settings.SetChecked(Setting::FunctionLevelCommentsBeforeProcedure, true);
  profiles.push_back(headerBefore);
  for (TConfiguration& c : Configurations()) profiles.push_back(std::move(c));
  return profiles;
}

// The first line where two texts part, for the message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const auto at = [&](const std::vector<std::string>& v) { return i < v.size() ? "[" + v[i] + "]" : "(end)"; };
  return "line " + std::to_string(i + 1) + ": " + at(a) + " then " + at(b);
}

TEST(RestyleStability, EveryModuleSettlesAfterOneMoreRunInEveryProfile) {
  const auto modules = AllModules();
  ASSERT_GT(modules.size(), 30u);
  for (const TConfiguration& profile : Profiles()) {
    for (const TModuleFile& module : modules) {
      const auto first = Styled(module, profile.settings, module.Lines());
      const auto second = Styled(module, profile.settings, first);
      const auto third = second == first ? second : Styled(module, profile.settings, second);
      EXPECT_EQ(third, second) << module.path.filename() << " with " << profile.name << ", "
                               << FirstDifference(second, third);
      const auto difference = CompareMeaning(first, second, module.Kind(), module.tabWidth);
      EXPECT_FALSE(difference) << module.path.filename() << " restyled with " << profile.name << ", "
                               << (difference ? DescribeDifference(*difference) : "");
    }
  }
}

}  // namespace
}  // namespace tidemark::test
