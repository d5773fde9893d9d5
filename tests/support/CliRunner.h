// Runs the tidemark-vb program as a user would, for end-to-end tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tidemark::test {

struct CliResult {
  int exitCode = -1;
  std::string out;  // standard output, bytes as written
  std::string err;  // standard error
};

// Runs tidemark-vb with args in directory cwd (when not empty), with TIDEMARK_HOME set to home
// (the settings directory) and input fed to standard input.
CliResult RunCli(const std::vector<std::string>& args, const std::filesystem::path& home,
                 const std::string& input = {}, const std::filesystem::path& cwd = {});

}  // namespace tidemark::test
