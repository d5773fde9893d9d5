// Procedure comment headers: the template of a Sub or a Function, expanded with the fields of
// the procedure's first line, before or after that line (pass 0 only).
#include "formatter/Headers.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "formatter/Statement.h"
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "platform/DateText.h"
#include "text/HoldsAnyOf.h"

namespace tidemark {

namespace {

// Where the first character that is neither a blank nor a tab stands; npos when none does.
std::size_t FirstNotBlankOrTab(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != ' ' && line[i] != '\t') return i;
  }
  return std::string_view::npos;
}

bool NotBlank(std::string_view line) { return !TrimView(line).empty(); }

// The module filter: 0 forms only, 1 code modules only, 2 both; no item chosen passes none.
bool ModulePasses(int filter, TModuleKind kind) {
  switch (filter) {
    case 0: return kind == VB_FORM;
    case 1: return kind == VB_MODULE;
    case 2: return true;
    default: return false;
  }
}

// A template line read as a pattern: at line[i] stands a field (two characters, «%n») or a
// character that stands for itself.
bool FieldAt(std::string_view line, std::size_t i) {
  if (line[i] != '%' || i + 1 >= line.size()) return false;
  const char letter = UpperChar(line[i + 1]);
  return letter == 'N' || letter == 'A' || letter == 'D' || letter == 'P' || letter == 'R';
}

// text is an expansion of the template line, up to its leading and trailing blanks: the comment
// steps re-indent a header line, and a field left empty leaves blanks at its end. The template
// line is read in place: header tests run at every procedure.
bool MatchesPattern(std::string_view text, std::string_view line) {
  constexpr std::size_t kFieldSize = 2;
  text = TrimView(text);
  std::size_t p = 0;
  while (p < line.size() && line[p] == ' ') ++p;
  std::size_t t = 0;
  std::size_t star = std::string_view::npos;  // the last field seen, and where its text ends
  std::size_t starText = 0;
  while (t < text.size()) {
    if (p < line.size() && FieldAt(line, p)) {
      star = p;
      p += kFieldSize;
      starText = t;
    } else if (p < line.size() && line[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + kFieldSize;
      t = ++starText;
    } else {
      return false;
    }
  }
  for (; p < line.size(); ++p) {
    if (FieldAt(line, p)) {
      ++p;
    } else if (line[p] != ' ') {
      return false;
    }
  }
  return true;
}

// The header is present when its lines that are not blank stand in order among the comment
// and blank lines next to the procedure line, with only blank lines between them:
// whatever the comment steps did to them (re-indented, framed by block lines, a comment moved
// in beside them) and whatever their fields were filled with.
// count: the template's lines that are not blank, as many as its neighbours' comment lines or
// fewer.
bool HeaderAmong(const std::vector<std::string>& tmpl, std::size_t count, const std::vector<std::string>& neighbours) {
  std::vector<std::string_view> lines;
  for (const std::string& line : neighbours) {
    if (NotBlank(line)) lines.push_back(line);
  }
  std::vector<std::string_view> patterns;
  patterns.reserve(count);
  for (const std::string& line : tmpl) {
    if (NotBlank(line)) patterns.push_back(line);
  }
  for (std::size_t start = 0; start + patterns.size() <= lines.size(); ++start) {
    std::size_t k = 0;
    while (k < patterns.size() && MatchesPattern(lines[start + k], patterns[k])) ++k;
    if (k == patterns.size()) return true;
  }
  return false;
}

// The header goes in at position at of out: the end, or after the first piece of a split
// procedure line.
void InsertHeader(TLines& out, std::size_t at, const THeaderTemplate& tmpl, std::string_view name,
                  std::string_view params, std::string_view returns) {
  // The lines are made at the end and turned into their place: the lines after at (a split
  // line's later pieces), if any, move once.
  const std::size_t end = out.size();
  // Each line is expanded straight into its slot of the list, not into a line moved there.
  struct TExpanded {
    const THeaderTemplate& tmpl;
    std::size_t k;
    std::string_view name, params, returns;
    operator TLine() const { return TLine{tmpl.Line(k, name, params, returns), NewChangedMark()}; }
  };
  for (std::size_t k = 0; k < tmpl.size(); ++k) out.emplace_back(TExpanded{tmpl, k, name, params, returns});
  std::rotate(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(end), out.end());
}

// A fixed date takes precedence; today's date is used only when none is set.
std::string HeaderDateText(const std::string& fixed) { return fixed.empty() ? TodayShortDate() : fixed; }

std::string NameAfterPrefix(std::string_view line, std::string_view privatePrefix, std::string_view plainPrefix) {
  std::string_view rest = TrimView(line);
  if (StartsWithUpper(rest, privatePrefix)) {
    rest.remove_prefix(privatePrefix.size());
  } else if (StartsWithUpper(rest, plainPrefix)) {
    rest.remove_prefix(plainPrefix.size());
  } else {
    return "Unknown";
  }
  return Trim(rest.substr(0, FindAnyOf(rest, 0, '(', '\'', '(', '\'')));
}

}  // namespace

