// The external sort yields the same item sequence through run files as
// an in-memory sort, so a build whose keys outgrow its memory writes the
// same tree, and that sequence is the tag's own order for every kind of
// key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/index/external_sort.h"
#include "engine/table/error_state.h"

namespace {

TEST(ExternalSort, RunsMergeIntoTheSameSequenceAsAnInMemorySort) {
  const uint32_t seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  for (const int n : {0, 1, 8189, 8190, 30000}) {
    for (const bool descending : {false, true}) {
      SCOPED_TRACE(std::to_string(n) + (descending ? " descending" : ""));
      const int key_length = 6;
      xb::KeyOrder order{xb::KeyType::kChar, descending, key_length};
      // Memory for 8,189 items, so the sizes around it go through runs.
      xb::ExternalSort sorter(order, key_length, 8189 * (16 + key_length));
      std::vector<std::pair<std::string, int32_t>> model;
      for (int i = 1; i <= n; ++i) {
        std::string key(key_length, 'a');
        for (char& c : key) c = static_cast<char>('a' + rng() % 3);  // many equal keys
        ASSERT_TRUE(sorter.Add(reinterpret_cast<const uint8_t*>(key.data()), i).ok());
        model.emplace_back(key, i);
      }
      ASSERT_TRUE(sorter.Finish().ok());
      EXPECT_EQ(sorter.runs() > 0, n > static_cast<int>(sorter.items_per_run()));
      std::sort(model.begin(), model.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return descending ? a.first > b.first : a.first < b.first;
        return a.second < b.second;
      });
      for (const auto& [key, recno] : model) {
        const uint8_t* got_key = nullptr;
        int32_t got_recno = 0;
        xb::Result<bool> more = sorter.Next(got_key, got_recno);
        ASSERT_TRUE(more.ok() && *more);
        ASSERT_EQ(std::string(reinterpret_cast<const char*>(got_key), key_length), key);
        ASSERT_EQ(got_recno, recno);
      }
      const uint8_t* k = nullptr;
      int32_t r = 0;
      xb::Result<bool> end = sorter.Next(k, r);
      EXPECT_TRUE(end.ok() && !*end);
    }
  }
}

// Keys the in-memory order cannot settle from their first bytes alone:
// character keys longer than 8 bytes that share their first 8 (or nearly
// all of a long key), numeric
// keys of every sign, size and precision, dates with -0 and the blank date;
// and keys it settles whole, where equal keys keep their records' order
// (one-letter keys, like a flag's, are nearly all equal).
// Each kind sorts in the order of the tag's own comparison, ascending and
// descending, in memory and through runs, its records added in order (as a
// build adds them) or not.
TEST(ExternalSort, EveryKeyKindSortsInItsComparisonsOrder) {
  const uint32_t seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  const double numbers[] = {0, -0.0, 1, -1, 0.5, -0.5, 10, 100, 99.99, 1e-7, -1e-7, 1e15, -1e15,
                            123456789012.5, 7, 70, 0.07, -70, -7.25, 3.14159265358979};
  auto random_key = [&](xb::KeyType type, int length) {
    std::vector<uint8_t> key(static_cast<size_t>(length));
    if (type == xb::KeyType::kChar && length > 16) {
      // Like a name in a long field: mostly the same bytes but for the
      // last three (many keys equal whole), else different anywhere.
      const bool padded = rng() % 4 != 0;
      for (int i = 0; i < length; ++i)
        key[i] = static_cast<uint8_t>(padded && i < length - 3 ? 'K' : 'a' + rng() % 2);
    } else if (type == xb::KeyType::kChar) {
      // Mostly the same first 8 bytes, so the rest decides.
      for (int i = 0; i < length; ++i)
        key[i] = static_cast<uint8_t>(i < 8 && rng() % 4 ? 'K' : 'a' + rng() % 4);
    } else if (type == xb::KeyType::kNumeric) {
      const double v = numbers[rng() % std::size(numbers)] *
                       (rng() % 3 == 0 ? 1 : static_cast<double>(rng() % 50));
      const xb::NumericKey k = xb::EncodeNumber(v, static_cast<int>(rng() % 3));
      std::copy(k.begin(), k.end(), key.begin());
    } else {
      const double days[] = {0, -0.0, 2451545, 2451546, -5, 1e100, 2460000.5};
      const auto k = xb::EncodeDate(days[rng() % std::size(days)]);
      std::copy(k.begin(), k.end(), key.begin());
    }
    return key;
  };
  const struct {
    xb::KeyType type;
    int length;
  } kinds[] = {{xb::KeyType::kChar, 12},
               {xb::KeyType::kChar, 50},  // equal far past the prefix, a partial last 8 bytes
               {xb::KeyType::kChar, 8},   // the whole key in the prefix
               {xb::KeyType::kChar, 1},   // five values: mostly equal keys
               {xb::KeyType::kNumeric, 12},
               {xb::KeyType::kDate, 8}};
  // Builds add their records in ascending order; other callers need not.
  std::vector<int32_t> shuffled(2000);
  std::iota(shuffled.begin(), shuffled.end(), 1);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  struct Case {
    xb::KeyType type;
    int length;
    bool descending;
    size_t memory;
    bool in_order;
  };
  std::vector<Case> cases;
  for (const auto& kind : kinds)
    for (const bool descending : {false, true})
      for (const size_t memory : {xb::kSortMemoryBytes, size_t{3000}})
        for (const bool in_order : {true, false})
          cases.push_back({kind.type, kind.length, descending, memory, in_order});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.type)) + (c.descending ? " descending" : "") +
                 (c.memory < xb::kSortMemoryBytes ? " through runs" : "") +
                 (c.in_order ? "" : " shuffled"));
    const xb::KeyOrder order{c.type, c.descending, c.length};
    xb::ExternalSort sorter(order, c.length, c.memory);
    std::vector<std::pair<std::vector<uint8_t>, int32_t>> model;
    for (size_t i = 0; i < shuffled.size(); ++i) {
      const int32_t recno = c.in_order ? static_cast<int32_t>(i + 1) : shuffled[i];
      model.emplace_back(random_key(c.type, c.length), recno);
      ASSERT_TRUE(sorter.Add(model.back().first.data(), recno).ok());
    }
    ASSERT_TRUE(sorter.Finish().ok());
    EXPECT_EQ(sorter.runs() > 0, c.memory < xb::kSortMemoryBytes);
    std::sort(model.begin(), model.end(), [&](const auto& a, const auto& b) {
      const int r = order.Compare(a.first.data(), b.first.data());
      return r != 0 ? r < 0 : a.second < b.second;
    });
    for (const auto& [key, recno] : model) {
      const uint8_t* got_key = nullptr;
      int32_t got_recno = 0;
      xb::Result<bool> more = sorter.Next(got_key, got_recno);
      ASSERT_TRUE(more.ok() && *more);
      ASSERT_EQ(got_recno, recno);
      ASSERT_EQ(std::vector<uint8_t>(got_key, got_key + c.length), key);
    }
  }
}

}  // namespace
