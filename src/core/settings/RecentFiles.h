// The recent-files list of the settings file: the names of the projects opened last, newest
// first, kept under "Item1", "Item2", ... of one section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidemark {

class TRecentFiles {
 public:
  // The numbering of the menu allows at most 9 entries.
  static constexpr int kMostItems = 9;

  explicit TRecentFiles(int maxItems = 4) { SetMaxItems(maxItems); }

  int MaxItems() const { return maxItems_; }
  // Clamped to 1..9; entries beyond it drop out.
  void SetMaxItems(int value);
  const std::vector<std::string>& Items() const { return items_; }

  // Puts the name at the top. An equal entry (exact, letter case counts) moves up instead of
  // being repeated; a full list drops its last entry. A name with a line break is not taken:
  // the settings file could not hold it.
  void AddItem(std::string_view name);
  void Clear() { items_.clear(); }

  // Rebuilds the list from the keys Item<MaxItems> up to Item1, so that Item1 ends on top. A
  // missing key, or one whose value is exactly "Nothing Found", gives no entry.
  void LoadItems(std::string_view iniName, std::string_view section);
  // Writes entry k under Item<k>; an empty list writes nothing, and keys beyond the list stay
  // as they are. EProfileWriteError ("Unable to write to ...") when the file is not written.
  void SaveItems(std::string_view iniName, std::string_view section) const;

 private:
  int maxItems_ = 4;
  std::vector<std::string> items_;
};

}  // namespace tidemark
