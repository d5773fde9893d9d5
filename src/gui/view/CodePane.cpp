/*
 * Gives a viewer its object name, the code font, filled line backgrounds and both scroll bars.
 */
#include "view/CodePane.h"

#include "view/BigText.h"
#include "widgets/Fonts.h"

namespace tidemark::gui {

void SetUpCodePane(TBigText& pane, const char* name) {
  pane.setObjectName(name);
  pane.setFont(CodeFont());
  pane.SetFillBack(true);
  pane.SetScrollBars(TBigText::TScrollBars::Both);
}

}  // namespace tidemark::gui
