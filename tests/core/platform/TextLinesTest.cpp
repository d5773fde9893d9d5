#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tidemark {
namespace {

struct TSplitCase {
  std::string bytes;
  std::vector<std::string> lines;
  bool everyLineCRLF;
};

// Each kind of line end alone, mixed, doubled and at the very end: the quick split by line
// feeds must give up on any CR that ends a line alone.
TEST(SplitLineViews, EndsLinesAtEveryKindOfLineEnd) {
  const std::vector<TSplitCase> cases = {
      {"", {}, true},
      {"a", {"a"}, false},
      {"a\r\n", {"a"}, true},
      {"\r\n\r\n", {"", ""}, true},
      {"a\r\nb", {"a", "b"}, false},
      {"a\nb\n", {"a", "b"}, false},
      {"a\r\nb\n", {"a", "b"}, false},
      {"\n", {""}, false},
      {"\r", {""}, false},
      {"a\rb\r", {"a", "b"}, false},
      {"a\r\r\nb\r\n", {"a", "", "b"}, false},
      {"a\n\r\nb\r\n", {"a", "", "b"}, false},
      {"a\r\nb\rc\r\n", {"a", "b", "c"}, false},
      {"a\n\r", {"a", ""}, false},
      {"a\r\n\r", {"a", ""}, false},
      {"\ra\r\n", {"", "a"}, false},
  };
  for (const TSplitCase& c : cases) {
    bool crlf = !c.everyLineCRLF;
    const std::vector<std::string_view> views = SplitLineViews(c.bytes, &crlf);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(crlf, c.everyLineCRLF) << testing::PrintToString(c.bytes);
    EXPECT_EQ(SplitLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace tidemark
