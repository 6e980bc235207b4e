#pragma once
// How the manager's search compares text: case and accents do not count
// ("Cafe" finds "CAFÉ"), and every typed word must occur. Folding maps each
// character to exactly one character, so a match found in the folded text
// is at the same place in the original: the preview highlights it there.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qp {

// The character without its accents, in lower case.
QChar FoldChar(QChar c);
// FoldChar applied to every character; the length does not change.
QString FoldForSearch(const QString& text);
// The folded words of a query (split at white space).
QStringList SearchWords(const QString& query);
// True when every word occurs in the folded text (no words: true).
bool MatchesAllWords(const QString& foldedText, const QStringList& words);

// A text folded for the search and kept for a long time (every note's, by
// the search's index): one byte a character when all of them are Latin-1,
// as in most notes, else UTF-16.
class FoldedText {
 public:
  FoldedText() = default;
  // FoldForSearch(text), kept compactly.
  explicit FoldedText(QStringView text);
  QString toString() const;

 private:
  friend class FoldedQuery;
  QByteArray chars_;
  bool wide_ = false;
};

// The words of a query (SearchWords), ready to be looked for in many
// FoldedTexts.
class FoldedQuery {
 public:
  explicit FoldedQuery(const QString& query);
  // True when every word occurs in `text` (no words: true): what
  // MatchesAllWords finds in the text as a QString.
  bool matches(const FoldedText& text) const;

 private:
  QStringList words_;
  // Each word in Latin-1; empty for a word with other characters, which no
  // Latin-1 text holds.
  QList<QByteArray> narrow_;
};

struct TextSpan {
  int start = 0;
  int length = 0;
};
// Every place a word of the query occurs in `text`, for highlighting.
QList<TextSpan> FindWords(const QString& text, const QString& query);

}  // namespace qp
