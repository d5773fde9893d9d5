// TPanelClock: a status-bar panel showing either the time with the three lock keys, or three
// resource figures in percent, each in a bevelled box. It polls five times a second and repaints
// only when what it shows has changed.
#pragma once

#include <memory>
#include <string>

#include <QBasicTimer>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/SystemResources.h"
#include "text/ColorObject.h"
#include "widgets/PanelBoxes.h"

namespace tidemark::gui {

enum class TPanelMode { pmClock, pmResources };
enum class TPanelBevel { None, Lowered, Raised };

// What the panel reads at each tick. The panel reads the system; tests give their own.
class TPanelReadings {
 public:
  virtual ~TPanelReadings() = default;
  virtual TResourceFigures Resources() = 0;
  virtual std::string LongTime() = 0;
  virtual int LockKeys() = 0;
};

class TPanelClock : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelClock(QWidget* parent = nullptr);
  ~TPanelClock() override;

  // The font and colour a figure below AlertLevel is drawn in; switches AlertMatchFont off.
  void SetAlertFont(const QFont& font, TColor color);
  const QFont& AlertFont() const { return alertFont_; }
  TColor AlertColor() const { return alertColor_; }
  int AlertLevel() const { return alertLevel_; }
  void SetAlertLevel(int value);  // clamped to 0..100
  bool AlertMatchFont() const { return alertMatchFont_; }
  // On: the alert font is a red copy of the font, taken again at each paint.
  void SetAlertMatchFont(bool value);
  bool AllowClick() const { return allowClick_; }
  void SetAllowClick(bool value) { allowClick_ = value; }
  TPanelBevel Bevel() const { return bevel_; }
  void SetBevel(TPanelBevel value);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  int ClockWidth() const { return clockWidth_; }
  void SetClockWidth(int value);  // also the least width of the panel
  int Space() const { return space_; }
  void SetSpace(int value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  // The hint of the current mode (the tool tip) and of the other; a mode change swaps them.
  const QString& Hint() const { return hint_; }
  void SetHint(const QString& value);
  const QString& Hint2() const { return hint2_; }
  void SetHint2(const QString& value) { hint2_ = value; }
  TPanelMode PanelMode() const { return mode_; }
  void SetPanelMode(TPanelMode value);

  // The least width at which the resources mode shows every figure whole, in the panel's font,
  // whatever the scale factor (the text's unhinted extent, which a scaled display draws).
  int ResourcesWidth() const;
  // The same for the clock mode's key boxes, with every lock on.
  int ClockModeWidth() const;

  void SetReadings(std::unique_ptr<TPanelReadings> readings);
  // One tick of the timer: reads what the mode shows and repaints when it changed. True when
  // it asked for a repaint.
  bool Poll();

  const TResourceFigures& Figures() const { return figures_; }
  const std::string& TimeText() const { return timeText_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ReadNow();
  void Store(int& field, int value);
  void DrawBox(QPainter& painter, const TPanelBox& box, const QString& text, bool alert);
  // The least box width that holds each of the texts whole, in the panel's font.
  int BoxWidthFor(const QStringList& texts) const;

  QFont alertFont_;
  TColor alertColor_ = 0x000000FF;
  int alertLevel_ = 20;
  bool alertMatchFont_ = true;
  bool allowClick_ = true;
  TPanelBevel bevel_ = TPanelBevel::Lowered;
  int bevelWidth_ = 1;
  int clockWidth_ = 96;
  int space_ = 1;
  TColor color_ = 0x8000000F;  // button face
  QString hint_ = QStringLiteral("Click to see system resources");
  QString hint2_ = QStringLiteral("Click to see clock");
  TPanelMode mode_ = TPanelMode::pmClock;

  std::unique_ptr<TPanelReadings> readings_;
  TResourceFigures figures_{0, 0, 0};
  std::string timeText_;
  int lockKeys_ = 0;
  QBasicTimer timer_;
};

}  // namespace tidemark::gui
