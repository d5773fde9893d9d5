// The spelling engine: the calls and codes the program makes of it, over Hunspell with the
// system's en_US dictionary ("american.vtd") and a custom word list that accepts added words.
// Texts go in and come out as Windows-1252 bytes. A handle of 0 (a failed start) answers
// every call with 0 or an empty text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace tidemark {

// The codes of the calls, by what they do.
namespace vts {
// VTSPELLACTION
inline constexpr int SetOptions = 66;     // value: ORed TOption bits
inline constexpr int SetIdentifiers = 86; // value 1: leave identifiers (strName) alone
inline constexpr int ResetText = 63;
inline constexpr int GoOn = 73;           // on to the next questioned word; at the end, release
inline constexpr int IgnoreWord = 30;
inline constexpr int IgnoreAll = 60;
inline constexpr int AddWord = 61;        // extra: the dictionary, −j
inline constexpr int ReplaceWord = 72;
inline constexpr int SetStatus = 83;
inline constexpr int ShowOptions = 71;
// VTSPELLTEXTACTION
inline constexpr int StartText = 8;
inline constexpr int Suggest = 10;
inline constexpr int LookUp = 9;
inline constexpr int SetReplacement = 6;
// VTSPELLINFO
inline constexpr int Status = 30;
inline constexpr int StatusDetail = 25;
inline constexpr int SuggestionCount = 36;
inline constexpr int DictionaryCount = 23;
inline constexpr int TextChanged = 46;
inline constexpr int SaveFailed = 47;     // 1 when the last added word could not be saved
// VTSPELLTEXTINFO
inline constexpr int QuestionedWord = 105;
inline constexpr int OfferedWord = 106;
inline constexpr int Suggestion = 107;
inline constexpr int DictionaryName = 102;
inline constexpr int DictionaryPath = 103;
inline constexpr int ChangedText = 109;
inline constexpr int SaveError = 110;
inline constexpr int PassedOver = 111;    // the first folder whose dictionary files hold none
// VTSPELLDICTSTATUS
inline constexpr int DictionaryFlags = 120;
inline constexpr int AcceptsWords = 1;    // flag bits
inline constexpr int HasNotWords = 2;     // the file has lines that are not words
inline constexpr int Unreadable = 4;      // the file is there but could not be read

// TOption bits of SetOptions.
inline constexpr int SkipDigits = 2;      // words with digits or underscores
inline constexpr int SkipCapitals = 4;    // words in capitals

// Statuses.
inline constexpr int Finished = 0;
inline constexpr int Questioned = -1;
inline constexpr int QuestionedWithDetail = -2;
inline constexpr int Cancelled = -3;
inline constexpr int WordHandled = -4;
inline constexpr int DetailOffered = 8;   // a word differing only in its capital is offered

// The blanks the program appends to a text before checking it, taken off again in ChangedText.
inline constexpr std::size_t Padding = 60;
inline constexpr int OpenForChecking = 180;
}  // namespace vts

class TVTSpell {
 public:
  // Dictionary files are looked for in these folders, in order.
  TVTSpell(std::vector<std::filesystem::path> dictionaryFolders, std::filesystem::path customDictionary);
  // The settings directory, then the system's dictionary folder; CUSTOM.DIC in the settings
  // directory.
  TVTSpell();
  ~TVTSpell();
  TVTSpell(const TVTSpell&) = delete;
  TVTSpell& operator=(const TVTSpell&) = delete;

  std::uint16_t VTSPELLINIT();
  // The dictionary identifier, 0 when it cannot be opened.
  int VTSPELLOPENDICTIONARY(std::uint16_t handle, const char* name, int mode);
  void VTSPELLACTION(std::uint16_t handle, int code, std::int32_t value, int extra);
  std::int32_t VTSPELLINFO(std::uint16_t handle, int code);
  // Valid until the next call on the handle.
  const char* VTSPELLTEXTINFO(std::uint16_t handle, int code, int index);
  // Reads the text up to its terminating zero or size bytes.
  void VTSPELLTEXTACTION(std::uint16_t handle, int code, const char* buffer, std::size_t size);
  std::int32_t VTSPELLDICTSTATUS(std::uint16_t handle, int code, int index);

  // The engine's own options window, which action 71 shows; a front end without windows has
  // none and the action does nothing.
  void SetOptionsWindow(std::function<void(std::uint16_t handle)> show);
  // What the options window shows and changes.
  std::vector<std::string> CustomWords(std::uint16_t handle) const;
  std::error_code RemoveCustomWord(std::uint16_t handle, const std::string& word);

 private:
  struct TSession;
  TSession* Find(std::uint16_t handle) const;

  std::vector<std::filesystem::path> folders_;
  std::filesystem::path customPath_;
  std::map<std::uint16_t, std::unique_ptr<TSession>> sessions_;
  std::function<void(std::uint16_t)> optionsWindow_;
};

}  // namespace tidemark
