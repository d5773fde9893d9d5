/*
 * Gives the direct children the panel's whole rectangle at each resize; nothing here resizes a
 * child added in between.
 */
#include "widgets/SizeAllChildren.h"

#include <QResizeEvent>

namespace tidemark::gui {

void TSizeAllChildren::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SizeChildren();
}

void TSizeAllChildren::SizeChildren() {
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    child->setGeometry(rect());
  }
}

}  // namespace tidemark::gui
