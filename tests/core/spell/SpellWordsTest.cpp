// What the engine takes for a word, and the character sets at its edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spell/SpellWords.h"
#include "spell/Win1252.h"

namespace tidemark {
namespace {

// Walks a text with NextWord, resuming each time just behind the word found, until no word is
// left; the word tests compare the resulting list with the one expected. The same kind of text is
// read with all rules on and with none, which shows what the rules drop. The remaining tests take
// Windows-1252 text to UTF-8 and back, and expect an empty result for UTF-8 that has no
// counterpart or is malformed.
std::vector<std::string> WordsOf(std::string_view text, const TWordRules& rules) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (const auto w = NextWord(text, at, rules)) {
    words.emplace_back(text.substr(w->Start, w->Length));
    at = w->Start + w->Length;
  }
  return words;
}

TEST(SpellWords, SourceTextWordsLeaveCodeAlone) {
  const TWordRules source{true, true, true};
  struct Row {
    const char* name;
    std::string_view text;
    std::vector<std::string> words;
  };
  // Some literals are split after a hex escape because the escape takes in every hex digit that
  // follows: \xDF directly before an e would be read as one number too large for a char. \xD7 is
  // the multiplication sign, above 127 but no letter.
  const Row rows[] = {
      {"apostrophes inside a word belong to it", " don't touch 'quoted' users' files",
       {"don't", "touch", "quoted", "users", "files"}},
      {"numbers and words with digits", "retry 3 times on COM2 or file2", {"retry", "times", "on", "or"}},
      {"identifiers with underscores or an inner capital", "call MAX_LEN, strName and OpenFile", {"call", "and"}},
      {"words in capitals, but not one capital letter", "NOTE: I said OK", {"I", "said"}},
      {"punctuation and accelerators separate", "&File|Save-as...(now)", {"File", "Save", "as", "now"}},
      {"Windows-1252 letters are letters", "Gr\xF6\xDF" "e na\xEFve \x8A" "ek \xD7 x", {"Gr\xF6\xDF" "e", "na\xEFve", "\x8A" "ek", "x"}},
      {"nothing but blanks and signs", "   -- ** 42 ''  ", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(WordsOf(row.text, source), row.words) << row.name;
}

TEST(SpellWords, WithoutRulesEveryTokenWithALetterIsAWord) {
  // With all rules on, each of these four words would be dropped; 42 is left out even without
  // rules because it has no letter.
  EXPECT_EQ(WordsOf("file2 MAX_LEN strName OK 42", TWordRules{}),
            (std::vector<std::string>{"file2", "MAX_LEN", "strName", "OK"}));
}

TEST(Win1252, EveryByteGoesToUtf8AndBack) {
  std::string all;
  for (int c = 1; c < 256; ++c) {
    // Windows-1252 assigns no character to these five bytes, so the round trip is checked for the
    // other 250 nonzero ones.
    if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) all += static_cast<char>(c);
  }
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
  // \xE9 has the same number in Unicode, but \x80 is the euro sign, U+20AC, so bytes from \x80 to
  // \x9F cannot simply be taken as code points.
  EXPECT_EQ(Win1252ToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(Win1252, TextsItCannotHoldAreRefused) {
  EXPECT_FALSE(Utf8ToWin1252("\xE4\xB8\xAD"));  // a CJK character
  EXPECT_FALSE(Utf8ToWin1252("caf\xC3"));       // cut in the middle of a character
  // The byte \xFF occurs nowhere in valid UTF-8.
  EXPECT_FALSE(Utf8ToWin1252("\xFF"));
}

}  // namespace
}  // namespace tidemark
