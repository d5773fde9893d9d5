// The date texts of the system. The short date format is M/d/yyyy: month and day without
// leading zeros, the year with in full.
#pragma once

#include <string>

namespace tidemark {

std::string ShortDateText(int year, int month, int day);
// Today's date in the local time zone, as ShortDateText gives it.
std::string TodayShortDate();

}  // namespace tidemark
