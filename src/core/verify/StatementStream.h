// A module's statements in one canonical form, so that two texts that differ only in what
// styling may change give the same stream: one statement after the other whatever separates
// them (a colon or a line end), a single-line If as the block If it stands for, one declaration
// per Dim, ReDim, Global, Static or Const, and a Next per loop it closes, without the loop's
// name when that name is the one Visual Basic would take anyway.
#pragma once

#include <string>
#include <vector>

#include "verify/VbLexer.h"

namespace tidemark {

struct TVbStatement {
  int Line;  // the physical line of its first token
  std::vector<TVbToken> Tokens;
};

std::vector<TVbStatement> CanonicalStatements(const std::vector<TVbLogicalLine>& lines);

// The statement as a reader would write it, for messages.
std::string StatementText(const TVbStatement& statement);

}  // namespace tidemark
