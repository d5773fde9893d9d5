// The processing run: every ticked module of the project formatted in two or three passes,
// previewed when asked, and written into the output directory, with cancel and the deletion
// question. At most one module's text is held at a time. Both front ends run it: the desktop
// program through BeginProcessing, the command line through BeginProcessing (format) or
// ProcessingRun as a dry run (check, diff).
//
// The output directory holds, for each file, its old or its new version whatever happens: the
// backup copies, the styled modules and the flattened project file are staged in one batch of
// temporary files and put in place together at the end (TFileBatch); a module that is left
// out keeps its previous styled file.
#pragma once

#include <string>

#include "platform/Host.h"
#include "project/SourceMgt.h"
#include "run/RunOptions.h"
#include "settings/SettingsStore.h"
#include "text/RunState.h"

namespace tidemark {

// BackupNewCodeDirectory below the project directory, or alone when it holds a ":" or
// begins with "/" (a host path).
std::string ResolveOutputDir(const TSourceMgt& project, const TSettingsStore& settings);

struct TRunResult {
  std::string OutputDir;
  // False when the output directory could not be made ("Unable to create backup...  Operation
  // aborted..."): no module was touched.
  bool Completed = false;
};

// The run itself. Raises EInOutError when a copy or a styled file cannot be written; what was
// staged before is put in place, the progress display is taken down.
TRunResult ProcessingRun(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                         const TRunOptions& options);

// What "Begin Processing" does: clears RunCancelled, runs with the busy cursor and ends with
// "Conversion Completed." when the run completed (not after an abort, nor after an error,
// which is left to the caller to show).
TRunResult BeginProcessing(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                           const TRunOptions& options);

}  // namespace tidemark
