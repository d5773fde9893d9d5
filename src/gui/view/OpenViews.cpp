#include "view/OpenViews.h"

#include "app/HostPathText.h"
#include "platform/InOutError.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "view/frmViewDualMDI.h"
#include "view/frmViewSingleMDI.h"

namespace tidemark::gui {
namespace {

// A path of the project as the host path it reads from; a path the project may not read is
// reported as a file that cannot be read.
std::filesystem::path ForReading(const TSourceMgt& project, const std::string& path) {
  const auto found = project.Paths.ForReading(path);
  if (!found) throw EInOutError("Unable to read " + path);
  return *found;
}

template <typename Window>
Window* Show(QMdiArea& area, Window* window, const QString& caption) {
  window->setWindowTitle(caption);
  area.addSubWindow(window);
  window->show();
  return window;
}

// Loads what can be loaded; the window stays open with it whatever fails.
template <typename Load>
void LoadReporting(TMessageService& messages, Load&& load) {
  try {
    load();
  } catch (const std::exception& error) {
    messages.ShowError(error);
  }
}

}  // namespace

QMdiSubWindow* OpenSingleView(QMdiArea& area, const QString& caption, const std::filesystem::path& path,
                              TViewServices services) {
  auto* view = Show(area, new TfrmViewSingleMDI(services), caption);
  LoadReporting(services.Messages, [&] { view->memoSource().LoadFromFile(path); });
  return view;
}

QMdiSubWindow* OpenModuleView(QMdiArea& area, const TSourceMgt& project, const TVBModule& module,
                              TViewServices services) {
  const QString caption = "File: " + HostPathText(module.SourcePath);
  if (!module.Processed) {
    auto* view = Show(area, new TfrmViewSingleMDI(services), caption);
    LoadReporting(services.Messages,
                  [&] { view->memoSource().LoadFromFile(ForReading(project, module.SourcePath)); });
    return view;
  }
  auto* view = Show(area, new TfrmViewDualMDI(services), caption);
  LoadReporting(services.Messages, [&] {
    view->SourceFileName = ForReading(project, module.SourcePath);
    view->Panes().memoCodeBefore().LoadFromFile(view->SourceFileName);
  });
  LoadReporting(services.Messages, [&] {
    view->StyledFileName = ForReading(project, module.OutputPath);
    view->Panes().memoCodeAfter().LoadFromFile(view->StyledFileName);
  });
  view->Panes().UpdateSharedScrollBar();
  return view;
}

}  // namespace tidemark::gui
