// An error inside the passes (memory exhausted, here at every allocation in turn) leaves the
// passes: it never costs a line of the styled text while the module is still written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "FormatHarness.h"
#include "TestSupport.h"
#include "settings/INIControls.h"
#include "settings/Settings.h"

namespace {

// Allocations left before the next one fails; negative: none fails.
long allocationsLeft = -1;

}  // namespace

void* operator new(std::size_t size) {
  if (allocationsLeft == 0) {
    allocationsLeft = -1;
    throw std::bad_alloc();
  }
  if (allocationsLeft > 0) --allocationsLeft;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tidemark::test {
namespace {

TEST(PassError, AFailedAllocationLeavesThePassesInsteadOfALine) {
  TSettingsStore settings;
  settings.SetChecked(Setting::SubLevelCommentsPerform, true);
  settings.SetChecked(Setting::MultiStatementSplit, true);
  settings.SetNumber(Setting::GrpBlankLines, 1);
  // Three modules' lines, so that the failures reach many steps: the passes allocate little.
  const std::string source =
      ReadFileBytes(FixturePath("indent-layout.in.bas")) + ReadFileBytes(FixturePath("comment-blocks.in.bas")) +
      ReadFileBytes(FixturePath("dim-as.in.bas"));
  const FormatOutcome reference = FormatText(source, settings);

  int failures = 0;
  for (long n = 0;; ++n) {
    bool failed = false;
    FormatOutcome out;
    allocationsLeft = n;
    try {
      out = FormatText(source, settings);
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    const bool struck = allocationsLeft == -1;  // the n-th allocation was reached and failed
    allocationsLeft = -1;
    if (!struck) {
      // Past the last allocation of the passes: the whole text came out.
      EXPECT_EQ(out.text, reference.text);
      break;
    }
    EXPECT_TRUE(failed) << "allocation " << n << " failed and the passes went on";
    ++failures;
  }
  EXPECT_GT(failures, 100);
}

}  // namespace
}  // namespace tidemark::test
