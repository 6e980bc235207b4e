/*
 * Keeps the help text of every xbtool command in one constant table, each entry a command name,
 * its synopsis line and a longer description, plus one block of options that every command shares.
 * FindCommandHelp looks a command up in that table by its exact name, and GeneralUsage builds the
 * top-level usage text from the synopses in table order, followed by the shared options. Both only
 * read constant data, so they need no setup and may be called in any order. A command added to the
 * table shows in the general usage and is found by name with no other change.
 */
#include "tools/xbtool/command_help.h"

namespace xbtool {
namespace {

// The order of the entries is the order of the synopsis lines in GeneralUsage. Each description
// ends in a newline, keeps its lines within about 78 columns, and lists options indented two
// spaces with their explanations aligned in one column. Names must not repeat: FindCommandHelp
// returns the first match, so a later entry with the same name would never be found.
const CommandHelp kCommands[] = {
    {"info", "info TABLE", "The header and the field list, and the code page the text is read in.\n"},
    {"schema", "schema TABLE [--json]",
     "The field definitions as create takes them (one NAME,TYPE,LEN[,DEC] word\n"
     "a line), then each tag as index takes it; --json prints the same as one\n"
     "JSON object.\n"},
    {"count", "count TABLE [FILTER]",
     "The number of live (not deleted) records, or of those for which the dBASE\n"
     "expression FILTER is true.\n"},
    {"dump", "dump [--hide-deleted] [--memo] [--filter EXPR] [--order TAG] TABLE",
     "Records as CSV in the table's own notation (dates YYYYMMDD, numbers as\n"
     "stored); the first column (\"*\") holds the deletion flag.\n"
     "  --hide-deleted   live records only\n"
     "  --memo           memo fields show their text\n"
     "  --filter EXPR    only records for which EXPR is true\n"
     "  --order TAG      records in the tag's order\n"},
    {"export", "export TABLE [--format csv|tsv|json|jsonl] [--fields A,B] [--deleted] [--output FILE]",
     "The records as UTF-8 CSV (with a header line), TSV, a JSON array or JSON\n"
     "lines: memos as their text, dates as YYYY-MM-DD, logicals as true/false,\n"
     "numbers as numbers in JSON, blank values empty (null in JSON).\n"
     "  --format F       csv (default), tsv, json or jsonl\n"
     "  --fields A,B     only these fields, in this order\n"
     "  --deleted        deleted records too, with a first column \"_deleted\"\n"
     "  --output FILE    write to FILE instead of standard output\n"},
    {"to-sqlite", "to-sqlite TABLE DB [--table NAME]",
     "Copies the live records into a new table of the SQLite database DB\n"
     "(created when missing) in one transaction: C and M as TEXT, N and F as\n"
     "INTEGER or REAL, D as TEXT YYYY-MM-DD, L as INTEGER 0/1, and an index for\n"
     "each tag whose key is a plain field.\n"
     "  --table NAME     the SQLite table's name (default: the table's file name)\n"},
    {"import", "import CSV TABLE [--fields \"DEF ...\"] [--skip-bad]",
     "Appends the rows of a UTF-8 CSV file (first line: field names) to TABLE,\n"
     "keeping its index tags. A table nobody else has open takes a large import\n"
     "alone, many rows at a time, and rebuilds its tags at the end; else the rows\n"
     "go in one by one under the append lock. When TABLE does not exist it is\n"
     "created from the header with types found from the values, or with the\n"
     "definitions given. A row that does not fit is refused with its line\n"
     "number, and nothing of it is stored; the import stops there. Interrupted\n"
     "(Ctrl-C, kill), it stops after the rows it is writing, the table whole.\n"
     "  --fields \"DEF ...\"  definitions NAME,TYPE,LEN[,DEC] for a new table\n"
     "  --skip-bad          report bad rows and go on with the next\n"},
    {"create", "create [--version 0xNN | --dbase4] [--force] TABLE NAME,TYPE,LEN[,DEC] ...",
     "A new empty table (dBASE III unless it has memo fields). --codepage N\n"
     "records the code page in it.\n"
     "  --version 0xNN   the version byte\n"
     "  --dbase4         a dBASE IV table\n"
     "  --force          replace an existing table with its memo and index\n"},
    {"append", "append TABLE FIELD=VALUE ...", "Adds one record, under the append lock.\n"},
    {"replace", "replace TABLE RECNO FIELD=VALUE ...", "Changes fields of a record, under its record lock.\n"},
    {"delete", "delete TABLE RECNO", "Marks a record deleted, under its record lock.\n"},
    {"recall", "recall TABLE RECNO", "Undeletes a record, under its record lock.\n"},
    {"pack", "pack TABLE", "Removes the deleted records (nobody else may have the table open).\n"},
    {"zap", "zap TABLE --yes",
     "Removes every record, and their memos, keeping the fields and tags\n"
     "(nobody else may have the table open). Nothing happens without --yes.\n"},
    {"locate", "locate TABLE FIELD VALUE [--nocase] [--exact]",
     "The first record whose FIELD matches VALUE.\n"
     "  --nocase         ignore letter case\n"
     "  --exact          the whole field must match\n"},
    {"peek", "peek TABLE FIELD RECNO", "One field as stored (FIELD 0: the deletion flag).\n"},
    {"getmemo", "getmemo TABLE RECNO FIELD [FILE]",
     "The memo of one record: text as UTF-8, anything else as stored; to FILE\n"
     "or to standard output.\n"},
    {"setmemo", "setmemo TABLE RECNO FIELD FILE",
     "Stores FILE as the memo of one record: UTF-8 text in the table's code\n"
     "page, anything else as it stands.\n"},
    {"eval", "eval TABLE EXPR [RECNO]", "The value of a dBASE expression for each record, or for one.\n"},
    {"index", "index TABLE TAG,D,U,EXPR [FOR-EXPR] ...",
     "Builds the production index with these tags (D descending, U unique: T or\n"
     "F); a word that is no definition is the FOR condition of the one before.\n"},
    {"reindex", "reindex TABLE",
     "Rebuilds every tag of the production index from the definitions stored in\n"
     "the index file.\n"},
    {"tags", "tags TABLE", "The stored tag definitions.\n"},
    {"find", "find TABLE TAG KEY [--exact]", "The record found by KEY in the tag's order, or \"not found\".\n"},
    {"check", "check TABLE",
     "Verifies every tag against the records and reports an unfinished pack or\n"
     "a wrong header length: \"OK\", or one line per fault.\n"},
    {"repair", "repair TABLE [--dry-run]",
     "Mends what it can explain, a line per finding: a record count that\n"
     "disagrees with the file's size, a missing header terminator, memo\n"
     "pointers past the end of the memo file (set to none), a pack that was\n"
     "interrupted. Then rebuilds the tags. Data it cannot explain is left as it\n"
     "is and reported.\n"
     "  --dry-run        report, change nothing\n"},
    {"setcodepage", "setcodepage TABLE N",
     "Records code page N in the table's language driver byte (and in its .cpg\n"
     "file when it has one, or when dBASE has no byte for N). The text is not\n"
     "converted.\n"},
};

// Appended once, after all the synopses, by GeneralUsage. It begins with its own heading line and
// ends in a newline, so the usage text needs no separator before it and ends with a complete line.
const char kSharedOptions[] =
    "Options for every command:\n"
    "  --codepage N     the table's text is in code page N (437, 850, 852, 866,\n"
    "                   1250, 1251, 1252, UTF-8 or any single-byte page iconv\n"
    "                   knows); default: the table's .cpg file, else its language\n"
    "                   driver byte, else 1252\n"
    "  --oem            the same as --codepage 437\n"
    "  --ansi           the same as --codepage 1252\n"
    "  --lossy          store \"?\" for characters the code page lacks (else such\n"
    "                   text is refused)\n"
    "  --wait SECONDS   how long to wait for another program: a table it packs\n"
    "                   or indexes, its record, append or index lock (default 10)\n"
    "  --help           this text; after a command: that command's help\n";

}  // namespace

// A linear scan of the table, comparing the std::string with each entry's C string, so the match
// is exact and case-sensitive: "Export" or "export " finds nothing. The pointer returned refers
// into the static table and stays valid for the whole program.
const CommandHelp* FindCommandHelp(const std::string& name) {
  // Checked in table order, so with a repeated name the earlier entry wins.
  for (const CommandHelp& c : kCommands)
    if (name == c.name) return &c;
  // No entry has this name, which includes an empty name; the caller decides what to print
  // instead.
  return nullptr;
}

// Returns a new string on each call; nothing in the table is changed or cached.
std::string GeneralUsage() {
  // The first line shows the general form; OPTIONS here are the shared ones described at the end
  // of the text.
  std::string text = "usage: xbtool [OPTIONS] COMMAND TABLE ...\n";
  // Each synopsis gets its own line indented two spaces, for example "  count TABLE [FILTER]"; the
  // longer descriptions are left out, so the general usage stays one line per command.
  for (const CommandHelp& c : kCommands) text += std::string("  ") + c.synopsis + "\n";
  // The shared options come last, after every command's synopsis, in the same text.
  return text + kSharedOptions;
}

}  // namespace xbtool
