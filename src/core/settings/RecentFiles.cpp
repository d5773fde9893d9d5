#include "settings/RecentFiles.h"

#include <algorithm>

#include "platform/ProfileFile.h"

namespace tidemark {

namespace {

constexpr std::string_view kNothingFound = "Nothing Found";

std::string ItemKey(int k) { return "Item" + std::to_string(k); }

}  // namespace

void TRecentFiles::SetMaxItems(int value) {
  maxItems_ = std::clamp(value, 1, kMostItems);
  if (int(items_.size()) > maxItems_) items_.resize(std::size_t(maxItems_));
}

void TRecentFiles::AddItem(std::string_view name) {
  if (name.find_first_of("\r\n") != std::string_view::npos) return;
  const auto found = std::find(items_.begin(), items_.end(), name);
  if (found != items_.end()) {
    std::rotate(items_.begin(), found, found + 1);
    return;
  }
  if (int(items_.size()) == maxItems_) items_.pop_back();
  items_.insert(items_.begin(), std::string(name));
}

void TRecentFiles::LoadItems(std::string_view iniName, std::string_view section) {
  const TProfileFile file(iniName);
  items_.clear();
  for (int k = maxItems_; k >= 1; --k) {
    const std::optional<std::string> value = file.ReadString(section, ItemKey(k));
    if (value && *value != kNothingFound) AddItem(*value);
  }
}

void TRecentFiles::SaveItems(std::string_view iniName, std::string_view section) const {
  if (items_.empty()) return;
  TProfileFile file(iniName);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    file.WriteString(section, ItemKey(int(i) + 1), items_[i]);
  }
  file.Save();
}

}  // namespace tidemark
