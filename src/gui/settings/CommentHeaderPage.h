// The "Sub Level" and "Function Level" pages: whether and where a procedure gets its comment
// header, and the template box with the file it is loaded from.
#pragma once

#include <string>
#include <vector>

#include "settings/OptionsPage.h"

class QPlainTextEdit;
class QPushButton;

namespace tidemark::gui {

class TINIEdit;

struct THeaderPageDef {
  const char* name;
  int helpContext;
  Setting perform, before, after, group, file;
  std::vector<std::string> TSettingsStore::*lines;  // the template the box holds
  const char* memo;                                // control names
  const char* button;
};

extern const THeaderPageDef SubLevelPage;
extern const THeaderPageDef FunctionLevelPage;

class TCommentHeaderPage : public TOptionsPage {
  Q_OBJECT
 public:
  TCommentHeaderPage(TSettingsStore& store, const THeaderPageDef& def, QWidget* parent);

  const std::vector<std::string>& Lines() const { return store_.*def_.lines; }
  // Replaces the template and shows it in the box.
  void SetLines(std::vector<std::string> lines);
  // Shows the store's template, after it was loaded there.
  void ShowLines();
  TINIEdit* FileEdit() const { return file_; }
  QPushButton* FileButton() const { return button_; }

 private:
  TSettingsStore& store_;
  const THeaderPageDef& def_;
  QPlainTextEdit* memo_;
  TINIEdit* file_;
  QPushButton* button_;
  bool showing_ = false;
};

}  // namespace tidemark::gui
