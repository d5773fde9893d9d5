// The four splits of a line: one declaration, one constant or one statement per line, and the
// single-line If turned into a block If. Each leaves a line whole (returns false) where taking
// it apart would change what the program does; the next pass indents the pieces.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "formatter/StatementParts.h"
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "text/Declarations.h"
#include "text/HoldsAnyOf.h"
#include "text/Literals.h"

namespace tidemark {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kDeclarationCommentLead = "    '";
constexpr std::string_view kCommentLead = "     '";

// The line's in-line comment, to be repeated on every piece: the lead and the text after the
// apostrophe; both empty when the line has none.
struct TCommentSuffix {
  std::string_view Lead;
  std::string_view Text;
};

// comment: where p's comment begins (CommentStart(p)).
TCommentSuffix CommentSuffix(std::string_view p, std::size_t comment, std::string_view lead) {
  if (comment == npos) return {};
  return {lead, p.substr(comment + 1)};
}

// A piece's line, made in one allocation. Most pieces have no comment: its two parts are empty.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string line;
  line.reserve(size);
  for (const std::string_view part : parts) {
    if (!part.empty()) line.append(part);
  }
  return line;
}

// A piece's line joined straight into its slot of the list, not into a line moved there.
void AppendPiece(TLines& out, std::initializer_list<std::string_view> parts) {
  struct TJoined {
    std::initializer_list<std::string_view> parts;
    operator TLine() const { return TLine{Joined(parts), NewChangedMark()}; }
  };
  out.emplace_back(TJoined{parts});
}

// What the code of a line holds that its pieces' tests look for: no piece of code without a
// colon has a label, and none of code without an underscore goes on on the next line. Most
// lines hold neither, and one look at the code spares a test of every piece.
struct TCodeHolds {
  explicit TCodeHolds(std::string_view code)
      : Colon(code.find(':') != npos), Underscore(code.find('_') != npos) {}
  bool Colon;
  bool Underscore;
};

// A Then or Else part that cannot stand on a line of its own: a leading line number (an
// implied GoTo) would become a line label, so would a leading «Name:», a leading colon would
// leave an empty statement, a trailing « _» would join the next line to it, a ! at either
// end reads otherwise away from its neighbour («Then!If», «n!Else!Else»), and a part that
// begins with a second Then leaves unclear which If an Else inside it belongs to.
// holds: what the code the part is taken from holds.
bool MustStayInIf(std::string_view part, TCodeHolds holds) {
  const std::string_view t = TrimView(part);
  return BeginsWithLineNumber(t) || (holds.Colon && LabelColon(t) != npos) ||
         (!t.empty() && (t[0] == ':' || t[0] == '!' || t.back() == '!')) || (holds.Underscore && ContinuesCode(t)) ||
         BeginsWithWholeWord(t, "THEN");
}

// A piece before the last that ends with « _» would take the next piece's line into it.
// code: what the pieces are taken from.
bool AnyButTheLastContinues(const std::vector<std::string_view>& pieces, std::string_view code) {
  return TCodeHolds(code).Underscore &&
         std::any_of(pieces.begin(), pieces.end() - 1, [](std::string_view piece) { return ContinuesCode(piece); });
}

// The Else of the If whose Then part starts at from. An If nested in the Then part takes the
// Else that follows it first, as Visual Basic reads «If a Then If b Then c Else d».
// The If at code[at] begins a statement: it opens the part that starts at from, or follows a
// colon, a Then or an Else.
bool BeginsStatement(std::string_view code, std::size_t from, std::size_t at) {
  const std::string_view before = TrimRightView(code.substr(from, at - from));
  if (before.empty() || before.back() == ':') return true;
  for (const std::string_view word : {std::string_view("THEN"), std::string_view("ELSE")}) {
    if (before.size() >= word.size() && FindWord(before, word, before.size() - word.size()) != npos) return true;
  }
  return false;
}

// The Else at code[at] follows the word Case: «Case Else» is a statement of its own.
bool OfCaseElse(std::string_view code, std::size_t at) {
  const std::string_view before = TrimRightView(code.substr(0, at));
  return before.size() >= 4 && FindWord(before, "CASE", before.size() - 4) != npos;
}

