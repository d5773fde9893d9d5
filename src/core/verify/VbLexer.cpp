#include "verify/VbLexer.h"

#include <algorithm>
#include <string_view>

#include "text/CaseBlind.h"
#include "text/Continuation.h"
#include "text/Labels.h"
#include "text/Letters.h"
#include "text/Literals.h"
#include "text/VbKeywords.h"

namespace tidemark {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The keywords that are also string functions with a $ form («Mid$», «Date$»).
bool IsStringFunction(std::string_view keyword) {
  for (const std::string_view f : {"DATE", "ERROR", "INPUT", "MID", "STRING", "TIME"}) {
    if (SameText(keyword, f)) return true;
  }
  return false;
}

class TLineLexer {
 public:
  TLineLexer(std::string_view text, int line, std::vector<TVbToken>& tokens, bool startsLogicalLine)
      : s_(text), line_(line), tokens_(tokens), first_(startsLogicalLine) {}

  // Lexes the whole physical line. Returns whether a comment (or Rem text) ends it.
  bool Run() {
    while (at_ < s_.size()) {
      const char c = s_[at_];
      if (IsBlank(c)) {
        ++at_;
        continue;
      }
      if (c == '\'') {
        comment_ = s_.substr(at_);
        return true;
      } else if (IsLetter(c)) {
        Word();
        if (!tokens_.empty() && IsKeyword(tokens_.back(), "REM") &&
            RemAtStatementStart()) {
          comment_ = s_.substr(at_);
          rem_ = true;
          return true;
        }
      } else if (IsDigit(c) || (c == '.' && at_ + 1 < s_.size() && IsDigit(s_[at_ + 1]) && !AfterOperand())) {
        Number();
      } else if (c == '&' && at_ + 1 < s_.size() &&
                 (IsDigit(s_[at_ + 1]) || UpperChar(s_[at_ + 1]) == 'H' || UpperChar(s_[at_ + 1]) == 'O')) {
        Radix();
      } else if (c == '"') {
        StringLiteral();
      } else if (c == '#' && LiteralEnd(s_, at_) != at_) {
        Push(TVbTokenKind::Date, LiteralEnd(s_, at_) - at_);
      } else if (c == ':' && !(at_ + 1 < s_.size() && s_[at_ + 1] == '=')) {
        Push(TVbTokenKind::Separator, 1);
      } else {
        Operator();
      }
      first_ = false;
    }
    return false;
  }

  std::string_view Comment() const { return comment_; }
  // The line's code ends with " _" (the underscore is taken off the tokens). A Rem's text is
  // no code.
  bool TakeContinuation() {
    if (rem_ || !ContinuesCode(s_) || tokens_.empty() || tokens_.back().Text != "_") return false;
    tokens_.pop_back();
    return true;
  }

 private:
  void Push(TVbTokenKind kind, std::size_t length) {
    tokens_.push_back({kind, std::string(s_.substr(at_, length)), line_});
    at_ += length;
  }

  bool AfterOperand() const { return at_ > 0 && (IsWordChar(s_[at_ - 1]) || s_[at_ - 1] == ')'); }

  bool RemAtStatementStart() const {
    // Rem itself is the last token by now, so a count of 1 means it opens the logical line, and
    // otherwise the token before it decides: "x = 1: Rem note" qualifies through the Separator.
    if (tokens_.size() == 1) return true;
    const TVbToken& before = tokens_[tokens_.size() - 2];
    return before.Kind == TVbTokenKind::Separator || before.Kind == TVbTokenKind::Label ||
           IsKeyword(before, "THEN") || IsKeyword(before, "ELSE");
  }

  void Word() {
    std::size_t end = at_ + 1;
    while (end < s_.size() && IsWordChar(s_[end])) ++end;
    // A name directly followed by a colon opens the logical line: a label, unless a keyword.
    if (first_ && LabelColon(s_.substr(at_)) == end - at_) {
      Push(TVbTokenKind::Label, end + 1 - at_);
      return;
    }
    // A keyword takes no type suffix but the $ of the string functions («Mid$»): «Then&» and
    // «Then$» are Then and an operator, as the formatter reads them.
    const std::string_view word = s_.substr(at_, end - at_);
    const bool member = FollowsMemberBang(s_, at_);
    const bool keyword = !member && IsVbKeyword(word);
    if (end < s_.size()) {
      const char suffix = s_[end];
      // «rs!Field» is the bang operator, «x!» a Single.
      const bool bang = suffix == '!' && end + 1 < s_.size() && IsLetter(s_[end + 1]);
      if (((suffix == '$' && (!keyword || IsStringFunction(word))) ||
           (!keyword && (suffix == '%' || suffix == '&' || suffix == '!' || suffix == '#' || suffix == '@'))) &&
          !bang) {
        ++end;
      }
    }
    Push(!member && IsVbKeyword(s_.substr(at_, end - at_)) ? TVbTokenKind::Keyword : TVbTokenKind::Word, end - at_);
  }

