// The spelling step of the pass with the real dictionary: literals first, then the comment,
// corrections written back into the line, and a cancel that holds for the rest of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../project/ProjectFixture.h"
#include "ScriptedHost.h"
#include "SpellFixture.h"
#include "formatter/VBSrcFmt.h"
#include "platform/TextLines.h"
#include "run/ProcessingRun.h"
#include "verify/MeaningCheck.h"

namespace tidemark {
namespace {

using test::ScriptedHost;
using test::SpellRig;
using Words = std::vector<std::string>;

// Spelling of literals and comments on, every step that would move a line off.
TSettingsStore SpellSettings() {
  TSettingsStore settings;
  settings.SetChecked(Setting::SpellingPerform, true);
  settings.SetChecked(Setting::SpellingLiterals, true);
  settings.SetChecked(Setting::SpellingComments, true);
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetChecked(Setting::CodeIndentPerform, false);
  settings.SetChecked(Setting::AlignMultiDimAs, false);
  settings.SetChecked(Setting::SingleLineCommentBlocks, false);
  settings.SetNumber(Setting::GrpSingleLineComments, -1);
  settings.SetNumber(Setting::GrpInLineComments, -1);
  return settings;
}

// Format fills rewritten only when pass 0 runs alone, and passes only when every pass runs. The
// other field keeps its default, so a test has to read the one that fits its call.
struct StepOutcome {
  Words lines;
  bool rewritten = false;
  int passes = 0;
};

class SpellStep : public testing::Test {
 protected:
  // Pass 0 alone, or every pass when all is set.
  StepOutcome Format(const Words& source, bool all = false) {
    // Run state and formatter are new on each call, but the rig belongs to the fixture: unused
    // script steps and recorded questions carry over from one Format to the next within a test.
    TRunState run;
    TVBSrcFormatter formatter(settings, run, host);
    formatter.Spelling = &rig.checker;
    StepOutcome out;
    if (all) {
      out.passes = formatter.FormatPasses(source, "A.BAS");
    } else {
      TLines input;
      for (const auto& line : source) input.push_back(TLine{line, NewUnchangedMark()});
      formatter.FormatModule(input, 0);
      out.rewritten = formatter.Rewritten;
    }
    for (const auto& line : formatter.OutputLines) out.lines.push_back(line.Text);
    return out;
  }

