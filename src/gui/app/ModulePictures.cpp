/*
 * Paints the tick boxes and the module kind icons in code, so no image files are needed.
 * TModulePictures draws them all once in its constructor and afterwards only hands out references.
 * KindName turns a kind into its text, and Kind finds the icon for that text, both by way of one
 * shared table of names.
 */
#include "app/ModulePictures.h"

#include <array>

#include <QPainter>

namespace tidemark::gui {
namespace {

// The order ties three things together: a TModuleKind value is an index here, and the pictures
// array in Kind follows the same sequence. A new kind needs its place in both arrays and a new
// array size.
constexpr std::array<std::string_view, 5> kKindNames = {"VB_FORM", "VB_MODULE", "VB_VBX", "VB_MDIMASTER",
                                                         "VB_MDICHILD"};

QPixmap Blank(int size) {
  QPixmap picture(size, size);
  // A new pixmap's contents are undefined until it is filled.
  picture.fill(Qt::transparent);
  return picture;
}

QPixmap TickBox(bool ticked) {
  QPixmap picture = Blank(18);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  painter.setBrush(Qt::white);
  // With antialiasing on, a one pixel pen centred on 3.5 covers pixel 3 exactly, which keeps the
  // edges sharp.
  painter.drawRect(QRectF(3.5, 3.5, 11, 11));
  if (ticked) {
    painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(5.5, 9), QPointF(8, 11.8), QPointF(12.8, 6)}));
  }
  return picture;
}

// A window with a caption bar: a form, or an MDI child in a lighter shade.
QPixmap Window(QColor caption, int size) {
  QPixmap picture = Blank(size);
  QPainter painter(&picture);
  // Leaves room for the outline, which drawRect extends one pixel past the rectangle: at size 18
  // it runs from 1 to 16 across and from 2 to 15 down.
  const QRect frame(1, 2, size - 3, size - 5);
  painter.fillRect(frame, Qt::white);
  painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 4), caption);
  painter.setPen(QColor(0x30, 0x30, 0x30));
  painter.drawRect(frame);
  return picture;
}

QPixmap Module() {
  QPixmap picture = Blank(18);
  QPainter painter(&picture);
  const QRect page(3, 1, 11, 15);
  painter.fillRect(page, QColor(0xff, 0xfb, 0xe6));
  painter.setPen(QColor(0x30, 0x30, 0x30));
  painter.drawRect(page);
  painter.setPen(QColor(0x1e, 0x4f, 0x9c));
  // Lines at 4, 7, 10 and 13 alternate between long and short, as even heights end at 12 and odd
  // ones at 10.
  for (int y = 4; y <= 13; y += 3) painter.drawLine(5, y, y % 2 ? 10 : 12, y);
  return picture;
}

QPixmap Control() {
  QPixmap picture = Blank(18);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0x9c, 0x6a, 0x1e));
  painter.setPen(QColor(0x30, 0x30, 0x30));
  painter.drawRect(QRectF(3.5, 5.5, 10, 7));
  // Three pairs of pins, at 5, 8 and 11, touch the body's upper edge at 5.5 and its lower edge at
  // 12.5.
  for (int x = 5; x <= 12; x += 3) {
    painter.drawLine(QPointF(x, 2.5), QPointF(x, 5.5));
    painter.drawLine(QPointF(x, 12.5), QPointF(x, 15.5));
  }
  return picture;
}

QPixmap MdiMaster() {
  // Drawn at 16 pixels rather than 18, so it leaves a margin at the right and bottom of its cell.
  QPixmap picture = Window(QColor(0x00, 0x00, 0x80), 16);
  QPainter painter(&picture);
  painter.setPen(QColor(0x30, 0x30, 0x30));
  painter.fillRect(QRect(4, 8, 7, 4), QColor(0x80, 0x80, 0xc0));
  painter.drawRect(QRect(4, 8, 7, 4));
  return picture;
}

}  // namespace

std::string_view KindName(TModuleKind kind) {
  // A value past the table gives an empty name, for which Kind finds no match.
  return kind < kKindNames.size() ? kKindNames[kind] : std::string_view();
}

// QPixmap needs the GUI application, so create this only after QApplication.
TModulePictures::TModulePictures()
    : imgChecked(TickBox(true)),
      imgUnChecked(TickBox(false)),
      imgVBForm(Window(QColor(0x00, 0x00, 0x80), 18)),
      imgVBModule(Module()),
      imgVBVBX(Control()),
      imgVBMDIMaster(MdiMaster()),
      imgVBMDIChild(Window(QColor(0x40, 0x80, 0xc0), 18)) {}

const QPixmap& TModulePictures::Kind(std::string_view kindName) const {
  const std::array<const QPixmap*, 5> pictures = {&imgVBForm, &imgVBModule, &imgVBVBX, &imgVBMDIMaster,
                                                  &imgVBMDIChild};
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == kindName) return *pictures[i];
  }
  // The result refers to a member in every case, so it is valid only as long as this object.
  return none_;
}

}  // namespace tidemark::gui
