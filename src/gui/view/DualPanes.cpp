#include "view/DualPanes.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include "view/BigText.h"
#include "view/SharedScrollRange.h"
#include "widgets/Fonts.h"

namespace tidemark::gui {
namespace {

void SetUpPane(TBigText& pane, const char* name) {
  pane.setObjectName(name);
  pane.setFont(CodeFont());
  pane.SetFillBack(true);
  pane.SetScrollBars(TBigText::TScrollBars::Both);
}

}  // namespace

TDualPanes::TDualPanes(int barWidth, QWidget* parent) : QWidget(parent) {
  memoCodeBefore_ = new TBigText(this);
  memoCodeAfter_ = new TBigText(this);
  SetUpPane(*memoCodeBefore_, "memoCodeBefore");
  SetUpPane(*memoCodeAfter_, "memoCodeAfter");
  ScrollBothBar_ = new QScrollBar(Qt::Vertical, this);
  ScrollBothBar_->setObjectName("ScrollBothBar");
  ScrollBothBar_->setFixedWidth(barWidth);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  layout->addWidget(memoCodeBefore_, 1);
  layout->addWidget(memoCodeAfter_, 1);
  layout->addWidget(ScrollBothBar_);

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
