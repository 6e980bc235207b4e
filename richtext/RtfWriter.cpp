/*
 * Serialises a QTextDocument to RTF in one pass. Writer walks the blocks and writes each
 * paragraph's properties, then each fragment as its own group, into body_. While it does so,
 * fontIndex and colorIndex build the font and colour tables as entries are first used. Because
 * those tables are only complete once the body is done, run() builds header() last and puts it in
 * front of the body. All text, including font names and link targets, reaches the output through
 * appendText, which escapes RTF's special characters and encodes non-ASCII characters by code page
 * 1252.
 */
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <cmath>
#include <vector>

#include "richtext/CodePage.h"

namespace qp {
namespace {

// This has the same value as the reader's kTwipsPerPixel (96 dpi). It is kept here so that lengths
// written out read back to the same pixels.
constexpr double kTwipsPerPixel = 15.0;
// Each list level adds one step of this width to the left indent. toBlockFormat subtracts the same
// amount again when the RTF is read back.
constexpr double kListIndentPixels = 40.0;  // QTextDocument's default indentWidth

// Rounds to the nearest twip, so 24 px becomes 360 and 1.5 px becomes 22.5, which rounds to 23.
int twips(double pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }

// Writes a control word and its signed number with no delimiter after it. The next control word's
// backslash, or an explicit space, ends the number.
void appendNumber(QByteArray& out, const char* word, long long value) {
  out += word;
  out += QByteArray::number(value);
}

// Text in the 1252 code page: ASCII as is, the upper half as \'xx and
// everything else as \uN followed by its one-byte fallback (\uc1).
void appendText(QByteArray& out, QStringView text) {
  const CodePage& page = CodePage::forNumber(1252);
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    switch (c) {
      case u'\\': out += "\\\\"; continue;
      case u'{': out += "\\{"; continue;
      case u'}': out += "\\}"; continue;
      case u'\t': out += "\\tab "; continue;
      // Qt's line and paragraph separators inside a block become soft line breaks, not new
      // paragraphs. Paragraph ends come only from writeBlock.
      case 0x2028: case 0x2029: case u'\n': out += "\\line "; continue;
      case 0x00A0: out += "\\~"; continue;
      case 0x00AD: out += "\\-"; continue;
      case 0x2011: out += "\\_"; continue;
      // This character stands in for an image inside fragment text. writeRun writes the image
      // itself through writeImage, so the character is dropped here.
      case QChar::ObjectReplacementCharacter: continue;
      default: break;
    }
    // Any other control character below 0x20 has no RTF form and is dropped.
    if (c < 0x20) continue;
    if (c < 0x80) {
      out += char(c);
      continue;
    }
    const int byte = page.encode(c);
    if (byte >= 0) {
      out += "\\'";
      // The hex byte is padded to two digits, so 0xE9 is written as \'e9.
      out += QByteArray::number(byte, 16).rightJustified(2, '0');
    } else {
      appendNumber(out, "\\u", c > 0x7FFF ? int(c) - 0x10000 : int(c));
      out += '?';
    }
  }
}

// Empty names are removed so that a format holding only blanks falls back to the single-family
// property in familyOf.
QStringList familiesOf(const QTextCharFormat& format) {
  QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
  families.removeAll(QString());
  return families;
}

// Holds the tables and body of one document. It is built, run once and discarded by
// RtfWriter::write.
class Writer {
 public:
  explicit Writer(const QTextDocument& document) : document_(document) {}
  QByteArray run();

 private:
  QString familyOf(const QTextCharFormat& format) const;
  int fontIndex(const QString& family);
  int colorIndex(const QColor& color);
  void writeBlock(const QTextBlock& block);
  void writeParagraphProperties(const QTextBlock& block);
  void writeRun(const QTextFragment& fragment);
  void writeImage(const QTextImageFormat& format);
  QByteArray header() const;

