/*
 * Writes small project trees to disk, runs ReadProject over their .MAK file and checks both the
 * project returned and the talk with the user. The fixture supplies the directories and drive C;
 * its scripted host gives the prepared Answers in turn and records messages, progress and the busy
 * state. Each test therefore lays out the files, writes the .MAK lines, sets the answers if
 * questions are expected, and only then reads. A null result means that there is no project, be it
 * through a bad project file, an empty one or a Cancel.
 */
#include "project/ReadProject.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ProjectFixture.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::NotTextQuestion;
using test::WriteFileBytes;

class ReadProjectTest : public test::ProjectFixture {};

struct ExpectedModule {
  const char* fileName;
  std::string sourcePath;
  const char* extension;
  TModuleKind kind;
};

TEST_F(ReadProjectTest, MakesOneEntryPerModuleLineInOrderAndSkipsSettingsAndLibraries) {
  WriteModule(Proj() / "MAIN.FRM", "VERSION 2.00\r\n");
  WriteModule(Proj() / "form2.frm", "VERSION 2.00\r\n");
  WriteModule(Proj() / "ABOUT.FRM", "VERSION 2.00\r\n");
  WriteModule(Proj() / "GLOBALS.BAS");
  WriteModule(Proj() / "README");
  WriteModule(Proj() / "Sub" / "REPORT.FRM", "VERSION 2.00\r\n");
  WriteModule(DriveC() / "SHARED" / "UTIL.BAS");
  // Twelve lines make seven modules: the VBX, the DLL and the three settings give none. IconForm
  // names MAIN.FRM in its value and must not add that form a second time.
  WriteMak({"C:\\VB\\GRID.VBX", "MAIN.FRM", "form2.frm", "ABOUT.FRM ", "GLOBALS.BAS", "README", "VBRUN100.DLL",
            "SUB\\REPORT.FRM", "C:\\SHARED\\UTIL.BAS", "ProjWinSize=152,402,248,215", "Title=\"Demo\"",
            "IconForm=\"MAIN.FRM\""});
  const auto project = Read();
  ASSERT_TRUE(project);
  // No question was asked, so every module was found, even "SUB\REPORT.FRM" in the directory Sub
  // and "ABOUT.FRM ", whose file on disk has no trailing blank.
  EXPECT_TRUE(host.Messages.empty());

  // ProjectDir ends in a separator, so a source path is the directory followed by the line as
  // written, backslashes included. A line with a drive stands alone.
  const std::string dir = Proj().string() + "/";
  EXPECT_EQ(project->ProjectName, "PROJ.MAK");
  EXPECT_EQ(project->ProjectDir, dir);
  EXPECT_EQ(project->MakLines.size(), 12u);
  // Extensions are compared in capitals, whatever the line has: form2.frm gives ".FRM" and is a
  // form, while its file name keeps its own case.
  const ExpectedModule expected[] = {
      {"MAIN.FRM", dir + "MAIN.FRM", ".FRM", VB_FORM},
      {"form2.frm", dir + "form2.frm", ".FRM", VB_FORM},
      // The trailing blank is part of the extension, so the form counts as a code module.
      {"ABOUT.FRM ", dir + "ABOUT.FRM ", ".FRM ", VB_MODULE},
      {"GLOBALS.BAS", dir + "GLOBALS.BAS", ".BAS", VB_MODULE},
      {"README", dir + "README", "", VB_MODULE},
      {"REPORT.FRM", dir + "SUB\\REPORT.FRM", ".FRM", VB_FORM},
      {"UTIL.BAS", "C:\\SHARED\\UTIL.BAS", ".BAS", VB_MODULE},
  };
  // Must stop the test on a mismatch, since the loop below indexes Modules by the count of
  // expected entries.
  ASSERT_EQ(project->Modules.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].fileName);
    const TVBModule& m = *project->Modules[i];
    EXPECT_EQ(m.FileName, expected[i].fileName);
    EXPECT_EQ(m.SourcePath, expected[i].sourcePath);
    EXPECT_EQ(m.Extension, expected[i].extension);
    EXPECT_EQ(m.Kind, expected[i].kind);
    EXPECT_TRUE(m.Selected);
    EXPECT_FALSE(m.Processed);
    // Reading the project leaves the text of the modules unloaded; LoadText fetches it later.
    EXPECT_FALSE(m.TextLoaded);
    EXPECT_TRUE(m.OutputPath.empty());
    EXPECT_TRUE(m.Text.empty());
  }
}

