/*
 * Runs a file dialog with two name filters and, after a filter is chosen, puts its own patterns
 * into the file model, so that "All Files (*.*)" becomes "*".
 */
#include "settings/CommentFileDialog.h"

#include <QComboBox>
#include <QFileSystemModel>

namespace tidemark::gui {

QStringList FilterPatterns(const QString& filter) {
  if (filter == AllFilesFilter) return {"*"};
  const qsizetype open = filter.lastIndexOf('(');
  // Keeps what lies between the last "(" and the final character: "Text Files (*.TXT)" gives
  // "*.TXT".
  return filter.mid(open + 1).chopped(1).split(' ', Qt::SkipEmptyParts);
}

TCommentFileDialog::TCommentFileDialog(QWidget* parent, const QString& title, AcceptMode mode)
    : QFileDialog(parent, title) {
  // The findChild calls depend on this: a native dialog does not show its choices through these
  // child widgets.
  setOption(DontUseNativeDialog);
  setAcceptMode(mode);
  setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
  setNameFilters({TextFilesFilter, AllFilesFilter});
  // The dialog sets its own patterns when a filter is chosen; ours follow once it has.
  if (auto* types = findChild<QComboBox*>("fileTypeCombo")) {
    connect(types, &QComboBox::currentIndexChanged, this, &TCommentFileDialog::ApplyPatterns, Qt::QueuedConnection);
  }
}

QString TCommentFileDialog::Choose() {
  if (exec() != Accepted || selectedFiles().isEmpty()) return {};
  return selectedFiles().constFirst();
}

void TCommentFileDialog::ApplyPatterns() {
  if (auto* model = findChild<QFileSystemModel*>()) model->setNameFilters(FilterPatterns(selectedNameFilter()));
}

}  // namespace tidemark::gui
