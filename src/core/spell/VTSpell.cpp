/*
 * Runs spell checks as sessions that a caller steps through by handle and numeric codes, with
 * Hunspell judging the words. StartText loads a text and scans to its first questioned word; the
 * caller then reads the status, acts on the word and sends GoOn for the next one. The state of a
 * check sits in TSession: the text, the offset to resume at, the status and the caches.
 * ChangedText has to be read once the status is Finished and before another GoOn, which clears the
 * text. Rules, ignored words and dictionaries outlast a text.
 */
#include "spell/VTSpell.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/ProfileFile.h"
#include "spell/CustomDictionary.h"
#include "spell/SpellWords.h"
#include "spell/Win1252.h"
#include "text/CaseBlind.h"

namespace tidemark {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSystemDictionaryFolder = "/usr/share/hunspell";
constexpr const char* kCustomName = "CUSTOM.DIC";

// Hunspell takes whatever it is given and then questions every word: a pair of files is a
// dictionary only when both can be read and the word list begins with its word count, as
// Hunspell's own reader expects.
bool HoldsDictionary(const fs::path& aff, const fs::path& dic) {
  std::error_code ec;
  if (!fs::is_regular_file(aff, ec) || !fs::is_regular_file(dic, ec)) return false;
  if (!std::ifstream(aff, std::ios::binary).good()) return false;
  std::ifstream in(dic, std::ios::binary);
  std::string first;
  if (!std::getline(in, first)) return false;
  std::size_t at = first.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // A line of blanks alone gives npos, which min turns into the line's length, so the digit loop
  // does not run and the count stays 0.
  at = std::min(first.find_first_not_of(" \t", at), first.size());
  long count = 0;
  // The bound stops the count before it can overflow a 32-bit long: 99999999 may take one more
  // digit and become at most 999999999.
  for (; at < first.size() && first[at] >= '0' && first[at] <= '9' && count < 100000000; ++at) {
    count = count * 10 + (first[at] - '0');
  }
  return count > 0;
}

// The files a dictionary name stands for: "american.vtd" is en_US.aff and en_US.dic, another
// NAME.vtd is NAME.aff and NAME.dic.
std::string DictionaryBaseName(const std::string& name) {
  const std::string stem = fs::path(name).stem().string();
  return SameText(stem, "american") ? "en_US" : stem;
}

}  // namespace

struct TVTSpell::TSession {
  explicit TSession(const fs::path& customPath) : custom(customPath) {}

  std::unique_ptr<Hunspell> main;
  std::string mainName;
  fs::path mainPath;
  // The first folder that had one of the two files but no usable pair; empty while there is none.
  fs::path passedOver;
  TCustomDictionary custom;
  std::unordered_set<std::string> ignoredAll;
  // Kept for the life of the engine: a word is looked up once, its suggestions made once.
  std::unordered_map<std::string, bool> known;
  std::unordered_map<std::string, std::vector<std::string>> suggestionsOf;

  TWordRules rules;
  std::string text;
  std::size_t padding = 0;
  // Offset in text where the next scan starts, just past the last word looked at or the
  // replacement put in its place.
  std::size_t resume = 0;
  TSpellWord word;
  int status = vts::Finished;
  // A word is questioned and not yet handled (a look-up of a replacement changes the status).
  bool questioned = false;
  int detail = 0;
  std::string offered;
  bool changed = false;
  std::string replacement;
  // Points into suggestionsOf. Later insertions do not move the map's elements, but clearing the
  // map does away with them, so this must be set to null along with it.
  const std::vector<std::string>* suggestions = nullptr;
  std::error_code saveError;
  std::string answer;  // the text handed back by the last text information

  // Dictionary j, counted from 1: the main dictionary when it is open, then the custom one.
  int Count() const { return main ? 2 : 1; }
  // The custom dictionary comes last: it is number 2 beside an open main dictionary and number 1
  // without one.
  bool IsCustom(int j) const { return j == Count(); }

