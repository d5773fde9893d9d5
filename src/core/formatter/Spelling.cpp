// The spelling step of pass 0: the literals of a line, then its comment, each handed to the
// spelling checker; corrections are written back into the line.
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "spell/SpellChecker.h"

namespace tidemark {

void TVBSrcFormatter::SpellCheckLine(std::string& p) {
  if (!Spelling) return;
  if (!SpellProblemTold) {
    SpellProblemTold = true;
    const std::string problem = Spelling->DictionaryProblem();
    if (!problem.empty()) Host.MessageDlg(problem, TMsgDlgType::Warning, TMsgDlgButtons::OK);
  }
  if (!Spelling->Ready()) return;
  if (Checked(Setting::SpellingLiterals) && HasLiteral(p)) SpellCheckLiterals(p);
  if (Checked(Setting::SpellingComments)) SpellCheckComment(p);
}

void TVBSrcFormatter::CheckText(const std::string& context, std::string& text) {
  if (SpellCancelled) return;
  const auto result = Spelling->CheckText(context, text, ModuleName, LineNumber);
  SpellChanged = result.Changed;
  if (result.Cancelled) SpellCancelled = true;
}

void TVBSrcFormatter::SpellCheckLiterals(std::string& p) {
  const std::string context = p;
  // Only the code part: a double quote in the comment opens no literal.
  const int comment = CommentPos(p);
  const std::size_t codeEnd = comment > 0 ? static_cast<std::size_t>(comment - 1) : p.size();
  std::string out;
  std::string literal;
  bool inside = false;
  for (std::size_t i = 0; i < codeEnd; ++i) {
    if (p[i] != '"') {
      (inside ? literal : out) += p[i];
      continue;
    }
    if (inside) {
      CheckText(context, literal);
      out += '"' + literal + '"';
      literal.clear();
    }
    inside = !inside;
  }
  if (inside) out += '"' + literal;
  out.append(p, codeEnd);
  p = std::move(out);
}

void TVBSrcFormatter::SpellCheckComment(std::string& p) {
  const int at = CommentPos(p);
  if (at == 0) return;
  std::string text = CommentText(p);
  SpellChanged = false;
  CheckText(p, text);
  if (!SpellChanged) return;
  Rewritten = true;
  p = TrimRight(LeftStr(p, at - 1)) + Spaces(5) + "'" + text;
}

}  // namespace tidemark
