#pragma once

namespace tidemark {

// TabStops of section "Visual Basic" in VB.INI of the settings directory; 4 when the key is
// missing or its value is not a width from 1 to 32.
int ReadTabWidth();

}  // namespace tidemark
