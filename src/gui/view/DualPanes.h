// What the two dual windows share: the before pane on the left, the splitter, the after pane,
// and at the right the scroll bar that moves both panes to the same top line.
#pragma once

#include <QWidget>

class QScrollBar;

namespace tidemark::gui {

class TBigText;
class TGrabBar;

class TDualPanes : public QWidget {
  Q_OBJECT

 public:
  // barWidth: the width of the panel that holds the shared scroll bar.
  TDualPanes(int barWidth, QWidget* parent);

  TBigText& memoCodeBefore() const { return *memoCodeBefore_; }
  TBigText& memoCodeAfter() const { return *memoCodeAfter_; }
  TGrabBar& Splitter() const { return *Splitter_; }
  QScrollBar& ScrollBothBar() const { return *ScrollBothBar_; }

  // The shared bar's range from the longer pane.
  void UpdateSharedScrollBar();
  // What each showing of a dual window does: the shared bar back at the top, then its range.
  void ResetSharedScrollBar();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ScrollBothBarScroll(int position);

  TBigText* memoCodeBefore_;
  TBigText* memoCodeAfter_;
  TGrabBar* Splitter_;
  QScrollBar* ScrollBothBar_;
};

}  // namespace tidemark::gui
