// Comment layout inside one pass: the column of full-line comments, the place of in-line
// comments, the block lines around comment runs, and hostile lines that must come out whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "FormatHarness.h"
#include "TestSupport.h"
#include "formatter/VBSrcFmt.h"
#include "settings/INIControls.h"

namespace tidemark {
namespace {

// Only indentation and the comment steps at work; comment blocks off unless a test asks.
TSettingsStore CommentSettings() {
  // Everything not set here keeps its default, and tests lean on that: several never choose the
  // in-line mode or its column, yet expect the apostrophe after 40 characters. A changed default
  // would show up as failures in them.
  TSettingsStore settings;
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetChecked(Setting::AlignMultiDimAs, false);
  settings.SetChecked(Setting::SingleLineCommentBlocks, false);
  return settings;
}

using PassResult = test::PassOutcome;

// Runs one pass and not the whole formatter. Pass 0 is the default because it is the one that
// frames comment runs, as OnlyPassZeroFramesARun shows.
PassResult RunPass(const TSettingsStore& settings, std::string_view source, int pass = 0) {
  return test::FormatPass(source, settings, pass);
}

using Lines = std::vector<std::string>;

TEST(CommentsTest, FullLineCommentStandsWhereItsModePutsIt) {
  // The comment follows an If indented from 3 blanks to 4; the If opens a level of 8.
  constexpr std::string_view source = "Sub S ()\n   If a Then\n  ' note\n";
  struct Row {
    const char* name;
    int mode;
    bool indent;
    std::string_view expected;
  };
  // The prior-line rows tell the indented If from the one in the source: 4 blanks with indentation
  // on, the source's 3 with it off. The comment's own 2 blanks remain only where nothing places
  // it.
  const Row rows[] = {
      {"leave as is keeps the indentation step's column", 0, true, "        ' note"},
      {"leave as is without indentation", 0, false, "  ' note"},
      {"no item chosen", -1, false, "  ' note"},
      {"fixed column 6", 1, true, "      ' note"},
      {"prior line, indented", 2, true, "    ' note"},
      {"prior line, not indented", 2, false, "   ' note"},
      {"next line, indented", 3, true, "        ' note"},
      {"next line without indentation is the first column", 3, false, "' note"},
      {"remove", 4, true, ""},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    settings.SetNumber(Setting::GrpSingleLineComments, row.mode);
    // Set for every row, though only the fixed-column mode may show it; a 6 turning up in another
    // row would mean that its mode reads the wrong setting.
    settings.SetNumber(Setting::SingleLineCommentColumn, 6);
    settings.SetChecked(Setting::CodeIndentPerform, row.indent);
    const PassResult out = RunPass(settings, source);
    // The count holds for the remove row too: a removed full-line comment leaves an empty line
    // behind and does not take the line away. It also guards the index below.
    ASSERT_EQ(out.lines.size(), 3u) << row.name;
    EXPECT_EQ(out.lines[2], row.expected) << row.name;
  }
}

TEST(CommentsTest, InLineCommentPlacement) {
  const std::string code41 = "Totals = First + Second + Third + Fourths";
  // The comment would stand after 40 characters, so code of 41 is the shortest that already covers
  // its column. The rows for an unavailable column rest on this length.
  ASSERT_EQ(code41.size(), 41u);
  struct Row {
    const char* name;
    int mode;
    // Matters only when the mode is 1 and the code reaches past the fixed column; the other rows
    // leave it at 0.
    int unavailable;
    std::string line;
    std::string expected;
  };
  // A fixed column means the apostrophe follows 40 characters: "x = 1" has 5 and gets 35 blanks,
  // the literal row has 10 and gets 30. That mode also trims the comment's text on both sides,
  // while moving to the right keeps the text as it is, its last blank included.
  const Row rows[] = {
      {"leave as is", 0, 0, "x = 1   ' a", "x = 1   ' a"},
      {"no item chosen", -1, 0, "x = 1   ' a", "x = 1   ' a"},
      {"remove", 3, 0, "x = 1   ' a", "x = 1"},
      {"to the right by 4", 2, 0, "x = 1' a", "x = 1    ' a"},
      {"fixed column trims the text", 1, 0, "x = 1 '  a  ", "x = 1" + std::string(35, ' ') + "'a"},
      {"fixed column, empty comment", 1, 0, "x = 1 '", "x = 1" + std::string(35, ' ') + "'"},
      {"apostrophe in a literal is code", 1, 0, "s = \"it's\" ' a", "s = \"it's\"" + std::string(30, ' ') + "'a"},
      {"unavailable: to the right by 7", 1, 0, code41 + " ' a", code41 + "       ' a"},
      {"unavailable: remove", 1, 3, code41 + " ' a", code41},
      {"unavailable: no item chosen", 1, -1, code41 + " ' a", code41 + " ' a"},
      {"full-line comment is not the in-line step's", 2, 0, "' whole", "' whole"},
      // Lines that stand at their place already, or all but one character of it.
      {"placed at the fixed column", 1, 0, "x = 1" + std::string(35, ' ') + "'a", "x = 1" + std::string(35, ' ') + "'a"},
      {"at the column, blanks before the text", 1, 0, "x = 1" + std::string(35, ' ') + "' a",
       "x = 1" + std::string(35, ' ') + "'a"},
      {"at the column, blanks after the text", 1, 0, "x = 1" + std::string(35, ' ') + "'a ",
       "x = 1" + std::string(35, ' ') + "'a"},
      {"one column short", 1, 0, "x = 1" + std::string(34, ' ') + "'a", "x = 1" + std::string(35, ' ') + "'a"},
      {"placed to the right", 2, 0, "x = 1    ' a ", "x = 1    ' a "},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    // Full-line comments are left as they are, so that the row with a whole comment line shows the
    // in-line step alone.
    settings.SetNumber(Setting::GrpSingleLineComments, 0);
    settings.SetNumber(Setting::GrpInLineComments, row.mode);
    settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, row.unavailable);
    // Differs from the 4 blanks of the ordinary move to the right, so the expected line tells
    // which of the two distances was used.
    settings.SetNumber(Setting::InLineCommentsUnavailColIndent, 7);
    const PassResult out = RunPass(settings, row.line + "\n");
    EXPECT_EQ(out.lines, Lines{row.expected}) << row.name;
    // Placing or removing a comment within its own line does not count as rewriting;
    // MovedInLineCommentStandsAtThePriorLinesIndentation expects the flag where the comment gets a
    // line of its own.
    EXPECT_FALSE(out.rewritten) << row.name;
  }
}

TEST(CommentsTest, InLineCommentAfterAnyRunOfBlanks) {
  // The code's end is found eight blanks at a time from the comment back.
  TSettingsStore fixed = CommentSettings();
  fixed.SetNumber(Setting::GrpSingleLineComments, 0);
  fixed.SetNumber(Setting::GrpInLineComments, 1);
  TSettingsStore right = fixed;
  right.SetNumber(Setting::GrpInLineComments, 2);
  // The runs of 0 to 20 blanks fall short of, meet and pass one and two steps of eight, and the
  // code lengths shift where each run begins, down to a line with fewer than eight characters
  // before the comment.
  for (std::size_t code = 1; code <= 12; ++code) {
    for (std::size_t blanks = 0; blanks <= 20; ++blanks) {
      const std::string x(code, 'x');
      const std::string line = x + std::string(blanks, ' ') + "' a";
      // The old blanks must not count towards the new ones: 12 characters of code get 28 blanks
      // whether there were none or 20 before. Moving to the right gives 4 in the same way.
      EXPECT_EQ(RunPass(fixed, line + "\n").lines, Lines{x + std::string(40 - code, ' ') + "'a"}) << line;
      EXPECT_EQ(RunPass(right, line + "\n").lines, Lines{x + "    ' a"}) << line;
    }
  }
}

TEST(CommentsTest, InLineCommentOnAFullLineCommentIsLeftAlone) {
  TSettingsStore settings = CommentSettings();
  settings.SetNumber(Setting::GrpSingleLineComments, 0);
  // Mode 3 removes in-line comments, so if the second apostrophe were taken for the start of one,
  // "' old" would be lost.
  settings.SetNumber(Setting::GrpInLineComments, 3);
  EXPECT_EQ(RunPass(settings, "' code: x = 1 ' old\n").lines, Lines{"' code: x = 1 ' old"});
}

TEST(CommentsTest, MovedInLineCommentStandsAtThePriorLinesIndentation) {
  // The code line is indented to 8 under an If at 4: the moved comment takes the If's 4.
  constexpr std::string_view source =
      "Sub S ()\n"
      "If a Then\n"
      "LongName = \"a literal that is long enough to pass\" ' why\n"
      "End If\n";
  // The code alone has 50 characters, 58 with its indentation, so the comment cannot stand at its
  // column and the unavailable setting decides.
  const std::string code = "        LongName = \"a literal that is long enough to pass\"";
  struct Row {
    const char* name;
    int unavailable;
    Lines expected;
  };
  const Row rows[] = {
      {"previous line", 1, {"Sub S ()", "    If a Then", "    ' why", code, "    End If"}},
      {"next line", 2, {"Sub S ()", "    If a Then", code, "    ' why", "    End If"}},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, row.unavailable);
    const PassResult out = RunPass(settings, source);
    EXPECT_EQ(out.lines, row.expected) << row.name;
    // One mark for each line that comes out, in order: U for the Sub line, which is as it was, and
    // C for the indented lines and for the comment's new line.
    EXPECT_EQ(out.marks, "UCCCC") << row.name;
    EXPECT_TRUE(out.rewritten) << row.name;
  }
}

