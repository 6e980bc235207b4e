#include "components/uonlyone.h"

#include "components/LineSocket.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Only one guard per process; a second one stays idle.
TXbOnlyOne* g_guard = nullptr;

constexpr int kAnswerMs = 3000;
constexpr int kLockMs = 5000;
constexpr qsizetype kMaxRequest = 64;
const QByteArray kRequest = "activate";
const QByteArray kAnswer = "ok";

QString UserName() {
  for (const char* var : {"USER", "LOGNAME", "USERNAME"}) {
    const QString v = qEnvironmentVariable(var);
    if (!v.isEmpty()) return v;
  }
  return QDir::home().dirName();
}

// Socket paths are limited to about 100 bytes, and titles may hold any
// character; keep a readable prefix and make long names unique by a hash.
QString SafeName(const QString& text) {
  QString out;
  for (QChar c : text) {
    out += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('.')
               ? c
               : QLatin1Char('_');
  }
  if (out.size() > 40) {
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
    out = out.left(24) + QLatin1Char('-') + QString::fromLatin1(hash.left(12));
  }
  return out;
}

// A local socket's path must fit in 108 bytes with its terminator; callers
// add suffixes of their own (the command channel's ".commands").
constexpr qsizetype kMaxSocketPath = 107 - 24;

// /tmp/quillpad-UID, made readable only by this user; empty where someone
// else made a folder of that name first, as a socket there could be theirs.
QString ShortSocketFolder() {
  const QString folder = QStringLiteral("/tmp/quillpad-%1").arg(::getuid());
  if (!QFileInfo::exists(folder)) {
    QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  const QFileInfo info(folder);
  const bool ours = info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid() &&
                    (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                           QFileDevice::WriteOther)) == 0;
  return ours ? folder : QString();
}

// Held while this copy looks for another and registers. The kernel lets go
// of it when the process ends, however it ends, so a copy that died never
// leaves it taken; the file itself stays, empty.
class RegistrationLock {
 public:
  explicit RegistrationLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    const QDeadlineTimer deadline(kLockMs);
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR) &&
           !deadline.hasExpired())
      QThread::msleep(10);
  }
  ~RegistrationLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  RegistrationLock(const RegistrationLock&) = delete;
  RegistrationLock& operator=(const RegistrationLock&) = delete;

 private:
  int fd_;
};

}  // namespace

TXbOnlyOne::TXbOnlyOne(QObject* owner) : TXbOnlyOne(QCoreApplication::applicationName(), owner) {}

TXbOnlyOne::TXbOnlyOne(const QString& title, QObject* owner) : QObject(owner) { check(title); }

TXbOnlyOne::~TXbOnlyOne() {
  if (server_) server_->close();  // removes the socket file
  if (g_guard == this) g_guard = nullptr;
}

QString TXbOnlyOne::serverNameFor(const QString& title) {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  const QString name = dir + QLatin1Char('/') + SafeName(title) + QLatin1Char('-') + SafeName(UserName()) +
                       QLatin1String(".only");
  if (QFile::encodeName(name).size() <= kMaxSocketPath) return name;
  // A runtime folder this deep leaves no room for the name: the socket goes
  // to a folder of this user's own under /tmp, named by a hash of the
  // whole name so each title still gets its own.
  // Where that folder cannot be had, the long name stays and registering
  // fails with the reason in errorString().
  const QString folder = ShortSocketFolder();
  if (folder.isEmpty()) return name;
  const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
  return folder + QLatin1Char('/') + QString::fromLatin1(hash.left(20)) + QLatin1String(".only");
}

void TXbOnlyOne::check(const QString& title) {
  if (g_guard) return;
  g_guard = this;
  server_name_ = serverNameFor(title);
  QDir().mkpath(QFileInfo(server_name_).absolutePath());

  // Without the lock, two copies could both find no server, and the second
  // to start listening would first remove the socket the other just made.
  // A lock that cannot be taken must not stop the program.
  const RegistrationLock lock(server_name_ + QLatin1String(".lock"));

  // Two rounds: if another copy registers between our look-up and our
  // listen, the second round finds and activates it.
  for (int round = 0; round < 2; ++round) {
    switch (contactRunningCopy()) {
      case Contact::Answered:
        role_ = Role::Second;
        if (QCoreApplication::instance()) {
          QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); },
                                    Qt::QueuedConnection);
        }
        return;
      case Contact::Failed:
        role_ = Role::Failed;
        return;
      case Contact::NoServer:
        if (registerThisCopy()) {
          role_ = Role::First;
          return;
        }
        break;
    }
  }
  role_ = Role::Failed;
}

TXbOnlyOne::Contact TXbOnlyOne::contactRunningCopy() {
  const LineReply reply = AskLineServer(server_name_, kRequest, kAnswerMs);
  switch (reply.reach) {
    case LineReach::NoServer:
      return Contact::NoServer;
    case LineReach::Refused:
      // A socket file nobody listens on is left over from a copy that
      // crashed; remove it so this copy can take over.
      QFile::remove(server_name_);
      return Contact::NoServer;
    case LineReach::Busy:      // the listen queue is full: a copy runs but is not answering
    case LineReach::NoAnswer:  // a copy that accepted the connection runs, answer or not
    case LineReach::Answered:
      return Contact::Answered;
    case LineReach::Failed:
      break;
  }
  error_ = tr("Cannot reach %1: %2").arg(server_name_, reply.error);
  return Contact::Failed;
}

bool TXbOnlyOne::registerThisCopy() {
  // Each connection asks once; the answer only confirms it was seen.
  auto* server = new LineServer(
      [this](const QByteArray& line) {
        if (line != kRequest) return QByteArray();
        bringWindowsForward();
        QMetaObject::invokeMethod(this, &TXbOnlyOne::activated, Qt::QueuedConnection);
        return kAnswer;
      },
      LineServer::Limits{kMaxRequest, kAnswerMs, true}, this);
  if (!server->listen(server_name_)) {
    error_ = tr("Cannot register %1: %2").arg(server_name_, server->errorString());
    delete server;
    return false;
  }
  server_ = server;
  return true;
}

void TXbOnlyOne::bringWindowsForward() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (!w->isVisible() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
  }
}
