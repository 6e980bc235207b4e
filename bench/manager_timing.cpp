// manager_bench [--quick] [FOLDER]
//
// --quick leaves out the 100,000-record grid (its table takes minutes to
// fill).
// The Notes & Reminders manager with 10,000 notes: opening it (tables,
// grid, first rows painted); the search's text index prepared in idle
// slices as the program does from start-up on; searching right after the
// manager opens, as the user types, right after the program's own write
// and right after another program changed one note and 100 notes; and the
// grid over 100,000 records (first screen, then scrolled to the end).
// Prints medians; asserts nothing.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "app/store/XbManagerStore.h"
#include "app/store/NoteTextIndex.h"
#include "app/store/XbNoteStore.h"
#include "app/store/notes_fields.h"
#include "app/ui/NoteMn.h"
#include "app/ui/NotesAlarms.h"
#include "app/ui/Seams.h"
#include "components/XbGridModel.h"
#include "components/axbgrids.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/xbase.h"

namespace {

class NoWindows : public qp::ManagerHost {
 public:
  QList<qp::TemplateEntry> templateEntries() override { return {{1, "Plain Note", true}, {2, "To-Do List", true}}; }
  void showNoteWindow(int) override {}
  bool hideNoteWindow(int) override { return false; }
  void editNoteProperties(int) override {}
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Fills the folder's notes table with `count` notes through the engine
// directly (the store's per-note path would take minutes).
void FillNotes(const QString& folder, int count) {
  xb::TXbDbf notes("Fill");
  xb::ConfigureNotesTable(notes);
  notes.SetDbfFileName((folder + "notes.dbf").toStdString());
  notes.Open();
  notes.SetIndexTo("");
  const char* words[] = {"garage", "milk", "dentist", "holiday", "invoice", "birthday", "café", "meeting"};
  for (int n = 1; n <= count; ++n) {
    notes.ClearRecord();
    notes.PutField("DESC", "Note " + std::to_string(n) + " " + words[n % 8]);
    notes.PutField("SHOWING", "N");
    notes.PutField("NOTEBOARD", std::to_string(1 + n % 2));
    notes.PutField("ALARMACT", n % 100 == 0 ? "Y" : "N");
    notes.FieldByName("MEMO")->SetAsString(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Sans;}}\\f0\\fs18 Note " + std::to_string(n) +
        ": call the garage about the brakes, buy milk, eggs and bread, and book the dentist for " + words[(n * 7) % 8] +
        ".\\par}");
    notes.ALock();
    notes.AppendRec();
    notes.UnLock();
  }
  notes.Close();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir scratch;
  const QStringList args = QCoreApplication::arguments().mid(1);
  const bool quick = args.contains("--quick");
  QStringList folders = args;
  folders.removeAll("--quick");
  const QString folder = (folders.isEmpty() ? scratch.path() : folders.first()) + '/';
  QDir().mkpath(folder);
  xb::SetReportErrors(false);
  xb::DatasetLayerInit();
  {
    qp::Clock clock;
    qp::XbNoteStore store(folder, clock);
    store.readRunStatus();
    QStringList failed;
    store.open(&failed);  // creates the tables
  }
  xb::CloseAll();
  QElapsedTimer t;
  t.start();
  FillNotes(folder, 10000);
  std::printf("fill 10,000 notes: %lld ms\n", t.elapsed());

  std::vector<double> opens;
  for (int round = 0; round < 5; ++round) {
    t.restart();
    qp::XbManagerStore tables(folder);
    tables.open();
    NoWindows host;
    qp::DesktopAsk ask;
    qp::TFrmMaintainNotes form(tables, host, ask, folder + "Config.cfg");
    form.show();
    QImage image(form.size(), QImage::Format_RGB32);
    form.render(&image);  // the first screen painted, rows read
    opens.push_back(t.nsecsElapsed() / 1e6);
  }
  std::printf("manager open, 10,000 notes, first screen painted: median %.1f ms\n", Median(opens));

