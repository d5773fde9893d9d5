/*
 * Holds the embedded keyword list to the fixture word list, and the lookup to whole words in
 * either case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "text/VbKeywords.h"

namespace tidemark {
namespace {

TEST(VbKeywordsTest, EmbeddedListIsTheWordListFile) {
  std::istringstream file(test::ReadFileBytes(test::FixturePath("vb-keywords.txt")));
  std::vector<std::string> words;
  for (std::string line; std::getline(file, line);) {
    // A file with CR LF line ends leaves the CR on the word, which would then match no embedded
    // one.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') words.push_back(line);
  }
  // The final comparison is by position, so the embedded list must itself be in byte order; the
  // file may be in another.
  std::sort(words.begin(), words.end());
  ASSERT_FALSE(words.empty());
  const std::vector<std::string> embedded(VbKeywords().begin(), VbKeywords().end());
  EXPECT_EQ(embedded, words);
}

TEST(VbKeywordsTest, WordsAreFoundWithoutRegardToCase) {
  EXPECT_TRUE(IsVbKeyword("BEEP"));
  EXPECT_TRUE(IsVbKeyword("beep"));
  EXPECT_TRUE(IsVbKeyword("DoEvents"));
  EXPECT_TRUE(IsVbKeyword("ALIAS"));  // first of the list
  EXPECT_TRUE(IsVbKeyword("xor"));    // last of the list
  EXPECT_FALSE(IsVbKeyword("Retry"));
  EXPECT_FALSE(IsVbKeyword("BEEPS"));
  EXPECT_FALSE(IsVbKeyword("BEE"));
  EXPECT_FALSE(IsVbKeyword(""));
}

}  // namespace
}  // namespace tidemark
