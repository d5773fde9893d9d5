// The options dialog: an outline of the pages on the left, one page at a time, and Help,
// Cancel and OK. Its controls are bound to the settings store, which is what every step of a
// run reads; showing the dialog reads TIDEMARK.INI and the template files into them, and only
// OK writes the file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDialog>

#include "app/GuiHost.h"
#include "app/MessageService.h"
#include "settings/SettingsStore.h"

class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tidemark::gui {

class TCommentHeaderPage;
class TInLinePage;
class TOptionsPage;
class TSavePage;
class TSpellCheckPage;
class TCommentFileDialog;
class TfrmSaveOrLoad;
class TfrmSelectDirectory;

class TfrmOptions : public QDialog {
  Q_OBJECT
 public:
  // The store, the message service and the directory chooser outlive the dialog.
  TfrmOptions(TSettingsStore& store, TMessageService& messages, TfrmSelectDirectory& directories,
              QWidget* parent = nullptr);

  // The save-or-load question is made after this dialog at start-up.
  void SetSaveOrLoad(TfrmSaveOrLoad& question) { saveOrLoad_ = &question; }

  // What showing the dialog and opening a project do: the settings file, then the templates.
  void ReadSettings();

  // Runs the open or save dialog of a template file and returns the chosen name or empty; a
  // test answers in place of the person at the screen.
  std::function<QString(TCommentFileDialog&)> RunFileDialog;

  TOptionsPage* ActivePage() const;
  // "Configure &Spell Checker", for the spelling layer to connect.
  QPushButton* SpellerOptionsButton() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void outSelectClick();
  void OptionPagesPageChanged(int index);
  void btnHelpClick();
  void OKBtnClick();
  void GetCommentsFile(TCommentHeaderPage& page);
  void SaveCommentsFile(TCommentHeaderPage& page);
  void LoadCommentsFile(TCommentHeaderPage& page);
  void btnBackupNewCodeGetDirectoryClick();
  // The template boxes show the store's templates, as loaded.
  void ShowTemplates();
  // The templates as they were last loaded or saved, to tell an edited box on OK.
  void RememberTemplates();

  TSettingsStore& store_;
  TGuiHost host_;  // the template warnings and the write errors
  TfrmSelectDirectory& directories_;
  TfrmSaveOrLoad* saveOrLoad_ = nullptr;
  QTreeWidget* outSelect;
  QStackedWidget* OptionPages;
  QPushButton* btnHelp;
  QPushButton* CancelBtn;
  QPushButton* OKBtn;
  TInLinePage* inLine_;
  TCommentHeaderPage* subLevel_;
  TCommentHeaderPage* functionLevel_;
  TSpellCheckPage* spellCheck_;
  TSavePage* save_;
  std::map<const TCommentHeaderPage*, std::vector<std::string>> loaded_;
};

}  // namespace tidemark::gui
