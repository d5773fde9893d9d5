#pragma once

#include <CLI/CLI.hpp>

namespace tidemark::cli {

// tidemark-vb format PROJECT.MAK, check PROJECT.MAK|FILE..., diff PROJECT.MAK|FILE...
void AddProjectCommands(CLI::App& app, int& exitCode);

}  // namespace tidemark::cli
