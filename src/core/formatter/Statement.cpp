#include "formatter/Statement.h"

#include <cstddef>

#include "formatter/TextOps.h"
#include "text/Declarations.h"
#include "text/HoldsAnyOf.h"

namespace tidemark {

bool IsCommentLine(std::string_view s) {
  const std::string_view t = TrimLeftView(s);
  return t.empty() || t.front() == '\'';
}

bool IsMultiStatementCode(std::string_view t) {
  // A colon outside literals, and the code does not end with one. Only the colons and what may
  // begin a literal are looked at, found many at a time; last is the last character outside
  // the literals seen so far.
  bool colon = false;
  char last = '\0';
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t next = FindAnyOf(t, i, ':', '"', '#', ':');
    if (next == std::string_view::npos) {
      last = t.back();
      break;
    }
    const std::size_t end = LiteralEnd(t, next);
    if (end == next) {
      last = t[next];
      colon = colon || last == ':';
      i = next + 1;
    } else {
      if (next > i) last = t[next - 1];
      i = end;
    }
  }
  return colon && last != ':';
}

bool IsSingleLineIf(std::string_view s) {
  // Most lines are told by their first two letters, before their comment is looked for.
  return StartsWithUpper(TrimLeftView(s), "IF") && IsSingleLineIfCode(StripCommentView(s));
}

bool IsSingleLineIfCode(std::string_view code) {
  const std::string_view t = TrimView(code);
  if (!StartsWithUpper(t, "IF")) return false;
  // The first Then in any letter case, looked for after the If, which cannot hold it, and
  // followed by more than one character.
  const std::size_t then = FindCaseBlind(t, 2, "THEN");
  return then != std::string_view::npos && t.size() > then + 5;
}

bool IsForStatement(std::string_view s) {
  const std::string_view t = TrimLeftView(s);
  // Only an F or an f upper-cases to F: most lines are told by their first character.
  return !t.empty() && (t[0] == 'F' || t[0] == 'f') && StartsWithUpper(TrimView(t), "FOR ");
}

bool IsNextStatement(std::string_view s) {
  const std::string_view left = TrimLeftView(s);
  if (left.empty() || (left[0] != 'N' && left[0] != 'n')) return false;
  const std::string_view t = TrimRightView(left);
  return (StartsWithUpper(t, "NEXT ") && !IsMemberNamedNext(t)) || (t.size() == 4 && StartsWithUpper(t, "NEXT"));
}

std::string_view ForVariable(std::string_view s) {
  const std::string_view trimmed = TrimView(s);
  const std::string_view t = trimmed.size() > 4 ? trimmed.substr(4) : std::string_view();
  // The name stands before the blank before the first « = ».
  const std::size_t equals = t.find('=');
  return equals == std::string_view::npos || equals < 2 ? std::string_view() : t.substr(0, equals - 1);
}

bool DeclaresVariables(std::string_view s) {
  const std::string_view t = TrimLeftView(s);
  return MayDeclareVariables(t) && DeclarationHeadOf(TrimRightView(t)).Kind == TDeclarationKind::Variables;
}

}  // namespace tidemark
