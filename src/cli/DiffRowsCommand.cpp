/*
 * Reads two files into lines, aligns them with DiffRows and prints the rows separated by tabs.
 * RowLines and SideBySide only build strings from rows; PrintFileRows does the output. An
 * unreadable input or a failed flush ends in an ECliError.
 */
#include "DiffRowsCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CliError.h"
#include "platform/FileOps.h"
#include "platform/TextLines.h"

namespace tidemark::cli {

namespace {

const char* KindName(TDiffKind kind) {
  switch (kind) {
    case TDiffKind::Equal:
      return "equal";
    case TDiffKind::Replaced:
      return "replaced";
    case TDiffKind::OnlyA:
      return "onlyA";
    case TDiffKind::OnlyB:
      return "onlyB";
  }
  return "";
}

char Marker(TDiffKind kind) {
  switch (kind) {
    case TDiffKind::Equal:
      return ' ';
    case TDiffKind::Replaced:
      return '|';
    case TDiffKind::OnlyA:
      return '<';
    case TDiffKind::OnlyB:
      return '>';
  }
  return ' ';
}

std::vector<std::string> ReadLines(const std::string& file) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) throw ECliError("Unable to read " + file);
  return SplitLines(*bytes);
}

}  // namespace

void PrintFileRows(const std::string& a, const std::string& b) {
  const std::string out = RowLines(DiffRows(ReadLines(a), ReadLines(b), false));
  std::fwrite(out.data(), 1, out.size(), stdout);
  // Output is buffered, so a full disk may show only at the flush; without this check a cut-off
  // result would still exit with 0.
  if (std::fflush(stdout) != 0) throw ECliError("Unable to write the rows: " + std::string(std::strerror(errno)));
}

std::string RowLines(const std::vector<TDiffRow>& rows) {
  std::string out;
  for (const TDiffRow& row : rows) {
    out += KindName(row.Kind);
    out += '\t';
    out += row.Left;
    out += '\t';
    out += row.Right;
    out += '\n';
  }
  return out;
}

std::string SideBySide(const std::vector<TDiffRow>& rows, std::size_t columnWidth) {
  if (columnWidth == 0) {
    // The parameter itself serves as the running maximum, starting from 0. Every row counts, also
    // those whose left text is empty.
    for (const TDiffRow& row : rows) columnWidth = std::max(columnWidth, row.Left.size());
  }
  std::string out;
  for (const TDiffRow& row : rows) {
    out += row.Left;
    const char marker = Marker(row.Kind);
    // Nothing but blanks would follow the left text of an equal row of empty lines.
    if (marker != ' ' || !row.Right.empty()) {
      // The min keeps the unsigned subtraction from wrapping when the text is wider than the
      // column. At width 10 a text of 4 bytes gets 6 blanks and one of 12 bytes gets none; one
      // more blank then precedes the marker.
      out.append(columnWidth - std::min(columnWidth, row.Left.size()), ' ');
      out += ' ';
      out += marker;
      if (!row.Right.empty()) {
        out += ' ';
        out += row.Right;
      }
    }
    out += '\n';
  }
  return out;
}

}  // namespace tidemark::cli
