// Begin Processing in the desktop program with spelling on: the spelling dialog created at
// start-up questions the word, and its correction lands in the styled file.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "DesktopFixture.h"
#include "app/RunWindows.h"
#include "spell/frmSpellDialog.h"

namespace tidemark::test {

class SpellRunTest : public QObject {
  Q_OBJECT

 private slots:
  void theRunAsksTheSpellingDialog() {
    TempDir dir;
    WriteFileBytes(dir / "PROJ.MAK", "A.BAS\r\n");
    WriteFileBytes(dir / "A.BAS", "' a coment\r\n");
    DesktopFixture desktop;
    gui::TApplication& application = *desktop.application;
    desktop.main().OpenProject((dir / "PROJ.MAK").string());
    QVERIFY(desktop.main().Project);
    application.Settings.SetChecked(Setting::PreviewBeforeSaving, false);
    application.Settings.SetChecked(Setting::OptionExplicitInsert, false);
    application.Settings.SetChecked(Setting::SpellingPerform, true);
    application.Settings.SetChecked(Setting::SpellingComments, true);

    gui::TfrmSpellDialog& dialog = *application.frmSpellDialog;
    QString questioned;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &dialog, [&] {
      if (!dialog.isVisible()) return;
      watch.stop();
      questioned = dialog.Misspell->text();
      dialog.ReplaceWith->setText("comment");
      dialog.ReplaceButton->click();
    });
    watch.start(5);
    application.RunWindows->Run.BeginProcessing(*desktop.main().Project);

    QCOMPARE(questioned, QString("coment"));
    QCOMPARE(QString::fromStdString(ReadFileBytes(dir / "STYLED" / "A.BAS")), QString("' a comment\r\n"));
    QCOMPARE(desktop.messages.Texts(), std::vector<std::string>{"Conversion Completed."});
  }
};

}  // namespace tidemark::test

QTEST_MAIN(tidemark::test::SpellRunTest)
#include "SpellRunTest.moc"
