#include "formatter/Statement.h"

#include <cstddef>

#include "formatter/TextOps.h"

namespace tidemark {

namespace {

struct TKeywordPrefix {
  std::string_view text;
  bool bare;  // tested on the line with one blank appended, so the keyword alone matches
  TStatementKind kind;
};

constexpr TKeywordPrefix kPrefixes[] = {
    {"Function ", false, skFunction},      {"Private Function ", false, skPrivateFunction},
    {"Static Function ", false, skStaticFunction}, {"End Function ", true, skEndFunction},
    {"Sub ", false, skSub},                {"Private Sub ", false, skPrivateSub},
    {"Static Sub ", false, skStaticSub},   {"End Sub ", true, skEndSub},
    {"Type ", false, skType},              {"End Type ", true, skEndType},
    {"If ", false, skIf},                  {"Else ", true, skElse},
    {"ElseIf ", false, skElseIf},          {"End If ", true, skEndIf},
    {"Select Case ", false, skSelectCase}, {"Case ", false, skCase},
    {"End Select ", true, skEndSelect},    {"Do ", true, skDo},
    {"Loop ", true, skLoop},               {"While ", false, skWhile},
    {"Wend ", true, skWend},               {"For ", false, skFor},
    {"Next ", true, skNext},
};

bool BeginsWith(std::string_view t, const TKeywordPrefix& prefix) {
  if (t.substr(0, prefix.text.size()) == prefix.text) return true;
  // t + " " begins with the prefix also when t is the prefix without its closing blank.
  return prefix.bare && t == prefix.text.substr(0, prefix.text.size() - 1);
}

// The line less its comment and its surrounding blanks, as the declaration predicates see it.
std::string_view DeclarationCode(std::string_view s) { return StripCommentView(TrimView(s)); }

bool HasComma(std::string_view s) { return s.find(',') != std::string_view::npos; }

// «Next As Long» is a member of a Type named Next, no loop's end.
bool IsMemberNamedNext(std::string_view t) {
  const std::string_view rest = TrimLeftView(t.substr(4));
  return rest.size() != t.size() - 4 && StartsWithUpper(rest, "AS") && (rest.size() == 2 || rest[2] == ' ');
}

}  // namespace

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

std::string NormalizeLine(std::string_view s, int TabWidth) {
  if (s.find('\t') == std::string_view::npos) return std::string(s);
  // A tab inside a string literal is part of what the program prints, so it stays. A width
  // below 1 would glue together the words a tab separates; one blank keeps them apart.
  const auto width = static_cast<std::size_t>(TabWidth > 1 ? TabWidth : 1);
  std::string out;
  out.reserve(s.size() + 4 * width);
  bool inside = false;
  bool comment = false;
  for (const char c : s) {
    if (c == '\t' && !inside) {
      out.append(width, ' ');
      continue;
    }
    out.push_back(c);
    if (comment) continue;
    if (c == '"') {
      inside = !inside;
    } else if (c == '\'' && !inside) {
      comment = true;
    }
  }
  return out;
}

TStatementKind ClassifyStatement(std::string_view s) {
  const std::string_view t = TrimLeftView(s);
  TStatementKind kind = skNone;
  if (t.empty()) return kind;
  // Most lines begin with a letter that no prefix begins with; compare the first one first.
  for (const TKeywordPrefix& prefix : kPrefixes) {
    if (prefix.text.front() == t.front() && BeginsWith(t, prefix)) kind = prefix.kind;
  }
  return kind == skNext && IsMemberNamedNext(t) ? skNone : kind;
}

bool IsCommentLine(std::string_view s) {
  const std::string_view t = TrimLeftView(s);
  return t.empty() || t.front() == '\'';
}

bool IsMultiStatement(std::string_view s) {
  // Upper-casing changes no colon, quote or apostrophe, so the copy is not needed. The scan
  // sees the characters RemoveLiterals would keep.
  bool inside = false;
  bool colon = false;
  char last = '\0';
  for (const char c : StripCommentView(TrimView(s))) {
    if (c == '"') {
      inside = !inside;
    } else if (!inside) {
      last = c;
      colon = colon || c == ':';
    }
  }
  return colon && last != ':';
}

bool IsSingleLineIf(std::string_view s) {
  const std::string_view t = TrimView(StripCommentView(s));
  if (!StartsWithUpper(t, "IF")) return false;
  const int p = PosOfUpper("THEN", t);
  return p > 0 && static_cast<int>(t.size()) > p + 4;
}

bool IsMultiConst(std::string_view s) {
  const std::string_view t = DeclarationCode(s);
  return (StartsWithUpper(t, "CONST ") || StartsWithUpper(t, "GLOBAL CONST ")) && HasComma(s);
}

bool IsMultiVar(std::string_view s) {
  const std::string_view t = DeclarationCode(s);
  bool declaration = false;
  if (StartsWithUpper(t, "DIM ")) declaration = true;
  if (StartsWithUpper(t, "REDIM ")) declaration = true;
  if (StartsWithUpper(t, "GLOBAL ")) declaration = true;
  if (StartsWithUpper(t, "GLOBAL CONST ")) declaration = false;
  if (StartsWithUpper(t, "STATIC ")) declaration = true;
  if (StartsWithUpper(t, "STATIC SUB ")) declaration = false;
  if (StartsWithUpper(t, "STATIC FUNCTION ")) declaration = false;
  return declaration && HasComma(s);
}

bool IsForStatement(std::string_view s) { return StartsWithUpper(TrimView(s), "FOR "); }

bool IsNextStatement(std::string_view s) {
  const std::string_view t = TrimView(s);
  return (StartsWithUpper(t, "NEXT ") && !IsMemberNamedNext(t)) || (t.size() == 4 && StartsWithUpper(t, "NEXT"));
}

std::string ForVariable(std::string_view s) {
  const std::string_view trimmed = TrimView(s);
  const std::string_view t = trimmed.size() > 4 ? trimmed.substr(4) : std::string_view();
  return LeftStr(t, PosOf("=", t) - 2);
}

int DeclarationAsColumn(std::string_view s) {
  const std::string_view u = TrimView(s);
  const bool declaration =
      (StartsWithUpper(u, "DIM ") || StartsWithUpper(u, "REDIM ") || StartsWithUpper(u, "GLOBAL ") ||
       StartsWithUpper(u, "STATIC ")) &&
      !StartsWithUpper(u, "GLOBAL CONST ") && !StartsWithUpper(s, "STATIC SUB ") &&
      !StartsWithUpper(s, "STATIC FUNCTION ");
  return declaration ? PosOfUpper(" AS ", u) + 1 : 0;
}

}  // namespace tidemark
