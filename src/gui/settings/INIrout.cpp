/*
 * Ties Qt controls to settings in two ways. Those built on TSettingBinding subscribe to the store:
 * a user's change goes there through the control's signal, and a change the store announces comes
 * back through Show, which raises a flag so that a displayed value is not stored again. The combo
 * box, list box, mask edit and speed button instead read and write a profile file with ReadINI and
 * WriteINI, under the section and keyword they carry. Text passes between Qt and the settings as
 * Latin-1.
 */
#include "settings/INIrout.h"

#include <algorithm>

#include <QGridLayout>
#include <QLineEdit>

namespace tidemark::gui {
namespace {

QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The callers pass the same control twice, once as the holder of the keys and once as the widget
// to be named.
void SetKeys(TINIKeys& keys, QWidget& widget, const SettingDef& def) {
  keys.INISection = Text(def.section);
  keys.INIKeyword = Text(def.key);
  widget.setObjectName(Text(def.control));
}

bool HasKeys(const TINIKeys& keys) { return !keys.INISection.isEmpty() && !keys.INIKeyword.isEmpty(); }

std::optional<int> ReadNumber(const TProfileFile& file, const TINIKeys& keys) {
  return file.ReadInteger(ToSettingText(keys.INISection), ToSettingText(keys.INIKeyword));
}

std::optional<std::string> ReadText(const TProfileFile& file, const TINIKeys& keys) {
  return file.ReadString(ToSettingText(keys.INISection), ToSettingText(keys.INIKeyword));
}

void Write(TProfileFile& file, const TINIKeys& keys, const std::string& value) {
  // A control lacking a section or a keyword writes nothing.
  if (HasKeys(keys)) file.WriteString(ToSettingText(keys.INISection), ToSettingText(keys.INIKeyword), value);
}

}  // namespace

QString FromSettingText(const std::string& text) { return Text(text); }

// One byte per character; a character outside Latin-1 does not survive the conversion.
std::string ToSettingText(const QString& text) { return text.toLatin1().toStdString(); }

// Only subscribes. The first Show is left to the derived constructor, because ShowValue needs the
// finished control.
TSettingBinding::TSettingBinding(TSettingsStore& store, Setting id)
    : store_(store), id_(id), handle_(store.Subscribe([this](Setting changed) {
        if (changed == id_) Show();
      })) {}

// The handler captures this, so it must be gone from the store before the control is.
TSettingBinding::~TSettingBinding() { store_.Unsubscribe(handle_); }

void TSettingBinding::Show() {
  showing_ = true;
  ShowValue();
  showing_ = false;
}

TINICheckBox::TINICheckBox(TSettingsStore& store, Setting id, QWidget* parent)
    : QCheckBox(Text(Describe(id).caption), parent), TSettingBinding(store, id) {
  SetKeys(*this, *this, Def());
  Show();
  connect(this, &QCheckBox::toggled, this, [this](bool checked) {
    if (!Showing()) store_.SetChecked(id_, checked);
  });
}

void TINICheckBox::ShowValue() { setChecked(store_.Checked(id_)); }

TINISpinEdit::TINISpinEdit(TSettingsStore& store, Setting id, QWidget* parent)
    : QSpinBox(parent), TSettingBinding(store, id) {
  SetKeys(*this, *this, Def());
  setRange(Def().minValue, Def().maxValue);
  lineEdit()->setMaxLength(2);
  setMaximumWidth(fontMetrics().horizontalAdvance("888") + 28);
  Show();
  connect(this, &QSpinBox::valueChanged, this, [this](int value) {
    if (!Showing()) store_.SetNumber(id_, value);
  });
  // A typed number out of the bounds gives no valueChanged until it is corrected, so each edit is
  // sent to the store from here too.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    store_.SetNumber(id_, valueFromText(text));  // the store brings it into the bounds
  });
}

void TINISpinEdit::ShowValue() {
  const int value = store_.Number(id_);
  // The store's echo of what is being typed leaves the text as typed.
  if (hasFocus() && std::clamp(valueFromText(lineEdit()->text()), minimum(), maximum()) == value) return;
  setValue(value);
}

QValidator::State TINISpinEdit::validate(QString& input, int&) const {
  if (input.size() > 2) return QValidator::Invalid;
  // A number out of the bounds stays as typed until the focus leaves; fixup then bounds it.
  bool number = false;
  const int value = input.toInt(&number);
  // Text that is no number, such as an empty box, is acceptable because valueFromText reads it as
  // the minimum.
  return number && (value < minimum() || value > maximum()) ? QValidator::Intermediate : QValidator::Acceptable;
}

void TINISpinEdit::fixup(QString& input) const {
  // With bounds 2 to 20, 1 becomes 2 and 45 becomes 20.
  input = QString::number(std::clamp(valueFromText(input), minimum(), maximum()));
}

int TINISpinEdit::valueFromText(const QString& text) const {
  bool number = false;
  const int value = text.toInt(&number);
  return number ? value : minimum();
}

