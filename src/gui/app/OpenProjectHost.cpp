/*
 * Carries the project reader's messages to the message service and its progress to the gauge, and
 * holds at most one wait cursor on Qt's override stack.
 */
#include "app/OpenProjectHost.h"

#include <QApplication>
#include <QCursor>

#include "widgets/cGauge.h"

namespace tidemark::gui {

// The override cursor belongs to the application and would outlast this host.
TOpenProjectHost::~TOpenProjectHost() { SetBusyCursor(false); }

void TOpenProjectHost::SetProgressRange(int MinValue, int MaxValue) {
  gauge_.SetMinValue(MinValue);
  gauge_.SetMaxValue(MaxValue);
}

void TOpenProjectHost::SetProgress(int Progress) { gauge_.SetProgress(Progress); }

TModalResult TOpenProjectHost::MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return messages_.Show(text, "", type, buttons);
}

TModalResult TOpenProjectHost::MessageBox(std::string_view text, std::string_view caption, TMsgDlgType type,
                                          TMsgDlgButtons buttons) {
  return messages_.Show(text, caption, type, buttons);
}

// Qt stacks override cursors, so only a change of busy_ pushes or pops one: true, true, false
// pushes once and pops once. Returns the state before the call.
bool TOpenProjectHost::SetBusyCursor(bool busy) {
  const bool previous = busy_;
  if (busy && !busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!busy && busy_) QApplication::restoreOverrideCursor();
  busy_ = busy;
  return previous;
}

}  // namespace tidemark::gui
