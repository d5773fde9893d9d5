// The predicates that choose the rewriting step for a line (the kind a line begins with is
// text/StatementKind.h). No tokenizer: fixed keyword prefixes on trimmed copies.
#pragma once

#include <string>
#include <string_view>

#include "text/Blanks.h"
#include "text/Literals.h"
#include "text/StatementKind.h"

namespace tidemark {

bool IsCommentLine(std::string_view s);
// A colon outside literals in the line's trimmed code before its comment (CodeOf), and the code
// does not end with one.
bool IsMultiStatementCode(std::string_view code);
bool IsSingleLineIf(std::string_view s);
// The same for code that holds no comment (the line's code before its comment).
bool IsSingleLineIfCode(std::string_view code);
bool IsForStatement(std::string_view s);
bool IsNextStatement(std::string_view s);
// Some statement of code may be a For or a Next: one begins the code or follows a colon, and
// there stands an F or an N. Every colon counts, in a literal or not, so that most lines are
// told without the statement scan.
inline bool BeginsForOrNext(char c) { return c == 'F' || c == 'f' || c == 'N' || c == 'n'; }
inline bool MayHoldLoopStatement(std::string_view code) {
  for (std::size_t at = BlanksAtStart(code); at < code.size();) {
    if (BeginsForOrNext(code[at])) return true;
    const std::size_t colon = code.find(':', at);
    if (colon == std::string_view::npos) return false;
    at = colon + 1 + BlanksAtStart(code.substr(colon + 1));
  }
  return false;
}
// The same for code without a colon, whose only statement is the first, read from its first
// character that is no blank.
inline bool FirstStatementMayBeLoop(std::string_view code) { return !code.empty() && BeginsForOrNext(code[0]); }
std::string_view ForVariable(std::string_view s);  // a part of s
// A Dim, ReDim, Global or Static line declaring variables: a member of a Dim-As group.
bool DeclaresVariables(std::string_view s);
// The first two letters of t, which begins with its first non-blank character, may begin
// Dim, ReDim, Global or Static: DeclaresVariables holds for no other line, and most lines are
// told so (Do, Sub, Select and Set by the second).
inline bool MayDeclareVariables(std::string_view t) {
  if (t.size() < 2) return false;
  char second = 0;
  switch (t[0] | 0x20) {
    case 'd': second = 'i'; break;
    case 'r': second = 'e'; break;
    case 'g': second = 'l'; break;
    case 's': second = 't'; break;
    default: return false;
  }
  return (t[1] | 0x20) == second;
}

}  // namespace tidemark
