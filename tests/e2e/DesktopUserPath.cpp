// The desktop program as a user meets it, on a real X display (run under xvfb-run, not
// offscreen): the program's own entry function starts with a project file named on its command
// line, and Qt Test's mouse and keys drive its real windows: Begin Processing with the preview,
// Close at each preview, the styled form opened before and after, a search from the pane's
// menu, Diff, and File, Exit. Then the output directory must be what `tidemark-vb format`
// writes for the same settings, and TIDEMARK.INI must hold the project in its recent files.
//
// In-process rather than a second process driven from outside: the view windows are children
// of the main window, not windows of their own that an outside tool could find, and every step
// here waits on the state the program is in instead of on time.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "CliRunner.h"
#include "TestSupport.h"
#include "app/Application.h"
#include "app/ClientArea.h"
#include "app/ModuleGrid.h"
#include "app/RunWindows.h"
#include "app/frmAutoFormatSource.h"
#include "app/frmMain.h"
#include "platform/ProfileFile.h"
#include "settings/SettingsStore.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "view/FindDialog.h"
#include "view/frmViewDualMDI.h"

namespace fs = std::filesystem;
using namespace tidemark;
using namespace tidemark::gui;

namespace {

// The whole path, start-up to exit, is given this long on a loaded machine before it fails.
constexpr int kDeadlineMs = 240'000;
constexpr int kStepMs = 60'000;

std::string step = "start-up";
bool scenarioDone = false;
fs::path projectFile;  // the absolute path the program must open and remember

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "FAIL (%s): %s\n", step.c_str(), what.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

// Lets the program work until the state holds.
void WaitUntil(const std::function<bool()>& state, const std::string& what) {
  QElapsedTimer clock;
  clock.start();
  while (!state()) {
    if (clock.elapsed() > kStepMs) Fail("timed out waiting for " + what);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
}

bool Exposed(const QWidget* widget) {
  return widget && widget->isVisible() && widget->window()->windowHandle() &&
         widget->window()->windowHandle()->isExposed();
}

template <typename T>
T& Child(QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(name);
  if (!child) Fail(std::string("no ") + name);
  return *child;
}

// Through the widget's window, as the platform delivers a click: the press and release find
// their widget by position, and a right button brings the context menu.
void Click(QWidget& widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton) {
  WaitUntil([&] { return Exposed(&widget) && widget.isEnabled(); }, widget.objectName().toStdString() + " usable");
  const QPoint point = widget.mapTo(widget.window(), at.isNull() ? widget.rect().center() : at);
  QTest::mouseClick(widget.window()->windowHandle(), button, {}, point);
}

// Calls answer every few milliseconds while command runs (a modal window's own loop lets it
// through), until it returns true; command must not come back before that.
void Meanwhile(const std::function<bool()>& answer, const std::function<void()>& command, const std::string& what) {
  bool answered = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (!answered) answered = answer();
  });
  timer.start();
  command();
  Check(answered, "never answered " + what);
}

QMenu* Popup() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return Exposed(menu) ? menu : nullptr;
}

QMenu& OpenPopup(const std::string& what) {
  WaitUntil([] { return Popup() != nullptr; }, what);
  return *Popup();
}

void ClickItem(QMenu& menu, const std::function<bool(const QAction&)>& which, const std::string& what) {
  for (QAction* action : menu.actions()) {
    if (which(*action)) return Click(menu, menu.actionGeometry(action).center());
  }
  Fail("no item " + what);
}

bool HasYellowLine(const TBigText& pane) {
  for (int line = 0; line < pane.Count(); ++line) {
    if (pane.LineAttributes(line).BackColor == clYellow) return true;
  }
  return false;
}

