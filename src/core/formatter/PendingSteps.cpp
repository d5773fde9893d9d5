// Steps of the pass whose rules are not built yet: each leaves the line as it is. A step's
// definition moves from here to its own file when it is built.
#include "formatter/VBSrcFmt.h"

namespace tidemark {

void TVBSrcFormatter::SpellCheckLine(std::string&) {}

}  // namespace tidemark
