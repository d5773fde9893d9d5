// The rules of the language's text that the formatter, the meaning check and the project
// reader share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/CaseBlind.h"
#include "text/Continuation.h"
#include "text/Declarations.h"
#include "text/FormDescription.h"
#include "text/HoldsAnyOf.h"
#include "text/Labels.h"
#include "text/Literals.h"

namespace tidemark {
namespace {

constexpr std::size_t npos = std::string_view::npos;

TEST(LiteralsTest, LiteralEndKnowsStringsDatesAndFileNumbers) {
  struct Row {
    std::string_view code;
    std::size_t at;
    std::size_t end;  // at itself: no literal begins there
  };
  const Row rows[] = {
      {R"(x = "a:b")", 4, 9},
      {R"("a""b" c)", 0, 6},               // a doubled quote stays inside
      {R"(x = "open)", 4, 9},              // an unclosed string runs to the end
      {"d = #2/2/2004 3:00:00 PM#: e", 4, 25},
      {"t = #10:30 pm#", 4, 14},
      {"d = #1995-01-02#", 4, 16},
      {"Print #1, a: Close #1", 6, 6},     // a file number
      {"Close #1: Close #2", 6, 6},
      {"Get #1, , x: Seek #2, 1", 4, 4},
      {"x = 1# - 2#", 5, 5},               // a type suffix
      {"x = #1/2", 4, 4},                  // not closed
      {"x = ##", 4, 4},
  };
  for (const Row& row : rows) EXPECT_EQ(LiteralEnd(row.code, row.at), row.end) << row.code;
}

TEST(LiteralsTest, ScansSkipLiteralsAndTheCommentStartsOutsideThem) {
  const std::string_view code = R"(a = "x:y" & #1:2#: b = 1)";
  EXPECT_EQ(FindOutsideLiterals(code, 0, [&](std::size_t i) { return code[i] == ':'; }), 17u);
  EXPECT_EQ(CommentStart(R"(x = "it's" ' c)"), 11u);
  EXPECT_EQ(CommentStart(R"(x = "it's")"), npos);
  EXPECT_TRUE(IsInsideLiteral(R"(a "b" c)", 4));   // the closing quote
  EXPECT_FALSE(IsInsideLiteral(R"(a "b" c)", 2));  // the opening one
  EXPECT_TRUE(IsInsideLiteral("x = #1:00#", 6));
}

// The search that jumps from one c, quote or number sign to the next finds, one after the
// other, what the scan of every character finds.
TEST(LiteralsTest, TheSearchForACharacterAgreesWithTheScan) {
  const std::string_view lines[] = {
      R"(x = 1 ' a: b, "c")",
      R"(s = "it's: a, b" ' c: d)",
      R"(s = "a""'"":" : t = "" ' e)",
      R"(x = "open ' : ,)",
      "d = #2/2/2004 3:00:00 PM#: e = 1 ' f",
      "t = #1:00# + #2:00# ' x: y, z",
      R"(s = "a:" & "b:', c" ' t: u)",
      "x = 1# + 2#: y = #1:2 '#, z",
      "Print #1, a: Close #1 ' g: h",
      "Get #1, , x: Seek #2, 1: Put #3, , y",
      "a = ##:b = #': c = #1/1#'",
      R"(x = "a" & #1:00# & "b: c" & 'd: e)",
      "Data.SetData Format:=x: y = 1",
      "",
      ":",
      "'",
      R"(")",
      "#",
      "a:b:c:,,,''",
      R"(Print #1, "it's a long line: more than thirty-two", #1/2/1994# ' and a comment)",
      R"(                                        s = "'" & "" ' c)",
      // An apostrophe in a string after 0-7, 8-15 and more characters, and one after a date.
      R"("'")",
      R"(Print #12, "it's")",
      R"(Print #1, abcdefgh, "it's" ' c)",
      "d = #1/2/2003 4:05# ' e",
  };
  for (const std::string_view line : lines) {
    for (const char c : {'\'', ':', ','}) {
      const auto scan = [&](std::size_t from) {
        return FindOutsideLiterals(line, from, [&](std::size_t i) { return line[i] == c && !IsNamedArgumentColon(line, i); });
      };
      if (c == '\'') {
        EXPECT_EQ(CommentStart(line), scan(0)) << '[' << line << ']';
      }
      const auto search = [&](std::size_t from) {
        return FindCharOutsideLiterals(line, from, c, [&](std::size_t i) { return !IsNamedArgumentColon(line, i); });
      };
      for (std::size_t from = 0;;) {
        const std::size_t found = scan(from);
        ASSERT_EQ(search(from), found) << '[' << line << "] " << c << " from " << from;
        if (found == npos) break;
        from = found + 1;
      }
    }
  }
}