TEST(CommentsTest, CommentPlacedOnTheNextLineIsWhatTheAfterLineRulesSee) {
  constexpr std::string_view source =
      "Sub S ()\n"
      "If LongCondition And OtherCondition Then x = 1 ' note\n"
      "y = 2\n";
  // With its indentation this is 50 characters long, past the comment's column, so both rows go by
  // the unavailable setting.
  const std::string ifLine = "    If LongCondition And OtherCondition Then x = 1";
  struct Row {
    const char* name;
    int unavailable;
    Lines expected;
  };
  // In the first row the If line is the last one written, so its two empty lines follow. In the
  // second the comment comes after it and no empty lines are added. That comment stands in the
  // first column because the line before the If, the Sub, does.
  const Row rows[] = {
      {"comment kept on the If line", 0, {"Sub S ()", ifLine + "    ' note", "", "", "    y = 2"}},
      {"comment on the next line", 2, {"Sub S ()", ifLine, "' note", "    y = 2"}},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    settings.SetNumber(Setting::GrpBlankLines, 1);
    settings.SetNumber(Setting::BlankLinesIfThenBefore, 0);
    settings.SetNumber(Setting::BlankLinesIfThenAfter, 2);
    settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, row.unavailable);
    EXPECT_EQ(RunPass(settings, source).lines, row.expected) << row.name;
  }
}

