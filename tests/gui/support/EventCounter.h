// Counts the events of one type that reach the object it watches: a window shown, a widget
// painted.
#pragma once

#include <QEvent>
#include <QObject>

namespace tidemark::test {

class EventCounter : public QObject {
 public:
  EventCounter(QObject& watched, QEvent::Type type) : type_(type) { watched.installEventFilter(this); }
  int Count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++Count;
    return false;
  }

 private:
  QEvent::Type type_;
};

}  // namespace tidemark::test
