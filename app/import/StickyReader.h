#pragma once
// Reads the notes of Linux Mint's Sticky Notes ("sticky"). It keeps every
// note in one JSON file, ~/.config/sticky/notes.json: an object whose keys
// are the names of the user's groups, each holding the group's notes:
//
//   { "Group 1": [ { "x": 40, "y": 60, "width": 250, "height": 200,
//                    "color": "yellow", "title": "Shopping",
//                    "text": "#tag:bold:milk#tag:bold:, bread" } ] }
//
//   KEY            MEANING (kept?)
//   x, y           window position in pixels (kept)
//   width, height  window size in pixels (kept)
//   color          one of sticky's colour names (kept, as the colour it shows)
//   title          the note's title (kept, as the caption)
//   text           the text in sticky's markup (kept, with its formatting):
//                    #tag:NAME:  switches formatting NAME on, and off again
//                                (bold, italic, underline, strikethrough,
//                                highlight, header, small, monospace)
//                    #check:0    an unticked box, #check:1 a ticked one
//                    #bullet:    a bullet
//                    ##          a '#'
//
// Groups become part of the caption, "Group: Title", when the file holds
// more than one group (with one group the name says nothing the user chose).
// sticky shows the notes of one group at a time, a choice it keeps in its
// settings, not in this file: every note is read as showing. Notes have no
// id, time or reminder; a note's sourceId is a hash of its group, title
// and text.
#include <QByteArray>
#include <QString>

#include "app/import/ImportedNote.h"

namespace qp {

// `path` only names the file in messages.
ImportResult ParseStickyNotes(const QByteArray& json, const QString& path);
ImportResult ReadStickyFile(const QString& path);

}  // namespace qp
