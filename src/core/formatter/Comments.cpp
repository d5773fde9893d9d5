// Comment layout: the column of full-line comments, the place of in-line comments, and the
// block lines that frame a long run of full-line comments.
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
      Append(Comment(PrevIndent, text), NewChangedMark());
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

void TVBSrcFormatter::FrameCommentRun() {
  if (!Checked(Setting::SingleLineCommentBlocks) || CommentRun < Number(Setting::SingleLineCommentGroupQty)) return;
  // A closing line after a comment that ends with « _» would be the comment's next line, and
  // the line that was that would become code.
  if (PrevLineContinues) return;

  std::string block = Comment(PrevIndent, RepeatText(Settings.Text(Setting::SingleLineCommentBlockCharacters),
                                                     Number(Setting::SingleLineCommentBlockCharacterTotal)));
  // Only the run's last line is looked at: a run that already ends with this block line was
  // framed by an earlier run of the program.
  if (Trim(block) == Trim(PrevLine)) return;
  PlaceCommentLine(block);

  // The closing line follows whatever was already appended for the line that ends the run.
  Append(block, NewChangedMark());
  OutputLines.insert(OutputLines.begin() + static_cast<std::ptrdiff_t>(CommentRunStart),
                     TLine{std::move(block), NewChangedMark()});
}

}  // namespace tidemark
