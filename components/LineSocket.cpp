/*
 * Implements a line server and client over nonblocking Unix stream sockets, driven by Qt socket
 * notifiers instead of a network library. listen binds the socket file and makes it private to the
 * user, and the listener's notifier calls accept, which gives each client its own read notifier
 * and, if set, an idle timer. read gathers bytes, splits them at '\n', hands each line to the
 * handler and sends back any answer. drop is where a client's notifier, timer and descriptor are
 * released. AskLineServer is the blocking counterpart: it connects, writes one line and polls for
 * one line back, each step with its own timeout.
 */
#include "components/LineSocket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <utility>

namespace {

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The socket address of `path`; false when the path does not fit in one.
bool AddressOf(const QString& path, sockaddr_un& address) {
  const QByteArray name = QFile::encodeName(path);
  // sun_path must also hold the terminating zero, so a name of exactly sizeof sun_path bytes is
  // refused; zeroing the address below supplies that terminator.
  if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path)) return false;
  address = {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), name.size());
  return true;
}

// A descriptor closed when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Waits for `events` on fd until the deadline; false when the time ran out.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, int(deadline.remainingTime()));
    if (n > 0) return true;
    // An EINTR retries the poll with the time still left on the deadline.
    if (n == 0 || errno != EINTR) return false;
  }
}

}  // namespace

struct LineServer::Client {
  int fd = -1;
  QByteArray buffer;
  std::unique_ptr<QSocketNotifier> notifier;
  std::unique_ptr<QTimer> idle;
};

LineServer::LineServer(Handler handler, Limits limits, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), limits_(limits) {}

LineServer::~LineServer() { close(); }

bool LineServer::listen(const QString& path) {
  close();
  sockaddr_un address;
  if (!AddressOf(path, address)) {
    error_ = ErrorText(ENAMETOOLONG);
    return false;
  }
  Fd socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  // bind fails when the path already exists, which is why listen requires a path that is not there
  // yet.
  if (socket.fd < 0 || ::bind(socket.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    error_ = ErrorText(errno);
    return false;
  }
  // Only this user may connect; the folder it is in is this user's alone as well.
  if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.fd, SOMAXCONN) != 0) {
    error_ = ErrorText(errno);
    ::unlink(address.sun_path);
    return false;
  }
  path_ = path;
  // std::exchange gives the descriptor to the notifier and leaves -1 in the Fd guard, so its
  // destructor does not close the listening socket.
  listener_ = std::make_unique<QSocketNotifier>(std::exchange(socket.fd, -1), QSocketNotifier::Read);
  connect(listener_.get(), &QSocketNotifier::activated, this, &LineServer::accept);
  return true;
}

void LineServer::close() {
  while (!clients_.empty()) drop(clients_.back().get());
  if (!listener_) return;
  // The notifier does not close its descriptor, so the number is taken before the reset and closed
  // by hand.
  const int fd = int(listener_->socket());
  listener_.reset();
  ::close(fd);
  ::unlink(QFile::encodeName(path_).constData());
}

