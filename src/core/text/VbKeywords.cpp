// The keyword list as data, generated from tests/fixtures/vb-keywords.txt (a test keeps the two
// equal):  grep -v '^#' vb-keywords.txt | LC_ALL=C sort
#include "text/VbKeywords.h"

#include <algorithm>
#include <array>
#include <string>

#include "text/CaseBlind.h"
#include "text/Letters.h"

namespace tidemark {

namespace {

// The size is written out: one too small does not compile, and one too large leaves empty entries
// after «XOR», which the sort check below refuses.
constexpr std::array<std::string_view, 133> kKeywords = {
    "ALIAS", "AND", "APPACTIVATE", "AS", "BEEP", "BOOLEAN", "BYREF", "BYTE", "BYVAL", "CALL",
    "CASE", "CHDIR", "CHDRIVE", "CLOSE", "CONST", "CURRENCY", "DATE", "DECIMAL", "DECLARE",
    "DEFBOOL", "DEFBYTE", "DEFCUR", "DEFDATE", "DEFDBL", "DEFDEC", "DEFINT", "DEFLNG", "DEFOBJ",
    "DEFSNG", "DEFSTR", "DEFVAR", "DIM", "DO", "DOEVENTS", "DOUBLE", "EACH", "ELSE", "ELSEIF",
    "EMPTY", "END", "ENUM", "EQV", "ERASE", "ERROR", "EVENT", "EXIT", "FALSE", "FILECOPY", "FOR",
    "FRIEND", "FUNCTION", "GET", "GLOBAL", "GOSUB", "GOTO", "IF", "IMP", "IMPLEMENTS", "IN",
    "INPUT", "INTEGER", "IS", "KILL", "LET", "LIB", "LIKE", "LINE", "LOAD", "LOCK", "LONG", "LOOP",
    "LSET", "ME", "MID", "MKDIR", "MOD", "NAME", "NEW", "NEXT", "NOT", "NOTHING", "NULL", "OBJECT",
    "ON", "OPEN", "OPTION", "OPTIONAL", "OR", "PARAMARRAY", "PRESERVE", "PRINT", "PRIVATE",
    "PROPERTY", "PUBLIC", "PUT", "RAISEEVENT", "RANDOMIZE", "REDIM", "REM", "RESET", "RESUME",
    "RETURN", "RMDIR", "RSET", "SAVEPICTURE", "SEEK", "SELECT", "SENDKEYS", "SET", "SETATTR",
    "SINGLE", "STATIC", "STEP", "STOP", "STRING", "SUB", "THEN", "TIME", "TO", "TRUE", "TYPE",
    "TYPEOF", "UNLOAD", "UNLOCK", "UNTIL", "VARIANT", "WEND", "WHILE", "WIDTH", "WITH",
    "WITHEVENTS", "WRITE", "XOR",};

// IsVbKeyword searches by halves, so a word out of byte order could be missed; the build stops
// instead.
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end()));

}  // namespace

std::span<const std::string_view> VbKeywords() { return kKeywords; }

bool IsVbKeyword(std::string_view word) {
  // The list is upper case, so the word is brought to that first. It must match whole, type suffix
  // included: «mid» is found, «Mid$» is not.
  const std::string upper = UpperCase(word);
  return std::binary_search(kKeywords.begin(), kKeywords.end(), std::string_view(upper));
}

bool FollowsMemberBang(std::string_view text, std::size_t i) {
  // Two characters must stand before i, the bang and the last one of the name, or text[i - 2]
  // would lie outside the text.
  if (i < 2 || text[i - 1] != '!' || !IsWordChar(text[i - 2])) return false;
  std::size_t start = i - 2;
  while (start > 0 && IsWordChar(text[start - 1])) --start;
  // In «rs!Else» i is 3 and start 0, so the word tested is «rs», without the bang: no keyword,
  // hence a member.
  return !IsVbKeyword(text.substr(start, i - 1 - start));
}

}  // namespace tidemark
