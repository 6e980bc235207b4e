/*
 * Folds text so that case and most accents do not count, one character for one, and finds a
 * query's words in it. FoldChar underlies every function here; FoldedText keeps a folded text in
 * one byte a character when it can, and FoldedQuery keeps each word as UTF-16 and as Latin-1 bytes
 * to search either kind.
 */
#include "app/model/SearchText.h"

#include <QRegularExpression>
#include <algorithm>

namespace qp {

QChar FoldChar(QChar c) {
  // ASCII is only lowered, A to Z: 'A' (0x41) becomes 'a' (0x61).
  if (c.unicode() < 0x80) return c.unicode() >= 'A' && c.unicode() <= 'Z' ? QChar(c.unicode() + 0x20) : c;
  // A character with a decomposition ("é" = "e" + combining acute, "ﬁ" =
  // "f" "i") is taken as its first part: the base letter.
  if (c.decompositionTag() != QChar::NoDecomposition) {
    const QString parts = c.decomposition();
    // Taking one part keeps the length; a first part that is half a surrogate pair cannot stand
    // alone, so the character stays as it was.
    if (!parts.isEmpty() && !parts[0].isSurrogate()) c = parts[0];
  }
  // Letters Unicode does not decompose but readers treat as accented.
  switch (c.unicode()) {
    case 0x00D8: case 0x00F8: return QChar('o');  // Ø ø
    case 0x0141: case 0x0142: return QChar('l');  // Ł ł
    case 0x0110: case 0x0111: return QChar('d');  // Đ đ
    default: break;
  }
  return c.toLower();
}

QString FoldForSearch(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = FoldChar(c);
  return out;
}

QStringList SearchWords(const QString& query) {
  static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
  return FoldForSearch(query).split(kSpaces, Qt::SkipEmptyParts);
}

bool MatchesAllWords(const QString& foldedText, const QStringList& words) {
  for (const QString& word : words)
    if (!foldedText.contains(word)) return false;
  return true;
}

FoldedText::FoldedText(QStringView text) : chars_(text.size(), Qt::Uninitialized) {
  // Latin-1 until a character says otherwise; then the whole text again
  // as UTF-16. Sized exactly: the index keeps thousands of them.
  char* narrow = chars_.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = FoldChar(text[i]);
    if (c.unicode() > 0xFF) {
      wide_ = true;
      break;
    }
    narrow[i] = static_cast<char>(c.unicode());
  }
  if (!wide_) return;
  // Two bytes a character: a 5-character text takes 10 bytes, which toString and matches divide by
  // two again.
  chars_ = QByteArray(text.size() * qsizetype(sizeof(char16_t)), Qt::Uninitialized);
  auto* wide = reinterpret_cast<char16_t*>(chars_.data());
  for (qsizetype i = 0; i < text.size(); ++i) wide[i] = FoldChar(text[i]).unicode();
}

QString FoldedText::toString() const {
  if (!wide_) return QString::fromLatin1(chars_);
  return QString(reinterpret_cast<const QChar*>(chars_.constData()), chars_.size() / qsizetype(sizeof(char16_t)));
}

FoldedQuery::FoldedQuery(const QString& query) : words_(SearchWords(query)) {
  for (const QString& word : words_) {
    const bool latin1 = std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    // The empty entry keeps narrow_ in step with words_, one entry per word.
    narrow_.append(latin1 ? word.toLatin1() : QByteArray());
  }
}

bool FoldedQuery::matches(const FoldedText& text) const {
  if (text.wide_) {
    const QStringView chars(reinterpret_cast<const QChar*>(text.chars_.constData()),
                            text.chars_.size() / qsizetype(sizeof(char16_t)));
    for (const QString& word : words_)
      if (!chars.contains(word)) return false;
    return true;
  }
  for (const QByteArray& word : narrow_)
    if (word.isEmpty() || !text.chars_.contains(word)) return false;
  return true;
}

QList<TextSpan> FindWords(const QString& text, const QString& query) {
  QList<TextSpan> spans;
  const QString folded = FoldForSearch(text);
  for (const QString& word : SearchWords(query)) {
    // The next search starts after the match, so occurrences of one word never overlap: "aa" in
    // "aaa" gives one span, at 0. Spans come word by word, not in text order.
    for (qsizetype at = folded.indexOf(word); at >= 0; at = folded.indexOf(word, at + word.size()))
      spans.append({static_cast<int>(at), static_cast<int>(word.size())});
  }
  return spans;
}

}  // namespace qp
