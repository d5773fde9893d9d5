#include "project/TextFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "TestSupport.h"

namespace tidemark {
namespace {

using test::TempDir;
using test::WriteFileBytes;

TEST(IsTextChar, AcceptsLettersDigitsLineEndsBlankAndSevenMarks) {
  std::string accepted;
  // The values run upwards, so accepted comes out sorted and one comparison covers both sides: a
  // byte absent from the string, such as the tab, was refused.
  for (int c = 0; c < 256; ++c) {
    if (IsTextChar(static_cast<char>(c))) accepted += static_cast<char>(c);
  }
  EXPECT_EQ(accepted, "\n\r !#'*./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\\abcdefghijklmnopqrstuvwxyz");
}

// The bytes are looked at many at a time: every byte value, at every place of a text shorter
// than one step and of one of a few steps (16 or 32 bytes), and among neighbours of either half
// of the byte range, is told as one at a time would tell it.
TEST(IsTextBytes, TellsEveryByteWhereverItStandsInAWord) {
  for (int value = 0; value < 256; ++value) {
    const auto c = static_cast<char>(value);
    const bool allowed = value >= 32 || c == '\t' || c == '\r' || c == '\n';
    for (const char neighbour : {'x', '\xff', '\x80', ' '}) {
      for (const std::size_t size : {25, 101}) {
        for (std::size_t at = 1; at < size; ++at) {
          std::string bytes = "'" + std::string(size - 1, neighbour);
          bytes[at] = c;
          // The end-of-file mark may end the text.
          const bool endMark = value == 26 && at == size - 1;
          EXPECT_EQ(IsTextBytes(bytes), allowed || endMark) << value << " at " << at << " of " << size << " among " << int(neighbour);
        }
      }
    }
  }
}

TEST(IsTextFile, TestsTheFirstByteAndTheControlBytesOfTheFirstFourKilobytes) {
  TempDir tmp;
  const struct {
    const char* name;
    std::string bytes;
    bool text;
  } cases[] = {
      {"form saved as text", "VERSION 2.00\r\nBegin Form Form1\r\n", true},
      {"comment first", "' module\r\n", true},
      {"blank line first", "\r\nSub Main ()\r\n", true},
      {"binary form", std::string("\xfc\x01\x00\x05", 4), false},
      {"NUL first", std::string("\0Sub", 4), false},
      {"quote first", "\"x\"", false},
      {"tab first", "\tSub Main ()", false},
      {"accented letter first", "\xc9t\xe9", false},
      {"empty file", "", false},
      {"tabs and line ends", "Sub Main ()\r\n\tx = 1\n\ry = 2\r\n", true},
      {"end-of-file mark last", "Sub Main ()\r\n\x1a", true},
      {"end-of-file mark only", "\x1a", false},
      {"end-of-file mark not last", "Sub Main ()\r\n\x1a\r\n", false},
      {"binary form of the first versions", std::string("#\x02\x00\x10" "Form1", 9), false},
      {"escape byte", "x = \"\x1b[0m\"\r\n", false},
      {"control byte at the last tested position", "' " + std::string(4093, 'x') + "\x01", false},
      {"control byte after the first 4 KB", "' " + std::string(4094, 'x') + "\x01", true},
      {"end-of-file mark at 4 KB with more after", "' " + std::string(4093, 'x') + "\x1a" + "x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(tmp / "F", c.bytes);
    EXPECT_EQ(IsTextFile(tmp / "F"), c.text);
  }
  EXPECT_FALSE(IsTextFile(tmp / "missing"));
  EXPECT_FALSE(IsTextFile(tmp.path())) << "a directory";
  ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(IsTextFile(tmp / "pipe")) << "a pipe would block";
}

}  // namespace
}  // namespace tidemark
