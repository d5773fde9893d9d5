// Whether and where a line holds any of a few characters, or a keyword in any letter case:
// asked of most lines before a dearer test, and of the lines a word is searched in.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tidemark {

// s holds one of Cs. Sixteen characters are looked at a time where the machine can; the last
// sixteen of a longer text may overlap those before.
template <char... Cs>
inline bool HoldsAnyOf(std::string_view s) {
#if defined(__SSE2__)
  const auto any = [](__m128i b) {
    __m128i hit = _mm_setzero_si128();
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8(Cs)))), ...);
    return _mm_movemask_epi8(hit) != 0;
  };
  const auto at = [&](std::size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i)); };
  if (s.size() >= 16) {
    std::size_t i = 0;
    for (; i + 16 <= s.size(); i += 16) {
      if (any(at(i))) return true;
    }
    return i < s.size() && any(at(s.size() - 16));
  }
  // Eight to fifteen: the first eight and the last eight, in one look.
  if (s.size() >= 8) {
    const auto eight = [&](std::size_t i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.data() + i)); };
    return any(_mm_unpacklo_epi64(eight(0), eight(s.size() - 8)));
  }
#endif
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (((s[i] == Cs) || ...)) return true;
  }
  return false;
}

// Which of Cs s holds: bit k is set when it holds the k-th of them. One read of the text
// answers for all of them, where a search for each would read it again.
template <char... Cs>
inline unsigned WhichOf(std::string_view s) {
  constexpr char kChars[] = {Cs...};
  unsigned which = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  if (s.size() >= 8) {
    __m128i hits[sizeof...(Cs)] = {};
    const auto look = [&](__m128i b) {
      for (std::size_t k = 0; k < sizeof...(Cs); ++k) hits[k] = _mm_or_si128(hits[k], _mm_cmpeq_epi8(b, _mm_set1_epi8(kChars[k])));
    };
    const auto at = [&](std::size_t j) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + j)); };
    if (s.size() >= 16) {
      for (; i + 16 <= s.size(); i += 16) look(at(i));
      if (i < s.size()) look(at(s.size() - 16));
    } else {
      // Eight to fifteen: the first eight and the last eight, in one look.
      const auto eight = [&](std::size_t j) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.data() + j)); };
      look(_mm_unpacklo_epi64(eight(0), eight(s.size() - 8)));
    }
    for (std::size_t k = 0; k < sizeof...(Cs); ++k) {
      if (_mm_movemask_epi8(hits[k]) != 0) which |= 1u << k;
    }
    return which;
  }
#endif
  for (; i < s.size(); ++i) {
    for (std::size_t k = 0; k < sizeof...(Cs); ++k) {
      if (s[i] == kChars[k]) which |= 1u << k;
    }
  }
  return which;
}

// The first index at or after from where s holds a, b, c or d; npos when none.
inline std::size_t FindAnyOf(std::string_view s, std::size_t from, char a, char b, char c, char d) {
  if (from >= s.size()) return std::string_view::npos;
  std::size_t i = from;
#if defined(__SSE2__)
  if (s.size() >= 16) {
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c), vd = _mm_set1_epi8(d);
    const auto hits = [&](std::size_t at) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + at));
      const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                       _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, vd)));
      return static_cast<unsigned>(_mm_movemask_epi8(hit));
    };
    for (; i + 16 <= s.size(); i += 16) {
      if (const unsigned m = hits(i); m != 0) return i + static_cast<std::size_t>(std::countr_zero(m));
    }
    // The last sixteen, less those already looked at.
    if (i < s.size()) {
      const std::size_t base = s.size() - 16;
      if (const unsigned m = hits(base) >> (i - base); m != 0) return i + static_cast<std::size_t>(std::countr_zero(m));
    }
    return std::string_view::npos;
  }
#endif
  for (; i < s.size(); ++i) {
    const char x = s[i];
    if (x == a || x == b || x == c || x == d) return i;
  }
  return std::string_view::npos;
}

// The first index at or after from where s holds word in any letter case; npos when none.
// word is two to sixteen ASCII capitals, each of which only its own small letter folds to:
// only the places that begin and end with its first and its last letter are compared.
inline std::size_t FindCaseBlind(std::string_view s, std::size_t from, std::string_view word) {
  constexpr std::size_t npos = std::string_view::npos;
  const std::size_t n = word.size();
  if (from > s.size() || s.size() - from < n) return npos;
  const auto at = [&](std::size_t i) {
    for (std::size_t k = 0; k < n; ++k) {
      if ((s[i + k] | 0x20) != (word[k] | 0x20)) return false;
    }
    return true;
  };
  const std::size_t last = s.size() - n;  // the last index the word may begin at
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i fold = _mm_set1_epi8(0x20);
  const __m128i head = _mm_set1_epi8(static_cast<char>(word[0] | 0x20));
  const __m128i tail = _mm_set1_epi8(static_cast<char>(word[n - 1] | 0x20));
  // The places among the sixteen from p on whose ends are the word's.
  const auto starts = [&](const char* p) {
    const auto load = [](const char* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    const __m128i hit = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(load(p), fold), head),
                                      _mm_cmpeq_epi8(_mm_or_si128(load(p + n - 1), fold), tail));
    return static_cast<unsigned>(_mm_movemask_epi8(hit));
  };
  const auto first = [&](std::size_t base, unsigned m) {
    for (; m != 0; m &= m - 1) {
      const std::size_t j = base + static_cast<std::size_t>(std::countr_zero(m));
      if (at(j)) return j;
    }
    return npos;
  };
  if (last < 15) {
    // A short text is looked at in a copy, padded with zeros, which no letter folds to.
    char padded[32] = {};
    std::memcpy(padded, s.data(), s.size());
    const unsigned places = ((2u << last) - 1) & ~((1u << i) - 1);
    return first(0, starts(padded) & places);
  }
  for (; i + 15 <= last; i += 16) {
    if (const std::size_t j = first(i, starts(s.data() + i)); j != npos) return j;
  }
  // The last sixteen places, less those already looked at.
  if (i > last) return npos;
  const std::size_t base = last - 15;
  return first(base, starts(s.data() + base) >> (i - base) << (i - base));
#else
  for (; i <= last; ++i) {
    if (at(i)) return i;
  }
  return npos;
#endif
}

}  // namespace tidemark
