/*
 * Runs each string helper over small tables of inputs and expected results, printing the input
 * when a row fails. Positions are one-based throughout, and 0 stands for not found. Accented
 * letters are written as single-byte escapes, so the expected values hold for text of one byte per
 * character and not for UTF-8. The tests share no state and can run in any order.
 */
#include "formatter/TextOps.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tidemark {
namespace {

// A negative count gives the empty text just as 0 does, so the result of a subtraction can be
// passed without a check of its sign.
TEST(TextOpsTest, SpacesIsEmptyForCountsBelowOne) {
  EXPECT_EQ(Spaces(-3), "");
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(3), "   ");
}

TEST(TextOpsTest, LeftStrAndRightStrStayWithinTheText) {
  struct Row {
    std::string_view s;
    int n;
    std::string_view left;
    std::string_view right;
  };
  // A count below 1 takes nothing and a count past the end takes the whole text: from "abc", 2
  // gives "ab" and "bc", while 10 gives "abc" on both sides.
  const Row rows[] = {
      {"abc", -1, "", ""},    {"abc", 0, "", ""},      {"abc", 2, "ab", "bc"},
      {"abc", 3, "abc", "abc"}, {"abc", 10, "abc", "abc"}, {"", 5, "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LeftStr(row.s, row.n), row.left) << row.s << " " << row.n;
    EXPECT_EQ(RightStr(row.s, row.n), row.right) << row.s << " " << row.n;
  }
}

TEST(TextOpsTest, TrimmingKnowsOnlyTheSpace) {
  struct Row {
    std::string_view s;
    std::string_view left;
    std::string_view right;
    std::string_view both;
  };
  // The tab row keeps both its tabs on either side. Trim and TrimView are held to the same column,
  // so the two must agree on every row.
  const Row rows[] = {
      {"  a b  ", "a b  ", "  a b", "a b"},
      {"   ", "", "", ""},
      {"", "", "", ""},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
      {"x", "x", "x", "x"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TrimLeft(row.s), row.left) << '[' << row.s << ']';
    EXPECT_EQ(TrimRight(row.s), row.right) << '[' << row.s << ']';
    EXPECT_EQ(Trim(row.s), row.both) << '[' << row.s << ']';
    EXPECT_EQ(TrimView(row.s), row.both) << '[' << row.s << ']';
  }
}

TEST(TextOpsTest, UpperCaseMapsAsciiAndAccentedLetters) {
  struct Row {
    std::string_view s;
    std::string_view upper;
  };
  // Most accented capitals lie 0x20 below their small letter, as 0xE9 becomes 0xC9, but a plain
  // subtraction is not enough: 0x9A becomes 0x8A, 0xFF becomes 0x9F, and 0xF7 must not turn into
  // 0xD7.
  const Row rows[] = {
      {"Dim x As integer", "DIM X AS INTEGER"},
      {"09 {}[]@`~_", "09 {}[]@`~_"},
      {"\xE0\xE9\xF1\xF6\xF8\xFE", "\xC0\xC9\xD1\xD6\xD8\xDE"},
      {"\xF7", "\xF7"},                          // the division sign is no letter
      {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},  // s, oe and z with caron, y with diaeresis
      {"\xB5\xDF\xC0\x8A", "\xB5\xDF\xC0\x8A"},  // micro, sharp s and capitals stay
  };
  for (const Row& row : rows) EXPECT_EQ(UpperCase(row.s), row.upper) << row.s;
}

TEST(TextOpsTest, UpperCaseChangesExactlyTheSmallLetters) {
  // Going through all 256 byte values catches an extra mapping that the table above would miss.
  // The second conversion in the loop shows that no result is itself changed again.
  int changed = 0;
  for (int c = 0; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    const std::string upper = UpperCase(one);
    if (upper != one) ++changed;
    EXPECT_EQ(UpperCase(upper), upper) << "byte " << c;
  }
  // 0xE0 to 0xFE is 31 values, 30 without 0xF7, so the sum is 60.
  EXPECT_EQ(changed, 26 + 30 + 4);  // a-z, 0xE0-0xFE without 0xF7, four more
}

TEST(TextOpsTest, CaseBlindComparisonsAgreeWithUpperCase) {
  const std::string_view texts[] = {"If x Then y", "if X tHEN", "\xE9t\xE9 As", "  dim a as b", "", "T"};
  // The sought text has to be in capitals already, because only the searched text is compared
  // without regard to case. The accented entry shows that this reaches beyond ASCII.
  const std::string_view uppers[] = {"IF", "THEN", "\xC9T\xC9", " AS ", "DIM", "T", ""};
  for (const std::string_view s : texts) {
    const std::string upper = UpperCase(s);
    for (const std::string_view sub : uppers) {
      // The plain operation on the converted text serves as the reference. An empty sought text is
      // a prefix of everything, yet its position is 0. For " AS " in "  dim a as b" both searches
      // have to agree on 8.
      EXPECT_EQ(StartsWithUpper(s, sub), upper.starts_with(sub)) << s << " / " << sub;
      EXPECT_EQ(PosOfUpper(sub, s), PosOf(sub, upper)) << s << " / " << sub;
    }
  }
}

TEST(TextOpsTest, LeadingBlanksCountsSpacesOnly) {
  struct Row {
    std::string_view s;
    int blanks;
  };
  // The count stops at the first character that is not a space, so a leading tab gives 0 and the
  // blank after x is not counted.
  const Row rows[] = {{"   ", 3}, {"", 0}, {"  x ", 2}, {"x", 0}, {"\tx", 0}};
  for (const Row& row : rows) EXPECT_EQ(LeadingBlanks(row.s), row.blanks) << '[' << row.s << ']';
}

TEST(TextOpsTest, PosOfIsExactAndOneBased) {
  struct Row {
    std::string_view sub;
    std::string_view s;
    int pos;
  };
  // An empty sought text gives 0 here, unlike std::string_view::find, which would report a match
  // at the very start.
  const Row rows[] = {
      {"b", "abcb", 2}, {"c", "abc", 3}, {"B", "abc", 0}, {"", "abc", 0}, {"abcd", "abc", 0}, {"a", "", 0},
  };
  for (const Row& row : rows) EXPECT_EQ(PosOf(row.sub, row.s), row.pos) << row.sub << " in " << row.s;
}

TEST(TextOpsTest, PosFromClampsTheStart) {
  struct Row {
    int start;
    std::string_view s;
    std::string_view sub;
    int pos;
  };
  // A start below 1 acts as 1, and one past the end finds nothing. The result counts from the
  // beginning of the text and not from the start: "ab" sought in "abab" from 2 is found at 3.
  const Row rows[] = {
      {1, "abab", "ab", 1}, {2, "abab", "ab", 3}, {3, "abab", "ab", 3}, {4, "abab", "ab", 0},
      {0, "abab", "ab", 1}, {-5, "abab", "ab", 1}, {4, "abab", "b", 4},  {5, "abab", "b", 0},
      {99, "abab", "b", 0}, {1, "", "a", 0},       {1, "abab", "", 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PosFrom(row.start, row.s, row.sub), row.pos) << row.sub << " in " << row.s << " from " << row.start;
  }
}

TEST(TextOpsTest, RepeatTextCutsToCountAndNeverPasses254) {
  struct Row {
    std::string_view pattern;
    int n;
    std::size_t length;
  };
  // The limit of 254 holds for whole patterns before the cut. 84 copies of "abc" make 252, which
  // can be cut to 251, but one more would make 255, so requests for 253 and 254 both end at 252.
  const Row rows[] = {
      {"*", 50, 50},   {"-=", 5, 5},    {"", 10, 0},     {"ab", 0, 0},    {"ab", -3, 0},
      {"*", 300, 254}, {"ab", 254, 254}, {"abc", 251, 251}, {"abc", 253, 252}, {"abc", 254, 252},
  };
  for (const Row& row : rows) {
    const std::string text = RepeatText(row.pattern, row.n);
    EXPECT_EQ(text.size(), row.length) << row.pattern << " " << row.n;
    // An empty pattern is expected to give an empty text, so the modulo by its size is not
    // reached. ASSERT ends the test at the first wrong character instead of reporting each one
    // after it.
    for (std::size_t i = 0; i < text.size(); ++i) {
      ASSERT_EQ(text[i], row.pattern[i % row.pattern.size()]) << row.pattern << " " << row.n << " at " << i;
    }
  }
  EXPECT_EQ(RepeatText("-=", 5), "-=-=-");
  EXPECT_EQ(RepeatText("*", 50), std::string(50, '*'));
}

TEST(TextOpsTest, CommentStartsAtFirstApostropheOutsideLiterals) {
  struct Row {
    std::string_view s;
    int pos;
    std::string_view text;
    std::string_view stripped;
  };
  // Blanks at the end go only together with a comment: "x = 1   " stays as it is, while "x = 1
  // 'c" becomes "x = 1". In the row with the doubled quote, the apostrophe at 9 is still inside
  // the literal, so the comment starts at 12. An empty comment text does not mean there is no
  // comment, as "x '" shows with position 3.
  const Row rows[] = {
      {"x = 1 'it's", 7, "it's", "x = 1"},
      {R"(s = "it's")", 0, "", R"(s = "it's")"},
      {R"(s = "a'b"   )", 0, "", R"(s = "a'b"   )"},
      {R"(s = "a""'" 'c)", 12, "c", R"(s = "a""'")"},
      {"x = 1   ", 0, "", "x = 1   "},
      {"x = 1   'c", 9, "c", "x = 1"},
      {"'all", 1, "all", ""},
      {"x '", 3, "", "x"},
      {"", 0, "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CommentPos(row.s), row.pos) << row.s;
    EXPECT_EQ(CommentText(row.s), row.text) << row.s;
    EXPECT_EQ(StripComment(row.s), row.stripped) << row.s;
  }
}

TEST(TextOpsTest, InsideLiteralCountsQuotesBeforeThePosition) {
  const std::string_view s = R"(a "b" c)";
  struct Row {
    int p;
    bool inside;
  };
  // The quotes stand at 3 and 5. Only those before the position count, so the opening quote is
  // outside (none before it) and the closing one inside (one before it). Positions below 1 or past
  // the end are accepted too.
  const Row rows[] = {{-1, false}, {0, false}, {1, false}, {3, false}, {4, true},
                      {5, true},   {6, false}, {7, false}, {8, false}};
  for (const Row& row : rows) EXPECT_EQ(InsideLiteral(row.p, s), row.inside) << row.p;
  // A doubled quote toggles twice: the text after it is still inside.
  EXPECT_TRUE(InsideLiteral(5, R"("a""b")"));
}

}  // namespace
}  // namespace tidemark
