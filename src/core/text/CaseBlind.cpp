/*
 * Folds and searches text byte by byte through the shared capitals table, so lengths and positions
 * stay those of the original.
 */
#include "text/CaseBlind.h"

#include <algorithm>

namespace tidemark {

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperChar(c);
  return out;
}

int PosOfUpper(std::string_view upper, std::string_view s) {
  // std::search would match an empty text at the start and answer 1.
  if (upper.empty()) return 0;
  const auto found = std::search(s.begin(), s.end(), upper.begin(), upper.end(),
                                 [](char a, char b) { return UpperChar(a) == b; });
  return found == s.end() ? 0 : static_cast<int>(found - s.begin()) + 1;
}

}  // namespace tidemark
