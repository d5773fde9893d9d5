// The kind of statement a line begins with, by fixed keyword prefixes in the letter case the
// editor writes them («End Sub», «Select Case»): what opens and closes blocks and procedures.
#pragma once

#include <string_view>

namespace tidemark {

enum TStatementKind : int {
  skFunction = 0, skEndFunction = 1, skPrivateFunction = 2, skSub = 3, skPrivateSub = 4,
  skEndSub = 5, skStaticFunction = 6, skStaticSub = 7, skIf = 8, skElse = 9, skElseIf = 10,
  skEndIf = 11, skSelectCase = 12, skCase = 13, skEndSelect = 14, skDo = 15, skLoop = 18,
  skWhile = 19, skWend = 20, skFor = 21, skNext = 22, skType = 23, skEndType = 24, skNone = 25,
};

TStatementKind ClassifyStatement(std::string_view s);
// The same for a line's code: the line without its indentation.
TStatementKind ClassifyCode(std::string_view code);
// t (without its leading blanks) begins with Next: «Next As Long» is a member of a Type named
// Next, no loop's end.
bool IsMemberNamedNext(std::string_view t);
bool IsProcedureStart(TStatementKind kind);
bool IsProcedureEnd(TStatementKind kind);
bool IsControlFlow(TStatementKind kind);  // the kinds 8 to 22

}  // namespace tidemark
