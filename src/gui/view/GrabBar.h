// TGrabBar: a splitter bar the user drags to share the space between two windows of its
// parent. It spans the parent across the drag axis, follows the parent's resizing, and on a
// drag shows an outline that is held inside the parent (Qt cannot confine the pointer, so the
// outline is clamped to the limits the pointer would have had).
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "text/ColorObject.h"

class QRubberBand;

namespace tidemark::gui {

enum class TGrabBarStyle { gbHorizontal, gbVertical };
enum class TGrabBarBorder { None, Single };

// Where the outline of a drag starts along its axis: the pointer is held from half the thickness
// after the parent's start to half the thickness less one pixel before its end.
int DragOutlineStart(int pointer, int thickness, int parentExtent);

struct TSplitExtents {
  int AExtent;  // WindowA's width (vertical bar) or height
  int BStart;   // WindowB's new left (top) edge; its right (bottom) edge stays
  int BExtent;
};
TSplitExtents SplitExtents(int barStart, int thickness, int aStart, int bEnd);

class TGrabBar : public QWidget {
  Q_OBJECT

 public:
  explicit TGrabBar(QWidget* parent = nullptr);
  ~TGrabBar() override;

  TGrabBarBorder BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TGrabBarBorder value);
  TGrabBarStyle Style() const { return style_; }
  void SetStyle(TGrabBarStyle value);
  // The bar's width (vertical bar) or height (horizontal).
  int Thickness() const;
  void SetThickness(int value);  // its current value or a negative one does nothing
  QWidget* WindowA() const { return windowA_; }
  void SetWindowA(QWidget* window);
  QWidget* WindowB() const { return windowB_; }
  void SetWindowB(QWidget* window);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);

  // The outline of the drag under way in the parent's coordinates; empty when none.
  QRect DragRect() const { return dragRect_; }

  void PositionBar();
  void ResizeWindows();

 signals:
  void moved();  // after each completed drag

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void WatchParent();
  bool SetWindow(QPointer<QWidget>& slot, QWidget* window);
  QRect OutlineAt(QPoint inParent) const;

  TGrabBarBorder borderStyle_ = TGrabBarBorder::Single;
  TGrabBarStyle style_ = TGrabBarStyle::gbHorizontal;
  QPointer<QWidget> windowA_;
  QPointer<QWidget> windowB_;
  bool ctl3D_ = true;
  TColor color_ = 0x8000000F;  // button face
  QPointer<QWidget> watchedParent_;
  QRect dragRect_;
  QRubberBand* outline_ = nullptr;
};

}  // namespace tidemark::gui
