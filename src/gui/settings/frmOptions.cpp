/*
 * Runs the options dialog: it builds the pages, turns them by the outline, and moves settings and
 * comment templates between the store, the controls and their files. Each showing reads the
 * settings first and then the templates, and remembers the template lines as a baseline. OK
 * compares the two template boxes with that baseline, offers to save or load an edited one, and
 * then writes the settings. The file button of a template page leads to the same question, which
 * must have been supplied through SetSaveOrLoad by then.
 */
#include "settings/frmOptions.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QShowEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/CentreOnScreen.h"
#include "help/HelpWindow.h"
#include "widgets/Fonts.h"
#include "platform/InOutError.h"
#include "platform/ProfileFile.h"
#include "settings/BlankLinesPage.h"
#include "settings/CommentFileDialog.h"
#include "settings/CommentHeaderPage.h"
#include "settings/CommentHeaders.h"
#include "settings/GeneralPage.h"
#include "settings/INIControls.h"
#include "settings/INIrout.h"
#include "settings/SettingsStartUp.h"
#include "settings/InLinePage.h"
#include "settings/IndentsPage.h"
#include "settings/SavePage.h"
#include "settings/SingleLinePage.h"
#include "settings/SpellCheckPage.h"
#include "settings/UserPage.h"
#include "settings/frmSaveOrLoad.h"
#include "settings/frmSelectDirectory.h"

