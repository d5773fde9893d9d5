#pragma once

#include <stdexcept>
#include <string>

namespace tidemark {

// A file that cannot be read or written where the operation cannot go on without it; the
// text names the file.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tidemark
