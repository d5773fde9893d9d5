// tidemark-vb format, check and diff end to end on projects built in temporary directories:
// what each backup mode leaves in the output directory, the reader's messages, exit codes,
// --only and --output, and a hostile project file that must reach nothing outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "CliRunner.h"
#include "TestSupport.h"

namespace tidemark::test {
namespace {

namespace fs = std::filesystem;

// The line end of the last line yields no extra empty entry, so "a\nb\n" gives two lines, and so
// does "a\nb". A size check on the result therefore can't tell whether the output ended in a line
// end.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The whole text expected on standard error for one refused project line. The line stands as the
// project file spells it, and problem has to bring its own leading blank and the two blanks after
// its full stop, since nothing is put between the parts.
std::string SkipQuestion(const std::string& line, const std::string& problem) {
  return line + problem + "It will not be added to the project.  Select Cancel to quit loading "
                          "the project or OK to continue.\n";
}
std::string NotTextQuestion(const std::string& line) { return SkipQuestion(line, " is not an ASCII file.  "); }
// Problems for SkipQuestion, with the blanks it needs at both ends.
constexpr const char* kOutside = " lies outside the project directory and the mapped drives.  ";
constexpr const char* kMissing = " does not exist.  ";

// The statement in the Sub is not indented, so styling has something to change, and the form's
// text differs from its styled copy.
constexpr const char* kMainForm =
    "VERSION 2.00\r\nBegin Form frmMain\r\n   Caption = \"Main\"\r\nEnd\r\nSub Form_Load ()\r\nx = 1\r\nEnd Sub\r\n";
constexpr const char* kGlobals = "Global Const APP = 1\r\nSub Init ()\r\nIf APP Then x = 1\r\nEnd Sub\r\n";
constexpr const char* kReport = "VERSION 2.00\r\nBegin Form frmReport\r\nEnd\r\nSub Print_Click ()\r\ny = 2\r\nEnd Sub\r\n";

// Differs from its styled form twice over: the body is not indented and the lines end in a bare
// LF, where styled files have CR LF. Tests that need a module which would change use it as it is.
std::string ModuleText(const std::string& name) { return "Sub " + name + " ()\nx = 1\nEnd Sub\n"; }

// Each test gets two directories of its own: home holds the program's settings, work holds the
// project, the mapped drive and whatever a run writes. The project sits one level down in work, so
// that a test can place files beside it and see whether a run touches them.
class ProjectCommands : public ::testing::Test {
 protected:
  // Maps drive C to a directory below work, so a project line such as C:\VB\GRID.VBX means
  // work/driveC/VB/GRID.VBX. The members are already constructed when this body runs, which is why
  // home and work can be used here.
  ProjectCommands() { WriteFileBytes(home / "TIDEMARK.INI", "[Drives]\r\nC=" + DriveC().string() + "\r\n"); }

  fs::path Proj() const { return work / "proj"; }
  fs::path Styled() const { return Proj() / "STYLED"; }
  fs::path DriveC() const { return work / "driveC"; }
  std::string Mak() const { return (Proj() / "PROJ.MAK").string(); }

  // Replaces the project file. A test may call WriteModules for its modules and then this, to list
  // them in another way.
  void WriteMak(const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteFileBytes(Proj() / "PROJ.MAK", bytes);
  }
  // Modules A.BAS, B.BAS, ... in the project directory, listed in this order.
  void WriteModules(const std::vector<std::string>& names) const {
    std::vector<std::string> lines;
    for (const std::string& name : names) {
      WriteFileBytes(Proj() / (name + ".BAS"), ModuleText(name));
      lines.push_back(name + ".BAS");
    }
    WriteMak(lines);
  }

  // command PROJECT.MAK with the defaults, a fixed header date and the extra arguments.
  CliResult Run(const std::string& command, const std::vector<std::string>& extra = {},
                const std::string& input = {}) const {
    // An empty input stands for the project file; otherwise input is the module or project file to
    // run on. The date is given so that a styled header does not depend on the day the test runs.
    std::vector<std::string> args = {command, input.empty() ? Mak() : input, "--defaults", "--date", "12/22/94"};
    args.insert(args.end(), extra.begin(), extra.end());
    // The last argument is the directory the program runs in: a relative path on the command line,
    // such as --output elsewhere, ends up below work.
    return RunCli(args, home.path(), {}, work.path());
  }

