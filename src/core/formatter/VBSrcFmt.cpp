// The pass loop of the formatter: the preparation (form description, Option Explicit) and the
// per-line steps in their fixed order, with the indentation of lines.
#include "formatter/VBSrcFmt.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "formatter/StatementParts.h"
#include "formatter/TextOps.h"
#include "text/FormDescription.h"
#include "text/HoldsAnyOf.h"
#include "text/Letters.h"
#include "text/Literals.h"

namespace tidemark {

namespace {

constexpr std::string_view kOptionExplicit = "Option Explicit";
constexpr std::string_view kOptionExplicitLine =
    "Option Explicit     'Force all variables to be declared before their use";

bool IsOptionExplicitLine(std::string_view p) { return p.substr(0, kOptionExplicit.size()) == kOptionExplicit; }

// A line the indentation takes for one that opens and closes no block and that begins with
// neither of the characters IndentFor's other rules look at (the O of Option Explicit, a lone
// _) stays at the level: most lines are told so without the call. So does a line of no kind
// that begins with no I either, the kind the indentation takes it for being its own.
bool KeepsLevel(TStatementKind levelKind, const TVBSrcFormatter::TLineFacts& line) {
  if (levelKind != skNone) return false;
  const std::string_view t = line.Code();
  return t.empty() || (t[0] != 'O' && t[0] != '_');
}

bool KeepsLevelByKind(const TVBSrcFormatter::TLineFacts& line) {
  if (line.Kind != skNone) return false;
  const std::string_view t = line.Code();
  return t.empty() || (t[0] != 'I' && t[0] != 'i' && t[0] != 'O' && t[0] != '_');
}

// The first look at a line: its indentation, and whether it holds no tab, apostrophe or colon
// anywhere. Such a line has no tab to expand and no comment, and its first statement is its
// only one. Most lines are; one look at them spares three searches and the count of blanks.
struct TFirstLook {
  bool Plain = true;
  std::size_t Blanks = 0;
};

TFirstLook LookAt(std::string_view s) {
  // Many lines of pass 0 begin at the first column: their blanks are not counted.
  return {!HoldsAnyOf<'\t', '\'', ':'>(s), s.empty() || s[0] != ' ' ? 0 : BlanksAtStart(s)};
}

bool EqualIgnoringTrailingBlanks(std::string_view a, std::string_view b) {
  while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
  while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
  return a == b;
}

}  // namespace

TVBSrcFormatter::TVBSrcFormatter(const TSettingsStore& settings, TRunState& run, THost& host)
    : Settings(settings), Run(run), Host(host) {}

namespace {

// A line made in the list's own slot: the list's emplace converts it there, so its text is
// moved or copied once instead of into a line first and then again into the list.
template <class Text>
struct TLineInPlace {
  Text&& text;
  TColorObject mark;
  operator TLine() const { return TLine{std::string(std::forward<Text>(text)), mark}; }
};

template <class Text>
void AppendLine(TLines& lines, Text&& text, TColorObject mark) {
  lines.emplace_back(TLineInPlace<Text>{std::forward<Text>(text), mark});
}

}  // namespace

void TVBSrcFormatter::Append(std::string&& text, TColorObject mark) { AppendLine(OutputLines, std::move(text), mark); }

void TVBSrcFormatter::Append(const std::string& text, TColorObject mark) { AppendLine(OutputLines, text, mark); }

void TVBSrcFormatter::FormatModule(const TLines& InputLines, int Pass) {
  FormatLines(TInputLines(InputLines), nullptr, Pass);
}

void TVBSrcFormatter::FormatModule(TLines&& InputLines, int Pass) {
  // Pass 0 takes no text of the lines it reads: the headers look back at them, and the hooks
  // read the line just made where it was read.
  FormatLines(TInputLines(InputLines), Pass > 0 ? &InputLines : nullptr, Pass);
}

void TVBSrcFormatter::FormatLines(const TInputLines& InputLines, TLines* spare, int Pass, bool carry) {
  const int N = static_cast<int>(InputLines.size());
  const auto normalized = [&](int i) { return NormalizeLine(InputLines.Text(static_cast<std::size_t>(i)), Run.TabWidth); };

  // Preparation. Every pass starts at level 0: carrying a level over from an unbalanced
  // module would shift the next one and could indent an inserted Option Explicit.
  ForStack.clear();
  DimGroupCount = 0;
  DimAsColumn = 0;
  PrevIndent = 0;
  IndentLevel = 0;
  const auto [FormStart, OptionExplicitFound] = FindModuleStart(InputLines);
  std::string p;
  BeginInPlace(spare, Pass);

  for (int i = 0; i < FormStart; ++i) Append(normalized(i), NewUnchangedMark());
  if (!OptionExplicitFound && Checked(Setting::OptionExplicitInsert)) {
    Rewritten = true;
    Append(std::string(kOptionExplicitLine), NewChangedMark());
    Append(std::string(), NewChangedMark());
  }
  Host.SetProgressRange(FormStart, N);
  Host.SetProgress(FormStart);

  bool sourceContinues = FormStart > 0 && ContinuesLine(normalized(FormStart - 1));
  Input = &InputLines;
  InputStart = FormStart;
  MakeRoom(InputLines.size(), Pass);
  // The line as the steps first see it: the input line itself, or its tabs expanded into a
  // buffer kept from line to line. The working text p keeps its storage too.
  std::string expanded;
  // The steps the settings leave out, known for the whole pass.
  const TSplitsOn splitsOn{Checked(Setting::MultiVarSplit) || Checked(Setting::MultiConstSplit),
                           Checked(Setting::IfThenSplit), Checked(Setting::MultiStatementSplit)};
  Steps = {Checked(Setting::CodeIndentPerform), Pass == 1 && Checked(Setting::AlignMultiDimAs),
           splitsOn.Lists || splitsOn.Ifs || splitsOn.Statements, NamesNexts()};
  const bool indenting = Steps.Indenting;
  const bool aligning = Steps.Aligning;
  const bool splitting = Steps.Splitting;
  const bool naming = Steps.Naming;
  const bool dropping = Pass == 0 && BlankLinesDropped();
  // What the pass before learnt of its lines, and whether this one keeps what it learns of the
  // lines it makes for the next (the third and last pass keeps nothing).
  const bool reading = carry && Known.Begin(InputLines.size(), Pass > 0);
  const bool keeping = carry && Pass < 2;
  // The blank and comment lines the steps of the pass before added are told by a look.
  const bool looking = reading && Known.Added();
  // The lines the pass makes of the lines it reads, one each: any others were added.
  std::size_t own = 0;
  for (int i = FormStart; i < N && !Run.RunCancelled; ++i) {
    InputLine = i;
    Host.SetProgress(i);
    Host.ProcessMessages();
    const std::string_view text = InputLines.Text(static_cast<std::size_t>(i));
    TKnownLine known = reading ? Known.At(static_cast<std::size_t>(i)) : TKnownLine();
    if (looking && !known.Known()) known = LineOfNoCode(text);
    if (known.Known()) {
      if (const TKnownLine made = MadeKnown(static_cast<std::size_t>(i), text, known, spare); made.Known()) {
        ++own;
        PrevLineContinues = std::exchange(sourceContinues, known.Continues());
        PrevIndent = static_cast<int>(made.Blanks());
        if (keeping) Known.Keep(LinesMadeCount() - 1, made);
        continue;
      }
      // The rest of the pass takes what is known of a line for a plain line's facts: a comment
      // line is read again.
      if (known.IsCommentLine()) known = TKnownLine();
    }
    const TFirstLook look = known.Known() ? TFirstLook{true, known.Blanks()} : LookAt(text);
    const bool plain = look.Plain;
    std::string_view source = text;
    if (!plain && text.find('\t') != std::string::npos) source = expanded = NormalizeLine(text, Run.TabWidth);
    TLineFacts line{source};
    // Where the comment begins, found once and moved with the indentation.
    line.Comment = plain ? std::string_view::npos : CommentStart(source);
    const bool continues = known.Known() ? known.Continues() : ContinuesLine(source, line.Comment);
    PrevLineContinues = std::exchange(sourceContinues, continues);

    LineNumber = i + 1;
    BlankLinesBefore = 0;
    const bool spelling = Pass == 0 && Checked(Setting::SpellingPerform) && !SpellCancelled;
    if (spelling) {
      p.assign(source);
      SpellCheckLine(p);
      line.Text = p;
      line.Comment = CommentStart(p);
    }
    // The kind of the line, found once: the steps until the comment step change only its
    // indentation, or rewrite a Next as a Next.
    line.Blanks = line.Text.data() == text.data() ? look.Blanks : BlanksAtStart(line.Text);
    // A line known from the pass before comes with the kind the indentation takes it for, all a
    // pass after the first needs of its kind.
    line.Kind = known.Known() ? known.Kind() : ClassifyCode(line.Code());
    TStatementKind kind = line.Kind;
    // Neither hook does anything for a line that opens and closes no block: most lines.
    if (kind != skNone) BeforeLineHook(line.Text, kind, Pass);
    // The working text, copied once: with its new indentation when the lines are indented.
    TStatementKind levelKind = line.Kind;
    int indent = static_cast<int>(line.Blanks);
    if (indenting) {
      if (!known.Known() && KeepsLevelByKind(line)) {
        indent = IndentLevel;
      } else {
        if (!known.Known()) levelKind = LevelKind(line);
        indent = KeepsLevel(levelKind, line) ? IndentLevel : IndentFor(levelKind, line);
      }
    }
    // A line that is all comment is made where the comment step puts it.
    const bool commentLine = line.Comment == line.Blanks;
    if (commentLine) indent = CommentLineIndent(indent);
    const std::size_t blanks = static_cast<std::size_t>(indent > 0 ? indent : 0);
    // A line that keeps its indentation and has no comment is read where it lies, and copied
    // only for a step that may change it (the loop step, a split).
    const bool deferred = !spelling && blanks == line.Blanks && line.Comment == std::string::npos;
    // A deferred line leaves p as it is until a step needs it (hold).
    bool held = !deferred;
    if (spelling) {
      SetIndent(p, indent);
    } else if (!deferred && blanks == line.Blanks) {
      p.assign(source);
    } else if (!deferred) {
      p.assign(blanks, ' ');
      p.append(line.Code());
    }
    // line.Text is no view of p from here on: the spelling step's text has its new indentation.
    std::size_t comment = line.Comment == std::string::npos ? line.Comment : line.Comment - line.Blanks + blanks;
    const auto current = [&] { return held ? std::string_view(p) : source; };
    const std::string_view now = current();
    // Most lines neither declare variables nor close an open group.
    const std::string_view statement = now.substr(blanks);
    if (aligning && (DimGroupCount > 0 || MayDeclareVariables(statement))) {
      // Closing a group may pad its lines, the last ones made: what is known of them goes.
      const auto group = static_cast<std::size_t>(DimGroupCount);
      GroupDeclaration(statement);
      if (keeping && DimGroupCount == 0 && group > 0) {
        const std::size_t made = LinesMadeCount();
        Known.Forget(made - std::min(group, made), made);
      }
    }
    // The spelling step, the Next rewriting and the comment step may leave a line of another
    // kind, or one that goes on on the next line where the source did not.
    // The loop test reads the code from where the indentation ends, which is no blank: that of
    // a line without a colon or comment is the code the pass measured.
    const std::string_view code = now.substr(0, comment).substr(blanks);
    const bool mayLoop = naming && (plain && !spelling ? FirstStatementMayBeLoop(code) : MayHoldLoopStatement(code));
    const auto hold = [&] {
      if (!held) p.assign(source);
      held = true;
    };
    if (mayLoop) hold();
    const bool nextRewritten = mayLoop && TrackLoops(p, comment);
    bool rewritten = nextRewritten || (Pass == 0 && Checked(Setting::SpellingPerform));

    if (comment != std::string::npos) {
      hold();
      if (commentLine) {
        PlaceCommentLine(p);
      } else {
        PlaceInLineComment(p, comment);
        rewritten = true;
      }
    }

    // Unless the Next rewriting or a comment step changed p, p from its indentation on is its
    // code: most lines are told by it that no split takes them, without the call, and that they
    // are not blank. A comment line stays one, or is left empty: no split takes it.
    const bool unchanged = !nextRewritten && comment == std::string::npos;
    bool emit = true;
    if (dropping && !(unchanged && !code.empty() && code[0] != ' ') && !BlankLineFilter(current())) emit = false;
    const bool maySplit = emit && splitting && !commentLine && (!unchanged || MaySplit(current().substr(blanks), splitsOn));
    // What follows the line goes after its first piece when a split takes it: a header after
    // «Sub A (): x = 1» belongs after «Sub A ()».
    const std::size_t firstPiece = OutputLines.size();
    const bool split = maySplit && (hold(), SplitLine(p, splitsOn));
    if (!split && emit) {
      ++own;
      const std::size_t made = LinesMadeCount();
      // An error here (memory exhausted) ends the module: a line left out would be code lost.
      const bool same = !held || p == source;
      const bool InputChanged = Pass > 0 && InputLines.MarkedChanged(static_cast<std::size_t>(i));
      const TColorObject mark =
          (same || EqualIgnoringTrailingBlanks(p, source)) && !InputChanged ? NewUnchangedMark() : NewChangedMark();
      // A line left as it was keeps its storage when the input's may be taken.
      const bool taken = spare && same && source.data() == text.data();
      if (TLine* slot = SlotInPlace(static_cast<std::size_t>(i))) {
        TLine& read = (*spare)[static_cast<std::size_t>(i)];
        if (!taken || slot != &read) PlaceLine(*slot, read.Text, taken, current());
        slot->Mark = mark;
      } else if (taken) {
        Append(std::move((*spare)[static_cast<std::size_t>(i)].Text), mark);
      } else {
        AppendLine(OutputLines, current(), mark);
      }
      // The line made in one piece has its source's kind and continuation and the indentation it
      // was given, unless a step (or the spelling) rewrote it or it may continue from its
      // indentation (a lone _). No split takes it in the next pass either when none took it here
      // after a line that did not continue.
      if (keeping && !rewritten && blanks <= 0xFF) {
        if (plain && (code.empty() || code[0] != '_')) {
          Known.Keep(made, TKnownLine(levelKind, blanks, continues, !maySplit || !PrevLineContinues));
        } else if (commentLine && line.Kind == skNone && p.size() > blanks && p[blanks] == '\'') {
          // Its tabs, if it had any, were expanded; a comment line the comment step removed is
          // no comment line any more.
          Known.Keep(made, TKnownLine::CommentLine(blanks, continues));
        }
      }
    }
    if (Pass == 0) {
      if (rewritten) kind = ClassifyStatement(p);
      if (kind != skNone && !(rewritten ? ContinuesLine(p) : continues)) {
        AfterLineHook(current(), kind, split ? std::optional<std::size_t>(firstPiece) : std::nullopt);
      }
    }
    // Only the comment steps move a line's indentation after it was set.
    PrevIndent = comment != std::string::npos ? LeadingBlanks(p) : static_cast<int>(blanks);
  }
  EndInPlace();
  // Framed once the pass has put every line in its place, so that the runs are those the next
  // run will read: header lines and moved comments in them, dropped blank lines not between.
  if (Pass == 0 && !Run.RunCancelled) {
    const std::size_t made = OutputLines.size();
    const std::vector<std::size_t> framed = FrameCommentRuns(static_cast<std::size_t>(FormStart));
    if (keeping && !framed.empty()) Known.Insert(made, framed);
  }
  if (carry) Known.End(OutputLines.size(), keeping && !Run.RunCancelled, OutputLines.size() != own);
}

// Made in the pass's loop: most lines of the later passes are made here, and a call for each
// costs more than the rest of its work.
[[gnu::always_inline]] inline TVBSrcFormatter::TKnownLine TVBSrcFormatter::MadeKnown(std::size_t i,
                                                                                   std::string_view text,
                                                                                   TKnownLine known, TLines* spare) {
  const std::size_t was = known.Blanks();
  const std::string_view code = text.substr(was);
  if ((Steps.Aligning && (DimGroupCount > 0 || MayDeclareVariables(code))) || (Steps.Naming && FirstStatementMayBeLoop(code)) ||
      (Steps.Splitting && !known.Whole())) {
    return {};
  }
  const int level = IndentLevel;
  int indent = static_cast<int>(was);
  if (known.IsCommentLine()) {
    indent = CommentLineIndent(Steps.Indenting ? IndentLevel : indent);
  } else if (Steps.Indenting) {
    const TLineFacts line{text, was, std::string_view::npos, known.Kind()};
    indent = KeepsLevel(line.Kind, line) ? IndentLevel : IndentFor(line.Kind, line);
  }
  const std::size_t blanks = static_cast<std::size_t>(indent > 0 ? indent : 0);
  if (blanks > 0xFF) {
    IndentLevel = level;  // more than can be known: the whole pass makes the line
    return {};
  }
  LineNumber = static_cast<int>(i) + 1;
  BlankLinesBefore = 0;
  const bool changed = Input->MarkedChanged(i);
  // A blank line given other blanks is the same but for its trailing blanks.
  const TColorObject mark = !changed && (blanks == was || code.empty()) ? NewUnchangedMark() : NewChangedMark();
  std::string* made = nullptr;
  if (TLine* slot = SlotInPlace(i)) {
    TLine& read = (*spare)[i];
    if (slot != &read) slot->Text = std::move(read.Text);
    slot->Mark = mark;
    made = &slot->Text;
  } else {
    Append(spare ? std::move((*spare)[i].Text) : std::string(text), mark);
    made = &OutputLines.back().Text;
  }
  if (blanks == was) return known;
  made->replace(0, was, blanks, ' ');
  return known.At(blanks);
}

TVBSrcFormatter::TModuleStart TVBSrcFormatter::FindModuleStart(const TInputLines& InputLines) {
  const int N = static_cast<int>(InputLines.size());
  const auto normalized = [&](int i) { return NormalizeLine(InputLines.Text(static_cast<std::size_t>(i)), Run.TabWidth); };
  // The line with its tabs expanded, copied only when it holds one.
  std::string expanded;
  const auto read = [&](int i) {
    const std::string_view text = InputLines.Text(static_cast<std::size_t>(i));
    if (text.find('\t') == std::string_view::npos) return text;
    expanded = NormalizeLine(text, Run.TabWidth);
    return std::string_view(expanded);
  };
  TModuleStart start;
  int first = 0;
  for (; first < N && !Run.RunCancelled; ++first) {
    Host.ProcessMessages();
    if (IsProcedureStart(ClassifyStatement(TrimView(read(first))))) break;
  }
  if (!Run.RunCancelled) {
    // Option Explicit is looked for above the "End" of a description too: indenting a bare
    // "End" statement to column 0 makes the next pass take it for the end of the description,
    // and that pass must still see the Option Explicit inserted before it.
    const int last = first < N ? first : N - 1;
    for (int j = last; j >= 0 && !start.OptionExplicitFound; --j) start.OptionExplicitFound = IsOptionExplicitLine(read(j));
    if (N > 0 && MayHaveDescription(ModuleKind, InputLines.Text(0))) {
      start.FormStart = static_cast<int>(DescriptionEndAbove(
          static_cast<std::size_t>(first), static_cast<std::size_t>(N), [&](std::size_t j) { return normalized(static_cast<int>(j)); }));
    }
  }
  return start;
}

bool TVBSrcFormatter::TKnownLines::Begin(std::size_t n, bool read) {
  const bool reading = read && valid_ && read_.size() == n;
  kept_.clear();
  valid_ = false;
  return reading;
}

void TVBSrcFormatter::TKnownLines::Forget(std::size_t from, std::size_t to) {
  for (std::size_t k = from; k < std::min(to, kept_.size()); ++k) kept_[k] = TKnownLine();
}

void TVBSrcFormatter::TKnownLines::Insert(std::size_t made, std::span<const std::size_t> before) {
  kept_.resize(made + before.size());
  // From the last, the lines after each one put in move down by the count put in before them.
  std::size_t end = made;
  for (std::size_t k = before.size(); k > 0; --k) {
    const std::size_t at = before[k - 1];
    const auto line = [this](std::size_t j) { return kept_.begin() + static_cast<std::ptrdiff_t>(j); };
    std::copy_backward(line(at), line(end), line(end + k));
    kept_[at + k - 1] = TKnownLine();
    end = at;
  }
}

void TVBSrcFormatter::TKnownLines::End(std::size_t made, bool valid, bool added) {
  kept_.resize(made);
  read_.swap(kept_);
  valid_ = valid;
  added_ = added;
}

TVBSrcFormatter::TKnownLine TVBSrcFormatter::LineOfNoCode(std::string_view text) {
  // Most lines asked begin with their code: the pieces of a split line after the first.
  if (!text.empty() && text[0] != ' ' && text[0] != '\'') return {};
  const std::size_t blanks = BlanksAtStart(text);
  if (blanks > 0xFF) return {};
  if (blanks == text.size()) return TKnownLine(skNone, blanks, ContinuesLine(text), true);
  if (text[blanks] == '\'' && text.find('\t') == std::string_view::npos) {
    return TKnownLine::CommentLine(blanks, ContinuesLine(text, blanks));
  }
  return {};
}

void TVBSrcFormatter::BeforeLineHook(std::string_view p, TStatementKind kind, int Pass) {
  // A line put between two lines of one continued statement would end the statement there.
  if (Pass != 0 || PrevLineContinues) return;
  if (kind == skSub || kind == skPrivateSub || kind == skStaticSub) {
    InsertSubHeader(p, THeaderPosition::Before, OutputLines.size());
  } else if (kind == skFunction || kind == skPrivateFunction || kind == skStaticFunction) {
    InsertFunctionHeader(p, THeaderPosition::Before, OutputLines.size());
  }
  AppendBlankLinesBefore(kind);
}

void TVBSrcFormatter::AfterLineHook(std::string_view p, TStatementKind kind, std::optional<std::size_t> firstPiece) {
  if (IsProcedureStart(kind)) {
    // The header of «Sub A (): x = 1» belongs after «Sub A ()», the first piece, which is
    // copied: the header's lines are put into the list that holds it.
    const std::string piece = firstPiece ? OutputLines[*firstPiece].Text : std::string();
    const std::string_view procedure = firstPiece ? std::string_view(piece) : std::string_view(p);
    const std::size_t at = firstPiece ? *firstPiece + 1 : OutputLines.size();
    if (kind == skSub || kind == skPrivateSub || kind == skStaticSub) {
      InsertSubHeader(procedure, THeaderPosition::After, at);
    } else {
      InsertFunctionHeader(procedure, THeaderPosition::After, at);
    }
  }
  AppendBlankLinesAfter(kind);
}

TStatementKind TVBSrcFormatter::LevelKind(const TLineFacts& line) {
  const std::string_view t = line.Code();
  // A single-line If of another kind than skIf is skNone already; the test is dearer.
  if (line.Kind == skIf && IsSingleLineIfCode(line.CodeBeforeComment())) return skNone;
  // A loop closed on its own line opens no block.
  if (line.Kind == skFor && ClosesOwnLoop(t)) return skNone;
  return line.Kind;
}

int TVBSrcFormatter::IndentFor(TStatementKind kind, const TLineFacts& line) {
  const std::string_view t = line.Code();
  switch (kind) {
    case skEndFunction: case skEndSub: case skEndIf: case skEndSelect:
    case skLoop: case skWend: case skNext: case skEndType:
      AdjustIndent(kind);
      return IndentLevel;
    case skElse: case skElseIf:
      return IndentLevel - Number(Setting::IfThenElseIndent);
    case skCase:
      return IndentLevel - Number(Setting::CaseCodeIndent);
    case skFunction: case skPrivateFunction: case skStaticFunction: case skSub:
    case skPrivateSub: case skStaticSub: case skIf: case skSelectCase: case skDo:
    case skWhile: case skFor: case skType: {
      const int level = IndentLevel;
      AdjustIndent(kind);
      return level;
    }
    case skNone:
      break;
  }
  // Option Explicit stays at the first column, where the search for it looks: indented by a
  // block left open above it (in code Visual Basic refuses), it would be inserted again by the
  // next run.
  if (!t.empty() && t[0] == 'O' && IsOptionExplicitLine(t)) return 0;
  // An underscore alone at the start of the code continues the line only after a blank: the
  // indentation neither takes its blank away (it would become a name) nor gives one to it at
  // the first column (the line before would take it for its continuation).
  if (!t.empty() && t[0] == '_' && (t.size() == 1 || !IsWordChar(t[1]))) {
    const bool afterBlanks = line.Blanks > 0;
    if (afterBlanks && IndentLevel <= 0) return 1;
    if (!afterBlanks && IndentLevel > 0) return 0;
  }
  return IndentLevel;
}

void TVBSrcFormatter::AdjustIndent(TStatementKind kind) {
  switch (kind) {
    case skFunction: case skPrivateFunction: case skStaticFunction:
    case skSub: case skPrivateSub: case skStaticSub:
      IndentLevel = Number(Setting::DefaultLineIndent);
      break;
    case skEndFunction: case skEndSub: IndentLevel = 0; break;
    case skIf: IndentLevel += Number(Setting::IfThenElseIndent); break;
    case skEndIf: IndentLevel -= Number(Setting::IfThenElseIndent); break;
    case skSelectCase: IndentLevel += Number(Setting::SelectCaseIndent) + Number(Setting::CaseCodeIndent); break;
    case skEndSelect: IndentLevel -= Number(Setting::SelectCaseIndent) + Number(Setting::CaseCodeIndent); break;
    case skDo: IndentLevel += Number(Setting::DoLoopIndent); break;
    case skLoop: IndentLevel -= Number(Setting::DoLoopIndent); break;
    case skWhile: IndentLevel += Number(Setting::WhileWendIndent); break;
    case skWend: IndentLevel -= Number(Setting::WhileWendIndent); break;
    case skFor: IndentLevel += Number(Setting::ForNextIndent); break;
    case skNext: IndentLevel -= Number(Setting::ForNextIndent); break;
    case skType: IndentLevel += Number(Setting::TypeEndIndent); break;
    case skEndType: IndentLevel -= Number(Setting::TypeEndIndent); break;
    case skElse: case skElseIf: case skCase: case skNone: break;
  }
}

}  // namespace tidemark
