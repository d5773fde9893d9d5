/*
 * Checks that loading a module splits the file's bytes into lines, keeps them until the text is
 * unloaded, and leaves a NOT AVAILABLE line when the file cannot be read. The tests write module
 * and project files, read the project, and call LoadText on one module at a time. Several change
 * the file on disk between reading the project and loading the text, because those are separate
 * steps and the second has to cope with what it then finds.
 */
#include "project/SourceMgt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ProjectFixture.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::WriteFileBytes;

TVBModule& Main(TSourceMgt& project) { return *project.Modules.front(); }

// Copies the lines into strings of their own, so that a whole text can be compared with a plain
// list.
std::vector<std::string> Texts(const TModuleText& text) { return {text.Lines().begin(), text.Lines().end()}; }

class SourceMgtTest : public test::ProjectFixture {
 protected:
  // A project of one module MAIN.BAS holding text.
  std::unique_ptr<TSourceMgt> ProjectOf(std::string_view text) {
    WriteModule(Proj() / "MAIN.BAS", text);
    WriteMak({"MAIN.BAS"});
    return Read();
  }
};

TEST_F(SourceMgtTest, LoadsTheLinesAsBytesWhateverTheirLineEnds) {
  // One of each line end, CR LF, LF and CR, and a last line with none: four lines, the tab and the
  // \xe9 bytes unchanged.
  const auto project = ProjectOf("Sub Main ()\r\n\tx = \"\xe9t\xe9\"\nLoop\rEnd Sub");
  ASSERT_TRUE(project);
  EXPECT_TRUE(project->LoadText(Main(*project)));
  const TVBModule& m = Main(*project);
  EXPECT_TRUE(m.TextLoaded);
  EXPECT_TRUE(m.TextAvailable);
  EXPECT_EQ(Texts(m.Text), (std::vector<std::string>{"Sub Main ()", "\tx = \"\xe9t\xe9\"", "Loop", "End Sub"}));
}

TEST(ModuleText, ItsLinesOutliveAMoveOfTheText) {
  // Bytes short enough to sit inside a string object, which a move would carry away.
  TModuleText text(std::string("a\r\nb"));
  const TModuleText moved = std::move(text);
  EXPECT_EQ(Texts(moved), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(moved.EveryLineCRLF());
}

TEST_F(SourceMgtTest, KeepsEveryCharacterOfALongLine) {
  const std::string longLine = "x = \"" + std::string(400, 'a') + "\"";
  const auto project = ProjectOf(longLine + "\r\n");
  ASSERT_TRUE(project);
  ASSERT_TRUE(project->LoadText(Main(*project)));
  // The one line has 406 characters: 5 before the run of letters, 400 letters and the closing
  // quote.
  EXPECT_EQ(Texts(Main(*project).Text), std::vector<std::string>{longLine});
}

TEST_F(SourceMgtTest, AnUnreadableModuleBecomesNotAvailableAndSaysSo) {
  const auto project = ProjectOf("Sub Main ()\r\n");
  ASSERT_TRUE(project);
  // The project is already read, so only the load can fail.
  fs::remove(Proj() / "MAIN.BAS");
  EXPECT_FALSE(project->LoadText(Main(*project)));
  const TVBModule& m = Main(*project);
  EXPECT_TRUE(m.TextLoaded);
  EXPECT_FALSE(m.TextAvailable);
  EXPECT_EQ(Texts(m.Text), std::vector<std::string>{"NOT AVAILABLE"});
  EXPECT_FALSE(project->LoadText(Main(*project))) << "the loaded stand-in still tells the caller";
}

TEST_F(SourceMgtTest, AModuleTurnedIntoALinkLeadingOutsideIsNotRead) {
  const auto project = ProjectOf("Sub Main ()\r\n");
  ASSERT_TRUE(project);
  WriteFileBytes(Outside() / "SECRET.BAS", "secret\r\n");
  fs::remove(Proj() / "MAIN.BAS");
  // The path still lies inside the project directory; only the link's target is outside it.
  fs::create_symlink(Outside() / "SECRET.BAS", Proj() / "MAIN.BAS");
  EXPECT_FALSE(project->LoadText(Main(*project)));
  EXPECT_EQ(Texts(Main(*project).Text), std::vector<std::string>{"NOT AVAILABLE"});
}

TEST_F(SourceMgtTest, ALoadedTextIsUsedAgainUntilItIsUnloaded) {
  const auto project = ProjectOf("first\r\n");
  ASSERT_TRUE(project);
  ASSERT_TRUE(project->LoadText(Main(*project)));
  // The new bytes must stay unseen while the text is loaded; the load after UnloadText picks them
  // up.
  WriteFileBytes(Proj() / "MAIN.BAS", "second\r\n");
  EXPECT_TRUE(project->LoadText(Main(*project)));
  EXPECT_EQ(Texts(Main(*project).Text), std::vector<std::string>{"first"});

  TSourceMgt::UnloadText(Main(*project));
  EXPECT_FALSE(Main(*project).TextLoaded);
  EXPECT_FALSE(Main(*project).TextAvailable);
  EXPECT_TRUE(Main(*project).Text.empty());
  ASSERT_TRUE(project->LoadText(Main(*project)));
  EXPECT_EQ(Texts(Main(*project).Text), std::vector<std::string>{"second"});
}

TEST_F(SourceMgtTest, AnyModuleLoadsAndUnloadsOnItsOwn) {
  WriteModule(Proj() / "MAIN.BAS", "main\r\n");
  WriteModule(Proj() / "OTHER.BAS", "other\r\n");
  WriteMak({"MAIN.BAS", "OTHER.BAS"});
  const auto project = Read();
  ASSERT_TRUE(project);
  TVBModule& other = *project->Modules.back();
  ASSERT_TRUE(project->LoadText(other));
  EXPECT_EQ(Texts(other.Text), std::vector<std::string>{"other"});
  EXPECT_FALSE(Main(*project).TextLoaded);
  TSourceMgt::UnloadText(other);
  EXPECT_FALSE(other.TextLoaded);
}

}  // namespace
}  // namespace tidemark
