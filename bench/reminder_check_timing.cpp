// reminder_check_bench [--notes N] [--rounds R] [FOLDER]
//
// The minute's check as the program's timer runs it: XbNoteStore's
// checkExpiredNotes and checkReminders on a notes table of N notes (10,000)
// of which 1% have an active reminder and 1% expire, opened as the program
// opens it. Timed twice, R rounds each (200):
//
// - at a moment when nothing is due (almost every minute): the two tag
//   scans with each active note's schedule read and tested;
// - at a moment when every active reminder and expiry has come, with the
//   window callbacks empty: what is listed, then each note found and tested
//   again. Only the first round fires and hides anything (each note records
//   it), so the later rounds time the check of notes already handled.
//
// Prints the median and the slowest round in ms; asserts nothing.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/store/XbNoteStore.h"
#include "app/store/notes_fields.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/dates.h"
#include "engine/table/xbase.h"

namespace {

class FixedClock : public qp::Clock {
 public:
  QDateTime now() const override { return now_; }
  QDateTime now_;
};

// Fills the notes table straight through the engine (the fill is not what
// is measured): every hundredth note has a daily reminder at 17:30 from
// 1 March 2027, every hundredth (offset by 50) expires once, at 18:00 on
// that day; a tenth of the notes are showing.
void FillNotes(const QString& folder, int count) {
  xb::TXbDbf notes("Fill");
  xb::ConfigureNotesTable(notes);
  notes.SetDbfFileName((folder + "notes.dbf").toStdString());
  notes.Open();
  notes.SetIndexTo("");
  const std::string day = xb::DateFrom(2027, 3, 1);
  for (int n = 1; n <= count; ++n) {
    notes.ClearRecord();
    notes.PutField("DESC", "Note " + std::to_string(n));
    notes.PutField("SHOWING", n % 10 == 0 ? "Y" : "N");
    notes.PutField("NOTEBOARD", "1");
    notes.PutField("ALARMACT", n % 100 == 0 ? "Y" : "N");
    notes.PutField("ALARMTYPE", "1");
    notes.PutFieldStr("ALARMDATE", day);
    notes.PutField("ALARMTIME", "17:30");
    notes.PutField("EXPIRES", n % 100 == 50 ? "Y" : "N");
    notes.PutField("EXPIRETYPE", "1");
    notes.PutFieldStr("EXPIREDATE", day);
    notes.PutField("EXPIRETIME", "18:00");
    notes.FieldByName("MEMO")->SetAsString("{\\rtf1\\ansi\\deff0 Note " + std::to_string(n) + "\\par}");
    notes.ALock();
    notes.AppendRec();
    notes.UnLock();
  }
  notes.Close();
}

struct Figures {
  double median = 0, slowest = 0;
};

Figures TimeChecks(qp::XbNoteStore& store, int rounds) {
  std::vector<double> ms;
  QElapsedTimer t;
  for (int r = 0; r < rounds; ++r) {
    t.start();
    store.checkExpiredNotes(qp::ExpiryCheck::Timer, {});
    store.checkReminders({});
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int count = 10000, rounds = 200;
  QString folder;
  const QStringList args = QCoreApplication::arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--notes" && i + 1 < args.size()) {
      count = args[++i].toInt();
    } else if (args[i] == "--rounds" && i + 1 < args.size()) {
      rounds = std::max(1, args[++i].toInt());
    } else {
      folder = args[i];
    }
  }
  QTemporaryDir scratch;
  folder = (folder.isEmpty() ? scratch.path() : folder) + '/';
  QDir().mkpath(folder);
  xb::SetReportErrors(false);
  xb::DatasetLayerInit();
  FixedClock clock;
  {
    qp::XbNoteStore maker(folder, clock);
    maker.readRunStatus();
    QStringList failed;
    maker.open(&failed);  // creates the tables
  }
  xb::CloseAll();
  FillNotes(folder, count);

  qp::XbNoteStore store(folder, clock);
  store.readRunStatus();
  QStringList failed;
  if (!store.open(&failed)) {
    std::fprintf(stderr, "cannot open %s\n", qPrintable(failed.join(", ")));
    return 1;
  }
  const int active = count / 100;
  clock.now_ = QDateTime(QDate(2027, 3, 1), QTime(12, 0));
  const Figures idle = TimeChecks(store, rounds);
  clock.now_ = QDateTime(QDate(2027, 3, 1), QTime(18, 30));
  const Figures due = TimeChecks(store, rounds);
  std::printf("%d notes, %d active reminders, %d expiring; %d rounds\n", count, active, active, rounds);
  std::printf("minute's check, nothing due:       median %.3f ms, slowest %.3f ms\n", idle.median, idle.slowest);
  std::printf("minute's check, all come due:      median %.3f ms, slowest %.3f ms\n", due.median, due.slowest);
  return 0;
}
