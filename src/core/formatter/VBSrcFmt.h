// The formatting engine: one pass over a module's lines per call of FormatModule. The loop
// lives in VBSrcFmt.cpp; each family of steps has its own file (Splits, ForNext, Comments,
// Headers, BlankLines).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/Line.h"
#include "text/ModuleKind.h"
#include "text/RunState.h"
#include "formatter/Headers.h"
#include "formatter/Statement.h"
#include "formatter/StatementParts.h"
#include "platform/Host.h"
#include "settings/SettingsStore.h"

namespace tidemark {

class TSpellChecker;

enum class THeaderPosition { Before, After };

class TVBSrcFormatter {
 public:
  TVBSrcFormatter(const TSettingsStore& settings, TRunState& run, THost& host);

  // Appends the styled lines of one pass to OutputLines. Pass 0 reads the lines as read from
  // the module's file (their marks are ignored); passes 1 and 2 read the previous output.
  void FormatModule(const TLines& InputLines, int Pass);
  // The same, taking the storage of the input lines for the output lines it leaves unchanged;
  // a pass after the first writes its lines over the input's when OutputLines is empty.
  void FormatModule(TLines&& InputLines, int Pass);

  // The passes of one module as the processing run makes them (PassSequence.cpp): pass 0 on
  // the source lines, pass 1 on its output, pass 2 only when pass 1 rewrote something. Leaves
  // the styled lines in OutputLines and returns the number of passes made; a cancelled run
  // stops after the pass in which RunCancelled was seen.
  int FormatPasses(std::span<const std::string_view> source, std::string_view fileName);
  int FormatPasses(const std::vector<std::string>& source, std::string_view fileName);

  TLines OutputLines;
  bool Rewritten = false;
  TModuleKind ModuleKind = VB_MODULE;
  // The date the procedure headers show; empty means today in the short date format.
  std::string HeaderDate;
  // The spelling check of pass 0 (Spelling.cpp); none in a front end that checks no spelling.
  TSpellChecker* Spelling = nullptr;
  bool SpellCancelled = false;
  bool SpellChanged = false;

  // What the pass finds out about a line once, before any step changes it, and hands to the
  // steps that read it.
  struct TLineFacts {
    std::string_view Text;  // the line as the steps first see it (tabs expanded)
    std::size_t Blanks = 0;  // its indentation
    std::size_t Comment = std::string_view::npos;  // where its comment begins in Text
    TStatementKind Kind = skNone;
    // The line without its indentation, and without its comment too. The indentation and the
    // comment lie within the text: no bounds test, which the compiler puts out of line.
    std::string_view Code() const { return {Text.data() + Blanks, Text.size() - Blanks}; }
    std::string_view CodeBeforeComment() const {
      return Comment == std::string_view::npos ? Code() : std::string_view(Text.data() + Blanks, Comment - Blanks);
    }
  };
  // Indentation: the blanks the line is written after, moving IndentLevel past the line, which
  // the indentation takes for a line of levelKind (LevelKind).
  int IndentFor(TStatementKind levelKind, const TLineFacts& line);
  // The kind the indentation takes the line for: a single-line If, and a For closed on its own
  // line, open no block.
  static TStatementKind LevelKind(const TLineFacts& line);
  void AdjustIndent(TStatementKind kind);
  int IndentLevel = 0;

 private:
  const TSettingsStore& Settings;
  TRunState& Run;
  THost& Host;

  int Number(Setting id) const { return Settings.Number(id); }
  bool Checked(Setting id) const { return Settings.Checked(id); }
  void Append(std::string&& text, TColorObject mark);
  void Append(const std::string& text, TColorObject mark);  // copied straight into its place
  // The input of a pass: the lines of the previous pass with their marks, or the source's
  // texts as read (pass 0 of FormatPasses reads them without a copy).
  class TInputLines {
   public:
    explicit TInputLines(const TLines& lines) : lines_(&lines) {}
    explicit TInputLines(std::span<const std::string_view> texts) : texts_(texts) {}
    std::size_t size() const { return lines_ ? lines_->size() : texts_.size(); }
    std::string_view Text(std::size_t i) const { return lines_ ? std::string_view((*lines_)[i].Text) : texts_[i]; }
    bool MarkedChanged(std::size_t i) const { return lines_ && (*lines_)[i].Mark.BackColor == clYellow; }
    // The source's texts as read.
    bool Source() const { return lines_ == nullptr; }

