// Every setting of the program, named by its INI key, in the order in which the options
// dialog creates its controls (and so the order of a new TIDEMARK.INI).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tidemark {

enum class Setting : std::uint8_t {
  // General
  OptionExplicitInsert, MultiVarSplit, MultiConstSplit, IfThenSplit, MultiStatementSplit,
  AlignMultiDimAs, AlignDimAsGroupQty, GrpForNextProcessing, PreviewBeforeSaving,
  // Indents
  IfThenElseIndent, SelectCaseIndent, DoLoopIndent, WhileWendIndent, ForNextIndent,
  DefaultLineIndent, CaseCodeIndent, TypeEndIndent, CodeIndentPerform,
  // SingleLineComments
  SingleLineCommentBlocks, SingleLineCommentGroupQty, SingleLineCommentBlockCharacters,
  SingleLineCommentBlockCharacterTotal, GrpSingleLineComments, SingleLineCommentColumn,
  // InLineComments
  GrpInLineComments, InLineCommentsIndent, InLineCommentsFixedColumn,
  GrpInLineCommentsFixedColUnavail, InLineCommentsUnavailColIndent,
  // SubComments
  SubLevelCommentsPerform, SubLevelCommentsBeforeProcedure, SubLevelCommentsAfterProcedure,
  GrpSubLevelComments, SubLevelCommentsFile,
  // FunctionComments
  FunctionLevelCommentsPerform, FunctionLevelCommentsBeforeProcedure,
  FunctionLevelCommentsAfterProcedure, GrpFunctionLevelComments, FunctionLevelCommentsFile,
  // BlankLines
  GrpBlankLines,
  BlankLinesIfThenBefore, BlankLinesIfThenAfter, BlankLinesElseBefore, BlankLinesElseAfter,
  BlankLinesEndIfBefore, BlankLinesEndIfAfter, BlankLinesSelectBefore, BlankLinesSelectAfter,
  BlankLinesCaseBefore, BlankLinesCaseAfter, BlankLinesEndSelectBefore, BlankLinesEndSelectAfter,
  BlankLinesDoBefore, BlankLinesDoAfter, BlankLinesLoopBefore, BlankLinesLoopAfter,
  BlankLinesWhileBefore, BlankLinesWhileAfter, BlankLinesWendBefore, BlankLinesWendAfter,
  BlankLinesForBefore, BlankLinesForAfter, BlankLinesNextBefore, BlankLinesNextAfter,
  // SpellCheck
  SpellingLiterals, SpellingComments, SpellingPerform,
  // BackupInformation
  BackupNewCodeDirectory, BackupOnlyNewFiles, BackupMAKFiles, BackupAllFiles,
  // UserInformation
  UserName, UserCompany,
};

inline constexpr std::size_t SettingCount = static_cast<std::size_t>(Setting::UserCompany) + 1;

// The kinds of INI-bound control that hold a setting.
enum class ControlKind : std::uint8_t { CheckBox, SpinEdit, Edit, RadioGroup, RadioButton };

struct SettingDef {
  Setting id;
  std::string_view section;      // INI section, e.g. "General"
  std::string_view key;          // INI key, e.g. "OptionExplicitInsert"
  std::string_view control;      // control name, e.g. "chkOptionExplicitInsert"
  ControlKind kind;
  int defaultNumber;             // check box / radio button 0 or 1, spin edit value, item index
  std::string_view defaultText;  // edits only
  int minValue;                  // spin edits: bounds; radio groups: -1 .. item count - 1;
  int maxValue;                  // check boxes, radio buttons: 0 .. 1; edits: 0 .. the most
                                 // characters the user can type, 0 for no limit
  std::span<const std::string_view> items;  // radio groups: item texts
  std::string_view caption;      // the control's caption or the radio group's title
  std::string_view group;        // radio buttons: the group box they share; empty otherwise
};

// The whole catalogue in creation order; entry i describes Setting(i).
std::span<const SettingDef> SettingsCatalogue();
const SettingDef& Describe(Setting id);
// Finds a setting by its INI key without regard to letter case.
std::optional<Setting> FindSetting(std::string_view key);

}  // namespace tidemark
