// The windows the program takes down itself: the copy dialog and the "Processing..." banner stay
// up on Escape and on a close from the window manager; the run's progress dialog takes both as
// Cancel. The host sends progress to the dialog of the caption shown, and to the idle display
// when none is up.
#include <QtTest>

#include "Pixels.h"
#include "ScriptedMessages.h"
#include "app/GuiHost.h"
#include "app/frmCopyFiles.h"
#include "app/frmProcessing.h"
#include "view/frmStaticProcessing.h"
#include "widgets/cGauge.h"

namespace tidemark::test {

// Records what the host sends it.
class RecordingDisplay : public gui::TProgressDisplay {
 public:
  std::string Label;
  // Starts at -1, a value the test never sends, so the check for 7 passes only if the host really
  // reached this display.
  int Progress = -1;
  void SetProgressRange(int, int) override {}
  void SetProgress(int progress) override { Progress = progress; }
  void SetProgressLabel(std::string_view text) override { Label = text; }
};

// Each slot builds its dialogs as locals, so window and run state never carry over from one test
// to the next. The override cursor belongs to the whole application, which is why the host test
// also switches it off again.
class ProgressDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void escapeAndCloseAreIgnored_data() {
    QTest::addColumn<bool>("banner");
    QTest::newRow("copy dialog") << false;
    QTest::newRow("banner") << true;
  }

  void escapeAndCloseAreIgnored() {
    QFETCH(bool, banner);
    gui::TfrmCopyFiles copy;
    gui::TfrmStaticProcessing processing;
    // The cast gives both branches the common base QDialog. Without it the conditional would have
    // two unrelated dialog types and would not compile.
    QDialog& dialog = banner ? static_cast<QDialog&>(processing) : copy;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // QWidget::close() returns false when the close event is ignored, so this checks the refusal
    // itself and the next line its effect.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
  }

  // The banner's text in navy with its light and dark edges, whole inside the 223 by 40 client.
  void bannerShowsItsTextWhole() {
    gui::TfrmStaticProcessing banner;
    banner.show();
    QCOMPARE(banner.size(), QSize(223, 40));
    auto* label = banner.findChild<QWidget*>("lblProcessing");
    const QRect text = QFontMetrics(label->font()).boundingRect("Processing...");
    // The width must leave two pixels spare for the edges. The height may exceed the label by
    // four, because the font's bounding height covers the whole line and not just the ink of these
    // letters.
    QVERIFY(text.width() + 2 <= label->width() && text.height() <= label->height() + 4);
    const QImage shot = label->grab().toImage();
    QVERIFY(PixelsOf(shot, shot.rect(), QColor(0, 0, 128)) > 100);
    QVERIFY(PixelsOf(shot, shot.rect(), Qt::white) > 20);
    QVERIFY(PixelsOf(shot, shot.rect(), QColor(128, 128, 128)) > 20);
  }

  void progressDialogTakesEscapeAndCloseAsCancel_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close") << false;
  }

  void progressDialogTakesEscapeAndCloseAsCancel() {
    QFETCH(bool, escape);
    TRunState run;
    gui::TfrmProcessing dialog(run);
    // A dialog that was never shown is hidden as well, so without this call the final isHidden()
    // would prove nothing.
    dialog.ShowProgress();
    if (escape) QTest::keyClick(&dialog, Qt::Key_Escape);
    else dialog.close();
    // The dialog sets the flag in the run it was constructed with, which is how the cancel gets
    // out of the dialog.
    QVERIFY(run.RunCancelled);
    QVERIFY(dialog.isHidden());
  }

  void progressDialogWritesItsLabelInPurple() {
    TRunState run;
    gui::TfrmProcessing dialog(run);
    dialog.ShowProgress();
    dialog.SetProgressLabel("ENTRY.FRM (Pass 1)");
    const QImage shot = dialog.grab().toImage();
    QVERIFY(PixelsOf(shot, shot.rect(), QColor(128, 0, 128)) > 10);
    dialog.HideProgress();
  }

  void hostSendsProgressToTheDialogShown() {
    ScriptedMessages messages;
    gui::TGuiHost host(messages);
    TRunState run;
    gui::TfrmCopyFiles copy;
    gui::TfrmProcessing processing(run);
    RecordingDisplay idle;
    host.AddProgressDialog("Backing up files...", copy);
    host.AddProgressDialog("Processing...", processing);
    host.SetIdleProgress(&idle);

    host.ShowProgress("Backing up files...");
    host.SetProgressRange(0, 10);
    host.SetProgress(4);
    host.SetProgressLabel("Backing Up File: A.BAS");
    QVERIFY(copy.isVisible());
    QCOMPARE(copy.Gauge().Progress(), 4);
    QCOMPARE(copy.LabelText(), QString("Backing Up File: A.BAS"));
    host.HideProgress();
    QVERIFY(copy.isHidden());

    // No dialog is up after HideProgress, so this 7 has to land in the idle display.
    host.SetProgress(7);
    QCOMPARE(idle.Progress, 7);

    host.ShowProgress("Processing...");
    // An unknown caption takes the output away from the processing dialog, so the next label goes
    // to the idle display.
    host.ShowProgress("a caption without a dialog");
    host.SetProgressLabel("A.BAS (Pass 1)");
    QCOMPARE(idle.Label, std::string("A.BAS (Pass 1)"));
    host.HideAllProgress();
    QVERIFY(processing.isHidden());
    // SetBusyCursor returns the previous state: false on the first call, true on the second. A
    // null override cursor at the end shows that nothing is left on the application's cursor
    // stack.
    QVERIFY(!host.SetBusyCursor(true));
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(host.SetBusyCursor(false));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }
};

}  // namespace tidemark::test

QTEST_MAIN(tidemark::test::ProgressDialogsTest)
#include "ProgressDialogsTest.moc"