TEST_F(ReadProjectTest, TellsTheLineCountAndEachLineHandledUnderTheHourglass) {
  WriteModule(Proj() / "A.BAS");
  WriteMak({"A.BAS", "Title=\"x\"", "B.VBX"});
  ASSERT_TRUE(Read());
  // The gauge counts lines, not modules, so the setting and the library move it as well and it
  // ends at its upper bound of 3.
  const std::vector<std::string> events = {"range 0 3", "busy 1", "progress 1", "progress 2", "progress 3", "busy 0"};
  EXPECT_EQ(host.Events, events);
}

TEST_F(ReadProjectTest, OnlySettingAndLibraryLinesMeanAnEmptyProject) {
  WriteMak({"C:\\WINDOWS\\SYSTEM\\CMDIALOG.VBX", "GRID.vbx", "VBRUN300.DLL", "ProjWinSize=152,402,248,215",
            "ProjWinShow=2", "Title=\"Nothing\""});
  // Unlike a project file that is not text, this one is read to its end before the result is
  // known, so it gets a warning instead of an error.
  EXPECT_FALSE(Read());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, ".MAK file is empty.");
  EXPECT_EQ(host.Messages[0].Caption, "Tidemark/VB");
  EXPECT_EQ(host.Messages[0].Type, TMsgDlgType::Warning);
  EXPECT_EQ(host.Messages[0].Buttons, TMsgDlgButtons::OK);
  EXPECT_FALSE(host.Busy);
}

