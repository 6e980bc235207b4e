#pragma once
// What a note is called wherever it is listed (the manager's grid, the task
// bar, the tray's Notes menu): its caption, or, for a note without one,
// the first words of its text, so untitled notes are told apart.
#include <QString>

namespace qp {

// About a task bar button's worth of text.
inline constexpr int kTitleChars = 40;

// The first words of `text` on one line, cut at a word boundary with "..."
// when longer than `maxChars`; empty for text with no words.
QString FirstWords(const QString& text, int maxChars = kTitleChars);
// The caption when it has any letters, else FirstWords(text), else
// "(empty note)".
QString NoteTitle(const QString& caption, const QString& text);

}  // namespace qp
