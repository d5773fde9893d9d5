#pragma once

#include <string_view>

#include "platform/Host.h"
#include "project/SourceMgt.h"
#include "settings/SettingsStore.h"

namespace tidemark {

// Makes the output directory and the backup copies of the mode the settings choose, before the
// first module of a run is styled: BackupMAKFiles copies every file the project file names with
// its ".FRX" companion and the project file itself; BackupAllFiles copies those and then every
// file of the project directory. Either mode flattens the copied project file and clears
// Processed. False only when the output directory cannot be made; an error of a copy or of the
// flattening (EInOutError) is left to end the run. The output directory becomes an allowed
// root of the project's paths.
bool PrepareOutput(TSourceMgt& project, std::string_view OutputDir, const TSettingsStore& settings, THost& host);

}  // namespace tidemark
