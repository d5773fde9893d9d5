/*
 * Checks the path of settings from a TSettingsStore into an INI file and back, and from single key
 * and text pairs into the store. Most tests write or read one small file in a temporary directory
 * and then look at the other side: the bytes after a write, the store after a read. The settings
 * catalogue supplies the keys, sections, defaults and order that both directions share. Reading a
 * file is lenient, so a bad value is clamped or passed over, while ApplySettingText refuses bad
 * input with an error that names it.
 */
#include "settings/INIControls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/ProfileFile.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

struct Entry {
  std::string section, key, value;
  // Member by member equality lets whole lists of entries be compared, so order counts as well as
  // content.
  bool operator==(const Entry&) const = default;
};

// The entries of a profile file in file order, by a reading of its own.
std::vector<Entry> Entries(const std::string& bytes) {
  // Reading the file here, not through TProfileFile, keeps a mistake shared by the program's
  // reader and writer from hiding itself.
  std::vector<Entry> entries;
  std::istringstream in(bytes);
  std::string line, section;
  while (std::getline(in, line)) {
    // For "[General]" the bracket is found at 8, so 7 characters from position 1 give "General";
    // anything after the bracket, such as a CR, is ignored.
    if (line.starts_with("[")) section = line.substr(1, line.find(']') - 1);
    else if (const auto eq = line.find('='); eq != std::string::npos) {
      // The key ends at the first equals sign and the value keeps any later ones. In a CRLF file
      // the value also keeps its CR, so such files are compared here by key only.
      entries.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
  }
  return entries;
}

TEST(WriteINIControls, CreatesTheFileWithEveryKeyInDialogOrder) {
  TempDir dir;
  const fs::path ini = dir / "TIDEMARK.INI";
  WriteINIControls(TSettingsStore(), ini.string());

  std::vector<Entry> expected;
  // The expected list follows the catalogue, so a setting added there is covered without a change
  // to this test. Edits contribute their default text, and every other kind its default number.
  for (const SettingDef& def : SettingsCatalogue()) {
    std::string value = def.kind == ControlKind::Edit ? std::string(def.defaultText)
                                                      : std::to_string(def.defaultNumber);
    expected.push_back({std::string(def.section), std::string(def.key), value});
  }
  const std::string bytes = ReadFileBytes(ini);
  EXPECT_EQ(Entries(bytes), expected);
  // These literal bytes pin what the comparison above cannot see: that a new file uses plain LF,
  // that a blank line stands between sections and that none follows the last key. They have to be
  // adapted when a default, key or section at these places changes.
  EXPECT_TRUE(bytes.starts_with("[General]\nOptionExplicitInsert=1\nMultiVarSplit=0\n")) << bytes;
  EXPECT_NE(bytes.find("\n\n[BackupInformation]\nBackupNewCodeDirectory=.\\STYLED\\\n"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("[UserInformation]\nUserName=Unknown\nUserCompany=Unknown\n")) << bytes;
}

TEST(WriteINIControls, WritesNumbersInDecimalAndBooleansAsOneOrZero) {
  TempDir dir;
  const fs::path ini = dir / "TIDEMARK.INI";
  TSettingsStore store;
  // -1 stands for a radio group with no item chosen, so the sign has to survive the writing.
  store.SetNumber(Setting::GrpSingleLineComments, -1);
  store.SetNumber(Setting::InLineCommentsFixedColumn, 72);
  store.SetChecked(Setting::OptionExplicitInsert, false);
  store.SetChecked(Setting::BackupAllFiles, true);
  store.SetText(Setting::UserName, "\"Ann\" O'Neil");
  WriteINIControls(store, ini.string());
  // The raw strings are read back, not a store, because a store would also accept other spellings
  // of the same number.
  const TProfileFile file(ini.string());
  EXPECT_EQ(file.ReadString("SingleLineComments", "GrpSingleLineComments"), "-1");
  EXPECT_EQ(file.ReadString("InLineComments", "InLineCommentsFixedColumn"), "72");
  EXPECT_EQ(file.ReadString("General", "OptionExplicitInsert"), "0");
  // Only BackupAllFiles was checked above; the other button of its group has to be written as 0,
  // or the file would hold two choices.
  EXPECT_EQ(file.ReadString("BackupInformation", "BackupMAKFiles"), "0");
  EXPECT_EQ(file.ReadString("BackupInformation", "BackupAllFiles"), "1");
  EXPECT_EQ(file.ReadString("UserInformation", "UserName"), "\"Ann\" O'Neil");
}

TEST(WriteINIControls, KeepsCommentsUnknownKeysAndOtherSections) {
  TempDir dir;
  const fs::path ini = dir / "TIDEMARK.INI";
  WriteFileBytes(ini,
                 "; my settings\r\n"
                 "[RecentFiles]\r\n"
                 "Item1=C:\\VB\\A.MAK\r\n"
                 "\r\n"
                 "[Indents]\r\n"
                 "; wider\r\n"
                 "DefaultLineIndent=8\r\n"
                 "Mystery=42\r\n");
  TSettingsStore store;
  // The store has to take over the file's values first. A write puts out every key, so without
  // this read the store's own value would replace the 8 of DefaultLineIndent.
  ReadINIControls(store, ini.string());
  store.SetNumber(Setting::IfThenElseIndent, 2);
  WriteINIControls(store, ini.string());

  const std::string bytes = ReadFileBytes(ini);
  // Known keys are changed where they stand, and a key the section lacks is added at its end:
  // IfThenElseIndent=2 comes after Mystery=42 and not at its place in the dialog.
  EXPECT_TRUE(bytes.starts_with("; my settings\r\n[RecentFiles]\r\nItem1=C:\\VB\\A.MAK\r\n\r\n"
                                "[Indents]\r\n; wider\r\nDefaultLineIndent=8\r\nMystery=42\r\n"
                                "IfThenElseIndent=2\r\n"))
      << bytes;
  // The first LF has to be the second half of the first CRLF. A blank line ended by LF alone would
  // show up as two LFs in a row, which the next check rules out for the sections added to the
  // file.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos) << "every new line ends as the file's lines do";
  // Indents holds its one old key first, then the others in dialog order.
  std::vector<std::string> indentKeys;
  for (const Entry& e : Entries(bytes)) {
    if (e.section == "Indents") indentKeys.push_back(e.key);
  }
  EXPECT_EQ(indentKeys, (std::vector<std::string>{"DefaultLineIndent", "Mystery", "IfThenElseIndent",
                                                  "SelectCaseIndent", "DoLoopIndent", "WhileWendIndent",
                                                  "ForNextIndent", "CaseCodeIndent", "TypeEndIndent",
                                                  "CodeIndentPerform"}));
}

TEST(WriteINIControls, ARefusedWriteRaisesAndLeavesTheFile) {
  TempDir dir;
  const fs::path ini = dir / "TIDEMARK.INI";
  WriteFileBytes(ini, "[General]\nMultiVarSplit=1\n");
  // Only the file is made read-only and its directory stays writable. A writer that merely renamed
  // a new file over the old one would not be stopped by these bits, so the refusal must not depend
  // on the directory.
  fs::permissions(ini, fs::perms::owner_read);
  try {
    WriteINIControls(TSettingsStore(), ini.string());
    ADD_FAILURE() << "the write was not refused";
  } catch (const EProfileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + ini.string());
  }
  EXPECT_EQ(ReadFileBytes(ini), "[General]\nMultiVarSplit=1\n");
}

// ---- Reading ---------------------------------------------------------------------------------

// The store after reading a file of the given lines into a store prepared by prepare.
TSettingsStore ReadInto(const std::string& lines,
                        const std::function<void(TSettingsStore&)>& prepare = {}) {
  // The directory lives only as long as this call, so the store returned is all a test can look
  // at.
  TempDir dir;
  const fs::path ini = dir / "TIDEMARK.INI";
  WriteFileBytes(ini, lines);
  TSettingsStore store;
  // Preparing comes before reading, so a test can set a value first and see whether the file
  // replaced or kept it. An empty function counts as false and leaves the defaults.
  if (prepare) prepare(store);
  ReadINIControls(store, ini.string());
  return store;
}

// A missing file is not an error and does not bring the defaults back: the 7 set beforehand stays.
// Reading must not create the file either.
TEST(ReadINIControls, WithoutAFileEverySettingKeepsItsValue) {
  TempDir dir;
  TSettingsStore store;
  store.SetNumber(Setting::DefaultLineIndent, 7);  // typed and cancelled earlier
  ReadINIControls(store, (dir / "NONE.INI").string());
  EXPECT_EQ(store.Number(Setting::DefaultLineIndent), 7);
  EXPECT_EQ(store.Text(Setting::UserName), "Unknown");
  EXPECT_FALSE(fs::exists(dir / "NONE.INI"));
}

TEST(ReadINIControls, ReadsNumbersIntoTheirRanges) {
  struct Case {
    const char* name;
    const char* file;
    Setting id;
    int expected;
  };
  // Two rules for numbers out of range meet here: a spin edit is clamped to the nearest bound, so
  // 120 becomes 80 and 0 becomes 1, while a radio group keeps its current item. Text that is no
  // number changes nothing in either case.
  const Case cases[] = {
      {"above the range", "[Indents]\nDefaultLineIndent=120\n", Setting::DefaultLineIndent, 80},
      {"below the range", "[SingleLineComments]\nSingleLineCommentColumn=0\n",
       Setting::SingleLineCommentColumn, 1},
      {"hexadecimal", "[Indents]\nDefaultLineIndent=0x10\n", Setting::DefaultLineIndent, 16},
      {"letters keep the current value", "[Indents]\nDefaultLineIndent=abc\n",
       Setting::DefaultLineIndent, 7},
      {"empty keeps the current value", "[Indents]\nDefaultLineIndent=\n", Setting::DefaultLineIndent, 7},
      {"missing key keeps the current value", "[Indents]\n", Setting::DefaultLineIndent, 7},
      {"key and section in any case", "[indents]\ndefaultlineindent = 12\n", Setting::DefaultLineIndent, 12},
      // Clamped, an item beyond the last would be "Remove" and delete every comment.
      {"item beyond the last keeps the current value", "[SingleLineComments]\nGrpSingleLineComments=9\n",
       Setting::GrpSingleLineComments, 2},
      {"item below none keeps the current value", "[SingleLineComments]\nGrpSingleLineComments=-3\n",
       Setting::GrpSingleLineComments, 2},
      {"no item chosen", "[SingleLineComments]\nGrpSingleLineComments=-1\n", Setting::GrpSingleLineComments, -1},
      {"the last item", "[InLineComments]\nGrpInLineComments=3\n", Setting::GrpInLineComments, 3},
      {"key in another section is not this one", "[General]\nDefaultLineIndent=9\n",
       Setting::DefaultLineIndent, 7},
  };
  for (const Case& c : cases) {
    // The indent starts at 7, so a 7 in the table means the file had no effect. The radio groups
    // are not prepared, and the 2 expected of GrpSingleLineComments is its default.
    const TSettingsStore store =
        ReadInto(c.file, [](TSettingsStore& s) { s.SetNumber(Setting::DefaultLineIndent, 7); });
    EXPECT_EQ(store.Number(c.id), c.expected) << c.name;
  }
}

TEST(ReadINIControls, WarnsOfEachRadioItemOutOfRange) {
  test::TempDir dir;
  const fs::path ini = dir / "T.INI";
  test::WriteFileBytes(ini, "[SingleLineComments]\nGrpSingleLineComments=99\n[InLineComments]\nGrpInLineComments=2\n"
                            "GrpInLineCommentsFixedColUnavail=-2\n[Indents]\nDefaultLineIndent=120\n");
  TSettingsStore store;
  // The warnings come back as the return value, one for each radio group out of range; the valid
  // item 2 and the indent of 120, which is clamped, give none.
  const std::vector<std::string> warnings = ReadINIControls(store, ini.string());
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "GrpSingleLineComments=99 is out of range (-1 to 4); the setting keeps its value",
                          "GrpInLineCommentsFixedColUnavail=-2 is out of range (-1 to 3); the setting keeps its value"}));
  EXPECT_EQ(store.Number(Setting::GrpInLineComments), 2);
  EXPECT_EQ(store.Number(Setting::DefaultLineIndent), 80) << "a spin edit clamps";
}

