#pragma once
// Turns the text a reader found into the two forms an ImportedNote carries:
// RTF as the note windows store it, and plain text. Readers of programs that
// keep formatting build a QTextDocument run by run; the others hand over
// plain text with the font and text colour the whole note was shown in.
#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>

#include "app/import/ImportedNote.h"

class QTextDocument;

namespace qp {

// The font of notes whose program names none: the one Quillpad's own
// templates start from.
QFont DefaultNoteFont();

// A character format that shows text in `font`, and in `color` when valid
// (else in the colour the note window gives text).
QTextCharFormat BaseCharFormat(const QFont& font, const QColor& color = {});

// REQUIRES: a QGuiApplication exists (QTextDocument needs fonts).
void SetNoteText(ImportedNote& note, const QTextDocument& document);
void SetPlainNoteText(ImportedNote& note, const QString& text, const QFont& font,
                      const QColor& color = {});

}  // namespace qp
