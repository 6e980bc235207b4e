/*
 * Builds the four-page Note Properties dialog and moves a note's values in and out of it. fill()
 * copies a NoteRecord into the controls, and values() writes the controls back onto a copy of a
 * record, keeping the reminder code that fill() saw in filledType_. The check boxes and radio
 * buttons enable or disable the controls that depend on them, and each handler also runs directly
 * so the enabled state is right even when no toggle signal fires. The reminder entries' texts
 * depend on the calendar's date, so they are rebuilt when the date changes, when the dialog is
 * filled and each time it is shown.
 */
#include "app/ui/NoteProps.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "app/model/ColorRef.h"
#include "app/model/ReminderTypeList.h"
#include "app/ui/DialogParts.h"
#include "richtext/RichEdit.h"
#include "richtext/RichEditDialog.h"

namespace qp {

namespace {

// Builds a time editor from the locale's short format with ":ss" taken out, so a format such as
// "h:mm:ss AP" becomes "h:mm AP".
QTimeEdit* TimePicker(const char* name, QWidget* parent) {
  auto* picker = Named(new QTimeEdit(parent), name);
  // Reminders and expiries keep hours and minutes only; some locales'
  // short format still shows seconds.
  QString format = QLocale().timeFormat(QLocale::ShortFormat);
  format.remove(QStringLiteral(":ss"));
  picker->setDisplayFormat(format);
  return picker;
}

}  // namespace

// setPage() turns a Page into a tab index, so the tabs must be added below in the order of Page's
// values.
TFrmNoteProps::TFrmNoteProps(Help& help, Pickers& pickers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      help_(help),
      pickers_(pickers) {
  setObjectName("FrmNoteProps");
  setWindowTitle(tr("Note Properties"));
  pages_ = Named(new QTabWidget(this), "PageControl1");
  pages_->tabBar()->setAccessibleName(tr("Pages"));
  // Every page's tab shows whole, however long its name in the user's
  // language: the dialog is as wide as the tabs need.
  pages_->setUsesScrollButtons(false);
  pages_->addTab(buildSettingsPage(), tr("Settings"));
  pages_->addTab(buildTextPage(), tr("Note Text"));
  pages_->addTab(buildReminderPage(), tr("Reminder"));
  pages_->addTab(buildExpirationPage(), tr("Expiration"));
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = Named(buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole), "BtnOk");
  Named(buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole), "BtnCancel");
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Each page starts with the focus in its first control, so the keyboard
  // reaches it at once.
  connect(pages_, &QTabWidget::currentChanged, this, &TFrmNoteProps::focusFirstControl);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons, 0, Qt::AlignCenter);
  // The design values: no reminder, never expires, expiring once.
  reminderActiveChanged();
  neverExpiresChanged();
  // The size hint is taken after every page is built, so the dialog grows to fit its widest tab
  // label but never goes below 281 by 347. Being fixed, it cannot be resized.
  setFixedSize(sizeHint().expandedTo(QSize(281, 347)));
}

