#pragma once

#include <filesystem>

namespace tidemark {

// Rewrites a copied project file in place so that it names the styled copies: a module line
// with a directory becomes its bare file name; libraries (".DLL"), custom controls (".VBX",
// ".OCX") and setting lines stay as they are. Every line ends with CR LF. Raises EInOutError
// when the file cannot be read or is read-only or cannot be replaced.
void FlattenProjectFile(const std::filesystem::path& path);

}  // namespace tidemark
