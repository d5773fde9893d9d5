/*
 * An options page of indent settings, filled entirely by its constructor.
 */
#pragma once

#include "settings/OptionsPage.h"

namespace tidemark::gui {

class TIndentsPage : public TOptionsPage {
  Q_OBJECT
 public:
  TIndentsPage(TSettingsStore& store, QWidget* parent);
};

}  // namespace tidemark::gui
