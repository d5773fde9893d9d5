// Acting during a run: the pass lets Qt's events through at every line, so a zero timer fires
// there as the user's clicks would arrive.
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

namespace tidemark::test {

// Calls action at every pass of the event loop, the run's passes included, until it returns true.
inline void WhileRunning(QObject& owner, std::function<bool()> action) {
  auto* timer = new QTimer(&owner);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
    if (action()) timer->deleteLater();
  });
  timer->start();
}

}  // namespace tidemark::test
