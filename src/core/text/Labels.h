// A line label: a name at the start of a statement line that is not one of the language's
// words, directly followed by a colon that is not the «:=» of a named argument. «Retry:» and
// «Größe:» are labels, «Beep:» is a statement.
#pragma once

#include <cstddef>
#include <string_view>

namespace tidemark {

// The index of the label's colon in code (a line's code without its leading blanks); npos
// when code does not begin with a label.
std::size_t LabelColon(std::string_view code);

// code begins with a line number: digits that no letter, digit or underscore follows. At the
// start of a line the language reads it as the line's label («100 Print x»).
bool BeginsWithLineNumber(std::string_view code);

}  // namespace tidemark
