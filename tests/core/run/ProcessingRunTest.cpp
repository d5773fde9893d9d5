// The processing run on real project directories: the order of its steps, cancel in a pass and
// in the preview, the deletion question, the pass labels, and what lands in the output
// directory and how.
#include "run/ProcessingRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "../project/ProjectFixture.h"
#include "formatter/ModuleStyler.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ListTree;
using test::ProcessedMarks;
using test::ReadFileBytes;
using test::WriteFileBytes;

// The modules of the project whose text is held right now.
std::vector<std::string> LoadedModules(const TSourceMgt& project) {
  // Either sign counts as holding text, so a release that resets the flag but keeps the lines, or
  // the reverse, still shows up.
  std::vector<std::string> loaded;
  for (const auto& m : project.Modules) {
    if (m->TextLoaded || !m->Text.empty()) loaded.push_back(m->FileName);
  }
  return loaded;
}

// The preview as the desktop program shows it, answered from a script: each entry of Cancels
// is the button of one showing (true for Cancel); beyond the script, Close.
class ScriptedPreview : public TPreview {
 public:
  // Holds copies of the texts, so a test can still compare them after the run has let the module's
  // lines go.
  struct TShown {
    std::string Caption;
    std::vector<std::string> Before;
    std::vector<std::string> After;
  };
  std::deque<bool> Cancels;
  std::function<void()> OnShow;
  std::vector<TShown> Shown;

  bool ShowPreview(std::string_view caption, const TLines& before, const TLines& after) override {
    // The showing is recorded before the hook runs and before an answer is chosen, so Shown also
    // counts a cancelled preview and OnShow can already look at it.
    Shown.push_back(TShown{std::string(caption), TextsOf(before), TextsOf(after)});
    if (OnShow) OnShow();
    if (Cancels.empty()) return false;
    const bool cancel = Cancels.front();
    Cancels.pop_front();
    return cancel;
  }
};

// Turns the run's reports into short strings: a module done in two passes becomes "A.BAS 2". The
// order of the strings is the order of the reports.
class RecordingObserver : public TRunObserver {
 public:
  std::function<void()> OnModule;
  std::vector<std::string> Formatted;  // "NAME passes"
  std::vector<std::string> LeftOut;  // "NAME: reason"

  void ModuleFormatted(const TVBModule& module, int passes, const TLines&) override {
    Formatted.push_back(module.FileName + " " + std::to_string(passes));
    // Called from within the report, so the hook sees which texts are held at that moment and not
    // after the run.
    if (OnModule) OnModule();
  }
  void ModuleLeftOut(const TVBModule& module, std::string_view reason) override {
    LeftOut.push_back(module.FileName + ": " + std::string(reason));
  }
};

std::string ModuleText(std::string_view name) {
  // The bare LF ends matter: the styled file has CR LF throughout, so a raw copy can never pass
  // for a styled one.
  return "Sub " + std::string(name) + " ()\nx = 1\nEnd Sub\n";
}

class ProcessingRunTest : public test::ProjectFixture {
 protected:
  // The options point at members of the fixture, which live as long as each test. The fixed date
  // also goes to the formatter in Styled, so the expected bytes do not depend on the day of the
  // test.
  ProcessingRunTest() {
    options.Preview = &preview;
    options.Observer = &observer;
    options.HeaderDate = "12/22/94";
  }

  // A.BAS, B.BAS and C.BAS in the project directory, beside a form's companion.
  void WriteThreeModules() {
    for (const char* name : {"A", "B", "C"}) WriteModule(Proj() / (std::string(name) + ".BAS"), ModuleText(name));
    // The companion file is not listed in the project file; it shows whether a copy takes along
    // more than the listed names.
    WriteFileBytes(Proj() / "A.FRX", "frx");
    // The last entry is a setting and not a module, so Modules has three elements and the line can
    // be looked for in the written project file.
    WriteMak({"A.BAS", "B.BAS", "C.BAS", "ProjWinSize=1,2,3,4"});
  }

