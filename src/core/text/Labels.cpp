/*
 * Tells from a line's first characters whether it opens with a name label or a line number.
 */
#include "text/Labels.h"

#include "text/Letters.h"
#include "text/Literals.h"
#include "text/VbKeywords.h"

namespace tidemark {

std::size_t LabelColon(std::string_view code) {
  constexpr std::size_t npos = std::string_view::npos;
  if (code.empty() || !IsLetter(code[0])) return npos;
  std::size_t end = 1;
  while (end < code.size() && IsWordChar(code[end])) ++end;
  // «Retry:» passes with end at 5; «a:=1» stops here, its colon being an argument's.
  if (end == code.size() || code[end] != ':' || IsNamedArgumentColon(code, end)) return npos;
  return IsVbKeyword(code.substr(0, end)) ? npos : end;
}

bool BeginsWithLineNumber(std::string_view code) {
  std::size_t end = 0;
  while (end < code.size() && IsDigit(code[end])) ++end;
  // «100 Print x» stops at 3 and passes; «100a» fails.
  return end > 0 && (end == code.size() || !IsWordChar(code[end]));
}

}  // namespace tidemark