namespace tidemark::gui {
namespace {

// Read at each showing and written by OK, so both must use this one name.
constexpr char SettingsFile[] = "TIDEMARK.INI";
constexpr int FormHelpContext = 7;

// A host name as the settings keep it: its bytes on the host, whatever the edit shows.
std::string FileNameText(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

TfrmOptions::TfrmOptions(TSettingsStore& store, TMessageService& messages, TfrmSelectDirectory& directories,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      store_(store),
      host_(messages),
      directories_(directories),
      outSelect(new QTreeWidget(this)),
      OptionPages(new QStackedWidget(this)),
      btnHelp(new QPushButton("&Help", this)),
      CancelBtn(new QPushButton("&Cancel", this)),
      OKBtn(new QPushButton("&OK", this)) {
  setWindowTitle("off");
  // The pages are laid out for the dialog's face, so it is set before they are made.
  setFont(MakeFont("MS Sans Serif", 11));
  setFixedSize(622, 395);
  CentreOnScreen(*this);
  SetHelpContext(this, FormHelpContext);

  // The notebook's pages in the order of the outline.
  inLine_ = new TInLinePage(store, OptionPages);
  // These pages are kept in members because the dialog deals with them after construction; the
  // others work through their bindings alone.
  subLevel_ = new TCommentHeaderPage(store, SubLevelPage, OptionPages);
  functionLevel_ = new TCommentHeaderPage(store, FunctionLevelPage, OptionPages);
  spellCheck_ = new TSpellCheckPage(store, OptionPages);
  save_ = new TSavePage(store, OptionPages);
  // The first page added becomes the current one, so the dialog opens on the general page.
  // Selection goes by page name and does not depend on this order.
  for (TOptionsPage* page : std::initializer_list<TOptionsPage*>{
           new TGeneralPage(store, OptionPages), new TIndentsPage(store, OptionPages),
           new TSingleLinePage(store, OptionPages), inLine_, subLevel_, functionLevel_,
           new TBlankLinesPage(store, OptionPages), spellCheck_, save_, new TUserPage(store, OptionPages)}) {
    page->layout()->setContentsMargins(6, 6, 6, 6);
    OptionPages->addWidget(page);
  }

  outSelect->setObjectName("outSelect");
  outSelect->setHeaderHidden(true);
  outSelect->setRootIsDecorated(true);
  QFont bold = outSelect->font();
  bold.setBold(true);
  outSelect->setFont(bold);
  outSelect->setFixedWidth(140);
  // The text of a node without children is looked up among the page names. "Comments" only groups
  // its four children and has no page of its own.
  for (const char* name : {"General", "Indents", "Comments", "Blank Lines", "Spell Check", "Save", "User"}) {
    auto* node = new QTreeWidgetItem(outSelect, {name});
    if (QString(name) == "Comments") {
      for (const char* child : {"Single Line", "In-Line", "Sub Level", "Function Level"}) {
        new QTreeWidgetItem(node, {child});
      }
    }
  }
  outSelect->expandAll();

  btnHelp->setObjectName("btnHelp");
  CancelBtn->setObjectName("CancelBtn");
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(outSelect);
  top->addWidget(OptionPages, 1);
  layout->addLayout(top, 1);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(8, 6, 8, 8);
  bottom->addStretch();
  for (QPushButton* button : {btnHelp, CancelBtn, OKBtn}) bottom->addWidget(button);
  layout->addLayout(bottom);

  // Connected after the pages and nodes are in place, so that filling the stack and the outline
  // calls no handler on a half-built dialog.
  connect(outSelect, &QTreeWidget::itemSelectionChanged, this, &TfrmOptions::outSelectClick);
  connect(OptionPages, &QStackedWidget::currentChanged, this, &TfrmOptions::OptionPagesPageChanged);
  connect(btnHelp, &QPushButton::clicked, this, &TfrmOptions::btnHelpClick);
  // Cancel only closes the dialog. Edits have already reached the store through the bindings and
  // stay there; they are merely not written to the file.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKBtn, &QPushButton::clicked, this, &TfrmOptions::OKBtnClick);
  for (TCommentHeaderPage* page : {subLevel_, functionLevel_}) {
    connect(page->FileButton(), &QPushButton::clicked, this, [this, page] { GetCommentsFile(*page); });
  }
  connect(save_->DirectoryButton(), &QPushButton::clicked, this, &TfrmOptions::btnBackupNewCodeGetDirectoryClick);
  // Gives both pages a baseline even before any settings are read, so the comparison on OK has
  // something to go by.
  RememberTemplates();
  RunFileDialog = [](TCommentFileDialog& dialog) { return dialog.Choose(); };
}

// The cast holds because only TOptionsPage objects are ever added to the stack.
TOptionsPage* TfrmOptions::ActivePage() const { return static_cast<TOptionsPage*>(OptionPages->currentWidget()); }

QPushButton* TfrmOptions::SpellerOptionsButton() const { return spellCheck_->SpellerOptionsButton(); }

void TfrmOptions::showEvent(QShowEvent* event) {
  // Each showing, not a window brought back from being minimised.
  if (!event->spontaneous()) ReadSettings();
  QDialog::showEvent(event);
}

// The settings must come first: the template boxes are filled from what this step leaves in the
// store.
void TfrmOptions::ReadSettings() {
  // A value of the file that is ignored leaves its control as it was, without a word, as a
  // missing key does.
  StartSettings(store_, TSettingsSource{SettingsFile, {}}, host_);
  ShowTemplates();
}

// The baseline is taken after both boxes are refilled. Taken earlier, it would make freshly loaded
// templates look edited on OK.
void TfrmOptions::ShowTemplates() {
  subLevel_->ShowLines();
  functionLevel_->ShowLines();
  RememberTemplates();
}

void TfrmOptions::RememberTemplates() {
  for (const TCommentHeaderPage* page : {subLevel_, functionLevel_}) loaded_[page] = page->Lines();
}

// An empty selection or a node with children leaves the current page and help context alone.
// Choosing "In-Line", for example, finds the page at index 3 and sets help context 14.
void TfrmOptions::outSelectClick() {
  const QList<QTreeWidgetItem*> selected = outSelect->selectedItems();
  if (selected.isEmpty() || selected.front()->childCount() > 0) return;
  const QString name = selected.front()->text(0);
  for (int i = 0; i < OptionPages->count(); ++i) {
    auto* page = static_cast<TOptionsPage*>(OptionPages->widget(i));
    if (page->Name() == name) {
      OptionPages->setCurrentIndex(i);
      SetHelpContext(this, page->HelpContext());
    }
  }
}

// Brings the dependent controls into line with the stored choice whenever the page comes up. An
// index of -1 yields a null widget, which matches no page.
void TfrmOptions::OptionPagesPageChanged(int index) {
  if (OptionPages->widget(index) == inLine_) inLine_->ShowUnavailableColumnControls();
}

// Opens the topic of the page last chosen in the outline, or the form's own context while none has
// been chosen.
void TfrmOptions::btnHelpClick() { ShowHelp(this, HelpContextOf(this)); }

void TfrmOptions::OKBtnClick() {
  // An edited box would be lost at the next showing, which reloads it from its file.
  for (TCommentHeaderPage* page : {subLevel_, functionLevel_}) {
    // Asked before the settings are written, because saving or loading a template changes the file
    // name in the store, and that name must go into the same write. The write follows whatever the
    // answer is.
    if (page->Lines() != loaded_[page]) GetCommentsFile(*page);
  }
  try {
    WriteINIControls(store_, SettingsFile);
  } catch (const EProfileWriteError& error) {
    host_.MessageDlg(error.what(), TMsgDlgType::Error, TMsgDlgButtons::OK);
    // The dialog stays open with its values, so OK can be tried again.
    return;
  }
  accept();
}

// Throws std::logic_error if SetSaveOrLoad has not been called. The answer applies to the page
// passed in, whether its file button or OK led here.
void TfrmOptions::GetCommentsFile(TCommentHeaderPage& page) {
  if (!saveOrLoad_) throw std::logic_error("the save-or-load question was not made");
  switch (saveOrLoad_->Ask()) {
    case TSaveOrLoad::Cancel:
      return;
    case TSaveOrLoad::Save:
      SaveCommentsFile(page);
      return;
    case TSaveOrLoad::Load:
      LoadCommentsFile(page);
      return;
  }
}

// Writes the box to a chosen file and makes that file the page's template. The store and the
// baseline change only once the file is written; an empty name means the choice was cancelled and
// changes nothing.
void TfrmOptions::SaveCommentsFile(TCommentHeaderPage& page) {
  TCommentFileDialog dlgSave(this, "Save Comment Header", QFileDialog::AcceptSave);
  const QString file = RunFileDialog(dlgSave);
  if (file.isEmpty()) return;
  try {
    SaveTemplateFile(FileNameText(file), page.Lines());
  } catch (const EInOutError& error) {
    host_.MessageDlg(error.what(), TMsgDlgType::Error, TMsgDlgButtons::OK);
    return;  // the edit keeps the file the template came from
  }
  // The id comes from the page's own file edit, so one method serves both template pages.
  store_.SetText(page.FileEdit()->Def().id, FileNameText(file));
  // The saved lines become the baseline, so OK does not ask about them again.
  loaded_[&page] = page.Lines();
}

// Reads the whole file before touching the page: if that fails, the box, the file name and the
// baseline all stay as they were.
void TfrmOptions::LoadCommentsFile(TCommentHeaderPage& page) {
  TCommentFileDialog dlgOpen(this, "Open Comment Header", QFileDialog::AcceptOpen);
  const QString file = RunFileDialog(dlgOpen);
  if (file.isEmpty()) return;
  auto lines = ReadTemplateFile(FileNameText(file));
  if (!lines) {
    const char* warning = &page == subLevel_ ? "Unable to load sub comment header file: "
                                             : "Unable to load function comment header file: ";
    host_.MessageDlg(warning + FileNameText(file), TMsgDlgType::Warning, TMsgDlgButtons::OK);
    return;
  }
  page.SetLines(std::move(*lines));
  store_.SetText(page.FileEdit()->Def().id, FileNameText(file));
  // Taken from the page, since the lines read were moved into it. It is also the form OK compares
  // with later.
  loaded_[&page] = page.Lines();
}

// The chosen directory goes to the store, and the binding shows it in the edit. An empty answer
// keeps the present directory.
void TfrmOptions::btnBackupNewCodeGetDirectoryClick() {
  const QString directory = directories_.Choose();
  if (!directory.isEmpty()) store_.SetText(Setting::BackupNewCodeDirectory, FileNameText(directory));
}

}  // namespace tidemark::gui
