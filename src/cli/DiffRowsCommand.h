// The aligned rows of the line difference on the command line: tidemark-vb diff --rows A B for
// scripts, and the two-column printer of diff --side-by-side.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "diff/DiffRows.h"

namespace tidemark::cli {

// diff --rows A B: the two files compared as they are, RowLines of them to standard output.
void PrintFileRows(const std::string& a, const std::string& b);

// One line per row: the kind ("equal", "replaced", "onlyA", "onlyB"), a tab, the left text, a
// tab, the right text.
std::string RowLines(const std::vector<TDiffRow>& rows);

// Two columns with a marker between them: blank for equal rows, "|" replaced, "<" only on the
// left, ">" only on the right. The left column is columnWidth bytes wide, 0 meaning as wide as
// its longest text; a longer text is never cut, it pushes the rest of its row to the right.
std::string SideBySide(const std::vector<TDiffRow>& rows, std::size_t columnWidth = 0);

}  // namespace tidemark::cli