TEST(CommentsTest, BlockLineIsTheBlockingTextRepeatedToItsTotal) {
  // Five comment lines are enough for the default quantity, which this test does not set. The code
  // line after them matters as well, since a run that reaches the end of the text is not framed.
  constexpr std::string_view source = "' c\n' c\n' c\n' c\n' c\nx = 1\n";
  struct Row {
    std::string characters;
    int total;
    std::string block;
  };
  // The total counts the characters after the apostrophe and may cut the text short: "*-" to 5
  // gives *-*-*. An empty text or a total of 0 leaves the apostrophe alone. In the last row each
  // of the two tabs becomes four blanks, so the line is longer than its total says.
  const Row rows[] = {
      {"*", 50, std::string(1, '\'').append(50, '*')},
      {"*-", 5, "'*-*-*"},
      {"", 10, "'"},
      {"*", 0, "'"},
      {"=", 80, std::string(1, '\'').append(80, '=')},
      {"\t-", 3, "'    -    "},  // its tabs expanded as the next run reads them
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    settings.SetChecked(Setting::SingleLineCommentBlocks, true);
    settings.SetText(Setting::SingleLineCommentBlockCharacters, row.characters);
    settings.SetNumber(Setting::SingleLineCommentBlockCharacterTotal, row.total);
    const PassResult out = RunPass(settings, source);
    const Lines expected = {row.block, "' c", "' c", "' c", "' c", "' c", row.block, "x = 1"};
    EXPECT_EQ(out.lines, expected) << row.characters << " " << row.total;
    // Only the two block lines are marked C; the comments between them keep their U although they
    // now stand one line lower.
    EXPECT_EQ(out.marks, "CUUUUUCU") << row.characters << " " << row.total;
  }
}

