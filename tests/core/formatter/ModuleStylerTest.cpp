// One module styled as every front end styles it: kind in, lines with marks and the changed flag out.
#include "formatter/ModuleStyler.h"

#include <gtest/gtest.h>

#include "platform/SilentHost.h"

namespace tidemark {
namespace {

TEST(ModuleStyler, StylesByKindAndTellsWhetherTheTextChanged) {
  TSettingsStore settings;
  TRunState run;
  TSilentHost host;
  TModuleStyler styler(settings, run, host, "12/22/2026");
  const std::vector<std::string> form = {"Begin Form F", "   Caption = 1", "End", "Sub S ()", "x = 1", "End Sub"};

  const TStyledModule asForm = styler.Style(form, VB_FORM, "F.FRM");
  ASSERT_GE(asForm.Lines.size(), 3u);
  EXPECT_EQ(asForm.Lines[1].Text, "   Caption = 1") << "a form's description is kept as it is";
  EXPECT_TRUE(asForm.Changed);
  EXPECT_EQ(asForm.Lines[1].Mark, NewUnchangedMark());

  const TStyledModule asModule = styler.Style(form, VB_MODULE, "F.BAS");
  EXPECT_NE(asModule.Lines[1].Text, "   Caption = 1") << "a code module has no description";

  const TStyledModule again = styler.Style(TextsOf(asForm.Lines), VB_FORM, "F.FRM");
  EXPECT_FALSE(again.Changed);
  EXPECT_EQ(TextsOf(again.Lines), TextsOf(asForm.Lines));
}

}  // namespace
}  // namespace tidemark
