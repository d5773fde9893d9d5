#include <utility>

#include "formatter/VBSrcFmt.h"

namespace tidemark {

int TVBSrcFormatter::FormatPasses(const std::vector<std::string>& source, std::string_view fileName) {
  TLines input;
  input.reserve(source.size());
  for (const auto& line : source) input.push_back(TLine{line, NewUnchangedMark()});

  ModuleName = fileName;
  int passes = 0;
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 2 && !Rewritten) break;
    if (pass > 0) input = std::exchange(OutputLines, {});
    OutputLines.clear();
    Rewritten = false;
    Host.SetProgressLabel(std::string(fileName) + " (Pass " + std::to_string(pass + 1) + ")");
    Host.SetProgress(0);
    FormatModule(input, pass);
    ++passes;
    if (Run.RunCancelled) break;
  }
  return passes;
}

}  // namespace tidemark
