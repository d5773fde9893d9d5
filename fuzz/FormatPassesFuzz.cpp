// The passes of one module over arbitrary bytes. The input's first line (up to the first LF)
// chooses the run: its bytes, taken in turn and from the start again when they run out, give
// the property profile, the module kind, the tab width and then every setting of the catalogue
// in its order; an input without a LF, or with an empty first line, runs the default settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "formatter/Statement.h"
#include "formatter/TextOps.h"
#include "formatter/ModuleStyler.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "verify/MeaningCheck.h"

namespace tidemark {
namespace {

using fuzz::Require;

constexpr std::string_view kInsertedOptionExplicit =
    "Option Explicit     'Force all variables to be declared before their use";
constexpr int kMaxBlockCharacters = 5;

// How the settings chosen by the input are narrowed before the run, so that the exact
// properties below get inputs often enough.
enum TProfile : int { kAsChosen, kAsChosenToo, kIndentationOnly, kNothingRemoved };

class THeader {
 public:
  explicit THeader(std::string_view bytes) : bytes_(bytes) {}
  bool Empty() const { return bytes_.empty(); }
  unsigned char At(std::size_t slot) const { return static_cast<unsigned char>(bytes_[slot % bytes_.size()]); }

 private:
  std::string_view bytes_;
};

struct TRun {
  int profile = kAsChosen;
  TModuleKind kind = VB_MODULE;
  int tabWidth = 4;
  TSettingsStore settings;
};

TRun ChooseRun(const THeader& header) {
  TRun run;
  if (header.Empty()) return run;
  run.profile = header.At(0) % 4;
  run.kind = header.At(1) % 2 ? VB_FORM : VB_MODULE;
  run.tabWidth = header.At(2) % 18 - 1;
  std::size_t slot = 3;
  const std::size_t blockSlot = slot + SettingCount;
  for (const SettingDef& def : SettingsCatalogue()) {
    const unsigned char b = header.At(slot++);
    switch (def.kind) {
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        run.settings.SetChecked(def.id, (b & 1) != 0);
        break;
      case ControlKind::SpinEdit:
      case ControlKind::RadioGroup:
        run.settings.SetNumber(def.id, def.minValue + b % (def.maxValue - def.minValue + 1));
        break;
      case ControlKind::Edit:
        if (def.id == Setting::SingleLineCommentBlockCharacters) {
          // What the edit box can hold: up to five characters, no line break.
          std::string text;
          for (int k = 0; k < b % (kMaxBlockCharacters + 1); ++k) {
            const char c = static_cast<char>(header.At(blockSlot + static_cast<std::size_t>(k)));
            text.push_back(c == '\r' || c == '\n' ? '*' : c);
          }
          run.settings.SetText(def.id, std::move(text));
        }
        break;
    }
  }
  TSettingsStore& s = run.settings;
  if (run.profile == kIndentationOnly) {
    for (const Setting id : {Setting::MultiVarSplit, Setting::MultiConstSplit, Setting::IfThenSplit,
                             Setting::MultiStatementSplit, Setting::AlignMultiDimAs, Setting::SingleLineCommentBlocks,
                             Setting::SubLevelCommentsPerform, Setting::FunctionLevelCommentsPerform}) {
      s.SetChecked(id, false);
    }
    s.SetNumber(Setting::GrpForNextProcessing, 0);
    s.SetNumber(Setting::GrpInLineComments, 0);
    s.SetNumber(Setting::GrpBlankLines, 0);
    if (s.Number(Setting::GrpSingleLineComments) == 4) s.SetNumber(Setting::GrpSingleLineComments, 0);
  } else if (run.profile == kNothingRemoved) {
    if (s.Number(Setting::GrpForNextProcessing) == 2) s.SetNumber(Setting::GrpForNextProcessing, 1);
    if (s.Number(Setting::GrpSingleLineComments) == 4) s.SetNumber(Setting::GrpSingleLineComments, 0);
    if (s.Number(Setting::GrpInLineComments) == 3) s.SetNumber(Setting::GrpInLineComments, 2);
    if (s.Number(Setting::GrpInLineCommentsFixedColUnavail) == 3) {
      s.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, 2);
    }
  }
  return run;
}

// The checks' own reading of a line: the code before the first apostrophe outside string
// literals, the comment after it, and the literals of the code, quotes included. An unclosed
// literal runs to the end of the line; its trailing blanks do not count.
struct TLineParts {
  std::string_view code;
  std::string_view comment;
  bool hasComment = false;
  std::vector<std::string> literals;
};

TLineParts ReadParts(std::string_view line) {
  TLineParts parts;
  parts.code = line;
  std::size_t open = std::string_view::npos;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      if (open == std::string_view::npos) {
        open = i;
      } else {
        parts.literals.emplace_back(line.substr(open, i + 1 - open));
        open = std::string_view::npos;
      }
    } else if (line[i] == '\'' && open == std::string_view::npos) {
      parts.code = line.substr(0, i);
      parts.comment = line.substr(i + 1);
      parts.hasComment = true;
      break;
    }
  }
  if (open != std::string_view::npos) parts.literals.push_back(TrimRight(line.substr(open)));
  return parts;
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The bytes of the code that no step may change: outside literals every byte but blanks, tabs
// and the colons and commas that splits take away, in upper case since the splits write their
// keywords in one letter case; inside literals every byte as it is.
void AppendCodeBytes(std::string_view code, std::string& out) {
  code = TrimRightView(code);
  bool inside = false;
  for (const char c : code) {
    if (c == '"') inside = !inside;
    if (inside || c == '"') {
      out.push_back(c);
    } else if (!IsBlankOrTab(c) && c != ':' && c != ',') {
      out.push_back(UpperChar(c));
    }
  }
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (!IsBlankOrTab(c)) out.push_back(c);
  }
  return out;
}

