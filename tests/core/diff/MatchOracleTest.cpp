// The fast matcher against the direct one: the same matches, so the same rows, on many random and
// structured pairs of texts, with and without IgnoreBlankStarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>

#include "diff/DiffRows.h"
#include "LineMatcherDirect.h"
#include "diff/LineHash.h"
#include "diff/LineMatcher.h"

namespace tidemark {
namespace {

using Lines = std::vector<std::string>;

class MatchOracleTest : public testing::Test {
 protected:
  std::mt19937 random{20240611};

  // Gives 0 to n - 1. n must be at least 1, since n - 1 would wrap round to the largest value for
  // 0; callers with a possibly empty text therefore pass size + 1.
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }

  // Lines drawn from `distinct` texts, about one in blankEvery empty.
  std::string Line(std::size_t distinct, std::size_t blankEvery) {
    // 0 switches empty lines off, and 1 makes every line empty, because Below(1) can only give 0.
    if (blankEvery > 0 && Below(blankEvery) == 0) return "";
    std::string line = "l";
    line += std::to_string(Below(distinct));
    return line;
  }

  Lines Text(std::size_t size, std::size_t distinct, std::size_t blankEvery) {
    Lines text;
    for (std::size_t i = 0; i < size; ++i) text.push_back(Line(distinct, blankEvery));
    return text;
  }

  // A few insertions, deletions and replacements, with lines old and new.
  Lines Edited(Lines text, std::size_t edits, std::size_t distinct, std::size_t blankEvery) {
    for (std::size_t e = 0; e < edits; ++e) {
      // The position may be one past the last line. An insertion then appends, while a deletion or
      // replacement does nothing, so the number of edits is an upper limit.
      const std::size_t at = Below(text.size() + 1);
      switch (Below(3)) {
        case 0:
          // The doubled range mixes known and new lines: with distinct 3 the source has l0 to l2,
          // and this can also give l3 to l5, which match nothing in it.
          text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), Line(distinct * 2, blankEvery));
          break;
        case 1:
          if (at < text.size()) text.erase(text.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        default:
          if (at < text.size()) text[at] = Line(distinct * 2, blankEvery);
          break;
      }
    }
    return text;
  }

  Lines MovedBlock(Lines text) {
    if (text.size() < 2) return text;
    const std::size_t first = Below(text.size());
    // The block has at least one line and may reach the end of the text. If it takes the whole
    // text, nothing is left after the erase and the only place to put it back is 0.
    const std::size_t length = 1 + Below(text.size() - first);
    // The lines are copied first, because the erase below destroys them in the text.
    Lines block(text.begin() + static_cast<std::ptrdiff_t>(first),
                text.begin() + static_cast<std::ptrdiff_t>(first + length));
    text.erase(text.begin() + static_cast<std::ptrdiff_t>(first),
               text.begin() + static_cast<std::ptrdiff_t>(first + length));
    // The position counts in the shortened text. It may be the old place again, which leaves the
    // text as it was.
    const std::size_t to = Below(text.size() + 1);
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(to), block.begin(), block.end());
    return text;
  }

  static void ExpectSameAsDirect(const Lines& a, const Lines& b) {
    for (const bool ignoreBlankStarts : {false, true}) {
      const auto fast = MatchLines(a, b, ignoreBlankStarts);
      const auto direct = MatchLinesDirect(a, b, ignoreBlankStarts);
      ASSERT_EQ(fast, direct) << Describe(a, b, ignoreBlankStarts);
      const auto rows = DisplayOptimalDiff(a, b, fast);
      ASSERT_EQ(rows, DisplayOptimalDiff(a, b, direct));
      ExpectRowsHoldBothTexts(a, b, rows);
      if (!ignoreBlankStarts) {
        const auto changed = std::count_if(rows.begin(), rows.end(),
                                           [](const TDiffRow& row) { return row.Kind != TDiffKind::Equal; });
        const std::vector<std::string_view> viewsA(a.begin(), a.end());
        const std::vector<std::string_view> viewsB(b.begin(), b.end());
        ASSERT_EQ(ChangedRowCount(viewsA, viewsB), static_cast<std::size_t>(changed)) << Describe(a, b, false);
        TLines styled;
        for (const std::string& line : b) styled.push_back({line, NewChangedMark()});
        ASSERT_EQ(ChangedRowCount(viewsA, styled), static_cast<std::size_t>(changed)) << Describe(a, b, false);
      }
    }
  }

  // Rebuilds both texts from the rows: the left one from every row but OnlyB, the right one from
  // every row but OnlyA. A lost, doubled or reordered line shows up as a difference at the end.
  static void ExpectRowsHoldBothTexts(const Lines& a, const Lines& b, const std::vector<TDiffRow>& rows) {
    Lines left;
    Lines right;
    for (const TDiffRow& row : rows) {
      if (row.Kind != TDiffKind::OnlyB) {
        left.push_back(row.Left);
      } else {
        ASSERT_EQ(row.Left, "");
      }
      if (row.Kind != TDiffKind::OnlyA) {
        right.push_back(row.Right);
      } else {
        ASSERT_EQ(row.Right, "");
      }
      // The reverse is not required: two empty lines with the same text can form a Replaced row
      // when blank starts are ignored.
      if (row.Kind == TDiffKind::Equal) {
        ASSERT_EQ(row.Left, row.Right);
      }
    }
    ASSERT_EQ(left, a);
    ASSERT_EQ(right, b);
  }

  static std::string Describe(const Lines& a, const Lines& b, bool ignoreBlankStarts) {
    std::string text = ignoreBlankStarts ? "IgnoreBlankStarts on\nA:" : "IgnoreBlankStarts off\nA:";
    // Only the first 20 characters are shown, which keeps a failure readable for lines of a
    // thousand characters.
    for (const auto& line : a) text += " [" + line.substr(0, 20) + "]";
    text += "\nB:";
    for (const auto& line : b) text += " [" + line.substr(0, 20) + "]";
    return text;
  }
};

