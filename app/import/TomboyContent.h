#pragma once
// Turns the <note-content> of a Tomboy or Gnote note into rich text. The
// content is the note's text with its formatting as XML elements; its first
// line is the note's title, which Quillpad shows in the caption instead, so
// it is left out together with the empty lines under it.
//
//   ELEMENT                       BECOMES
//   bold, italic, underline       bold, italic, underlined text
//   strikethrough                 struck-out text
//   highlight                     text on a yellow background
//   monospace                     text in the Monospace family
//   size:small, size:large,       text 5/6, 6/5 and 36/25 of the base size
//     size:huge                   (the scales Pango gives these names)
//   link:url                      a hyperlink to its own text
//   link:internal, link:broken    plain text: links to other notes by title
//                                 have nothing to point to in Quillpad
//   list, list-item               bulleted paragraphs, nested by depth
//   anything else (add-ins)       its text, unformatted
#include <QString>
#include <QXmlStreamReader>

class QTextDocument;

namespace qp {

// REQUIRES: reader is on the start of <note-content>. Reads up to its end
// (or to an error, which the reader then holds) and returns the content's
// first line, the title as the text has it.
QString ReadTomboyContent(QXmlStreamReader& reader, QTextDocument& document);

}  // namespace qp
