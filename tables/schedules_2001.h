#pragma once
// Federal rate schedules of the law years 2001 to 2022, and the two gain
// thresholds that go with them: the top of the 15-percent bracket (from 2018
// the top of the zero-percent gain bracket) and the start of the 20-percent
// gain bracket.
#include <array>
#include <cstddef>

#include "core/arith.h"
#include "core/year_table.h"

namespace vorpel {

// A rate-schedule table in the common layout: the three schedules one after
// another, joint, head of household, single. Each schedule opens with a zero
// row (top 0, rate 0); each later row holds the top of a bracket and the rate
// (a fraction) of the income above the previous top up to and including this
// one; the last row's top is the open top 1e29s. Rows are numbered from 1
// ([0] is unused); ibeg[n] is the zero row of schedule n: 1 single, 2 joint,
// 3 head of household ([0] unused).
struct RateTable01 {
  static constexpr int kRows = 24;
  static constexpr double open_top = S(1e29f);

  std::array<double, kRows + 1> toptab{};
  std::array<double, kRows + 1> tmrtab{};
  std::array<int, 4> ibeg{};
  int nmax = 0;  // rows in use: 21 (six brackets a schedule) or 24 (seven)
};

// One table from one line of the law's list: the rates of the brackets in
// percent, lowest first (the same in the three schedules; percent / 100 is
// the double nearest each decimal fraction), and the tops of the brackets of
// the joint, head-of-household and single schedules, the open last one left
// out. A short or unordered list of tops does not compile.
template <std::size_t N>
consteval RateTable01 rate_table01(const double (&pct)[N], const double (&joint)[N - 1],
                                   const double (&hoh)[N - 1], const double (&single)[N - 1]) {
  static_assert(N >= 2 && 3 * (N + 1) <= RateTable01::kRows);
  constexpr int k = static_cast<int>(N) + 1;  // rows per schedule, zero row included
  RateTable01 t;
  int row = 1;
  for (const double* tops : {joint, hoh, single}) {
    t.toptab[row] = 0;
    t.tmrtab[row] = 0;
    ++row;
    for (std::size_t i = 0; i < N; ++i, ++row) {
      if (i + 1 < N) {
        if (tops[i] <= (i == 0 ? 0 : tops[i - 1])) throw "bracket tops must rise from above 0";
        t.toptab[row] = tops[i];
      } else {
        t.toptab[row] = RateTable01::open_top;
      }
      t.tmrtab[row] = pct[i] / 100;
    }
  }
  t.ibeg = {0, 2 * k + 1, 1, k + 1};
  t.nmax = 3 * k;
  return t;
}

// One table per law year: rates in percent; tops of the joint, head-of-
// household and single schedules.
inline constexpr RateTable01 tab01 = rate_table01(
    {10, 15, 27.5, 30.5, 35.5, 39.1},
    {12000, 45200, 109250, 166500, 297350},
    {10000, 36250, 93650, 151650, 297350},
    {6000, 27050, 65550, 136750, 297350});
inline constexpr RateTable01 tab02 = rate_table01(
    {10, 15, 27, 30, 35, 38.6},
    {12000, 46700, 112850, 171950, 307050},
    {10000, 37450, 96700, 156600, 307050},
    {6000, 27950, 67700, 141250, 307050});
inline constexpr RateTable01 tab03 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {14000, 56800, 114650, 174700, 311950},
    {10000, 38050, 98250, 159100, 311950},
    {7000, 28400, 68800, 143500, 311950});
inline constexpr RateTable01 tab04 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {14300, 58100, 117250, 178650, 319100},
    {10200, 38900, 100500, 162700, 319100},
    {7150, 29050, 70350, 146750, 319100});
inline constexpr RateTable01 tab05 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {14600, 59400, 119950, 182800, 326450},
    {10450, 39800, 102800, 166450, 326450},
    {7300, 29700, 71950, 150150, 326450});
inline constexpr RateTable01 tab06 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {15100, 61300, 123700, 188450, 336550},
    {10750, 41050, 106000, 171650, 336550},
    {7550, 30650, 74200, 154800, 336550});
inline constexpr RateTable01 tab07 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {15650, 63700, 128500, 195850, 349700},
    {11200, 42650, 110100, 178350, 349700},
    {7825, 31850, 77100, 160850, 349700});
inline constexpr RateTable01 tab08 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {16050, 65100, 131450, 200300, 357700},
    {11450, 43650, 112650, 182400, 357700},
    {8025, 32550, 78850, 164550, 357700});
inline constexpr RateTable01 tab09 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {16700, 67900, 137050, 208850, 372950},
    {11950, 45500, 117450, 190200, 372950},
    {8350, 33950, 82250, 171550, 372950});
inline constexpr RateTable01 tab10 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {16750, 68000, 137300, 209250, 373650},
    {11950, 45550, 117650, 190550, 373650},
    {8375, 34000, 82400, 171850, 373650});
inline constexpr RateTable01 tab11 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {17000, 69000, 139350, 212300, 379150},
    {12150, 46250, 119400, 193350, 379150},
    {8500, 34500, 83600, 174400, 379150});
inline constexpr RateTable01 tab12 = rate_table01(
    {10, 15, 25, 28, 33, 35},
    {17400, 70700, 142700, 217450, 388350},
    {12400, 47350, 122300, 198050, 388350},
    {8700, 35350, 85650, 178650, 388350});
inline constexpr RateTable01 tab13 = rate_table01(
    {10, 15, 25, 28, 33, 35, 39.6},
    {17850, 72500, 146400, 223050, 398350, 450000},
    {12750, 48600, 125450, 203150, 398350, 425000},
    {8925, 36250, 87850, 183250, 398350, 400000});
