// The spelling engine's own small options window, which its options action shows (the spelling
// dialog's Options button, the options dialog's "Configure Spell Checker"): the dictionary in
// use, and the words of the custom dictionary to look at and remove.
#pragma once

#include <cstdint>

#include <QDialog>

#include "platform/Host.h"
#include "spell/VTSpell.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tidemark::gui {

class TSpellOptions : public QDialog {
  Q_OBJECT
 public:
  TSpellOptions(TVTSpell& engine, THost& host, QWidget* parent);

  // Shows the dictionaries of the engine's handle, modally.
  void ShowFor(std::uint16_t handle);
  // Fills the window for handle without showing it.
  void Load(std::uint16_t handle);

  QLabel* lblDictionary;
  QListWidget* lstWords;
  QPushButton* btnRemove;

 private:
  void btnRemoveClick();

  TVTSpell& engine_;
  THost& host_;
  std::uint16_t handle_ = 0;
};

}  // namespace tidemark::gui
