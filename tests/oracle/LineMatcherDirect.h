// The reference the fast line matcher is held to by the tests and the fuzz target.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tidemark {

// The matching of MatchLines found by comparing every pair of lines and counting every run:
// slow on long texts.
std::vector<std::ptrdiff_t> MatchLinesDirect(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                             bool ignoreBlankStarts);

}  // namespace tidemark
