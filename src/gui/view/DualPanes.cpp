#include "view/DualPanes.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QScrollBar>

#include "view/BigText.h"
#include "view/CodePane.h"
#include "view/GrabBar.h"
#include "view/SharedScrollRange.h"
#include "widgets/SizeAllChildren.h"

namespace tidemark::gui {
namespace {

// The area of the two panes: the before pane keeps its width at the left, the after pane takes
// what is right of the splitter, both the full height. The splitter sets the widths on a drag.
class TPaneArea : public QWidget {
 public:
  TPaneArea(QWidget* parent) : QWidget(parent) {}
  TBigText* before = nullptr;
  TBigText* after = nullptr;
  TGrabBar* splitter = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int thickness = splitter->Thickness();
    // Until the first sizing the panes share the width evenly.
    if (!split_) splitter->move((width() - thickness) / 2, 0);
    split_ = true;
    const int left = std::clamp(splitter->x(), 0, std::max(0, width() - thickness));
    before->setGeometry(0, 0, left, height());
    after->setGeometry(left + thickness, 0, std::max(0, width() - left - thickness), height());
    splitter->move(left, 0);
    splitter->PositionBar();
  }

 private:
  bool split_ = false;
};

}  // namespace

TDualPanes::TDualPanes(int barWidth, QWidget* parent) : QWidget(parent) {
  auto* paneArea = new TPaneArea(this);
  memoCodeBefore_ = new TBigText(paneArea);
  memoCodeAfter_ = new TBigText(paneArea);
  SetUpCodePane(*memoCodeBefore_, "memoCodeBefore");
  SetUpCodePane(*memoCodeAfter_, "memoCodeAfter");
  Splitter_ = new TGrabBar(paneArea);
  Splitter_->setObjectName("Splitter");
  Splitter_->SetStyle(TGrabBarStyle::gbVertical);
  Splitter_->SetThickness(5);
  Splitter_->SetWindowA(memoCodeBefore_);
  Splitter_->SetWindowB(memoCodeAfter_);
  paneArea->before = memoCodeBefore_;
  paneArea->after = memoCodeAfter_;
  paneArea->splitter = Splitter_;

  auto* barPanel = new TSizeAllChildren(this);
  barPanel->setFixedWidth(barWidth);
  ScrollBothBar_ = new QScrollBar(Qt::Vertical, barPanel);
  ScrollBothBar_->setObjectName("ScrollBothBar");

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(paneArea, 1);
  layout->addWidget(barPanel);

  connect(ScrollBothBar_, &QScrollBar::valueChanged, this, &TDualPanes::ScrollBothBarScroll);
}

void TDualPanes::UpdateSharedScrollBar() {
  const TSharedScrollRange range = SharedScrollRange(memoCodeBefore_->Count(), memoCodeBefore_->VisibleLines(),
                                                     memoCodeAfter_->Count(), memoCodeAfter_->VisibleLines());
  ScrollBothBar_->setRange(range.Minimum, range.Maximum);
  ScrollBothBar_->setSingleStep(range.SingleStep);
  ScrollBothBar_->setPageStep(range.PageStep);
}

void TDualPanes::ResetSharedScrollBar() {
  ScrollBothBar_->setValue(0);
  UpdateSharedScrollBar();
}

void TDualPanes::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateSharedScrollBar();
}

void TDualPanes::ScrollBothBarScroll(int position) {
  // Each pane keeps its own left column; the shorter one stops at its own last page.
  memoCodeBefore_->ScrollToLine(position);
  memoCodeAfter_->ScrollToLine(position);
}

}  // namespace tidemark::gui
