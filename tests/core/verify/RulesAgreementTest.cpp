// The formatter's predicates and the meaning check's lexer read a line by the same rules of the
// language's text: each case of the table through both, and both as the table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formatter/Statement.h"
#include "formatter/StatementParts.h"
#include "text/Declarations.h"
#include "verify/VbLexer.h"

namespace tidemark {
namespace {

// What both readers are reduced to, so that they can be compared. The table fills it by position:
// {true, 1, false, false} is a label, one colon, no continuation, no declaration.
struct TReading {
  bool label = false;     // the line opens with a line label
  int colons = 0;         // colons that end a statement (a label's among them)
  bool continues = false; // the statement or its comment goes on on the next line
  bool declares = false;  // it declares variables

  bool operator==(const TReading&) const = default;
  // GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct
  // as raw bytes.
  friend void PrintTo(const TReading& r, std::ostream* os) {
    *os << "{label " << r.label << ", colons " << r.colons << ", continues " << r.continues << ", declares "
        << r.declares << "}";
  }
};

TReading ByTheFormatter(std::string_view line) {
  TReading r;
  // Labels and colons are looked for in the code alone, so the colon in "a = 1: b = 2 ' c: d" that
  // follows the apostrophe is not counted. Continuation is asked of the whole line, since a
  // comment can go on too.
  const std::string_view code = CodeOf(line);
  r.label = LabelColon(code) != std::string_view::npos;
  // Each search starts one past the last hit, or it would find the same colon forever. A label's
  // colon is found here as well, so nothing is added for it.
  for (std::size_t c = StatementColon(code, 0); c != std::string_view::npos; c = StatementColon(code, c + 1)) ++r.colons;
  r.continues = ContinuesLine(line);
  r.declares = DeclaresVariables(line);
  return r;
}

TReading ByTheLexer(std::string_view line) {
  TReading r;
  // "Next" is a probe for continuation: after "x = a _" it is joined to the line and one logical
  // line comes back, after "x = a_" it stands alone and there are two.
  const auto lines = LexVbLines({std::string(line), "Next"}, 0);
  // With no logical line there is no front() to read, so the default reading is returned.
  if (lines.empty()) return r;
  const std::vector<TVbToken>& tokens = lines.front().Tokens;
  r.continues = lines.size() == 1;
  const TVbToken& first = tokens.front();
  r.label = first.Kind == TVbTokenKind::Label && first.Text.back() == ':';
  // The lexer keeps a label's colon inside the Label token, so it is added to the separators:
  // "Retry: x = 1" has 0 + 1, and a second statement after it makes 1 + 1.
  r.colons = static_cast<int>(std::count_if(tokens.begin(), tokens.end(),
                                            [](const TVbToken& t) { return t.Kind == TVbTokenKind::Separator; })) +
             (r.label ? 1 : 0);
  // The second word can decide the kind: "Static Subtotal" declares a variable, "Static Sub" and
  // "Global Const" do not. A line of one token passes an empty second word.
  r.declares = DeclarationHead(first.Text, tokens.size() > 1 ? std::string_view(tokens[1].Text) : "").Kind ==
                   TDeclarationKind::Variables &&
               first.Kind == TVbTokenKind::Keyword;
  return r;
}

struct TAgreementCase {
  const char* line;
  TReading reading;
};

class RulesAgreement : public ::testing::TestWithParam<TAgreementCase> {};

TEST_P(RulesAgreement, FormatterAndLexerReadTheLineAlike) {
  const TAgreementCase& c = GetParam();
  // Each reader is held to the table and not to the other, so a failure names the side that
  // departs, and an error common to both still shows.
  EXPECT_EQ(ByTheFormatter(c.line), c.reading) << "formatter: " << c.line;
  EXPECT_EQ(ByTheLexer(c.line), c.reading) << "lexer: " << c.line;
}

// Neighbouring rows often differ in one detail, such as "x = a _" and "x = a_". The literal after
// \xDF is split because the hex escape would otherwise take the following e as a digit.
const TAgreementCase kCases[] = {
    {"Retry: x = 1", {true, 1, false, false}},
    {"Gr\xF6\xDF" "e: x = 1", {true, 1, false, false}},
    {"\xC9t\xE9: x = 1: y = 2", {true, 2, false, false}},
    {"Beep: x = 1", {false, 1, false, false}},
    {"Data.SetData Format:=vbCFDIB", {false, 0, false, false}},
    {"a = 1: b = 2 ' c: d", {false, 1, false, false}},
    {R"(x = "a:b": y = "it's")", {false, 1, false, false}},
    {"d = #2/2/2004 3:00:00 PM#: e = 1", {false, 1, false, false}},
    {"If t > #9:00# Then u = #10:30 PM#", {false, 0, false, false}},
    {"Open f For Input As #1: Line Input #1, s: Close #1", {false, 2, false, false}},
    {"x = 1#: y = 2#", {false, 1, false, false}},
    {"x = a _", {false, 0, true, false}},
    {"x = a\t_", {false, 0, true, false}},
    {"x = a _ ' more", {false, 0, true, false}},
    {"x = a ' more _", {false, 0, true, false}},
    {"Rem more _", {false, 0, true, false}},
    {R"(x = "a _)", {false, 0, false, false}},
    {"x = a_", {false, 0, false, false}},
    {"Dim a As Integer, b", {false, 0, false, true}},
    {"    ReDim Preserve x(5)", {false, 0, false, true}},
    {"Static Sub S (a As Integer)", {false, 0, false, false}},
    {"    Static Sub S (a As Integer)", {false, 0, false, false}},
    {"    Static Function F (a As Integer) As Long", {false, 0, false, false}},
    {"Global Const A = 1, B = 2", {false, 0, false, false}},
    {"Global Const, A = 1", {false, 0, false, false}},
    {"Static Sub(a As Integer)", {false, 0, false, false}},
    {"Static Subtotal As Long", {false, 0, false, true}},
};

// No name function here, as the lines hold characters a test name cannot; the rows go by index.
INSTANTIATE_TEST_SUITE_P(Lines, RulesAgreement, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace tidemark
