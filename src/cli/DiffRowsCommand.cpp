#include "DiffRowsCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

void PrintRows(const std::vector<std::string>& files) {
  const std::string out = RowLines(DiffRows(ReadLines(files[0]), ReadLines(files[1]), false));
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (std::fflush(stdout) != 0) throw ECliError("Unable to write the rows: " + std::string(std::strerror(errno)));
}

}  // namespace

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
    for (const TDiffRow& row : rows) columnWidth = std::max(columnWidth, row.Left.size());
  }
  std::string out;
  for (const TDiffRow& row : rows) {
    out += row.Left;
    const char marker = Marker(row.Kind);
    // Nothing but blanks would follow the left text of an equal row of empty lines.
    if (marker != ' ' || !row.Right.empty()) {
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

void AddDiffRowsOption(CLI::App& app) {
  CLI::App* diff = app.get_subcommand("diff");
  CLI::Option* inputs = diff->get_option("INPUT");
  auto files = std::make_shared<std::vector<std::string>>();
  auto* what = diff->add_option_group("what to compare");
  what->add_option(inputs);
  inputs->required(false);
  CLI::Option* rows = what->add_option("--rows", *files, "compare two files as they are and print one line per row: "
                                                      "kind, tab, left text, tab, right text")
                          ->expected(2)
                          ->type_name("A B");
  what->require_option(1);
  // Runs once the command line is known to be sound; the diff command's own work then has no
  // inputs and does nothing.
  diff->parse_complete_callback([rows, files] {
    if (rows->count() > 0) PrintRows(*files);
  });
}

}  // namespace tidemark::cli