// A frame of tabs or blanks is read back as the run wrote it, and not framed again.
TEST(CommentsTest, BlockLinesOfTabsOrBlanksAreKnownOnTheNextRun) {
  for (const char* characters : {"\t", " ", "\t-\t"}) {
    TSettingsStore settings = CommentSettings();
    settings.SetChecked(Setting::SingleLineCommentBlocks, true);
    settings.SetText(Setting::SingleLineCommentBlockCharacters, characters);
    settings.SetNumber(Setting::SingleLineCommentGroupQty, 2);
    const std::string once = test::FormatText("Sub S ()\n' a\n' b\n' c\nx = 1\nEnd Sub\n", settings).text;
    // Three comments and two block lines make five apostrophes. More would mean that a later pass
    // of the same run had framed the comments again.
    EXPECT_EQ(std::count(once.begin(), once.end(), '\''), 5) << once;
    EXPECT_EQ(test::FormatText(once, settings).text, once) << "block characters [" << characters << "]";
  }
}

TEST(CommentsTest, RunShorterThanTheQuantityStaysUnframed) {
  TSettingsStore settings = CommentSettings();
  settings.SetChecked(Setting::SingleLineCommentBlocks, true);
  settings.SetNumber(Setting::SingleLineCommentGroupQty, 3);
  settings.SetNumber(Setting::SingleLineCommentBlockCharacterTotal, 3);
  // The first run has two lines, one short of the quantity, and the second has exactly three, so
  // the quantity itself is already enough.
  const PassResult out = RunPass(settings, "' a\n' b\nx = 1\n' c\n' d\n' e\ny = 2\n");
  const Lines expected = {"' a", "' b", "x = 1", "'***", "' c", "' d", "' e", "'***", "y = 2"};
  EXPECT_EQ(out.lines, expected);
}

TEST(CommentsTest, EveryRunLongEnoughIsFramedWhereverItStands) {
  // Only every qty-th line is looked at first: each mix of comment and code lines up to nine
  // long must be framed as a look at every line frames it.
  for (int qty = 1; qty <= 4; ++qty) {
    TSettingsStore settings = CommentSettings();
    settings.SetChecked(Setting::SingleLineCommentBlocks, true);
    settings.SetNumber(Setting::SingleLineCommentGroupQty, qty);
    settings.SetNumber(Setting::SingleLineCommentBlockCharacterTotal, 3);
    for (int n = 1; n <= 9; ++n) {
      // Bit i of mix says whether line i is a comment, so the loop goes through all 2^n texts of n
      // lines, from code only to comments only.
      for (unsigned mix = 0; mix < (1u << n); ++mix) {
        std::string source;
        Lines expected;
        const auto comment = [mix](int i) { return ((mix >> i) & 1u) != 0; };
        for (int i = 0; i < n; ++i) source += comment(i) ? "' c\n" : "x = 1\n";
        // Each turn takes a run of comments, possibly empty, and the code line after it, so i
        // moves on every time. The quantity is at least 1, so an empty run is never framed.
        for (int i = 0; i < n;) {
          int end = i;
          while (end < n && comment(end)) ++end;
          // A run that ends with the text stays unframed, however long. With quantity 2, two
          // comments and a code line give a frame, but a code line and two comments do not.
          const bool framed = end < n && end - i >= qty;
          if (framed) expected.push_back("'***");
          for (; i < end; ++i) expected.push_back("' c");
          if (framed) expected.push_back("'***");
          if (i < n && !comment(i)) expected.push_back("x = 1"), ++i;
        }
        EXPECT_EQ(RunPass(settings, source).lines, expected) << "quantity " << qty << ", lines " << source;
      }
    }
  }
}

