// TcGauge: a progress gauge drawn as a row of boxes in a sunken frame, in up to three colour
// bands. The run moves it once per line, so it repaints only when what it shows changes: the
// number of filled boxes, a colour, the enabled state.
#pragma once

#include <QWidget>

#include "text/ColorObject.h"
#include "widgets/GaugeBoxes.h"

namespace tidemark::gui {

class TcGauge : public QWidget {
  Q_OBJECT

 public:
  explicit TcGauge(QWidget* parent = nullptr);

  TColor BoxColor() const { return colors_.Box; }
  // A middle or end colour that still equals the old BoxColor follows it.
  void SetBoxColor(TColor value);
  TColor BoxMidColor() const { return colors_.Mid; }
  void SetBoxMidColor(TColor value);
  TColor BoxEndColor() const { return colors_.End; }
  void SetBoxEndColor(TColor value);
  int BoxMidStart() const { return colors_.MidStart; }
  // Clamped to 0..BoxEndStart.
  void SetBoxMidStart(int value);
  int BoxEndStart() const { return colors_.EndStart; }
  // Clamped to BoxMidStart..100.
  void SetBoxEndStart(int value);
  int BoxWidth() const { return boxWidth_; }
  // At most half the width and at least 1.
  void SetBoxWidth(int value);
  int MinValue() const { return minValue_; }
  void SetMinValue(int value);
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value);
  int Progress() const { return progress_; }
  // Ignored when unchanged or outside MinValue..MaxValue.
  void SetProgress(int value);

  int FilledBoxCount() const { return filled_; }
  QSize sizeHint() const override { return {100, 24}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int ComputeFilled() const;
  void ShowFilled();
  void SetColor(TColor& color, TColor value);

  TGaugeColors colors_{0x00800000, 0x00800000, 0x00800000, 50, 85};
  int boxWidth_ = 10;
  int minValue_ = 0;
  int maxValue_ = 100;
  int progress_ = 0;
  int filled_ = 0;
};

}  // namespace tidemark::gui
