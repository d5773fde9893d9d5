// The help of the desktop program: HTML topics under docs/help, each known by its help context
// number, shown in a help window that belongs to the window asking for it. F1 in any window
// opens the topic of the nearest widget that carries a help context.
#pragma once

#include <span>
#include <string_view>

#include <QDialog>
#include <QString>

class QApplication;
class QTextBrowser;
class QWidget;

namespace tidemark::gui {

struct THelpTopic {
  int context;
  std::string_view file;  // below the help directory
};

// The directory of the help pages: where an installed program has them, by their path from its
// own directory (so that a moved installation still finds them), else the source tree's.
QString HelpDirectoryFor(const QString& programDirectory);
QString HelpDirectory();  // for this program's directory

// Every topic, the contents (context 0) first.
std::span<const THelpTopic> HelpTopics();
// The topic's file; the contents for a context without a topic of its own.
QString HelpTopicPath(int context);

// The help context of a window or control, as the F1 key and a Help button find it: the
// nearest one set on the widget or its parents; 0 (the contents) when none is.
void SetHelpContext(QWidget* widget, int context);
int HelpContextOf(const QWidget* widget);

class THelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit THelpWindow(QWidget* parent);
  void ShowContext(int context);
  int Context() const { return context_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  int context_ = 0;
};

// Opens the topic in the help window of parent's window, making one on first use. A child of
// that window, so that it can be used while a modal dialog is up; without a parent it is a
// window of its own (kept for the next call).
THelpWindow* ShowHelp(QWidget* parent, int context);

// Makes F1 open the help of whatever has the focus, in every window of the application.
void InstallHelpKey(QApplication& app);

}  // namespace tidemark::gui
