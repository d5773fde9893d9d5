// The commands over whole projects: the processing run without questions (format), and the
// same formatting without writing, reporting (check) or showing (diff) what would change.
#include "ProjectCommands.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "CliError.h"
#include "CliSettings.h"
#include "ConsoleHost.h"
#include "DiffRowsCommand.h"
#include "ModuleFile.h"
#include "SpellingReport.h"
#include "UnifiedDiff.h"
#include "formatter/TextOps.h"
#include "platform/DosPath.h"
#include "platform/FileOps.h"
#include "project/ReadProject.h"
#include "run/ProcessingRun.h"
#include "verify/MeaningCheck.h"

namespace tidemark::cli {

namespace {

namespace fs = std::filesystem;

enum class Mode { Format, Check, Diff };

struct ProjectOptions {
  SettingsOptions settings;
  std::vector<std::string> inputs;
  std::string output;
  std::vector<std::string> only;
  std::vector<std::string> rows;  // diff --rows A B
  bool sideBySide = false;        // diff --side-by-side
  bool verify = false;            // format and check --verify
};

// Reports each module of a run: one line for format and check, a unified diff for diff.
class Reporter : public TRunObserver {
 public:
  Reporter(Mode mode, bool sideBySide, TConsoleHost& host) : mode_(mode), sideBySide_(sideBySide), host_(host) {}

  bool anyChanged = false;
  bool anyUnreadable = false;
  bool anyRefused = false;

  void ModuleFormatted(const TVBModule& module, int passes, const TLines& output) override {
    Report(module.SourcePath, module.FileName, TextsOf(module.Text), output, passes);
  }
  void ModuleUnreadable(const TVBModule&) override { anyUnreadable = true; }
  void ModuleRefused(const TVBModule&, const TMeaningDifference&) override { anyRefused = true; }

  void Report(const std::string& path, const std::string& name, const std::vector<std::string>& source,
              const TLines& output, int passes) {
    host_.ClearProgress();
    const std::vector<std::string> styled = TextsOf(output);
    const bool changed = styled != source;
    anyChanged = anyChanged || changed;
    std::size_t marked = 0;
    for (const auto& line : output) marked += line.Mark.BackColor == clYellow;
    switch (mode_) {
      case Mode::Format:
        std::printf("%s: %d passes, %s\n", name.c_str(), passes,
                    changed ? (std::to_string(marked) + " lines changed").c_str() : "unchanged");
        break;
      case Mode::Check:
        if (changed) std::printf("%s: would change (%zu lines)\n", path.c_str(), marked);
        break;
      case Mode::Diff:
        if (!sideBySide_) {
          std::fputs(UnifiedDiff(source, styled, path, path + " (styled)").c_str(), stdout);
        } else if (changed) {
          std::printf("--- %s\n+++ %s (styled)\n", path.c_str(), path.c_str());
          std::fputs(SideBySide(DiffRows(source, styled, false)).c_str(), stdout);
        }
        break;
    }
    std::fflush(stdout);
  }

