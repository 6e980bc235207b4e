/*
 * A QTextEdit that loads and saves RTF, falling back to plain text for data the reader rejects,
 * and adds formatting, find, zoom and link handling. Links are anchors in the text or, while
 * detection is on, spans a highlighter marks in the layout only; a left click without a drag opens
 * them through one process-wide opener. Print entries are resolved by name from a module whose
 * path and failure reporter are set for the whole process. Zoom swaps the layout's paint device,
 * not the fonts. Writable controls give keys and left clicks to the check list first.
 */
#include "richtext/RichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QLibrary>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextList>
#include <QWheelEvent>
#include <cmath>

#include "richtext/CodePage.h"
#include "richtext/FindReplaceDialog.h"
#include "richtext/LinkDetector.h"
#include "richtext/LinkHighlighter.h"
#include "richtext/ParagraphDialog.h"
#include "richtext/PrintModule.h"
#include "richtext/Checklist.h"
#include "richtext/ReadableColors.h"
#include "richtext/RichEditActions.h"
#include "richtext/RichEditDialog.h"
#include "richtext/RichTextMime.h"
#include "richtext/RtfDocumentBuilder.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TabsDialog.h"

namespace qp {
namespace {

// Anything heavier than Medium counts, so DemiBold is bold too.
bool isBold(const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; }
bool isItalic(const QTextCharFormat& f) { return f.fontItalic(); }
bool isUnderlined(const QTextCharFormat& f) { return f.fontUnderline(); }

// Text that is not RTF: UTF-8 when it is valid UTF-8, else the Windows
// ANSI code page the memo files were written in.
QString decodePlainText(const QByteArray& data) {
  // The decoder is stateless, so hasError reflects only this buffer. One invalid byte anywhere
  // sends the whole text through code page 1252, one character per byte.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(data);
  if (!utf8.hasError()) return text;
  const CodePage& page = CodePage::forNumber(1252);
  text.clear();
  for (char c : data) text.append(QChar(page.decode(uint8_t(c))));
  return text;
}

// One opener serves the whole process; setLinkOpener replaces it for every control.
RichEdit::LinkOpener& Opener() {
  static RichEdit::LinkOpener opener = [](const QUrl& url, QWidget*) { QDesktopServices::openUrl(url); };
  return opener;
}

}  // namespace

void RichEdit::setLinkOpener(LinkOpener opener) { Opener() = std::move(opener); }

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
  setTabChangesFocus(false);
}

RichEdit::~RichEdit() {
  // A document its owner lent (setDocument) outlives the control: it keeps
  // neither the links laid out here nor the zoom device that goes now.
  const QObject* owner = document()->parent();
  while (owner && owner != this) owner = owner->parent();
  // A document this control owns is destroyed together with it.
  if (owner == this) return;
  delete highlighter_;
  // The lent document's layout must stop using zoomDevice_, which is freed with the control.
  document()->documentLayout()->setPaintDevice(nullptr);
}

void RichEdit::setRtf(const QByteArray& data) {
  loadRtf(*document(), data);
  moveCursor(QTextCursor::Start);
}

void RichEdit::loadRtf(QTextDocument& document, const QByteArray& data) {
  // Loading is not an edit: rich-edit controls start a fresh undo history.
  document.setUndoRedoEnabled(false);
  RtfReader reader;
  if (!reader.read(data, document)) {
    document.clear();
    document.setPlainText(decodePlainText(data));
  }
  document.setUndoRedoEnabled(true);
  document.setModified(false);
}

QByteArray RichEdit::rtf() const { return RtfWriter::write(*document()); }

// Returns true for any readable device, even an empty one; content that is not RTF ends up as
// plain text.
bool RichEdit::loadFromStream(QIODevice& device) {
  if (!device.isReadable()) return false;
  const QByteArray data = device.readAll();
  setRtf(data);
  return true;
}

bool RichEdit::saveToStream(QIODevice& device) const {
  const QByteArray data = rtf();
  // Fails when the device is not writable or accepts fewer bytes than the RTF holds.
  return device.isWritable() && device.write(data) == data.size();
}

void RichEdit::copyContentFrom(const RichEdit& other) { setRtf(other.rtf()); }

int RichEdit::findText(const QString& text, int from, int to,
                       QTextDocument::FindFlags flags) const {
  if (text.isEmpty()) return -1;
  // Only the first match at or after `from` is considered. If it ends past a non-negative `to`, -1
  // is returned, so "ab" found at 10 with to = 11 gives -1.
  const QTextCursor found = document()->find(text, std::max(0, from), flags);
  if (found.isNull()) return -1;
  if (to >= 0 && found.selectionEnd() > to) return -1;
  return found.selectionStart();
}

