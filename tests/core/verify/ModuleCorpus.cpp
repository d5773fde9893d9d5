/*
 * Supplies the whole-module tests with modules, settings and the styling call. AllModules joins
 * the inputs found by FixtureCases with the example project's files, each with its tab width, and
 * Configurations derives variants from the settings with every switch on. Styled takes the lines
 * apart from the module, so that a test can pass its own earlier output back in. Directory
 * iteration has no fixed order, so what it finds is sorted to keep runs alike.
 */
#include "ModuleCorpus.h"

#include <algorithm>
#include <cctype>

#include "TestSupport.h"
#include "formatter/ModuleStyler.h"
#include "platform/ProfileFile.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"
#include "settings/Settings.h"

namespace tidemark::test {

namespace fs = std::filesystem;

TModuleKind TModuleFile::Kind() const { return KindOfExtension(path.extension().string()); }

std::vector<std::string> TModuleFile::Lines() const { return SplitLines(ReadFileBytes(path)); }

int FixtureTabWidth(const std::string& name) {
  const fs::path ini = FixturePath(name + ".ini");
  if (!fs::exists(ini)) return 4;
  // An ini without a usable TabWidth falls back to 4, the same as no ini.
  return TProfileFile(ini.string()).ReadInteger("Fixture", "TabWidth").value_or(4);
}

std::vector<std::pair<std::string, std::string>> FixtureCases() {
  std::vector<std::pair<std::string, std::string>> cases;
  for (const auto& entry : fs::directory_iterator(FixturePath(""))) {
    const std::string file = entry.path().filename().string();
    const auto at = file.find(".in.");
    // The + 3 skips ".in" but keeps the dot: "A.in.BAS" has at = 1 and gives "A" and ".BAS", which
    // AllModules joins again.
    if (at != std::string::npos) cases.emplace_back(file.substr(0, at), file.substr(at + 3));
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::vector<TModuleFile> AllModules() {
  std::vector<TModuleFile> modules;
  for (const auto& [name, ext] : FixtureCases()) modules.push_back({FixturePath(name + ".in" + ext), FixtureTabWidth(name)});
  std::vector<fs::path> examples;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger")) {
    const std::string ext = entry.path().extension().string();
    // Letter case counts here: a file ending in ".frm" is passed over.
    if (ext == ".FRM" || ext == ".BAS") examples.push_back(entry.path());
  }
  std::sort(examples.begin(), examples.end());
  for (auto& path : examples) modules.push_back({std::move(path), 4});
  return modules;
}

std::vector<TConfiguration> Configurations() {
  std::vector<TConfiguration> configurations{{"every switch on", EverySwitchOn()}};
  for (const SettingDef& def : SettingsCatalogue()) {
    if (def.kind != ControlKind::RadioGroup) continue;
    for (int item = 0; item < static_cast<int>(def.items.size()); ++item) {
      // Starts again from every switch on, so that an item chosen in one group does not carry over
      // into the next group's runs.
      TConfiguration c{std::string(def.key) + "=" + std::to_string(item), EverySwitchOn()};
      c.settings.SetNumber(def.id, item);
      configurations.push_back(std::move(c));
    }
  }
  TConfiguration after{"headers after the procedure line", EverySwitchOn()};
  after.settings.SetChecked(Setting::SubLevelCommentsAfterProcedure, true);
  after.settings.SetChecked(Setting::FunctionLevelCommentsAfterProcedure, true);
  configurations.push_back(std::move(after));
  return configurations;
}

std::vector<std::string> Styled(const TModuleFile& module, const TSettingsStore& settings,
                                const std::vector<std::string>& source) {
  // Host and run state are new for each call, so nothing passes from one module to the next. The
  // date below is a constant, which keeps the output the same on whatever day the tests run.
  TSilentHost host;
  TRunState run;
  run.TabWidth = module.tabWidth;
  return TextsOf(
      TModuleStyler(settings, run, host, "12/22/2026").Style(source, module.Kind(), module.path.filename().string()).Lines);
}

}  // namespace tidemark::test