TEST(LiteralsTest, NormalizeLineKeepsTheTabsOfStringLiterals) {
  struct Row {
    std::string_view line, expanded;  // tabs two blanks wide
  };
  const Row rows[] = {
      {"\tx = \"a\tb\"\t' c\td", "  x = \"a\tb\"  ' c  d"},
      {"#1/2/2000#\tx", "#1/2/2000#  x"},
      {"Print #1,\ta", "Print #1,  a"},
      {"x#\t= 1", "x#  = 1"},
      {"s = \"open\tx", "s = \"open\tx"},
      {"a\t'", "a  '"},
      {"'\t\"q\t\"", "'  \"q  \""},
      {"\t\tIf a Then b = \"x\t\" ' tab\there, and\tmore\t", "    If a Then b = \"x\t\" ' tab  here, and  more  "},
      {"d = #\t# + \"\" & \"\t\"\t", "d = #  # + \"\" & \"\t\"  "},
  };
  for (const Row& row : rows) EXPECT_EQ(NormalizeLine(row.line, 2), row.expanded) << row.line;
  EXPECT_EQ(NormalizeLine("a\tb", 0), "a b");
}

// Every length the search reads differently (byte by byte, eight and eight, sixteen at a time
// with an overlapping end), with the character at every place and nowhere.
TEST(HoldsAnyOfTest, FindsEitherCharacterAtEveryPlaceOfEveryLength) {
  for (std::size_t size = 0; size <= 40; ++size) {
    const std::string plain(size, '-');  // the byte just after the comma
    EXPECT_FALSE((HoldsAnyOf<',', ':'>(plain))) << size;
    for (std::size_t at = 0; at < size; ++at) {
      for (const char c : {',', ':'}) {
        std::string line = plain;
        line[at] = c;
        EXPECT_TRUE((HoldsAnyOf<',', ':'>(line))) << size << " " << at;
        EXPECT_FALSE((HoldsAnyOf<'\t'>(line))) << size << " " << at;
      }
    }
  }
  // Nothing beyond the view's end is read as its own.
  const std::string text = "abcdefghijklmnopqrstuvwxyz,";
  for (std::size_t size = 0; size + 1 < text.size(); ++size) {
    EXPECT_FALSE((HoldsAnyOf<','>(std::string_view(text).substr(0, size)))) << size;
  }
}

// One read for three characters tells what a search for each tells, at every length the read
// takes differently, with each character at every place, alone and with the others.
TEST(HoldsAnyOfTest, WhichOfTellsWhatASearchForEachTells) {
  const auto searched = [](std::string_view s) {
    unsigned which = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      if (s.find(",:'"[k]) != std::string_view::npos) which |= 1u << k;
    }
    return which;
  };
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t at = 0; at <= size; ++at) {
      for (const char c : {',', ':', '\''}) {
        std::string line(size, 'x');
        if (at < size) line[at] = c;
        EXPECT_EQ((WhichOf<',', ':', '\''>(line)), searched(line)) << '"' << line << '"';
        if (size > 0) line[size - 1 - at % size] = c == ',' ? '\'' : ',';
        EXPECT_EQ((WhichOf<',', ':', '\''>(line)), searched(line)) << '"' << line << '"';
      }
    }
  }
  // Nothing beyond the view's end is read as its own.
  const std::string text = "abcdefghijklmnopqrstuvwxyz,:'";
  for (std::size_t size = 0; size + 3 < text.size(); ++size) {
    EXPECT_EQ((WhichOf<',', ':', '\''>(std::string_view(text).substr(0, size))), 0u) << size;
  }
}

TEST(HoldsAnyOfTest, FindAnyOfFindsTheFirstFromEveryPlace) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t first = 0; first < size; ++first) {
      std::string line(size, '-');
      line[first] = first % 2 == 0 ? 'a' : '#';
      if (first + 5 < size) line[first + 5] = 'B';
      for (std::size_t from = 0; from <= size + 1; ++from) {
        EXPECT_EQ(FindAnyOf(line, from, 'a', 'B', '"', '#'), line.find_first_of("aB\"#", from)) << line << " from " << from;
      }
    }
  }
}

