#pragma once
// Lines of text over a Unix socket at a path: the single-copy guard's and
// the command channel's one conversation between two copies of the
// program. Plain sockets under a QSocketNotifier, so the program loads no
// network library for them.
//
// LineServer listens at a path, readable and writable only by this user,
// and answers each line a client sends (without its '\n') with what its
// handler returns; an empty answer writes nothing. Destroying it, or
// close(), removes the socket file.
//
// AskLineServer sends one line and waits for one line of answer.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

class LineServer : public QObject {
  Q_OBJECT
 public:
  struct Limits {
    qsizetype maxLine = 0;  // a longer line drops the client (0: no limit)
    int idleMs = 0;         // a client is dropped this long after it came (0: never)
    bool oneLine = false;   // the connection ends after the first line's answer
  };
  using Handler = std::function<QByteArray(const QByteArray& line)>;

  LineServer(Handler handler, Limits limits, QObject* parent = nullptr);
  ~LineServer() override;

  // Listens at `path`, which must not exist yet; false with errorString().
  bool listen(const QString& path);
  void close();
  bool isListening() const { return listener_ != nullptr; }
  QString errorString() const { return error_; }

 private:
  struct Client;
  void accept();
  void read(Client* client);
  void drop(Client* client);

  Handler handler_;
  Limits limits_;
  QString path_;
  QString error_;
  std::unique_ptr<QSocketNotifier> listener_;
  std::vector<std::unique_ptr<Client>> clients_;
};

enum class LineReach {
  Answered,   // the server answered (answer holds the line, without '\n')
  NoAnswer,   // connected, but no answer came in time
  NoServer,   // nothing at the path
  Refused,    // a file at the path nobody listens on: left by a copy that died
  Busy,       // the server's queue stayed full until the time ran out
  Failed,     // anything else; error says what
};
struct LineReply {
  LineReach reach = LineReach::Failed;
  QByteArray answer;
  QString error;
};

// Sends `line` and a '\n' to the server at `path` and waits up to
// `timeoutMs` for each step (connecting, writing, the answer).
LineReply AskLineServer(const QString& path, const QByteArray& line, int timeoutMs);
