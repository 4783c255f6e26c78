#pragma once
// Connecticut: the tables of the tax on dividends, interest and gains (to
// 1991) and of the income tax (from 1991). Read by state/ct.cpp only.
#include <array>
#include <cstddef>

#include "core/year_table.h"
#include "state/framework.h"

namespace vorpel::ct {

// ------------------------------------------------ adjusted gross income

// Pension exclusion from 2019: the federal AGI below which it is allowed, for
// one pension earner and for a married couple filing jointly (npens 1, 2),
// and the excluded share, rising to all of the pension in 2025. The tables
// run past the last coded state year; the lookups cap the year at 2025.
inline constexpr YearTable<2019, 2025, std::array<double, 2>> penlim("penlim", {
    {2019, 2025, {75000, 100000}},
});
inline constexpr YearTable<2019, 2025> pded("pded", {
    {2019, 2019, 0.14},
    {2020, 2020, 0.28},
    {2021, 2021, 0.42},
    {2022, 2022, 0.56},
    {2023, 2023, 0.70},
    {2024, 2024, 0.84},
    {2025, 2025, 1.0},
});

// Social security benefits: the income below which all taxable benefits
// leave income, for one filer and for a couple or head of household (nssb 1,
// 2).
inline constexpr YearTable<1985, 2021, std::array<double, 2>> ssblim("ssblim", {
    {1985, 2018, {50000, 60000}},
    {2019, 2021, {75000, 100000}},
});

// ------------------------------------- notch rates on dividends (to 1991)

// (top of the AGI class, rate as a fraction): the whole base bears the rate of
// the first class whose top is at least the AGI.
inline constexpr Row tab[] = {
    {19999, 0},     {21999, 0.01},  {23999, 0.02},  {27999, 0.03},  {29999, 0.04},
    {34999, 0.05},  {39999, 0.06},  {49999, 0.075}, {99999, 0.08},  {kOpenTop, 0.09},
};
inline constexpr Row tab84[] = {
    {49999, 0}, {59999, 0.06}, {69999, 0.08}, {79999, 0.10}, {99999, 0.12}, {kOpenTop, 0.13},
};
inline constexpr Row tab85[] = {
    {49999, 0},    {53999, 0.01}, {57999, 0.02}, {61999, 0.03}, {65999, 0.04},
    {69999, 0.05}, {73999, 0.06}, {77999, 0.07}, {81999, 0.08}, {85999, 0.09},
    {89999, 0.10}, {99999, 0.12}, {kOpenTop, 0.13},
};
inline constexpr Row tab86[] = {
    {53999, 0},    {57999, 0.01}, {61999, 0.02}, {65999, 0.03}, {69999, 0.04},
    {73999, 0.05}, {77999, 0.06}, {81999, 0.07}, {85999, 0.08}, {89999, 0.09},
    {99999, 0.11}, {kOpenTop, 0.12},
};
inline constexpr Row tab89[] = {
    {53999, 0},    {55999, 0.01}, {57999, 0.02}, {59999, 0.03}, {61999, 0.04},
    {65999, 0.05}, {69999, 0.06}, {73999, 0.07}, {77999, 0.08}, {81999, 0.09},
    {85999, 0.10}, {89999, 0.11}, {99999, 0.13}, {kOpenTop, 0.14},
};
inline constexpr Row tab91[] = {
    {53999, 0},      {55999, 0.0075}, {57999, 0.015},  {59999, 0.02},   {61999, 0.0275},
    {65999, 0.035},  {69999, 0.04},   {73999, 0.0475}, {77999, 0.055},  {81999, 0.06},
    {85999, 0.0675}, {89999, 0.075},  {99999, 0.0875}, {kOpenTop, 0.095},
};

// The notch table of the tax of 1977 to 1990.
inline constexpr YearTable<1977, 1990, Table> notch("tab/tab84/tab85/tab86/tab89", {
    {1977, 1983, tab},
    {1984, 1984, tab84},
    {1985, 1985, tab85},
    {1986, 1988, tab86},
    {1989, 1990, tab89},
});
static_assert(tops_rise(tab) && tops_rise(tab84) && tops_rise(tab85) && tops_rise(tab86) &&
              tops_rise(tab89) && tops_rise(tab91));

// --------------------------------------------------- income tax exemption

// Exemption base E of a single filer (code 1): 1991 to 2007, then xmps.
inline constexpr YearTable<1991, 2007> single_exemption("exemption of a single filer", {
    {1991, 1999, 12000},
    {2000, 2000, 12250},
    {2001, 2001, 12750},
    {2002, 2002, 12500},
    {2003, 2006, 12625},
    {2007, 2007, 12750},
});
inline constexpr YearTable<2008, 2021> xmps("xmps", {
    {2008, 2011, 13000},
    {2012, 2012, 13500},
    {2013, 2013, 14000},
    {2014, 2015, 14500},
    {2016, 2021, 15000},
});
inline constexpr double kSeparateExemption = 12000;  // codes 3, 6
inline constexpr double kHeadExemption = 19000;      // codes 4, 7
inline constexpr double kJointExemption = 24000;     // codes 2, 5 and any other code

// ------------------------------------------ brackets (top, rate in percent)

inline constexpr Brackets tab96s{{{2250, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab96h{{{3500, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab96m{{{4500, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab97s{{{6250, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab97h{{{10000, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab97m{{{12500, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab98s{{{7500, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab98h{{{12000, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab98m{{{15000, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab99s{{{10000, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab99h{{{16000, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab99m{{{20000, 3}, {kOpenTop, 4.5}}};
inline constexpr Brackets tab03s{{{10000, 3}, {kOpenTop, 5}}};
inline constexpr Brackets tab03h{{{16000, 3}, {kOpenTop, 5}}};
inline constexpr Brackets tab03m{{{20000, 3}, {kOpenTop, 5}}};
inline constexpr Brackets tab09s{{{10000, 3}, {500000, 5}, {kOpenTop, 6.5}}};
inline constexpr Brackets tab09h{{{16000, 3}, {800000, 5}, {kOpenTop, 6.5}}};
inline constexpr Brackets tab09m{{{20000, 3}, {1000000, 5}, {kOpenTop, 6.5}}};

// 2011 to 2014: the single rates apply to every status, on its own tops.
inline constexpr std::array<double, 6> rates11 = {3, 5, 5.5, 6, 6.5, 6.7};
constexpr std::array<Row, 6> brackets11(const std::array<double, 5>& tops) {
  std::array<Row, 6> t{};
  for (std::size_t i = 0; i < 5; ++i) t[i] = {tops[i], rates11[i]};
  t[5] = {kOpenTop, rates11[5]};
  return t;
}
inline constexpr Brackets tab11s{brackets11({10000, 50000, 100000, 200000, 250000})};
inline constexpr Brackets tab11h{brackets11({16000, 80000, 160000, 320000, 400000})};
inline constexpr Brackets tab11m{brackets11({20000, 100000, 200000, 400000, 500000})};

// 2015 to 2021: the first five rows of the 2011 table, then 6.9% up to top6
// and 6.99% above (the open 6.7% bracket is gone).
constexpr std::array<Row, 7> brackets15(const std::array<Row, 6>& t11, double top6) {
  std::array<Row, 7> t{};
  for (std::size_t i = 0; i < 5; ++i) t[i] = t11[i];
  t[5] = {top6, 6.9};
  t[6] = {kOpenTop, 6.99};
  return t;
}
inline constexpr Brackets tab15s{brackets15(tab11s, 500000)};
inline constexpr Brackets tab15h{brackets15(tab11h, 800000)};
inline constexpr Brackets tab15m{brackets15(tab11m, 1000000)};

// The bracket tables of one law year: single and separate (1, 3, 6), head of
// household (4, 7), joint (2, 5).
struct Schedules {
  Table s, h, m;
};
inline constexpr YearTable<1996, 2021, Schedules> brackets("tab96-tab15", {
    {1996, 1996, {tab96s, tab96h, tab96m}},
    {1997, 1997, {tab97s, tab97h, tab97m}},
    {1998, 1998, {tab98s, tab98h, tab98m}},
    {1999, 2002, {tab99s, tab99h, tab99m}},
    {2003, 2008, {tab03s, tab03h, tab03m}},
    {2009, 2010, {tab09s, tab09h, tab09m}},
    {2011, 2014, {tab11s, tab11h, tab11m}},
    {2015, 2021, {tab15s, tab15h, tab15m}},
});
static_assert(tops_rise(tab96s) && tops_rise(tab96h) && tops_rise(tab96m));
static_assert(tops_rise(tab97s) && tops_rise(tab97h) && tops_rise(tab97m));
static_assert(tops_rise(tab98s) && tops_rise(tab98h) && tops_rise(tab98m));
static_assert(tops_rise(tab99s) && tops_rise(tab99h) && tops_rise(tab99m));
static_assert(tops_rise(tab03s) && tops_rise(tab03h) && tops_rise(tab03m));
static_assert(tops_rise(tab09s) && tops_rise(tab09h) && tops_rise(tab09m));
static_assert(tops_rise(tab11s) && tops_rise(tab11h) && tops_rise(tab11m));
static_assert(tops_rise(tab15s) && tops_rise(tab15h) && tops_rise(tab15m));

// Benefit recapture from 2011: the AGI where it starts (ragis single, ragih
// head of household), its rate and its cap.
struct Recapture {
  double ragis, ragih, rates, rateh, rmaxs, rmaxh;
};
inline constexpr YearTable<2011, 2021, Recapture> recapture("ragis/ragih/rates/rateh/rmaxs/rmaxh", {
    {2011, 2014, {200000, 320000, 0.015, 0.015, 2250, 3600}},
    {2015, 2021, {200000, 320000, 0.018, 0.0175, 3150, 4920}},
});

// ------------------------------------------------------- personal credit

// 1991 to 1994: (AGI, credit as a fraction of the tax), interpolated.
inline constexpr Row bsin[] = {
    {12001, 1}, {15001, 0.75}, {20001, 0.35}, {25001, 0.15}, {48001, 0.10}, {kOpenTop, 0},
};
inline constexpr Row bhead[] = {
    {19001, 1}, {24001, 0.75}, {34001, 0.35}, {44001, 0.15}, {74001, 0.10}, {kOpenTop, 0},
};
inline constexpr Row bjoin[] = {
    {24001, 1}, {30001, 0.75}, {40001, 0.35}, {50001, 0.15}, {96001, 0.10}, {kOpenTop, 0},
};
static_assert(thresholds_rise(bsin) && thresholds_rise(bhead) && thresholds_rise(bjoin));

// 1995 to 2021: 29 rows; the credit fraction of each row and the AGI
// thresholds of each column (the single columns by year, head of household and
// joint in every year). A married person filing separately has the thresholds
// of the 1995 single column in every year (C.G.S. 12-703(a)(1)): one point
// less for each 500 above 48000, none above 52500.
enum B95Column : std::size_t {
  b95s, b00s, b01s, b04s, b07s, b08s, b12s, b13s, b14s, b16s, b95h, b95j, kB95Columns
};
struct B95Row {
  double credit;
  std::array<double, kB95Columns> agi;
};
inline constexpr std::size_t kB95Rows = 29;
// clang-format off
inline constexpr std::array<B95Row, kB95Rows> b95 = {{
    // credit   b95s   b00s   b01s   b04s   b07s   b08s   b12s   b13s   b14s   b16s   b95h    b95j
    {1,    {12001, 12251, 12501, 12626, 12751, 13001, 13501, 14001, 14501, 15001, 19001,  24001}},
    {0.75, {15001, 15301, 15601, 15751, 15901, 16301, 16901, 17501, 18101, 18801, 24001,  30001}},
    {0.7,  {15501, 15801, 16101, 16251, 16401, 16801, 17401, 18001, 18601, 19301, 24501,  30501}},
    {0.65, {16001, 16301, 16601, 16751, 16901, 17301, 17901, 18501, 19101, 19801, 25001,  31001}},
    {0.6,  {16501, 16801, 17101, 17251, 17401, 17801, 18401, 19001, 19601, 20301, 25501,  31501}},
    {0.55, {17001, 17301, 17601, 17751, 17901, 18301, 18901, 19501, 20101, 20801, 26001,  32001}},
    {0.5,  {17501, 17801, 18101, 18251, 18401, 18801, 19401, 20001, 20601, 21301, 26501,  32501}},
    {0.45, {18001, 18301, 18601, 18751, 18901, 19301, 19901, 20501, 21101, 21801, 27001,  33001}},
    {0.4,  {18501, 18801, 19101, 19251, 19401, 19801, 20401, 21001, 21601, 22301, 27501,  33501}},
    {0.35, {20001, 20401, 20801, 21051, 21301, 21701, 22501, 23301, 24201, 25001, 34001,  40001}},
    {0.3,  {20501, 20901, 21301, 21551, 21801, 22201, 23001, 23801, 24701, 25501, 34501,  40501}},
    {0.25, {21001, 21401, 21801, 22051, 22301, 22701, 23501, 24301, 25201, 26001, 35001,  41001}},
    {0.2,  {21501, 21901, 22301, 22551, 22801, 23201, 24001, 24801, 25701, 26501, 35501,  41501}},
    {0.15, {25001, 25501, 26001, 26301, 26601, 27101, 28101, 29201, 30201, 31301, 44001,  50001}},
    {0.14, {25501, 26001, 26501, 26801, 27101, 27601, 28601, 29701, 30701, 31801, 44501,  50501}},
    {0.13, {26001, 26501, 27001, 27301, 27601, 28101, 29101, 30201, 31201, 32301, 45001,  51001}},
    {0.12, {26501, 27001, 27501, 27801, 28101, 28601, 29601, 30701, 31701, 32801, 45501,  51501}},
    {0.11, {27001, 27501, 28001, 28301, 28601, 29101, 30101, 31201, 32201, 33301, 46001,  52001}},
    {0.1,  {48001, 49001, 50001, 50501, 51001, 52001, 54001, 56001, 58001, 60001, 74001,  96001}},
    {0.09, {48501, 49501, 50501, 51001, 51501, 52501, 54501, 56501, 58501, 60501, 74501,  96501}},
    {0.08, {49001, 50001, 51001, 51501, 52001, 53001, 55001, 57001, 59001, 61001, 75001,  97001}},
    {0.07, {49501, 50501, 51501, 52001, 52501, 53501, 55501, 57501, 59501, 61501, 75501,  97501}},
    {0.06, {50001, 51001, 52001, 52501, 53001, 54001, 56001, 58001, 60001, 62001, 76001,  98001}},
    {0.05, {50501, 51501, 52501, 53001, 53501, 54501, 56501, 58501, 60501, 62501, 76501,  98501}},
    {0.04, {51001, 52001, 53001, 53501, 54001, 55001, 57001, 59001, 61001, 63001, 77001,  99001}},
    {0.03, {51501, 52501, 53501, 54001, 54501, 55501, 57501, 59501, 61501, 63501, 77501,  99501}},
    {0.02, {52001, 53001, 54001, 54501, 55001, 56001, 58001, 60001, 62001, 64001, 78001, 100001}},
    {0.01, {52501, 53501, 54501, 55001, 55501, 56501, 58501, 60501, 62501, 64501, 78501, 100501}},
    {0,    {kOpenTop, kOpenTop, kOpenTop, kOpenTop, kOpenTop, kOpenTop, kOpenTop, kOpenTop,
            kOpenTop, kOpenTop, kOpenTop, kOpenTop}},
}};
// clang-format on

// The column of a single filer's thresholds by law year.
inline constexpr YearTable<1995, 2021, B95Column> b95_single("b95 single column", {
    {1995, 1999, b95s},
    {2000, 2000, b00s},
    {2001, 2003, b01s},
    {2004, 2006, b04s},
    {2007, 2007, b07s},
    {2008, 2011, b08s},
    {2012, 2012, b12s},
    {2013, 2013, b13s},
    {2014, 2015, b14s},
    {2016, 2021, b16s},
});

// The thresholds of every column rise.
constexpr bool b95_columns_rise() {
  for (std::size_t c = 0; c < kB95Columns; ++c) {
    std::array<Row, kB95Rows> t{};
    for (std::size_t i = 0; i < kB95Rows; ++i) t[i] = {b95[i].agi[c], b95[i].credit};
    if (!thresholds_rise(t)) return false;
  }
  return true;
}
static_assert(b95_columns_rise());

// ------------------------------------------------- property tax credit

// The largest credit, and the AGI where its phase-out starts (single, head of
// household, joint). The tables run past the last coded state year.
inline constexpr YearTable<1996, 2025> prop("prop", {
    {1996, 1996, 100},
    {1997, 1997, 215},
    {1998, 1998, 350},
    {1999, 1999, 425},
    {2000, 2002, 500},
    {2003, 2005, 350},
    {2006, 2010, 500},
    {2011, 2015, 300},
    {2016, 2025, 200},
});
inline constexpr YearTable<1997, 2025> phses("phses", {
    {1997, 1999, 52500},
    {2000, 2000, 53500},
    {2001, 2003, 54500},
    {2004, 2006, 55000},
    {2007, 2007, 55500},
    {2008, 2012, 56500},
    {2013, 2013, 60500},
    {2014, 2014, 62500},
    {2015, 2015, 47500},
    {2016, 2025, 49500},
});
inline constexpr YearTable<1997, 2025> phseh("phseh", {
    {1997, 2015, 78500},
    {2016, 2025, 54500},
});
inline constexpr YearTable<1997, 2025> phsej("phsej", {
    {1997, 2015, 100500},
    {2016, 2025, 70500},
});
// The fraction of the credit lost in each 10000 of AGI from the start of the
// phase-out (rows 1 to 7), all of it beyond (row 8).
inline constexpr std::array<double, 8> prop2_lost = {0, 0.15, 0.30, 0.45, 0.60, 0.75, 0.90, 1};

// ------------------------------------------------- earned income credit

// The state credit as a share of the federal earned income credit.
inline constexpr YearTable<2011, 2025> reic("reic", {
    {2011, 2012, 0.30},
    {2013, 2013, 0.25},
    {2014, 2016, 0.275},
    {2017, 2020, 0.23},
    {2021, 2025, 0.305},
});

}  // namespace vorpel::ct
