/*
 * Translates between the core's message types and QMessageBox. Show picks the icon and buttons,
 * decodes both texts from Windows-1252, blocks until the box is answered and turns the answer back
 * into a TModalResult. ShowError goes through the virtual Show, so it follows whichever service is
 * in use.
 */
#include "app/MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "widgets/Windows1252.h"

namespace tidemark::gui {
namespace {

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::Warning: return QMessageBox::Warning;
    case TMsgDlgType::Error: return QMessageBox::Critical;
    case TMsgDlgType::Information: return QMessageBox::Information;
    case TMsgDlgType::Confirmation: return QMessageBox::Question;
  }
  // Reached only by a value outside the four; with no default in the switch, a compiler can warn
  // about a new enumerator that has no case.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(TMsgDlgButtons buttons) {
  switch (buttons) {
    case TMsgDlgButtons::OK: return QMessageBox::Ok;
    case TMsgDlgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case TMsgDlgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case TMsgDlgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

TModalResult ResultOf(int button, TMsgDlgButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return TModalResult::OK;
    case QMessageBox::Yes: return TModalResult::Yes;
    case QMessageBox::No: return TModalResult::No;
    case QMessageBox::Cancel: return TModalResult::Cancel;
    // Any other answer counts as a refusal. A Yes/No box has no Cancel for its caller to expect,
    // so it yields No; the other sets, plain OK included, yield Cancel.
    default: return buttons == TMsgDlgButtons::YesNo ? TModalResult::No : TModalResult::Cancel;
  }
}

}  // namespace

void TMessageService::ShowError(const std::exception& error) {
  Show(error.what(), ApplicationTitle, TMsgDlgType::Error, TMsgDlgButtons::OK);
}

TModalResult TMessageBoxes::Show(std::string_view text, std::string_view caption, TMsgDlgType type,
                                 TMsgDlgButtons buttons) {
  // A box over a disabled window would be disabled with it, and during a run the main window is.
  QWidget* over = QApplication::activeWindow();
  // Without a parent the box is a top-level window of its own and can be answered while the main
  // window is disabled.
  if (over && !over->isEnabled()) over = nullptr;
  QMessageBox box(IconOf(type), FromWindows1252(caption.empty() ? ApplicationTitle : caption), FromWindows1252(text),
                  ButtonsOf(buttons), over);
  return ResultOf(box.exec(), buttons);
}

}  // namespace tidemark::gui
