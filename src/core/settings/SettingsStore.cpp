/*
 * Keeps each setting in two parallel arrays, a number and a text, both indexed by the Setting
 * value. The constructor fills them from the catalogue. After that the setters look up the
 * setting's definition and let its control kind decide whether a value is clamped, stored as 0 or
 * 1, or refused with std::invalid_argument.
 */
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

void TSettingsStore::SetNumber(Setting id, int value) {
  const SettingDef& def = Describe(id);
  switch (def.kind) {
    case ControlKind::SpinEdit:
    case ControlKind::RadioGroup:
      // A value out of bounds is no error: with bounds 0 to 10, 12 is stored as 10.
      numbers_[Index(id)] = std::clamp(value, def.minValue, def.maxValue);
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
    // Clears the whole group, this button included, so the assignment after the loop must come
    // last. Unchecking a button touches no other and can leave its group with none checked.
    for (const SettingDef& other : SettingsCatalogue()) {
      if (other.kind == ControlKind::RadioButton && other.group == def.group) {
        numbers_[Index(other.id)] = 0;
      }
    }
  }
  numbers_[Index(id)] = checked ? 1 : 0;
}

void TSettingsStore::SetText(Setting id, std::string text) {
  const SettingDef& def = Describe(id);
  if (def.kind != ControlKind::Edit) WrongKind(def, "SetText");
  texts_[Index(id)] = std::move(text);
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