TEST_F(ReadProjectTest, RefusesAProjectFileThatIsNotText) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"missing", [](const fs::path&) {}},
      {"empty", [](const fs::path& p) { WriteFileBytes(p, ""); }},
      {"binary", [](const fs::path& p) { WriteFileBytes(p, std::string("\x01\x02MAIN.FRM\r\n", 12)); }},
      {"a directory", [](const fs::path& p) { fs::create_directories(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    c.make(dir / "P.MAK");
    // A host for each case, so that the count of one message is not mixed with those of earlier
    // cases.
    test::ScriptedHost fresh;
    EXPECT_FALSE(ReadProject((dir / "P.MAK").string(), fresh));
    ASSERT_EQ(fresh.Messages.size(), 1u);
    EXPECT_EQ(fresh.Messages[0].Text, "Invalid VB .MAK file.  Unable to proceed.");
    EXPECT_EQ(fresh.Messages[0].Type, TMsgDlgType::Error);
    EXPECT_EQ(fresh.Messages[0].Buttons, TMsgDlgButtons::OK);
    EXPECT_TRUE(fresh.ProgressValues.empty());
  }
}

TEST_F(ReadProjectTest, AsksAboutEveryLineThatNamesNoTextFileAndSkipsItOnOK) {
  WriteModule(Proj() / "GOOD.BAS");
  // The length is given because the bytes contain a zero, at which a plain C string would end.
  WriteFileBytes(Proj() / "BINARY.FRM", std::string("\xfc\x00\x01\x02", 4));
  // The binary form of the first versions begins with "#", which passes the first-byte test.
  WriteFileBytes(Proj() / "EARLY.FRM", std::string("#\x02\x00\x10" "Form1\r\n", 11));
  WriteFileBytes(Proj() / "EMPTY.BAS", "");
  fs::create_directories(Proj() / "ADIR.BAS");
  // Opening a pipe for reading waits for a writer, and there is none. The reader must look at the
  // kind of file before it opens it, or this test would hang.
  ASSERT_EQ(::mkfifo((Proj() / "PIPE.BAS").c_str(), 0600), 0);
  WriteModule(Outside() / "SECRET.BAS");
  // The empty line comes out as the project directory itself, hence "not a regular file" below.
  // "proj.mak" differs from PROJ.MAK in case alone and must still be known as the project file.
  WriteMak({"MISSING.BAS", "BINARY.FRM", "GOOD.BAS", "", "EMPTY.BAS", "ADIR.BAS", "EARLY.FRM", "PIPE.BAS",
            "..\\outside\\SECRET.BAS", "proj.mak"});
  // Ten lines, nine questions: GOOD.BAS is the one that passes.
  host.Answers.assign(9, TModalResult::OK);
  const auto project = Read();
  ASSERT_TRUE(project);
  ASSERT_EQ(project->Modules.size(), 1u);
  EXPECT_EQ(project->Modules[0]->FileName, "GOOD.BAS");
  EXPECT_EQ(project->SkippedLines, (std::vector<std::string>{"MISSING.BAS", "BINARY.FRM", "", "EMPTY.BAS",
                                                              "ADIR.BAS", "EARLY.FRM", "PIPE.BAS",
                                                              "..\\outside\\SECRET.BAS", "proj.mak"}));

  using test::SkipQuestion;
  const std::vector<std::string> questions = {
      SkipQuestion("MISSING.BAS", " does not exist.  "),
      NotTextQuestion("BINARY.FRM"),
      SkipQuestion("", " is not a regular file.  "),
      SkipQuestion("EMPTY.BAS", " is empty.  "),
      SkipQuestion("ADIR.BAS", " is not a regular file.  "),
      NotTextQuestion("EARLY.FRM"),
      SkipQuestion("PIPE.BAS", " is not a regular file.  "),
      SkipQuestion("..\\outside\\SECRET.BAS", " lies outside the project directory and the mapped drives.  "),
      SkipQuestion("proj.mak", " is the project file itself.  "),
  };
  EXPECT_EQ(host.MessageTexts(), questions);
  for (const auto& m : host.Messages) {
    EXPECT_EQ(m.Type, TMsgDlgType::Warning);
    EXPECT_EQ(m.Buttons, TMsgDlgButtons::OKCancel);
  }
  // The normal cursor while the question is on screen, the hourglass again after it.
  const std::vector<std::string> firstLine = {"range 0 10", "busy 1", "busy 0", "message " + questions[0],
                                              "busy 1", "progress 1"};
  EXPECT_EQ(std::vector<std::string>(host.Events.begin(), host.Events.begin() + 6), firstLine);
  EXPECT_FALSE(host.Busy);
}

// The files are looked at on the jobs ahead of the lines: the project, the questions and the
// gauge must be those of one job.
TEST_F(ReadProjectTest, FourJobsReadWhatOneJobReads) {
  WriteFileBytes(Proj() / "BINARY.FRM", std::string("\xfc\x00\x01\x02", 4));
  WriteFileBytes(Proj() / "EMPTY.BAS", "");
  fs::create_directories(Proj() / "ADIR.BAS");
  WriteModule(Outside() / "SECRET.BAS");
  fs::create_symlink(Outside() / "SECRET.BAS", Proj() / "LINK.BAS");
  WriteModule(DriveC() / "SHARED" / "UTIL.BAS");
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "M" + std::to_string(i) + ".BAS";
    // Leaves out 3, 10, 17, 24, 31 and 38, so six of the forty modules are missing.
    if (i % 7 != 3) WriteModule(Proj() / name);
    lines.push_back(name);
    // Goes in after 5, 15, 25 and 35. Of these eight lines UTIL.BAS alone makes a module, and it
    // makes one each time, since a repeated line is a further entry: 40 - 6 + 4 = 38.
    if (i % 10 == 5) lines.insert(lines.end(), {"BINARY.FRM", "EMPTY.BAS", "ADIR.BAS", "LINK.BAS", "GRID.VBX",
                                                "Title=\"x\"", "C:\\SHARED\\UTIL.BAS", "proj.mak"});
  }
  WriteMak(lines);
  struct TOutcome {
    std::vector<std::string> modules, skipped, events;
  };
  const auto read = [&](unsigned jobs) {
    test::ScriptedHost fresh;
    // One answer per line is more than enough, as settings, libraries and good modules ask
    // nothing.
    fresh.Answers.assign(lines.size(), TModalResult::OK);
    const auto project = ReadProject(MakPath(), fresh, Drives(), jobs);
    TOutcome outcome;
    if (project) {
      for (const auto& m : project->Modules) outcome.modules.push_back(m->SourcePath);
      outcome.skipped = project->SkippedLines;
    }
    // The events include the text of each message, so comparing them covers the questions and
    // their place between the steps of the gauge.
    outcome.events = fresh.Events;
    return outcome;
  };
  const TOutcome one = read(1);
  // Checked before the comparison, because two runs that both failed would also be equal.
  ASSERT_EQ(one.modules.size(), 40u - 6u + 4u) << "the missing modules are left out, UTIL.BAS is in";
  const TOutcome four = read(4);
  EXPECT_EQ(four.modules, one.modules);
  EXPECT_EQ(four.skipped, one.skipped);
  EXPECT_EQ(four.events, one.events);
}

TEST_F(ReadProjectTest, CancelInTheQuestionStopsAtOnceAndLeavesNoProject) {
  WriteModule(Proj() / "A.BAS");
  WriteModule(Proj() / "C.BAS");
  WriteMak({"A.BAS", "MISSING.BAS", "C.BAS", "ALSO-MISSING.BAS"});
  host.Answers = {TModalResult::Cancel};
  EXPECT_FALSE(Read());
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{test::SkipQuestion("MISSING.BAS", " does not exist.  ")});
  // The line asked about still counts as handled, then reading ends: there is no step for C.BAS
  // and no question about ALSO-MISSING.BAS. A.BAS had been accepted by then, yet no project comes
  // back.
  EXPECT_EQ(host.ProgressValues, (std::vector<int>{1, 2}));
  EXPECT_FALSE(host.Busy);
}

