// Build tool: draws the program's SVG icon into the pixel files
// PreparedIcon serves at start-up.
//   quillpad_icon_pixels SVG FOLDER
#include <QGuiApplication>
#include <cstdio>

#include "components/PreparedIcon.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: quillpad_icon_pixels SVG FOLDER\n", stderr);
    return 2;
  }
  QString error;
  if (!MakeIconPixels(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), &error)) {
    std::fprintf(stderr, "quillpad_icon_pixels: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
