// The words of the Visual Basic statement language, for comparing a module's meaning before and
// after styling: blanks and comments are dropped, a line continued with " _" is one logical line
// with the next, and keywords are equal in any letter case, as Visual Basic reads them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tidemark {

enum class TVbTokenKind {
  Keyword,    // a word of vb-keywords.txt
  Word,       // any other name, as written, with its type suffix
  Number,     // 12, 1.5E3, 10#, &HFF, &O17
  String,     // the literal with its quotes, doubled quotes kept
  Date,       // #1/2/1995#
  Operator,   // = <> ( , . ! and the rest, one token each
  Separator,  // the ":" between statements
  Label,      // a line label («Retry:») or line number at the start of a logical line
};

struct TVbToken {
  TVbTokenKind Kind;
  std::string Text;  // as written
  int Line;          // 1-based physical line it stands on

  // Same kind and text; a keyword in any letter case. The line does not count.
  bool operator==(const TVbToken& other) const;
};

// The token is the keyword upper, given in upper case.
bool IsKeyword(const TVbToken& token, std::string_view upper);

struct TVbLogicalLine {
  int Line;  // 1-based physical line it starts on
  std::vector<TVbToken> Tokens;
};

// The logical lines of lines[first..]; lines without a token (blank, comment) give none. A
// Rem statement gives its keyword and nothing of its text. A comment that ends with " _"
// continues onto the next line, as a statement does.
std::vector<TVbLogicalLine> LexVbLines(const std::vector<std::string>& lines, std::size_t first);

}  // namespace tidemark
