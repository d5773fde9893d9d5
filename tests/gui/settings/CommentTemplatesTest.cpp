// The template boxes of the options dialog: loading and saving through "...", what Cancel and
// the next showing do with a loaded template, files that cannot be read or written, the offer
// to save an edited box on OK, and the filters of the file dialogs.
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "OptionsDialogFixture.h"
#include "WhenModal.h"
#include "platform/ProfileFile.h"
#include "settings/CommentFileDialog.h"

using namespace tidemark;
using namespace tidemark::gui;
using test::WhenModal;

namespace {

// Answers the save-or-load question with button, then the file dialog, whose title must be
// title, with file (empty for Cancel).
void Answer(test::OptionsDialogFixture& f, const char* button, const std::filesystem::path& file) {
  // Any button but btnSave expects the open title, btnCancel too, though that answer should lead
  // to no file dialog at all.
  const QString title = QString(button) == "btnSave" ? "Save Comment Header" : "Open Comment Header";
  // Copies of file and title are captured because the function runs after Answer has returned. It
  // stays installed until the next Answer or assignment replaces it.
  f.options.RunFileDialog = [file, title](TCommentFileDialog& dialog) {
    // qFail marks the test as failed but does not leave the function, so the file name is still
    // returned and the dialog code runs on.
    if (dialog.windowTitle() != title) QTest::qFail("the wrong file dialog", __FILE__, __LINE__);
    return QString::fromStdString(file.string());
  };
  // Armed before the click that opens the question: a modal question holds that click until it is
  // closed, so nothing after the click could answer it.
  WhenModal<TfrmSaveOrLoad>(&f.options, [button](TfrmSaveOrLoad& question) {
    question.findChild<QPushButton*>(button)->click();
  });
}

// Reads the Sub box only. toPlainText joins lines with a bare \n, whatever line ends the file had.
QString Memo(test::OptionsDialogFixture& f) { return f.Find<QPlainTextEdit>("memoSubLevelComments")->toPlainText(); }

}  // namespace

// Each test builds its own fixture, so settings, files and recorded messages start afresh. The
// usual order is to write the ini file, show the dialog, arm the answers, click, then compare the
// box, the store, the files and the messages.
class CommentTemplatesTest : public QObject {
  Q_OBJECT
 private slots:
  // Tells three things apart: the text in the box, the comments in the store and the file name in
  // the ini file. Loading changes the first two, and Cancel undoes neither, but the next showing
  // reads the name from the ini file again.
  void aLoadedTemplateStaysUntilTheNextShowing() {
    test::OptionsDialogFixture f;
    // The closing line end does not become an empty second line in the box, as the first
    // comparison shows.
    test::WriteFileBytes(f.home / "STORED.TXT", "' stored\r\n");
    test::WriteFileBytes(f.home / "other" / "loaded.txt", "' loaded\r\n'  %n\r\n");
    test::WriteFileBytes(f.Ini(), "[SubComments]\nSubLevelCommentsFile=STORED.TXT\n");
    f.ShowOptions();
    QCOMPARE(Memo(f), QString("' stored"));
    // The file lies in another directory than the stored template, so the edit must show its full
    // path and not just a name.
    Answer(f, "btnLoad", f.home / "other" / "loaded.txt");
    f.Find<QPushButton>("btnGetSubCommentsFile")->click();
    QCOMPARE(Memo(f), QString("' loaded\n'  %n"));
    QCOMPARE(f.Find<QLineEdit>("edtSubLevelCommentsFile")->text().toStdString(), (f.home / "other" / "loaded.txt").string());
    f.Find<QPushButton>("CancelBtn")->click();
    QCOMPARE(f.store.SubLevelComments, (std::vector<std::string>{"' loaded", "'  %n"}));  // in force for a run
    f.ShowOptions();
    QCOMPARE(Memo(f), QString("' stored"));  // reloaded from the stored name
    QCOMPARE(f.Find<QLineEdit>("edtSubLevelCommentsFile")->text(), QString("STORED.TXT"));

    // With no stored name the box keeps what it holds.
    test::WriteFileBytes(f.Ini(), "[SubComments]\nSubLevelCommentsFile=\n");
    f.Find<QPlainTextEdit>("memoSubLevelComments")->setPlainText("' typed");
    f.options.reject();
    f.ShowOptions();
    QCOMPARE(Memo(f), QString("' typed"));
    // An empty stored name is no failed load, so it brings no warning.
    QVERIFY(f.messages.Shown.empty());
  }

