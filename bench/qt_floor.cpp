// qt_floor [COUNT] [note]: the least any Qt program can do to put COUNT
// notes on the screen, made first and then shown together. startup_bench
// runs it beside the program in the same rounds; the program's figures are
// read as ratios to this one's. The windows are laid out as startup_tables
// lays out the showing notes.
//
// Plain (the reference): COUNT frameless windows, each a text edit holding
// a line of rich text.
//
// `note`: the same windows in the shape of the program's notes, with Qt's
// own widgets and nothing of the program: a raised panel in the note's
// colour, a caption row of three flat tool buttons, each drawing its glyph
// antialiased, and a label, over a frameless text edit in that colour. What
// the program spends per note beyond this is its own.
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QColor kNoteColour(255, 255, 153);  // startup_tables' plain yellow note

// A flat caption-row button drawing a glyph over the style's button, as a
// note's do (the hide cross here: two antialiased strokes).
class GlyphToolButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6));
    const QRectF r = QRectF(rect()).adjusted(4, 3, -4, -3);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
  }
};

QToolButton* CaptionButton(QWidget* parent) {
  auto* button = new GlyphToolButton(parent);
  button->setAutoRaise(true);
  button->setFixedSize(16, 14);
  button->setFocusPolicy(Qt::TabFocus);
  button->setCursor(Qt::ArrowCursor);
  return button;
}

// The note's shape; returns the window, `edit` its text edit.
QWidget* NoteShapedWindow(int n, QTextEdit*& edit) {
  auto* window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  auto* panel = new QFrame(window);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(2, 1, 6, 6);
  column->setSpacing(1);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(1);
  column->addLayout(strip);
  strip->addWidget(CaptionButton(panel));
  auto* caption = new QLabel(QStringLiteral("Benchmark note %1").arg(n), panel);
  caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  QFont font = caption->font();
  font.setFamily(QStringLiteral("Sans Serif"));
  font.setPointSize(8);
  caption->setFont(font);
  strip->addWidget(caption, 1);
  strip->addWidget(CaptionButton(panel));
  strip->addWidget(CaptionButton(panel));
  edit = new QTextEdit(panel);
  edit->setFrameShape(QFrame::NoFrame);
  column->addWidget(edit, 1);
  QPalette colours = panel->palette();
  colours.setColor(QPalette::Window, kNoteColour);
  colours.setColor(QPalette::Button, kNoteColour);
  colours.setColor(QPalette::Base, kNoteColour);
  panel->setPalette(colours);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const bool noteShaped = argc > 2 && std::strcmp(argv[2], "note") == 0;
  std::vector<std::unique_ptr<QWidget>> windows;
  for (int i = 0; i < count; ++i) {
    QTextEdit* edit = nullptr;
    QWidget* window = nullptr;
    if (noteShaped) {
      window = NoteShapedWindow(i + 1, edit);
    } else {
      edit = new QTextEdit;
      edit->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
      window = edit;
    }
    window->setWindowTitle(QStringLiteral("Floor note %1").arg(i + 1));
    edit->setHtml(QStringLiteral("<p>Note %1: call the garage about the <b>brakes</b>, buy milk, eggs "
                                 "and bread, and book the dentist for next week.</p>")
                      .arg(i + 1));
    window->setGeometry(20 + (i % 20) * 40, 20 + (i / 20 % 12) * 50, 137, 128);
    windows.emplace_back(window);
  }
  for (const auto& window : windows) window->show();
  return app.exec();
}
