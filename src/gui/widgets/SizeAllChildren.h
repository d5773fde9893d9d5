// TSizeAllChildren: a panel that keeps every child at its own full size (it holds the shared
// scroll bar of the two-pane windows).
#pragma once

#include <QWidget>

namespace tidemark::gui {

class TSizeAllChildren : public QWidget {
  Q_OBJECT

 public:
  explicit TSizeAllChildren(QWidget* parent = nullptr) : QWidget(parent) {}

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SizeChildren();
};

}  // namespace tidemark::gui
