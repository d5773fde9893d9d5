/*
 * Builds the whole dialog in its constructor: a framed panel with the icon beside four texts, a
 * grid of captions and system figures, and an OK button that accepts the dialog. The figures are
 * read once, during construction, and stay as they are while the dialog is open.
 */
#include "app/AboutBox.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/SystemFigures.h"
#include "widgets/Icons.h"

namespace tidemark::gui {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle(QString("About ") + ProductName);
  auto* layout = new QVBoxLayout(this);

  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  auto* top = new QGridLayout(panel);
  auto* ProgramIcon = new QLabel;
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setPixmap(gui::ProgramIcon().pixmap(32, 32));
  // Four rows of span match the four texts of the loop below, so the icon sits at the top beside
  // them.
  top->addWidget(ProgramIcon, 0, 0, 4, 1, Qt::AlignTop);
  int row = 0;
  for (const char* text : {ProductName, Version, Notice, Comments}) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    top->addWidget(label, row++, 1);
  }
  layout->addWidget(panel);

  const TSystemFigures figures = ReadSystemFigures();
  auto* system = new QGridLayout;
  row = 0;
  // The entries only point into figures; the labels take copies of the strings, so nothing refers
  // to this local after the constructor.
  const std::pair<const char*, const std::string*> lines[] = {
      {"Windows Version:", &figures.WindowsVersion}, {"DOS Version:", &figures.DosVersion},
      {"Coprocessor:", &figures.Coprocessor},         {"CPU:", &figures.CPU},
      {"Free Memory:", &figures.FreeMemory},         {"Free Resources:", &figures.FreeResources},
      {"Free Disk Space:", &figures.FreeDiskSpace}};
  for (const auto& [caption, value] : lines) {
    system->addWidget(new QLabel(caption), row, 0);
    auto* figure = new QLabel(QString::fromStdString(*value));
    // The caption, colon included, names the value's label: the processor's is found under "CPU:".
    figure->setObjectName(caption);
    system->addWidget(figure, row++, 1);
  }
  layout->addLayout(system);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // Holds the dialog at its size hint, so the user can't resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tidemark::gui
