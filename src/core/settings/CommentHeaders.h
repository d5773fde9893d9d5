// Loading the procedure-header templates from the files named by SubLevelCommentsFile and
// FunctionLevelCommentsFile, each time the settings are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"
#include "settings/SettingsStore.h"

namespace tidemark {

// The lines of a template file, or none when it is not a readable text file: missing, not a
// regular file, unreadable, or holding a NUL byte. A name without a directory lies in the
// settings directory, as for profile files; any other is looked up like the paths of a project
// ("\" or "/", letter case ignored, drive letters through the section Drives of TIDEMARK.INI).
std::optional<std::vector<std::string>> ReadTemplateFile(std::string_view name);

// Writes the lines to the file, one template line per line ended by CR LF, replacing the file
// atomically: a failure leaves the old file or none. The name is found as ReadTemplateFile
// finds it. Raises EInOutError ("Unable to write to " and the name) when it is not written.
void SaveTemplateFile(std::string_view name, const std::vector<std::string>& lines);

// Reloads each template whose file name is not empty. A file that cannot be read leaves its
// template as it was and is reported through host with a warning.
void LoadCommentHeaders(TSettingsStore& store, THost& host);

}  // namespace tidemark
