// The parts of a line that the rewriting steps must respect so that no split changes what the
// program does: the colons that separate statements, the commas that separate the items of a
// declaration, a leading line label, a line continuation, the true single-line If, and the
// loops that a line opens and closes. Indices are 0-based; npos means none.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/Blanks.h"
#include "text/Continuation.h"
#include "text/HoldsAnyOf.h"
#include "text/Labels.h"

namespace tidemark {

// The code of s: the line without its comment and its surrounding blanks.
std::string_view CodeOf(std::string_view s);
// The same for a line whose comment begins at index comment (CommentStart(s)). Inline: the
// splits ask it of every line they may take.
inline std::string_view CodeOf(std::string_view s, std::size_t comment) { return TrimView(s.substr(0, comment)); }

// IsSingleLineIf holds, the first word is If, and a whole-word Then outside string literals,
// with no statement colon before it, has a statement after it. «Iffy = ThenValue + 1» is none.
bool IsTrueSingleLineIf(std::string_view s);
// The index of that Then in code (CodeOf of the line); npos when code is no true single-line If.
std::size_t SingleLineIfThen(std::string_view code);
// The same for code that IsSingleLineIfCode has taken already.
std::size_t SingleLineIfCodeThen(std::string_view code);

// Which splits are on, for MaySplit.
struct TSplitsOn {
  bool Lists = false;       // of declarations or of constants
  bool Ifs = false;         // of single-line Ifs
  bool Statements = false;  // of statements
};

// A split that is on may take the line whose text without its indentation is t: it is no
// comment line, and holds a comma or a colon, or begins with an I. Any other line every split
// leaves whole, so this is all that most lines need; it is asked of every line.
inline bool MaySplit(std::string_view t, TSplitsOn on) {
  if (t.empty() || t[0] == '\'') return false;
  return (on.Ifs && (t[0] | 0x20) == 'i') ||
         (on.Lists && on.Statements ? HoldsAnyOf<',', ':'>(t)
          : on.Lists                ? HoldsAnyOf<','>(t)
                                    : on.Statements && HoldsAnyOf<':'>(t));
}

// The scans below start at from outside any literal: from is 0 or just past what a scan of the
// same code found, so that a line of many statements is read once.

// The first whole word equal to word (given in upper case) at or after from, outside
// literals, without regard to letter case.
std::size_t FindWord(std::string_view code, std::string_view word, std::size_t from);

// FindWord(code, word, 0) == 0 without the scan of the rest: code begins with the whole word.
bool BeginsWithWholeWord(std::string_view code, std::string_view word);

// The first colon at or after from that separates statements: outside literals and not the
// colon of a named argument («Format:=vbCFDIB»).
std::size_t StatementColon(std::string_view code, std::size_t from);

// The first comma at or after from that separates list items: outside literals and outside
// parentheses (a stray ")" never takes the depth below 0).
std::size_t ListComma(std::string_view code, std::size_t from);

// Code (from a line label's colon on, or from the start) takes the rest of the line as one
// statement: a true single-line If, whose colons are its own, or a Rem.
bool TakesTheRest(std::string_view code);

// Calls f with each statement of code in turn: the pieces between the colons that separate
// statements, a single-line If or a Rem taking the rest of the line.
template <class F>
void ForEachStatement(std::string_view code, F f) {
  // Most lines hold no colon at all: one statement, found without the scan.
  if (code.find(':') == std::string_view::npos) {
    f(code);
    return;
  }
  for (std::size_t start = 0; start <= code.size();) {
    const std::string_view rest = code.substr(start);
    const std::size_t colon = TakesTheRest(rest) ? std::string_view::npos : StatementColon(code, start);
    if (colon == std::string_view::npos) {
      f(rest);
      break;
    }
    f(code.substr(start, colon - start));
    start = colon + 1;
  }
}

// The loops a Next statement closes: «Next j, i» closes two.
int LoopsClosedBy(std::string_view nextStatement);

struct TLoopCount {
  int opened = 0;  // For statements
  int closed = 0;  // loops closed by Next statements: «Next j, i» closes two
};

// The loops opened and closed by the statements of s's code; a single-line If opens and closes
// none, whatever it holds.
TLoopCount CountLoops(std::string_view s);

// s opens a loop (it begins with a For) whose Next stands on the same line.
bool ClosesOwnLoop(std::string_view s);

}  // namespace tidemark
