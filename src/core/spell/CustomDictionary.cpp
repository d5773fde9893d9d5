#include "spell/CustomDictionary.h"

#include <optional>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/FileOps.h"
#include "spell/SpellWords.h"
#include "spell/Win1252.h"

namespace tidemark {

namespace {

std::optional<std::string> WordOfLine(std::string_view line) {
  auto word = Utf8ToWin1252(line);
  if (!word || !IsDictionaryWord(*word)) return std::nullopt;
  return word;
}

}  // namespace

bool IsDictionaryWord(std::string_view word) {
  const auto found = NextWord(word, 0, TWordRules{});
  return found && found->Start == 0 && found->Length == word.size();
}

TCustomDictionary::TCustomDictionary(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  const auto bytes = ReadWholeFile(path_);
  if (!bytes) {
    readable_ = false;
    return;
  }
  std::size_t start = 0;
  while (start < bytes->size()) {
    std::size_t end = bytes->find('\n', start);
    if (end == std::string::npos) end = bytes->size();
    std::string line = bytes->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && !WordOfLine(line)) ++notWords_;
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

std::vector<std::string> TCustomDictionary::Words() const {
  std::vector<std::string> words;
  for (const auto& line : lines_) {
    if (auto word = WordOfLine(line)) words.push_back(std::move(*word));
  }
  return words;
}

std::error_code TCustomDictionary::Add(std::string_view word) {
  lines_.push_back(Win1252ToUtf8(word));
  return Save();
}

std::error_code TCustomDictionary::Remove(std::string_view word) {
  std::erase_if(lines_, [&](const std::string& line) { return WordOfLine(line) == word; });
  return Save();
}

std::error_code TCustomDictionary::Save() const {
  // Replacing a file that could not be read would drop what it holds.
  if (!readable_) return std::make_error_code(std::errc::permission_denied);
  if (!EnsureDirectory(path_.parent_path().string())) return std::make_error_code(std::errc::no_such_file_or_directory);
  std::string bytes;
  for (const auto& line : lines_) bytes += line + '\n';
  return WriteFileAtomically(path_, bytes);
}

}  // namespace tidemark
