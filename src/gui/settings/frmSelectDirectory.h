// The chooser of the output directory: a drive list (the host's file system and every drive
// mapped in section Drives of TIDEMARK.INI) tied to a directory list. It lives for the whole
// program, so it shows the last directory chosen; at first the program's current directory.
#pragma once

#include <filesystem>

#include <QDialog>
#include <QString>

#include "platform/DosPath.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tidemark::gui {

class TfrmSelectDirectory : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSelectDirectory(QWidget* parent = nullptr);

  // Shows the chooser modally. The chosen directory as the program stores paths (a mapped
  // drive's form, else the host path), without a trailing separator; empty after Cancel.
  QString Choose();

  const std::filesystem::path& Directory() const { return directory_; }
  void ChangeDirectory(const std::filesystem::path& directory);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ListDrives();
  void ListDirectories();
  void btnOKClick();
  void btnCancelClick();

  TDriveMap drives_;
  std::filesystem::path directory_;
  QString result_;
  QComboBox* DriveBox;
  QListWidget* DirectoryBox;
  QLabel* lblDirectory;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

}  // namespace tidemark::gui
