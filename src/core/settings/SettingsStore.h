// The one store of the settings: what the options dialog's controls hold. Every formatting
// step reads the value it needs from here at the moment it needs it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "settings/Settings.h"

namespace tidemark {

// Called with every setting whose value changes, whoever changed it (a control, the settings
// file, the command line), so that a control bound to the store always shows what a step reads.
using TSettingListener = std::function<void(Setting)>;

class TSettingsStore {
 public:
  TSettingsStore();  // every setting at its default, the default header templates
  // A copy holds the values and templates; its listeners are its own (none at first).
  TSettingsStore(const TSettingsStore& other);
  TSettingsStore& operator=(const TSettingsStore& other);

  // Spin edits, radio groups (item index, -1 none) and check boxes/radio buttons (0 or 1).
  int Number(Setting id) const { return numbers_[Index(id)]; }
  bool Checked(Setting id) const { return numbers_[Index(id)] != 0; }
  const std::string& Text(Setting id) const { return texts_[Index(id)]; }

  // Setters behave like the controls: a spin edit clamps into its bounds, a radio group into
  // -1 .. item count - 1, and checking a radio button unchecks the others of its group.
  void SetNumber(Setting id, int value);
  void SetChecked(Setting id, bool checked);
  void SetText(Setting id, std::string text);

  // The listener is called after each change until Unsubscribe with the returned handle. It
  // may read the store but not change it.
  int Subscribe(TSettingListener listener);
  void Unsubscribe(int handle);

  // The procedure-header template boxes; not settings of the file.
  std::vector<std::string> SubLevelComments;
  std::vector<std::string> FunctionLevelComments;

 private:
  static std::size_t Index(Setting id) { return static_cast<std::size_t>(id); }
  void StoreNumber(Setting id, int value);
  void Changed(Setting id) const;

  std::array<int, SettingCount> numbers_{};
  std::array<std::string, SettingCount> texts_;
  std::map<int, TSettingListener> listeners_;
  int nextHandle_ = 0;
};

std::vector<std::string> DefaultSubTemplate();
std::vector<std::string> DefaultFunctionTemplate();

}  // namespace tidemark
