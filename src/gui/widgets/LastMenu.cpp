/*
 * Shows a list of recently used files in a menu. recent_ holds the names; a change to the list, an
 * option or the menu ends in ShowItems, which brings the separator and the actions into line.
 * Without a menu ShowItems does nothing, so names loaded earlier appear once SetMenuItem supplies
 * one. Clicking an entry emits MenuClick with its name.
 */
#include "widgets/LastMenu.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace tidemark::gui {

QString EntryCaption(int k, std::string_view fileName, bool addNumbers) {
  QString name = QFile::decodeName(QByteArray(fileName.data(), qsizetype(fileName.size())));
  // Qt takes a single ampersand in a caption as a mnemonic mark; doubled, it is shown as a plain
  // character.
  name.replace(QLatin1Char('&'), QStringLiteral("&&"));
  if (!addNumbers) return name;
  // The ampersand makes the first digit the mnemonic, so entries 1 and 10 share the key 1.
  return QLatin1Char('&') + QString::number(k) + QStringLiteral("  ") + name;
}

TLastUsedMenu::TLastUsedMenu(QObject* parent) : QObject(parent) {}

void TLastUsedMenu::SetMaxItems(int value) {
  recent_.SetMaxItems(value);
  ShowItems();
}

void TLastUsedMenu::SetMenuItem(QMenu* menu) {
  if (menu == menu_) return;
  // Deleting an action also takes it out of its menu. The list and separator_ must be emptied too,
  // so that ShowItems builds new actions for the new menu.
  qDeleteAll(entries_);
  entries_.clear();
  delete separator_;
  separator_ = nullptr;
  menu_ = menu;
  ShowItems();
}

void TLastUsedMenu::SetAddNumbers(bool value) {
  addNumbers_ = value;
  ShowItems();
}

void TLastUsedMenu::SetAddSeperator(bool value) {
  addSeperator_ = value;
  ShowItems();
}

void TLastUsedMenu::LoadItems(std::string_view iniName) {
  recent_.LoadItems(iniName, iniSection_);
  ShowItems();
}

void TLastUsedMenu::SaveItems(std::string_view iniName) const {
  recent_.SaveItems(iniName, iniSection_);
}

void TLastUsedMenu::AddItem(std::string_view fileName) {
  // With no menu set the name is not recorded at all.
  if (menu_ == nullptr) return;
  recent_.AddItem(fileName);
  ShowItems();
}

// The entries belong to the component, not to the menu. The menu follows the list: a separator before the first entry, one action per entry, each
// caption with its current number.
void TLastUsedMenu::ShowItems() {
  if (menu_ == nullptr) return;
  const std::vector<std::string>& names = recent_.Items();
  const bool wantSeparator = addSeperator_ && !names.empty();
  if (wantSeparator && separator_ == nullptr) {
    separator_ = new QAction(this);
    separator_->setSeparator(true);
    separator_->setObjectName(objectName() + QStringLiteral("_Seperator"));
    // A null position makes insertAction append; the entries added below then follow the
    // separator.
    menu_->insertAction(entries_.isEmpty() ? nullptr : entries_.first(), separator_);
  } else if (!wantSeparator && separator_ != nullptr) {
    delete separator_;
    separator_ = nullptr;
  }
  while (entries_.size() > qsizetype(names.size())) delete entries_.takeLast();
  while (entries_.size() < qsizetype(names.size())) {
    auto* entry = new QAction(this);
    entry->setObjectName(objectName() + QStringLiteral("_Menu") +
                         QString::number(entries_.size()));
    const qsizetype index = entries_.size();
    // The action keeps its position and looks the name up at the click, so a reordered list needs
    // new captions but no new connections.
    connect(entry, &QAction::triggered, this,
            [this, index] { emit MenuClick(this, recent_.Items()[std::size_t(index)]); });
    menu_->addAction(entry);
    entries_.append(entry);
  }
  // Every caption is set again, since a change to the list can shift names that already had an
  // action.
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    entries_[i]->setText(EntryCaption(int(i) + 1, names[std::size_t(i)], addNumbers_));
  }
}

}  // namespace tidemark::gui
