// File operations shared by the processing run and the output step.
#pragma once

#include <string>
#include <string_view>

namespace tidemark {

// dir + "\" (unless dir already ends with one) + name; an empty dir gives "\" + name.
std::string JoinPath(std::string_view dir, std::string_view name);
// True when the directory exists afterwards; missing parents are created too. Raises nothing.
bool EnsureDirectory(std::string_view path);

}  // namespace tidemark
