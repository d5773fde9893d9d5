#include "formatter/StatementParts.h"

#include <string>

#include "formatter/Statement.h"
#include "formatter/TextOps.h"
#include "text/HoldsAnyOf.h"
#include "text/Letters.h"
#include "text/Literals.h"
#include "text/VbKeywords.h"

namespace tidemark {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The word (given in upper case) stands at the start of t, whole.
bool BeginsWithWord(std::string_view t, std::string_view word) {
  return StartsWithUpper(t, word) && (t.size() == word.size() || !IsWordChar(t[word.size()]));
}

// Where a whole word may begin: after no word character, or after a number, which ends where
// its digits do («10Else» is 10 and Else, as Visual Basic reads it; «x10Else» is one name);
// never after the bang of a member.
bool WordMayBeginAt(std::string_view code, std::size_t i) {
  if (FollowsMemberBang(code, i)) return false;
  if (i == 0 || !IsWordChar(code[i - 1])) return true;
  std::size_t digits = i;
  while (digits > 0 && IsDigit(code[digits - 1])) --digits;
  return digits < i && (digits == 0 || !IsWordChar(code[digits - 1]));
}

}  // namespace

std::string_view CodeOf(std::string_view s) { return CodeOf(s, CommentStart(s)); }


std::size_t FindWord(std::string_view code, std::string_view word, std::size_t from) {
  // Only the places that hold the word in any letter case and those that may begin a literal
  // need a look, each kind found many at a time and looked for again only once passed; at a
  // word, only what stands around it is tested. Most searches find no such place at all, and
  // need no look for a literal.
  std::size_t match = FindCaseBlind(code, from, word);
  if (match == npos) return npos;
  std::size_t literal = FindAnyOf(code, from, '"', '#', '"', '#');
  for (std::size_t i = from;;) {
    if (literal != npos && literal < i) literal = FindAnyOf(code, i, '"', '#', '"', '#');
    if (match != npos && match < i) match = FindCaseBlind(code, i, word);
    if (match == npos) return npos;
    if (literal < match) {
      const std::size_t end = LiteralEnd(code, literal);
      i = end == literal ? literal + 1 : end;
    } else if (BeginsWithWord(code.substr(match), word) && WordMayBeginAt(code, match)) {
      return match;
    } else {
      i = match + 1;
    }
  }
}

bool BeginsWithWholeWord(std::string_view code, std::string_view word) {
  // The word's first letter begins no literal: the scan would test index 0 first.
  return BeginsWithWord(code, word) && WordMayBeginAt(code, 0);
}

bool IsTrueSingleLineIf(std::string_view s) { return SingleLineIfThen(CodeOf(s)) != npos; }

std::size_t SingleLineIfThen(std::string_view code) { return IsSingleLineIfCode(code) ? SingleLineIfCodeThen(code) : npos; }

std::size_t SingleLineIfCodeThen(std::string_view code) {
  if (!BeginsWithWholeWord(code, "IF")) return npos;
  const std::size_t then = FindWord(code, "THEN", 0);
  // «If a: Then x = 1» is an If without Then, which the colon ends, and a statement beginning
  // with Then.
  const bool thenPart = then != npos && !TrimView(code.substr(then + 4)).empty();
  if (!thenPart) return npos;
  // Most conditions hold no colon at all, and are told so without the literal scan.
  const std::string_view condition = code.substr(0, then);
  return condition.find(':') == npos || StatementColon(condition, 0) == npos ? then : npos;
}

bool TakesTheRest(std::string_view code) {
  const std::string_view t = TrimLeftView(code);
  // Only a piece that begins with If or Rem is looked at further: each piece of a long line is
  // tested, and the tests must not read the rest of the line.
  return (BeginsWithWord(t, "IF") && IsTrueSingleLineIf(t)) || BeginsWithWord(t, "REM");
}

std::size_t StatementColon(std::string_view code, std::size_t from) {
  return FindCharOutsideLiterals(code, from, ':', [&](std::size_t i) { return !IsNamedArgumentColon(code, i); });
}

std::size_t ListComma(std::string_view code, std::size_t from) {
  // Only the commas, the parentheses and the quotes are looked at, found many at a time: a date
  // literal holds none of them, so only a string can hide one.
  int depth = 0;
  for (std::size_t i = from;;) {
    const std::size_t at = FindAnyOf(code, i, ',', '(', ')', '"');
    if (at == npos) return npos;
    if (code[at] == '"') {
      i = LiteralEnd(code, at);
      continue;
    }
    if (code[at] == '(') {
      ++depth;
    } else if (code[at] == ')' && depth > 0) {
      --depth;
    } else if (code[at] == ',' && depth == 0) {
      return at;
    }
    i = at + 1;
  }
}

int LoopsClosedBy(std::string_view nextStatement) {
  // Most hold no comma at all: one loop, told without the list scan.
  if (nextStatement.find(',') == npos) return 1;
  int closed = 1;
  for (std::size_t c = ListComma(nextStatement, 0); c != npos; c = ListComma(nextStatement, c + 1)) ++closed;
  return closed;
}

TLoopCount CountLoops(std::string_view s) {
  TLoopCount count;
  ForEachStatement(CodeOf(s), [&](std::string_view statement) {
    if (IsForStatement(statement)) {
      ++count.opened;
    } else if (IsNextStatement(statement)) {
      count.closed += LoopsClosedBy(statement);
    }
  });
  return count;
}

bool ClosesOwnLoop(std::string_view s) {
  const TLoopCount count = CountLoops(s);
  // «For i = 1 To 2: For j = 1 To 2: Next j» counts 2 opened and 1 closed, so a loop stays open
  // and the result is false.
  return count.opened > 0 && count.closed >= count.opened;
}

}  // namespace tidemark
