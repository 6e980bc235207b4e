#include "app/store/NoteExtras.h"

#include <QTextBoundaryFinder>
#include <cctype>

#include "components/TableCodec.h"
#include "richtext/RtfReader.h"

namespace qp {

namespace {

constexpr char kGroupStart[] = "{\\*\\quillpad";
constexpr char kCaptionItem[] = "qpdesc";
constexpr char kFontItem[] = "qpcapfont";
constexpr char kZoomItem[] = "qpzoom";

QByteArray Escaped(const QString& text) {
  QByteArray out;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      out += "\\u" + QByteArray::number(c > 0x7FFF ? int(c) - 0x10000 : int(c)) + '?';
    }
  }
  return out;
}

// The text of an item as Escaped() wrote it: the bytes up to the item's
// closing brace, from `i`, which is left after it.
QString Unescaped(const QByteArray& rtf, qsizetype& i) {
  QString text;
  while (i < rtf.size() && rtf[i] != '}') {
    const char c = rtf[i++];
    if (c != '\\') {
      text += QLatin1Char(c);
      continue;
    }
    if (i >= rtf.size()) break;
    if (rtf[i] != 'u') {
      text += QLatin1Char(rtf[i++]);
      continue;
    }
    qsizetype end = ++i;
    if (end < rtf.size() && rtf[end] == '-') ++end;
    while (end < rtf.size() && rtf[end] >= '0' && rtf[end] <= '9') ++end;
    const int value = rtf.mid(i, end - i).toInt();
    text += QChar(static_cast<char16_t>(value < 0 ? value + 0x10000 : value));
    i = end;
    if (i < rtf.size() && rtf[i] != '}' && rtf[i] != '\\') ++i;  // the '?' fallback
  }
  if (i < rtf.size()) ++i;
  return text;
}

// Where the group starts, or -1. A brace written as text is escaped ("\{"),
// so only an unescaped one opens the group.
qsizetype GroupStart(const QByteArray& memo) {
  // Most memos hold no group: one forward search, much faster than the
  // backward one, says so.
  if (!memo.contains(kGroupStart)) return -1;
  for (qsizetype at = memo.lastIndexOf(kGroupStart); at >= 0;
       at = at > 0 ? memo.lastIndexOf(kGroupStart, at - 1) : -1) {
    qsizetype backslashes = 0;
    while (at - backslashes > 0 && memo[at - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return at;
  }
  return -1;
}

// The end (one past the closing brace) of the group starting at `start`.
qsizetype GroupEnd(const QByteArray& memo, qsizetype start) {
  int depth = 0;
  for (qsizetype i = start; i < memo.size(); ++i) {
    const char c = memo[i];
    if (c == '\\') {
      ++i;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return i + 1;
    }
  }
  return memo.size();
}

NoteExtras Parse(const QByteArray& group) {
  NoteExtras extras;
  for (qsizetype i = qsizetype(sizeof kGroupStart) - 1; i < group.size();) {
    if (group[i] != '{' || i + 1 >= group.size() || group[i + 1] != '\\') {
      ++i;
      continue;
    }
    qsizetype end = i + 2;
    while (end < group.size() && std::isalpha(static_cast<unsigned char>(group[end]))) ++end;
    const QByteArray word = group.mid(i + 2, end - i - 2);
    if (end < group.size() && group[end] == ' ') ++end;
    i = end;
    const QString text = Unescaped(group, i);
    if (word == kCaptionItem) extras.caption = text;
    else if (word == kFontItem) extras.fontName = text;
    else if (word == kZoomItem) extras.zoom = text.toInt();
  }
  return extras;
}

QByteArray Item(const char* word, const QString& text) {
  return QByteArray("{\\") + word + ' ' + Escaped(text) + '}';
}

}  // namespace

NoteExtras TakeNoteExtras(QByteArray& memo) {
  NoteExtras extras;
  for (qsizetype start = GroupStart(memo); start >= 0; start = GroupStart(memo)) {
    const qsizetype end = GroupEnd(memo, start);
    const NoteExtras found = Parse(memo.mid(start, end - start));
    // Only one group is ever written; should another program have left
    // two, the last one read is the one that counts.
    if (extras.isEmpty()) extras = found;
    memo.remove(start, end - start);
  }
  return extras;
}

QByteArray WithNoteExtras(const QByteArray& rtf, const NoteExtras& extras) {
  if (extras.isEmpty()) return rtf;
  // An empty text (a template without one) is an empty document.
  QByteArray out = rtf.isEmpty() ? QByteArray("{\\rtf1\\ansi }") : rtf;
  if (!RtfReader::looksLikeRtf(out)) return rtf;
  const qsizetype close = out.lastIndexOf('}');
  if (close < 0) return rtf;
  QByteArray group = kGroupStart;
  group += "\\uc1 ";
  if (!extras.caption.isEmpty()) group += Item(kCaptionItem, extras.caption);
  if (!extras.fontName.isEmpty()) group += Item(kFontItem, extras.fontName);
  if (extras.zoom != 0) group += Item(kZoomItem, QString::number(extras.zoom));
  group += '}';
  out.insert(close, group);
  return out;
}

QString ChooseFieldText(const QString& fieldText, const QString& kept, bool oemTable) {
  if (kept.isEmpty()) return fieldText;
  return TableCodec::stored(kept, oemTable).trimmed() == fieldText ? kept : fieldText;
}

QString TextToKeep(const QString& text, bool oemTable) {
  return TableCodec::fits(text, oemTable) ? QString() : text;
}

QString FitToField(const QString& text, int characters) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype cut = 0;
  int count = 0;
  for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
    for (qsizetype i = cut; i < at; ++i)
      if (!text[i].isLowSurrogate()) ++count;
    if (count > characters) break;
    cut = at;
  }
  return text.left(cut);
}

}  // namespace qp
