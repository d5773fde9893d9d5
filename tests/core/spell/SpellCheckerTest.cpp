// The engine over the real en_US dictionary as the program drives it: one text at a time,
// one dialog per questioned word, and what each button leaves behind.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScopedTmpfs.h"
#include "ScriptedHost.h"
#include "SpellFixture.h"
#include "TestSupport.h"

namespace tidemark {
namespace {

using test::ScriptedHost;
using test::SpellRig;
using Words = std::vector<std::string>;

// The text parameter is a copy that CheckText edits in place, so the returned string holds the
// replacements made. The result is dropped here; tests that need Changed or Cancelled call
// CheckText themselves.
std::string Check(SpellRig& rig, std::string text) {
  rig.checker.CheckText("x = 1", text, "A.BAS", 1);
  return text;
}

TEST(SpellChecker, QuestionsEachUnknownWordInTurnAndIgnoreGoesOn) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  ASSERT_TRUE(rig.checker.Ready());
  EXPECT_EQ(Check(rig, " Teh quick brwn fox; MAX_LEN and strName 42 times"), " Teh quick brwn fox; MAX_LEN and strName 42 times");
  // MAX_LEN, strName and 42 raise no question: names from code and numbers are passed over, so
  // just the two misspelt words reach the dialog.
  EXPECT_EQ(rig.dialog.Words(), (Words{"Teh", "brwn"}));
  const TSpellQuestion& q = rig.dialog.Questions.at(1);
  EXPECT_EQ(q.Context, "x = 1");
  EXPECT_EQ(q.Text, " Teh quick brwn fox; MAX_LEN and strName 42 times");
  EXPECT_EQ(q.FileName, "A.BAS");
  EXPECT_TRUE(q.SuggestListEnabled);
  EXPECT_EQ(q.ReplaceWith, q.SuggestList.at(0));
  EXPECT_NE(std::find(q.SuggestList.begin(), q.SuggestList.end(), "brown"), q.SuggestList.end());
  EXPECT_EQ(q.Customs, (Words{"CUSTOM.DIC"}));
  EXPECT_TRUE(host.Messages.empty());
}

TEST(SpellChecker, ReplacementsComeBackWithoutTheAppendedBlanks) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  struct Row {
    const char* name;
    std::string text;
    std::vector<std::string> replacements;
    std::string expected;
  };
  // CheckText appends blanks to the text while it works and must take off just those. In the
  // second row hello makes the text one longer, so wrld starts at 6, not 5, and world must land
  // there. The 70 blanks are more than the padding, so cutting off all trailing blanks would show
  // up.
  const Row rows[] = {
      {"one word", "recieve it", {"receive"}, "receive it"},
      {"two words, the second found after the first was made longer", "helo wrld", {"hello", "world"}, "hello world"},
      {"a text's own trailing blanks stay", "  helo   ", {"hello"}, "  hello   "},
      {"a text of blanks beyond the padding", "helo" + std::string(70, ' '), {"hello"}, "hello" + std::string(70, ' ')},
      {"a longer replacement than the word", "teh end", {"the very"}, "the very end"},
  };
  for (const Row& row : rows) {
    // Answers are used up in order, one per question, and the rig is shared, so a row with an
    // answer left over would spoil the next row.
    for (const auto& r : row.replacements) rig.dialog.Script.push_back(test::ReplaceBy(r));
    std::string text = row.text;
    const auto result = rig.checker.CheckText("", text, "", 0);
    EXPECT_EQ(text, row.expected) << row.name;
    EXPECT_TRUE(result.Changed) << row.name;
  }
  EXPECT_TRUE(host.Messages.empty());
}

TEST(SpellChecker, AReplacementNotInTheDictionaryIsSaidAndMade) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  rig.dialog.Script.push_back(test::ReplaceBy("wurld"));
  EXPECT_EQ(Check(rig, "helo"), "wurld");
  EXPECT_EQ(host.MessageTexts(), (Words{"NOTE: Replacement word not in dictionary."}));
  EXPECT_EQ(host.Messages.at(0).Type, TMsgDlgType::Warning);
}

TEST(SpellChecker, AWordThatOnlyLacksItsCapitalIsOffered) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  rig.dialog.Script.push_back(test::ReplaceByOffer());
  EXPECT_EQ(Check(rig, "due on monday"), "due on Monday");
  // The dictionary accepts this word only with its capital, so monday is questioned, and the
  // capitalised form comes first among the suggestions.
  EXPECT_EQ(rig.dialog.Questions.at(0).ReplaceWith, "Monday");
}

