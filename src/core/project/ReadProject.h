// Reading a project file into a new project, with the messages and the question the user sees.
#pragma once

#include <memory>
#include <string_view>

#include "platform/DosPath.h"
#include "platform/Host.h"
#include "project/SourceMgt.h"

namespace tidemark {

// The project of the project file at path (a host path or one with a mapped drive), holding at
// least one module; none when the file is refused, the user cancels or no module was found,
// each told to the user here. The gauge gets the number of lines and, after each line, the
// number handled so far. The drives are those the section Drives of TIDEMARK.INI maps. With
// more than one job the module files are looked at on that many threads before the lines are
// taken in their order; what the user is told and asked stays the same.
// Kept, the lookups stay cached in the project (TSourceMgt::KeptLookups).
enum class TLookupsAfterReading { Dropped, Kept };
std::unique_ptr<TSourceMgt> ReadProject(std::string_view path, THost& host, unsigned jobs = 1,
                                        TLookupsAfterReading lookups = TLookupsAfterReading::Dropped);
// The same with the given drives.
std::unique_ptr<TSourceMgt> ReadProject(std::string_view path, THost& host, TDriveMap drives, unsigned jobs = 1,
                                        TLookupsAfterReading lookups = TLookupsAfterReading::Dropped);

}  // namespace tidemark
