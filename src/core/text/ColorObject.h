// Colours and the change mark of a line.
#pragma once

#include <cstdint>

namespace tidemark {

// Colours in the 0x00BBGGRR layout; a value with the top bit set names a system colour that the
// front end resolves from its palette.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clWindow = 0x80000005;  // system colour: window background

struct TColorObject {
  TColor FontColor = clBlack;
  TColor BackColor = clWindow;

  bool operator==(const TColorObject&) const = default;
};

inline TColorObject NewChangedMark() { return {clBlack, clYellow}; }
inline TColorObject NewUnchangedMark() { return {clBlack, clWindow}; }

}  // namespace tidemark
