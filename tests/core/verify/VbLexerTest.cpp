/*
 * Checks LexVbLines by turning its result into a short text and comparing that with an expected
 * string. Each row of the case table passes its source through SplitLines, LexVbLines and Lexed,
 * so one comparison covers line numbers, token kinds, token texts and their order. The two plain
 * tests at the end look at what that text leaves out: a start index other than 0, and the physical
 * line kept in each token.
 */
#include <gtest/gtest.h>

#include "platform/TextLines.h"
#include "verify/VbLexer.h"

namespace tidemark {
namespace {

// Each logical line as "LINE: K:If W:x ...", one letter a kind.
std::string Lexed(std::string_view text) {
  std::string out;
  for (const TVbLogicalLine& line : LexVbLines(SplitLines(text), 0)) {
    out += std::to_string(line.Line) + ":";
    for (const TVbToken& t : line.Tokens) {
      // Indexed by the numeric value of Kind, so the letters must stay in the order of that
      // enumeration; reordering it or adding a kind means changing this array too.
      static constexpr char kKinds[] = {'K', 'W', 'N', 'S', 'D', 'O', ';', 'L'};
      out += ' ';
      out += kKinds[static_cast<int>(t.Kind)];
      // The colon is a separator and the text follows unchanged, so a statement separator prints
      // as ";::" and the operator ":=" as "O::=".
      out += ':' + t.Text;
    }
    out += '\n';
  }
  return out;
}

struct LexCase {
  const char* name;
  const char* source;
  const char* tokens;
};

class Lexes : public ::testing::TestWithParam<LexCase> {};

TEST_P(Lexes, IntoTokens) { EXPECT_EQ(Lexed(GetParam().source), GetParam().tokens) << GetParam().source; }

const LexCase kLexCases[] = {
    {"KeywordsAndNamesAsWritten", "if MyVar then endIt", "1: K:if W:MyVar K:then W:endIt\n"},
    {"TypeSuffixesAndBang", "a$ = b% & c& + rs!Payee + x!", "1: W:a$ O:= W:b% O:& W:c& O:+ W:rs O:! W:Payee O:+ W:x!\n"},
    {"SuffixedKeywordIsAName", "s = Date$ + Mid$(t, 1)", "1: W:s O:= W:Date$ O:+ W:Mid$ O:( W:t O:, N:1 O:)\n"},
    {"Numbers", "x = 1.5E3 + 10# + &HFF& + &o17 + &17 + .5 - 2D-3",
     "1: W:x O:= N:1.5E3 O:+ N:10# O:+ N:&HFF& O:+ N:&o17 O:+ N:&17 O:+ N:.5 O:- N:2D-3\n"},
    {"MemberAfterNameIsNoNumber", "x = a.b1", "1: W:x O:= W:a O:. W:b1\n"},
    {"StringWithDoubledQuotes", R"(s = "a ""b"": c" 'x)", "1: W:s O:= S:\"a \"\"b\"\": c\"\n"},
    {"ApostropheInsideLiteral", R"(MsgBox "Don't" ' it's)", "1: W:MsgBox S:\"Don't\"\n"},
    {"UnterminatedString", R"(s = "abc 'd)", "1: W:s O:= S:\"abc 'd\n"},
    {"DateLiterals", "d = #1/2/1995# + #10:30 PM#", "1: W:d O:= D:#1/2/1995# O:+ D:#10:30 PM#\n"},
    {"FileNumbersAreNoDates", "Print #1, a: Close #1", "1: K:Print O:# N:1 O:, W:a ;:: K:Close O:# N:1\n"},
    {"CompoundOperators", "If a <= b Or c >= d Or e <> f Then", "1: K:If W:a O:<= W:b K:Or W:c O:>= W:d K:Or W:e O:<> W:f K:Then\n"},
    {"Label", "Retry: x = 1", "1: L:Retry: W:x O:= N:1\n"},
    {"KeywordBeforeColonIsAStatement", "Beep: x = 1", "1: K:Beep ;:: W:x O:= N:1\n"},
    {"LabelOnlyAtLineStart", "x = 1: Retry: y", "1: W:x O:= N:1 ;:: W:Retry ;:: W:y\n"},
    {"NamedArgument", "Data.SetData Format:=vbCFDIB", "1: W:Data O:. W:SetData W:Format O::= W:vbCFDIB\n"},
    {"LineNumber", "100 x = 1", "1: L:100 W:x O:= N:1\n"},
    {"NumberAfterThenIsNoLabel", "If x Then 100 Else 200", "1: K:If W:x K:Then N:100 K:Else N:200\n"},
    {"RemTakesTheRestOfItsLine", "x = 1: Rem a: b = 2\nRemark = 1", "1: W:x O:= N:1 ;:: K:Rem\n2: W:Remark O:= N:1\n"},
    {"RemAfterThen", "If a Then Rem b: c", "1: K:If W:a K:Then K:Rem\n"},
    {"CommentsAndBlankLinesGiveNothing", "' only a comment\n\n   \nx = 1 ' and one after", "4: W:x O:= N:1\n"},
    {"Continuation", "x = a + _\n    b\ny", "1: W:x O:= W:a O:+ W:b\n3: W:y\n"},
    {"UnderscoreInNameContinuesNothing", "x = a_\ny = b _c", "1: W:x O:= W:a_\n2: W:y O:= W:b O:_ W:c\n"},
    {"ContinuedCommentSwallowsTheNextLine", "x = 1 ' a _\ny = 2\nz = 3", "1: W:x O:= N:1\n3: W:z O:= N:3\n"},
    {"TabsAreBlanks", "x\t=\t1", "1: W:x O:= N:1\n"},
};

// Names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Lexes, ::testing::ValuesIn(kLexCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(VbLexer, StartsAtTheGivenLine) {
  EXPECT_EQ(LexVbLines(SplitLines("a\nb\nc"), 2).size(), 1u);
  EXPECT_EQ(LexVbLines(SplitLines("a\nb\nc"), 2).front().Line, 3);
  EXPECT_TRUE(LexVbLines(SplitLines("a"), 1).empty());
}

TEST(VbLexer, TokensKeepTheirPhysicalLine) {
  const auto lines = LexVbLines(SplitLines("x = _\n  1"), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Tokens.front().Line, 1);
  EXPECT_EQ(lines[0].Tokens.back().Line, 2);
}

}  // namespace
}  // namespace tidemark