bool RichEdit::findNext(const QString& text, QTextDocument::FindFlags flags) {
  if (text.isEmpty()) return false;
  QTextCursor found = document()->find(text, textCursor().selectionEnd(), flags);
  // Wraps once to the document start, so a current selection that is the only match is found
  // again.
  if (found.isNull()) found = document()->find(text, 0, flags);
  if (found.isNull()) return false;
  setTextCursor(found);
  return true;
}

void RichEdit::select(int start, int length) {
  QTextCursor cursor(document());
  // This is the last position before the final paragraph separator, and both ends are clamped to
  // it. A negative length selects backwards: start 5 with length -3 anchors at 5 and ends at 2.
  const int end = document()->characterCount() - 1;
  cursor.setPosition(std::clamp(start, 0, end));
  cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void RichEdit::replaceSelection(const QString& text) {
  if (isReadOnly()) return;
  textCursor().insertText(text);
}

int RichEdit::replaceAll(const QString& text, const QString& with,
                         QTextDocument::FindFlags flags) {
  if (text.isEmpty() || isReadOnly()) return 0;
  int count = 0;
  QTextCursor edit(document());
  edit.beginEditBlock();  // one undo step for the lot
  QTextCursor found = document()->find(text, 0, flags);
  while (!found.isNull()) {
    found.insertText(with);
    ++count;
    // Searching resumes after the inserted text, so a replacement that contains the search text is
    // not matched again. Replacing "a" with "aa" over "aaa" makes 3 replacements and gives
    // "aaaaaa".
    found = document()->find(text, found.position(), flags);
  }
  edit.endEditBlock();
  return count;
}

bool RichEdit::selectionHas(bool (*test)(const QTextCharFormat&)) const {
  const QTextCursor cursor = textCursor();
  // Without a selection, the caret's typing format decides.
  if (!cursor.hasSelection()) return test(cursor.charFormat());
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int fStart = fragment.position();
      const int fEnd = fStart + fragment.length();
      // Only fragments overlapping [start, end) are tested, and one failing fragment makes the
      // answer false.
      if (fEnd <= start || fStart >= end) continue;
      if (!test(fragment.charFormat())) return false;
    }
  }
  return true;
}

bool RichEdit::selectionIsBold() const { return selectionHas(isBold); }
bool RichEdit::selectionIsItalic() const { return selectionHas(isItalic); }
bool RichEdit::selectionIsUnderlined() const { return selectionHas(isUnderlined); }

bool RichEdit::selectionIsBulleted() const {
  const QTextList* list = textCursor().currentList();
  return list && list->format().style() == QTextListFormat::ListDisc;
}

void RichEdit::toggleBold() {
  QTextCharFormat change;
  // A mixed selection reads as not bold, so the toggle makes all of it bold.
  change.setFontWeight(selectionIsBold() ? QFont::Normal : QFont::Bold);
  mergeCurrentCharFormat(change);
}

void RichEdit::toggleItalic() {
  QTextCharFormat change;
  change.setFontItalic(!selectionIsItalic());
  mergeCurrentCharFormat(change);
}

void RichEdit::toggleUnderline() {
  QTextCharFormat change;
  change.setFontUnderline(!selectionIsUnderlined());
  mergeCurrentCharFormat(change);
}

void RichEdit::toggleBullet() {
  if (isReadOnly()) return;
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  if (selectionIsBulleted()) {
    const int end = cursor.selectionEnd();
    // Every block that starts at or before the selection end leaves its list and loses its indent.
    for (QTextBlock block = document()->findBlock(cursor.selectionStart());
         block.isValid() && block.position() <= end; block = block.next()) {
      if (QTextList* list = block.textList()) list->remove(block);
      QTextBlockFormat format = block.blockFormat();
      format.setIndent(0);
      QTextCursor(block).setBlockFormat(format);
    }
  } else {
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDisc);
    format.setIndent(1);
    // Otherwise a new disc list at indent 1 is created from the cursor's paragraph.
    cursor.createList(format);
  }
  cursor.endEditBlock();
}

