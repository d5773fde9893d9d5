// What the spelling engine takes for a word of a source text's comment or literal: letters
// with apostrophes inside them. Numbers, identifiers (digits, underscores, a capital after a
// small letter) and words in capitals are code, not prose, and are left alone when asked.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tidemark {

struct TWordRules {
  bool SkipDigits = false;     // words with digits or underscores
  bool SkipCapitals = false;   // words of two or more letters, all capitals
  bool SkipMixedCase = false;  // a capital after a small letter: strName, OpenFile
};

struct TSpellWord {
  std::size_t Start = 0;
  std::size_t Length = 0;
};

// The first word at or after from that the dictionary is to be asked about.
std::optional<TSpellWord> NextWord(std::string_view text, std::size_t from, const TWordRules& rules);

}  // namespace tidemark
