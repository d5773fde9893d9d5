// Steps of the pass whose rules are not built yet: each leaves the line as it is. A step's
// definition moves from here to its own file when it is built.
#include "formatter/VBSrcFmt.h"

namespace tidemark {

bool TVBSrcFormatter::SplitDeclarations(const std::string&) { return false; }
bool TVBSrcFormatter::SplitConstants(const std::string&) { return false; }
bool TVBSrcFormatter::SplitSingleLineIf(const std::string&) { return false; }
bool TVBSrcFormatter::SplitStatements(const std::string&) { return false; }
void TVBSrcFormatter::GroupDeclaration(const std::string&) {}
void TVBSrcFormatter::AlignDeclarations() {}
void TVBSrcFormatter::PushForVariable(const std::string&) {}
std::string TVBSrcFormatter::TopForVariable() const { return {}; }
void TVBSrcFormatter::PopForVariable() {}
void TVBSrcFormatter::RewriteNext(std::string&) {}

void TVBSrcFormatter::SpellCheckLine(std::string&) {}

}  // namespace tidemark
