// ziradadozo-rezudor-maker: the dial maker, a window that designs a dial,
// keeps the design in a NAME.sundial file and exports it as the tool does.
#include <string>

#include "maker/maker_title.h"
#include "maker/maker_window.h"
#include "platform/gui/application.h"
#include "platform/gui/error_display.h"

int main(int argc, char** argv) {
  // Qt sees only the program's name, so that a design's file name can
  // never be taken for one of Qt's own options. The platform can still be
  // chosen with QT_QPA_PLATFORM.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  platform::gui::Application application(qtArgc, qtArgv);
  application.setApplicationName(QLatin1String(maker::kMakerTitle));
  application.setDesktopFileName(QStringLiteral("ziradadozo-rezudor-maker"));
  platform::gui::RunGuarded([&application, argc, argv] {
    maker::MakerWindow window;
    window.show();
    if (argc > 1) window.OpenDesign(argv[1]);
    application.exec();
  });
  return 0;
}
