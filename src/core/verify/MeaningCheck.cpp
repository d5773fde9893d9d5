/*
 * Compares a module's source with its styled text and reports the first place where they differ in
 * meaning, or nothing. The form description is compared first, line by line; the rest of both
 * texts is then turned into canonical statements, which are walked in step. The description has to
 * come first, because its end is found in the source alone and then taken as the start of the code
 * in both texts.
 */
#include "verify/MeaningCheck.h"

#include <algorithm>

#include "text/CaseBlind.h"
#include "text/FormDescription.h"
#include "text/Literals.h"
#include "verify/StatementStream.h"

namespace tidemark {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The lines before the code: the description of a form, found as the formatting pass finds it.
std::size_t DescriptionEnd(const std::vector<std::string>& lines, TModuleKind kind, int TabWidth) {
  // 0 means that no line is description, and the whole module is compared as code.
  if (lines.empty() || !MayHaveDescription(kind, lines.front())) return 0;
  const auto line = [&](std::size_t i) { return NormalizeLine(lines[i], TabWidth); };
  return DescriptionEndAbove(FirstProcedure(lines.size(), line), lines.size(), line);
}

std::optional<TMeaningDifference> CompareDescription(const std::vector<std::string>& source,
                                                     const std::vector<std::string>& styled, std::size_t end,
                                                     int TabWidth) {
  for (std::size_t i = 0; i < end; ++i) {
    const std::string expected = NormalizeLine(source[i], TabWidth);
    const int line = static_cast<int>(i) + 1;
    if (i >= styled.size()) return TMeaningDifference{line, "the form description ends early"};
    // A line may stay as it was or come out normalized; the message quotes the normalized form.
    if (styled[i] != expected && styled[i] != source[i]) {
      return TMeaningDifference{line, "the form description changed: " + Quoted(expected) + " became " + Quoted(styled[i])};
    }
  }
  return std::nullopt;
}

// Explicit is not in the keyword list, so the lexer gives it as a Word and its text is compared.
bool IsOptionExplicit(const TVbStatement& s) {
  return s.Tokens.size() == 2 && IsKeyword(s.Tokens[0], "OPTION") && SameText(s.Tokens[1].Text, "EXPLICIT");
}

// The statements from before[b] and after[a] on are the same, as far as two of them go.
bool GoesOnAfter(const std::vector<TVbStatement>& before, std::size_t b, const std::vector<TVbStatement>& after,
                 std::size_t a) {
  for (int k = 0; k < 2; ++k, ++a, ++b) {
    // Running out at once counts only when both end together: for a last statement «a» turned into
    // «b», one side ends and the other does not, so it is reported as changed, not as added. After
    // one match, either end will do.
    if (a >= after.size() || b >= before.size()) return k > 0 || (a >= after.size() && b >= before.size());
    if (before[b].Tokens != after[a].Tokens) return false;
  }
  return true;
}

// The lexer gets the whole text and a start index, so that line numbers count from the top of the
// module.
std::vector<TVbStatement> Statements(const std::vector<std::string>& lines, std::size_t first) {
  return CanonicalStatements(LexVbLines(lines, first));
}

}  // namespace

std::optional<TMeaningDifference> CompareMeaning(const std::vector<std::string>& source,
                                                 const std::vector<std::string>& styled, TModuleKind kind,
                                                 int TabWidth) {
  const std::size_t codeStart = DescriptionEnd(source, kind, TabWidth);
  if (auto difference = CompareDescription(source, styled, codeStart, TabWidth)) return difference;

  const std::vector<TVbStatement> before = Statements(source, codeStart);
  std::vector<TVbStatement> after = Statements(styled, codeStart);
  // The statement the pass inserts stands first; one that was there already stays.
  const auto explicits = [](const std::vector<TVbStatement>& s) { return std::count_if(s.begin(), s.end(), IsOptionExplicit); };
  // Dropped only when the styled text has exactly one more; with two more, both stay and show up
  // as a difference.
  if (explicits(after) == explicits(before) + 1) after.erase(std::find_if(after.begin(), after.end(), IsOptionExplicit));

  const int lastLine = static_cast<int>(source.size());
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i >= before.size()) return TMeaningDifference{lastLine, Quoted(StatementText(after[i])) + " was added"};
    if (i >= after.size()) return TMeaningDifference{before[i].Line, Quoted(StatementText(before[i])) + " is missing"};
    if (before[i].Tokens == after[i].Tokens) continue;
    // One statement more or less, and the next two go on as before.
    if (GoesOnAfter(before, i, after, i + 1)) {
      // An added statement has no source line, so the line of the statement before it is named, or
      // the first statement's when none stands before.
      return TMeaningDifference{before[i > 0 ? i - 1 : i].Line, Quoted(StatementText(after[i])) + " was added"};
    }
    if (GoesOnAfter(before, i + 1, after, i)) {
      return TMeaningDifference{before[i].Line, Quoted(StatementText(before[i])) + " is missing"};
    }
    return TMeaningDifference{before[i].Line,
                              Quoted(StatementText(before[i])) + " became " + Quoted(StatementText(after[i]))};
  }
  return std::nullopt;
}

std::string DescribeDifference(const TMeaningDifference& difference) {
  return "the styled text changes the meaning at line " + std::to_string(difference.Line) + ": " + difference.Text;
}

}  // namespace tidemark
