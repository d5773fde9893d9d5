#include "widgets/Icons.h"

// The resources live in a static library, so they are registered by name before first use.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace tidemark::gui {

QIcon ProgramIcon() {
  InitIconResources();
  return QIcon(QStringLiteral(":/icons/tidemark.svg"));
}

}  // namespace tidemark::gui
