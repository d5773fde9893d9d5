// The catalogue: every setting with its control, default, range and caption, once.
#include "settings/Settings.h"

#include <algorithm>
#include <array>

#include "text/CaseBlind.h"

namespace tidemark {
namespace {

using S = Setting;
using Items = std::span<const std::string_view>;

constexpr int SpinMax = 80;

// Check, Spin, Edit, Group and Radio each fill a SettingDef by position, so an entry states only
// what differs within its kind. The members must keep the order used here: id, section, key,
// control name, kind, default number, default text, minimum, maximum, items, caption, group. They
// are constexpr so that the table can be checked at compile time.
constexpr SettingDef Check(S id, std::string_view section, std::string_view key,
                           std::string_view control, bool checked, std::string_view caption) {
  // A tick is held as a number from 0 to 1, which lets ReadINIControls treat it like any other
  // number.
  return {id, section, key, control, ControlKind::CheckBox, checked ? 1 : 0, {}, 0, 1, {}, caption, {}};
}

// minValue is 0 for the section Indents, the blank-line counts and the block character total, and
// 1 for grouping quantities, comment columns and comment indents.
constexpr SettingDef Spin(S id, std::string_view section, std::string_view key,
                          std::string_view control, int value, int minValue,
                          std::string_view caption) {
  return {id, section, key, control, ControlKind::SpinEdit, value, {}, minValue, SpinMax, {}, caption, {}};
}

constexpr SettingDef Edit(S id, std::string_view section, std::string_view key,
                          std::string_view control, std::string_view text, int maxLength,
                          std::string_view caption) {
  // The slot that holds the highest value for other kinds carries a text length here: 5 for
  // SingleLineCommentBlockCharacters, 0 for the other edits. That 0 cannot stand for an empty
  // text, since UserName has it and defaults to "Unknown".
  return {id, section, key, control, ControlKind::Edit, 0, text, 0, maxLength, {}, caption, {}};
}

// itemIndex counts from 0, so the 2 of GrpSingleLineComments is "Start at Indent Level of Prior
// Line".
constexpr SettingDef Group(S id, std::string_view section, std::string_view key,
                           std::string_view control, int itemIndex, Items items,
                           std::string_view caption) {
  // The range runs from -1 to the last index, so three items give -1 to 2. As -1 names no item,
  // code that indexes items by the value must test for it first.
  return {id, section, key, control, ControlKind::RadioGroup, itemIndex, {}, -1,
          static_cast<int>(items.size()) - 1, items, caption, {}};
}

// Each button is a 0 or 1 setting under its own key, tied to the others of its box only by group.
// The defaults must tick exactly one button of a group, and the table is not checked for that.
constexpr SettingDef Radio(S id, std::string_view section, std::string_view key,
                           std::string_view control, bool checked, std::string_view caption,
                           std::string_view group) {
  return {id, section, key, control, ControlKind::RadioButton, checked ? 1 : 0, {}, 0, 1, {}, caption, group};
}

// The profile file holds an item's index, not its text, so moving or inserting an item changes the
// meaning of files already written. The item arrays must also outlive the catalogue, which keeps
// only spans over them.
constexpr std::array<std::string_view, 3> ForNextItems{
    "Ignore", "Add Variable Name to the Next", "Remove Variable Name from the Next"};
constexpr std::array<std::string_view, 5> SingleLineItems{
    "Leave As Is", "Use Fixed Column", "Start at Indent Level of Prior Line",
    "Start at Indent Level of Next Line", "Remove"};
constexpr std::array<std::string_view, 4> InLineItems{
    "Leave As Is", "Use Fixed Column:", "Position to the right by:", "Remove"};
// An index does not carry over from InLineItems: "Position to the right by:" is 2 there and 0
// here.
constexpr std::array<std::string_view, 4> FixedColUnavailItems{
    "Position to the right by:", "Place on previous line", "Place on next line", "Remove"};
constexpr std::array<std::string_view, 3> ModuleLevelItems{
    "Add in Form Level Code", "Add in Module Level Code", "Add in both Module and Form Level Code"};
constexpr std::array<std::string_view, 3> BlankLinesItems{
    "No Change", "Use Below Rules", "Remove All Blank Lines"};

// The group boxes that radio buttons share: page and box caption, since two pages have a
// "Comment Positioning" box.
constexpr std::string_view SubPosition = "Sub Level: Comment Positioning";
constexpr std::string_view FunctionPosition = "Function Level: Comment Positioning";
// Using these constants in the entries turns a mistyped group into a compile error; a mistyped
// literal would quietly make a group of its own.
constexpr std::string_view CopyMode = "Save: Save Styled Code";

// Keys are written and looked up under these section names, so a renamed section leaves the values
// in existing files unread.
constexpr std::string_view General = "General";
constexpr std::string_view Indents = "Indents";
constexpr std::string_view SingleLine = "SingleLineComments";
constexpr std::string_view InLine = "InLineComments";
constexpr std::string_view Sub = "SubComments";
constexpr std::string_view Function = "FunctionComments";
constexpr std::string_view Blank = "BlankLines";
constexpr std::string_view Spell = "SpellCheck";
constexpr std::string_view Backup = "BackupInformation";
constexpr std::string_view User = "UserInformation";

// Makes two entries from one Name, Before and then After, with ## building the enumerator and #
// the text. IfThen with 1 and 0 gives S::BlankLinesIfThenBefore, key "BlankLinesIfThenBefore",
// control "spnBlankLinesIfThenBefore" and default 1, then the After entry with default 0. The
// Setting enumeration must hold each pair side by side in the same order.
#define TIDEMARK_BLANK_PAIR(Name, label, before, after)                                     \
  Spin(S::BlankLines##Name##Before, Blank, "BlankLines" #Name "Before",                    \
       "spnBlankLines" #Name "Before", before, 0, label),                                   \
  Spin(S::BlankLines##Name##After, Blank, "BlankLines" #Name "After",                      \
       "spnBlankLines" #Name "After", after, 0, label)

// The order here is the order of Setting and also the order in which WriteINIControls writes the
// keys. A new entry needs its enumerator at the same position, and SettingCount must equal the
// number of entries.
constexpr std::array<SettingDef, SettingCount> Catalogue{{
    Check(S::OptionExplicitInsert, General, "OptionExplicitInsert", "chkOptionExplicitInsert", true,
          "Insert 'Option Explicit'"),
    Check(S::MultiVarSplit, General, "MultiVarSplit", "chkMultiVarSplit", false,
          "Split Multiple Variable Declarations on a single line"),
    Check(S::MultiConstSplit, General, "MultiConstSplit", "chkMultiConstSplit", false,
          "Split Multiple Const Declarations on a single line"),
    Check(S::IfThenSplit, General, "IfThenSplit", "chkIfThenSplit", false,
          "Split Single Line 'If - Then' Statements"),
    Check(S::MultiStatementSplit, General, "MultiStatementSplit", "chkMultiStatementSplit", false,
          "Split multiple statements seperated by a :"),
    Check(S::AlignMultiDimAs, General, "AlignMultiDimAs", "chkAlignMultiDimAs", true,
          "Align Multiple Dim xxx As statements"),
    Spin(S::AlignDimAsGroupQty, General, "AlignDimAsGroupQty", "spnAlignDimAsGroupQty", 2, 1,
         "Quantity before grouping:"),
    Group(S::GrpForNextProcessing, General, "GrpForNextProcessing", "rGrpForNextProcessing", 0,
          ForNextItems, "For - Next Processing"),
    Check(S::PreviewBeforeSaving, General, "PreviewBeforeSaving", "chkPreviewBeforeSaving", true,
          "Preview Before Saving"),

    Spin(S::IfThenElseIndent, Indents, "IfThenElseIndent", "spnIfThenElseIndent", 4, 0,
         "If - Then - Else"),
    Spin(S::SelectCaseIndent, Indents, "SelectCaseIndent", "spnSelectCaseIndent", 4, 0,
         "Select - Case"),
    Spin(S::DoLoopIndent, Indents, "DoLoopIndent", "spnDoLoopIndent", 4, 0, "Do - Loop"),
    Spin(S::WhileWendIndent, Indents, "WhileWendIndent", "spnWhileWendIndent", 4, 0, "While - Wend"),
    Spin(S::ForNextIndent, Indents, "ForNextIndent", "spnForNextIndent", 4, 0, "For - Next"),
    Spin(S::DefaultLineIndent, Indents, "DefaultLineIndent", "spnDefaultLineIndent", 4, 0,
         "Base Line Indent"),
    Spin(S::CaseCodeIndent, Indents, "CaseCodeIndent", "spnCaseCodeIndent", 4, 0, "Case - Code"),
    Spin(S::TypeEndIndent, Indents, "TypeEndIndent", "spnTypeEndIndent", 4, 0, "Type - End"),
    Check(S::CodeIndentPerform, Indents, "CodeIndentPerform", "chkCodeIndentPerform", true,
          "Perform Code Indentation"),

    Check(S::SingleLineCommentBlocks, SingleLine, "SingleLineCommentBlocks",
          "chkSingleLineCommentBlocks", true, "Block Comments"),
    Spin(S::SingleLineCommentGroupQty, SingleLine, "SingleLineCommentGroupQty",
         "spnSingleLineCommentGroupQty", 5, 1, "Quantity before grouping:"),
    Edit(S::SingleLineCommentBlockCharacters, SingleLine, "SingleLineCommentBlockCharacters",
         "edtSingleLineCommentBlockCharacters", "*", 5, "Blocking Character(s):"),
    Spin(S::SingleLineCommentBlockCharacterTotal, SingleLine, "SingleLineCommentBlockCharacterTotal",
         "spnSingleLineCommentBlockCharacterTotal", 50, 0, "Total Blocking Characters:"),
    Group(S::GrpSingleLineComments, SingleLine, "GrpSingleLineComments", "rGrpSingleLineComments",
          2, SingleLineItems, "Single Line Comments"),
    Spin(S::SingleLineCommentColumn, SingleLine, "SingleLineCommentColumn",
         "spnSingleLineCommentColumn", 4, 1, {}),

    Group(S::GrpInLineComments, InLine, "GrpInLineComments", "rGrpInLineComments", 1, InLineItems,
          "In-Line Comments"),
    Spin(S::InLineCommentsIndent, InLine, "InLineCommentsIndent", "spnInLineCommentsIndent", 4, 1, {}),
    Spin(S::InLineCommentsFixedColumn, InLine, "InLineCommentsFixedColumn",
         "spnInLineCommentsFixedColumn", 40, 1, {}),
    Group(S::GrpInLineCommentsFixedColUnavail, InLine, "GrpInLineCommentsFixedColUnavail",
          "rGrpInLineCommentsFixedColUnavail", 0, FixedColUnavailItems,
          "If Fixed Column is unavailable..."),
    Spin(S::InLineCommentsUnavailColIndent, InLine, "InLineCommentsUnavailColIndent",
         "spnInLineCommentsUnavailColIndent", 4, 1, {}),

    Check(S::SubLevelCommentsPerform, Sub, "SubLevelCommentsPerform", "chkSubLevelCommentsPerform",
          false, "Insert Sub Level Comments"),
    Radio(S::SubLevelCommentsBeforeProcedure, Sub, "SubLevelCommentsBeforeProcedure",
          "rdoSubLevelCommentsBeforeProcedure", false, "Before Start of Procedure", SubPosition),
    Radio(S::SubLevelCommentsAfterProcedure, Sub, "SubLevelCommentsAfterProcedure",
          "rdoSubLevelCommentsAfterProcedure", true, "After Start of Procedure", SubPosition),
    Group(S::GrpSubLevelComments, Sub, "GrpSubLevelComments", "rGrpSubLevelComments", 2,
          ModuleLevelItems, "Sub Level Comments"),
    Edit(S::SubLevelCommentsFile, Sub, "SubLevelCommentsFile", "edtSubLevelCommentsFile", {}, 0,
         "Load From File:"),

    Check(S::FunctionLevelCommentsPerform, Function, "FunctionLevelCommentsPerform",
          "chkFunctionLevelCommentsPerform", false, "Insert Function Level Comments"),
    Radio(S::FunctionLevelCommentsBeforeProcedure, Function, "FunctionLevelCommentsBeforeProcedure",
          "rdoFunctionLevelCommentsBeforeProcedure", false, "Before Start of Function",
          FunctionPosition),
    Radio(S::FunctionLevelCommentsAfterProcedure, Function, "FunctionLevelCommentsAfterProcedure",
          "rdoFunctionLevelCommentsAfterProcedure", true, "After Start of Function",
          FunctionPosition),
    Group(S::GrpFunctionLevelComments, Function, "GrpFunctionLevelComments",
          "rGrpFunctionLevelComments", 2, ModuleLevelItems, "Function Level Comments"),
    Edit(S::FunctionLevelCommentsFile, Function, "FunctionLevelCommentsFile",
         "edtFunctionLevelCommentsFile", {}, 0, "Load From File:"),

    Group(S::GrpBlankLines, Blank, "GrpBlankLines", "rGrpBlankLines", 0, BlankLinesItems,
          "Processing"),
    TIDEMARK_BLANK_PAIR(IfThen, "If - Then", 1, 0),
    TIDEMARK_BLANK_PAIR(Else, "Else - ElseIf", 0, 0),
    TIDEMARK_BLANK_PAIR(EndIf, "End If", 0, 1),
    TIDEMARK_BLANK_PAIR(Select, "Select", 1, 0),
    TIDEMARK_BLANK_PAIR(Case, "Case", 0, 0),
    TIDEMARK_BLANK_PAIR(EndSelect, "End Select", 0, 1),
    TIDEMARK_BLANK_PAIR(Do, "Do", 1, 0),
    TIDEMARK_BLANK_PAIR(Loop, "Loop", 0, 1),
    TIDEMARK_BLANK_PAIR(While, "While", 1, 0),
    TIDEMARK_BLANK_PAIR(Wend, "Wend", 0, 1),
    TIDEMARK_BLANK_PAIR(For, "For", 1, 0),
    TIDEMARK_BLANK_PAIR(Next, "Next", 0, 1),

    Check(S::SpellingLiterals, Spell, "SpellingLiterals", "chkSpellingLiterals", false,
          "String Literals"),
    Check(S::SpellingComments, Spell, "SpellingComments", "chkSpellingComments", false, "Comments"),
    Check(S::SpellingPerform, Spell, "SpellingPerform", "chkSpellingPerform", false,
          "Perform Spell Checking"),

    Edit(S::BackupNewCodeDirectory, Backup, "BackupNewCodeDirectory", "edtBackupNewCodeDirectory",
         ".\\STYLED\\", 0, "Create new code in:"),
    Radio(S::BackupOnlyNewFiles, Backup, "BackupOnlyNewFiles", "rdoBackupOnlyNewFiles", false,
          "Only create new files", CopyMode),
    Radio(S::BackupMAKFiles, Backup, "BackupMAKFiles", "rdoBackupMAKfiles", true,
          "Copy all files in the .Mak file (including .FRX's)", CopyMode),
    Radio(S::BackupAllFiles, Backup, "BackupAllFiles", "rdoBackupAllFiles", false,
          "Copy all files in the original directory", CopyMode),

    Edit(S::UserName, User, "UserName", "edtUserName", "Unknown", 0, "User Name:"),
    Edit(S::UserCompany, User, "UserCompany", "edtUserCompany", "Unknown", 0, "Company:"),
}};

#undef TIDEMARK_BLANK_PAIR

// With the first two entries swapped, index 0 would hold id 1 and the check would fail at i = 0.
constexpr bool InCreationOrder() {
  for (std::size_t i = 0; i < Catalogue.size(); ++i) {
    if (static_cast<std::size_t>(Catalogue[i].id) != i) return false;
  }
  return true;
}
// Describe relies on this order: a misplaced entry would hand out another setting's key, range and
// default without any error.
static_assert(InCreationOrder(), "entry i of the catalogue must describe Setting(i)");

}  // namespace

std::span<const SettingDef> SettingsCatalogue() { return Catalogue; }

// Indexes the table directly without a bounds check, so id must be an enumerator that has an
// entry.
const SettingDef& Describe(Setting id) { return Catalogue[static_cast<std::size_t>(id)]; }

std::optional<Setting> FindSetting(std::string_view key) {
  const auto found = std::ranges::find_if(
      Catalogue, [key](const SettingDef& def) { return SameText(def.key, key); });
  if (found == Catalogue.end()) return std::nullopt;
  return found->id;
}

}  // namespace tidemark
