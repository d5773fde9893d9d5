#include "text/StatementKind.h"

#include "text/Blanks.h"
#include "text/CaseBlind.h"

namespace tidemark {

namespace {

bool IsAsciiLetter(char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; }

// t begins with word + " ", or is word alone when bare: the keywords that stand alone on a
// line («End If», «Loop») match without a blank after them.
bool BeginsWith(std::string_view t, std::string_view word, bool bare) {
  return t.starts_with(word) && (t.size() == word.size() ? bare : t[word.size()] == ' ');
}

// The kind by the line's first word and, after «End», «Private», «Static» and «Select», its
// second: each line is told by one switch on the length of its first word, in the letter case
// the editor writes the keywords.
TStatementKind KindOf(std::string_view t) {
  // A keyword is two to eight letters followed by a blank or the end of the line.
  std::size_t length = 0;
  while (length < t.size() && length < 9 && IsAsciiLetter(t[length])) ++length;
  const bool alone = length == t.size();
  if (length < 2 || length > 8 || (!alone && t[length] != ' ')) return skNone;
  const std::string_view word = t.substr(0, length);
  // What follows the first word's single blank.
  const std::string_view rest = alone ? std::string_view() : t.substr(length + 1);
  switch (word.size()) {
    case 2:
      if (word == "If" && !alone) return skIf;
      if (word == "Do") return skDo;
      break;
    case 3:
      if (alone) break;
      if (word == "Sub") return skSub;
      if (word == "For") return skFor;
      if (word == "End") {
        if (BeginsWith(rest, "If", true)) return skEndIf;
        if (BeginsWith(rest, "Sub", true)) return skEndSub;
        if (BeginsWith(rest, "Function", true)) return skEndFunction;
        if (BeginsWith(rest, "Select", true)) return skEndSelect;
        if (BeginsWith(rest, "Type", true)) return skEndType;
      }
      break;
    case 4:
      if (word == "Next") return skNext;
      if (word == "Loop") return skLoop;
      if (word == "Else") return skElse;
      if (word == "Wend") return skWend;
      if (alone) break;
      if (word == "Case") return skCase;
      if (word == "Type") return skType;
      break;
    case 5:
      if (word == "While" && !alone) return skWhile;
      break;
    case 6:
      if (alone) break;
      if (word == "ElseIf") return skElseIf;
      if (word == "Select" && BeginsWith(rest, "Case", false)) return skSelectCase;
      if (word == "Static") {
        if (BeginsWith(rest, "Sub", false)) return skStaticSub;
        if (BeginsWith(rest, "Function", false)) return skStaticFunction;
      }
      break;
    case 7:
      if (word == "Private" && !alone) {
        if (BeginsWith(rest, "Sub", false)) return skPrivateSub;
        if (BeginsWith(rest, "Function", false)) return skPrivateFunction;
      }
      break;
    case 8:
      if (word == "Function" && !alone) return skFunction;
      break;
    default:
      break;
  }
  return skNone;
}

}  // namespace

TStatementKind ClassifyStatement(std::string_view s) {
  const std::string_view t = TrimLeftView(s);
  const TStatementKind kind = KindOf(t);
  return kind == skNext && IsMemberNamedNext(t) ? skNone : kind;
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
