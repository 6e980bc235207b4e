#pragma once
// TXbBlobStream: a byte stream over the memo field of the dataset's active
// record, on top of the memo layer's blob descriptor (one per work area).
//
// Modes: read streams the memo the field's slot names. Write and read-write
// start a new memo at once and put its block number into the slot; in
// write mode the record buffer is copied into the engine when the stream is
// closed or destroyed (an empty write empties the field: block 0), in
// read-write mode the block reaches the file when the caller posts the
// record, which may happen while the stream is still open. The memo's
// final length is recorded when the stream is closed or destroyed.
//
// A memo that cannot be written (the memo lock another program holds, a
// full disk) is an EDatabaseError naming the field, the record and the
// cause, from the constructor, Write or Close, and the field's slot names
// the memo it named before the stream: a record posted after such a
// failure never names an unwritten memo, nor the memo another program
// writes next at the same place. A caller that goes on to post anyway
// posts the old text, so callers let the exception end the write.
//
// Only one blob stream per table may be open at a time: opening a second
// one drops the first unfinished.
//
// A memo that cannot be read (its block lies past the end of a memo file
// cut short, its header is damaged, the read fails) is an EDatabaseError
// naming the field and the record, never an empty text: a caller that
// took it for the note's text could store the empty text back over it.
// The memo's block number in the record is left as it is.
#include <cstdint>
#include <string>

#include "engine/dataset/stream.h"

namespace xb {

class TField;
class TXbFileDataSet;

class TXbBlobStream : public TStream {
 public:
  // Throws EDatabaseError when `field` is not a memo field of an open
  // TXbFileDataSet, for a write mode outside edit and insert states, and
  // for a memo that cannot be read.
  TXbBlobStream(TField* field, int mode, bool convert);
  ~TXbBlobStream() override;
  TXbBlobStream(const TXbBlobStream&) = delete;
  TXbBlobStream& operator=(const TXbBlobStream&) = delete;

  // Throws EDatabaseError when the memo cannot be read.
  int32_t Read(void* buffer, int32_t count) override;
  // Throws EDatabaseError when the memo cannot be written.
  int32_t Write(const void* buffer, int32_t count) override;
  int32_t Seek(int32_t offset, int origin) override;
  // Finishes the memo in its file, then lets the record name it. Throws
  // EDatabaseError when it cannot be finished (the destructor, which
  // cannot throw, leaves that failure in the engine's error state).
  void Close() override;
  bool Modified() const { return modified_; }

 private:
  bool DirectOpenClose();
  // Ends the stream: false when a write could not be finished.
  bool End();
  [[noreturn]] void Unreadable() const;
  [[noreturn]] void Unwritable() const;

  TField* field_;
  TXbFileDataSet* dataset_;
  int mode_;  // 0 read, 1 write, 2 read-write
  int32_t old_block_ = 0;  // what the slot named when the stream began
  bool opened_ = false;
  bool modified_ = false;
};

}  // namespace xb
