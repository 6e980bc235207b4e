#include "app/import/NoteImport.h"

#include "app/import/IndicatorStickynotesReader.h"
#include "app/import/StickyReader.h"
#include "app/import/StickynotesAppletReader.h"
#include "app/import/TomboyNoteReader.h"
#include "app/import/XpadReader.h"

namespace qp {

ImportResult ReadImportSource(ImportFormat format, const QString& path) {
  switch (format) {
    case ImportFormat::Xpad:
      return ReadXpadFolder(path);
    case ImportFormat::Sticky:
      return ReadStickyFile(path);
    case ImportFormat::IndicatorStickynotes:
      return ReadIndicatorStickynotesFile(path);
    case ImportFormat::StickynotesApplet:
      return ReadStickynotesAppletFile(path);
    case ImportFormat::Tomboy:
      return ReadTomboyNotes(path);
  }
  return ImportResult::Failed(path + QStringLiteral(": unknown format"));
}

QString ImportFormatName(ImportFormat format) {
  switch (format) {
    case ImportFormat::Xpad:
      return QStringLiteral("xpad");
    case ImportFormat::Sticky:
      return QStringLiteral("sticky");
    case ImportFormat::IndicatorStickynotes:
      return QStringLiteral("indicator-stickynotes");
    case ImportFormat::StickynotesApplet:
      return QStringLiteral("stickynotes-applet");
    case ImportFormat::Tomboy:
      return QStringLiteral("tomboy");
  }
  return {};
}

std::optional<ImportFormat> ImportFormatFromName(QStringView name) {
  const QString n = name.trimmed().toString().toLower();
  for (ImportFormat f :
       {ImportFormat::Xpad, ImportFormat::Sticky, ImportFormat::IndicatorStickynotes,
        ImportFormat::StickynotesApplet, ImportFormat::Tomboy})
    if (n == ImportFormatName(f)) return f;
  if (n == u"gnote" || n == u"tomboy-ng") return ImportFormat::Tomboy;
  return std::nullopt;
}

}  // namespace qp