void RichEdit::setAutoUrlDetect(bool on) {
  if (on == autoUrlDetect()) return;
  if (on) {
    // The highlighter keeps the link colour it is created with, which is why setColor recreates
    // it.
    highlighter_ = new LinkHighlighter(this, palette().color(QPalette::Link));
    highlighter_->setDocument(document());
    // Lay the links out now rather than on the next event loop pass, so
    // what the control shows is settled when this returns.
    highlighter_->rehighlight();
  } else {
    highlighter_->setDocument(nullptr);  // clears the link formats it laid out
    delete highlighter_;
    highlighter_ = nullptr;
  }
}

QString RichEdit::linkAt(const QPoint& viewportPoint) const {
  const QPoint documentPoint =
      viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
  // Viewport points are shifted by the scroll offsets into document coordinates; ExactHit gives -1
  // off the text.
  const int position = document()->documentLayout()->hitTest(documentPoint, Qt::ExactHit);
  if (position < 0) return {};
  QTextCursor at(document());
  at.setPosition(position);
  // charFormat reports the character before the cursor, so one step right yields the format of the
  // character that was hit.
  at.movePosition(QTextCursor::NextCharacter);
  const QTextCharFormat format = at.charFormat();
  if (format.isAnchor() && !format.anchorHref().isEmpty()) return format.anchorHref();
  if (!autoUrlDetect()) return {};
  const QTextBlock block = document()->findBlock(position);
  const int inBlock = position - block.position();
  // Detected links are matched by offset within the block: a link at 4 with length 10 covers
  // offsets 4 to 13.
  for (const DetectedLink& link : detectLinks(block.text()))
    if (inBlock >= link.start && inBlock < link.start + link.length) return link.url;
  return {};
}

void RichEdit::setColor(const QColor& color) {
  // Text without a colour of its own is drawn in the palette's text colour:
  // it follows the background, not the desktop's scheme.
  QPalette pal = palette();
  const QColor link = LinkColorOn(color);
  const bool linkChanged = pal.color(QPalette::Link) != link;
  pal.setColor(QPalette::Base, color);
  pal.setColor(QPalette::Window, color);
  pal.setColor(QPalette::Text, TextColorOn(color));
  pal.setColor(QPalette::Link, link);
  setPalette(pal);
  // Makes the viewport paint the new Base colour behind the text.
  viewport()->setAutoFillBackground(true);
  // The highlighter is rebuilt only when the link colour really changed, since rebuilding lays out
  // every block again.
  if (autoUrlDetect() && linkChanged) {
    // The links are laid out again in the new link colour.
    setAutoUrlDetect(false);
    setAutoUrlDetect(true);
  }
}

QColor RichEdit::color() const { return palette().color(QPalette::Base); }

namespace {

QString& PrintModulePath() {
  // Stays empty until setPrintModule is called, and PrintEntry reports that as the module not
  // being found.
  static QString path;
  return path;
}

RichEdit::PrintTrouble& TellPrintTrouble() {
  static RichEdit::PrintTrouble tell = [](const QString& message, QWidget*) {
    qWarning("%s", qPrintable(message));
  };
  return tell;
}

QString CannotPrint(const QString& error) { return RichEdit::tr("Printing is not available: %1").arg(error); }

// An entry of the print module, loaded once and kept; null with the reason
// in `error` when the module or the entry cannot be had.
template <typename Function>
Function PrintEntry(const char* name, QString* error) {
  // Resolved on every call; the error text is QLibrary's own unless no path was ever set.
  QLibrary module(PrintModulePath());
  const auto entry = reinterpret_cast<Function>(module.resolve(name));
  if (!entry) *error = PrintModulePath().isEmpty() ? RichEdit::tr("the print module was not found") : module.errorString();
  return entry;
}

}  // namespace

void RichEdit::setPrintModule(const QString& path, PrintTrouble tell) {
  PrintModulePath() = path;
  TellPrintTrouble() = std::move(tell);
}

void RichEdit::printTo(QPrinter& printer) const {
  QString error;
  // The reporter takes a writable widget, hence the const_cast in this const method.
  if (const auto printTo = PrintEntry<PrintToFunction>(kPrintToName, &error))
    printTo(document(), printJobName_, &printer);
  else
    TellPrintTrouble()(CannotPrint(error), const_cast<RichEdit*>(this));
}

bool RichEdit::print() {
  QString error;
  if (const auto print = PrintEntry<PrintWithDialogFunction>(kPrintWithDialogName, &error))
    return print(document(), printJobName_, this);
  TellPrintTrouble()(CannotPrint(error), this);
  return false;
}

