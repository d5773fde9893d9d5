#include "project/SourceMgt.h"

#include "platform/FileOps.h"
#include "platform/TextLines.h"
#include "project/TextFile.h"

namespace tidemark {

std::string TSourceMgt::LinePath(std::string_view line) const {
  if (line.find(":\\") != std::string_view::npos) return std::string(line);
  return ProjectDir + std::string(line);
}

bool TSourceMgt::LoadText(TVBModule& module) const {
  if (module.TextLoaded) return module.TextAvailable;
  TLines text;
  std::optional<std::string> bytes;
  if (const auto path = Paths.ForReading(module.SourcePath)) bytes = ReadWholeFile(*path);
  // The file may have changed since the project was read; its binary form is no text to style.
  if (bytes && !IsTextBytes(*bytes)) bytes.reset();
  module.LineEndsCRLF = bytes && EndsEveryLineCRLF(*bytes);
  if (bytes) {
    for (std::string& line : SplitLines(*bytes)) text.push_back(TLine{std::move(line), NewUnchangedMark()});
  } else {
    text.push_back(TLine{"NOT AVAILABLE", NewUnchangedMark()});
  }
  module.Text = std::move(text);
  module.TextLoaded = true;
  module.TextAvailable = bytes.has_value();
  return module.TextAvailable;
}

void TSourceMgt::UnloadText(TVBModule& module) {
  if (!module.TextLoaded) return;
  TLines().swap(module.Text);
  module.TextLoaded = false;
  module.TextAvailable = false;
}

}  // namespace tidemark