  {
    // Nothing prepared: a manager with an index of its own, searched at
    // once. The answer comes within the conversion budget with the notes
    // converted so far; the rest follow as the manager prepares.
    qp::XbManagerStore cold(folder);
    cold.open();
    cold.showPage(qp::ManagerPage::AllNotes);
    t.restart();
    cold.setSearch("garage");
    const double first = t.nsecsElapsed() / 1e6;
    const int partial = cold.notesModel()->rowCount();
    t.restart();
    while (!cold.prepareSearch(4).done) {
    }
    std::printf("search at once with nothing prepared: %.1f ms (%d rows of %d, the rest %.1f ms later)\n", first,
                partial, cold.notesModel()->rowCount(), t.nsecsElapsed() / 1e6);
  }
  // The program's store, as main() makes it, with its text index prepared
  // in idle slices as the controller does from start-up on.
  qp::Clock clock;
  qp::XbNoteStore store(folder, clock);
  store.readRunStatus();
  {
    QStringList failed;
    store.open(&failed);
  }
  qp::NoteTextIndex& index = store.textIndex();
  t.restart();
  int slices = 0;
  std::vector<double> slice_ms;
  QElapsedTimer slice;
  for (bool done = false; !done; ++slices) {
    slice.restart();
    done = store.prepareSearch(qp::TFrmNotesMain::kSearchSliceMs);
    slice_ms.push_back(slice.nsecsElapsed() / 1e6);
  }
  std::printf("text index prepared while idle: %.1f ms in %d slices of %d ms (median %.2f ms, longest %.2f ms), "
              "%lld conversions\n",
              t.nsecsElapsed() / 1e6, slices, qp::TFrmNotesMain::kSearchSliceMs, Median(slice_ms),
              *std::max_element(slice_ms.begin(), slice_ms.end()), index.counters().conversions);

  qp::XbManagerStore tables(folder, &store.textIndex());
  t.restart();
  tables.open();
  tables.showPage(qp::ManagerPage::AllNotes);
  tables.setSearch("garage");
  std::printf("manager opened and first search (index prepared): %.2f ms, %d rows\n", t.nsecsElapsed() / 1e6,
              tables.notesModel()->rowCount());
  const char* typed[] = {"g", "ga", "gar", "gara", "garag", "garage", "garage m", "garage mi", "dentist holiday",
                         "CAFE", "note 99"};
  std::vector<double> searches;
  for (int round = 0; round < 3; ++round)
    for (const char* q : typed) {
      t.restart();
      tables.setSearch(q);
      searches.push_back(t.nsecsElapsed() / 1e6);
    }
  std::printf("search as the user types, 10,000 notes: median %.2f ms, worst %.2f ms\n", Median(searches),
              *std::max_element(searches.begin(), searches.end()));
  // A page with a tag order and a filter walks its table for the first
  // search after it is shown (or after the tables are read again): timed
  // as the page shown with a search typed, then the next word.
  for (const auto& [page, number, name] : {std::tuple{qp::ManagerPage::ActiveReminders, 0, "Active Reminders"},
                                           std::tuple{qp::ManagerPage::Template, 1, "template 1"}}) {
    tables.setSearch("garage m");
    t.restart();
    tables.showPage(page, number);
    const double first = t.nsecsElapsed() / 1e6;
    t.restart();
    tables.setSearch("garage mi");
    std::printf("%s page shown with a search typed: %.1f ms, the next word %.2f ms (%d rows)\n", name, first,
                t.nsecsElapsed() / 1e6, tables.notesModel()->rowCount());
  }
  tables.showPage(qp::ManagerPage::AllNotes);

