#include "settings/SettingsStore.h"

#include <algorithm>
#include <stdexcept>

namespace tidemark {
namespace {

[[noreturn]] void WrongKind(const SettingDef& def, std::string_view operation) {
  throw std::invalid_argument(std::string(operation) + " does not apply to " + std::string(def.key));
}

}  // namespace

TSettingsStore::TSettingsStore()
    : SubLevelComments(DefaultSubTemplate()), FunctionLevelComments(DefaultFunctionTemplate()) {
  for (const SettingDef& def : SettingsCatalogue()) {
    numbers_[Index(def.id)] = def.defaultNumber;
    texts_[Index(def.id)] = def.defaultText;
  }
}

TSettingsStore::TSettingsStore(const TSettingsStore& other)
    : SubLevelComments(other.SubLevelComments),
      FunctionLevelComments(other.FunctionLevelComments),
      numbers_(other.numbers_),
      texts_(other.texts_) {}

TSettingsStore& TSettingsStore::operator=(const TSettingsStore& other) {
  if (this == &other) return *this;
  SubLevelComments = other.SubLevelComments;
  FunctionLevelComments = other.FunctionLevelComments;
  for (const SettingDef& def : SettingsCatalogue()) {
    if (def.kind == ControlKind::Edit) {
      SetText(def.id, other.Text(def.id));
    } else {
      StoreNumber(def.id, other.Number(def.id));
    }
  }
  return *this;
}

void TSettingsStore::SetNumber(Setting id, int value) {
  const SettingDef& def = Describe(id);
  switch (def.kind) {
    case ControlKind::SpinEdit:
    case ControlKind::RadioGroup:
      StoreNumber(id, std::clamp(value, def.minValue, def.maxValue));
      return;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      SetChecked(id, value != 0);
      return;
    case ControlKind::Edit:
      break;
  }
  WrongKind(def, "SetNumber");
}

void TSettingsStore::SetChecked(Setting id, bool checked) {
  const SettingDef& def = Describe(id);
  if (def.kind != ControlKind::CheckBox && def.kind != ControlKind::RadioButton) {
    WrongKind(def, "SetChecked");
  }
  if (checked && def.kind == ControlKind::RadioButton) {
    for (const SettingDef& other : SettingsCatalogue()) {
      if (other.kind == ControlKind::RadioButton && other.group == def.group && other.id != id) {
        StoreNumber(other.id, 0);
      }
    }
  }
  StoreNumber(id, checked ? 1 : 0);
}

void TSettingsStore::SetText(Setting id, std::string text) {
  const SettingDef& def = Describe(id);
  if (def.kind != ControlKind::Edit) WrongKind(def, "SetText");
  if (texts_[Index(id)] == text) return;
  texts_[Index(id)] = std::move(text);
  Changed(id);
}

int TSettingsStore::Subscribe(TSettingListener listener) {
  listeners_.emplace(nextHandle_, std::move(listener));
  return nextHandle_++;
}

void TSettingsStore::Unsubscribe(int handle) { listeners_.erase(handle); }

void TSettingsStore::StoreNumber(Setting id, int value) {
  if (numbers_[Index(id)] == value) return;
  numbers_[Index(id)] = value;
  Changed(id);
}

void TSettingsStore::Changed(Setting id) const {
  for (const auto& [handle, listener] : listeners_) listener(id);
}

std::vector<std::string> DefaultSubTemplate() {
  // The rule is 2 + 59 = 61 characters wide, the same as the dashed column row below: 2 + 8 + 2 +
  // 10 + 1 + 38.
  const std::string rule = "' " + std::string(59, '-');
  return {rule,
          "'  Name   :  %n",
          "'  Author :  %a",
          "'  Date   :  %d",
          "'  Params :  %p",
          "'  Purpose:  ",
          "'",
          "' DATE      WHO         WHAT",
          "' " + std::string(8, '-') + "  " + std::string(10, '-') + " " + std::string(38, '-'),
          "'",
          rule};
}

std::vector<std::string> DefaultFunctionTemplate() {
  std::vector<std::string> lines = DefaultSubTemplate();
  // The search needs the exact text, with its two trailing blanks. If the line in the sub template
  // changes, find returns the end and Returns lands below the closing rule.
  const auto purpose = std::ranges::find(lines, "'  Purpose:  ");
  lines.insert(purpose, "'  Returns:  %r");
  return lines;
}

}  // namespace tidemark
