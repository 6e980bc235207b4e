/*
 * Builds one editor's commands as QActions owned by this object, wires each to the matching
 * RichEdit slot, and fills menus and tool bars with them. populateMenu and populateToolBar both
 * call updateStates first, so enabled and checked states are right at the moment they show. After
 * populateToolBar has run once, every change of the editor's character format, cursor, selection
 * or of the clipboard refreshes the states through followChange; before that, those signals do
 * nothing, so the selection and clipboard queries in updateStates are made only when the commands
 * are shown.
 */
#include "richtext/RichEditActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QToolBar>

#include "richtext/Checklist.h"
#include "richtext/RichEdit.h"

namespace qp {

// The editor is the QObject parent, so this object and its actions are deleted with the editor;
// add parents each action to this object, which is what lets find() see them as direct children.
RichEditActions::RichEditActions(RichEdit* editor) : QObject(editor), editor_(editor) {
  edit_ = add(QStringLiteral("actionEdit"), tr("&Edit..."));
  cut_ = add(QStringLiteral("actionCut"), tr("Cu&t"));
  copy_ = add(QStringLiteral("actionCopy"), tr("&Copy"));
  paste_ = add(QStringLiteral("actionPaste"), tr("&Paste"));
  bold_ = add(QStringLiteral("actionBold"), tr("&Bold"), true);
  italic_ = add(QStringLiteral("actionItalic"), tr("&Italic"), true);
  underline_ = add(QStringLiteral("actionUnderline"), tr("&Underline"), true);
  font_ = add(QStringLiteral("actionFont"), tr("&Font..."));
  bullet_ = add(QStringLiteral("actionBullet"), tr("Bu&llet"), true);
  checklist_ = add(QStringLiteral("actionChecklist"), tr("Chec&klist"));
  checklist_->setToolTip(tr("Checklist: a box at the start of each selected line"));
  paragraph_ = add(QStringLiteral("actionParagraph"), tr("P&aragraph..."));
  tabs_ = add(QStringLiteral("actionTabs"), tr("Ta&bs..."));
  find_ = add(QStringLiteral("actionFind"), tr("F&ind..."));
  replace_ = add(QStringLiteral("actionReplace"), tr("&Replace..."));
  insertObject_ = add(QStringLiteral("actionInsertObject"), tr("Insert &Object..."));
  print_ = add(QStringLiteral("actionPrint"), tr("&Print..."));
  printPreview_ = add(QStringLiteral("actionPrintPreview"), tr("Print Pre&view..."));

  // Bold, italic and underline each show in their own style, so their menu or tool bar entry
  // previews what it does.
  QFont boldFont;
  boldFont.setBold(true);
  bold_->setFont(boldFont);
  QFont italicFont;
  italicFont.setItalic(true);
  italic_->setFont(italicFont);
  QFont underlineFont;
  underlineFont.setUnderline(true);
  underline_->setFont(underlineFont);

  connect(edit_, &QAction::triggered, editor, &RichEdit::openEditorDialog);
  connect(cut_, &QAction::triggered, editor, &RichEdit::cut);
  connect(copy_, &QAction::triggered, editor, &RichEdit::copy);
  connect(paste_, &QAction::triggered, editor, &RichEdit::paste);
  connect(bold_, &QAction::triggered, editor, &RichEdit::toggleBold);
  connect(italic_, &QAction::triggered, editor, &RichEdit::toggleItalic);
  connect(underline_, &QAction::triggered, editor, &RichEdit::toggleUnderline);
  connect(font_, &QAction::triggered, editor, &RichEdit::chooseFont);
  connect(bullet_, &QAction::triggered, editor, &RichEdit::toggleBullet);
  // The editor makes its checklist on first use, so creating it waits for this command; with the
  // editor as context the connection ends when the editor is destroyed.
  connect(checklist_, &QAction::triggered, editor, [editor] { editor->checklist()->toggleLines(); });
  connect(paragraph_, &QAction::triggered, editor, &RichEdit::editParagraph);
  connect(tabs_, &QAction::triggered, editor, &RichEdit::editTabs);
  connect(find_, &QAction::triggered, editor, &RichEdit::showFind);
  connect(replace_, &QAction::triggered, editor, &RichEdit::showReplace);
  connect(insertObject_, &QAction::triggered, editor, &RichEdit::insertObject);
  connect(print_, &QAction::triggered, editor, &RichEdit::print);
  connect(printPreview_, &QAction::triggered, editor, &RichEdit::printPreview);

  // Toggles act on the selection, then show its new state.
  for (QAction* toggle : {bold_, italic_, underline_, bullet_})
    connect(toggle, &QAction::triggered, this, &RichEditActions::updateStates);
  // These four refresh the states only while the commands sit on a tool bar; the toggles above run
  // updateStates after their editor slot because Qt calls the slots of one signal in the order
  // they were connected.
  connect(editor, &QTextEdit::currentCharFormatChanged, this, &RichEditActions::followChange);
  connect(editor, &QTextEdit::cursorPositionChanged, this, &RichEditActions::followChange);
  connect(editor, &QTextEdit::selectionChanged, this, &RichEditActions::followChange);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &RichEditActions::followChange);
}

