// The preview before saving: created once at start-up and shown modally by the run for each
// module, its source on the left and its styled lines on the right in the colours of their
// marks. Close goes on with the run; Cancel stops it after this module.
#pragma once

#include <QDialog>

#include "app/MessageService.h"
#include "run/Preview.h"

namespace tidemark::gui {

class TDualPanes;
class TPaneSearch;

class TfrmViewDual : public QDialog, public TPreview {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 64;

  // No parent: the run disables the main window while the preview is up.
  explicit TfrmViewDual(TMessageService& messages);

  bool ShowPreview(std::string_view caption, const TLines& before, const TLines& after) override;

  TDualPanes& Panes() const { return *panes_; }
  TPaneSearch& Search() const { return *search_; }

 public slots:
  void btnCancelClick();
  void btnCloseClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TDualPanes* panes_;
  TPaneSearch* search_;
  bool cancelled_ = false;
};

}  // namespace tidemark::gui
