#include "FormatFileCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "CliError.h"
#include "CliSettings.h"
#include "ConsoleHost.h"
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "platform/TextLines.h"
#include "verify/MeaningCheck.h"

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
  std::ostringstream bytes;
  if (file == "-") {
    bytes << std::cin.rdbuf();
    return bytes.str();
  }
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) throw ECliError("Unable to read " + file + ": it is a directory");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ECliError("Unable to read " + file + ": " + std::strerror(errno));
  bytes << in.rdbuf();
  if (in.bad()) throw ECliError("Unable to read " + file);
  return bytes.str();
}

TModuleKind KindOf(const FormatFileOptions& options) {
  if (options.kind == "form") return VB_FORM;
  if (options.kind == "module") return VB_MODULE;
  const std::string upper = UpperCase(options.file);
  return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".FRM") == 0 ? VB_FORM : VB_MODULE;
}

int Run(const FormatFileOptions& options) {
  TConsoleHost host(stderr, true);
  TSettingsStore settings;
  LoadSettings(options.settings, settings, host);
  const std::string source = ReadInput(options.file);

  TRunState run;
  run.TabWidth = TabWidthFor(options.settings);
  TVBSrcFormatter formatter(settings, run, host);
  formatter.ModuleKind = KindOf(options);
  formatter.HeaderDate = options.settings.date;
  const std::vector<std::string> lines = SplitLines(source);
  formatter.FormatPasses(lines, options.file);
  if (options.verify) {
    std::vector<std::string> styled;
    for (const TLine& line : formatter.OutputLines) styled.push_back(line.Text);
    if (const auto difference = CompareMeaning(lines, styled, run.TabWidth)) {
      throw ECliError(options.file + ": not written, " + DescribeDifference(*difference));
    }
  }

  const std::string out = JoinLinesCRLF(formatter.OutputLines, [&](const TLine& line) {
    if (!options.marks) return line.Text;
    return (line.Mark.BackColor == clYellow ? "C " : "U ") + line.Text;
  });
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
