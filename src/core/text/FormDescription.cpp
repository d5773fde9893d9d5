/*
 * Tests the lines that may open or close a description; an indented End closes none, as the whole
 * line must match.
 */
#include "text/FormDescription.h"

#include "text/CaseBlind.h"

namespace tidemark {

bool MayHaveDescription(TModuleKind kind, std::string_view firstLine) {
  return kind == VB_FORM || firstLine.starts_with("VERSION");
}

bool IsDescriptionEnd(std::string_view line) { return SameText(line, "END"); }

}  // namespace tidemark