  // The project as read, and a host that has shown nothing yet.
  std::unique_ptr<TSourceMgt> Open(TDriveMap drives = {}) {
    // An empty map stands for the fixture's own drives; a test that needs others passes the full
    // map.
    auto project = ReadProject(MakPath(), host, drives.empty() ? Drives() : drives);
    // Replacing the host drops whatever reading the project recorded, so Labels, Messages and
    // Events describe the run alone. It also drops scripted answers and hooks, so set those after
    // Open.
    host = test::ScriptedHost();
    return project;
  }

  void Begin(TSourceMgt& project) { BeginProcessing(project, settings, run, host, options); }

  // What the run must write for a module of this text: the formatter's passes, CR LF.
  std::string Styled(std::string_view text) const {
    // A run state and host of its own keep this formatting out of what the test observes. The
    // expected text comes from the formatter itself, so these tests check that the run writes the
    // formatter's result, not how the formatter lays out code.
    TSilentHost silent;
    TRunState state;
    const TStyledModule styled =
        TModuleStyler(settings, state, silent, options.HeaderDate).Style(SplitLines(text), VB_MODULE, "X.BAS");
    return JoinLinesCRLF(styled.Lines, [](const TLine& l) -> const std::string& { return l.Text; });
  }

  static std::string OutputDirOf(const TSourceMgt& project) { return project.ProjectDir + ".\\STYLED\\"; }
  fs::path StyledDir() const { return Proj() / "STYLED"; }

  // Cancels the run as soon as the pass of this label lets messages through.
  void CancelDuring(const std::string& label) {
    // The hook runs long after this call returns, so it holds its own copy of the label. It
    // compares the newest label only: "C.BAS (Pass 1)" lets A and B finish and stops the run
    // during the first pass of C.
    host.OnProcessMessages = [this, label] {
      if (!host.Labels.empty() && host.Labels.back() == label) run.RunCancelled = true;
    };
  }

  // Fails the test when another module's text is held beside the one in hand.
  void ExpectOnlyOneLoaded(const TSourceMgt& project) {
    // The hook refers to the project, which must therefore outlive the run. Each call is counted,
    // because an expectation inside a hook that never ran would pass unnoticed; the tests compare
    // checks with the number of calls due.
    const auto check = [this, &project] {
      EXPECT_EQ(LoadedModules(project).size(), 1u);
      ++checks;
    };
    preview.OnShow = check;
    observer.OnModule = check;
  }

  TSettingsStore settings;
  TRunState run;
  TRunOptions options;
  ScriptedPreview preview;
  RecordingObserver observer;
  int checks = 0;
};