TINIEdit::TINIEdit(TSettingsStore& store, Setting id, QWidget* parent)
    : QLineEdit(parent), TSettingBinding(store, id) {
  SetKeys(*this, *this, Def());
  // For a text setting maxValue is the greatest length; 0 leaves Qt's own limit.
  if (Def().maxValue > 0) setMaxLength(Def().maxValue);
  Show();
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!Showing()) store_.SetText(id_, ToSettingText(text));
  });
}

void TINIEdit::ShowValue() { setText(FromSettingText(store_.Text(id_))); }

TINIRadioGroup::TINIRadioGroup(TSettingsStore& store, Setting id, QWidget* parent)
    : QGroupBox(Text(Describe(id).caption), parent), TSettingBinding(store, id), layout_(new QGridLayout(this)) {
  SetKeys(*this, *this, Def());
  // Column 0 holds the buttons, column 1 their companions, and column 2 takes the spare width.
  layout_->setColumnStretch(2, 1);
  for (const std::string_view item : Def().items) {
    auto* button = new QRadioButton(Text(item), this);
    // The size before push_back is the button's index: 0 for the first. That id is the number
    // stored, so reordering the items changes what a stored number means.
    group_.addButton(button, static_cast<int>(buttons_.size()));
    layout_->addWidget(button, static_cast<int>(buttons_.size()), 0);
    buttons_.push_back(button);
  }
  Show();
  connect(&group_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    // A new choice toggles two buttons, the old one off and the new one on; only the latter
    // carries the index to store.
    if (checked && !Showing()) store_.SetNumber(id_, index);
  });
}

void TINIRadioGroup::SetCompanion(int index, QWidget* companion) {
  layout_->addWidget(companion, index, 1, Qt::AlignLeft);
}

void TINIRadioGroup::ShowValue() {
  const int index = ItemIndex();
  if (index < 0) {
    // An exclusive group keeps one button checked; none is chosen only with exclusivity off.
    group_.setExclusive(false);
    // Exclusivity is switched off just for this loop, and must come back on for later clicks to
    // uncheck the previous button.
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_.setExclusive(true);
  } else {
    Item(index)->setChecked(true);
  }
  // Emitted on each showing, the constructor's included, which comes before an outside listener
  // can connect; a listener must fetch the first index itself.
  emit ItemIndexChanged(index);
}

TINIRadioButton::TINIRadioButton(TSettingsStore& store, Setting id, QWidget* parent)
    : QRadioButton(Text(Describe(id).caption), parent), TSettingBinding(store, id) {
  SetKeys(*this, *this, Def());
  // Otherwise Qt would uncheck sibling buttons by itself; here each button shows just its own
  // setting.
  setAutoExclusive(false);
  Show();
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    if (!Showing()) store_.SetChecked(id_, checked);
  });
}

void TINIRadioButton::ShowValue() { setChecked(store_.Checked(id_)); }

// With auto-exclusion off, a click on a checked button would uncheck it; this lets a click only
// turn it on.
void TINIRadioButton::nextCheckState() {
  if (!isChecked()) setChecked(true);
}

void TINIComboBox::ReadINI(const TProfileFile& file) {
  // By index, a missing entry selects the first item; by text, it leaves the current choice as it
  // is.
  if (INISaveIndex) {
    setCurrentIndex(ReadNumber(file, *this).value_or(0));
  } else if (const auto text = ReadText(file, *this)) {
    setCurrentText(FromSettingText(*text));
  }
}

void TINIComboBox::WriteINI(TProfileFile& file) const {
  Write(file, *this, INISaveIndex ? std::to_string(currentIndex()) : ToSettingText(currentText()));
}

void TINIListBox::ReadINI(const TProfileFile& file) {
  // One row number can describe only a single choice, so the multiple selection modes are not
  // restored. A missing entry gives -1, no current row.
  if (INISaveIndex && selectionMode() != QAbstractItemView::MultiSelection &&
      selectionMode() != QAbstractItemView::ExtendedSelection) {
    setCurrentRow(ReadNumber(file, *this).value_or(-1));
  }
}

void TINIListBox::WriteINI(TProfileFile& file) const {
  if (INISaveIndex) Write(file, *this, std::to_string(currentRow()));
}

void TINIMaskEdit::ReadINI(const TProfileFile& file) {
  if (const auto text = ReadText(file, *this)) setText(FromSettingText(*text));
}

void TINIMaskEdit::WriteINI(TProfileFile& file) const { Write(file, *this, ToSettingText(text())); }

TINISpeedButton::TINISpeedButton(QWidget* parent) : QToolButton(parent) { setCheckable(true); }

void TINISpeedButton::ReadINI(const TProfileFile& file) {
  // Any number but 0 means pressed; a missing entry leaves the button as it is.
  if (const auto number = ReadNumber(file, *this)) setChecked(*number != 0);
}

void TINISpeedButton::WriteINI(TProfileFile& file) const { Write(file, *this, isChecked() ? "1" : "0"); }

}  // namespace tidemark::gui
