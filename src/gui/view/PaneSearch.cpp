/*
 * Ties the panes of a view window to one find dialog: Search picks the target pane and brings the
 * dialog up, and each Find signal then runs dlgFindFind on the pane picked last.
 */
#include "view/PaneSearch.h"

#include <QAction>

#include "view/BigText.h"
#include "view/FindDialog.h"
#include "widgets/Windows1252.h"

namespace tidemark::gui {

TPaneSearch::TPaneSearch(QWidget& window, TBigText& SearchTarget, TMessageService& messages)
    : QObject(&window), window_(window), messages_(messages), target_(&SearchTarget) {}

void TPaneSearch::AddSearchItem(TBigText& pane) {
  auto* search = new QAction("&Search", &pane);
  search->setObjectName("mnuSearch");
  connect(search, &QAction::triggered, this, [this, &pane] { Search(pane); });
  pane.addAction(search);
  pane.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TPaneSearch::Search(TBigText& pane) {
  target_ = &pane;
  // Created at the first search and kept, so the Find signal is connected only once.
  if (!dlgFind_) {
    dlgFind_ = new TFindDialog(&window_);
    connect(dlgFind_, &TFindDialog::Find, this, &TPaneSearch::dlgFindFind);
  }
  dlgFind_->show();
  dlgFind_->raise();
  dlgFind_->activateWindow();
}

void TPaneSearch::dlgFindFind() {
  // The QPointer target turns null when its pane is destroyed, so a late Find does nothing.
  if (!target_ || !dlgFind_) return;
  if (!target_->FindText(ToWindows1252(dlgFind_->FindText()), dlgFind_->Down(), dlgFind_->MatchCase())) {
    messages_.Show("Not Found", {}, TMsgDlgType::Information, TMsgDlgButtons::OK);
  }
}

}  // namespace tidemark::gui
