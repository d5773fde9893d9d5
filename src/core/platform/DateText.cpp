/*
 * Builds month/day/year text from given numbers or from the local clock.
 */
#include "platform/DateText.h"

#include <ctime>

namespace tidemark {

std::string ShortDateText(int year, int month, int day) {
  return std::to_string(month) + '/' + std::to_string(day) + '/' + std::to_string(year);
}

std::string TodayShortDate() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // A time that cannot be converted gives an empty text.
  if (local == nullptr) return {};
  // tm_year counts from 1900 and tm_mon from 0.
  return ShortDateText(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

}  // namespace tidemark
