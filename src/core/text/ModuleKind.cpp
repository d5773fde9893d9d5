/*
 * Maps a file extension to a module kind, with VB_MODULE for anything but .FRM.
 */
#include "text/ModuleKind.h"

#include "text/CaseBlind.h"

namespace tidemark {

TModuleKind KindOfExtension(std::string_view extension) { return SameText(extension, ".FRM") ? VB_FORM : VB_MODULE; }

}  // namespace tidemark
