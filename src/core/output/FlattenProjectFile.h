// The project file of the output directory: the project's own lines with the module paths
// reduced to file names, since the run writes every styled module under its bare file name.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileBatch.h"
#include "platform/Host.h"
#include "project/SourceMgt.h"

namespace tidemark {

// A module line with a directory becomes its bare file name; libraries (".DLL"), custom
// controls (".VBX", ".OCX"), setting lines and lines without a directory stay as they are.
std::string FlattenedLine(std::string_view line);

// Stages the flattened project file in the output directory, each line ending with CR LF. A
// module line is left out, and the user told, when the output directory will not hold its
// file (a module missing, or not written and never written before) or when its name is shared
// by another module: the copy then still loads. A line naming the project file itself stays,
// naming the copy. Nothing is staged when the output directory is the project's own, whose
// project file keeps its paths. Without tell the lines are left out in silence (a cancelled
// run, whose user knows it stopped short). Raises EInOutError when the file cannot be written.
void StageFlattenedProject(const TSourceMgt& project, std::string_view OutputDir, TFileBatch& batch, THost& host,
                           bool tell = true);

}  // namespace tidemark
