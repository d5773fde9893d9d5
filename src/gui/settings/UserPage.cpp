/*
 * Builds a form with one captioned text edit for each of the user's name and company, both bound
 * to the store.
 */
#include "settings/UserPage.h"

#include <QFormLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {

TUserPage::TUserPage(TSettingsStore& store, QWidget* parent) : TOptionsPage("User", 71, parent) {
  auto* layout = new QFormLayout(this);
  for (const Setting id : {Setting::UserName, Setting::UserCompany}) {
    layout->addRow(FromSettingText(std::string(Describe(id).caption)), new TINIEdit(store, id, this));
  }
}

}  // namespace tidemark::gui
