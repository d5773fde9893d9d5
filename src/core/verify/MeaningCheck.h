// The meaning check: does the styled text of a module say what its source says? Only what
// styling may change is allowed to differ: blanks, indentation, line breaks between statements,
// comments, an Option Explicit added, a declaration list split, a single-line If written as a
// block, the loop names after Next. The form description must come out byte for byte, or with
// the tab expansion every line gets; a code module has none (text/FormDescription.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/ModuleKind.h"

namespace tidemark {

struct TMeaningDifference {
  int Line;          // 1-based line of the source where the styled text departs from it
  std::string Text;  // what differs: "a = 1" became "a = 2", "x" is missing, ...
};

std::optional<TMeaningDifference> CompareMeaning(const std::vector<std::string>& source,
                                                 const std::vector<std::string>& styled, TModuleKind kind,
                                                 int TabWidth = 4);

// the styled text changes the meaning at line 42: "c" became "END IF"
std::string DescribeDifference(const TMeaningDifference& difference);

}  // namespace tidemark
