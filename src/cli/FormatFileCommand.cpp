/*
 * Adds the format-file subcommand, which styles one module from a file or standard input and
 * writes the result to standard output. Run loads the settings, reads the bytes, refuses those
 * that are not acceptable text, styles them and writes last. Each refusal is thrown as ECliError
 * before the first styled byte goes out.
 */
#include "FormatFileCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

#include "CliError.h"
#include "CliSettings.h"
#include "ConsoleHost.h"
#include "ModuleFile.h"
#include "platform/FileOps.h"

namespace tidemark::cli {

namespace {

struct FormatFileOptions {
  SettingsOptions settings;
  std::string file = "-";
  std::string kind;
  bool marks = false;
  bool verify = false;
};

// Standard input is read to its end before anything is styled; a named file that cannot be read
// raises ECliError.
std::string ReadInput(const std::string& file) {
  if (file == "-") {
    std::ostringstream bytes;
    bytes << std::cin.rdbuf();
    return bytes.str();
  }
  auto bytes = ReadWholeFile(file);
  if (!bytes) throw ECliError("Unable to read " + file);
  return std::move(*bytes);
}

// An explicit --kind wins over the extension; the parser admits only the two words tested here, so
// the last line runs when the option was not given.
TModuleKind KindOf(const FormatFileOptions& options) {
  if (options.kind == "form") return VB_FORM;
  if (options.kind == "module") return VB_MODULE;
  return KindByExtension(options.file);
}

// The styled text goes out in pieces of one buffer: joined whole, a large module's text would
// touch as much memory again as its lines. It is called only once the module is styled and,
// with --verify, found to mean the same, so a refused module writes nothing.
void WriteStyledLines(const TLines& lines, bool marks, std::FILE* to) {
  constexpr std::size_t kPiece = 64 * 1024;
  std::string piece;
  piece.reserve(kPiece);
  // Builds the error at the moment of failure, while errno still belongs to the write that failed.
  const auto failed = [] { return ECliError("Unable to write the styled text: " + std::string(std::strerror(errno))); };
  const auto flush = [&] {
    if (std::fwrite(piece.data(), 1, piece.size(), to) != piece.size()) throw failed();
    piece.clear();
  };
  for (const TLine& line : lines) {
    if (marks) piece += line.Mark.BackColor == clYellow ? "C " : "U ";
    piece += line.Text;
    piece += "\r\n";
    // The limit is tested after a whole line is added, so a piece can pass 65536 bytes: 65530 held
    // plus a 20-byte line and its CR LF makes 65552, written at once.
    if (piece.size() >= kPiece) flush();
  }
  flush();
  // stdio may still hold the last bytes, so a full disk or closed pipe can show up only here;
  // without this check the command would report success.
  if (std::fflush(to) != 0) throw failed();
}

int Run(const FormatFileOptions& options) {
  TConsoleHost host(stderr, true);
  TSettingsStore settings;
  LoadSettings(options.settings, settings, host);
  const std::string bytes = ReadInput(options.file);
  if (const auto problem = TextProblem(bytes)) {
    throw ECliError((options.file == "-" ? std::string("The standard input") : options.file) + *problem);
  }
  const TStyledFile file =
      StyleModuleFile(bytes, options.file, KindOf(options), settings, options.settings, options.verify, host);
  // A difference found under --verify stops the command here, with nothing written to standard
  // output.
  if (file.difference) throw ECliError(options.file + ": not written, " + DescribeDifference(*file.difference));

  WriteStyledLines(file.styled.Lines, options.marks, stdout);
  return kExitDone;
}

}  // namespace

void AddFormatFileCommand(CLI::App& app, int& exitCode) {
  auto options = std::make_shared<FormatFileOptions>();
  auto* command = app.add_subcommand("format-file", "style one module and write it to standard output");
  command->add_option("FILE", options->file, "the module; - or nothing reads standard input");
  command->add_option("--kind", options->kind, "form or module (default: by the file's extension)")
      ->check(CLI::IsMember({"form", "module"}));
  command->add_flag("--marks", options->marks, "prefix each line with \"C \" (changed) or \"U \" (unchanged)");
  command->add_flag("--verify", options->verify, "write nothing when the styled text changes what the program does");
  AddSettingsOptions(*command, options->settings);
  // The callback runs after this function has returned, so it shares ownership of the options the
  // parser writes into; exitCode is held by reference and must outlive the parse.
  command->callback([options, &exitCode] { exitCode = Run(*options); });
}

}  // namespace tidemark::cli
