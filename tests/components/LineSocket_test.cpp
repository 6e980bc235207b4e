// Lines over a Unix socket: what a client finds at a path (nothing, a file
// left by a copy that died, a server too busy or silent, a path too long),
// and a server's limits (one line, a line too long, a client that says
// nothing), its permissions and its clean-up.
#include "components/LineSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <future>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A raw socket bound at `path`, listening with `backlog` (or not at all
// when backlog < 0), never accepting: what a stuck or a dead copy leaves.
struct RawSocket {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  RawSocket() = default;
  RawSocket(const QString& path, int backlog) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path.toStdString();
    if (backlog >= 0) {
      EXPECT_EQ(::listen(fd, backlog), 0);
    }
  }
  ~RawSocket() { ::close(fd); }
  bool connectTo(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  // Everything the other side sends until it closes, or the time runs out.
  QByteArray readUntilClosed(int ms) {
    QByteArray all;
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      char chunk[256];
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n == 0) return all;
      if (n > 0) all.append(chunk, n);
    }
    all.append("<still open>");
    return all;
  }
};

// Asks on another thread while this one runs the server's event loop.
LineReply AskServedHere(const QString& path, const QByteArray& line, int timeoutMs = 3000) {
  auto asked = std::async(std::launch::async, [&] { return AskLineServer(path, line, timeoutMs); });
  while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return asked.get();
}

LineServer::Handler Echo() {
  return [](const QByteArray& line) { return line.isEmpty() ? QByteArray() : "got " + line; };
}

TEST(LineSocket, AClientToldWhatItFoundAtThePath) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  EXPECT_EQ(AskLineServer(dir.filePath("nothing"), "hello", 200).reach, LineReach::NoServer);

  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_EQ(AskLineServer(plain.fileName(), "hello", 200).reach, LineReach::Refused);

  // A copy killed while it listened leaves its socket file behind.
  { RawSocket dead(dir.filePath("dead"), 5); }
  EXPECT_EQ(AskLineServer(dir.filePath("dead"), "hello", 200).reach, LineReach::Refused);

  // A copy that takes the connection and never answers.
  RawSocket silent(dir.filePath("silent"), 5);
  EXPECT_EQ(AskLineServer(dir.filePath("silent"), "hello", 200).reach, LineReach::NoAnswer);

  // A copy whose queue is full.
  RawSocket stuck(dir.filePath("stuck"), 0);
  std::vector<std::unique_ptr<RawSocket>> queued;
  for (int i = 0; i < 8; ++i) {
    queued.push_back(std::make_unique<RawSocket>());
    if (!queued.back()->connectTo(dir.filePath("stuck"))) break;
  }
  EXPECT_EQ(AskLineServer(dir.filePath("stuck"), "hello", 200).reach, LineReach::Busy);

  // What the guard reports as its failure, with the system's reason.
  for (const QString& path : {dir.filePath(QString(120, QLatin1Char('n'))), plain.fileName() + "/under-a-file"}) {
    SCOPED_TRACE(path.toStdString());
    const LineReply failed = AskLineServer(path, "hello", 200);
    EXPECT_EQ(failed.reach, LineReach::Failed);
    EXPECT_FALSE(failed.error.isEmpty());
    LineServer server(Echo(), {});
    EXPECT_FALSE(server.listen(path));
    EXPECT_FALSE(server.errorString().isEmpty());
  }
}

TEST(LineSocket, ServerAnswersEachLineAndRemovesItsSocketWhenClosed) {
  QTemporaryDir dir;
  const QString path = dir.filePath("server");
  LineServer server(Echo(), {});
  ASSERT_TRUE(server.listen(path)) << server.errorString().toStdString();
  EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther),
            QFileDevice::Permissions());

  const LineReply reply = AskServedHere(path, "hello");
  EXPECT_EQ(reply.reach, LineReach::Answered);
  EXPECT_EQ(reply.answer, "got hello");
  // An empty answer writes nothing: the client is left without one.
  EXPECT_EQ(AskServedHere(path, "", 300).reach, LineReach::NoAnswer);

  // Several lines on one connection, each answered in turn.
  RawSocket client;
  ASSERT_TRUE(client.connectTo(path));
  ASSERT_EQ(::write(client.fd, "a\nb\n", 4), 4);
  ::shutdown(client.fd, SHUT_WR);
  EXPECT_EQ(client.readUntilClosed(3000), "got a\ngot b\n");

  // A second server cannot take the path of a running one.
  LineServer other(Echo(), {});
  EXPECT_FALSE(other.listen(path));
  EXPECT_FALSE(other.errorString().isEmpty());

  server.close();
  EXPECT_FALSE(server.isListening());
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(AskLineServer(path, "hello", 200).reach, LineReach::NoServer);
}

TEST(LineSocket, ServerLimitsDropClients) {
  QTemporaryDir dir;
  const QString path = dir.filePath("guarded");
  LineServer server(Echo(), LineServer::Limits{8, 300, true});
  ASSERT_TRUE(server.listen(path)) << server.errorString().toStdString();

  struct Case {
    const char* name;
    QByteArray sent;
    QByteArray answer;  // what the client reads before the server closes
  };
  const Case cases[] = {
      {"one line, then closed", "abc\nxyz\n", "got abc\n"},
      {"a line longer than the limit", "123456789\n", ""},
      {"too long and no end in sight", "1234567890123", ""},
      {"a client that never finishes its line", "abc", ""},
      {"a client that says nothing", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawSocket client;
    ASSERT_TRUE(client.connectTo(path));
    if (!c.sent.isEmpty()) {
      ASSERT_EQ(::write(client.fd, c.sent.constData(), c.sent.size()), c.sent.size());
    }
    EXPECT_EQ(client.readUntilClosed(3000), c.answer);
  }
}

}  // namespace
