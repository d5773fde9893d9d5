/*
 * Prepares an output directory from a small project, deletes files from it by name and checks both
 * what has gone and what has stayed. DeleteListedFiles returns the names it could not delete, so
 * an empty result means no failure. The tests cover failures midway, links, names that lead out of
 * the directory, and an output directory that is the project's own.
 */
#include "output/DeleteListedFiles.h"

#include <gtest/gtest.h>

#include "../project/ProjectFixture.h"
#include "output/DirectoryListing.h"
#include "output/FlattenProjectFile.h"
#include "output/PrepareOutput.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::WriteFileBytes;

// The constructor writes the files first and reads the project last, since reading needs them on
// disk. NOTES.TXT is not named in the project file, which makes it the one file here that does not
// belong to the project.
class DeleteListedFilesTest : public test::ProjectFixture {
 protected:
  DeleteListedFilesTest() {
    WriteModule(Proj() / "MAIN.FRM", "VERSION 2.00\r\n");
    WriteFileBytes(Proj() / "MAIN.FRX", "frx");
    WriteModule(Proj() / "GLOBALS.BAS");
    WriteModule(Proj() / "SUB" / "REPORT.FRM", "VERSION 2.00\r\n");
    WriteFileBytes(Proj() / "NOTES.TXT", "notes");
    WriteMak({"MAIN.FRM", "GLOBALS.BAS", "SUB\\REPORT.FRM", "Title=\"Demo\""});
    project = Read();
  }

  // Every file of the project copied into dir, as a run prepares it when no module is ticked.
  void PrepareInto(const std::string& dir) {
    TSettingsStore settings;
    settings.SetChecked(Setting::BackupAllFiles, true);
    // A ticked module gets no raw copy, so all marks are cleared to have every file copied.
    for (const auto& module : project->Modules) module->Selected = false;
    TFileBatch batch;
    std::optional<TCachedLookups> cached;
    ASSERT_TRUE(PrepareOutput(*project, dir, settings, host, batch, cached));
    StageFlattenedProject(*project, dir, batch, host);
    ASSERT_TRUE(batch.Commit().empty());
  }

  // Null when the project could not be read, hence the ASSERT_TRUE at the start of each test.
  std::unique_ptr<TSourceMgt> project;
};