TEST(ResolveOutputDir, BelowTheProjectDirectoryUnlessItHoldsAColonOrBeginsWithASlash) {
  struct Case {
    const char* name;
    const char* projectDir;
    const char* setting;
    const char* expected;
  };
  // The setting is joined to ProjectDir without adding a separator, so "OUT" works because
  // "/home/me/proj/" already ends in one. A colon at any place, as in "OUT:1", or a slash at the
  // start leaves the setting as it is, while the slash inside "out/styled" does not.
  const Case cases[] = {
      {"the default", "C:\\VB\\LEDGER\\", ".\\STYLED\\", "C:\\VB\\LEDGER\\.\\STYLED\\"},
      {"relative without backslash", "/home/me/proj/", "OUT", "/home/me/proj/OUT"},
      {"drive and root", "C:\\VB\\LEDGER\\", "D:\\STYLED\\", "D:\\STYLED\\"},
      {"a colon anywhere", "/home/me/proj/", "OUT:1", "OUT:1"},
      {"drive-relative", "C:\\VB\\LEDGER\\", "D:OUT", "D:OUT"},
      {"a host path", "/home/me/proj/", "/srv/styled\\", "/srv/styled\\"},
      {"a slash after the start", "/home/me/proj/", "out/styled", "/home/me/proj/out/styled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSourceMgt project;
    // No project is read: the directory is the only part of it this test fills in.
    project.ProjectDir = c.projectDir;
    TSettingsStore settings;
    settings.SetText(Setting::BackupNewCodeDirectory, c.setting);
    EXPECT_EQ(ResolveOutputDir(project, settings), c.expected);
  }
}

TEST_F(ProcessingRunTest, OutputDirectoryWithAndWithoutADrive) {
  struct Case {
    const char* setting;
    fs::path hostDir;
    bool belowProject;  // the recorded path starts with ProjectDir
  };
  const fs::path driveD = tmp / "driveD";
  fs::create_directories(driveD);
  // Drive C exists but stays empty, so a file sent to the wrong drive is found by the last check
  // of the test.
  fs::create_directories(DriveC());
  // "d:" in lower case must reach the drive mapped as 'D', and "D:NEW\CODE\" must make two levels
  // of directories below that drive's root.
  const Case cases[] = {
      {".\\STYLED\\", Proj() / "STYLED", true},
      {"OUT", Proj() / "OUT", true},
      {"d:\\STYLED\\", driveD / "STYLED", false},
      {"D:NEW\\CODE\\", driveD / "NEW" / "CODE", false},
  };
  WriteModule(Proj() / "A.BAS", ModuleText("A"));
  WriteMak({"A.BAS"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // Read anew for each case, so the Processed mark and OutputPath checked below come from this
    // case's run.
    auto project = Open({{'C', DriveC()}, {'D', driveD}});
    ASSERT_TRUE(project);
    settings.SetText(Setting::BackupNewCodeDirectory, c.setting);
    settings.SetChecked(Setting::BackupOnlyNewFiles, true);
    settings.SetChecked(Setting::PreviewBeforeSaving, false);
    const std::string used = ProcessingRun(*project, settings, run, host, options).OutputDir;
    // The recorded directory keeps the spelling of the setting: "d:\STYLED\" stays in lower case
    // although the file lands in driveD/STYLED.
    EXPECT_EQ(used, c.belowProject ? project->ProjectDir + c.setting : std::string(c.setting));
    EXPECT_EQ(project->Modules[0]->OutputPath, JoinPath(used, "A.BAS"));
    EXPECT_EQ(ListTree(c.hostDir), std::vector<std::string>{"A.BAS"});
    EXPECT_EQ(ReadFileBytes(c.hostDir / "A.BAS"), Styled(ModuleText("A")));
    EXPECT_TRUE(project->Modules[0]->Processed);
  }
  EXPECT_TRUE(ListTree(DriveC()).empty());
}

TEST_F(ProcessingRunTest, AnOutputDirectoryThatCannotBeMadeTouchesNoModule) {
  WriteThreeModules();
  auto project = Open();
  ASSERT_TRUE(project);
  settings.SetText(Setting::BackupNewCodeDirectory, "Q:\\STYLED\\");  // no drive Q
  Begin(*project);
  // "Conversion Completed." after "Operation aborted..." would report the failure as success.
  EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"Unable to create backup...  Operation aborted..."}));
  EXPECT_EQ(host.Messages[0].Type, TMsgDlgType::Error);
  // No label and no preview means the run stopped before the first module was begun.
  EXPECT_TRUE(host.Labels.empty());
  EXPECT_TRUE(preview.Shown.empty());
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{false, false, false}));
}

// Cancel while the third module is in its first pass: modules one and two are written, the
// third is neither previewed nor written, and the deletion question follows.
class CancelInThirdModule : public ProcessingRunTest {
 protected:
  std::unique_ptr<TSourceMgt> RunAndAnswer(TModalResult answer) {
    WriteThreeModules();
    // What the output directory held before the run; the deletion spares only what is hidden
    // and what is a directory.
    WriteFileBytes(StyledDir() / "OLD.TXT", "from an earlier run");
    WriteFileBytes(StyledDir() / ".keep", "hidden");
    WriteFileBytes(StyledDir() / "SUBDIR" / "INNER.TXT", "inner");
    auto project = Open();
    // GoogleTest's fatal assertions need a function that returns void, so a failed read is passed
    // back as null and each caller asserts on it.
    if (!project) return project;
    // Both the hook and the answer are set after Open, which replaces the host.
    CancelDuring("C.BAS (Pass 1)");
    host.Answers = {answer};
    Begin(*project);
    return project;
  }
};

