#pragma once
// Reads the pads of xpad. xpad keeps one folder (~/.config/xpad; ~/.xpad in
// versions before 2.2) with a pair of files per pad and the look that pads
// follow unless told otherwise:
//
//   FILE            CONTENT
//   info-XXXXXX     the pad's settings, one "key value" per line
//   content-XXXXXX  the pad's text, plain UTF-8, named by its info file
//   default-style   the look of pads that follow it, same line form
//
//   KEY             FILE           MEANING (kept?)
//   x, y            info           window position in pixels (kept)
//   width, height   info           window size in pixels, toolbar included (kept)
//   hidden          info           1 when the pad is closed (kept, as showing)
//   back, text      both           background and text colour as GTK writes
//                                  them, "rgb(255,238,153)" (kept)
//   fontname        both           Pango font description, "Sans 9" (kept)
//   follow_color    info           1: back and text come from default-style
//   follow_font     info           1: fontname comes from default-style
//   use_back        default-style  0: the theme's background, not back
//   use_text        default-style  0: the theme's text colour, not text
//   content         info           name of the pad's content file
//   sticky, locked  info           on all workspaces, read-only (not kept)
//
// xpad keeps no title, no creation time and no reminder; a pad's sourceId
// is "xp:" and the random part of its info file's name, and its modified
// time is its content file's.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <optional>

#include "app/import/ImportedNote.h"

namespace qp {

// The look of pads that follow the defaults.
struct XpadStyle {
  QColor back;  // invalid: the theme's
  QColor text;
  QFont font;
};

// A pad as its info file describes it, before its text is read.
struct XpadPad {
  ImportedNote note;  // everything but the text
  QString contentFile;
  QFont font;
  QColor textColor;
};

// The "key value" lines of an info or default-style file; nullopt with
// *cause when the bytes are not text or a line is not a setting.
std::optional<QHash<QString, QString>> ParseXpadSettings(const QByteArray& bytes, QString* cause);
// xpad's built-in look, as used where the folder has no default-style.
XpadStyle DefaultXpadStyle();
std::optional<XpadStyle> ParseXpadStyle(const QByteArray& bytes, QString* cause);
std::optional<XpadPad> ParseXpadInfo(const QByteArray& bytes, const XpadStyle& style,
                                     QString* cause);

// Every pad of the folder, in the order of their info files' names.
ImportResult ReadXpadFolder(const QString& folder);

}  // namespace qp
