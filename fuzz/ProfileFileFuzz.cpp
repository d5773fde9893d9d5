// The profile file's round trip over arbitrary files. The input's first byte n gives the length
// of the write request that follows it; the rest of the input is the file. A request whose first
// byte is odd names an entry of the file (its next two bytes pick a section header line and a
// key line, upper-cased when the first byte has bit 1 set; the rest is the value); otherwise it holds section, key and value separated by NULs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "TestSupport.h"
#include "platform/ProfileFile.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using fuzz::Require;

struct TFileLine {
  std::string_view text;
  std::string_view eol;
};

// The checks' own reading of the file: CR LF, LF and a lone CR end a line.
std::vector<TFileLine> ReadLines(std::string_view bytes) {
  std::vector<TFileLine> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back({bytes.substr(pos), {}});
      break;
    }
    const std::size_t eolSize = bytes.substr(end, 2) == "\r\n" ? 2 : 1;
    lines.push_back({bytes.substr(pos, end - pos), bytes.substr(end, eolSize)});
    pos = end + eolSize;
  }
  return lines;
}

std::string Fold(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct TRequest {
  std::string section;
  std::string key;
  std::string value;
};

// The section names and keys the file holds as the checks read it, for picking and comparing.
struct TNames {
  std::vector<std::string> sections;
  std::vector<std::string> keys;
};

TNames NamesOf(const std::vector<TFileLine>& lines) {
  TNames names;
  for (const TFileLine& line : lines) {
    const std::string_view t = TrimProfileBlanks(line.text);
    if (t.starts_with('[')) {
      names.sections.emplace_back(TrimProfileBlanks(t.substr(1, t.find(']') - 1)));
    } else if (const std::size_t eq = t.find('='); eq != std::string_view::npos && !t.starts_with(';')) {
      names.keys.emplace_back(TrimProfileBlanks(t.substr(0, eq)));
    }
  }
  return names;
}

TRequest ReadRequest(std::string_view request, const TNames& names) {
  TRequest r;
  if (!request.empty() && (request[0] & 1) != 0) {
    const auto pick = [&](const std::vector<std::string>& from, std::size_t at) {
      return from.empty() || at >= request.size() ? std::string("S")
                                                  : from[static_cast<unsigned char>(request[at]) % from.size()];
    };
    r.section = pick(names.sections, 1);
    r.key = pick(names.keys, 2);
    if ((request[0] & 2) != 0) {
      // The same names in another letter case.
      for (std::string* name : {&r.section, &r.key}) {
        for (char& c : *name) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      }
    }
    r.value = std::string(request.substr(std::min<std::size_t>(3, request.size())));
    return r;
  }
  request.remove_prefix(std::min<std::size_t>(1, request.size()));
  const std::size_t first = request.find('\0');
  r.section = std::string(request.substr(0, first));
  if (first == std::string_view::npos) return r;
  request.remove_prefix(first + 1);
  const std::size_t second = request.find('\0');
  r.key = std::string(request.substr(0, second));
  if (second != std::string_view::npos) r.value = std::string(request.substr(second + 1));
  return r;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool Writable(const TRequest& r) {
  const std::string_view section = TrimProfileBlanks(r.section);
  const std::string_view key = TrimProfileBlanks(r.key);
  return !section.empty() && !key.empty() && !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(r.value) &&
         section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos &&
         key.front() != '[' && key.front() != ';';
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool IsEol(std::string_view eol) { return eol == "\r\n" || eol == "\n" || eol == "\r"; }

// The saved file is the old one with the written entry's line replaced, or with up to three
// lines added (a blank line, the section's header, the entry); no other line changes, except
// that the old last line gets a line end when something follows it.
void CheckSavedLines(std::string_view before, std::string_view after, const TRequest& r) {
  const std::vector<TFileLine> in = ReadLines(before);
  const std::vector<TFileLine> out = ReadLines(after);
  const std::string section(TrimProfileBlanks(r.section));
  const std::string key(TrimProfileBlanks(r.key));
  const auto sameLine = [&](std::size_t i, std::size_t o) {
    if (in[i].text != out[o].text) return false;
    if (in[i].eol == out[o].eol) return true;
    return i + 1 == in.size() && in[i].eol.empty() && IsEol(out[o].eol);
  };
  std::size_t prefix = 0;
  while (prefix < in.size() && prefix < out.size() && sameLine(prefix, prefix)) ++prefix;
  std::size_t suffix = 0;
  while (suffix < in.size() - prefix && suffix < out.size() - prefix &&
         sameLine(in.size() - 1 - suffix, out.size() - 1 - suffix)) {
    ++suffix;
  }
  const std::size_t removed = in.size() - prefix - suffix;
  const std::size_t added = out.size() - prefix - suffix;
  Require(removed <= 1 && added <= 3 && (removed == 0 || added == 1), "writing one entry changes one line or adds a few");

  const std::string entry = key + "=" + r.value;
  for (std::size_t o = prefix; o < prefix + added; ++o) {
    const std::string_view text = out[o].text;
    Require(IsEol(out[o].eol) || o + 1 == out.size(), "an added line has a line end", text);
    if (removed == 1) {
      // The old entry keeps its key as written and the blanks up to its value.
      const std::string_view old = in[prefix].text;
      std::size_t valueStart = old.find('=');
      Require(valueStart != std::string_view::npos, "only an entry of the written key is replaced", old);
      ++valueStart;
      while (valueStart < old.size() && (old[valueStart] == ' ' || old[valueStart] == '\t')) ++valueStart;
      Require(Fold(TrimProfileBlanks(TrimProfileBlanks(old).substr(0, TrimProfileBlanks(old).find('=')))) == Fold(key),
              "only an entry of the written key is replaced", old);
      Require(text == std::string(old.substr(0, valueStart)) + r.value, "a replaced entry holds the new value", text);
    } else {
      Require(text.empty() || text == "[" + section + "]" || text == entry, "only the entry and its section are added",
              text);
    }
  }
}

}  // namespace
}  // namespace tidemark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tidemark;
  static const test::TempDir dir;
  if (size == 0) return 0;
  const std::size_t requestSize = std::min<std::size_t>(data[0], size - 1);
  const std::string_view request(reinterpret_cast<const char*>(data) + 1, requestSize);
  const std::string_view before(reinterpret_cast<const char*>(data) + 1 + requestSize, size - 1 - requestSize);
  const fs::path file = dir / "FUZZ.INI";
  WriteBytes(file, before);

  const TNames names = NamesOf(ReadLines(before));
  const TRequest r = ReadRequest(request, names);
  const TProfileFile original(file.string());
  TProfileFile profile(file.string());
  const bool writable = Writable(r);
  try {
    profile.WriteString(r.section, r.key, r.value);
    Require(writable, "an entry the file could not read back is refused");
  } catch (const std::invalid_argument&) {
    Require(!writable, "an entry the file can read back is written");
  }
  profile.Save();
  const std::string after = ReadBytes(file);
  if (!writable) {
    Require(after == before, "saving an unchanged file keeps every byte");
    return 0;
  }
  CheckSavedLines(before, after, r);

  const TProfileFile reread(file.string());
  Require(reread.ReadString(r.section, r.key) == std::string(TrimProfileBlanks(r.value)),
          "the written value reads back without its surrounding blanks");
  const auto folded = [](std::string_view name) { return Fold(TrimProfileBlanks(name)); };
  constexpr std::size_t kSample = 8;
  for (std::size_t s = 0; s < std::min(kSample, names.sections.size()); ++s) {
    for (std::size_t k = 0; k < std::min(kSample, names.keys.size()); ++k) {
      const std::string& section = names.sections[s];
      const std::string& key = names.keys[k];
      if (folded(section) == folded(r.section) && folded(key) == folded(r.key)) continue;
      Require(original.ReadString(section, key) == reread.ReadString(section, key),
              "every other entry reads as before", key);
    }
  }
  return 0;
}
