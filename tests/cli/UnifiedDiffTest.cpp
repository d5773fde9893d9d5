// The hunk ranges of the unified diff, read from the rows' line numbers.
#include "UnifiedDiff.h"

#include <gtest/gtest.h>

namespace tidemark::cli {
namespace {

using Lines = std::vector<std::string>;

TEST(UnifiedDiffTest, RangesOfInsertionsDeletionsAndSeparateHunks) {
  EXPECT_EQ(UnifiedDiff({"a", "b"}, {"a", "x", "b"}, "A", "B"), "--- A\n+++ B\n@@ -1,2 +1,3 @@\n a\n+x\n b\n");
  // A range of no lines names the line before it.
  EXPECT_EQ(UnifiedDiff({"a"}, {}, "A", "B"), "--- A\n+++ B\n@@ -1 +0,0 @@\n-a\n");
  EXPECT_EQ(UnifiedDiff({}, {"a"}, "A", "B"), "--- A\n+++ B\n@@ -0,0 +1 @@\n+a\n");

  Lines a;
  for (int i = 1; i <= 20; ++i) a.push_back(std::to_string(i));
  Lines b = a;
  b.erase(b.begin() + 1);           // 2 taken out
  b.insert(b.begin() + 15, "new");  // before 17
  EXPECT_EQ(UnifiedDiff(a, b, "A", "B"),
            "--- A\n+++ B\n"
            "@@ -1,5 +1,4 @@\n 1\n-2\n 3\n 4\n 5\n"
            "@@ -14,6 +13,7 @@\n 14\n 15\n 16\n+new\n 17\n 18\n 19\n");
}

}  // namespace
}  // namespace tidemark::cli
