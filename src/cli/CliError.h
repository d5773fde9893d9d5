// The one way the command line reports a failure: a message with the program's own text and
// the exit code it ends with. main prints it; nothing else decides the exit status.
#pragma once

#include <stdexcept>
#include <string>

namespace tidemark::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitChanges = 1;
inline constexpr int kExitBadInput = 2;

class ECliError : public std::runtime_error {
 public:
  explicit ECliError(const std::string& message, int code = kExitBadInput)
      : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace tidemark::cli
