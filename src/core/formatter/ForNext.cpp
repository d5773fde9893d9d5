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

void TVBSrcFormatter::PushForVariable(std::string_view name) { ForStack.emplace_back(name); }

std::string_view TVBSrcFormatter::TopForVariable() const {
  return ForStack.empty() ? std::string_view() : std::string_view(ForStack.back());
}

void TVBSrcFormatter::PopForVariable() {
  if (!ForStack.empty()) ForStack.pop_back();
}

bool TVBSrcFormatter::NamesNexts() const {
  const int mode = Number(Setting::GrpForNextProcessing);
  return mode == kForNextAddName || mode == kForNextRemoveName;
}

void TVBSrcFormatter::TrackStatements(std::string_view code) {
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
}

bool TVBSrcFormatter::TrackLoops(std::string& p, std::size_t& comment) {
  // The stack is read only to name a Next, which the other modes never rewrite.
  if (!NamesNexts()) return false;
  const std::string_view code = TrimView(std::string_view(p).substr(0, comment));
  // Code without a statement colon is one statement (most lines), and only such a Next that
  // closes one loop is rewritten: the names of «Next j, i» and the statements after «Next i:»
  // must stay.
  if (code.find(':') != std::string_view::npos && StatementColon(code, 0) != std::string_view::npos) {
    TrackStatements(code);
    return false;
  }
  if (IsForStatement(code)) {
    PushForVariable(ForVariable(code));
    return false;
  }
  if (!IsNextStatement(code)) return false;
  // p is a Next as its code is unless a comment follows (« Next'x » is none).
  const int closed = LoopsClosedBy(code);
  // A rewritten Next closes the loops its new text names.
  if (closed == 1 && (comment == std::string::npos || IsNextStatement(p)) && RewriteNext(p, code, comment)) {
    comment = CommentStart(p);
    TrackStatements(TrimView(std::string_view(p).substr(0, comment)));
    return true;
  }
  for (int k = closed; k > 0; --k) PopForVariable();
  return false;
}

bool TVBSrcFormatter::RewriteNext(std::string& p, std::string_view code, std::size_t comment) {
  const int mode = Number(Setting::GrpForNextProcessing);
  // A name the Next already has is replaced only by the same name: a different one means the
  // stack does not know this loop (For Each, a For without « = »), and renaming it would
  // break the program.
  std::string_view name;
  if (mode == kForNextAddName) {
    name = TrimView(code.substr(4));
    const std::string_view top = TopForVariable();
    if (name.empty() || SameText(name, top)) name = top;
  }
  // Its indentation, the Next with its name, four blanks and the comment; most lines of the
  // later passes have it already, and are compared where they lie.
  const std::string_view line = p;
  const std::string_view text = comment == std::string::npos ? std::string_view() : line.substr(comment);
  const std::size_t indent = BlanksAtStart(line);
  const std::string_view head = mode == kForNextRemoveName ? "Next" : "Next ";
  const std::size_t size = indent + head.size() + name.size() + 4 + text.size();
  if (size == line.size()) {
    std::string_view rest = line.substr(indent);
    const auto takes = [&rest](std::string_view piece) {
      if (!rest.starts_with(piece)) return false;
      rest.remove_prefix(piece.size());
      return true;
    };
    if (takes(head) && takes(name) && takes("    ") && rest == text) return false;
  }
  NextText.assign(indent, ' ').append(head).append(name).append("    ").append(text);
  p.swap(NextText);
  return true;
}

}  // namespace tidemark
