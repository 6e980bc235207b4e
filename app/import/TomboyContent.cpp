/*
 * Renders a Tomboy <note-content> element into a QTextDocument. ReadTomboyContent walks the XML
 * stream and forwards each start tag, end tag and text chunk to a ContentBuilder. The builder
 * keeps a stack of open formatting spans, the depths of open lists and list items, and a phase.
 * The first line is collected as the title, the blank lines after it are skipped, and only then is
 * text written. Each line becomes its own paragraph, in the format of every span open at that
 * moment.
 */
#include "app/import/TomboyContent.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <vector>

#include "app/import/NoteText.h"

namespace qp {
namespace {

constexpr QStringView kLinkNs = u"http://beatniksoftware.com/tomboy/link";
constexpr QStringView kSizeNs = u"http://beatniksoftware.com/tomboy/size";

class ContentBuilder {
 public:
  explicit ContentBuilder(QTextDocument& document)
      : cursor_(&document), base_(BaseCharFormat(DefaultNoteFont())) {
    document.setDefaultFont(DefaultNoteFont());
    cursor_.setBlockCharFormat(base_);
  }

  // Pushes exactly one span for each start tag, None for elements that format nothing, so that
  // end() can pop one for each end tag and the stack stays matched to the XML.
  void start(const QXmlStreamReader& r) {
    const QString name = r.name().toString();
    if (r.namespaceUri() == kLinkNs) {
      spans_.push_back(name == u"url" ? Span::Url : Span::None);
      if (name == u"url") linkStart_ = cursor_.position();
    } else if (r.namespaceUri() == kSizeNs) {
      spans_.push_back(name == u"small"   ? Span::Small
                       : name == u"large" ? Span::Large
                       : name == u"huge"  ? Span::Huge
                                          : Span::None);
    } else if (name == u"list") {
      ++listDepth_;
      // lists_ grows to the deepest list seen and keeps one slot for each depth.
      if (lists_.size() < size_t(listDepth_)) lists_.resize(listDepth_, nullptr);
      spans_.push_back(Span::None);
    } else if (name == u"list-item") {
      itemDepths_.push_back(listDepth_);
      spans_.push_back(Span::None);
    } else {
      spans_.push_back(name == u"bold"            ? Span::Bold
                       : name == u"italic"        ? Span::Italic
                       : name == u"underline"     ? Span::Underline
                       : name == u"strikethrough" ? Span::Strike
                       : name == u"highlight"     ? Span::Highlight
                       : name == u"monospace"     ? Span::Mono
                                                  : Span::None);
    }
  }

  void end(const QXmlStreamReader& r) {
    const QStringView name = r.name();
    if (!spans_.empty()) {
      if (spans_.back() == Span::Url && phase_ == Phase::Body) markLink();
      spans_.pop_back();
    }
    // List state changes only on list and list-item end tags that are in no namespace or in
    // Tomboy's.
    if (r.namespaceUri().isEmpty() || r.namespaceUri() == u"http://beatniksoftware.com/tomboy") {
      if (name == u"list" && listDepth_ > 0) {
        lists_[listDepth_ - 1] = nullptr;  // a later list at this depth is a new list
        --listDepth_;
      } else if (name == u"list-item" && !itemDepths_.empty()) {
        itemDepths_.pop_back();
      }
    }
  }

  void text(QStringView text) {
    for (qsizetype i = 0; i < text.size();) {
      // Text before the first newline goes into the title and nowhere else, even when it is split
      // across several chunks or elements.
      if (phase_ == Phase::Title) {
        const qsizetype newline = text.indexOf(u'\n', i);
        title_ += text.mid(i, newline < 0 ? text.size() - i : newline - i);
        if (newline < 0) return;
        phase_ = Phase::UnderTitle;
        i = newline + 1;
      } else if (phase_ == Phase::UnderTitle) {
        // At the first non-blank character the phase becomes Body, and the loop handles that same
        // character again in the Body branch.
        if (text[i] == u'\n' || text[i] == u'\r') {
          ++i;
          continue;
        }
        phase_ = Phase::Body;
      } else {
        const qsizetype newline = text.indexOf(u'\n', i);
        const QStringView line = text.mid(i, newline < 0 ? text.size() - i : newline - i);
        if (!line.isEmpty()) {
          joinList();
          cursor_.insertText(line.toString(), format());
        }
        if (newline < 0) return;
        // A newline starts a new paragraph in the current format, so an empty line still becomes
        // an empty paragraph.
        cursor_.insertBlock(QTextBlockFormat(), format());
        i = newline + 1;
      }
    }
  }