  test::TempDir home;
  ScriptedHost host;
  // Declared after home and host because its initializer uses both, and members are built in the
  // order they are declared.
  SpellRig rig{home.path(), host};
  TSettingsStore settings = SpellSettings();
};

// With an empty script every answer is Ignore, so no word changes and all three questions carry
// the source line as their context. The text handed over leaves out the double quotes and the
// apostrophe but keeps the blank after the apostrophe. Lines count from 1.
TEST_F(SpellStep, TheLiteralGoesFirstThenTheCommentWithItsLeadingBlank) {
  Format({"x = \"Helo wrld\" ' a coment"});
  ASSERT_EQ(rig.dialog.Words(), (Words{"Helo", "wrld", "coment"}));
  EXPECT_EQ(rig.dialog.Questions[0].Text, "Helo wrld");
  EXPECT_EQ(rig.dialog.Questions[2].Text, " a coment");
  for (const auto& q : rig.dialog.Questions) EXPECT_EQ(q.Context, "x = \"Helo wrld\" ' a coment");
  EXPECT_EQ(rig.dialog.Questions[0].Line, 1);
}

TEST_F(SpellStep, CorrectionsAreWrittenBackIntoTheLine) {
  struct Row {
    const char* name;
    std::string line;
    Words replacements;
    std::string expected;
    bool rewritten;
  };
  // A corrected comment is set five blanks after its code, or after the margin, whatever stood
  // there before: three blanks become five in the first two rows. Only the rows with a corrected
  // comment expect rewritten to be true; a corrected literal changes its line without setting it.
  const Row rows[] = {
      {"a whole-line comment comes back after five blanks", "   ' a coment", {"comment"}, "     ' a comment", true},
      {"an in-line comment after its code's trailing blanks go", "x = 1   'helo", {"hello"}, "x = 1     'hello", true},
      {"a literal without any added blank", "s = \"helo\"", {"hello"}, "s = \"hello\"", false},
      {"two double quotes in a row are rebuilt", "s = \"say \"\"helo\"\" now\"", {"hello"},
       "s = \"say \"\"hello\"\" now\"", false},
      {"a literal left open at the end of its line is kept", "s = \"good\" & \"helo wrld", {},
       "s = \"good\" & \"helo wrld", false},
      {"a literal and the comment of one line", "s = \"helo\" ' wrld", {"hello", "world"},
       "s = \"hello\"     ' world", true},
      {"a literal with bytes above 127", "s = \"na\xEFve caf\xE9\"", {"naive"}, "s = \"naive caf\xE9\"", false},
  };
  for (const Row& row : rows) {
    // All rows share one dialog. The WRONG step of the open literal is not used up when no
    // question comes, and would otherwise answer the first question of the next row.
    rig.dialog.Script.clear();
    for (const auto& r : row.replacements) rig.dialog.Script.push_back(test::ReplaceBy(r));
    // An empty script would answer Ignore and hide an unwanted question about the open literal.
    // This step would put WRONG into the line instead, and the comparison would fail.
    if (row.replacements.empty()) rig.dialog.Script.push_back(test::ReplaceBy("WRONG"));
    const StepOutcome out = Format({row.line});
    EXPECT_EQ(out.lines, Words{row.expected}) << row.name;
    EXPECT_EQ(out.rewritten, row.rewritten) << row.name;
  }
}

TEST_F(SpellStep, ACancelAfterACorrectedLiteralLeavesTheCommentWhereItWas) {
  // The first answer corrects helo, the second cancels at wrld. What was corrected before the
  // cancel stays, and the comment is not asked about, so it keeps its single blank instead of
  // moving to five.
  rig.dialog.Script = {test::ReplaceBy("hello"), test::Cancel};
  const StepOutcome out = Format({"s = \"helo wrld\" ' a coment"});
  EXPECT_EQ(out.lines, Words{"s = \"hello wrld\" ' a coment"});
  EXPECT_FALSE(out.rewritten);
  EXPECT_EQ(rig.dialog.Words(), (Words{"helo", "wrld"}));
}

TEST_F(SpellStep, ADoubleQuoteInTheCommentOpensNoLiteral) {
  settings.SetChecked(Setting::SpellingComments, false);
  // With comments off, helo could only be reported if the quotes behind the apostrophe were taken
  // for a literal. The second line tries the same with a lone quote, which would open a literal
  // running to the end of the line.
  const Words source = {"x = \"fine\" ' say \"helo\" now", "x = \"fine\" ' it\"s"};
  EXPECT_EQ(Format(source).lines, source);
  EXPECT_TRUE(rig.dialog.Questions.empty());
}

TEST_F(SpellStep, IgnoreGoesOnWithTheNextWordOfTheSameText) {
  const Words source = {"' helo brwn fxo"};
  EXPECT_EQ(Format(source).lines, source);
  EXPECT_EQ(rig.dialog.Words(), (Words{"helo", "brwn", "fxo"}));
}

TEST_F(SpellStep, OnlyPassZeroHandsTextToTheEngine) {
  settings.SetChecked(Setting::AlignMultiDimAs, true);
  // Only coment gets a correction. The script has then run out, so helo is ignored and stays
  // misspelled in the output; a check in pass 1 or 2 would ask about it again and list it twice.
  rig.dialog.Script.push_back(test::ReplaceBy("comment"));
  const StepOutcome out =
      Format({"Sub S ()", "' a coment", "x = \"helo\"", "Dim a As Integer", "Dim bb As Long", "End Sub"}, true);
  EXPECT_EQ(out.passes, 3);  // pass 1 aligned the declarations, and pass 2 ran
  EXPECT_EQ(rig.dialog.Words(), (Words{"coment", "helo"}));
  EXPECT_EQ(out.lines.at(1), "     ' a comment");
}

TEST_F(SpellStep, SpellingOffHandsNothingAndSaysNothing) {
  // The switches for literals and comments stay on, so this one alone must keep both texts from
  // the engine.
  settings.SetChecked(Setting::SpellingPerform, false);
  const Words source = {"' helo", "x = \"wrld\""};
  EXPECT_EQ(Format(source).lines, source);
  EXPECT_TRUE(rig.dialog.Questions.empty());
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(SpellStep, AHundredThousandCharacterCommentComesOutWhole) {
  std::string fine;
  // Five characters, 20000 times, make 100,000 correctly spelled ones behind the single misspelled
  // word. The correction is one letter longer, so the whole tail has to follow it unharmed.
  for (int i = 0; i < 20000; ++i) fine += " fine";
  rig.dialog.Script.push_back(test::ReplaceBy("hello"));
  const StepOutcome out = Format({"x = 1 'helo" + fine});
  EXPECT_EQ(out.lines, Words{"x = 1     'hello" + fine});
  EXPECT_EQ(rig.dialog.Words(), Words{"helo"});
}

TEST_F(SpellStep, ACorrectedModuleKeepsItsMeaning) {
  rig.dialog.Script = {test::ReplaceBy("comment"), test::ReplaceBy("hello")};
  const Words source = {"Sub S ()", "    ' a coment", "    MsgBox \"x\" 'helo", "End Sub"};
  const StepOutcome out = Format(source, true);
  EXPECT_EQ(rig.dialog.Words(), (Words{"coment", "helo"}));
  // The output differs from the source in the words of its comments and the blanks before them;
  // nullopt means that the comparison counts neither as a change of meaning.
  EXPECT_EQ(CompareMeaning(source, out.lines, VB_MODULE), std::nullopt);
}

TEST_F(SpellStep, AMissingDictionaryIsSaidOnceAtTheFirstCheckOfARun) {
  ScriptedHost startUp;
  // The only dictionary folder is the fresh home directory, which has no en_US files. The rig gets
  // a host of its own to show that building it reports nothing; the messages expected below arrive
  // at the formatter's host.
  SpellRig missing(home.path(), startUp, {home.path()});
  EXPECT_TRUE(startUp.Messages.empty());
  // Each round has its own run state and two misspelled comments, so four checks may yield only
  // two messages, one for each run.
  for (int run = 0; run < 2; ++run) {
    TRunState state;
    TVBSrcFormatter formatter(settings, state, host);
    formatter.Spelling = &missing.checker;
    formatter.FormatPasses({"' helo", "' wrld"}, "A.BAS");
  }
  // The 2 does not convert to a string, so the braces pick the vector's count constructor: two
  // copies of the same text.
  EXPECT_EQ(host.MessageTexts(),
            (Words{2, "Unable to open spelling dictionary american.vtd (en_US.aff and en_US.dic); spelling is not "
                      "checked."}));
  EXPECT_TRUE(missing.dialog.Questions.empty());
}

class SpellRun : public test::ProjectFixture {
 protected:
  void SetUp() override {
    WriteMak({"A.BAS", "B.BAS"});
    // In reading order the words are helo, wrld, brwn and then fxo in the second module, which
    // lets a test see exactly where the questions stopped.
    WriteModule(Proj() / "A.BAS", "' helo\r\nx = \"wrld\" ' brwn\r\n");
    WriteModule(Proj() / "B.BAS", "' fxo\r\n");
  }
  // Each call reads the project again and makes a new run state, so two calls are two runs even
  // with the same rig. A failed ASSERT_TRUE leaves only this function, not the test that called
  // it.
  void Run(SpellRig& rig) {
    auto project = Read();
    ASSERT_TRUE(project);
    TRunState run;
    TRunOptions options;
    options.DryRun = true;
    options.Spelling = &rig.checker;
    ProcessingRun(*project, settings, run, host, options);
  }
  TSettingsStore settings = SpellSettings();
};

TEST_F(SpellRun, CancelStopsEveryDialogOfTheRunAndTheNextRunChecksAgain) {
  SpellRig rig(tmp.path(), host);
  rig.dialog.Script = {test::Cancel};
  Run(rig);
  EXPECT_EQ(rig.dialog.Words(), Words{"helo"});
  // The rig is kept on purpose, to show that the cancel does not outlast its run; the questions of
  // the first run must go before the second is judged.
  rig.dialog.Questions.clear();
  rig.dialog.Script = {[](TSpellChecker& c, const TSpellQuestion&) { c.Ignore(); }, test::Cancel};
  Run(rig);
  // The literal's word, then no more: not the comment of the same line, nor the next module.
  EXPECT_EQ(rig.dialog.Words(), (Words{"helo", "wrld"}));
}

TEST_F(SpellRun, AWordAddedToTheCustomDictionaryIsAcceptedInTheNextRun) {
  {
    // The block destroys this rig before the next one is built on the same directory, so helo has
    // to come back through CUSTOM.DIC. The one scripted step adds helo; the other three words are
    // ignored and therefore asked about again.
    SpellRig rig(tmp.path(), host);
    rig.dialog.Script = {test::AddToFirstCustom};
    Run(rig);
    EXPECT_EQ(rig.dialog.Words(), (Words{"helo", "wrld", "brwn", "fxo"}));
  }
  SpellRig next(tmp.path(), host);
  Run(next);
  EXPECT_EQ(next.dialog.Words(), (Words{"wrld", "brwn", "fxo"}));
}

}  // namespace
}  // namespace tidemark
