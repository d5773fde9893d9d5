// Why a file named by a project line can or cannot be a module, each reason with its own words:
// a user told "not an ASCII file" about a file that is missing looks in the wrong place.
#pragma once

#include <string_view>

#include "platform/DosPath.h"

namespace tidemark {

enum class TModuleFileState { Text, Missing, Outside, NotRegular, Empty, Unreadable, NotText };

// The state of the file at dosPath as paths reads it: Outside when it lies outside every
// allowed root or on an unmapped drive.
TModuleFileState CheckModuleFile(const TDosPaths& paths, std::string_view dosPath);

// What follows the file's name in a message, ending in two blanks as the program's sentences
// do: " is not an ASCII file.  ", " does not exist.  ", ...
std::string_view ModuleFileProblem(TModuleFileState state);

}  // namespace tidemark
