// The meaning check over real modules: every fixture and every module of the example project
// formatted with every switch on (each radio group through each of its items), and styled
// texts broken on purpose, which it must catch. (The golden test checks each expected output
// against its input.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ModuleCorpus.h"
#include "TestSupport.h"
#include "platform/TextLines.h"
#include "verify/MeaningCheck.h"
#include "verify/VbLexer.h"

namespace tidemark::test {
namespace {

namespace fs = std::filesystem;

std::string Described(const std::optional<TMeaningDifference>& d) {
  return d ? "line " + std::to_string(d->Line) + ": " + d->Text : "no difference";
}

TEST(FixtureMeaning, EveryModuleKeepsItsMeaningWithEverySwitchOn) {
  const auto modules = AllModules();
  ASSERT_GT(modules.size(), 30u);
  for (const TConfiguration& c : Configurations()) {
    for (const TModuleFile& module : modules) {
      const auto source = module.Lines();
      const auto styled = Styled(module, c.settings, source);
      const auto difference = CompareMeaning(source, styled, module.Kind(), module.tabWidth);
      EXPECT_FALSE(difference) << module.path.filename() << " with " << c.name << ", " << Described(difference);
    }
  }
}

TEST(FixtureMeaning, CatchesAStatementMovedOutOfItsIf) {
  const TModuleFile ledger{fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger" / "LEDGER.BAS"};
  const auto source = ledger.Lines();
  auto styled = Styled(ledger, EverySwitchOn(), source);
  ASSERT_FALSE(CompareMeaning(source, styled, ledger.Kind()));

  // «If gFileNo <> 0 Then Close #gFileNo: gFileNo = 0» as a split that ends the If at the
  // colon would write it: the second statement after "End If".
  const auto ifLine = std::find_if(source.begin(), source.end(),
                                   [](const std::string& l) { return l.find("Then Close #gFileNo:") != std::string::npos; });
  ASSERT_NE(ifLine, source.end());
  const auto styledIf = std::find_if(styled.begin(), styled.end(),
                                     [](const std::string& l) { return l.find("If gFileNo <> 0 Then") != std::string::npos; });
  const auto moved = std::find_if(styledIf, styled.end(),
                                  [](const std::string& l) { return l.find("gFileNo = 0") != std::string::npos; });
  ASSERT_NE(moved, styled.end());
  ASSERT_NE(moved[1].find("End If"), std::string::npos);
  std::iter_swap(moved, moved + 1);

  const auto difference = CompareMeaning(source, styled, ledger.Kind());
  ASSERT_TRUE(difference);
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
      if (LexVbLines({styled[i]}, 0).empty() || styled[i].starts_with("Option Explicit")) continue;
      auto broken = styled;
      broken.erase(broken.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_TRUE(CompareMeaning(source, broken, module.Kind())) << name << ": line " << i + 1 << " left out: " << styled[i];
      ++checked;
    }
    EXPECT_GT(checked, 50u) << name;
  }
}

TEST(FixtureMeaning, CatchesAnyByteOfTheFormDescriptionChanged) {
  const TModuleFile main{fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger" / "MAIN.FRM"};
  const auto source = main.Lines();
  const auto styled = Styled(main, EverySwitchOn(), source);
  const auto end = std::find(styled.begin(), styled.end(), "End");
  ASSERT_NE(end, styled.end());
  for (auto line = styled.begin(); line <= end; ++line) {
    auto broken = styled;
    auto& text = broken[static_cast<std::size_t>(line - styled.begin())];
    if (text.empty()) {
      text.assign(1, ' ');  // not = " ", which GCC 12 warns of wrongly (-Wrestrict)
    } else {
      text.back() = text.back() == 'x' ? 'y' : 'x';
    }
    const auto difference = CompareMeaning(source, broken, main.Kind());
    ASSERT_TRUE(difference) << *line;
    EXPECT_EQ(difference->Line, line - styled.begin() + 1);
  }
}

}  // namespace
}  // namespace tidemark::test
