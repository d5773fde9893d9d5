// The search of a view window: "&Search" in a pane's menu makes that pane the target and opens
// the find dialog; each Find Next searches the target from its top visible line and says "Not
// Found" when nothing matches.
#pragma once

#include <QObject>
#include <QPointer>

#include "app/MessageService.h"

class QWidget;

namespace tidemark::gui {

class TBigText;
class TFindDialog;

class TPaneSearch : public QObject {
  Q_OBJECT

 public:
  // The find dialog is a child of window, so that it can be used over a modal window.
  TPaneSearch(QWidget& window, TBigText& SearchTarget, TMessageService& messages);

  // Adds "&Search" to the pane's context menu.
  void AddSearchItem(TBigText& pane);

  TBigText* SearchTarget() const { return target_; }
  TFindDialog* FindDialog() const { return dlgFind_; }

 public slots:
  void Search(TBigText& pane);
  void dlgFindFind();

 private:
  QWidget& window_;
  TMessageService& messages_;
  QPointer<TBigText> target_;
  TFindDialog* dlgFind_ = nullptr;
};

}  // namespace tidemark::gui