// The search that compares only where the first and the last letter stand finds what the
// comparison at every place finds, in any letter case, at every place of every length.
TEST(HoldsAnyOfTest, FindCaseBlindFindsTheFirstFromEveryPlace) {
  const auto scan = [](std::string_view s, std::size_t from, std::string_view word) {
    for (std::size_t i = from; i + word.size() <= s.size(); ++i) {
      if (StartsWithUpper(s.substr(i), word)) return i;
    }
    return npos;
  };
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      // The word, its ends without its middle (t..n), and a cut-off word at every place.
      for (const std::string_view put : {"tHeN", "tXXn", "THE", "then\xC9"}) {
        std::string line(size, at % 3 == 0 ? 't' : 'n');
        line.replace(at, std::min(put.size(), size - at), put.substr(0, size - at));
        if (at + 9 < size) line[at + 9] = 'T';
        for (std::size_t from = 0; from <= size + 1; ++from) {
          for (const std::string_view word : {std::string_view("THEN"), std::string_view("IF")}) {
            EXPECT_EQ(FindCaseBlind(line, from, word), scan(line, from, word)) << line << " " << word << " from " << from;
          }
        }
      }
    }
  }
  // Nothing beyond the view's end is read as its own.
  const std::string text = std::string(30, '-') + "THEN";
  for (std::size_t size = 0; size < text.size(); ++size) {
    EXPECT_EQ(FindCaseBlind(std::string_view(text).substr(0, size), 0, "THEN"), npos) << size;
  }
}

TEST(LabelsTest, ANameOfAnyLettersBeforeAColonIsALabel) {
  EXPECT_EQ(LabelColon("Retry: x = 1"), 5u);
  EXPECT_EQ(LabelColon("Gr\xF6\xDF" "e: x = 1"), 5u);
  EXPECT_EQ(LabelColon("Beep: x = 1"), npos);                // a keyword
  EXPECT_EQ(LabelColon("Data.SetData Format:=x"), npos);
  EXPECT_EQ(LabelColon("Format:=x"), npos);                  // a named argument
  EXPECT_EQ(LabelColon("100: x = 1"), npos);                 // a line number is no name
}