inline constexpr RateTable01 tab14 = rate_table01(
    {10, 15, 25, 28, 33, 35, 39.6},
    {18150, 73800, 148850, 226850, 405100, 457600},
    {12950, 49400, 127550, 206600, 405100, 432200},
    {9075, 36900, 89350, 186350, 405100, 406750});
inline constexpr RateTable01 tab15 = rate_table01(
    {10, 15, 25, 28, 33, 35, 39.6},
    {18450, 74900, 151200, 230450, 411500, 464850},
    {13150, 50200, 129600, 209850, 411500, 439000},
    {9225, 37450, 90750, 189300, 411500, 413200});
inline constexpr RateTable01 tab16 = rate_table01(
    {10, 15, 25, 28, 33, 35, 39.6},
    {18550, 75300, 151900, 231450, 413350, 466950},
    {13250, 50400, 130150, 210800, 413350, 441000},
    {9275, 37650, 91150, 190150, 413350, 415050});
inline constexpr RateTable01 tab17 = rate_table01(
    {10, 15, 25, 28, 33, 35, 39.6},
    {18650, 75900, 153100, 233350, 416700, 470700},
    {13350, 50800, 131200, 212500, 416700, 444550},
    {9325, 37950, 91900, 191650, 416700, 418400});
inline constexpr RateTable01 tab18 = rate_table01(
    {10, 12, 22, 24, 32, 35, 37},
    {19050, 77400, 165000, 315000, 400000, 600000},
    {13600, 51800, 82500, 157500, 200000, 500000},
    {9525, 38700, 82500, 157500, 200000, 500000});
inline constexpr RateTable01 tab19 = rate_table01(
    {10, 12, 22, 24, 32, 35, 37},
    {19400, 78950, 168400, 321450, 408200, 612350},
    {13850, 52850, 84200, 160700, 204100, 510300},
    {9700, 39475, 84200, 160725, 204100, 510300});
inline constexpr RateTable01 tab20 = rate_table01(
    {10, 12, 22, 24, 32, 35, 37},
    {19750, 80250, 171050, 326600, 414700, 622050},
    {14100, 53700, 85500, 163300, 207350, 518400},
    {9875, 40125, 85525, 163300, 207350, 518400});
inline constexpr RateTable01 tab21 = rate_table01(
    {10, 12, 22, 24, 32, 35, 37},
    {19900, 81050, 172750, 329850, 418850, 628300},
    {14200, 54200, 86350, 164900, 209400, 523600},
    {9950, 40525, 86375, 164925, 209425, 523600});
inline constexpr RateTable01 tab22 = rate_table01(
    {10, 12, 22, 24, 32, 35, 37},
    {20550, 83550, 178150, 340100, 431900, 647850},
    {14650, 55900, 89050, 170050, 215950, 539900},
    {10275, 41775, 89075, 170050, 215950, 539900});

// The table of each law year. A later year is 2022 carried by the price index.
inline constexpr YearTable<2001, 2022, RateTable01> tab01to22("tab01..tab22", {
    {2001, 2001, tab01}, {2002, 2002, tab02}, {2003, 2003, tab03}, {2004, 2004, tab04},
    {2005, 2005, tab05}, {2006, 2006, tab06}, {2007, 2007, tab07}, {2008, 2008, tab08},
    {2009, 2009, tab09}, {2010, 2010, tab10}, {2011, 2011, tab11}, {2012, 2012, tab12},
    {2013, 2013, tab13}, {2014, 2014, tab14}, {2015, 2015, tab15}, {2016, 2016, tab16},
    {2017, 2017, tab17}, {2018, 2018, tab18}, {2019, 2019, tab19}, {2020, 2020, tab20},
    {2021, 2021, tab21}, {2022, 2022, tab22},
});

// Gain thresholds by filer, in the column order single, head of household,
// joint (the joint amount serves separate returns divided by two). Up to 2017
// a threshold is a row of the working schedule; from 2018 an amount of its
// own, and 2022's amount serves later years carried by the price index.
struct FilerRows01 {
  int single, hoh, joint;
};
struct FilerAmounts01 {
  double single, hoh, joint;
};

// Top of the 15-percent bracket: the third row of each schedule.
inline constexpr YearTable<2001, 2017, FilerRows01> brac15_rows("brac15 rows", {
    {2001, 2012, {17, 10, 3}},
    {2013, 2017, {19, 11, 3}},
});
// From 2018: top of the zero-percent gain bracket.
inline constexpr YearTable<2018, 2022, FilerAmounts01> brac15_amounts("brac15", {
    {2018, 2018, {38600, 51700, 77200}},
    {2019, 2019, {39375, 52750, 78750}},
    {2020, 2020, {40000, 53600, 80000}},
    {2021, 2021, {40400, 54100, 80800}},
    {2022, 2022, {41675, 55800, 83350}},
});

// Start of the 20-percent gain bracket (from 2013): up to 2017 the top of the
// 35-percent bracket.
inline constexpr YearTable<2013, 2017, FilerRows01> topbrk_rows("topbrk rows", {
    {2013, 2017, {23, 15, 7}},
});
inline constexpr YearTable<2018, 2022, FilerAmounts01> topbrk_amounts("topbrk", {
    {2018, 2018, {425800, 452400, 479000}},
    {2019, 2019, {434550, 461700, 488850}},
    {2020, 2020, {441450, 469050, 496600}},
    {2021, 2021, {445850, 473750, 501600}},
    {2022, 2022, {459650, 488500, 517200}},
});

}  // namespace vorpel
