#include "app/model/status.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <filesystem>

#include "app/model/ProgramFolder.h"
#include "components/IniFile.h"
#include "platform/error_codes.h"
#include "platform/file.h"

namespace qp {

namespace {

const QString kStatus = QStringLiteral("Status");
constexpr int kCleanRunsBetweenPacks = 25;
// The byte of a run file its copy keeps locked while it runs.
constexpr uint64_t kLiveByte = 0;
constexpr int kShared = platform::open_mode::kReadWrite | platform::open_mode::kDenyNone;

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString SystemMessage() { return QString::fromLocal8Bit(platform::LastSystemMessage().c_str()); }

// A host name as part of a file name.
QString HostPart() {
  QString host = QSysInfo::machineHostName();
  for (QChar& c : host)
    if (!c.isLetterOrNumber() && c != '-' && c != '_') c = '_';
  return host.isEmpty() ? QStringLiteral("host") : host;
}

}  // namespace

QString ConfigFileIn(const QString& programFolder) { return fileIn(programFolder, "Config.cfg"); }

RunRecord::RunRecord(QString programFolder) : folder_(std::move(programFolder)) {
  if (!folder_.endsWith('/')) folder_ += '/';
  run_dir_ = folder_ + ".running";
  const bool firstOfThisVersion = !QFileInfo(run_dir_).isDir();
  // Looked at before this copy registers, so that its own file is not
  // among those found.
  const Found found = firstOfThisVersion ? Found{} : look();
  dead_ = found.dead;
  registerThisCopy();
  const IniFile ini = IniFile(ConfigFileIn(folder_)).snapshot();
  legacy_unclean_ = firstOfThisVersion && !ini.readBool(kStatus, "TerminatedOK", true);
  status_.uncleanStop = !dead_.isEmpty() || legacy_unclean_;
  status_.packTables = status_.uncleanStop || ini.readInteger(kStatus, "LastPacked", 0) > kCleanRunsBetweenPacks;
  status_.othersRunning = found.running > 0;
}

RunRecord::~RunRecord() { settle(); }

bool RunRecord::registerThisCopy() {
  std::error_code error;
  std::filesystem::create_directories(Native(run_dir_), error);
  if (error) {
    status_.unwritable = QString::fromLocal8Bit(error.message().c_str());
    return false;
  }
  // Several records in one process (tests of two stores on one folder)
  // each have a file of their own.
  static int records_in_process = 0;
  const int number = ++records_in_process;
  own_file_ = QStringLiteral("%1/%2.%3%4.run")
                  .arg(run_dir_, HostPart())
                  .arg(QCoreApplication::applicationPid())
                  .arg(number > 1 ? QStringLiteral("-%1").arg(number) : QString());
  const QByteArray text = QStringLiteral("host %1\npid %2\nstarted %3\n")
                              .arg(QSysInfo::machineHostName())
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                              .toUtf8();
  std::unique_ptr<platform::File> file;
  int rc = platform::Files().Create(Native(own_file_), kShared, file);
  // Written, locked and flushed: on a full disk the file can be made, but
  // not filled, and such a folder is one the program cannot write.
  if (rc == 0) rc = file->WriteAt(0, std::span(reinterpret_cast<const uint8_t*>(text.constData()), text.size()));
  if (rc == 0) rc = file->Lock(kLiveByte, 1);
  if (rc != 0) {
    file.reset();
    dropOwnFile(SystemMessage().isEmpty() ? QCoreApplication::translate("RunStatus", "error %1").arg(rc)
                                          : SystemMessage());
    return false;
  }
  own_ = std::move(file);
  // The flush waits for the disk (a journal commit, milliseconds); the
  // window system starts meanwhile. Its outcome is taken before anything
  // reads the status, so before the tables are opened for writing.
  flush_ = std::thread([this, file = own_.get()] {
    flush_result_ = file->Flush();
    if (flush_result_ != 0) flush_error_ = platform::LastSystemMessage();
  });
  return true;
}

void RunRecord::dropOwnFile(const QString& why) const {
  status_.unwritable = why;
  own_.reset();
  (void)platform::Files().Delete(Native(own_file_));
  own_file_.clear();
}

void RunRecord::settle() const {
  if (!flush_.joinable()) return;
  flush_.join();
  if (flush_result_ == 0) return;
  const QString why = QString::fromLocal8Bit(flush_error_.c_str());
  dropOwnFile(why.isEmpty() ? QCoreApplication::translate("RunStatus", "error %1").arg(flush_result_) : why);
}

const RunStatus& RunRecord::status() const {
  settle();
  return status_;
}

RunRecord::Found RunRecord::look() const {
  Found found;
  const QString own = QFileInfo(own_file_).fileName();
  for (const QString& name : QDir(run_dir_).entryList({"*.run"}, QDir::Files | QDir::Hidden)) {
    if (name == own) continue;
    const QString path = run_dir_ + '/' + name;
    std::unique_ptr<platform::File> file;
    const int rc = platform::Files().Open(Native(path), kShared, file);
    if (rc == platform::error::kFileNotFound) continue;  // its copy just stopped
    // A file this copy may not even open is judged running: a recovery
    // that waits is better than one that packs under a running copy.
    if (rc != 0 || file->Lock(kLiveByte, 1) != 0) {
      ++found.running;
      continue;
    }
    found.dead.append(path);
  }
  return found;
}

bool RunRecord::othersRunning() const {
  settle();
  return look().running > 0;
}

QString RunRecord::recovered(bool packed) {
  settle();
  for (const QString& path : dead_) (void)platform::Files().Delete(Native(path));
  dead_.clear();
  IniFile ini(ConfigFileIn(folder_));
  bool ok = true;
  if (legacy_unclean_) ok = ini.writeBool(kStatus, "TerminatedOK", true);
  legacy_unclean_ = false;
  // An index rebuilt without a pack leaves the pack due for a later start
  // that has the tables alone.
  if (packed)
    ok = ini.writeInteger(kStatus, "LastPacked", 0) && ok;
  else if (ini.readInteger(kStatus, "LastPacked", 0) <= kCleanRunsBetweenPacks)
    ok = ini.writeInteger(kStatus, "LastPacked", kCleanRunsBetweenPacks + 1) && ok;
  status_.uncleanStop = false;
  status_.packTables = !packed;
  return ok ? QString() : ini.errorString();
}

QString RunRecord::packed() {
  settle();
  IniFile ini(ConfigFileIn(folder_));
  status_.packTables = false;
  return ini.writeInteger(kStatus, "LastPacked", 0) ? QString() : ini.errorString();
}

bool RunRecord::recordCleanStop(QString* error) {
  settle();
  IniFile ini(ConfigFileIn(folder_));
  bool ok = ini.writeBool(kStatus, "TerminatedOK", true);
  ok = ini.writeInteger(kStatus, "LastPacked", ini.readInteger(kStatus, "LastPacked", 0) + 1) && ok;
  if (!ok && error) *error = ini.errorString();
  if (!own_file_.isEmpty()) (void)platform::Files().Delete(Native(own_file_));
  own_.reset();
  own_file_.clear();
  return ok;
}

}  // namespace qp
