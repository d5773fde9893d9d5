/*
 * Feeds fixed text in the form of Linux's /proc files to the parsers and compares whole
 * percentages, which are rounded down. Text that gives no figure must yield a defined default, not
 * an error. The last test alone reads the running system, so it can check no more than the range 0
 * to 100.
 */
#include "platform/SystemResources.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tidemark {
namespace {

TEST(SystemResourcesTest, MemoryAndSwapFromMeminfo) {
  const char* meminfo =
      "MemTotal:       16000000 kB\n"
      "MemFree:         1000000 kB\n"
      "MemAvailable:    3199999 kB\n"
      "SwapTotal:       2000000 kB\n"
      "SwapFree:         500000 kB\n";
  // MemAvailable wins over MemFree: 3199999 of 16000000 is just under 20 percent, hence 19. The
  // text says nothing of file handles, so that figure stays 100.
  EXPECT_EQ(MemoryFigures(meminfo), (TResourceFigures{19, 25, 100}));
}

TEST(SystemResourcesTest, NoSwapCountsAsAllFreeAndOldKernelsUseMemFree) {
  const char* meminfo =
      "MemTotal: 1000 kB\n"
      "MemFree: 500 kB\n"
      "SwapTotal: 0 kB\n"
      "SwapFree: 0 kB\n";
  const TResourceFigures figures = MemoryFigures(meminfo);
  EXPECT_EQ(figures.FreeMemory, 50);
  EXPECT_EQ(figures.FreeSwap, 100);
  EXPECT_EQ(MemoryFigures("garbage\n:::\nMemTotal: x\n"), TResourceFigures{});
}

TEST(SystemResourcesTest, AvailableMemoryInBytesAsThePercentCountsIt) {
  EXPECT_EQ(AvailableMemoryBytes("MemTotal: 16318428 kB\nMemFree: 1000000 kB\nMemAvailable: 8000000 kB\n"),
            8192000000u);
  EXPECT_EQ(AvailableMemoryBytes("MemTotal: 1000 kB\nMemFree: 500 kB\n"), 512000u);
  // Keys must match whole: neither "Mem" nor "MemAvailableX" counts.
  EXPECT_EQ(AvailableMemoryBytes("MemTotal: 1000 kB\nMem: 500 kB\nMemAvailableX: 7 kB\n"), 0u);
}

TEST(SystemResourcesTest, FileHandlesWithoutOverflow) {
  EXPECT_EQ(FreeFileHandlesPercent("2000\t0\t10000\n"), 80);
  // Allocated less unused is in use: 3000 - 1000 = 2000 of 10000, which leaves 80.
  EXPECT_EQ(FreeFileHandlesPercent("3000\t1000\t10000\n"), 80);
  EXPECT_EQ(FreeFileHandlesPercent("1952\t0\t9223372036854775807\n"), 99);
  EXPECT_EQ(FreeFileHandlesPercent("18446744073709551615\t0\t18446744073709551615"), 0);
  EXPECT_EQ(FreeFileHandlesPercent("20000 0 10000"), 0);
  EXPECT_EQ(FreeFileHandlesPercent(""), 100);
  EXPECT_EQ(PercentOf(UINT64_MAX / 2, UINT64_MAX), 49);
  EXPECT_EQ(PercentOf(7, 0), 100);
}

TEST(SystemResourcesTest, ThisSystemGivesPercentages) {
  const TResourceFigures figures = ReadResourceFigures();
  for (int figure : {figures.FreeMemory, figures.FreeSwap, figures.FreeFileHandles}) {
    EXPECT_GE(figure, 0);
    EXPECT_LE(figure, 100);
  }
}

}  // namespace
}  // namespace tidemark
