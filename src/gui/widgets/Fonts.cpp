/*
 * Maps face names to host families, ignoring case, and builds pixel-sized fonts from them.
 */
#include "widgets/Fonts.h"

#include <QFontDatabase>

namespace tidemark::gui {

namespace {

bool IsCourier(const QString& face) {
  return face.compare("Courier", Qt::CaseInsensitive) == 0 ||
         face.compare("Courier New", Qt::CaseInsensitive) == 0;
}

}  // namespace

QString FontFamilyFor(const QString& face) {
  if (IsCourier(face)) return QStringLiteral("Liberation Mono");
  if (face.compare("Arial", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
  if (face.compare("MS Sans Serif", Qt::CaseInsensitive) == 0) {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }
  return face;
}

QFont MakeFont(const QString& face, int pixelHeight) {
  QFont font(FontFamilyFor(face));
  // A size in pixels, unlike one in points, does not change with the screen's dpi.
  font.setPixelSize(pixelHeight);
  // Tests the face asked for, not the mapped family: "Liberation Mono" passed directly gets the
  // sans hint and no fixed pitch.
  if (IsCourier(face)) {
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  } else {
    font.setStyleHint(QFont::SansSerif);
  }
  return font;
}

QFont CodeFont() { return MakeFont(QStringLiteral("Courier New"), 11); }

}  // namespace tidemark::gui
