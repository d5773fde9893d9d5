/*
 * Formats dates and clock times as text, either from numbers passed in or from the local time now,
 * where a failed conversion gives an empty string.
 */
#include "platform/DateText.h"

#include <ctime>
#include <optional>

namespace tidemark {

std::string ShortDateText(int year, int month, int day) {
  return std::to_string(month) + '/' + std::to_string(day) + '/' + std::to_string(year);
}

namespace {

// Into a buffer of the caller's: the jobs of a run ask for the date side by side.
std::optional<std::tm> LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return std::nullopt;
  return local;
}

}  // namespace

std::string TodayShortDate() {
  const auto local = LocalNow();
  if (!local) return {};
  // tm_year counts from 1900 and tm_mon from 0, so 99 and 0 become 1999 and 1.
  return ShortDateText(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

std::string LongTimeText(int hour, int minute, int second) {
  const auto twoDigits = [](int value) {
    return std::string(1, char('0' + value / 10)) + char('0' + value % 10);
  };
  // Hours 0 and 12 both leave remainder 0 and show as 12: 0, 5, 9 gives 12:05:09 AM.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(hour12) + ':' + twoDigits(minute) + ':' + twoDigits(second) +
         (hour < 12 ? " AM" : " PM");
}

std::string NowLongTime() {
  const auto local = LocalNow();
  if (!local) return {};
  return LongTimeText(local->tm_hour, local->tm_min, local->tm_sec);
}

}  // namespace tidemark
