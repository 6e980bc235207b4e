/*
 * Wraps the process-wide file system so a test can make a crash, a kill or a full disk happen at a
 * chosen call. CrashingFiles installs itself over platform::Files() when constructed and puts the
 * previous one back when destroyed, and it wraps each file it opens in a HeldFile. Writes and
 * truncations go into an in-memory copy of the whole file instead of the disk. That copy is keyed
 * by normalized path, so every open of the path shares it. It reaches the disk only on Flush, at a
 * kill, or when the wrapper is destroyed without a crash. Every wrapped call first passes through
 * Enter, which counts calls and decides when the disk fills and when the crash comes.
 */
#include "tests/support/crashing_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/error_codes.h"

namespace qptest {
namespace {

// One spelling per file, so two opens of it share their held bytes.
std::string KeyOf(const std::string& path) {
  // absolute then lexically_normal, so "d/./x.dbf" and "d/x.dbf" give one key; symbolic links are
  // not resolved.
  return std::filesystem::absolute(path).lexically_normal().string();
}

// Only the low three bits of the mode are compared against kRead; any other value there counts as
// writable.
bool Writable(int mode) { return (mode & 0x07) != platform::open_mode::kRead; }

}  // namespace

// A file whose writes wait in the owner's held bytes until Flush. After a
// crash it has let its real file go and every call fails.
class CrashingFiles::HeldFile : public platform::File {
 public:
  HeldFile(std::unique_ptr<platform::File> real, CrashingFiles& owner)
      : real_(std::move(real)), owner_(&owner), key_(KeyOf(real_->Path())),
        path_(real_->Path()), mode_(real_->Mode()) {
    // Registering in open_ lets Crash close, and the owner's destructor orphan, every file still
    // open.
    owner_->open_.insert(this);
  }
  ~HeldFile() override {
    if (owner_ != nullptr) owner_->open_.erase(this);
  }

  int ReadAt(uint64_t o, std::span<uint8_t> out, size_t& r) override {
    // r is zeroed first so every failure reports no bytes read.
    r = 0;
    if (int rc = Enter(platform::error::kReadError)) return rc;
    Held* held = owner_->FindHeld(key_);
    // Without held bytes the real file is read; once bytes are held they stand in for the disk
    // contents entirely.
    if (held == nullptr) return real_->ReadAt(o, out, r);
    if (o >= held->bytes.size()) return 0;
    // Example: with 10 held bytes, o = 8 and a 5-byte buffer give r = 2; o = 10 or more succeeds
    // with r = 0.
    r = std::min<uint64_t>(out.size(), held->bytes.size() - o);
    std::copy_n(held->bytes.begin() + static_cast<ptrdiff_t>(o), r, out.begin());
    return 0;
  }
  int WriteAt(uint64_t o, std::span<const uint8_t> d) override {
    if (int rc = Enter(platform::error::kWriteError)) return rc;
    // The mode check comes after Enter, so a refused write still counts as a call toward a crash
    // or a full disk.
    if (!Writable(mode_)) return platform::error::kAccessDenied;
    int rc = 0;
    // The first write loads the whole real file into held bytes; if that fails, rc carries the
    // real file's code.
    Held* held = owner_->HeldFor(key_, *real_, rc);
    if (held == nullptr) return rc;
    // A full disk refuses only writes that need new space.
    if (owner_->disk_full_ && o + d.size() > held->bytes.size()) {
      // Example: with 100 held bytes, 10 bytes at offset 90 end at 100 and still succeed on a full
      // disk; at offset 91 they fail.
      platform::SetLastSystemMessage("No space left on device", platform::FailureCause::kDiskFull);
      return DiskFullCode();
    }
    // Growing past the end fills any gap between the old end and o with zero bytes.
    if (held->bytes.size() < o + d.size()) held->bytes.resize(o + d.size());
    std::copy(d.begin(), d.end(), held->bytes.begin() + static_cast<ptrdiff_t>(o));
    return 0;
  }
  int Truncate(uint64_t s) override {
    if (int rc = Enter(platform::error::kWriteError)) return rc;
    if (!Writable(mode_)) return platform::error::kAccessDenied;
    int rc = 0;
    Held* held = owner_->HeldFor(key_, *real_, rc);
    if (held == nullptr) return rc;
    // Only the held copy changes length; the real file keeps its length until a write-back.
    held->bytes.resize(s);
    return 0;
  }
  int Flush() override {
    if (int rc = Enter(platform::error::kWriteError)) return rc;
    // A read-only open's Flush leaves held bytes in place and only flushes the real file.
    if (owner_->FindHeld(key_) != nullptr && Writable(mode_)) {
      // On success WriteBack drops the held copy, so later reads go to the real file again.
      if (int rc = owner_->WriteBack(key_, *real_)) return rc;
    }
    return real_->Flush();
  }
  int Size(uint64_t& s) override {
    if (int rc = Enter(platform::error::kAccessDenied)) return rc;
    if (Held* held = owner_->FindHeld(key_)) {
      s = held->bytes.size();
      return 0;
    }
    return real_->Size(s);
  }
  int ModifiedTime(int64_t& s) override {
    if (int rc = Enter(platform::error::kAccessDenied)) return rc;
    return real_->ModifiedTime(s);
  }
  int Lock(uint64_t o, uint64_t l) override {
    if (int rc = Enter(platform::error::kLockViolation)) return rc;
    return real_->Lock(o, l);
  }
  int Unlock(uint64_t o, uint64_t l) override {
    if (int rc = Enter(platform::error::kLockViolation)) return rc;
    return real_->Unlock(o, l);
  }
  int Mode() const override { return mode_; }
  const std::string& Path() const override { return path_; }

