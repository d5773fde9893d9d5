// What every fuzz target shares: a failed property stops the run with a message that says which
// one, so that libFuzzer saves the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tidemark::fuzz {

inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()), property.data());
  if (!detail.empty()) std::fprintf(stderr, "  at: [%.*s]\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace tidemark::fuzz
