// tidemark-vb-gui: the desktop program over the core.
#include "app/Application.h"

int main(int argc, char** argv) { return tidemark::gui::RunApplication(argc, argv); }
