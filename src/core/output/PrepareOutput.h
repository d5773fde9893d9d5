#pragma once

#include <optional>
#include <string_view>

#include "platform/FileBatch.h"
#include "platform/Host.h"
#include "project/SourceMgt.h"
#include "settings/SettingsStore.h"

namespace tidemark {

// Makes the output directory and stages in batch the backup copies of the mode the settings
// choose, before the first module of a run is styled: BackupMAKFiles copies every file the
// project file names with its ".FRX" companion; BackupAllFiles copies those and then every file
// of the project directory; either clears Processed. No copy lands on the file of a ticked
// module or on the project file, which the run writes itself (StageFlattenedProject). The
// temporary files a killed run left in the directory are removed first. False only when the
// output directory cannot be made or written; an error of a copy (EInOutError) is left to end
// the run. The output directory becomes an allowed root of the project's paths. The lookups of
// paths are cached in cached from the moment the directory is made and cleared, for the run to
// keep: until its commit no directory changes but by temporary files.
bool PrepareOutput(TSourceMgt& project, std::string_view OutputDir, const TSettingsStore& settings, THost& host,
                   TFileBatch& batch, std::optional<TCachedLookups>& cached);

// Whether the settings copy the project file into the output directory.
bool CopiesProjectFile(const TSettingsStore& settings);

}  // namespace tidemark