TEST_F(DeleteListedFilesTest, DeletesEveryListedFileOfTheOutputDirectory) {
  ASSERT_TRUE(project);
  const std::string out = project->ProjectDir + "STYLED";
  PrepareInto(out);
  const auto names = ListDirectory(Proj() / "STYLED");
  // REPORT.FRM is absent because the output directory has no SUB to hold it.
  ASSERT_EQ(names, (std::vector<std::string>{"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "NOTES.TXT", "PROJ.MAK"}));
  // Drops what the preparation reported, so that the comparison below sees only the events of the
  // deletion.
  host.Events.clear();
  EXPECT_TRUE(DeleteListedFiles(names, out, *project, host).empty());
  EXPECT_TRUE(fs::is_empty(Proj() / "STYLED"));
  EXPECT_EQ(host.Events, (std::vector<std::string>{"busy 1", "busy 0"}));
  // The project directory holds files of the same names, which must survive.
  EXPECT_EQ(ListDirectory(Proj()), (std::vector<std::string>{"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "NOTES.TXT", "PROJ.MAK"}));
}

TEST_F(DeleteListedFilesTest, GoesOnAfterAFailureAndReportsIt) {
  ASSERT_TRUE(project);
  const std::string out = project->ProjectDir + "STYLED";
  PrepareInto(out);
  fs::create_directories(Proj() / "STYLED" / "KEEPDIR");
  // The two names that fail come first, so the deletion of the others proves that the work goes
  // on. KEEPDIR is empty, and std::filesystem::remove would delete an empty directory, so it has
  // to be recognised as one.
  EXPECT_EQ(DeleteListedFiles({"MISSING.BAS", "KEEPDIR", "MAIN.FRM", "GLOBALS.BAS"}, out, *project, host),
            (std::vector<std::string>{"MISSING.BAS", "KEEPDIR"}));
  EXPECT_FALSE(fs::exists(Proj() / "STYLED" / "MAIN.FRM"));
  EXPECT_FALSE(fs::exists(Proj() / "STYLED" / "GLOBALS.BAS"));
  EXPECT_TRUE(fs::is_directory(Proj() / "STYLED" / "KEEPDIR")) << "never a directory";
}

TEST_F(DeleteListedFilesTest, DeletesALinkButNotWhatItLeadsTo) {
  ASSERT_TRUE(project);
  const std::string out = project->ProjectDir + "STYLED";
  PrepareInto(out);
  WriteFileBytes(Outside() / "PRECIOUS.TXT", "precious");
  fs::create_symlink(Outside() / "PRECIOUS.TXT", Proj() / "STYLED" / "LINK.TXT");
  fs::create_symlink(Proj() / "MAIN.FRM", Proj() / "STYLED" / "SRCLINK.FRM");
  EXPECT_TRUE(DeleteListedFiles({"LINK.TXT", "SRCLINK.FRM"}, out, *project, host).empty());
  // symlink_status looks at the link itself; a plain exists would follow it to its target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Proj() / "STYLED" / "LINK.TXT")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Proj() / "STYLED" / "SRCLINK.FRM")));
  EXPECT_EQ(ReadFileBytes(Outside() / "PRECIOUS.TXT"), "precious");
  EXPECT_TRUE(fs::exists(Proj() / "MAIN.FRM"));
}

TEST_F(DeleteListedFilesTest, DeletesNothingOutsideTheDirectory) {
  ASSERT_TRUE(project);
  const std::string out = project->ProjectDir + "STYLED";
  PrepareInto(out);
  WriteFileBytes(Outside() / "PRECIOUS.TXT", "precious");
  // These climb out by "..", by a full path, by a drive without a mapping and by way of a
  // subdirectory. All have to come back as failures, in the given order and spelling.
  const std::vector<std::string> names = {"..\\NOTES.TXT", "..\\..\\outside\\PRECIOUS.TXT",
                                         (Outside() / "PRECIOUS.TXT").string(), "Q:\\X.BAS",
                                         "SUB\\..\\..\\NOTES.TXT"};
  EXPECT_EQ(DeleteListedFiles(names, out, *project, host), names);
  EXPECT_TRUE(fs::exists(Proj() / "NOTES.TXT"));
  EXPECT_TRUE(fs::exists(Outside() / "PRECIOUS.TXT"));
}

TEST_F(DeleteListedFilesTest, SparesTheProjectsOwnFilesWhenTheOutputIsTheProjectDirectory) {
  ASSERT_TRUE(project);
  PrepareInto(project->ProjectDir);
  // The project file does not name this companion of REPORT.FRM, yet it has to be spared along
  // with the form.
  WriteFileBytes(Proj() / "SUB" / "REPORT.FRX", "frx");
  WriteFileBytes(Proj() / "STYLED.TXT", "written by an earlier run");
  auto names = ListDirectory(Proj());
  names.push_back("main.frm");  // the same source under another spelling
  names.push_back("SUB\\REPORT.FRM");
  names.push_back("SUB\\REPORT.FRX");
  // A spared file does not count as a failure, so the result is empty although sources were on the
  // list. Only NOTES.TXT and STYLED.TXT go.
  EXPECT_TRUE(DeleteListedFiles(names, project->ProjectDir, *project, host).empty());
  EXPECT_EQ(ListDirectory(Proj()), (std::vector<std::string>{"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "PROJ.MAK"}));
  EXPECT_TRUE(fs::exists(Proj() / "SUB" / "REPORT.FRM"));
  EXPECT_TRUE(fs::exists(Proj() / "SUB" / "REPORT.FRX"));
}

}  // namespace
}  // namespace tidemark
