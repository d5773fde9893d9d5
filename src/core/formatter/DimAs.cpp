// Dim-As alignment (pass 1): the "As" of a group of consecutive declaration lines put into one
// column once a line that is no declaration closes the group.
#include <algorithm>

#include "formatter/TextOps.h"
#include "text/Literals.h"
#include "formatter/VBSrcFmt.h"

namespace tidemark {

namespace {

// The position of the blank before the first " As " of t's code: an " as " in the comment or
// in a string literal is text, and padding it would change what the program prints.
int AsPosition(std::string_view t) {
  const std::string_view code = StripCommentView(t);
  // Only a blank begins « As »: the letters are compared only after one.
  const std::size_t at = FindOutsideLiterals(
      code, 0, [&](std::size_t i) { return code[i] == ' ' && StartsWithUpper(code.substr(i), " AS "); });
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

void TVBSrcFormatter::GroupDeclaration(std::string_view p) {
  if (!DeclaresVariables(p)) {
    if (DimGroupCount >= Number(Setting::AlignDimAsGroupQty)) AlignDeclarations();
    DimGroupCount = 0;
    DimAsColumn = 0;
    return;
  }
  ++DimGroupCount;
  DimAsColumn = std::max(DimAsColumn, AsPosition(TrimLeftView(p)) + 1);
}

void TVBSrcFormatter::AlignDeclarations() {
  const std::size_t group = std::min(static_cast<std::size_t>(DimGroupCount), OutputLines.size());
  for (auto line = OutputLines.end() - static_cast<std::ptrdiff_t>(group); line != OutputLines.end(); ++line) {
    // The padding goes in before the blank of « As », counted from the code's first column.
    const std::size_t lead = BlanksAtStart(line->Text);
    const int a = AsPosition(std::string_view(line->Text).substr(lead));
    const int pad = DimAsColumn - a - 1;
    if (a != 0 && pad > 0) line->Text.insert(lead + static_cast<std::size_t>(a), static_cast<std::size_t>(pad), ' ');
  }
  Rewritten = true;
}

}  // namespace tidemark