TEST(CommentsTest, BlockLinesArePlacedLikeCommentLines) {
  // The block line stands at the run's last line's indentation, as placed; removed comment
  // lines make no run.
  constexpr std::string_view source = "  ' a\n     ' b\n   ' c\nx = 1\n";
  struct Row {
    const char* name;
    int mode;
    Lines expected;
  };
  // The comments stand at 2, 5 and 3 blanks. Both block lines take the 3 of the last one, the
  // opening line too, although it comes out before that comment. At the fixed column all of them
  // stand at 6.
  const Row rows[] = {
      {"leave as is: the last line's indentation", 0, {"   '**", "  ' a", "     ' b", "   ' c", "   '**", "x = 1"}},
      {"fixed column 6", 1, {"      '**", "      ' a", "      ' b", "      ' c", "      '**", "x = 1"}},
      {"remove: empty lines, no frame", 4, {"", "", "", "x = 1"}},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    // With indentation at work the source's differing columns would not last, and the first row
    // could not tell which line the frame follows.
    settings.SetChecked(Setting::CodeIndentPerform, false);
    settings.SetChecked(Setting::SingleLineCommentBlocks, true);
    settings.SetNumber(Setting::SingleLineCommentGroupQty, 3);
    settings.SetNumber(Setting::SingleLineCommentBlockCharacterTotal, 2);
    settings.SetNumber(Setting::GrpSingleLineComments, row.mode);
    settings.SetNumber(Setting::SingleLineCommentColumn, 6);
    const PassResult out = RunPass(settings, source);
    EXPECT_EQ(out.lines, row.expected) << row.name;
    // The block lines are the first and the fifth line. The remove mode yields only four lines, so
    // there is no fifth mark to look at.
    if (row.mode != 4) {
      EXPECT_EQ(out.marks[0], 'C') << row.name;
      EXPECT_EQ(out.marks[4], 'C') << row.name;
    }
  }
}

// The frame holds the lines the next run will read as one run: a comment moved to the line
// before joins it, a code line put before its comment ends it.
TEST(CommentsTest, ClosingBlockLineFollowsTheRunsLastCommentLine) {
  constexpr std::string_view source =
      "' a\n"
      "' b\n"
      "LongName = \"a literal that is long enough to pass\" ' why\n";
  const std::string code = "LongName = \"a literal that is long enough to pass\"";
  struct Row {
    const char* name;
    int unavailable;
    Lines expected;
  };
  // The quantity is 2, so "' a" and "' b" are enough for a frame. In the first row "' why" lands
  // directly below them and the closing line must wait for it. In the second the code line comes
  // first, the frame closes before it, and "' why" is a run of one, too short for a frame.
  const Row rows[] = {
      {"comment placed on the previous line", 1, {"'***", "' a", "' b", "' why", "'***", code}},
      {"code put before its comment, on the next line", 2, {"'***", "' a", "' b", "'***", code, "' why"}},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    settings.SetChecked(Setting::SingleLineCommentBlocks, true);
    settings.SetNumber(Setting::SingleLineCommentGroupQty, 2);
    settings.SetNumber(Setting::SingleLineCommentBlockCharacterTotal, 3);
    settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, row.unavailable);
    EXPECT_EQ(RunPass(settings, source).lines, row.expected) << row.name;
  }
}

TEST(CommentsTest, OnlyPassZeroFramesARun) {
  TSettingsStore settings = CommentSettings();
  settings.SetChecked(Setting::SingleLineCommentBlocks, true);
  settings.SetNumber(Setting::SingleLineCommentGroupQty, 2);
  // The run has three lines against a quantity of 2 and code after it, so the pass number is the
  // only reason for it to stay unframed.
  for (int pass : {1, 2}) {
    EXPECT_EQ(RunPass(settings, "' a\n' b\n' c\nx = 1\n", pass).lines, (Lines{"' a", "' b", "' c", "x = 1"}))
        << "pass " << pass;
  }
}

