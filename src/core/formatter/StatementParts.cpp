#include "formatter/StatementParts.h"

#include <string>

#include "formatter/Statement.h"
#include "formatter/TextOps.h"
#include "formatter/VbKeywords.h"

namespace tidemark {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The first character at or after from that is outside string literals and for which take
// holds. take sees every character outside literals, also those before from, so that it can
// keep state of its own (the parenthesis depth).
template <typename Take>
std::size_t FindOutsideLiterals(std::string_view code, std::size_t from, Take take) {
  bool inside = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i] == '"') {
      inside = !inside;
    } else if (!inside && take(i) && i >= from) {
      return i;
    }
  }
  return npos;
}

bool IsNamedArgumentColon(std::string_view code, std::size_t i) {
  return i + 1 < code.size() && code[i + 1] == '=';
}

}  // namespace

std::string_view CodeOf(std::string_view s) { return TrimView(StripCommentView(s)); }

bool ContinuesLine(std::string_view s) {
  const std::string_view code = TrimRightView(StripCommentView(s));
  const std::size_t n = code.size();
  if (n >= 2 && code[n - 1] == '_' && code[n - 2] == ' ' && !InsideLiteral(static_cast<int>(n), code)) return true;
  const int comment = CommentPos(s);
  if (comment == 0) return false;
  const std::string_view text = TrimRightView(s.substr(static_cast<std::size_t>(comment)));
  return text.size() >= 2 && text.back() == '_' && text[text.size() - 2] == ' ';
}

std::size_t FindWord(std::string_view code, std::string_view word, std::size_t from) {
  return FindOutsideLiterals(code, from, [&](std::size_t i) {
    if (i + word.size() > code.size() || (i > 0 && IsWordChar(code[i - 1]))) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (UpperChar(code[i + k]) != word[k]) return false;
    }
    return i + word.size() == code.size() || !IsWordChar(code[i + word.size()]);
  });
}

bool IsTrueSingleLineIf(std::string_view s) {
  if (!IsSingleLineIf(s)) return false;
  const std::string_view code = CodeOf(s);
  if (FindWord(code, "IF", 0) != 0) return false;
  const std::size_t then = FindWord(code, "THEN", 0);
  return then != npos && !TrimView(code.substr(then + 4)).empty();
}

std::size_t LabelColon(std::string_view code) {
  if (code.empty() || !IsLetter(code[0])) return npos;
  std::size_t end = 1;
  while (end < code.size() && IsWordChar(code[end])) ++end;
  if (end == code.size() || code[end] != ':' || IsNamedArgumentColon(code, end)) return npos;
  return IsVbKeyword(code.substr(0, end)) ? npos : end;
}

std::size_t StatementColon(std::string_view code, std::size_t from) {
  return FindOutsideLiterals(code, from,
                             [&](std::size_t i) { return code[i] == ':' && !IsNamedArgumentColon(code, i); });
}

std::size_t ListComma(std::string_view code, std::size_t from) {
  int depth = 0;
  return FindOutsideLiterals(code, from, [&](std::size_t i) {
    if (code[i] == '(') ++depth;
    if (code[i] == ')' && depth > 0) --depth;
    return code[i] == ',' && depth == 0;
  });
}

int LoopsClosedBy(std::string_view nextStatement) {
  int closed = 1;
  for (std::size_t c = ListComma(nextStatement, 0); c != npos; c = ListComma(nextStatement, c + 1)) ++closed;
  return closed;
}

TLoopCount CountLoops(std::string_view s) {
  TLoopCount count;
  ForEachStatement(CodeOf(s), [&](std::string_view statement) {
    if (IsForStatement(statement)) {
      ++count.opened;
    } else if (IsNextStatement(statement)) {
      count.closed += LoopsClosedBy(statement);
    }
  });
  return count;
}

bool ClosesOwnLoop(std::string_view s) {
  const TLoopCount count = CountLoops(s);
  return count.opened > 0 && count.closed >= count.opened;
}

}  // namespace tidemark
