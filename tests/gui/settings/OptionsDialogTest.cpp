// The options dialog: its outline and pages, what showing, OK and Cancel do with the settings
// file, the visibility rule of the In-Line page, the output directory, Help, and the settings
// file it writes read back by the command line.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <set>

#include "CliRunner.h"
#include "OptionsDialogFixture.h"
#include "ScriptedHost.h"
#include "WhenModal.h"
#include "formatter/VBSrcFmt.h"
#include "help/HelpWindow.h"
#include "platform/ProfileFile.h"
#include "settings/INIControls.h"
#include "settings/INIrout.h"
#include "settings/OptionsPage.h"
#include "settings/SavePage.h"
#include "text/RunState.h"

using namespace tidemark;
using namespace tidemark::gui;
using test::WhenModal;

namespace {

// Drives the options dialog through its named widgets and checks it against the settings store,
// the file on disk and the formatter's output. Each slot builds its own fixture, so nothing
// carries over between slots. Choose picks a page through the outline, Layout and ItemOf call each
// other to turn a page into one line of text, and StyledIndent runs the formatter on a store to
// show which value is in force. Order matters: showing the dialog reads the settings file, so
// slots about its contents write it first.
void Choose(QTreeWidget& outline, const QString& node) {
  const auto found = outline.findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
  QVERIFY(!found.isEmpty());
  outline.setCurrentItem(found.front());
}

// Gives the column where the formatter puts the statement inside the If, which is the indent of a
// line in the Sub plus IfThenElseIndent: 4 + 2 gives 6. A result of -1 means that no output line
// holds the statement.
int StyledIndent(const TSettingsStore& store) {
  TRunState run;
  test::ScriptedHost host;
  TVBSrcFormatter formatter(store, run, host);
  formatter.FormatPasses({"Sub A()", "If x Then", "y = 1", "End If", "End Sub"}, "A.BAS");
  for (const TLine& line : formatter.OutputLines) {
    if (line.Text.find("y = 1") != std::string::npos) return static_cast<int>(line.Text.find('y'));
  }
  return -1;
}


// What a page shows, top to bottom and left to right within a row: a group box as its title
// with what it holds in braces, a label or button as 'its text', a setting's control or the
// template box by its name.
QString Layout(QWidget* area, QWidget* page);

// The group box test comes first and calls back into Layout for the box's own contents. A
// TINIRadioGroup is a group box too, so it is told by its title and not by its object name.
QString ItemOf(QWidget* w, QWidget* page) {
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title() + "{" + Layout(box, page) + "}";
  if (auto* label = qobject_cast<QLabel*>(w)) return "'" + label->text() + "'";
  if (auto* button = qobject_cast<QPushButton*>(w)) return "'" + button->text() + "'";
  return w->objectName();
}

// Collects the widgets that belong directly to area, sorts them by height on the page, cuts that
// order into rows and sorts each row from the left. Containers that are neither area nor a group
// box are passed through, so what they hold counts as area's own.
QString Layout(QWidget* area, QWidget* page) {
  struct Placed {
    QWidget* widget;
    QRect at;
  };
  std::vector<Placed> items;
  for (QWidget* w : area->findChildren<QWidget*>()) {
    QWidget* holder = w->parentWidget();
    while (holder != area && !qobject_cast<QGroupBox*>(holder)) holder = holder->parentWidget();
    if (holder != area) continue;  // told inside its group box
    // Plain radio buttons are not in this list, so the items of a radio group leave no trace and a
    // group with nothing else in it reads as {}. The inner parts of Qt's controls, such as the
    // line edit in a spin box, drop out the same way.
    const bool shown = qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) ||
                       qobject_cast<QPlainTextEdit*>(w) || dynamic_cast<TINIKeys*>(w);
    if (!shown) continue;
    // Positions are taken relative to the page, not to the direct parent, so that widgets in
    // different containers can be compared.
    items.push_back({w, QRect(w->mapTo(page, QPoint(0, 0)), w->size())});
  }
  // Middles are compared because a label and the spin edit beside it can differ in height and so
  // in their top edges.
  std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) { return a.at.center().y() < b.at.center().y(); });
  // Widgets whose middles lie within a few pixels share a row.
  for (std::size_t row = 0; row < items.size();) {
    // The distance is measured from the first widget of the row, not from the neighbour: middles
    // at 100, 105 and 108 give a row of the first two, and 108 starts the next, being 8 below 100.
    std::size_t end = row + 1;
    while (end < items.size() && items[end].at.center().y() - items[row].at.center().y() <= 6) ++end;
    std::sort(items.begin() + row, items.begin() + end, [](const Placed& a, const Placed& b) { return a.at.x() < b.at.x(); });
    row = end;
  }
  QStringList parts;
  for (const Placed& item : items) parts << ItemOf(item.widget, page);
  return parts.join(' ');
}
}  // namespace

class OptionsDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void theFormAndItsOutline() {
    test::OptionsDialogFixture f;
    QCOMPARE(f.options.windowTitle(), QString("off"));
    QCOMPARE(f.options.size(), QSize(622, 395));
    auto* outline = f.Find<QTreeWidget>("outSelect");
    QStringList nodes;
    // The iterator visits a parent before its children, so Comments stands ahead of the nodes
    // below it. It is a heading without a page, which is why eleven nodes meet ten pages.
    for (QTreeWidgetItemIterator it(outline); *it; ++it) nodes << (*it)->text(0);
    QCOMPARE(nodes, (QStringList{"General", "Indents", "Comments", "Single Line", "In-Line", "Sub Level",
                                 "Function Level", "Blank Lines", "Spell Check", "Save", "User"}));
    QVERIFY(outline->font().bold());
    // A null name lets findChild take the first stacked widget, whatever it is called.
    auto* pages = f.Find<QStackedWidget>(nullptr);
    QStringList names;
    for (int i = 0; i < pages->count(); ++i) names << static_cast<TOptionsPage*>(pages->widget(i))->Name();
    QCOMPARE(names, (QStringList{"General", "Indents", "Single Line", "In-Line", "Sub Level", "Function Level",
                                 "Blank Lines", "Spell Check", "Save", "User"}));
    f.ShowOptions();
    auto* help = f.Find<QPushButton>("btnHelp");
    auto* cancel = f.Find<QPushButton>("CancelBtn");
    auto* ok = f.Find<QPushButton>("OKBtn");
    QCOMPARE(help->text(), QString("&Help"));
    QCOMPARE(cancel->text(), QString("&Cancel"));
    QCOMPARE(ok->text(), QString("&OK"));
    QVERIFY(help->x() < cancel->x());
    QVERIFY(cancel->x() < ok->x());
    // Every setting has its control on the dialog, made once.
    for (const SettingDef& def : SettingsCatalogue()) {
      QCOMPARE(f.options.findChildren<QWidget*>(QString::fromLatin1(def.control.data(), def.control.size())).size(), 1);
    }
  }

  void everyPageHoldsItsGroupsAndControlsInPlace() {
    test::OptionsDialogFixture f;
    f.ShowOptions();
    // Expected texts in the form Layout gives. Single Line Comments{spnSingleLineCommentColumn} is
    // a radio group with a spin edit in it: the items are left out and the spin edit is named.
    // Moving a control to another row or box, or renaming it, changes the text.
    const struct {
      const char* page;
      const char* layout;
    } pages[] = {
        {"General",
         "chkPreviewBeforeSaving General Options{chkOptionExplicitInsert chkMultiConstSplit chkMultiVarSplit "
         "chkIfThenSplit chkMultiStatementSplit} Declare As Options{chkAlignMultiDimAs 'Quantity before grouping:' "
         "spnAlignDimAsGroupQty} For - Next Processing{}"},
        {"Indents",
         "chkCodeIndentPerform Indent Options{'Base Line Indent' spnDefaultLineIndent 'If - Then - Else' "
         "spnIfThenElseIndent 'Select - Case' spnSelectCaseIndent 'Case - Code' spnCaseCodeIndent 'Do - Loop' "
         "spnDoLoopIndent 'While - Wend' spnWhileWendIndent 'For - Next' spnForNextIndent 'Type - End' spnTypeEndIndent}"},
        {"Single Line",
         "Single Line Comments{spnSingleLineCommentColumn} Blocking Options{chkSingleLineCommentBlocks 'Quantity before "
         "grouping:' spnSingleLineCommentGroupQty 'Blocking Character(s):' edtSingleLineCommentBlockCharacters 'Total "
         "Blocking Characters:' spnSingleLineCommentBlockCharacterTotal}"},
        {"In-Line",
         "In-Line Comments{spnInLineCommentsFixedColumn spnInLineCommentsIndent} If Fixed Column is "
         "unavailable...{spnInLineCommentsUnavailColIndent}"},
        {"Sub Level",
         "chkSubLevelCommentsPerform Sub Level Comments{} Comment Positioning{rdoSubLevelCommentsBeforeProcedure "
         "rdoSubLevelCommentsAfterProcedure} memoSubLevelComments 'Load From File:' edtSubLevelCommentsFile '...'"},
        {"Function Level",
         "chkFunctionLevelCommentsPerform Function Level Comments{} Comment "
         "Positioning{rdoFunctionLevelCommentsBeforeProcedure rdoFunctionLevelCommentsAfterProcedure} "
         "memoFunctionLevelComments 'Load From File:' edtFunctionLevelCommentsFile '...'"},
        {"Blank Lines",
         "Processing{} Blank Lines{'Lines Before' 'Lines After' 'Lines Before' 'Lines After' "
         "'If - Then' spnBlankLinesIfThenBefore spnBlankLinesIfThenAfter 'Else - ElseIf' spnBlankLinesElseBefore spnBlankLinesElseAfter "
         "'End If' spnBlankLinesEndIfBefore spnBlankLinesEndIfAfter 'Select' spnBlankLinesSelectBefore spnBlankLinesSelectAfter "
         "'Case' spnBlankLinesCaseBefore spnBlankLinesCaseAfter 'End Select' spnBlankLinesEndSelectBefore spnBlankLinesEndSelectAfter "
         "'Do' spnBlankLinesDoBefore spnBlankLinesDoAfter 'Loop' spnBlankLinesLoopBefore spnBlankLinesLoopAfter "
         "'While' spnBlankLinesWhileBefore spnBlankLinesWhileAfter 'Wend' spnBlankLinesWendBefore spnBlankLinesWendAfter "
         "'For' spnBlankLinesForBefore spnBlankLinesForAfter 'Next' spnBlankLinesNextBefore spnBlankLinesNextAfter}"},
        {"Spell Check",
         "chkSpellingPerform Spell Check{chkSpellingLiterals chkSpellingComments} 'Configure &Spell Checker'"},
        {"Save",
         "Save Styled Code{'Create new code in:' edtBackupNewCodeDirectory '...' rdoBackupOnlyNewFiles "
         "rdoBackupMAKfiles rdoBackupAllFiles}"},
        {"User", "'User Name:' edtUserName 'Company:' edtUserCompany"},
    };
    for (const auto& page : pages) {
      // A page is chosen before it is measured, because a Qt layout may not have given its widgets
      // their final places until the page is shown.
      Choose(*f.Find<QTreeWidget>("outSelect"), page.page);
      QCOMPARE(Layout(f.options.ActivePage(), f.options.ActivePage()), QString(page.layout));
    }
  }

  void choosingPagesAndTheirHelpContexts() {
    test::OptionsDialogFixture f;
    f.ShowOptions();
    auto* outline = f.Find<QTreeWidget>("outSelect");
    QCOMPARE(f.options.ActivePage()->Name(), QString("General"));
    // Until a node is chosen the dialog has a context of its own, 7, although the General page is
    // up; choosing General below gives 11.
    QCOMPARE(HelpContextOf(&f.options), 7);
    f.Find<QPushButton>("btnHelp")->click();
    // The help window is a child of the dialog and is reused: the second click on Help further
    // down must change the context of this same object.
    auto* help = f.options.findChild<THelpWindow*>();
    QVERIFY(help);
    QCOMPARE(help->Context(), 7);
    QVERIFY(f.options.isVisible());  // Help keeps the dialog open

    const struct {
      const char* node;
      int context;
    } pages[] = {{"General", 11}, {"Indents", 12},    {"Single Line", 13}, {"In-Line", 14},
                 {"Sub Level", 29}, {"Function Level", 30}, {"Blank Lines", 15}, {"Spell Check", 16},
                 {"Save", 17},      {"User", 71}};
    for (const auto& page : pages) {
      Choose(*outline, page.node);
      QCOMPARE(f.options.ActivePage()->Name(), QString(page.node));
      QCOMPARE(HelpContextOf(&f.options), page.context);
    }
    Choose(*outline, "Blank Lines");
    Choose(*outline, "Comments");  // a node with children changes nothing
    QCOMPARE(f.options.ActivePage()->Name(), QString("Blank Lines"));
    QCOMPARE(HelpContextOf(&f.options), 15);
    f.Find<QPushButton>("btnHelp")->click();
    QCOMPARE(help->Context(), 15);
    QVERIFY(f.options.isVisible());

    // The page and its context are kept to the next showing.
    f.options.reject();
    f.ShowOptions();
    QCOMPARE(f.options.ActivePage()->Name(), QString("Blank Lines"));
    QCOMPARE(HelpContextOf(&f.options), 15);
  }

  void theUnavailableColumnControlsFollowUseFixedColumn() {
    test::OptionsDialogFixture f;
    auto* unavail = f.Find<QWidget>("rGrpInLineCommentsFixedColUnavail");
    auto* indent = f.Find<QWidget>("spnInLineCommentsUnavailColIndent");
    // isHidden tells of the widget itself; isVisible would be false here for anything on the
    // dialog, which is not on screen yet.
    QVERIFY(unavail->isHidden());  // both start hidden
    QVERIFY(indent->isHidden());
    f.ShowOptions();
    // isVisible also asks that the parents are visible, so the In-Line page has to be in front
    // before the checks below can pass.
    Choose(*f.Find<QTreeWidget>("outSelect"), "In-Line");
    auto* group = f.Find<TINIRadioGroup>("rGrpInLineComments");
    QCOMPARE(group->ItemIndex(), 1);  // "Use Fixed Column:" by default
    QVERIFY(unavail->isVisible());
    QVERIFY(indent->isVisible());
    group->Item(2)->click();  // "Position to the right by:"
    QVERIFY(unavail->isHidden());
    QVERIFY(indent->isHidden());
    group->Item(1)->click();
    QVERIFY(unavail->isVisible());
    QVERIFY(indent->isVisible());
  }

  void theOutputDirectoryEdit() {
    test::OptionsDialogFixture f;
    f.ShowOptions();
    Choose(*f.Find<QTreeWidget>("outSelect"), "Save");
    auto* edit = f.Find<QLineEdit>("edtBackupNewCodeDirectory");
    // An edit on another page, used to take the focus away so that the rule for leaving the
    // directory edit runs.
    auto* other = f.Find<QLineEdit>("edtUserName");
    edit->setFocus();
    edit->clear();
    Choose(*f.Find<QTreeWidget>("outSelect"), "User");
    other->setFocus();
    QCOMPARE(edit->text(), QString("\\"));  // emptied and left: "\"
    QCOMPARE(f.store.Text(Setting::BackupNewCodeDirectory), std::string("\\"));
    // A path that does not end in a separator gets a backslash; a closing slash already counts as
    // one.
    QCOMPARE(WithTrailingSeparator("D:\\OUT"), QString("D:\\OUT\\"));
    QCOMPARE(WithTrailingSeparator("/srv/out/"), QString("/srv/out/"));

    // The chooser: Cancel leaves the edit; OK puts in the directory, a mapped drive's form.
    const std::filesystem::path drive = f.home / "dos" / "c";
    std::filesystem::create_directories(drive / "Styled Code");
    // Maps drive C to a directory below the fixture's home, so the label shows C:\Styled Code for
    // dos/c/Styled Code. The chooser was made before this was written, so the mapping has to be
    // read later than its construction.
    test::WriteFileBytes(f.Ini(), "[Drives]\nC=" + drive.string() + "\n");
    // Differs from what the chooser would give, so the comparison after Cancel can tell whether
    // the edit was touched.
    f.store.SetText(Setting::BackupNewCodeDirectory, ".\\STYLED\\");
    auto* button = f.Find<QPushButton>("btnBackupNewCodeGetDirectory");
    // The handler is set before the click, because the click opens the chooser and comes back only
    // once it is closed.
    WhenModal<TfrmSelectDirectory>(&f.options, [&](TfrmSelectDirectory& chooser) {
      chooser.ChangeDirectory(drive / "Styled Code");
      QCOMPARE(chooser.findChild<QLabel*>("lblDirectory")->text(), QString("C:\\Styled Code"));
      chooser.findChild<QPushButton*>("btnCancel")->click();
    });
    button->click();
    QCOMPARE(edit->text(), QString(".\\STYLED\\"));
    WhenModal<TfrmSelectDirectory>(&f.options, [&](TfrmSelectDirectory& chooser) {
      QCOMPARE(chooser.Directory(), drive / "Styled Code");  // the last directory again
      chooser.findChild<QPushButton*>("btnOK")->click();
    });
    button->click();
    QCOMPARE(edit->text(), QString("C:\\Styled Code"));
    QCOMPARE(f.store.Text(Setting::BackupNewCodeDirectory), std::string("C:\\Styled Code"));
  }

  void spellingEnablesItsTwoCompanions() {
    test::OptionsDialogFixture f;
    auto* perform = f.Find<QCheckBox>("chkSpellingPerform");
    auto* literals = f.Find<QCheckBox>("chkSpellingLiterals");
    auto* comments = f.Find<QCheckBox>("chkSpellingComments");
    QVERIFY(!literals->isEnabled());
    QVERIFY(!comments->isEnabled());
    perform->click();
    QVERIFY(literals->isEnabled());
    QVERIFY(comments->isEnabled());
    f.store.SetChecked(Setting::SpellingPerform, false);  // read from the file, as well
    QVERIFY(!literals->isEnabled());
    QCOMPARE(f.options.SpellerOptionsButton()->text(), QString("Configure &Spell Checker"));
  }

  void cancelKeepsTypedValuesInForceUntilTheNextShowing() {
    test::OptionsDialogFixture f;
    test::WriteFileBytes(f.Ini(), "[Indents]\nIfThenElseIndent=2\n");
    f.ShowOptions();
    // Showing has put the file's 2 into the store; the 4 is the indent of a line in the Sub.
    QCOMPARE(StyledIndent(f.store), 4 + 2);
    Choose(*f.Find<QTreeWidget>("outSelect"), "Indents");
    auto* spin = f.Find<QSpinBox>("spnIfThenElseIndent");
    QCOMPARE(spin->value(), 2);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "6");
    // The value reached the store with the key press, so Cancel has nothing to commit and does not
    // take it back.
    f.Find<QPushButton>("CancelBtn")->click();
    QVERIFY(!f.options.isVisible());
    QCOMPARE(f.store.Number(Setting::IfThenElseIndent), 6);
    QCOMPARE(StyledIndent(f.store), 4 + 6);  // a run now uses what was typed
    QCOMPARE(test::ReadFileBytes(f.Ini()), std::string("[Indents]\nIfThenElseIndent=2\n"));
    f.ShowOptions();
    QCOMPARE(spin->value(), 2);  // the next showing reads the file
    QCOMPARE(StyledIndent(f.store), 4 + 2);
  }

  void okOnAMachineWithoutTheFileWritesEveryKey() {
    test::OptionsDialogFixture f;
    f.ShowOptions();
    // One change each by check box, spin edit, radio group and line edit, so the file must hold
    // more than defaults.
    f.Find<QCheckBox>("chkIfThenSplit")->click();
    f.Find<QSpinBox>("spnIfThenElseIndent")->setValue(2);
    f.Find<TINIRadioGroup>("rGrpForNextProcessing")->Item(1)->click();
    f.Find<QLineEdit>("edtUserName")->setText("Ann Example");
    f.Find<QPushButton>("OKBtn")->click();
    QVERIFY(!f.options.isVisible());
    QVERIFY(f.messages.Shown.empty());

    const TProfileFile written(f.Ini().string());
    std::vector<std::string> sections;
    for (const SettingDef& def : SettingsCatalogue()) {
      // Keys left at their defaults must be in the file too, not only the four that were changed.
      QVERIFY2(written.ReadString(def.section, def.key).has_value(), def.key.data());
      // A section is counted when it differs from the one before, so the catalogue must keep the
      // settings of a section together for this to give 10.
      if (sections.empty() || sections.back() != def.section) sections.emplace_back(def.section);
    }
    QCOMPARE(sections.size(), std::size_t{10});
    const QStringList lines = QString::fromStdString(test::ReadFileBytes(f.Ini())).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.filter(QRegularExpression("^\\[")).size(), 10);
    // A setting added to the catalogue raises this number, and a new section raises the two counts
    // of 10.
    QCOMPARE(lines.filter(QRegularExpression("^\\w+=")).size(), 73);
    TSettingsStore reread;
    ReadINIControls(reread, f.Ini().string());
    for (const SettingDef& def : SettingsCatalogue()) {
      QCOMPARE(reread.Number(def.id), f.store.Number(def.id));
      QCOMPARE(reread.Text(def.id), f.store.Text(def.id));
    }

    // The command line reading that file styles as the dialog's values do.
    const std::string module = "Sub A()\r\nIf x Then y = 1\r\nFor i = 1 To 2\r\nNext\r\nEnd Sub\r\n";
    const std::filesystem::path file = f.home / "A.BAS";
    test::WriteFileBytes(file, module);
    const test::CliResult cli = test::RunCli({"format-file", file.string()}, f.home.path());
    QCOMPARE(cli.exitCode, 0);
    TRunState run;
    test::ScriptedHost host;
    // This formatter works from the dialog's store, while the command line has only the file;
    // equal output ties the two together. It takes lines without their ends, which are put back as
    // CR LF below.
    TVBSrcFormatter formatter(f.store, run, host);
    formatter.FormatPasses({"Sub A()", "If x Then y = 1", "For i = 1 To 2", "Next", "End Sub"}, "A.BAS");
    std::string styled;
    for (const TLine& line : formatter.OutputLines) styled += line.Text + "\r\n";
    QCOMPARE(cli.out, styled);
    QVERIFY2(styled.find("\r\n      y = 1\r\n    End If\r\n") != std::string::npos, styled.c_str());  // split, indented by 2
    // The module has a bare Next, so the variable was added by the formatter.
    QVERIFY(styled.find("Next i") != std::string::npos);
  }

  void aSettingsFileWithBadValuesShowsWhatTheRulesGive() {
    test::OptionsDialogFixture f;
    test::WriteFileBytes(f.Ini(),
                         "[Indents]\nDefaultLineIndent=120\nIfThenElseIndent=abc\nSelectCaseIndent=0x10\n"
                         "[SingleLineComments]\nSingleLineCommentColumn=0\nGrpSingleLineComments=9\n"
                         "[InLineComments]\nGrpInLineComments=-3\n"
                         "[SubComments]\nSubLevelCommentsBeforeProcedure=1\nSubLevelCommentsAfterProcedure=1\n"
                         "[FunctionComments]\nFunctionLevelCommentsBeforeProcedure=0\nFunctionLevelCommentsAfterProcedure=0\n"
                         "[General]\nMultiVarSplit=2\nOptionExplicitInsert=\n"
                         "[UserInformation]\nUserName=SUCKS\nUserCompany=\n");
    f.ShowOptions();
    TSettingsStore rules;
    ReadINIControls(rules, f.Ini().string());
    // A number out of bounds goes to the nearer bound, so 120 gives 80 and, further down, a column
    // of 0 gives 1. Text that is no number gives 4 here, and 0x10 is read as hexadecimal, 16.
    QCOMPARE(f.Find<QSpinBox>("spnDefaultLineIndent")->value(), 80);
    QCOMPARE(f.Find<QSpinBox>("spnIfThenElseIndent")->value(), 4);
    QCOMPARE(f.Find<QSpinBox>("spnSelectCaseIndent")->value(), 16);
    QCOMPARE(f.Find<QSpinBox>("spnSingleLineCommentColumn")->value(), 1);
    // With both buttons of a pair set to 1 the After button wins; with both at 0 neither is
    // checked.
    QVERIFY(!f.Find<QRadioButton>("rdoSubLevelCommentsBeforeProcedure")->isChecked());
    QVERIFY(f.Find<QRadioButton>("rdoSubLevelCommentsAfterProcedure")->isChecked());
    QVERIFY(!f.Find<QRadioButton>("rdoFunctionLevelCommentsBeforeProcedure")->isChecked());
    QVERIFY(!f.Find<QRadioButton>("rdoFunctionLevelCommentsAfterProcedure")->isChecked());
    // A 2 counts as checked, not only a 1, and the empty value of OptionExplicitInsert shows as
    // checked as well.
    QVERIFY(f.Find<QCheckBox>("chkMultiVarSplit")->isChecked());
    QVERIFY(f.Find<QCheckBox>("chkOptionExplicitInsert")->isChecked());
    // This stored name is replaced by Unknown, while an empty company stays empty.
    QCOMPARE(f.Find<QLineEdit>("edtUserName")->text(), QString("Unknown"));
    QCOMPARE(f.Find<QLineEdit>("edtUserCompany")->text(), QString());
    // The radio groups show whatever the reading rules make of their values.
    for (const char* group : {"rGrpSingleLineComments", "rGrpInLineComments"}) {
      auto* control = f.Find<TINIRadioGroup>(group);
      // The file has 9 and -3 for these two. The expected number comes from a store read by
      // ReadINIControls, so what is pinned here is that dialog and reader agree, not the number
      // itself.
      QCOMPARE(control->ItemIndex(), rules.Number(control->Def().id));
    }
    QVERIFY(f.messages.Shown.empty());
  }

  void aSettingsFileThatCannotBeWrittenIsReportedAndKept() {
    test::OptionsDialogFixture f;
    const std::string before = "[Indents]\r\nIfThenElseIndent=2\r\n";
    test::WriteFileBytes(f.Ini(), before);
    // Leaves the file readable, so showing works, but not writable. On POSIX systems a superuser
    // is not held back by these bits, so the slot needs an ordinary account.
    std::filesystem::permissions(f.Ini(), std::filesystem::perms::owner_read);
    f.ShowOptions();
    f.Find<QSpinBox>("spnIfThenElseIndent")->setValue(8);
    f.Find<QPushButton>("OKBtn")->click();
    QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Unable to write to TIDEMARK.INI"});
    QCOMPARE(f.messages.Shown[0].Type, TMsgDlgType::Error);
    QVERIFY(f.options.isVisible());  // still open: Cancel or try again
    std::filesystem::permissions(f.Ini(), std::filesystem::perms::owner_all);
    // The CR LF line ends are part of the comparison, so a file rewritten with the same values but
    // other line ends would fail too.
    QCOMPARE(test::ReadFileBytes(f.Ini()), before);
  }
};

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
