/*
 * Paints a small panel in one of two modes from values it has stored, which come from a
 * replaceable readings object. A timer tick leads to Poll, which reads what the current mode
 * shows, compares it with the stored values and asks for a repaint only on a difference. A left
 * click may switch the mode, which clears the stored values, reads afresh and swaps the two hints.
 * Painting never reads the system itself, so stored values must be filled before a repaint is
 * asked for.
 */
#include "widgets/PanelClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "platform/DateText.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/LockKeys.h"

namespace tidemark::gui {

namespace {

constexpr int kTickMilliseconds = 200;

class TSystemReadings : public TPanelReadings {
 public:
  TResourceFigures Resources() override { return ReadResourceFigures(); }
  std::string LongTime() override { return NowLongTime(); }
  int LockKeys() override { return ReadLockKeys(); }
};

// The resources mode's text of figure i (GDI, SYS, USR).
QString FigureText(std::size_t i, int figure) {
  static constexpr const char* labels[3] = {"GDI:", "SYS:", "USR:"};
  return QString::fromLatin1(labels[i]) + QString::number(figure) + QLatin1Char('%');
}

// The clock mode's key boxes, left to right: what each shows while its lock is on.
constexpr std::pair<const char*, int> kKeys[3] = {{"NUM", kNumLock}, {"CAPS", kCapsLock}, {"SCRL", kScrollLock}};

}  // namespace

TPanelClock::TPanelClock(QWidget* parent)
    : QWidget(parent), readings_(std::make_unique<TSystemReadings>()) {
  // The status bar's face at its size, which the 30-pixel key boxes of the clock are made for.
  setFont(MakeFont(QStringLiteral("MS Sans Serif"), 11));
  // Copies the font just set, so setFont has to come first. The first reading is likewise taken
  // before the timer starts, which gives the first paint real values.
  alertFont_ = font();
  setMinimumWidth(clockWidth_);
  resize(219, 16);
  setToolTip(hint_);
  ReadNow();
  timer_.start(kTickMilliseconds, this);
}

TPanelClock::~TPanelClock() = default;

// Takes ownership and destroys the former readings. Null is not allowed, because ReadNow calls
// through the pointer at once.
void TPanelClock::SetReadings(std::unique_ptr<TPanelReadings> readings) {
  readings_ = std::move(readings);
  ReadNow();
  update();
}

void TPanelClock::Store(int& field, int value) {
  field = value;
  update();
}

void TPanelClock::SetAlertFont(const QFont& font, TColor color) {
  alertFont_ = font;
  alertColor_ = color;
  // Left on, the next paint in resources mode would overwrite the font and colour just given.
  alertMatchFont_ = false;
  update();
}

void TPanelClock::SetAlertLevel(int value) {
  value = std::clamp(value, 0, 100);
  if (value != alertLevel_) Store(alertLevel_, value);
}

void TPanelClock::SetAlertMatchFont(bool value) {
  alertMatchFont_ = value;
  if (value) {
    alertFont_ = font();
    alertColor_ = clRed;
    update();
  }
}

void TPanelClock::SetBevel(TPanelBevel value) {
  bevel_ = value;
  update();
}

void TPanelClock::SetBevelWidth(int value) { Store(bevelWidth_, value); }
void TPanelClock::SetSpace(int value) { Store(space_, value); }

void TPanelClock::SetClockWidth(int value) {
  Store(clockWidth_, value);
  setMinimumWidth(std::max(0, value));
}

void TPanelClock::SetColor(TColor value) {
  color_ = value;
  update();
}

void TPanelClock::SetHint(const QString& value) {
  hint_ = value;
  setToolTip(hint_);
}

void TPanelClock::SetPanelMode(TPanelMode value) {
  figures_ = {0, 0, 0};
  timeText_.clear();
  if (value == mode_) return;
  mode_ = value;
  // Reading here fills the values cleared above, so the first paint of the new mode need not wait
  // for a tick.
  ReadNow();
  std::swap(hint_, hint2_);
  setToolTip(hint_);
  update();
}

void TPanelClock::ReadNow() {
  if (mode_ == TPanelMode::pmResources) {
    figures_ = readings_->Resources();
  } else {
    timeText_ = readings_->LongTime();
    lockKeys_ = readings_->LockKeys();
  }
}

// The time and the lock keys are compared together, so a lock pressed between two seconds shows at
// the next tick, after about 200 ms, and not with the next change of the time.
bool TPanelClock::Poll() {
  if (mode_ == TPanelMode::pmResources) {
    const TResourceFigures figures = readings_->Resources();
    if (figures == figures_) return false;
    figures_ = figures;
  } else {
    const int keys = readings_->LockKeys();
    std::string time = readings_->LongTime();
    if (time == timeText_ && keys == lockKeys_) return false;
    timeText_ = std::move(time);
    lockKeys_ = keys;
  }
  update();
  return true;
}

void TPanelClock::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timer_.timerId()) Poll();
  else QWidget::timerEvent(event);
}

