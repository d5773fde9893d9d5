// The words that open a declaration statement: «Dim», «ReDim», «Global» and «Static» declare
// variables, «Const» and «Global Const» constants; «Static Sub» and «Static Function» begin a
// procedure and declare nothing. Indentation plays no part.
#pragma once

#include <string_view>

namespace tidemark {

enum class TDeclarationKind { None, Variables, Constants };

struct TDeclarationHead {
  TDeclarationKind Kind = TDeclarationKind::None;
  int Words = 0;  // the words before the first item: 2 for «Global Const» and «ReDim Preserve»
};

// By the statement's first two words (any letter case).
TDeclarationHead DeclarationHead(std::string_view first, std::string_view second);

// By the statement's text: its first word followed by a blank, as a declaration is written.
TDeclarationHead DeclarationHeadOf(std::string_view statement);

}  // namespace tidemark
