/*
 * Cuts Windows-1252 text into words to be checked, one per call, with the caller passing the end
 * of the last word as the next from. NextWord takes a run of token characters, trims its outer
 * apostrophes and lets Skipped decide by the rules. No state is kept between calls, so a text
 * changed in the meantime can be resumed at a new offset.
 */
#include "spell/SpellWords.h"

#include "spell/Win1252.h"

namespace tidemark {

namespace {

bool IsApostrophe(unsigned char c) { return c == '\'' || c == 0x92; }
bool IsDigitOrUnderscore(unsigned char c) { return (c >= '0' && c <= '9') || c == '_'; }
bool IsTokenChar(unsigned char c) { return IsWin1252Letter(c) || IsDigitOrUnderscore(c) || IsApostrophe(c); }

bool Skipped(std::string_view word, const TWordRules& rules) {
  int letters = 0;
  int capitals = 0;
  bool afterSmall = false;
  for (const char ch : word) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsDigitOrUnderscore(c)) {
      if (rules.SkipDigits) return true;
      // Leaves afterSmall as it was, so the capital in a_B still counts as following a small
      // letter.
      continue;
    }
    if (!IsWin1252Letter(c)) continue;
    ++letters;
    if (IsWin1252Upper(c)) {
      ++capitals;
      if (afterSmall && rules.SkipMixedCase) return true;
    }
    afterSmall = IsWin1252Lower(c);
  }
  return letters == 0 || (rules.SkipCapitals && letters >= 2 && capitals == letters);
}

}  // namespace

std::optional<TSpellWord> NextWord(std::string_view text, std::size_t from, const TWordRules& rules) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t i = from;
  while (i < text.size()) {
    while (i < text.size() && !IsTokenChar(at(i))) ++i;
    std::size_t end = i;
    while (end < text.size() && IsTokenChar(at(end))) ++end;
    // Apostrophes belong to a word only inside it: 'quoted' and the possessive plural are words.
    std::size_t start = i;
    while (start < end && IsApostrophe(at(start))) ++start;
    std::size_t stop = end;
    while (stop > start && IsApostrophe(at(stop - 1))) --stop;
    if (stop > start && !Skipped(text.substr(start, stop - start), rules)) return TSpellWord{start, stop - start};
    i = end;
  }
  return std::nullopt;
}

}  // namespace tidemark
