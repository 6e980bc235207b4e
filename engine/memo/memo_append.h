#pragma once
// Many new memos written at once, for bulk loads: one lock of the memo
// file, one place for all of them (a free run that holds them all, else the
// end of the file), one write, and the file's free pointer set once, where
// WriteMemo does each of these per memo.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memo/memo_file.h"
#include "engine/table/status.h"

namespace xb {

// Writes each of `memos` as a new memo (none replaces an old one) and
// returns their block numbers in the same order, as WriteMemo would
// (negative in a dBASE III file for a memo that needed a header; 0 for an
// empty memo, which takes no block). Takes and releases the memo file's
// lock. Nothing refers to the new blocks until the caller stores the
// numbers in records, so a failure part-way leaves only unused blocks.
Result<std::vector<int32_t>> AppendMemos(MemoFile& file, std::span<const std::string_view> memos,
                                         const std::string& caller);

}  // namespace xb
