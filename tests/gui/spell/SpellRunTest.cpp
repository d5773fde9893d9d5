// The spelling dialog in the desktop program: Begin Processing with spelling on asks it and its
// correction lands in the styled file; the options dialog opens the engine's options window.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "DesktopFixture.h"
#include "app/RunWindows.h"
#include "settings/frmOptions.h"
#include "spell/SpellOptions.h"
#include "spell/frmSpellDialog.h"

namespace tidemark::test {

class SpellRunTest : public QObject {
  Q_OBJECT

 private slots:
  void theRunAsksTheSpellingDialog() {
    TempDir dir;
    // A project of one module whose only line is a comment with one misspelt word, so the dialog
    // comes up once.
    WriteFileBytes(dir / "PROJ.MAK", "A.BAS\r\n");
    WriteFileBytes(dir / "A.BAS", "' a coment\r\n");
    DesktopFixture desktop;
    gui::TApplication& application = *desktop.application;
    desktop.main().OpenProject((dir / "PROJ.MAK").string());
    QVERIFY(desktop.main().Project);
    // With the preview off no second window waits for an answer, and without the Option Explicit
    // insertion the output stays a single line. The word stands in a comment, so the comments
    // setting is needed besides the general one.
    application.Settings.SetChecked(Setting::PreviewBeforeSaving, false);
    application.Settings.SetChecked(Setting::OptionExplicitInsert, false);
    application.Settings.SetChecked(Setting::SpellingPerform, true);
    application.Settings.SetChecked(Setting::SpellingComments, true);

    gui::TfrmSpellDialog& dialog = *application.frmSpellDialog;
    QString questioned;
    QTimer watch;
    // The run blocks while the dialog is up, so the answer comes from a timer started beforehand.
    // It is stopped before the click, so that it acts once.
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
    // The correction reaches the copy in STYLED with the quote, the spacing and the line end kept.
    QCOMPARE(QString::fromStdString(ReadFileBytes(dir / "STYLED" / "A.BAS")), QString("' a comment\r\n"));
    QCOMPARE(desktop.messages.Texts(), std::vector<std::string>{"Conversion Completed."});
  }

  void configureSpellCheckerOpensTheEnginesOptions() {
    DesktopFixture desktop;
    gui::TApplication& application = *desktop.application;
    gui::TSpellOptions& options = application.frmSpellDialog->Options();
    bool shown = false;
    QTimer watch;
    // The click below returns only once the options window is closed, so this timer has to be
    // running by then; reject() lets the click return, and shown proves that the window really
    // came up.
    connect(&watch, &QTimer::timeout, &options, [&] {
      if (!options.isVisible()) return;
      watch.stop();
      shown = true;
      options.reject();
    });
    watch.start(5);
    application.frmOptions->SpellerOptionsButton()->click();
    QVERIFY(shown);
  }
};

}  // namespace tidemark::test

QTEST_MAIN(tidemark::test::SpellRunTest)
#include "SpellRunTest.moc"
