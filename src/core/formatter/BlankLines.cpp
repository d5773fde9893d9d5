// Blank-line rules (pass 0 only): under "Use Below Rules" and "Remove All Blank Lines" the
// blank input lines are dropped; under "Use Below Rules" the rule table puts a fixed number of
// empty lines before and after each kind of block statement.
#include <optional>

#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"

namespace tidemark {

namespace {

constexpr int kUseBelowRules = 1;
constexpr int kRemoveAllBlankLines = 2;

struct TBlankLineRule {
  Setting before;
  Setting after;
};

std::optional<TBlankLineRule> RuleFor(TStatementKind kind) {
  switch (kind) {
    case skIf: return TBlankLineRule{Setting::BlankLinesIfThenBefore, Setting::BlankLinesIfThenAfter};
    case skElse:
    case skElseIf: return TBlankLineRule{Setting::BlankLinesElseBefore, Setting::BlankLinesElseAfter};
    case skEndIf: return TBlankLineRule{Setting::BlankLinesEndIfBefore, Setting::BlankLinesEndIfAfter};
    case skSelectCase: return TBlankLineRule{Setting::BlankLinesSelectBefore, Setting::BlankLinesSelectAfter};
    case skCase: return TBlankLineRule{Setting::BlankLinesCaseBefore, Setting::BlankLinesCaseAfter};
    case skEndSelect: return TBlankLineRule{Setting::BlankLinesEndSelectBefore, Setting::BlankLinesEndSelectAfter};
    case skDo: return TBlankLineRule{Setting::BlankLinesDoBefore, Setting::BlankLinesDoAfter};
    case skLoop: return TBlankLineRule{Setting::BlankLinesLoopBefore, Setting::BlankLinesLoopAfter};
    case skWhile: return TBlankLineRule{Setting::BlankLinesWhileBefore, Setting::BlankLinesWhileAfter};
    case skWend: return TBlankLineRule{Setting::BlankLinesWendBefore, Setting::BlankLinesWendAfter};
    case skFor: return TBlankLineRule{Setting::BlankLinesForBefore, Setting::BlankLinesForAfter};
    case skNext: return TBlankLineRule{Setting::BlankLinesNextBefore, Setting::BlankLinesNextAfter};
    default: return std::nullopt;
  }
}

}  // namespace

bool TVBSrcFormatter::BlankLinesDropped() const {
  const int mode = Number(Setting::GrpBlankLines);
  return mode == kUseBelowRules || mode == kRemoveAllBlankLines;  // not under "No Change", or no item chosen
}

bool TVBSrcFormatter::BlankLineFilter(const std::string& p) const {
  // A blank line that a comment ending with « _» goes on onto is part of it: without it the
  // line after would be.
  return PrevLineContinues || BlanksAtStart(p) != p.size();
}

void TVBSrcFormatter::AppendBlankLines(int n) {
  for (int k = 0; k < n; ++k) Append(std::string(), NewChangedMark());
}

void TVBSrcFormatter::AppendBlankLinesBefore(TStatementKind kind) {
  // Most lines open or close no block: no rule is looked up for them.
  if (Number(Setting::GrpBlankLines) != kUseBelowRules || kind == skNone) return;
  if (const auto rule = RuleFor(kind)) {
    const int n = Number(rule->before);
    AppendBlankLines(n);
    BlankLinesBefore = static_cast<std::size_t>(n > 0 ? n : 0);
  }
}

void TVBSrcFormatter::AppendBlankLinesAfter(TStatementKind kind) {
  if (Number(Setting::GrpBlankLines) != kUseBelowRules || kind == skNone) return;
  if (const auto rule = RuleFor(kind)) AppendBlankLines(Number(rule->after));
}

}  // namespace tidemark
