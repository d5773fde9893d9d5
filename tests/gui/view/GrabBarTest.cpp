// The splitter bar and the panel that sizes its children: the bar spans its parent, shares the
// width between its two windows, and a drag outline stays inside the parent.
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "view/GrabBar.h"
#include "widgets/SizeAllChildren.h"

using namespace tidemark::gui;

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Presses the bar, moves the pointer to parentX and lets go.
void DragTo(TGrabBar& bar, int parentX) {
  const QPoint inBar(2, 10);
  SendMouse(&bar, QEvent::MouseButtonPress, inBar, Qt::LeftButton);
  SendMouse(&bar, QEvent::MouseMove, bar.mapFromParent(QPoint(parentX, 10)), Qt::LeftButton);
  SendMouse(&bar, QEvent::MouseButtonRelease, bar.mapFromParent(QPoint(parentX, 10)), Qt::NoButton);
}

struct Panes {
  QWidget parent;
  QWidget* a = new QWidget(&parent);
  QWidget* b = new QWidget(&parent);
  TGrabBar* bar = new TGrabBar(&parent);
  Panes() {
    parent.resize(400, 200);
    a->setGeometry(0, 0, 100, 200);
    b->setGeometry(105, 0, 295, 200);
    bar->SetStyle(TGrabBarStyle::gbVertical);
    bar->SetThickness(5);
    bar->move(100, 0);
    bar->SetWindowA(a);
    bar->SetWindowB(b);
    parent.show();  // a hidden widget learns of its resizes only when shown
  }
};

}  // namespace

class GrabBarTest : public QObject {
  Q_OBJECT

 private slots:
  void outlineIsHeldInsideTheParent() {
    QCOMPARE(DragOutlineStart(200, 5, 400), 198);
    QCOMPARE(DragOutlineStart(-50, 5, 400), 0);
    QCOMPARE(DragOutlineStart(1000, 5, 400), 396);
    QCOMPARE(DragOutlineStart(10, 8, 4), 0);  // a parent thinner than the bar
  }

  void aVerticalBarSpansItsParentAndSharesTheWidth() {
    Panes panes;
    QCOMPARE(panes.bar->geometry(), QRect(100, 0, 5, 200));
    QCOMPARE(panes.bar->cursor().shape(), Qt::SplitHCursor);
    panes.parent.resize(500, 300);
    QCOMPARE(panes.bar->height(), 300);

    QSignalSpy moves(panes.bar, &TGrabBar::moved);
    DragTo(*panes.bar, 200);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(panes.bar->x(), 198);
    QCOMPARE(panes.a->width(), 198);
    QCOMPARE(panes.b->geometry().left(), 203);
    QCOMPARE(panes.b->geometry().right(), 399);  // its right edge stays
    QVERIFY(panes.bar->DragRect().isEmpty());

    DragTo(*panes.bar, -40);
    QCOMPARE(panes.bar->x(), 0);
    QCOMPARE(panes.a->width(), 0);
  }

  void settersThatDoNothing() {
    Panes panes;
    panes.bar->SetThickness(-3);
    QCOMPARE(panes.bar->Thickness(), 5);
    panes.bar->SetWindowA(panes.bar);
    QCOMPARE(panes.bar->WindowA(), panes.a);
    delete panes.b;
    QCOMPARE(panes.bar->WindowB(), nullptr);
    panes.bar->SetStyle(TGrabBarStyle::gbHorizontal);  // the thickness moves to the height
    QCOMPARE(panes.bar->Thickness(), 5);
    QCOMPARE(panes.bar->width(), 400);
    QCOMPARE(panes.bar->cursor().shape(), Qt::SplitVCursor);
  }

  void sizeAllChildrenKeepsItsChildAtFullSize() {
    TSizeAllChildren panel;
    auto* bar = new QScrollBar(Qt::Vertical, &panel);
    panel.show();
    panel.resize(17, 300);
    QCOMPARE(bar->geometry(), QRect(0, 0, 17, 300));
    panel.resize(16, 120);
    QCOMPARE(bar->geometry(), QRect(0, 0, 16, 120));
  }
};

QTEST_MAIN(GrabBarTest)
#include "GrabBarTest.moc"
