// The modules the whole-module checks run over (every golden input and every module of the
// example project), the setting profiles they use, and one module styled the way the run does.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "EverySwitchOn.h"
#include "formatter/VBSrcFmt.h"
#include "settings/SettingsStore.h"

namespace tidemark::test {

struct TModuleFile {
  std::filesystem::path path;
  int tabWidth = 4;

  TModuleKind Kind() const;
  std::vector<std::string> Lines() const;
};

// NAME and extension of every golden case (NAME.in.EXT), sorted.
std::vector<std::pair<std::string, std::string>> FixtureCases();
int FixtureTabWidth(const std::string& name);
// The golden inputs, then the example project's modules.
std::vector<TModuleFile> AllModules();

struct TConfiguration {
  std::string name;
  TSettingsStore settings;
};

// Every switch on, then each radio group through each of its items, then the headers after
// the procedure line.
std::vector<TConfiguration> Configurations();

std::vector<std::string> Styled(const TModuleFile& module, const TSettingsStore& settings,
                                const std::vector<std::string>& source);

}  // namespace tidemark::test
