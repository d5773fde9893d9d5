// The commands over whole projects: the processing run without questions (format), and the
// same formatting without writing, reporting (check) or showing (diff) what would change.
#include "ProjectCommands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "CapturedOutput.h"
#include "CliError.h"
#include "CliSettings.h"
#include "ConsoleHost.h"
#include "DiffRowsCommand.h"
#include "ModuleFile.h"
#include "OrderedJobs.h"
#include "ParallelRun.h"
#include "SpellingReport.h"
#include "UnifiedDiff.h"
#include "diff/DiffRows.h"
#include "formatter/TextOps.h"
#include "platform/DosName.h"
#include "platform/DosPath.h"
#include "platform/InOutError.h"
#include "platform/TextLines.h"
#include "platform/FileOps.h"
#include "project/JobThreads.h"
#include "project/ReadProject.h"
#include "run/ProcessingRun.h"
#include "text/Line.h"
#include "verify/MeaningCheck.h"

namespace tidemark::cli {

namespace {

namespace fs = std::filesystem;

// The three commands share all the code below; the mode decides whether the run writes files and
// how Report prints a module.
enum class Mode { Format, Check, Diff };

struct ProjectOptions {
  SettingsOptions settings;
  std::vector<std::string> inputs;
  std::string output;
  std::vector<std::string> only;
  std::vector<std::string> rows;  // diff --rows A B
  bool sideBySide = false;        // diff --side-by-side
  bool verify = false;            // format and check --verify
  bool inPlace = false;           // format --in-place
  unsigned jobs = DefaultJobs();  // --jobs N
};

std::vector<std::string> Texts(TLineViews lines) { return {lines.begin(), lines.end()}; }

// What changes in a module, by the bytes its styled file has: "3 lines", or "line ends" for a
// module whose line ends alone change, sameText (never "0 lines").
std::string ChangeText(TLineViews source, const TLines& styled, bool sameText) {
  if (sameText) return "line ends";
  const std::size_t changed = ChangedRowCount(source, styled);
  return std::to_string(changed) + (changed == 1 ? " line" : " lines");
}

// Reports each module of a run: one line for format and check, a unified diff for diff; and
// keeps the names of the modules that were not written (or, in a dry run, not styled).
class Reporter : public TRunObserver {
 public:
  Reporter(Mode mode, bool sideBySide, TConsoleHost& host, std::FILE* out = stdout)
      : mode_(mode), sideBySide_(sideBySide), host_(host), out_(out) {}

  bool anyChanged = false;
  std::vector<std::string> leftOut;

  void ModuleFormatted(const TVBModule& module, int passes, const TLines& output) override {
    Report(module.SourcePath, module.FileName, module.Text.Lines(), module.Text.EveryLineCRLF(), output, passes);
  }
  void ModuleLeftOut(const TVBModule& module, std::string_view) override { LeftOut(module.FileName); }

  void LeftOut(const std::string& name) {
    if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) leftOut.push_back(name);
  }

  // What a job's reporter heard since the last time, to be heard here at its turn.
  TFinish PassOn(Reporter& to) {
    return [&to, changed = std::exchange(anyChanged, false), names = std::exchange(leftOut, {})] {
      to.anyChanged = to.anyChanged || changed;
      for (const std::string& name : names) to.LeftOut(name);
    };
  }

  // The texts are compared and counted where they lie; only diff, which prints them, copies them.
  void Report(const std::string& path, const std::string& name, TLineViews source, bool lineEndsCRLF,
              const TLines& output, int passes) {
    host_.ClearProgress();
    const bool sameText = std::ranges::equal(output, source, {}, &TLine::Text);
    const bool changed = !sameText || !lineEndsCRLF;
    anyChanged = anyChanged || changed;
    switch (mode_) {
      case Mode::Format:
        std::fprintf(out_, "%s: %d passes, %s\n", name.c_str(), passes,
                     changed ? (ChangeText(source, output, sameText) + " changed").c_str() : "unchanged");
        break;
      case Mode::Check:
        if (changed) {
          std::fprintf(out_, "%s: would change (%s)\n", path.c_str(), ChangeText(source, output, sameText).c_str());
        }
        break;
      case Mode::Diff:
        if (!sideBySide_) {
          std::fputs(UnifiedDiff(Texts(source), TextsOf(output), path, path + " (styled)").c_str(), out_);
        } else if (!sameText) {
          std::fprintf(out_, "--- %s\n+++ %s (styled)\n", path.c_str(), path.c_str());
          std::fputs(SideBySide(DiffRows(Texts(source), TextsOf(output), false)).c_str(), out_);
        }
        break;
    }
    std::fflush(out_);
  }

