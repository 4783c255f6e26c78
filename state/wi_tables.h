/*
 * Holds Wisconsin's constant data as compile-time values: two-way low-income deduction tables,
 * per-dependent increment rows and graduated rate schedules. Each two-way table keeps its income
 * bounds in row 0 and one row of amounts per dependent count, so the column is chosen by income
 * and the row by dependents. Rate schedules are Brackets of (top, rate in percent) pairs. The
 * 2009-2012 joint schedule is computed from the single one by four_thirds. The static_asserts stop
 * compilation if any table's bounds or tops fail to rise strictly, which the lookups that use
 * these tables depend on.
 */
#pragma once
// Wisconsin's constant tables: the low-income standard deduction tables of
// 1977-1985 and the rate schedules of every era.
#include <array>
#include <cstddef>

#include "core/arith.h"
#include "state/framework.h"

namespace vorpel::wisconsin {

// A two-way low-income table: row 0 the income bound of each column (rising,
// the last one open), then one row of amounts for each number of dependents
// from 0.
template <std::size_t M, std::size_t N>
using TwoWay = std::array<std::array<double, N>, M>;

// Every table's last bound or top is this open value, so each bound_rise or tops_rise check also
// needs it to be above the last finite bound before it.
inline constexpr double kOpen = kOpenTop;

// ------------------------------------------------ 1977-1978, 15% deduction

// Not married, nobody aged 65.
inline constexpr TwoWay<8, 11> kS077 = {{
    {3200, 3300, 3400, 3500, 3600, 5000, 6000, 7000, 8000, 8667, kOpen},
    {2600, 2500, 2200, 1900, 1550, 1300, 1300, 1300, 1300, 1300, -3000},
    {3200, 3300, 3000, 2700, 2350, 2100, 2000, 1900, 1800, 1700, -3000},
    {3200, 3300, 3400, 3500, 3150, 2900, 2700, 2500, 2300, 2100, -3000},
    {3200, 3300, 3400, 3500, 3600, 3700, 3400, 3100, 2800, 2500, -3000},
    {3200, 3300, 3400, 3500, 3600, 4500, 4100, 3700, 3300, 2900, -3000},
    {3200, 3300, 3400, 3500, 3600, 5000, 4800, 4300, 3800, 3300, -3000},
    {3200, 3300, 3400, 3500, 3600, 5000, 5500, 4900, 4300, 3700, -3000},
}};

// Not married, one aged 65.
inline constexpr TwoWay<5, 14> kS177 = {{
    {4200, 4300, 4400, 4500, 4600, 4700, 4800, 4900, 5000, 6000, 7000, 8000, 8667, kOpen},
    {3450, 3350, 3000, 2650, 2350, 2050, 1700, 1500, 1300, 1300, 1300, 1300, 1300, -3000},
    {4200, 4150, 3800, 3450, 3150, 2850, 2500, 2300, 2100, 2000, 1900, 1800, 1700, -3000},
    {4200, 4300, 4400, 4250, 3950, 3650, 3300, 3100, 2900, 2700, 2500, 2300, 2100, -3000},
    {4200, 4300, 4400, 4500, 4600, 4450, 4100, 3900, 3700, 3400, 3100, 2800, 2500, -3000},
}};

// Married, nobody aged 65.
inline constexpr TwoWay<9, 17> kM077 = {{
    {5200, 5300, 5400, 5500, 5600, 5700, 5800, 5900, 6000, 6100, 6200, 6300, 6400, 7000, 8000,
     8667, kOpen},
    {4000, 3900, 3600, 3300, 3000, 2750, 2500, 2300, 2100, 1900, 1700, 1550, 1350, 1300, 1300,
     1300, -3000},
    {4700, 5300, 3600, 4000, 3700, 3450, 3200, 3000, 2800, 2500, 2300, 2150, 1950, 1900, 1800,
     1700, -3000},
    {5200, 5300, 4300, 4700, 4400, 4150, 3900, 3700, 3500, 3100, 2900, 2750, 2550, 2500, 2300,
     2100, -3000},
    {5200, 5300, 5000, 5400, 5100, 4850, 4600, 4400, 4200, 3700, 3500, 3350, 3150, 3100, 2800,
     2500, -3000},
    {5200, 5300, 5400, 5500, 5600, 5550, 5300, 5100, 4900, 4300, 4100, 3950, 3750, 3700, 3300,
     2900, -3000},
    {5200, 5300, 5400, 5500, 5600, 5700, 5800, 5800, 5600, 4900, 4700, 4550, 4350, 4300, 3800,
     3300, -3000},
    {5200, 5300, 5400, 5500, 5600, 5700, 5800, 5900, 6000, 5500, 5300, 5150, 4950, 4900, 4300,
     3700, -3000},
    {5200, 5300, 5400, 5500, 5600, 5700, 5800, 5900, 6000, 6100, 5900, 5750, 5550, 5500, 4800,
     4100, -3000},
}};

// Married, one aged 65.
inline constexpr TwoWay<5, 21> kM177 = {{
    {6200, 6300, 6400, 6500, 6600, 6700, 6800, 6900, 7000, 7100, 7200,
     7300, 7400, 7500, 7600, 7700, 7800, 7900, 8000, 8677, kOpen},
    {4800, 4750, 4450, 4150, 3850, 3600, 3350, 3150, 2950, 2800, 2600,
     2450, 2250, 2100, 1950, 1750, 1600, 1450, 1300, 1300, -3000},
    {5400, 5350, 5050, 4750, 4450, 4200, 3950, 3750, 3550, 3300, 3100,
     2950, 2750, 2600, 2450, 2250, 2100, 1950, 1800, 1700, -3000},
    {6000, 5950, 5650, 5350, 5050, 4800, 4550, 4350, 4150, 3800, 3600,
     3450, 3250, 3100, 2950, 2750, 2600, 2450, 2300, 2100, -3000},
    {6200, 6300, 6250, 5950, 5650, 5400, 5150, 4950, 4750, 4300, 4100,
     3950, 3750, 3600, 3450, 3250, 3100, 2950, 2800, 2500, -3000},
}};

// Married, both aged 65.
inline constexpr TwoWay<9, 17> kM277 = {{
    {7300, 7500, 7700, 7900, 8100, 8300, 8500, 8700, 8800, 8900, 9000, 9100, 9300, 9400, 9500,
     9670, kOpen},
    {5600, 4950, 4450, 4050, 3650, 3300, 2950, 2600, 2450, 2300, 2150, 2000, 1800, 1700, 1550,
     1450, -3000},
    {6100, 5450, 4950, 4550, 4050, 3700, 3350, 3000, 2850, 2700, 2550, 2300, 2100, 2000, 1850,
     1750, -3000},
    {6600, 5950, 5450, 5050, 4450, 4100, 3750, 3400, 3250, 3100, 2950, 2600, 2400, 2300, 2150,
     2050, -3000},
    {7100, 6450, 5950, 5550, 4850, 4500, 4150, 3800, 3650, 3500, 3350, 2900, 2700, 2600, 2450,
     2350, -3000},
    {7300, 6950, 6450, 6050, 5250, 4900, 4550, 4200, 4050, 3900, 3750, 3200, 3000, 2900, 2750,
     2650, -3000},
    {7300, 7450, 6950, 6550, 5650, 5300, 4950, 4600, 4450, 4300, 4150, 3500, 3300, 3200, 3050,
     2950, -3000},
    {7300, 7500, 7450, 7050, 6050, 5700, 5350, 5000, 4850, 4700, 4550, 3800, 3600, 3500, 3350,
     3250, -3000},
    {7300, 7500, 7700, 7550, 6450, 6100, 5750, 5400, 5250, 5100, 4950, 4100, 3900, 3800, 3650,
     3550, -3000},
}};

// ------------------------------------------------- 1979-1985, tables alone

inline constexpr TwoWay<3, 10> kS079 = {{
    {3200, 3300, 5000, 6000, 7000, 8000, 9000, 11000, 12000, kOpen},
    {2600, 2500, 2300, 2300, 2300, 2300, 2300, 2300, 2300, 2300},
    {3400, 3300, 3100, 3000, 2900, 2800, 2700, 2500, 2400, 2300},
}};

// Like kS079, each 1979-1985 table has two amount rows, for 0 and 1 dependent. Its last column
// holds a finite amount, not the -3000 that closes the 1977 tables.
inline constexpr TwoWay<3, 14> kS179 = {{
    {4200, 4300, 4400, 4500, 4600, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, kOpen},
    {3450, 3350, 3000, 2650, 2350, 2300, 2300, 2300, 2300, 2300, 2300, 2300, 2300, 2300},
    {4250, 4150, 3800, 3450, 3150, 3100, 3000, 2900, 2800, 2700, 2600, 2500, 2400, 2300},
}};

// From the 6000 column on, the 0-dependent row stays at 3400, and the 1-dependent row falls by 100
// per column down to 3400.
inline constexpr TwoWay<3, 12> kM079 = {{
    {5000, 5200, 5300, 5400, 6000, 7000, 8000, 9000, 10000, 11000, 12000, kOpen},
    {4000, 4000, 3900, 3600, 3400, 3400, 3400, 3400, 3400, 3400, 3400, 3400},
    {4800, 4700, 4600, 4300, 4100, 4000, 3900, 3800, 3700, 3600, 3500, 3400},
}};

// Row 1 holds 4800 for the first three columns, then falls by about 300 per column until it levels
// off at 3400.
inline constexpr TwoWay<3, 15> kM179 = {{
    {5000, 6000, 6200, 6300, 6400, 6500, 6600, 6700, 7000, 8000, 9000, 10000, 11000, 12000,
     kOpen},
    {4800, 4800, 4800, 4750, 4450, 4150, 3850, 3600, 3400, 3400, 3400, 3400, 3400, 3400, 3400},
    {5600, 5500, 5400, 5350, 5050, 4750, 4450, 4200, 4000, 3900, 3800, 3700, 3600, 3500, 3400},
}};

// Has 19 columns, the most of the 1979 tables. Both amount rows still reach 3400 at the open
// column.
inline constexpr TwoWay<3, 19> kM279 = {{
    {5000, 6000, 7000, 7200, 7300, 7400, 7500, 7600, 7700, 7800, 7900, 8000, 8100, 8200, 9000,
     10000, 11000, 12000, kOpen},
    {5700, 5700, 5700, 5700, 5600, 5300, 4950, 4650, 4450, 4200, 4050, 3850, 3650, 3450, 3400,
     3400, 3400, 3400, 3400},
    {6500, 6400, 6300, 6200, 6100, 5800, 5450, 5150, 4950, 4700, 4500, 4350, 4050, 3850, 3800,
     3700, 3600, 3500, 3400},
}};

// The income bounds of a low-income table (row 0) rise.
template <std::size_t M, std::size_t N>
constexpr bool bounds_rise(const TwoWay<M, N>& t) {
  // Starts at 1 so each bound is compared with the one before it. A table with a single column
  // skips the loop and passes.
  for (std::size_t j = 1; j < N; ++j) {
    // The comparison is strict, so two equal neighbouring bounds (say 5000, 5000) make the check
    // fail. The check also fails if either value is NaN.
    if (!(t[0][j - 1] < t[0][j])) return false;
  }
  // Reached only when every neighbouring pair rises.
  return true;
}
// Checked at compile time, so a mistyped bound in any 1977 table (for example 8667 entered as 8000
// after an 8000) stops the build.
static_assert(bounds_rise(kS077) && bounds_rise(kS177) && bounds_rise(kM077) &&
              bounds_rise(kM177) && bounds_rise(kM277));
// The same check for the five 1979-1985 tables, each of which has only three rows.
static_assert(bounds_rise(kS079) && bounds_rise(kS179) && bounds_rise(kM079) &&
              bounds_rise(kM179) && bounds_rise(kM279));

// The increment per dependent beyond the last row of a low-income table,
// interpolated by income: (threshold, amount).
inline constexpr Row kDept77[] = {{5000, 800}, {6000, 700}, {7000, 600}, {8000, 500},
                                  {9000, 400}, {9669, 300}, {kOpen, 0}};
// Starts at 800 and steps down 100 per 1000 of income to 100 at 12000, then 0 in the open row. The
// 1977 row instead ends at 9669.
inline constexpr Row kDept79[] = {{5000, 800},  {6000, 700},  {7000, 600},
                                  {8000, 500},  {9000, 400},  {10000, 300},
                                  {11000, 200}, {12000, 100}, {kOpen, 0}};
// Checks both increment rows at compile time with thresholds_rise, as the two-way tables are
// checked with bounds_rise.
static_assert(thresholds_rise(kDept77) && thresholds_rise(kDept79));

// ---------------------------------------------------------- rate schedules

inline constexpr Brackets kTab77{{
    {1000, 3.1},  {2000, 3.4},  {3000, 3.6},  {4000, 4.8},   {5000, 5.4},
    {6000, 5.9},  {7000, 6.5},  {8000, 7.6},  {9000, 8.2},   {10000, 8.8},
    {11000, 9.3}, {12000, 9.9}, {13000, 10.5}, {14000, 11.1}, {kOpen, 11.4},
}};

// 1979-1985: the tops are indexed by a year factor.
inline constexpr Brackets kTab79{{{3000, 3.4},  {6000, 5.2},  {9000, 7},   {12000, 8.2},
                                  {15000, 8.7}, {20000, 9.1}, {40000, 9.5}, {kOpen, 10}}};

// 1986: joint, married filing separately, every other status.
inline constexpr Brackets kTabj86{{{10000, 5}, {20000, 6.6}, {40000, 7.5}, {kOpen, 7.9}}};
// Every top is half the joint top in kTabj86 (5000 against 10000), and the rates are the same.
inline constexpr Brackets kTabp86{{{5000, 5}, {10000, 6.6}, {20000, 7.5}, {kOpen, 7.9}}};
// Every top is three quarters of the joint top: 7500, 15000 and 30000 against 10000, 20000 and
// 40000.
inline constexpr Brackets kTabs86{{{7500, 5}, {15000, 6.6}, {30000, 7.5}, {kOpen, 7.9}}};

// 1987-1997.
inline constexpr Brackets kTabj87{{{10000, 4.9}, {20000, 6.55}, {kOpen, 6.93}}};
// Half the joint tops of kTabj87, at the same three rates.
inline constexpr Brackets kTabp87{{{5000, 4.9}, {10000, 6.55}, {kOpen, 6.93}}};
// Three quarters of the joint tops of kTabj87.
inline constexpr Brackets kTabs87{{{7500, 4.9}, {15000, 6.55}, {kOpen, 6.93}}};

// 1998-1999.
inline constexpr Brackets kTabj98{{{10000, 4.77}, {20000, 6.37}, {kOpen, 6.77}}};
// Half the joint tops of kTabj98.
inline constexpr Brackets kTabp98{{{5000, 4.77}, {10000, 6.37}, {kOpen, 6.77}}};
// Three quarters of the joint tops of kTabj98.
inline constexpr Brackets kTabs98{{{7500, 4.77}, {15000, 6.37}, {kOpen, 6.77}}};

// 2000: joint, married filing separately, single and head of household.
inline constexpr Brackets kTab00j{{
    {5000, 4.73}, {11000, 4.85}, {21000, 6.35}, {155851, 6.55}, {kOpen, 6.75}}};
// 77925.5 is half of the joint fourth top, 155851. It is the only top here that is not a whole
// dollar.
inline constexpr Brackets kTab00n{{
    {5000, 4.73}, {6000, 5.9}, {11000, 6.35}, {77925.5, 6.55}, {kOpen, 6.75}}};
// The middle brackets differ from the joint ones in both tops and rates: 8000 at 4.9 percent in
// place of 11000 at 4.85.
inline constexpr Brackets kTab00s{{
    {5000, 4.73}, {8000, 4.9}, {16000, 6.35}, {116891, 6.55}, {kOpen, 6.75}}};

// 2001-2004.
inline constexpr Brackets kTab01j{{
    {10000, 4.6}, {11000, 5.1}, {22000, 6.2}, {155100, 6.5}, {kOpen, 6.75}}};
// 77550 is half of kTab01j's fourth top, 155100.
inline constexpr Brackets kTab01n{{
    {5000, 4.6}, {6000, 5.7}, {11000, 6.2}, {77550, 6.5}, {kOpen, 6.75}}};
inline constexpr Brackets kTab01s{{{8000, 4.6}, {16000, 6.2}, {116330, 6.5}, {kOpen, 6.75}}};

// 2005-2021: single (also head of household) and joint; separate filers pay
// half the joint tax on twice their income.
inline constexpr Brackets kTab05s{{{8000, 4.6}, {18000, 6.15}, {132580, 6.5}, {kOpen, 6.75}}};
// The third top, 176770, is kTab05s's 132580 times four thirds (176773.33) rounded down to ten.
// The first top does not follow that rule: 8000 times four thirds is not 12000.
inline constexpr Brackets kTab05j{{{12000, 4.6}, {24000, 6.15}, {176770, 6.5}, {kOpen, 6.75}}};
inline constexpr Brackets kTab06s{{{9000, 4.6}, {19000, 6.15}, {137410, 6.5}, {kOpen, 6.75}}};
inline constexpr Brackets kTab06j{{{12000, 4.6}, {24000, 6.15}, {183210, 6.5}, {kOpen, 6.75}}};
// Adds a first bracket to 1000 at 4.4 percent, plus a 5.3 percent bracket from 9000 to 11000.
inline constexpr Brackets kTab07s{{{1000, 4.4},  {9000, 4.6},    {11000, 5.3},
                                   {19000, 6.15}, {142650, 6.5}, {kOpen, 6.75}}};
inline constexpr Brackets kTab07j{{{1000, 4.4},  {12000, 4.6},   {13000, 5.3},
                                   {25000, 6.15}, {190210, 6.5}, {kOpen, 6.75}}};
// Keeps the 4.4 percent first bracket but drops the 5.3 percent one.
inline constexpr Brackets kTab08s{{
    {1000, 4.4}, {10000, 4.6}, {19000, 6.15}, {145460, 6.5}, {kOpen, 6.75}}};
inline constexpr Brackets kTab08j{{
    {1000, 4.4}, {13000, 4.6}, {27000, 6.15}, {193950, 6.5}, {kOpen, 6.75}}};
// Has exactly five rows, which four_thirds requires, including a 7.75 percent bracket above
// 225000.
inline constexpr Brackets kTab09s{{
    {10220, 4.6}, {20440, 6.15}, {153280, 6.5}, {225000, 6.75}, {kOpen, 7.75}}};

// 2009-2012 joint: every top four thirds of the single one, rounded down to
// ten dollars (13620, 27250, 204370, 300000).
constexpr std::array<Row, 5> four_thirds(const std::array<Row, 5>& single) {
  // Zero-initialised, then every element is overwritten in the loop.
  std::array<Row, 5> joint{};
  // The count is fixed at 5 to match the array type, so only a five-row schedule can be passed.
  for (std::size_t i = 0; i < 5; ++i) {
    double top = single[i].bound;
    // The open top is kept, and each finite top is scaled. For 10220: times 4/3 gives 13626.67,
    // divided by 10 gives 1362.67, and the cast truncates that to 1362, which gives 13620. The
    // cast truncates toward zero, which is rounding down for positive tops.
    if (top != kOpen) top = static_cast<long long>(top * 4 / 3 / 10) * 10.0;
    // Only the tops change; each rate is copied unchanged.
    joint[i] = {top, single[i].value};
  }
  return joint;
}
// Built at compile time from kTab09s, so editing a single top also moves the matching joint top.
inline constexpr Brackets kTab09j{four_thirds(kTab09s.rows())};
// Pins the four derived tops. 225000 times 4/3 is exactly 300000, so no rounding happens there.
static_assert(kTab09j.rows()[0].bound == 13620 && kTab09j.rows()[1].bound == 27250 &&
              kTab09j.rows()[2].bound == 204370 && kTab09j.rows()[3].bound == 300000);

inline constexpr Brackets kTab13s{{{10750, 4.4}, {21490, 5.84}, {236600, 6.27}, {kOpen, 7.65}}};
// Each finite top is kTab13s's top taken by the four_thirds rule, though written out: 21490 gives
// 28653.33, rounded down to 28650.
inline constexpr Brackets kTab13j{{{14330, 4.4}, {28650, 5.84}, {315460, 6.27}, {kOpen, 7.65}}};
// 2014-2018: both tables indexed by a year factor.
inline constexpr Brackets kTab14s{{{10910, 4}, {21820, 5.84}, {240190, 6.27}, {kOpen, 7.65}}};
// Also matches four thirds of kTab14s rounded down to ten: 240190 gives 320253.33, rounded down to
// 320250.
inline constexpr Brackets kTab14j{{{14540, 4}, {29090, 5.84}, {320250, 6.27}, {kOpen, 7.65}}};
// Lowers the first two rates to 3.86 and 5.04. The 2019 joint tops are written out, and not all of
// them follow four thirds of the single tops.
inline constexpr Brackets kTab19s{{{11760, 3.86}, {23520, 5.04}, {258950, 6.27}, {kOpen, 7.65}}};
inline constexpr Brackets kTab19j{{{15680, 3.86}, {31360, 5.04}, {345270, 6.27}, {kOpen, 7.65}}};
// Lowers the first two rates again, to 3.54 and 4.65.
inline constexpr Brackets kTab20s{{{11970, 3.54}, {23930, 4.65}, {263480, 6.27}, {kOpen, 7.65}}};
inline constexpr Brackets kTab20j{{{15960, 3.54}, {31910, 4.65}, {351310, 6.27}, {kOpen, 7.65}}};
// Lowers the third rate to 5.3. The top rate stays at 7.65.
inline constexpr Brackets kTab21s{{{12120, 3.54}, {24250, 4.65}, {266930, 5.3}, {kOpen, 7.65}}};
inline constexpr Brackets kTab21j{{{16160, 3.54}, {32330, 4.65}, {355910, 5.3}, {kOpen, 7.65}}};

// Each schedule is checked at compile time with tops_rise.
static_assert(tops_rise(kTab77) && tops_rise(kTab79));
static_assert(tops_rise(kTabj86) && tops_rise(kTabp86) && tops_rise(kTabs86));
static_assert(tops_rise(kTabj87) && tops_rise(kTabp87) && tops_rise(kTabs87));
static_assert(tops_rise(kTabj98) && tops_rise(kTabp98) && tops_rise(kTabs98));
static_assert(tops_rise(kTab00j) && tops_rise(kTab00n) && tops_rise(kTab00s));
static_assert(tops_rise(kTab01j) && tops_rise(kTab01n) && tops_rise(kTab01s));
static_assert(tops_rise(kTab05s) && tops_rise(kTab05j) && tops_rise(kTab06s) && tops_rise(kTab06j));
static_assert(tops_rise(kTab07s) && tops_rise(kTab07j) && tops_rise(kTab08s) && tops_rise(kTab08j));
// kTab09j is checked after it is derived, so the check applies to the computed tops.
static_assert(tops_rise(kTab09s) && tops_rise(kTab09j) && tops_rise(kTab13s) && tops_rise(kTab13j));
static_assert(tops_rise(kTab14s) && tops_rise(kTab14j) && tops_rise(kTab19s) && tops_rise(kTab19j));
static_assert(tops_rise(kTab20s) && tops_rise(kTab20j) && tops_rise(kTab21s) && tops_rise(kTab21j));

}  // namespace vorpel::wisconsin
