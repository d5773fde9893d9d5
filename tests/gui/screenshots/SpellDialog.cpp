// The spelling dialog questioning a word of a literal, with the system's en_US dictionary,
// saved as the PNG named by the first argument. Run by scripts/screenshots.sh under Xvfb.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "ShotSupport.h"
#include "app/GuiHost.h"
#include "spell/frmSpellDialog.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  if (argc < 2) return 2;
  const QString output = argv[1];
  tidemark::shots::TAnsweringMessages messages;
  tidemark::gui::TGuiHost host(messages);
  tidemark::gui::TfrmSpellDialog dialog(host);
  bool saved = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!dialog.isVisible()) return;
    watch.stop();
    tidemark::shots::Settle(1500);  // the window manager frames the dialog
    saved = tidemark::shots::SaveFrame(dialog, output);
    dialog.CancelSpellcheckButton->click();
  });
  watch.start(0);
  QTimer::singleShot(200, [&] {
    std::string text = "Payment recieved for the ledger batch";
    dialog.Checker().CheckText("        MsgBox \"Payment recieved for the ledger batch\", 64   ' tell the clerk", text,
                               "LEDGER.BAS", 42);
    QApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
