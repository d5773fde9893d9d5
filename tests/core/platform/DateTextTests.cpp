/*
 * Checks the date and time texts against fixed values, and today's date against the system clock.
 */
#include "platform/DateText.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace tidemark {
namespace {

std::string LocalDateNow() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  // std::tm counts years from 1900 and months from 0, while the day already starts at 1.
  return ShortDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TEST(DateTextTest, ShortDateHasNoLeadingZerosAndTheWholeYear) {
  EXPECT_EQ(ShortDateText(1994, 1, 2), "1/2/1994");
  EXPECT_EQ(ShortDateText(2026, 12, 22), "12/22/2026");
  EXPECT_EQ(ShortDateText(2000, 10, 9), "10/9/2000");
}

TEST(DateTextTest, TodayIsTheLocalDate) {
  const std::string before = LocalDateNow();
  const std::string today = TodayShortDate();
  const std::string after = LocalDateNow();  // midnight may pass between the readings
  EXPECT_TRUE(today == before || today == after) << today;
}

// Hours 0 and 12 both read 12, and 23 becomes 11. Minutes and seconds keep their leading zero, the
// hour has none.
TEST(DateTextTest, LongTimeIsTwelveHourWithAmPm) {
  EXPECT_EQ(LongTimeText(0, 0, 0), "12:00:00 AM");
  EXPECT_EQ(LongTimeText(9, 5, 7), "9:05:07 AM");
  EXPECT_EQ(LongTimeText(12, 30, 59), "12:30:59 PM");
  EXPECT_EQ(LongTimeText(23, 59, 9), "11:59:09 PM");
}

}  // namespace
}  // namespace tidemark
