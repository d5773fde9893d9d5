// The small text operations every formatting step is built from. Positions are 1-based;
// only the space counts as a blank. Lines are kept whole: nothing here cuts a text.
#pragma once

#include <string>
#include <string_view>

#include "text/Blanks.h"
#include "text/CaseBlind.h"

namespace tidemark {

std::string Spaces(int n);
// s becomes Spaces(n) + TrimLeft(s), in its own storage.
void SetIndent(std::string& s, int n);
std::string LeftStr(std::string_view s, int n);
std::string RightStr(std::string_view s, int n);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);
inline int LeadingBlanks(std::string_view s) { return static_cast<int>(BlanksAtStart(s)); }
int PosOf(std::string_view sub, std::string_view s);  // an empty sub is never found
int PosFrom(int start, std::string_view s, std::string_view sub);
std::string RepeatText(std::string_view pattern, int n);

// Comments and string literals.
int CommentPos(std::string_view s);
std::string CommentText(std::string_view s);
std::string StripComment(std::string_view s);
bool InsideLiteral(int p, std::string_view s);

// The same operations as views into s, for the predicates that run on every line of every
// pass and must not allocate.
// (The trims and the letter-case operations come with text/Blanks.h and text/CaseBlind.h.)
std::string_view StripCommentView(std::string_view s);

}  // namespace tidemark
