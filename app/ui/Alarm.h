#pragma once
// TFrmAlarm: the window a fired reminder opens. It shows the note's caption
// and text, plays the reminder sound and replays it until the user answers,
// and can be snoozed. Each fired reminder gets a window of its own.
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/model/NoteRecord.h"
#include "app/model/Preferences.h"
#include "app/ui/Seams.h"

class QLabel;
class QPushButton;

namespace qp {

class RichEdit;

class TFrmAlarm : public QWidget {
  Q_OBJECT
 public:
  TFrmAlarm(const NoteRecord& note, const Preferences& preferences, Sound& sound, QWidget* parent = nullptr);

  // Where a window of `window` size (frame included) goes in a screen's
  // free area `screen` for a ReminderPosition code: the four corners, else
  // the usual place.
  static QPoint placeFor(int position, QRect screen, QSize window);

  QTimer& replayTimer() { return timer_replay_; }
  QTimer& snoozeTimer() { return timer_snooze_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Return presses Ok, Escape Snooze: a key never loses a reminder.
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Puts the window, frame included, in its corner of the free area of
  // the screen that holds the note.
  void place();
  void playReminderSound();
  void snooze();
  void endSnooze();

  Preferences preferences_;
  QRect note_place_;  // the note's place on the screen, in logical pixels
  Sound& sound_;
  QLabel* intro_;
  QLabel* caption_;
  RichEdit* text_;
  QPushButton* snooze_;
  QPushButton* ok_;
  QTimer timer_replay_;
  QTimer timer_snooze_;
};

// Opens a TFrmAlarm for each fired reminder, with the reminder settings of
// the moment it fires.
class AlarmWindows : public Alarms {
 public:
  AlarmWindows(Sound& sound, QString contentFolder, QString configFile)
      : sound_(sound), content_folder_(std::move(contentFolder)), config_file_(std::move(configFile)) {}
  void open(const NoteRecord& note) override;

 private:
  Sound& sound_;
  QString content_folder_;
  QString config_file_;
};

}  // namespace qp