  const std::string& key() const { return key_; }
  // Returns null once Close has run, which WriteBackAll checks before using it.
  platform::File* real() { return real_.get(); }
  // The process has stopped: the system closes its files.
  void Close() { real_.reset(); }
  // The wrapper is gone: every later call fails.
  void Orphan() {
    Close();
    owner_ = nullptr;
  }

 private:
  // Once orphaned there is no owner to count calls, so each call fails with its own natural code.
  int Enter(int natural_code) { return owner_ != nullptr ? owner_->Enter(natural_code) : natural_code; }

  std::unique_ptr<platform::File> real_;
  CrashingFiles* owner_;
  std::string key_;
  std::string path_;
  int mode_;
};

// The current file system becomes both the wrapped target and previous_; after SetFiles every
// platform file call passes through this object.
CrashingFiles::CrashingFiles()
    : FileSystemWrapper(platform::Files()), previous_(platform::Files()) {
  platform::SetFiles(this);
}

CrashingFiles::~CrashingFiles() {
  // Without a crash, destruction acts as a clean shutdown: held bytes are written to disk before
  // the files are orphaned.
  if (!crashed_) WriteBackAll();
  // HeldFile objects that outlive this wrapper then fail their calls instead of reaching a
  // destroyed owner.
  for (HeldFile* file : open_) file->Orphan();
  platform::SetFiles(&previous_);
}

void CrashingFiles::CrashAt(int n) {
  // Counting restarts, so n counts calls from here; n = 0 turns the crash off. Held bytes are
  // dropped at the crash.
  crash_at_ = n;
  keep_held_at_crash_ = false;
  calls_ = 0;
}

void CrashingFiles::KillAt(int n) {
  // A kill is a crash whose held bytes are first written back to disk.
  CrashAt(n);
  keep_held_at_crash_ = true;
}

void CrashingFiles::DiskFullFrom(int n) {
  // This also restarts calls_, which the crash count shares, so a crash set earlier then counts
  // from here too.
  disk_full_at_ = n;
  calls_ = 0;
}

int CrashingFiles::DiskFullCode() {
  return platform::FromErrno(ENOSPC, platform::IoContext::kWrite);
}

// Example after CrashAt(3): calls 1 and 2 return 0, and call 3 crashes and returns natural_code.
// Every call after that also returns natural_code, uncounted. disk_full_ is never cleared once
// set.
int CrashingFiles::Enter(int natural_code) {
  if (crashed_) return natural_code;
  ++calls_;
  if (disk_full_at_ != 0 && calls_ >= disk_full_at_) disk_full_ = true;
  if (crash_at_ != 0 && calls_ == crash_at_) {
    Crash();
    return natural_code;
  }
  return 0;
}

void CrashingFiles::Crash() {
  crashed_ = true;
  // Write-back runs before held_ is cleared and the real files are closed, since it needs both.
  if (keep_held_at_crash_) WriteBackAll();
  held_.clear();
  for (HeldFile* file : open_) file->Close();
}

CrashingFiles::Held* CrashingFiles::FindHeld(const std::string& key) {
  auto it = held_.find(key);
  return it == held_.end() ? nullptr : &it->second;
}

CrashingFiles::Held* CrashingFiles::HeldFor(const std::string& key, platform::File& file, int& rc) {
  if (Held* held = FindHeld(key)) return held;
  uint64_t size = 0;
  // On a failed Size or read nothing is held, so the next write tries the load again.
  if ((rc = file.Size(size)) != 0) return nullptr;
  Held loaded;
  loaded.bytes.resize(size);
  size_t read = 0;
  if ((rc = file.ReadAt(0, loaded.bytes, read)) != 0) return nullptr;
  // A short read shrinks the copy to the bytes actually read.
  loaded.bytes.resize(read);
  return &(held_[key] = std::move(loaded));
}

int CrashingFiles::WriteBack(const std::string& key, platform::File& file) {
  Held* held = FindHeld(key);
  if (held == nullptr) return 0;
  // Truncating first keeps bytes beyond a shorter held copy from surviving; on any failure the
  // held copy is kept.
  if (int rc = file.Truncate(0)) return rc;
  if (int rc = file.WriteAt(0, held->bytes)) return rc;
  held_.erase(key);
  return 0;
}

void CrashingFiles::WriteBackAll() {
  // Through an open that can write when there is one (a deny-all open keeps
  // every other open out), else through a fresh open of our own.
  for (HeldFile* file : open_) {
    if (Writable(file->Mode()) && file->real() != nullptr) WriteBack(file->key(), *file->real());
  }
  // Keys still held get a shared open of their own. Each is erased whether or not that open or
  // write succeeds, so the loop always ends.
  while (!held_.empty()) {
    const std::string key = held_.begin()->first;
    std::unique_ptr<platform::File> file;
    if (target_.Open(key, platform::open_mode::kShared, file) == 0) WriteBack(key, *file);
    held_.erase(key);
  }
}

int CrashingFiles::Wrap(int rc, std::unique_ptr<platform::File>& o) {
  // Only a successful open is wrapped; on failure o is passed on as the target left it.
  if (rc == 0) o = std::make_unique<HeldFile>(std::move(o), *this);
  return rc;
}

int CrashingFiles::Open(const std::string& p, int m, std::unique_ptr<platform::File>& o) {
  // o is cleared first so a refused call hands back no file.
  o.reset();
  if (int rc = Enter(platform::error::kAccessDenied)) return rc;
  return Wrap(target_.Open(p, m, o), o);
}

int CrashingFiles::Create(const std::string& p, int m, std::unique_ptr<platform::File>& o) {
  o.reset();
  if (int rc = Enter(platform::error::kAccessDenied)) return rc;
  int rc = Wrap(target_.Create(p, m, o), o);
  // Creating empties the file on disk; what was held for it is gone.
  if (rc == 0) held_.erase(KeyOf(o->Path()));
  return rc;
}

int CrashingFiles::Delete(const std::string& p) {
  if (int rc = Enter(platform::error::kAccessDenied)) return rc;
  // The path is resolved before the delete, while the file still exists; an empty result drops no
  // held bytes.
  const std::string real = target_.Resolve(p);
  int rc = target_.Delete(p);
  if (rc == 0 && !real.empty()) held_.erase(KeyOf(real));
  return rc;
}

int CrashingFiles::Rename(const std::string& f, const std::string& t) {
  if (int rc = Enter(platform::error::kAccessDenied)) return rc;
  const std::string from = target_.Resolve(f);
  int rc = target_.Rename(f, t);
  if (rc != 0 || from.empty()) return rc;
  // The held bytes travel with the file; those of a file it replaced are gone.
  auto node = held_.extract(KeyOf(from));
  // The destination is resolved after the rename, when it exists; failing that, the name as given
  // forms the key.
  const std::string to = target_.Resolve(t);
  held_.erase(KeyOf(to.empty() ? t : to));
  if (!node.empty()) {
    node.key() = KeyOf(to.empty() ? t : to);
    held_.insert(std::move(node));
  }
  return rc;
}

int CrashingFiles::TempFileName(const std::string& pre, std::string& o) {
  if (int rc = Enter(platform::error::kAccessDenied)) return rc;
  return target_.TempFileName(pre, o);
}

int CrashingFiles::DiskFreeBytes(const std::string& p, uint64_t& o) {
  o = 0;
  if (int rc = Enter(platform::error::kAccessDenied)) return rc;
  // A full disk reports zero free bytes without asking the real file system.
  if (disk_full_) return 0;
  return target_.DiskFreeBytes(p, o);
}

}  // namespace qptest