TEST(ReadINIControls, ReadsBooleans) {
  struct Case {
    const char* value;
    bool before, expected;
  };
  // Every number but zero counts as checked, in hexadecimal too. Text that is no number leaves the
  // box as it was, which is why the empty value is tried from both states: a fixed result would
  // fail one of them.
  const Case cases[] = {
      {"1", false, true}, {"0", true, false}, {"2", false, true}, {"-1", false, true},
      {"0x0", true, false}, {"", true, true}, {"", false, false}, {"yes", true, true},
  };
  for (const Case& c : cases) {
    const TSettingsStore store =
        ReadInto(std::string("[General]\nMultiVarSplit=") + c.value + "\n",
                 [&c](TSettingsStore& s) { s.SetChecked(Setting::MultiVarSplit, c.before); });
    EXPECT_EQ(store.Checked(Setting::MultiVarSplit), c.expected) << '"' << c.value << '"';
  }
}

TEST(ReadINIControls, ReadsEditsUnlessTheyHoldTheAbsentMarker) {
  // The name is set first, so "Ann" in a result means that the line in the file was passed over.
  const auto named = [](TSettingsStore& s) { s.SetText(Setting::UserName, "Ann"); };
  EXPECT_EQ(ReadInto("[UserInformation]\nUserName=\n", named).Text(Setting::UserName), "");
  // The marker counts only in exactly this spelling; in lower case it is an ordinary value. An
  // empty value is a value as well and clears the edit, and spaces around a value are dropped
  // while its quotes stay.
  EXPECT_EQ(ReadInto("[UserInformation]\nUserName=SUCKS\n", named).Text(Setting::UserName), "Ann");
  EXPECT_EQ(ReadInto("[UserInformation]\nUserName=sucks\n", named).Text(Setting::UserName), "sucks");
  EXPECT_EQ(ReadInto("[UserInformation]\n", named).Text(Setting::UserName), "Ann");
  EXPECT_EQ(ReadInto("[UserInformation]\nUserName= \"Bo\" \n", named).Text(Setting::UserName),
            "\"Bo\"");
}

