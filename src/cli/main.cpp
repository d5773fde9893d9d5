// tidemark-vb: the command line over the core, for scripts, editors and CI.
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "CliError.h"
#include "FormatFileCommand.h"
#include "ProjectCommands.h"

int main(int argc, char** argv) {
  using namespace tidemark::cli;
  CLI::App app{"Tidemark/VB restyles the source code of Visual Basic projects.", "tidemark-vb"};
  app.set_version_flag("--version", std::string("tidemark-vb ") + TIDEMARK_VERSION);
  app.require_subcommand(1);
  // The commands take this by reference, and CLI11 runs subcommand callbacks inside parse, so it
  // must outlive that call. It is returned only when nothing was thrown.
  int exitCode = kExitDone;
  AddFormatFileCommand(app, exitCode);
  AddProjectCommands(app, exitCode);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests are also ParseErrors in CLI11, so they are caught ahead of it and
    // keep its success code.
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; CLI11's own error number is dropped.
    app.exit(e);
    return kExitBadInput;
  } catch (const ECliError& e) {
    std::fprintf(stderr, "tidemark-vb: %s\n", e.what());
    return e.code();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tidemark-vb: %s\n", e.what());
    return kExitBadInput;
  }
  return exitCode;
}
