/*
 * Maps help context numbers to HTML files and shows them in a help window. A widget's context is
 * kept as a dynamic property; the application-wide key filter takes F1, HelpContextOf walks up the
 * parents to a number, and ShowHelp finds or makes the window and loads the page. The contents
 * page must stay first in Topics, as it is both the fallback topic and the file by which an
 * installed help directory is recognised.
 */
#include "help/HelpWindow.h"

#include <array>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tidemark::gui {
namespace {

constexpr std::array<THelpTopic, 16> Topics{{
    {0, "contents.html"},
    {2, "main-window.html"},
    {7, "options.html"},
    {11, "options-general.html"},
    {12, "options-indents.html"},
    {13, "options-single-line.html"},
    {14, "options-in-line.html"},
    {15, "options-blank-lines.html"},
    {16, "options-spell-check.html"},
    {17, "options-save.html"},
    {29, "options-sub-level.html"},
    {30, "options-function-level.html"},
    {31, "spelling-dialog.html"},
    {63, "project-window.html"},
    {64, "view-windows.html"},
    {71, "options-user.html"},
}};

constexpr char ContextProperty[] = "tidemarkHelpContext";

// F1 anywhere: the key goes to the focus widget, so the filter on the application sees it first.
class THelpKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The key can reach the filter first at a window object that is no widget, so the focus widget
    // is preferred; with neither, the key passes on.
    if (QWidget* focus = QApplication::focusWidget()) widget = focus;
    if (!widget) return false;
    ShowHelp(widget->window(), HelpContextOf(widget));
    return true;
  }
};

// The QPointer turns null when the window deletes itself on close, so the next call without a
// parent makes a new one.
QPointer<THelpWindow>& OwnWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

}  // namespace

std::span<const THelpTopic> HelpTopics() { return Topics; }

QString HelpDirectoryFor(const QString& programDirectory) {
  const QString installed = QDir::cleanPath(programDirectory + QStringLiteral("/" TIDEMARK_HELP_FROM_PROGRAM));
  const QString contents = QString::fromLatin1(Topics[0].file.data(), static_cast<qsizetype>(Topics[0].file.size()));
  // Looks for the contents page, not just the directory, so a directory without it falls back to
  // the source tree's.
  if (QFileInfo(installed + '/' + contents).isFile()) return installed;
  return QStringLiteral(TIDEMARK_HELP_DIR);
}

QString HelpDirectory() { return HelpDirectoryFor(QCoreApplication::applicationDirPath()); }

QString HelpTopicPath(int context) {
  std::string_view file = Topics[0].file;
  for (const THelpTopic& topic : Topics) {
    // Context 7 gives options.html; 5 matches nothing and leaves the contents page.
    if (topic.context == context) file = topic.file;
  }
  return HelpDirectory() + '/' + QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
}

void SetHelpContext(QWidget* widget, int context) { widget->setProperty(ContextProperty, context); }

int HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property(ContextProperty);
    // An unset property is an invalid QVariant, so a context set to 0 on purpose still ends the
    // walk.
    if (context.isValid()) return context.toInt();
  }
  return 0;
}

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle("Tidemark/VB Help");
  browser_->setSearchPaths({HelpDirectory()});
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
  // Follows the source, so the title also changes when the reader clicks a link to another page.
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle("Tidemark/VB Help - " + browser_->documentTitle()); });
}

void THelpWindow::ShowContext(int context) {
  context_ = context;
  browser_->setSource(QUrl::fromLocalFile(HelpTopicPath(context)));
}

THelpWindow* ShowHelp(QWidget* parent, int context) {
  QWidget* owner = parent ? parent->window() : nullptr;
  // A request from inside a help window reuses that window instead of opening another below it.
  THelpWindow* window = qobject_cast<THelpWindow*>(owner);
  if (!window) {
    window = owner ? owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : OwnWindow().data();
  }
  if (!window) {
    window = new THelpWindow(owner);
    if (!owner) {
      // Only the window without an owner deletes itself; an owned one is hidden on close and found
      // again by findChild.
      window->setAttribute(Qt::WA_DeleteOnClose);
      OwnWindow() = window;
    }
  }
  window->ShowContext(context);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void InstallHelpKey(QApplication& app) { app.installEventFilter(new THelpKey(&app)); }

}  // namespace tidemark::gui
