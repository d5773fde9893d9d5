/*
 * Moves settings between the store and a profile file, and applies single settings given as text.
 * Both sweeps walk the settings catalogue, whose entries supply the section, key, control kind and
 * range, so a new entry is covered without a change to the loops. The kind decides the value form:
 * edits hold text, the others a number. Reading a file is lenient and collects warnings, whereas
 * applying a single setting throws on the first problem.
 */
#include "settings/INIControls.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/ProfileFile.h"
#include "text/CaseBlind.h"

namespace tidemark {
namespace {

// Check boxes and radio buttons become "1" or "0"; the two numeric kinds leave the switch and
// share the final return.
std::string ProfileValue(const TSettingsStore& store, const SettingDef& def) {
  switch (def.kind) {
    case ControlKind::Edit:
      return store.Text(def.id);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return store.Checked(def.id) ? "1" : "0";
    case ControlKind::SpinEdit:
    case ControlKind::RadioGroup:
      break;
  }
  return std::to_string(store.Number(def.id));
}

// Edit distance without regard to letter case.
std::size_t Distance(std::string_view a, std::string_view b) {
  // One row stands in for the whole edit-distance table: before pass i, row[j] is the distance
  // from the first i-1 characters of a to the first j of b. For "ab" against "b" the row goes from
  // 0 1 to 1 1 to 2 1, giving 1.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t substitute = diagonal + (UpperChar(a[i - 1]) == UpperChar(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, substitute});
      // The old row[j] must be saved before it is overwritten, since the next column needs it as
      // its diagonal neighbour.
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string UnknownKeyMessage(std::string_view key) {
  std::string message = "Unknown setting \"" + std::string(key) + "\"";
  std::string_view nearest;
  std::size_t best = std::numeric_limits<std::size_t>::max();
  for (const SettingDef& def : SettingsCatalogue()) {
    // The strict comparison keeps the earliest catalogue entry when several are equally near.
    if (const std::size_t d = Distance(key, def.key); d < best) {
      best = d;
      nearest = def.key;
    }
  }
  // A suggestion further away than this is a guess, not a likely typing slip.
  if (best <= std::max<std::size_t>(2, key.size() / 3)) {
    // The limit grows with the typed key: up to 8 characters allow a distance of 2, while 12
    // characters allow 4.
    message += " (did you mean \"" + std::string(nearest) + "\"?)";
  }
  return message;
}

}  // namespace

std::string RangeText(const SettingDef& def) {
  return std::to_string(def.minValue) + " to " + std::to_string(def.maxValue);
}

std::vector<std::string> ReadINIControls(TSettingsStore& store, std::string_view iniName) {
  const TProfileFile file(iniName);
  std::vector<std::string> ignored;
  for (const SettingDef& def : SettingsCatalogue()) {
    if (def.kind == ControlKind::Edit) {
      // Skipping the absent marker leaves the store's current text in place, just as a missing key
      // does.
      if (auto text = file.ReadString(def.section, def.key); text && *text != AbsentMarker) {
        store.SetText(def.id, std::move(*text));
      }
    } else if (const auto number = file.ReadInteger(def.section, def.key)) {
      // Clamped, an item beyond the last would land on the last one, "Remove" in two groups.
      if (def.kind == ControlKind::RadioGroup && (*number < def.minValue || *number > def.maxValue)) {
        ignored.push_back(std::string(def.key) + "=" + std::to_string(*number) + " is out of range (" +
                          RangeText(def) + "); the setting keeps its value");
        // Only this item is skipped; the sweep goes on, so one bad value does not stop later
        // settings from loading.
        continue;
      }
      // Only radio groups are range-checked above; numbers of other kinds reach the store as read.
      store.SetNumber(def.id, *number);
    }
  }
  return ignored;
}

void WriteINIControls(const TSettingsStore& store, std::string_view iniName) {
  TProfileFile file(iniName);
  for (const SettingDef& def : SettingsCatalogue()) {
    file.WriteString(def.section, def.key, ProfileValue(store, def));
  }
  // Saving once after the loop replaces the file with the complete set rather than once per
  // setting.
  file.Save();
}

// Every check comes before the store is changed, so a call that throws leaves the setting as it
// was.
void ApplySettingText(TSettingsStore& store, std::string_view key, std::string_view value) {
  const auto id = FindSetting(TrimProfileBlanks(key));
  if (!id) throw ESettingError(UnknownKeyMessage(TrimProfileBlanks(key)));
  const SettingDef& def = Describe(*id);
  value = TrimProfileBlanks(value);
  if (def.kind == ControlKind::Edit) {
    // Tested after trimming. A profile file keeps each value on one line, so a break inside the
    // text could not be read back whole.
    if (value.find_first_of("\r\n") != std::string_view::npos) {
      throw ESettingError("Setting \"" + std::string(def.key) + "\" cannot hold a line break");
    }
    store.SetText(*id, std::string(value));
    return;
  }
  const auto number = ParseProfileInteger(value);
  if (!number) {
    throw ESettingError("Setting \"" + std::string(def.key) + "\" needs a number, not \"" +
                        std::string(value) + "\"");
  }
  // Both bounds are allowed: with a range of -1 to 4, 4 is accepted and 5 throws, for check boxes
  // and spin edits as well as radio groups.
  if (*number < def.minValue || *number > def.maxValue) {
    throw ESettingError("Setting \"" + std::string(def.key) + "\" takes " + RangeText(def) + ", not " +
                        std::string(value));
  }
  store.SetNumber(*id, *number);
}

}  // namespace tidemark
