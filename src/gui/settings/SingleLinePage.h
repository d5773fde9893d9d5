/*
 * An options page of single-line comment settings, complete once constructed.
 */
#pragma once

#include "settings/OptionsPage.h"

namespace tidemark::gui {

class TSingleLinePage : public TOptionsPage {
  Q_OBJECT
 public:
  TSingleLinePage(TSettingsStore& store, QWidget* parent);
};

}  // namespace tidemark::gui