TEST(ContinuationTest, ABlankAndAnUnderscoreAtTheEndOfTheCode) {
  EXPECT_TRUE(ContinuesLine("x = a _"));
  EXPECT_TRUE(ContinuesLine("x = a\t_  "));
  EXPECT_TRUE(ContinuesLine("x = a _ ' note"));
  EXPECT_FALSE(ContinuesLine("x = a_"));
  EXPECT_FALSE(ContinuesLine(R"(x = "a _)"));  // inside the unclosed literal
  EXPECT_FALSE(ContinuesCode("x = a ' note _"));
  EXPECT_TRUE(ContinuesLine("x = a ' note _"));  // the comment goes on
  EXPECT_FALSE(ContinuesLine("x = a ' note_"));
  EXPECT_FALSE(ContinuesLine("    ' note"));    // no code before the comment
  EXPECT_TRUE(ContinuesLine("  _   ' note"));   // a lone underscore is code
  EXPECT_TRUE(ContinuesLine("    ' note _"));
}

// The step back over the blanks before a comment, eight at a time, ends where the step back
// over each character ends: any number of blanks and tabs, a tab at every place, on code that
// ends with « _», «_» or a letter, before a comment or at the end of the line.
TEST(ContinuationTest, TheBlanksBeforeTheCommentAreSteppedOverAsOneByOne) {
  const auto byEach = [](std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text.size() >= 2 && text.back() == '_' && (text[text.size() - 2] == ' ' || text[text.size() - 2] == '\t');
  };
  for (const std::string_view code : {"x = a _", "x = a_", "x = a", "_", " _", "\t_", "a = \"b _"}) {
    for (std::size_t blanks = 0; blanks <= 40; ++blanks) {
      for (std::size_t tab = 0; tab <= blanks; ++tab) {
        std::string gap(blanks, ' ');
        if (tab < blanks) gap[tab] = '\t';
        const std::string atEnd = std::string(code) + gap;
        const std::string beforeComment = atEnd + "' note";
        const bool literal = code.find('"') != std::string_view::npos;
        EXPECT_EQ(ContinuesCode(atEnd), byEach(atEnd) && !literal) << '[' << atEnd << ']';
        EXPECT_EQ(ContinuesCode(beforeComment), byEach(atEnd) && !literal) << '[' << beforeComment << ']';
        EXPECT_EQ(ContinuesLine("x = 1 '" + atEnd), byEach(atEnd)) << '[' << atEnd << ']';
      }
    }
  }
}

TEST(DeclarationsTest, TheOpeningWordsWhateverTheIndentation) {
  struct Row {
    std::string_view statement;
    TDeclarationKind kind;
    int words;
  };
  const Row rows[] = {
      {"Dim a, b", TDeclarationKind::Variables, 1},
      {"    redim x(5)", TDeclarationKind::Variables, 1},
      {"ReDim Preserve x(5), y(5)", TDeclarationKind::Variables, 2},
      {"Global g", TDeclarationKind::Variables, 1},
      {"Global Const A = 1", TDeclarationKind::Constants, 2},
      {"Const A = 1", TDeclarationKind::Constants, 1},
      {"Static s", TDeclarationKind::Variables, 1},
      {"Static Sub S (a As Integer)", TDeclarationKind::None, 0},
      {"    Static Sub S (a As Integer)", TDeclarationKind::None, 0},
      {"    Static Function F (a As Integer)", TDeclarationKind::None, 0},
      {"Static Subtotal As Long", TDeclarationKind::Variables, 1},
      {"Dimension = 1", TDeclarationKind::None, 0},
      {"Dim", TDeclarationKind::None, 0},
      // Dim and Const read where they stand must end where the word does.
      {"DIM  a", TDeclarationKind::Variables, 1},
      {"Dim_x = 1", TDeclarationKind::None, 0},
      {"Dim1 = 2", TDeclarationKind::None, 0},
      {"Dim: x = 1", TDeclarationKind::None, 0},
      {"cOnSt A = 1", TDeclarationKind::Constants, 1},
      {"Constant = 1", TDeclarationKind::None, 0},
      {"Const_A = 1", TDeclarationKind::None, 0},
      {"Dix a", TDeclarationKind::None, 0},
      {"Const", TDeclarationKind::None, 0},
      {"Static_x = 1", TDeclarationKind::None, 0},
      {"GLOBAL  CONST A = 1", TDeclarationKind::Constants, 2},
      {"Globals, x", TDeclarationKind::None, 0},
      {"ReDim2 = 1", TDeclarationKind::None, 0},
  };
  for (const Row& row : rows) {
    const TDeclarationHead head = DeclarationHeadOf(row.statement);
    EXPECT_EQ(head.Kind, row.kind) << row.statement;
    EXPECT_EQ(head.Words, row.words) << row.statement;
  }
}

TEST(FormDescriptionTest, OnlyFormsAndVersionModulesHaveOne) {
  EXPECT_TRUE(MayHaveDescription(VB_FORM, "Begin Form F"));
  EXPECT_TRUE(MayHaveDescription(VB_MODULE, "VERSION 1.0 CLASS"));
  EXPECT_FALSE(MayHaveDescription(VB_MODULE, "Dim Count As Integer"));

  const std::vector<std::string> lines = {"Begin Form F", "End", "Sub S ()", "End", "End Sub"};
  const auto line = [&](std::size_t i) { return lines[i]; };
  EXPECT_EQ(FirstProcedure(lines.size(), line), 2u);
  EXPECT_EQ(DescriptionEndAbove(2, lines.size(), line), 2u);
  EXPECT_EQ(DescriptionEndAbove(lines.size(), lines.size(), line), 4u);  // no procedure: from the last line
  EXPECT_TRUE(IsDescriptionEnd("end"));
  EXPECT_FALSE(IsDescriptionEnd(" End"));
}

TEST(CaseBlindTest, AccentedLettersHaveCapitals) {
  EXPECT_TRUE(SameText("gr\xF6\xDF" "e", "GR\xD6\xDF" "E"));
  EXPECT_FALSE(SameText("a", "ab"));
  EXPECT_EQ(UpperCase("\xE9t\xE9"), "\xC9T\xC9");
  EXPECT_EQ(PosOfUpper("THEN", "If x then y"), 6);
}

}  // namespace
}  // namespace tidemark
