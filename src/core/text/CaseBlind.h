// Letter case as the language ignores it: Windows-1252 capitals, accented letters included.
#pragma once

#include <string>
#include <string_view>

namespace tidemark {

char UpperChar(char c);
std::string UpperCase(std::string_view s);
// a and b are the same text in any letter case.
bool SameText(std::string_view a, std::string_view b);
// UpperCase(s) begins with upper, an upper-cased text; no copy is made.
bool StartsWithUpper(std::string_view s, std::string_view upper);
// The 1-based position of upper in UpperCase(s), 0 when absent; no copy is made.
int PosOfUpper(std::string_view upper, std::string_view s);

}  // namespace tidemark
