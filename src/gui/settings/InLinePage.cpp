/*
 * Builds the page for comments that share a line with code and keeps its second group in step with
 * the first. The constructor binds both radio groups and their spin edits to the store. After
 * that, each change of the first group's item index calls ShowUnavailableColumnControls.
 */
#include "settings/InLinePage.h"

#include <QVBoxLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {
namespace {
// The same index that carries the InLineCommentsFixedColumn spin edit as its companion below; the
// two must move together.
constexpr int UseFixedColumn = 1;
}

TInLinePage::TInLinePage(TSettingsStore& store, QWidget* parent)
    : TOptionsPage("In-Line", 14, parent),
      inLine_(new TINIRadioGroup(store, Setting::GrpInLineComments, this)),
      unavail_(new TINIRadioGroup(store, Setting::GrpInLineCommentsFixedColUnavail, this)),
      unavailIndent_(new TINISpinEdit(store, Setting::InLineCommentsUnavailColIndent, unavail_)) {
  auto* layout = new QVBoxLayout(this);
  inLine_->SetCompanion(1, new TINISpinEdit(store, Setting::InLineCommentsFixedColumn, inLine_));
  inLine_->SetCompanion(2, new TINISpinEdit(store, Setting::InLineCommentsIndent, inLine_));
  unavail_->SetCompanion(0, unavailIndent_);
  layout->addWidget(inLine_);
  layout->addWidget(unavail_);
  layout->addStretch();
  // Hidden until a change of the item index, or the dialog turning to this page, sets them by the
  // stored choice.
  unavail_->hide();
  unavailIndent_->hide();
  connect(inLine_, &TINIRadioGroup::ItemIndexChanged, this, &TInLinePage::ShowUnavailableColumnControls);
}

void TInLinePage::ShowUnavailableColumnControls() {
  const bool fixed = inLine_->ItemIndex() == UseFixedColumn;
  unavail_->setVisible(fixed);
  unavailIndent_->setVisible(fixed);
}

}  // namespace tidemark::gui
