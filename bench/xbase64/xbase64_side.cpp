// xbase64 (Debian's libxbase64) in xbase64_bench, through its public
// classes only: a dBASE IV table with a .dbt memo file, and for the tags one
// .ndx file per tag (xbase64 has no multiple-index files). Its automatic
// locking is switched on, as a program sharing its tables would run it,
// but this build takes no lock at all (an strace shows no fcntl), and it
// never flushes a file to disk: its appends do less than ours, which take
// the append and memo locks and flush each memo before its record.
#include <xbase64/xbase64.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/xbase64/side.h"

// This build of xbase64 (3.1.2 on a 64-bit system) reads the 32-bit
// numbers of its files (record counts, block and node numbers) into the
// low half of a 64-bit long and leaves the high half as the stack had it,
// so a table's record count comes out as billions. The library calls these
// two readers through its symbol table, so the bench's own definitions,
// which read all four bytes into a clean value, take their place.
xbLong xbXBase::GetLong(const char* p) { return static_cast<int32_t>(GetULong(p)); }
xbULong xbXBase::GetULong(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Timed Failed(const char* step, xbShort rc) {
  std::fprintf(stderr, "xbase64: %s failed: %d %s\n", step, rc, xbXBase::GetErrorMessage(rc));
  return {};
}

// This build of xbase64 writes 0 for the length of every field into the
// table's field descriptors (byte 16 of each), so it cannot read back a
// table it created: the lengths are written in here after the create.
xbShort WriteFieldLengths(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return XB_OPEN_ERROR;
  bool ok = true;
  for (size_t i = 0; i < kNoteFields.size() && ok; ++i) {
    const unsigned char length[2] = {static_cast<unsigned char>(kNoteFields[i].length), 0};
    ok = std::fseek(file, static_cast<long>(32 + 32 * i + 16), SEEK_SET) == 0 &&
         std::fwrite(length, 2, 1, file) == 1;
  }
  return std::fclose(file) == 0 && ok ? XB_NO_ERROR : XB_WRITE_ERROR;
}

// A table of the notes layout with its five tags, open while this lives.
class Table {
 public:
  Table() : dbf_(&base_) {
    for (auto& tag : tags_) tag = std::make_unique<xbNdx>(&dbf_);
  }
  ~Table() { dbf_.CloseDatabase(); }

  // Creates the table and its memo file and leaves them closed.
  static xbShort Create(const std::string& path) {
    xbSchema schema[kNoteFields.size() + 1] = {};
    for (size_t i = 0; i < kNoteFields.size(); ++i) {
      std::strncpy(schema[i].FieldName, kNoteFields[i].name, sizeof schema[i].FieldName - 1);
      schema[i].Type = kNoteFields[i].type;
      schema[i].FieldLen = static_cast<unsigned char>(kNoteFields[i].length);
    }
    {
      Table table;
      table.dbf_.SetVersion(4);  // dBASE IV: memo blocks with a length header, as ours
      if (const xbShort rc = table.dbf_.CreateDatabase(path.c_str(), schema, XB_OVERLAY);
          rc != XB_NO_ERROR)
        return rc;
    }
    return WriteFieldLengths(path);
  }
  xbShort Open(const std::string& path) {
    const xbShort rc = dbf_.OpenDatabase(path.c_str());
    if (rc == XB_NO_ERROR) FindFields();
    return rc;
  }
  // Creates the five .ndx files beside the table and fills them from its
  // records.
  xbShort CreateTags(const std::string& base, bool fill) {
    for (size_t i = 0; i < kNoteTags.size(); ++i) {
      const std::string path = base + "_" + kNoteTags[i].name + ".ndx";
      xbShort rc =
          tags_[i]->CreateIndex(path.c_str(), kNoteTags[i].expression, XB_NOT_UNIQUE, XB_OVERLAY);
      if (rc == XB_NO_ERROR && fill) rc = tags_[i]->ReIndex();
      if (rc != XB_NO_ERROR) return rc;
    }
    return XB_NO_ERROR;
  }
  xbShort OpenTags(const std::string& base) {
    for (size_t i = 0; i < kNoteTags.size(); ++i) {
      const std::string path = base + "_" + kNoteTags[i].name + ".ndx";
      if (const xbShort rc = tags_[i]->OpenIndex(path.c_str()); rc != XB_NO_ERROR) return rc;
    }
    return XB_NO_ERROR;
  }

  xbShort Append(const NoteRow& row) {
    dbf_.BlankRecord();
    dbf_.PutField(board_, row.board.c_str());
    dbf_.PutLongField(handle_, row.handle);
    const char flags[3][2] = {{row.showing, 0}, {row.alarm, 0}, {row.expire, 0}};
    dbf_.PutField(showing_, flags[0]);
    dbf_.PutField(alarm_, flags[1]);
    dbf_.PutField(expire_, flags[2]);
    dbf_.PutField(desc_, row.desc.c_str());
    dbf_.PutField(text_, row.text.c_str());
    dbf_.PutField(created_, row.created.c_str());
    const xbShort rc =
        dbf_.UpdateMemoData(memo_, static_cast<xbLong>(row.memo.size()), row.memo.c_str(), XB_LOCK);
    return rc != XB_NO_ERROR ? rc : dbf_.AppendRecord();
  }

  xbDbf& dbf() { return dbf_; }
  xbNdx& tag(size_t i) { return *tags_[i]; }
  xbShort memo_field() const { return memo_; }
  long long TouchFields() {
    char buf[128];
    long long sum = 0;
    for (const xbShort field : {board_, showing_, alarm_, expire_, desc_, text_, created_})
      sum += dbf_.GetField(field, buf);
    return sum + dbf_.GetLongField(handle_);
  }

 private:
  void FindFields() {
    board_ = dbf_.GetFieldNo("NOTEBOARD");
    handle_ = dbf_.GetFieldNo("HANDLE");
    showing_ = dbf_.GetFieldNo("SHOWING");
    alarm_ = dbf_.GetFieldNo("ALARMACT");
    expire_ = dbf_.GetFieldNo("EXPIREACT");
    desc_ = dbf_.GetFieldNo("DESC");
    text_ = dbf_.GetFieldNo("TEXT");
    created_ = dbf_.GetFieldNo("DATECREATE");
    memo_ = dbf_.GetFieldNo("MEMO");
  }

  xbXBase base_;
  xbDbf dbf_;
  std::unique_ptr<xbNdx> tags_[kNoteTags.size()];
  xbShort board_ = 0, handle_ = 0, showing_ = 0, alarm_ = 0, expire_ = 0, desc_ = 0, text_ = 0,
          created_ = 0, memo_ = 0;
};

class Xbase64Side : public Side {
 public:
  explicit Xbase64Side(const std::string& folder)
      : plain_(folder + "/xb_plain"), tagged_(folder + "/xb_tagged") {}
  const char* name() const override { return "xbase64"; }

  Timed AppendPlain(std::span<const NoteRow> rows) override {
    Table table;
    xbShort rc = Table::Create(plain_ + ".dbf");
    if (rc == XB_NO_ERROR) rc = table.Open(plain_ + ".dbf");
    if (rc != XB_NO_ERROR) return Failed("create plain", rc);
    return Append(table, rows);
  }

  Timed ScanRecords() override { return Scan(false); }
  Timed ScanMemos() override { return Scan(true); }

  Timed BuildTags() override {
    Table table;
    if (const xbShort rc = table.Open(plain_ + ".dbf"); rc != XB_NO_ERROR)
      return Failed("open for the build", rc);
    const auto start = Clock::now();
    if (const xbShort rc = table.CreateTags(plain_, true); rc != XB_NO_ERROR)
      return Failed("tag build", rc);
    return {Since(start), table.dbf().NoOfRecords() * static_cast<long>(kNoteTags.size()), 0};
  }

  Timed Finds(const std::vector<std::string>& keys) override {
    Table table;
    if (xbShort rc = table.Open(plain_ + ".dbf");
        rc != XB_NO_ERROR || (rc = table.OpenTags(plain_)) != XB_NO_ERROR)
      return Failed("open for finds", rc);
    long long found = 0;
    const auto start = Clock::now();
    for (const std::string& key : keys)
      found += table.tag(0).FindKey(key.c_str()) == XB_FOUND ? 1 : 0;
    return {Since(start), static_cast<long>(keys.size()), found};
  }

  Timed AppendIndexed(std::span<const NoteRow> rows) override {
    Table table;
    xbShort rc = Table::Create(tagged_ + ".dbf");
    if (rc == XB_NO_ERROR) rc = table.Open(tagged_ + ".dbf");
    if (rc == XB_NO_ERROR) rc = table.CreateTags(tagged_, false);
    if (rc != XB_NO_ERROR) return Failed("create tagged", rc);
    return Append(table, rows);
  }

  Timed Pack() override {
    Table table;
    if (xbShort rc = table.Open(tagged_ + ".dbf");
        rc != XB_NO_ERROR || (rc = table.OpenTags(tagged_)) != XB_NO_ERROR)
      return Failed("open for pack", rc);
    const long count = table.dbf().NoOfRecords();
    for (long n = 1; n <= count; n += 10) {
      xbShort rc = table.dbf().GetRecord(static_cast<xbULong>(n));
      if (rc == XB_NO_ERROR) rc = table.dbf().DeleteRecord();
      if (rc != XB_NO_ERROR) return Failed("delete", rc);
    }
    const auto start = Clock::now();
    if (const xbShort rc = table.dbf().PackDatabase(XB_LOCK); rc != XB_NO_ERROR)
      return Failed("pack", rc);
    return {Since(start), count, table.dbf().NoOfRecords()};
  }

 private:
  static Timed Append(Table& table, std::span<const NoteRow> rows) {
    table.dbf().AutoLockOn();
    const auto start = Clock::now();
    for (const NoteRow& row : rows)
      if (const xbShort rc = table.Append(row); rc != XB_NO_ERROR) return Failed("append", rc);
    return {Since(start), static_cast<long>(rows.size()), table.dbf().NoOfRecords()};
  }

  Timed Scan(bool memos) {
    Table table;
    if (const xbShort rc = table.Open(plain_ + ".dbf"); rc != XB_NO_ERROR)
      return Failed("open for the scan", rc);
    long records = 0;
    long long check = 0;
    std::vector<char> memo(4096);
    const auto start = Clock::now();
    for (xbShort rc = table.dbf().GetFirstRecord(); rc == XB_NO_ERROR;
         rc = table.dbf().GetNextRecord()) {
      ++records;
      if (memos) {
        const xbLong length = table.dbf().GetMemoFieldLen(table.memo_field());
        if (length > static_cast<xbLong>(memo.size())) memo.resize(static_cast<size_t>(length));
        if (length > 0) {
          if (const xbShort got =
                  table.dbf().GetMemoField(table.memo_field(), length, memo.data(), XB_LOCK);
              got != XB_NO_ERROR)
            return Failed("memo", got);
          check += length;
        }
      } else {
        check += table.TouchFields();
      }
    }
    return {Since(start), records, check};
  }

  std::string plain_;
  std::string tagged_;
};

}  // namespace

std::unique_ptr<Side> MakeXbase64Side(const std::string& folder) {
  return std::make_unique<Xbase64Side>(folder);
}

}  // namespace bench
