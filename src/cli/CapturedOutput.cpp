/*
 * Two stdio streams feed one list of chunks through a shared write callback, so text sent to
 * either stays in memory in print order until Take empties the list and Replay prints it.
 */
#include "CapturedOutput.h"

#include <stdexcept>
#include <utility>

namespace tidemark::cli {

namespace {

std::FILE* OpenKept(void* side, cookie_write_function_t* write) {
  std::FILE* stream = fopencookie(side, "w", cookie_io_functions_t{nullptr, write, nullptr, nullptr});
  if (!stream) throw std::runtime_error("Unable to keep a job's output");
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return stream;
}

}  // namespace

TCapturedOutput::TCapturedOutput() : out_(OpenKept(&outSide_, Write)), err_(OpenKept(&errSide_, Write)) {}

// Members outlive this body, so a callback made while closing still finds chunks_.
TCapturedOutput::~TCapturedOutput() {
  std::fclose(out_);
  std::fclose(err_);
}

ssize_t TCapturedOutput::Write(void* side, const char* bytes, size_t size) {
  const TSide& s = *static_cast<TSide*>(side);
  std::vector<TChunk>& chunks = s.owner->chunks_;
  // A chunk grows until the other stream writes: "a" and "b" to out, then "c" to err, give "ab"
  // and "c".
  if (chunks.empty() || chunks.back().toErr != s.toErr) chunks.push_back(TChunk{s.toErr, {}});
  chunks.back().text.append(bytes, size);
  return static_cast<ssize_t>(size);
}

TCapturedOutput::TKept TCapturedOutput::Take() { return std::exchange(chunks_, {}); }

void TCapturedOutput::Replay(const TKept& kept, std::FILE* out, std::FILE* err) {
  for (const TChunk& chunk : kept) {
    std::FILE* to = chunk.toErr ? err : out;
    std::fwrite(chunk.text.data(), 1, chunk.text.size(), to);
    std::fflush(to);
  }
}

}  // namespace tidemark::cli
