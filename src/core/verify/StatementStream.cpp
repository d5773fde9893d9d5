#include "verify/StatementStream.h"

#include <span>
#include <string_view>

#include "text/CaseBlind.h"
#include "text/Declarations.h"

namespace tidemark {

namespace {

bool IsOperator(const TVbToken& t, std::string_view op) { return t.Kind == TVbTokenKind::Operator && t.Text == op; }

using TTokens = std::span<const TVbToken>;

// The items of a list at the top level of its parentheses.
std::vector<TTokens> ListItems(TTokens tokens) {
  std::vector<TTokens> items;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (IsOperator(tokens[i], "(")) ++depth;
    if (IsOperator(tokens[i], ")") && depth > 0) --depth;
    if (IsOperator(tokens[i], ",") && depth == 0) {
      items.push_back(tokens.subspan(start, i - start));
      start = i + 1;
    }
  }
  items.push_back(tokens.subspan(start));
  return items;
}

// A loop variable as Visual Basic matches it: letter case and type suffix do not count.
std::string LoopName(TTokens tokens) {
  std::string name;
  for (const TVbToken& t : tokens) name += UpperCase(t.Text);
  if (!name.empty() && std::string_view("%&!#@$").find(name.back()) != std::string_view::npos) name.pop_back();
  return name;
}

class TStatementStream {
 public:
  std::vector<TVbStatement> Out;

  void Line(const TVbLogicalLine& line) {
    tokens_ = line.Tokens;
    at_ = 0;
    if (tokens_.front().Kind == TVbTokenKind::Label) Emit(tokens_.first(++at_));
    Sequence(false);
  }

 private:
  bool AtKeyword(std::string_view word) const { return at_ < tokens_.size() && IsKeyword(tokens_[at_], word); }

  // Statements up to the end of the line or, in the Then or Else part of a single-line If, up
  // to the Else that ends that part.
  void Sequence(bool inIf) {
    for (;;) {
      while (at_ < tokens_.size() && tokens_[at_].Kind == TVbTokenKind::Separator) ++at_;
      if (at_ == tokens_.size() || (inIf && AtKeyword("ELSE"))) return;
      if (AtKeyword("IF")) {
        if (If(inIf) && inIf) return;
      } else if (AtKeyword("ELSE")) {
        Emit(tokens_.subspan(at_++, 1));
      } else {
        Statement(inIf);
      }
    }
  }

  // Returns whether it was a single-line If, which takes the rest of the line up to an Else
  // of the If around it.
  bool If(bool inIf) {
    std::size_t then = at_ + 1;
    while (then < tokens_.size() && tokens_[then].Kind != TVbTokenKind::Separator && !IsKeyword(tokens_[then], "THEN")) {
      ++then;
    }
    if (then == tokens_.size() || !IsKeyword(tokens_[then], "THEN")) {
      Statement(inIf);
      return false;
    }
    const int line = tokens_[at_].Line;
    Emit(tokens_.subspan(at_, then + 1 - at_));
    at_ = then + 1;
    if (at_ == tokens_.size()) return false;  // a block If
    Sequence(true);
    if (AtKeyword("ELSE")) {
      Emit(tokens_.subspan(at_++, 1));
      Sequence(true);
    }
    const TVbToken endIf[] = {{TVbTokenKind::Keyword, "End", line}, {TVbTokenKind::Keyword, "If", line}};
    Emit(endIf);
    return true;
  }

  void Statement(bool inIf) {
    const std::size_t start = at_;
    // The Else of «Case Else» is the statement's own.
    const auto endsPart = [&] { return inIf && AtKeyword("ELSE") && !IsKeyword(tokens_[at_ - 1], "CASE"); };
    while (at_ < tokens_.size() && tokens_[at_].Kind != TVbTokenKind::Separator && !(at_ > start && endsPart())) ++at_;
    const TTokens statement = tokens_.subspan(start, at_ - start);
    if (!Declarations(statement) && !Next(statement)) {
      For(statement);
      Emit(statement);
    }
  }

  // «Dim a, b» is «Dim a» and «Dim b»; «ReDim Preserve a(1), b(1)» keeps Preserve for both.
  // «Dim a, b» is «Dim a» and «Dim b»; «ReDim Preserve a(1), b(1)» keeps Preserve for both.
  bool Declarations(TTokens t) {
    if (t.front().Kind != TVbTokenKind::Keyword) return false;
    const TDeclarationHead head = DeclarationHead(t.front().Text, t.size() > 1 ? std::string_view(t[1].Text) : "");
    if (head.Kind == TDeclarationKind::None) return false;
    const auto words = static_cast<std::size_t>(head.Words);
    for (const TTokens item : ListItems(t.subspan(words))) {
      std::vector<TVbToken> one(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(words));
      one.insert(one.end(), item.begin(), item.end());
      Emit(one);
    }
    return true;
  }

  // One Next per loop closed; a name stays only where it is not the loop's own, so that a
  // name added or removed is no change and a wrong one is.
  bool Next(TTokens t) {
    if (!IsKeyword(t.front(), "NEXT")) return false;
    const TTokens next = t.first(1);
    if (t.size() == 1) {
      Pop();
      Emit(next);
      return true;
    }
    for (const TTokens item : ListItems(t.subspan(1))) {
      if (LoopName(item) == Pop()) {
        Emit(next);
      } else {
        std::vector<TVbToken> named(next.begin(), next.end());
        named.insert(named.end(), item.begin(), item.end());
        Emit(named);
      }
    }
    return true;
  }

  void For(TTokens t) {
    if (!IsKeyword(t.front(), "FOR")) return;
    const bool each = t.size() > 1 && IsKeyword(t[1], "EACH");
    std::size_t end = each ? 2 : 1;
    while (end < t.size() && !(each ? IsKeyword(t[end], "IN") : IsOperator(t[end], "="))) ++end;
    loops_.push_back(LoopName(t.subspan(each ? 2 : 1).first(end - (each ? 2 : 1))));
  }

  std::string Pop() {
    if (loops_.empty()) return {};
    std::string top = std::move(loops_.back());
    loops_.pop_back();
    return top;
  }

  void Emit(TTokens tokens) { Out.push_back({tokens.front().Line, {tokens.begin(), tokens.end()}}); }

  TTokens tokens_;
  std::size_t at_ = 0;
  std::vector<std::string> loops_;
};

bool GluedToNext(const TVbToken& t) { return t.Text == "(" || t.Text == "." || t.Text == "!"; }
// «Val(a)», «a(1), b»; but «x = (a)».
bool GluedToPrevious(const TVbToken& t, const TVbToken& previous) {
  return t.Text == ")" || t.Text == "," || t.Text == "." || t.Text == "!" ||
         (t.Text == "(" && previous.Kind == TVbTokenKind::Word);
}

}  // namespace

std::vector<TVbStatement> CanonicalStatements(const std::vector<TVbLogicalLine>& lines) {
  TStatementStream stream;
  for (const TVbLogicalLine& line : lines) stream.Line(line);
  return std::move(stream.Out);
}

std::string StatementText(const TVbStatement& statement) {
  std::string text;
  for (std::size_t i = 0; i < statement.Tokens.size(); ++i) {
    const TVbToken& t = statement.Tokens[i];
    if (i > 0 && !GluedToPrevious(t, statement.Tokens[i - 1]) && !GluedToNext(statement.Tokens[i - 1])) text += ' ';
    text += t.Text;
  }
  return text;
}

}  // namespace tidemark
