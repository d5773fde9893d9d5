// The words of Visual Basic that cannot be line labels: «Beep:» at the start of a line is a
// statement, «Retry:» is a label.
#pragma once

#include <span>
#include <string_view>

namespace tidemark {

// Upper case, sorted (byte order); the same words as vb-keywords.txt.
std::span<const std::string_view> VbKeywords();

// Whether word is one of them, without regard to letter case.
bool IsVbKeyword(std::string_view word);

}  // namespace tidemark
