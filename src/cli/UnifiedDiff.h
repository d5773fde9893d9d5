// A unified diff of a source text and its styled text, built on the program's own matching.
#pragma once

#include <string>
#include <vector>

namespace tidemark::cli {

// Empty when the texts are equal; otherwise the "---"/"+++" header and hunks with three
// lines of context.
std::string UnifiedDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
                        const std::string& nameA, const std::string& nameB);

}  // namespace tidemark::cli