TEST(ReadINIControls, ReadsRadioButtonsInOrderAsTheGroupAllows) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;
    bool expectBefore, expectAfter;
  };
  // The two buttons form a group and are read one after the other: checking the second clears the
  // first, so when both are 1 only the second stays. Zeros check nothing, so the group may end up
  // without a choice.
  const Case cases[] = {
      {"both set: the later wins", "1", "1", false, true},
      {"neither set", "0", "0", false, false},
      {"before only", "1", "0", true, false},
      {"before set, after absent", "1", nullptr, true, false},
  };
  for (const Case& c : cases) {
    std::string file = std::string("[SubComments]\nSubLevelCommentsBeforeProcedure=") + c.before + "\n";
    // A null leaves the whole line out of the file, which differs from the value 0: the second
    // button is then unchecked only through the first.
    if (c.after) file += std::string("SubLevelCommentsAfterProcedure=") + c.after + "\n";
    const TSettingsStore store = ReadInto(file);
    EXPECT_EQ(store.Checked(Setting::SubLevelCommentsBeforeProcedure), c.expectBefore) << c.name;
    EXPECT_EQ(store.Checked(Setting::SubLevelCommentsAfterProcedure), c.expectAfter) << c.name;
  }
  const TSettingsStore backup = ReadInto("[BackupInformation]\nBackupAllFiles=1\n");
  // The file does not mention this button; choosing BackupAllFiles has to be enough to leave it
  // unchecked.
  EXPECT_FALSE(backup.Checked(Setting::BackupMAKFiles));
  EXPECT_TRUE(backup.Checked(Setting::BackupAllFiles));
}