TfrmMain& StartUp() {
  TfrmMain* main = nullptr;
  WaitUntil([&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* frame = qobject_cast<TfrmMain*>(window)) main = frame;
    }
    return Exposed(main);
  }, "the main window");
  WaitUntil([&] { return main->ProjectWindow && Exposed(main->ProjectWindow); }, "the project window");
  Check(main->ProjectPath == projectFile.string(), "opened " + main->ProjectPath);
  Check(main->ProjectWindow->windowTitle() == "Project: LEDGER.MAK", "caption of the project window");
  Check(main->Application.Settings.Checked(Setting::PreviewBeforeSaving), "Preview before saving is off");
  return *main;
}

void RunWithPreview(TfrmMain& main) {
  step = "run with preview";
  TfrmViewDual& preview = main.Application.RunWindows->frmViewDual;
  int previews = 0;
  QStringList messages;
  // Begin Processing returns when the run is over: each window the run puts up in between is
  // answered from the run's own loops, which let events through at every line.
  Meanwhile([&] {
    if (Exposed(&preview)) {
      Check(HasYellowLine(preview.Panes().memoCodeAfter()), "a preview without changed lines");
      ++previews;
      Click(Child<QPushButton>(preview, "btnClose"));
    } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); Exposed(box)) {
      messages << box->text();
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (!ok) Fail("asked: " + box->text().toStdString());
      Click(*ok);
      return true;  // the run's last word
    }
    return false;
  }, [&] { Click(Child<QToolButton>(*main.ProjectWindow, "btnBegin")); }, "Conversion Completed.");
  WaitUntil([&] { return !main.Application.RunWindows->Run.Running() && main.isEnabled(); }, "the run's end");
  Check(previews == int(main.Project->Modules.size()), "previews shown: " + std::to_string(previews));
  Check(messages == QStringList{"Conversion Completed."}, "messages: " + messages.join(" | ").toStdString());
  for (const auto& module : main.Project->Modules) Check(module->Processed, module->FileName + " not processed");
}

TfrmViewDualMDI& OpenStyledForm(TfrmMain& main) {
  step = "open the styled form";
  TModuleGrid& grid = *main.ProjectWindow->grdSelectModules();
  int row = 0;
  while (row < grid.rowCount() && !(grid.ModuleOfRow(row) && grid.ModuleOfRow(row)->FileName == "MAIN.FRM")) ++row;
  Check(row < grid.rowCount(), "no row of MAIN.FRM");
  Click(*grid.viewport(), grid.visualRect(grid.model()->index(row, TModuleGrid::colFileName)).center());
  Check(main.ProjectWindow->CurrentModule() == grid.ModuleOfRow(row), "MAIN.FRM not the current row");
  Click(Child<QToolButton>(*main.ProjectWindow, "btnViewSource"));
  TfrmViewDualMDI* view = nullptr;
  WaitUntil([&] {
    view = qobject_cast<TfrmViewDualMDI*>(main.ClientArea()->activeSubWindow());
    return Exposed(view);
  }, "the before-and-after view");
  Check(view->windowTitle().endsWith("MAIN.FRM"), "view caption " + view->windowTitle().toStdString());
  return *view;
}

void Search(TfrmViewDualMDI& view) {
  step = "search";
  TBigText& after = view.Panes().memoCodeAfter();
  // The context menu runs its own loop from the right button's press.
  Meanwhile([] {
    if (!Popup()) return false;
    ClickItem(*Popup(), [](const QAction& a) { return a.objectName() == "mnuSearch"; }, "Search");
    return true;
  }, [&] { Click(*after.viewport(), {}, Qt::RightButton); }, "the pane's menu");
  TFindDialog* find = nullptr;
  WaitUntil([&] {
    find = view.findChild<TFindDialog*>();
    return Exposed(find);
  }, "the find dialog");
  QTest::keyClicks(&Child<QLineEdit>(*find, "edtFind"), "Sub FillGrid");
  Click(Child<QPushButton>(*find, "btnFindNext"));
  WaitUntil([&] { return after.FoundLine() >= 0; }, "the found line");
  Check(after.LineText(after.FoundLine()).find("Sub FillGrid") != std::string_view::npos, "found the wrong line");
  for (QPushButton* button : find->findChildren<QPushButton*>()) {
    if (button->text() == "Cancel") Click(*button);
  }
  WaitUntil([&] { return !find->isVisible(); }, "the find dialog to close");
}

