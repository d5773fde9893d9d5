// Profile (INI) files: our own reader and writer with the semantics the program relies on.
// Section and key names are found without regard to letter case, and the first of two equal
// names wins. A value reads as written, without its surrounding blanks, quotes kept. Writing
// replaces an existing key in place, appends a new key at the end of its section and a new
// section at the end of the file; every other byte of the file stays as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tidemark {

// A write that the profile service refuses: "Unable to write to " and the file's name.
class EProfileWriteError : public std::runtime_error {
 public:
  explicit EProfileWriteError(std::string_view fileName);
};

// Where TIDEMARK.INI and VB.INI live: $TIDEMARK_HOME, else $XDG_CONFIG_HOME/tidemark-vb,
// else ~/.config/tidemark-vb.
std::filesystem::path SettingsDirectory();
// A profile name without a directory lies in the settings directory; any other is a host path.
std::filesystem::path ProfilePath(std::string_view name);

// A text without its leading and trailing blanks (spaces and tabs), as a value is read.
std::string_view TrimProfileBlanks(std::string_view text);

// An integer value: decimal with an optional minus, or hexadecimal after "0x" or "0X". Any
// other text, or a number beyond int, is not a number.
std::optional<int> ParseProfileInteger(std::string_view text);

// One profile file, loaded once, queried and changed in memory, saved in one replacement.
class TProfileFile {
 public:
  // A file that cannot be read counts as empty.
  explicit TProfileFile(std::string_view name);

  const std::string& Name() const { return name_; }
  const std::filesystem::path& Path() const { return path_; }

  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  std::optional<int> ReadInteger(std::string_view section, std::string_view key) const;

  // Names and values cannot hold line breaks, a section name no "]" and a key no "=":
  // std::invalid_argument, since the file could not read them back.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  // Replaces the file atomically, making its directory when missing. A read-only file, or one
  // that could not be read (saving would drop what it holds), is not replaced. Raises
  // EProfileWriteError when the file is not written.
  void Save() const;

 private:
  struct Line {
    std::string text;
    std::string_view eol;  // "\r\n", "\n", "\r", or empty for a last line without one
  };
  struct Section {
    std::vector<Line> lines;  // the "[name]" line first, except for the lines before any section
    std::unordered_map<std::string, std::size_t> keys;  // folded key -> line of its first entry
    std::size_t contentEnd = 0;  // after the last line that is neither blank nor a comment
  };

  void Parse(std::string_view bytes);
  void AddLine(std::string_view text, std::string_view eol);
  Line* LastLine();

  std::string name_;
  std::filesystem::path path_;
  std::vector<Section> sections_;  // sections_[0] holds the lines before the first section
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section
  std::string_view eol_ = "\n";  // what new lines end with: the file's own first line end
  bool unreadable_ = false;  // there is a file, but not one we could read: never replace it
};

}  // namespace tidemark
