// The processing run when the file system fails it: an output directory that cannot be written,
// a file that disappears between the listing and its copy, a disk that fills up. Whatever
// happens, every file in the output directory is whole, no temporary file stays behind, the
// sources are untouched, and a failure is not reported as success.
#include <errno.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <functional>
#include <new>
#include <optional>

#include "../project/ProjectFixture.h"
#include "ScopedTmpfs.h"
#include "formatter/ModuleStyler.h"
#include "platform/InOutError.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"
#include "run/ProcessingRun.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ListTree;
using test::ProcessedMarks;
using test::ReadFileBytes;
using test::TScopedTmpfs;
using test::SnapshotFiles;
using test::WriteFileBytes;

// The scripted host with two more seams: called with each label the progress display gets, as
// the copy step sets "Backing Up File: NAME" just before it copies NAME; and with each message
// before it is answered.
class LabelHookHost : public test::ScriptedHost {
 public:
  std::function<void(std::string_view)> OnLabel;
  std::function<void(std::string_view)> OnMessage;
  void SetProgressLabel(std::string_view text) override {
    ScriptedHost::SetProgressLabel(text);
    if (OnLabel) OnLabel(text);
  }
  TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) override {
    if (OnMessage) OnMessage(text);
    return ScriptedHost::MessageDlg(text, type, buttons);
  }
};

std::string ModuleText(std::string_view name, int statements = 1) {
  std::string text = "Sub " + std::string(name) + " ()\r\n";
  for (int i = 0; i < statements; ++i) text += "x = " + std::to_string(i) + ": y = x\r\n";
  return text + "End Sub\r\n";
}

class RunFault : public test::ProjectFixture {
 protected:
  RunFault() {
    settings.SetChecked(Setting::PreviewBeforeSaving, false);
    settings.SetChecked(Setting::MultiStatementSplit, true);
    options.HeaderDate = "12/22/94";
  }

  void WriteProject(int statements = 1) {
    WriteModule(Proj() / "A.BAS", ModuleText("A", statements));
    WriteModule(Proj() / "B.BAS", ModuleText("B", statements));
    WriteFileBytes(Proj() / "A.FRX", "frx");
    WriteFileBytes(Proj() / "NOTES.TXT", "notes");
    WriteMak({"A.BAS", "B.BAS"});
    sources = SnapshotFiles(Proj());
  }

  std::unique_ptr<TSourceMgt> Open() {
    auto project = ReadProject(MakPath(), hookHost, Drives());
    hookHost = LabelHookHost();
    return project;
  }

  void UseBackupMode(Setting mode) { settings.SetChecked(mode, true); }

  // The run as "Begin Processing" makes it; the text of the error that ended it, if any.
  std::string Begin(TSourceMgt& project) {
    try {
      BeginProcessing(project, settings, run, hookHost, options);
    } catch (const EInOutError& e) {
      return e.what();
    }
    return {};
  }

  std::string Styled(std::string_view text) const {
    TSilentHost silent;
    TRunState state;
    const TStyledModule styled =
        TModuleStyler(settings, state, silent, options.HeaderDate).Style(SplitLines(text), VB_MODULE, "X.BAS");
    return JoinLinesCRLF(styled.Lines, [](const TLine& l) -> const std::string& { return l.Text; });
  }

  // Every file of the output directory is a whole copy of its source, the file an earlier run
  // left there or, for a module marked Processed, its whole styled text; none is a temporary
  // file left behind.
  void ExpectOnlyWholeFiles(const TSourceMgt& project) {
    for (const auto& [name, bytes] : SnapshotFiles(Proj() / "STYLED")) {
      SCOPED_TRACE(name);
      EXPECT_NE(name.front(), '.') << "a temporary file stayed";
      ASSERT_TRUE(sources.count(name));
      const TVBModule* module = nullptr;
      for (const auto& m : project.Modules) {
        if (m->FileName == name) module = m.get();
      }
      if (module && module->Processed) {
        EXPECT_EQ(bytes, Styled(sources.at(name)));
      } else if (earlier.count(name)) {
        EXPECT_EQ(bytes, earlier.at(name)) << "an earlier run's file is kept as it was";
      } else if (name == "PROJ.MAK") {
        // The copy lists a subset of the project's lines: what the directory holds.
        const std::vector<std::string> all = SplitLines(sources.at(name));
        for (const std::string& line : SplitLines(bytes)) EXPECT_NE(std::find(all.begin(), all.end(), line), all.end());
      } else {
        EXPECT_FALSE(module && module->Selected) << "a raw copy under a styled name";
        EXPECT_EQ(bytes, sources.at(name));
      }
    }
    EXPECT_EQ(SnapshotFiles(Proj()).size(), sources.size() + SnapshotFiles(Proj() / "STYLED").size());
    for (const auto& [name, bytes] : sources) EXPECT_EQ(ReadFileBytes(Proj() / name), bytes) << name;
  }

  LabelHookHost hookHost;
  TSettingsStore settings;
  TRunState run;
  TRunOptions options;
  std::map<std::string, std::string> sources;
  std::map<std::string, std::string> earlier;  // the output directory's files before the run
};