  const QTextDocument& document_;
  QStringList fonts_;
  std::vector<QColor> colors_;
  int symbolFont_ = -1;
  QByteArray body_;
};

// Order of preference: the first of the format's families, then the older single family property,
// then the document's default family. The result is never empty unless the default font's family
// is empty.
QString Writer::familyOf(const QTextCharFormat& format) const {
  const QStringList families = familiesOf(format);
  if (!families.isEmpty()) return families.first();
  const QString family = format.property(QTextFormat::FontFamily).toString();
  return family.isEmpty() ? document_.defaultFont().family() : family;
}

// Returns the family's position in the font table, which is its \fN number, and appends the family
// on first use. Matching is on the exact family string.
int Writer::fontIndex(const QString& family) {
  qsizetype i = fonts_.indexOf(family);
  if (i < 0) {
    fonts_.append(family);
    i = fonts_.size() - 1;
  }
  return int(i);
}

// Colours are compared as RGB only, so two colours that differ only in alpha share one entry.
// Indices start at 1 because \colortbl's first, empty entry means "auto". The first colour added
// gets \cf1.
int Writer::colorIndex(const QColor& color) {
  const QColor rgb = color.toRgb();
  for (size_t i = 0; i < colors_.size(); ++i)
    if (colors_[i].rgb() == rgb.rgb()) return int(i) + 1;  // entry 0 is "auto"
  colors_.push_back(rgb);
  return int(colors_.size());
}

QByteArray Writer::run() {
  // Registering the default family before any block makes it font 0, which is what \deff0 in the
  // header names.
  fontIndex(document_.defaultFont().family());  // \deff0
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
    writeBlock(block);
  // The header is built after the body, because writing the body is what fills fonts_, colors_ and
  // symbolFont_.
  QByteArray out = header();
  out += body_;
  // This closes the {\rtf1 group that header() opens.
  out += "}\r\n";
  return out;
}

QByteArray Writer::header() const {
  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl";
  for (qsizetype i = 0; i < fonts_.size(); ++i) {
    out += "{\\f" + QByteArray::number(i);
    // The symbol font is declared with \fcharset2, and every other font with \fcharset0.
    out += i == symbolFont_ ? "\\fnil\\fcharset2 " : "\\fnil\\fcharset0 ";
    appendText(out, fonts_[i]);
    out += ";}";
  }
  // The lone ';' right after \colortbl is entry 0, the "auto" colour that colorIndex's numbering
  // skips.
  out += "}\r\n{\\colortbl ;";
  for (const QColor& c : colors_) {
    appendNumber(out, "\\red", c.red());
    appendNumber(out, "\\green", c.green());
    appendNumber(out, "\\blue", c.blue());
    out += ';';
  }
  out += "}\r\n{\\*\\generator Quillpad;}\\viewkind4\\uc1 \r\n";
  return out;
}

// Each block resets paragraph formatting with \pard and ends with \par. This holds for the last
// block too.
void Writer::writeBlock(const QTextBlock& block) {
  body_ += "\\pard";
  writeParagraphProperties(block);
  body_ += ' ';
  QString openLink;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid()) continue;
    const QTextCharFormat format = fragment.charFormat();
    const QString link = format.isAnchor() ? format.anchorHref() : QString();
    // Adjacent fragments with the same href share one field. A field is opened or closed only
    // where the href changes, so a link split by a formatting change stays a single link.
    if (link != openLink) {
      // The first '}' closes {\fldrslt and the second closes {\field.
      if (!openLink.isEmpty()) body_ += "}}";
      if (!link.isEmpty()) {
        body_ += "{\\field{\\*\\fldinst{HYPERLINK \"";
        // The target is written inside double quotes, so any quote in the URL is percent-encoded
        // to keep the quoted string whole.
        appendText(body_, QString(link).replace(u'"', QStringLiteral("%22")));
        body_ += "\"}}{\\fldrslt";
      }
      openLink = link;
    }
    writeRun(fragment);
  }
  if (!openLink.isEmpty()) body_ += "}}";
  body_ += "\\par\r\n";
}

