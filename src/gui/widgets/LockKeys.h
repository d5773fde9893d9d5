// The toggle state of the lock keys, read from the X server the program runs on. Without one
// (the offscreen platform, Wayland) every lock reads as off.
#pragma once

namespace tidemark::gui {

inline constexpr int kNumLock = 1;
inline constexpr int kCapsLock = 2;
inline constexpr int kScrollLock = 4;

// The locks that are on, as a sum of the values above.
int ReadLockKeys();

}  // namespace tidemark::gui
