/*
 * Lays out check boxes, a number and a radio group, each bound to its setting in the store on
 * construction, so the page needs no code to load or save values. Qt's parent ownership deletes
 * the controls with the page.
 */
#include "settings/GeneralPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {

TGeneralPage::TGeneralPage(TSettingsStore& store, QWidget* parent) : TOptionsPage("General", 11, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new TINICheckBox(store, Setting::PreviewBeforeSaving, this));

  auto* general = new QGroupBox("General Options", this);
  auto* generalLayout = new QVBoxLayout(general);
  // The fullest page: its boxes keep narrow margins so that every row has its full height.
  generalLayout->setContentsMargins(8, 4, 8, 4);
  // The list gives the order on the page; captions come from the settings' definitions, so another
  // check box needs only its entry here.
  for (const Setting id : {Setting::OptionExplicitInsert, Setting::MultiConstSplit, Setting::MultiVarSplit,
                           Setting::IfThenSplit, Setting::MultiStatementSplit}) {
    generalLayout->addWidget(new TINICheckBox(store, id, general));
  }
  layout->addWidget(general);

  auto* declare = new QGroupBox("Declare As Options", this);
  auto* declareLayout = new QGridLayout(declare);
  declareLayout->setContentsMargins(8, 4, 8, 4);
  declareLayout->addWidget(new TINICheckBox(store, Setting::AlignMultiDimAs, declare), 0, 0, 1, 2);
  AddSpinRow(*declareLayout, 1, 0, store, Setting::AlignDimAsGroupQty, declare);
  // Column 2 takes the spare width, which keeps columns 0 and 1 together at the left.
  declareLayout->setColumnStretch(2, 1);
  layout->addWidget(declare);
  auto* forNext = new TINIRadioGroup(store, Setting::GrpForNextProcessing, this);
  // The group creates its layout in its constructor, so its margins can be changed only
  // afterwards.
  forNext->layout()->setContentsMargins(8, 4, 8, 4);
  layout->addWidget(forNext);
  layout->addStretch();
}

}  // namespace tidemark::gui
