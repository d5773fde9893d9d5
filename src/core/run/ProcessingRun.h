// The processing run: every ticked module of the project formatted in two or three passes,
// previewed when asked, and written into the output directory, with cancel and the deletion
// question. At most one module's text is held at a time.
#pragma once

#include <functional>
#include <string>

#include "text/RunState.h"
#include "platform/Host.h"
#include "project/SourceMgt.h"
#include "run/Preview.h"
#include "settings/SettingsStore.h"
#include "verify/MeaningCheck.h"

namespace tidemark {

class TSpellChecker;

// What the command line wants to know of each module as the run goes.
class TRunObserver {
 public:
  virtual ~TRunObserver() = default;
  // After a module's passes (and its writing, when the run writes). output is the styled text.
  virtual void ModuleFormatted(const TVBModule& module, int passes, const TLines& output) = 0;
  // A module whose text could not be read: not written, not Processed.
  virtual void ModuleUnreadable(const TVBModule& module) = 0;
  // A module whose styled text changes what the program does (TRunOptions::Verify): not
  // written, not Processed.
  virtual void ModuleRefused(const TVBModule& module, const TMeaningDifference& difference) {
    (void)module;
    (void)difference;
  }
};

struct TRunOptions {
  // Format and report only: no output directory, no copies, no writing, no questions.
  bool DryRun = false;
  // Ask whether to delete the output directory's files after a cancelled run.
  bool AskDeletion = true;
  // When not empty, the output directory as a host path instead of BackupNewCodeDirectory.
  std::string OutputDir;
  std::string HeaderDate;  // for the procedure headers; empty means today
  // Compare each module's styled text with its source (CompareMeaning) and refuse, with a
  // warning, to write one whose meaning changed.
  bool Verify = false;
  TPreview* Preview = nullptr;
  TRunObserver* Observer = nullptr;
  // The spelling check of pass 0 when SpellingPerform is on; none checks no spelling.
  TSpellChecker* Spelling = nullptr;
  // BeginProcessing: what the front end does once the run has returned and before pending
  // window messages go through ahead of "Conversion Completed." (the desktop program enables
  // its main window there, so that the box stands over the new Processed marks).
  std::function<void()> RunReturned;
};

// BackupNewCodeDirectory below the project directory, or alone when it holds a ":" or
// begins with "/" (a host path).
std::string ResolveOutputDir(const TSourceMgt& project, const TSettingsStore& settings);

// The run itself; returns the output directory it used. Raises EInOutError when a styled file
// cannot be written; files written before stay.
std::string ProcessingRun(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                          const TRunOptions& options);

// What "Begin Processing" does: clears RunCancelled, runs with the busy cursor and ends with
// "Conversion Completed." (not after an error, which is left to the caller to show).
void BeginProcessing(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                     const TRunOptions& options);

}  // namespace tidemark
