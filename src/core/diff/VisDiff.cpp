/*
 * Turns the rows of a line difference into two parallel views. DiffRows aligns the texts, ColorsOf
 * picks a colour pair per side from the row's kind, and Execute adds one line to both viewers for
 * every row, which keeps facing lines at the same index.
 */
#include "diff/VisDiff.h"

#include "diff/DiffRows.h"

namespace tidemark {

namespace {

struct TSideColors {
  TColor Font;
  TColor Back;
};

struct TRowColors {
  TSideColors Left;
  TSideColors Right;
};

TRowColors ColorsOf(TDiffKind kind) {
  constexpr TSideColors normal{clBlack, clWindow};
  constexpr TSideColors changed{clBlack, clYellow};
  constexpr TSideColors oneSided{clBlue, clYellow};
  constexpr TSideColors filler{clBlack, clSilver};
  switch (kind) {
    case TDiffKind::Equal:
      return {normal, normal};
    case TDiffKind::Replaced:
      return {changed, changed};
    case TDiffKind::OnlyA:
      return {oneSided, filler};
    case TDiffKind::OnlyB:
      return {filler, oneSided};
  }
  // Reached only by a value outside the four enumerators, which is then drawn as equal.
  return {normal, normal};
}

}  // namespace

void TVisDiff::Execute(const std::vector<std::string>& A, const std::vector<std::string>& B,
                       bool ignoreBlankStarts) {
  if (ViewerA == nullptr || ViewerB == nullptr) return;
  IgnoreBlankStarts = ignoreBlankStarts;
  const std::vector<TDiffRow> rows = DiffRows(A, B, IgnoreBlankStarts);
  // The rows are computed before anything is cleared, so an exception from DiffRows leaves the old
  // contents in place.
  ViewerA->Clear();
  ViewerB->Clear();
  for (const TDiffRow& row : rows) {
    const TRowColors colors = ColorsOf(row.Kind);
    ViewerA->AddLine(row.Left, colors.Left.Font, colors.Left.Back);
    ViewerB->AddLine(row.Right, colors.Right.Font, colors.Right.Back);
  }
  ViewerA->RecalcRange();
  ViewerB->RecalcRange();
}

}  // namespace tidemark
