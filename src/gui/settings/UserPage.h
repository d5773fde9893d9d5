/*
 * An options page for the user's name and company.
 */
#pragma once

#include "settings/OptionsPage.h"

namespace tidemark::gui {

class TUserPage : public TOptionsPage {
  Q_OBJECT
 public:
  TUserPage(TSettingsStore& store, QWidget* parent);
};

}  // namespace tidemark::gui
