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
#include "platform/TextLines.h"

namespace tidemark::cli {

namespace {

struct FormatFileOptions {
  SettingsOptions settings;
  std::string file = "-";
  std::string kind;
  bool marks = false;
  bool verify = false;
};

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

TModuleKind KindOf(const FormatFileOptions& options) {
  if (options.kind == "form") return VB_FORM;
  if (options.kind == "module") return VB_MODULE;
  return KindByExtension(options.file);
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
  if (file.difference) throw ECliError(options.file + ": not written, " + DescribeDifference(*file.difference));

  // Each line's text is read in place; only a marked line is put together first.
  const std::string out =
      options.marks ? JoinLinesCRLF(file.styled.Lines,
                                    [](const TLine& line) { return (line.Mark.BackColor == clYellow ? "C " : "U ") + line.Text; })
                    : JoinLinesCRLF(file.styled.Lines, [](const TLine& line) -> const std::string& { return line.Text; });
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (std::fflush(stdout) != 0) throw ECliError("Unable to write the styled text: " + std::string(std::strerror(errno)));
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
  command->callback([options, &exitCode] { exitCode = Run(*options); });
}

}  // namespace tidemark::cli