struct TStreams {
  std::string code;
  std::vector<std::string> comments;
  std::vector<std::string> literals;
  int optionExplicitTexts = 0;  // the "Option Explicit" texts in the code, inside literals too
  int optionExplicitLines = 0;  // the lines whose code is "Option Explicit" and nothing else
};

TStreams ReadStreams(const std::vector<std::string>& lines) {
  TStreams streams;
  for (const std::string& line : lines) {
    TLineParts parts = ReadParts(line);
    AppendCodeBytes(parts.code, streams.code);
    if (parts.hasComment) streams.comments.push_back(WithoutBlanks(parts.comment));
    for (std::string& literal : parts.literals) streams.literals.push_back(std::move(literal));
    if (TrimView(parts.code) == "Option Explicit") ++streams.optionExplicitLines;
    for (std::size_t at = parts.code.find("Option Explicit"); at != std::string_view::npos;
         at = parts.code.find("Option Explicit", at + 1)) {
      ++streams.optionExplicitTexts;
    }
  }
  return streams;
}

bool IsSubsequence(std::string_view part, std::string_view whole) {
  std::size_t at = 0;
  for (const char c : part) {
    at = whole.find(c, at);
    if (at == std::string_view::npos) return false;
    ++at;
  }
  return true;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  std::size_t at = 0;
  for (const std::string& item : part) {
    while (at < whole.size() && whole[at] != item) ++at;
    if (at == whole.size()) return false;
    ++at;
  }
  return true;
}

// A tab outside string literals, comments included, is what the pass expands.
bool HasTabOutsideLiterals(std::string_view line) {
  bool inside = false;
  bool comment = false;
  for (const char c : line) {
    if (c == '\t' && !inside) return true;
    if (comment) continue;
    if (c == '"') {
      inside = !inside;
    } else if (c == '\'' && !inside) {
      comment = true;
    }
  }
  return false;
}

// The lines before this one form the form description: the unindented "End" last seen before
// the first procedure, or before the end of a module without one. Only a form, or a module
// whose first line begins with "VERSION", has one.
std::size_t DescriptionEnd(TModuleKind kind, const std::vector<std::string>& normalized) {
  const std::size_t n = normalized.size();
  if (n == 0 || (kind != VB_FORM && !normalized.front().starts_with("VERSION"))) return 0;
  std::size_t first = 0;
  while (first < n && !IsProcedureStart(ClassifyStatement(Trim(normalized[first])))) ++first;
  for (std::size_t j = first < n ? first + 1 : n; j-- > 0;) {
    if (UpperCase(normalized[j]) == "END") return j + 1;
  }
  return 0;
}

bool OnlyIndentation(const TSettingsStore& s) {
  const auto mode = [&](Setting id) { return s.Number(id); };
  return !s.Checked(Setting::MultiVarSplit) && !s.Checked(Setting::MultiConstSplit) &&
         !s.Checked(Setting::IfThenSplit) && !s.Checked(Setting::MultiStatementSplit) &&
         !s.Checked(Setting::AlignMultiDimAs) && !s.Checked(Setting::SingleLineCommentBlocks) &&
         !s.Checked(Setting::SubLevelCommentsPerform) && !s.Checked(Setting::FunctionLevelCommentsPerform) &&
         mode(Setting::GrpForNextProcessing) != 1 && mode(Setting::GrpForNextProcessing) != 2 &&
         mode(Setting::GrpSingleLineComments) != 4 && mode(Setting::GrpInLineComments) < 1 &&
         mode(Setting::GrpBlankLines) != 1 && mode(Setting::GrpBlankLines) != 2;
}

bool RemovesNothing(const TSettingsStore& s) {
  const int inLine = s.Number(Setting::GrpInLineComments);
  return s.Number(Setting::GrpForNextProcessing) != 2 && s.Number(Setting::GrpSingleLineComments) != 4 &&
         inLine != 3 && !(inLine == 1 && s.Number(Setting::GrpInLineCommentsFixedColUnavail) == 3);
}

std::vector<std::string> Format(TRun& run, const std::vector<std::string>& source) {
  TRunState state;
  state.TabWidth = run.tabWidth;
  TSilentHost host;
  return TextsOf(TModuleStyler(run.settings, state, host, "12-31-94").Style(source, run.kind, "FUZZ.BAS").Lines);
}

