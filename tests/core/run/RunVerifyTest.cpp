// The run with TRunOptions::Verify: a module whose styled text would change what the program
// does is shown with its line, not previewed, not written and not Processed; the others go on.
#include <gtest/gtest.h>

#include "../project/ProjectFixture.h"
#include "run/ProcessingRun.h"

namespace tidemark {
namespace {

using test::ReadFileBytes;

class RefusalObserver : public TRunObserver {
 public:
  std::vector<std::string> Formatted;
  std::vector<std::string> Refused;  // "NAME LINE"

  void ModuleFormatted(const TVBModule& module, int, const TLines&) override { Formatted.push_back(module.FileName); }
  void ModuleLeftOut(const TVBModule& module, std::string_view reason) override {
    // The reason names the line: "... at line 3: ...".
    const std::size_t at = reason.find("at line ");
    Refused.push_back(module.FileName + " " +
                      std::string(at == std::string_view::npos ? "?" : reason.substr(at + 8, reason.find(':', at) - at - 8)));
  }
};

class CountingPreview : public TPreview {
 public:
  std::vector<std::string> Captions;
  // False does not keep the module from being written: PLAIN.BAS is previewed through here and
  // still ends up Processed.
  bool ShowPreview(std::string_view caption, const TLines&, const TLines&) override {
    Captions.emplace_back(caption);
    return false;
  }
};

// A For that Visual Basic refuses (a quote before its variable): the Next that takes its text
// opens a literal.
constexpr const char* kStrayQuote = "Sub S ()\r\nFor \"n = 1 To 2\r\nNext\r\nEnd Sub\r\n";
constexpr const char* kPlain = "Sub T ()\r\nx = 1: y = 2\r\nEnd Sub\r\n";

class RunVerify : public test::ProjectFixture {
 protected:
  RunVerify() {
    WriteModule(Proj() / "ODD.BAS", kStrayQuote);
    WriteModule(Proj() / "PLAIN.BAS", kPlain);
    WriteMak({"ODD.BAS", "PLAIN.BAS"});
    settings.SetNumber(Setting::GrpForNextProcessing, 1);  // "Add Variable Name to the Next"
    settings.SetChecked(Setting::MultiStatementSplit, true);
    // This setting is on by default; it is off here so that the expected bytes hold only the lines
    // of the two modules.
    settings.SetChecked(Setting::OptionExplicitInsert, false);
    settings.SetChecked(Setting::BackupOnlyNewFiles, true);
    // The options hold plain addresses, so observer and preview have to outlive the run. As
    // fixture members they also start empty for each test.
    options.Observer = &observer;
    options.Preview = &preview;
  }

  std::unique_ptr<TSourceMgt> RunWith(bool verify, bool dryRun) {
    auto project = Read();
    if (!project) return project;
    // A fresh host drops what reading the project may have recorded, so the message lists hold
    // only what the run itself says.
    host = test::ScriptedHost();
    options.Verify = verify;
    options.DryRun = dryRun;
    BeginProcessing(*project, settings, run, host, options);
    return project;
  }

  TSettingsStore settings;
  TRunState run;
  TRunOptions options;
  RefusalObserver observer;
  CountingPreview preview;
};

TEST_F(RunVerify, RefusesTheModuleAndGoesOn) {
  // This has to be in place before the run: its unchanged bytes afterwards show that a refusal
  // neither overwrites nor deletes an earlier result.
  test::WriteFileBytes(Proj() / "STYLED" / "ODD.BAS", "ODD as an earlier run styled it\r\n");
  const auto project = RunWith(true, false);
  ASSERT_TRUE(project);
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{
                R"(ODD.BAS: not written, the styled text changes the meaning at line 3: "Next" became "Next "n")",
                "Conversion Completed."}));
  EXPECT_EQ(host.Messages[0].Type, TMsgDlgType::Warning);
  EXPECT_EQ(observer.Refused, std::vector<std::string>{"ODD.BAS 3"});
  EXPECT_EQ(observer.Formatted, std::vector<std::string>{"PLAIN.BAS"});
  // The check comes before the preview, so the refused module gets no caption.
  EXPECT_EQ(preview.Captions, std::vector<std::string>{"File: PLAIN.BAS"});
  EXPECT_FALSE(project->Modules[0]->Processed);
  EXPECT_EQ(project->Modules[0]->OutputPath, "");
  EXPECT_TRUE(project->Modules[1]->Processed);
  EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "ODD.BAS"), "ODD as an earlier run styled it\r\n")
      << "the refused module's earlier file is kept as it was";
  EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "PLAIN.BAS"), "Sub T ()\r\n    x = 1\r\n    y = 2\r\nEnd Sub\r\n");
}

// The same refusal without the words "not written", since a dry run writes nothing anyway. Only
// the first message is pinned, and the output directory must not even be created.
TEST_F(RunVerify, ADryRunSaysNothingOfWriting) {
  const auto project = RunWith(true, true);
  ASSERT_TRUE(project);
  EXPECT_EQ(host.MessageTexts().front(),
            R"(ODD.BAS: the styled text changes the meaning at line 3: "Next" became "Next "n")");
  EXPECT_EQ(observer.Refused, std::vector<std::string>{"ODD.BAS 3"});
  EXPECT_FALSE(project->Modules[0]->Processed);
  EXPECT_FALSE(std::filesystem::exists(Proj() / "STYLED"));
}

// The counterpart that proves the fixture really provokes the change: with the same settings the
// Next takes the text "n with its stray quote, and the module is written and marked Processed
// without a warning.
TEST_F(RunVerify, WithoutVerifyTheModuleIsWritten) {
  const auto project = RunWith(false, false);
  ASSERT_TRUE(project);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Conversion Completed."});
  EXPECT_TRUE(observer.Refused.empty());
  EXPECT_TRUE(project->Modules[0]->Processed);
  EXPECT_EQ(ReadFileBytes(Proj() / "STYLED" / "ODD.BAS"), "Sub S ()\r\n    For \"n = 1 To 2\r\n    Next \"n    \r\nEnd Sub\r\n");
}

}  // namespace
}  // namespace tidemark