void LineServer::accept() {
  for (;;) {
    // The loop accepts every connection queued behind one notification and stops at the first
    // failure, EAGAIN included.
    const int fd = ::accept4(int(listener_->socket()), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;  // none waiting, or the client gave up first
    auto client = std::make_unique<Client>();
    client->fd = fd;
    client->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(client->notifier.get(), &QSocketNotifier::activated, this, [this, c = client.get()] { read(c); });
    if (limits_.idleMs > 0) {
      // A client that never finishes its request must not stay connected.
      client->idle = std::make_unique<QTimer>();
      client->idle->setSingleShot(true);
      connect(client->idle.get(), &QTimer::timeout, this, [this, c = client.get()] { drop(c); });
      client->idle->start(limits_.idleMs);
    }
    clients_.push_back(std::move(client));
  }
}

void LineServer::read(Client* client) {
  char chunk[4096];
  bool ended = false;
  for (;;) {
    const ssize_t n = ::read(client->fd, chunk, sizeof chunk);
    if (n > 0) {
      client->buffer.append(chunk, n);
      // Read no further than a line can be long.
      if (limits_.maxLine > 0 && client->buffer.size() > limits_.maxLine + qsizetype(sizeof chunk)) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes means the peer closed; any error but EAGAIN is treated the same way, and the
    // client is dropped after the lines already buffered are handled.
    ended = n == 0 || errno != EAGAIN;
    break;
  }
  for (qsizetype end; (end = client->buffer.indexOf('\n')) >= 0;) {
    const QByteArray line = client->buffer.left(end);
    client->buffer.remove(0, end + 1);
    // An over-long complete line drops the client without calling the handler, and its later
    // buffered lines are discarded.
    if (limits_.maxLine > 0 && line.size() > limits_.maxLine) return drop(client);
    const QByteArray answer = handler_(line);
    if (!answer.isEmpty()) {
      // A line or two of answer always fits in the socket's buffer; a
      // client that went away meanwhile gets nothing, and no signal.
      const QByteArray out = answer + '\n';
      [[maybe_unused]] const ssize_t sent = ::send(client->fd, out.constData(), size_t(out.size()), MSG_NOSIGNAL);
    }
    if (limits_.oneLine) return drop(client);
  }
  // Text left without a '\n' when the peer closes is never passed to the handler; an unfinished
  // line already over maxLine drops the client at once.
  if (ended || (limits_.maxLine > 0 && client->buffer.size() > limits_.maxLine)) drop(client);
}

void LineServer::drop(Client* client) {
  // Only pointer values are compared, so a client that has already been dropped is ignored here.
  const auto it = std::find_if(clients_.begin(), clients_.end(), [client](const auto& c) { return c.get() == client; });
  if (it == clients_.end()) return;
  std::unique_ptr<Client> gone = std::move(*it);
  clients_.erase(it);
  // Either may be the sender of the signal being handled now.
  gone->notifier->setEnabled(false);
  // Disabling the notifier first stops further activations; deleteLater then defers destruction
  // until the signal now being handled has returned.
  gone->notifier.release()->deleteLater();
  if (gone->idle) {
    gone->idle->stop();
    gone->idle.release()->deleteLater();
  }
  ::close(gone->fd);
}

LineReply AskLineServer(const QString& path, const QByteArray& line, int timeoutMs) {
  LineReply reply;
  sockaddr_un address;
  if (!AddressOf(path, address)) {
    reply.error = ErrorText(ENAMETOOLONG);
    return reply;
  }
  Fd socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  if (socket.fd < 0) {
    reply.error = ErrorText(errno);
    return reply;
  }
  QDeadlineTimer deadline(timeoutMs);
  while (::connect(socket.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    switch (errno) {
      case EINTR: continue;
      case ENOENT: reply.reach = LineReach::NoServer; return reply;
      case ECONNREFUSED: reply.reach = LineReach::Refused; return reply;
      // A nonblocking connect to a Unix socket whose backlog is full fails with EAGAIN; it is
      // retried every 10 ms until the deadline.
      case EAGAIN:  // the server's queue is full: it may take us in a moment
        if (deadline.hasExpired()) {
          reply.reach = LineReach::Busy;
          return reply;
        }
        QThread::msleep(10);
        continue;
      default: reply.error = ErrorText(errno); return reply;
    }
  }
  // Once connected, any early return below reports NoAnswer.
  reply.reach = LineReach::NoAnswer;
  // Restarting the deadline gives each step its own full timeout, not a share of one budget.
  deadline.setRemainingTime(timeoutMs);
  const QByteArray out = line + '\n';
  for (qsizetype done = 0; done < out.size();) {
    const ssize_t n = ::send(socket.fd, out.constData() + done, size_t(out.size() - done), MSG_NOSIGNAL);
    if (n > 0) done += n;
    else if (n < 0 && errno == EINTR) continue;
    else if (n < 0 && errno == EAGAIN && WaitFor(socket.fd, POLLOUT, deadline)) continue;
    else return reply;
  }
  deadline.setRemainingTime(timeoutMs);
  QByteArray in;
  while (!in.contains('\n')) {
    if (!WaitFor(socket.fd, POLLIN, deadline)) return reply;
    char chunk[256];
    const ssize_t n = ::read(socket.fd, chunk, sizeof chunk);
    // EOF, or an error other than EAGAIN or EINTR, ends the wait; those two loop back to poll
    // again.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return reply;
    if (n > 0) in.append(chunk, n);
  }
  reply.reach = LineReach::Answered;
  // Only the first line is kept, and any bytes after its '\n' are discarded.
  reply.answer = in.left(in.indexOf('\n'));
  return reply;
}
