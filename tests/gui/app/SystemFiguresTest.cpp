// The about box's system figures, from the texts Linux gives them in.
#include <QtTest>

#include "app/SystemFigures.h"

using namespace tidemark::gui;

class SystemFiguresTest : public QObject {
  Q_OBJECT

 private slots:
  void takesMajorAndMinorOfAVersion_data() {
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("version");
    // The text is cut at the second dot, so "6.1.0-18-amd64" leaves "6.1"; without a dot it stays
    // whole.
    QTest::newRow("debian kernel") << "6.1.0-18-amd64" << "6.1";
    QTest::newRow("two digits") << "5.15.133.1-microsoft-standard-WSL2" << "5.15";
    QTest::newRow("no dot") << "12" << "12";
  }
  void takesMajorAndMinorOfAVersion() {
    QFETCH(QString, release);
    QFETCH(QString, version);
    QCOMPARE(QString::fromStdString(MajorMinorVersion(release.toStdString())), version);
  }

  void readsTheDistributionVersion() {
    // The quotes are dropped, and the VERSION line must not be mistaken for VERSION_ID.
    QCOMPARE(OsReleaseVersion("NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\n"), "12");
    QCOMPARE(OsReleaseVersion("ID=arch\nVERSION_ID=20240101\n"), "20240101");
    QCOMPARE(OsReleaseVersion("ID=arch\n"), "");
  }

  void findsTheFloatingPointUnit() {
    QVERIFY(HasFloatingPointUnit("processor\t: 0\nflags\t\t: fpu vme de pse\n"));
    QVERIFY(HasFloatingPointUnit("processor\t: 0\nFeatures\t: fp asimd evtstrm\n"));
    // The flag has to match as a whole word: "fpu_exception" only begins with "fpu".
    QVERIFY(!HasFloatingPointUnit("flags\t\t: vme fpu_exception de\n"));
    QVERIFY(!HasFloatingPointUnit(""));
  }

  void showsBytesInThousands() {
    QCOMPARE(KiloBytesText(8192000000u), "8192000 KB");
    // Units are powers of 1000 and the remainder is cut off, not rounded: 999999 bytes are still 0
    // MB.
    QCOMPARE(MegaBytesText(999999u), "0 MB");
    QCOMPARE(MegaBytesText(123456789012u), "123456 MB");
  }
};

// These are plain text functions, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(SystemFiguresTest)
#include "SystemFiguresTest.moc"
