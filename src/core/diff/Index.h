// The lines and symbols of the texts the line matcher compares, and places in its arrays: 32 bits,
// which halves what it holds, as a module has far fewer lines (the matcher refuses texts that
// have more).
#pragma once

#include <cstdint>

namespace tidemark {

using TIndex = std::int32_t;

}  // namespace tidemark
