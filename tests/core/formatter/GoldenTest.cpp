// Whole modules through all passes: tests/fixtures/NAME.in.EXT is formatted with the settings of
// NAME.ini (over the defaults) and compared with NAME.expected.EXT and, when present, the change
// marks of NAME.marks (one letter a line, C or U). The section [Fixture] of NAME.ini may give
// TabWidth, Date and Kind (form or module; by default the extension decides).
// TIDEMARK_UPDATE_GOLDEN=1 rewrites the expected files; a failing case leaves NAME.actual.EXT.
// Each expected output must also keep the meaning of its input and be stable: styled again
// with the same settings it comes out as it is, or after at most one more run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "FormatHarness.h"
#include "TestSupport.h"
#include "platform/ProfileFile.h"
#include "platform/TextLines.h"
#include "settings/INIControls.h"
#include "verify/MeaningCheck.h"

namespace tidemark::test {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  std::string name;       // NAME
  std::string extension;  // ".bas" or ".frm"

  friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name << c.extension; }
};

std::vector<GoldenCase> FindCases() {
  std::vector<GoldenCase> cases;
  for (const auto& entry : fs::directory_iterator(FixturePath(""))) {
    const std::string file = entry.path().filename().string();
    const auto at = file.find(".in.");
    if (at == std::string::npos) continue;
    cases.push_back({file.substr(0, at), file.substr(at + 3)});
  }
  std::sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return cases;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

struct GoldenSettings {
  TSettingsStore settings;
  FormatOptions options;
};

GoldenSettings SettingsOf(const GoldenCase& c) {
  GoldenSettings golden;
  TSettingsStore& settings = golden.settings;
  FormatOptions& options = golden.options;
  options.kind = KindOfExtension(c.extension);
  const fs::path ini = FixturePath(c.name + ".ini");
  if (fs::exists(ini)) {
    ReadINIControls(settings, ini.string());
    TProfileFile profile(ini.string());
    if (auto v = profile.ReadInteger("Fixture", "TabWidth")) options.tabWidth = *v;
    if (auto v = profile.ReadString("Fixture", "Date")) options.date = *v;
    if (auto v = profile.ReadString("Fixture", "Kind")) options.kind = *v == "form" ? VB_FORM : VB_MODULE;
  }
  return golden;
}

TEST_P(Golden, MatchesExpectedOutput) {
  const GoldenCase& c = GetParam();
  const auto [settings, options] = SettingsOf(c);

  const FormatOutcome out = FormatText(ReadFileBytes(FixturePath(c.name + ".in" + c.extension)), settings, options);
  const fs::path expectedFile = FixturePath(c.name + ".expected" + c.extension);
  const fs::path marksFile = FixturePath(c.name + ".marks");
  std::string marks;
  for (char m : out.marks) (marks += m) += '\n';

  if (std::getenv("TIDEMARK_UPDATE_GOLDEN")) {
    WriteFileBytes(expectedFile, out.text);
    if (fs::exists(marksFile)) WriteFileBytes(marksFile, marks);
    return;
  }
  const std::string expected = ReadFileBytes(expectedFile);
  const fs::path actualFile = FixturePath(c.name + ".actual" + c.extension);
  if (out.text != expected) {
    WriteFileBytes(actualFile, out.text);
  } else if (fs::exists(actualFile)) {
    fs::remove(actualFile);
  }
  EXPECT_EQ(out.text, expected) << "output left in " << actualFile;
  if (fs::exists(marksFile)) {
    EXPECT_EQ(marks, ReadFileBytes(marksFile));
  }
}

TEST_P(Golden, ExpectedOutputKeepsTheMeaningAndSettles) {
  const GoldenCase& c = GetParam();
  const auto [settings, options] = SettingsOf(c);
  const std::string input = ReadFileBytes(FixturePath(c.name + ".in" + c.extension));
  const std::string expected = ReadFileBytes(FixturePath(c.name + ".expected" + c.extension));
  const auto difference = CompareMeaning(SplitLines(input), SplitLines(expected), options.kind, options.tabWidth);
  EXPECT_FALSE(difference) << (difference ? DescribeDifference(*difference) : "");

  const std::string again = FormatText(expected, settings, options).text;
  if (again != expected) {
    EXPECT_EQ(FormatText(again, settings, options).text, again) << "styled a third time";
  }
}

// The pass sequence hands each pass what the pass before learnt of the lines it made; the
// passes made one by one learn all again, and must make the same.
TEST_P(Golden, ThePassesMadeOneByOneMakeTheSame) {
  const GoldenCase& c = GetParam();
  const auto [settings, options] = SettingsOf(c);
  // The expected output too: styled again, its passes mostly leave every line in its place.
  for (const char* part : {".in", ".expected"}) {
    SCOPED_TRACE(part);
    const std::string text = ReadFileBytes(FixturePath(c.name + part + c.extension));
    const FormatOutcome sequence = FormatText(text, settings, options);
    const FormatOutcome apart = FormatTextPassByPass(text, settings, options);
    EXPECT_EQ(apart.text, sequence.text);
    EXPECT_EQ(apart.marks, sequence.marks);
    EXPECT_EQ(apart.passes, sequence.passes);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Golden, ::testing::ValuesIn(FindCases()), [](const auto& param) {
  std::string n = param.param.name;
  std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return n;
});

}  // namespace
}  // namespace tidemark::test