TEST_F(CancelInThirdModule, NoKeepsTheWrittenFilesAndTheirMarks) {
  const auto project = RunAndAnswer(TModalResult::No);
  ASSERT_TRUE(project);
  EXPECT_EQ(ReadFileBytes(StyledDir() / "A.BAS"), Styled(ModuleText("A")));
  EXPECT_EQ(ReadFileBytes(StyledDir() / "B.BAS"), Styled(ModuleText("B")));
  // A ticked module is never copied raw under its styled name; the project file there leaves
  // out what the directory does not hold.
  EXPECT_FALSE(fs::exists(StyledDir() / "C.BAS"));
  EXPECT_EQ(ReadFileBytes(StyledDir() / "PROJ.MAK"), "A.BAS\r\nB.BAS\r\nProjWinSize=1,2,3,4\r\n");
  EXPECT_EQ(ReadFileBytes(StyledDir() / "OLD.TXT"), "from an earlier run");
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, true, false}));
  // A module that was not written has no output path, just as it has no mark.
  EXPECT_EQ(project->Modules[2]->OutputPath, "");

  const std::string question = "Delete all files in " + OutputDirOf(*project) + "?";
  EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{question, "Conversion Completed."}));
  EXPECT_EQ(host.Messages[0].Type, TMsgDlgType::Confirmation);
  EXPECT_EQ(host.Messages[0].Buttons, TMsgDlgButtons::YesNo);
  EXPECT_EQ(host.Messages[1].Type, TMsgDlgType::Information);
  // The question comes while the progress dialog is still up (its hide is the last one).
  const auto last = [&](const std::string& event) {
    // Gives the place of the last such event, counted from 1, and 0 if there is none. With the
    // events show, message, hide, last("hide") is 3. A missing "hide" yields 0 and fails the
    // comparison with the question before it.
    return host.Events.rend() - std::find(host.Events.rbegin(), host.Events.rend(), event);
  };
  EXPECT_LT(last("show Processing..."), last("message " + question));
  EXPECT_LT(last("message " + question), last("hide"));
  EXPECT_LT(last("hide"), last("message Conversion Completed."));

  EXPECT_EQ(host.Labels.back(), "C.BAS (Pass 1)") << "no later pass of the cancelled module";
  // Two showings, for A and B: the module cancelled in its pass is not offered for preview.
  EXPECT_EQ(preview.Shown.size(), 2u);
  EXPECT_EQ(observer.Formatted, (std::vector<std::string>{"A.BAS 2", "B.BAS 2"}));
  EXPECT_TRUE(LoadedModules(*project).empty());
  EXPECT_FALSE(host.Busy);
}

TEST_F(CancelInThirdModule, YesEmptiesTheOutputDirectoryAndClearsEveryMark) {
  const auto project = RunAndAnswer(TModalResult::Yes);
  ASSERT_TRUE(project);
  // OLD.TXT is gone although this run did not write it: the deletion goes by what lies in the
  // directory, not by what the run produced. Files inside a subdirectory stay too.
  EXPECT_EQ(ListTree(StyledDir()), (std::vector<std::string>{".keep", "SUBDIR", "SUBDIR/INNER.TXT"}));
  // A and B had been written and marked before the question; with their files deleted the marks
  // must go as well.
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{false, false, false}));
  for (const char* name : {"A.BAS", "B.BAS", "C.BAS", "A.FRX", "PROJ.MAK"}) {
    EXPECT_TRUE(fs::exists(Proj() / name)) << name << ": the sources are not the output";
  }
  EXPECT_EQ(host.MessageTexts().back(), "Conversion Completed.");
}

