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

std::string TVBSrcFormatter::TopForVariable() const { return ForStack.empty() ? std::string() : ForStack.back(); }

void TVBSrcFormatter::PopForVariable() {
  if (!ForStack.empty()) ForStack.pop_back();
}

bool TVBSrcFormatter::TrackLoops(std::string& p, std::size_t& comment) {
  bool rewritten = false;
  if (IsNextStatement(p)) {
    const std::string before = p;
    RewriteNext(p);
    rewritten = p != before;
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

void TVBSrcFormatter::RewriteNext(std::string& p) {
  const TLoopCount loops = CountLoops(p);
  const int mode = Number(Setting::GrpForNextProcessing);
  if (mode != kForNextAddName && mode != kForNextRemoveName) return;
  // Only a Next that closes one loop and stands alone is rewritten: the names of «Next j, i»
  // and the statements after «Next i:» must stay.
  const std::string_view code = CodeOf(p);
  if (loops.closed != 1 || StatementColon(code, 0) != std::string_view::npos) return;

  std::string comment;
  if (CommentPos(p) > 0) comment.append("'").append(CommentText(p));
  const std::string indent = Spaces(LeadingBlanks(p));
  if (mode == kForNextRemoveName) {
    p = indent + "Next    " + comment;
    return;
  }
  // A name the Next already has is replaced only by the same name: a different one means the
  // stack does not know this loop (For Each, a For without « = »), and renaming it would
  // break the program.
  std::string name = Trim(code.substr(4));
  const std::string top = TopForVariable();
  if (name.empty() || SameText(name, top)) name = top;
  p = indent + "Next " + name + "    " + comment;
}

}  // namespace tidemark