QWidget* TFrmNoteProps::buildSettingsPage() {
  auto* page = Named(new QWidget, "TsSettings");
  auto* layout = new QVBoxLayout(page);
  showing_ = Named(new QCheckBox(tr("Note is Showing"), page), "CkBxShowing");
  auto* createdRow = new QHBoxLayout;
  createdRow->addWidget(Named(new QLabel(tr("Created On"), page), "Label1"));
  created_ = Named(new QLabel(page), "LblDateCreated");
  created_->setAlignment(Qt::AlignCenter);
  created_->setAccessibleName(tr("Created On"));
  createdRow->addWidget(created_, 1);
  stayOnTop_ = Named(new QCheckBox(tr("Keep on Top"), page), "CkBxStayOnTop");

  auto* captionGroup = Named(new QGroupBox(tr("Note Caption"), page), "GbCaption");
  auto* captionLayout = new QGridLayout(captionGroup);
  description_ = Named(new QLineEdit(captionGroup), "EdDescription");
  description_->setMaxLength(50);  // DESC holds 50 characters
  description_->setAccessibleName(tr("Note Caption"));
  sample_ = new CaptionSample(captionGroup);
  sample_->setAlignment(Qt::AlignCenter);
  auto* font = Named(new QPushButton(tr("Select..."), captionGroup), "Button2");
  font->setAccessibleDescription(tr("Chooses the caption's font"));
  // Qt's font dialog has no colour, so the caption colour has a button of
  // its own beside it.
  auto* fontColor = Named(new QPushButton(tr("Color..."), captionGroup), "BtnCaptionColor");
  fontColor->setAccessibleDescription(tr("Chooses the caption's color"));
  captionLayout->addWidget(description_, 0, 0, 1, 2);
  captionLayout->addWidget(sample_, 1, 0, 1, 2);
  captionLayout->addWidget(font, 2, 0);
  captionLayout->addWidget(fontColor, 2, 1);
  // The chosen font and colour stay in sample_ until values() reads them into the record's caption
  // fields.
  connect(font, &QPushButton::clicked, this, [this] { sample_->chooseFont(pickers_); });
  connect(fontColor, &QPushButton::clicked, this, [this] { sample_->chooseColor(pickers_); });

  auto* colorGroup = Named(new QGroupBox(tr("Note Color"), page), "GbColor");
  auto* colorLayout = new QHBoxLayout(colorGroup);
  colorBox_ = Named(new QLineEdit(colorGroup), "EdColor");
  // The box only shows the colour and cannot be typed in. setNoteColor() also colours the Disabled
  // palette group, so the colour still shows while the box is disabled.
  colorBox_->setEnabled(false);
  colorBox_->setFixedSize(170, 30);
  colorBox_->setAutoFillBackground(true);
  colorBox_->setAccessibleName(tr("Note Color"));
  auto* color = Named(new QPushButton(tr("Select..."), colorGroup), "Button1");
  color->setAccessibleDescription(tr("Chooses the note's color"));
  colorLayout->addWidget(colorBox_);
  colorLayout->addWidget(color);
  connect(color, &QPushButton::clicked, this, &TFrmNoteProps::chooseNoteColor);

  layout->addWidget(showing_);
  layout->addLayout(createdRow);
  layout->addWidget(stayOnTop_);
  layout->addWidget(captionGroup);
  layout->addWidget(colorGroup);
  layout->addStretch(1);
  return page;
}

QWidget* TFrmNoteProps::buildTextPage() {
  auto* page = Named(new QWidget, "TsNoteText");
  auto* layout = new QVBoxLayout(page);
  text_ = Named(new RichEdit(page), "RichEditProp");
  text_->setTabChangesFocus(false);
  text_->setDialogCaption(tr("Edit Note Text"));
  text_->setAccessibleName(tr("Note Text"));
  // An editor dialog opened from the text gets the text's colour, so it looks like the note it
  // edits.
  connect(text_, &RichEdit::editorDialogCreated, this,
          [this](RichEditDialog* dialog) { dialog->setTextAreaColor(text_->color()); });
  layout->addWidget(text_);
  return page;
}

QWidget* TFrmNoteProps::buildReminderPage() {
  auto* page = Named(new QWidget, "TsReminder");
  auto* layout = new QGridLayout(page);
  reminderActive_ = Named(new QCheckBox(tr("Alarm is Active"), page), "CkBxReminderIsActive");
  reminderType_ = Named(new QComboBox(page), "CmBxReminderType");
  // Typed text never becomes a new entry. values() maps whatever is typed back to a code through
  // ReminderTypeForText.
  reminderType_->setEditable(true);
  reminderType_->setInsertPolicy(QComboBox::NoInsert);
  reminderType_->setMinimumWidth(182);
  // These texts are for today's date. buildReminderTypeList() later rewrites them for the
  // calendar's selected date.
  reminderType_->addItems(ReminderTypeTexts(QDate::currentDate()));
  reminderTime_ = TimePicker("EdReminderTime", page);
  calendar_ = Named(new QCalendarWidget(page), "MonthCalendar1");
  calendar_->setMinimumSize(190, 153);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setAccessibleName(tr("Reminder date"));
  auto* typeLabel = Named(new QLabel(tr("Activate On"), page), "Label2");
  typeLabel->setBuddy(reminderType_);
  // A combo box is named by its entry and labelled through its buddy; the
  // typing field of an editable one has no name but the one given here.
  reminderType_->lineEdit()->setAccessibleName(typeLabel->text());
  auto* timeLabel = Named(new QLabel(tr("Activate At"), page), "Label3");
  timeLabel->setBuddy(reminderTime_);
  layout->addWidget(reminderActive_, 0, 0, 1, 2);
  layout->addWidget(typeLabel, 1, 0);
  layout->addWidget(reminderType_, 1, 1);
  layout->addWidget(timeLabel, 2, 0);
  layout->addWidget(reminderTime_, 2, 1);
  layout->addWidget(calendar_, 3, 0, 1, 2);
  connect(reminderActive_, &QCheckBox::toggled, this, &TFrmNoteProps::reminderActiveChanged);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &TFrmNoteProps::buildReminderTypeList);
  return page;
}

