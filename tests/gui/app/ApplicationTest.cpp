// The start-up answers --version without a display, and takes the project file to open from
// its arguments.
#include <QProcess>
#include <QtTest>

#include "app/Application.h"

using tidemark::gui::ProjectArgument;

// Starts the built program as a child process and checks its exit code and output, then calls
// ProjectArgument directly over a table of argument lists with a fixed working directory. Nothing
// here creates a widget in the test process itself.
class ApplicationTest : public QObject {
  Q_OBJECT
 private slots:
  void answersVersionWithoutADisplay() {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With DISPLAY gone and xcb forced, a QApplication could not connect and would abort the
    // process. Exit code 0 therefore shows that --version is answered before one is built.
    env.remove("DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(env);
    process.start(TIDEMARK_GUI_PATH, {"--version"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("tidemark-vb-gui "));
  }

  void theProjectArgumentIsMadeAbsolute_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("project");
    QTest::newRow("none") << QStringList{"tidemark-vb-gui"} << QString();
    QTest::newRow("relative") << QStringList{"tidemark-vb-gui", "LEDGER.MAK"} << "/home/me/vb/LEDGER.MAK";
    QTest::newRow("below") << QStringList{"tidemark-vb-gui", "ledger/A B.MAK"} << "/home/me/vb/ledger/A B.MAK";
    QTest::newRow("up") << QStringList{"tidemark-vb-gui", "../x/P.MAK"} << "/home/me/x/P.MAK";
    QTest::newRow("absolute") << QStringList{"tidemark-vb-gui", "/srv/P.MAK"} << "/srv/P.MAK";
    // The option is passed over, and the first plain argument after it is joined to /home/me/vb.
    QTest::newRow("after an option") << QStringList{"tidemark-vb-gui", "-x", "P.MAK"} << "/home/me/vb/P.MAK";
  }
  void theProjectArgumentIsMadeAbsolute() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, project);
    QCOMPARE(ProjectArgument(arguments, "/home/me/vb"), project);
  }
};

QTEST_GUILESS_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
