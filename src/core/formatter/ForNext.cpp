// The loop variables of For and Next: the stack of open loops, and the Next line written with
// or without the name of the loop it closes.
#include "formatter/StatementParts.h"
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "text/Literals.h"

namespace tidemark {

namespace {

// Items of GrpForNextProcessing.
enum : int { kForNextIgnore, kForNextAddName, kForNextRemoveName };

}  // namespace

void TVBSrcFormatter::PushForVariable(const std::string& name) { ForStack.push_back(name); }

std::string_view TVBSrcFormatter::TopForVariable() const {
  return ForStack.empty() ? std::string_view() : std::string_view(ForStack.back());
}

void TVBSrcFormatter::PopForVariable() {
  if (!ForStack.empty()) ForStack.pop_back();
}

bool TVBSrcFormatter::TrackLoops(std::string& p, std::size_t& comment) {
  bool rewritten = false;
  if (IsNextStatement(p) && RewriteNext(p, comment)) {
    rewritten = true;
    comment = CommentStart(p);
  }
  const std::string_view code = TrimView(std::string_view(p).substr(0, comment));
  // Every For of the line opens a loop and every Next closes what it names, in the order they
  // stand: a For after a colon is known to its Next, and a loop opened and closed on one line
  // leaves the stack as it was. The statements of a single-line If never move it: the If is
  // one statement.
  ForEachStatement(code, [this](std::string_view statement) {
    if (IsForStatement(statement)) {
      PushForVariable(ForVariable(statement));
    } else if (IsNextStatement(statement)) {
      for (int k = LoopsClosedBy(statement); k > 0; --k) PopForVariable();
    }
  });
  return rewritten;
}

bool TVBSrcFormatter::RewriteNext(std::string& p, std::size_t comment) {
  const int mode = Number(Setting::GrpForNextProcessing);
  if (mode != kForNextAddName && mode != kForNextRemoveName) return false;
  // Only a Next that closes one loop and stands alone is rewritten: the names of «Next j, i»
  // and the statements after «Next i:» must stay. Code without a statement colon is one
  // statement, so the loops it closes are those of the Next alone.
  const std::string_view line = p;
  const std::string_view code = TrimView(line.substr(0, comment));
  if (StatementColon(code, 0) != std::string_view::npos || !IsNextStatement(code) || LoopsClosedBy(code) != 1) {
    return false;
  }

  // A name the Next already has is replaced only by the same name: a different one means the
  // stack does not know this loop (For Each, a For without « = »), and renaming it would
  // break the program.
  std::string_view name;
  if (mode == kForNextAddName) {
    name = TrimView(code.substr(4));
    const std::string_view top = TopForVariable();
    if (name.empty() || SameText(name, top)) name = top;
  }
  // The line built beside p, in one piece: its indentation, the Next with its name, four
  // blanks and the comment.
  const std::string_view text = comment == std::string::npos ? std::string_view() : line.substr(comment);
  const std::size_t indent = BlanksAtStart(line);
  std::string next;
  next.reserve(indent + 9 + name.size() + text.size());
  next.append(indent, ' ').append(mode == kForNextRemoveName ? "Next" : "Next ").append(name).append("    ").append(text);
  if (next == p) return false;
  p.swap(next);
  return true;
}

}  // namespace tidemark
