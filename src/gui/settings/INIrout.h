// The INI-bound controls: platform controls that also carry the INI section and key of their
// value. The five the options dialog uses are built from the settings catalogue and bound both
// ways to the settings store, so that what a formatting step reads is what the control shows,
// typed-and-cancelled values included. The other four of the family move their value to and
// from a profile file themselves.
#pragma once

#include <vector>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QToolButton>

#include "platform/ProfileFile.h"
#include "settings/SettingsStore.h"

class QGridLayout;

namespace tidemark::gui {

// Setting texts are bytes; Latin-1 shows each byte as one character and gives it back unchanged.
QString FromSettingText(const std::string& text);
std::string ToSettingText(const QString& text);

struct TINIKeys {
  QString INISection;
  QString INIKeyword;
};

// The binding of one control to one setting of the store: told of every change of its value,
// whoever made it.
class TSettingBinding : public TINIKeys {
 public:
  TSettingBinding(TSettingsStore& store, Setting id);
  virtual ~TSettingBinding();
  TSettingBinding(const TSettingBinding&) = delete;
  TSettingBinding& operator=(const TSettingBinding&) = delete;

  const SettingDef& Def() const { return Describe(id_); }

 protected:
  // Shows the store's value; a change the control reports meanwhile is its own echo.
  virtual void ShowValue() = 0;
  void Show();
  bool Showing() const { return showing_; }

  TSettingsStore& store_;
  const Setting id_;

 private:
  int handle_;
  bool showing_ = false;
};

class TINICheckBox : public QCheckBox, public TSettingBinding {
  Q_OBJECT
 public:
  TINICheckBox(TSettingsStore& store, Setting id, QWidget* parent);

 protected:
  void ShowValue() override;
};

// At most two typed characters; any text may be typed. The store holds what is typed, brought
// into the bounds (text that is not a number counts as the lower bound); the edit shows it so
// when the focus leaves.
class TINISpinEdit : public QSpinBox, public TSettingBinding {
  Q_OBJECT
 public:
  TINISpinEdit(TSettingsStore& store, Setting id, QWidget* parent);

 protected:
  void ShowValue() override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  int valueFromText(const QString& text) const override;
};

class TINIEdit : public QLineEdit, public TSettingBinding {
  Q_OBJECT
 public:
  TINIEdit(TSettingsStore& store, Setting id, QWidget* parent);

 protected:
  void ShowValue() override;
};

// A group box of radio buttons, one per item; ItemIndex -1 means none is chosen. An item may
// have a companion control beside it.
class TINIRadioGroup : public QGroupBox, public TSettingBinding {
  Q_OBJECT
 public:
  TINIRadioGroup(TSettingsStore& store, Setting id, QWidget* parent);

  int ItemIndex() const { return store_.Number(id_); }
  QRadioButton* Item(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  void SetCompanion(int index, QWidget* companion);

 signals:
  // After every change of the item index, by a click or otherwise.
  void ItemIndexChanged(int index);

 protected:
  void ShowValue() override;

 private:
  QButtonGroup group_;
  QGridLayout* layout_;
  std::vector<QRadioButton*> buttons_;
};

// Checked by a click, never unchecked by one; checking it unchecks the other buttons of its
// group box (the store does that, so a pair read from the file may have neither checked).
class TINIRadioButton : public QRadioButton, public TSettingBinding {
  Q_OBJECT
 public:
  TINIRadioButton(TSettingsStore& store, Setting id, QWidget* parent);

 protected:
  void ShowValue() override;
  void nextCheckState() override;
};

// The four members of the family that hold no setting of the program: each reads and writes
// its value in a profile file under its own section and key.
class TINIComboBox : public QComboBox, public TINIKeys {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  bool INISaveIndex = false;  // keep the item index rather than the text
  void ReadINI(const TProfileFile& file);
  void WriteINI(TProfileFile& file) const;
};

class TINIListBox : public QListWidget, public TINIKeys {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;
  bool INISaveIndex = false;  // without it the list box keeps nothing
  void ReadINI(const TProfileFile& file);
  void WriteINI(TProfileFile& file) const;
};

class TINIMaskEdit : public QLineEdit, public TINIKeys {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
  void ReadINI(const TProfileFile& file);
  void WriteINI(TProfileFile& file) const;
};

// A speed button that stays down: its Down state is its value.
class TINISpeedButton : public QToolButton, public TINIKeys {
  Q_OBJECT
 public:
  explicit TINISpeedButton(QWidget* parent);
  void ReadINI(const TProfileFile& file);
  void WriteINI(TProfileFile& file) const;
};

}  // namespace tidemark::gui
