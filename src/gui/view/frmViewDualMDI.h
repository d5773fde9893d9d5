// The child window of a styled module: its source file on the left and its styled file on the
// right, one scroll bar for both, and Diff, which lines both files up row by row.
#pragma once

#include <filesystem>

#include <QMdiSubWindow>

#include "view/ViewServices.h"

namespace tidemark::gui {

class TDualPanes;
class TPaneSearch;

class TfrmViewDualMDI : public QMdiSubWindow {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 64;

  explicit TfrmViewDualMDI(TViewServices services);

  // The files Diff reads again, as host paths.
  std::filesystem::path SourceFileName;
  std::filesystem::path StyledFileName;

  TDualPanes& Panes() const { return *panes_; }
  TPaneSearch& Search() const { return *search_; }

 public slots:
  void btnDiffClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TViewServices services_;
  TDualPanes* panes_;
  TPaneSearch* search_;
};

}  // namespace tidemark::gui
