// What the module windows need of the program: its message boxes, the hourglass, and the
// "Processing..." banner of the Diff command.
#pragma once

#include "app/MessageService.h"
#include "platform/Host.h"

namespace tidemark::gui {

class TfrmStaticProcessing;

struct TViewServices {
  TMessageService& Messages;
  THost& Host;
  TfrmStaticProcessing& Banner;
};

}  // namespace tidemark::gui
