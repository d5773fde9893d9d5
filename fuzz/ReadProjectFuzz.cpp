// The project reader over arbitrary project files. Each process lays out one scratch tree:
//   SECRET.BAS, outside/OUT.FRM                  text files outside the project
//   proj/MOD1.BAS, proj/Form1.frm, proj/SUB/CHILD.FRM, proj/EMPTY.BAS, proj/BINARY.FRM,
//   proj/DIR.BAS (a directory), proj/LINK.BAS -> ../SECRET.BAS, proj/LINKDIR -> ../outside
// The input's first byte chooses how the project file is named (host path, mapped drive D:,
// or a relative DOS path from the current directory) and whether the question about a module that is
// not text is answered with OK or Cancel; the rest is the project file proj/FUZZ.MAK.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "TestSupport.h"
#include "platform/TextLines.h"
#include "project/ReadProject.h"
#include "project/TextFile.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using fuzz::Require;

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TScratchTree {
 public:
  TScratchTree() {
    const fs::path& root = dir_.path();
    fs::create_directories(root / "outside");
    fs::create_directories(Project() / "SUB");
    fs::create_directories(Project() / "DIR.BAS");
    Write(root / "SECRET.BAS", "Sub Secret ()\r\nEnd Sub\r\n");
    Write(root / "outside" / "OUT.FRM", "VERSION 2.00\r\nEnd\r\n");
    Write(Project() / "MOD1.BAS", "Sub Main ()\r\nEnd Sub\r\n");
    Write(Project() / "Form1.frm", "VERSION 2.00\r\nBegin Form Form1\r\nEnd\r\n");
    Write(Project() / "SUB" / "CHILD.FRM", "VERSION 2.00\r\nEnd\r\n");
    Write(Project() / "EMPTY.BAS", "");
    Write(Project() / "BINARY.FRM", std::string("\xfc\x01\x02", 3));
    fs::create_symlink("../SECRET.BAS", Project() / "LINK.BAS");
    fs::create_directory_symlink("../outside", Project() / "LINKDIR");
    canonicalProject_ = fs::canonical(Project());
    relativeProject_ = fs::relative(canonicalProject_, fs::current_path()).string();
    std::replace(relativeProject_.begin(), relativeProject_.end(), '/', '\\');
    before_ = Snapshot();
  }

  fs::path Project() const { return dir_.path() / "proj"; }
  const fs::path& CanonicalProject() const { return canonicalProject_; }
  // The project directory from the current one, as a project file would write it.
  const std::string& RelativeProject() const { return relativeProject_; }

  // Every entry of the tree, links as links, with the bytes of each regular file.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
      const std::string name = fs::relative(entry.path(), dir_.path()).string();
      if (name == "proj/FUZZ.MAK") continue;
      if (entry.is_symlink()) {
        entries[name] = "link " + fs::read_symlink(entry.path()).string();
      } else if (entry.is_regular_file()) {
        entries[name] = "file " + Read(entry.path());
      } else {
        entries[name] = "dir";
      }
    }
    return entries;
  }
  bool Unchanged() const { return Snapshot() == before_; }

 private:
  test::TempDir dir_;
  fs::path canonicalProject_;
  std::string relativeProject_;
  std::map<std::string, std::string> before_;
};

class TAnsweringHost : public THost {
 public:
  explicit TAnsweringHost(TModalResult answer) : answer_(answer) {}
  void ProcessMessages() override {}
  void SetProgressRange(int, int) override {}
  void SetProgress(int) override {}
  void SetProgressLabel(std::string_view) override {}
  TModalResult MessageDlg(std::string_view, TMsgDlgType, TMsgDlgButtons buttons) override {
    ++messages;
    return buttons == TMsgDlgButtons::OK ? TModalResult::OK : answer_;
  }
  int messages = 0;

 private:
  TModalResult answer_;
};

bool LiesBelow(const fs::path& file, const fs::path& dir) {
  const auto [d, f] = std::mismatch(dir.begin(), dir.end(), file.begin(), file.end());
  return d == dir.end() && f != file.end();
}

void CheckModule(const TSourceMgt& project, const TVBModule& module, const TScratchTree& tree) {
  const auto located = project.Paths.Locate(module.SourcePath);
  Require(located.has_value(), "a module's path leads to a file", module.SourcePath);
  std::error_code ec;
  const fs::path file = fs::canonical(*located, ec);
  Require(!ec && LiesBelow(file, tree.CanonicalProject()), "a module lies inside the project directory",
          module.SourcePath);
  Require(fs::is_regular_file(file) && IsTextFile(file), "a module is a text file", module.SourcePath);
  Require(module.Kind == (module.Extension == ".FRM" ? VB_FORM : VB_MODULE), "a module's kind follows its extension",
          module.SourcePath);
}

}  // namespace
}  // namespace tidemark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tidemark;
  static const TScratchTree tree;
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  Write(tree.Project() / "FUZZ.MAK", bytes);

  TDriveMap drives;
  std::string path;
  switch (data[0] % 3) {
    case 0: path = (tree.Project() / "FUZZ.MAK").string(); break;
    case 1:
      drives['D'] = tree.Project();
      path = "D:\\FUZZ.MAK";
      break;
    default: path = tree.RelativeProject() + "\\FUZZ.MAK"; break;
  }
  TAnsweringHost host((data[0] & 4) != 0 ? TModalResult::Cancel : TModalResult::OK);
  const std::unique_ptr<TSourceMgt> project = ReadProject(path, host, drives);

  Require(tree.Unchanged(), "reading a project changes no file");
  if (!project) {
    Require(host.messages > 0, "a project that is not opened is told to the user");
    return 0;
  }
  Require(!bytes.empty() && IsTextChar(bytes.front()), "only a text file opens as a project");
  Require(project->MakLines == SplitLines(bytes), "the project keeps every line of its file");
  Require(!project->Modules.empty(), "an opened project has a module");
  std::size_t line = 0;
  for (const auto& module : project->Modules) {
    CheckModule(*project, *module, tree);
    // Modules come from the lines in their order, one a line, never from a setting line.
    while (line < project->MakLines.size() && project->LinePath(project->MakLines[line]) != module->SourcePath) ++line;
    Require(line < project->MakLines.size(), "each module comes from a line of its own, in order", module->SourcePath);
    Require(project->MakLines[line].find('=') == std::string::npos, "a setting line names no module");
    ++line;

    Require(project->LoadText(*module), "a module's text can be loaded", module->SourcePath);
    const std::vector<std::string> text(module->Text.Lines().begin(), module->Text.Lines().end());
    Require(text == SplitLines(Read(fs::canonical(*project->Paths.Locate(module->SourcePath)))),
            "a module's text is its file's lines", module->SourcePath);
  }
  return 0;
}