  bool Known(const std::string& w) {
    // Without a main dictionary there is nothing to judge by, so every word passes and no text is
    // questioned.
    if (!main) return true;
    const auto found = known.find(w);
    if (found != known.end()) return found->second;
    const bool ok = main->spell(Win1252ToUtf8(w));
    known.emplace(w, ok);
    return ok;
  }

  void Scan() {
    questioned = false;
    while (const auto next = NextWord(text, resume, rules)) {
      word = *next;
      // Moved on before the word is judged, so that both the loop and a later GoOn start behind
      // it, even when the caller did nothing about the word.
      resume = next->Start + next->Length;
      const std::string w = text.substr(word.Start, word.Length);
      if (ignoredAll.contains(w) || Known(w)) continue;
      // A word wrong only for its small first letter gets its own status: for "london", if
      // "London" is known, the capitalised form is offered.
      std::string capital = w;
      capital[0] = UpperChar(capital[0]);
      if (capital != w && Known(capital)) {
        status = vts::QuestionedWithDetail;
        detail = vts::DetailOffered;
        offered = capital;
      } else {
        status = vts::Questioned;
        detail = 0;
      }
      questioned = true;
      return;
    }
    status = vts::Finished;
  }

  const std::vector<std::string>& SuggestionsFor(const std::string& w) {
    auto found = suggestionsOf.find(w);
    if (found == suggestionsOf.end()) {
      std::vector<std::string> list;
      if (main) {
        for (const auto& s : main->suggest(Win1252ToUtf8(w))) {
          // A suggestion with a character outside Windows-1252 is dropped, since the caller could
          // not put it into its text.
          if (auto bytes = Utf8ToWin1252(s)) list.push_back(std::move(*bytes));
        }
      }
      found = suggestionsOf.emplace(w, std::move(list)).first;
    }
    return found->second;
  }

  void Add(const std::string& w) {
    saveError = custom.Add(w);
    if (main) main->add(Win1252ToUtf8(w));
    // One added word can change the verdict on others, such as its capitalised form, so all
    // remembered verdicts go.
    known.clear();
  }

  // Clearing questioned keeps a second action from hitting the same word, and the negative status
  // lets GoOn scan on.
  void Handled() {
    questioned = false;
    status = vts::WordHandled;
  }

  // Ends the work on one text only; the rules, ignored words, caches, suggestions and replacement
  // stay for the next.
  void Reset() {
    text.clear();
    padding = resume = 0;
    questioned = false;
    status = vts::Finished;
    detail = 0;
    changed = false;
  }
};

TVTSpell::TVTSpell(std::vector<fs::path> dictionaryFolders, fs::path customDictionary)
    : folders_(std::move(dictionaryFolders)), customPath_(std::move(customDictionary)) {}

TVTSpell::TVTSpell() : TVTSpell({SettingsDirectory(), kSystemDictionaryFolder}, SettingsDirectory() / kCustomName) {}

// Defined here, where TSession is complete, because the map's unique_ptrs need the full type to
// delete their sessions.
TVTSpell::~TVTSpell() = default;

TVTSpell::TSession* TVTSpell::Find(std::uint16_t handle) const {
  const auto found = sessions_.find(handle);
  return found == sessions_.end() ? nullptr : found->second.get();
}

std::uint16_t TVTSpell::VTSPELLINIT() {
  // Sessions are not removed, so handles run 1, 2, 3 and so on; stopping at 65535 of them keeps
  // the next handle from wrapping to 0, the sign of failure.
  if (sessions_.size() >= std::numeric_limits<std::uint16_t>::max()) return 0;
  const auto handle = static_cast<std::uint16_t>(sessions_.empty() ? 1 : sessions_.rbegin()->first + 1);
  sessions_.emplace(handle, std::make_unique<TSession>(customPath_));
  return handle;
}