QWidget* TFrmNoteProps::buildExpirationPage() {
  auto* page = Named(new QWidget, "TsExpiration");
  auto* layout = new QVBoxLayout(page);
  neverExpires_ = Named(new QCheckBox(tr("Note Never Expires"), page), "CkBxNeverExpires");
  moveToTrash_ = Named(new QCheckBox(tr("Move the note to the trash bin when it expires"), page), "CkBxMoveToTrash");
  auto* group = Named(new QGroupBox(tr("Expire Date"), page), "GbExpireDate");
  auto* grid = new QGridLayout(group);
  expiresOnce_ = Named(new QRadioButton(tr("Expire Once on"), group), "RbExpiresOnce");
  expiresOnce_->setChecked(true);
  expireDate_ = Named(new QDateEdit(group), "EdExpireDate");
  expireDate_->setCalendarPopup(true);
  expireDate_->setAccessibleName(tr("Expiry date"));
  expireTime_ = TimePicker("EdExpireTime", group);
  expireTime_->setAccessibleName(tr("Expiry time"));
  expiresEveryDay_ = Named(new QRadioButton(tr("Expires Everyday"), group), "RbExpiresEveryday");
  grid->addWidget(expiresOnce_, 0, 0, 1, 2);
  grid->addWidget(expireDate_, 1, 0, 1, 2);
  grid->addWidget(Named(new QLabel(tr("at"), group), "Label4"), 2, 0);
  grid->addWidget(expireTime_, 2, 1);
  grid->addWidget(expiresEveryDay_, 3, 0, 1, 2);
  layout->addWidget(neverExpires_);
  layout->addWidget(moveToTrash_);
  layout->addWidget(group);
  layout->addStretch(1);
  connect(neverExpires_, &QCheckBox::toggled, this, &TFrmNoteProps::neverExpiresChanged);
  connect(expiresOnce_, &QRadioButton::toggled, this, &TFrmNoteProps::expiryKindChanged);
  return page;
}

void TFrmNoteProps::setPage(Page page) {
  // QTabWidget emits currentChanged only when the index actually changes, so the focus is set
  // directly for a page that is already current.
  pages_->setCurrentIndex(static_cast<int>(page));
  focusFirstControl(static_cast<int>(page));
}

void TFrmNoteProps::focusFirstControl(int page) {
  // The array's order must follow the tab order. Any other index, such as -1 when there is no
  // current tab, leaves the focus where it is.
  QWidget* first[] = {showing_, text_, reminderActive_, neverExpires_};
  if (page >= 0 && page < 4) first[page]->setFocus();
}

void TFrmNoteProps::reminderActiveChanged() {
  const bool on = reminderActive_->isChecked();
  // The type, date and time of a reminder can be edited only while the reminder is active.
  for (QWidget* w : {static_cast<QWidget*>(reminderType_), static_cast<QWidget*>(calendar_),
                     static_cast<QWidget*>(reminderTime_)})
    w->setEnabled(on);
}

void TFrmNoteProps::neverExpiresChanged() {
  // The expiry date is left out of this list because it also depends on the Expire Once choice.
  // expiryKindChanged() sets it.
  const bool expires = !neverExpires_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(expiresOnce_), static_cast<QWidget*>(expiresEveryDay_),
                     static_cast<QWidget*>(expireTime_), static_cast<QWidget*>(moveToTrash_)})
    w->setEnabled(expires);
  // For example, if "Never Expires" is unchecked and "Expires Everyday" is chosen, the time stays
  // enabled but the date is disabled.
  expiryKindChanged();
}

void TFrmNoteProps::expiryKindChanged() {
  // Disabled with the rest of the group while the note never expires.
  expireDate_->setEnabled(expiresOnce_->isChecked() && !neverExpires_->isChecked());
}

void TFrmNoteProps::buildReminderTypeList() {
  // Only the entries at 0, 3, 4 and 5 are rewritten from the selected date; the others keep their
  // text from buildReminderPage(). The current index is read first and set again afterwards, so
  // the user's choice is kept.
  const int selected = reminderType_->currentIndex();
  const QStringList texts = ReminderTypeTexts(calendar_->selectedDate());
  for (int i : {0, 3, 4, 5}) reminderType_->setItemText(i, texts[i]);
  reminderType_->setCurrentIndex(selected);
}

void TFrmNoteProps::setNoteColor(const QColor& color) {
  noteColor_ = color;
  // Base and Window are both set in every palette group, so the colour fills the box whatever its
  // state.
  QPalette pal = colorBox_->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, color);
    pal.setColor(group, QPalette::Window, color);
  }
  colorBox_->setPalette(pal);
}

