// The words of Visual Basic that cannot be line labels: «Beep:» at the start of a line is a
// statement, «Retry:» is a label.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tidemark {

// Upper case, sorted (byte order); the same words as vb-keywords.txt.
std::span<const std::string_view> VbKeywords();

// Whether word is one of them, without regard to letter case.
bool IsVbKeyword(std::string_view word);

// The word at text[i] follows the bang of «rs!Else»: it is a member's name, never a keyword.
// After «Then!» it is not: a keyword is no object.
bool FollowsMemberBang(std::string_view text, std::size_t i);

}  // namespace tidemark
