/*
 * Looks up three keyboard indicators by name on the X server and packs the answers into one bit
 * mask; without an application, an X11 interface or a display it returns 0 before any X call.
 */
#include "widgets/LockKeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tidemark::gui {

namespace {

bool IndicatorOn(Display* display, const char* name) {
  const Atom atom = XInternAtom(display, name, True);  // only an indicator the server knows
  if (atom == None) return false;
  Bool on = False;
  // A failed query counts as off, so on is read only after the call has succeeded.
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
  return on != False;
}

}  // namespace

int ReadLockKeys() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (display == nullptr) return 0;
  return (IndicatorOn(display, "Num Lock") ? kNumLock : 0) |
         (IndicatorOn(display, "Caps Lock") ? kCapsLock : 0) |
         (IndicatorOn(display, "Scroll Lock") ? kScrollLock : 0);
}

}  // namespace tidemark::gui