void TFrmNoteProps::chooseNoteColor() {
  // If the picker gives no colour, for example because the user cancelled, the note's colour stays
  // as it was.
  if (auto color = pickers_.color(this, noteColor_, tr("Note Color"))) setNoteColor(*color);
}

void TFrmNoteProps::fill(const NoteRecord& note) {
  text_->setRtf(note.rtf);
  text_->setColor(FromColorRef(note.color));
  description_->setText(note.caption);
  // The Showing box always starts checked, whatever the record holds. The caller reads it back
  // through showing().
  showing_->setChecked(true);
  setNoteColor(FromColorRef(note.color));
  stayOnTop_->setChecked(note.stayOnTop);
  created_->setText(note.created);

  reminderActive_->setChecked(note.alarmActive);
  // A missing reminder date falls back to today, and a missing time falls back to midnight.
  calendar_->setSelectedDate(note.alarmDate.isValid() ? note.alarmDate : QDate::currentDate());
  reminderTime_->setTime(note.alarmTime.isValid() ? note.alarmTime : QTime(0, 0));
  // The entries are rebuilt before the stored code is selected, so the selected entry's text
  // matches the date just set.
  buildReminderTypeList();
  // Kept so values() can return the stored code when the typed text matches no entry.
  filledType_ = note.alarmType;
  // A stored code outside the list (another program's) shows no entry and
  // is kept unless the user picks one.
  reminderType_->setCurrentIndex(note.alarmType >= 0 && note.alarmType < reminderType_->count() ? note.alarmType : -1);

  neverExpires_->setChecked(!note.expires);
  moveToTrash_->setChecked(note.expireToTrash);
  // Only code 2 means every day. Any other stored value, including 0, shows as Expire Once.
  if (note.expireType == 2)
    expiresEveryDay_->setChecked(true);
  else
    expiresOnce_->setChecked(true);
  expireDate_->setDate(note.expireDate.isValid() ? note.expireDate : QDate::currentDate());
  expireTime_->setTime(note.expireTime.isValid() ? note.expireTime : QTime(0, 0));
  // Called directly because setChecked() emits toggled only on a change. A second fill with the
  // same check state would otherwise leave the enabled states as they were.
  neverExpiresChanged();

  sample_->setCaptionFont(note.capFontName, note.capFontSize, FromColorRef(note.capFontColor));
}

// Starts from a copy of the given record, so fields the dialog does not show come back unchanged.
// The Showing box is not written here; showing() reports it instead.
NoteRecord TFrmNoteProps::values(const NoteRecord& note) const {
  NoteRecord r = note;
  r.rtf = text_->rtf();
  r.caption = description_->text();
  r.stayOnTop = stayOnTop_->isChecked();
  r.color = ToColorRef(noteColor_);
  r.alarmActive = reminderActive_->isChecked();
  QStringList entries;
  for (int i = 0; i < reminderType_->count(); ++i) entries.append(reminderType_->itemText(i));
  r.alarmType = ReminderTypeForText(entries, reminderType_->currentText(), filledType_);
  r.alarmDate = calendar_->selectedDate();
  // Seconds are dropped, so 14:05:37 is stored as 14:05:00.
  r.alarmTime = QTime(reminderTime_->time().hour(), reminderTime_->time().minute());
  r.expires = !neverExpires_->isChecked();
  r.expireToTrash = moveToTrash_->isChecked();
  // Maps the radio buttons back to codes 1 and 2. A record filled with code 0 therefore comes back
  // with 1, even if the user changed nothing.
  r.expireType = expiresOnce_->isChecked() ? 1 : 2;
  r.expireDate = expireDate_->date();
  r.expireTime = QTime(expireTime_->time().hour(), expireTime_->time().minute());
  const QFont font = sample_->font();
  r.capFontName = font.family();
  r.capFontSize = font.pointSize();
  r.capFontColor = ToColorRef(sample_->captionColor());
  return r;
}

bool TFrmNoteProps::showing() const { return showing_->isChecked(); }

void TFrmNoteProps::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Rebuilt each time the dialog appears, so the entries follow the calendar's date at that
  // moment, even when fill() was never called.
  buildReminderTypeList();
}

void TFrmNoteProps::keyPressEvent(QKeyEvent* event) {
  // Keys that HelpKey does not handle go on to QDialog's usual handling, so Escape and Enter still
  // cancel and accept.
  if (!HelpKey(event, help_, kHelpContext)) QDialog::keyPressEvent(event);
}

}  // namespace qp
