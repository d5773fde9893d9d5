#include "settings/GeneralPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {

TGeneralPage::TGeneralPage(TSettingsStore& store, QWidget* parent) : TOptionsPage("General", 11, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new TINICheckBox(store, Setting::PreviewBeforeSaving, this));

  auto* general = new QGroupBox("General Options", this);
  auto* generalLayout = new QVBoxLayout(general);
  for (const Setting id : {Setting::OptionExplicitInsert, Setting::MultiConstSplit, Setting::MultiVarSplit,
                           Setting::IfThenSplit, Setting::MultiStatementSplit}) {
    generalLayout->addWidget(new TINICheckBox(store, id, general));
  }
  layout->addWidget(general);

  auto* lower = new QHBoxLayout;
  auto* declare = new QGroupBox("Declare As Options", this);
  auto* declareLayout = new QGridLayout(declare);
  declareLayout->addWidget(new TINICheckBox(store, Setting::AlignMultiDimAs, declare), 0, 0, 1, 2);
  AddSpinRow(*declareLayout, 1, 0, store, Setting::AlignDimAsGroupQty, declare);
  declareLayout->setRowStretch(2, 1);
  lower->addWidget(declare);
  lower->addWidget(new TINIRadioGroup(store, Setting::GrpForNextProcessing, this));
  layout->addLayout(lower);
  layout->addStretch();
}

}  // namespace tidemark::gui