void RichEdit::printPreview() {
  QString error;
  if (const auto preview = PrintEntry<PrintPreviewFunction>(kPrintPreviewName, &error))
    preview(document(), printJobName_, this);
  else
    TellPrintTrouble()(CannotPrint(error), this);
}

RichEditDialog* RichEdit::createEditorDialog(QWidget* parent) {
  auto* dialog = new RichEditDialog(parent);
  dialog->setWindowTitle(dialogCaption_);
  // Content travels as RTF, so the dialog gets a separate document carrying whatever the RTF
  // writer keeps.
  dialog->editor()->copyContentFrom(*this);
  dialog->editor()->setAutoUrlDetect(autoUrlDetect());
  dialog->editor()->setReadOnly(isReadOnly());
  dialog->editor()->setPrintJobName(printJobName_);
  // Emitted before the dialog is shown, so receivers can adjust it first.
  emit editorDialogCreated(dialog);
  return dialog;
}

bool RichEdit::openEditorDialog() {
  RichEditDialog* dialog = createEditorDialog(this);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  // Accepted changes come back only into a writable control; the result is the dialog's answer
  // either way.
  if (accepted && !isReadOnly()) copyContentFrom(*dialog->editor());
  delete dialog;
  return accepted;
}

void RichEdit::chooseFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, currentFont(), this);
  if (!ok) return;
  QTextCharFormat change;
  // Only what the chosen font specifies is merged, leaving the selection's other character
  // properties alone.
  change.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
  mergeCurrentCharFormat(change);
}

void RichEdit::editParagraph() {
  ParagraphDialog dialog(textCursor().blockFormat(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Merged into every paragraph the caret or selection touches.
  textCursor().mergeBlockFormat(dialog.blockFormat());
}

void RichEdit::editTabs() {
  TabsDialog dialog(textCursor().blockFormat().tabPositions(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  QTextBlockFormat change;
  // Only the tab stops change; the rest of the paragraph format stays as it was.
  change.setTabPositions(dialog.tabs());
  textCursor().mergeBlockFormat(change);
}

void RichEdit::showFindReplace(bool replace) {
  // Created once as a child of this control and reused by later calls.
  if (!findDialog_) findDialog_ = new FindReplaceDialog(this);
  findDialog_->setReplaceMode(replace && !isReadOnly());
  if (textCursor().hasSelection()) findDialog_->setFindText(textCursor().selectedText());
  findDialog_->show();
  findDialog_->raise();
  findDialog_->activateWindow();
}

void RichEdit::showFind() { showFindReplace(false); }
void RichEdit::showReplace() { showFindReplace(true); }

bool RichEdit::insertImageFile(const QString& path) {
  if (isReadOnly()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray data = file.readAll();
  const QImage image = QImage::fromData(data);
  if (image.isNull()) return false;
  // Only PNG and JPEG travel in RTF; anything else is stored as PNG.
  if (!data.startsWith("\x89PNG") && !data.startsWith("\xFF\xD8")) {
    // Reached only when the bytes start with neither the PNG signature nor the JPEG start-of-image
    // marker; they are then replaced by a PNG encoding of the decoded image.
    data.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  const QString name = RtfDocumentBuilder::imageName(data);
  // The image is stored as a document resource under a name derived from its bytes, and the image
  // format refers to it by that name.
  document()->addResource(QTextDocument::ImageResource, QUrl(name), data);
  QTextImageFormat format;
  format.setName(name);
  // Wider images shrink to the viewport width less 8 px, but never below 32. A 1200 px image in an
  // 808 px viewport is scaled by 800/1200 to 800 px, with its height in the same ratio.
  const double room = std::max(32, viewport()->width() - 8);
  const double scale = image.width() > room ? room / image.width() : 1.0;
  format.setWidth(image.width() * scale);
  format.setHeight(image.height() * scale);
  textCursor().insertImage(format);
  return true;
}

void RichEdit::insertObject() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Insert Object"), QString(),
      tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)"));
  if (!path.isEmpty()) insertImageFile(path);
}

RichEditActions* RichEdit::actions() {
  if (!actions_) actions_ = new RichEditActions(this);
  return actions_;
}

Checklist* RichEdit::checklist() {
  // Created on first use as a child of this control.
  if (!checklist_) checklist_ = new Checklist(this);
  return checklist_;
}

QMenu* RichEdit::createContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  actions()->populateMenu(menu);
  return menu;
}

void RichEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createContextMenu(this);
  // The menu deletes itself once closed, and popup returns at once.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QMimeData* RichEdit::createMimeDataFromSelection() const {
  return mimeDataFromSelection(textCursor());
}

bool RichEdit::canInsertFromMimeData(const QMimeData* source) const {
  return hasRtf(source) || QTextEdit::canInsertFromMimeData(source);
}

void RichEdit::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly()) return;
  QTextCursor cursor = textCursor();
  // RTF in the data is tried first; QTextEdit's own handling runs only when insertRtf declines.
  if (insertRtf(source, cursor)) {
    setTextCursor(cursor);
    return;
  }
  QTextEdit::insertFromMimeData(source);
}

