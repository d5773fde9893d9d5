// The directory chooser: where it starts, what it lists, and what OK and Cancel give.
#include <QDir>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "TestSupport.h"
#include "WhenModal.h"
#include "settings/frmSelectDirectory.h"

using namespace tidemark;
using namespace tidemark::gui;

// Builds a small tree of directories in a temporary place and checks the chooser first as a plain
// window, then through two calls of Choose. The same chooser serves all steps, so the directory
// accepted with OK is still its directory after the Cancel step.
class SelectDirectoryTest : public QObject {
  Q_OBJECT
 private slots:
  void startsAtTheCurrentDirectoryAndListsItsDirectories() {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Work" / "Beta");
    std::filesystem::create_directories(dir / "Work" / "alpha");
    std::filesystem::create_directories(dir / "Work" / ".hidden");
    test::WriteFileBytes(dir / "Work" / "file.txt", "");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString((dir / "Work").string()));
    TfrmSelectDirectory chooser;
    // The chooser takes its start directory while it is built, so the process can go back at once.
    QDir::setCurrent(previous);
    QCOMPARE(chooser.windowTitle(), QString("Directory Selector"));
    QCOMPARE(chooser.geometry().center(), chooser.screen()->availableGeometry().center());
    QCOMPARE(chooser.Directory(), dir / "Work");

    chooser.show();
    auto* list = chooser.findChild<QListWidget*>("DirectoryBox");
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text().trimmed();
    // Only the last three entries are compared, since what stands above Work depends on the
    // temporary path. Sorting ignores case: by character code Beta would come before alpha.
    QCOMPARE(names.mid(names.size() - 3), (QStringList{"Work", "alpha", "Beta"}));  // no file, no hidden one
    QCOMPARE(chooser.findChild<QLabel*>("lblDirectory")->text().toStdString(), (dir / "Work").string());
    // Focus is asked for only where the platform has made the window active.
    QVERIFY(chooser.findChild<QPushButton*>("btnOK")->hasFocus() || !chooser.isActiveWindow());
    chooser.hide();

    // OK gives the directory as the host writes it; Cancel gives nothing and empties the label.
    test::WhenModal<TfrmSelectDirectory>(&chooser, [&](TfrmSelectDirectory& shown) {
      // The last entry is Beta; activating it goes into that directory, which OK then returns.
      emit shown.findChild<QListWidget*>("DirectoryBox")->itemActivated(list->item(list->count() - 1));
      shown.findChild<QPushButton*>("btnOK")->click();
    });
    QCOMPARE(chooser.Choose().toStdString(), (dir / "Work" / "Beta").string());
    test::WhenModal<TfrmSelectDirectory>(&chooser, [](TfrmSelectDirectory& shown) {
      shown.findChild<QPushButton*>("btnCancel")->click();
    });
    QCOMPARE(chooser.Choose(), QString());
    QCOMPARE(chooser.findChild<QLabel*>("lblDirectory")->text(), QString());
    QCOMPARE(chooser.Directory(), dir / "Work" / "Beta");  // kept for the next use
  }
};

QTEST_MAIN(SelectDirectoryTest)
#include "SelectDirectoryTest.moc"
