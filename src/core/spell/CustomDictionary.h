// The custom dictionary: a plain word list in the settings directory, one word a line in
// UTF-8, that a user may edit by hand. A line that is not a word is kept as it is, unused.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tidemark {

class TCustomDictionary {
 public:
  // A missing file is an empty list; one that exists but cannot be read is never replaced.
  explicit TCustomDictionary(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  // The words, as Windows-1252 bytes, in the order of the file.
  std::vector<std::string> Words() const;
  // Lines that are neither words nor empty.
  int NotWords() const { return notWords_; }
  // False when the file exists but could not be read: its words are not used.
  bool Readable() const { return readable_; }

  // Each replaces the file atomically and returns the error that stopped it, or none.
  std::error_code Add(std::string_view word);
  std::error_code Remove(std::string_view word);

 private:
  std::error_code Save() const;

  std::filesystem::path path_;
  std::vector<std::string> lines_;  // as read, without their line ends
  bool readable_ = true;
  int notWords_ = 0;
};

// word is one word of the dictionary's kind: letters, digits and apostrophes, nothing else.
bool IsDictionaryWord(std::string_view word);

}  // namespace tidemark