TEST(SpellChecker, IgnoreAllHoldsFromThenOn) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  rig.dialog.Script.push_back(test::IgnoreAll);
  Check(rig, "helo and helo, brwn");
  // A second CheckText call on the same checker: helo was answered in the first text and stays
  // silent here.
  Check(rig, "helo again");
  EXPECT_EQ(rig.dialog.Words(), (Words{"helo", "brwn"}));
}

TEST(SpellChecker, CancelEndsTheTextWithTheChangesMadeBeforeIt) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  rig.dialog.Script = {test::ReplaceBy("hello"), test::Cancel};
  std::string text = "helo brwn fxo";
  const auto result = rig.checker.CheckText("", text, "", 0);
  EXPECT_TRUE(result.Cancelled);
  // Cancelling does not undo: hello stays in the text, Changed is still true, and fxo, after the
  // cancelled word, is not asked about.
  EXPECT_TRUE(result.Changed);
  EXPECT_EQ(text, "hello brwn fxo");
  EXPECT_EQ(rig.dialog.Words(), (Words{"helo", "brwn"}));
}

TEST(SpellChecker, NoSuggestionsLeavesReplaceWithAsItWas) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  Check(rig, "xqzjkwv");
  const TSpellQuestion& q = rig.dialog.Questions.at(0);
  // The placeholder is an entry in the list like a real suggestion, so the list is disabled along
  // with it, and ReplaceWith is left empty rather than filled from it.
  EXPECT_EQ(q.SuggestList, (Words{"[No suggestions]"}));
  EXPECT_FALSE(q.SuggestListEnabled);
  EXPECT_EQ(q.ReplaceWith, "");

  // The suggestions of the replacement, as the second Suggestions button asks for them.
  TSpellQuestion shown = q;
  shown.ReplaceWith = "brwn";
  // ReplaceWith is both the word asked about and the field that receives the first suggestion, so
  // the word must be used before the field is overwritten.
  rig.checker.FillSuggestions(shown, shown.ReplaceWith);
  EXPECT_TRUE(shown.SuggestListEnabled);
  EXPECT_EQ(shown.ReplaceWith, shown.SuggestList.at(0));
}

TEST(SpellChecker, BytesAbove127AreWindows1252Letters) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  // The hex escapes in this test end where they do only because s, v and q are not hex digits; a
  // letter from a to f there would be read as part of the number.
  rig.dialog.Script.push_back(test::ReplaceBy("caf\xE9s"));
  EXPECT_EQ(Check(rig, "na\xEFve caf\xE9s \x93quoted\x94"), "caf\xE9s caf\xE9s \x93quoted\x94");
  ASSERT_GE(rig.dialog.Questions.size(), 1u);
  const TSpellQuestion& q = rig.dialog.Questions.at(0);
  EXPECT_EQ(q.Misspell, "na\xEFve");
  EXPECT_NE(std::find(q.SuggestList.begin(), q.SuggestList.end(), "naive"), q.SuggestList.end());
}

TEST(SpellChecker, ATextWithAZeroByteIsLeftAlone) {
  test::TempDir home;
  ScriptedHost host;
  SpellRig rig(home.path(), host);
  // The length is given because the constructor would otherwise stop at the zero byte and the test
  // would check plain helo.
  const std::string text("helo\0wrld", 9);
  EXPECT_EQ(Check(rig, text), text);
  EXPECT_TRUE(rig.dialog.Questions.empty());
}

TEST(SpellChecker, AddedWordsAreSavedAndAcceptedByTheNextEngine) {
  test::TempDir home;
  ScriptedHost host;
  {
    // The inner scope destroys the first rig before the file is read and a second engine opens it,
    // so the word can come only from CUSTOM.DIC.
    SpellRig rig(home.path(), host);
    rig.dialog.Script.push_back(test::AddToFirstCustom);
    Check(rig, "Zorbulon said Zorbulon");
    EXPECT_EQ(rig.dialog.Words(), (Words{"Zorbulon"}));
    EXPECT_FALSE(rig.checker.AddToCustom("NO SUCH.DIC"));
  }
  EXPECT_EQ(test::ReadFileBytes(home / "CUSTOM.DIC"), "Zorbulon\n");
  SpellRig next(home.path(), host);
  Check(next, "Zorbulon again");
  EXPECT_TRUE(next.dialog.Questions.empty());
  EXPECT_EQ(next.engine.CustomWords(next.checker.Handle()), (Words{"Zorbulon"}));
  // A false result goes with a removal that took effect: the next check questions the word again.
  EXPECT_FALSE(next.engine.RemoveCustomWord(next.checker.Handle(), "Zorbulon"));
  Check(next, "Zorbulon");
  EXPECT_EQ(next.dialog.Words(), (Words{"Zorbulon"}));
  EXPECT_TRUE(host.Messages.empty());
}

