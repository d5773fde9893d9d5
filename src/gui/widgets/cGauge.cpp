/*
 * Turns a value within a range into a number of filled boxes and paints that many. Changes of the
 * value or its range go through ShowFilled, which repaints only when the count differs from the
 * cached filled_. Painting relies on that cache, so a change of the widget's or the boxes' width
 * must recompute it.
 */
#include "widgets/cGauge.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "widgets/Colors.h"

namespace tidemark::gui {

TcGauge::TcGauge(QWidget* parent) : QWidget(parent) {
  // With this attribute Qt does not erase the background, so paintEvent has to cover every pixel;
  // the frame lines and the silver fill do so together.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(100, 24);
}

int TcGauge::ComputeFilled() const {
  return FilledBoxes(BoxCount(width(), boxWidth_), GaugePercent(progress_, minValue_, maxValue_));
}

void TcGauge::ShowFilled() {
  const int filled = ComputeFilled();
  if (filled == filled_) return;
  filled_ = filled;
  update();
}

void TcGauge::SetColor(TColor& color, TColor value) {
  if (color == value) return;
  color = value;
  update();
}

void TcGauge::SetBoxColor(TColor value) {
  if (value == colors_.Box) return;
  // Both comparisons need the old Box, which is therefore overwritten last.
  if (colors_.Mid == colors_.Box) colors_.Mid = value;
  if (colors_.End == colors_.Box) colors_.End = value;
  colors_.Box = value;
  update();
}

void TcGauge::SetBoxMidColor(TColor value) { SetColor(colors_.Mid, value); }
void TcGauge::SetBoxEndColor(TColor value) { SetColor(colors_.End, value); }

void TcGauge::SetBoxMidStart(int value) {
  if (value == colors_.MidStart) return;
  // With EndStart at 85 a request for 90 stores 85. This keeps MidStart at or below EndStart,
  // which both clamps need for their bounds.
  colors_.MidStart = std::clamp(value, 0, colors_.EndStart);
  update();
}

void TcGauge::SetBoxEndStart(int value) {
  if (value == colors_.EndStart) return;
  colors_.EndStart = std::clamp(value, colors_.MidStart, 100);
  update();
}

void TcGauge::SetBoxWidth(int value) {
  if (value == boxWidth_) return;
  // The lower bound is applied last: at width 100 a value of 80 becomes 50, and at width 1 the
  // half is 0 but the result is 1.
  boxWidth_ = std::max(1, std::min(value, width() / 2));
  filled_ = ComputeFilled();
  update();  // the boxes move even when their number stays
}

void TcGauge::SetMinValue(int value) {
  if (value == minValue_) return;
  minValue_ = value;
  ShowFilled();
}

void TcGauge::SetMaxValue(int value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  ShowFilled();
}

void TcGauge::SetProgress(int value) {
  // A new range must be set before a value that needs it: 150 is dropped while MaxValue is 100.
  if (value == progress_ || value < minValue_ || value > maxValue_) return;
  progress_ = value;
  ShowFilled();
}

void TcGauge::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  filled_ = ComputeFilled();
}

void TcGauge::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

void TcGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  const int w = width();
  const int h = height();
  painter.setPen(ColorOf(clGray, pal));
  painter.drawLine(0, 0, w - 1, 0);
  painter.drawLine(0, 0, 0, h - 1);
  painter.setPen(ColorOf(clWhite, pal));
  painter.drawLine(1, h - 1, w - 1, h - 1);
  painter.drawLine(w - 1, 1, w - 1, h - 1);

  // Inside the frame, origin at its top left.
  painter.translate(1, 1);
  painter.fillRect(QRect(0, 0, w - 2, h - 2), ColorOf(clSilver, pal));
  const int boxes = BoxCount(w, boxWidth_);
  // At height 24 the frame leaves 22 rows, of which the boxes fill 19.
  const int boxHeight = std::max(0, h - 5);
  for (int k = 1; k <= filled_; ++k) {
    const TColor color = isEnabled() ? BoxColorOf(k, boxes, colors_) : clGray;
    const TBoxSpan span = BoxSpan(k, boxWidth_);
    painter.fillRect(QRect(span.Left, 1, span.Width, boxHeight), ColorOf(color, pal));
  }
}

}  // namespace tidemark::gui