TEST(INIControls, WhatIsWrittenReadsBackTheSame) {
  TempDir dir;
  const std::string ini = (dir / "TIDEMARK.INI").string();
  TSettingsStore written;
  // The numbers lie at the edges, such as 0 and 80, where a wrong bound on reading would change
  // them.
  written.SetNumber(Setting::DefaultLineIndent, 0);
  written.SetNumber(Setting::GrpInLineComments, 3);
  written.SetNumber(Setting::BlankLinesNextAfter, 80);
  written.SetChecked(Setting::SpellingPerform, true);
  written.SetChecked(Setting::FunctionLevelCommentsAfterProcedure, false);
  written.SetText(Setting::SingleLineCommentBlockCharacters, "*-");
  written.SetText(Setting::SubLevelCommentsFile, "C:\\VB\\SUB.TXT");
  WriteINIControls(written, ini);

  // The second store starts from the defaults, so a value lost on the way shows up as a default
  // and not as a leftover of the first store.
  TSettingsStore read;
  ReadINIControls(read, ini);
  // Number and text are both compared for every setting, whatever its kind, so both accessors have
  // to accept any id of the catalogue.
  for (const SettingDef& def : SettingsCatalogue()) {
    EXPECT_EQ(read.Number(def.id), written.Number(def.id)) << def.key;
    EXPECT_EQ(read.Text(def.id), written.Text(def.id)) << def.key;
  }
}

