#pragma once
// Federal rate schedules of law years 1960 to 1986.
//
// Each table holds three schedules (single, joint, head of household) in the
// common layout of tables/rate_table.h: bracket tops in whole dollars, the
// last row of a schedule open (an effectively infinite top), marginal rates
// as fractions, and the tax at the bottom of each row's bracket. tab77 has no
// zero rows: ibeg and iend give the first and last row of each schedule and
// acctab is as long as toptab.
//
// The schedules are transcribed as (top, rate in percent) pairs; the open
// last row is written with its open top. Every table is assembled from them
// at compile time, and acctab is derived there exactly: the sum of rate times
// width of the rows below, in integers (rate in tenths of a percent, tops in
// whole dollars), then converted once. A joint schedule that is the single
// one with doubled tops, the schedules shifted by the zero bracket and the
// reordered 1979 table are derived from their sources, not transcribed twice.

#include <array>
#include <cstddef>
#include <span>

#include "core/arith.h"
#include "tables/rate_table.h"

namespace vorpel::pre87 {

// Precision in which a rate is stored: the single-precision value of its
// decimal fraction (0.14f, widened), or, for four rates of 1984, the double.
enum class Prec { single, dbl };
inline constexpr Prec dp = Prec::dbl;

// One bracket of a schedule: its top and its marginal rate in percent.
struct Bracket {
  double top;
  double pct;
  Prec prec = Prec::single;
};

// Open tops of the last rows.
inline constexpr double kOpen = kOpenTop;      // 1.0000000150474662e+29
inline constexpr double kOpen83m = S(9.99e28f);
inline constexpr double kOpen83 = S(9.99e31f);

namespace build {

// Rate in tenths of a percent; the transcribed percent must be a whole
// number of tenths.
constexpr long long tenths(double pct) {
  const long long t = static_cast<long long>(pct * 10 + 0.5);
  if (pct < 0 || static_cast<double>(t) != pct * 10) throw "rate is not a whole number of tenths";
  return t;
}

// The stored rate: float(t) / 1000 in single precision is the float nearest
// to the decimal fraction, exactly as the constant 0.14f; widened.
constexpr double rate(const Bracket& b) {
  const long long t = tenths(b.pct);
  if (b.prec == Prec::dbl) return static_cast<double>(t) / 1000.0;
  return static_cast<double>(static_cast<float>(t) / 1000.0f);
}

constexpr bool whole_dollars(double v) {
  return v >= 0 && v < 1e15 && static_cast<double>(static_cast<long long>(v)) == v;
}

// Assembles a table from the three schedules (index 0 single, 1 joint,
// 2 head of household), stored in the order given by `order`, each opened by
// a zero row where zero_rows is set. `unread` fills the acctab entries that
// stand for the tax at an open top (the zero rows after the first and the
// extra last entry).
template <int Rows>
constexpr RateTable<Rows> assemble(const char* name, std::array<std::span<const Bracket>, 3> sched,
                                   ScheduleOrder order, bool zero_rows, double unread) {
  std::array<RateRow, Rows> rows[3] = {};  // by nfile - 1
  for (int n = 1; n <= 3; ++n) {
    const std::span<const Bracket> s = sched[n - 1];
    if (s.empty() || static_cast<int>(s.size()) > Rows) throw "more rows than the table holds";
    long long acc = 0;   // tax at the bottom of the bracket, thousandths of a dollar
    long long below = 0; // top of the bracket below
    for (std::size_t i = 0; i < s.size(); ++i) {
      const Bracket& b = s[i];
      rows[n - 1][i] = {b.top, rate(b), static_cast<double>(acc) / 1000.0};
      if (i + 1 < s.size()) {
        if (!whole_dollars(b.top) || static_cast<long long>(b.top) <= below)
          throw "tops must be rising whole dollars";
        const long long top = static_cast<long long>(b.top);
        acc += tenths(b.pct) * (top - below);
        below = top;
        if (acc % 500 != 0) throw "tax below a bracket is not a whole half dollar";
      } else if (!(b.top >= 1e28)) {
        throw "the last row of a schedule must be open";
      }
    }
  }
  const auto in = [&](int n) { return std::span(rows[n - 1]).first(sched[n - 1].size()); };
  if (order == ScheduleOrder::single_joint_head)
    return RateTable<Rows>::from_rows(name, order, in(1), in(2), in(3), true, zero_rows, unread);
  return RateTable<Rows>::from_rows(name, order, in(2), in(3), in(1), true, zero_rows, unread);
}

// The schedule with every top doubled (the open top stays as it is).
template <std::size_t K>
constexpr std::array<Bracket, K> doubled(std::span<const Bracket, K> s) {
  std::array<Bracket, K> d{};
  for (std::size_t i = 0; i < K; ++i) {
    d[i] = s[i];
    if (i + 1 < K) d[i].top = 2 * s[i].top;
  }
  return d;
}

// The schedule applied to income including the zero-bracket amount zba: a
// 0 percent bracket up to zba, then every top raised by zba (the open top
// stays as it is).
template <std::size_t K>
constexpr std::array<Bracket, K + 1> with_zero_bracket(std::span<const Bracket, K> s,
                                                       double zba) {
  std::array<Bracket, K + 1> d{};
  d[0] = Bracket{zba, 0};
  for (std::size_t i = 0; i < K; ++i) {
    d[i + 1] = s[i];
    if (i + 1 < K) d[i + 1].top = s[i].top + zba;
  }
  return d;
}

}  // namespace build

// ---------------------------------------------------------------------------
// Law years 1960 to 1963.

inline constexpr Bracket tab62s[] = {
    {2000, 20},   {4000, 22},   {6000, 26},   {8000, 30},    {10000, 34},   {12000, 38},
    {14000, 43},  {16000, 47},  {18000, 50},  {20000, 53},   {22000, 56},   {26000, 59},
    {32000, 62},  {38000, 65},  {44000, 69},  {50000, 72},   {60000, 75},   {70000, 78},
    {80000, 81},  {90000, 84},  {100000, 87}, {150000, 89},  {200000, 90},  {kOpen, 91},
};
inline constexpr auto tab62m = build::doubled(std::span(tab62s));
inline constexpr Bracket tab62h[] = {
    {2000, 20},   {4000, 21},   {6000, 24},   {8000, 26},    {10000, 30},   {12000, 32},
    {14000, 36},  {16000, 39},  {18000, 42},  {20000, 43},   {22000, 47},   {24000, 49},
    {28000, 52},  {32000, 54},  {38000, 58},  {44000, 62},   {50000, 66},   {60000, 68},
    {70000, 71},  {80000, 74},  {90000, 76},  {100000, 80},  {150000, 83},  {200000, 87},
    {300000, 90}, {kOpen, 91},
};
inline constexpr auto tab62 =
    build::assemble<77>("tab62", {tab62s, tab62m, tab62h},
                        ScheduleOrder::single_joint_head, true, kOpen);

// ---------------------------------------------------------------------------
// Law year 1964.

inline constexpr Bracket tab64s[] = {
    {500, 16},     {1000, 16.5},  {1500, 17.5},  {2000, 18},    {4000, 20},    {6000, 23.5},
    {8000, 27},    {10000, 30.5}, {12000, 34},   {14000, 37.5}, {16000, 41},   {18000, 44.5},
    {20000, 47.5}, {22000, 50.5}, {26000, 53.5}, {32000, 56},   {38000, 58.5}, {44000, 61},
    {50000, 63.5}, {60000, 66},   {70000, 68.5}, {80000, 71},   {90000, 73.5}, {100000, 75},
    {200000, 76.5}, {kOpen, 77},
};
inline constexpr auto tab64m = build::doubled(std::span(tab64s));
inline constexpr Bracket tab64h[] = {
    {1000, 16},     {2000, 17.5},   {4000, 19},     {6000, 22},     {8000, 23},
    {10000, 27},    {12000, 29},    {14000, 32},    {16000, 34},    {18000, 37.5},
    {20000, 39},    {22000, 42.5},  {24000, 43.5},  {26000, 45.5},  {28000, 47},
    {32000, 48.5},  {36000, 51.5},  {38000, 53},    {40000, 54},    {44000, 56},
    {50000, 58.5},  {52000, 59.5},  {60000, 61},    {64000, 62},    {70000, 63.5},
    {76000, 65},    {80000, 66},    {88000, 67},    {90000, 69},    {100000, 69.5},
    {120000, 71},   {140000, 72.5}, {160000, 74},   {180000, 75},   {200000, 75.5},
    {kOpen, 77},
};
inline constexpr auto tab64 =
    build::assemble<91>("tab64", {tab64s, tab64m, tab64h},
                        ScheduleOrder::single_joint_head, true, kOpen);

// ---------------------------------------------------------------------------
// Law years 1965 to 1970.

inline constexpr Bracket tab70s[] = {
    {500, 14},    {1000, 15},   {1500, 16},   {2000, 17},   {4000, 19},   {6000, 22},
    {8000, 25},   {10000, 28},  {12000, 32},  {14000, 36},  {16000, 39},  {18000, 42},
    {20000, 45},  {22000, 48},  {26000, 50},  {32000, 53},  {38000, 55},  {44000, 58},
    {50000, 60},  {60000, 62},  {70000, 64},  {80000, 66},  {90000, 68},  {100000, 69},
    {kOpen, 70},
};
inline constexpr auto tab70m = build::doubled(std::span(tab70s));
inline constexpr Bracket tab70h[] = {
    {1000, 14},   {2000, 16},   {4000, 18},   {6000, 20},   {8000, 22},   {10000, 25},
    {12000, 27},  {14000, 31},  {16000, 32},  {18000, 35},  {20000, 36},  {22000, 40},
    {24000, 41},  {26000, 43},  {28000, 45},  {32000, 46},  {36000, 48},  {38000, 50},
    {40000, 52},  {44000, 53},  {50000, 55},  {52000, 56},  {64000, 58},  {70000, 59},
    {76000, 61},  {80000, 62},  {88000, 63},  {100000, 64}, {120000, 66}, {140000, 67},
    {160000, 68}, {180000, 69}, {kOpen, 70},
};
inline constexpr auto tab70 =
    build::assemble<86>("tab70", {tab70s, tab70m, tab70h},
                        ScheduleOrder::single_joint_head, true, kOpen);

// ---------------------------------------------------------------------------
// Law years 1971 to 1976; the joint schedule is that of 1965 to 1970.

inline constexpr Bracket tab74s[] = {
    {500, 14},    {1000, 15},   {1500, 16},   {2000, 17},   {4000, 19},   {6000, 21},
    {8000, 24},   {10000, 25},  {12000, 27},  {14000, 29},  {16000, 31},  {18000, 34},
    {20000, 36},  {22000, 38},  {26000, 40},  {32000, 45},  {38000, 50},  {44000, 55},
    {50000, 60},  {60000, 62},  {70000, 64},  {80000, 66},  {90000, 68},  {100000, 69},
    {kOpen, 70},
};
inline constexpr auto& tab74m = tab70m;
inline constexpr Bracket tab74h[] = {
    {1000, 14},   {2000, 16},   {4000, 18},   {6000, 19},   {8000, 22},   {10000, 23},
    {12000, 25},  {14000, 27},  {16000, 28},  {18000, 31},  {20000, 32},  {22000, 35},
    {24000, 36},  {26000, 38},  {28000, 41},  {32000, 42},  {36000, 45},  {38000, 48},
    {40000, 51},  {44000, 52},  {50000, 55},  {52000, 56},  {64000, 58},  {70000, 59},
    {76000, 61},  {80000, 62},  {88000, 63},  {100000, 64}, {120000, 66}, {140000, 67},
    {160000, 68}, {180000, 69}, {kOpen, 70},
};
inline constexpr auto tab74 =
    build::assemble<86>("tab74", {tab74s, tab74m, tab74h},
                        ScheduleOrder::single_joint_head, true, kOpen);

// Law years 1977 and 1978, applied to taxable income without the
// zero-bracket amount: the schedules of 1971 to 1976 without zero rows.
inline constexpr auto tab77 =
    build::assemble<83>("tab77", {tab74s, tab74m, tab74h},
                        ScheduleOrder::single_joint_head, false, 0);

// The 1977-1978 schedules applied to income including the zero-bracket
// amount (2200 single and head of household, 3200 joint).
inline constexpr auto l6077s = build::with_zero_bracket(std::span(tab74s), 2200);
inline constexpr auto l6077m = build::with_zero_bracket(std::span(tab74m), 3200);
inline constexpr auto l6077h = build::with_zero_bracket(std::span(tab74h), 2200);
inline constexpr auto l6077 =
    build::assemble<89>("l6077", {l6077s, l6077m, l6077h},
                        ScheduleOrder::single_joint_head, true, kOpen);

// ---------------------------------------------------------------------------
// Law years 1979 to 1981, applied to income including the zero-bracket
// amount. Stored joint, head of household, single.

inline constexpr Bracket tab79s[] = {
    {2300, 0},    {3400, 14},   {4400, 16},   {6500, 18},   {8500, 19},   {10800, 21},
    {12900, 24},  {15000, 26},  {18200, 30},  {23500, 34},  {28800, 39},  {34100, 44},
    {41500, 49},  {55300, 55},  {81800, 63},  {108300, 68}, {kOpen, 70},
};
inline constexpr Bracket tab79m[] = {
    {3400, 0},     {5500, 14},    {7600, 16},    {11900, 18},   {16000, 21},   {20200, 24},
    {24600, 28},   {29900, 32},   {35200, 37},   {45800, 43},   {60000, 49},   {85600, 54},
    {109400, 59},  {162400, 64},  {215400, 68},  {kOpen, 70},
};
inline constexpr Bracket tab79h[] = {
    {2300, 0},     {4400, 14},    {6500, 16},    {8700, 18},    {11800, 22},   {15000, 24},
    {18200, 26},   {23500, 31},   {28800, 36},   {34100, 42},   {44700, 46},   {60600, 54},
    {81800, 59},   {108300, 63},  {161300, 68},  {kOpen, 70},
};
inline constexpr auto tab79 =
    build::assemble<52>("tab79", {tab79s, tab79m, tab79h},
                        ScheduleOrder::joint_head_single, true, kOpen);

// The same schedules stored single, joint, head of household.
inline constexpr auto l6079 =
    build::assemble<52>("l6079", {tab79s, tab79m, tab79h},
                        ScheduleOrder::single_joint_head, true, kOpen);

// ---------------------------------------------------------------------------
// Law year 1982. Stored joint, head of household, single.

inline constexpr Bracket tab82s[] = {
    {2300, 0},    {3400, 12},   {4400, 14},   {6500, 16},   {8500, 17},   {10800, 19},
    {12900, 22},  {15000, 23},  {18200, 27},  {23500, 31},  {28800, 35},  {34100, 40},
    {41500, 44},  {kOpen, 50},
};
inline constexpr Bracket tab82m[] = {
    {3400, 0},    {5500, 12},   {7600, 14},   {11900, 16},  {16000, 19},  {20200, 22},
    {24600, 25},  {29900, 29},  {35200, 33},  {45800, 39},  {60000, 44},  {85600, 49},
    {kOpen, 50},
};
inline constexpr Bracket tab82h[] = {
    {2300, 0},    {4400, 12},   {6500, 14},   {8700, 16},   {11800, 20},  {15000, 22},
    {18200, 23},  {23500, 28},  {28800, 32},  {34100, 38},  {44700, 41},  {60600, 49},
    {kOpen, 50},
};
inline constexpr auto tab82 =
    build::assemble<43>("tab82", {tab82s, tab82m, tab82h},
                        ScheduleOrder::joint_head_single, true, kOpen);

// ---------------------------------------------------------------------------
// Law year 1983. Stored joint, head of household, single; the open tops are
// 9.99e28 (joint) and 9.99e31 (the others), single precision.

inline constexpr Bracket tab83s[] = {
    {2300, 0},    {3400, 11},   {4400, 13},   {6500, 15},   {8500, 15},   {10800, 17},
    {12900, 19},  {15000, 21},  {18200, 24},  {23500, 28},  {28800, 32},  {34100, 36},
    {41500, 40},  {55300, 45},  {kOpen83, 50},
};
inline constexpr Bracket tab83m[] = {
    {3400, 0},    {5500, 11},   {7600, 13},   {11900, 15},  {16000, 17},  {20200, 19},
    {24600, 23},  {29900, 26},  {35200, 30},  {45800, 35},  {60000, 40},  {85600, 44},
    {109400, 48}, {kOpen83m, 50},
};
inline constexpr Bracket tab83h[] = {
    {2300, 0},    {4400, 11},   {6500, 13},   {8700, 15},   {11800, 18},  {15000, 19},
    {18200, 21},  {23500, 25},  {28800, 29},  {34100, 34},  {44700, 37},  {60600, 44},
    {81800, 48},  {kOpen83, 50},
};
inline constexpr auto tab83 =
    build::assemble<46>("tab83", {tab83s, tab83m, tab83h},
                        ScheduleOrder::joint_head_single, true, kOpen83);

// ---------------------------------------------------------------------------
// Law years 1984 to 1986 (tops and accumulated tax are scaled by the index
// factor of the law year when looked up). Stored joint, head of household,
// single. The joint rates 11, 12, 14 and 16 percent are double precision.

inline constexpr Bracket tab84s[] = {
    {2300, 0},    {3400, 11},   {4400, 12},   {6500, 14},   {8500, 15},   {10800, 16},
    {12900, 18},  {15000, 20},  {18200, 23},  {23500, 26},  {28800, 30},  {34100, 34},
    {41500, 38},  {55300, 42},  {81800, 48},  {kOpen, 50},
};
inline constexpr Bracket tab84m[] = {
    {3400, 0},       {5500, 11, dp},  {7600, 12, dp},  {11900, 14, dp}, {16000, 16, dp},
    {20200, 18},     {24600, 22},     {29900, 25},     {35200, 28},     {45800, 33},
    {60000, 38},     {85600, 42},     {109400, 45},    {162400, 49},    {kOpen, 50},
};
inline constexpr Bracket tab84h[] = {
    {2300, 0},    {4400, 11},   {6500, 12},   {8700, 14},   {11800, 17},  {15000, 18},
    {18200, 20},  {23500, 24},  {28800, 28},  {34100, 32},  {44700, 35},  {60600, 42},
    {81800, 45},  {108300, 48}, {kOpen, 50},
};
inline constexpr auto tab84 =
    build::assemble<49>("tab84", {tab84s, tab84m, tab84h},
                        ScheduleOrder::joint_head_single, true, kOpen);

// The first rows of every schedule, as the law states them.
static_assert(tab62.ibeg(1) == 1 && tab62.ibeg(2) == 26 && tab62.ibeg(3) == 51);
static_assert(tab64.ibeg(1) == 1 && tab64.ibeg(2) == 28 && tab64.ibeg(3) == 55);
static_assert(tab70.ibeg(1) == 1 && tab70.ibeg(2) == 27 && tab70.ibeg(3) == 53);
static_assert(tab74.ibeg(1) == 1 && tab74.ibeg(2) == 27 && tab74.ibeg(3) == 53);
static_assert(tab77.ibeg(1) == 1 && tab77.ibeg(2) == 26 && tab77.ibeg(3) == 51);
static_assert(tab77.iend(1) == 25 && tab77.iend(2) == 50 && tab77.iend(3) == 83);
static_assert(l6077.ibeg(1) == 1 && l6077.ibeg(2) == 28 && l6077.ibeg(3) == 55);
static_assert(tab79.ibeg(1) == 35 && tab79.ibeg(2) == 1 && tab79.ibeg(3) == 18);
static_assert(l6079.ibeg(1) == 1 && l6079.ibeg(2) == 19 && l6079.ibeg(3) == 36);
static_assert(tab82.ibeg(1) == 29 && tab82.ibeg(2) == 1 && tab82.ibeg(3) == 15);
static_assert(tab83.ibeg(1) == 31 && tab83.ibeg(2) == 1 && tab83.ibeg(3) == 16);
static_assert(tab84.ibeg(1) == 33 && tab84.ibeg(2) == 1 && tab84.ibeg(3) == 17);

}  // namespace vorpel::pre87
