// Every help context the program names has its topic; a help window belongs to the window that
// opens it; F1 finds the nearest help context; the program's Help menu and windows open theirs.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include <set>

#include "DesktopFixture.h"
#include "app/frmAutoFormatSource.h"
#include "help/HelpWindow.h"
#include "settings/frmOptions.h"
#include "spell/frmSpellDialog.h"

using namespace tidemark;
using namespace tidemark::gui;

class HelpWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // As the program installs it at start-up.
  void initTestCase() { InstallHelpKey(*qApp); }

  void everyNamedContextHasAReadableTopic() {
    // The contents, the main window, the options dialog and its ten pages, the spelling
    // dialog, the project window and the view windows.
    const std::set<int> named{0, 2, 7, 11, 12, 13, 14, 15, 16, 17, 29, 30, 31, 63, 64, 71};
    std::set<int> listed;
    for (const THelpTopic& topic : HelpTopics()) listed.insert(topic.context);
    QCOMPARE(listed, named);

    THelpWindow window(nullptr);
    std::set<QString> titles;
    for (const int context : named) {
      QVERIFY2(QFileInfo(HelpTopicPath(context)).isFile(), qPrintable(HelpTopicPath(context)));
      window.ShowContext(context);
      const QString title = window.Browser()->documentTitle();
      QVERIFY2(!title.isEmpty(), qPrintable(HelpTopicPath(context)));
      QVERIFY2(titles.insert(title).second, qPrintable(title));  // each topic its own page
      QVERIFY(window.Browser()->toPlainText().size() > 100);
    }
    QCOMPARE(HelpTopicPath(999), HelpTopicPath(0));
  }

  void anInstalledProgramFindsThePagesInstalledBesideIt() {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    const QString installed = prefix.filePath("share/tidemark-vb/help");
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(installed));
    // A help directory without its contents page is not taken for the pages.
    QCOMPARE(HelpDirectoryFor(bin), QStringLiteral(TIDEMARK_HELP_DIR));
    QFile contents(installed + "/contents.html");
    QVERIFY(contents.open(QIODevice::WriteOnly));
    contents.close();
    QCOMPARE(HelpDirectoryFor(bin), installed);
    QCOMPARE(HelpDirectoryFor(prefix.filePath("share/tidemark-vb")), QStringLiteral(TIDEMARK_HELP_DIR));
  }

  void theContentsLinkEveryTopic() {
    THelpWindow window(nullptr);
    window.ShowContext(0);
    const QString html = window.Browser()->toHtml();
    for (const THelpTopic& topic : HelpTopics()) {
      if (topic.context == 0) continue;
      QVERIFY2(html.contains(QString::fromLatin1(topic.file.data(), topic.file.size())),
               topic.file.data());
    }
  }

  void aHelpWindowIsAChildOfTheModalDialogThatOpensIt() {
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    THelpWindow* help = ShowHelp(edit, 15);
    QCOMPARE(help->parentWidget(), &dialog);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Context(), 15);
    QVERIFY(help->Browser()->source().toLocalFile().endsWith("options-blank-lines.html"));
    QCOMPARE(ShowHelp(&dialog, 7), help);  // one help window per window
    QCOMPARE(help->Context(), 7);
    QCOMPARE(ShowHelp(help, 11), help);    // asked from inside itself
  }

  void f1OpensTheNearestContext() {
    QDialog dialog;
    auto* outer = new QWidget(&dialog);
    auto* edit = new QLineEdit(outer);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(outer);
    SetHelpContext(&dialog, 7);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QCOMPARE(HelpContextOf(edit), 7);
    QTest::keyClick(edit, Qt::Key_F1);
    auto* help = dialog.findChild<THelpWindow*>();
    QVERIFY(help);
    QCOMPARE(help->Context(), 7);
    SetHelpContext(outer, 17);
    QTest::keyClick(edit, Qt::Key_F1);
    QCOMPARE(help->Context(), 17);
    QCOMPARE(HelpContextOf(nullptr), 0);
  }

  void theProgramsWindowsOpenTheirTopics() {
    test::DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.findChild<QAction*>("mnuHelpContents")->trigger();
    auto* help = main.findChild<THelpWindow*>();
    QVERIFY(help);
    QCOMPARE(help->Context(), 0);
    main.activateWindow();
    QTest::keyClick(&main, Qt::Key_F1);
    QCOMPARE(help->Context(), 2);
    main.OpenProject(test::ExampleProject().string());
    QVERIFY(main.ProjectWindow);
    QCOMPARE(HelpContextOf(main.ProjectWindow), 63);
    QCOMPARE(HelpContextOf(desktop.application->frmOptions), 7);
    QCOMPARE(HelpContextOf(desktop.application->frmSpellDialog.get()), 31);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
