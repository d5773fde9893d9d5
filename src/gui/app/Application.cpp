#include "app/Application.h"

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QMainWindow>

#include "help/HelpWindow.h"

namespace tidemark::gui {

int RunApplication(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tidemark-vb-gui %s\n", TIDEMARK_VERSION);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tidemark/VB");
  InstallHelpKey(app);
  QMainWindow main;
  main.setWindowTitle("Tidemark/VB");
  main.show();
  return QApplication::exec();
}

}  // namespace tidemark::gui
