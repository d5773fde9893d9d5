// Procedure comment headers: the template of a Sub or a Function, expanded with the fields of
// the procedure's first line, before or after that line (pass 0 only).
#include "formatter/Headers.h"

#include <exception>
#include <vector>

#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "platform/DateText.h"

namespace tidemark {

namespace {

// The settings that govern one sort of procedure, bundled so that HeaderWanted can serve Sub and
// Function alike.
struct THeaderSwitches {
  Setting perform;
  Setting before;
  Setting after;
  Setting moduleFilter;
};

constexpr THeaderSwitches kSubSwitches{Setting::SubLevelCommentsPerform, Setting::SubLevelCommentsBeforeProcedure,
                                       Setting::SubLevelCommentsAfterProcedure, Setting::GrpSubLevelComments};
constexpr THeaderSwitches kFunctionSwitches{
    Setting::FunctionLevelCommentsPerform, Setting::FunctionLevelCommentsBeforeProcedure,
    Setting::FunctionLevelCommentsAfterProcedure, Setting::GrpFunctionLevelComments};

// The module filter: 0 forms only, 1 code modules only, 2 both; no item chosen passes none.
bool ModulePasses(int filter, TModuleKind kind) {
  switch (filter) {
    case 0: return kind == VB_FORM;
    case 1: return kind == VB_MODULE;
    case 2: return true;
    default: return false;
  }
}

bool HeaderWanted(const TSettingsStore& settings, const THeaderSwitches& switches, THeaderPosition position,
                  TModuleKind kind) {
  // The position selects which of the two buttons counts; that button, the perform switch and the
  // module filter must all agree.
  const Setting button = position == THeaderPosition::Before ? switches.before : switches.after;
  return settings.Checked(switches.perform) && settings.Checked(button) &&
         ModulePasses(settings.Number(switches.moduleFilter), kind);
}

// The neighbouring line already is the header's edge, compared with the raw template line.
bool HeaderPresent(const std::vector<std::string>& tmpl, THeaderPosition position, const std::string& prevLine,
                   const std::string& nextLine) {
  // An empty template has no edge line, and back() or front() on it would be undefined. The
  // insertion then goes ahead but appends nothing.
  if (tmpl.empty()) return false;
  return position == THeaderPosition::Before ? tmpl.back() == prevLine : tmpl.front() == nextLine;
}

void AppendHeader(TLines& out, const std::vector<std::string>& tmpl, std::string_view name, std::string_view author,
                  std::string_view date, std::string_view params, std::string_view returns) {
  for (const std::string& line : tmpl) {
    try {
      out.push_back(TLine{ExpandHeaderLine(line, name, author, date, params, returns), NewChangedMark()});
    } catch (const std::exception&) {
      // A header line that cannot be made is left out; the others still go in.
    }
  }
}

// A fixed date takes precedence; today's date is used only when none is set.
std::string HeaderDateText(const std::string& fixed) { return fixed.empty() ? TodayShortDate() : fixed; }

// The prefixes are passed in upper case and with their trailing blank, so the name starts right
// after them. It ends at the first parenthesis or apostrophe, or at the end of the line when there
// is neither: "Sub Load (x)" gives "Load".
std::string NameAfterPrefix(std::string_view line, std::string_view privatePrefix, std::string_view plainPrefix) {
  std::string_view rest = TrimView(line);
  if (StartsWithUpper(rest, privatePrefix)) {
    rest.remove_prefix(privatePrefix.size());
  } else if (StartsWithUpper(rest, plainPrefix)) {
    rest.remove_prefix(plainPrefix.size());
  } else {
    return "Unknown";
  }
  return Trim(rest.substr(0, rest.find_first_of("('")));
}

}  // namespace

std::string ExpandHeaderLine(std::string_view line, std::string_view name, std::string_view author,
                             std::string_view date, std::string_view params, std::string_view returns) {
  // One pass from left to right: inserted values are not scanned again, so a "%n" inside a
  // parameter list stays as text.
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A percent sign at the very end has no letter after it and is copied.
    if (line[i] == '%' && i + 1 < line.size()) {
      std::string_view value;
      bool field = true;
      switch (UpperChar(line[i + 1])) {
        case 'N': value = name; break;
        case 'A': value = author; break;
        case 'D': value = date; break;
        case 'P': value = params; break;
        case 'R': value = returns; break;
        // Only the percent sign is copied here, and the next character is examined afresh: "%%n"
        // with the name Load gives "%Load".
        default: field = false; break;
      }
      if (field) {
        out += value;
        // Steps onto the field letter; the loop's own increment then moves past it.
        ++i;
        continue;
      }
    }
    out += line[i];
  }
  return out;
}

