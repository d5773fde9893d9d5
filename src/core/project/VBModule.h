// One module entry of a project: a line of the project file that names a source module.
#pragma once

#include <string>

#include "project/ModuleText.h"
#include "text/ModuleKind.h"

namespace tidemark {

// Names and paths are held whole: a cut name or path would make a module unreadable or write
// it under a wrong name.
struct TVBModule {
  std::string FileName;    // the line's file-name part; the styled file's name
  std::string SourcePath;  // the line as a path: whole, or below the project directory
  std::string Extension;   // upper-cased, dot included
  bool TextLoaded = false;
  // Text holds the file's lines, not the stand-in line of an unreadable file.
  bool TextAvailable = false;
  bool Selected = true;
  bool Processed = false;
  std::string OutputPath;  // set by the run
  TModuleKind Kind = VB_MODULE;
  TModuleText Text;        // the source lines while TextLoaded
};

}  // namespace tidemark