TEST_F(ProcessingRunTest, CancelInThePreviewStillWritesTheModuleInView) {
  WriteThreeModules();
  auto project = Open();
  ASSERT_TRUE(project);
  // Close for A, Cancel for B. The cancel leads to the deletion question, so the host needs an
  // answer too; No keeps the files for the checks.
  preview.Cancels = {false, true};
  host.Answers = {TModalResult::No};
  Begin(*project);

  ASSERT_EQ(preview.Shown.size(), 2u);
  EXPECT_EQ(preview.Shown[1].Caption, "File: B.BAS");
  EXPECT_EQ(ReadFileBytes(StyledDir() / "B.BAS"), Styled(ModuleText("B")));
  EXPECT_FALSE(fs::exists(StyledDir() / "C.BAS")) << "no raw copy under the styled name";
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(std::count(host.Labels.begin(), host.Labels.end(), "C.BAS (Pass 1)"), 0) << "C is not begun";
  EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"Delete all files in " + OutputDirOf(*project) + "?",
                                                           "Conversion Completed."}));
}

TEST_F(ProcessingRunTest, ThePreviewShowsTheSourceBesideWhatIsWritten) {
  // Tab, bare LF and a last line without an end: the preview's left side must show this source as
  // loaded, before any styling.
  WriteModule(Proj() / "A.BAS", "Sub A ()\n\tx = 1\nEnd Sub");
  WriteModule(Proj() / "B.BAS", ModuleText("B"));
  WriteMak({"A.BAS", "B.BAS"});
  auto project = Open();
  ASSERT_TRUE(project);
  ExpectOnlyOneLoaded(*project);
  Begin(*project);

  ASSERT_EQ(preview.Shown.size(), 2u);
  EXPECT_EQ(preview.Shown[0].Caption, "File: A.BAS");
  EXPECT_EQ(preview.Shown[0].Before, (std::vector<std::string>{"Sub A ()", "\tx = 1", "End Sub"}));
  // Joining the right side with CR LF must give the very bytes of the file, so what the user
  // approves is what gets written.
  EXPECT_EQ(JoinLinesCRLF(preview.Shown[0].After, [](const std::string& s) -> const std::string& { return s; }),
            ReadFileBytes(StyledDir() / "A.BAS"));
  EXPECT_EQ(preview.Shown[1].Caption, "File: B.BAS");
  EXPECT_EQ(checks, 4) << "two previews and two reports";
  EXPECT_TRUE(LoadedModules(*project).empty());
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Conversion Completed."});
}

TEST_F(ProcessingRunTest, WithoutPreviewBeforeSavingNoWindowIsShown) {
  WriteThreeModules();
  auto project = Open();
  ASSERT_TRUE(project);
  settings.SetChecked(Setting::PreviewBeforeSaving, false);
  ExpectOnlyOneLoaded(*project);
  Begin(*project);
  EXPECT_TRUE(preview.Shown.empty());
  // One report for each of the three modules; with no preview shown, the observer's hook is the
  // only one called.
  EXPECT_EQ(checks, 3);
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_EQ(ReadFileBytes(StyledDir() / (std::string(name) + ".BAS")), Styled(ModuleText(name))) << name;
  }
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Conversion Completed."});
}

