#include "text/Literals.h"

#include "text/CaseBlind.h"
#include "text/HoldsAnyOf.h"

namespace tidemark {

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::size_t StringEnd(std::string_view code, std::size_t at) {
  for (std::size_t end = at + 1;;) {
    const std::size_t quote = code.find('"', end);
    if (quote == npos) return code.size();
    end = quote + 1;
    if (end >= code.size() || code[end] != '"') return end;
    ++end;  // a doubled quote stands for one inside the literal
  }
}

}  // namespace

bool IsDateText(std::string_view between) {
  bool digit = false;
  bool separator = false;
  for (const char c : between) {
    const char u = UpperChar(c);
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '/' || c == '-' || c == ':') {
      separator = true;
    } else if (c != '.' && c != ' ' && u != 'A' && u != 'P' && u != 'M') {
      return false;
    }
  }
  return digit && separator;
}

std::size_t LiteralEndSlow(std::string_view code, std::size_t at) {
  if (code[at] == '"') return StringEnd(code, at);
  if (at > 0 && IsWordChar(code[at - 1])) return at;
  const std::size_t close = code.find('#', at + 1);
  if (close == npos || !IsDateText(code.substr(at + 1, close - at - 1))) return at;
  return close + 1;
}

std::size_t CommentFrom(std::string_view s, std::size_t apostrophe) {
  // A date literal holds neither an apostrophe nor a quote: only a string hides one, and most
  // comments (all of a comment line's) have no quote before them.
  if (!HoldsAnyOf<'"'>(s.substr(0, apostrophe))) return apostrophe;
  // The apostrophes, quotes and number signs are found in one search, many at a time.
  for (std::size_t i = 0;;) {
    const std::size_t at = FindAnyOf(s, i, '\'', '"', '#', '\'');
    if (at == npos || s[at] == '\'') return at;
    const std::size_t end = LiteralEnd(s, at);
    i = end == at ? at + 1 : end;
  }
}

bool IsInsideLiteral(std::string_view code, std::size_t index) {
  for (std::size_t i = 0; i < index && i < code.size();) {
    const std::size_t end = LiteralEnd(code, i);
    if (end > index) return true;
    i = end == i ? i + 1 : end;
  }
  return false;
}

std::string NormalizeLine(std::string_view s, int TabWidth) {
  if (s.find('\t') == npos) return std::string(s);
  const auto width = static_cast<std::size_t>(TabWidth > 1 ? TabWidth : 1);
  std::string out;
  out.reserve(s.size() + 4 * width);
  // Only the tabs, the apostrophes and what may begin a literal are looked at; the text
  // between them is copied as it stands.
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = FindAnyOf(s, i, '"', '#', '\'', '\t');
    out.append(s.substr(i, at == npos ? npos : at - i));
    if (at == npos) break;
    if (s[at] == '\'') {
      // The comment is text to read, not to print: its tabs are expanded, quotes or not.
      for (std::size_t from = at;;) {
        const std::size_t tab = s.find('\t', from);
        out.append(s.substr(from, tab == npos ? npos : tab - from));
        if (tab == npos) break;
        out.append(width, ' ');
        from = tab + 1;
      }
      break;
    }
    if (s[at] == '\t') {
      out.append(width, ' ');
      i = at + 1;
      continue;
    }
    const std::size_t end = LiteralEnd(s, at);
    i = end == at ? at + 1 : end;
    out.append(s.substr(at, i - at));
  }
  return out;
}

}  // namespace tidemark