TEST_F(ReadProjectTest, ReadsNothingOutsideTheProjectAndTheMappedDrives) {
  WriteModule(Proj() / "GOOD.BAS");
  WriteModule(Outside() / "SECRET.BAS");
  fs::create_symlink(Outside() / "SECRET.BAS", Proj() / "LINK.BAS");
  // Each line tries another way out. The second climbs from SUB past the temporary directory and
  // comes down again by its name, the fourth hides a drive in the middle of a host path, the fifth
  // climbs above the root of drive C, and Q is not mapped. LINK.BAS has a harmless name, so its
  // target has to be resolved to tell.
  const std::vector<std::string> hostile = {
      "..\\outside\\SECRET.BAS",
      "SUB\\..\\..\\..\\" + tmp.path().filename().string() + "\\outside\\SECRET.BAS",
      (Outside() / "SECRET.BAS").string(),
      Outside().string() + "/X:\\..\\SECRET.BAS",
      "C:\\..\\outside\\SECRET.BAS",
      "Q:\\SECRET.BAS",
      "LINK.BAS",
  };
  std::vector<std::string> lines = hostile;
  // Placed last to show that reading goes on after all the refusals.
  lines.push_back("GOOD.BAS");
  WriteMak(lines);
  host.Answers.assign(hostile.size(), TModalResult::OK);
  const auto project = Read();
  ASSERT_TRUE(project);
  ASSERT_EQ(project->Modules.size(), 1u);
  EXPECT_EQ(project->Modules[0]->FileName, "GOOD.BAS");
  std::vector<std::string> questions;
  for (const std::string& line : hostile) {
    // A host path without a drive is a name below the project directory, where there is none.
    const bool below = line == (Outside() / "SECRET.BAS").string();
    questions.push_back(test::SkipQuestion(
        line, below ? " does not exist.  " : " lies outside the project directory and the mapped drives.  "));
  }
  EXPECT_EQ(host.MessageTexts(), questions);
}

TEST_F(ReadProjectTest, FindsModulesWhoseNamesChangedCaseOnTheWay) {
  WriteModule(Proj() / "form1.frm", "VERSION 2.00\r\n");
  WriteModule(Proj() / "Reports" / "Monthly.Bas");
  WriteMak({"FORM1.FRM", "REPORTS\\MONTHLY.BAS"});
  const auto project = Read();
  ASSERT_TRUE(project);
  ASSERT_EQ(project->Modules.size(), 2u);
  // The lookup ignores case in directories and file names alike, but FileName keeps the spelling
  // of the project line, not that of the disk.
  EXPECT_EQ(project->Modules[0]->FileName, "FORM1.FRM");
  EXPECT_EQ(project->Modules[1]->FileName, "MONTHLY.BAS");
}

TEST_F(ReadProjectTest, KeepsTheSameFileNameFromTwoDirectoriesAsTwoEntries) {
  WriteModule(Proj() / "A" / "UTIL.BAS");
  WriteModule(Proj() / "B" / "UTIL.BAS");
  WriteMak({"A\\UTIL.BAS", "B\\UTIL.BAS"});
  const auto project = Read();
  ASSERT_TRUE(project);
  ASSERT_EQ(project->Modules.size(), 2u);
  EXPECT_EQ(project->Modules[0]->FileName, "UTIL.BAS");
  EXPECT_EQ(project->Modules[1]->FileName, "UTIL.BAS");
  // The file names are equal, so the source path is what tells the two entries apart.
  EXPECT_EQ(project->Modules[0]->SourcePath, Proj().string() + "/A\\UTIL.BAS");
  EXPECT_EQ(project->Modules[1]->SourcePath, Proj().string() + "/B\\UTIL.BAS");
}

