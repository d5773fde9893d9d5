// The box gauge: its setter rules, the box arithmetic, the drawn colours and when it repaints.
#include <QImage>
#include <QtTest>

#include "widgets/Colors.h"
#include "widgets/cGauge.h"

using namespace tidemark;
using namespace tidemark::gui;

namespace {

// 0x80 in the middle byte is 128, the green that the pixel checks expect as QColor(0, 128, 0).
constexpr TColor clGreen = 0x00008000;

// The colour at the middle of box k (from 1), or of the place it would take.
QColor BoxPixel(TcGauge& gauge, int k) {
  // grab draws the gauge at once, so no event loop is needed. For box 3 at a box width of 8, x is
  // 1 + 17 + 7 / 2 = 21; at a height of 24, y is 2 + 19 / 2 = 11.
  const QImage image = gauge.grab().toImage();
  const TBoxSpan span = BoxSpan(k, gauge.BoxWidth());
  return image.pixelColor(1 + span.Left + span.Width / 2, 1 + 1 + (gauge.height() - 5) / 2);
}

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on, so the gauge still paints while it is counted.
    return false;
  }
};

}  // namespace

class cGaugeTest : public QObject {
  Q_OBJECT

 private slots:
  void boxArithmetic() {
    // Four pixels of the width are not available to boxes: (104 - 4) / 10 = 10. A width of 3
    // leaves nothing and gives 0, not a negative count.
    QCOMPARE(BoxCount(104, 10), 10);
    QCOMPARE(BoxCount(3, 1), 0);
    QCOMPARE(BoxCount(40, 0), 36);  // a box is at least 1 pixel apart
    // A box counts only when it is reached in full: 33 percent of 10 boxes is 3.3, so 3.
    QCOMPARE(FilledBoxes(10, GaugePercent(33, 0, 100)), 3);
    QCOMPARE(FilledBoxes(10, GaugePercent(100, 0, 100)), 10);
    // An empty range gives 0 instead of a division by zero.
    QCOMPARE(FilledBoxes(10, GaugePercent(5, 5, 5)), 0);
    QCOMPARE(FilledBoxes(10, GaugePercent(150, 0, 100)), 10);
    QCOMPARE(FilledBoxes(10, GaugePercent(-5, 0, 100)), 0);
    // This range is wider than an int can hold, so the percentage must not be worked out in int.
    QCOMPARE(FilledBoxes(10, GaugePercent(INT_MAX, INT_MIN, INT_MAX)), 10);
    // Two boxes of 8 come before it and one pixel is added: 2 * 8 + 1 = 17. One pixel of the 8 is
    // the gap, but a width of 1 stays 1, or the box would vanish.
    QCOMPARE(BoxSpan(3, 8).Left, 17);
    QCOMPARE(BoxSpan(3, 8).Width, 7);
    QCOMPARE(BoxSpan(3, 1).Width, 1);
  }

  void tenBoxesInThreeBands() {
    const TGaugeColors colors{1, 2, 3, 50, 85};
    // A box that lies exactly on a start belongs to the new band: box 5 is at 50 percent and takes
    // the middle colour. Box 8 at 80 is still below 85, box 9 at 90 is not.
    const TColor expected[10] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    for (int k = 1; k <= 10; ++k) QCOMPARE(BoxColorOf(k, 10, colors), expected[k - 1]);
  }

  void drawsTheFilledBoxesInTheirBands() {
    TcGauge gauge;
    gauge.resize(104, 24);
    gauge.SetBoxMidColor(clGreen);
    gauge.SetBoxEndColor(clRed);
    gauge.SetProgress(100);
    QCOMPARE(BoxPixel(gauge, 4), QColor(0, 0, 128));
    QCOMPARE(BoxPixel(gauge, 5), QColor(0, 128, 0));
    QCOMPARE(BoxPixel(gauge, 9), QColor(255, 0, 0));
    gauge.SetProgress(33);
    QCOMPARE(gauge.FilledBoxCount(), 3);
    QCOMPARE(BoxPixel(gauge, 3), QColor(0, 0, 128));
    QCOMPARE(BoxPixel(gauge, 4), QColor(192, 192, 192));
    gauge.setEnabled(false);
    QCOMPARE(BoxPixel(gauge, 1), QColor(128, 128, 128));
  }

  void progressOutsideTheRangeIsIgnored() {
    TcGauge gauge;
    gauge.resize(104, 24);
    gauge.SetProgress(40);
    // The setter drops a value outside the range and keeps the old one, whereas GaugePercent
    // limits it.
    gauge.SetProgress(150);
    QCOMPARE(gauge.Progress(), 40);
    gauge.SetProgress(-1);
    QCOMPARE(gauge.Progress(), 40);
    gauge.SetMaxValue(20);  // below Progress: the gauge shows full
    QCOMPARE(gauge.FilledBoxCount(), 10);
  }

  void boxColorFollowRule() {
    TcGauge gauge;
    gauge.SetBoxColor(clRed);
    QCOMPARE(gauge.BoxMidColor(), clRed);
    QCOMPARE(gauge.BoxEndColor(), clRed);
    gauge.SetBoxMidColor(clGreen);
    // The end colour still follows the box colour, but the middle one has been set on its own and
    // stays.
    gauge.SetBoxColor(clYellow);
    QCOMPARE(gauge.BoxColor(), clYellow);
    QCOMPARE(gauge.BoxMidColor(), clGreen);
    QCOMPARE(gauge.BoxEndColor(), clYellow);
  }

  void startClamps() {
    TcGauge gauge;
    gauge.SetBoxMidStart(-5);
    QCOMPARE(gauge.BoxMidStart(), 0);
    // The two starts limit each other: the middle can't pass the end start of 85, and below the
    // end start can't fall under the middle one, now 85 too.
    gauge.SetBoxMidStart(90);
    QCOMPARE(gauge.BoxMidStart(), 85);
    gauge.SetBoxEndStart(150);
    QCOMPARE(gauge.BoxEndStart(), 100);
    gauge.SetBoxEndStart(10);
    QCOMPARE(gauge.BoxEndStart(), 85);
  }

  void boxWidthIsAtMostHalfTheWidthAndAtLeastOne() {
    TcGauge gauge;
    gauge.resize(40, 24);
    gauge.SetBoxWidth(30);
    QCOMPARE(gauge.BoxWidth(), 20);
    TcGauge tiny;
    tiny.resize(1, 24);
    tiny.SetBoxWidth(8);
    // Half of a width of 1 is 0, which is raised to 1.
    QCOMPARE(tiny.BoxWidth(), 1);
    tiny.SetProgress(50);
    tiny.grab();  // no division by zero, nothing drawn outside
  }

  void repaintsOnlyWhenTheFilledBoxesChange() {
    TcGauge gauge;
    gauge.resize(104, 24);
    gauge.SetMaxValue(26000);
    gauge.show();
    // The first paint on showing must be over before the counter is installed, or it would be
    // counted too.
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    PaintCounter counter;
    gauge.installEventFilter(&counter);
    for (int line = 1; line <= 26000; ++line) {
      gauge.SetProgress(line);
      // Qt merges repaint requests that are still waiting, so events are processed at each step to
      // make each one count. A new box fills every 2600 steps, which gives 10 paints.
      QCoreApplication::processEvents();
    }
    QCOMPARE(counter.paints, 10);
  }
};

QTEST_MAIN(cGaugeTest)
#include "cGaugeTest.moc"
