// The start-up of the desktop program.
#pragma once

namespace tidemark::gui {

// Answers --version before any window or display is needed; otherwise starts the program and
// returns its exit code.
int RunApplication(int argc, char** argv);

}  // namespace tidemark::gui