void CheckIndentationOnly(const TRun& run, const std::vector<std::string>& normalized,
                          const std::vector<std::string>& output, std::size_t descriptionEnd) {
  const std::size_t n = normalized.size();
  const bool inserts = run.settings.Checked(Setting::OptionExplicitInsert);
  Require(output.size() == n || (inserts && output.size() == n + 2),
          "indentation only: one output line per input line, and the two of Option Explicit");
  bool found = false;
  for (const std::string& line : normalized) found = found || line.starts_with("Option Explicit");
  if (inserts && !found) Require(output.size() == n + 2, "Option Explicit inserted into a module without one");

  // A module without an Option Explicit gets one after its description. One of the module's
  // own that an unclosed block at module level indents (in code Visual Basic refuses) is not
  // found by the next pass, which inserts one after the "End" it then sees last.
  bool pending = output.size() == n + 2;
  std::size_t o = 0;
  for (std::size_t i = 0; i <= n; ++i, ++o) {
    const bool here = pending && (found ? i >= descriptionEnd && output[o] == kInsertedOptionExplicit &&
                                              (i == n || TrimLeft(output[o]) != TrimLeft(normalized[i]))
                                        : i == descriptionEnd);
    if (here) {
      Require(output[o] == kInsertedOptionExplicit && output[o + 1].empty(),
              "indentation only: Option Explicit inserted after the form description", output[o]);
      o += 2;
      pending = false;
    }
    if (i == n) break;
    Require(TrimLeft(output[o]) == TrimLeft(normalized[i]), "indentation only: only leading blanks change",
            output[o]);
  }
  Require(!pending, "indentation only: the two added lines are those of Option Explicit");
}

}  // namespace
}  // namespace tidemark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tidemark;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t lf = bytes.find('\n');
  const std::string_view header = lf == std::string_view::npos ? std::string_view() : bytes.substr(0, lf);
  TRun run = ChooseRun(THeader(header));
  const std::vector<std::string> source = SplitLines(lf == std::string_view::npos ? bytes : bytes.substr(lf + 1));
  const std::vector<std::string> output = Format(run, source);
  // The meaning of the code is kept. Not with the For/Next step writing names: in code that
  // Visual Basic refuses (a For it cannot read, a Next of no loop) the name a Next gets or
  // loses can change which loop it closes, and that is what --verify is there to refuse.
  if (run.settings.Number(Setting::GrpForNextProcessing) == 0) {
    if (const auto difference = CompareMeaning(source, output, run.kind, run.tabWidth)) {
      Require(false, "the styled text keeps the meaning of the source", DescribeDifference(*difference));
    }
  }

  for (const std::string& line : output) {
    Require(line.find_first_of("\r\n") == std::string::npos, "no line break inside an output line", line);
    Require(!HasTabOutsideLiterals(line), "no tab outside string literals", line);
  }

  std::vector<std::string> normalized;
  for (const std::string& line : source) normalized.push_back(NormalizeLine(line, run.tabWidth));
  const std::size_t descriptionEnd = DescriptionEnd(run.kind, normalized);
  Require(output.size() >= descriptionEnd, "the form description is kept");
  for (std::size_t i = 0; i < descriptionEnd; ++i) {
    Require(output[i] == normalized[i], "the form description is kept", output[i]);
  }

  const TStreams in = ReadStreams(source);
  const TStreams out = ReadStreams(output);
  // The For/Next step writes a Next with the text before the " = " of its For, or with none;
  // in a program that Visual Basic accepts that is a name, but in other text it can be a
  // literal: there the step may add literals or take them away, and nothing else may.
  switch (run.settings.Number(Setting::GrpForNextProcessing)) {
    case 1: Require(IsSubsequence(in.literals, out.literals), "no string literal of the code is lost"); break;
    case 2: Require(IsSubsequence(out.literals, in.literals), "no string literal is added to the code"); break;
    default: Require(in.literals == out.literals, "the string literals of the code are kept, in order"); break;
  }
  const int inserted = run.settings.Checked(Setting::OptionExplicitInsert) ? 1 : 0;
  Require(out.optionExplicitLines <= in.optionExplicitTexts + inserted, "Option Explicit is inserted at most once");

  if (RemovesNothing(run.settings)) {
    Require(IsSubsequence(in.code, out.code), "every byte of the code that no step removes is kept, in order");
    // A Next that takes the text of a For Visual Basic refuses («For "n = 1») can turn its own
    // comment into part of a literal.
    if (run.settings.Number(Setting::GrpForNextProcessing) != 1) {
      Require(IsSubsequence(in.comments, out.comments), "every comment is kept, in order");
    }
  }
  if (OnlyIndentation(run.settings)) {
    CheckIndentationOnly(run, normalized, output, descriptionEnd);
    Require(Format(run, output) == output, "indentation only: the styled text is styled already");
  }
  // Whatever the settings, restyling settles after one more run: nothing the steps add comes
  // back on every run.
  const std::vector<std::string> second = Format(run, output);
  if (second != output) Require(Format(run, second) == second, "styled a third time, the text stays as it is");
  return 0;
}
