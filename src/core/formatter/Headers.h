// Procedure comment headers: the fields taken from a procedure's first line and the expansion
// of one template line. The steps that insert a header are members of TVBSrcFormatter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formatter/TextOps.h"

namespace tidemark {

// A header template made ready for the procedures of a run. Its lines are expanded with %n,
// %a, %d, %p and %r (any letter case) replaced by the procedure's name, the author, the date,
// the parameters and the return clause; any other percent sign stays as it is. The author and
// the date, the same for each procedure, are filled in once.
class THeaderTemplate {
 public:
  // Made again only when the template, the author or the date is not the one it was made of.
  void Prepare(const std::vector<std::string>& tmpl, std::string_view author, std::string_view date);
  std::size_t size() const { return lines_.size(); }
  // Line k of the template, expanded.
  std::string Line(std::size_t k, std::string_view name, std::string_view params, std::string_view returns) const;

 private:
  struct TField {
    std::size_t At;  // where in the line's text the value goes
    char Letter;     // N, P or R
  };
  struct TReadyLine {
    std::string Text;
    std::vector<TField> Fields;
  };
  std::vector<std::string> source_;
  std::string author_;
  std::string date_;
  bool prepared_ = false;
  std::vector<TReadyLine> lines_;
};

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
