// The spelling dialog over an engine with a small dictionary of the test's own: what it shows
// of a questioned word, what each button does, and the engine's options window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "ScriptedHost.h"
#include "TestSupport.h"
#include "help/HelpWindow.h"
#include "spell/SpellOptions.h"
#include "spell/frmSpellDialog.h"
#include "view/BigText.h"

using namespace tidemark;
using namespace tidemark::gui;

namespace {

// A dictionary that knows a handful of words, so that what is questioned and suggested is
// known beforehand.
std::unique_ptr<TVTSpell> SmallEngine(const test::TempDir& dir) {
  // The 6 is the word count that opens a .dic file, so it has to follow the list when words are
  // added or removed. TRY lists the letters tried when suggestions are made.
  test::WriteFileBytes(dir / "en_US.aff", "SET UTF-8\nTRY esiarntolcdugmphbyfvkwz\n");
  test::WriteFileBytes(dir / "en_US.dic", "6\nhello\nworld\nhelp\nword\nthe\nnote\n");
  return std::make_unique<TVTSpell>(std::vector<std::filesystem::path>{dir.path()}, dir / "CUSTOM.DIC");
}

// Runs what the test does while the dialog waits for the user, once it is up.
void WhenShown(QWidget& dialog, std::function<void()> act) {
  // CheckText does not return until its dialog is answered, so this has to be called before it;
  // the timer then polls from inside the dialog's own event loop. The lambdas capture the test's
  // locals by reference, so those must live until act has run.
  auto* timer = new QTimer(&dialog);
  QObject::connect(timer, &QTimer::timeout, &dialog, [timer, &dialog, act] {
    if (!dialog.isVisible()) return;
    // Stopped before act, because act may open a further window with an event loop of its own,
    // where a running timer would fire and start act again. deleteLater leaves the timer in place
    // until this call has returned.
    timer->stop();
    timer->deleteLater();
    act();
  });
  timer->start(5);
}

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace

class SpellDialogTest : public QObject {
  Q_OBJECT

 private:
  // One test object serves all the test functions, so the directory and the host are shared
  // between them. Members are destroyed in reverse order, so a dialog still held goes before both.
  test::TempDir dir;
  test::ScriptedHost host;
  std::unique_ptr<TfrmSpellDialog> dialog;

  // CheckText corrects the string it is given, so the parameter is a copy and the corrected copy
  // is the result. When a word is questioned the call blocks until a button ends the dialog.
  std::string Check(std::string text, const std::string& context = "x = 1") {
    dialog->Checker().CheckText(context, text, "A.BAS", 3);
    return text;
  }

 private slots:
  // QtTest runs this before each test function and each data row, so no answer given to one engine
  // carries over to the next test. The host lives on, hence the clearing of its messages.
  void init() {
    dialog = std::make_unique<TfrmSpellDialog>(host, SmallEngine(dir));
    host.Messages.clear();
  }
  void cleanup() {
    // The dialog and its engine go first, then the file of added words. remove returns false for a
    // missing file instead of throwing, which is the usual case, as few tests write one.
    dialog.reset();
    std::filesystem::remove(dir / "CUSTOM.DIC");
  }

  void isAnAlwaysOnTopDialogWithoutSystemMenu() {
    QCOMPARE(dialog->windowTitle(), QString("Word Not Found in Dictionary"));
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(HelpContextOf(dialog.get()), 31);
    QVERIFY(dialog->Checker().Ready());
    QCOMPARE(dialog->txtDisplay->ScrollBars(), TBigText::TScrollBars::Horizontal);
  }