void RichEditActions::followChange() {
  // A menu is built anew each time it pops up, and works its states out
  // then; only a tool bar stays on show while the editor changes.
  if (onToolBar_) updateStates();
}

// Every command goes through here; only the four toggles (bold, italic, underline, bullet) are
// made checkable.
QAction* RichEditActions::add(const QString& name, const QString& text, bool checkable) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setCheckable(checkable);
  return action;
}

// Searches only this object's direct children, where add put every action; a name that matches
// none gives a null pointer.
QAction* RichEditActions::find(const QString& objectName) const {
  return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

// The only place that asks the editor about its selection formats and the clipboard (through
// canPaste); find, print and print preview are never disabled here, not even in read-only mode.
void RichEditActions::updateStates() {
  const bool writable = !editor_->isReadOnly();
  const bool selected = editor_->textCursor().hasSelection();
  // Inside the editor dialog the Edit entry is hidden rather than greyed, since its editor has the
  // dialog turned off.
  edit_->setVisible(editor_->editorDialogEnabled());
  cut_->setEnabled(writable && selected);
  copy_->setEnabled(selected);
  paste_->setEnabled(writable && editor_->canPaste());
  for (QAction* a : {bold_, italic_, underline_, font_, bullet_, checklist_, paragraph_, tabs_, replace_,
                     insertObject_})
    a->setEnabled(writable);
  // Checked states mirror the selection: bold_ is checked exactly when selectionIsBold() returns
  // true, so a triggered toggle followed by updateStates shows the state the toggle just produced.
  bold_->setChecked(editor_->selectionIsBold());
  italic_->setChecked(editor_->selectionIsItalic());
  underline_->setChecked(editor_->selectionIsUnderlined());
  bullet_->setChecked(editor_->selectionIsBulleted());
}

// Menu order: Edit, clipboard, character formatting, paragraph formatting, find and replace,
// insert object; print and print preview are added only by populateToolBar.
void RichEditActions::populateMenu(QMenu* menu) {
  updateStates();
  menu->addAction(edit_);
  menu->addSeparator();
  menu->addActions({cut_, copy_, paste_});
  menu->addSeparator();
  menu->addActions({bold_, italic_, underline_, font_});
  menu->addSeparator();
  menu->addActions({bullet_, checklist_, paragraph_, tabs_});
  menu->addSeparator();
  menu->addActions({find_, replace_});
  menu->addSeparator();
  menu->addAction(insertObject_);
}

void RichEditActions::populateToolBar(QToolBar* toolBar) {
  // The flag is never cleared, so from here on followChange keeps the states current for as long
  // as this object lives; the tool bar offers no Edit entry.
  onToolBar_ = true;
  updateStates();
  toolBar->addActions({cut_, copy_, paste_});
  toolBar->addSeparator();
  toolBar->addActions({bold_, italic_, underline_, font_});
  toolBar->addSeparator();
  toolBar->addActions({bullet_, checklist_, paragraph_, tabs_});
  toolBar->addSeparator();
  toolBar->addActions({find_, replace_, insertObject_});
  toolBar->addSeparator();
  toolBar->addActions({print_, printPreview_});
}

}  // namespace qp
