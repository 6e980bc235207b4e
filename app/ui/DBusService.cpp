/*
 * Implements the running copy's bus side: the NoteListing marshalling, the bus name and object
 * path, and the DBusService methods that both adaptors forward to. Calls that only drive windows
 * are queued with Later, so the reply goes out first. Calls on notes check ready() first, read the
 * record through note(), and turn a StoreResult into a named error reply through errorOf and
 * failed. A window open on a note takes precedence over its stored record for caption, text and
 * hiding. start() must run after construction to put the object and name on the bus; the
 * destructor undoes this only once the object was registered.
 */
#include "app/ui/DBusService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDateTime>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include "app/model/NoteStore.h"
#include "app/ui/CommandChannel.h"
#include "app/ui/NoteMn.h"
#include "richtext/RtfReader.h"

namespace qp {

// Field order must match the (isbs) signature and the reader below; the writer and the reader
// change together or ListNotes replies no longer decode.
QDBusArgument& operator<<(QDBusArgument& out, const NoteListing& n) {
  out.beginStructure();
  out << n.number << n.caption << n.showing << n.reminder;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, NoteListing& n) {
  in.beginStructure();
  in >> n.number >> n.caption >> n.showing >> n.reminder;
  in.endStructure();
  return in;
}

namespace {

const QString kErrorPrefix = QStringLiteral("io.github.quillpad.quillpad.Error.");

// Runs a command from the event loop once the call is answered: the
// manager is modal and a shutdown pumps events, neither of which may hold
// up the caller's reply.
void Later(TFrmNotesMain& controller, const Command& command) {
  // The command is captured by value, so the caller's copy may go; giving the controller as
  // context drops the call if the controller is destroyed before the event loop runs it.
  QTimer::singleShot(0, &controller, [&controller, command] { controller.runCommand(command); });
}

}  // namespace

QString DBusServiceName(const QString& programFolder, bool folderFromEnvironment) {
  const QString id = QString::fromLatin1(kDBusApplicationId);
  // Without QUILLPAD_HOME the plain application id is the name. With it, section('-', 1) keeps the
  // field after the first '-', so a title "Quillpad-" plus the hash yields the id, ".Folder_" and
  // that hash.
  if (!folderFromEnvironment) return id;
  // InstanceTitle is "Quillpad-" and the hash: the same folder, the same
  // name, however it is spelt.
  return id + QStringLiteral(".Folder_") + InstanceTitle(programFolder).section('-', 1);
}

// For example io.github.quillpad.quillpad becomes /io/github/quillpad/quillpad; replace() works on
// a copy, so the caller's name stays as it is.
QString DBusObjectPath(const QString& serviceName) { return '/' + QString(serviceName).replace('.', '/'); }

// --- org.freedesktop.Application -------------------------------------------

void DBusService::activate() { Later(controller_, {Command::Kind::Activate}); }

void DBusService::activateAction(const QString& name, const QVariantList& parameter) {
  if (name == QLatin1String("new-note")) {
    // The parameter is an array of variants: each comes wrapped.
    QVariant first = parameter.value(0, 1);
    if (first.userType() == qMetaTypeId<QDBusVariant>()) first = first.value<QDBusVariant>().variant();
    bool isNumber = false;
    const int number = first.toInt(&isNumber);
    // A string that is not a number fails toInt and gets the same InvalidArgs reply as 0 or 11.
    if (!isNumber || number < 1 || number > 10) {
      sendErrorReply(QDBusError::InvalidArgs, tr("The template number must be 1 to 10."));
      return;
    }
    Later(controller_, {Command::Kind::NewNote, number});
  } else if (name == QLatin1String("show-all")) {
    Later(controller_, {Command::Kind::ShowAll});
  } else if (name == QLatin1String("hide-all")) {
    Later(controller_, {Command::Kind::HideAll});
  } else if (name == QLatin1String("manager")) {
    Later(controller_, {Command::Kind::Manager});
  } else if (name == QLatin1String("quit")) {
    Later(controller_, {Command::Kind::Quit});
  } else {
    sendErrorReply(QDBusError::InvalidArgs, tr("Quillpad has no action called \"%1\".").arg(name));
  }
}

void DBusService::open(const QStringList& uris) {
  // Checked once for the whole list. Each URI then imports or fails on its own, and every failure
  // is joined into one reply, so a bad URI does not stop the rest.
  if (!ready()) return;
  QStringList failures;
  for (const QString& uri : uris) {
    const QUrl url(uri);
    // A URI with another scheme, such as http, is listed as a failure and never fetched.
    if (!url.isLocalFile()) {
      failures.append(tr("Quillpad opens only files on this computer, not %1.").arg(uri));
      continue;
    }
    const QString error = import_path_(url.toLocalFile());
    if (!error.isEmpty()) failures.append(error);
  }
  if (!failures.isEmpty()) sendErrorReply(kErrorPrefix + QStringLiteral("Failed"), failures.join('\n'));
}

// --- io.github.quillpad.quillpad.Notes -------------------------------------

bool DBusService::ready() {
  // Before the controller has started, or once its shutdown has begun, every call is refused with
  // a Busy error.
  if (controller_.started() && !controller_.shutDown()) return true;
  sendErrorReply(kErrorPrefix + QStringLiteral("Busy"), tr("Quillpad is starting or shutting down."));
  return false;
}

void DBusService::invalid(const QString& message) { sendErrorReply(QDBusError::InvalidArgs, message); }

// Done maps to an empty Error; failed() returns before asking for it, so an empty name is never
// sent.
DBusService::Error DBusService::errorOf(StoreResult result, int number) const {
  switch (result) {
    case StoreResult::Done: break;
    case StoreResult::NoRecord:
      return {kErrorPrefix + QStringLiteral("NoSuchNote"), tr("There is no note %1.").arg(number)};
    case StoreResult::Locked:
      return {kErrorPrefix + QStringLiteral("Locked"),
              tr("Note %1 is locked by another program; nothing was changed. Try again in a moment.").arg(number)};
    case StoreResult::Busy:
      return {kErrorPrefix + QStringLiteral("Busy"),
              tr("Quillpad is in the middle of another change of the notes; try again in a moment.")};
    case StoreResult::Failed:
      // The message is the store's last error, so this must run right after the store call that
      // failed.
      return {kErrorPrefix + QStringLiteral("Failed"), store_.lastError()};
  }
  return {};
}

bool DBusService::failed(StoreResult result, int number) {
  if (result == StoreResult::Done) return false;
  const Error error = errorOf(result, number);
  sendErrorReply(error.name, error.message);
  return true;
}

std::optional<NoteRecord> DBusService::note(int number) {
  if (!ready()) return std::nullopt;
  StoreResult result = StoreResult::Done;
  // Numbers below 1 skip the read and count as NoRecord. A read that returns nothing while still
  // saying Done also counts as NoRecord, so an empty result always comes with an error reply.
  std::optional<NoteRecord> record = number > 0 ? store_.readNote(number, &result) : std::nullopt;
  if (number <= 0) result = StoreResult::NoRecord;
  if (!record && result == StoreResult::Done) result = StoreResult::NoRecord;
  if (!record) failed(result, number);
  return record;
}

int DBusService::newNote(const QString& caption, const QString& text, int templateNumber) {
  if (!ready()) return 0;
  // 0 means template 1; anything else outside 1 to 10 is refused before a window is made.
  if (templateNumber == 0) templateNumber = 1;
  if (templateNumber < 1 || templateNumber > 10) {
    invalid(tr("The template number must be 1 to 10."));
    return 0;
  }
  TFrmNote* window = controller_.newNote(templateNumber, caption, text);
  // No window, or one whose tag is 0, is answered as Failed with the store's last error, and 0 is
  // returned.
  if (!window || window->tag() == 0) {
    failed(StoreResult::Failed, 0);
    return 0;
  }
  return window->tag();
}

QList<NoteListing> DBusService::listNotes() {
  QList<NoteListing> listed;
  if (!ready()) return listed;
  // Each listed record is read again, so a note deleted between the list and the read is left out.
  for (const NoteListEntry& entry : store_.noteList(0)) {
    const std::optional<NoteRecord> record = store_.readNote(entry.recNo);
    if (!record) continue;  // deleted meanwhile
    NoteListing n{entry.recNo, record->caption, record->showing, QString()};
    // An open window's caption may not be stored yet.
    if (const TFrmNote* window = controller_.windowOfNote(entry.recNo)) n.caption = window->caption();
    // For example a reminder on 2026-12-24 at 09:00 is listed as "2026-12-24T09:00:00"; an
    // inactive alarm leaves the field blank.
    if (record->alarmActive) n.reminder = QDateTime(record->alarmDate, record->alarmTime).toString(Qt::ISODate);
    listed.append(n);
  }
  return listed;
}

QString DBusService::noteText(int number) {
  const std::optional<NoteRecord> record = note(number);
  if (!record) return QString();
  // An open window's text wins, because the stored RTF may lag behind what is on screen.
  if (const TFrmNote* window = controller_.windowOfNote(number)) return window->plainText();
  if (!record->textError.isEmpty()) {
    sendErrorReply(kErrorPrefix + QStringLiteral("Failed"), record->textError);
    return QString();
  }
  // A record that is not RTF is taken as UTF-8 plain text; RTF is parsed into a QTextDocument only
  // to get its plain text out.
  if (!RtfReader::looksLikeRtf(record->rtf)) return QString::fromUtf8(record->rtf);
  QTextDocument document;
  RtfReader reader;
  if (!reader.read(record->rtf, document)) {
    sendErrorReply(kErrorPrefix + QStringLiteral("Failed"), reader.errorString());
    return QString();
  }
  return document.toPlainText();
}

void DBusService::showNote(int number) {
  if (note(number)) controller_.bringNoteForward(number);
}

// A window that cannot store its note stays open and the caller is told
// why; no message box is shown inside the call, where it would hold the
// reply until the user closed it.
void DBusService::hideNote(int number) {
  std::optional<NoteRecord> record = note(number);
  if (!record) return;
  if (TFrmNote* window = controller_.windowOfNote(number)) {
    // The window stores its own state, so the record read above is only used to check that the
    // note exists.
    failed(window->hideStored(), number);
    return;
  }
  // Already hidden and with no window: nothing to store and no error.
  if (!record->showing) return;
  // Marked showing without a window (another program's change not yet
  // taken): the record alone.
  record->showing = false;
  failed(store_.storeNote({*record, NoteField::Showing, std::nullopt}).result, number);
}

void DBusService::showAll() {
  if (ready()) controller_.showAllNotes();
}

void DBusService::hideAll() {
  if (!ready()) return;
  QStringList kept;
  Error first;
  // Every window is tried even after a failure. The reply lists each note kept showing and carries
  // the first failure's error name and cause, for example "3, 7" followed by note 3's reason.
  for (TFrmNote* window : controller_.noteWindows()) {
    const int number = window->tag();
    const StoreResult result = window->hideStored();
    if (result == StoreResult::Done) continue;
    kept.append(QString::number(number));
    if (first.name.isEmpty()) first = errorOf(result, number);
  }
  if (kept.isEmpty()) return;
  sendErrorReply(first.name,
                 tr("Not every note could be hidden; these stay showing: %1. %2").arg(kept.join(", "), first.message));
}

void DBusService::setReminder(int number, const QString& when, int repeat) {
  QDateTime at;
  // A blank `when` clears the reminder: `at` stays invalid, alarmActive becomes false, and the
  // stored date, time and type are written back unchanged.
  if (!when.trimmed().isEmpty()) {
    at = QDateTime::fromString(when.trimmed(), Qt::ISODate);
    if (!at.isValid()) {
      invalid(tr("\"%1\" is not a date and time such as 2026-12-24T09:00.").arg(when));
      return;
    }
  }
  // Both arguments are checked before note(), so a bad call never reads the note or replies about
  // it.
  if (repeat < 0 || repeat > 5) {
    invalid(tr("The repeat must be 0 (once) to 5 (every year)."));
    return;
  }
  std::optional<NoteRecord> record = note(number);
  if (!record) return;
  record->alarmActive = at.isValid();
  if (at.isValid()) {
    record->alarmDate = at.date();
    // Seconds are dropped: 09:00:45 is stored as 09:00.
    record->alarmTime = QTime(at.time().hour(), at.time().minute());
    record->alarmType = repeat;
  }
  const NoteFields fields = NoteField::AlarmActive | NoteField::AlarmType | NoteField::AlarmDate | NoteField::AlarmTime;
  const StoredNote stored = store_.storeNote({*record, fields, std::nullopt});
  if (failed(stored.result, number)) return;
  // An open window takes the new reminder, so its next store keeps it.
  if (TFrmNote* window = controller_.windowOfNote(number)) window->takeOthers(stored.record);
}

// --- the service -----------------------------------------------------------

DBusService::DBusService(NoteStore& store, TFrmNotesMain& controller, QString serviceName, ImportPath importPath,
                         QObject* parent)
    : QObject(parent),
      store_(store),
      controller_(controller),
      name_(std::move(serviceName)),
      import_path_(std::move(importPath)) {
  // The adaptors are children of this object and are published when start() registers it with
  // ExportAdaptors.
  new ApplicationAdaptor(this);
  new NotesAdaptor(this);
  // Both types are registered here, so ListNotes can marshal its array of (isbs) once the object
  // is on the bus.
  qDBusRegisterMetaType<NoteListing>();
  qDBusRegisterMetaType<QList<NoteListing>>();
}

DBusService::~DBusService() {
  if (!registered_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(name_);
  bus.unregisterObject(DBusObjectPath(name_));
}

bool DBusService::start(QString* error) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // No session bus (a bare X session, a test): nothing to join, nothing
  // to report.
  if (!bus.isConnected()) return false;
  const QString path = DBusObjectPath(name_);
  if (!bus.registerObject(path, this, QDBusConnection::ExportAdaptors)) {
    if (error) *error = tr("The object %1 on the session bus is taken.").arg(path);
    return false;
  }
  // Set before the name is asked for, so the destructor still removes the object when the name
  // request fails.
  registered_ = true;
  // Not queued behind another owner: the single-instance guard already
  // made this the only copy on its folder, so an owner is a stranger.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
      name_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
  // An invalid reply carries the bus's own error; a valid reply other than ServiceRegistered means
  // another program already owns the name.
  if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
    if (error)
      *error = reply.isValid() ? tr("The name %1 on the session bus belongs to another program.").arg(name_)
                               : reply.error().message();
    return false;
  }
  return true;
}

}  // namespace qp
