#include "app/store/TableSnapshot.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/memo/memo_file.h"
#include "engine/table/switches.h"
#include "platform/clock.h"
#include "platform/error_codes.h"
#include "platform/file.h"
#include "platform/ui_hooks.h"

namespace qp {

namespace {

using platform::open_mode::kExclusive;
using platform::open_mode::kReadOnlyShared;

QString SystemText(int rc) {
  const std::string& text = platform::LastSystemMessage();
  return text.empty() ? QCoreApplication::translate("TableSnapshot", "error %1").arg(rc) : QString::fromStdString(text);
}

// Tries `step` (0 or an error number) until it succeeds or `waitMs` has
// passed; the last error number, or 0. The windows stay alive meanwhile,
// as in the engine's own lock waits.
template <typename Step>
int Retry(int waitMs, Step step) {
  const uint32_t start = platform::TickCount();
  for (;;) {
    const int rc = step();
    if (rc == 0 || platform::TickCount() - start >= static_cast<uint32_t>(waitMs)) return rc;
    platform::Ui().ProcessMessages();
    platform::Sleep(std::chrono::milliseconds(5));
  }
}

struct OpenFile {
  QString name;
  std::unique_ptr<platform::File> file;
};

// The whole file, read at explicit offsets.
int ReadWhole(platform::File& file, QByteArray& out) {
  uint64_t size = 0;
  if (int rc = file.Size(size); rc != 0) return rc;
  out.resize(static_cast<qsizetype>(size));
  uint64_t at = 0;
  while (at < size) {
    size_t read = 0;
    auto* data = reinterpret_cast<uint8_t*>(out.data()) + at;
    if (int rc = file.ReadAt(at, std::span<uint8_t>(data, size - at), read); rc != 0) return rc;
    if (read == 0) break;  // cut short since its size was taken: keep what is there
    at += read;
  }
  out.resize(static_cast<qsizetype>(at));
  return 0;
}

// The companion file of `table` with extension `ext`, as the engine finds
// it (exact name first, else any case); empty when there is none.
std::string Companion(const QString& table, const char* ext) {
  const QFileInfo info(table);
  const QString path = info.path() + '/' + info.completeBaseName() + ext;
  return platform::Files().Resolve(path.toStdString());
}

}  // namespace

bool ReadTableSnapshot(const QString& tablePath, int waitMs, TableSnapshot& out, QString& error) {
  out = {};
  std::vector<OpenFile> files;
  const std::string table = platform::Files().Resolve(tablePath.toStdString());
  if (table.empty()) {
    error = QCoreApplication::translate("TableSnapshot", "%1 could not be copied: it does not exist").arg(tablePath);
    return false;
  }
  std::vector<std::string> paths{table};
  for (const char* ext : {".dbt", ".fpt", ".mdx"})
    if (std::string p = Companion(tablePath, ext); !p.empty()) paths.push_back(p);
  for (const std::string& path : paths) {
    OpenFile f{QFileInfo(QString::fromStdString(path)).fileName(), nullptr};
    // A pack or an index rebuild of another program has the files open
    // exclusively for a moment: wait for it like for a lock.
    const int rc = Retry(waitMs, [&] { return platform::Files().Open(path, kReadOnlyShared, f.file); });
    if (rc != 0) {
      error = QCoreApplication::translate("TableSnapshot", "%1 could not be opened to be copied: %2")
                  .arg(QString::fromStdString(path), SystemText(rc));
      return false;
    }
    files.push_back(std::move(f));
  }

  // The table file's locks: the append byte and every record region, in
  // one range up to the bytes the share modes use.
  platform::File& dbf = *files.front().file;
  const uint64_t from = xb::Switches().lock_base + 1;
  const uint64_t length = platform::kShareLockBase - from;
  if (int rc = Retry(waitMs, [&] { return dbf.Lock(from, length); }); rc != 0) {
    error = QCoreApplication::translate("TableSnapshot", "%1 could not be copied: another program kept writing it for %2 seconds")
                .arg(QString::fromStdString(table))
                .arg(waitMs / 1000.0);
    return false;
  }
  bool ok = true;
  std::vector<platform::File*> memoLocked;
  for (OpenFile& f : files) {
    const bool isMemo = f.name.endsWith(".dbt", Qt::CaseInsensitive) || f.name.endsWith(".fpt", Qt::CaseInsensitive);
    if (isMemo) {
      if (Retry(waitMs, [&] { return f.file->Lock(xb::kMemoLockOffset, 1); }) != 0) {
        error = QCoreApplication::translate("TableSnapshot", "%1 could not be copied: another program kept writing it for %2 seconds")
                    .arg(f.file->Path().c_str())
                    .arg(waitMs / 1000.0);
        ok = false;
        break;
      }
      memoLocked.push_back(f.file.get());
    }
  }
  for (OpenFile& f : files) {
    if (!ok) break;
    SnapshotFile copy{f.name, {}};
    if (int rc = ReadWhole(*f.file, copy.bytes); rc != 0) {
      error = QCoreApplication::translate("TableSnapshot", "%1 could not be read: %2").arg(QString::fromStdString(f.file->Path()), SystemText(rc));
      ok = false;
      break;
    }
    out.files.append(std::move(copy));
  }
  // Closing the files would release the locks too; letting go first keeps
  // the writers' wait as short as the reads.
  for (platform::File* memo : memoLocked) (void)memo->Unlock(xb::kMemoLockOffset, 1);
  (void)dbf.Unlock(from, length);
  if (!ok) out = {};
  return ok;
}

bool WriteTableSnapshot(const TableSnapshot& snapshot, const QString& folder, QString& error) {
  for (const SnapshotFile& f : snapshot.files) {
    const std::string path = (folder + '/' + f.name).toStdString();
    std::unique_ptr<platform::File> file;
    int rc = platform::Files().Create(path, kExclusive, file);
    if (rc == 0) {
      const auto* data = reinterpret_cast<const uint8_t*>(f.bytes.constData());
      rc = file->WriteAt(0, std::span<const uint8_t>(data, static_cast<size_t>(f.bytes.size())));
    }
    if (rc == 0) rc = file->Flush();
    if (rc != 0) {
      error = QCoreApplication::translate("TableSnapshot", "%1 could not be written: %2").arg(QString::fromStdString(path), SystemText(rc));
      return false;
    }
  }
  return true;
}

}  // namespace qp
