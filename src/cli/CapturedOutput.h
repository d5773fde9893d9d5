// What one job prints for a module, standard output and standard error apart but in the order
// it was printed, kept until the module's turn comes and then printed where one job would
// have printed it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tidemark::cli {

class TCapturedOutput {
 public:
  TCapturedOutput();
  ~TCapturedOutput();
  TCapturedOutput(const TCapturedOutput&) = delete;
  TCapturedOutput& operator=(const TCapturedOutput&) = delete;

  // Streams that keep what is written to them, unbuffered, so that the order between them holds.
  std::FILE* Out() const { return out_; }
  std::FILE* Err() const { return err_; }

  // Writes everything kept to out and err in the order it came, flushing at each change of
  // stream, and forgets it.
  void Replay(std::FILE* out, std::FILE* err);

 private:
  struct TChunk {
    bool toErr = false;
    std::string text;
  };
  struct TSide {
    TCapturedOutput* owner;
    bool toErr;
  };
  static ssize_t Write(void* side, const char* bytes, size_t size);

  std::vector<TChunk> chunks_;
  TSide outSide_{this, false};
  TSide errSide_{this, true};
  std::FILE* out_;
  std::FILE* err_;
};

}  // namespace tidemark::cli