  QString title() const { return title_; }

 private:
  enum class Span {
    None,
    Bold,
    Italic,
    Underline,
    Strike,
    Highlight,
    Mono,
    Small,
    Large,
    Huge,
    Url
  };
  enum class Phase { Title, UnderTitle, Body };

  QTextCharFormat format() const {
    QTextCharFormat f = base_;
    const double size = base_.fontPointSize();
    // Spans apply from the outermost to the innermost, so an inner size wins. Sizes use the base
    // size: with 10 points, small gives about 8.33, large 12 and huge 14.4.
    for (Span s : spans_) {
      switch (s) {
        case Span::Bold:
          f.setFontWeight(QFont::Bold);
          break;
        case Span::Italic:
          f.setFontItalic(true);
          break;
        case Span::Underline:
          f.setFontUnderline(true);
          break;
        case Span::Strike:
          f.setFontStrikeOut(true);
          break;
        case Span::Highlight:
          f.setBackground(QColor(Qt::yellow));
          break;
        case Span::Mono:
          f.setFontFamilies({QStringLiteral("Monospace")});
          break;
        case Span::Small:
          f.setFontPointSize(size * 5 / 6);
          break;
        case Span::Large:
          f.setFontPointSize(size * 6 / 5);
          break;
        case Span::Huge:
          f.setFontPointSize(size * 36 / 25);
          break;
        case Span::Url:
        case Span::None:
          break;
      }
    }
    return f;
  }

  // Makes the paragraph being written an item of the list it stands in.
  void joinList() {
    // Leaves alone text outside any list item, items at depth 0 that are not inside a list, and
    // blocks already in a list.
    if (itemDepths_.empty() || itemDepths_.back() <= 0 || cursor_.block().textList()) return;
    QTextList*& list = lists_[itemDepths_.back() - 1];
    if (list) {
      list->add(cursor_.block());
      return;
    }
    QTextListFormat listFormat;
    const int depth = itemDepths_.back();
    // Depth 1 gets discs, depth 2 circles and depth 3 discs again, and the indent equals the
    // depth.
    listFormat.setStyle(depth % 2 == 1 ? QTextListFormat::ListDisc : QTextListFormat::ListCircle);
    listFormat.setIndent(depth);
    list = cursor_.createList(listFormat);
  }

  // The text since <link:url> links to itself.
  void markLink() {
    QTextCursor link(cursor_.document());
    link.setPosition(linkStart_);
    link.setPosition(cursor_.position(), QTextCursor::KeepAnchor);
    const QString href = link.selectedText().trimmed();
    // selectedText marks paragraph breaks with U+2029. A link that spans a line break, or one made
    // only of spaces, is left as plain text.
    if (href.isEmpty() || href.contains(QChar::ParagraphSeparator)) return;
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorHref(href);
    link.mergeCharFormat(anchor);
  }

  QTextCursor cursor_;
  QTextCharFormat base_;
  Phase phase_ = Phase::Title;
  QString title_;
  std::vector<Span> spans_;
  int listDepth_ = 0;
  std::vector<QTextList*> lists_;  // the open list of each depth
  std::vector<int> itemDepths_;    // the depth of each open list item
  int linkStart_ = 0;
};

}  // namespace

QString ReadTomboyContent(QXmlStreamReader& reader, QTextDocument& document) {
  ContentBuilder builder(document);
  // The start of <note-content> was already read, so depth starts at 1. The loop stops on the
  // matching end tag, which is not forwarded to the builder.
  int depth = 1;
  while (depth > 0 && !reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        builder.start(reader);
        break;
      case QXmlStreamReader::EndElement:
        if (--depth > 0) builder.end(reader);
        break;
      case QXmlStreamReader::Characters:
        builder.text(reader.text());
        break;
      default:
        break;
    }
  }
  return builder.title();
}

}  // namespace qp