// A click counts only when the left button is released inside the panel, so dragging off cancels
// it. The mode changes before the signal goes out: a slot already sees the new PanelMode. With
// AllowClick off the signal is still sent, but the mode stays.
void TPanelClock::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (allowClick_) {
    SetPanelMode(mode_ == TPanelMode::pmClock ? TPanelMode::pmResources : TPanelMode::pmClock);
  }
  emit clicked();
}

void TPanelClock::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) update();
}

void TPanelClock::DrawBox(QPainter& painter, const TPanelBox& box, const QString& text,
                          bool alert) {
  const QRect outer(box.Left, 0, box.Width(), height());
  QRect inner = outer;
  if (bevel_ != TPanelBevel::None) {
    const QColor shadow = ColorOf(clBtnShadow, palette());
    const QColor light = ColorOf(clBtnHighlight, palette());
    const QColor topLeft = bevel_ == TPanelBevel::Lowered ? shadow : light;
    const QColor bottomRight = bevel_ == TPanelBevel::Lowered ? light : shadow;
    // Each turn draws a frame one pixel thick and shrinks inner by a pixel on every side: two
    // turns leave 26 by 12 of a box of 30 by 16. The size test ends the loop when no room is left,
    // however large the bevel width. Bottom and right are drawn last and so own the corners they
    // share with top and left.
    for (int i = 0; i < bevelWidth_ && inner.width() > 0 && inner.height() > 0; ++i) {
      painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), topLeft);
      painter.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), topLeft);
      painter.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1), bottomRight);
      painter.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()), bottomRight);
      inner.adjust(1, 1, -1, -1);
    }
  }
  if (text.isEmpty()) return;
  painter.save();
  // Text wider than its box starts one pixel inside the frame and is cut at the box's right edge;
  // without the clip it would run into the next box.
  painter.setClipRect(outer);
  painter.setFont(alert ? alertFont_ : font());
  painter.setPen(alert ? ColorOf(alertColor_, palette()) : palette().color(QPalette::WindowText));
  const QFontMetrics metrics = painter.fontMetrics();
  const int x = CentredStart(inner.left(), inner.width(), metrics.horizontalAdvance(text));
  const int y = CentredStart(inner.top(), inner.height(), metrics.height());
  // drawText takes the baseline, so the ascent is added to the top that CentredStart gives.
  painter.drawText(x, y + metrics.ascent(), text);
  painter.restore();
}

// Rounds the widest text up before adding the margins: with a bevel width of 1, 25.3 pixels give
// 26 + 4 = 30. The frames are counted even when the bevel is None.
int TPanelClock::BoxWidthFor(const QStringList& texts) const {
  const QFontMetricsF metrics(font());
  qreal widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  // CentredStart keeps a pixel clear on each side inside the frames.
  return int(std::ceil(widest)) + 2 * (bevelWidth_ + 1);
}

int TPanelClock::ResourcesWidth() const {
  return ThreeBoxesWidth(0, BoxWidthFor({FigureText(0, 100), FigureText(1, 100), FigureText(2, 100)}), space_);
}

int TPanelClock::ClockModeWidth() const {
  QStringList names;
  for (const auto& key : kKeys) names << QString::fromLatin1(key.first);
  // The start must be the one paintEvent passes to ThreeBoxes, or the computed width would not fit
  // the boxes drawn.
  return ThreeBoxesWidth(clockWidth_ + space_, BoxWidthFor(names), space_);
}

void TPanelClock::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColorOf(color_, palette()));
  if (mode_ == TPanelMode::pmResources) {
    // This copy is what carries a later setFont into the alert font, since changeEvent only asks
    // for a repaint.
    if (alertMatchFont_) {
      alertFont_ = font();
      alertColor_ = clRed;
    }
    const auto boxes = ThreeBoxes(0, width(), space_);
    // The order has to match the labels in FigureText: FreeMemory appears as GDI, FreeSwap as SYS
    // and FreeFileHandles as USR.
    const int figures[3] = {figures_.FreeMemory, figures_.FreeSwap, figures_.FreeFileHandles};
    for (std::size_t i = 0; i < 3; ++i) {
      const QString text = FigureText(i, figures[i]);
      DrawBox(painter, boxes[i], text, IsAlert(figures[i], alertLevel_));
    }
    return;
  }
  DrawBox(painter, TimeBox(width(), clockWidth_), QString::fromStdString(timeText_), false);
  const auto boxes = ThreeBoxes(clockWidth_ + space_, width(), space_);
  for (std::size_t i = 0; i < 3; ++i) {
    if (!KeyBoxShown(boxes[i], bevelWidth_)) continue;
    // DrawBox draws the frame before it looks at the text, so a lock that is off leaves an empty
    // box.
    DrawBox(painter, boxes[i], (lockKeys_ & kKeys[i].second) ? kKeys[i].first : "", false);
  }
}

}  // namespace tidemark::gui
