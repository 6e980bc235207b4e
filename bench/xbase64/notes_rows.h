#pragma once
// The notes-shaped rows both engines write in xbase64_bench, made once per
// size so that neither side pays for making them: a ~300-byte record (a
// board name, a handle, three one-letter flags with many duplicates, two
// texts, a date) and a ~200-byte rich-text memo each. Also the sort keys
// of the five tags, for the std::sort baseline a tag build is measured
// against.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct NoteRow {
  std::string board;   // NOTEBOARD C50: "<word> <7 digits>", unique in practice
  int32_t handle = 0;  // HANDLE N10: the row's number
  char showing = 'N';  // SHOWING, ALARMACT, EXPIREACT C1: Y or N
  char alarm = 'N';
  char expire = 'N';
  std::string desc;     // DESC C100
  std::string text;     // TEXT C108
  std::string created;  // DATECREATE D8, YYYYMMDD
  std::string memo;     // MEMO, about 200 bytes
};

// Field layout of the notes table, as both sides create it.
struct FieldSpec {
  const char* name;
  char type;
  int length;
};
inline constexpr std::array<FieldSpec, 9> kNoteFields = {{{"NOTEBOARD", 'C', 50},
                                                          {"HANDLE", 'N', 10},
                                                          {"SHOWING", 'C', 1},
                                                          {"ALARMACT", 'C', 1},
                                                          {"EXPIREACT", 'C', 1},
                                                          {"DESC", 'C', 100},
                                                          {"TEXT", 'C', 108},
                                                          {"DATECREATE", 'D', 8},
                                                          {"MEMO", 'M', 10}}};

// The five tags of the production index: name and key expression.
struct TagSpec {
  const char* name;
  const char* expression;
};
inline constexpr std::array<TagSpec, 5> kNoteTags = {{{"BOARD", "UPPER(NOTEBOARD)"},
                                                      {"HANDLE", "HANDLE"},
                                                      {"SHOWING", "SHOWING"},
                                                      {"ALARMACT", "ALARMACT"},
                                                      {"EXPIREACT", "EXPIREACT"}}};

std::vector<NoteRow> MakeRows(int count, uint32_t seed);

// `count` board names of existing rows, upper-cased, for exact Finds on
// the BOARD tag.
std::vector<std::string> FindKeys(const std::vector<NoteRow>& rows, int count, uint32_t seed);

// Seconds std::sort takes to order the (key, record number) pairs of the
// five tags of `rows`: UPPER(NOTEBOARD) as 50 padded bytes, HANDLE as a
// double, the three flags as one byte each. The keys are made before the
// clock starts.
double SortFiveTagKeys(const std::vector<NoteRow>& rows);

}  // namespace bench
