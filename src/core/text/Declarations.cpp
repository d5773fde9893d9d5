#include "text/Declarations.h"

#include "text/Blanks.h"
#include "text/CaseBlind.h"
#include "text/Letters.h"

namespace tidemark {

namespace {

// The word t begins with.
std::string_view WordAt(std::string_view t) {
  std::size_t end = 0;
  while (end < t.size() && IsWordChar(t[end])) ++end;
  return t.substr(0, end);
}

// Dim, ReDim, Const, Global and Static begin with D, R, C, G or S, in either case.
bool MayBeginDeclarationWord(char c) {
  const char small = static_cast<char>(c | 0x20);
  return small == 'd' || small == 'r' || small == 'c' || small == 'g' || small == 's';
}

// They have 3, 5 or 6 letters: most lines are told by that and their first letter.
bool MayBeDeclarationWord(std::string_view first) {
  return (first.size() == 3 || first.size() == 5 || first.size() == 6) && MayBeginDeclarationWord(first[0]);
}

}  // namespace

TDeclarationHead DeclarationHead(std::string_view first, std::string_view second) {
  if (!MayBeDeclarationWord(first)) return {};
  const bool variables = SameText(first, "DIM") || SameText(first, "REDIM") || SameText(first, "GLOBAL") ||
                         SameText(first, "STATIC");
  if (SameText(first, "CONST")) return {TDeclarationKind::Constants, 1};
  if (SameText(first, "GLOBAL") && SameText(second, "CONST")) return {TDeclarationKind::Constants, 2};
  if (SameText(first, "STATIC") && (SameText(second, "SUB") || SameText(second, "FUNCTION"))) return {};
  if (SameText(first, "REDIM") && SameText(second, "PRESERVE")) return {TDeclarationKind::Variables, 2};
  return variables ? TDeclarationHead{TDeclarationKind::Variables, 1} : TDeclarationHead{};
}

TDeclarationHead DeclarationHeadOf(std::string_view statement) {
  const std::string_view t = TrimLeftView(statement);
  if (t.empty() || !MayBeginDeclarationWord(t[0])) return {};
  // The first word is one of five, which a blank ends: each is read where it would stand,
  // without the scan for the word's end. Dim and Const, most declarations, are told by it alone.
  const auto opens = [&](std::string_view word) {
    return t.size() > word.size() && t[word.size()] == ' ' && SameText(t.substr(0, word.size()), word);
  };
  if (opens("DIM")) return {TDeclarationKind::Variables, 1};
  if (opens("CONST")) return {TDeclarationKind::Constants, 1};
  std::string_view first;
  for (const std::string_view word : {std::string_view("REDIM"), std::string_view("GLOBAL"), std::string_view("STATIC")}) {
    if (opens(word)) first = t.substr(0, word.size());
  }
  if (first.empty()) return {};
  // The second word ends where its letters do: «Global Const,» is a Const however wrong.
  return DeclarationHead(first, WordAt(TrimLeftView(t.substr(first.size()))));
}

}  // namespace tidemark
