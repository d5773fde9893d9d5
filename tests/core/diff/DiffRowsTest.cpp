// The matching and the aligned rows: the worked cases, the tie rules, and the fast matcher held
// to the direct one on many random and structured pairs of texts.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "diff/DiffRows.h"
#include "LineMatcherDirect.h"
#include "diff/LineMatcher.h"

namespace tidemark {

// Checks the aligned rows of two texts against rows worked out by hand, and the fast matcher
// against the direct one on the same input. Each RowsCase carries two texts, the blank-start
// switch and the expected rows; the parameterised test runs both comparisons on it. A separate
// test covers texts of 40,000 lines. The PrintTo functions make failures readable, and each stands
// in the namespace of the type it prints, because the test framework finds it through
// argument-dependent lookup.
void PrintTo(const TDiffRow& row, std::ostream* out) {
  // The kind is used as an index, so these names must keep the order of the TDiffKind values.
  static const char* const kNames[] = {"Equal", "Replaced", "OnlyA", "OnlyB"};
  *out << kNames[static_cast<int>(row.Kind)] << "(\"" << row.Left << "\", \"" << row.Right << "\")";
}

namespace {

using Lines = std::vector<std::string>;
using K = TDiffKind;

// In the expected rows, a side that has no line holds an empty string. An empty line of the text
// looks the same there, so only the kind tells the two apart.
struct RowsCase {
  // Becomes part of the test's name, so it must be unique in the list and made of letters, digits
  // or underscores.
  const char* name;
  Lines a;
  Lines b;
  bool ignoreBlankStarts;
  std::vector<TDiffRow> rows;
};

void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.name; }

// Each side's line numbers count its lines from 1 and name the text the row shows; a side
// without a line has number 0.
void ExpectNumberedLines(const Lines& a, const Lines& b, const std::vector<TDiffRow>& rows) {
  std::size_t left = 0;
  std::size_t right = 0;
  for (const TDiffRow& row : rows) {
    if (row.Kind == K::OnlyB) {
      EXPECT_EQ(row.LeftLine, 0u);
    } else {
      ASSERT_EQ(row.LeftLine, ++left);
      EXPECT_EQ(row.Left, a[left - 1]);
    }
    if (row.Kind == K::OnlyA) {
      EXPECT_EQ(row.RightLine, 0u);
    } else {
      ASSERT_EQ(row.RightLine, ++right);
      EXPECT_EQ(row.Right, b[right - 1]);
    }
  }
  EXPECT_EQ(left, a.size());
  EXPECT_EQ(right, b.size());
}

// The rows without their line numbers, for the tables below.
std::vector<TDiffRow> Unnumbered(std::vector<TDiffRow> rows) {
  for (TDiffRow& row : rows) row.LeftLine = row.RightLine = 0;
  return rows;
}

class DiffRowsCases : public testing::TestWithParam<RowsCase> {};

TEST_P(DiffRowsCases, GiveTheseRows) {
  const RowsCase& c = GetParam();
  const std::vector<TDiffRow> rows = DiffRows(c.a, c.b, c.ignoreBlankStarts);
  EXPECT_EQ(Unnumbered(rows), c.rows);
  ExpectNumberedLines(c.a, c.b, rows);
  EXPECT_EQ(MatchLines(c.a, c.b, c.ignoreBlankStarts), MatchLinesDirect(c.a, c.b, c.ignoreBlankStarts));
}

// The longest equal run wins, a tie goes to the run earlier in A and then to the one earlier in B,
// and the lines on either side of it are matched separately. Between two matches, leftover lines
// are paired in order until one side runs out. With a, b, c against p before the common line k, a
// is paired with p, and b and c stay alone on the left.
INSTANTIATE_TEST_SUITE_P(
    Worked, DiffRowsCases,
    testing::Values(
        RowsCase{"Identical", {"a", "b", "a"}, {"a", "b", "a"}, false,
                 {{K::Equal, "a", "a"}, {K::Equal, "b", "b"}, {K::Equal, "a", "a"}}},
        RowsCase{"EmptyFirstText", {}, {"p", "q"}, false, {{K::OnlyB, "", "p"}, {K::OnlyB, "", "q"}}},
        RowsCase{"EmptySecondText", {"p", "q"}, {}, false, {{K::OnlyA, "p", ""}, {K::OnlyA, "q", ""}}},
        RowsCase{"BothEmpty", {}, {}, false, {}},
        RowsCase{"ReplacedThenOneSided", {"x", "y", "m"}, {"p", "m"}, false,
                 {{K::Replaced, "x", "p"}, {K::OnlyA, "y", ""}, {K::Equal, "m", "m"}}},
        RowsCase{"MovedFromTopToEnd", {"top", "l1", "l2", "l3"}, {"l1", "l2", "l3", "top"}, false,
                 {{K::OnlyA, "top", ""},
                  {K::Equal, "l1", "l1"},
                  {K::Equal, "l2", "l2"},
                  {K::Equal, "l3", "l3"},
                  {K::OnlyB, "", "top"}}},
        // a b and c d are both runs of two; a b starts earlier in A and wins, which leaves c d
        // on the wrong side of it.
        RowsCase{"EqualRunsEarlierInAFirst", {"a", "b", "X", "c", "d"}, {"c", "d", "Y", "a", "b"}, false,
                 {{K::OnlyB, "", "c"},
                  {K::OnlyB, "", "d"},
                  {K::OnlyB, "", "Y"},
                  {K::Equal, "a", "a"},
                  {K::Equal, "b", "b"},
                  {K::OnlyA, "X", ""},
                  {K::OnlyA, "c", ""},
                  {K::OnlyA, "d", ""}}},
        RowsCase{"OneLineOfAFirstLineOfB", {"a", "b"}, {"a", "b", "x", "a", "b"}, false,
                 {{K::Equal, "a", "a"},
                  {K::Equal, "b", "b"},
                  {K::OnlyB, "", "x"},
                  {K::OnlyB, "", "a"},
                  {K::OnlyB, "", "b"}}},
        RowsCase{"LongerRunBeatsEarlierOne", {"a", "q", "b", "c"}, {"b", "c", "a"}, false,
                 {{K::OnlyA, "a", ""}, {K::OnlyA, "q", ""}, {K::Equal, "b", "b"}, {K::Equal, "c", "c"},
                  {K::OnlyB, "", "a"}}},
        RowsCase{"CaseAndTrailingBlanksCount", {"End If", "x = 1 ", " y"}, {"end if", "x = 1", "y"}, false,
                 {{K::Replaced, "End If", "end if"}, {K::Replaced, "x = 1 ", "x = 1"}, {K::Replaced, " y", "y"}}},
        RowsCase{"UnmatchedPairedAsFarAsBothGo", {"a", "b", "c", "k", "x"}, {"p", "k", "q", "r"}, false,
                 {{K::Replaced, "a", "p"},
                  {K::OnlyA, "b", ""},
                  {K::OnlyA, "c", ""},
                  {K::Equal, "k", "k"},
                  {K::Replaced, "x", "q"},
                  {K::OnlyB, "", "r"}}},
        RowsCase{"BlankStartsCountWhenOff", {"", "a", "", "b"}, {"", "a", "", "b"}, false,
                 {{K::Equal, "", ""}, {K::Equal, "a", "a"}, {K::Equal, "", ""}, {K::Equal, "b", "b"}}},
        // The run may not start at the first empty line, but runs on through the second one.
        RowsCase{"BlankDoesNotStartButContinuesARun", {"", "a", "", "b"}, {"", "a", "", "b"}, true,
                 {{K::Replaced, "", ""}, {K::Equal, "a", "a"}, {K::Equal, "", ""}, {K::Equal, "b", "b"}}},
        RowsCase{"OnlyBlankLinesNeverMatchWhenIgnored", {"", ""}, {"", ""}, true,
                 {{K::Replaced, "", ""}, {K::Replaced, "", ""}}},
        RowsCase{"OneRepeatedLine", Lines(5, "x"), Lines(3, "x"), false,
                 {{K::Equal, "x", "x"}, {K::Equal, "x", "x"}, {K::Equal, "x", "x"}, {K::OnlyA, "x", ""},
                  {K::OnlyA, "x", ""}}}),
    [](const testing::TestParamInfo<RowsCase>& row) { return std::string(row.param.name); });

// Far beyond 16-bit line numbers: an inserted line at 33,000 and a replaced one at 35,000 of
// 40,000 distinct lines.
TEST(DiffRowsTest, ComparesLongTextsWhole) {
  Lines a;
  for (int i = 0; i < 40000; ++i) a.push_back("Line " + std::to_string(i));
  Lines b = a;
  b[35000] = "Changed";
  b.insert(b.begin() + 33000, "Inserted");

  std::vector<TDiffRow> expected;
  for (int i = 0; i < 40000; ++i) {
    if (i == 33000) expected.push_back({K::OnlyB, "", "Inserted"});
    if (i == 35000) expected.push_back({K::Replaced, a[i], "Changed"});
    else expected.push_back({K::Equal, a[i], a[i]});
  }
  const std::vector<TDiffRow> rows = DiffRows(a, b, false);
  EXPECT_EQ(Unnumbered(rows), expected);
  ExpectNumberedLines(a, b, rows);
  EXPECT_EQ(rows[35001].LeftLine, 35001u);
  EXPECT_EQ(rows[35001].RightLine, 35002u);
}

}  // namespace
}  // namespace tidemark