TEST_F(MatchOracleTest, RandomTextsOfFewDistinctLines) {
  for (int round = 0; round < 600; ++round) {
    // With one to four different lines, many runs have equal length, so the tie rules decide most
    // of the result. Either text may also come out empty.
    const std::size_t distinct = 1 + Below(4);
    const Lines a = Text(Below(40), distinct, round % 3 == 0 ? 3 : 0);
    const Lines b = Text(Below(40), distinct, round % 3 == 0 ? 3 : 0);
    ExpectSameAsDirect(a, b);
  }
}

TEST_F(MatchOracleTest, RandomTextsOfManyDistinctLines) {
  for (int round = 0; round < 300; ++round) {
    ExpectSameAsDirect(Text(Below(80), 30, 6), Text(Below(80), 30, 6));
  }
}

TEST_F(MatchOracleTest, LongEqualRunsWithAFewEdits) {
  for (int round = 0; round < 300; ++round) {
    // Three different lines give many competing runs; forty give mostly unambiguous ones.
    const std::size_t distinct = round % 2 == 0 ? 3 : 40;
    const Lines a = Text(20 + Below(100), distinct, 5);
    ExpectSameAsDirect(a, Edited(a, 1 + Below(6), distinct, 5));
  }
}

TEST_F(MatchOracleTest, MovedBlocks) {
  for (int round = 0; round < 300; ++round) {
    const std::size_t distinct = round % 2 == 0 ? 4 : 50;
    const Lines a = Text(2 + Below(80), distinct, 7);
    const Lines moved = MovedBlock(a);
    ExpectSameAsDirect(a, round % 3 == 0 ? Edited(moved, 2, distinct, 7) : moved);
  }
}

// Whole blocks repeated, as in modules made from one another: the runs that start at a line are
// many and long, so both the lines of B and the sorted suffixes to look through are more than a
// few, and the runs found first split the texts into many small ranges.
TEST_F(MatchOracleTest, RepeatedBlocks) {
  for (int round = 0; round < 40; ++round) {
    const std::size_t distinct = round % 3 == 0 ? 2 : 12;
    const Lines block = Text(8 + Below(40), distinct, round % 2 == 0 ? 4 : 0);
    Lines a;
    for (std::size_t copy = 0, copies = 3 + Below(10); copy < copies; ++copy) {
      a.insert(a.end(), block.begin(), block.end());
    }
    ExpectSameAsDirect(a, Edited(round % 4 == 0 ? MovedBlock(a) : a, 1 + Below(8), distinct, 4));
  }
}

// Most lines changed, as a restyled module's are: the lines that one text holds alone come in
// blocks of every length, at the ends too, between the few runs of lines both hold.
TEST_F(MatchOracleTest, MostLinesHeldByOneTextAlone) {
  for (int round = 0; round < 300; ++round) {
    const std::size_t distinct = round % 2 == 0 ? 3 : 30;
    const Lines a = Text(Below(90), distinct, 5);
    Lines b = a;
    const std::size_t keepEvery = 2 + Below(5);
    for (auto& line : b) {
      if (Below(keepEvery) != 0) line.insert(0, "  ");
    }
    ExpectSameAsDirect(a, round % 3 == 0 ? Edited(b, 1 + Below(4), distinct, 5) : b);
  }
}

