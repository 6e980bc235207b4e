#pragma once
// The running copy on the session bus: it owns a well-known name and
// answers org.freedesktop.Application (Activate, ActivateAction, Open) and
// its own io.github.quillpad.quillpad.Notes (app/ui/dbus/ holds that
// interface's introspection, with what each method does and the errors).
//
// Names, one per notes folder like the single-instance guard: the copy on
// the usual folder (no QUILLPAD_HOME) owns io.github.quillpad.quillpad, the
// AppStream id; a copy on the folder QUILLPAD_HOME names owns
// io.github.quillpad.quillpad.Folder_ + the first 12 hex digits of the
// SHA-1 of the folder's canonical path (the hash InstanceTitle uses), so
// two copies never ask for one name. The object is the name with '.' as
// '/' (/io/github/quillpad/quillpad).
#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <optional>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include "app/model/NoteRecord.h"

namespace qp {

class NoteStore;
class TFrmNotesMain;

inline constexpr const char* kDBusApplicationId = "io.github.quillpad.quillpad";

// The bus name of the copy on `programFolder`; `folderFromEnvironment`:
// QUILLPAD_HOME named it.
QString DBusServiceName(const QString& programFolder, bool folderFromEnvironment);
QString DBusObjectPath(const QString& serviceName);

// One note as ListNotes lists it: (isbs).
struct NoteListing {
  int number = 0;
  QString caption;
  bool showing = false;
  QString reminder;  // ISO 8601 date and time; blank for none
};

// The running copy's side of both interfaces. The adaptors below put its
// methods on the bus; it is their parent, so a call's context (for an
// error reply) is its own.
class DBusService : public QObject, protected QDBusContext {
  Q_OBJECT
 public:
  // Imports a local file or folder of another note program for Open; the
  // cause in words when it fails, "" when it was imported.
  using ImportPath = std::function<QString(const QString& path)>;

  DBusService(NoteStore& store, TFrmNotesMain& controller, QString serviceName, ImportPath importPath,
              QObject* parent = nullptr);
  ~DBusService() override;
  // Registers the object and asks for the name; false when there is no
  // session bus, and, with `error` set, when the name cannot be had.
  bool start(QString* error);

  // org.freedesktop.Application
  void activate();
  // The desktop entry's actions: new-note (a template number may follow),
  // show-all, hide-all, manager, quit.
  void activateAction(const QString& name, const QVariantList& parameter);
  void open(const QStringList& uris);

  // io.github.quillpad.quillpad.Notes
  int newNote(const QString& caption, const QString& text, int templateNumber);
  QList<NoteListing> listNotes();
  QString noteText(int number);
  void showNote(int number);
  void hideNote(int number);
  void showAll();
  void hideAll();
  void setReminder(int number, const QString& when, int repeat);

 private:
  // The note of `number`, or nothing after replying with the error.
  std::optional<NoteRecord> note(int number);
  struct Error {
    QString name;
    QString message;
  };
  // The error a store's result on note `number` is told as.
  Error errorOf(StoreResult result, int number) const;
  // Replies with the error of a store's result; false when there was none.
  bool failed(StoreResult result, int number);
  void invalid(const QString& message);
  // Nothing can be done while starting or shutting down; false after
  // replying so.
  bool ready();

  NoteStore& store_;
  TFrmNotesMain& controller_;
  QString name_;
  ImportPath import_path_;
  bool registered_ = false;
};

class ApplicationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
 public:
  explicit ApplicationAdaptor(DBusService* service) : QDBusAbstractAdaptor(service), service_(service) {}

 public slots:
  void Activate(const QVariantMap&) { service_->activate(); }
  void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap&) {
    service_->activateAction(name, parameter);
  }
  void Open(const QStringList& uris, const QVariantMap&) { service_->open(uris); }

 private:
  DBusService* service_;
};

class NotesAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.quillpad.quillpad.Notes")
 public:
  explicit NotesAdaptor(DBusService* service) : QDBusAbstractAdaptor(service), service_(service) {}

 public slots:
  int NewNote(const QString& caption, const QString& text, int templateNumber) {
    return service_->newNote(caption, text, templateNumber);
  }
  QList<qp::NoteListing> ListNotes() { return service_->listNotes(); }
  QString GetNoteText(int number) { return service_->noteText(number); }
  void ShowNote(int number) { service_->showNote(number); }
  void HideNote(int number) { service_->hideNote(number); }
  void ShowAll() { service_->showAll(); }
  void HideAll() { service_->hideAll(); }
  void SetReminder(int number, const QString& when, int repeat) { service_->setReminder(number, when, repeat); }

 private:
  DBusService* service_;
};

}  // namespace qp

Q_DECLARE_METATYPE(qp::NoteListing)
