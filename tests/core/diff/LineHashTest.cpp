// The byte comparison and the hash of the matcher's line table, by every length that falls
// differently into words and every place one differing byte can take.
#include <gtest/gtest.h>

#include <string>

#include "diff/LineHash.h"

namespace tidemark {
namespace {

TEST(LineHashTest, OneDifferingByteIsSeenWhereverItLies) {
  for (std::size_t length = 0; length <= 72; ++length) {
    // Copies at other offsets, so that no word lies on the same boundary in both.
    const std::string line(length, 'v');
    const std::string other = "xyz" + line;
    const char* copy = other.data() + 3;
    EXPECT_TRUE(SameBytes(line.data(), copy, length)) << length;
    EXPECT_EQ(HashOf(line), HashOf({copy, length})) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = "x" + line;
      changed[1 + at] = 'w';
      EXPECT_FALSE(SameBytes(line.data(), changed.data() + 1, length)) << length << " at " << at;
      EXPECT_FALSE(SameBytes(changed.data() + 1, line.data(), length)) << length << " at " << at;
    }
  }
}

}  // namespace
}  // namespace tidemark