int TVTSpell::VTSPELLOPENDICTIONARY(std::uint16_t handle, const char* name, int) {
  TSession* s = Find(handle);
  if (!s || !name) return 0;
  const std::string base = DictionaryBaseName(name);
  for (const auto& folder : folders_) {
    const fs::path aff = folder / (base + ".aff");
    const fs::path dic = folder / (base + ".dic");
    if (!HoldsDictionary(aff, dic)) {
      std::error_code ec;
      // Only the first such folder is noted, and the search goes on, so a later folder can still
      // supply the dictionary.
      if (s->passedOver.empty() && (fs::exists(aff, ec) || fs::exists(dic, ec))) s->passedOver = folder;
      continue;
    }
    s->main = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    s->mainName = name;
    s->mainPath = dic;
    // Hunspell's run-time words belong to one Hunspell object, so a newly opened one has to be
    // given the custom words again.
    for (const auto& w : s->custom.Words()) s->main->add(Win1252ToUtf8(w));
    // Verdicts and suggestions came from the previous dictionary, or from none, and would be wrong
    // for this one.
    s->known.clear();
    s->suggestions = nullptr;
    s->suggestionsOf.clear();
    return 1;
  }
  return 0;
}

void TVTSpell::VTSPELLACTION(std::uint16_t handle, int code, std::int32_t value, int extra) {
  TSession* s = Find(handle);
  if (!s) return;
  const bool questioned = s->questioned;
  const std::string current = questioned ? s->text.substr(s->word.Start, s->word.Length) : std::string();
  switch (code) {
    case vts::SetOptions:
      if (value & vts::SkipDigits) s->rules.SkipDigits = true;
      if (value & vts::SkipCapitals) s->rules.SkipCapitals = true;
      break;
    case vts::SetIdentifiers: s->rules.SkipMixedCase = value != 0; break;
    case vts::ResetText: s->Reset(); break;
    case vts::GoOn:
      // A cancelled text, like a finished one, is released.
      if (s->status < 0 && s->status != vts::Cancelled) {
        s->Scan();
      } else {
        s->Reset();
      }
      break;
    case vts::IgnoreWord:
      if (questioned) s->Handled();
      break;
    case vts::IgnoreAll:
      if (!questioned) break;
      s->ignoredAll.insert(current);
      s->Handled();
      break;
    case vts::AddWord:
      // The caller passes the dictionary as -j: with the main one open, extra -2 gives j = 2, the
      // custom one. Other numbers leave the word questioned.
      if (!questioned || !s->IsCustom(-extra)) break;
      s->Add(current);
      s->Handled();
      break;
    case vts::ReplaceWord:
      if (!questioned) break;
      s->text.replace(s->word.Start, s->word.Length, s->replacement);
      // The replacement is not checked itself: "teh cat" with "the" resumes at 3, and a longer
      // replacement moves the offset along with the text behind it.
      s->resume = s->word.Start + s->replacement.size();
      s->changed = true;
      s->Handled();
      break;
    case vts::SetStatus:
      // The word actions do nothing after this, so a cancelled text cannot be changed any more.
      s->questioned = false;
      s->status = value;
      break;
    case vts::ShowOptions:
      if (optionsWindow_) optionsWindow_(handle);
      break;
    default: break;
  }
}

std::int32_t TVTSpell::VTSPELLINFO(std::uint16_t handle, int code) {
  TSession* s = Find(handle);
  if (!s) return 0;
  switch (code) {
    case vts::Status: return s->status;
    case vts::StatusDetail: return s->detail;
    case vts::SuggestionCount: return s->suggestions ? static_cast<std::int32_t>(s->suggestions->size()) : 0;
    case vts::DictionaryCount: return s->Count();
    case vts::TextChanged: return s->changed ? 1 : 0;
    case vts::SaveFailed: return s->saveError ? 1 : 0;
    default: return 0;
  }
}