void Diff(TfrmViewDualMDI& view) {
  step = "Diff";
  const TBigText& before = view.Panes().memoCodeBefore();
  const TBigText& after = view.Panes().memoCodeAfter();
  const int sourceLines = before.Count();
  const int styledLines = after.Count();
  Check(sourceLines != styledLines, "source and styled form have as many lines");
  Click(Child<QPushButton>(view, "btnDiff"));
  WaitUntil([&] { return before.Count() == after.Count() && HasYellowLine(after); }, "the rows lined up");
  Check(after.Count() >= std::max(sourceLines, styledLines), "rows lost");
}

void ExitThroughFile(TfrmMain& main) {
  step = "File, Exit";
  QMenuBar& bar = *main.menuBar();
  QAction* file = nullptr;
  for (QAction* action : bar.actions()) {
    if (action->text() == "&File") file = action;
  }
  Check(file != nullptr, "no File menu");
  Click(bar, bar.actionGeometry(file).center());
  QMenu& menu = OpenPopup("the File menu");
  bool listed = false;
  for (const QAction* action : menu.actions()) listed = listed || action->text().endsWith("LEDGER.MAK");
  Check(listed, "the project is not among the recent files of the File menu");
  scenarioDone = true;
  ClickItem(menu, [](const QAction& a) { return a.objectName() == "mnuFileExit"; }, "Exit");
}

void Scenario() {
  TfrmMain& main = StartUp();
  RunWithPreview(main);
  TfrmViewDualMDI& view = OpenStyledForm(main);
  Search(view);
  Diff(view);
  ExitThroughFile(main);
}

void StartScenario() {
  QTimer::singleShot(0, Scenario);
  QTimer::singleShot(kDeadlineMs, [] { Fail("the path took longer than its deadline"); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartScenario)

int main() {
  const test::TempDir work;
  const fs::path home = work / "home";
  fs::create_directories(home);
  fs::copy_file(fs::path(TIDEMARK_EXAMPLES_DIR) / "TIDEMARK.INI", home / "TIDEMARK.INI");
  setenv("TIDEMARK_HOME", home.c_str(), 1);
  const fs::path example = fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger";
  fs::copy(example, work / "gui", fs::copy_options::recursive);
  fs::copy(example, work / "cli", fs::copy_options::recursive);
  projectFile = work / "gui" / "LEDGER.MAK";

  // Started from the project's directory with its name alone, as a file manager or a shell
  // would; the program makes it absolute.
  fs::current_path(work / "gui");
  char program[] = "tidemark-vb-gui";
  char project[] = "LEDGER.MAK";
  char* argv[] = {program, project, nullptr};
  int argc = 2;
  const int exitCode = RunApplication(argc, argv);
  step = "after the exit";
  Check(scenarioDone, "the program ended before File, Exit");
  Check(exitCode == 0, "exit code " + std::to_string(exitCode));

  const test::CliResult cli = test::RunCli(
      {"format", (work / "cli" / "LEDGER.MAK").string(), "--output", (work / "cli-out").string(), "--quiet"}, home);
  Check(cli.exitCode == 0, "tidemark-vb format: " + cli.err);
  const auto guiFiles = test::SnapshotFiles(work / "gui" / "STYLED");
  const auto cliFiles = test::SnapshotFiles(work / "cli-out");
  Check(!guiFiles.empty() && guiFiles.count("MAIN.FRM"), "no styled MAIN.FRM");
  for (const auto& [name, bytes] : cliFiles) {
    Check(guiFiles.count(name) && guiFiles.at(name) == bytes, name + " differs from what tidemark-vb format writes");
  }
  Check(guiFiles.size() == cliFiles.size(), "the output directories hold different files");

  const TProfileFile settings((home / "TIDEMARK.INI").string());
  Check(settings.ReadString("RecentFiles", "Item1") == projectFile.string(), "TIDEMARK.INI lacks the recent file");
  return 0;
}
