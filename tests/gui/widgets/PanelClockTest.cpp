// The clock and resources panel: its box arithmetic, when it repaints, the alert font, the mode
// switch and its hints, the least width.
#include <QImage>
#include <QtTest>

#include <memory>

#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/LockKeys.h"
#include "widgets/PanelClock.h"

using namespace tidemark;
using namespace tidemark::gui;

namespace {

// The values stay fixed until a test changes them, so a repaint can be traced to one change. The
// figures of 50 are well above the level at which the panel alerts.
struct FakeReadings : TPanelReadings {
  TResourceFigures figures{50, 50, 50};
  std::string time = "1:00:00 PM";
  int keys = 0;
  TResourceFigures Resources() override { return figures; }
  std::string LongTime() override { return time; }
  int LockKeys() override { return keys; }
};

// The panel with fake readings; the fake stays owned by the panel.
FakeReadings& Fake(TPanelClock& panel) {
  auto fake = std::make_unique<FakeReadings>();
  // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the object
  // where it is, so the reference holds for as long as the panel keeps these readings.
  FakeReadings& ref = *fake;
  panel.SetReadings(std::move(fake));
  return ref;
}

// The limits leave room for the blended edges of smoothed text. Box coordinates are used directly
// as pixels, so the image must be drawn at scale 1, and Right itself is outside the box.
bool HasRedText(const QImage& image, const TPanelBox& box) {
  for (int x = box.Left; x < box.Right; ++x) {
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 80 && c.blue() < 80) return true;
    }
  }
  return false;
}

}  // namespace

class PanelClockTest : public QObject {
  Q_OBJECT

 private slots:
  void boxArithmetic() {
    // The last box ends one space before the total width and takes what the division leaves over:
    // it runs from 106 to 159 and is 53 wide, the first only 52.
    const auto boxes = ThreeBoxes(0, 160, 1);
    QCOMPARE(boxes[0].Left, 0);
    QCOMPARE(boxes[0].Right, 52);
    QCOMPARE(boxes[1].Left, 53);
    QCOMPARE(boxes[2].Left, 106);
    QCOMPARE(boxes[2].Right, 159);
    const auto keys = ThreeBoxes(97, 192, 1);  // the clock's key boxes after ClockWidth 96
    QCOMPARE(keys[0].Left, 97);
    QCOMPARE(keys[0].Width(), 30);
    QCOMPARE(keys[2].Right, 191);
    // ThreeBoxesWidth is the reverse of ThreeBoxes: the width it gives for boxes of 59 splits with
    // no remainder, from either start.
    for (const int start : {0, 97}) {
      for (const TPanelBox& box : ThreeBoxes(start, ThreeBoxesWidth(start, 59, 1), 1)) QCOMPARE(box.Width(), 59);
    }
    QCOMPARE(TimeBox(80, 96).Right, 80);
    QVERIFY(KeyBoxShown({0, 3}, 1));
    QVERIFY(!KeyBoxShown({0, 2}, 1));
    // A text of 30 doesn't fit into a box of 20 and starts one pixel in, at 11. A text of 10 is
    // centred: 10 + (20 - 10) / 2 = 15.
    QCOMPARE(CentredStart(10, 20, 30), 11);
    QCOMPARE(CentredStart(10, 20, 10), 15);
  }

  void clockRepaintsOnlyWhenTheSecondOrALockKeyChanges() {
    TPanelClock panel;
    FakeReadings& fake = Fake(panel);
    // Nothing is new at the first Poll, so the panel has taken the fake's values by then. Each
    // change below is reported once, and the second Poll shows that it was remembered.
    QVERIFY(!panel.Poll());
    fake.time = "1:00:01 PM";
    QVERIFY(panel.Poll());
    QVERIFY(!panel.Poll());
    fake.keys = kCapsLock;
    QVERIFY(panel.Poll());
    QVERIFY(!panel.Poll());
    fake.figures = {1, 2, 3};  // not shown in clock mode
    QVERIFY(!panel.Poll());
  }

  void resourcesRepaintOnlyWhenAFigureChanges() {
    TPanelClock panel;
    FakeReadings& fake = Fake(panel);
    panel.SetPanelMode(TPanelMode::pmResources);
    // Switching to this mode reads the figures at once, without waiting for a Poll.
    QCOMPARE(panel.Figures(), (TResourceFigures{50, 50, 50}));
    QVERIFY(!panel.Poll());
    fake.figures.FreeSwap = 49;
    QVERIFY(panel.Poll());
    fake.time = "2:00:00 PM";
    QVERIFY(!panel.Poll());
  }

