#include "output/PrepareOutput.h"

#include "output/FlattenProjectFile.h"

#include <gtest/gtest.h>

#include <map>

#include "../project/ProjectFixture.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::WriteFileBytes;

// Every file below dir with its bytes, hidden ones and those in subdirectories included.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // is_regular_file follows a link, so a link to a file appears with the bytes of its target.
    // Directories are left out; Listing is the one that shows them.
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = ReadFileBytes(entry.path());
  }
  return files;
}

std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Directories are named as well, so even an empty SUB made in the output would be noticed.
    names.push_back(fs::relative(entry.path(), dir).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A form with its ".FRX", a code module, a custom control given with a full path, a form in a
// subdirectory, setting lines; beside them a file the project does not name, a hidden file and
// a subdirectory of its own.
class PrepareOutputTest : public test::ProjectFixture {
 protected:
  PrepareOutputTest() {
    WriteModule(Proj() / "MAIN.FRM", "VERSION 2.00\r\nBegin Form frmMain\r\n");
    // The length is given because the first byte is zero and would otherwise end the text at once.
    WriteFileBytes(Proj() / "MAIN.FRX", std::string("\x00\x01\x02", 3));
    WriteModule(Proj() / "GLOBALS.BAS", "Global Const APP = 1\r\n");
    WriteModule(Proj() / "SUB" / "REPORT.FRM", "VERSION 2.00\r\n");
    WriteFileBytes(Proj() / "SUB" / "REPORT.FRX", "frx");
    WriteFileBytes(Proj() / "NOTES.TXT", "notes");
    WriteFileBytes(Proj() / ".hidden", "hidden");
    WriteFileBytes(DriveC() / "VB" / "GRID.VBX", "vbx");
    WriteMak(makLines);
  }

  // The project as an earlier run left it, no module ticked (so that every file is copied),
  // and a host that has shown nothing yet.
  std::unique_ptr<TSourceMgt> Open() {
    auto project = Read();
    if (project) {
      for (const auto& m : project->Modules) m->Processed = true;
      for (const auto& m : project->Modules) m->Selected = false;
    }
    host = test::ScriptedHost();
    return project;
  }

  // The output step of a run that styles nothing: the copies, the flattened project file, and
  // the batch put in place.
  bool Prepare(TSourceMgt& project, const std::string& dir, const TSettingsStore& settings) {
    TFileBatch batch;
    std::optional<TCachedLookups> cached;
    if (!PrepareOutput(project, dir, settings, host, batch, cached)) return false;
    if (CopiesProjectFile(settings)) StageFlattenedProject(project, dir, batch, host);
    EXPECT_TRUE(batch.Commit().empty());
    return true;
  }

  TSettingsStore Mode(Setting backup) const {
    TSettingsStore settings;
    settings.SetChecked(backup, true);
    return settings;
  }

  // The default output directory, as the run makes it from ".\STYLED\".
  std::string Styled(const TSourceMgt& project) const { return project.ProjectDir + ".\\STYLED\\"; }

  // True for a project without modules, whichever value is asked for.
  static bool AllProcessed(const TSourceMgt& project, bool value) {
    return std::all_of(project.Modules.begin(), project.Modules.end(),
                       [&](const auto& m) { return m->Processed == value; });
  }

  const std::vector<std::string> makLines = {"MAIN.FRM", "GLOBALS.BAS", "C:\\VB\\GRID.VBX", "SUB\\REPORT.FRM",
                                             "ProjWinSize=152,402,248,215", "Title=\"Demo\""};
  // SUB\REPORT.FRM is not copied (STYLED has no SUB) and not styled here: the copy of the
  // project file leaves it out, so that it lists only files it can load.
  const std::string flattened =
      "MAIN.FRM\r\nGLOBALS.BAS\r\nC:\\VB\\GRID.VBX\r\nProjWinSize=152,402,248,215\r\nTitle=\"Demo\"\r\n";
};

TEST_F(PrepareOutputTest, OnlyNewFilesMakesTheDirectoryAndCopiesNothing) {
  auto project = Open();
  ASSERT_TRUE(project);
  ASSERT_FALSE(fs::exists(Proj() / "STYLED"));
  EXPECT_TRUE(Prepare(*project, Styled(*project), Mode(Setting::BackupOnlyNewFiles)));
  EXPECT_TRUE(fs::is_directory(Proj() / "STYLED"));
  EXPECT_TRUE(Listing(Proj() / "STYLED").empty());
  EXPECT_TRUE(AllProcessed(*project, true)) << "a module that is not styled again keeps its mark";
  EXPECT_TRUE(host.Labels.empty());
}

TEST_F(PrepareOutputTest, MakFilesCopiesTheNamedFilesWithCompanionsAndFlattensTheProjectCopy) {
  auto project = Open();
  ASSERT_TRUE(project);
  const auto stamp = fs::last_write_time(Proj() / "PROJ.MAK") - std::chrono::hours(1000);
  fs::last_write_time(Proj() / "PROJ.MAK", stamp);
  const auto before = Snapshot(Proj());

  EXPECT_TRUE(Prepare(*project, Styled(*project), Mode(Setting::BackupMAKFiles)));
  const fs::path out = Proj() / "STYLED";
  // The control lies on drive C, and the subdirectory SUB has no counterpart in STYLED.
  EXPECT_EQ(Listing(out), (std::vector<std::string>{"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "PROJ.MAK"}));
  EXPECT_EQ(ReadFileBytes(out / "MAIN.FRX"), ReadFileBytes(Proj() / "MAIN.FRX"));
  EXPECT_EQ(ReadFileBytes(out / "GLOBALS.BAS"), ReadFileBytes(Proj() / "GLOBALS.BAS"));
  EXPECT_EQ(ReadFileBytes(out / "PROJ.MAK"), flattened);
  EXPECT_TRUE(AllProcessed(*project, false));
  auto after = Snapshot(Proj());
  std::erase_if(after, [](const auto& file) { return file.first.starts_with("STYLED/"); });
  EXPECT_EQ(after, before) << "the sources are only read";

  std::vector<std::string> labels;
  for (const std::string& line : makLines) labels.push_back("Backing Up File: " + line);
  EXPECT_EQ(host.Labels, labels);
  EXPECT_EQ(host.ProgressValues, (std::vector<int>{0, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(std::count(host.Events.begin(), host.Events.end(), "show Backing up files..."), 1);
  EXPECT_FALSE(host.ProgressShown);
  EXPECT_FALSE(host.Busy);
}

TEST_F(PrepareOutputTest, AllFilesAlsoCopiesEveryVisibleFileOfTheProjectDirectory) {
  auto project = Open();
  ASSERT_TRUE(project);
  EXPECT_TRUE(Prepare(*project, Styled(*project), Mode(Setting::BackupAllFiles)));
  const fs::path out = Proj() / "STYLED";
  EXPECT_EQ(Listing(out),
            (std::vector<std::string>{"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "NOTES.TXT", "PROJ.MAK"}));
  EXPECT_EQ(ReadFileBytes(out / "PROJ.MAK"), flattened);
  EXPECT_TRUE(AllProcessed(*project, false));
  EXPECT_EQ(std::count(host.Events.begin(), host.Events.end(), "show Backing up files..."), 2);
  EXPECT_EQ(host.Labels.back(), "Backing Up File: PROJ.MAK");
}

// Copied read-only, the project file could not be flattened and the run would end in an error.
TEST_F(PrepareOutputTest, AReadOnlyProjectFileGivesAWritableFlattenedCopyInEitherMode) {
  std::error_code ec;
  MakeReadOnly(Proj() / "PROJ.MAK", ec);
  for (const Setting mode : {Setting::BackupMAKFiles, Setting::BackupAllFiles}) {
    SCOPED_TRACE(Describe(mode).key);
    fs::remove_all(Proj() / "STYLED");
    auto project = Open();
    ASSERT_TRUE(project);
    EXPECT_TRUE(Prepare(*project, Styled(*project), Mode(mode)));
    EXPECT_FALSE(IsReadOnly(Proj() / "STYLED" / "PROJ.MAK"));
    EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "PROJ.MAK"), flattened);
  }
}

// A raw copy under a styled name is what a kill or a refused module would leave behind.
TEST_F(PrepareOutputTest, NoCopyLandsOnATickedModuleAndLeftTemporariesGo) {
  auto project = Open();
  ASSERT_TRUE(project);
  project->Modules[1]->Selected = true;  // GLOBALS.BAS
  WriteFileBytes(Proj() / "STYLED" / "GLOBALS.BAS", "styled by an earlier run");
  WriteFileBytes(Proj() / "STYLED" / ".GLOBALS.BAS.tmp-4242", "left by a killed run");
  WriteFileBytes(Proj() / "STYLED" / ".keep", "a hidden file of the user's");
  for (const Setting mode : {Setting::BackupMAKFiles, Setting::BackupAllFiles}) {
    SCOPED_TRACE(Describe(mode).key);
    EXPECT_TRUE(Prepare(*project, Styled(*project), Mode(mode)));
    EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "GLOBALS.BAS"), "styled by an earlier run");
    EXPECT_FALSE(fs::exists(Proj() / "STYLED" / ".GLOBALS.BAS.tmp-4242"));
    EXPECT_TRUE(fs::exists(Proj() / "STYLED" / ".keep"));
    EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "PROJ.MAK"), flattened);
  }
}

TEST_F(PrepareOutputTest, TheProjectDirectoryAsOutputLeavesEverySourceAndTheProjectFileAsTheyAre) {
  for (const Setting mode : {Setting::BackupMAKFiles, Setting::BackupAllFiles}) {
    SCOPED_TRACE(Describe(mode).key);
    auto project = Open();
    ASSERT_TRUE(project);
    const auto before = Snapshot(Proj());
    EXPECT_TRUE(Prepare(*project, project->ProjectDir, Mode(mode)));
    EXPECT_EQ(Snapshot(Proj()), before);
  }
}

TEST_F(PrepareOutputTest, AChosenDirectoryWithoutTrailingBackslashGetsEveryCopyInside) {
  auto project = Open();
  ASSERT_TRUE(project);
  const fs::path chosen = tmp / "chosen";
  const auto before = Listing(tmp.path());
  EXPECT_TRUE(Prepare(*project, chosen.string(), Mode(Setting::BackupMAKFiles)));
  EXPECT_EQ(Listing(chosen), (std::vector<std::string>{"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "PROJ.MAK"}));
  auto after = Listing(tmp.path());
  std::erase_if(after, [](const std::string& name) { return name.starts_with("chosen"); });
  EXPECT_EQ(after, before) << "nothing landed beside the chosen directory";
}

TEST_F(PrepareOutputTest, FailsWhenTheOutputDirectoryCannotBeMade) {
  auto project = Open();
  ASSERT_TRUE(project);
  WriteFileBytes(tmp / "AFILE", "x");
  EXPECT_FALSE(Prepare(*project, "Q:\\STYLED\\", Mode(Setting::BackupMAKFiles))) << "unmapped drive";
  EXPECT_FALSE(Prepare(*project, (tmp / "AFILE" / "OUT").string(), Mode(Setting::BackupMAKFiles)));
  EXPECT_TRUE(AllProcessed(*project, true));
  EXPECT_TRUE(host.Labels.empty());
}

// Two lines of one name would make the copy list one file twice, for two different modules.
TEST_F(PrepareOutputTest, TheProjectFileCopyListsOnlyWhatTheOutputDirectoryHolds) {
  WriteModule(Proj() / "A" / "UTIL.BAS");
  WriteModule(Proj() / "B" / "UTIL.BAS");
  WriteModule(Proj() / "GONE.BAS");
  WriteMak({"A\\UTIL.BAS", "MAIN.FRM", "B\\UTIL.BAS", "GONE.BAS", "C:\\VB\\GRID.VBX", "Title=\"Demo\""});
  auto project = Open();
  ASSERT_TRUE(project);
  project->Modules[3]->Selected = true;  // GONE.BAS, ticked, is not written by this test
  EXPECT_TRUE(Prepare(*project, Styled(*project), Mode(Setting::BackupMAKFiles)));
  EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "PROJ.MAK"), "MAIN.FRM\r\nC:\\VB\\GRID.VBX\r\nTitle=\"Demo\"\r\n");
  EXPECT_EQ(Listing(Proj() / "STYLED"), (std::vector<std::string>{"MAIN.FRM", "MAIN.FRX", "PROJ.MAK"}));
  const std::string leftOut = "; the project file there leaves it out.";
  EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{
                                     "A\\UTIL.BAS shares its file name with another module" + leftOut,
                                     "B\\UTIL.BAS shares its file name with another module" + leftOut,
                                     "GONE.BAS is not in the output directory" + leftOut}));
}

TEST_F(PrepareOutputTest, AHostileProjectFileReadsAndWritesNothingOutsideTheAllowedDirectories) {
  WriteFileBytes(Outside() / "SECRET.BAS", "secret");
  WriteFileBytes(Outside() / "SECRET.FRX", "secret frx");
  WriteFileBytes(Outside() / "TARGET.BAS", "target");
  std::vector<std::string> lines = {"..\\outside\\SECRET.BAS", Outside().string() + "/X:\\..\\SECRET.BAS",
                                    "C:\\..\\outside\\SECRET.BAS", "Q:\\SECRET.BAS",
                                    "..\\..\\..\\..\\..\\..\\..\\..\\etc\\passwd"};
  lines.insert(lines.end(), makLines.begin(), makLines.end());
  WriteMak(lines);
  host.Answers.assign(5, TModalResult::OK);
  auto project = Open();
  ASSERT_TRUE(project);
  // A link planted where a copy will land must not carry the copy out.
  fs::create_directories(Proj() / "STYLED");
  fs::create_symlink(Outside() / "TARGET.BAS", Proj() / "STYLED" / "MAIN.FRM");
  const auto outsideBefore = Snapshot(Outside());

  for (const Setting mode : {Setting::BackupMAKFiles, Setting::BackupAllFiles}) {
    SCOPED_TRACE(Describe(mode).key);
    EXPECT_TRUE(Prepare(*project, Styled(*project), Mode(mode)));
    EXPECT_EQ(Snapshot(Outside()), outsideBefore);
    const auto copies = Snapshot(Proj() / "STYLED");
    EXPECT_FALSE(copies.contains("SECRET.BAS"));
    EXPECT_FALSE(copies.contains("SECRET.FRX"));
    EXPECT_FALSE(copies.contains("passwd"));
    EXPECT_FALSE(fs::is_symlink(Proj() / "STYLED" / "MAIN.FRM"));
    EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "MAIN.FRM"), ReadFileBytes(Proj() / "MAIN.FRM"));
  }
}

TEST_F(PrepareOutputTest, ACopyNeverLandsOutsideTheOutputDirectory) {
  // The project lies on drive C, so a line climbing out of it still names a readable file;
  // joined to STYLED the same line would land on the project's own MAIN.FRM.
  const fs::path proj = DriveC() / "PROJ";
  WriteModule(proj / "MAIN.FRM", "VERSION 2.00\r\n");
  WriteModule(DriveC() / "MAIN.FRM", "VERSION 2.00\r\nanother form\r\n");
  WriteFileBytes(proj / "PROJ.MAK", "MAIN.FRM\r\n..\\MAIN.FRM\r\n");
  auto project = ReadProject("C:\\PROJ\\PROJ.MAK", host, Drives());
  ASSERT_TRUE(project);
  ASSERT_EQ(project->Modules.size(), 2u);
  for (const auto& m : project->Modules) m->Selected = false;
  const auto before = Snapshot(DriveC());
  EXPECT_TRUE(Prepare(*project, "C:\\PROJ\\STYLED", Mode(Setting::BackupMAKFiles)));
  auto after = Snapshot(DriveC());
  std::erase_if(after, [](const auto& file) { return file.first.starts_with("PROJ/STYLED/"); });
  EXPECT_EQ(after, before);
  EXPECT_EQ(ReadFileBytes(proj / "STYLED" / "MAIN.FRM"), "VERSION 2.00\r\n");
}

}  // namespace
}  // namespace tidemark