TEST(CommentsTest, StyledCommentFixturesAreStableWhenFormattedAgain) {
  for (std::string_view name : {"comment-blocks", "comment-blocks-framed", "inline-fixed-column",
                                "inline-to-the-right", "inline-unavail-previous", "inline-unavail-next",
                                "inline-unavail-remove"}) {
    TSettingsStore settings;
    // Starts from the plain defaults and not from CommentSettings, so that the fixture's own
    // settings decide which steps are at work.
    ReadINIControls(settings, test::FixturePath(std::string(name) + ".ini").string());
    const std::string styled = test::ReadFileBytes(test::FixturePath(std::string(name) + ".expected.bas"));
    // An empty text could come back equal to itself and prove nothing, so the fixture must hold
    // something first.
    ASSERT_FALSE(styled.empty()) << name;
    EXPECT_EQ(test::FormatText(styled, settings).text, styled) << name;
  }
}

// Every non-blank byte of a text, sorted: what moving comments and blanks must not change.
std::string NonBlankBytes(std::string_view text) {
  std::string bytes;
  for (char c : text) {
    // Tabs are not left out, so a tab turned into blanks would count as a difference.
    if (c != ' ' && c != '\r' && c != '\n') bytes += c;
  }
  // Sorted, a comment moved before or after its code gives the same bytes, while a byte lost or
  // written twice still shows.
  std::sort(bytes.begin(), bytes.end());
  return bytes;
}

TEST(CommentsTest, HostileLinesComeOutWhole) {
  const std::string longCode = "x = \"" + std::string(290, 'a') + "\"";
  // Literals left open, an apostrophe inside such a literal, comments with no text, lines of
  // quotes or apostrophes alone, and lines of about 300 characters. In "y =" only the apostrophe
  // after the closing quote starts a comment; the 300 before it are code.
  const std::string source = "Sub S ()\r\n"
                             "MsgBox \"unbalanced 'quote\r\n"
                             "MsgBox \"closed\" \"open 'no comment\r\n"
                             "'\r\n"
                             "x = 1 '\r\n"
                             "\"\r\n"
                             "''''\r\n"
                             "   '   \r\n" +
                             longCode + " ' after a long line\r\n"
                             "' " + std::string(300, 'c') + "\r\n"
                             "y = \"" + std::string(300, '\'') + "\" 'z\r\n"
                             "End Sub\r\n";
  // The moving and placing modes; the removing ones are meant to drop text.
  struct Row {
    const char* name;
    int mode;
    int unavailable;
  };
  const Row rows[] = {
      {"fixed column, to the right", 1, 0},
      {"fixed column, previous line", 1, 1},
      {"fixed column, next line", 1, 2},
      {"to the right", 2, 0},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = CommentSettings();
    settings.SetChecked(Setting::SingleLineCommentBlocks, true);
    // The text has only a dozen lines, so no run can reach 80. The search for runs still takes
    // place, but no block line adds characters that the byte comparison would count.
    settings.SetNumber(Setting::SingleLineCommentGroupQty, 80);
    settings.SetNumber(Setting::GrpInLineComments, row.mode);
    settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, row.unavailable);
    const test::FormatOutcome out = test::FormatText(source, settings);
    EXPECT_EQ(NonBlankBytes(out.text), NonBlankBytes(source)) << row.name;
    // The sorted bytes say nothing about order, so these searches make sure that the long literal
    // and the long comment each stay in one piece.
    EXPECT_NE(out.text.find(longCode), std::string::npos) << row.name;
    EXPECT_NE(out.text.find("' " + std::string(300, 'c')), std::string::npos) << row.name;
    // The quote is never closed, so the apostrophe belongs to the literal; the line may only be
    // indented, with nothing split off or moved before its line end.
    EXPECT_NE(out.text.find("    MsgBox \"unbalanced 'quote\r\n"), std::string::npos) << row.name;
  }
}

}  // namespace
}  // namespace tidemark
