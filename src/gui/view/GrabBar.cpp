/*
 * Implements a bar between two windows that resizes both when it moves. A drag only shifts a
 * rubber band; on release the bar itself is moved, and the Move event leads through event() to
 * PositionBar, which stretches the bar across its parent, and ResizeWindows, which fits the two
 * windows to its sides. A resize of the parent takes the same two steps through the event filter.
 * Positions are in the parent's coordinates, so both windows need the same parent as the bar.
 */
#include "view/GrabBar.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include "widgets/Colors.h"

namespace tidemark::gui {

// Centres the bar on the pointer and keeps it inside the parent. With thickness 8 and extent 100
// the pointer is held to 4..96, so 200 gives 92 and 2 gives 0. The max keeps the clamp bounds in
// order when the parent is smaller than the bar.
int DragOutlineStart(int pointer, int thickness, int parentExtent) {
  const int half = thickness / 2;
  const int last = std::max(half, parentExtent - half);
  return std::clamp(pointer, half, last) - half;
}

// The outer edges stay put and only those at the bar move: a bar at 100 with thickness 8, A from 0
// and B up to 300 give A an extent of 100, and B a start of 108 and an extent of 192.
TSplitExtents SplitExtents(int barStart, int thickness, int aStart, int bEnd) {
  const int bStart = barStart + thickness;
  return {std::max(0, barStart - aStart), bStart, std::max(0, bEnd - bStart)};
}

TGrabBar::TGrabBar(QWidget* parent) : QWidget(parent) {
  resize(8, 8);
  setCursor(Qt::SplitVCursor);
  // While the base class is constructed, event() of this class is not reached, so the first parent
  // has to be watched here.
  WatchParent();
}

TGrabBar::~TGrabBar() {
  if (watchedParent_) watchedParent_->removeEventFilter(this);
}

void TGrabBar::SetBorderStyle(TGrabBarBorder value) {
  borderStyle_ = value;
  update();
}

void TGrabBar::SetCtl3D(bool value) {
  ctl3D_ = value;
  update();
}

void TGrabBar::SetColor(TColor value) {
  color_ = value;
  update();
}

void TGrabBar::SetStyle(TGrabBarStyle value) {
  if (value == style_) return;
  style_ = value;
  // style_ is already the new one here, so the swap turns a 200 by 8 bar into 8 by 200 and
  // Thickness stays 8.
  resize(height(), width());
  setCursor(style_ == TGrabBarStyle::gbVertical ? Qt::SplitHCursor : Qt::SplitVCursor);
  PositionBar();
}

int TGrabBar::Thickness() const {
  return style_ == TGrabBarStyle::gbVertical ? width() : height();
}

void TGrabBar::SetThickness(int value) {
  if (value == Thickness() || value < 0) return;
  if (style_ == TGrabBarStyle::gbVertical) resize(value, height());
  else resize(width(), value);
}

bool TGrabBar::SetWindow(QPointer<QWidget>& slot, QWidget* window) {
  if (window == slot || window == this) return false;
  slot = window;
  ResizeWindows();
  return true;
}

void TGrabBar::SetWindowA(QWidget* window) { SetWindow(windowA_, window); }
void TGrabBar::SetWindowB(QWidget* window) { SetWindow(windowB_, window); }

void TGrabBar::WatchParent() {
  if (watchedParent_ == parentWidget()) return;
  if (watchedParent_) watchedParent_->removeEventFilter(this);
  watchedParent_ = parentWidget();
  if (watchedParent_) watchedParent_->installEventFilter(this);
}

// Called from event() and itself a cause of Move and Resize events; setting an unchanged geometry
// sends none, so this settles after one round.
void TGrabBar::PositionBar() {
  const QWidget* parent = parentWidget();
  if (parent == nullptr) return;
  if (style_ == TGrabBarStyle::gbVertical) {
    setGeometry(x(), 0, width(), parent->height());
  } else {
    setGeometry(0, y(), parent->width(), height());
  }
}

void TGrabBar::ResizeWindows() {
  const bool vertical = style_ == TGrabBarStyle::gbVertical;
  const QRect a = windowA_ ? windowA_->geometry() : QRect();
  const QRect b = windowB_ ? windowB_->geometry() : QRect();
  const TSplitExtents split =
      SplitExtents(vertical ? x() : y(), Thickness(), vertical ? a.left() : a.top(),
                   vertical ? b.left() + b.width() : b.top() + b.height());
  if (windowA_) {
    if (vertical) windowA_->resize(split.AExtent, a.height());
    else windowA_->resize(a.width(), split.AExtent);
  }
  if (windowB_) {
    if (vertical) windowB_->setGeometry(split.BStart, b.top(), split.BExtent, b.height());
    else windowB_->setGeometry(b.left(), split.BStart, b.width(), split.BExtent);
  }
}

bool TGrabBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedParent_ && event->type() == QEvent::Resize &&
      !watchedParent_->isMinimized()) {
    PositionBar();
    ResizeWindows();
  }
  // The parent still has to handle its own resize.
  return false;
}

bool TGrabBar::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::ParentChange:
      WatchParent();
      PositionBar();
      ResizeWindows();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      PositionBar();
      ResizeWindows();
      break;
    default: break;
  }
  return handled;
}

QRect TGrabBar::OutlineAt(QPoint inParent) const {
  const QWidget* parent = parentWidget();
  const int t = Thickness();
  if (style_ == TGrabBarStyle::gbVertical) {
    return QRect(DragOutlineStart(inParent.x(), t, parent->width()), 0, t, parent->height());
  }
  return QRect(0, DragOutlineStart(inParent.y(), t, parent->height()), parent->width(), t);
}

void TGrabBar::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || parentWidget() == nullptr) return;
  dragRect_ = geometry();
  if (outline_ == nullptr) outline_ = new QRubberBand(QRubberBand::Line, parentWidget());
  outline_->setGeometry(dragRect_);
  outline_->show();
}

void TGrabBar::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  if (!(event->buttons() & Qt::LeftButton) || dragRect_.isEmpty()) return;
  const QRect outline = OutlineAt(mapToParent(event->position().toPoint()));
  if (outline == dragRect_ || outline.isEmpty()) return;
  dragRect_ = outline;
  outline_->setGeometry(dragRect_);
}

void TGrabBar::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (!dragRect_.isEmpty()) {
    outline_->hide();
    if (style_ == TGrabBarStyle::gbVertical) move(dragRect_.left(), y());
    else move(x(), dragRect_.top());
    update();
  }
  // An empty rectangle means no drag is on, so pointer moves are ignored until the next press.
  dragRect_ = QRect();
  // Sent on each left release, even if the bar stayed where it was.
  emit moved();
}

void TGrabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect area = rect();
  const QColor color = ColorOf(color_, palette());
  painter.fillRect(area, color);
  if (borderStyle_ == TGrabBarBorder::Single) {
    painter.setPen(ColorOf(clWindowFrame, palette()));
    // With a one-pixel pen drawRect reaches one pixel past the width and height, so without the -1
    // the right and bottom edges would fall outside the bar.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    area.adjust(1, 1, -1, -1);
  }
  if (!ctl3D_ || area.isEmpty()) return;
  painter.setPen(ColorOf(clWhite, palette()));
  painter.drawLine(area.topLeft(), area.topRight());
  painter.drawLine(area.topLeft(), area.bottomLeft());
  // Drawn second, so the two corners shared with the white lines end up gray.
  painter.setPen(ColorOf(clGray, palette()));
  painter.drawLine(area.bottomLeft(), area.bottomRight());
  painter.drawLine(area.topRight(), area.bottomRight());
}

}  // namespace tidemark::gui
