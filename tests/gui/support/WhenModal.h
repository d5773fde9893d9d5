// Acting on a modal dialog from a test: the action runs once the dialog of the given class is
// the active modal widget, inside its event loop, so that the test never waits on a person.
#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace tidemark::test {

template <class Dialog>
void WhenModal(std::function<void(Dialog&)> action, int triesLeft = 200) {
  QTimer::singleShot(10, [action = std::move(action), triesLeft] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      action(*dialog);
    } else if (triesLeft > 0) {
      WhenModal<Dialog>(action, triesLeft - 1);
    }
  });
}

}  // namespace tidemark::test