 private:
  Mode mode_;
  bool sideBySide_;
  TConsoleHost& host_;
};

std::string AbsoluteInput(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw ECliError("Unable to read " + path);
  return fs::absolute(path).string();
}

void SelectOnly(TSourceMgt& project, const std::vector<std::string>& only) {
  if (only.empty()) return;
  for (auto& module : project.Modules) module->Selected = false;
  for (const auto& name : only) {
    bool found = false;
    for (auto& module : project.Modules) {
      if (UpperCase(module->FileName) == UpperCase(name)) module->Selected = found = true;
    }
    if (!found) throw ECliError("The project has no module " + name);
  }
}

void RunProject(Mode mode, const ProjectOptions& options, const TSettingsStore& settings, const std::string& input,
                TConsoleHost& host, Reporter& reporter, TSpellingReport* spelling) {
  auto project = ReadProject(AbsoluteInput(input), host);
  if (!project) throw ECliError("Unable to process " + input);
  SelectOnly(*project, options.only);

  TRunState run;
  run.TabWidth = TabWidthFor(options.settings);
  TRunOptions runOptions;
  runOptions.DryRun = mode != Mode::Format;
  runOptions.AskDeletion = false;
  runOptions.HeaderDate = options.settings.date;
  runOptions.Observer = &reporter;
  runOptions.Verify = options.verify;
  if (spelling) runOptions.Spelling = &spelling->Checker();
  if (!options.output.empty()) runOptions.OutputDir = fs::absolute(options.output).string();
  if (mode == Mode::Format) {
    BeginProcessing(*project, settings, run, host, runOptions);
  } else {
    ProcessingRun(*project, settings, run, host, runOptions);
  }
}

void RunModuleFile(const ProjectOptions& options, const TSettingsStore& settings, const std::string& input,
                   TConsoleHost& host, Reporter& reporter, TSpellingReport* spelling) {
  const auto bytes = ReadWholeFile(input);
  if (!bytes) throw ECliError("Unable to read " + input);
  if (const auto problem = TextProblem(*bytes)) {
    host.MessageDlg(input + *problem, TMsgDlgType::Warning, TMsgDlgButtons::OK);
    reporter.anyUnreadable = true;
    return;
  }
  const TStyledFile file = StyleModuleFile(*bytes, input, KindByExtension(input), settings, options.settings,
                                           options.verify, host, spelling ? &spelling->Checker() : nullptr);
  if (file.difference) {
    host.MessageDlg(input + ": " + DescribeDifference(*file.difference), TMsgDlgType::Warning, TMsgDlgButtons::OK);
    reporter.anyRefused = true;
    return;
  }
  reporter.Report(input, input, file.source, file.styled.Lines, file.styled.Passes);
}

int Run(Mode mode, const ProjectOptions& options) {
  if (!options.rows.empty()) {
    if (!options.inputs.empty()) throw ECliError("--rows compares two files and takes no other input");
    PrintFileRows(options.rows[0], options.rows[1]);
    return kExitDone;
  }
  if (options.inputs.empty()) throw ECliError("Nothing to compare: give a project, module files or --rows A B");
  TConsoleHost host(stderr, options.settings.quiet);
  TSettingsStore settings;
  LoadSettings(options.settings, settings, host);
  Reporter reporter(mode, options.sideBySide, host);
  std::unique_ptr<TSpellingReport> spelling;
  if (options.settings.checksSpelling && options.settings.spelling) spelling = std::make_unique<TSpellingReport>(host);
  for (const auto& input : options.inputs) {
    if (IsProjectFile(input)) {
      RunProject(mode, options, settings, input, host, reporter, spelling.get());
    } else if (mode == Mode::Format) {
      throw ECliError("format takes a project file (.MAK); use format-file for one module");
    } else {
      RunModuleFile(options, settings, input, host, reporter, spelling.get());
    }
  }
  if (reporter.anyRefused) return kExitBadInput;
  if (mode == Mode::Check && (reporter.anyChanged || (spelling && spelling->Questioned() > 0))) return kExitChanges;
  return reporter.anyUnreadable ? kExitBadInput : kExitDone;
}

void AddCommand(CLI::App& app, int& exitCode, Mode mode, const char* name, const char* help, bool manyInputs) {
  auto options = std::make_shared<ProjectOptions>();
  options->settings.checksSpelling = mode == Mode::Check;
  auto* command = app.add_subcommand(name, help);
  auto* inputs = command->add_option(manyInputs ? "INPUT" : "PROJECT", options->inputs,
                                     manyInputs ? "project files (.MAK) or module files" : "the project file (.MAK)");
  if (!manyInputs) inputs->expected(1);
  if (mode == Mode::Format) {
    command->add_option("--output", options->output, "the output directory (default: BackupNewCodeDirectory)");
  }
  if (mode == Mode::Diff) {
    command->add_option("--rows", options->rows, "compare two files as they are and print one line per row: "
                                                 "kind, tab, left text, tab, right text")
        ->expected(2)
        ->type_name("A B");
    command->add_flag("--side-by-side", options->sideBySide, "show the aligned rows in two columns");
  } else {
    inputs->required();
    command->add_flag("--verify", options->verify, "refuse a module whose styled text changes what the program does");
  }
  command->add_option("--only", options->only, "process only these modules, by file name")
      ->delimiter(',')
      ->type_name("NAME,...")
      ->allow_extra_args(false);
  AddSettingsOptions(*command, options->settings);
  command->callback([options, &exitCode, mode] { exitCode = Run(mode, *options); });
}

}  // namespace

void AddProjectCommands(CLI::App& app, int& exitCode) {
  AddCommand(app, exitCode, Mode::Format, "format", "style a project into its output directory", false);
  AddCommand(app, exitCode, Mode::Check, "check", "exit 1 when anything would change, list what", true);
  AddCommand(app, exitCode, Mode::Diff, "diff", "unified diff of each module's source against its styled text", true);
}

}  // namespace tidemark::cli