  void Number() {
    std::size_t end = at_;
    while (end < s_.size() && IsDigit(s_[end])) ++end;
    bool plain = end > at_;  // digits alone, as a line number is written
    if (end < s_.size() && s_[end] == '.') {
      plain = false;
      ++end;
      while (end < s_.size() && IsDigit(s_[end])) ++end;
    }
    if (end + 1 < s_.size() && (UpperChar(s_[end]) == 'E' || UpperChar(s_[end]) == 'D')) {
      std::size_t exponent = end + 1;
      if (exponent < s_.size() && (s_[exponent] == '+' || s_[exponent] == '-')) ++exponent;
      if (exponent < s_.size() && IsDigit(s_[exponent])) {
        plain = false;
        end = exponent;
        while (end < s_.size() && IsDigit(s_[end])) ++end;
      }
    }
    if (end < s_.size() && std::string_view("%&!#@").find(s_[end]) != std::string_view::npos) {
      plain = false;
      ++end;
    }
    // A line number opens its logical line as the label that it is.
    const bool lineNumber = first_ && plain && BeginsWithLineNumber(s_.substr(at_));
    Push(lineNumber ? TVbTokenKind::Label : TVbTokenKind::Number, end - at_);
  }

  void Radix() {
    std::size_t end = at_ + 1;
    const char base = UpperChar(s_[end]);
    // Run ensures that H, O or a digit follows the ampersand. Only a letter is stepped over, so
    // the digits of "&17" are read from the 1.
    if (base == 'H' || base == 'O') ++end;
    while (end < s_.size() && (base == 'H' ? IsHexDigit(s_[end]) : IsDigit(s_[end]))) ++end;
    if (end < s_.size() && (s_[end] == '&' || s_[end] == '%')) ++end;
    Push(TVbTokenKind::Number, end - at_);
  }

  // A literal left open (an odd number of quotes) runs to the end of the line; its trailing
  // blanks, which any editor takes off, are not part of it (the language refuses the line).
  void StringLiteral() {
    const std::size_t end = LiteralEnd(s_, at_);
    const std::string_view literal = s_.substr(at_, end - at_);
    std::size_t length = literal.size();
    if (std::count(literal.begin(), literal.end(), '"') % 2 == 1) {
      while (length > 1 && IsBlank(literal[length - 1])) --length;
    }
    Push(TVbTokenKind::String, length);
    at_ = end;
  }

  void Operator() {
    static constexpr std::string_view kPairs[] = {"<=", ">=", "<>", ":="};
    for (const std::string_view pair : kPairs) {
      if (s_.substr(at_, 2) == pair) {
        Push(TVbTokenKind::Operator, 2);
        return;
      }
    }
    Push(TVbTokenKind::Operator, 1);
  }

  std::string_view s_;
  int line_;
  std::vector<TVbToken>& tokens_;
  bool first_;
  std::size_t at_ = 0;
  bool rem_ = false;
  std::string_view comment_;
};

}  // namespace

bool IsKeyword(const TVbToken& token, std::string_view upper) {
  // Equal length is required so that a longer keyword that merely begins with upper does not
  // match.
  return token.Kind == TVbTokenKind::Keyword && token.Text.size() == upper.size() && StartsWithUpper(token.Text, upper);
}

bool TVbToken::operator==(const TVbToken& other) const {
  if (Kind != other.Kind) return false;
  return Kind == TVbTokenKind::Keyword ? SameText(Text, other.Text) : Text == other.Text;
}

std::vector<TVbLogicalLine> LexVbLines(const std::vector<std::string>& lines, std::size_t first) {
  std::vector<TVbLogicalLine> out;
  TVbLogicalLine current{0, {}};
  bool commentContinues = false;  // this physical line belongs to the comment before it
  const auto flush = [&] {
    // Dropping an empty token list here is what keeps blank and comment lines out of the result.
    if (!current.Tokens.empty()) out.push_back(std::move(current));
    current = TVbLogicalLine{0, {}};
  };

  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string_view text = lines[i];
    // Numbers count from the start of lines, not from first, so they fit the whole module.
    const int line = static_cast<int>(i) + 1;
    if (commentContinues) {
      commentContinues = EndsWithContinuation(text);
      continue;
    }
    if (current.Tokens.empty()) current.Line = line;
    TLineLexer lexer(text, line, current.Tokens, current.Tokens.empty());
    if (lexer.Run()) commentContinues = EndsWithContinuation(lexer.Comment());
    if (!lexer.TakeContinuation()) flush();
  }
  // Keeps the tokens of a last line that ends in a continuation with nothing after it.
  flush();
  return out;
}

}  // namespace tidemark
