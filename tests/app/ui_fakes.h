#pragma once
// Stand-ins for the program's seams, recording what the windows asked of
// the desktop: sounds, the mail handler, help pages, message boxes,
// alarms and the common dialogs.
#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>
#include <deque>

#include "app/ui/Pickers.h"
#include "app/ui/Seams.h"

namespace qp {

// The control of that name in a window, failing the test when there is none.
template <typename T>
T* Child(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

class FakeSound : public Sound {
 public:
  void play(const QString& file) override { played.append(file); }
  QStringList played;
};

class FakeShell : public Shell {
 public:
  void openUrl(const QUrl& url, std::function<void()> notFound) override {
    urls.append(url);
    if (!handlerFound) notFound();
  }
  QList<QUrl> urls;
  bool handlerFound = true;  // false: the desktop has no program for links
};

class FakeHelp : public Help {
 public:
  void show(int context) override { contexts.append(context); }
  QList<int> contexts;
};

// Records messages and questions; every question gets `answer`, every
// export `exportChoice`.
class FakeAsk : public Ask {
 public:
  void warning(QWidget*, const QString&, const QString& text) override { warnings.append(text); }
  void information(QWidget*, const QString&, const QString& text) override { informations.append(text); }
  void notice(const QString&, const QString& text) override { notices.append(text); }
  Answer question(QWidget*, const QString&, const QString& text) override {
    questions.append(text);
    return answer;
  }
  bool offerCopy(QWidget*, const QString&, const QString& text, const QString& button) override {
    offers.append(text + " [" + button + "]");
    return copy;
  }
  ExportChoice exportTarget(QWidget*) override { return exportChoice; }
  QStringList offers;
  bool copy = true;
  QStringList warnings;
  QStringList informations;
  QStringList notices;
  QStringList questions;
  Answer answer = Answer::Yes;
  ExportChoice exportChoice;
};

class FakeAlarms : public Alarms {
 public:
  void open(const NoteRecord& note) override { captions.append(note.caption); }
  QStringList captions;
};

// Answers each common dialog with the next queued answer; an empty queue
// answers as Cancel would.
class FakePickers : public Pickers {
 public:
  std::optional<QFont> font(QWidget*, const QFont& initial) override {
    fontAskedWith.append(initial);
    return Next(fonts);
  }
  std::optional<QColor> color(QWidget*, const QColor& initial, const QString&) override {
    colorAskedWith.append(initial);
    return Next(colors);
  }
  std::optional<QString> soundFile(QWidget*, const QString&) override { return Next(files); }
  std::optional<QString> folder(QWidget*, const QString&, const QString&) override { return Next(folders); }

  std::deque<std::optional<QFont>> fonts;
  std::deque<std::optional<QColor>> colors;
  std::deque<std::optional<QString>> files;
  std::deque<std::optional<QString>> folders;
  QList<QFont> fontAskedWith;
  QList<QColor> colorAskedWith;

 private:
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<T> answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

}  // namespace qp