class ReadOnlyOutput : public RunFault, public ::testing::WithParamInterface<Setting> {};

// As root the permission bits stop nothing; a read-only mount does.
TEST_P(ReadOnlyOutput, EndsTheRunWithAnErrorAndTouchesNothing) {
  WriteProject();
  fs::create_directories(Proj() / "STYLED");
  std::optional<TScopedTmpfs> readOnly;
  if (::geteuid() == 0) {
    readOnly.emplace(Proj() / "STYLED", "size=64k", MS_RDONLY);
    if (!readOnly->error().empty()) GTEST_SKIP() << "no read-only directory for root: " << readOnly->error();
  } else {
    fs::permissions(Proj() / "STYLED", fs::perms::owner_read | fs::perms::owner_exec);
  }
  auto project = Open();
  ASSERT_TRUE(project);
  UseBackupMode(GetParam());

  // A directory that takes no file is one that cannot be made: nothing is tried, and no
  // "Conversion Completed." follows.
  EXPECT_EQ(Begin(*project), "");
  EXPECT_TRUE(ListTree(Proj() / "STYLED").empty());
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{false, false}));
  EXPECT_EQ(hookHost.MessageTexts(), std::vector<std::string>{"Unable to create backup...  Operation aborted..."});
  EXPECT_FALSE(hookHost.ProgressShown);
  EXPECT_FALSE(hookHost.Busy);
  for (const auto& [name, bytes] : sources) EXPECT_EQ(ReadFileBytes(Proj() / name), bytes) << name;
}

INSTANTIATE_TEST_SUITE_P(BackupModes, ReadOnlyOutput,
                         ::testing::Values(Setting::BackupOnlyNewFiles, Setting::BackupMAKFiles, Setting::BackupAllFiles),
                         [](const auto& c) { return std::string(Describe(c.param).key); });

// The project directory is listed before the copies begin; a file deleted in between is passed
// over, and a module deleted before the run loads it is not written in any form.
TEST_F(RunFault, FileThatDisappearsBetweenListingAndCopying) {
  struct Case {
    const char* deleted;  // at the label of its own copy
    std::vector<std::string> output;
    std::vector<bool> processed;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"NOTES.TXT", {"A.BAS", "A.FRX", "B.BAS", "PROJ.MAK"}, {true, true}, {"Conversion Completed."}},
      {"B.BAS",
       {"A.BAS", "A.FRX", "NOTES.TXT", "PROJ.MAK"},
       {true, false},
       {(Proj() / "B.BAS").string() + " does not exist.  B.BAS is not processed.",
        "B.BAS is not in the output directory; the project file there leaves it out.", "Conversion Completed."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    fs::remove_all(Proj());
    WriteProject();
    auto project = Open();
    ASSERT_TRUE(project);
    UseBackupMode(Setting::BackupAllFiles);
    sources.erase(c.deleted);
    hookHost.OnLabel = [&](std::string_view label) {
      if (label == "Backing Up File: " + std::string(c.deleted)) fs::remove(Proj() / c.deleted);
    };

    EXPECT_EQ(Begin(*project), "");
    EXPECT_EQ(ListTree(Proj() / "STYLED"), c.output);
    EXPECT_EQ(ProcessedMarks(*project), c.processed);
    EXPECT_EQ(hookHost.MessageTexts(), c.messages);
    ExpectOnlyWholeFiles(*project);
  }
}

// A module deleted while the one before it is formatted.
TEST_F(RunFault, ModuleThatDisappearsDuringTheRun) {
  WriteProject();
  auto project = Open();
  ASSERT_TRUE(project);
  UseBackupMode(Setting::BackupOnlyNewFiles);
  hookHost.OnProcessMessages = [&] {
    if (!hookHost.Labels.empty() && hookHost.Labels.back() == "A.BAS (Pass 1)") fs::remove(Proj() / "B.BAS");
  };
  sources.erase("B.BAS");

  EXPECT_EQ(Begin(*project), "");
  EXPECT_EQ(ListTree(Proj() / "STYLED"), std::vector<std::string>{"A.BAS"});
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, false}));
  ExpectOnlyWholeFiles(*project);
}

// Memory that runs out in the middle of a module's passes: the module is not written, not
// Processed and named; the run goes on with the next one.
TEST_F(RunFault, ModuleWhosePassesFailIsLeftOutAndTheRunGoesOn) {
  WriteProject(20);
  auto project = Open();
  ASSERT_TRUE(project);
  UseBackupMode(Setting::BackupOnlyNewFiles);
  int linesIntoPass2 = 0;
  hookHost.OnProcessMessages = [&] {
    if (hookHost.Labels.empty() || hookHost.Labels.back() != "A.BAS (Pass 2)") return;
    if (++linesIntoPass2 == 10) throw std::bad_alloc();
  };

  EXPECT_EQ(Begin(*project), "");
  EXPECT_EQ(linesIntoPass2, 10);
  EXPECT_EQ(ListTree(Proj() / "STYLED"), std::vector<std::string>{"B.BAS"});
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{false, true}));
  const std::vector<std::string> texts = hookHost.MessageTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Unable to style A.BAS: std::bad_alloc; A.BAS is not processed.");
  EXPECT_FALSE(hookHost.ProgressShown);
  ExpectOnlyWholeFiles(*project);
}

