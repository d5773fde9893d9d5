/*
 * Reads a file in blocks of 64 KiB and hands its lines to a callback in order. ReadViewerFile
 * feeds the blocks to a splitter, which keeps an unfinished line and a pending CR between calls,
 * so a line or a CR LF pair may straddle two blocks. Finish has to follow the last block.
 */
#include "view/BigTextFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/InOutError.h"

namespace tidemark::gui {

std::string ExpandTabs(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 8);
  for (char c : line) {
    if (c != '\t') {
      out += c;
      continue;
    }
    // With "ab" already out, p runs from 3 to 7 and adds five blanks, so the next character is the
    // 8th; with seven characters out, p starts at 8 and nothing is added.
    for (std::size_t p = out.size() + 1; p % 8 != 0; ++p) out += ' ';
  }
  return out;
}

namespace {

class TLineSplitter {
 public:
  explicit TLineSplitter(const std::function<void(std::string_view)>& addLine)
      : addLine_(addLine) {}

  void Feed(std::string_view block) {
    std::size_t start = 0;
    // The CR at the end of the previous block has already ended its line, so an LF here is its
    // second half and would otherwise give an extra empty line.
    if (afterCR_ && !block.empty() && block[0] == '\n') start = 1;
    afterCR_ = false;
    for (std::size_t i = start; i < block.size(); ++i) {
      const char c = block[i];
      if (c != '\n' && c != '\r') continue;
      Emit(block.substr(start, i - start));
      if (c == '\r') {
        if (i + 1 == block.size()) afterCR_ = true;
        else if (block[i + 1] == '\n') ++i;
      }
      start = i + 1;
    }
    carry_.append(block.substr(start));
  }

  // The last line has no line end; an empty rest after a line end is no line.
  void Finish() {
    if (!carry_.empty()) Emit({});
  }

 private:
  void Emit(std::string_view tail) {
    std::string_view line = tail;
    if (!carry_.empty()) {
      carry_.append(tail);
      line = carry_;
    }
    std::string expanded;
    if (line.find('\t') != std::string_view::npos) {
      expanded = ExpandTabs(line);
      line = expanded;
    }
    line = line.substr(0, line.find('\0'));
    addLine_(line);
    // The view passed on may point into carry_, so this is emptied only after the callback
    // returns; a callback must copy what it wants to keep.
    carry_.clear();
  }

  const std::function<void(std::string_view)>& addLine_;
  std::string carry_;
  bool afterCR_ = false;
};

EInOutError ReadError(const std::filesystem::path& path, int error) {
  return EInOutError("Unable to read " + path.string() + ": " +
                     std::generic_category().message(error));
}

struct TFileCloser {
  int fd;
  ~TFileCloser() { ::close(fd); }
};

}  // namespace

void ReadViewerFile(const std::filesystem::path& path,
                    const std::function<void(std::string_view)>& addLine) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ReadError(path, errno);
  const TFileCloser closer{fd};
  TLineSplitter splitter(addLine);
  std::string block(1 << 16, '\0');
  for (;;) {
    const ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ReadError(path, errno);
    if (n == 0) break;
    splitter.Feed(std::string_view(block.data(), std::size_t(n)));
  }
  splitter.Finish();
}

std::size_t ViewerFileSize(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : std::size_t(size);
}

}  // namespace tidemark::gui
