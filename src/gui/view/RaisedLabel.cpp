/*
 * Paints a centred caption in three passes, the last covering all but the edges of the first two.
 */
#include "view/RaisedLabel.h"

#include <QPainter>

namespace tidemark::gui {

TRaisedLabel::TRaisedLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {}

void TRaisedLabel::SetTextColor(const QColor& color) {
  color_ = color;
  update();
}

void TRaisedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const QRect area = rect();
  // The shifted copies must come first; drawn after the text they would cover parts of it.
  painter.setPen(Qt::white);
  painter.drawText(area.translated(-1, -1), Qt::AlignCenter, text_);
  painter.setPen(QColor(128, 128, 128));
  painter.drawText(area.translated(1, 1), Qt::AlignCenter, text_);
  painter.setPen(color_);
  painter.drawText(area, Qt::AlignCenter, text_);
}

}  // namespace tidemark::gui
