#pragma once

#include <CLI/CLI.hpp>

namespace tidemark::cli {

// tidemark-vb format-file [FILE|-]: one module, styled, to standard output.
void AddFormatFileCommand(CLI::App& app, int& exitCode);

}  // namespace tidemark::cli
