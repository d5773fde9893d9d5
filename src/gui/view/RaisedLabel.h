// A label whose text is drawn with raised lettering: a light edge above and left of each
// letter, a shadow below and right, the text in its colour on top.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace tidemark::gui {

class TRaisedLabel : public QWidget {
  Q_OBJECT

 public:
  TRaisedLabel(const QString& text, QWidget* parent);

  QString text() const { return text_; }
  void SetTextColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QColor color_ = Qt::black;
};

}  // namespace tidemark::gui
