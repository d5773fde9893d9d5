// A file read for the viewer: CR LF, LF and a lone CR each end a line, a last line without a
// line end is still a line, tabs are expanded to the next multiple of 8, and a line ends at its
// first NUL byte. Lines are never cut for their length.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tidemark::gui {

// Each tab is replaced by blanks up to the next 1-based position that is a multiple of 8, so the
// character after it lands on 8, 16, 24, ...; a tab standing at such a position just goes.
std::string ExpandTabs(std::string_view line);

// Gives each line of the file to addLine, in order. A file that cannot be opened or read
// raises EInOutError; the lines passed before a read error stay passed.
void ReadViewerFile(const std::filesystem::path& path,
                    const std::function<void(std::string_view)>& addLine);

// The size of the file in bytes, or 0 when it cannot be told; the viewer reserves by it.
std::size_t ViewerFileSize(const std::filesystem::path& path);

}  // namespace tidemark::gui
