// Colours of the line model (0x00BBGGRR, or a system colour with the top bit set) as Qt
// colours, system colours taken from the widget's palette.
#pragma once

#include <QColor>
#include <QPalette>

#include "text/ColorObject.h"

namespace tidemark::gui {

inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clWindowFrame = 0x80000006;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clBtnHighlight = 0x80000014;

QColor ColorOf(TColor color, const QPalette& palette);

}  // namespace tidemark::gui
