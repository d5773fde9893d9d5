#include "spell/SpellChecker.h"

namespace tidemark {

namespace {

constexpr const char* kDictionaryFile = "american.vtd";

}  // namespace

TSpellChecker::TSpellChecker(TVTSpell& engine, TSpellDialog& dialog, THost& host)
    : engine_(engine), dialog_(dialog), host_(host) {
  handle_ = engine_.VTSPELLINIT();
  if (handle_ == 0) {
    host_.MessageBox("Unable to initialize spell checker.", "Tidemark/VB", TMsgDlgType::Warning, TMsgDlgButtons::OK);
    return;
  }
  dictionary_ = engine_.VTSPELLOPENDICTIONARY(handle_, kDictionaryFile, vts::OpenForChecking);
  SetUp();
}

void TSpellChecker::SetUp() {
  engine_.VTSPELLACTION(handle_, vts::SetOptions, vts::SkipDigits, 0);
  engine_.VTSPELLACTION(handle_, vts::SetIdentifiers, 1, 0);
  engine_.VTSPELLACTION(handle_, vts::SetOptions, vts::SkipCapitals, 0);
  engine_.VTSPELLACTION(handle_, vts::ResetText, 0, 0);
}

int TSpellChecker::Status() {
  return static_cast<std::int16_t>(engine_.VTSPELLINFO(handle_, vts::Status) & 0xFFFF);
}

int TSpellChecker::DictionaryCount() { return engine_.VTSPELLINFO(handle_, vts::DictionaryCount); }

// A text the engine hands back lives only until the next call: copied at once.
std::string TSpellChecker::TextInfo(int code, int index) { return engine_.VTSPELLTEXTINFO(handle_, code, index); }

std::string TSpellChecker::DictionaryName(int j) { return TextInfo(vts::DictionaryName, -j); }

std::string TSpellChecker::DictionaryProblem() {
  if (handle_ == 0) return {};
  const std::string passedOver = TextInfo(vts::PassedOver, 0);
  const std::string notOne = "en_US.aff and en_US.dic in " + passedOver + " are not a dictionary";
  if (dictionary_ == 0) {
    return std::string("Unable to open spelling dictionary ") + kDictionaryFile +
           " (en_US.aff and en_US.dic); spelling is not checked." + (passedOver.empty() ? "" : " " + notOne + ".");
  }
  std::string problem;
  const auto say = [&problem](const std::string& sentence) { problem += (problem.empty() ? "" : " ") + sentence; };
  if (!passedOver.empty()) say(notOne + "; " + TextInfo(vts::DictionaryPath, -1) + " is used instead.");
  for (int j = 1; j <= DictionaryCount(); ++j) {
    const int flags = engine_.VTSPELLDICTSTATUS(handle_, vts::DictionaryFlags, -j);
    if (flags & vts::Unreadable) {
      say("Unable to read " + TextInfo(vts::DictionaryPath, -j) + "; its words are not used.");
    } else if (flags & vts::HasNotWords) {
      say("Some lines of " + TextInfo(vts::DictionaryPath, -j) + " are not words; they are kept but not used.");
    }
  }
  return problem;
}

TSpellChecker::TResult TSpellChecker::CheckText(const std::string& context, std::string& text,
                                                std::string_view fileName, int line) {
  TResult result;
  // The engine reads a text up to its first zero byte: a text it cannot take whole is left
  // alone, since a correction would cut it there.
  if (text.find('\0') != std::string::npos) return result;
  SetUp();
  const std::string buffer = text + std::string(vts::Padding, ' ');
  engine_.VTSPELLTEXTACTION(handle_, vts::StartText, buffer.c_str(), buffer.size());
  for (int status = Status(); status < 0; status = Status()) {
    if (status == vts::Questioned || status == vts::QuestionedWithDetail) {
      ShowDialog(context, text, fileName, line);
      status = Status();
      if (status > 0) break;
      if (status == vts::Cancelled) {
        result.Cancelled = true;
        break;
      }
      if (engine_.VTSPELLINFO(handle_, vts::TextChanged) == 1) {
        text = TextInfo(vts::ChangedText, 0);
        result.Changed = true;
      }
    }
    engine_.VTSPELLACTION(handle_, vts::GoOn, 1, 0);
  }
  engine_.VTSPELLACTION(handle_, vts::GoOn, 1, 0);
  return result;
}

void TSpellChecker::ShowDialog(const std::string& context, const std::string& text, std::string_view fileName,
                               int line) {
  TSpellQuestion question;
  question.FileName = fileName;
  question.Line = line;
  question.Context = context;
  question.Text = text;
  question.Misspell = TextInfo(vts::QuestionedWord, 0);
  FillSuggestions(question, question.Misspell);
  if (engine_.VTSPELLINFO(handle_, vts::Status) == vts::QuestionedWithDetail &&
      engine_.VTSPELLINFO(handle_, vts::StatusDetail) == vts::DetailOffered) {
    question.ReplaceWith = TextInfo(vts::OfferedWord, 0);
  }
  for (int j = 1; j <= DictionaryCount(); ++j) {
    if (engine_.VTSPELLDICTSTATUS(handle_, vts::DictionaryFlags, -j) & vts::AcceptsWords) {
      question.Customs.push_back(DictionaryName(j));
    }
  }
  question.CustomsEnabled = !question.Customs.empty();
  dialog_.ShowSpellDialog(question);
}

void TSpellChecker::FillSuggestions(TSpellQuestion& question, const std::string& word) {
  engine_.VTSPELLTEXTACTION(handle_, vts::Suggest, word.c_str(), word.size());
  const int n = engine_.VTSPELLINFO(handle_, vts::SuggestionCount);
  question.SuggestList.clear();
  for (int i = 1; i <= n; ++i) question.SuggestList.emplace_back(TextInfo(vts::Suggestion, i));
  question.SuggestListEnabled = n > 0;
  if (n > 0) {
    question.ReplaceWith = question.SuggestList.front();
  } else {
    question.SuggestList.emplace_back(kNoSuggestions);
  }
}

void TSpellChecker::Ignore() { engine_.VTSPELLACTION(handle_, vts::IgnoreWord, 0, 0); }

void TSpellChecker::IgnoreAll() { engine_.VTSPELLACTION(handle_, vts::IgnoreAll, 5, 0); }

void TSpellChecker::Replace(const std::string& replaceWith) {
  engine_.VTSPELLTEXTACTION(handle_, vts::LookUp, replaceWith.c_str(), replaceWith.size());
  if (engine_.VTSPELLINFO(handle_, vts::Status) != 0) {
    host_.MessageDlg("NOTE: Replacement word not in dictionary.", TMsgDlgType::Warning, TMsgDlgButtons::OK);
  }
  engine_.VTSPELLTEXTACTION(handle_, vts::SetReplacement, replaceWith.c_str(), replaceWith.size());
  engine_.VTSPELLACTION(handle_, vts::ReplaceWord, 1, 1);
}

bool TSpellChecker::AddToCustom(const std::string& customs) {
  for (int j = 1; j <= DictionaryCount(); ++j) {
    if (DictionaryName(j) != customs) continue;
    engine_.VTSPELLACTION(handle_, vts::AddWord, 5, -j);
    if (engine_.VTSPELLINFO(handle_, vts::SaveFailed) == 1) {
      host_.MessageDlg("Unable to save " + TextInfo(vts::DictionaryPath, -j) +
                           " (" + TextInfo(vts::SaveError, 0) +
                           "); the word is accepted until the program ends.",
                       TMsgDlgType::Warning, TMsgDlgButtons::OK);
    }
    return true;
  }
  return false;
}

void TSpellChecker::CancelSpellcheck() { engine_.VTSPELLACTION(handle_, vts::SetStatus, vts::Cancelled, 0); }

void TSpellChecker::Options() { engine_.VTSPELLACTION(handle_, vts::ShowOptions, 1, 0); }

}  // namespace tidemark