void Writer::writeParagraphProperties(const QTextBlock& block) {
  const QTextBlockFormat format = block.blockFormat();
  Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
  // A paragraph that reads right to left (set so, or by its first strong
  // letter, as the control shows it) is stored so: \rtlpar, with the side
  // it is aligned to named as RTF names sides, by the page.
  const bool rtl = block.textDirection() == Qt::RightToLeft;
  // When writing \qr or \ql, Qt's logical sides are turned into the page's sides. Without
  // AlignAbsolute, a right-to-left AlignLeft means the page's right and is written \qr. Centre,
  // justify and absolute alignments are left unchanged.
  if (rtl) {
    body_ += "\\rtlpar";
    if (!(align & (Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignAbsolute)))
      align = align & Qt::AlignRight ? Qt::AlignLeft : Qt::AlignRight;
  } else if (format.layoutDirection() == Qt::LeftToRight) {
    body_ += "\\ltrpar";
  }
  // A left-to-right paragraph relies on left being RTF's default, so it needs no \ql. A
  // right-to-left paragraph has \ql written out whenever it resolves to the left side.
  if (align & Qt::AlignHCenter) body_ += "\\qc";
  else if (align & Qt::AlignJustify) body_ += "\\qj";
  else if (align & Qt::AlignRight) body_ += "\\qr";
  else if (rtl) body_ += "\\ql";

  // Qt's block indent counts in list-indent steps, so indent 1 with a 10 px margin gives 50 px.
  double left = format.leftMargin() + format.indent() * kListIndentPixels;
  double first = format.textIndent();
  if (QTextList* list = block.textList()) {
    const QTextListFormat listFormat = list->format();
    // Qt list indents start at 1, while \ilvl starts at 0. Indent 2 gives level 1 and adds 80 px,
    // which toBlockFormat removes again on reading.
    const int level = std::max(0, listFormat.indent() - 1);
    left += std::max(1, listFormat.indent()) * kListIndentPixels;
    // The hanging first-line indent is at most 24 px and never more than the whole left indent. A
    // level-1 list item with no margin has left 40 and first -24, written \li600\fi-360.
    first = -std::min(left, 24.0);  // the marker hangs in front of the text
    const bool bullet = listFormat.style() == QTextListFormat::ListDisc ||
                        listFormat.style() == QTextListFormat::ListCircle ||
                        listFormat.style() == QTextListFormat::ListSquare;
    if (bullet) {
      // The bullet font is added to the font table only when the first bullet is met, so documents
      // without bullets carry no extra font.
      if (symbolFont_ < 0) symbolFont_ = fontIndex(QStringLiteral("Symbol"));
      const QByteArray f = QByteArray::number(symbolFont_);
      // The marker byte is written twice: once as {\pntext} for readers that ignore \pn, and once
      // as \pntxtb inside {\*\pn} for readers that build their own numbering.
      body_ += "{\\pntext\\f" + f + "\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + f +
               "\\pnindent0{\\pntxtb\\'B7}}";
    } else {
      // Decimal is the fallback, so any numbered style not listed below is also written as
      // decimal.
      const char* style = "\\pndec";
      switch (listFormat.style()) {
        case QTextListFormat::ListLowerAlpha: style = "\\pnlcltr"; break;
        case QTextListFormat::ListUpperAlpha: style = "\\pnucltr"; break;
        case QTextListFormat::ListLowerRoman: style = "\\pnlcrm"; break;
        case QTextListFormat::ListUpperRoman: style = "\\pnucrm"; break;
        default: break;
      }
      body_ += "{\\pntext\\f0 ";
      // Qt's own rendering of the item number, such as "3.", becomes the literal text shown by
      // readers that ignore \pn.
      appendText(body_, list->itemText(block));
      body_ += "\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1";
      body_ += style;
      body_ += "{\\pntxta.}}";
    }
    // Level 0 is left out because the reader's listLevel already defaults to 0.
    if (level > 0) appendNumber(body_, "\\ilvl", level);
  }
  // Zero values are skipped, since they equal RTF's defaults after \pard.
  if (left != 0) appendNumber(body_, "\\li", twips(left));
  if (first != 0) appendNumber(body_, "\\fi", twips(first));
  if (format.rightMargin() != 0) appendNumber(body_, "\\ri", twips(format.rightMargin()));
  if (format.topMargin() != 0) appendNumber(body_, "\\sb", twips(format.topMargin()));
  if (format.bottomMargin() != 0) appendNumber(body_, "\\sa", twips(format.bottomMargin()));
  for (const QTextOption::Tab& tab : format.tabPositions()) {
    // A left tab needs no kind word before \tx, because left is RTF's default tab kind.
    if (tab.type == QTextOption::RightTab) body_ += "\\tqr";
    if (tab.type == QTextOption::CenterTab) body_ += "\\tqc";
    if (tab.type == QTextOption::DelimiterTab) body_ += "\\tqdec";
    appendNumber(body_, "\\tx", twips(tab.position));
  }
}

