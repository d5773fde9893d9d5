// The open and save dialogs of the comment header files. Qt's own dialog, so that "*.TXT"
// matches without regard to letter case and "All Files (*.*)" can match every name, with a
// dot or without (on the host many names have none).
#pragma once

#include <QFileDialog>
#include <QStringList>

namespace tidemark::gui {

inline constexpr char TextFilesFilter[] = "Text Files (*.TXT)";
inline constexpr char AllFilesFilter[] = "All Files (*.*)";

// The name patterns a filter of the dialog stands for.
QStringList FilterPatterns(const QString& filter);

class TCommentFileDialog : public QFileDialog {
  Q_OBJECT
 public:
  TCommentFileDialog(QWidget* parent, const QString& title, AcceptMode mode);
  // Runs the dialog; the chosen file, or empty.
  QString Choose();

 private:
  void ApplyPatterns();
};

}  // namespace tidemark::gui
