// Places a top-level window in the middle of the screen it is on (the primary one before it
// has been shown).
#pragma once

class QWidget;

namespace tidemark::gui {

void CentreOnScreen(QWidget& window);

}  // namespace tidemark::gui