// ---- The command line ------------------------------------------------------------------------

TEST(ApplySettingText, SetsValuesInTheirIniForm) {
  TSettingsStore store;
  // Keys are found regardless of case, and numbers may have spaces around them or be hexadecimal,
  // as in the file: " 0x10 " gives 16.
  ApplySettingText(store, "ifthensplit", "1");
  ApplySettingText(store, "DefaultLineIndent", " 0x10 ");
  ApplySettingText(store, "InLineCommentsFixedColumn", "80");
  ApplySettingText(store, "GrpSingleLineComments", "-1");
  ApplySettingText(store, "BackupOnlyNewFiles", "1");
  // The word that means "absent" in a file is taken literally here, since a value given on purpose
  // cannot be absent.
  ApplySettingText(store, "UserName", "SUCKS");
  ApplySettingText(store, "UserCompany", "");
  EXPECT_TRUE(store.Checked(Setting::IfThenSplit));
  EXPECT_EQ(store.Number(Setting::DefaultLineIndent), 16);
  EXPECT_EQ(store.Number(Setting::InLineCommentsFixedColumn), 80);
  EXPECT_EQ(store.Number(Setting::GrpSingleLineComments), -1);
  EXPECT_TRUE(store.Checked(Setting::BackupOnlyNewFiles));
  // Choosing one backup mode by its key also has to leave the other buttons of the group
  // unchecked.
  EXPECT_FALSE(store.Checked(Setting::BackupMAKFiles));
  EXPECT_EQ(store.Text(Setting::UserName), "SUCKS");
  EXPECT_EQ(store.Text(Setting::UserCompany), "");
}

std::string ErrorOf(std::string_view key, std::string_view value) {
  TSettingsStore store;
  try {
    ApplySettingText(store, key, value);
  } catch (const ESettingError& e) {
    return e.what();
  }
  // Input that is accepted wrongly gives this text, so the comparison fails and shows what
  // happened.
  return "no error";
}

TEST(ApplySettingText, SaysWhatIsWrong) {
  // A suggestion appears only for a near miss: a dropped letter or a prefix such as spn still
  // leads to the real key, while nothing is close enough to Colour.
  EXPECT_EQ(ErrorOf("DefaultLineIndnt", "4"),
            "Unknown setting \"DefaultLineIndnt\" (did you mean \"DefaultLineIndent\"?)");
  EXPECT_EQ(ErrorOf("spnInLineCommentsIndent", "4"),
            "Unknown setting \"spnInLineCommentsIndent\" (did you mean \"InLineCommentsIndent\"?)");
  EXPECT_EQ(ErrorOf("Colour", "4"), "Unknown setting \"Colour\"");
  EXPECT_EQ(ErrorOf("DefaultLineIndent", "four"),
            "Setting \"DefaultLineIndent\" needs a number, not \"four\"");
  // An empty value is an error for a number, although a file with the same value just leaves the
  // setting as it was; only edits may be set to nothing.
  EXPECT_EQ(ErrorOf("IfThenSplit", ""), "Setting \"IfThenSplit\" needs a number, not \"\"");
  EXPECT_EQ(ErrorOf("UserName", "two\nlines"), "Setting \"UserName\" cannot hold a line break");
  EXPECT_EQ(ErrorOf("GrpSingleLineComments", "99"), "Setting \"GrpSingleLineComments\" takes -1 to 4, not 99");
  // No clamping here: a column of 200 is refused, while 120 for an indent read from a file
  // silently becomes 80. In the same way a checkbox takes only 0 or 1, though a 2 in a file counts
  // as checked.
  EXPECT_EQ(ErrorOf("InLineCommentsFixedColumn", "200"),
            "Setting \"InLineCommentsFixedColumn\" takes 1 to 80, not 200");
  EXPECT_EQ(ErrorOf("IfThenSplit", "2"), "Setting \"IfThenSplit\" takes 0 to 1, not 2");
}

}  // namespace
}  // namespace tidemark
