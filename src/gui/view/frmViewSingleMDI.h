// The child window that shows one file: the project file, or a module not styled yet.
#pragma once

#include <QMdiSubWindow>

#include "view/ViewServices.h"

namespace tidemark::gui {

class TBigText;
class TPaneSearch;

class TfrmViewSingleMDI : public QMdiSubWindow {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 64;

  explicit TfrmViewSingleMDI(TViewServices services);

  TBigText& memoSource() const { return *memoSource_; }
  TPaneSearch& Search() const { return *search_; }

 private:
  TBigText* memoSource_;
  TPaneSearch* search_;
};

}  // namespace tidemark::gui
