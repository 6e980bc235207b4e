/*
 * Finds and checks a work area's memo state, and picks the share mode its memo file opens with.
 */
#include "engine/memo/memo_state.h"

#include "engine/table/switches.h"

namespace xb {

MemoState* MemoStateOf(WorkArea& area) {
  // dynamic_cast gives nullptr when the slot holds another AreaExtension. A MemoState without a
  // file also counts as absent.
  auto* memo = dynamic_cast<MemoState*>(area.memo.get());
  return memo != nullptr && memo->file != nullptr ? memo : nullptr;
}

int MemoOpenMode(const WorkArea& area) {
  const EngineSwitches& sw = Switches();
  // Any override other than -1 wins over the network and exclusive rules.
  if (sw.open_mode_override != -1) return sw.open_mode_override;
  if ((sw.network_mode && !area.exclusive) || area.reopened_by_reopen_table) return sw.shared_open_mode;
  return sw.exclusive_open_mode;
}

Result<MemoTarget> RequireMemo(std::string_view operation) {
  WorkArea* area = CurrentArea();
  if (area == nullptr) return Status(215, " [" + std::string(operation) + "]");
  MemoState* memo = MemoStateOf(*area);
  if (memo == nullptr)
    return Status(1019, area->dbf.file_name + " No Memo Field [" + std::string(operation) + "]");
  // Set on every call, so a change of network mode or exclusivity takes effect on the next memo
  // command.
  memo->file->set_locking(Switches().network_mode && !area->exclusive);
  return MemoTarget{area, memo};
}

}  // namespace xb
