#pragma once

#include "settings/OptionsPage.h"

namespace tidemark::gui {

class TINIRadioGroup;
class TINISpinEdit;

class TInLinePage : public TOptionsPage {
  Q_OBJECT
 public:
  TInLinePage(TSettingsStore& store, QWidget* parent);
  // The "unavailable" group and its spin edit are shown exactly while "Use Fixed Column:" is
  // chosen.
  void ShowUnavailableColumnControls();

 private:
  TINIRadioGroup* inLine_;
  TINIRadioGroup* unavail_;
  TINISpinEdit* unavailIndent_;
};

}  // namespace tidemark::gui
