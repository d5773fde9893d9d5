// The program's own pictures, drawn as SVG in the resources of the desktop program.
#pragma once

#include <QIcon>

namespace tidemark::gui {

// The program's icon: indented lines over a tide mark, for the windows and the about box.
QIcon ProgramIcon();

}  // namespace tidemark::gui