  // The main window's panels at their least widths, drawn at each scale factor: no figure's and
  // no lock key's text runs into the clear pixel and the frame at the right of its box.
  void leastWidthsHoldEveryTextAtEveryScale_data() {
    QTest::addColumn<bool>("resources");
    QTest::addColumn<qreal>("scale");
    // Two modes at three scales make six rows, each named after its mode and scale.
    for (const bool resources : {true, false}) {
      for (const qreal scale : {1.0, 1.5, 2.0}) {
        QTest::addRow("%s at %g", resources ? "resources" : "clock", scale) << resources << scale;
      }
    }
  }
  void leastWidthsHoldEveryTextAtEveryScale() {
    QFETCH(bool, resources);
    QFETCH(qreal, scale);
    TPanelClock panel;
    panel.setFont(MakeFont("Arial", 11));
    FakeReadings& fake = Fake(panel);
    // 100 is the longest figure a percentage can have, and with all three locks on each key box
    // has a text to draw.
    fake.figures = {100, 100, 100};
    fake.keys = kNumLock | kCapsLock | kScrollLock;
    panel.SetPanelMode(resources ? TPanelMode::pmResources : TPanelMode::pmClock);
    panel.Poll();  // the clock mode is the start mode: setting it reads nothing
    panel.resize(resources ? panel.ResourcesWidth() : panel.ClockModeWidth(), 19);
    QImage image((QSizeF(panel.size()) * scale).toSize(), QImage::Format_ARGB32);
    // The ratio lets the panel paint in its own coordinates while the image holds scale times as
    // many pixels. Box positions must therefore be multiplied by scale when pixels are read.
    image.setDevicePixelRatio(scale);
    panel.render(&image);
    const int frame = panel.BevelWidth();
    // In clock mode the key boxes start behind the time, as with the 97 in boxArithmetic.
    const int start = resources ? 0 : panel.ClockWidth() + panel.Space();
    for (const TPanelBox& box : ThreeBoxes(start, panel.width(), panel.Space())) {
      int text = 0;
      // Only the strip at the right edge is searched. With a frame of 1, a box ending at 59 and
      // scale 2 it covers the pixel columns 114 to 117. The rows leave out the frame at the top
      // and bottom.
      for (int x = int((box.Right - frame - 1) * scale); x < int(box.Right * scale); ++x) {
        for (int y = int((frame + 1) * scale); y < int((panel.height() - frame - 1) * scale); ++y) {
          // The comparison adds 1 for each pixel dark enough to be text.
          text += image.pixelColor(x, y).lightness() < 60;
        }
      }
      QVERIFY2(text == 0, qPrintable(QString("box at %1").arg(box.Left)));
    }
  }

  void alertAtNineteenNotAtTwenty() {
    TPanelClock panel;
    panel.resize(240, 18);
    FakeReadings& fake = Fake(panel);
    // Set before the mode is switched, because the switch reads the figures that are then drawn.
    // The alert needs a figure below the level: 19 is red, and 20 is not.
    fake.figures = {19, 20, 100};
    panel.SetPanelMode(TPanelMode::pmResources);
    const QImage image = panel.grab().toImage();
    const auto boxes = ThreeBoxes(0, panel.width(), panel.Space());
    QVERIFY(HasRedText(image, boxes[0]));
    QVERIFY(!HasRedText(image, boxes[1]));
    QVERIFY(!HasRedText(image, boxes[2]));
  }

  void alertLevelClamps() {
    TPanelClock panel;
    panel.SetAlertLevel(150);
    QCOMPARE(panel.AlertLevel(), 100);
    panel.SetAlertLevel(-5);
    QCOMPARE(panel.AlertLevel(), 0);
  }

  void alertFontSwitchesMatchingOff() {
    TPanelClock panel;
    QFont bold = panel.font();
    bold.setBold(true);
    // Giving the alert a font of its own ends the matching with the panel's font. Switching the
    // matching on again drops both that font and its colour, back to clRed and not bold.
    panel.SetAlertFont(bold, 0x00FF0000);
    QVERIFY(!panel.AlertMatchFont());
    QCOMPARE(panel.AlertColor(), TColor(0x00FF0000));
    panel.SetAlertMatchFont(true);
    QCOMPARE(panel.AlertColor(), clRed);
    QVERIFY(!panel.AlertFont().bold());
  }

  void isNeverNarrowerThanClockWidth() {
    TPanelClock panel;
    panel.resize(50, 16);
    // The resize to 50 is raised to the default ClockWidth. A larger ClockWidth raises the limit
    // with it.
    QCOMPARE(panel.width(), 96);
    panel.SetClockWidth(120);
    panel.resize(100, 16);
    QCOMPARE(panel.width(), 120);
  }

  void clickSwitchesModeOnlyWhenAllowed() {
    TPanelClock panel;
    Fake(panel);
    QSignalSpy clicks(&panel, &TPanelClock::clicked);
    QTest::mouseClick(&panel, Qt::LeftButton);
    QCOMPARE(panel.PanelMode(), TPanelMode::pmResources);
    // Hint belongs to the mode now shown and is also the tool tip, while Hint2 holds the text of
    // the other mode.
    QCOMPARE(panel.Hint(), QString("Click to see clock"));
    QCOMPARE(panel.Hint2(), QString("Click to see system resources"));
    QCOMPARE(panel.toolTip(), panel.Hint());
    panel.SetAllowClick(false);
    QTest::mouseClick(&panel, Qt::LeftButton);
    QCOMPARE(panel.PanelMode(), TPanelMode::pmResources);
    // The signal is sent for both clicks, also for the one that may not switch the mode.
    QCOMPARE(clicks.count(), 2);
  }

  void settingTheSameModeOnlyClearsWhatItShows() {
    TPanelClock panel;
    Fake(panel);
    panel.SetPanelMode(TPanelMode::pmClock);
    QCOMPARE(panel.TimeText(), std::string());
    QCOMPARE(panel.Hint(), QString("Click to see system resources"));
    // The cleared text differs from the reading, so this Poll reports a change although the time
    // has stood still.
    QVERIFY(panel.Poll());
    QCOMPARE(panel.TimeText(), std::string("1:00:00 PM"));
  }

  // This asks the real reader, not the fake, so it holds only where the test runs without an X
  // display.
  void withoutAnXServerEveryLockIsOff() { QCOMPARE(ReadLockKeys(), 0); }
};

QTEST_MAIN(PanelClockTest)
#include "PanelClockTest.moc"
