/*
 * Checks how a project holds the text of its current module: loading, reuse, release and what is
 * recorded when the file cannot be read. ProjectOf writes and reads a project of one module and
 * points Current at it, since LoadCurrentText and UnloadCurrentText act on that entry. Several
 * tests then change the file between the read and the load, and look at Text, TextLoaded and
 * TextAvailable.
 */
#include "project/SourceMgt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ProjectFixture.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::WriteFileBytes;

class SourceMgtTest : public test::ProjectFixture {
 protected:
  // A project of one module MAIN.BAS holding text.
  std::unique_ptr<TSourceMgt> ProjectOf(std::string_view text) {
    WriteModule(Proj() / "MAIN.BAS", text);
    WriteMak({"MAIN.BAS"});
    auto project = Read();
    // Reading a project does not have to leave Current on a module, so it is set here. A failed
    // read passes through as null for the caller's ASSERT_TRUE.
    if (project) project->Current = project->Modules.front().get();
    return project;
  }
};

std::vector<std::string> TextsOf(const TLines& lines) {
  std::vector<std::string> texts;
  for (const TLine& line : lines) texts.push_back(line.Text);
  return texts;
}

TEST_F(SourceMgtTest, LoadsTheLinesAsBytesWhateverTheirLineEnds) {
  // Four lines, ended by CR LF, LF, CR and nothing. The tab and the \xe9 bytes must arrive
  // unchanged, neither expanded nor converted.
  const auto project = ProjectOf("Sub Main ()\r\n\tx = \"\xe9t\xe9\"\nLoop\rEnd Sub");
  ASSERT_TRUE(project);
  EXPECT_TRUE(project->LoadCurrentText());
  const TVBModule& m = *project->Current;
  EXPECT_TRUE(m.TextLoaded);
  EXPECT_TRUE(m.TextAvailable);
  EXPECT_EQ(TextsOf(m.Text), (std::vector<std::string>{"Sub Main ()", "\tx = \"\xe9t\xe9\"", "Loop", "End Sub"}));
}

TEST_F(SourceMgtTest, KeepsEveryCharacterOfALongLine) {
  const std::string longLine = "x = \"" + std::string(400, 'a') + "\"";
  const auto project = ProjectOf(longLine + "\r\n");
  ASSERT_TRUE(project);
  ASSERT_TRUE(project->LoadCurrentText());
  EXPECT_EQ(TextsOf(project->Current->Text), std::vector<std::string>{longLine});
}

TEST_F(SourceMgtTest, AnUnreadableModuleBecomesNotAvailableAndSaysSo) {
  const auto project = ProjectOf("Sub Main ()\r\n");
  ASSERT_TRUE(project);
  fs::remove(Proj() / "MAIN.BAS");
  EXPECT_FALSE(project->LoadCurrentText());
  const TVBModule& m = *project->Current;
  // TextLoaded is true even after a failure, because the single line NOT AVAILABLE now fills Text;
  // TextAvailable carries the difference.
  EXPECT_TRUE(m.TextLoaded);
  EXPECT_FALSE(m.TextAvailable);
  EXPECT_EQ(TextsOf(m.Text), std::vector<std::string>{"NOT AVAILABLE"});
  EXPECT_FALSE(project->LoadCurrentText()) << "the loaded stand-in still tells the caller";
}

TEST_F(SourceMgtTest, AModuleTurnedIntoALinkLeadingOutsideIsNotRead) {
  const auto project = ProjectOf("Sub Main ()\r\n");
  ASSERT_TRUE(project);
  WriteFileBytes(Outside() / "SECRET.BAS", "secret\r\n");
  // The project was read while MAIN.BAS was a regular file, so where the path leads has to be
  // tested again at load time.
  fs::remove(Proj() / "MAIN.BAS");
  fs::create_symlink(Outside() / "SECRET.BAS", Proj() / "MAIN.BAS");
  EXPECT_FALSE(project->LoadCurrentText());
  EXPECT_EQ(TextsOf(project->Current->Text), std::vector<std::string>{"NOT AVAILABLE"});
}

TEST_F(SourceMgtTest, ALoadedTextIsUsedAgainUntilItIsUnloaded) {
  const auto project = ProjectOf("first\r\n");
  ASSERT_TRUE(project);
  ASSERT_TRUE(project->LoadCurrentText());
  // The file changes behind the held text. The next load still answers with the old line; after
  // UnloadCurrentText the one that follows goes to disk again.
  WriteFileBytes(Proj() / "MAIN.BAS", "second\r\n");
  EXPECT_TRUE(project->LoadCurrentText());
  EXPECT_EQ(TextsOf(project->Current->Text), std::vector<std::string>{"first"});

  project->UnloadCurrentText();
  EXPECT_FALSE(project->Current->TextLoaded);
  EXPECT_FALSE(project->Current->TextAvailable);
  EXPECT_TRUE(project->Current->Text.empty());
  ASSERT_TRUE(project->LoadCurrentText());
  EXPECT_EQ(TextsOf(project->Current->Text), std::vector<std::string>{"second"});
}

TEST_F(SourceMgtTest, WithoutACurrentEntryNothingIsLoaded) {
  const auto project = ProjectOf("x\r\n");
  ASSERT_TRUE(project);
  project->Current = nullptr;
  EXPECT_FALSE(project->LoadCurrentText());
  // With no current entry the load answers false and the unload has to return without touching
  // anything.
  project->UnloadCurrentText();
  EXPECT_FALSE(project->Modules.front()->TextLoaded);
}

}  // namespace
}  // namespace tidemark