TEST(SpellChecker, ACustomDictionaryWithGarbageKeepsItAndSaysSo) {
  test::TempDir home;
  ScriptedHost host;
  const std::string garbage = "Zorbulon\r\nnot a word\n\xFF\xFE\x01\n\nQuuxle\n";
  test::WriteFileBytes(home / "CUSTOM.DIC", garbage);
  SpellRig rig(home.path(), host);
  EXPECT_EQ(rig.checker.DictionaryProblem(),
            "Some lines of " + (home / "CUSTOM.DIC").string() + " are not words; they are kept but not used.");
  // One answer is enough: Zorbulon and Quuxle are read from the file despite the bad lines between
  // them, so Blorptic is the first question.
  rig.dialog.Script.push_back(test::AddToFirstCustom);
  Check(rig, "Zorbulon Quuxle Blorptic");
  EXPECT_EQ(rig.dialog.Words(), (Words{"Blorptic"}));
  // Saving keeps the order, the unusable lines and the blank line, puts the new word last and
  // turns the carriage return and line feed into a plain line feed.
  EXPECT_EQ(test::ReadFileBytes(home / "CUSTOM.DIC"), "Zorbulon\nnot a word\n\xFF\xFE\x01\n\nQuuxle\nBlorptic\n");
}

TEST(SpellChecker, ACustomDictionaryThatCannotBeReadIsSaidAndNeverReplaced) {
  test::TempDir home;
  ScriptedHost host;
  // A directory with something in it stands where the file should be, so replacing it by a new
  // file would destroy what is inside, and the last check would see that.
  std::filesystem::create_directories(home / "CUSTOM.DIC" / "inside");
  SpellRig rig(home.path(), host);
  EXPECT_EQ(rig.checker.DictionaryProblem(), "Unable to read " + (home / "CUSTOM.DIC").string() + "; its words are not used.");
  rig.dialog.Script.push_back(test::AddToFirstCustom);
  Check(rig, "Zorbulon");
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text.rfind("Unable to save " + (home / "CUSTOM.DIC").string() + " (", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(home / "CUSTOM.DIC" / "inside"));
}

// A word added where the custom dictionary cannot be written is said once and still accepted.
void ExpectUnsavedWordAccepted(const std::filesystem::path& settings) {
  ScriptedHost host;
  SpellRig rig(settings, host);
  rig.dialog.Script.push_back(test::AddToFirstCustom);
  Check(rig, "Zorbulon");
  Check(rig, "Zorbulon");
  EXPECT_EQ(rig.dialog.Words(), (Words{"Zorbulon"}));
  // The ASSERT guards the indexing below. It leaves this helper only, so the caller still goes on
  // to restore the directory's permissions.
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text.rfind("Unable to save " + (settings / "CUSTOM.DIC").string() + " (", 0), 0u);
  EXPECT_NE(host.Messages[0].Text.find("); the word is accepted until the program ends."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(settings / "CUSTOM.DIC"));
}

TEST(SpellChecker, AWordThatCannotBeSavedIsSaidAndStillAccepted) {
  test::TempDir home;
  test::WriteFileBytes(home / "blocked", "a file where the settings directory should be");
  ExpectUnsavedWordAccepted(home / "blocked");
}

