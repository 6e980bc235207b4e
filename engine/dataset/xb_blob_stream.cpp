#include "engine/dataset/xb_blob_stream.h"

#include <cstring>

#include "engine/memo/memo_blob.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"
#include "engine/table/work_area.h"

namespace xb {

TXbBlobStream::TXbBlobStream(TField* field, int mode, bool convert)
    : field_(field), dataset_(dynamic_cast<TXbFileDataSet*>(field->DataSet())), mode_(mode) {
  if (dataset_ == nullptr || !field->IsBlob()) throw EDatabaseError("Field '" + field->DisplayName() + "' is not a blob field");
  if (!DirectOpenClose() || !dataset_->CheckOpen("CreateBlobStream")) return;
  if (mode_ != 0 && !IsEditState(dataset_->State())) throw EDatabaseError("Dataset not in edit or insert mode");
  uint8_t* slot = dataset_->ActiveSlot(field_);
  if (slot != nullptr) std::memcpy(&old_block_, slot, 4);
  ClearErrorCode();
  if (mode_ == 0) {
    CreateBlobDescriptor(convert, old_block_, 1);
    opened_ = ErrorCode() == 0;
    if (!opened_) Unreadable();
    return;
  }
  // A memo that cannot be begun (the memo lock another program holds, a
  // full disk) leaves the field naming the memo it named.
  const int32_t fresh = CreateBlobDescriptor(convert, old_block_, 2);
  if (fresh == 0) Unwritable();
  opened_ = true;
  if (slot != nullptr) std::memcpy(slot, &fresh, 4);
}

TXbBlobStream::~TXbBlobStream() {
  // A write not closed by its caller is finished here; a failure is left
  // in the engine's error state, and the field names the memo it named
  // before, as after a failed Close.
  if (!dataset_->CheckOpen("DestroyBlobStream")) return;
  (void)End();
  DirectOpenClose();
}

void TXbBlobStream::Close() {
  if (!opened_ || !dataset_->CheckOpen("CloseBlobStream")) return;
  if (!End()) Unwritable();
}

bool TXbBlobStream::End() {
  if (!opened_) return true;
  opened_ = false;
  if (mode_ == 0) {
    DestroyBlobDescriptor();
    return true;
  }
  // The memo is finished in its file before the record buffer names it:
  // a record posted afterwards never points at a memo that was not
  // written (or at the next memo written at the same place).
  ClearErrorCode();
  const bool finished = DestroyBlobDescriptor();
  uint8_t* slot = dataset_->ActiveSlot(field_);
  if (!finished) {
    if (slot != nullptr) std::memcpy(slot, &old_block_, 4);
    modified_ = false;
  } else if (mode_ == 1 && !modified_ && slot != nullptr) {
    int32_t block = 0;
    std::memcpy(&block, slot, 4);
    if (block != 0) {
      std::memset(slot, 0, 4);  // an empty write empties the field
      modified_ = true;
    }
  }
  if (mode_ == 1) {
    try {
      dataset_->StoreBufferInEngine();
    } catch (...) {
    }
  }
  if (modified_) {
    try {
      dataset_->DataEvent(TDataEvent::deFieldChange, reinterpret_cast<intptr_t>(field_));
    } catch (...) {
      // A control's handler failing must not leave the memo half written.
    }
  }
  return finished;
}

bool TXbBlobStream::DirectOpenClose() {
  if (dataset_->Active()) return true;
  SetError(1103, "DataSet must be active. " + dataset_->Name());
  return false;
}

int32_t TXbBlobStream::Read(void* buffer, int32_t count) {
  if (!opened_ || !dataset_->CheckOpen("ReadBlobStream")) return 0;
  ClearErrorCode();
  const int32_t n = ReadBlobStream(buffer, count);
  if (n == 0 && count > 0 && ErrorCode() != 0) {
    opened_ = false;  // the descriptor is gone with the failure
    Unreadable();
  }
  return n;
}

void TXbBlobStream::Unreadable() const {
  const WorkArea* area = CurrentArea();
  throw EDatabaseError("The memo in field " + field_->FieldName() + " of record " +
                       std::to_string(area != nullptr ? area->dbf.current_record : 0) + " of " +
                       (area != nullptr ? area->dbf.file_name : dataset_->Name()) + " cannot be read: " +
                       ErrorCodeMeaning(ErrorCode()) + " (" + ErrorText() + ")");
}

[[noreturn]] void TXbBlobStream::Unwritable() const {
  const WorkArea* area = CurrentArea();
  const int32_t record = area != nullptr ? area->dbf.current_record : 0;
  const std::string which = dataset_->State() == TDataSetState::dsInsert
                                ? std::string("a new record")
                                : "record " + std::to_string(record);
  const std::string file = area != nullptr ? area->dbf.file_name : dataset_->Name();
  throw EDatabaseError("The memo in field " + field_->FieldName() + " of " + which + " of " + file +
                       " cannot be written: " + ErrorCodeMeaning(ErrorCode()) + " (" +
                       ErrorText() + ")");
}

int32_t TXbBlobStream::Write(const void* buffer, int32_t count) {
  if (!opened_ || mode_ == 0 || !dataset_->CheckOpen("WriteBlobStream")) return 0;
  ClearErrorCode();
  const int32_t n = WriteBlobStream(buffer, count);
  if (ErrorCode() != 0) {
    // The descriptor is gone with the failure, and the memo unfinished:
    // the field goes back to the memo it named.
    opened_ = false;
    if (uint8_t* slot = dataset_->ActiveSlot(field_)) std::memcpy(slot, &old_block_, 4);
    Unwritable();
  }
  if (count > 0) modified_ = true;
  return n;
}

int32_t TXbBlobStream::Seek(int32_t offset, int origin) {
  if (!opened_ || !dataset_->CheckOpen("SeekBlobStream")) return 0;
  return SeekBlobStream(offset, origin);
}

}  // namespace xb