std::size_t OwnElse(std::string_view code, std::size_t from) {
  int nested = 0;
  // Each word is searched for again only once at has passed it: at always stands just past a
  // word found, where the scans from before it also pass. Most parts hold no Else, and need
  // no search for an If.
  std::size_t nextElse = FindWord(code, "ELSE", from);
  if (nextElse == npos) return npos;
  std::size_t nextIf = FindWord(code, "IF", from);
  for (std::size_t at = from;;) {
    if (nextIf != npos && nextIf < at) nextIf = FindWord(code, "IF", at);
    if (nextElse != npos && nextElse < at) nextElse = FindWord(code, "ELSE", at);
    if (nextElse == npos) return npos;
    if (nextElse < nextIf && OfCaseElse(code, nextElse)) {
      at = nextElse + 4;
    } else if (nextIf < nextElse) {
      // Only an If that begins a statement and has its Then before the Else takes it.
      if (BeginsStatement(code, from, nextIf) && FindWord(code, "THEN", nextIf + 2) < nextElse) ++nested;
      at = nextIf + 2;
    } else if (nested > 0) {
      --nested;
      at = nextElse + 4;
    } else {
      return nextElse;
    }
  }
}

}  // namespace

bool TVBSrcFormatter::SplitLine(const std::string& p, TSplitsOn on) {
  // Each split is tried only where the line has what it needs: a comma (and a declaration
  // word), an I to begin an If, a colon. Most lines have none of them and are told so without
  // looking for their comment.
  // One read of the line tells its commas, colons and apostrophes, as MaySplit would.
  const std::string_view t = TrimLeftView(p);
  if (t.empty() || t[0] == '\'') return false;
  const unsigned holds = WhichOf<',', ':', '\''>(t);
  const bool maybeIf = on.Ifs && (t[0] | 0x20) == 'i';
  const bool comma = on.Lists && (holds & 1u) != 0;
  const bool colon = on.Statements && (holds & 2u) != 0;
  if (!maybeIf && !comma && !colon) return false;
  // The line's comment and code, found once for every split. The code holds no comment, so
  // the If and statement tests read it as they would read the line; the colon may have been
  // the comment's.
  const std::size_t comment = (holds & 4u) != 0 ? CommentStart(p) : npos;
  const std::string_view code = CodeOf(p, comment);
  // A list is a declaration with a comma anywhere, in its comment too: a line whose commas
  // all stand in its comment is written back whole.
  const TDeclarationKind declares = comma ? DeclarationHeadOf(code).Kind : TDeclarationKind::None;
  // A split that declines its line (an If split of a line that only looks like an If, say)
  // leaves it to the splits after it.
  return (declares == TDeclarationKind::Variables && Checked(Setting::MultiVarSplit) && SplitDeclarations(p, comment, code)) ||
         (declares == TDeclarationKind::Constants && Checked(Setting::MultiConstSplit) && SplitConstants(p, comment, code)) ||
         (maybeIf && IsSingleLineIfCode(code) && SplitSingleLineIf(p, comment, code)) ||
         (colon && code.find(':') != npos && IsMultiStatementCode(code) && SplitStatements(p, comment, code));
}

bool TVBSrcFormatter::InContinuation(std::string_view p, std::size_t comment) const {
  return PrevLineContinues || ContinuesLine(p, comment);
}

bool TVBSrcFormatter::SplitDeclarations(const std::string& p, std::size_t comment, std::string_view code) {
  std::string_view keyword;
  if (StartsWithUpper(code, "DIM ")) keyword = "Dim ";
  if (StartsWithUpper(code, "REDIM ")) keyword = "Redim ";
  if (StartsWithUpper(code, "GLOBAL ")) keyword = "Global ";
  if (StartsWithUpper(code, "STATIC ")) keyword = "Static ";
  // Preserve belongs to every item of «ReDim Preserve a(5), b(5)»; the pieces would keep it
  // only on the first.
  if (keyword == "Redim " && StartsWithUpper(TrimLeftView(code.substr(6)), "PRESERVE ")) return false;
  return SplitDeclarationList(p, comment, code, keyword, kDeclarationCommentLead);
}

bool TVBSrcFormatter::SplitConstants(const std::string& p, std::size_t comment, std::string_view code) {
  std::string_view keyword;
  if (StartsWithUpper(code, "CONST ")) keyword = "Const ";
  if (StartsWithUpper(code, "GLOBAL CONST ")) keyword = "Global Const ";
  return SplitDeclarationList(p, comment, code, keyword, kCommentLead);
}