// The output directory turns read-only while the user answers the deletion question of a
// cancelled run: no file can go, and the user is told of each.
TEST_F(RunFault, TheDeletionAfterACancelNamesEveryFileItCouldNotDelete) {
  WriteProject();
  const fs::path styled = Proj() / "STYLED";
  fs::create_directories(styled);
  std::optional<TScopedTmpfs> disk;
  if (::geteuid() == 0) {
    disk.emplace(styled, "size=1m", 0);
    if (!disk->error().empty()) GTEST_SKIP() << "no file system to make read-only: " << disk->error();
  }
  auto project = Open();
  ASSERT_TRUE(project);
  UseBackupMode(Setting::BackupMAKFiles);
  hookHost.OnProcessMessages = [&] {
    if (!hookHost.Labels.empty() && hookHost.Labels.back() == "B.BAS (Pass 1)") run.RunCancelled = true;
  };
  hookHost.Answers = {TModalResult::Yes};
  std::string remountError;
  hookHost.OnMessage = [&](std::string_view text) {
    if (!text.starts_with("Delete all files")) return;
    if (disk) {
      remountError = disk->RemountReadOnly();
    } else {
      fs::permissions(styled, fs::perms::owner_read | fs::perms::owner_exec);
    }
  };

  EXPECT_EQ(Begin(*project), "");
  if (!disk) fs::permissions(styled, fs::perms::owner_all);
  ASSERT_EQ(remountError, "");
  const std::string dir = project->ProjectDir + ".\\STYLED\\";
  EXPECT_EQ(hookHost.MessageTexts(),
            (std::vector<std::string>{"Delete all files in " + dir + "?",
                                      "Unable to delete A.BAS, A.FRX, PROJ.MAK in " + dir + ".",
                                      "Conversion Completed."}));
  EXPECT_EQ(hookHost.Messages[1].Type, TMsgDlgType::Warning);
  EXPECT_EQ(ListTree(styled), (std::vector<std::string>{"A.BAS", "A.FRX", "PROJ.MAK"}));
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, false})) << "A's styled file is still there";
  ExpectOnlyWholeFiles(*project);
}

class FullDisk : public RunFault {
 protected:
  // The output directory on a tmpfs of 64 KB; a copy that does not fit fills it up.
  void SetUp() override {
    WriteProject(400);  // about 6 KB a module, 14 KB styled
    WriteFileBytes(Proj() / "A.FRX", std::string(200 * 1024, 'f'));
    sources = SnapshotFiles(Proj());
    fs::create_directories(Proj() / "STYLED");
    disk.emplace(Proj() / "STYLED", "size=64k", 0);
    if (!disk->error().empty()) GTEST_SKIP() << "no small disk to fill: " << disk->error();
  }

  std::optional<TScopedTmpfs> disk;
};

// Filling the disk is no reason to give up a copy silently: the project in the output directory
// would lack a file, and the run would end with "Conversion Completed.".
TEST_F(FullDisk, ACopyThatDoesNotFitEndsTheRun) {
  auto project = Open();
  ASSERT_TRUE(project);
  UseBackupMode(Setting::BackupMAKFiles);

  const std::string error = Begin(*project);
  EXPECT_NE(error.find("A.FRX"), std::string::npos) << error;
  EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{false, false}));
  EXPECT_FALSE(hookHost.ProgressShown) << "no progress display left up after the error";
  ExpectOnlyWholeFiles(*project);
}

TEST_F(FullDisk, AStyledModuleThatDoesNotFitEndsTheRun) {
  fs::remove(Proj() / "A.FRX");
  sources.erase("A.FRX");
  WriteFileBytes(Proj() / "B.BAS", ModuleText("B", 3000));  // styled, about 110 KB
  sources["B.BAS"] = ReadFileBytes(Proj() / "B.BAS");
  earlier = {{"A.BAS", "A as an earlier run styled it\r\n"}, {"B.BAS", "B as an earlier run styled it\r\n"}};
  for (const auto& [name, bytes] : earlier) WriteFileBytes(Proj() / "STYLED" / name, bytes);
  auto project = Open();
  ASSERT_TRUE(project);
  UseBackupMode(Setting::BackupOnlyNewFiles);

  const std::string error = Begin(*project);
  EXPECT_NE(error.find("B.BAS"), std::string::npos) << error;
  EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
  EXPECT_EQ(ProcessedMarks(*project), (std::vector<bool>{true, false}));
  EXPECT_EQ(ListTree(Proj() / "STYLED"), (std::vector<std::string>{"A.BAS", "B.BAS"}));
  EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "A.BAS"), Styled(sources.at("A.BAS")));
  EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "B.BAS"), earlier.at("B.BAS"));
  EXPECT_FALSE(hookHost.ProgressShown) << "no progress display left up after the error";
  EXPECT_FALSE(hookHost.Busy);
  ExpectOnlyWholeFiles(*project);
}

}  // namespace
}  // namespace tidemark
