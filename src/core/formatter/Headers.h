// Procedure comment headers: the fields taken from a procedure's first line and the expansion
// of one template line. The steps that insert a header are members of TVBSrcFormatter.
#pragma once

#include <string>
#include <string_view>

#include "formatter/TextOps.h"

namespace tidemark {

// The template line with %n, %a, %d, %p and %r (any letter case) replaced by the values; any
// other percent sign stays as it is.
std::string ExpandHeaderLine(std::string_view line, std::string_view name, std::string_view author,
                             std::string_view date, std::string_view params, std::string_view returns);

// "Unknown" when the line begins neither with "Private Sub " nor with "Sub ".
std::string SubName(std::string_view line);
// "Unknown" when the line begins neither with "Private Function " nor with "Function ".
std::string FunctionName(std::string_view line);
// What follows the first "(" up to the comment, without its closing parenthesis.
std::string SubParameters(std::string_view line);
// The text inside the outermost parentheses, nested parentheses kept.
std::string FunctionParameters(std::string_view line);
// What follows the last ")" of the code, "As" included.
std::string FunctionReturnClause(std::string_view line);

}  // namespace tidemark
