// Statement recognition: the kind a line begins with and the predicates that choose the
// rewriting step for a line. No tokenizer: fixed keyword prefixes on trimmed copies.
#pragma once

#include <string>
#include <string_view>

namespace tidemark {

enum TStatementKind : int {
  skFunction = 0, skEndFunction = 1, skPrivateFunction = 2, skSub = 3, skPrivateSub = 4,
  skEndSub = 5, skStaticFunction = 6, skStaticSub = 7, skIf = 8, skElse = 9, skElseIf = 10,
  skEndIf = 11, skSelectCase = 12, skCase = 13, skEndSelect = 14, skDo = 15, skLoop = 18,
  skWhile = 19, skWend = 20, skFor = 21, skNext = 22, skType = 23, skEndType = 24, skNone = 25,
};

bool IsProcedureStart(TStatementKind kind);
bool IsProcedureEnd(TStatementKind kind);
bool IsControlFlow(TStatementKind kind);  // the kinds 8 to 22

std::string NormalizeLine(std::string_view s, int TabWidth);
TStatementKind ClassifyStatement(std::string_view s);
bool IsCommentLine(std::string_view s);
bool IsMultiStatement(std::string_view s);
bool IsSingleLineIf(std::string_view s);
bool IsMultiConst(std::string_view s);
bool IsMultiVar(std::string_view s);
bool IsForStatement(std::string_view s);
bool IsNextStatement(std::string_view s);
std::string ForVariable(std::string_view s);
int DeclarationAsColumn(std::string_view s);

}  // namespace tidemark
