#pragma once
// Reads notes in the .note format of Tomboy, which Gnote and tomboy-ng keep
// as well: one XML file per note, named after the note's GUID, in a folder
// (~/.local/share/gnote, ~/.local/share/tomboy, ~/.local/share/tomboy-ng;
// ~/.gnote and ~/.tomboy in older versions).
//
//   <note version="0.3" xmlns="http://beatniksoftware.com/tomboy"
//         xmlns:link="http://beatniksoftware.com/tomboy/link"
//         xmlns:size="http://beatniksoftware.com/tomboy/size">
//     <title>Shopping</title>
//     <text xml:space="preserve"><note-content version="0.1">Shopping
//
//   milk, <bold>bread</bold></note-content></text>
//     <last-change-date>2024-03-01T09:15:00.1234560+01:00</last-change-date>
//     <create-date>2024-02-28T18:00:00.0000000+01:00</create-date>
//     <width>450</width> <height>360</height> <x>100</x> <y>80</y>
//     <tags><tag>system:notebook:Home</tag></tags>
//     <open-on-startup>True</open-on-startup>
//   </note>
//
//   ELEMENT               MEANING (kept?)
//   title                 the note's title (kept, as the caption)
//   note-content          the text with its formatting (kept; TomboyContent.h)
//   create-date           creation time (kept)
//   last-change-date      time of the last change of the text (kept)
//   width, height         window size; 0 where the window was never sized
//                         (Gnote 43 shows notes in tabs and writes 0) (kept)
//   x, y                  window position, written by Tomboy (kept)
//   open-on-startup       the note opens when the program starts (kept, as
//                         showing: the other notes are a library, not
//                         notes on the desktop)
//   tag system:template   a note template, not a note (skipped)
//   tag system:notebook:  the notebook the note is in (not kept)
//   cursor-position, selection-bound-position, last-metadata-change-date
//                         (not kept)
//
// These programs keep no colour (colour stays invalid) and no reminder. A
// note's sourceId is "tb:" and its GUID.
#include <QByteArray>
#include <QString>

#include "app/import/ImportedNote.h"

namespace qp {

// One note file's bytes: no note for a template, else one. `path` names the
// file in messages and gives the note's GUID.
ImportResult ParseTomboyNote(const QByteArray& xml, const QString& path);

// A folder: every *.note file in it, by file name; or one .note file.
ImportResult ReadTomboyNotes(const QString& path);

}  // namespace qp
