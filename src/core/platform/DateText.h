// The date and time texts of the system. The short date format is M/d/yyyy: month and day
// without leading zeros, the year in full. The long time format is h:mm:ss AM/PM: the hour of
// the 12-hour clock without a leading zero, minutes and seconds with two digits.
#pragma once

#include <string>

namespace tidemark {

std::string ShortDateText(int year, int month, int day);
// Today's date in the local time zone, as ShortDateText gives it.
std::string TodayShortDate();

std::string LongTimeText(int hour, int minute, int second);  // hour of the 24-hour clock
// The local time now, as LongTimeText gives it.
std::string NowLongTime();

}  // namespace tidemark
