// "Begin Processing" in the desktop program: the preview closed and cancelled, a run with no
// module ticked, the state of the windows when an error ends the run, and the output the
// command line writes for the same project. (Cancel during a pass: ProjectRunTest.)
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <QtTest>

#include "CliRunner.h"
#include "RunRig.h"
#include "ScopedTmpfs.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "widgets/Colors.h"

namespace tidemark::test {
namespace {

std::vector<bool> ProcessedMarks(const TSourceMgt& project) {
  std::vector<bool> marks;
  for (const auto& module : project.Modules) marks.push_back(module->Processed);
  return marks;
}

}  // namespace

class DesktopRunTest : public QObject {
  Q_OBJECT

 private slots:
  void previewClosedThenCancelled() {
    RunRig rig;
    auto project = rig.Open();
    std::vector<QString> captions;
    std::vector<int> afterCounts;
    bool changedLineYellow = false;
    rig.onPreview = [&] {
      auto& panes = rig.windows.frmViewDual.Panes();
      captions.push_back(rig.windows.frmViewDual.windowTitle());
      afterCounts.push_back(panes.memoCodeAfter().Count());
      QCOMPARE(panes.memoCodeBefore().Count(), 5);
      QCOMPARE(panes.memoCodeBefore().LineAttributes(1).BackColor, clWindow);
      changedLineYellow = panes.memoCodeAfter().LineAttributes(0).BackColor == clYellow;
      QVERIFY(!rig.main.isEnabled());
      QVERIFY(!rig.windows.frmProcessing.isHidden());
    };
    rig.AnswerPreviews({"btnClose", "btnCancel"});
    rig.messages.Answers = {TModalResult::No};

    rig.windows.Run.BeginProcessing(*project);

    QCOMPARE(captions, (std::vector<QString>{"File: A.BAS", "File: B.BAS"}));
    QVERIFY(afterCounts[0] > 5);
    QVERIFY(changedLineYellow);
    // The module in view when Cancel was pressed is still written; the run stops before C.
    QCOMPARE(ProcessedMarks(*project), (std::vector<bool>{true, true, false}));
    QVERIFY(ReadFileBytes(rig.Styled() / "B.BAS") != ReadFileBytes(rig.Proj() / "B.BAS"));
    QVERIFY(!std::filesystem::exists(rig.Styled() / "C.BAS"));  // a ticked module is never copied raw
    QCOMPARE(rig.messages.Texts(), (std::vector<std::string>{"Delete all files in " + project->ProjectDir +
                                                                 ".\\STYLED\\?",
                                                             "Conversion Completed."}));
    QVERIFY(rig.main.isEnabled());
    QVERIFY(rig.windows.frmProcessing.isHidden());
    QVERIFY(!rig.windows.Run.Running());
  }

  void noModuleTickedStillCopies() {
    RunRig rig;
    auto project = rig.Open();
    for (auto& module : project->Modules) module->Selected = false;
    rig.windows.Run.BeginProcessing(*project);
    QCOMPARE(ListTree(rig.Styled()), (std::vector<std::string>{"A.BAS", "B.BAS", "C.BAS", "PROJ.MAK"}));
    QCOMPARE(ReadFileBytes(rig.Styled() / "A.BAS"), ReadFileBytes(rig.Proj() / "A.BAS"));
    QCOMPARE(rig.messages.Texts(), (std::vector<std::string>{"Conversion Completed."}));
  }

  // An error that ends the run is shown with no progress dialog up and the main window usable,
  // and the run is over when it is shown.
  void errorEndsTheRunInASoundState_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("generalError");
    QTest::newRow("a styled file that cannot be written") << "directory in the way" << true;
    QTest::newRow("an output directory that cannot be made") << "file in the way" << false;
    // A directory that takes no file is one that cannot be made: "Unable to create backup...".
    QTest::newRow("a read-only output directory") << "read-only" << false;
    QTest::newRow("a full output directory") << "full" << true;
  }

  void errorEndsTheRunInASoundState() {
    QFETCH(QString, fault);
    QFETCH(bool, generalError);
    RunRig rig;
    std::optional<TScopedTmpfs> disk;
    rig.settings.SetChecked(Setting::PreviewBeforeSaving, false);
    if (fault == "directory in the way") {
      std::filesystem::create_directories(rig.Styled() / "B.BAS" / "inside");
    } else if (fault == "file in the way") {
      WriteFileBytes(rig.Styled(), "a file where the directory should be");
    } else if (fault == "read-only") {
      std::filesystem::create_directories(rig.Styled());
      if (::geteuid() == 0) {
        // Root writes through the permission bits; not through a read-only mount.
        disk.emplace(rig.Styled(), "size=64k", MS_RDONLY);
      } else {
        std::filesystem::permissions(rig.Styled(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      }
    } else {
      // B's styled text does not fit beside A's.
      WriteFileBytes(rig.Proj() / "B.BAS", ModuleText("B", 6000));
      std::filesystem::create_directories(rig.Styled());
      disk.emplace(rig.Styled(), "size=64k", 0);
    }
    if (disk && !disk->error().empty()) QSKIP(disk->error().c_str());
    auto project = rig.Open();
    const auto outside = rig.FilesOutsideOutput();
    bool soundAtError = false;
    rig.messages.OnShow = [&] {
      const TShownBox& box = rig.messages.Shown.back();
      if (box.Type != TMsgDlgType::Error) return;
      soundAtError = !rig.windows.frmProcessing.isVisible() && !rig.windows.frmCopyFiles.isVisible() &&
                     (rig.main.isEnabled() || !generalError) && rig.windows.Run.Running() != generalError;
    };

    rig.windows.Run.BeginProcessing(*project);

    const auto texts = rig.messages.Texts();
    QVERIFY(!texts.empty());
    QVERIFY2(texts.front().rfind("Unable to ", 0) == 0, texts.front().c_str());
    if (fault == "full") QVERIFY2(texts.front().find(std::strerror(ENOSPC)) != std::string::npos, texts.front().c_str());
    QCOMPARE(rig.messages.Shown.front().Caption, std::string(generalError ? "Tidemark/VB" : ""));
    // Neither after an error nor after "Operation aborted...": it would report a failure as success.
    QVERIFY(texts.back() != "Conversion Completed.");
    QVERIFY(soundAtError);
    QVERIFY(rig.main.isEnabled());
    QVERIFY(!rig.windows.Run.Running());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(ProcessedMarks(*project)[1], false);
    QVERIFY(rig.FilesOutsideOutput() == outside);
  }

  // The same project and settings give the same bytes through the command line.
  void outputMatchesTheCommandLine() {
    RunRig rig(20);
    rig.settings.SetChecked(Setting::PreviewBeforeSaving, false);
    auto project = rig.Open();
    const auto outside = rig.FilesOutsideOutput();
    rig.windows.Run.BeginProcessing(*project);
    QVERIFY(rig.FilesOutsideOutput() == outside);
    const auto cliOutput = rig.tmp / "cli";
    const CliResult cli = RunCli({"format", (rig.Proj() / "PROJ.MAK").string(), "--defaults", "--quiet", "--output",
                                  cliOutput.string()},
                                 rig.tmp / "home");
    QCOMPARE(cli.exitCode, 0);
    const auto gui = SnapshotFiles(rig.Styled());
    QCOMPARE(gui.size(), std::size_t(4));
    QVERIFY(gui == SnapshotFiles(cliOutput));
  }
};

}  // namespace tidemark::test

QTEST_MAIN(tidemark::test::DesktopRunTest)
#include "DesktopRunTest.moc"
