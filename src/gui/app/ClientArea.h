// The main window's client area: the picture its background is tiled with, and the placing of
// its child windows by Window, Tile.
#pragma once

#include <vector>

#include <QMdiArea>
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace tidemark::gui {

// The program's own 151 by 134 background picture.
QPixmap BackgroundPicture();

// The top left corners of the copies of a picture of the given size that cover an area:
// whole copies from the top left corner, the last row and column cut at the area's edge.
std::vector<QPoint> BackgroundTiles(QSize area, QSize picture);

// count windows side by side, each the area's full height, the widths splitting the area's
// width with the remainder going to the leftmost windows.
std::vector<QRect> TileSideBySide(QSize area, int count);

// The MDI client area of the main window, its background tiled with the picture.
class TClientArea : public QMdiArea {
  Q_OBJECT

 public:
  explicit TClientArea(QWidget* parent);

  // Places the visible, not minimised child windows side by side, in their order of creation.
  void TileSideBySide();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace tidemark::gui
