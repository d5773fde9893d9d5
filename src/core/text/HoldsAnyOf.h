// Whether and where a line holds any of a few characters: asked of most lines before a dearer
// test, and of the lines a word is searched in.
#pragma once

#include <bit>
#include <cstddef>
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

}  // namespace tidemark
