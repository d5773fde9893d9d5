// How a front end runs the processing run and what it hears of each module: the desktop program
// (preview, questions, the Processed column) and the command line (dry runs for check and diff,
// a line per module, the exit code) set the same options and implement the same observer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "project/VBModule.h"
#include "run/Preview.h"
#include "text/Line.h"

namespace tidemark {

class TModuleStep;
class TSpellChecker;

class TRunObserver {
 public:
  virtual ~TRunObserver() = default;
  // After a ticked module's passes, with its styled text; in a run that writes, once its styled
  // file is staged (it is in place when the run returns, unless LeftOut follows).
  virtual void ModuleFormatted(const TVBModule& module, int passes, const TLines& output) = 0;
  // A ticked module the run leaves without a styled file (a dry run: without a styled text),
  // with the reason the user was shown. It is not Processed.
  virtual void ModuleLeftOut(const TVBModule& module, std::string_view reason) = 0;
};

// How the ticked modules of a run go through its module step: the command line styles them on
// several threads, each with a step of its own (TModuleStep::Style), and completes them in
// their order through the run's step (TModuleStep::Complete), as one thread would.
class TModuleLoop {
 public:
  virtual ~TModuleLoop() = default;
  virtual void Run(const std::vector<TVBModule*>& ticked, TModuleStep& step) = 0;
};

struct TRunOptions {
  // Format and report only: no output directory, no copies, no writing, no questions (check
  // and diff).
  bool DryRun = false;
  // Ask whether to delete the output directory's files after a cancelled run (the command line
  // has nobody to ask).
  bool AskDeletion = true;
  // When not empty, the output directory as a host path instead of BackupNewCodeDirectory.
  std::string OutputDir;
  std::string HeaderDate;  // for the procedure headers; empty means today
  // Compare each module's styled text with its source (CompareMeaning) and leave out, with a
  // warning, one whose meaning changed.
  bool Verify = false;
  // The preview before saving, shown when PreviewBeforeSaving is checked; none shows nothing.
  TPreview* Preview = nullptr;
  TRunObserver* Observer = nullptr;
  // The spelling check of pass 0 when SpellingPerform is on; none checks no spelling.
  TSpellChecker* Spelling = nullptr;
  // None processes the ticked modules one after the other, stopping when the run is cancelled.
  TModuleLoop* Loop = nullptr;
  // What the front end does where the run gives the user the main window back: once the
  // modules are done, ahead of the deletion question, and once the run has returned, before
  // pending window messages go through ahead of "Conversion Completed." (the desktop program
  // enables its main window there, so that the boxes stand over the new Processed marks).
  std::function<void()> EnableMainWindow;
};

}  // namespace tidemark
