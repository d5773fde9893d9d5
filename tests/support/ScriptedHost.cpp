/*
 * Stands in for the user interface by storing what it is told instead of displaying it. The
 * progress, cursor and message calls each append a line to Events, so a test can check their order
 * across kinds, while the separate lists and flags serve simpler checks. Both message methods end
 * in Show, which picks the answer from the script.
 */
#include "ScriptedHost.h"

#include <gtest/gtest.h>

namespace tidemark::test {

// The count rises first, so a callback can use it to act at a chosen call. No event is recorded
// here.
void ScriptedHost::ProcessMessages() {
  ++ProcessMessagesCalls;
  if (OnProcessMessages) OnProcessMessages();
}

void ScriptedHost::SetProgressRange(int MinValue, int MaxValue) {
  Events.push_back("range " + std::to_string(MinValue) + " " + std::to_string(MaxValue));
}

void ScriptedHost::SetProgress(int Progress) {
  ProgressValues.push_back(Progress);
  Events.push_back("progress " + std::to_string(Progress));
}

void ScriptedHost::SetProgressLabel(std::string_view text) {
  Labels.emplace_back(text);
  Events.push_back("label " + std::string(text));
}

TModalResult ScriptedHost::MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return Show(text, "", type, buttons);
}

TModalResult ScriptedHost::MessageBox(std::string_view text, std::string_view caption, TMsgDlgType type,
                                      TMsgDlgButtons buttons) {
  return Show(text, caption, type, buttons);
}

// Returns the state before the call, which lets a caller restore it after nested use.
bool ScriptedHost::SetBusyCursor(bool busy) {
  const bool previous = Busy;
  Busy = busy;
  Events.push_back(busy ? "busy 1" : "busy 0");
  return previous;
}

void ScriptedHost::ShowProgress(std::string_view caption) {
  ProgressShown = true;
  Events.push_back("show " + std::string(caption));
}

void ScriptedHost::HideProgress() {
  ProgressShown = false;
  Events.emplace_back("hide");
}

std::vector<std::string> ScriptedHost::MessageTexts() const {
  std::vector<std::string> texts;
  for (const TShownMessage& message : Messages) texts.push_back(message.Text);
  return texts;
}

TModalResult ScriptedHost::Show(std::string_view text, std::string_view caption, TMsgDlgType type,
                                TMsgDlgButtons buttons) {
  TModalResult answer = TModalResult::OK;
  // Only a box whose buttons are exactly OK skips the script; another single button would still
  // take an answer.
  if (buttons != TMsgDlgButtons::OK) {
    if (Answers.empty()) {
      // ADD_FAILURE marks the test failed without stopping it, so the code under test still gets
      // an answer and runs on.
      ADD_FAILURE() << "a question the script does not answer: " << text;
      answer = TModalResult::Cancel;
    } else {
      answer = Answers.front();
      Answers.pop_front();
    }
  }
  // Recorded after the answer is chosen, so unanswered questions are listed too, with Cancel.
  Messages.push_back(TShownMessage{std::string(text), std::string(caption), type, buttons, answer});
  Events.push_back("message " + std::string(text));
  return answer;
}

}  // namespace tidemark::test
