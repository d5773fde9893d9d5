// The one store of the settings: what the options dialog's controls hold. Every formatting
// step reads the value it needs from here at the moment it needs it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "settings/Settings.h"

namespace tidemark {

class TSettingsStore {
 public:
  TSettingsStore();  // every setting at its default, the default header templates

  // Spin edits, radio groups (item index, -1 none) and check boxes/radio buttons (0 or 1).
  int Number(Setting id) const { return numbers_[Index(id)]; }
  bool Checked(Setting id) const { return numbers_[Index(id)] != 0; }
  const std::string& Text(Setting id) const { return texts_[Index(id)]; }

  // Setters behave like the controls: a spin edit clamps into its bounds, a radio group into
  // -1 .. item count - 1, and checking a radio button unchecks the others of its group.
  void SetNumber(Setting id, int value);
  void SetChecked(Setting id, bool checked);
  void SetText(Setting id, std::string text);

  // The procedure-header template boxes; not settings of the file.
  std::vector<std::string> SubLevelComments;
  std::vector<std::string> FunctionLevelComments;

 private:
  static std::size_t Index(Setting id) { return static_cast<std::size_t>(id); }
  std::array<int, SettingCount> numbers_{};
  std::array<std::string, SettingCount> texts_;
};

std::vector<std::string> DefaultSubTemplate();
std::vector<std::string> DefaultFunctionTemplate();

}  // namespace tidemark
