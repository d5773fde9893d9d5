// What the line matcher's table reads of a line: a cheap hash of its bytes, and whether two lines
// hold the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tidemark {

// A cheap hash of a line's bytes, sixteen at a time in two lanes: equal lines only need equal
// hashes, and the table compares the lines themselves.
[[gnu::always_inline]] inline std::uint64_t HashOf(std::string_view line) {
  constexpr std::uint64_t kFirst = 0x9E3779B97F4A7C15;
  constexpr std::uint64_t kSecond = 0xC2B2AE3D27D4EB4F;
  const auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  const char* p = line.data();
  std::size_t n = line.size();
  std::uint64_t h1 = n * kSecond;
  std::uint64_t h2 = 0;
  const auto sixteen = [&](const char* at) {
    h1 = (h1 ^ word(at)) * kFirst;
    h2 = (h2 ^ word(at + 8)) * kSecond;
  };
  // The last bytes as words that may overlap, or three bytes: the length is already in the hash.
  // Most lines are short enough to need no loop.
  if (n > 16) {
    for (; n > 48; p += 32, n -= 32) {
      sixteen(p);
      sixteen(p + 16);
    }
    sixteen(p);
    if (n > 32) sixteen(p + 16);
    sixteen(p + n - 16);
  } else if (n >= 8) {
    h1 = (h1 ^ word(p)) * kFirst;
    h2 = (h2 ^ word(p + n - 8)) * kSecond;
  } else if (n >= 4) {
    std::uint32_t low;
    std::uint32_t high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    h1 = (h1 ^ (low | std::uint64_t{high} << 32)) * kFirst;
  } else if (n > 0) {
    const auto byte = [&](std::size_t k) { return std::uint64_t{static_cast<unsigned char>(p[k])}; };
    h1 = (h1 ^ (byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16)) * kFirst;
  }
  // Only the top bits choose a slot, and each lane's last multiplication mixes those well.
  return h1 ^ h2;
}

// Whether the n bytes at x and at y are the same. Lines with equal hashes are mostly equal, and
// short: two words at a time, the last ones ending with the line, cost less than a call of memcmp.
[[gnu::always_inline]] inline bool SameBytes(const char* x, const char* y, std::size_t n) {
  const auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  const auto differ = [&](std::size_t k) { return word(x + k) ^ word(y + k); };
  if (n > 16) {
    for (std::size_t k = 0; k + 16 < n; k += 16) {
      if ((differ(k) | differ(k + 8)) != 0) return false;
    }
    return (differ(n - 16) | differ(n - 8)) == 0;
  }
  if (n >= 8) return (differ(0) | differ(n - 8)) == 0;
  if (n >= 4) {
    std::uint32_t x1, x2, y1, y2;
    std::memcpy(&x1, x, 4);
    std::memcpy(&x2, x + n - 4, 4);
    std::memcpy(&y1, y, 4);
    std::memcpy(&y2, y + n - 4, 4);
    return x1 == y1 && x2 == y2;
  }
  // Three bytes or fewer: these are all of them.
  return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
}

}  // namespace tidemark