   private:
    const TLines* lines_ = nullptr;
    std::span<const std::string_view> texts_;
  };
  // The pass; spare, when given, holds the input lines, whose texts the pass may take. carry:
  // the pass is one of FormatPasses, which reads what the pass before learnt of its lines
  // (Known) and keeps what this one learns.
  void FormatLines(const TInputLines& InputLines, TLines* spare, int Pass, bool carry = false);

  // What a pass of FormatPasses learnt of each line it made, for the next pass, which reads
  // those lines again: of a line with no tab, apostrophe or colon, the kind the indentation takes
  // it for (all a later pass needs of its kind), its indentation, its continuation and whether a
  // split may take it; of a line that is all comment and holds no tab, its indentation and its
  // continuation. Kept by the index the line has in the pass's output; the lines a step adds are
  // not known. The alignment, which pads lines already made, forgets them.
  class TKnownLine {
   public:
    TKnownLine() = default;  // nothing known
    TKnownLine(TStatementKind kind, std::size_t blanks, bool continues, bool whole)
        : bits_(static_cast<std::uint16_t>(kind | (continues ? kContinues : 0u) | (whole ? kWhole : 0u) |
                                           blanks << 8)) {}
    static TKnownLine CommentLine(std::size_t blanks, bool continues) {
      TKnownLine known(skNone, blanks, continues, true);
      known.bits_ |= kComment;
      return known;
    }
    bool Known() const { return bits_ != kUnknown; }
    // The same line at other blanks (at most 255).
    TKnownLine At(std::size_t blanks) const {
      TKnownLine known = *this;
      known.bits_ = static_cast<std::uint16_t>((bits_ & 0xFF) | blanks << 8);
      return known;
    }
    TStatementKind Kind() const { return static_cast<TStatementKind>(bits_ & kKind); }
    bool Continues() const { return (bits_ & kContinues) != 0; }
    // No split takes it, whatever comes before it: it holds nothing a split looks for, or the
    // splits declined it after a line that did not continue (a split takes a line or not by its
    // code, and declines every line after one that continues).
    bool Whole() const { return (bits_ & kWhole) != 0; }
    // All comment from its indentation on: no plain line.
    bool IsCommentLine() const { return (bits_ & kComment) != 0; }
    std::size_t Blanks() const { return bits_ >> 8; }  // at most 255

   private:
    // No kind has all five bits.
    static constexpr std::uint16_t kKind = 0x1F, kWhole = 0x20, kContinues = 0x40, kComment = 0x80, kUnknown = 0x7F;
    std::uint16_t bits_ = kUnknown;
  };
  class TKnownLines {
   public:
    // A pass of n input lines begins; read: the entries may describe them. Returns whether they
    // do (the pass before made n lines and kept them); if not, nothing is known.
    bool Begin(std::size_t n, bool read);
    TKnownLine At(std::size_t i) const { return read_[i]; }
    // What is known of the line made at index made of the pass's output; the lines made before
    // it since the last one kept are not known.
    void Keep(std::size_t made, TKnownLine known) {
      if (made != kept_.size()) kept_.resize(made);
      kept_.push_back(known);
    }
    // The lines made from from to before to were rewritten.
    void Forget(std::size_t from, std::size_t to);
    // Lines went in among the made lines made, one before each index of before (ascending, as
    // the lines stood; made: after the last).
    void Insert(std::size_t made, std::span<const std::size_t> before);
    // The pass ended with made lines; valid: what it kept describes them; added: its steps
    // added lines.
    void End(std::size_t made, bool valid, bool added);
    bool Added() const { return added_; }

