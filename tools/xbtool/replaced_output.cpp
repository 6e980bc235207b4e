#include "tools/xbtool/replaced_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace xbtool {

ReplacedOutput::~ReplacedOutput() {
  Ready();
  if (file_ != nullptr) std::fclose(file_);
}

bool ReplacedOutput::Open(const std::string& path) {
  // As fopen(path, "wb") would, but without O_TRUNC: only a regular file
  // with something in it has anything to empty.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    ::close(fd);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size == 0)) return true;
  const auto empty = [this, fd] { emptied_ = ::ftruncate(fd, 0) == 0; };
  try {
    emptying_ = std::thread(empty);
  } catch (const std::system_error&) {
    empty();
  }
  return true;
}

bool ReplacedOutput::Ready() {
  if (emptying_.joinable()) emptying_.join();
  return emptied_;
}

bool ReplacedOutput::Close() {
  const bool ready = Ready();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return ready && closed;
}

}  // namespace xbtool
