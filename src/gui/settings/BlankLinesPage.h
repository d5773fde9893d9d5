/*
 * An options page whose controls are bound to the store when built.
 */
#pragma once

#include "settings/OptionsPage.h"

namespace tidemark::gui {

class TBlankLinesPage : public TOptionsPage {
  Q_OBJECT
 public:
  TBlankLinesPage(TSettingsStore& store, QWidget* parent);
};

}  // namespace tidemark::gui