  void buttonsHaveTheirCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The ampersand marks the letter used with Alt. The eight letters are S, U, I, G, R, A, O and
    // C, so no two buttons share one; a changed caption should keep that.
    QTest::newRow("1") << "SuggestionsButton1" << "&Suggestions";
    QTest::newRow("2") << "SuggestionsButton2" << "S&uggestions";
    QTest::newRow("ignore") << "IgnoreButton" << "&Ignore";
    QTest::newRow("ignore all") << "IgnoreAllButton" << "I&gnore All";
    QTest::newRow("replace") << "ReplaceButton" << "&Replace";
    QTest::newRow("add") << "AddCustomButton" << "&Add To Custom";
    QTest::newRow("options") << "OptionsButton" << "&Options";
    QTest::newRow("cancel") << "CancelSpellcheckButton" << "&Cancel Spellcheck";
  }
  void buttonsHaveTheirCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto* button = dialog->findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
  }

  void showsTheQuestionedWordInItsContext() {
    WhenShown(*dialog, [&] {
      QCOMPARE(dialog->txtDisplay->Count(), 2);
      QCOMPARE(dialog->txtDisplay->LineText(0), std::string_view("MsgBox \"helo\" ' note"));
      QCOMPARE(dialog->txtDisplay->LineText(1), std::string_view("helo"));
      QCOMPARE(dialog->txtDisplay->LineAttributes(0).BackColor, clWindow);
      QCOMPARE(dialog->txtDisplay->LineAttributes(1).BackColor, clSilver);
      QCOMPARE(dialog->txtDisplay->LineAttributes(1).FontColor, clBlack);
      QCOMPARE(dialog->Misspell->text(), QString("helo"));
      QVERIFY(Items(dialog->SuggestList).contains("hello"));
      QVERIFY(dialog->SuggestList->isEnabled());
      QCOMPARE(dialog->ReplaceWith->text(), dialog->SuggestList->item(0)->text());
      QCOMPARE(dialog->Customs->currentText(), QString("CUSTOM.DIC"));
      QVERIFY(dialog->AddCustomButton->isEnabled());
      // The row is looked up by its text, so the test does not depend on the order of the
      // suggestions. setCurrentRow does not emit itemClicked, so the signal is sent by hand, as a
      // click would.
      dialog->SuggestList->setCurrentRow(static_cast<int>(Items(dialog->SuggestList).indexOf("hello")));
      emit dialog->SuggestList->itemClicked(dialog->SuggestList->currentItem());
      dialog->ReplaceButton->click();
    });
    QCOMPARE(Check("helo", "MsgBox \"helo\" ' note"), std::string("hello"));
    QVERIFY(host.Messages.empty());
  }

  void aWordWithoutSuggestionsSaysSo() {
    WhenShown(*dialog, [&] {
      // The placeholder is a row of the disabled list, and it is not copied into the replacement
      // field as a first suggestion would be.
      QCOMPARE(Items(dialog->SuggestList), QStringList{"[No suggestions]"});
      QVERIFY(!dialog->SuggestList->isEnabled());
      QCOMPARE(dialog->ReplaceWith->text(), QString());
      dialog->IgnoreButton->click();
    });
    QCOMPARE(Check("qqqqqqqq"), std::string("qqqqqqqq"));
  }

  void theSecondSuggestionsButtonAsksForTheReplacement() {
    WhenShown(*dialog, [&] {
      dialog->ReplaceWith->setText("wrld");
      // The second button looks up the text of the replacement field, the first one goes back to
      // the questioned word "helo". Each puts its first suggestion into the field, so "wurld" is
      // typed after both.
      dialog->SuggestionsButton2->click();
      QVERIFY(Items(dialog->SuggestList).contains("world"));
      QCOMPARE(dialog->ReplaceWith->text(), dialog->SuggestList->item(0)->text());
      dialog->SuggestionsButton1->click();
      QVERIFY(Items(dialog->SuggestList).contains("hello"));
      dialog->ReplaceWith->setText("wurld");
      dialog->ReplaceButton->click();
    });
    QCOMPARE(Check("helo"), std::string("wurld"));
    // An unknown replacement only brings a note: "wurld" has still gone into the text.
    QCOMPARE(host.MessageTexts(), std::vector<std::string>{"NOTE: Replacement word not in dictionary."});
  }

  void escapeAndClosingLeaveItOpen() {
    QString offered;
    WhenShown(*dialog, [&] {
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
      dialog->close();
      QVERIFY(dialog->isVisible());
      // Keeps whatever suggestion stands in the field, so that no particular first suggestion is
      // assumed.
      offered = dialog->ReplaceWith->text();
      dialog->ReplaceButton->click();
    });
    // QCOMPARE binds offered by reference and compares after Check has returned, so it sees the
    // value set while the dialog was up.
    QCOMPARE(QString::fromStdString(Check("helo")), offered);
  }

  void ignoreAllAndCancelAnswerTheEngine() {
    // WhenShown answers once. Were the second "helo" questioned too, nothing would press a button
    // and the check would not return.
    WhenShown(*dialog, [&] { dialog->IgnoreAllButton->click(); });
    QCOMPARE(Check("helo helo"), std::string("helo helo"));
    WhenShown(*dialog, [&] { dialog->CancelSpellcheckButton->click(); });
    std::string text = "wrld helo";
    // Calls the checker directly, because Check drops the result that carries Cancelled.
    QVERIFY(dialog->Checker().CheckText("", text, "", 0).Cancelled);
  }

  void addToCustomClosesOnlyForADictionaryOfItsList() {
    WhenShown(*dialog, [&] {
      // A typed name that is not in the list leaves the dialog open and the word unanswered; entry
      // 0 is CUSTOM.DIC, and adding to it ends the dialog.
      dialog->Customs->setEditText("NOWHERE.DIC");
      dialog->AddCustomButton->click();
      QVERIFY(dialog->isVisible());
      dialog->Customs->setCurrentIndex(0);
      dialog->AddCustomButton->click();
    });
    Check("zorbulon");
    QCOMPARE(test::ReadFileBytes(dir / "CUSTOM.DIC"), std::string("zorbulon\n"));
  }

  void optionsShowTheDictionaryAndRemoveCustomWords() {
    test::WriteFileBytes(dir / "CUSTOM.DIC", "zorbulon\nquuxle\n");
    // init built its engine before the file existed, so a new one is made that finds the two words
    // there.
    dialog = std::make_unique<TfrmSpellDialog>(host, SmallEngine(dir));
    WhenShown(*dialog, [&] {
      // Armed before the click on Options below, which returns only after the options window has
      // closed. This inner timer belongs to that window, the outer one to the dialog.
      WhenShown(dialog->Options(), [&] {
        TSpellOptions& options = dialog->Options();
        QVERIFY(options.lblDictionary->text().contains(QString::fromStdString((dir / "en_US.dic").string())));
        QCOMPARE(Items(options.lstWords), (QStringList{"zorbulon", "quuxle"}));
        options.lstWords->setCurrentRow(0);
        options.btnRemove->click();
        QCOMPARE(Items(options.lstWords), QStringList{"quuxle"});
        options.reject();
      });
      dialog->OptionsButton->click();
      QVERIFY(dialog->isVisible());
      dialog->IgnoreButton->click();
    });
    // "quuxle" is still known after the other word was removed, so "helo" alone is questioned and
    // the single Ignore is enough.
    QCOMPARE(Check("quuxle helo"), std::string("quuxle helo"));
    QCOMPARE(QString::fromStdString(test::ReadFileBytes(dir / "CUSTOM.DIC")), QString("quuxle\n"));
  }
};

QTEST_MAIN(SpellDialogTest)
#include "SpellDialogTest.moc"
