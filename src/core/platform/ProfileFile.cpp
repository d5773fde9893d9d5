/*
 * Keeps a profile file in memory as its original lines, grouped by section, so that a save can
 * write the untouched ones back byte for byte. The constructor loads the file and Parse cuts it at
 * CR, LF or CR LF; AddLine then files each line under the current section and indexes section and
 * key names in folded case. Reads go through those indexes. WriteString edits the lines and keeps
 * the indexes in step, and nothing reaches the disk until Save joins the lines again. A failed
 * load sets unreadable_, which leaves the object usable but makes Save refuse.
 */
#include "platform/ProfileFile.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>

#include "platform/AtomicFile.h"
#include "text/CaseBlind.h"

namespace tidemark {
namespace fs = std::filesystem;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Section and key names as an index finds them in any letter case.
std::string Fold(std::string_view s) { return UpperCase(s); }

// An unset variable and an empty one both come back empty, so callers need only one test.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A new line ends as the file's first line does, unless that puts a lone CR directly in front of
// a LF (after a lone CR when the new line is empty, or before an empty line ending in LF): the
// two would read back as one line end, and an empty line would vanish.
std::string_view NewLineEnd(std::string_view fileEol, bool emptyAfterCR, bool beforeEmptyLF) {
  return (emptyAfterCR && fileEol == "\n") || (beforeEmptyLF && fileEol == "\r") ? "\r\n" : fileEol;
}

}  // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

EProfileWriteError::EProfileWriteError(std::string_view fileName)
    : std::runtime_error("Unable to write to " + std::string(fileName)) {}

fs::path SettingsDirectory() {
  // This directory is taken as it stands, without the "tidemark-vb" that the other two choices
  // append.
  if (const auto home = Environment("TIDEMARK_HOME"); !home.empty()) return fs::path(home);
  // A relative XDG_CONFIG_HOME is invalid by its own rules and is ignored.
  if (const fs::path xdg(Environment("XDG_CONFIG_HOME")); xdg.is_absolute()) return xdg / "tidemark-vb";
  std::string_view home = Environment("HOME");
  if (home.empty()) {
    // With HOME unset or empty, the home directory comes from the password entry of the real user
    // id.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) home = user->pw_dir;
  }
  return fs::path(home) / ".config" / "tidemark-vb";
}

fs::path ProfilePath(std::string_view name) {
  const fs::path path(name);
  // "VB.INI" goes to the settings directory, while "./VB.INI" has a parent path and stays relative
  // to the current directory.
  return path.has_parent_path() ? path : SettingsDirectory() / path;
}

std::optional<int> ParseProfileInteger(std::string_view text) {
  int base = 10;
  // "0x1F" gives 31. A bare "0x" is too short for this branch and fails below as decimal, where
  // parsing stops at the "x".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
    // from_chars would take a sign here too.
    if (!std::isxdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  }
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  // Stopping early is a failure too, so "12 px" gives no number rather than 12.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

TProfileFile::TProfileFile(std::string_view name) : name_(name), path_(ProfilePath(name)) {
  // AddLine puts a line into sections_.back(), so a section has to exist before the first header
  // is met.
  sections_.emplace_back();
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (!fs::exists(status)) return;  // no file yet: empty, and Save creates it
  std::ifstream in;
  if (fs::is_regular_file(status)) in.open(path_, std::ios::binary);
  std::string bytes;
  char buffer[16384];
  // The last read usually comes up short and fails, yet gcount still tells what it got: a file of
  // 20000 bytes arrives as 16384 and then 3616.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  // A stream that was never opened has not reached its end either, so a directory or a pipe is
  // marked unreadable here along with a file whose reading broke off.
  if (!in.eof() || in.bad()) {
    unreadable_ = true;
    return;
  }
  Parse(bytes);
}

void TProfileFile::Parse(std::string_view bytes) {
  bool eolSeen = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      AddLine(bytes.substr(pos), "");
      break;
    }
    std::size_t next = end + 1;
    // The line ends are views of string literals, not of bytes, which is gone once the constructor
    // returns.
    std::string_view eol = bytes[end] == '\n' ? "\n" : "\r";
    if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') {
      ++next;
      eol = "\r\n";
    }
    if (!eolSeen) {
      eol_ = eol;
      eolSeen = true;
    }
    AddLine(bytes.substr(pos, end - pos), eol);
    pos = next;
  }
}

void TProfileFile::AddLine(std::string_view text, std::string_view eol) {
  const std::string_view trimmed = TrimProfileBlanks(text);
  if (!trimmed.empty() && trimmed.front() == '[') {
    std::string_view name = trimmed.substr(1);
    // Without a "]" the name runs to the end of the line; text after a "]" is ignored for the name
    // but stays in the stored line.
    name = TrimProfileBlanks(name.substr(0, name.find(']')));
    sections_.emplace_back();
    // emplace leaves an existing entry alone, so a repeated section keeps its lines for Save but
    // is never found by name.
    sectionIndex_.emplace(Fold(name), sections_.size() - 1);
    sections_.back().lines.push_back({std::string(text), eol});
    sections_.back().contentEnd = 1;
    return;
  }
  Section& section = sections_.back();
  section.lines.push_back({std::string(text), eol});
  if (trimmed.empty() || trimmed.front() == ';') return;
  // A line without "=" counts as content although it gets no key, so new keys are put after it.
  section.contentEnd = section.lines.size();
  if (const std::size_t eq = trimmed.find('='); eq != std::string_view::npos) {
    const std::string_view key = TrimProfileBlanks(trimmed.substr(0, eq));
    if (!key.empty()) section.keys.emplace(Fold(key), section.lines.size() - 1);
  }
}

