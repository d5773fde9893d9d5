/*
 * Turns a line-model colour into a QColor, from its own bytes or, when the top bit is set, through
 * the palette.
 */
#include "widgets/Colors.h"

namespace tidemark::gui {

QColor ColorOf(TColor color, const QPalette& palette) {
  if ((color & 0x80000000u) == 0) {
    // Red is the lowest byte, so 0x00800000 gives (0, 0, 128), a dark blue.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
  }
  switch (color) {
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clWindowFrame: return palette.color(QPalette::Shadow);
    case clBtnShadow: return palette.color(QPalette::Dark);
    case clBtnHighlight: return palette.color(QPalette::Light);
    default: return palette.color(QPalette::Button);  // clBtnFace and the rest of the system set
  }
}

}  // namespace tidemark::gui
