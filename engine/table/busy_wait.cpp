/*
 * Retries an open while it fails with a sharing violation, until Switches().open_wait_ms has
 * passed. A doubling Backoff pauses between tries. Error reporting is muted during the tries, so
 * only the last failure is recorded.
 */
#include "engine/table/busy_wait.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/table/error_state.h"
#include "engine/table/switches.h"
#include "platform/clock.h"
#include "platform/error_codes.h"

namespace xb {

void Backoff::Pause() {
  platform::Sleep(std::chrono::microseconds(pause_us_));
  // The pauses sleep 20, 40, 80 … 2560 microseconds, then 4000 for every later pause.
  pause_us_ = std::min(pause_us_ * 2, 4000);
}

std::string Seconds(int milliseconds) {
  // For example, 10000 gives "10" and 200 gives "0.2" through %.1f.
  if (milliseconds % 1000 == 0) return std::to_string(milliseconds / 1000);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", milliseconds / 1000.0);
  return text;
}

std::string WaitText(int milliseconds) {
  return Seconds(milliseconds) + (milliseconds == 1000 ? " second" : " seconds");
}

int RetryWhileInUse(const std::function<int()>& attempt) {
  const int wait_ms = Switches().open_wait_ms;
  const uint32_t start = platform::TickCount();
  Backoff backoff;
  for (;;) {
    const int rc = attempt();
    // Success, any other code, or a wait of zero or less returns at once. Unsigned subtraction
    // keeps the elapsed time right across a wrap of the tick counter.
    if (rc != platform::error::kSharingViolation || wait_ms <= 0 ||
        platform::TickCount() - start >= static_cast<uint32_t>(wait_ms))
      return rc;
    backoff.Pause();
  }
}

bool OpenWaitingWhileInUse(const std::function<bool()>& open) {
  const int wait_ms = Switches().open_wait_ms;
  if (wait_ms <= 0) return open();
  // The previous reporting setting is kept and restored before the final error is set.
  const bool report = SetReportErrors(false);
  bool again = false;
  const int code = RetryWhileInUse([&] {
    if (again) {  // the refusal before this try is forgotten
      ClearErrorCode();
      (void)TakeErrorText();
    }
    again = true;
    // A failure that left error code 0 becomes 1, so it cannot be mistaken for success.
    return open() ? 0 : std::max<int>(ErrorCode(), 1);
  });
  SetReportErrors(report);
  if (code == 0) return true;
  std::string text = TakeErrorText();
  if (code == platform::error::kSharingViolation) {
    // Before the command's name in brackets, which ends every message.
    const size_t bracket = text.rfind(" [");
    // With 10000 ms, "X [USE]" becomes "X (waited 10 seconds while another program had it to
    // itself) [USE]". Without a bracket, the note goes at the end.
    text.insert(bracket == std::string::npos ? text.size() : bracket,
                " (waited " + WaitText(wait_ms) + " while another program had it to itself)");
  }
  SetError(code, std::move(text));
  return false;
}

}  // namespace xb
