// Header templates loaded from their files: what replaces a template, and what keeps it with
// the warning of the program.
#include "settings/CommentHeaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"
#include "platform/InOutError.h"
#include "TestSupport.h"

namespace tidemark {
namespace {

struct Message {
  std::string text;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
};

// Keeps each message with its type and buttons so that tests can compare them, and answers OK at
// once; progress calls are dropped because loading templates is judged by its messages alone.
class RecordingHost : public THost {
 public:
  void ProcessMessages() override {}
  void SetProgressRange(int, int) override {}
  void SetProgress(int) override {}
  void SetProgressLabel(std::string_view) override {}
  TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) override {
    messages.push_back({std::string(text), type, buttons});
    return TModalResult::OK;
  }
  std::vector<Message> messages;
};

class CommentHeadersTest : public ::testing::Test {
 protected:
  // Both templates start with text that no test file contains, so a template that was kept can be
  // told from one that was loaded, emptied or reset.
  CommentHeadersTest() {
    store.SubLevelComments = {"' sub as typed"};
    store.FunctionLevelComments = {"' function as typed"};
  }
  test::TempDir dir;
  TSettingsStore store;
  RecordingHost host;
};

// No test code sets a file name here, so loading has nothing to read: that is no error and must
// not warn.
TEST_F(CommentHeadersTest, EmptyFileNamesKeepTheTemplates) {
  LoadCommentHeaders(store, host);
  EXPECT_EQ(store.SubLevelComments, std::vector<std::string>{"' sub as typed"});
  EXPECT_EQ(store.FunctionLevelComments, std::vector<std::string>{"' function as typed"});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CommentHeadersTest, FilesReplaceTheirTemplatesLineByLine) {
  // The line is 305 characters long, to show that a long line is neither cut nor wrapped.
  const std::string wide = "' " + std::string(300, '-') + " %n";
  // The blank line in the middle stays as an empty entry and the spaces inside and after the last
  // line are kept, but the final line end adds no further entry: four lines in the file, four in
  // the template.
  test::WriteFileBytes(dir / "sub.txt", "' one\r\n" + wide + "\r\n\r\n'  Purpose:  \r\n");
  // One file with both other line ends: a lone LF and a lone CR each end a line, and the text
  // after the last one counts as a line too, which gives three.
  test::WriteFileBytes(dir / "function.txt", "' a\n' b\r' last without a line end");
  store.SetText(Setting::SubLevelCommentsFile, (dir / "sub.txt").string());
  store.SetText(Setting::FunctionLevelCommentsFile, (dir / "function.txt").string());
  LoadCommentHeaders(store, host);
  EXPECT_EQ(store.SubLevelComments, (std::vector<std::string>{"' one", wide, "", "'  Purpose:  "}));
  EXPECT_EQ(store.FunctionLevelComments, (std::vector<std::string>{"' a", "' b", "' last without a line end"}));
  EXPECT_TRUE(host.messages.empty());
}

// An empty file is a valid template of no lines and replaces the old one, unlike an empty file
// name, which leaves the template alone.
TEST_F(CommentHeadersTest, AnEmptyFileGivesAnEmptyTemplate) {
  test::WriteFileBytes(dir / "empty.txt", "");
  store.SetText(Setting::SubLevelCommentsFile, (dir / "empty.txt").string());
  LoadCommentHeaders(store, host);
  EXPECT_TRUE(store.SubLevelComments.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CommentHeadersTest, UnreadableFilesKeepTheTemplateAndWarn) {
  // The length is given because the text holds a NUL: 8 characters of "' header" and 3 control
  // bytes make 11. Without it the string would end at the NUL and the file would be plain readable
  // text.
  test::WriteFileBytes(dir / "binary.txt", std::string("' header\0\x01\x02", 11));
  std::filesystem::create_directory(dir / "folder");
  struct Row {
    std::string name;
    std::string file;
  };
  const Row rows[] = {
      {"missing", (dir / "missing.txt").string()},
      {"a directory", (dir / "folder").string()},
      {"binary", (dir / "binary.txt").string()},
  };
  for (const Row& row : rows) {
    RecordingHost rowHost;
    // Each row works on a copy, so store still holds the typed templates that the row is compared
    // with.
    TSettingsStore rowStore = store;
    rowStore.SetText(Setting::SubLevelCommentsFile, row.file);
    rowStore.SetText(Setting::FunctionLevelCommentsFile, row.file);
    LoadCommentHeaders(rowStore, rowHost);
    EXPECT_EQ(rowStore.SubLevelComments, store.SubLevelComments) << row.name;
    EXPECT_EQ(rowStore.FunctionLevelComments, store.FunctionLevelComments) << row.name;
    // Both settings name the same bad file, and each gives its own warning, the sub template's
    // first. The size is asserted before the messages are indexed.
    ASSERT_EQ(rowHost.messages.size(), 2u) << row.name;
    EXPECT_EQ(rowHost.messages[0].text, "Unable to load sub comment header file: " + row.file);
    EXPECT_EQ(rowHost.messages[1].text, "Unable to load function comment header file: " + row.file);
    for (const Message& m : rowHost.messages) {
      EXPECT_EQ(m.type, TMsgDlgType::Warning);
      EXPECT_EQ(m.buttons, TMsgDlgButtons::OK);
    }
  }
}

// The two files are loaded independently: the failure of the first, the sub template's, must not
// stop the second from being read.
TEST_F(CommentHeadersTest, OneBadFileLeavesTheOtherLoaded) {
  test::WriteFileBytes(dir / "function.txt", "' loaded\r\n");
  store.SetText(Setting::SubLevelCommentsFile, (dir / "gone.txt").string());
  store.SetText(Setting::FunctionLevelCommentsFile, (dir / "function.txt").string());
  LoadCommentHeaders(store, host);
  EXPECT_EQ(store.SubLevelComments, std::vector<std::string>{"' sub as typed"});
  EXPECT_EQ(store.FunctionLevelComments, std::vector<std::string>{"' loaded"});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Unable to load sub comment header file: " + (dir / "gone.txt").string());
}

// A bare name is looked up in the directory that TIDEMARK_HOME names, not in the working directory
// of the test.
TEST_F(CommentHeadersTest, NameWithoutADirectoryLiesInTheSettingsDirectory) {
  test::ScopedEnvironment env;
  env.Set("TIDEMARK_HOME", dir.path().string());
  test::WriteFileBytes(dir / "SUBHDR.TXT", "' from the settings directory\r\n");
  store.SetText(Setting::SubLevelCommentsFile, "SUBHDR.TXT");
  LoadCommentHeaders(store, host);
  EXPECT_EQ(store.SubLevelComments, std::vector<std::string>{"' from the settings directory"});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CommentHeadersTest, NamesWrittenTheDosWayAreFound) {
  test::ScopedEnvironment env;
  env.Set("TIDEMARK_HOME", dir.path().string());
  // The drive table maps C: to the directory c, so C:\VB\SUBHDR.TXT becomes c/vb/SubHdr.txt below
  // dir, with VB and SUBHDR.TXT matched regardless of case.
  test::WriteFileBytes(dir / "TIDEMARK.INI", "[Drives]\r\nC=" + (dir / "c").string() + "\r\n");
  test::WriteFileBytes(dir / "c" / "vb" / "SubHdr.txt", "' through the drive\r\n");
  test::WriteFileBytes(dir / "Headers" / "Func.txt", "' case-blind\r\n");
  store.SetText(Setting::SubLevelCommentsFile, "C:\\VB\\SUBHDR.TXT");
  // A path of the host system with a DOS tail: the backslashes act as separators and
  // HEADERS\FUNC.TXT finds Headers/Func.txt.
  store.SetText(Setting::FunctionLevelCommentsFile, dir.path().string() + "\\HEADERS\\FUNC.TXT");
  LoadCommentHeaders(store, host);
  EXPECT_EQ(store.SubLevelComments, std::vector<std::string>{"' through the drive"});
  EXPECT_EQ(store.FunctionLevelComments, std::vector<std::string>{"' case-blind"});
  EXPECT_TRUE(host.messages.empty());

  // The function file is still set and loads again without a word, so the one message belongs to
  // drive D. The name in it is the one typed, and the template kept is the one loaded last, not
  // the one the fixture began with.
  store.SetText(Setting::SubLevelCommentsFile, "D:\\SUBHDR.TXT");  // no such drive
  LoadCommentHeaders(store, host);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Unable to load sub comment header file: D:\\SUBHDR.TXT");
  EXPECT_EQ(store.SubLevelComments, std::vector<std::string>{"' through the drive"});
}

// Saving ends every line with CRLF, the last one too, and reading takes that end as no extra line;
// otherwise each round trip would add an empty line.
TEST_F(CommentHeadersTest, ASavedTemplateLoadsBackLineByLine) {
  const std::vector<std::string> lines{"' first", "", "'  Name   :  %n", "' last"};
  SaveTemplateFile((dir / "saved.txt").string(), lines);
  EXPECT_EQ(test::ReadFileBytes(dir / "saved.txt"), "' first\r\n\r\n'  Name   :  %n\r\n' last\r\n");
  EXPECT_EQ(ReadTemplateFile((dir / "saved.txt").string()), lines);

  // The new text is shorter, so any rest of the old file would show up behind it.
  SaveTemplateFile((dir / "saved.txt").string(), {"' shorter"});  // replaces the old file
  EXPECT_EQ(test::ReadFileBytes(dir / "saved.txt"), "' shorter\r\n");
}

TEST_F(CommentHeadersTest, ATemplateThatCannotBeWrittenRaisesAndLeavesWhatWasThere) {
  // A directory standing at the name cannot be replaced, not even by root.
  test::WriteFileBytes(dir / "taken" / "inside.txt", "' kept\r\n");
  const std::string taken = (dir / "taken").string();
  const std::string noDirectory = (dir / "missing" / "new.txt").string();
  // Two different failures, a target that cannot be replaced and a parent directory that does not
  // exist, have to raise the same error with the full name in it.
  for (const std::string& name : {taken, noDirectory}) {
    try {
      SaveTemplateFile(name, {"' new"});
      ADD_FAILURE() << name << " was written";
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + name);
    }
  }
  EXPECT_EQ(test::ReadFileBytes(dir / "taken" / "inside.txt"), "' kept\r\n");
  // Saving does not create a missing parent directory, and the listing below shows that no partly
  // written file stays behind either.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  EXPECT_EQ(test::ListTree(dir.path()), (std::vector<std::string>{"taken", "taken/inside.txt"}));
}

}  // namespace
}  // namespace tidemark
