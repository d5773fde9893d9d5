#pragma once

#include <cstdint>
#include <string_view>

namespace tidemark {

// Kinds of project entry; the formatter sees only VB_FORM and VB_MODULE.
enum TModuleKind : std::uint8_t { VB_FORM = 0, VB_MODULE = 1, VB_VBX = 2, VB_MDIMASTER = 3, VB_MDICHILD = 4 };

// The kind of a module file by its extension («.FRM», in any letter case, is a form).
TModuleKind KindOfExtension(std::string_view extension);

}  // namespace tidemark
