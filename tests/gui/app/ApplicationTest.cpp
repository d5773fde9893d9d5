// The start-up answers --version without a display.
#include <QProcess>
#include <QtTest>

class ApplicationTest : public QObject {
  Q_OBJECT
 private slots:
  void answersVersionWithoutADisplay() {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(env);
    process.start(TIDEMARK_GUI_PATH, {"--version"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("tidemark-vb-gui "));
  }
};

QTEST_GUILESS_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