TProfileFile::Line* TProfileFile::LastLine() {
  // Sections after the first hold at least their header, so null means that the file has no lines
  // at all.
  for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
    if (!it->lines.empty()) return &it->lines.back();
  }
  return nullptr;
}

std::optional<std::string> TProfileFile::ReadString(std::string_view section,
                                                    std::string_view key) const {
  const auto found = sectionIndex_.find(Fold(TrimProfileBlanks(section)));
  if (found == sectionIndex_.end()) return std::nullopt;
  const Section& s = sections_[found->second];
  const auto entry = s.keys.find(Fold(TrimProfileBlanks(key)));
  if (entry == s.keys.end()) return std::nullopt;
  // Only lines with an "=" are indexed, so the find succeeds. The first "=" splits the line:
  // "a=b=c" reads as "b=c", and "a=" as an empty string, not as a missing key.
  const std::string_view text = s.lines[entry->second].text;
  return std::string(TrimProfileBlanks(text.substr(text.find('=') + 1)));
}

std::optional<int> TProfileFile::ReadInteger(std::string_view section, std::string_view key) const {
  const auto text = ReadString(section, key);
  return text ? ParseProfileInteger(*text) : std::nullopt;
}

void TProfileFile::WriteString(std::string_view section, std::string_view key,
                               std::string_view value) {
  section = TrimProfileBlanks(section);
  key = TrimProfileBlanks(key);
  // Checked before anything changes, so a refused entry leaves the file in memory as it was. A key
  // starting with "[" or ";" would read back as a header or a comment.
  if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
      HasLineBreak(value) || section.find(']') != std::string_view::npos ||
      key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';') {
    throw std::invalid_argument("Not a profile entry: [" + std::string(section) + "] " +
                                std::string(key));
  }

  auto found = sectionIndex_.find(Fold(section));
  if (found == sectionIndex_.end()) {
    if (Line* last = LastLine()) {
      if (last->eol.empty()) last->eol = eol_;
      // A blank line between sections, as a person editing the file would leave one.
      if (!TrimProfileBlanks(last->text).empty()) {
        sections_.back().lines.push_back({"", NewLineEnd(eol_, last->eol == "\r", false)});
      }
    }
    sections_.emplace_back();
    std::string header = "[";
    header.append(section).append("]");
    sections_.back().lines.push_back({std::move(header), eol_});
    sections_.back().contentEnd = 1;
    found = sectionIndex_.emplace(Fold(section), sections_.size() - 1).first;
  }

  // The index never refers to sections_[0], so the section has a header and contentEnd is at least
  // 1, which the lookup of the line before the new entry needs.
  Section& s = sections_[found->second];
  if (const auto entry = s.keys.find(Fold(key)); entry != s.keys.end()) {
    // Keep the key as written and the blanks around its "=".
    std::string& text = s.lines[entry->second].text;
    std::size_t valueStart = text.find('=') + 1;
    while (valueStart < text.size() && IsBlank(text[valueStart])) ++valueStart;
    // Everything from the old value to the end of the line goes, trailing blanks included: "Path =
    // old " set to "new" becomes "Path = new".
    text.replace(valueStart, std::string::npos, value);
    return;
  }
  // Only the last line of the file can lack a line end.
  Line& before = s.lines[s.contentEnd - 1];
  if (before.eol.empty()) before.eol = eol_;
  std::string entry(key);
  entry.append("=").append(value);
  const bool beforeEmptyLF = s.contentEnd < s.lines.size() && s.lines[s.contentEnd].text.empty() &&
                             s.lines[s.contentEnd].eol == "\n";
  // Goes in ahead of the section's trailing blanks and comments. Only those lines move, and none
  // of them is indexed, so the line numbers in keys stay right.
  s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(s.contentEnd),
                 {std::move(entry), NewLineEnd(eol_, false, beforeEmptyLF)});
  // contentEnd is still the new line's own index here; it may move on only after the key is
  // recorded.
  s.keys.emplace(Fold(key), s.contentEnd);
  ++s.contentEnd;
}

void TProfileFile::Save() const {
  std::error_code statusError;
  const fs::file_status status = fs::symlink_status(path_, statusError);
  const bool readOnly = fs::is_regular_file(status) &&
                        (status.permissions() & fs::perms::owner_write) == fs::perms::none;
  if (unreadable_ || readOnly) throw EProfileWriteError(name_);

  std::string bytes;
  for (const Section& section : sections_) {
    for (const Line& line : section.lines) {
      bytes += line.text;
      bytes += line.eol;
    }
  }
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  // When the directory cannot be made, the write is not tried.
  if (ec || WriteFileAtomically(path_, bytes)) throw EProfileWriteError(name_);
}

}  // namespace tidemark
