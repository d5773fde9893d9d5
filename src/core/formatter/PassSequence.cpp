#include <utility>

#include "formatter/VBSrcFmt.h"

namespace tidemark {

int TVBSrcFormatter::FormatPasses(const std::vector<std::string>& source, std::string_view fileName) {
  const std::vector<std::string_view> views(source.begin(), source.end());
  return FormatPasses(views, fileName);
}

int TVBSrcFormatter::FormatPasses(std::span<const std::string_view> source, std::string_view fileName) {
  TLines input;

  ModuleName = fileName;
  Known.End(0, false, false);
  int passes = 0;
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 2 && !Rewritten) break;
    // The previous pass's output is this one's input; its list's storage takes the output.
    if (pass > 0) std::swap(input, OutputLines);
    OutputLines.clear();
    Rewritten = false;
    Host.SetProgressLabel(std::string(fileName) + " (Pass " + std::to_string(pass + 1) + ")");
    Host.SetProgress(0);
    // Pass 0 reads the source's texts without a copy and takes none of them: the headers look
    // back at the lines before the current one.
    if (pass == 0) {
      FormatLines(TInputLines(source), nullptr, pass, true);
    } else {
      FormatLines(TInputLines(input), &input, pass, true);
    }
    ++passes;
    if (Run.RunCancelled) break;
  }
  // What the last pass learnt serves no later module: the storage is kept for the next one, but
  // not a long module's, which would be held while its lines are counted and written.
  constexpr std::size_t kKeptLines = std::size_t{1} << 14;
  if (OutputLines.size() > kKeptLines) Known = TKnownLines();
  return passes;
}

}  // namespace tidemark
