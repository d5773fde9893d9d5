// A message service for the desktop program's tests: records every box and answers questions
// from a script, so that no test waits on a modal box. A question beyond the script fails the
// running test function and is answered Cancel.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QtTest>

#include "app/MessageService.h"

namespace tidemark::test {

struct TShownBox {
  std::string Text;
  std::string Caption;
  TMsgDlgType Type;
  TMsgDlgButtons Buttons;
};

class ScriptedMessages : public gui::TMessageService {
 public:
  std::deque<TModalResult> Answers;  // for boxes with more than one button, in order
  std::vector<TShownBox> Shown;
  std::function<void()> OnShow;  // called as each box shows, before it is answered

  TModalResult Show(std::string_view text, std::string_view caption, TMsgDlgType type,
                    TMsgDlgButtons buttons) override {
    Shown.push_back({std::string(text), std::string(caption), type, buttons});
    if (OnShow) OnShow();
    if (buttons == TMsgDlgButtons::OK) return TModalResult::OK;
    if (Answers.empty()) {
      QTest::qFail(("a question the script does not answer: " + std::string(text)).c_str(), __FILE__, __LINE__);
      return TModalResult::Cancel;
    }
    const TModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TShownBox& box : Shown) texts.push_back(box.Text);
    return texts;
  }
};

}  // namespace tidemark::test