bool TVBSrcFormatter::SplitDeclarationList(const std::string& p, std::size_t comment, std::string_view code,
                                           std::string_view keyword, std::string_view commentLead) {
  if (keyword.empty()) return false;
  if (InContinuation(p, comment)) return false;
  const TCommentSuffix suffix = CommentSuffix(p, comment, commentLead);
  const std::string_view rest = code.substr(std::min(keyword.size(), code.size()));
  std::vector<std::string_view>& items = SplitPieces;
  items.clear();
  std::size_t start = 0;
  // The list ends where the next statement of the line begins: the commas of «Dim a: Print 1, 2»
  // after the colon are not the list's.
  const std::size_t end = StatementColon(rest, 0);
  for (std::size_t comma = ListComma(rest, 0); comma < end; comma = ListComma(rest, start)) {
    items.push_back(TrimView(rest.substr(start, comma - start)));
    start = comma + 1;
  }
  items.push_back(TrimView(rest.substr(start)));

  // One declaration and more statements: the statement split takes the line.
  if (items.size() == 1 && end != npos) return false;
  if (items.size() == 1) {
    // Nothing separates (the commas stand in the comment, between parentheses or in a
    // literal): the line is written back whole at its own indentation, so that it keeps its
    // place in its block in every pass.
    const std::string_view indentation = std::string_view(p).substr(0, BlanksAtStart(p));
    AppendPiece(OutputLines, {indentation, keyword, items.front(), suffix.Lead, suffix.Text});
    return true;
  }
  if (AnyButTheLastContinues(items, rest)) return false;
  Rewritten = true;
  for (const std::string_view item : items) AppendPiece(OutputLines, {keyword, item, suffix.Lead, suffix.Text});
  return true;
}

bool TVBSrcFormatter::SplitSingleLineIf(const std::string& p, std::size_t comment, std::string_view code) {
  if (InContinuation(p, comment)) return false;
  // SplitLine has asked IsSingleLineIfCode of this code.
  const std::size_t then = SingleLineIfCodeThen(code);
  if (then == npos) return false;
  std::size_t body = then + 4;
  if (body < code.size() && code[body] == ' ') ++body;
  const std::size_t elseAt = OwnElse(code, body);
  const std::string_view thenPart = code.substr(body, elseAt == npos ? npos : elseAt - body);
  std::string_view elsePart;
  if (elseAt != npos) {
    std::size_t after = elseAt + 4;
    if (after < code.size() && code[after] == ' ') ++after;
    elsePart = code.substr(after);
  }
  const TCodeHolds holds(code);
  if (MustStayInIf(thenPart, holds) || (elseAt != npos && MustStayInIf(elsePart, holds))) return false;
  // An Else that no If of the Else part takes («If a Then b Else c Else d») is not code the
  // language reads one way: the line stays as it is.
  if (elseAt != npos && OwnElse(code, static_cast<std::size_t>(elsePart.data() - code.data())) != npos) return false;

  Rewritten = true;
  // The keywords in the form the indentation recognises, whatever case the line had.
  const TCommentSuffix suffix = CommentSuffix(p, comment, kCommentLead);
  AppendPiece(OutputLines, {"If", code.substr(2, then - 2), "Then ", suffix.Lead, suffix.Text});
  AppendPiece(OutputLines, {thenPart});
  if (elseAt != npos) {
    AppendPiece(OutputLines, {"Else"});
    AppendPiece(OutputLines, {elsePart});
  }
  AppendPiece(OutputLines, {"End If"});
  return true;
}

bool TVBSrcFormatter::SplitStatements(const std::string& p, std::size_t comment, std::string_view code) {
  if (InContinuation(p, comment)) return false;
  if (SingleLineIfThen(code) != npos) return false;
  std::vector<std::string_view>& pieces = SplitPieces;
  pieces.clear();
  std::size_t start = 0;
  if (const std::size_t label = LabelColon(code); label != npos) {
    pieces.emplace_back(code.substr(0, label + 1));
    start = label + 1;
  }
  // A single-line If takes the rest of the line with it: its colons are its own. So does a Rem,
  // whose text runs to the end of the line.
  ForEachStatement(code.substr(start), [&](std::string_view piece) { pieces.push_back(TrimView(piece)); });
  if (pieces.size() < 2) return false;
  // A piece that begins with a number would begin its own line with a line label.
  if (std::any_of(pieces.begin() + 1, pieces.end(), [](std::string_view piece) { return BeginsWithLineNumber(piece); }) ||
      AnyButTheLastContinues(pieces, code)) {
    return false;
  }

  Rewritten = true;
  const TCommentSuffix suffix = CommentSuffix(p, comment, kCommentLead);
  for (const std::string_view piece : pieces) AppendPiece(OutputLines, {piece, suffix.Lead, suffix.Text});
  return true;
}

}  // namespace tidemark
