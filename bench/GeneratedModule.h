// A generated code module of realistic lines, for the benchmarks: procedures with declarations,
// blocks of every kind, comments, string literals and the odd messy indentation.
#pragma once

#include <string>
#include <vector>

namespace tidemark::bench {

// Builds the text by repeating one fixed 32-line procedure after a three-line module head, so
// equal counts give equal text. Each copy has the same procedure name, and a caller that needs
// distinct names must rename them.
inline std::vector<std::string> GeneratedModule(std::size_t lineCount) {
  static const std::vector<std::string> procedure = {
      "' Posts one batch of ledger entries and updates the totals",
      "Sub PostBatch (BatchNo As Integer, Amount As Currency)",
      "Dim i As Integer, j As Integer",
      "  Dim Total As Currency 'running total",
      "\tDim Msg As String",
      "Const MAX_LINES = 500, MIN_LINES = 1",
      "If BatchNo < MIN_LINES Then Exit Sub",
      "    For i = 1 To MAX_LINES",
      "If Amount > 0 Then",
      "Total = Total + Amount * i    ' accumulate",
      "ElseIf Amount < 0 Then",
      "        Total = Total - Amount",
      "Else",
      "Msg = \"Nothing to post: \" & Format$(BatchNo)",
      "End If",
      "Select Case i Mod 3",
      "Case 0",
      "  j = j + 1: Total = Total + 1",
      "Case Else",
      "j = 0",
      "End Select",
      "Next i",
      "Do While j > 0",
      "j = j - 1",
      "Loop",
      "While Total > 1000",
      "Total = Total / 2",
      "Wend",
      "",
      "If Total > 0 Then lblTotal.Caption = Format$(Total, \"0.00\") Else lblTotal.Caption = \"\"",
      "End Sub",
      "",
  };
  // The head is added whatever the count, so a lineCount of 0, 1 or 2 still returns three lines.
  std::vector<std::string> lines = {"Option Explicit", "", "Global Const APP_NAME = \"Ledger\""};
  lines.reserve(lineCount);
  while (lines.size() < lineCount) {
    for (const auto& line : procedure) {
      // The count can be reached inside a procedure, which is then cut off there: 100 lines are
      // the head, three whole procedures (96 lines) and the first line of a fourth.
      if (lines.size() == lineCount) break;
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace tidemark::bench
