/*
 * Builds the benchmark's note rows and Find keys from seeded std::mt19937 generators, so a given
 * seed yields the same rows and keys on every run and for both sides. MakeRows makes the rows
 * once, FindKeys draws board names from those rows, and SortFiveTagKeys copies the same rows into
 * one key array per tag before starting the clock, so the figure it returns covers std::sort
 * alone.
 */
#include "bench/xbase64/notes_rows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

namespace bench {

// Each row takes its random draws in a fixed order: word, digits, showing, alarm, expire, year,
// month, day. Adding or moving a draw changes every row after it.
std::vector<NoteRow> MakeRows(int count, uint32_t seed) {
  static const char* const kWords[] = {"Groceries", "work",   "Home",  "ideas",
                                       "Phone",     "travel", "Books", "misc"};
  std::mt19937 rng(seed);
  std::vector<NoteRow> rows(static_cast<size_t>(count));
  char buf[96];
  for (int i = 0; i < count; ++i) {
    NoteRow& row = rows[static_cast<size_t>(i)];
    // Eight words times ten million numbers, zero-padded to seven digits (for example "Books
    // 0004211"), so boards rarely repeat.
    std::snprintf(buf, sizeof buf, "%s %07u", kWords[rng() % 8],
                  static_cast<unsigned>(rng() % 10000000));
    row.board = buf;
    row.handle = i + 1;
    row.showing = rng() % 2 ? 'Y' : 'N';
    // alarm is 'Y' only when the draw is a multiple of 5, about one row in five; expire below is
    // 'Y' about one row in seven.
    row.alarm = rng() % 5 ? 'N' : 'Y';
    row.expire = rng() % 7 ? 'N' : 'Y';
    row.desc = "Note " + std::to_string(row.handle) + " about " + row.board;
    row.text = "call the garage about the brakes, buy milk, eggs and bread, book the dentist";
    // Year 2020 to 2026 and day capped at 28, so every month gives a real date; draws 3, 4 and 9
    // give "20230510".
    std::snprintf(buf, sizeof buf, "%04u%02u%02u", 2020 + static_cast<unsigned>(rng() % 7),
                  1 + static_cast<unsigned>(rng() % 12), 1 + static_cast<unsigned>(rng() % 28));
    row.created = buf;
    row.memo = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Sans;}}\\f0\\fs18 Note " +
               std::to_string(row.handle) + ": " + row.board +
               ", call the garage about the brakes and buy milk, eggs and bread.\\par "
               "Remember the dentist on Friday at ten, and the parcel.\\par}";
  }
  return rows;
}

// Keys are drawn with replacement, so a key can repeat. Each is upper-cased to match the
// UPPER(NOTEBOARD) tag key, which makes every key an existing entry.
std::vector<std::string> FindKeys(const std::vector<NoteRow>& rows, int count, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<size_t> pick(0, rows.size() - 1);
  std::vector<std::string> keys;
  keys.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string key = rows[pick(rng)].board;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    keys.push_back(std::move(key));
  }
  return keys;
}

namespace {

template <typename Item>
double TimeSort(std::vector<Item>& items) {
  const auto start = std::chrono::steady_clock::now();
  std::sort(items.begin(), items.end());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Each comparator breaks key ties on record number, so the many equal flag keys come out in record
// order.
double SortFiveTagKeys(const std::vector<NoteRow>& rows) {
  struct Board {
    std::array<char, 50> key;
    int32_t recno;
    bool operator<(const Board& o) const {
      const int c = std::memcmp(key.data(), o.key.data(), key.size());
      return c != 0 ? c < 0 : recno < o.recno;
    }
  };
  struct Number {
    double key;
    int32_t recno;
    bool operator<(const Number& o) const { return key != o.key ? key < o.key : recno < o.recno; }
  };
  struct Flag {
    char key;
    int32_t recno;
    bool operator<(const Flag& o) const { return key != o.key ? key < o.key : recno < o.recno; }
  };
  std::vector<Board> boards(rows.size());
  std::vector<Number> handles(rows.size());
  std::vector<Flag> showing(rows.size()), alarm(rows.size()), expire(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const NoteRow& row = rows[i];
    const int32_t recno = static_cast<int32_t>(i + 1);
    boards[i].key.fill(' ');
    // Like the C50 field, the key is cut at 50 characters and padded with spaces, and memcmp
    // compares all 50 bytes.
    for (size_t c = 0; c < row.board.size() && c < 50; ++c)
      boards[i].key[c] = static_cast<char>(std::toupper(static_cast<unsigned char>(row.board[c])));
    boards[i].recno = recno;
    handles[i] = {static_cast<double>(row.handle), recno};
    showing[i] = {row.showing, recno};
    alarm[i] = {row.alarm, recno};
    expire[i] = {row.expire, recno};
  }
  // In record order, as a tag build meets them (so the handles arrive
  // sorted for both).
  return TimeSort(boards) + TimeSort(handles) + TimeSort(showing) + TimeSort(alarm) +
         TimeSort(expire);
}

}  // namespace bench
