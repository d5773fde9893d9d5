#pragma once

#include <cstdint>

namespace tidemark {

// Kinds of project entry; the formatter sees only VB_FORM and VB_MODULE.
enum TModuleKind : std::uint8_t { VB_FORM = 0, VB_MODULE = 1, VB_VBX = 2, VB_MDIMASTER = 3, VB_MDICHILD = 4 };

}  // namespace tidemark
