// State of a processing run that the formatting pass reads: passed down, never global.
#pragma once

namespace tidemark {

struct TRunState {
  bool RunCancelled = false;  // set by Cancel in the progress dialog or the preview
  int TabWidth = 4;           // blanks per tab; from VB.INI at every project open
};

}  // namespace tidemark
