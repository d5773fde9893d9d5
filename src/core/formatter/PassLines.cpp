// Where the lines of passes 1 and 2 go: over the input lines the pass has read. With most
// settings these passes add no line, so a module holds one list of lines instead of two.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "formatter/VBSrcFmt.h"
#include "text/Blanks.h"

namespace tidemark {

void TVBSrcFormatter::BeginInPlace(TLines* input, int pass) {
  // Pass 0 is left out: the headers read the input lines before the current one again.
  InPlace = input && pass > 0 && OutputLines.empty() ? input : nullptr;
  Placed = 0;
}

void TVBSrcFormatter::MakeRoom(std::size_t n, int pass) {
  if (InPlace) return;
  // Room for what the steps add in most modules: an eighth more where headers, blank lines or
  // split pieces may go in along the module; else Option Explicit and the frames. The list
  // holds the styled lines to the end, and unused room for a line costs as much as a line.
  const bool adding = Checked(Setting::MultiVarSplit) || Checked(Setting::MultiConstSplit) ||
                      Checked(Setting::IfThenSplit) || Checked(Setting::MultiStatementSplit) ||
                      (pass == 0 && (Checked(Setting::SubLevelCommentsPerform) ||
                                     Checked(Setting::FunctionLevelCommentsPerform) || BlankLinesDropped()));
  OutputLines.reserve(OutputLines.size() + n + (adding ? n / 8 : pass == 0 ? FrameRoom(*Input) : 0) + 16);
}

std::size_t TVBSrcFormatter::FrameRoom(const TInputLines& input) const {
  if (!Checked(Setting::SingleLineCommentBlocks)) return 0;
  // The comment runs of a long module's source are counted, as the room guessed for them would
  // be large either way; a short one's room is for the frames of a run in 64 lines.
  constexpr std::size_t kCountedLines = std::size_t{1} << 14;
  const std::size_t n = input.size();
  if (!input.Source() || n <= kCountedLines) return n / 32;
  // Two lines a run of comment lines as long as a group, and followed by a line: the most the
  // frames add when no step adds lines along the module.
  const auto qty = static_cast<std::size_t>(std::max(Number(Setting::SingleLineCommentGroupQty), 1));
  std::size_t runs = 0;
  std::size_t run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view text = input.Text(i);
    std::size_t k = BlanksAtStart(text);
    while (k < text.size() && (text[k] == '\t' || text[k] == ' ')) ++k;
    if (k < text.size() && text[k] == '\'') {
      ++run;
      continue;
    }
    runs += run >= qty;
    run = 0;
  }
  return 2 * runs;
}

bool TVBSrcFormatter::PlaceWaitingLines(std::size_t read) {
  if (Placed + OutputLines.size() > read) {
    LeaveInPlace(InPlace->size() - read);
    return false;
  }
  std::move(OutputLines.begin(), OutputLines.end(), InPlace->begin() + static_cast<std::ptrdiff_t>(Placed));
  Placed += OutputLines.size();
  OutputLines.clear();
  return true;
}

std::span<TLine> TVBSrcFormatter::LinesMade() {
  if (InPlace && !OutputLines.empty()) PlaceWaitingLines(static_cast<std::size_t>(InputLine));
  if (!InPlace) return OutputLines;
  return {InPlace->data(), Placed};
}

void TVBSrcFormatter::PlaceLine(TLine& slot, std::string& read, bool take, std::string_view text) {
  if (take) {
    slot.Text = std::move(read);
  } else {
    // Most often the slot is the line read: its storage takes the new text.
    slot.Text.assign(text);
  }
}

void TVBSrcFormatter::LeaveInPlace(std::size_t unread) {
  // The pass's lines would overwrite lines it has still to read: from here on they go into a
  // list of their own, as in pass 0.
  TLines lines;
  lines.reserve(Placed + OutputLines.size() + unread + unread / 8 + 16);
  std::move(InPlace->begin(), InPlace->begin() + static_cast<std::ptrdiff_t>(Placed), std::back_inserter(lines));
  std::move(OutputLines.begin(), OutputLines.end(), std::back_inserter(lines));
  OutputLines = std::move(lines);
  InPlace = nullptr;
}

void TVBSrcFormatter::EndInPlace() {
  if (!InPlace) return;
  if (Placed + OutputLines.size() > InPlace->capacity()) {
    LeaveInPlace(0);
    return;
  }
  TLines& lines = *std::exchange(InPlace, nullptr);
  lines.resize(Placed);
  std::move(OutputLines.begin(), OutputLines.end(), std::back_inserter(lines));
  OutputLines.clear();
  // The input's list holds the output now; the storage OutputLines had serves the next pass.
  std::swap(OutputLines, lines);
}

}  // namespace tidemark
