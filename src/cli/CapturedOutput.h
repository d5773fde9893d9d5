// What one job prints for a module, standard output and standard error apart but in the order
// it was printed, taken away when the module is done and printed, when its turn comes, where
// one job would have printed it.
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

  struct TChunk {
    bool toErr = false;
    std::string text;
  };
  using TKept = std::vector<TChunk>;

  // What was written since the last time.
  TKept Take();
  // Writes what was kept to out and err in the order it came, flushing at each change of stream.
  static void Replay(const TKept& kept, std::FILE* out, std::FILE* err);

 private:
  struct TSide {
    TCapturedOutput* owner;
    bool toErr;
  };
  static ssize_t Write(void* side, const char* bytes, size_t size);

  TKept chunks_;
  TSide outSide_{this, false};
  TSide errSide_{this, true};
  std::FILE* out_;
  std::FILE* err_;
};

}  // namespace tidemark::cli