void RichEdit::setZoomPercent(int percent) {
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  // At 100% the layout is detached from the zoom device first, and only then is the device freed.
  if (percent == 100) {
    layout->setPaintDevice(nullptr);
    zoomDevice_.reset();
  } else {
    zoomDevice_ = zoomDevice(percent, logicalDpiY());
    layout->setPaintDevice(zoomDevice_.get());
  }
  // Laid out again with the new measures; the content is untouched.
  document()->markContentsDirty(0, document()->characterCount());
  viewport()->update();
}

std::unique_ptr<QImage> RichEdit::zoomDevice(int percent, int logicalDpi) {
  // A resolution in dots per metre, as QImage keeps it.
  const double dotsPerMetre = logicalDpi * percent / 100.0 / 0.0254;
  // A 1x1 image serves only as a paint device whose resolution the layout measures by.
  auto device = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
  // At 96 dpi and 150%: 144 dpi divided by 0.0254 metres per inch is about 5669.3, stored as 5669
  // dots per metre.
  device->setDotsPerMeterX(int(std::lround(dotsPerMetre)));
  device->setDotsPerMeterY(int(std::lround(dotsPerMetre)));
  return device;
}

void RichEdit::wheelEvent(QWheelEvent* event) {
  // QTextEdit's own Ctrl+wheel changes the document's default font, which
  // would reach the stored text; the owner's zoom does not.
  if (event->modifiers() & Qt::ControlModifier) {
    const int delta = event->angleDelta().y();
    // Only the sign counts, giving one zoom step per wheel event however large the delta; the
    // event is accepted, so it does not scroll.
    if (delta != 0) emit zoomRequested(delta > 0 ? 1 : -1);
    event->accept();
    return;
  }
  QTextEdit::wheelEvent(event);
}

void RichEdit::keyPressEvent(QKeyEvent* event) {
  // The check list sees keys first, and only while the control is writable.
  if (!isReadOnly() && checklist()->keyPressed(event)) return;
  // The formatting keys of Windows rich-edit controls; QTextEdit has none.
  if (event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
    // Exactly Ctrl, so Ctrl+Shift+B and the like go to QTextEdit.
    switch (event->key()) {
      case Qt::Key_B: toggleBold(); return;
      case Qt::Key_I: toggleItalic(); return;
      case Qt::Key_U: toggleUnderline(); return;
      default: break;
    }
  }
  QTextEdit::keyPressEvent(event);
}

void RichEdit::mousePressEvent(QMouseEvent* event) {
  // A click that ticks a box is swallowed whole, so the caret does not move to the box.
  if (!isReadOnly() && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
      checklist()->clicked(event->position().toPoint()))
    return;
  pressPoint_ = event->position().toPoint();
  // The link under the press is remembered for the release; other buttons clear it.
  pressLink_ = event->button() == Qt::LeftButton ? linkAt(pressPoint_) : QString();
  QTextEdit::mousePressEvent(event);
}

void RichEdit::mouseMoveEvent(QMouseEvent* event) {
  QTextEdit::mouseMoveEvent(event);
  // The cursor shape is updated only while no button is held, so a drag keeps its shape.
  if (event->buttons() == Qt::NoButton) {
    const bool overLink = !linkAt(event->position().toPoint()).isEmpty();
    viewport()->setCursor(overLink ? Qt::PointingHandCursor
                                   : (isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor));
  }
}

void RichEdit::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  // A click, not the end of a drag that selected text, opens the link.
  const QPoint at = event->position().toPoint();
  // Less than 4 px of movement and the same link under both press and release count as a click.
  if (event->button() == Qt::LeftButton && !pressLink_.isEmpty() &&
      (at - pressPoint_).manhattanLength() < 4 && linkAt(at) == pressLink_) {
    // TolerantMode lets loosely written addresses through.
    Opener()(QUrl(pressLink_, QUrl::TolerantMode), this);
  }
  pressLink_.clear();
}

}  // namespace qp
