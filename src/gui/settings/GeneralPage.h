/*
 * An options page that builds its controls bound to the store.
 */
#pragma once

#include "settings/OptionsPage.h"

namespace tidemark::gui {

class TGeneralPage : public TOptionsPage {
  Q_OBJECT
 public:
  TGeneralPage(TSettingsStore& store, QWidget* parent);
};

}  // namespace tidemark::gui
