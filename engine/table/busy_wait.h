#pragma once
// Waiting for another program: how an open that another program shuts out
// (it holds the file exclusively: a Pack, an index build) tries again for
// as long as the caller allows, and the pauses every such wait takes.
//
// Promises:
//   (1) With Switches().open_wait_ms at 0 (the default) an open is tried
//       once, exactly as without this unit.
//   (2) Refusals before the last try are neither recorded nor reported;
//       the last failure is, once, and a sharing violation after a wait
//       says in its text how long was waited and for what.
#include <functional>
#include <string>

namespace xb {

// Short pauses first (another program's update takes microseconds),
// growing to a few milliseconds so that a long wait does not spin a
// processor.
class Backoff {
 public:
  void Pause();

 private:
  int pause_us_ = 20;
};

// "10", "0.2": a wait in seconds for messages.
std::string Seconds(int milliseconds);
// "10 seconds", "1 second", "0.2 seconds".
std::string WaitText(int milliseconds);

// Runs `attempt`, which returns 0 or an error code and records nothing,
// again while it returns a sharing violation (32) and the caller's wait
// (Switches().open_wait_ms) has not passed. Returns its last code.
int RetryWhileInUse(const std::function<int()>& attempt);
// The same for an `open` that reports through the error state and returns
// false on failure.
bool OpenWaitingWhileInUse(const std::function<bool()>& open);

}  // namespace xb
