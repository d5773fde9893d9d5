/*
 * Gives the dialog a title but no close button, and refuses close events.
 */
#include "app/BusyDialog.h"

#include <QCloseEvent>

namespace tidemark::gui {

TBusyDialog::TBusyDialog() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void TBusyDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tidemark::gui