// Each fragment is wrapped in its own group, so its character formatting ends at its closing '}'
// and the next run starts again from the paragraph's defaults.
void Writer::writeRun(const QTextFragment& fragment) {
  const QTextCharFormat format = fragment.charFormat();
  body_ += '{';
  appendNumber(body_, "\\f", fontIndex(familyOf(format)));
  double points = format.fontPointSize();
  // A size given only in pixels is converted at 96 dpi, where 1 px is 0.75 pt, so 16 px becomes 12
  // pt and is written \fs24.
  if (points <= 0 && format.hasProperty(QTextFormat::FontPixelSize))
    points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
  if (points <= 0) points = document_.defaultFont().pointSizeF();
  if (points <= 0) points = 12;
  appendNumber(body_, "\\fs", std::lround(points * 2));
  // Any weight heavier than Medium, such as DemiBold, is written as plain \b.
  if (format.fontWeight() > QFont::Medium) body_ += "\\b";
  if (format.fontItalic()) body_ += "\\i";
  if (format.fontUnderline()) body_ += "\\ul";
  if (format.fontStrikeOut()) body_ += "\\strike";
  if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) body_ += "\\super";
  if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) body_ += "\\sub";
  // The brush colour is written only when a brush is set. An unset foreground or background leaves
  // the reader's defaults in place.
  if (format.foreground().style() != Qt::NoBrush)
    appendNumber(body_, "\\cf", colorIndex(format.foreground().color()));
  if (format.background().style() != Qt::NoBrush)
    appendNumber(body_, "\\highlight", colorIndex(format.background().color()));
  body_ += ' ';
  if (format.isImageFormat()) {
    // Each character of an image fragment is one object-replacement character, so a fragment of
    // length n writes the same image n times.
    for (int i = 0; i < fragment.length(); ++i) writeImage(format.toImageFormat());
  } else {
    appendText(body_, fragment.text());
  }
  body_ += '}';
}

void Writer::writeImage(const QTextImageFormat& format) {
  const QVariant resource =
      document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
  QByteArray data;
  QImage image;
  // Only a byte-array resource keeps its original encoded bytes. Images and pixmaps leave data
  // empty and are re-encoded below.
  if (resource.userType() == QMetaType::QByteArray) {
    data = resource.toByteArray();
    image.loadFromData(data);
  } else if (resource.userType() == QMetaType::QImage) {
    image = resource.value<QImage>();
  } else if (resource.userType() == QMetaType::QPixmap) {
    image = resource.value<QPixmap>().toImage();
  }
  if (image.isNull()) return;  // a picture we cannot show is not worth writing
  const char* blip = nullptr;
  // Original PNG or JPEG bytes are passed through unchanged by checking their leading signature
  // bytes. Anything else, including an empty data buffer, is saved afresh as PNG.
  if (data.startsWith("\x89PNG")) blip = "\\pngblip";
  if (data.startsWith("\xFF\xD8")) blip = "\\jpegblip";
  if (!blip) {
    data.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    blip = "\\pngblip";
  }
  // A zero or negative size in the format means the image's own pixel size is used for the display
  // size.
  const double w = format.width() > 0 ? format.width() : image.width();
  const double h = format.height() > 0 ? format.height() : image.height();
  body_ += "{\\pict";
  body_ += blip;
  // \picw and \pich give the stored image's pixel size, while the goal values give the displayed
  // size in twips.
  appendNumber(body_, "\\picw", image.width());
  appendNumber(body_, "\\pich", image.height());
  appendNumber(body_, "\\picwgoal", twips(w));
  appendNumber(body_, "\\pichgoal", twips(h));
  const QByteArray hex = data.toHex();
  // The hex is split into lines of 128 characters. RTF readers ignore the line breaks inside
  // picture data.
  for (qsizetype i = 0; i < hex.size(); i += 128) {
    body_ += "\r\n";
    body_ += hex.mid(i, 128);
  }
  body_ += '}';
}

}  // namespace

// Uses the same escaping as document text, with no enclosing group and no header.
QByteArray RtfWriter::escaped(QStringView text) {
  QByteArray out;
  appendText(out, text);
  return out;
}

QByteArray RtfWriter::write(const QTextDocument& document) {
  // A new Writer is made on each call, so the font and colour tables never carry over from one
  // document to the next.
  return Writer(document).run();
}

}  // namespace qp