  // A search right after the program's own write (a note window storing
  // itself): that record alone is read again.
  auto newWords = [](const char* word, int n) {
    return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Sans;}}\\f0\\fs18 ") + word +
           QByteArray::number(n) + " is new here.\\par}";
  };
  std::vector<double> own;
  const qp::TextCounters before_own = index.counters();
  for (int round = 0; round < 5; ++round) {
    qp::NoteRecord note = store.readNote(1000 + round * 1000).value();
    note.rtf = newWords("quokka", round);
    store.updateNote(note, qp::Showing::Hidden);
    t.restart();
    tables.setSearch(QStringLiteral("quokka%1").arg(round));
    own.push_back(t.nsecsElapsed() / 1e6);
  }
  std::printf("search right after the program's own write: median %.2f ms (%lld conversions, %lld passes for 5 "
              "writes)\n",
              Median(own), index.counters().conversions - before_own.conversions,
              index.counters().passes - before_own.passes);

  // Another program changes notes: a table component of its own, through
  // its own file handles, as a second copy of the program would.
  xb::TXbDbf other("Other");
  xb::ConfigureNotesTable(other);
  other.SetDbfFileName((folder + "notes.dbf").toStdString());
  other.Open();
  auto changeElsewhere = [&](int recNo, const QByteArray& rtf) {
    other.Go(recNo);
    other.Edit();
    other.FieldByName("MEMO")->SetAsString(rtf.toStdString());
    other.RLock();
    other.ReplaceRec();
    other.UnLock();
  };
  for (int changed : {1, 100}) {
    std::vector<double> times;
    int rows = 0, complete = 0;
    qint64 conversions = 0;
    for (int round = 0; round < 3; ++round) {
      const QString word = QStringLiteral("walrus%1x%2").arg(changed).arg(round);
      for (int k = 0; k < changed; ++k) changeElsewhere(1 + (k * 97 + round * 13) % 10000, newWords(qPrintable(word), 0));
      const qp::TextCounters before = index.counters();
      t.restart();
      tables.setSearch(word + "0");
      times.push_back(t.nsecsElapsed() / 1e6);
      rows = tables.notesModel()->rowCount();
      while (!tables.prepareSearch(4).done) {
      }
      complete = tables.notesModel()->rowCount();
      conversions = index.counters().conversions - before.conversions;
    }
    std::printf("search right after another program changed %d note%s: median %.1f ms (%d rows at once, %d once "
                "prepared; %lld conversions)\n",
                changed, changed == 1 ? "" : "s", Median(times), rows, complete, conversions);
  }
  other.Close();

  if (quick) return 0;
  // The grid over 100,000 records.
  xb::CloseAll();
  const QString big = folder + "big/";
  QDir().mkpath(big);
  {
    qp::Clock clock;
    qp::XbNoteStore store(big, clock);
    store.readRunStatus();
    QStringList failed;
    store.open(&failed);
  }
  xb::CloseAll();
  t.restart();
  FillNotes(big, 100000);
  std::printf("fill 100,000 notes: %lld ms\n", t.elapsed());
  qp::XbManagerStore bigTables(big);
  bigTables.open();
  t.restart();
  bigTables.showPage(qp::ManagerPage::AllNotes);
  TXbGrid grid;
  grid.setModel(bigTables.notesModel());
  grid.resize(451, 300);
  grid.show();
  QImage image(grid.size(), QImage::Format_RGB32);
  grid.render(&image);
  std::printf("grid over 100,000 notes, first screen: %.1f ms\n", t.nsecsElapsed() / 1e6);
  t.restart();
  int pages = 0;
  while (grid.model()->canFetchMore({}) || pages == 0) {
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    grid.render(&image);
    ++pages;
    if (!grid.model()->canFetchMore({})) break;
  }
  std::printf("scrolled to the end (%d rows, %d jumps): %.1f ms, %.3f ms per jump\n", grid.model()->rowCount(), pages,
              t.nsecsElapsed() / 1e6, t.nsecsElapsed() / 1e6 / std::max(1, pages));
  return 0;
}
