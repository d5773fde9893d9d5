// The program's icon comes from its resources and draws.
#include <QImage>
#include <QtTest>

#include "widgets/Icons.h"

class IconsTest : public QObject {
  Q_OBJECT

 private slots:
  void programIconDraws() {
    const QImage image = tidemark::gui::ProgramIcon().pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixelColor(16, 4), QColor(0, 0, 128));
  }
};

QTEST_MAIN(IconsTest)
#include "IconsTest.moc"
