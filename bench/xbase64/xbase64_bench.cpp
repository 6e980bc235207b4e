// Quillpad's engine beside xbase64, the one xBase engine Debian packages,
// on the same notes-shaped workloads in the same run. Every round makes
// fresh tables for both; within a round each workload runs on one side and
// then on the other, the side going first alternating from round to round,
// so a change in the machine's load falls on both alike. The figures to
// read are the per-round ratios and their medians.
//
// Workloads (side.h): append without an index, record-order scan, scan
// reading each memo, building the five tags (beside std::sort of the same
// keys), random exact Find, append with the five tags, pack.
//
// Usage: xbase64_bench [--records N] [--rounds R] [--finds F]
//                      [--indexed-appends M] [--peer-skip LIST] [--dir DIR]
//   N records (10,000), R rounds (3), F finds (100,000), M appends with
//   the tags (all N). LIST names workloads xbase64 leaves out, from
//   append,scan,memo,build,find,tagged,pack: its index work takes hours
//   at a million records (find needs build, pack needs tagged, so leaving
//   out one leaves out the other).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/xbase64/side.h"

namespace {

using bench::Side;
using bench::Timed;

enum Workload {
  kAppendPlain,
  kScanRecords,
  kScanMemos,
  kBuildTags,
  kFinds,
  kAppendIndexed,
  kPack,
  kWorkloads
};
const char* const kShortNames[kWorkloads] = {"append", "scan",   "memo", "build",
                                             "find",   "tagged", "pack"};
const char* const kNames[kWorkloads] = {
    "append, no index",          "scan, record order", "scan reading each memo", "build 5 tags",
    "random exact Find (BOARD)", "append, 5 tags",     "pack, 10% deleted"};

struct Options {
  int records = 10000;
  int rounds = 3;
  int finds = 100000;
  int indexed_appends = -1;
  bool peer_skips[kWorkloads] = {};
  std::filesystem::path dir = std::filesystem::temp_directory_path();
};

double LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = -1;
  in >> load;
  return load;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Timed Run(Side& side, Workload w, const std::vector<bench::NoteRow>& rows,
          std::span<const bench::NoteRow> indexed_rows, const std::vector<std::string>& keys) {
  switch (w) {
    case kAppendPlain:
      return side.AppendPlain(rows);
    case kScanRecords:
      return side.ScanRecords();
    case kScanMemos:
      return side.ScanMemos();
    case kBuildTags:
      return side.BuildTags();
    case kFinds:
      return side.Finds(keys);
    case kAppendIndexed:
      return side.AppendIndexed(indexed_rows);
    case kPack:
      return side.Pack();
    default:
      return {};
  }
}

// Both sides must have gone through the same records and, where the check
// sum means the same on both (memo bytes, finds made, records left after
// pack), agreed on it.
void CompareSides(Workload w, const Timed& a, const Timed& b) {
  const bool same_check =
      w == kScanMemos || w == kFinds || w == kPack || w == kAppendPlain || w == kAppendIndexed;
  if (a.items != b.items || (same_check && a.check != b.check))
    std::printf("  ! %s: the sides disagree (%ld/%lld against %ld/%lld)\n", kNames[w], a.items,
                a.check, b.items, b.check);
}

struct Figures {
  std::vector<double> ours[kWorkloads], theirs[kWorkloads], ratio[kWorkloads];
  std::vector<double> sort, ours_over_sort, theirs_over_sort, load;
};

bool Round(int round, const Options& options, const std::vector<bench::NoteRow>& rows,
           Figures& figures) {
  const std::filesystem::path folder =
      options.dir / ("xbase64_bench_" + std::to_string(getpid()) + "_" + std::to_string(round));
  std::filesystem::create_directories(folder);
  std::unique_ptr<Side> ours = bench::MakeQuillpadSide(folder.string());
  std::unique_ptr<Side> theirs = bench::MakeXbase64Side(folder.string());
  const bool ours_first = round % 2 == 0;
  const size_t indexed = options.indexed_appends < 0
                             ? rows.size()
                             : std::min(rows.size(), static_cast<size_t>(options.indexed_appends));
  const std::span<const bench::NoteRow> indexed_rows(rows.data(), indexed);
  const std::vector<std::string> keys =
      bench::FindKeys(rows, options.finds, 1000u + static_cast<uint32_t>(round));

  const double load = LoadAverage();
  figures.load.push_back(load);
  std::printf("\nround %d (%s first), load average %.2f\n%-28s %10s %10s %9s\n", round + 1,
              ours_first ? "quillpad" : "xbase64", load, "workload", "quillpad s", "xbase64 s",
              "ratio");
  bool ok = true;
  for (int i = 0; i < kWorkloads && ok; ++i) {
    const Workload w = static_cast<Workload>(i);
    Side& first = ours_first ? *ours : *theirs;
    Side& second = ours_first ? *theirs : *ours;
    const bool peer = !options.peer_skips[w];
    auto run = [&](Side& side) {
      return &side == theirs.get() && !peer ? Timed{0, 0, 0}
                                            : Run(side, w, rows, indexed_rows, keys);
    };
    const Timed a = run(first);
    const Timed b = run(second);
    const Timed& q = ours_first ? a : b;
    const Timed& x = ours_first ? b : a;
    if (!q.ok() || !x.ok()) {
      ok = false;
      break;
    }
    figures.ours[w].push_back(q.seconds);
    if (peer) {
      CompareSides(w, q, x);
      figures.theirs[w].push_back(x.seconds);
      figures.ratio[w].push_back(x.seconds / q.seconds);
      std::printf("%-28s %10.4f %10.4f %8.2fx", kNames[w], q.seconds, x.seconds,
                  x.seconds / q.seconds);
    } else {
      std::printf("%-28s %10.4f %10s %9s", kNames[w], q.seconds, "-", "-");
    }
    if (w == kBuildTags) {
      const double sort = bench::SortFiveTagKeys(rows);
      figures.sort.push_back(sort);
      figures.ours_over_sort.push_back(q.seconds / sort);
      std::printf("   std::sort %.4f s: quillpad %.1fx", sort, q.seconds / sort);
      if (peer) {
        figures.theirs_over_sort.push_back(x.seconds / sort);
        std::printf(", xbase64 %.1fx", x.seconds / sort);
      }
      std::printf(" of it");
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  ours.reset();
  theirs.reset();
  std::filesystem::remove_all(folder);
  return ok;
}

void Summary(const Options& options, const Figures& f) {
  std::printf(
      "\n%d records, %zu rounds, load average %.2f to %.2f; medians (ratio: xbase64 time / "
      "quillpad time,\n"
      "median of the per-round ratios)\n%-28s %10s %10s %9s %12s\n",
      options.records, f.load.size(), *std::min_element(f.load.begin(), f.load.end()),
      *std::max_element(f.load.begin(), f.load.end()), "workload", "quillpad s", "xbase64 s",
      "ratio", "quillpad/s");
  for (int w = 0; w < kWorkloads; ++w) {
    if (f.ours[w].empty()) continue;
    const double ours = Median(f.ours[w]);
    const long items = w == kFinds       ? options.finds
                       : w == kBuildTags ? options.records * 5L
                       : w == kAppendIndexed && options.indexed_appends >= 0
                           ? std::min(options.records, options.indexed_appends)
                           : options.records;
    if (f.theirs[w].empty())
      std::printf("%-28s %10.4f %10s %9s %12.0f\n", kNames[w], ours, "-", "-", items / ours);
    else
      std::printf("%-28s %10.4f %10.4f %8.2fx %12.0f\n", kNames[w], ours, Median(f.theirs[w]),
                  Median(f.ratio[w]), items / ours);
  }
  if (!f.sort.empty()) {
    std::printf("std::sort of the 5 tags' keys %.4f s; build / sort: quillpad %.1fx",
                Median(f.sort), Median(f.ours_over_sort));
    if (!f.theirs_over_sort.empty()) std::printf(", xbase64 %.1fx", Median(f.theirs_over_sort));
    std::printf("\n");
  }
}

// "build,pack" -> skips; false for a name that is no workload.
bool SetSkips(const std::string& list, Options& options) {
  size_t at = 0;
  while (at <= list.size()) {
    const size_t end = std::min(list.find(',', at), list.size());
    const std::string name = list.substr(at, end - at);
    const auto* found = std::find(std::begin(kShortNames), std::end(kShortNames), name);
    if (found == std::end(kShortNames)) return false;
    options.peer_skips[found - std::begin(kShortNames)] = true;
    at = end + 1;
  }
  if (options.peer_skips[kBuildTags]) options.peer_skips[kFinds] = true;
  if (options.peer_skips[kAppendIndexed]) options.peer_skips[kPack] = true;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const bool more = i + 1 < argc;
    if (std::strcmp(argv[i], "--records") == 0 && more)
      options.records = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--rounds") == 0 && more)
      options.rounds = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--finds") == 0 && more)
      options.finds = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--indexed-appends") == 0 && more)
      options.indexed_appends = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--dir") == 0 && more)
      options.dir = argv[++i];
    else if (std::strcmp(argv[i], "--peer-skip") == 0 && more && SetSkips(argv[++i], options)) {
    } else {
      std::fprintf(stderr,
                   "usage: %s [--records N] [--rounds R] [--finds F] [--indexed-appends M] "
                   "[--peer-skip LIST] "
                   "[--dir DIR]\n",
                   argv[0]);
      return 2;
    }
  }
  if (options.records < 1 || options.rounds < 1) return 2;
  const std::vector<bench::NoteRow> rows = bench::MakeRows(options.records, 12345);
  Figures figures;
  for (int r = 0; r < options.rounds; ++r)
    if (!Round(r, options, rows, figures)) return 1;
  Summary(options, figures);
  return 0;
}