TEST_F(ProcessingRunTest, NoModuleTickedStillMakesTheCopies) {
  struct Case {
    Setting mode;
    std::vector<std::string> listing;
    bool marksAfter;  // an earlier run's Processed marks
  };
  // With only new files wanted and nothing ticked, the directory stays empty and earlier marks
  // survive. The other mode copies the sources and the project file, and clears the marks.
  const Case cases[] = {
      {Setting::BackupOnlyNewFiles, {}, true},
      {Setting::BackupMAKFiles, {"A.BAS", "A.FRX", "B.BAS", "C.BAS", "PROJ.MAK"}, false},
  };
  WriteThreeModules();
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.mode).key);
    // Removes the previous case's output, which would otherwise appear in this case's listing.
    fs::remove_all(StyledDir());
    auto project = Open();
    ASSERT_TRUE(project);
    for (const auto& m : project->Modules) {
      m->Selected = false;
      m->Processed = true;
    }
    // The settings carry over between cases, so the second mode has to take effect although the
    // first was ticked before it.
    settings.SetChecked(c.mode, true);
    Begin(*project);
    EXPECT_EQ(ListTree(StyledDir()), c.listing);
    for (const std::string& name : c.listing) {
      // The project file is checked for its presence only; the modules and the companion must
      // equal their sources byte for byte, that is, unstyled.
      if (name != "PROJ.MAK") {
        EXPECT_EQ(ReadFileBytes(StyledDir() / name), ReadFileBytes(Proj() / name)) << name;
      }
    }
    EXPECT_EQ(ProcessedMarks(*project), std::vector<bool>(3, c.marksAfter));
    // Counts the pass labels alone, since the copying may show labels of its own.
    EXPECT_EQ(std::count_if(host.Labels.begin(), host.Labels.end(),
                            [](const std::string& l) { return l.find("(Pass") != std::string::npos; }),
              0);
    EXPECT_TRUE(preview.Shown.empty());
    EXPECT_TRUE(observer.Formatted.empty());
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Conversion Completed."});
  }
}

TEST_F(ProcessingRunTest, AThirdPassOnlyWhenTheSecondRewrote) {
  // A: pass 1 inserts Option Explicit, pass 2 rewrites nothing. D: pass 2 aligns the As of
  // its declarations.
  WriteModule(Proj() / "A.BAS", ModuleText("A"));
  WriteModule(Proj() / "D.BAS", "Sub D ()\nDim a As Integer\nDim bbbb As String\nx = 1\nEnd Sub\n");
  WriteMak({"A.BAS", "D.BAS"});
  auto project = Open();
  ASSERT_TRUE(project);
  settings.SetChecked(Setting::BackupOnlyNewFiles, true);
  Begin(*project);
  EXPECT_EQ(host.Labels, (std::vector<std::string>{"A.BAS (Pass 1)", "A.BAS (Pass 2)", "D.BAS (Pass 1)",
                                                   "D.BAS (Pass 2)", "D.BAS (Pass 3)"}));
  EXPECT_EQ(observer.Formatted, (std::vector<std::string>{"A.BAS 2", "D.BAS 3"}));
  // "a" gets four blanks and "bbbb" one, so both As begin at the same column. Seeing this in the
  // file shows that the rewritten lines reached the output.
  EXPECT_NE(ReadFileBytes(StyledDir() / "D.BAS").find("    Dim a    As Integer\r\n    Dim bbbb As String\r\n"),
            std::string::npos);
}

TEST_F(ProcessingRunTest, AModuleThatCannotBeReadIsSkippedAndNamed) {
  WriteThreeModules();
  auto project = Open();
  ASSERT_TRUE(project);
  fs::remove(Proj() / "B.BAS");  // gone between opening the project and the run
  settings.SetChecked(Setting::BackupOnlyNewFiles, true);
  ExpectOnlyOneLoaded(*project);
  Begin(*project);

  EXPECT_EQ(ListTree(StyledDir()), (std::vector<std::string>{"A.BAS", "C.BAS"}));
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(project->Modules[1]->OutputPath, "");
  // The observer and the user get the same sentence; the observer's entry only has the module's
  // name in front.
  const std::string told = project->Modules[1]->SourcePath + " does not exist.  B.BAS is not processed.";
  EXPECT_EQ(observer.LeftOut, std::vector<std::string>{"B.BAS: " + told});
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, told);
  EXPECT_EQ(host.Messages[0].Type, TMsgDlgType::Warning);
  EXPECT_EQ(host.Messages[1].Text, "Conversion Completed.");
  EXPECT_TRUE(LoadedModules(*project).empty());
}

