// The description a form (and a class, control or page file of later versions) opens with:
// the lines up to the unindented «End» found backwards from the first procedure, or from the
// last line of a module without one. A code module has none, so a bare «End» statement at
// column 0 never makes the code above it a description.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/Blanks.h"
#include "text/ModuleKind.h"
#include "text/StatementKind.h"

namespace tidemark {

// Whether the module may open with a description: a form, or a module whose first line
// begins with "VERSION".
bool MayHaveDescription(TModuleKind kind, std::string_view firstLine);

// The line (tabs expanded) is the «End» that closes a description, in any letter case.
bool IsDescriptionEnd(std::string_view line);

// The first of count lines that starts a procedure, count when none does; line(i) gives each
// with its tabs expanded.
template <class Line>
std::size_t FirstProcedure(std::size_t count, Line line) {
  std::size_t first = 0;
  while (first < count && !IsProcedureStart(ClassifyStatement(TrimView(line(first))))) ++first;
  return first;
}

// The number of lines of the description, searched backwards from line first (the first
// procedure, or count for none); 0 when there is none.
template <class Line>
std::size_t DescriptionEndAbove(std::size_t first, std::size_t count, Line line) {
  for (std::size_t j = first < count ? first + 1 : count; j-- > 0;) {
    if (IsDescriptionEnd(line(j))) return j + 1;
  }
  return 0;
}

}  // namespace tidemark
