// TVisDiff filling two viewers: the colours of each kind of row, equal line counts, and nothing
// done without both viewers.
#include <gtest/gtest.h>

#include <random>

#include "diff/VisDiff.h"

namespace tidemark {
namespace {

// Runs TVisDiff against two viewers that record what they are told instead of drawing it. The
// fixture connects them to the diff, a test calls Execute, and the recorded lines and calls are
// compared with the expected ones. Lines holds the text and colours now shown, while Calls keeps
// the order of the calls and survives Clear. This lets the tests check both the final picture and
// how it was built.
struct ShownLine {
  std::string Text;
  TColor FontColor;
  TColor BackColor;
  bool operator==(const ShownLine&) const = default;
};

class RecordingViewer : public TDiffViewer {
 public:
  std::vector<ShownLine> Lines;
  std::vector<std::string> Calls;

  void Clear() override {
    Lines.clear();
    Calls.push_back("Clear");
  }
  void AddLine(std::string_view text, TColor FontColor, TColor BackColor) override {
    Lines.push_back({std::string(text), FontColor, BackColor});
    // A series of AddLine calls is recorded once, so the expected call list does not depend on how
    // many lines the texts have.
    if (Calls.empty() || Calls.back() != "AddLine") Calls.push_back("AddLine");
  }
  void RecalcRange() override { Calls.push_back("RecalcRange"); }
};

class VisDiffTest : public testing::Test {
 protected:
  RecordingViewer left;
  RecordingViewer right;
  TVisDiff diff;

  void SetUp() override {
    diff.ViewerA = &left;
    diff.ViewerB = &right;
  }
};

TEST_F(VisDiffTest, ColoursEveryKindOfRow) {
  // Rows: equal, replaced, only in A, only in B.
  diff.Execute({"same", "old", "gone", "tail"}, {"same", "new", "tail", "added"}, false);
  // A line found on one side only is blue on yellow there and faces an empty silver line on the
  // other side. "gone" therefore has a silver partner on the right, and "added" one on the left,
  // which brings both viewers to five lines.
  const std::vector<ShownLine> expectedLeft = {{"same", clBlack, clWindow},
                                               {"old", clBlack, clYellow},
                                               {"gone", clBlue, clYellow},
                                               {"tail", clBlack, clWindow},
                                               {"", clBlack, clSilver}};
  const std::vector<ShownLine> expectedRight = {{"same", clBlack, clWindow},
                                                {"new", clBlack, clYellow},
                                                {"", clBlack, clSilver},
                                                {"tail", clBlack, clWindow},
                                                {"added", clBlue, clYellow}};
  EXPECT_EQ(left.Lines, expectedLeft);
  EXPECT_EQ(right.Lines, expectedRight);
}

// Red is in the lowest byte, green in the next and blue in the third. Read as red-green-blue, the
// constants for yellow and blue would give other colours.
TEST_F(VisDiffTest, ColourValuesAreTheSixteenBitLayout) {
  EXPECT_EQ(clYellow, 0x0000FFFFu);  // red 255, green 255, blue 0
  EXPECT_EQ(clBlue, 0x00FF0000u);    // red 0, green 0, blue 255
  EXPECT_EQ(clSilver, 0x00C0C0C0u);  // red, green and blue 192
  EXPECT_EQ(clWindow, 0x80000005u);  // the system window colour, resolved by the viewer
}

// The empty line in the middle must look like any other equal line, not like the filler beside a
// one-sided line.
TEST_F(VisDiffTest, IdenticalTextsShowNoColouredLine) {
  diff.Execute({"a", "", "b"}, {"a", "", "b"}, false);
  ASSERT_EQ(left.Lines.size(), 3u);
  for (const auto* viewer : {&left, &right}) {
    for (const ShownLine& line : viewer->Lines) {
      EXPECT_EQ(line.FontColor, clBlack);
      EXPECT_EQ(line.BackColor, clWindow);
    }
  }
}

TEST_F(VisDiffTest, ReplacesWhatTheViewersShowedAndRecalculatesOnce) {
  left.AddLine("earlier", clBlack, clWindow);
  right.AddLine("earlier", clBlack, clWindow);
  // The setup lines above are recorded too, so the call lists are emptied to leave only what
  // Execute does.
  left.Calls.clear();
  right.Calls.clear();
  diff.Execute({"a"}, {"b", "c"}, false);
  const std::vector<std::string> calls = {"Clear", "AddLine", "RecalcRange"};
  EXPECT_EQ(left.Calls, calls);
  EXPECT_EQ(right.Calls, calls);
  // "a" is paired with "b", and "c" has no partner, so the left viewer gets an empty second line.
  // A count of 2 also shows that "earlier" is gone.
  EXPECT_EQ(left.Lines.size(), 2u);
  EXPECT_EQ(left.Lines.front().Text, "a");
}

TEST_F(VisDiffTest, BothViewersEndWithTheSameNumberOfLines) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> size(0, 30);
  // Lines of zero to three x give only four different texts, one of them empty, so matches and
  // blank lines are frequent.
  std::uniform_int_distribution<int> line(0, 3);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> a(static_cast<std::size_t>(size(random)));
    std::vector<std::string> b(static_cast<std::size_t>(size(random)));
    for (auto& text : a) text = std::string(static_cast<std::size_t>(line(random)), 'x');
    for (auto& text : b) text = std::string(static_cast<std::size_t>(line(random)), 'x');
    diff.Execute(a, b, round % 2 == 0);
    ASSERT_EQ(left.Lines.size(), right.Lines.size());
    // A row takes at most one line from each text, so there can be no fewer rows than the longer
    // text has lines.
    ASSERT_GE(left.Lines.size(), std::max(a.size(), b.size()));
  }
}

TEST_F(VisDiffTest, StoresIgnoreBlankStarts) {
  diff.Execute({"", "a"}, {"", "a"}, true);
  EXPECT_TRUE(diff.IgnoreBlankStarts);
  // Both first lines are empty and equal, yet they form a Replaced row when blanks may not start a
  // run, hence the yellow.
  EXPECT_EQ(left.Lines.front().BackColor, clYellow);  // the empty line started no run
  diff.Execute({"", "a"}, {"", "a"}, false);
  EXPECT_FALSE(diff.IgnoreBlankStarts);
  EXPECT_EQ(left.Lines.front().BackColor, clWindow);
}

// Each viewer is left out in turn. The one still connected must get no call at all, not even
// Clear, so what it showed stays.
TEST_F(VisDiffTest, DoesNothingWithoutBothViewers) {
  left.AddLine("kept", clBlack, clWindow);
  diff.ViewerB = nullptr;
  diff.Execute({"a"}, {"b"}, false);
  ASSERT_EQ(left.Lines.size(), 1u);
  EXPECT_EQ(left.Lines.front().Text, "kept");

  diff.ViewerA = nullptr;
  diff.ViewerB = &right;
  diff.Execute({"a"}, {"b"}, false);
  EXPECT_TRUE(right.Lines.empty());
  EXPECT_TRUE(right.Calls.empty());
}

}  // namespace
}  // namespace tidemark