TEST_F(ProcessingRunTest, TheStyledFileEndsEveryLineWithCrLfAndReplacesTheOldOneWhole) {
  // Six lines ended by LF, CR and CR LF, the last by nothing, so each kind has to be turned into
  // CR LF.
  WriteModule(Proj() / "A.BAS", "Sub A ()\nx = 1\rIf x Then\r\ny = 2\nEnd If\nEnd Sub");
  WriteMak({"A.BAS"});
  WriteFileBytes(StyledDir() / "A.BAS", "the file of an earlier run\r\n");
  // A second name of the old file: a write into it would show there too.
  fs::create_hard_link(StyledDir() / "A.BAS", tmp / "EARLIER.BAS");
  auto project = Open();
  ASSERT_TRUE(project);
  settings.SetChecked(Setting::BackupOnlyNewFiles, true);
  settings.SetChecked(Setting::PreviewBeforeSaving, false);
  Begin(*project);

  const std::string written = ReadFileBytes(StyledDir() / "A.BAS");
  EXPECT_EQ(written, Styled(ReadFileBytes(Proj() / "A.BAS")));
  EXPECT_TRUE(written.ends_with("End Sub\r\n"));
  // Checks the pair from both sides: an LF needs a CR before it and a CR needs an LF after it.
  // Looking for LF alone would miss the bare CR after "x = 1".
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\n') {
      ASSERT_TRUE(i > 0 && written[i - 1] == '\r') << "a lone LF at " << i;
    }
    if (written[i] == '\r') {
      ASSERT_TRUE(i + 1 < written.size() && written[i + 1] == '\n') << "a lone CR at " << i;
    }
  }
  // The second name still leads to the old bytes, so the new text was put in place as another file
  // and not written into the existing one.
  EXPECT_EQ(ReadFileBytes(tmp / "EARLIER.BAS"), "the file of an earlier run\r\n");
  EXPECT_EQ(ListTree(StyledDir()), std::vector<std::string>{"A.BAS"}) << "no temporary file left";
  EXPECT_EQ(project->Modules[0]->OutputPath, OutputDirOf(*project) + "A.BAS");
}

TEST_F(ProcessingRunTest, AReadOnlyDestinationEndsTheRunAndKeepsWhatWasWritten) {
  WriteThreeModules();
  WriteFileBytes(StyledDir() / "B.BAS", "read-only B\r\n");
  std::error_code ec;
  // B is the second of three, so the failure falls between a module already written and one not
  // yet begun.
  MakeReadOnly(StyledDir() / "B.BAS", ec);
  ASSERT_FALSE(ec);
  auto project = Open();
  ASSERT_TRUE(project);
  settings.SetChecked(Setting::BackupOnlyNewFiles, true);
  settings.SetChecked(Setting::PreviewBeforeSaving, false);

  // The error leaves the run as an exception, so the checks below look at what has been tidied up
  // on the way out: texts released, host no longer busy, A's file and mark kept.
  EXPECT_THROW(Begin(*project), EInOutError);
  EXPECT_EQ(ReadFileBytes(StyledDir() / "A.BAS"), Styled(ModuleText("A")));
  EXPECT_EQ(ReadFileBytes(StyledDir() / "B.BAS"), "read-only B\r\n");
  EXPECT_TRUE(IsReadOnly(StyledDir() / "B.BAS"));
  EXPECT_FALSE(fs::exists(StyledDir() / "C.BAS"));
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, false, false})) << "B was not written";
  EXPECT_EQ(project->Modules[1]->OutputPath, "");
  EXPECT_TRUE(LoadedModules(*project).empty()) << "the failed module's text is let go too";
  EXPECT_TRUE(host.MessageTexts().empty()) << "the caller shows the error; no completion message";
  EXPECT_FALSE(host.Busy);
}

