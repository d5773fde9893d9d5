/*
 * Lets the user walk through the host's directories and returns the chosen one in the program's
 * stored path form. A move from either list, like each showing of the dialog, goes through
 * ChangeDirectory, which settles directory_ and then rebuilds the drive list, the directory list
 * and the label. The items of both lists carry full host paths as data, so their display texts are
 * never parsed back. directory_ is kept between showings, while drives_ is read again for each one
 * and result_ belongs to the latest Choose alone.
 */
#include "settings/frmSelectDirectory.h"

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CentreOnScreen.h"
#include "widgets/Fonts.h"

namespace tidemark::gui {
namespace fs = std::filesystem;

namespace {

// QString reads and writes std::string as UTF-8, so this and HostPath undo each other for UTF-8
// names.
QString HostText(const fs::path& path) { return QString::fromStdString(path.string()); }

fs::path HostPath(const QString& text) { return fs::path(text.toStdString()); }

}  // namespace

TfrmSelectDirectory::TfrmSelectDirectory(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      directory_(HostPath(QDir::currentPath())),
      DriveBox(new QComboBox(this)),
      DirectoryBox(new QListWidget(this)),
      lblDirectory(new QLabel(this)),
      btnOK(new QPushButton("OK", this)),
      btnCancel(new QPushButton("Cancel", this)) {
  setWindowTitle("Directory Selector");
  setFont(MakeFont("MS Sans Serif", 11));
  DriveBox->setObjectName("DriveBox");
  DirectoryBox->setObjectName("DirectoryBox");
  lblDirectory->setObjectName("lblDirectory");
  btnOK->setObjectName("btnOK");
  btnCancel->setObjectName("btnCancel");
  btnOK->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DriveBox);
  layout->addWidget(DirectoryBox, 1);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  auto* panelLayout = new QHBoxLayout(panel);
  lblDirectory->setTextInteractionFlags(Qt::TextSelectableByMouse);
  panelLayout->addWidget(lblDirectory, 1);
  panelLayout->addWidget(btnOK);
  panelLayout->addWidget(btnCancel);
  layout->addWidget(panel);
  resize(420, 320);
  CentreOnScreen(*this);

  // activated comes only from the user's choice, not from setCurrentIndex, so ListDrives can
  // select a drive without starting another ChangeDirectory.
  connect(DriveBox, &QComboBox::activated, this, [this](int index) {
    ChangeDirectory(HostPath(DriveBox->itemData(index).toString()));
  });
  // The path is copied out of the item before the call, because ChangeDirectory clears the list
  // and thereby deletes the item.
  connect(DirectoryBox, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    ChangeDirectory(HostPath(item->data(Qt::UserRole).toString()));
  });
  connect(btnOK, &QPushButton::clicked, this, &TfrmSelectDirectory::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmSelectDirectory::btnCancelClick);
}

QString TfrmSelectDirectory::Choose() {
  // Escape ends the dialog without passing through btnCancelClick; emptying the result first makes
  // that return empty too.
  result_.clear();
  exec();
  return result_;
}

void TfrmSelectDirectory::showEvent(QShowEvent* event) {
  drives_ = ReadDriveMap();  // the map may have changed since the last showing
  // Repeated even for an unchanged directory, since the directory may have gone or its contents
  // changed. drives_ has to be read before, as the drive list and the label both use it.
  ChangeDirectory(directory_);
  btnOK->setFocus();
  QDialog::showEvent(event);
}

void TfrmSelectDirectory::ChangeDirectory(const fs::path& directory) {
  // With an error code a missing or unreadable path counts as no directory instead of throwing.
  // The loop then climbs, for example from /home/a/gone/x to /home/a, and stops at the root at the
  // latest.
  std::error_code ec;
  fs::path chosen = directory.lexically_normal();
  // A directory that went away since: its nearest existing parent.
  while (!fs::is_directory(chosen, ec) && chosen.has_relative_path()) chosen = chosen.parent_path();
  // A trailing separator leaves an empty file name: /data/out/ becomes /data/out here, while the
  // root stays as it is. ListDirectories would otherwise show a step without a name.
  if (chosen.has_relative_path() && chosen.filename().empty()) chosen = chosen.parent_path();
  directory_ = chosen;
  // The drives come first, because ListDirectories takes its root from the drive selected there.
  ListDrives();
  ListDirectories();
  lblDirectory->setText(QString::fromStdString(StoredPathOf(directory_, drives_)));
}

void TfrmSelectDirectory::ListDrives() {
  DriveBox->clear();
  DriveBox->addItem("/", "/");
  int current = 0;
  std::size_t depth = 0;
  for (const auto& [letter, root] : drives_) {
    const fs::path normal = root.lexically_normal();
    DriveBox->addItem(QString("%1:  %2").arg(QChar(letter)).arg(HostText(normal)), HostText(normal));
    const auto rel = directory_.lexically_relative(normal);
    const std::size_t parts = static_cast<std::size_t>(std::distance(normal.begin(), normal.end()));
    // The deepest mapped root that holds the directory wins. For /srv/data/x, the root /srv has 2
    // parts and /srv/data has 3, so the second is selected; a relative path starting with ".."
    // means the directory lies outside that root. Without a match the "/" entry at index 0 stays
    // current.
    if (!rel.empty() && *rel.begin() != ".." && parts > depth) {
      current = DriveBox->count() - 1;
      depth = parts;
    }
  }
  DriveBox->setCurrentIndex(current);
}

void TfrmSelectDirectory::ListDirectories() {
  DirectoryBox->clear();
  // The way down from the drive's root to the directory, then the directories in it.
  const fs::path root = HostPath(DriveBox->currentData().toString()).lexically_normal();
  std::vector<fs::path> way{directory_};
  while (way.back() != root && way.back().has_relative_path()) way.push_back(way.back().parent_path());
  std::reverse(way.begin(), way.end());
  int depth = 0;
  // With the root /srv and the directory /srv/a/b the rows are "/srv", "a" and "b", indented by 0,
  // 2 and 4 blanks; depth ends at 3, so the children below get 6.
  for (const fs::path& step : way) {
    const QString name = step == root ? HostText(step) : HostText(step.filename());
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, DirectoryBox);
    item->setData(Qt::UserRole, HostText(step));
    ++depth;
  }
  // Done before the children are added, while the last row is still the directory itself.
  DirectoryBox->setCurrentRow(DirectoryBox->count() - 1);
  std::vector<fs::path> children;
  std::error_code ec;
  for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code for each entry: one whose type cannot be read is left out, whereas an error
    // in ec ends the whole listing.
    std::error_code kind;
    const std::string name = it->path().filename().string();
    if (!name.starts_with('.') && it->is_directory(kind)) children.push_back(it->path());
  }
  std::sort(children.begin(), children.end(), [](const fs::path& a, const fs::path& b) {
    return QString::compare(HostText(a.filename()), HostText(b.filename()), Qt::CaseInsensitive) < 0;
  });
  for (const fs::path& child : children) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + HostText(child.filename()), DirectoryBox);
    item->setData(Qt::UserRole, HostText(child));
  }
}

void TfrmSelectDirectory::btnOKClick() {
  // The answer is the directory last entered; a row that is only highlighted does not count.
  result_ = QString::fromStdString(StoredPathOf(directory_, drives_));
  accept();
}

void TfrmSelectDirectory::btnCancelClick() {
  lblDirectory->clear();
  result_.clear();
  reject();
}

}  // namespace tidemark::gui
