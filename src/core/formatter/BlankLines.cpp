// Blank-line rules (pass 0 only): under "Use Below Rules" and "Remove All Blank Lines" the
// blank input lines are dropped; under "Use Below Rules" the rule table puts a fixed number of
// empty lines before and after each kind of block statement.
#include <array>

#include "formatter/VBSrcFmt.h"

namespace tidemark {

namespace {

constexpr int kUseBelowRules = 1;
constexpr int kRemoveAllBlankLines = 2;

struct TBlankLineRule {
  bool applies = false;
  Setting before{};
  Setting after{};
};

// The rule of each kind of line, read by its kind at every block line.
constexpr auto kRules = [] {
  std::array<TBlankLineRule, skNone + 1> rules{};
  const auto rule = [&rules](TStatementKind kind, Setting before, Setting after) { rules[kind] = {true, before, after}; };
  rule(skIf, Setting::BlankLinesIfThenBefore, Setting::BlankLinesIfThenAfter);
  rule(skElse, Setting::BlankLinesElseBefore, Setting::BlankLinesElseAfter);
  rule(skElseIf, Setting::BlankLinesElseBefore, Setting::BlankLinesElseAfter);
  rule(skEndIf, Setting::BlankLinesEndIfBefore, Setting::BlankLinesEndIfAfter);
  rule(skSelectCase, Setting::BlankLinesSelectBefore, Setting::BlankLinesSelectAfter);
  rule(skCase, Setting::BlankLinesCaseBefore, Setting::BlankLinesCaseAfter);
  rule(skEndSelect, Setting::BlankLinesEndSelectBefore, Setting::BlankLinesEndSelectAfter);
  rule(skDo, Setting::BlankLinesDoBefore, Setting::BlankLinesDoAfter);
  rule(skLoop, Setting::BlankLinesLoopBefore, Setting::BlankLinesLoopAfter);
  rule(skWhile, Setting::BlankLinesWhileBefore, Setting::BlankLinesWhileAfter);
  rule(skWend, Setting::BlankLinesWendBefore, Setting::BlankLinesWendAfter);
  rule(skFor, Setting::BlankLinesForBefore, Setting::BlankLinesForAfter);
  rule(skNext, Setting::BlankLinesNextBefore, Setting::BlankLinesNextAfter);
  return rules;
}();

}  // namespace

bool TVBSrcFormatter::BlankLinesDropped() const {
  const int mode = Number(Setting::GrpBlankLines);
  return mode == kUseBelowRules || mode == kRemoveAllBlankLines;  // not under "No Change", or no item chosen
}

void TVBSrcFormatter::AppendBlankLines(int n) {
  // Made in the list's own slot: there is no line to move in.
  for (int k = 0; k < n; ++k) OutputLines.emplace_back().Mark = NewChangedMark();
}

void TVBSrcFormatter::AppendBlankLinesBefore(TStatementKind kind) {
  // A procedure's or a Type's lines, and a line that is no block line, have none.
  if (Number(Setting::GrpBlankLines) != kUseBelowRules) return;
  if (const TBlankLineRule& rule = kRules[kind]; rule.applies) {
    const int n = Number(rule.before);
    AppendBlankLines(n);
    BlankLinesBefore = static_cast<std::size_t>(n > 0 ? n : 0);
  }
}

void TVBSrcFormatter::AppendBlankLinesAfter(TStatementKind kind) {
  if (Number(Setting::GrpBlankLines) != kUseBelowRules) return;
  if (const TBlankLineRule& rule = kRules[kind]; rule.applies) AppendBlankLines(Number(rule.after));
}

}  // namespace tidemark
