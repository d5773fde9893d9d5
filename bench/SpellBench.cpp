// The spelling check with the system's en_US dictionary: pass 0 over a 26,000-line module with
// its comments and literals checked, every word of them in the dictionary (target: under 1 s),
// and apart from it the cost of the suggestions for one distinct questioned word, made once and
// then kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedModule.h"
#include "formatter/VBSrcFmt.h"
#include "platform/SilentHost.h"
#include "spell/SpellChecker.h"
#include "spell/SpellDialog.h"
#include "spell/VTSpell.h"

namespace tidemark {
namespace {

const std::filesystem::path kDictionaries = "/usr/share/hunspell";
const std::filesystem::path kNoCustom = "/nonexistent/CUSTOM.DIC";

const std::vector<std::string> kMisspelled = {
    "recieve", "seperate", "occured", "definately", "accomodate", "wierd", "untill", "begining", "beleive", "calender",
    "collegue", "concious", "enviroment", "existance", "goverment", "harrass", "independant", "knowlege",
    "neccessary", "occassion"};

// Nobody at the screen: a questioned word is ignored.
class IgnoringDialog : public TSpellDialog {
 public:
  TSpellChecker* Checker = nullptr;
  int Shown = 0;
  void ShowSpellDialog(const TSpellQuestion&) override {
    ++Shown;
    Checker->Ignore();
  }
};

// A wide vocabulary, as the comments of a large project have: about 10,000 distinct words of the
// dictionary itself, every sixth plain lowercase entry, so that each is looked up by the engine
// rather than found among the few it has already seen.
std::vector<std::string> Vocabulary() {
  std::ifstream in(kDictionaries / "en_US.dic");
  std::vector<std::string> words;
  std::string line;
  std::getline(in, line);  // the word count
  for (std::size_t n = 0; std::getline(in, line);) {
    const std::string stem = line.substr(0, line.find('/'));
    if (stem.size() < 3 || !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
    if (n++ % 6 == 0) words.push_back(stem);
  }
  return words;
}

// The generated module, with a line of prose in a comment and in a literal every fourth line.
std::vector<std::string> ModuleWithProse(std::size_t lines) {
  static const std::vector<std::string> words = Vocabulary();
  std::vector<std::string> module = bench::GeneratedModule(lines);
  std::size_t next = 0;
  for (std::size_t i = 0; i < module.size(); i += 4) {
    std::string prose;
    for (std::size_t k = 0; k < 8; ++k, ++next) prose += " " + words[next % words.size()];
    module[i] = (i % 8 == 0 ? "Msg = \"" + prose + "\"" : "'" + prose);
  }
  return module;
}

// Argument 1: one engine for every run, as the desktop program keeps it; 2: a fresh engine for
// each run, so that every distinct word is looked up anew; 0: spelling off, for the difference.
void BM_SpellCheckedPassZero(benchmark::State& state) {
  TSilentHost host;
  IgnoringDialog dialog;
  auto engine = std::make_unique<TVTSpell>(std::vector<std::filesystem::path>{kDictionaries}, kNoCustom);
  auto checker = std::make_unique<TSpellChecker>(*engine, dialog, host);
  TSettingsStore settings;
  settings.SetChecked(Setting::SpellingPerform, state.range(0) != 0);
  settings.SetChecked(Setting::SpellingLiterals, true);
  settings.SetChecked(Setting::SpellingComments, true);
  TLines input;
  for (const auto& line : ModuleWithProse(26000)) input.push_back(TLine{line, NewUnchangedMark()});
  for (auto _ : state) {
    if (state.range(0) == 2) {
      state.PauseTiming();
      checker.reset();
      engine = std::make_unique<TVTSpell>(std::vector<std::filesystem::path>{kDictionaries}, kNoCustom);
      checker = std::make_unique<TSpellChecker>(*engine, dialog, host);
      state.ResumeTiming();
    }
    dialog.Checker = checker.get();
    TRunState run;
    TVBSrcFormatter formatter(settings, run, host);
    formatter.Spelling = checker.get();
    formatter.FormatModule(input, 0);
    benchmark::DoNotOptimize(formatter.OutputLines.data());
  }
  state.counters["questioned"] = dialog.Shown;
  state.counters["distinct_words"] = static_cast<double>(Vocabulary().size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_SpellCheckedPassZero)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// The suggestions of distinct questioned words on an engine that has made none yet.
void BM_SuggestionsPerDistinctWord(benchmark::State& state) {
  TSilentHost host;
  IgnoringDialog dialog;
  for (auto _ : state) {
    state.PauseTiming();
    TVTSpell engine({kDictionaries}, kNoCustom);
    TSpellChecker checker(engine, dialog, host);
    TSpellQuestion question;
    state.ResumeTiming();
    for (const auto& word : kMisspelled) checker.FillSuggestions(question, word);
    benchmark::DoNotOptimize(question.SuggestList.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kMisspelled.size()));
  state.counters["seconds_per_word"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kMisspelled.size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SuggestionsPerDistinctWord)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same words asked again: the kept suggestions.
void BM_SuggestionsKept(benchmark::State& state) {
  TSilentHost host;
  IgnoringDialog dialog;
  TVTSpell engine({kDictionaries}, kNoCustom);
  TSpellChecker checker(engine, dialog, host);
  TSpellQuestion question;
  for (const auto& word : kMisspelled) checker.FillSuggestions(question, word);
  for (auto _ : state) {
    for (const auto& word : kMisspelled) checker.FillSuggestions(question, word);
    benchmark::DoNotOptimize(question.SuggestList.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kMisspelled.size()));
}
BENCHMARK(BM_SuggestionsKept)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidemark
