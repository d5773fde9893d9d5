// Comment layout: the column of full-line comments, the place of in-line comments, and the
// block lines that frame a long run of full-line comments.
#include <algorithm>
#include <iterator>
#include <utility>

#include "formatter/StatementParts.h"
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"

namespace tidemark {

namespace {

// Items of GrpSingleLineComments.
enum : int { kSingleLeaveAsIs, kSingleFixedColumn, kSinglePriorIndent, kSingleNextIndent, kSingleRemove };
// Items of GrpInLineComments.
enum : int { kInLineLeaveAsIs, kInLineFixedColumn, kInLineToTheRight, kInLineRemove };
// Items of GrpInLineCommentsFixedColUnavail.
enum : int { kUnavailToTheRight, kUnavailPreviousLine, kUnavailNextLine, kUnavailRemove };

std::string Comment(int blanks, std::string_view text) { return Spaces(blanks) + '\'' + std::string(text); }

}  // namespace

bool TVBSrcFormatter::CommentLinesRemoved() const { return Number(Setting::GrpSingleLineComments) == kSingleRemove; }

void TVBSrcFormatter::PlaceCommentLine(std::string& p) {
  if (!IsCommentLine(p)) return;
  int n = 0;
  switch (Number(Setting::GrpSingleLineComments)) {
    case kSingleFixedColumn: n = Number(Setting::SingleLineCommentColumn); break;
    case kSinglePriorIndent: n = PrevIndent; break;
    case kSingleNextIndent: n = IndentLevel; break;
    case kSingleRemove:
      // A comment that goes on onto the next line stays: without it that line would be code.
      if (!ContinuesLine(p)) p.clear();
      return;
    default: return;  // "Leave As Is", or no item chosen
  }
  p = Spaces(n) + TrimLeft(p);
}

void TVBSrcFormatter::PlaceInLineComment(std::string& p) {
  if (CommentPos(p) == 0 || IsCommentLine(p)) return;
  const int mode = Number(Setting::GrpInLineComments);
  if (mode != kInLineFixedColumn && mode != kInLineToTheRight && mode != kInLineRemove) return;

  // A comment that goes on onto the next line keeps its place at the end of its line: removed,
  // or moved to the line before, it would no longer comment that line out.
  const bool continues = ContinuesLine(p);
  std::string code = StripComment(p);
  const std::string text = CommentText(p);
  if (mode == kInLineRemove) {
    if (!continues) p = std::move(code);
    return;
  }
  if (mode == kInLineToTheRight) {
    p = code + Comment(Number(Setting::InLineCommentsIndent), text);
    return;
  }

  const int length = static_cast<int>(code.size());
  const int column = Number(Setting::InLineCommentsFixedColumn);
  if (length <= column) {
    p = code + Comment(column - length, Trim(text));
    return;
  }
  switch (Number(Setting::GrpInLineCommentsFixedColUnavail)) {
    case kUnavailToTheRight:
      p = code + Comment(Number(Setting::InLineCommentsUnavailColIndent), text);
      break;
    case kUnavailPreviousLine:
      if (PrevLineContinues || continues) break;  // a comment line there would end the continued statement
      Rewritten = true;
      OutputLines.insert(OutputLines.end() - static_cast<std::ptrdiff_t>(BlankLinesBefore),
                         TLine{Comment(PrevIndent, text), NewChangedMark()});
      p = std::move(code);
      break;
    case kUnavailNextLine:
      Rewritten = true;
      Append(std::move(code), NewChangedMark());
      p = Comment(PrevIndent, text);
      break;
    case kUnavailRemove:
      if (!continues) p = std::move(code);
      break;
    default:
      break;
  }
}

void TVBSrcFormatter::FrameCommentRuns(std::size_t from) {
  if (!Checked(Setting::SingleLineCommentBlocks)) return;
  const auto qty = static_cast<std::size_t>(std::max(Number(Setting::SingleLineCommentGroupQty), 1));
  const std::string blockText =
      RepeatText(Settings.Text(Setting::SingleLineCommentBlockCharacters), Number(Setting::SingleLineCommentBlockCharacterTotal));
  const auto isComment = [](const std::string& line) {
    const std::string_view t = TrimLeftView(line);
    return !t.empty() && t.front() == '\'';
  };

  // The lines are moved into a new list from the first frame on; most passes make none.
  TLines framed;
  bool framing = false;
  for (std::size_t i = from; i < OutputLines.size();) {
    if (!isComment(OutputLines[i].Text)) {
      if (framing) framed.push_back(std::move(OutputLines[i]));
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < OutputLines.size() && isComment(OutputLines[end].Text)) ++end;
    const std::string& last = OutputLines[end - 1].Text;
    std::string block = Comment(LeadingBlanks(last), blockText);
    // Only a following line closes a run, and only the run's last line is looked at: a run that
    // already ends with this block line was framed by an earlier run of the program. Nothing
    // goes after a line that goes on on the next one.
    const bool frame = end < OutputLines.size() && end - i >= qty && Trim(block) != Trim(last) &&
                       !ContinuesLine(last) && !(i > 0 && ContinuesLine(OutputLines[i - 1].Text));
    if (frame && !framing) {
      framing = true;
      framed.reserve(OutputLines.size() + 2 * (OutputLines.size() - i) / qty);
      std::move(OutputLines.begin(), OutputLines.begin() + static_cast<std::ptrdiff_t>(i), std::back_inserter(framed));
    }
    if (!framing) {
      i = end;
      continue;
    }
    if (frame) framed.push_back(TLine{block, NewChangedMark()});
    for (; i < end; ++i) framed.push_back(std::move(OutputLines[i]));
    if (frame) framed.push_back(TLine{std::move(block), NewChangedMark()});
  }
  if (framing) OutputLines = std::move(framed);
}

}  // namespace tidemark