  void templatesThatCannotBeReadKeepTheBox() {
    test::OptionsDialogFixture f;
    // The length is given because the text holds a zero byte: without it the string would end
    // after the three characters "' a" and the file would be plain text.
    test::WriteFileBytes(f.home / "binary.txt", std::string("' a\0\x01\x02", 6));
    std::filesystem::create_directory(f.home / "folder.txt");
    const std::string missing = (f.home / "missing.txt").string();
    const std::string binary = (f.home / "binary.txt").string();
    const std::string folder = (f.home / "folder.txt").string();
    for (const std::string& file : {missing, binary, folder}) {
      // Both settings name the same bad file, so one showing must give two warnings, Sub before
      // Function, and the first must not stop the second.
      test::WriteFileBytes(f.Ini(), "[SubComments]\nSubLevelCommentsFile=" + file + "\n[FunctionComments]\nFunctionLevelCommentsFile=" + file + "\n");
      f.Find<QPlainTextEdit>("memoSubLevelComments")->setPlainText("' kept");
      // Messages pile up over the rounds; without this the second round would compare four texts
      // with two.
      f.messages.Shown.clear();
      f.ShowOptions();
      QCOMPARE(Memo(f), QString("' kept"));
      QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"Unable to load sub comment header file: " + file,
                                                               "Unable to load function comment header file: " + file}));
      QCOMPARE(f.messages.Shown[0].Type, TMsgDlgType::Warning);
      f.options.reject();
    }
    // The same through "...", Load.
    f.ShowOptions();
    // The ini file still names the folder from the last round, so this showing has warned twice
    // again. Only the warning from Load is to be counted below.
    f.messages.Shown.clear();
    Answer(f, "btnLoad", binary);
    f.Find<QPushButton>("btnGetSubCommentsFile")->click();
    QCOMPARE(Memo(f), QString("' kept"));
    QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Unable to load sub comment header file: " + binary});
    // A failed load leaves the old name in place: folder, the last of the loop, and not binary.
    QCOMPARE(f.Find<QLineEdit>("edtSubLevelCommentsFile")->text().toStdString(), folder);
  }

  void aTemplateSavedThroughTheButton() {
    test::OptionsDialogFixture f;
    f.ShowOptions();
    f.Find<QPlainTextEdit>("memoFunctionLevelComments")->setPlainText("' first\n'  Returns:  %r");
    Answer(f, "btnSave", f.home / "function.txt");
    f.Find<QPushButton>("btnGetFunctionCommentsFile")->click();
    // Two lines in the box give two CRLF line ends in the file, the last line being ended as well.
    QCOMPARE(test::ReadFileBytes(f.home / "function.txt"), std::string("' first\r\n'  Returns:  %r\r\n"));
    // The store has the new name at once, before OK is clicked.
    QCOMPARE(f.store.Text(Setting::FunctionLevelCommentsFile), (f.home / "function.txt").string());

    // A save that fails keeps the name the template came from.
    f.messages.Shown.clear();
    const std::filesystem::path nowhere = f.home / "no such directory" / "x.txt";
    Answer(f, "btnSave", nowhere);
    f.Find<QPushButton>("btnGetFunctionCommentsFile")->click();
    QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Unable to write to " + nowhere.string()});
    QCOMPARE(f.messages.Shown[0].Type, TMsgDlgType::Error);
    QCOMPARE(f.store.Text(Setting::FunctionLevelCommentsFile), (f.home / "function.txt").string());
    // The missing directory is not created on the way to the failed write.
    QVERIFY(!std::filesystem::exists(nowhere.parent_path()));

    // Cancel in the question or in the file dialog changes nothing.
    Answer(f, "btnCancel", {});
    f.Find<QPushButton>("btnGetFunctionCommentsFile")->click();
    // An empty path becomes an empty file name, which stands for Cancel in the file dialog.
    Answer(f, "btnSave", {});
    f.Find<QPushButton>("btnGetFunctionCommentsFile")->click();
    QCOMPARE(f.store.Text(Setting::FunctionLevelCommentsFile), (f.home / "function.txt").string());
  }

  void anEditedBoxIsOfferedForSavingOnOK() {
    test::OptionsDialogFixture f;
    int questions = 0;
    f.ShowOptions();
    f.Find<QPlainTextEdit>("memoSubLevelComments")->setPlainText("' edited");
    f.options.RunFileDialog = [&](TCommentFileDialog&) { return QString::fromStdString((f.home / "sub.txt").string()); };
    WhenModal<TfrmSaveOrLoad>(&f.options, [&](TfrmSaveOrLoad& question) {
      ++questions;
      // A second question would be the untouched Function box: answer it, and count it.
      WhenModal<TfrmSaveOrLoad>(&f.options, [&](TfrmSaveOrLoad& again) {
        ++questions;
        again.reject();
      });
      question.findChild<QPushButton*>("btnSave")->click();
    });
    f.Find<QPushButton>("OKBtn")->click();
    // One question for two boxes: only the edited one is offered.
    QCOMPARE(questions, 1);
    QVERIFY(!f.options.isVisible());
    QCOMPARE(test::ReadFileBytes(f.home / "sub.txt"), std::string("' edited\r\n"));
    // Read afresh from disk, to see that OK wrote the name to the ini file and not only to the
    // store.
    const TProfileFile ini(f.Ini().string());
    QCOMPARE(ini.ReadString("SubComments", "SubLevelCommentsFile"), std::optional<std::string>((f.home / "sub.txt").string()));

    // Unchanged since: OK asks nothing.
    f.ShowOptions();
    QCOMPARE(Memo(f), QString("' edited"));
    f.Find<QPushButton>("OKBtn")->click();
    QCOMPARE(questions, 1);
  }

  void theSaveOrLoadQuestion() {
    TfrmSaveOrLoad question;
    QCOMPARE(question.windowTitle(), QString("Save or Load?"));
    // Checked before the first show, so the position must be set by the constructor.
    QCOMPARE(question.geometry().center(), question.screen()->availableGeometry().center());
    QVERIFY(!(question.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(question.findChild<QLabel*>()->text() ==
            "Do you wish to save the current comment header or load a new one?");
    const struct {
      const char* name;
      const char* caption;
      TSaveOrLoad result;
    } buttons[] = {{"btnCancel", "&Cancel", TSaveOrLoad::Cancel},
                   {"btnSave", "&Save", TSaveOrLoad::Save},
                   {"btnLoad", "&Load", TSaveOrLoad::Load}};
    question.show();
    // Below any position inside the window, so that a first button at 0 would pass too.
    int left = -1;
    for (const auto& b : buttons) {
      auto* button = question.findChild<QPushButton*>(b.name);
      QCOMPARE(button->text(), QString(b.caption));
      QVERIFY(button->x() > left);  // left to right
      left = button->x();
    }
    question.hide();  // shown as it is, it would not be modal
    for (const auto& b : buttons) {
      // Armed anew for each round, before Ask, which returns only once the question is answered.
      WhenModal<TfrmSaveOrLoad>(&question, [&](TfrmSaveOrLoad& shown) { shown.findChild<QPushButton*>(b.name)->click(); });
      QCOMPARE(question.Ask(), b.result);
    }
    // The round before ended with Load, so a result left over from it would show here.
    WhenModal<TfrmSaveOrLoad>(&question, [](TfrmSaveOrLoad& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
    QCOMPARE(question.Ask(), TSaveOrLoad::Cancel);
  }

  void theFileDialogsAndTheirFilters() {
    test::TempDir dir;
    test::WriteFileBytes(dir / "a.txt", "");
    test::WriteFileBytes(dir / "B.TXT", "");
    test::WriteFileBytes(dir / "README", "");
    test::WriteFileBytes(dir / "c.bas", "");
    QWidget parent;
    TCommentFileDialog open(&parent, "Open Comment Header", QFileDialog::AcceptOpen);
    TCommentFileDialog save(&parent, "Save Comment Header", QFileDialog::AcceptSave);
    QCOMPARE(open.windowTitle(), QString("Open Comment Header"));
    QCOMPARE(save.windowTitle(), QString("Save Comment Header"));
    QCOMPARE(open.nameFilters(), (QStringList{"Text Files (*.TXT)", "All Files (*.*)"}));
    QCOMPARE(open.fileMode(), QFileDialog::ExistingFile);
    QVERIFY(!save.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(FilterPatterns("Text Files (*.TXT)"), QStringList{"*.TXT"});
    // Taken literally, *.* would demand a dot in the name and hide README.
    QCOMPARE(FilterPatterns("All Files (*.*)"), QStringList{"*"});

    open.setDirectory(QString::fromStdString(dir.path().string()));
    open.show();
    auto* model = open.findChild<QFileSystemModel*>();
    const QModelIndex root = model->index(QString::fromStdString(dir.path().string()));
    // The model reads the directory in the background, so the count is polled until it fits or
    // time runs out.
    QTRY_COMPARE(model->rowCount(root), 2);  // a.txt and B.TXT: letter case does not matter
    open.selectNameFilter("All Files (*.*)");
    QTRY_COMPARE(model->rowCount(root), 4);  // README too, which has no dot
  }
};

QTEST_MAIN(CommentTemplatesTest)
#include "CommentTemplatesTest.moc"
