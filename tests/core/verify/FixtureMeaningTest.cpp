// The meaning check over real modules: every golden fixture against its expected output, every
// fixture and every module of the example project formatted with every switch on (each radio
// group through each of its items), and styled texts broken on purpose, which it must catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TestSupport.h"
#include "formatter/VBSrcFmt.h"
#include "platform/ProfileFile.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"
#include "settings/Settings.h"
#include "verify/MeaningCheck.h"
#include "verify/VbLexer.h"

namespace tidemark::test {
namespace {

namespace fs = std::filesystem;

// A module on disk and the width at which its tabs are expanded. Lines reads the file anew on each
// call, so a list of modules holds paths and not their text.
struct TModuleFile {
  fs::path path;
  int tabWidth = 4;

  // The extension is compared in upper case, because the fixtures use .frm and the example project
  // .FRM. Whatever is not a form counts as a plain module.
  TModuleKind Kind() const {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return ext == ".FRM" ? VB_FORM : VB_MODULE;
  }
  std::vector<std::string> Lines() const { return SplitLines(ReadFileBytes(path)); }
};

int FixtureTabWidth(const std::string& name) {
  const fs::path ini = FixturePath(name + ".ini");
  // A fixture needs an ini file only for another tab width: without the file, or without the value
  // in it, the width is 4.
  if (!fs::exists(ini)) return 4;
  return TProfileFile(ini.string()).ReadInteger("Fixture", "TabWidth").value_or(4);
}

// NAME.in.EXT of the fixtures, sorted.
std::vector<std::pair<std::string, std::string>> FixtureCases() {
  std::vector<std::pair<std::string, std::string>> cases;
  for (const auto& entry : fs::directory_iterator(FixturePath(""))) {
    const std::string file = entry.path().filename().string();
    const auto at = file.find(".in.");
    // For header-sub-form.in.frm the match is at 15, which gives the name header-sub-form and,
    // from 18 on, the extension .frm with its dot. Names such as NAME.ini and NAME.expected.EXT do
    // not contain the pattern and are passed over.
    if (at != std::string::npos) cases.emplace_back(file.substr(0, at), file.substr(at + 3));
  }
  // A directory iterator gives no fixed order; sorting makes the order of failures the same from
  // run to run.
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::vector<TModuleFile> AllModules() {
  std::vector<TModuleFile> modules;
  for (const auto& [name, ext] : FixtureCases()) modules.push_back({FixturePath(name + ".in" + ext), FixtureTabWidth(name)});
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger")) {
    const std::string ext = entry.path().extension().string();
    // This comparison is case-sensitive, so a module added to the example project is covered only
    // if its extension is in upper case.
    if (ext == ".FRM" || ext == ".BAS") modules.push_back({entry.path(), 4});
  }
  return modules;
}

std::string Described(const std::optional<TMeaningDifference>& d) {
  return d ? "line " + std::to_string(d->Line) + ": " + d->Text : "no difference";
}

TEST(FixtureMeaning, EveryGoldenOutputKeepsTheMeaningOfItsInput) {
  for (const auto& [name, ext] : FixtureCases()) {
    const int tabWidth = FixtureTabWidth(name);
    const auto source = SplitLines(ReadFileBytes(FixturePath(name + ".in" + ext)));
    const auto expected = SplitLines(ReadFileBytes(FixturePath(name + ".expected" + ext)));
    const auto difference = CompareMeaning(source, expected, tabWidth);
    EXPECT_FALSE(difference) << name << ext << ", " << Described(difference);
  }
  // The outputs of the same form styled again and again.
  const auto expected = SplitLines(ReadFileBytes(FixturePath("header-sub-form.expected.frm")));
  const auto second = SplitLines(ReadFileBytes(FixturePath("header-sub-form.second.frm")));
  const auto third = SplitLines(ReadFileBytes(FixturePath("header-sub-form.third.frm")));
  // The three outputs are compared in a chain, each with the one before it. The comparison in the
  // message runs only on a failure, as gtest evaluates streamed values only then.
  EXPECT_FALSE(CompareMeaning(expected, second)) << Described(CompareMeaning(expected, second));
  EXPECT_FALSE(CompareMeaning(second, third)) << Described(CompareMeaning(second, third));
}

// Every check box on, block comments and Dim-As groups from two lines, headers before the
// procedure; each radio group at its most active item.
TSettingsStore EverySwitchOn() {
  TSettingsStore settings;
  for (const SettingDef& def : SettingsCatalogue()) {
    if (def.kind == ControlKind::CheckBox) settings.SetChecked(def.id, true);
  }
  // Has to come after the loop, which would switch it on again.
  settings.SetChecked(Setting::PreviewBeforeSaving, false);
  settings.SetNumber(Setting::SingleLineCommentGroupQty, 2);
  settings.SetNumber(Setting::AlignDimAsGroupQty, 2);
  // The buttons for placing the header after the procedure line are checked by default; checking
  // these two unchecks them through their groups.
  settings.SetChecked(Setting::SubLevelCommentsBeforeProcedure, true);
  settings.SetChecked(Setting::FunctionLevelCommentsBeforeProcedure, true);
  settings.SetNumber(Setting::GrpSingleLineComments, 1);
  settings.SetNumber(Setting::GrpInLineComments, 1);
  settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, 1);
  settings.SetNumber(Setting::GrpForNextProcessing, 1);
  settings.SetNumber(Setting::GrpBlankLines, 1);
  // Item 2 is the last one, which adds the header in both module and form level code.
  settings.SetNumber(Setting::GrpSubLevelComments, 2);
  settings.SetNumber(Setting::GrpFunctionLevelComments, 2);
  return settings;
}

// A set of settings with the name under which a failure reports it.
struct TConfiguration {
  std::string name;
  TSettingsStore settings;
};

// Varies one radio group at a time and leaves the rest as EverySwitchOn set them, so the number of
// configurations grows with the sum of the items and not with their product. A group of five items
// adds the names KEY=0 to KEY=4.
std::vector<TConfiguration> Configurations() {
  std::vector<TConfiguration> configurations{{"every switch on", EverySwitchOn()}};
  for (const SettingDef& def : SettingsCatalogue()) {
    if (def.kind != ControlKind::RadioGroup) continue;
    for (int item = 0; item < static_cast<int>(def.items.size()); ++item) {
      TConfiguration c{std::string(def.key) + "=" + std::to_string(item), EverySwitchOn()};
      c.settings.SetNumber(def.id, item);
      configurations.push_back(std::move(c));
    }
  }
  // The configurations so far place headers before the procedure. Checking the other button of
  // both groups covers the second placement.
  TConfiguration after{"headers after the procedure line", EverySwitchOn()};
  after.settings.SetChecked(Setting::SubLevelCommentsAfterProcedure, true);
  after.settings.SetChecked(Setting::FunctionLevelCommentsAfterProcedure, true);
  configurations.push_back(std::move(after));
  return configurations;
}

// Runs the formatter in memory over the given lines and returns the text of its output. The
// settings, run state and host are handed to the formatter, so they are declared before it and
// outlive it.
std::vector<std::string> Styled(const TModuleFile& module, const TSettingsStore& settings,
                                const std::vector<std::string>& source) {
  TSilentHost host;
  TRunState run;
  run.TabWidth = module.tabWidth;
  TVBSrcFormatter formatter(settings, run, host);
  formatter.ModuleKind = module.Kind();
  // A fixed date keeps the header text the same on whatever day the test runs.
  formatter.HeaderDate = "12/22/2026";
  // The module kind and header date are set before the passes run; the result is then read from
  // OutputLines.
  formatter.FormatPasses(source, module.path.filename().string());
  std::vector<std::string> styled;
  for (const TLine& line : formatter.OutputLines) styled.push_back(line.Text);
  return styled;
}

TEST(FixtureMeaning, EveryModuleKeepsItsMeaningWithEverySwitchOn) {
  const auto modules = AllModules();
  // A wrong path or an empty directory would leave the loops with little or nothing to check and
  // let the test pass.
  ASSERT_GT(modules.size(), 30u);
  for (const TConfiguration& c : Configurations()) {
    for (const TModuleFile& module : modules) {
      const auto source = module.Lines();
      const auto styled = Styled(module, c.settings, source);
      const auto difference = CompareMeaning(source, styled, module.tabWidth);
      EXPECT_FALSE(difference) << module.path.filename() << " with " << c.name << ", " << Described(difference);
    }
  }
}

TEST(FixtureMeaning, CatchesAStatementMovedOutOfItsIf) {
  const TModuleFile ledger{fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger" / "LEDGER.BAS"};
  const auto source = ledger.Lines();
  auto styled = Styled(ledger, EverySwitchOn(), source);
  // The styled text has to pass before it is broken, so that the difference found later comes from
  // the swap alone.
  ASSERT_FALSE(CompareMeaning(source, styled));

  // «If gFileNo <> 0 Then Close #gFileNo: gFileNo = 0» as a split that ends the If at the
  // colon would write it: the second statement after "End If".
  const auto ifLine = std::find_if(source.begin(), source.end(),
                                   [](const std::string& l) { return l.find("Then Close #gFileNo:") != std::string::npos; });
  ASSERT_NE(ifLine, source.end());
  const auto styledIf = std::find_if(styled.begin(), styled.end(),
                                     [](const std::string& l) { return l.find("If gFileNo <> 0 Then") != std::string::npos; });
  // The search starts at the styled If, because the same assignment may stand elsewhere. If the If
  // was not found, this search starts at the end and finds nothing, so one assertion covers both.
  const auto moved = std::find_if(styledIf, styled.end(),
                                  [](const std::string& l) { return l.find("gFileNo = 0") != std::string::npos; });
  ASSERT_NE(moved, styled.end());
  // The swap moves the statement out of the If only when the next line is its End If.
  ASSERT_NE(moved[1].find("End If"), std::string::npos);
  std::iter_swap(moved, moved + 1);

  const auto difference = CompareMeaning(source, styled);
  ASSERT_TRUE(difference);
  // The iterator distance counts from 0 and Line from 1. The line reported is that of the source,
  // where the whole If stands on one line.
  EXPECT_EQ(difference->Line, ifLine - source.begin() + 1);
  EXPECT_EQ(difference->Text, R"("gFileNo = 0" became "End If")");
}

// Every line of a styled module that holds a statement is needed: the check misses none.
TEST(FixtureMeaning, CatchesEveryStatementLineLeftOut) {
  for (const char* name : {"LEDGER.BAS", "MAIN.FRM", "ENTRY.FRM"}) {
    const TModuleFile module{fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger" / name};
    const auto source = module.Lines();
    const auto styled = Styled(module, EverySwitchOn(), source);
    std::size_t checked = 0;
    for (std::size_t i = 0; i < styled.size(); ++i) {
      // A line without tokens holds no statement, so losing it changes nothing. Option Explicit is
      // passed over because the check accepts one that the formatter added, and so cannot miss it.
      if (LexVbLines({styled[i]}, 0).empty() || styled[i].starts_with("Option Explicit")) continue;
      auto broken = styled;
      broken.erase(broken.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_TRUE(CompareMeaning(source, broken)) << name << ": line " << i + 1 << " left out: " << styled[i];
      ++checked;
    }
    // Keeps the test from passing because nearly all lines were skipped.
    EXPECT_GT(checked, 50u) << name;
  }
}

TEST(FixtureMeaning, CatchesAnyByteOfTheFormDescriptionChanged) {
  const TModuleFile main{fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger" / "MAIN.FRM"};
  const auto source = main.Lines();
  const auto styled = Styled(main, EverySwitchOn(), source);
  // Matches the whole line, so the indented End of a nested control is passed over and the search
  // stops at the one that closes the form.
  const auto end = std::find(styled.begin(), styled.end(), "End");
  ASSERT_NE(end, styled.end());
  for (auto line = styled.begin(); line <= end; ++line) {
    auto broken = styled;
    auto& text = broken[static_cast<std::size_t>(line - styled.begin())];
    if (text.empty()) {
      // An empty line has no last character to replace, so it gets a blank, which must count as a
      // change too.
      text = " ";
    } else {
      // Choosing y where the line already ends in x makes sure that the text really differs.
      text.back() = text.back() == 'x' ? 'y' : 'x';
    }
    const auto difference = CompareMeaning(source, broken);
    ASSERT_TRUE(difference) << *line;
    // The styled description matches the source line for line, so the position in the styled text
    // also gives the source line.
    EXPECT_EQ(difference->Line, line - styled.begin() + 1);
  }
}

}  // namespace
}  // namespace tidemark::test
