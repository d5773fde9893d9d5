// The small text operations every formatting step is built from. Positions are 1-based;
// only the space counts as a blank. Lines are kept whole: nothing here cuts a text.
#pragma once

#include <string>
#include <string_view>

namespace tidemark {

std::string Spaces(int n);
std::string LeftStr(std::string_view s, int n);
std::string RightStr(std::string_view s, int n);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);
std::string UpperCase(std::string_view s);  // Windows-1252 upper-case mapping, accents included
int LeadingBlanks(std::string_view s);
int PosOf(std::string_view sub, std::string_view s);  // an empty sub is never found
int PosFrom(int start, std::string_view s, std::string_view sub);
std::string RepeatText(std::string_view pattern, int n);

// Comments and string literals.
int CommentPos(std::string_view s);
std::string CommentText(std::string_view s);
std::string StripComment(std::string_view s);
std::string RemoveLiterals(std::string_view s);
bool InsideLiteral(int p, std::string_view s);
bool HasLiteral(std::string_view s);

// The same operations as views into s, for the predicates that run on every line of every
// pass and must not allocate.
std::string_view TrimLeftView(std::string_view s);
std::string_view TrimRightView(std::string_view s);
std::string_view TrimView(std::string_view s);
std::string_view StripCommentView(std::string_view s);
char UpperChar(char c);
// UpperCase(s) begins with upper, an upper-cased text; no copy is made.
bool StartsWithUpper(std::string_view s, std::string_view upper);
// PosOf(upper, UpperCase(s)) without the copy.
int PosOfUpper(std::string_view upper, std::string_view s);

}  // namespace tidemark
