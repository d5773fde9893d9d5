// The INI-bound controls: made from the catalogue, bound both ways to the store, and the rules
// of their values (spin edit bounds and typed text, radio groups without a choice, radio
// buttons that a click never unchecks); the four unbound members read and write a file.
#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "ScopedEnvironment.h"
#include "TestSupport.h"
#include "settings/INIrout.h"

using namespace tidemark;
using namespace tidemark::gui;

namespace {

// Builds a control for each catalogue entry, reads back what it shows as a store number, and
// drives the two sides in turn: a change in the store must reach the control, and a click or a new
// value in the control must reach the store. Both helpers choose by type, so one loop can run the
// whole catalogue. The later slots build the controls they need by hand and share no state. The
// last slot leaves the store out and passes profile files straight to ReadINI and WriteINI.
std::unique_ptr<QWidget> MakeControl(TSettingsStore& store, const SettingDef& def, QWidget* parent) {
  switch (def.kind) {
    case ControlKind::CheckBox: return std::make_unique<TINICheckBox>(store, def.id, parent);
    case ControlKind::SpinEdit: return std::make_unique<TINISpinEdit>(store, def.id, parent);
    case ControlKind::Edit: return std::make_unique<TINIEdit>(store, def.id, parent);
    case ControlKind::RadioGroup: return std::make_unique<TINIRadioGroup>(store, def.id, parent);
    case ControlKind::RadioButton: return std::make_unique<TINIRadioButton>(store, def.id, parent);
  }
  // Reached only by a kind without a case above. The catalogue loop uses the result unchecked, so
  // a new kind needs its case here.
  return nullptr;
}

// What a control shows, in the store's terms.
int Shown(QWidget* control) {
  if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? 1 : 0;
  if (auto* radio = qobject_cast<QRadioButton*>(control)) return radio->isChecked() ? 1 : 0;
  if (auto* spin = qobject_cast<QSpinBox*>(control)) return spin->value();
  if (auto* group = qobject_cast<TINIRadioGroup*>(control)) {
    for (int i = 0; i < static_cast<int>(group->Def().items.size()); ++i) {
      if (group->Item(i)->isChecked()) return i;
    }
    return -1;
  }
  // A control without a number, such as a line edit; kept apart from -1, which a radio group can
  // really show.
  return -2;
}

// Selecting everything first makes the first key replace the old text instead of adding to it. The
// keys go in one by one, so limits on length and characters act as they would for a user.
void TypeInto(QSpinBox& spin, const QString& text) {
  spin.setFocus();
  spin.selectAll();
  QTest::keyClicks(&spin, text);
}

}  // namespace

class INIroutTest : public QObject {
  Q_OBJECT
 private slots:
  void everySettingHasItsControlBoundBothWays() {
    QWidget form;
    for (const SettingDef& def : SettingsCatalogue()) {
      // A new store for each entry starts from the defaults compared below. It is declared before
      // the control and so outlives it; the control leaves the form when its unique_ptr deletes
      // it.
      TSettingsStore store;
      const auto control = MakeControl(store, def, &form);
      // TINIKeys is a base beside the Qt widget class, so getting to it from a QWidget pointer
      // takes a dynamic_cast.
      const auto* keys = dynamic_cast<TINIKeys*>(control.get());
      QCOMPARE(control->objectName().toStdString(), std::string(def.control));
      QCOMPARE(keys->INISection.toStdString(), std::string(def.section));
      QCOMPARE(keys->INIKeyword.toStdString(), std::string(def.key));
      if (def.kind == ControlKind::Edit) {
        auto* edit = static_cast<QLineEdit*>(control.get());
        QCOMPARE(edit->text().toStdString(), std::string(def.defaultText));
        store.SetText(def.id, "from the store");
        // For an edit, maxValue is the longest text, with 0 for no limit. A limit of 5 would leave
        // "from " of the fourteen characters, while 99 leaves them whole. The text set next has
        // five characters, so it arrives unshortened only under a limit of 5 or more.
        QCOMPARE(edit->text(), QString("from the store").left(def.maxValue > 0 ? def.maxValue : 99));
        edit->setText("typed");
        QCOMPARE(store.Text(def.id), std::string("typed"));
        continue;
      }
      QCOMPARE(Shown(control.get()), def.defaultNumber);
      // store -> control
      const int other = def.kind == ControlKind::SpinEdit ? def.minValue + 1 : (def.defaultNumber == 0 ? 1 : 0);
      // A spin edit gets minValue + 1, so 2 for bounds of 1 to 80; the other kinds get 1 when
      // their default is 0, and 0 otherwise.
      store.SetNumber(def.id, other);
      QCOMPARE(Shown(control.get()), other);
      // control -> store
      if (auto* spin = qobject_cast<QSpinBox*>(control.get())) spin->setValue(def.minValue + 2);
      if (auto* box = qobject_cast<QCheckBox*>(control.get())) box->click();
      if (auto* group = qobject_cast<TINIRadioGroup*>(control.get())) group->Item(0)->click();
      if (auto* radio = qobject_cast<QRadioButton*>(control.get())) {
        // A click on a checked radio button changes nothing, so it is unchecked through the store
        // first and the click has something to write.
        store.SetChecked(def.id, false);
        radio->click();
      }
      // A click turns the check box over, hence 1 - other; the group's first item is number 0, and
      // a clicked radio button stores 1.
      const int expected = def.kind == ControlKind::SpinEdit ? def.minValue + 2
                           : def.kind == ControlKind::CheckBox ? 1 - other
                           : def.kind == ControlKind::RadioGroup ? 0 : 1;
      QCOMPARE(store.Number(def.id), expected);
    }
  }

