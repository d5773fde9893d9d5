/*
 * Serves both header pages with one class; a THeaderPageDef supplies the settings, the control
 * names and the store member that holds the template. The check box, radio buttons and file name
 * bind themselves to the store, while the memo is tied to it by hand: an edit replaces the stored
 * lines, and ShowLines copies the stored lines back into the box.
 */
#include "settings/CommentHeaderPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/INIrout.h"
#include "widgets/Fonts.h"

namespace tidemark::gui {

// The values follow the field order of THeaderPageDef. A page keeps a reference to its definition,
// not a copy, so a definition must outlive the page, as these constants do.
const THeaderPageDef SubLevelPage{"Sub Level", 29,
                                  Setting::SubLevelCommentsPerform, Setting::SubLevelCommentsBeforeProcedure,
                                  Setting::SubLevelCommentsAfterProcedure, Setting::GrpSubLevelComments,
                                  Setting::SubLevelCommentsFile, &TSettingsStore::SubLevelComments,
                                  "memoSubLevelComments", "btnGetSubCommentsFile"};
const THeaderPageDef FunctionLevelPage{
    "Function Level", 30,
    Setting::FunctionLevelCommentsPerform, Setting::FunctionLevelCommentsBeforeProcedure,
    Setting::FunctionLevelCommentsAfterProcedure, Setting::GrpFunctionLevelComments,
    Setting::FunctionLevelCommentsFile, &TSettingsStore::FunctionLevelComments,
    "memoFunctionLevelComments", "btnGetFunctionCommentsFile"};

TCommentHeaderPage::TCommentHeaderPage(TSettingsStore& store, const THeaderPageDef& def, QWidget* parent)
    : TOptionsPage(def.name, def.helpContext, parent),
      store_(store),
      def_(def),
      memo_(new QPlainTextEdit(this)),
      file_(new TINIEdit(store, def.file, this)),
      button_(new QPushButton("...", this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new TINICheckBox(store, def.perform, this));

  auto* where = new QHBoxLayout;
  auto* group = new TINIRadioGroup(store, def.group, this);
  group->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);  // its items whole
  where->addWidget(group);
  auto* position = new QGroupBox("Comment Positioning", this);
  auto* positionLayout = new QVBoxLayout(position);
  // Before and after are two settings, not one index, so each button is bound to its own.
  positionLayout->addWidget(new TINIRadioButton(store, def.before, position));
  positionLayout->addWidget(new TINIRadioButton(store, def.after, position));
  positionLayout->addStretch();
  where->addWidget(position);
  where->setStretch(1, 1);
  layout->addLayout(where);

  memo_->setObjectName(def.memo);
  memo_->setFont(CodeFont());
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(memo_, 1);

  auto* fileRow = new QHBoxLayout;
  auto* label = new QLabel(FromSettingText(std::string(Describe(def.file).caption)), this);
  label->setBuddy(file_);
  button_->setObjectName(def.button);
  button_->setFixedWidth(button_->fontMetrics().horizontalAdvance("...") + 24);
  fileRow->addWidget(label);
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(button_);
  layout->addLayout(fileRow);

  // The first fill comes before the connection, so building the page writes nothing to the store.
  ShowLines();
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (showing_) return;
    std::vector<std::string> lines;
    // Empty parts are kept, so blank lines in the template survive; an emptied box is stored as
    // one empty line, not as no lines.
    for (const QString& line : memo_->toPlainText().split('\n')) lines.push_back(ToSettingText(line));
    store_.*def_.lines = std::move(lines);
  });
}

void TCommentHeaderPage::SetLines(std::vector<std::string> lines) {
  // The template is a plain data member of the store, so assigning it notifies no subscriber; the
  // box has to be refreshed here.
  store_.*def_.lines = std::move(lines);
  ShowLines();
}

void TCommentHeaderPage::ShowLines() {
  QStringList lines;
  for (const std::string& line : Lines()) lines.push_back(FromSettingText(line));
  // setPlainText emits textChanged before it returns. Without the flag the handler would take the
  // display for an edit and replace the very lines being shown.
  showing_ = true;
  memo_->setPlainText(lines.join('\n'));
  showing_ = false;
}

}  // namespace tidemark::gui