   private:
    std::vector<TKnownLine> read_;  // of the input lines of the pass
    std::vector<TKnownLine> kept_;  // of the lines it makes
    bool valid_ = false;
    bool added_ = false;
  };
  TKnownLines Known;
  // What is known of a blank line, or of a line that is all comment and holds no tab, from its
  // text alone; nothing of any other line.
  static TKnownLine LineOfNoCode(std::string_view text);
  // A line known from the pass before that neither the alignment nor the loop step nor a split
  // may change is made from what is known of it (the input line i, text), at the indentation
  // the pass gives it: most lines of the later passes. Returns what is known of the line made;
  // nothing, and nothing done, for any other line.
  TKnownLine MadeKnown(std::size_t i, std::string_view text, TKnownLine known, TLines* spare);
  // The steps the settings leave on, known for the whole pass.
  struct TPassSteps {
    bool Indenting = false;
    bool Aligning = false;
    bool Splitting = false;
    bool Naming = false;
  };
  TPassSteps Steps;

  // Where the pass's own steps begin: the first line after the form description; and whether
  // an Option Explicit stands above the first procedure.
  struct TModuleStart {
    int FormStart = 0;
    bool OptionExplicitFound = false;
  };
  TModuleStart FindModuleStart(const TInputLines& InputLines);

  // Passes 1 and 2 write their lines over the input lines they have read (PassLines.cpp);
  // OutputLines holds meanwhile only the lines not yet put there, and all of them at the end.
  void BeginInPlace(TLines* input, int pass);
  // Room for the lines of a pass of n input lines (Input).
  void MakeRoom(std::size_t n, int pass);
  // Room for the frames of pass 0.
  std::size_t FrameRoom(const TInputLines& input) const;
  // Where the line of the input line read goes in the input's list, after the lines a step put
  // into OutputLines; none when those would overwrite lines still to read.
  TLine* SlotInPlace(std::size_t read) {
    if (!InPlace || (!OutputLines.empty() && !PlaceWaitingLines(read))) return nullptr;
    return &(*InPlace)[Placed++];
  }
  // Puts the waiting lines into place when the lines read before read leave room for them.
  bool PlaceWaitingLines(std::size_t read);
  // The lines the pass has made so far, wherever they stand.
  std::span<TLine> LinesMade();
  // How many lines the pass has made so far: the index of the next.
  std::size_t LinesMadeCount() const { return InPlace ? Placed + OutputLines.size() : OutputLines.size(); }
  // The text of a line put in slot: the one read, taken, or a copy of text.
  void PlaceLine(TLine& slot, std::string& read, bool take, std::string_view text);
  // The lines go into a list of their own for the rest of the pass; unread: the input lines left.
  void LeaveInPlace(std::size_t unread);
  void EndInPlace();
  TLines* InPlace = nullptr;
  std::size_t Placed = 0;

  // The hooks around a line's own processing (pass 0 only); firstPiece is where the pieces of
  // a split line begin in OutputLines.
  void BeforeLineHook(std::string_view p, TStatementKind kind, int Pass);
  void AfterLineHook(std::string_view p, TStatementKind kind, std::optional<std::size_t> firstPiece);
  // Runs the four splits that are on in their order; true when one of them took the line.
  bool SplitLine(const std::string& p, TSplitsOn on);

  // Statement rewriting (Splits.cpp, DimAs.cpp, ForNext.cpp). The splits' comment: where p's
  // comment begins (CommentStart(p)); code: CodeOf(p, comment), found once for every split.
  bool SplitDeclarations(const std::string& p, std::size_t comment, std::string_view code);
  bool SplitConstants(const std::string& p, std::size_t comment, std::string_view code);
  bool SplitSingleLineIf(const std::string& p, std::size_t comment, std::string_view code);
  bool SplitStatements(const std::string& p, std::size_t comment, std::string_view code);
  // statement: the line from its first non-blank character on.
  void GroupDeclaration(std::string_view statement);
  void AlignDeclarations();
  void PushForVariable(std::string_view name);
  std::string_view TopForVariable() const;  // empty when no loop is open
  void PopForVariable();
  // The loop variables of the line's For and Next statements, the Next written by
  // GrpForNextProcessing.
  // comment: where p's comment begins (npos: none), kept up to date; true when the Next was
  // rewritten.
  bool TrackLoops(std::string& p, std::size_t& comment);
  // GrpForNextProcessing writes the names of Next lines: else TrackLoops does nothing.
  bool NamesNexts() const;
  // The loops the statements of code open and close.
  void TrackStatements(std::string_view code);
  // The Next line p written with or without its loop's name; false when it stays as it was.
  // code: p's code, a single Next statement that closes one loop.
  bool RewriteNext(std::string& p, std::string_view code, std::size_t comment);
  // One line per item of a Dim or Const list, each with keyword and the comment.
  bool SplitDeclarationList(const std::string& p, std::size_t comment, std::string_view code, std::string_view keyword,
                            std::string_view commentLead);
  // p continues onto the next line or is continued from the previous one: no split takes it.
  // comment: where p's comment begins (CommentStart(p)).
  bool InContinuation(std::string_view p, std::size_t comment) const;
  // The input line before the current one ends with a line continuation; kept by the pass.
  bool PrevLineContinues = false;

