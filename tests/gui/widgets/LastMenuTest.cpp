// The recent-files menu: captions and their numbers under a separator, the entry that is
// chosen, loading and saving through the settings file.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "platform/ProfileFile.h"
#include "widgets/LastMenu.h"

using namespace tidemark;
using namespace tidemark::gui;

namespace {

// A separator is written as "-", so the order and the place of the separators can be checked in
// one comparison.
QStringList Captions(const QMenu& menu) {
  QStringList captions;
  for (const QAction* action : menu.actions()) {
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return captions;
}

// The File menu of the main window.
void AddFileItems(QMenu& file) {
  // These three actions take the indexes 0 to 2. The tests count on it: the separator of the
  // recent files is action 3 and the first entry action 4.
  file.addAction("&Open...");
  file.addSeparator();
  file.addAction("E&xit");
}

}  // namespace

// Each test builds its own QMenu and TLastUsedMenu, so no entry is carried from one test to
// another.
class LastMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void entriesFollowExitNewestFirst() {
    QMenu file;
    AddFileItems(file);
    TLastUsedMenu last;
    last.setObjectName("LastFiles");
    last.SetMaxItems(6);
    last.SetMenuItem(&file);
    for (const char* name : {"A.MAK", "B.MAK", "C.MAK"}) last.AddItem(name);
    QCOMPARE(Captions(file), (QStringList{"&Open...", "-", "E&xit", "-", "&1  C.MAK",
                                          "&2  B.MAK", "&3  A.MAK"}));
    // A name already in the list moves to the front and isn't added twice: C, B, A becomes B, C,
    // A.
    last.AddItem("B.MAK");
    QCOMPARE(Captions(file).mid(4), (QStringList{"&1  B.MAK", "&2  C.MAK", "&3  A.MAK"}));
    // Four more names would make seven with a limit of six, so the oldest, A.MAK, drops out.
    for (const char* name : {"D", "E", "F", "G"}) last.AddItem(name);
    QCOMPARE(Captions(file).mid(4),
             (QStringList{"&1  G", "&2  F", "&3  E", "&4  D", "&5  B.MAK", "&6  C.MAK"}));
    // Object names count from 0, the captions from 1.
    QCOMPARE(last.Entries().front()->objectName(), QString("LastFiles_Menu0"));
    QCOMPARE(file.actions()[3]->objectName(), QString("LastFiles_Seperator"));
  }

  void ampersandIsEscapedAndTheFileNameKeptApart() {
    // Qt takes a single & as the mark of a shortcut letter, so one in a file name is doubled. The
    // one before the number stays single and makes the digit the shortcut.
    QCOMPARE(EntryCaption(1, "R&D\\SALES.MAK", true), QString("&1  R&&D\\SALES.MAK"));
    QCOMPARE(EntryCaption(2, "R&D.MAK", false), QString("R&&D.MAK"));
    QMenu file;
    TLastUsedMenu last;
    last.SetMenuItem(&file);
    last.SetAddNumbers(false);
    last.SetAddSeperator(false);
    last.AddItem("R&D.MAK");
    QCOMPARE(Captions(file), QStringList{"R&&D.MAK"});
    QSignalSpy chosen(&last, &TLastUsedMenu::MenuClick);
    last.Entries().front()->trigger();
    QCOMPARE(chosen.count(), 1);
    // The signal carries the name as it was added, not the caption with its doubled &.
    QCOMPARE(chosen.front().at(1).value<std::string>(), std::string("R&D.MAK"));
  }

  void withoutAMenuNothingHappens() {
    TLastUsedMenu last;
    last.AddItem("A.MAK");
    // Without a menu the name isn't kept for later either.
    QVERIFY(last.FileNames().empty());
  }

  void loadRebuildsAndSaveWritesBack() {
    QTemporaryDir dir;
    const std::string ini = dir.filePath("TIDEMARK.INI").toStdString();
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before LoadItems reads it.
    std::ofstream(ini, std::ios::binary) << "[RecentFiles]\nItem1=ONE.MAK\nItem2=Nothing Found\n"
                                            "Item3=THREE.MAK\n";
    QMenu file;
    AddFileItems(file);
    TLastUsedMenu last;
    last.SetINISection("RecentFiles");
    last.SetMaxItems(6);
    last.SetMenuItem(&file);
    last.AddItem("OLD.MAK");
    // Loading replaces the list, so OLD.MAK goes. The "Nothing Found" value is skipped and the
    // entries after it move up: Item3 becomes number 2.
    last.LoadItems(ini);
    QCOMPARE(Captions(file).mid(3), (QStringList{"-", "&1  ONE.MAK", "&2  THREE.MAK"}));
    last.AddItem("NEW.MAK");
    last.SaveItems(ini);
    const TProfileFile saved(ini);
    QCOMPARE(saved.ReadString("RecentFiles", "Item1"), std::optional<std::string>("NEW.MAK"));
    // NEW.MAK at the front pushes the two loaded names down, so THREE.MAK is back at Item3.
    QCOMPARE(saved.ReadString("RecentFiles", "Item3"), std::optional<std::string>("THREE.MAK"));
  }

  void aWriteErrorReachesTheCaller() {
    QTemporaryDir dir;
    // A plain file stands where the path below needs a directory, so the settings file can't be
    // created there.
    std::ofstream(dir.filePath("blocker").toStdString()) << "x";
    QMenu file;
    TLastUsedMenu last;
    last.SetINISection("RecentFiles");
    last.SetMenuItem(&file);
    last.AddItem("A.MAK");
    QVERIFY_THROWS_EXCEPTION(EProfileWriteError,
                             last.SaveItems(dir.filePath("blocker/TIDEMARK.INI").toStdString()));
  }
};

QTEST_MAIN(LastMenuTest)
#include "LastMenuTest.moc"
