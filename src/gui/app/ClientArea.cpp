/*
 * Paints the main window's tiled background and lays its child windows out in columns. The free
 * functions work out plain positions from sizes, and TClientArea applies them to its viewport and
 * children. The picture is drawn once, at construction, and reused by each repaint.
 */
#include "app/ClientArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>

namespace tidemark::gui {

QPixmap BackgroundPicture() {
  constexpr int W = 151;
  constexpr int H = 134;
  QPixmap picture(W, H);
  QPainter painter(&picture);
  painter.fillRect(0, 0, W, H, QColor(0x34, 0x56, 0x72));
  // Two tide lines that join seamlessly at the picture's edges.
  painter.setRenderHint(QPainter::Antialiasing);
  for (int line = 0; line < 2; ++line) {
    // The lines lie at 0.35 and 0.75 of the height, about 47 and 100 pixels down.
    const double base = H * (0.35 + 0.4 * line);
    QPainterPath wave(QPointF(0, base));
    // Both ends share one height and one slope, since the control points lie 12 above and 12 below
    // it; hence the seamless join.
    wave.cubicTo(W * 0.3, base - 12, W * 0.7, base + 12, W, base);
    painter.setPen(QPen(QColor(0x8f, 0xb4, 0xcf, 110 - 40 * line), 3));
    painter.drawPath(wave);
  }
  return picture;
}

std::vector<QPoint> BackgroundTiles(QSize area, QSize picture) {
  std::vector<QPoint> tiles;
  // An empty picture would make the divisions below divide by zero.
  if (picture.isEmpty()) return tiles;
  for (int i = 0; i <= area.height() / picture.height(); ++i) {
    // The <= adds the cut tile: a width of 400 gives 400 / 151 = 2, so columns start at 0, 151 and
    // 302.
    for (int j = 0; j <= area.width() / picture.width(); ++j) tiles.emplace_back(j * picture.width(), i * picture.height());
  }
  return tiles;
}

std::vector<QRect> TileSideBySide(QSize area, int count) {
  std::vector<QRect> places;
  if (count <= 0) return places;
  // For example, 800 pixels for 3 windows give 266 each and 2 left over, so the widths are 267,
  // 267 and 266.
  const int width = area.width() / count;
  const int remainder = area.width() % count;
  int x = 0;
  for (int i = 0; i < count; ++i) {
    const int w = width + (i < remainder ? 1 : 0);
    places.emplace_back(x, 0, w, area.height());
    x += w;
  }
  return places;
}

TClientArea::TClientArea(QWidget* parent) : QMdiArea(parent), picture_(BackgroundPicture()) {}

void TClientArea::TileSideBySide() {
  std::vector<QMdiSubWindow*> children;
  for (QMdiSubWindow* child : subWindowList(QMdiArea::CreationOrder)) {
    if (child->isVisible() && !child->isMinimized()) children.push_back(child);
  }
  const std::vector<QRect> places =
      gui::TileSideBySide(viewport()->size(), static_cast<int>(children.size()));
  for (std::size_t i = 0; i < children.size(); ++i) {
    // A maximised child is restored first, so that the geometry applies to a normal window.
    if (children[i]->isMaximized()) children[i]->showNormal();
    children[i]->setGeometry(places[i]);
  }
}

void TClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  for (const QPoint& corner : BackgroundTiles(viewport()->size(), picture_.size())) {
    const QRect tile(corner, picture_.size());
    // Tiles outside the region to repaint are skipped, including the surplus one at an exact
    // multiple of the picture's size.
    if (event->region().intersects(tile)) painter.drawPixmap(corner, picture_);
  }
}

}  // namespace tidemark::gui