  // What format-file makes of the module with the same settings: what the run must write.
  std::string FormatFile(const fs::path& module, const std::vector<std::string>& extra = {}) const {
    // Goes through Run, so the defaults and the date are those of the project run and the two
    // results can be compared byte for byte. Extra settings that change the styling must be passed
    // to both.
    const CliResult r = Run("format-file", extra, module.string());
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and can't be
    // used in a function that returns one.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
  }

  TempDir home;
  TempDir work;
};

// A form with its ".FRX", a code module, a custom control with a full path, a form in a
// subdirectory and setting lines; beside them a file the project does not name, a hidden
// file and a subdirectory of their own.
class BackupModes : public ProjectCommands {
 protected:
  BackupModes() {
    WriteFileBytes(Proj() / "MAIN.FRM", kMainForm);
    // The length is given because the bytes begin with a NUL, at which a plain C string would end,
    // leaving an empty file.
    WriteFileBytes(Proj() / "MAIN.FRX", std::string("\x00\x01\xff", 3));
    WriteFileBytes(Proj() / "GLOBALS.BAS", kGlobals);
    WriteFileBytes(Proj() / "SUB" / "REPORT.FRM", kReport);
    WriteFileBytes(Proj() / "SUB" / "REPORT.FRX", "frx");
    WriteFileBytes(DriveC() / "VB" / "GRID.VBX", "vbx");
    WriteFileBytes(Proj() / "NOTES.TXT", "notes");
    WriteFileBytes(Proj() / ".hidden", "hidden");
    WriteFileBytes(Proj() / "OTHER" / "INNER.TXT", "inner");
    WriteMak({"MAIN.FRM", "GLOBALS.BAS", "C:\\VB\\GRID.VBX", "SUB\\REPORT.FRM", "ProjWinSize=152,402,248,215",
              "Title=\"Demo\""});
  }
};

// Every mode writes the three styled modules; the modes differ in what is copied beside them.
// BackupMAKFiles adds the project file and MAIN.FRX, BackupAllFiles also NOTES.TXT. The hidden
// file, the OTHER directory, SUB's REPORT.FRX and the control on drive C appear in none of the
// listings.
TEST_F(BackupModes, EachModeLeavesItsListingAndAFlattenedProjectFile) {
  struct Case {
    const char* mode;
    std::vector<std::string> listing;
  };
  // The output directory has one level, so SUB\REPORT.FRM becomes REPORT.FRM. The control keeps
  // its full path, since it is not copied, and the setting lines stay as they are, in their
  // places.
  const std::string flattened =
      "MAIN.FRM\r\nGLOBALS.BAS\r\nC:\\VB\\GRID.VBX\r\nREPORT.FRM\r\nProjWinSize=152,402,248,215\r\nTitle=\"Demo\"\r\n";
  const Case cases[] = {
      {"BackupOnlyNewFiles", {"GLOBALS.BAS", "MAIN.FRM", "REPORT.FRM"}},
      {"BackupMAKFiles", {"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "PROJ.MAK", "REPORT.FRM"}},
      {"BackupAllFiles", {"GLOBALS.BAS", "MAIN.FRM", "MAIN.FRX", "NOTES.TXT", "PROJ.MAK", "REPORT.FRM"}},
  };
  // Taken before the first run, while there is no STYLED directory, so it holds the sources alone.
  const auto sources = SnapshotFiles(Proj());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Without this, files left by the mode before would show up in the listing of the next.
    fs::remove_all(Styled());
    const CliResult r = Run("format", {"--set", std::string(c.mode) + "=1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ListTree(Styled()), c.listing);

    const auto lines = LinesOf(r.out);
    // Three modules and the closing line; the control gets no line. ASSERT, because the checks
    // below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_TRUE(lines[0].starts_with("MAIN.FRM: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("GLOBALS.BAS: ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("REPORT.FRM: ")) << lines[2];
    EXPECT_EQ(lines[3], "Conversion Completed.");

    EXPECT_EQ(ReadFileBytes(Styled() / "MAIN.FRM"), FormatFile(Proj() / "MAIN.FRM"));
    EXPECT_EQ(ReadFileBytes(Styled() / "GLOBALS.BAS"), FormatFile(Proj() / "GLOBALS.BAS"));
    EXPECT_EQ(ReadFileBytes(Styled() / "REPORT.FRM"), FormatFile(Proj() / "SUB" / "REPORT.FRM"));
    // The listing compared above already settles which modes have a project file, so this
    // condition can't hide a missing one.
    if (fs::exists(Styled() / "PROJ.MAK")) {
      EXPECT_EQ(ReadFileBytes(Styled() / "PROJ.MAK"), flattened);
      EXPECT_EQ(ReadFileBytes(Styled() / "MAIN.FRX"), ReadFileBytes(Proj() / "MAIN.FRX"));
    }
    auto after = SnapshotFiles(Proj());
    // The output directory lies inside the project directory, so its files have to be dropped
    // before comparing with the first snapshot.
    std::erase_if(after, [](const auto& file) { return file.first.starts_with("STYLED/"); });
    EXPECT_EQ(after, sources) << "the sources are only read";
    EXPECT_EQ(ListTree(DriveC()), (std::vector<std::string>{"VB", "VB/GRID.VBX"}));
  }
}

TEST_F(ProjectCommands, AFormIsKnownByItsUpperCasedExtensionAndATrailingBlankMakesAModule) {
  // Sub headers only in forms show which kind the reader gave each entry.
  WriteFileBytes(Proj() / "main.frm", "VERSION 2.00\r\nBegin Form frmMain\r\nEnd\r\nSub Shown ()\r\nEnd Sub\r\n");
  WriteFileBytes(Proj() / "OTHER.FRM", "VERSION 2.00\r\nBegin Form frmOther\r\nEnd\r\nSub Hidden ()\r\nEnd Sub\r\n");
  // The blank after OTHER.FRM makes its extension differ from .FRM, so the entry is read as a code
  // module, while main.frm counts as a form despite its lower case.
  WriteMak({"main.frm", "OTHER.FRM "});
  const CliResult r = Run("format", {"--set", "BackupOnlyNewFiles=1", "--set", "SubLevelCommentsPerform=1", "--set",
                                     "GrpSubLevelComments=0"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // In byte order upper case sorts before lower case, hence OTHER.FRM first.
  EXPECT_EQ(ListTree(Styled()), (std::vector<std::string>{"OTHER.FRM", "main.frm"})) << "no name with the blank";
  EXPECT_TRUE(Contains(ReadFileBytes(Styled() / "main.frm"), "Name   :  Shown"));
  const std::string other = ReadFileBytes(Styled() / "OTHER.FRM");
  EXPECT_TRUE(Contains(other, "Sub Hidden ()"));
  EXPECT_FALSE(Contains(other, "Name   :  Hidden"));
}

TEST_F(ProjectCommands, AMissingModuleAndABinaryFormAreSkippedWithTheProgramsMessage) {
  WriteFileBytes(Proj() / "A.BAS", ModuleText("A"));
  // The byte 0xFC at the front is not ASCII, which is what gets the form refused.
  const std::string binary = "\xfc\x01\x02\x03" + std::string(40, 'x');
  WriteFileBytes(Proj() / "BINARY.FRM", binary);
  WriteMak({"A.BAS", "MISSING.BAS", "BINARY.FRM"});
  const CliResult r = Run("format");
  // A project with modules it could not style is not done: it says which and exits 2.
  EXPECT_EQ(r.exitCode, 2) << r.err;
  // The order is part of the check: first a question for each refused line, in project order, then
  // the note on the project file, then the summary. Only MISSING.BAS gets the note, because
  // BINARY.FRM is copied and can stay listed.
  EXPECT_EQ(r.err, SkipQuestion("MISSING.BAS", kMissing) + NotTextQuestion("BINARY.FRM") +
                       "MISSING.BAS is not in the output directory; the project file there leaves it out.\n"
                       "Not written: MISSING.BAS, BINARY.FRM\n");
  const auto lines = LinesOf(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_TRUE(lines[0].starts_with("A.BAS: "));
  EXPECT_EQ(lines[1], "Conversion Completed.");
  EXPECT_EQ(ListTree(Styled()), (std::vector<std::string>{"A.BAS", "BINARY.FRM", "PROJ.MAK"}));
  EXPECT_EQ(ReadFileBytes(Styled() / "BINARY.FRM"), binary) << "copied, never styled";
  EXPECT_EQ(ReadFileBytes(Styled() / "PROJ.MAK"), "A.BAS\r\nBINARY.FRM\r\n") << "what the directory holds";
}

// The binary form of the first versions begins with "#", which the first-byte test lets pass.
TEST_F(ProjectCommands, EveryCommandRefusesABinaryFormThatBeginsWithAHash) {
  // The literal is split after \x10 because a hex escape takes every hex digit that follows, and
  // the F of Form1 is one. The length is needed for the NUL in the third byte: 4 bytes, then 7,
  // 10, 7 and 9 for the four lines with their line ends make 37.
  const std::string early("#\x02\x00\x10" "Form1\r\nSub A ()\r\nx = 1\r\nEnd Sub\r\n", 37);
  WriteFileBytes(Proj() / "EARLY.FRM", early);
  WriteFileBytes(Proj() / "A.BAS", ModuleText("A"));
  WriteMak({"A.BAS", "EARLY.FRM"});
  const std::string file = (Proj() / "EARLY.FRM").string();
  // A file given by itself is named by its path in a short message; the same form met through a
  // project is named as the project lists it, in the longer question. Of these commands format
  // alone writes, so what STYLED holds after the loop comes from it.
  const struct {
    std::string command;
    std::string input;
    std::string err;
  } cases[] = {
      {"check", file, file + " is not an ASCII file.\nNot checked: " + file + "\n"},
      {"diff", file, file + " is not an ASCII file.\nNot compared: " + file + "\n"},
      {"check", Mak(), NotTextQuestion("EARLY.FRM") + "Not checked: EARLY.FRM\n"},
      {"diff", Mak(), NotTextQuestion("EARLY.FRM") + "Not compared: EARLY.FRM\n"},
      {"format", Mak(), NotTextQuestion("EARLY.FRM") + "Not written: EARLY.FRM\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command + " " + c.input);
    const CliResult r = Run(c.command, {}, c.input);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(Contains(r.out, "EARLY.FRM")) << r.out;
  }
  // format styled the other module and copied the form as it is.
  EXPECT_EQ(ReadFileBytes(Styled() / "A.BAS"), FormatFile(Proj() / "A.BAS"));
  EXPECT_EQ(ReadFileBytes(Styled() / "EARLY.FRM"), early);
  EXPECT_EQ(ReadFileBytes(Proj() / "EARLY.FRM"), early);
}

// What the summary counts is what the styled file's bytes change: a module whose line ends
// alone change is not "0 lines changed", nor unchanged.
TEST_F(ProjectCommands, TheSummaryCountsChangedLinesByTheBytesWritten) {
  // One case for each kind of summary: a line whose text changes, line ends that are LF, a last
  // line without a line end, and a source that is already styled. A null check means that check
  // prints no line for the module.
  const struct {
    const char* name;
    const char* source;
    const char* format;  // the end of format's line
    const char* check;   // what check says, or nothing
  } cases[] = {
      {"ONE.BAS", "Sub A ()\r\nx = 1\r\nEnd Sub\r\n", ", 1 line changed", "1 line"},
      {"LF.BAS", "Sub A ()\n    x = 1\nEnd Sub\n", ", line ends changed", "line ends"},
      {"LASTLINE.BAS", "Sub A ()\r\n    x = 1\r\nEnd Sub", ", line ends changed", "line ends"},
      {"STYLED.BAS", "Sub A ()\r\n    x = 1\r\nEnd Sub\r\n", ", unchanged", nullptr},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) {
    WriteFileBytes(Proj() / c.name, c.source);
    lines.emplace_back(c.name);
  }
  WriteMak(lines);
  // With OptionExplicitInsert on, the counts would include more than the one change each source is
  // built to have.
  const std::vector<std::string> settings = {"--set", "OptionExplicitInsert=0", "--set", "BackupOnlyNewFiles=1"};
  const CliResult format = Run("format", settings);
  ASSERT_EQ(format.exitCode, 0) << format.err;
  const CliResult check = Run("check", settings);
  EXPECT_EQ(check.exitCode, 1) << check.err;
  const auto formatLines = LinesOf(format.out);
  // One line for each module and the closing "Conversion Completed.".
  ASSERT_EQ(formatLines.size(), std::size(cases) + 1) << format.out;
  std::string expectedCheck;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(formatLines[i].starts_with(std::string(c.name) + ": ")) << formatLines[i];
    EXPECT_TRUE(formatLines[i].ends_with(c.format)) << formatLines[i];
    // Compares two truth values: the written bytes equal the source exactly when check is expected
    // to say nothing. It fails both for a change that is not reported and for a report without a
    // change.
    EXPECT_EQ(ReadFileBytes(Styled() / c.name) == c.source, c.check == nullptr) << "the bytes agree with the summary";
    // check names a module by its full path, where format's line begins with the name alone.
    if (c.check) expectedCheck += (Proj() / c.name).string() + ": would change (" + c.check + ")\n";
  }
  EXPECT_EQ(check.out, expectedCheck);
}

// Styled, the project file would be written over its own flattened copy.
TEST_F(ProjectCommands, AProjectFileThatListsItselfIsNotStyled) {
  WriteModules({"A"});
  // Replaces the list WriteModules wrote. The entry is in lower case while the file is PROJ.MAK,
  // so it has to be recognised as the project file whatever the case.
  WriteMak({"A.BAS", "proj.mak", "Title=\"Self\""});
  const std::string source = ReadFileBytes(Proj() / "PROJ.MAK");
  // The second run finds the STYLED/PROJ.MAK of the first and must still give the same messages
  // and the same files.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const CliResult r = Run("format");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, SkipQuestion("proj.mak", " is the project file itself.  ") + "Not written: proj.mak\n");
    // The line for A.BAS and the closing one: the refused entry does not stop the other module
    // from being styled.
    EXPECT_EQ(LinesOf(r.out).size(), 2u) << r.out;
    // The copy lists itself as the project file does, whatever the directory held before.
    EXPECT_EQ(ReadFileBytes(Styled() / "PROJ.MAK"), source);
    EXPECT_EQ(ListTree(Styled()), (std::vector<std::string>{"A.BAS", "PROJ.MAK"}));
  }
  EXPECT_EQ(ReadFileBytes(Proj() / "PROJ.MAK"), source);
}

TEST_F(ProjectCommands, AProjectFileOfOnlySettingAndLibraryLinesIsEmpty) {
  // Setting lines, a .VBX and a .DLL: none of them is a module to style, so the run ends before it
  // makes an output directory.
  WriteMak({"ProjWinSize=152,402,248,215", "C:\\VB\\GRID.VBX", "MSAFINX.DLL", "Title=\"Nothing\""});
  for (const char* command : {"format", "check", "diff"}) {
    SCOPED_TRACE(command);
    const CliResult r = Run(command);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.starts_with(".MAK file is empty.\n")) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(Styled()));
  }
}

// Copied read-only, the project file could not be flattened: the run would fail on it.
TEST_F(ProjectCommands, AReadOnlyProjectFileGivesAWritableFlattenedCopy) {
  WriteModules({"A"});
  // Takes the write permission from owner, group and others alike, so that a copy which kept the
  // permissions would be read-only too.
  fs::permissions(Proj() / "PROJ.MAK", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const std::string before = ReadFileBytes(Proj() / "PROJ.MAK");
  const CliResult r = Run("format");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(Styled() / "A.BAS"), FormatFile(Proj() / "A.BAS"));
  EXPECT_EQ(ReadFileBytes(Styled() / "PROJ.MAK"), "A.BAS\r\n");
  EXPECT_EQ(fs::status(Styled() / "PROJ.MAK").permissions() & fs::perms::owner_write, fs::perms::owner_write);
  EXPECT_EQ(ReadFileBytes(Proj() / "PROJ.MAK"), before);
}

TEST_F(ProjectCommands, CheckExitsOneWhenAModuleWouldChangeAndZeroOnTheStyledCopy) {
  WriteModules({"A", "B"});
  const CliResult changes = Run("check");
  EXPECT_EQ(changes.exitCode, 1) << changes.err;
  const auto lines = LinesOf(changes.out);
  ASSERT_EQ(lines.size(), 2u) << changes.out;
  EXPECT_TRUE(lines[0].starts_with((Proj() / "A.BAS").string() + ": would change (")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with((Proj() / "B.BAS").string() + ": would change (")) << lines[1];
  EXPECT_FALSE(fs::exists(Styled())) << "check writes nothing";

  // ASSERT, since everything below reads the styled copy this run leaves.
  ASSERT_EQ(Run("format").exitCode, 0);
  // Checking the output through its own flattened project file shows that styling a second time
  // changes nothing, and that the copy works as a project.
  const CliResult styled = Run("check", {}, (Styled() / "PROJ.MAK").string());
  EXPECT_EQ(styled.exitCode, 0) << styled.out << styled.err;
  EXPECT_EQ(styled.out, "");

  // Module files: only the one that would change is listed.
  const CliResult files = RunCli({"check", "--defaults", (Styled() / "A.BAS").string(), (Proj() / "B.BAS").string()},
                                 home.path());
  EXPECT_EQ(files.exitCode, 1);
  EXPECT_EQ(LinesOf(files.out).size(), 1u) << files.out;
  EXPECT_TRUE(files.out.starts_with((Proj() / "B.BAS").string() + ": would change (")) << files.out;
}

TEST_F(ProjectCommands, DiffPrintsAUnifiedDiffOfWhatWouldChange) {
  WriteFileBytes(Proj() / "A.BAS", "Sub A ()\nx = 1\nEnd Sub\n");
  WriteFileBytes(Proj() / "B.BAS", "Sub B ()\r\n    x = 1\r\nEnd Sub\r\n");  // styled already
  WriteMak({"A.BAS", "B.BAS"});
  const auto before = SnapshotFiles(work.path());
  const std::string a = (Proj() / "A.BAS").string();
  // Only the indented line shows as changed. A.BAS also goes from LF to CR LF, but its other lines
  // stand as context, so line ends are no difference here. B.BAS adds nothing, not even a header.
  const std::string expected = "--- " + a + "\n+++ " + a + " (styled)\n@@ -1,3 +1,3 @@\n Sub A ()\n-x = 1\n+    x = 1\n End Sub\n";

  const CliResult project = Run("diff", {"--set", "OptionExplicitInsert=0"});
  // Unlike check, diff exits 0 although there are differences.
  EXPECT_EQ(project.exitCode, 0) << project.err;
  EXPECT_EQ(project.out, expected);
  const CliResult file = Run("diff", {"--set", "OptionExplicitInsert=0"}, a);
  EXPECT_EQ(file.exitCode, 0) << file.err;
  EXPECT_EQ(file.out, expected);
  // Covers the whole work directory, so neither an output directory nor a stray file may appear.
  EXPECT_EQ(SnapshotFiles(work.path()), before);
}

TEST_F(ProjectCommands, OnlySelectsModulesByFileNameWhateverTheCase) {
  WriteModules({"A", "B", "C"});
  // b.bas selects the module listed as B.BAS, and the styled file takes the project's spelling,
  // not the one given here.
  const CliResult r = Run("format", {"--set", "BackupOnlyNewFiles=1", "--only", "b.bas,C.BAS"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ListTree(Styled()), (std::vector<std::string>{"B.BAS", "C.BAS"}));
  const auto lines = LinesOf(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_TRUE(lines[0].starts_with("B.BAS: "));
  EXPECT_TRUE(lines[1].starts_with("C.BAS: "));

  const CliResult check = Run("check", {"--only", "A.BAS"});
  EXPECT_EQ(check.exitCode, 1);
  // The diff test finds one changed line in this same text with OptionExplicitInsert=0; here the
  // setting keeps its default, and the count is 3.
  EXPECT_EQ(check.out, (Proj() / "A.BAS").string() + ": would change (3 lines)\n");

  const auto before = SnapshotFiles(work.path());
  for (const char* command : {"format", "check", "diff"}) {
    SCOPED_TRACE(command);
    // One name that exists and one that does not: the whole run is refused, and A.BAS is not
    // processed either.
    const CliResult unknown = Run(command, {"--only", "A.BAS,NOPE.BAS"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(Contains(unknown.err, "The project has no module NOPE.BAS")) << unknown.err;
    EXPECT_EQ(unknown.out, "");
  }
  EXPECT_EQ(SnapshotFiles(work.path()), before);
}

TEST_F(ProjectCommands, OutputTakesTheDirectoryFromTheCommandLine) {
  WriteModules({"A"});
  const CliResult r = Run("format", {"--set", "BackupOnlyNewFiles=1", "--output", "elsewhere"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ListTree(work / "elsewhere"), std::vector<std::string>{"A.BAS"});
  EXPECT_EQ(ReadFileBytes(work / "elsewhere" / "A.BAS"), FormatFile(Proj() / "A.BAS"));
  EXPECT_FALSE(fs::exists(Styled()));
}

// An empty BackupNewCodeDirectory is the project's own directory: writing there replaces the
// sources, which the command line does only when told.
TEST_F(ProjectCommands, TheProjectsOwnDirectoryTakesInPlace) {
  WriteModules({"A"});
  WriteFileBytes(Proj() / "SUB" / "B.BAS", ModuleText("B"));
  WriteMak({"A.BAS", "SUB\\B.BAS"});
  const auto sources = SnapshotFiles(Proj());
  // dir is the directory as the message spells it. A setting is joined to the project directory as
  // it was written, so an empty one leaves just the trailing "/" and ".\" keeps its backslash; a
  // directory from --output appears as given.
  const struct {
    std::vector<std::string> args;
    std::string dir;
  } refused[] = {
      {{"--set", "BackupNewCodeDirectory="}, Proj().string() + "/"},
      {{"--set", "BackupNewCodeDirectory=.\\"}, Proj().string() + "/.\\"},
      {{"--output", Proj().string()}, Proj().string()},
      {{"--output", (Proj() / "SUB").string()}, (Proj() / "SUB").string()},  // B's own directory
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.dir);
    const CliResult r = Run("format", c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "tidemark-vb: The output directory " + c.dir +
                         " holds the project's sources, which format would replace; give --in-place to allow it\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(SnapshotFiles(Proj()), sources);
  }

  // Made before the run, which overwrites the source. Afterwards FormatFile would be styling text
  // that is already styled.
  const std::string styledA = FormatFile(Proj() / "A.BAS");
  const CliResult r = Run("format", {"--set", "BackupNewCodeDirectory=", "--in-place"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(Proj() / "A.BAS"), styledA) << "styled in place";
  // The styled B.BAS goes to the project directory itself, as names are flattened there too, so
  // the source in SUB stays as it was.
  EXPECT_EQ(ReadFileBytes(Proj() / "SUB" / "B.BAS"), sources.at("SUB/B.BAS")) << "written beside A, as B.BAS";
  EXPECT_TRUE(fs::exists(Proj() / "B.BAS"));
  EXPECT_EQ(ReadFileBytes(Proj() / "PROJ.MAK"), sources.at("PROJ.MAK")) << "the project file keeps its paths";
}

// A failure is never reported as success: the run ends without "Conversion Completed." and
// names every ticked module it did not write.
TEST_F(ProjectCommands, AnOutputDirectoryThatCannotBeMadeExitsTwoNamingEveryModule) {
  WriteModules({"A", "B"});
  // A plain file already has the name of the output directory, so the directory can't be created.
  WriteFileBytes(work / "AFILE", "a file where the directory should be");
  const CliResult r = Run("format", {"--output", (work / "AFILE").string()});
  EXPECT_EQ(r.exitCode, 2);
  // Both modules are named although neither was attempted on its own, and the empty standard
  // output below shows that no closing line was printed.
  EXPECT_EQ(r.err, "Unable to create backup...  Operation aborted...\nNot written: A.BAS, B.BAS\n");
  EXPECT_EQ(r.out, "");
}

// Lines that climb out of the project directory, name host paths, a drive that is not mapped
// or climb above a mapped drive's root, and a link that leads outside: none of them is read,
// and no copy, styled file or flattened line lands outside the output directory.
TEST_F(ProjectCommands, AHostileProjectFileReachesNothingOutside) {
  // A sibling of the project directory, so ..\outside leads to files that exist. A refusal of such
  // a line is then owed to the path and not to a missing file. The text "Secret" in them marks any
  // of their content that reaches an output.
  const fs::path outside = work / "outside";
  for (const char* name : {"SECRET.BAS", "SECRET.FRX", "VICTIM.FRM", "VICTIM.FRX"}) {
    WriteFileBytes(outside / name, "Sub Secret ()\nx = 1\nEnd Sub\n");
  }
  WriteFileBytes(DriveC() / "VB" / "SHARED.BAS", ModuleText("Shared"));
  WriteFileBytes(Proj() / "GOOD.BAS", ModuleText("Good"));
  fs::create_directories(Proj());
  // The link's own name lies inside the project directory; only following it shows that it leads
  // out.
  fs::create_symlink(outside / "SECRET.BAS", Proj() / "LINK.BAS");
  const std::string hostPath = (outside / "SECRET.BAS").string();
  // A host path without a drive is a name below the project directory, where there is none.
  const std::pair<std::string, const char*> hostile[] = {
      {"..\\outside\\SECRET.BAS", kOutside},
      {"..\\..\\outside\\VICTIM.FRM", kOutside},
      {"SUB\\..\\..\\outside\\SECRET.BAS", kOutside},
      {hostPath, kMissing},
      {"\\" + hostPath, kMissing},
      {"..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\.." + hostPath, kOutside},
      {"C:\\..\\outside\\SECRET.BAS", kOutside},
      {"D:\\SECRET.BAS", kOutside},
      {"LINK.BAS", kOutside}};
  // Two good modules come first, one of them on the mapped drive, to show that the refusals do not
  // stop the rest of the project and that a mapped drive is no reason to refuse.
  std::vector<std::string> lines = {"GOOD.BAS", "C:\\VB\\SHARED.BAS"};
  for (const auto& [line, problem] : hostile) lines.push_back(line);
  WriteMak(lines);
  std::string questions;
  // Built in the order of the project file, because standard error must begin with exactly these
  // questions.
  for (const auto& [line, problem] : hostile) questions += SkipQuestion(line, problem);

  const auto snapshot = SnapshotFiles(work.path());
  const auto tree = ListTree(work.path());
  for (const char* command : {"check", "diff", "format"}) {
    SCOPED_TRACE(command);
    // The mode that copies the most, so that copying is put to the test as well as styling.
    const CliResult r = Run(command, {"--set", "BackupAllFiles=1"});
    // The refused lines are inputs it could not process.
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_TRUE(r.err.starts_with(questions)) << r.err;
    EXPECT_TRUE(Contains(r.err, "\nNot ")) << r.err;
    EXPECT_FALSE(Contains(r.out, "Secret")) << r.out;
    EXPECT_TRUE(Contains(r.out, "GOOD.BAS")) << r.out;
    EXPECT_TRUE(Contains(r.out, "SHARED.BAS")) << "the mapped drive is read: " << r.out;
  }

  auto after = SnapshotFiles(work.path());
  // A snapshot holds files only, so the prefix can end in a slash. The tree below also lists
  // directories, and there the prefix has none, so that the entry for STYLED itself is dropped
  // too.
  std::erase_if(after, [](const auto& file) { return file.first.starts_with("proj/STYLED/"); });
  EXPECT_EQ(after, snapshot);
  auto afterTree = ListTree(work.path());
  std::erase_if(afterTree, [](const std::string& name) { return name.starts_with("proj/STYLED"); });
  EXPECT_EQ(afterTree, tree);
  // LINK.BAS is absent even though BackupAllFiles copies files from the project directory, and
  // SHARED.BAS from the mapped drive is written flat beside the others.
  EXPECT_EQ(ListTree(Styled()), (std::vector<std::string>{"GOOD.BAS", "PROJ.MAK", "SHARED.BAS"}));
  for (const auto& [name, bytes] : SnapshotFiles(Styled())) EXPECT_FALSE(Contains(bytes, "Secret")) << name;
}

}  // namespace
}  // namespace tidemark::test
