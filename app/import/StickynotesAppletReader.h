#pragma once
// Reads the notes of the sticky-notes panel applets of MATE and GNOME. Both
// keep every note in one XML file: MATE in ~/.config/mate/stickynotes-applet.xml
// (~/.mate2/stickynotes_applet before), GNOME Flashback's applet in
// ~/.config/gnome-applets/sticky-notes/sticky-notes*.xml (one per applet),
// GNOME 2's in ~/.gnome2/stickynotes_applet.
//
//   <stickynotes version="1.26.1">
//     <note title="Shopping" color="rgb(236,248,51)" font_color="#000000"
//           font="Sans 10" locked="true" x="40" y="60" w="250" h="200"
//           workspace="2">the text</note>
//   </stickynotes>
//
//   ATTRIBUTE   MEANING (kept?)
//   title       the note's title (kept, as the caption)
//   color       background as GTK writes it; absent: the theme's (kept)
//   font_color  text colour, absent: the theme's (kept, in the text)
//   font        Pango font description, absent: the theme's (kept, in the text)
//   x, y        window position in pixels, absent: anywhere (kept)
//   w, h        window size in pixels (kept)
//   locked      read-only (not kept)
//   workspace   the workspace the note is on (not kept)
//
// The applet shows every note whenever it runs: all notes read as showing.
// Notes have no id, time or reminder; a note's sourceId is a hash of its
// title and text.
#include <QByteArray>
#include <QString>

#include "app/import/ImportedNote.h"

namespace qp {

// `path` only names the file in messages.
ImportResult ParseStickynotesApplet(const QByteArray& xml, const QString& path);
ImportResult ReadStickynotesAppletFile(const QString& path);

}  // namespace qp
