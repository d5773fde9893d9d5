// Opening the view windows from the project window and the main window: a file alone, or a
// module before and after when the run has styled it. The window opens even when its file
// cannot be read; it then shows what was read, and the error is shown as the program's general
// error message.
#pragma once

#include <filesystem>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "project/SourceMgt.h"
#include "view/ViewServices.h"

namespace tidemark::gui {

// A single view of the file at a host path, with the caption as given (".MAK File: " and the
// project file's name for the project file).
QMdiSubWindow* OpenSingleView(QMdiArea& area, const QString& caption, const std::filesystem::path& path,
                              TViewServices services);

// The module's view, captioned "File: " and its source path: before and after when the module
// is Processed, else its source alone.
QMdiSubWindow* OpenModuleView(QMdiArea& area, const TSourceMgt& project, const TVBModule& module,
                              TViewServices services);

}  // namespace tidemark::gui