TEST_F(ReadProjectTest, KeepsLongNamesAndPathsWhole) {
  const std::string longName = "A_MODULE_NAME_OF_FORTY_CHARACTERS_12.BAS";
  std::string deep;
  // Eight levels of 18 characters make 144, and the file name adds 40, so the path passes the 128
  // checked below whatever the project directory is called.
  for (int i = 0; i < 8; ++i) deep += "DIRECTORY_LEVEL_" + std::to_string(i) + "\\";
  fs::path onDisk = Proj();
  for (int i = 0; i < 8; ++i) onDisk /= "DIRECTORY_LEVEL_" + std::to_string(i);
  WriteModule(onDisk / longName, "Sub Main ()\r\nEnd Sub\r\n");
  WriteMak({deep + longName});
  const auto project = Read();
  ASSERT_TRUE(project);
  ASSERT_EQ(project->Modules.size(), 1u);
  TVBModule& m = *project->Modules[0];
  EXPECT_EQ(m.FileName, longName);
  EXPECT_EQ(m.SourcePath, Proj().string() + "/" + deep + longName);
  EXPECT_GT(m.SourcePath.size(), 128u);
  // Loading goes through the stored path, which shows that it was kept whole and can be used. The
  // CRLF at the end opens no third line.
  EXPECT_TRUE(project->LoadText(m));
  ASSERT_EQ(m.Text.size(), 2u);
  EXPECT_EQ(m.Text[0], "Sub Main ()");
}

TEST_F(ReadProjectTest, ReadsAProjectFileGivenOnAMappedDrive) {
  WriteModule(DriveC() / "PROJ" / "MAIN.FRM", "VERSION 2.00\r\n");
  WriteFileBytes(DriveC() / "PROJ" / "PROJ.MAK", "MAIN.FRM\r\n");
  const auto project = ReadProject("C:\\PROJ\\PROJ.MAK", host, Drives());
  ASSERT_TRUE(project);
  // The directory keeps its drive form and is not turned into the host path behind drive C, so the
  // modules' paths are built on "C:\PROJ\" too.
  EXPECT_EQ(project->ProjectDir, "C:\\PROJ\\");
  ASSERT_EQ(project->Modules.size(), 1u);
  EXPECT_EQ(project->Modules[0]->SourcePath, "C:\\PROJ\\MAIN.FRM");
  EXPECT_FALSE(ReadProject("D:\\PROJ\\PROJ.MAK", host, Drives())) << "drive D is not mapped";
}

TEST_F(ReadProjectTest, AProjectFileWithoutDirectoryLiesInTheCurrentOne) {
  WriteModule(Proj() / "MAIN.FRM", "VERSION 2.00\r\n");
  WriteMak({"MAIN.FRM"});
  const fs::path before = fs::current_path();
  fs::current_path(Proj());
  const auto project = ReadProject("PROJ.MAK", host);
  // The current directory belongs to the whole process. It is set back before the first ASSERT,
  // which would leave the test on a failure and strand later tests in a directory about to be
  // removed.
  fs::current_path(before);
  ASSERT_TRUE(project);
  EXPECT_EQ(project->ProjectDir, ".\\");
  ASSERT_EQ(project->Modules.size(), 1u);
  EXPECT_EQ(project->Modules[0]->SourcePath, ".\\MAIN.FRM");
}

TEST_F(ReadProjectTest, SplitsTheProjectFileAtEveryKindOfLineEnd) {
  WriteModule(Proj() / "A.BAS");
  WriteModule(Proj() / "B.BAS");
  WriteModule(Proj() / "C.BAS");
  WriteModule(Proj() / "D.BAS");
  // One line end of each kind, and a last line with none, which still counts as a line.
  WriteFileBytes(Proj() / "PROJ.MAK", "A.BAS\r\nB.BAS\nC.BAS\rD.BAS");
  const auto project = Read();
  ASSERT_TRUE(project);
  EXPECT_EQ(project->MakLines, (std::vector<std::string>{"A.BAS", "B.BAS", "C.BAS", "D.BAS"}));
  EXPECT_EQ(project->Modules.size(), 4u);
}

TEST_F(ReadProjectTest, AModuleThatCannotBeOpenedIsAskedAbout) {
  WriteModule(Proj() / "GOOD.BAS");
  WriteModule(Proj() / "LOCKED.BAS");
  fs::permissions(Proj() / "LOCKED.BAS", fs::perms::none);
  // A user such as root reads the file in spite of its mode; no question would come then, so the
  // test is skipped.
  if (std::ifstream(Proj() / "LOCKED.BAS")) GTEST_SKIP() << "permission bits do not stop this user from reading";
  WriteMak({"LOCKED.BAS", "GOOD.BAS"});
  host.Answers = {TModalResult::OK};
  const auto project = Read();
  ASSERT_TRUE(project);
  EXPECT_EQ(project->Modules.size(), 1u);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{test::SkipQuestion("LOCKED.BAS", " cannot be read.  ")});
}

}  // namespace
}  // namespace tidemark