std::string SubName(std::string_view line) { return NameAfterPrefix(line, "PRIVATE SUB ", "SUB "); }

std::string FunctionName(std::string_view line) { return NameAfterPrefix(line, "PRIVATE FUNCTION ", "FUNCTION "); }

// Takes everything after the first "(" and drops one final ")", so nested pairs survive: "Sub A
// (b() As Integer)" gives "b() As Integer". A line without "(" has no parameters.
std::string SubParameters(std::string_view line) {
  // The comment starts outside string literals, so an apostrophe in a default value is kept.
  const std::string_view code = StripCommentView(line);
  const std::size_t open = code.find('(');
  if (open == std::string_view::npos) return {};
  std::string_view params = TrimView(code.substr(open + 1));
  // A line cut off before its closing parenthesis keeps all of its parameters.
  if (!params.empty() && params.back() == ')') params.remove_suffix(1);
  return std::string(params);
}

// The order of the three tests leaves the outermost parentheses out and keeps the nested ones: ")"
// lowers the depth before the character is stored, "(" raises it afterwards. In "F (a(), b) As
// Long" the first "(" is met at depth 0 and skipped, the inner pair is stored at depth 1, and the
// last ")" brings the depth back to 0, giving "a(), b".
std::string FunctionParameters(std::string_view line) {
  std::string params;
  int depth = 0;
  for (const char c : StripCommentView(line)) {
    if (c == ')' && depth > 0) --depth;  // a stray ")" never takes the depth below 0
    if (depth > 0) params += c;
    if (c == '(') ++depth;
  }
  return Trim(params);
}

std::string FunctionReturnClause(std::string_view line) {
  const std::string_view code = StripCommentView(line);
  // Searching from the end passes over array parentheses among the parameters: "F (a()) As Long"
  // gives "As Long". Without a ")" the clause is empty.
  const std::size_t close = code.rfind(')');
  if (close == std::string_view::npos) return {};
  return Trim(code.substr(close + 1));
}

// Appends at the end of OutputLines whatever the position is, so the caller must make the Before
// call ahead of appending the procedure's line and the After call behind it. A Sub returns
// nothing, so %r expands to an empty text.
void TVBSrcFormatter::InsertSubHeader(const std::string& p, THeaderPosition position) {
  const std::vector<std::string>& tmpl = Settings.SubLevelComments;
  if (!HeaderWanted(Settings, kSubSwitches, position, ModuleKind) ||
      HeaderPresent(tmpl, position, PrevLine, NextLine)) {
    return;
  }
  AppendHeader(OutputLines, tmpl, SubName(p), Settings.Text(Setting::UserName),
               HeaderDateText(HeaderDate), SubParameters(p), {});
}

// Works as InsertSubHeader does, with the Function settings and template. Here %r receives the
// return clause with its "As", for instance "As Long".
void TVBSrcFormatter::InsertFunctionHeader(const std::string& p, THeaderPosition position) {
  const std::vector<std::string>& tmpl = Settings.FunctionLevelComments;
  if (!HeaderWanted(Settings, kFunctionSwitches, position, ModuleKind) ||
      HeaderPresent(tmpl, position, PrevLine, NextLine)) {
    return;
  }
  AppendHeader(OutputLines, tmpl, FunctionName(p), Settings.Text(Setting::UserName),
               HeaderDateText(HeaderDate), FunctionParameters(p), FunctionReturnClause(p));
}

}  // namespace tidemark