void THeaderTemplate::Prepare(const std::vector<std::string>& tmpl, std::string_view author, std::string_view date) {
  if (prepared_ && tmpl == source_ && author == author_ && date == date_) return;
  source_ = tmpl;
  author_ = author;
  date_ = date;
  prepared_ = true;
  lines_.clear();
  for (const std::string_view line : tmpl) {
    TReadyLine& ready = lines_.emplace_back();
    ready.Text.reserve(line.size());
    // The text between two percent signs goes over in one piece; a value filled in is not
    // read again for fields.
    for (std::size_t i = 0; i < line.size();) {
      const std::size_t percent = line.find('%', i);
      ready.Text.append(line.substr(i, percent == std::string_view::npos ? std::string_view::npos : percent - i));
      if (percent == std::string_view::npos) break;
      if (!FieldAt(line, percent)) {
        ready.Text += '%';
        i = percent + 1;
        continue;
      }
      switch (const char letter = UpperChar(line[percent + 1])) {
        case 'A': ready.Text += author; break;
        case 'D': ready.Text += date; break;
        default: ready.Fields.push_back({ready.Text.size(), letter}); break;
      }
      i = percent + 2;
    }
  }
}

std::string THeaderTemplate::Line(std::size_t k, std::string_view name, std::string_view params,
                                  std::string_view returns) const {
  const TReadyLine& line = lines_[k];
  if (line.Fields.empty()) return line.Text;
  const auto value = [&](char letter) { return letter == 'N' ? name : letter == 'P' ? params : returns; };
  std::size_t size = line.Text.size();
  for (const TField& field : line.Fields) size += value(field.Letter).size();
  std::string out;
  out.reserve(size);
  const std::string_view text = line.Text;
  std::size_t from = 0;
  for (const TField& field : line.Fields) {
    out.append(text.substr(from, field.At - from)).append(value(field.Letter));
    from = field.At;
  }
  return out.append(text.substr(from));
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

template <class Take>
void TVBSrcFormatter::ForEachHeaderNeighbour(THeaderPosition position, Take take) const {
  const int step = position == THeaderPosition::Before ? -1 : 1;
  const int end = position == THeaderPosition::Before ? InputStart - 1 : static_cast<int>(Input->size());
  for (int j = InputLine + step; j != end; j += step) {
    const std::string_view line = Input->Text(static_cast<std::size_t>(j));
    // Read before its tabs are expanded: each tab before the first other character becomes
    // blanks, so that character tells a comment line, and none a blank one.
    const std::size_t first = FirstNotBlankOrTab(line);
    if (first != std::string_view::npos && line[first] != '\'') break;
    take(line, first != std::string_view::npos);
  }
}

bool TVBSrcFormatter::HeaderPresent(const std::vector<std::string>& tmpl, THeaderPosition position) const {
  // A template of blank lines has nothing to be recognised by: taking it for absent would add
  // its lines on every run.
  if (std::none_of(tmpl.begin(), tmpl.end(), NotBlank)) return true;
  // Most procedures have fewer comment lines beside them than the template has lines to
  // match (most have none, and the template's lines need no count): they are counted where
  // they lie.
  std::size_t comments = 0;
  ForEachHeaderNeighbour(position, [&](std::string_view, bool comment) { comments += comment ? 1 : 0; });
  if (comments == 0) return false;
  const auto count = static_cast<std::size_t>(std::count_if(tmpl.begin(), tmpl.end(), NotBlank));
  if (comments < count) return false;
  // The comment and blank lines of the input next to the procedure line, in their order.
  std::vector<std::string> neighbours;
  ForEachHeaderNeighbour(position, [&](std::string_view line, bool) { neighbours.push_back(NormalizeLine(line, Run.TabWidth)); });
  if (position == THeaderPosition::Before) std::reverse(neighbours.begin(), neighbours.end());
  return HeaderAmong(tmpl, count, neighbours);
}

bool TVBSrcFormatter::HeaderWanted(const std::vector<std::string>& tmpl, Setting perform, Setting before,
                                   Setting after, Setting moduleFilter, THeaderPosition position) const {
  const Setting button = position == THeaderPosition::Before ? before : after;
  // Comment lines removed by the next pass would leave the header's blank lines behind, run
  // after run.
  return Checked(perform) && Checked(button) && ModulePasses(Number(moduleFilter), ModuleKind) &&
         !CommentLinesRemoved() && !HeaderPresent(tmpl, position);
}

void TVBSrcFormatter::InsertSubHeader(std::string_view p, THeaderPosition position, std::size_t at) {
  const std::vector<std::string>& tmpl = Settings.SubLevelComments;
  if (!HeaderWanted(tmpl, Setting::SubLevelCommentsPerform, Setting::SubLevelCommentsBeforeProcedure,
                    Setting::SubLevelCommentsAfterProcedure, Setting::GrpSubLevelComments, position)) {
    return;
  }
  SubHeader.Prepare(tmpl, Settings.Text(Setting::UserName), HeaderDateText(HeaderDate));
  InsertHeader(OutputLines, at, SubHeader, SubName(p), SubParameters(p), {});
}

void TVBSrcFormatter::InsertFunctionHeader(std::string_view p, THeaderPosition position, std::size_t at) {
  const std::vector<std::string>& tmpl = Settings.FunctionLevelComments;
  if (!HeaderWanted(tmpl, Setting::FunctionLevelCommentsPerform, Setting::FunctionLevelCommentsBeforeProcedure,
                    Setting::FunctionLevelCommentsAfterProcedure, Setting::GrpFunctionLevelComments, position)) {
    return;
  }
  FunctionHeader.Prepare(tmpl, Settings.Text(Setting::UserName), HeaderDateText(HeaderDate));
  InsertHeader(OutputLines, at, FunctionHeader, FunctionName(p), FunctionParameters(p), FunctionReturnClause(p));
}

}  // namespace tidemark