 private:
  Mode mode_;
  bool sideBySide_;
  TConsoleHost& host_;
  std::FILE* out_;
};

// One job of check or diff on many cores: its modules print into a capture and report to a
// reporter of their own, both passed on to the command's at each module's turn.
class ReporterJob : public TRunJob {
 public:
  ReporterJob(Mode mode, bool sideBySide, TConsoleHost& host, Reporter& reporter)
      : host_(host),
        reporter_(reporter),
        jobHost_(captured_.Out(), captured_.Err(), true),
        jobReporter_(mode, sideBySide, jobHost_, captured_.Out()) {}

  THost& Host() override { return jobHost_; }
  TRunObserver& Observer() override { return jobReporter_; }
  TConsoleHost& ConsoleHost() { return jobHost_; }
  Reporter& JobReporter() { return jobReporter_; }
  TFinish Finish() override {
    return [&host = host_, kept = captured_.Take(), report = jobReporter_.PassOn(reporter_)] {
      host.ClearProgress();
      TCapturedOutput::Replay(kept, stdout, stderr);
      report();
    };
  }

 private:
  TConsoleHost& host_;
  Reporter& reporter_;
  TCapturedOutput captured_;
  TConsoleHost jobHost_;
  Reporter jobReporter_;
};

std::string AbsoluteInput(const std::string& path) {
  std::error_code ec;
  // The error_code form does not throw, so a missing path and a directory both end in this
  // message.
  if (!fs::is_regular_file(path, ec)) throw ECliError("Unable to read " + path);
  return fs::absolute(path).string();
}

// With no names, the selection made by the project reader stays. Otherwise everything is switched
// off first and each match switched on, so the order of the names does not matter and a repeated
// name does no harm.
void SelectOnly(TSourceMgt& project, const std::vector<std::string>& only) {
  if (only.empty()) return;
  for (auto& module : project.Modules) module->Selected = false;
  for (const auto& name : only) {
    bool found = false;
    for (auto& module : project.Modules) {
      // The search does not stop at the first match: modules in different directories that share a
      // file name are all selected. Letter case is ignored, so main.bas finds MAIN.BAS.
      if (UpperCase(module->FileName) == UpperCase(name)) module->Selected = found = true;
    }
    // Thrown before the run starts, so a misspelled name leaves the whole project unprocessed.
    if (!found) throw ECliError("The project has no module " + name);
  }
}

// Writing into a directory that holds the project's sources replaces them; the command line
// does it only when told to.
void RefuseSourceDirectory(const TSourceMgt& project, const std::string& OutputDir) {
  const auto output = project.Paths.Locate(OutputDir);
  if (!output) return;
  std::vector<std::string> sourceDirs = {project.ProjectDir};
  for (const auto& module : project.Modules) {
    if (module->Selected) sourceDirs.emplace_back(DirectoryPart(module->SourcePath));
  }
  // Most modules share a directory: each is looked up once.
  std::sort(sourceDirs.begin(), sourceDirs.end());
  sourceDirs.erase(std::unique(sourceDirs.begin(), sourceDirs.end()), sourceDirs.end());
  for (const std::string& dir : sourceDirs) {
    const auto located = project.Paths.Locate(dir.empty() ? "." : dir);
    std::error_code ec;
    if (located && fs::equivalent(*located, *output, ec)) {
      throw ECliError("The output directory " + OutputDir +
                      " holds the project's sources, which format would replace; give --in-place to allow it");
    }
  }
}

// How many modules may be taken and not yet through their turn: check holds only the line it
// prints for each, so that many per job let the jobs go on past a long module or a job the
// machine has put aside for a few ms (at load 9-11, 15 jobs with 32 per job, about 3 ms of
// work, still went to sleep some 450 times a run of 2,000 modules, most of them waiting for
// room; with 128 per job about 130 times); diff keeps a module's differences until its turn:
// one per job; format, which writes apart from the jobs, a few files made ready ahead, so that
// the jobs go on while one waits on the disk.
std::size_t Window(Mode mode, std::size_t jobs) {
  return mode == Mode::Check ? 128 * jobs : mode == Mode::Format ? jobs + 3 : jobs;
}

// The jobs of a run when it has more than one, or when it writes: one job then styles the next
// modules while a file is written (never with the spelling report, whose engine and questions
// belong to one thread).
std::vector<std::unique_ptr<ReporterJob>> MakeJobs(Mode mode, const ProjectOptions& options, TConsoleHost& host,
                                                   Reporter& reporter, const TSpellingReport* spelling) {
  std::vector<std::unique_ptr<ReporterJob>> jobs;
  if ((options.jobs <= 1 && mode != Mode::Format) || spelling) return jobs;
  for (unsigned job = 0; job < options.jobs; ++job) {
    jobs.push_back(std::make_unique<ReporterJob>(mode, options.sideBySide, host, reporter));
  }
  return jobs;
}

void RunProject(Mode mode, const ProjectOptions& options, const TSettingsStore& settings, const std::string& input,
                TConsoleHost& host, Reporter& reporter, TSpellingReport* spelling,
                const std::vector<std::unique_ptr<ReporterJob>>& jobs) {
  // The run finds the directories as the reading left them: check and diff write nothing, and
  // format forgets what making its output directory changes.
  auto project = ReadProject(AbsoluteInput(input), host, spelling ? 1 : options.jobs, TLookupsAfterReading::Kept);
  if (!project) throw ECliError("Unable to process " + input);
  SelectOnly(*project, options.only);
  for (const std::string& line : project->SkippedLines) reporter.LeftOut(line);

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
  std::optional<TJobsLoop> loop;
  if (!jobs.empty()) {
    std::vector<TRunJob*> runJobs;
    for (const auto& job : jobs) runJobs.push_back(job.get());
    runOptions.Loop = &loop.emplace(host, run, runOptions, std::move(runJobs), Window(mode, jobs.size()));
  }
  if (mode != Mode::Format) {
    ProcessingRun(*project, settings, run, host, runOptions);
    return;
  }
  if (!options.inPlace) {
    RefuseSourceDirectory(*project,
                          runOptions.OutputDir.empty() ? ResolveOutputDir(*project, settings) : runOptions.OutputDir);
  }
  try {
    BeginProcessing(*project, settings, run, host, runOptions);
  } catch (const EInOutError& e) {
    host.MessageDlg(e.what(), TMsgDlgType::Error, TMsgDlgButtons::OK);
  }
  // Whatever stopped it (an abort, an error, a module left out), a ticked module is written
  // exactly when it is Processed.
  for (const auto& module : project->Modules) {
    if (module->Selected && !module->Processed) reporter.LeftOut(module->FileName);
  }
}

void RunModuleFile(const ProjectOptions& options, const TSettingsStore& settings, const std::string& input,
                   TConsoleHost& host, Reporter& reporter, TSpellingReport* spelling) {
  const auto bytes = ReadWholeFile(input);
  if (!bytes) throw ECliError("Unable to read " + input);
  if (const auto problem = TextProblem(*bytes)) {
    host.MessageDlg(input + *problem, TMsgDlgType::Warning, TMsgDlgButtons::OK);
    reporter.LeftOut(input);
    return;
  }
  const TStyledFile file = StyleModuleFile(*bytes, input, KindByExtension(input), settings, options.settings,
                                           options.verify, host, spelling ? &spelling->Checker() : nullptr);
  if (file.difference) {
    host.MessageDlg(input + ": " + DescribeDifference(*file.difference), TMsgDlgType::Warning, TMsgDlgButtons::OK);
    reporter.LeftOut(input);
    return;
  }
  reporter.Report(input, input, file.source, file.lineEndsCRLF, file.styled.Lines, file.styled.Passes);
}

void RunModuleFiles(Mode mode, const ProjectOptions& options, const TSettingsStore& settings,
                    const std::vector<std::string>& inputs, TConsoleHost& host, Reporter& reporter,
                    TSpellingReport* spelling, const std::vector<std::unique_ptr<ReporterJob>>& jobs) {
  if (jobs.empty()) {
    for (const std::string& input : inputs) RunModuleFile(options, settings, input, host, reporter, spelling);
    return;
  }
  const auto work = [&](std::size_t item, unsigned job) -> TFinish {
    ReporterJob& side = *jobs[job];
    RunModuleFile(options, settings, inputs[item], side.ConsoleHost(), side.JobReporter(), nullptr);
    return side.Finish();
  };
  RunInOrder(inputs.size(), static_cast<unsigned>(jobs.size()), Window(mode, jobs.size()), work);
}

int Run(Mode mode, const ProjectOptions& options) {
  if (!options.rows.empty()) {
    if (!options.inputs.empty()) throw ECliError("--rows compares two files and takes no other input");
    PrintFileRows(options.rows[0], options.rows[1]);
    return kExitDone;
  }
  if (options.inputs.empty()) throw ECliError("Nothing to compare: give a project, module files or --rows A B");
  // Started while the settings and the project file are read: starting them costs the
  // calling thread more the busier the machine is. format writes its files on one more. A
  // single module file has no use for them.
  const bool manyModules = options.inputs.size() > 1 || IsProjectFile(options.inputs.front());
  const bool reportsSpelling = options.settings.checksSpelling && options.settings.spelling;
  if (manyModules && !reportsSpelling) {
    StartJobThreads(options.jobs + (mode == Mode::Format ? 1 : 0));
  }
  TConsoleHost host(stderr, options.settings.quiet);
  TSettingsStore settings;
  LoadSettings(options.settings, settings, host);
  Reporter reporter(mode, options.sideBySide, host);
  std::unique_ptr<TSpellingReport> spelling;
  if (reportsSpelling) spelling = std::make_unique<TSpellingReport>(host);
  const auto jobs = MakeJobs(mode, options, host, reporter, spelling.get());
  for (auto input = options.inputs.begin(); input != options.inputs.end();) {
    if (IsProjectFile(*input)) {
      RunProject(mode, options, settings, *input++, host, reporter, spelling.get(), jobs);
    } else if (mode == Mode::Format) {
      throw ECliError("format takes a project file (.MAK); use format-file for one module");
    } else {
      // The module files up to the next project, styled side by side.
      const auto end = std::find_if(input, options.inputs.end(), [](const std::string& i) { return IsProjectFile(i); });
      RunModuleFiles(mode, options, settings, {input, end}, host, reporter, spelling.get(), jobs);
      input = end;
    }
  }
  if (!reporter.leftOut.empty()) {
    std::string names;
    for (const std::string& name : reporter.leftOut) names += (names.empty() ? "" : ", ") + name;
    const char* what = mode == Mode::Format ? "Not written: " : mode == Mode::Check ? "Not checked: " : "Not compared: ";
    host.MessageDlg(what + names, TMsgDlgType::Error, TMsgDlgButtons::OK);
    return kExitBadInput;
  }
  if (mode == Mode::Check && (reporter.anyChanged || (spelling && spelling->Questioned() > 0))) return kExitChanges;
  return kExitDone;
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
    command->add_flag("--in-place", options->inPlace,
                      "allow an output directory that holds the project's sources, which are then replaced");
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
  command->add_option("--jobs", options->jobs, "modules styled at the same time (default: the number of cores)")
      ->check(CLI::Range(1u, 1024u))
      ->type_name("N");
  command->add_option("--only", options->only, "process only these modules, by file name")
      ->delimiter(',')
      ->type_name("NAME,...")
      ->allow_extra_args(false);
  AddSettingsOptions(*command, options->settings);
  command->callback([options, &exitCode, mode] { exitCode = Run(mode, *options); });
}

}  // namespace

// exitCode is written when a subcommand's callback runs, so the caller's variable must outlive the
// parse.
void AddProjectCommands(CLI::App& app, int& exitCode) {
  AddCommand(app, exitCode, Mode::Format, "format", "style a project into its output directory", false);
  AddCommand(app, exitCode, Mode::Check, "check", "exit 1 when anything would change, list what", true);
  AddCommand(app, exitCode, Mode::Diff, "diff", "unified diff of each module's source against its styled text", true);
}

}  // namespace tidemark::cli
