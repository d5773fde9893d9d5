// A project directory in a temporary directory, with a mapped drive C and a directory beside
// the project that no line may reach.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedHost.h"
#include "TestSupport.h"
#include "project/ReadProject.h"

namespace tidemark::test {

class ProjectFixture : public testing::Test {
 protected:
  std::filesystem::path Proj() const { return tmp / "proj"; }
  std::filesystem::path DriveC() const { return tmp / "driveC"; }
  std::filesystem::path Outside() const { return tmp / "outside"; }
  std::string MakPath() const { return (Proj() / "PROJ.MAK").string(); }
  TDriveMap Drives() const { return {{'C', DriveC()}}; }

  void WriteMak(const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteFileBytes(Proj() / "PROJ.MAK", bytes);
  }
  void WriteModule(const std::filesystem::path& path, std::string_view text = "Attribute VB_Name\r\n") const {
    WriteFileBytes(path, text);
  }
  std::unique_ptr<TSourceMgt> Read() { return ReadProject(MakPath(), host, Drives()); }

  TempDir tmp;
  ScriptedHost host;
};

// The question the reader asks about a module line that names no text file; problem is what
// it says of the file, ending in two blanks.
inline std::string SkipQuestion(const std::string& line, const std::string& problem) {
  return line + problem + "It will not be added to the project.  Select Cancel to quit loading "
                          "the project or OK to continue.";
}
inline std::string NotTextQuestion(const std::string& line) { return SkipQuestion(line, " is not an ASCII file.  "); }

// The Processed mark of every module, in project order.
inline std::vector<bool> ProcessedMarks(const TSourceMgt& project) {
  std::vector<bool> marks;
  for (const auto& m : project.Modules) marks.push_back(m->Processed);
  return marks;
}

}  // namespace tidemark::test
