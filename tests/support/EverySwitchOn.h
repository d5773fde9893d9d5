// The most active settings, for the tests that run every step at once.
#pragma once

#include "settings/SettingsStore.h"

namespace tidemark::test {

// Every check box on, block comments and Dim-As groups from two lines, headers before the
// procedure; each radio group at its most active item.
TSettingsStore EverySwitchOn();

}  // namespace tidemark::test