TEST(SpellChecker, AReadOnlySettingsDirectoryKeepsNoWord) {
  test::TempDir home;
  const auto settings = home / "settings";
  std::filesystem::create_directory(settings);
  // As root the permission bits stop nothing; a read-only mount does.
  std::optional<test::TScopedTmpfs> readOnly;
  // The mount is made for root alone. Its holder is declared after home and so is destroyed before
  // it, while the directory still exists.
  if (::geteuid() == 0) {
    readOnly.emplace(settings, "size=64k", MS_RDONLY);
    if (!readOnly->error().empty()) GTEST_SKIP() << "no read-only directory for root: " << readOnly->error();
  } else {
    // Read and execute let the owner list and enter the directory, but no file can be created in
    // it.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  ExpectUnsavedWordAccepted(settings);
  if (!readOnly) std::filesystem::permissions(settings, std::filesystem::perms::owner_all);
}

TEST(SpellChecker, AMissingDictionaryIsStoredNotSaid) {
  test::TempDir home;
  ScriptedHost host;
  // The search path holds just the empty home, so no dictionary is found; 0 stands for none, and
  // the text waits in DictionaryProblem instead of going to the host.
  SpellRig rig(home.path(), host, {home.path()});
  EXPECT_EQ(rig.checker.Dictionary(), 0);
  EXPECT_FALSE(rig.checker.Ready());
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(rig.checker.DictionaryProblem(),
            "Unable to open spelling dictionary american.vtd (en_US.aff and en_US.dic); spelling is not checked.");
}

// Files that are there but hold no dictionary count as none (checking with them would question
// every word), and the user is told which ones were passed over.
TEST(SpellChecker, ADictionaryThatCannotBeReadIsNone) {
  struct Row {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Row rows[] = {
      {"directories in the files' place",
       [](const std::filesystem::path& d) {
         std::filesystem::create_directories(d / "en_US.aff");
         std::filesystem::create_directories(d / "en_US.dic");
       }},
      {"empty files",
       [](const std::filesystem::path& d) {
         test::WriteFileBytes(d / "en_US.aff", "");
         test::WriteFileBytes(d / "en_US.dic", "");
       }},
      {"garbage",
       [](const std::filesystem::path& d) {
         // The literal is split because the E would otherwise be read as part of the hex escape.
         // The lengths given here and below, 10 and 17, keep the zero bytes in the strings.
         test::WriteFileBytes(d / "en_US.aff", std::string("\x7F" "ELF\x02\x01\0\0\xFF\xFE", 10));
         test::WriteFileBytes(d / "en_US.dic", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF", 17));
       }},
      {"a word list without its count", [](const std::filesystem::path& d) {
         test::WriteFileBytes(d / "en_US.aff", "SET UTF-8\n");
         // A .dic file begins with its word count; here house stands in that place, which makes
         // the pair unusable.
         test::WriteFileBytes(d / "en_US.dic", "house\ngarden\n");
       }},
  };
  for (const Row& row : rows) {
    test::TempDir home;
    ScriptedHost host;
    row.make(home.path());
    SpellRig rig(home.path(), host, {home.path()});
    EXPECT_EQ(rig.checker.Dictionary(), 0) << row.name;
    const std::string notOne = "en_US.aff and en_US.dic in " + home.path().string() + " are not a dictionary";
    EXPECT_EQ(rig.checker.DictionaryProblem(),
              "Unable to open spelling dictionary american.vtd (en_US.aff and en_US.dic); spelling is not checked. " +
                  notOne + ".")
        << row.name;
    EXPECT_EQ(Check(rig, "house helo"), "house helo") << row.name;
    EXPECT_TRUE(rig.dialog.Questions.empty()) << row.name;
    // With the system's dictionary behind it, that one is taken, and the user is told.
    SpellRig fallback(home.path(), host, {home.path(), test::kSystemDictionaries});
    EXPECT_EQ(fallback.checker.DictionaryProblem(),
              notOne + "; " + (test::kSystemDictionaries / "en_US.dic").string() + " is used instead.")
        << row.name;
    Check(fallback, "house helo");
    EXPECT_EQ(fallback.dialog.Words(), Words{"helo"}) << row.name;
  }
}

TEST(SpellChecker, ADictionaryInTheSettingsDirectoryComesFirst) {
  test::TempDir home;
  ScriptedHost host;
  test::WriteFileBytes(home / "en_US.aff", "SET UTF-8\n");
  test::WriteFileBytes(home / "en_US.dic", "1\nzorbulon\n");
  SpellRig rig(home.path(), host, {home.path(), test::kSystemDictionaries});
  // The first directory with a usable dictionary wins and the lists are not merged: the small one
  // knows zorbulon but not house, which the system's dictionary has.
  Check(rig, "zorbulon house");
  EXPECT_EQ(rig.dialog.Words(), (Words{"house"}));
}

TEST(SpellChecker, AnEngineThatCannotStartIsSaidAtStartUp) {
  test::TempDir home;
  test::ScriptedHost host;
  TVTSpell engine({test::kSystemDictionaries}, home / "CUSTOM.DIC");
  // Takes handles from the engine until none is left and 0 comes back, so the checker's own start
  // must fail.
  while (engine.VTSPELLINIT() != 0) {
  }
  test::ScriptedSpellDialog dialog;
  TSpellChecker checker(engine, dialog, host);
  // Checker and dialog need each other, so the link back is set once both exist.
  dialog.Checker = &checker;
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Unable to initialize spell checker.");
  EXPECT_EQ(host.Messages[0].Caption, "Tidemark/VB");
  EXPECT_EQ(host.Messages[0].Type, TMsgDlgType::Warning);
  EXPECT_EQ(checker.DictionaryProblem(), "");
  std::string text = "helo";
  checker.CheckText("", text, "", 0);
  EXPECT_TRUE(dialog.Questions.empty());
}

}  // namespace
}  // namespace tidemark
