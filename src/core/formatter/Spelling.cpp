// The spelling step of pass 0: the literals of a line, then its comment, each handed to the
// spelling checker; corrections are written back into the line.
#include <algorithm>

#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "spell/SpellChecker.h"
#include "text/Literals.h"

namespace tidemark {

void TVBSrcFormatter::SpellCheckLine(std::string& p) {
  if (!Spelling) return;
  if (!SpellProblemTold) {
    SpellProblemTold = true;
    const std::string problem = Spelling->DictionaryProblem();
    if (!problem.empty()) Host.MessageDlg(problem, TMsgDlgType::Warning, TMsgDlgButtons::OK);
  }
  if (!Spelling->Ready()) return;
  if (Checked(Setting::SpellingLiterals)) SpellCheckLiterals(p);
  if (Checked(Setting::SpellingComments)) SpellCheckComment(p);
}

void TVBSrcFormatter::CheckText(const std::string& context, std::string& text) {
  if (SpellCancelled) return;
  const auto result = Spelling->CheckText(context, text, ModuleName, LineNumber);
  SpellChanged = result.Changed;
  if (result.Cancelled) SpellCancelled = true;
}

void TVBSrcFormatter::SpellCheckLiterals(std::string& p) {
  // Only the code part: a double quote in the comment opens no literal. Most lines hold none,
  // and are not copied.
  const std::size_t codeEnd = std::min(CommentStart(p), p.size());
  if (p.find('"') >= codeEnd) return;
  const std::string context = p;
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < codeEnd;) {
    const std::size_t end = LiteralEnd(p, i);
    if (end == i) {
      ++i;
      continue;
    }
    // A literal still open at the end of the line is kept as it is.
    const auto literal = std::string_view(p).substr(i, end - i);
    if (literal[0] == '"' && std::count(literal.begin(), literal.end(), '"') % 2 == 0) {
      std::string inside = p.substr(i + 1, end - i - 2);
      CheckText(context, inside);
      out.append(p, copied, i + 1 - copied);
      out += inside;
      copied = end - 1;
    }
    i = end;
  }
  out.append(p, copied);
  p = std::move(out);
}

void TVBSrcFormatter::SpellCheckComment(std::string& p) {
  const int at = CommentPos(p);
  if (at == 0) return;
  std::string text = CommentText(p);
  // A check skipped after a cancel leaves the flag of the literal before it.
  SpellChanged = false;
  CheckText(p, text);
  if (!SpellChanged) return;
  Rewritten = true;
  p = TrimRight(LeftStr(p, at - 1)) + Spaces(5) + "'" + text;
}

}  // namespace tidemark
