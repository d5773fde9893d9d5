/*
 * Turns project lines into paths and loads or drops the text of the current module, with
 * TextLoaded guarding against a second read.
 */
#include "project/SourceMgt.h"

#include "platform/FileOps.h"
#include "platform/TextLines.h"

namespace tidemark {

std::string TSourceMgt::LinePath(std::string_view line) const {
  // With ProjectDir "C:\VB\", the line "A.BAS" gives "C:\VB\A.BAS".
  if (line.find(":\\") != std::string_view::npos) return std::string(line);
  return ProjectDir + std::string(line);
}

bool TSourceMgt::LoadCurrentText() {
  if (Current == nullptr) return false;
  // A failed load counts as loaded too, so the file is not tried again until UnloadCurrentText.
  if (Current->TextLoaded) return Current->TextAvailable;
  TLines text;
  std::optional<std::string> bytes;
  if (const auto path = Paths.ForReading(Current->SourcePath)) bytes = ReadWholeFile(*path);
  if (bytes) {
    for (std::string& line : SplitLines(*bytes)) text.push_back(TLine{std::move(line), NewUnchangedMark()});
  } else {
    text.push_back(TLine{"NOT AVAILABLE", NewUnchangedMark()});
  }
  Current->Text = std::move(text);
  Current->TextLoaded = true;
  Current->TextAvailable = bytes.has_value();
  return Current->TextAvailable;
}

void TSourceMgt::UnloadCurrentText() {
  if (Current == nullptr || !Current->TextLoaded) return;
  // Swapping hands the lines to a temporary that destroys them at once.
  TLines().swap(Current->Text);
  Current->TextLoaded = false;
  Current->TextAvailable = false;
}

}  // namespace tidemark