  // Comment layout (Comments.cpp).
  // The indentation of a line that is all comment, which the pass gives it when it makes the
  // line: indent, the code's, where the mode keeps it.
  int CommentLineIndent(int indent) const;
  // p: a line that is all comment (IsCommentLine), at CommentLineIndent.
  void PlaceCommentLine(std::string& p);
  bool CommentLinesRemoved() const;
  // p: a line of code with a comment, which begins at comment (CommentStart(p)).
  void PlaceInLineComment(std::string& p, std::size_t comment);
  // Frames each long enough run of full-line comments of OutputLines from index from on.
  // Returns the indexes, as the lines stood, before which a block line went in.
  std::vector<std::size_t> FrameCommentRuns(std::size_t from);

  // Procedure comment headers (Headers.cpp).
  void InsertSubHeader(std::string_view p, THeaderPosition position, std::size_t at);
  void InsertFunctionHeader(std::string_view p, THeaderPosition position, std::size_t at);
  bool HeaderWanted(const std::vector<std::string>& tmpl, Setting perform, Setting before, Setting after,
                    Setting moduleFilter, THeaderPosition position) const;
  // The template's lines stand among the comment and blank lines next to the procedure line.
  bool HeaderPresent(const std::vector<std::string>& tmpl, THeaderPosition position) const;
  // Calls take with each input line next to the procedure line, nearest first, up to the first
  // that is neither blank nor a comment line.
  template <class Take>
  void ForEachHeaderNeighbour(THeaderPosition position, Take take) const;
  // The two templates, made ready at their first header and kept while they stay the same.
  THeaderTemplate SubHeader;
  THeaderTemplate FunctionHeader;

  // Blank-line rules (BlankLines.cpp).
  // GrpBlankLines drops blank input lines: else BlankLineFilter keeps every line.
  bool BlankLinesDropped() const;
  // False for a line to drop: a blank one, unless a comment ending with « _» goes on onto it
  // (without it the line after would be). Read at every line of the pass: inline.
  bool BlankLineFilter(std::string_view p) const { return PrevLineContinues || BlanksAtStart(p) != p.size(); }
  void AppendBlankLines(int n);
  void AppendBlankLinesBefore(TStatementKind kind);
  void AppendBlankLinesAfter(TStatementKind kind);

  // Spelling check of one line (pass 0): its literals, then its comment.
  void SpellCheckLine(std::string& p);
  void SpellCheckLiterals(std::string& p);
  void SpellCheckComment(std::string& p);
  // Sets SpellChanged and, on Cancel Spellcheck, SpellCancelled.
  void CheckText(const std::string& context, std::string& text);
  // Where the line under check stands, for the spelling dialog.
  std::string ModuleName;
  int LineNumber = 0;
  // The dictionary's problems are said at the first check of a run.
  bool SpellProblemTold = false;

  // Per-pass state. The input of the pass, the current line's index in it and the first line
  // after the form description.
  const TInputLines* Input = nullptr;
  int InputLine = 0;
  int InputStart = 0;
  std::vector<std::string> ForStack;
  // A Next is rewritten into this and swapped with the line, whose storage serves the next one.
  std::string NextText;
  // The pieces a split takes its line into, kept from line to line for their storage.
  std::vector<std::string_view> SplitPieces;
  int DimGroupCount = 0;
  int DimAsColumn = 0;
  int PrevIndent = 0;
  // The blank lines the before-line hook appended for the current line, which stand directly
  // before it: a comment moved to the line before goes above them.
  std::size_t BlankLinesBefore = 0;
};

}  // namespace tidemark