// Texts long enough that the line table grows while numbering them, and that the matcher lets its
// storage go after them, each followed by a short pair in what is left.
TEST_F(MatchOracleTest, LongTextsOfManyDistinctLines) {
  for (const std::size_t distinct : {1 << 20, 40}) {
    const Lines a = Text(9'000, distinct, 50);
    ExpectSameAsDirect(a, Edited(MovedBlock(a), 20, distinct, 50));
    // Long stretches of lines that one text alone holds, as in a restyled module.
    Lines b = a;
    for (std::size_t i = 1'000; i < 1'400; ++i) b[i] = "new " + std::to_string(i);
    b.erase(b.begin() + 5'000, b.begin() + 5'300);
    ExpectSameAsDirect(a, b);
    const Lines small(a.begin(), a.begin() + 60);
    ExpectSameAsDirect(small, Edited(small, 4, distinct, 5));
  }
}

TEST_F(MatchOracleTest, OneSideEmpty) {
  for (int round = 0; round < 20; ++round) {
    const Lines text = Text(Below(30), 3, 4);
    ExpectSameAsDirect(text, {});
    ExpectSameAsDirect({}, text);
  }
}

TEST_F(MatchOracleTest, MostlyBlankLines) {
  for (int round = 0; round < 200; ++round) {
    Lines a(10 + Below(60), "");
    // At most three lines get text, and fewer if a position is drawn twice. The second argument 0
    // keeps these lines from being empty.
    for (std::size_t k = Below(4); k > 0; --k) a[Below(a.size())] = Line(3, 0);
    // The final 1 makes every inserted or replacing line empty, so the edits only shift, add or
    // remove blanks.
    ExpectSameAsDirect(a, Edited(a, 1 + Below(4), 3, 1));
  }
}

// Lines of every length up to three words, alike but for one byte: the lines are told apart by
// their bytes, however a length falls into words.
TEST_F(MatchOracleTest, ShortLinesDifferingInOneByte) {
  Lines pool;
  for (std::size_t length = 0; length <= 24; ++length) {
    pool.emplace_back(length, 'v');
    for (std::size_t at = 0; at < length; ++at) {
      pool.emplace_back(length, 'v');
      pool.back()[at] = 'w';
    }
  }
  for (int round = 0; round < 100; ++round) {
    Lines a;
    for (std::size_t i = 0, n = 5 + Below(40); i < n; ++i) a.push_back(pool[Below(round % 2 == 0 ? 40 : pool.size())]);
    Lines b = a;
    for (std::size_t k = Below(6); k > 0; --k) b[Below(b.size())] = pool[Below(pool.size())];
    ExpectSameAsDirect(a, b);
  }
}

// Other lines with the hash of a line of sixteen bytes, built from how such a line is hashed (its
// two words, each multiplied): the table takes lines of A with one hash and length as one until
// it sees that it must not, so these make it fall back on comparing every line.
TEST_F(MatchOracleTest, LinesWhoseHashesCollide) {
  constexpr std::uint64_t kFirst = 0x9E3779B97F4A7C15;
  constexpr std::uint64_t kSecond = 0xC2B2AE3D27D4EB4F;
  std::uint64_t inverse = kFirst;  // of kFirst modulo 2^64, by Newton's steps
  for (int step = 0; step < 6; ++step) inverse *= 2 - kFirst * inverse;
  const auto word = [](const std::string& line, std::size_t at) {
    std::uint64_t w;
    std::memcpy(&w, line.data() + at, 8);
    return w;
  };
  const auto colliding = [&](const std::string& line, char last) {
    std::string other = line;
    other[15] = last;
    const std::uint64_t hash = (16 * kSecond ^ word(line, 0)) * kFirst ^ word(line, 8) * kSecond;
    const std::uint64_t first = ((hash ^ word(other, 8) * kSecond) * inverse) ^ 16 * kSecond;
    std::memcpy(other.data(), &first, 8);
    return other;
  };
  Lines pool;
  for (const std::string line : {"    Total = 0   ", "    Next i      "}) {
    pool.push_back(line);
    for (const char last : {'x', 'y'}) {
      pool.push_back(colliding(line, last));
      ASSERT_NE(pool.back(), line);
      ASSERT_EQ(HashOf(pool.back()), HashOf(line));
    }
  }
  pool.push_back("End Sub");
  // B holds either any of them, which it finds to collide, or only the lines A has first, so that
  // A's others are told apart by their bytes alone.
  const Lines firsts = {pool[0], pool[3], pool[6]};
  for (int round = 0; round < 200; ++round) {
    Lines a = round % 2 == 0 ? Lines() : firsts;
    Lines b;
    for (std::size_t i = Below(30); i > 0; --i) a.push_back(pool[Below(pool.size())]);
    for (std::size_t i = Below(30); i > 0; --i) b.push_back(round % 2 == 0 ? pool[Below(pool.size())] : firsts[Below(3)]);
    ExpectSameAsDirect(a, b);
  }
}

TEST_F(MatchOracleTest, LongLinesDifferingAtTheirLastCharacter) {
  for (int round = 0; round < 50; ++round) {
    Lines a;
    for (std::size_t i = 0, n = 5 + Below(30); i < n; ++i) a.push_back(std::string(1000, 'v') + Line(3, 0));
    Lines b = a;
    for (auto& line : b) {
      // The changed line shares its first 1,001 characters with the original, so a comparison that
      // stops early would take the two for equal.
      if (Below(4) == 0) line.back() = 'X';
    }
    ExpectSameAsDirect(a, b);
  }
}

}  // namespace
}  // namespace tidemark
