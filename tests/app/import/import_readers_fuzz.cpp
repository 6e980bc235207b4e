// libFuzzer entry for the readers of other programs' files. The first byte
// picks the reader, the rest is the file. Whatever the bytes, a reader must
// not crash or hang, and must keep its promises (ImportedNote.h): a failure
// has a message and no note, a success has distinct, well-formed sourceIds.
#include <QGuiApplication>
#include <QSet>
#include <cstdint>
#include <cstdlib>

#include "app/import/IndicatorStickynotesReader.h"
#include "app/import/StickyReader.h"
#include "app/import/StickynotesAppletReader.h"
#include "app/import/TomboyNoteReader.h"
#include "app/import/XpadReader.h"

namespace {

// QTextDocument needs fonts, hence a GUI application; made once, never shown.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_import_readers";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

void Check(const qp::ImportResult& result) {
  if (!result.ok()) {
    if (!result.notes.empty()) std::abort();
    return;
  }
  QSet<QString> ids;
  for (const qp::ImportedNote& note : result.notes) {
    if (note.sourceId.isEmpty() || note.sourceId.size() > qp::kMaxSourceIdLength) std::abort();
    if (ids.contains(note.sourceId)) std::abort();
    ids.insert(note.sourceId);
    if (!note.rtf.startsWith("{\\rtf1")) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  EnsureApplication();
  const QByteArray file(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  const QString path = QStringLiteral("fuzz-input");
  switch (data[0] % 5) {
    case 0: {
      QString cause;
      if (std::optional<qp::XpadPad> pad =
              qp::ParseXpadInfo(file, qp::DefaultXpadStyle(), &cause)) {
        if (pad->contentFile.contains(u'/')) std::abort();
      } else if (cause.isEmpty()) {
        std::abort();
      }
      if (!qp::ParseXpadStyle(file, &cause) && cause.isEmpty()) std::abort();
      break;
    }
    case 1:
      Check(qp::ParseStickyNotes(file, path));
      break;
    case 2:
      Check(qp::ParseIndicatorStickynotes(file, path));
      break;
    case 3:
      Check(qp::ParseStickynotesApplet(file, path));
      break;
    case 4:
      Check(qp::ParseTomboyNote(file, QStringLiteral("0f3a-guid.note")));
      break;
  }
  return 0;
}