const char* TVTSpell::VTSPELLTEXTINFO(std::uint16_t handle, int code, int index) {
  TSession* s = Find(handle);
  if (!s) return "";
  // Dictionaries are asked for by negative index, -1 being the first, while suggestions use the
  // positive index from 1.
  const int j = -index;
  std::string& answer = s->answer;
  answer.clear();
  switch (code) {
    case vts::QuestionedWord:
      if (s->questioned) answer = s->text.substr(s->word.Start, s->word.Length);
      break;
    case vts::OfferedWord:
      if (s->questioned && s->detail == vts::DetailOffered) answer = s->offered;
      break;
    case vts::Suggestion:
      if (s->suggestions && index >= 1 && static_cast<std::size_t>(index) <= s->suggestions->size()) {
        answer = (*s->suggestions)[static_cast<std::size_t>(index) - 1];
      }
      break;
    case vts::DictionaryName:
      if (j >= 1 && j <= s->Count()) answer = s->IsCustom(j) ? kCustomName : s->mainName;
      break;
    case vts::DictionaryPath:
      if (j >= 1 && j <= s->Count()) answer = (s->IsCustom(j) ? s->custom.Path() : s->mainPath).string();
      break;
    // Replacements happen before the appended blanks, so cutting padding characters off the end
    // stays right however the text has grown or shrunk.
    case vts::ChangedText: answer = s->text.substr(0, s->text.size() - s->padding); break;
    case vts::SaveError:
      if (s->saveError) answer = s->saveError.message();
      break;
    case vts::PassedOver: answer = s->passedOver.string(); break;
    default: break;
  }
  return answer.c_str();
}

void TVTSpell::VTSPELLTEXTACTION(std::uint16_t handle, int code, const char* buffer, std::size_t size) {
  TSession* s = Find(handle);
  if (!s || !buffer) return;
  std::string text(buffer, strnlen(buffer, size));
  switch (code) {
    case vts::StartText: {
      s->Reset();
      // Only blanks the program appended are taken off again: a text's own trailing blanks stay.
      const std::size_t blanks = text.size() - (text.find_last_not_of(' ') + 1);
      s->padding = blanks >= vts::Padding ? vts::Padding : 0;
      s->text = std::move(text);
      s->Scan();
      break;
    }
    case vts::Suggest: s->suggestions = &s->SuggestionsFor(text); break;
    // Judges a whole text, which may hold several words, and answers through the status: 0 when
    // all are known, 1 otherwise. The questioned word stays open, so it can still be replaced
    // afterwards.
    case vts::LookUp: {
      bool found = true;
      std::size_t at = 0;
      while (const auto w = NextWord(text, at, s->rules)) {
        if (!s->Known(text.substr(w->Start, w->Length))) found = false;
        at = w->Start + w->Length;
      }
      s->status = found ? 0 : 1;
      break;
    }
    case vts::SetReplacement: s->replacement = std::move(text); break;
    default: break;
  }
}

std::int32_t TVTSpell::VTSPELLDICTSTATUS(std::uint16_t handle, int code, int index) {
  TSession* s = Find(handle);
  const int j = -index;
  // The main dictionary gets 0, without AcceptsWords, which tells the caller that it takes no
  // added words.
  if (!s || code != vts::DictionaryFlags || !s->IsCustom(j)) return 0;
  return vts::AcceptsWords | (s->custom.NotWords() > 0 ? vts::HasNotWords : 0) |
         (s->custom.Readable() ? 0 : vts::Unreadable);
}

void TVTSpell::SetOptionsWindow(std::function<void(std::uint16_t)> show) { optionsWindow_ = std::move(show); }

std::vector<std::string> TVTSpell::CustomWords(std::uint16_t handle) const {
  const TSession* s = Find(handle);
  return s ? s->custom.Words() : std::vector<std::string>{};
}

std::error_code TVTSpell::RemoveCustomWord(std::uint16_t handle, const std::string& word) {
  TSession* s = Find(handle);
  if (!s) return {};
  const std::error_code ec = s->custom.Remove(word);
  if (s->main) s->main->remove(Win1252ToUtf8(word));
  // The removed word may be remembered as known and would go on passing.
  s->known.clear();
  return ec;
}

}  // namespace tidemark
