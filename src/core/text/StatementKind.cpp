#include "text/StatementKind.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

#include "text/Blanks.h"
#include "text/CaseBlind.h"

namespace tidemark {

namespace {

struct TKeywordPrefix {
  std::string_view text;
  bool bare;  // tested on the line with one blank appended, so the keyword alone matches
  TStatementKind kind;
};

constexpr TKeywordPrefix kPrefixes[] = {
    {"Function ", false, skFunction},      {"Private Function ", false, skPrivateFunction},
    {"Static Function ", false, skStaticFunction}, {"End Function ", true, skEndFunction},
    {"Sub ", false, skSub},                {"Private Sub ", false, skPrivateSub},
    {"Static Sub ", false, skStaticSub},   {"End Sub ", true, skEndSub},
    {"Type ", false, skType},              {"End Type ", true, skEndType},
    {"If ", false, skIf},                  {"Else ", true, skElse},
    {"ElseIf ", false, skElseIf},          {"End If ", true, skEndIf},
    {"Select Case ", false, skSelectCase}, {"Case ", false, skCase},
    {"End Select ", true, skEndSelect},    {"Do ", true, skDo},
    {"Loop ", true, skLoop},               {"While ", false, skWhile},
    {"Wend ", true, skWend},               {"For ", false, skFor},
    {"Next ", true, skNext},
};

// For each first character, the prefixes that begin with it, as bits by their index.
constexpr std::array<std::uint32_t, 256> kPrefixesByFirst = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::size_t k = 0; k < std::size(kPrefixes); ++k) {
    table[static_cast<unsigned char>(kPrefixes[k].text.front())] |= std::uint32_t{1} << k;
  }
  return table;
}();

bool BeginsWith(std::string_view t, const TKeywordPrefix& prefix) {
  if (t.substr(0, prefix.text.size()) == prefix.text) return true;
  // t + " " begins with the prefix also when t is the prefix without its closing blank.
  return prefix.bare && t == prefix.text.substr(0, prefix.text.size() - 1);
}

}  // namespace

TStatementKind ClassifyStatement(std::string_view s) {
  const std::string_view t = TrimLeftView(s);
  TStatementKind kind = skNone;
  if (t.empty()) return kind;
  // Only the prefixes that begin with the line's first character are compared, the later
  // ones first: a later match («End If») overrides an earlier one («End »).
  for (std::uint32_t candidates = kPrefixesByFirst[static_cast<unsigned char>(t.front())]; candidates != 0;) {
    const int k = std::bit_width(candidates) - 1;
    candidates &= ~(std::uint32_t{1} << k);
    if (BeginsWith(t, kPrefixes[k])) {
      kind = kPrefixes[k].kind;
      break;
    }
  }
  return kind == skNext && IsMemberNamedNext(t) ? skNone : kind;
}

bool IsMemberNamedNext(std::string_view t) {
  const std::string_view rest = TrimLeftView(t.substr(4));
  return rest.size() != t.size() - 4 && StartsWithUpper(rest, "AS") && (rest.size() == 2 || rest[2] == ' ');
}

bool IsProcedureStart(TStatementKind kind) {
  switch (kind) {
    case skFunction:
    case skPrivateFunction:
    case skStaticFunction:
    case skSub:
    case skPrivateSub:
    case skStaticSub:
      return true;
    default:
      return false;
  }
}

bool IsProcedureEnd(TStatementKind kind) { return kind == skEndFunction || kind == skEndSub; }

bool IsControlFlow(TStatementKind kind) { return kind >= skIf && kind <= skNext; }

}  // namespace tidemark
