#include "project/SourceMgt.h"

#include "platform/FileOps.h"
#include "project/TextFile.h"

namespace tidemark {

std::string TSourceMgt::LinePath(std::string_view line) const {
  // With ProjectDir "C:\VB\", the line "A.BAS" gives "C:\VB\A.BAS".
  if (line.find(":\\") != std::string_view::npos) return std::string(line);
  return ProjectDir + std::string(line);
}

bool TSourceMgt::LoadText(TVBModule& module) const {
  if (module.TextLoaded) return module.TextAvailable;
  std::optional<std::string> bytes;
  if (const auto path = Paths.ForReading(module.SourcePath)) bytes = ReadWholeFile(*path);
  // The file may have changed since the project was read; its binary form is no text to style.
  if (bytes && !IsTextBytes(*bytes)) bytes.reset();
  module.TextAvailable = bytes.has_value();
  module.Text = bytes ? TModuleText(std::move(*bytes)) : TModuleText::OneLine("NOT AVAILABLE");
  module.TextLoaded = true;
  return module.TextAvailable;
}

void TSourceMgt::UnloadText(TVBModule& module) {
  if (!module.TextLoaded) return;
  module.Text = TModuleText();
  module.TextLoaded = false;
  module.TextAvailable = false;
}

}  // namespace tidemark
