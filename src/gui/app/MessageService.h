// The message boxes of the desktop program behind one interface, so that tests answer them
// from a script and no test waits on a modal box. Every window and the desktop host show their
// messages through the service they were given at start-up.
#pragma once

#include <exception>
#include <string_view>

#include <QObject>

#include "platform/Host.h"

namespace tidemark::gui {

// The caption of the application's own boxes and of its general error message.
inline constexpr std::string_view ApplicationTitle = "Tidemark/VB";

class TMessageService {
 public:
  virtual ~TMessageService() = default;
  // A box with the program's text; an empty caption is the application title. Returns the
  // button pressed (Cancel or No when the box is closed without one).
  virtual TModalResult Show(std::string_view text, std::string_view caption, TMsgDlgType type,
                            TMsgDlgButtons buttons) = 0;

  // The general error message: the application title, the error icon and the error's text.
  void ShowError(const std::exception& error);
};

// Qt's message boxes, over the active window.
class TMessageBoxes : public TMessageService {
 public:
  TModalResult Show(std::string_view text, std::string_view caption, TMsgDlgType type,
                    TMsgDlgButtons buttons) override;
};

// Runs one command of a menu, button or drop. Qt lets no exception through its event loop, so
// an error no handler caught ends the command here with the general error message, and the
// program goes on in the state the command left.
template <typename Command>
void RunCommand(TMessageService& messages, Command&& command) {
  try {
    command();
  } catch (const std::exception& error) {
    messages.ShowError(error);
  }
}

// Connects a signal to a command run through RunCommand.
template <typename Sender, typename Signal, typename Command>
QMetaObject::Connection ConnectCommand(Sender* sender, Signal signal, QObject* context, TMessageService& messages,
                                       Command command) {
  return QObject::connect(sender, signal, context, [&messages, command] { RunCommand(messages, command); });
}

}  // namespace tidemark::gui