// Written under one name, the later module would replace the earlier and the copy of the
// project file would list the one file twice.
TEST_F(ProcessingRunTest, TwoModulesOfOneFileNameAreRefusedAndTheOthersWritten) {
  WriteModule(Proj() / "ONE" / "UTIL.BAS", ModuleText("FromOne"));
  // The names differ in case only and still count as one name in the output directory.
  WriteModule(Proj() / "TWO" / "util.bas", ModuleText("FromTwo"));
  WriteModule(Proj() / "MAIN.BAS", ModuleText("Main"));
  WriteModule(Proj() / "SUB" / "PROJ.MAK", ModuleText("NotTheProject"));
  // Three situations in one list: two different files sharing a name, a module named like the
  // project file, and MAIN.BAS listed twice in different case. The last is a single file, so it is
  // no clash.
  WriteMak({"ONE\\UTIL.BAS", "MAIN.BAS", "TWO\\util.bas", "SUB\\PROJ.MAK", "main.bas"});
  auto project = Open();
  ASSERT_TRUE(project);
  settings.SetChecked(Setting::PreviewBeforeSaving, false);
  // A file from before the run stands under the disputed name, which shows that refusing both
  // modules also leaves that file alone.
  WriteFileBytes(StyledDir() / "UTIL.BAS", "styled by an earlier run");
  Begin(*project);
  EXPECT_EQ(ListTree(StyledDir()), (std::vector<std::string>{"MAIN.BAS", "PROJ.MAK", "UTIL.BAS"}));
  EXPECT_EQ(ReadFileBytes(StyledDir() / "UTIL.BAS"), "styled by an earlier run") << "neither replaces it";
  EXPECT_EQ(ReadFileBytes(StyledDir() / "MAIN.BAS"), Styled(ModuleText("Main"))) << "one file listed twice";
  EXPECT_EQ(ReadFileBytes(StyledDir() / "PROJ.MAK"), "MAIN.BAS\r\nmain.bas\r\n");
  // Marks follow the order of the list, so the second and fifth are set: both entries for MAIN.BAS
  // count as processed by the one written file.
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{false, true, false, false, true}));
  const std::string leftOut = "; the project file there leaves it out.";
  // The clashes are told first, while the modules are dealt with; then comes one message for each
  // line left out of the project file copy.
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{"SUB\\PROJ.MAK would be written over the project file PROJ.MAK; it is not written.",
                                      "ONE\\UTIL.BAS and TWO\\util.bas would both be written as UTIL.BAS; neither is written.",
                                      "ONE\\UTIL.BAS shares its file name with another module" + leftOut,
                                      "TWO\\util.bas shares its file name with another module" + leftOut,
                                      "SUB\\PROJ.MAK is not in the output directory" + leftOut,
                                      "Conversion Completed."}));
  EXPECT_EQ(observer.LeftOut.size(), 3u);

  // The output project loads without a question, every line finding its file.
  test::ScriptedHost reader;
  // Reads the written project back with a fresh host, so that a question about a missing file
  // would show up in its messages.
  const auto output = ReadProject((StyledDir() / "PROJ.MAK").string(), reader, Drives());
  ASSERT_TRUE(output);
  EXPECT_TRUE(reader.MessageTexts().empty());
  ASSERT_EQ(output->Modules.size(), 2u);
  EXPECT_EQ(output->Modules[0]->SourcePath, output->ProjectDir + "MAIN.BAS");
}

TEST_F(ProcessingRunTest, ADryRunFormatsEveryModuleAndWritesNothing) {
  WriteThreeModules();
  auto project = Open();
  ASSERT_TRUE(project);
  options.DryRun = true;
  // Taken after Open and over the whole temporary tree, so a write anywhere in it is noticed, not
  // just one in the output directory.
  const auto before = test::SnapshotFiles(tmp.path());
  Begin(*project);
  EXPECT_EQ(test::SnapshotFiles(tmp.path()), before);
  EXPECT_FALSE(fs::exists(StyledDir()));
  // PreviewBeforeSaving is left at its default, under which the other tests do get previews, so it
  // is the dry run that holds them back.
  EXPECT_TRUE(preview.Shown.empty());
  EXPECT_EQ(observer.Formatted, (std::vector<std::string>{"A.BAS 2", "B.BAS 2", "C.BAS 2"}));
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Conversion Completed."});
}

}  // namespace
}  // namespace tidemark
