#pragma once
// Reads the notes of indicator-stickynotes. It keeps everything in one JSON
// file, ~/.config/indicator-stickynotes:
//
//   { "notes": [ { "uuid": "…", "body": "text",
//                  "last_modified": "2024-03-01T09:15:00",
//                  "category": "<category uuid>",
//                  "properties": { "position": [x, y], "size": [w, h],
//                                  "locked": false } } ],
//     "categories": { "<uuid>": { "name": "Work", "bgcolor_hsv": [h, s, v],
//                                 "textcolor": [r, g, b], "font": "Sans 12" } },
//     "properties": { "all_visible": true, "default_cat": "<uuid>" } }
//
//   KEY                  MEANING (kept?)
//   uuid                 the note's id (kept, in its sourceId)
//   body                 plain text (kept)
//   last_modified        local time of the last change (kept)
//   position, size       window place and size in pixels (kept)
//   category             the category giving the note its colours and font,
//                        else default_cat (kept: background, text colour,
//                        font; the category's name is not kept)
//   bgcolor_hsv          hue, saturation, value from 0 to 1
//   textcolor            red, green, blue from 0 to 1
//   all_visible          every note shown, or every note hidden (kept)
//   locked               read-only (not kept)
//
// Notes have no title: captions stay empty. A category without colours
// shows the program's fallback, a strong yellow with near-black text.
#include <QByteArray>
#include <QString>

#include "app/import/ImportedNote.h"

namespace qp {

// `path` only names the file in messages.
ImportResult ParseIndicatorStickynotes(const QByteArray& json, const QString& path);
ImportResult ReadIndicatorStickynotesFile(const QString& path);

}  // namespace qp
