#pragma once
// The file export writes with --output, replaced by what is written. A
// large file left by an earlier export takes a while to empty (the system
// frees its pages one by one): it is emptied on a thread of its own while
// the first records are formatted, and Ready() waits for that before the
// first write.
#include <cstdio>
#include <string>
#include <thread>

namespace xbtool {

class ReplacedOutput {
 public:
  ReplacedOutput() = default;
  ~ReplacedOutput();
  ReplacedOutput(const ReplacedOutput&) = delete;
  ReplacedOutput& operator=(const ReplacedOutput&) = delete;

  // Opens `path` for writing, made when missing, and begins emptying it.
  // False when it cannot be opened.
  bool Open(const std::string& path);
  std::FILE* file() const { return file_; }
  // Waits until the file is empty; false when it could not be emptied.
  bool Ready();
  // Closes the file; false when what was written could not be.
  bool Close();

 private:
  std::FILE* file_ = nullptr;
  std::thread emptying_;
  bool emptied_ = true;
};

}  // namespace xbtool
