// Acting on a modal dialog from a test: the action runs once a dialog of the given class is
// the active modal widget, inside its event loop, so that the test never waits on a person.
// It keeps looking for a minute (a first file dialog can be slow on a loaded machine); nothing
// runs any more once context is gone, so that a test leaves nothing behind.
#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace tidemark::test {

template <class Dialog>
void WhenModal(QObject* context, std::function<void(Dialog&)> action, int triesLeft = 6000) {
  QTimer::singleShot(10, context, [context, action = std::move(action), triesLeft] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      action(*dialog);
    } else if (triesLeft > 0) {
      WhenModal<Dialog>(context, action, triesLeft - 1);
    }
  });
}

}  // namespace tidemark::test
