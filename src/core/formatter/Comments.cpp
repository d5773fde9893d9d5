// Comment layout: the column of full-line comments, the place of in-line comments, and the
// block lines that frame a long run of full-line comments.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "formatter/StatementParts.h"
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "text/Literals.h"

namespace tidemark {

namespace {

// Items of GrpSingleLineComments.
enum : int { kSingleLeaveAsIs, kSingleFixedColumn, kSinglePriorIndent, kSingleNextIndent, kSingleRemove };
// Items of GrpInLineComments.
enum : int { kInLineLeaveAsIs, kInLineFixedColumn, kInLineToTheRight, kInLineRemove };
// Items of GrpInLineCommentsFixedColUnavail.
enum : int { kUnavailToTheRight, kUnavailPreviousLine, kUnavailNextLine, kUnavailRemove };

std::string Comment(int blanks, std::string_view text) {
  const std::size_t n = static_cast<std::size_t>(blanks > 0 ? blanks : 0);
  std::string line;
  line.reserve(n + 1 + text.size());
  return line.append(n, ' ').append(1, '\'').append(text);
}

}  // namespace

bool TVBSrcFormatter::CommentLinesRemoved() const { return Number(Setting::GrpSingleLineComments) == kSingleRemove; }

int TVBSrcFormatter::CommentLineIndent(int indent) const {
  switch (Number(Setting::GrpSingleLineComments)) {
    case kSingleFixedColumn: return Number(Setting::SingleLineCommentColumn);
    case kSinglePriorIndent: return PrevIndent;
    case kSingleNextIndent: return IndentLevel;
    default: return indent;  // "Leave As Is", "Remove", or no item chosen
  }
}

void TVBSrcFormatter::PlaceCommentLine(std::string& p) {
  // A comment that goes on onto the next line stays: without it that line would be code.
  if (Number(Setting::GrpSingleLineComments) == kSingleRemove && !ContinuesLine(p)) p.clear();
}

void TVBSrcFormatter::PlaceInLineComment(std::string& p, std::size_t comment) {
  const int mode = Number(Setting::GrpInLineComments);
  if (mode != kInLineFixedColumn && mode != kInLineToTheRight && mode != kInLineRemove) return;

  // A comment that goes on onto the next line keeps its place at the end of its line: removed,
  // or moved to the line before, it would no longer comment that line out.
  const auto continues = [&] { return ContinuesLine(p, comment); };
  const std::string_view line = p;
  const std::size_t length = LengthBeforeBlanks(line.substr(0, comment));  // the code, a prefix of p
  const std::string_view text = line.substr(comment + 1);
  // The code, blanks and the comment, in p's own storage: commentText is a part of text, and
  // what stands between the code and it becomes the blanks and the apostrophe. A line placed
  // by an earlier pass keeps its length, and nothing moves.
  const auto codeThenComment = [&](int blanks, std::string_view commentText) {
    const std::size_t from = commentText.empty() ? comment + 1 : static_cast<std::size_t>(commentText.data() - p.data());
    const std::size_t n = static_cast<std::size_t>(blanks > 0 ? blanks : 0);
    // Most lines of the later passes stand as an earlier one placed them.
    if (comment == length + n && from == comment + 1 && p.size() == from + commentText.size()) return;
    p.resize(from + commentText.size());
    p.replace(length, from - length, n + 1, ' ');
    p[length + n] = '\'';
  };
  if (mode == kInLineRemove) {
    if (!continues()) p.resize(length);
    return;
  }
  if (mode == kInLineToTheRight) {
    codeThenComment(Number(Setting::InLineCommentsIndent), text);
    return;
  }

  const int column = Number(Setting::InLineCommentsFixedColumn);
  if (static_cast<int>(length) <= column) {
    codeThenComment(column - static_cast<int>(length), TrimView(text));
    return;
  }
  switch (Number(Setting::GrpInLineCommentsFixedColUnavail)) {
    case kUnavailToTheRight:
      codeThenComment(Number(Setting::InLineCommentsUnavailColIndent), text);
      break;
    case kUnavailPreviousLine:
      if (PrevLineContinues || continues()) break;  // a comment line there would end the continued statement
      Rewritten = true;
      OutputLines.insert(OutputLines.end() - static_cast<std::ptrdiff_t>(BlankLinesBefore),
                         TLine{Comment(PrevIndent, text), NewChangedMark()});
      p.resize(length);
      break;
    case kUnavailNextLine:
      Rewritten = true;
      Append(std::string(line.substr(0, length)), NewChangedMark());
      p = Comment(PrevIndent, text);
      break;
    case kUnavailRemove:
      if (!continues()) p.resize(length);
      break;
    default:
      break;
  }
}

std::vector<std::size_t> TVBSrcFormatter::FrameCommentRuns(std::size_t from) {
  if (!Checked(Setting::SingleLineCommentBlocks)) return {};
  const auto qty = static_cast<std::size_t>(std::max(Number(Setting::SingleLineCommentGroupQty), 1));
  // The block text is made for the first run long enough: most modules have none.
  std::optional<std::string> blockText;
  bool blockTabs = false;
  const auto isComment = [](const std::string& line) {
    const std::string_view t = TrimLeftView(line);
    return !t.empty() && t.front() == '\'';
  };

  struct TFrame {
    std::size_t start, end;  // the run's lines
    std::string block;
  };
  std::vector<TFrame> frames;
  // A run long enough holds one of every qty lines: only those are looked at, and the lines
  // around one that is a comment. A run must start at from or after, and a line must follow.
  const std::size_t size = OutputLines.size();
  for (std::size_t i = from; i + qty < size;) {
    const std::size_t probe = i + qty - 1;
    if (!isComment(OutputLines[probe].Text)) {
      i = probe + 1;
      continue;
    }
    std::size_t start = probe;
    while (start > i && isComment(OutputLines[start - 1].Text)) --start;
    std::size_t end = probe + 1;
    while (end < size && isComment(OutputLines[end].Text)) ++end;
    i = end;
    if (end == size || end - start < qty) continue;
    const std::string& last = OutputLines[end - 1].Text;
    if (!blockText) {
      blockText = RepeatText(Settings.Text(Setting::SingleLineCommentBlockCharacters),
                             Number(Setting::SingleLineCommentBlockCharacterTotal));
      // Tabs among the block characters are expanded as the next run expands them, so that it
      // knows the frame for its own; without one the block line is as built.
      blockTabs = blockText->find('\t') != std::string::npos;
    }
    std::string block = Comment(LeadingBlanks(last), *blockText);
    if (blockTabs) block = NormalizeLine(block, Run.TabWidth);
    // Only the run's last line is looked at: a run that already ends with this block line was
    // framed by an earlier run of the program. Nothing goes after a line that goes on on the
    // next one.
    if (TrimView(block) != TrimView(last) && !ContinuesLine(last) &&
        !(start > 0 && ContinuesLine(OutputLines[start - 1].Text))) {
      frames.push_back({start, end, std::move(block)});
    }
  }
  if (frames.empty()) return {};

  // The lines move down in place, from the last, to make room for two block lines a frame.
  const auto line = [this](std::size_t k) { return OutputLines.begin() + static_cast<std::ptrdiff_t>(k); };
  std::size_t unmoved = OutputLines.size();
  // Grown by just the frames where the pass left too little room: the list is not doubled.
  OutputLines.reserve(unmoved + 2 * frames.size());
  OutputLines.resize(unmoved + 2 * frames.size());
  auto to = OutputLines.end();
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    to = std::move_backward(line(frame->end), line(unmoved), to);
    *--to = TLine{frame->block, NewChangedMark()};
    to = std::move_backward(line(frame->start), line(frame->end), to);
    *--to = TLine{std::move(frame->block), NewChangedMark()};
    unmoved = frame->start;
  }
  std::vector<std::size_t> before;
  before.reserve(2 * frames.size());
  for (const TFrame& frame : frames) {
    before.push_back(frame.start);
    before.push_back(frame.end);
  }
  return before;
}

}  // namespace tidemark
