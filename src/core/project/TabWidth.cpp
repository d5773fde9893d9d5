#include "project/TabWidth.h"

#include "platform/ProfileFile.h"

namespace tidemark {

int ReadTabWidth() {
  constexpr int kDefault = 4;
  // Each tab becomes this many blanks: a huge width would blow every line up, and one below 1
  // would glue together the words a tab separates.
  constexpr int kWidest = 32;
  const auto value = TProfileFile("VB.INI").ReadInteger("Visual Basic", "TabStops");
  return value && *value >= 1 && *value <= kWidest ? *value : kDefault;
}

}  // namespace tidemark
