// TLastUsedMenu: the recent-files list as numbered entries at the end of a menu, kept in a
// section of the settings file through the core's TRecentFiles. Choosing an entry reports its
// file name; the caption escapes "&" so that a path shows as it is.
#pragma once

#include <string>
#include <string_view>

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include "settings/RecentFiles.h"

class QAction;

namespace tidemark::gui {

// The caption of entry k (from 1): "&k  name" with AddNumbers, else the name; "&" in the name
// is doubled so that it shows and takes no accelerator.
QString EntryCaption(int k, std::string_view fileName, bool addNumbers);

class TLastUsedMenu : public QObject {
  Q_OBJECT

 public:
  explicit TLastUsedMenu(QObject* parent = nullptr);

  const std::string& INISection() const { return iniSection_; }
  void SetINISection(std::string_view value) { iniSection_ = value; }
  int MaxItems() const { return recent_.MaxItems(); }
  void SetMaxItems(int value);  // 1..9
  QMenu* MenuItem() const { return menu_; }
  // The menu whose end receives the entries; without one the component does nothing.
  void SetMenuItem(QMenu* menu);
  bool AddNumbers() const { return addNumbers_; }
  void SetAddNumbers(bool value);
  bool AddSeperator() const { return addSeperator_; }
  void SetAddSeperator(bool value);

  void LoadItems(std::string_view iniName);
  // Raises EProfileWriteError ("Unable to write to <file>") when the file is not written; the
  // caller tells the user and the program stays open.
  void SaveItems(std::string_view iniName) const;
  void AddItem(std::string_view fileName);

  const std::vector<std::string>& FileNames() const { return recent_.Items(); }
  const QList<QAction*>& Entries() const { return entries_; }

 signals:
  // An entry was chosen: sender is this component, fileName the entry's file name.
  void MenuClick(QObject* sender, const std::string& fileName);

 private:
  void ShowItems();

  std::string iniSection_;
  bool addNumbers_ = true;
  bool addSeperator_ = true;
  QPointer<QMenu> menu_;
  TRecentFiles recent_;
  QAction* separator_ = nullptr;
  QList<QAction*> entries_;
};

}  // namespace tidemark::gui
