#pragma once
// One engine under measurement in xbase64_bench: Quillpad's own engine or
// xbase64. Each workload is one call; the side creates its tables in its
// own folder and times only the work itself (creating an empty table,
// deleting the records pack will drop and closing are outside the clock).
//
// Tables: "plain" gets the appends without an index and is then scanned,
// indexed by the tag build and searched; "tagged" is created empty with
// the five tags, gets the appends with keys maintained, and is packed.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench/xbase64/notes_rows.h"

namespace bench {

struct Timed {
  double seconds = -1;  // < 0: the workload failed (a message went to stderr)
  long items = 0;       // records or keys it went through
  long long check = 0;  // a sum both sides must agree on (bytes read, finds made)
  bool ok() const { return seconds >= 0; }
};

class Side {
 public:
  virtual ~Side() = default;
  virtual const char* name() const = 0;
  // Each record is appended as a program that shares the table does: the
  // append lock taken, the memo written, the record appended, the lock
  // released.
  virtual Timed AppendPlain(std::span<const NoteRow> rows) = 0;
  // First record to last, every field read.
  virtual Timed ScanRecords() = 0;
  // First record to last, every memo read whole (check: memo bytes).
  virtual Timed ScanMemos() = 0;
  // The five tags of kNoteTags built over the plain table.
  virtual Timed BuildTags() = 0;
  // Exact finds on the BOARD tag of the plain table (check: found).
  virtual Timed Finds(const std::vector<std::string>& keys) = 0;
  virtual Timed AppendIndexed(std::span<const NoteRow> rows) = 0;
  // Every tenth record of the tagged table deleted, then the table packed
  // with its memo file and tags.
  virtual Timed Pack() = 0;
};

// Both sides use `folder`, which must exist, for their files.
std::unique_ptr<Side> MakeQuillpadSide(const std::string& folder);
std::unique_ptr<Side> MakeXbase64Side(const std::string& folder);

}  // namespace bench
