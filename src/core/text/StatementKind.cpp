#include "text/StatementKind.h"

#include "text/Blanks.h"
#include "text/CaseBlind.h"

namespace tidemark {

namespace {

// t begins with word + " ", or is word alone when bare: the keywords that stand alone on a
// line («End If», «Loop») match without a blank after them.
bool BeginsWith(std::string_view t, std::string_view word, bool bare) {
  return t.starts_with(word) && (t.size() == word.size() ? bare : t[word.size()] == ' ');
}

// The kind by the line's first word and, after «End», «Private», «Static» and «Select», its
// second, in the letter case the editor writes the keywords: most lines are told by their
// first character alone.
TStatementKind KindOf(std::string_view t) {
  if (t.empty()) return skNone;
  // What follows a first word of n letters and its blank.
  const auto after = [t](std::size_t n) { return t.substr(n + 1); };
  switch (t[0]) {
    case 'C':
      if (BeginsWith(t, "Case", false)) return skCase;
      break;
    case 'D':
      if (BeginsWith(t, "Do", true)) return skDo;
      break;
    case 'E':
      if (BeginsWith(t, "Else", true)) return skElse;
      if (BeginsWith(t, "ElseIf", false)) return skElseIf;
      if (BeginsWith(t, "End", false)) {
        const std::string_view rest = after(3);
        if (BeginsWith(rest, "If", true)) return skEndIf;
        if (BeginsWith(rest, "Sub", true)) return skEndSub;
        if (BeginsWith(rest, "Function", true)) return skEndFunction;
        if (BeginsWith(rest, "Select", true)) return skEndSelect;
        if (BeginsWith(rest, "Type", true)) return skEndType;
      }
      break;
    case 'F':
      if (BeginsWith(t, "For", false)) return skFor;
      if (BeginsWith(t, "Function", false)) return skFunction;
      break;
    case 'I':
      if (BeginsWith(t, "If", false)) return skIf;
      break;
    case 'L':
      if (BeginsWith(t, "Loop", true)) return skLoop;
      break;
    case 'N':
      if (BeginsWith(t, "Next", true)) return skNext;
      break;
    case 'P':
      if (BeginsWith(t, "Private", false)) {
        if (BeginsWith(after(7), "Sub", false)) return skPrivateSub;
        if (BeginsWith(after(7), "Function", false)) return skPrivateFunction;
      }
      break;
    case 'S':
      if (BeginsWith(t, "Sub", false)) return skSub;
      if (BeginsWith(t, "Select", false) && BeginsWith(after(6), "Case", false)) return skSelectCase;
      if (BeginsWith(t, "Static", false)) {
        if (BeginsWith(after(6), "Sub", false)) return skStaticSub;
        if (BeginsWith(after(6), "Function", false)) return skStaticFunction;
      }
      break;
    case 'T':
      if (BeginsWith(t, "Type", false)) return skType;
      break;
    case 'W':
      if (BeginsWith(t, "Wend", true)) return skWend;
      if (BeginsWith(t, "While", false)) return skWhile;
      break;
    default:
      break;
  }
  return skNone;
}

}  // namespace

TStatementKind ClassifyStatement(std::string_view s) { return ClassifyCode(TrimLeftView(s)); }

TStatementKind ClassifyCode(std::string_view code) {
  const TStatementKind kind = KindOf(code);
  return kind == skNext && IsMemberNamedNext(code) ? skNone : kind;
}

bool IsMemberNamedNext(std::string_view t) {
  const std::string_view rest = TrimLeftView(t.substr(4));
  return rest.size() != t.size() - 4 && StartsWithUpper(rest, "AS") && (rest.size() == 2 || rest[2] == ' ');
}

bool IsProcedureStart(TStatementKind kind) {
  switch (kind) {
    case skFunction:
    case skPrivateFunction:
    case skStaticFunction:
    case skSub:
    case skPrivateSub:
    case skStaticSub:
      return true;
    default:
      return false;
  }
}

bool IsProcedureEnd(TStatementKind kind) { return kind == skEndFunction || kind == skEndSub; }

bool IsControlFlow(TStatementKind kind) { return kind >= skIf && kind <= skNext; }

}  // namespace tidemark
