// qt_floor [COUNT]: the least any Qt program can do to put COUNT notes on
// the screen: COUNT frameless windows, each a text edit holding a line of
// rich text, made first and then shown together. startup_bench runs it
// beside the program in the same rounds; the program's figures are read as
// ratios to this one's. The windows are laid out as startup_tables lays out
// the showing notes.
#include <QApplication>
#include <QTextEdit>
#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  std::vector<std::unique_ptr<QTextEdit>> windows;
  for (int i = 0; i < count; ++i) {
    auto edit = std::make_unique<QTextEdit>();
    edit->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    edit->setWindowTitle(QStringLiteral("Floor note %1").arg(i + 1));
    edit->setHtml(QStringLiteral("<p>Note %1: call the garage about the <b>brakes</b>, buy milk, eggs "
                                 "and bread, and book the dentist for next week.</p>")
                      .arg(i + 1));
    edit->setGeometry(20 + (i % 20) * 40, 20 + (i / 20 % 12) * 50, 137, 128);
    windows.push_back(std::move(edit));
  }
  for (const auto& window : windows) window->show();
  return app.exec();
}
