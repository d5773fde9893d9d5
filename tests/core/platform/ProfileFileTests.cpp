/*
 * Checks how TProfileFile reads, changes and saves INI files, comparing whole files byte for byte
 * after a change. An object starts from the text on disk, WriteString changes the text it holds,
 * ReadString sees the change at once, and the disk changes with Save, which throws
 * EProfileWriteError when it cannot replace the file. Reading is forgiving and treats an
 * unreadable file as empty, so much of the saving part makes sure that this costs nobody a file.
 * The last tests cover where a profile name without a directory is looked for.
 */
#include "platform/ProfileFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ScopedEnvironment.h"
#include "TestSupport.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// ---- Reading ---------------------------------------------------------------------------------

struct ReadCase {
  const char* name;
  const char* section;
  const char* key;
  // nullopt means the key is not found, while an empty string means a key with nothing after its
  // equals sign.
  std::optional<std::string> expected;
};

// The parameter is the line end put after every line but the last.
class ProfileRead : public testing::TestWithParam<const char*> {};

TEST_P(ProfileRead, FindsValuesAsWrittenWhateverTheLineEnds) {
  const std::string eol = GetParam();
  // Besides plain entries the text holds the awkward ones: a key before any section, a key given
  // twice, a commented key, a value with its own equals sign and a second General section. A
  // lookup stays in the first section of a name, so Other is not found.
  const std::string text = "; settings" + eol + "Loose=before any section" + eol +
                           "[General]" + eol + "OptionExplicitInsert = 1 " + eol +
                           "Name=\"Quoted Value\"" + eol + " Spaced  =\t a b  " + eol +
                           "Dup=first" + eol + "Dup=second" + eol + ";Commented=1" + eol +
                           "Empty=" + eol + "Equals=a=b" + eol + "[ general ]" + eol +
                           "Other=in the second General" + eol + "[Indents]" + eol +
                           "DefaultLineIndent=0x10";  // no line end after the last line
  TempDir dir;
  WriteFileBytes(dir / "T.INI", text);
  const TProfileFile file((dir / "T.INI").string());

  const ReadCase cases[] = {
      {"exact names", "General", "OptionExplicitInsert", "1"},
      {"names in any case", "GENERAL", "optionexplicitinsert", "1"},
      {"quotes kept", "General", "Name", "\"Quoted Value\""},
      {"blanks around key and value dropped", "General", "Spaced", "a b"},
      {"first of two keys", "General", "Dup", "first"},
      {"first of two sections", "general", "Other", std::nullopt},
      {"comment is no key", "General", ";Commented", std::nullopt},
      {"commented key absent", "General", "Commented", std::nullopt},
      {"empty value", "General", "Empty", ""},
      {"value holds an equals sign", "General", "Equals", "a=b"},
      {"missing key", "General", "Missing", std::nullopt},
      {"missing section", "Missing", "OptionExplicitInsert", std::nullopt},
      {"key before any section", "", "Loose", std::nullopt},
      {"last line without line end", "Indents", "DefaultLineIndent", "0x10"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(file.ReadString(c.section, c.key), c.expected) << c.name;
  }
  // The hexadecimal text 0x10 gives 16, and the quoted text of Name gives no number.
  EXPECT_EQ(file.ReadInteger("indents", "defaultlineindent"), 16);
  EXPECT_EQ(file.ReadInteger("General", "Name"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileRead, testing::Values("\n", "\r\n", "\r"));

// Loading does not throw for a directory or a missing file; every key is simply absent.
TEST(ProfileFile, FileThatCannotBeReadIsEmpty) {
  TempDir dir;
  fs::create_directory(dir / "T.INI");
  EXPECT_EQ(TProfileFile((dir / "T.INI").string()).ReadString("A", "x"), std::nullopt);
  EXPECT_EQ(TProfileFile((dir / "NONE.INI").string()).ReadString("A", "x"), std::nullopt);
}

TEST(ProfileFile, ParsesIntegers) {
  // The whole text must be a number that fits an int. 0x80000000 is 2147483648, one more than the
  // largest int, and is refused instead of turning negative. The smallest int is written as a
  // subtraction because 2147483648 is no int literal.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12", 12},          {"-7", -7},           {"0", 0},
      {"0x10", 16},        {"0X1f", 31},         {"0x7FFFFFFF", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", std::nullopt},  {"abc", std::nullopt}, {"12abc", std::nullopt},
      {"1 2", std::nullopt}, {"-", std::nullopt}, {"0x", std::nullopt},
      {"0x-5", std::nullopt}, {"0xG", std::nullopt}, {"99999999999", std::nullopt},
      {"0x80000000", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseProfileInteger(text), expected) << text;
}

// ---- Writing ---------------------------------------------------------------------------------

// The file's bytes after loading before, changing it and saving it once.
std::string Rewrite(std::string_view before, const std::function<void(TProfileFile&)>& change) {
  TempDir dir;
  const fs::path path = dir / "T.INI";
  // The text must be on disk before the object is made, since that is where it loads from.
  WriteFileBytes(path, before);
  TProfileFile file(path.string());
  change(file);
  file.Save();
  return ReadFileBytes(path);
}

// The lookup ignores case, and just the value's bytes are exchanged: the blanks around the equals
// sign and the key's own X stay. An empty value leaves the key in place.
TEST(ProfileFileWrite, ReplacesAKeyInPlaceKeepingItsSpellingAndBlanks) {
  EXPECT_EQ(Rewrite("[A]\n  X = 1\ny=2\n", [](TProfileFile& f) { f.WriteString("a", "x", "5"); }),
            "[A]\n  X = 5\ny=2\n");
  EXPECT_EQ(Rewrite("[A]\nx=old value\n", [](TProfileFile& f) { f.WriteString("A", "x", ""); }),
            "[A]\nx=\n");
}

// The new line goes after the last entry of the section and not right before the next header, so
// the comment about B stays with B. The second new key follows the first.
TEST(ProfileFileWrite, AppendsANewKeyAtTheEndOfItsSection) {
  const char* before = "[A]\nx=1\n; about B\n\n[B]\ny=2\n";
  EXPECT_EQ(Rewrite(before, [](TProfileFile& f) {
              f.WriteString("A", "z", "3");
              f.WriteString("A", "w", "4");
            }),
            "[A]\nx=1\nz=3\nw=4\n; about B\n\n[B]\ny=2\n");
}

// One blank line parts the new section from what is there. A blank line already at the end serves
// for it, a missing line end is added first, and an empty file needs neither.
TEST(ProfileFileWrite, AppendsANewSectionAtTheEndOfTheFile) {
  const auto addC = [](TProfileFile& f) { f.WriteString("C", "k", "v"); };
  EXPECT_EQ(Rewrite("[A]\nx=1\n", addC), "[A]\nx=1\n\n[C]\nk=v\n");
  EXPECT_EQ(Rewrite("[A]\nx=1", addC), "[A]\nx=1\n\n[C]\nk=v\n");
  EXPECT_EQ(Rewrite("[A]\nx=1\n\n", addC), "[A]\nx=1\n\n[C]\nk=v\n");
  EXPECT_EQ(Rewrite("", addC), "[C]\nk=v\n");
}

// The last line gets its line end first; otherwise the two entries would run together as x=1y=2.
TEST(ProfileFileWrite, AppendsAfterALastLineWithoutLineEnd) {
  EXPECT_EQ(Rewrite("[A]\nx=1", [](TProfileFile& f) { f.WriteString("A", "y", "2"); }),
            "[A]\nx=1\ny=2\n");
}

// A new key, a changed value and a new section all come out with CR LF in such a file, and a file
// of lone CRs gets a lone CR.
TEST(ProfileFileWrite, NewLinesTakeTheLineEndsOfTheFile) {
  EXPECT_EQ(Rewrite("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
                    [](TProfileFile& f) {
                      f.WriteString("A", "z", "3");
                      f.WriteString("B", "y", "7");
                      f.WriteString("C", "k", "v");
                    }),
            "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=7\r\n\r\n[C]\r\nk=v\r\n");
  EXPECT_EQ(Rewrite("[A]\rx=1\r", [](TProfileFile& f) { f.WriteString("A", "z", "3"); }),
            "[A]\rx=1\rz=3\r");
}

TEST(ProfileFileWrite, ANewLineEndNeverJoinsALoneCRAndALFIntoOne) {
  // An empty line ending in LF after the new entry, and the blank line before a new section
  // after a lone CR: read as CR LF, the empty line would be gone.
  const std::string entryFirst = Rewrite("[A]\rx=1\n\n", [](TProfileFile& f) { f.WriteString("A", "z", "3"); });
  // The first line ends in CR, but a lone CR after z=3 would pair with the LF of the empty line.
  // The entry therefore ends in CR LF, which leaves that LF standing as a line of its own.
  EXPECT_EQ(entryFirst, "[A]\rx=1\nz=3\r\n\n");
  const std::string sectionLast = Rewrite("[A]\nx=1\r", [](TProfileFile& f) { f.WriteString("C", "k", "v"); });
  // Here the blank line would be a single LF right behind the CR of x=1, so it is written as CR
  // LF.
  EXPECT_EQ(sectionLast, "[A]\nx=1\r\r\n[C]\nk=v\n");
  // A further load and save adds just the new section, so the mixed line ends were read as they
  // were meant.
  EXPECT_EQ(Rewrite(sectionLast, [](TProfileFile& f) { f.WriteString("D", "k", "v"); }),
            sectionLast + "\n[D]\nk=v\n");
}

TEST(ProfileFileWrite, LeavesEveryOtherByteAsItWas) {
  // Comments, unknown keys, lines without "=", odd blanks, mixed line ends and 8-bit text.
  const std::string before =
      "; written by hand\r\n"
      "[General]\n"
      "Unknown Key = \"kept\"\r\n"
      "no equals sign here\n"
      "\tTabbed=\t1\n"
      "Caf\xE9=cr\xE8me\n"
      "MultiVarSplit=0\n"
      "\n"
      "[RecentFiles]\n"
      "Item1=C:\\VB\\PROJECT.MAK\n";
  // The new line ends as the file's first line does.
  std::string expected = before;
  // The 15 characters of MultiVarSplit=0 are exchanged and the LF after them stays. It now follows
  // the CR at the end of the new text, so NewKey=x ends in CR LF like the first line, while
  // MultiVarSplit=1 keeps its plain LF.
  expected.replace(expected.find("MultiVarSplit=0"), 15, "MultiVarSplit=1\nNewKey=x\r");
  EXPECT_EQ(Rewrite(before,
                    [](TProfileFile& f) {
                      f.WriteString("General", "MultiVarSplit", "1");
                      f.WriteString("General", "NewKey", "x");
                    }),
            expected);
}

// Writing picks the same section and key that reading finds. For y this means a new line in the
// first section, although the second one already has a y.
TEST(ProfileFileWrite, WritesIntoTheFirstOfTwoEqualNames) {
  EXPECT_EQ(Rewrite("[A]\nx=1\nx=2\n[a]\ny=1\n",
                    [](TProfileFile& f) {
                      f.WriteString("A", "X", "9");
                      f.WriteString("A", "y", "9");
                    }),
            "[A]\nx=9\nx=2\ny=9\n[a]\ny=1\n");
}

TEST(ProfileFileWrite, ReadsBackWhatItWrote) {
  TempDir dir;
  const std::string path = (dir / "T.INI").string();
  TProfileFile file(path);
  file.WriteString("A", "Text", "  padded \"quoted\"  ");
  file.WriteString("A", "Number", "-12");
  // Blanks around a value are dropped and quotes inside it kept, the same before saving as after
  // loading again.
  EXPECT_EQ(file.ReadString("a", "text"), "padded \"quoted\"");
  file.Save();
  const TProfileFile again(path);
  EXPECT_EQ(again.ReadString("A", "Text"), "padded \"quoted\"");
  EXPECT_EQ(again.ReadInteger("A", "Number"), -12);
}

// Each entry would come back as something else: a line end splits the value, x=y would be read as
// key x with the value y=1, a leading semicolon makes a comment and a bracket ends the section
// name early. An empty section or a blank key could not be found at all.
TEST(ProfileFileWrite, RefusesEntriesTheFileCouldNotReadBack) {
  TempDir dir;
  TProfileFile file((dir / "T.INI").string());
  EXPECT_THROW(file.WriteString("A", "x", "two\nlines"), std::invalid_argument);
  EXPECT_THROW(file.WriteString("A", "x", "cr\rhere"), std::invalid_argument);
  EXPECT_THROW(file.WriteString("A", "x=y", "1"), std::invalid_argument);
  EXPECT_THROW(file.WriteString("A", ";x", "1"), std::invalid_argument);
  EXPECT_THROW(file.WriteString("A]", "x", "1"), std::invalid_argument);
  EXPECT_THROW(file.WriteString("", "x", "1"), std::invalid_argument);
  EXPECT_THROW(file.WriteString("A", " ", "1"), std::invalid_argument);
}

// ---- Saving ----------------------------------------------------------------------------------

void ExpectRefused(const TProfileFile& file) {
  // The try block is there to compare the message as well. An exception of another type is not
  // caught and fails the test.
  try {
    file.Save();
    ADD_FAILURE() << "Save did not refuse " << file.Name();
  } catch (const EProfileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + file.Name());
  }
}

TEST(ProfileFileSave, MakesAMissingDirectoryAndLeavesNoTemporaryFile) {
  TempDir dir;
  // Two levels of directories are missing here, and Save has to make both.
  const fs::path path = dir / "config" / "tidemark-vb" / "T.INI";
  TProfileFile file(path.string());
  file.WriteString("A", "x", "1");
  file.Save();
  EXPECT_EQ(ReadFileBytes(path), "[A]\nx=1\n");
  // A single entry means that nothing but T.INI was left in the directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST(ProfileFileSave, SavesAFileWhoseNameIsAsLongAsNamesGo) {
  TempDir dir;
  // 251 letters and .INI make 255 bytes, the usual limit for one name on Linux. A temporary name
  // built by adding to it would be too long.
  const fs::path path = dir / (std::string(251, 'n') + ".INI");
  TProfileFile file(path.string());
  file.WriteString("A", "x", "1");
  file.Save();
  EXPECT_EQ(ReadFileBytes(path), "[A]\nx=1\n");
}

TEST(ProfileFileSave, ReplacesALinkInsteadOfWritingThroughIt) {
  TempDir dir;
  WriteFileBytes(dir / "target.txt", "someone else's file\n");
  fs::create_symlink(dir / "target.txt", dir / "T.INI");
  TProfileFile file((dir / "T.INI").string());
  file.WriteString("A", "x", "1");
  file.Save();
  EXPECT_FALSE(fs::is_symlink(dir / "T.INI"));
  // The old text was read through the link, so the new file holds it with the section added, while
  // the target keeps its own bytes.
  EXPECT_EQ(ReadFileBytes(dir / "T.INI"), "someone else's file\n\n[A]\nx=1\n");
  EXPECT_EQ(ReadFileBytes(dir / "target.txt"), "someone else's file\n");
}

TEST(ProfileFileSave, KeepsThePermissionsOfTheReplacedFile) {
  TempDir dir;
  const fs::path path = dir / "T.INI";
  WriteFileBytes(path, "[A]\nx=1\n");
  // Mode 0640 differs from what a new file usually gets, such as 0644, so permissions that were
  // not carried over would show.
  const fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(path, perms);
  TProfileFile file(path.string());
  file.WriteString("A", "x", "2");
  file.Save();
  EXPECT_EQ(fs::status(path).permissions(), perms);
}

TEST(ProfileFileSave, RefusesAReadOnlyFileAndKeepsIt) {
  TempDir dir;
  const fs::path path = dir / "T.INI";
  WriteFileBytes(path, "[A]\nx=1\n");
  // Renaming a new file over an old one needs write permission on the directory alone, so the
  // file's own bits do not stop a replacement by themselves.
  fs::permissions(path, fs::perms::owner_read);
  TProfileFile file(path.string());
  file.WriteString("A", "x", "2");
  ExpectRefused(file);
  EXPECT_EQ(ReadFileBytes(path), "[A]\nx=1\n");
}

// The failure to make the directory must also arrive as EProfileWriteError with the usual message.
TEST(ProfileFileSave, RefusesWhenTheDirectoryIsAFile) {
  TempDir dir;
  WriteFileBytes(dir / "plain", "not a directory\n");
  TProfileFile file((dir / "plain" / "T.INI").string());
  file.WriteString("A", "x", "1");
  ExpectRefused(file);
  EXPECT_EQ(ReadFileBytes(dir / "plain"), "not a directory\n");
}

// What cannot be read looks empty to the object, and saving that text would put a file with one
// key in the place of everything there.
TEST(ProfileFileSave, NeverReplacesAFileItCouldNotRead) {
  TempDir dir;
  fs::create_directory(dir / "T.INI");
  WriteFileBytes(dir / "T.INI" / "inside", "kept\n");
  TProfileFile file((dir / "T.INI").string());
  file.WriteString("A", "x", "1");
  ExpectRefused(file);
  EXPECT_EQ(ReadFileBytes(dir / "T.INI" / "inside"), "kept\n");
}

TEST(ProfileFileSave, RefusesAReadOnlyDirectoryAndKeepsTheOldFile) {
  TempDir dir;
  const fs::path path = dir / "T.INI";
  WriteFileBytes(path, "[A]\nx=1\n");
  // Read and execute permission still allow listing the directory and opening T.INI, but no new
  // name can be made in it.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (std::FILE* probe = std::fopen((dir / "probe").c_str(), "w")) {
    std::fclose(probe);
    GTEST_SKIP() << "permission bits do not stop this user (root) from writing";
  }
  TProfileFile file(path.string());
  file.WriteString("A", "x", "2");
  ExpectRefused(file);
  EXPECT_EQ(ReadFileBytes(path), "[A]\nx=1\n");
  // A refused save leaves no temporary file behind either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(ProfileFileSave, NamesTheFileAsTheCallerGaveIt) {
  TempDir dir;
  test::ScopedEnvironment env;
  // The settings directory is a plain file here, which makes Save fail. Path gives the full place,
  // while the message repeats the bare name passed in.
  env.Set("TIDEMARK_HOME", (dir / "plain").string());
  WriteFileBytes(dir / "plain", "a file where the settings directory should be\n");
  TProfileFile file("TIDEMARK.INI");
  EXPECT_EQ(file.Path(), dir / "plain" / "TIDEMARK.INI");
  file.WriteString("A", "x", "1");
  try {
    file.Save();
    ADD_FAILURE() << "Save did not refuse";
  } catch (const EProfileWriteError& e) {
    EXPECT_STREQ(e.what(), "Unable to write to TIDEMARK.INI");
  }
}

// ---- Where profile files live ----------------------------------------------------------------

TEST(SettingsDirectory, FollowsTheEnvironment) {
  // TIDEMARK_HOME is taken as it is, while the other two get a tidemark-vb directory added. A
  // nullopt stands for a variable that is not set.
  struct Case {
    const char* name;
    std::optional<std::string> tidemarkHome, xdgConfigHome;
    fs::path expected;
  };
  const Case cases[] = {
      {"TIDEMARK_HOME first", "/opt/tm", "/xdg", "/opt/tm"},
      {"then XDG_CONFIG_HOME", std::nullopt, "/xdg", "/xdg/tidemark-vb"},
      {"empty TIDEMARK_HOME is unset", "", "/xdg", "/xdg/tidemark-vb"},
      {"relative XDG_CONFIG_HOME ignored", std::nullopt, "xdg", "/home/me/.config/tidemark-vb"},
      {"then HOME", std::nullopt, std::nullopt, "/home/me/.config/tidemark-vb"},
  };
  for (const Case& c : cases) {
    // Every round sets all three variables, so no row depends on the user's own environment or on
    // the row before.
    test::ScopedEnvironment env;
    env.Set("TIDEMARK_HOME", c.tidemarkHome);
    env.Set("XDG_CONFIG_HOME", c.xdgConfigHome);
    env.Set("HOME", "/home/me");
    EXPECT_EQ(SettingsDirectory(), c.expected) << c.name;
  }
}

// A slash in the name decides: ./here.ini stays relative to the current directory, and a bare name
// goes to the settings directory.
TEST(SettingsDirectory, ProfileNamesWithoutADirectoryLiveThere) {
  test::ScopedEnvironment env;
  env.Set("TIDEMARK_HOME", "/opt/tm");
  EXPECT_EQ(ProfilePath("TIDEMARK.INI"), fs::path("/opt/tm/TIDEMARK.INI"));
  EXPECT_EQ(ProfilePath("/etc/other.ini"), fs::path("/etc/other.ini"));
  EXPECT_EQ(ProfilePath("./here.ini"), fs::path("./here.ini"));
  EXPECT_EQ(ProfilePath("sub/there.ini"), fs::path("sub/there.ini"));
}

}  // namespace
}  // namespace tidemark
