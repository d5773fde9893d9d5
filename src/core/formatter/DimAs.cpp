// Dim-As alignment (pass 1): the "As" of a group of consecutive declaration lines put into one
// column once a line that is no declaration closes the group.
#include <algorithm>

#include "formatter/TextOps.h"
#include "text/Literals.h"
#include "formatter/VBSrcFmt.h"

namespace tidemark {

namespace {

// The position of the blank before the first " As " of t's code: an " as " in the comment or
// in a string literal is text, and padding it would change what the program prints. One scan
// stops at the comment, where the code was to be cut and its blanks dropped first.
int AsPosition(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    switch (t[i]) {
      case '\'':
        return 0;
      case '"':
      case '#': {
        const std::size_t end = LiteralEnd(t, i);
        i = end == i ? i + 1 : end;
        break;
      }
      case ' ':
        if (StartsWithUpper(t.substr(i), " AS ")) {
          // Its last blank is code only when code follows: blanks and a comment would be cut.
          const std::size_t next = t.find_first_not_of(' ', i + 4);
          return next != std::string_view::npos && t[next] == '\'' ? 0 : static_cast<int>(i) + 1;
        }
        ++i;
        break;
      default:
        ++i;
        break;
    }
  }
  return 0;
}

// «Dim», a blank and more than blanks: what DeclaresVariables tells most declarations by,
// without reading their words.
bool IsDimLine(std::string_view t) {
  return t.size() > 4 && (t[0] | 0x20) == 'd' && (t[1] | 0x20) == 'i' && (t[2] | 0x20) == 'm' && t[3] == ' ' &&
         TrimRightView(t).size() > 4;
}

}  // namespace

void TVBSrcFormatter::GroupDeclaration(std::string_view statement) {
  if (IsDimLine(statement) || DeclaresVariables(statement)) {
    ++DimGroupCount;
    DimAsColumn = std::max(DimAsColumn, AsPosition(statement) + 1);
    return;
  }
  // A line such as «Static Sub» with no group open closes none.
  if (DimGroupCount == 0) return;
  if (DimGroupCount >= Number(Setting::AlignDimAsGroupQty)) AlignDeclarations();
  DimGroupCount = 0;
  DimAsColumn = 0;
}

void TVBSrcFormatter::AlignDeclarations() {
  const std::span<TLine> lines = LinesMade();
  const std::size_t group = std::min(static_cast<std::size_t>(DimGroupCount), lines.size());
  for (auto line = lines.end() - static_cast<std::ptrdiff_t>(group); line != lines.end(); ++line) {
    // The padding goes in before the blank of « As », counted from the code's first column.
    const std::size_t lead = BlanksAtStart(line->Text);
    const int a = AsPosition(std::string_view(line->Text).substr(lead));
    const int pad = DimAsColumn - a - 1;
    if (a != 0 && pad > 0) line->Text.insert(lead + static_cast<std::size_t>(a), static_cast<std::size_t>(pad), ' ');
  }
  Rewritten = true;
}

}  // namespace tidemark