  void aSpinEditTakesTwoCharactersAndKeepsItsBounds() {
    TSettingsStore store;
    QWidget form;
    auto* spin = new TINISpinEdit(store, Setting::SingleLineCommentColumn, &form);  // 1..80
    // Only there to take the focus, since the spin edit corrects its text when it is left.
    auto* other = new QLineEdit(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(spin->maximum(), 80);
    QCOMPARE(spin->minimum(), 1);

    TypeInto(*spin, "999");
    QCOMPARE(spin->text(), QString("99"));  // the third character is refused
    QCOMPARE(store.Number(Setting::SingleLineCommentColumn), 80);  // read in its bounds at once
    other->setFocus();
    QCOMPARE(spin->text(), QString("80"));  // and shown so on leaving

    TypeInto(*spin, "ab");
    QCOMPARE(store.Number(Setting::SingleLineCommentColumn), 1);  // not a number: the lower bound
    other->setFocus();
    QCOMPARE(spin->value(), 1);

    TypeInto(*spin, "0");
    other->setFocus();
    QCOMPARE(spin->value(), 1);
    QCOMPARE(store.Number(Setting::SingleLineCommentColumn), 1);
  }

  void aRadioGroupMayHaveNoItemChosen() {
    TSettingsStore store;
    QWidget form;
    auto* group = new TINIRadioGroup(store, Setting::GrpSingleLineComments, &form);
    QSignalSpy changed(group, &TINIRadioGroup::ItemIndexChanged);
    store.SetNumber(Setting::GrpSingleLineComments, -1);
    QCOMPARE(Shown(group), -1);
    QCOMPARE(changed.count(), 1);
    group->Item(3)->click();
    QCOMPARE(store.Number(Setting::GrpSingleLineComments), 3);
    QCOMPARE(changed.count(), 2);  // a click is told too
    QCOMPARE(group->title(), QString("Single Line Comments"));
    QCOMPARE(group->Item(4)->text(), QString("Remove"));
  }

  void radioButtonsOfAGroupBoxFollowTheStore() {
    TSettingsStore store;
    QWidget form;
    auto* before = new TINIRadioButton(store, Setting::SubLevelCommentsBeforeProcedure, &form);
    auto* after = new TINIRadioButton(store, Setting::SubLevelCommentsAfterProcedure, &form);
    after->click();  // a click never unchecks
    QVERIFY(after->isChecked());
    before->click();
    QVERIFY(before->isChecked());
    QVERIFY(!after->isChecked());
    QVERIFY(!store.Checked(Setting::SubLevelCommentsAfterProcedure));
    // Clicks cannot reach the state with neither button checked; a value from the store can.
    store.SetChecked(Setting::SubLevelCommentsBeforeProcedure, false);  // as a pair of "0" reads
    QVERIFY(!before->isChecked());
    QVERIFY(!after->isChecked());
  }

  void theUnboundFourReadAndWriteTheirOwnKeys() {
    test::TempDir dir;
    const std::string ini = (dir / "FAMILY.INI").string();
    test::WriteFileBytes(ini, "[F]\nCombo=1\nComboText=beta\nList=2\nMask=12-34\nSpeed=1\n");
    const TProfileFile file(ini);

    TINIComboBox combo, comboText;
    for (TINIComboBox* box : {&combo, &comboText}) box->addItems({"alpha", "beta", "gamma"});
    combo.INISection = comboText.INISection = "F";
    combo.INIKeyword = "Combo";
    combo.INISaveIndex = true;
    comboText.INIKeyword = "ComboText";
    // Both lists read the key List=2, but only the one with INISaveIndex takes it as a row; the
    // other ends with no row selected.
    TINIListBox list, listWithoutIndex;
    for (TINIListBox* box : {&list, &listWithoutIndex}) {
      box->addItems({"a", "b", "c"});
      box->INISection = "F";
      box->INIKeyword = "List";
    }
    list.INISaveIndex = true;
    TINIMaskEdit mask;
    mask.INISection = "F";
    mask.INIKeyword = "Mask";
    TINISpeedButton speed(nullptr);
    speed.INISection = "F";
    speed.INIKeyword = "Speed";
    TINIMaskEdit unnamed;  // no keys: read and written nowhere
    unnamed.setText("kept");

    combo.ReadINI(file);
    comboText.ReadINI(file);
    list.ReadINI(file);
    listWithoutIndex.ReadINI(file);
    mask.ReadINI(file);
    speed.ReadINI(file);
    unnamed.ReadINI(file);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(comboText.currentText(), QString("beta"));
    QCOMPARE(list.currentRow(), 2);
    QCOMPARE(listWithoutIndex.currentRow(), -1);
    QCOMPARE(mask.text(), QString("12-34"));
    QVERIFY(speed.isChecked());
    QCOMPARE(unnamed.text(), QString("kept"));

    TProfileFile out((dir / "OUT.INI").string());
    // Values other than those read, so the output shows the controls' present state and not a copy
    // of the input.
    combo.setCurrentIndex(2);
    list.setCurrentRow(0);
    speed.setChecked(false);
    combo.WriteINI(out);
    comboText.WriteINI(out);
    list.WriteINI(out);
    mask.WriteINI(out);
    speed.WriteINI(out);
    unnamed.WriteINI(out);
    out.Save();
    // The keys stand in the order of the WriteINI calls, and the control without keys has added
    // nothing.
    QCOMPARE(test::ReadFileBytes(dir / "OUT.INI"),
             std::string("[F]\nCombo=2\nComboText=beta\nList=0\nMask=12-34\nSpeed=0\n"));
  }
};

QTEST_MAIN(INIroutTest)
#include "INIroutTest.moc"
