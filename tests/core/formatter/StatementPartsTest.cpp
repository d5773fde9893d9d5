/*
 * Pins down the helpers that take one line of Basic source apart: continued lines, one-line Ifs,
 * whole words, labels, statement colons, list commas and loop counts. The table-driven tests
 * stream the row's text into the failure message, and EXPECT lets the remaining rows run after a
 * mismatch. Positions are zero-based offsets into the given line, with npos for no match. FindWord
 * and ListComma are also compared with a plain scan through FindOutsideLiterals from every start
 * offset, so a faster way of skipping text must still give the same answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "formatter/StatementParts.h"
#include "text/Literals.h"

namespace tidemark {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// An underscore continues the line when a blank stands right before it and nothing but blanks or a
// comment follows. A lone "_" has no blank before it and so continues nothing.
TEST(StatementPartsTest, LineContinuation) {
  struct Row {
    std::string_view line;
    bool continues;
  };
  const Row rows[] = {
      {"If x Then _", true},
      {"    x = a + _", true},
      {"x = a + _   ", true},                    // trailing blanks after the underscore
      {"Call F(a, _ 'not allowed, still seen", true},
      {"x = a_", false},                         // part of a name
      {"x = \"a _\"", false},
      {"x = \"a _", false},                      // inside an unclosed literal
      {"x = 1 ' a _", true},                     // the comment goes on on the next line
      {"' commented out _  ", true},
      {"' a_", false},
      {"'_", false},
      {"_", false},
      {"", false},
  };
  for (const Row& row : rows) EXPECT_EQ(ContinuesLine(row.line), row.continues) << row.line;
}

// Three things must hold: the line begins with the whole word If, a whole word Then follows
// outside literals, and something other than a comment comes after it. A parenthesis ends the word
// If as a blank does, and a bare line number after Then is enough. An If behind a colon does not
// count, because the line starts with another statement.
TEST(StatementPartsTest, TrueSingleLineIf) {
  struct Row {
    std::string_view line;
    bool isIf;
  };
  const Row rows[] = {
      {"If x Then y = 1", true},
      {"    if x then y = 1 'c", true},
      {"If(x) Then y", true},
      {"If ThenValue > 0 Then y = 1", true},     // the first Then is part of a name
      {"If x Then 100", true},
      {"Iffy = ThenValue + 1", false},
      {"If x Then", false},
      {"If x Then 'note", false},
      {"If x = \"Then y\"", false},              // Then only in a literal
      {"If x = \"Then y\" Then", false},
      {"If x Thenz = 1", false},
      {"x = 1: If a Then b", false},
  };
  for (const Row& row : rows) EXPECT_EQ(IsTrueSingleLineIf(row.line), row.isIf) << row.line;
}

// The word is given in upper case and matched against the code in either case. The result is the
// offset of its first letter: in the first line "If a " fills 0 to 4, so Then is at 5.
TEST(StatementPartsTest, WholeWordsOutsideLiterals) {
  EXPECT_EQ(FindWord("If a Then b", "THEN", 0), 5u);
  EXPECT_EQ(FindWord("If a then b", "THEN", 0), 5u);
  EXPECT_EQ(FindWord("If ThenX Then b", "THEN", 0), 9u);
  EXPECT_EQ(FindWord("If \"Then\" Then b", "THEN", 0), 10u);
  EXPECT_EQ(FindWord("If a Then b Else c", "ELSE", 0), 12u);
  EXPECT_EQ(FindWord("If a Then b Else", "ELSE", 0), 12u);
  // Else begins at 12, so a search from 13 starts inside the word and must not report its tail.
  EXPECT_EQ(FindWord("If a Then b Else c", "ELSE", 13), npos);
  EXPECT_EQ(FindWord("If a Then ElseIf", "ELSE", 0), npos);
  EXPECT_EQ(FindWord("If a Then b = \" Else \"", "ELSE", 0), npos);
}

// The search looks only at the word's first letter and at what may begin a literal, sixteen
// characters at a time: it must find what the scan of every character finds, from every place.
TEST(StatementPartsTest, TheWordSearchAgreesWithTheScanOfEveryCharacter) {
  const std::string_view lines[] = {
      "If a Then b Else c",
      "If a > 0 Then Print \"If x Then y Else z\" Else Print #1, \"Else\"",
      "If d = #1/2/2000# Then Print #2, x Else if y Then z else w",
      "If x# Then Print \"unclosed Else",
      "If a Then b!Else Else c = 10Else: x10Else = 1",
      "   iF    eLsE   tHeN   ElseIf   Thenx   xThen   Then",
      "Else",
      "Then",
      "e",
      "",
      "If aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa Then bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb Else ccccccccccccc",
      "x = \"\"\"\" & \"#\" & #12:00:00 AM# : If e Then f Else g",
  };
  for (const std::string_view code : lines) {
    for (const std::string_view word : {std::string_view("IF"), std::string_view("ELSE"), std::string_view("THEN")}) {
      // Runs one past the end of the text, so a start at size() and one beyond it are covered too;
      // the empty line is tried from 0 and 1.
      for (std::size_t from = 0; from <= code.size() + 1; ++from) {
        // FindWord started at i and answering i means the word stands right there, so it serves as
        // its own match test. What this compares is the skipping of literals and of other text;
        // the match rule itself is pinned by the fixed offsets in the test above.
        const std::size_t scanned = FindOutsideLiterals(code, from, [&](std::size_t i) { return FindWord(code, word, i) == i; });
        EXPECT_EQ(FindWord(code, word, from), scanned) << code << " / " << word << " from " << from;
      }
    }
  }
}

TEST(StatementPartsTest, OnlyALineWithWhatASplitNeedsMayBeSplit) {
  struct Row {
    std::string_view t;
    // The flags enable, in this order, splitting at list commas, splitting a one-line If and
    // splitting at colons. A line passes when it holds what an enabled split needs, so "Dim a, b"
    // passes with the first flag and fails with the other two.
    TSplitsOn on;
    bool may;
  };
  const Row rows[] = {
      {"Dim a, b", {true, false, false}, true},
      {"Dim a, b", {false, true, true}, false},   // the comma is no separator of statements
      {"a = 1: b = 2", {false, false, true}, true},
      {"a = 1: b = 2", {true, true, false}, false},
      {"If a Then b", {false, true, false}, true},
      {"if a Then b", {false, true, false}, true},
      {"If a Then b", {true, false, true}, false},
      {"' a, b: c", {true, true, true}, false},    // a comment line
      {"", {true, true, true}, false},
      {"x = 1", {true, true, true}, false},
      {"Print \"a long line of text that runs on\"; b: c", {false, false, true}, true},
  };
  for (const Row& row : rows) EXPECT_EQ(MaySplit(row.t, row.on), row.may) << row.t;
}

// The colon must follow a name at the start of the line directly: "Retry" fills 0 to 4, so its
// colon is at 5, while "Retry :" is no label. Words that are statements themselves, such as Beep
// and Else, are refused, as are numbers and the := of a named argument.
TEST(StatementPartsTest, LineLabels) {
  struct Row {
    std::string_view code;
    std::size_t colon;
  };
  const Row rows[] = {
      {"Retry: x = 1", 5},
      {"ErrHandler:", 10},
      {"Err_1: Resume Next", 5},
      {"retry:", 5},
      {"Beep: x = 1", npos},        // a statement
      {"BEEP:", npos},
      {"Else: x = 1", npos},
      {"Format:=vbCFDIB", npos},    // named argument
      {"Retry : x = 1", npos},
      {"x = 1: y = 2", npos},
      {"100: x = 1", npos},
      {"\"a\": x", npos},
      {"", npos},
  };
  for (const Row& row : rows) EXPECT_EQ(LabelColon(row.code), row.colon) << row.code;
}

TEST(StatementPartsTest, StatementSeparators) {
  EXPECT_EQ(StatementColon("a = 1: b = 2", 0), 5u);
  EXPECT_EQ(StatementColon("a = 1: b = 2", 6), npos);
  EXPECT_EQ(StatementColon("a = \"x:y\": b = 2", 0), 9u);
  EXPECT_EQ(StatementColon("Data.SetData Format:=vbCFDIB", 0), npos);
  // The colon at 3 belongs to := and is passed over; the one at 6 separates the statements.
  EXPECT_EQ(StatementColon("F A:=1: B = 2", 0), 6u);
  EXPECT_EQ(StatementColon("a = \"x:y", 0), npos);
}

// Finds the first comma outside literals and parentheses, at or after the given offset.
TEST(StatementPartsTest, ListSeparators) {
  EXPECT_EQ(ListComma("a As Integer, b", 0), 12u);
  EXPECT_EQ(ListComma("a(1, 2) As Integer, b", 0), 18u);
  EXPECT_EQ(ListComma("a(1, (2, 3)), b", 0), 12u);
  EXPECT_EQ(ListComma("A = \"x, y\", B = 2", 0), 10u);
  EXPECT_EQ(ListComma("a), b", 0), 2u);     // a stray ")" leaves the depth at 0
  EXPECT_EQ(ListComma("a)), (b, c", 0), 3u);
  EXPECT_EQ(ListComma("a(1, 2", 0), npos);  // an unclosed "(" holds to the end
  EXPECT_EQ(ListComma("a, b, c", 2), 4u);
  // The search that jumps to the commas, parentheses and literals finds what the scan of every
  // character finds, from every place.
  const std::string_view lines[] = {
      "a(1, (2, 3)), b",
      R"(A = "x, (y", B = #1/2/1994#, C = Chr$(34) & ",")",
      "Print #1, a, (b), c: Get #2, , x",
      "x = 1#, y = 2# + (3#, 4), z",
      R"(a = "open, (, )",
      "a)), (b, c, d(e, f(g, h)), i, j, k, l, m, n",
      "#, #1/2#, (#3:00#, x), \"#\", #",
  };
  for (const std::string_view code : lines) {
    for (std::size_t from = 0; from <= code.size() + 1; ++from) {
      // Depth starts at 0 for each offset, even one inside parentheses. From 2 in the first line
      // the opening parenthesis is already behind, so the comma at 3 counts as a separator.
      int depth = 0;
      const std::size_t scanned = FindOutsideLiterals(code, from, [&](std::size_t i) {
        if (code[i] == '(') ++depth;
        // The floor at 0 matters: after a stray ")" a depth of -1 would hide the commas that
        // follow.
        if (code[i] == ')' && depth > 0) --depth;
        return code[i] == ',' && depth == 0;
      });
      EXPECT_EQ(ListComma(code, from), scanned) << code << " from " << from;
    }
  }
}

// Each For opens one loop; a bare Next closes one, and a Next with a list closes one for each
// variable, so "Next j, i" closes two. A line closes its own loop when it opens at least one and
// closes as many: two opened and one closed is not enough, and neither is a line that just closes
// loops begun earlier.
TEST(StatementPartsTest, LoopsOpenedAndClosedOnOneLine) {
  struct Row {
    std::string_view line;
    int opened;
    int closed;
    bool closesOwn;
  };
  const Row rows[] = {
      {"For i = 1 To 3", 1, 0, false},
      {"For i = 1 To 3: s = s + i: Next i", 1, 1, true},
      {"For i = 1 To 3: Next 'done", 1, 1, true},
      {"For i = 1 To 2: For j = 1 To 2: Next j", 2, 1, false},
      {"For i = 1 To 2: For j = 1 To 2: Next j, i", 2, 2, true},
      {"For i = 1 To 2: x = \": Next\"", 1, 0, false},
      {"Next j, i", 0, 2, false},
      {"Next j: Next i", 0, 2, false},
      {"Next", 0, 1, false},
      {"NextItem = 1", 0, 0, false},
  };
  for (const Row& row : rows) {
    const TLoopCount count = CountLoops(row.line);
    EXPECT_EQ(count.opened, row.opened) << row.line;
    EXPECT_EQ(count.closed, row.closed) << row.line;
    EXPECT_EQ(ClosesOwnLoop(row.line), row.closesOwn) << row.line;
  }
}

}  // namespace
}  // namespace tidemark
