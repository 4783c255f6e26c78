#pragma once
// New York income tax: the constant tables, in the shape the law gives them.
// Bracket tables are (top, rate in percent) rows, threshold tables
// (threshold, value) rows; kOpenTop is the open top of either.
#include <array>
#include <cstddef>

#include "core/year_table.h"
#include "state/framework.h"

namespace vorpel::ny {

// ============================================================ income and deductions

// Standard deduction 1977 to 1984: a share of income between a minimum and a
// maximum.
inline constexpr YearTable<1977, 1984> stdr("stdr", {
    {1977, 1977, 0.15},
    {1978, 1980, 0.16},
    {1981, 1984, 0.17},
});
inline constexpr YearTable<1977, 1984> stdmax("stdmax", {
    {1977, 1977, 2000},
    {1978, 1980, 2400},
    {1981, 1984, 2500},
});

// Standard deduction (to 1984 the minimum) of a single filer, a married
// couple and a head of household; of a dependent filer from 1987.
inline constexpr YearTable<1977, 2021> stds("stds", {
    {1977, 1977, 1000}, {1978, 1980, 1400}, {1981, 1984, 1500}, {1985, 1985, 2500},
    {1986, 1986, 2600}, {1987, 1987, 3600}, {1988, 1988, 5000}, {1989, 1994, 6000},
    {1995, 1995, 6600}, {1996, 1996, 7400}, {1997, 2012, 7500}, {2013, 2013, 7700},
    {2014, 2014, 7800}, {2015, 2015, 7900}, {2016, 2016, 7950}, {2017, 2021, 8000},
});
inline constexpr YearTable<1977, 2021> stdm("stdm", {
    {1977, 1977, 1500},  {1978, 1980, 1900},  {1981, 1984, 2000},  {1985, 1985, 2750},
    {1986, 1986, 3000},  {1987, 1987, 5300},  {1988, 1988, 8500},  {1989, 1994, 9500},
    {1995, 1995, 10800}, {1996, 1996, 12350}, {1997, 2000, 13000}, {2001, 2001, 13400},
    {2002, 2002, 14200}, {2003, 2005, 14600}, {2006, 2012, 15000}, {2013, 2013, 15400},
    {2014, 2014, 15650}, {2015, 2015, 15850}, {2016, 2016, 15950}, {2017, 2021, 16050},
});
// 1977 to 1986 not read: heads of household take the married amounts.
inline constexpr YearTable<1977, 2021> stdh("stdh", {
    {1977, 1986, 0},     {1987, 1987, 4600},  {1988, 1988, 6000},  {1989, 1994, 7000},
    {1995, 1995, 8150},  {1996, 1996, 10000}, {1997, 2012, 10500}, {2013, 2013, 10800},
    {2014, 2014, 10950}, {2015, 2015, 11100}, {2016, 2016, 11150}, {2017, 2021, 11200},
});
inline constexpr YearTable<1987, 2021> stdd("stdd", {
    {1987, 1995, 2800},
    {1996, 1996, 2900},
    {1997, 2012, 3000},
    {2013, 2013, 3050},
    {2014, 2021, 3100},
});

// Itemized deductions from 2018: federal adjusted gross income above which
// they are reduced, single, head of household, married.
inline constexpr YearTable<2018, 2021> phites("phites", {
    {2018, 2018, 266700}, {2019, 2019, 273150}, {2020, 2020, 278300}, {2021, 2021, 282400},
});
inline constexpr YearTable<2018, 2021> phiteh("phiteh", {
    {2018, 2018, 293350}, {2019, 2019, 300450}, {2020, 2020, 306150}, {2021, 2021, 310600},
});
inline constexpr YearTable<2018, 2021> phitem("phitem", {
    {2018, 2018, 320000}, {2019, 2019, 327750}, {2020, 2020, 334000}, {2021, 2021, 338850},
});

// Itemized deductions 1988 to 1990: income above which the first limitation
// begins, by filing-status code 1 to 7.
inline constexpr std::array<double, 7> xded{100000, 200000, 100000, 150000,
                                            200000, 100000, 150000};

// Exemption per person counted.
inline constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1978, 650},
    {1979, 1979, 700},
    {1980, 1981, 750},
    {1982, 1984, 800},
    {1985, 1986, 850},
    {1987, 1987, 900},
    {1988, 2021, 1000},
});

// Family adjustment 1985 and 1986, by New York adjusted gross income.
inline constexpr Row lowfam85[] = {
    {31000, 0},          {32000, 500},        {33000, 1000},
    {34000, 1500},       {35000, 2000},       {36000, 2500},
    {37000, kOpenTop},   {38000, kOpenTop},   {kOpenTop, kOpenTop},
};
inline constexpr Row lowfam86[] = {
    {31000, 0},    {32000, 500},  {33000, 1000}, {34000, 1500},        {35000, 2000},
    {36000, 2500}, {37000, 1000}, {38000, 500},  {kOpenTop, kOpenTop},
};
inline constexpr Row hifam1[] = {
    {31000, 3000}, {32000, 2500}, {33000, 2000}, {34000, 1500},
    {35000, 1000}, {36000, 500},  {kOpenTop, 0},
};
inline constexpr Row hifam2[] = {
    {31000, 4000}, {32000, 3500}, {33000, 3000}, {34000, 2500}, {35000, 2000},
    {36000, 1500}, {37000, 1000}, {38000, 500},  {kOpenTop, 0},
};

// ============================================================ rate schedules

namespace detail {

template <std::size_t N>
constexpr std::array<Row, N> copy(const Row (&t)[N]) {
  std::array<Row, N> r{};
  for (std::size_t i = 0; i < N; ++i) r[i] = t[i];
  return r;
}

// The table with row k (from 1) at the given rate.
template <std::size_t N>
constexpr std::array<Row, N> with_rate(std::array<Row, N> t, std::size_t k, double rate) {
  t[k - 1].value = rate;
  return t;
}

// The bounds of t with other rates.
template <std::size_t N>
constexpr std::array<Row, N> with_rates(const Brackets<N>& t, const std::array<double, N>& rates) {
  std::array<Row, N> r = t.rows();
  for (std::size_t i = 0; i < N; ++i) r[i].value = rates[i];
  return r;
}

// The first four rows of a 1997 table, then the rows of tail.
template <std::size_t K>
constexpr std::array<Row, 4 + K> first_four_then(const Brackets<5>& t97, const Row (&tail)[K]) {
  std::array<Row, 4 + K> r{};
  for (std::size_t i = 0; i < 4; ++i) r[i] = t97[i];
  for (std::size_t i = 0; i < K; ++i) r[4 + i] = tail[i];
  return r;
}

// 2021: the first seven bounds of a 2018 table at the 2021 rates, then three
// brackets on top.
constexpr std::array<Row, 10> from_2018(const Brackets<8>& t18) {
  constexpr double rates[] = {4, 4.5, 5.25, 5.9, 5.97, 6.33, 6.85};
  std::array<Row, 10> r{};
  for (std::size_t i = 0; i < 7; ++i) r[i] = {t18[i].bound, rates[i]};
  r[7] = {5000000, 9.65};
  r[8] = {25000000, 10.3};
  r[9] = {kOpenTop, 10.9};
  return r;
}

}  // namespace detail

// 1977 to 1985, every filing status: rows 13 to 15 take the rates of the year.
inline constexpr Row tb[] = {
    {1000, 2},   {3000, 3},   {5000, 4},   {7000, 5},   {9000, 6},
    {11000, 7},  {13000, 8},  {15000, 9},  {17000, 10}, {19000, 11},
    {21000, 12}, {23000, 13}, {25000, 0},  {30000, 0},  {kOpenTop, 0},
};
inline constexpr Brackets tab77{detail::with_rate(
    detail::with_rate(detail::with_rate(detail::copy(tb), 13, 14), 14, 15), 15, 15)};
inline constexpr Brackets tab78{detail::with_rate(
    detail::with_rate(detail::with_rate(detail::copy(tb), 13, 14), 14, 14), 15, 15)};
inline constexpr Brackets tab79{detail::with_rate(
    detail::with_rate(detail::with_rate(detail::copy(tb), 13, 14), 14, 14), 15, 14)};
inline constexpr Brackets tab85{detail::with_rate(
    detail::with_rate(detail::with_rate(detail::copy(tb), 13, 13.75), 14, 13.75), 15, 13.75)};

// 1986, every filing status.
inline constexpr Brackets tab86{{
    {1000, 2},   {3000, 3},   {5000, 4},   {7000, 5},   {9000, 6},   {11000, 7},
    {13500, 8},  {16000, 9},  {18500, 10}, {21000, 11}, {23500, 12}, {26000, 13},
    {kOpenTop, 13.5},
}};

inline constexpr Brackets tab87s{{{1000, 2},  {3000, 3},  {5000, 4},  {7000, 5},
                                  {9000, 6},  {11000, 7}, {14000, 8}, {kOpenTop, 8.5}}};
inline constexpr Brackets tab87h{{{1300, 2},  {3400, 3},  {5600, 4},  {7800, 5},
                                  {10100, 6}, {12400, 7}, {15400, 8}, {kOpenTop, 8.5}}};
inline constexpr Brackets tab87m{{{1700, 2},  {5000, 3},  {8300, 4},  {11700, 5},
                                  {15000, 6}, {18300, 7}, {23300, 8}, {kOpenTop, 8.5}}};

inline constexpr Brackets tab88s{{{3000, 3},  {5100, 4},  {7300, 5},       {9400, 6},
                                  {12400, 7}, {17000, 8}, {kOpenTop, 8.375}}};
inline constexpr Brackets tab88h{{{3800, 3},  {6000, 4},  {8300, 5},       {10500, 6},
                                  {13600, 7}, {18300, 8}, {kOpenTop, 8.375}}};
inline constexpr Brackets tab88m{{{6000, 3},  {10200, 4}, {14600, 5},      {18800, 6},
                                  {24800, 7}, {34000, 8}, {kOpenTop, 8.375}}};

inline constexpr Brackets tab89s{{{5500, 4}, {8000, 5}, {11000, 6}, {13000, 7}, {kOpenTop, 7.875}}};
inline constexpr Brackets tab89h{{{7500, 4}, {11000, 5}, {15000, 6}, {17000, 7}, {kOpenTop, 7.875}}};
inline constexpr Brackets tab89m{{{11000, 4}, {16000, 5}, {22000, 6}, {26000, 7}, {kOpenTop, 7.875}}};

inline constexpr Brackets tab95s{{{6000, 4.6},  {7000, 5.1},  {9000, 5.5},        {10000, 6},
                                  {12000, 6.5}, {13000, 7.2}, {kOpenTop, 7.59375}}};
inline constexpr Brackets tab95h{{{10000, 4.6}, {14000, 5.6}, {19000, 6.6}, {kOpenTop, 7.59375}}};
inline constexpr Brackets tab95m{{{13000, 4.6}, {19000, 5.6}, {25000, 6.6}, {kOpenTop, 7.59375}}};

// 1996: the bounds of 1989.
inline constexpr std::array<double, 5> rates96{4, 5, 6, 7, 7.125};
inline constexpr Brackets tab96s{detail::with_rates(tab89s, rates96)};
inline constexpr Brackets tab96h{detail::with_rates(tab89h, rates96)};
inline constexpr Brackets tab96m{detail::with_rates(tab89m, rates96)};

// 1997 to 2002, and again 2006 to 2008.
inline constexpr Brackets tab97s{{{8000, 4}, {11000, 4.5}, {13000, 5.25}, {20000, 5.9}, {kOpenTop, 6.85}}};
inline constexpr Brackets tab97h{{{11000, 4}, {15000, 4.5}, {17000, 5.25}, {30000, 5.9}, {kOpenTop, 6.85}}};
inline constexpr Brackets tab97m{{{16000, 4}, {22000, 4.5}, {26000, 5.25}, {40000, 5.9}, {kOpenTop, 6.85}}};

// 2003: the first four rows of 1997, then three more (7.7 percent above
// 500000, as in 2004 and 2005).
inline constexpr Row top03s[] = {{100000, 6.85}, {500000, 7.5}, {kOpenTop, 7.7}};
inline constexpr Row top03h[] = {{125000, 6.85}, {500000, 7.5}, {kOpenTop, 7.7}};
inline constexpr Row top03m[] = {{150000, 6.85}, {500000, 7.5}, {kOpenTop, 7.7}};
inline constexpr Brackets tab03s{detail::first_four_then(tab97s, top03s)};
inline constexpr Brackets tab03h{detail::first_four_then(tab97h, top03h)};
inline constexpr Brackets tab03m{detail::first_four_then(tab97m, top03m)};

// 2004: the first four rows of 1997, then three more; 2005 taxes row 6 at
// 7.25.
inline constexpr Row top04s[] = {{100000, 6.85}, {500000, 7.375}, {kOpenTop, 7.7}};
inline constexpr Row top04h[] = {{125000, 6.85}, {500000, 7.375}, {kOpenTop, 7.7}};
inline constexpr Row top04m[] = {{150000, 6.85}, {500000, 7.375}, {kOpenTop, 7.7}};
inline constexpr Brackets tb04s{detail::first_four_then(tab97s, top04s)};
inline constexpr Brackets tb04h{detail::first_four_then(tab97h, top04h)};
inline constexpr Brackets tb04m{detail::first_four_then(tab97m, top04m)};
inline constexpr Brackets tab05s{detail::with_rate(tb04s.rows(), 6, 7.25)};
inline constexpr Brackets tab05h{detail::with_rate(tb04h.rows(), 6, 7.25)};
inline constexpr Brackets tab05m{detail::with_rate(tb04m.rows(), 6, 7.25)};

// 2009 to 2011: the first four rows of 1997, then three more. The sixth rate
// is 7.86 (the supplemental tax recaptures at 7.85).
inline constexpr Row top09s[] = {{200000, 6.85}, {500000, 7.86}, {kOpenTop, 8.97}};
inline constexpr Row top09h[] = {{250000, 6.85}, {500000, 7.86}, {kOpenTop, 8.97}};
inline constexpr Row top09m[] = {{300000, 6.85}, {500000, 7.86}, {kOpenTop, 8.97}};
inline constexpr Brackets tab09s{detail::first_four_then(tab97s, top09s)};
inline constexpr Brackets tab09h{detail::first_four_then(tab97h, top09h)};
inline constexpr Brackets tab09m{detail::first_four_then(tab97m, top09m)};

// 2012 to 2017, the bounds scaled by aif12.
inline constexpr Brackets tab12s{{{8000, 4},     {11000, 4.5},  {13000, 5.25},   {20000, 5.9},
                                  {75000, 6.45}, {200000, 6.65}, {1000000, 6.85}, {kOpenTop, 8.82}}};
inline constexpr Brackets tab12h{{{12000, 4},     {16500, 4.5},   {19500, 5.25},   {30000, 5.9},
                                  {100000, 6.45}, {250000, 6.65}, {1500000, 6.85}, {kOpenTop, 8.82}}};
inline constexpr Brackets tab12m{{{16000, 4},     {22000, 4.5},   {26000, 5.25},   {40000, 5.9},
                                  {150000, 6.45}, {300000, 6.65}, {2000000, 6.85}, {kOpenTop, 8.82}}};

// 2018; 2019 and 2020 tax rows 5 and 6 at their own rates. The joint fifth
// bound is 161550 (the tax at the bounds above is built on it).
inline constexpr Brackets tab18s{{{8500, 4},     {11700, 4.5},   {13900, 5.25},   {21400, 5.9},
                                  {80650, 6.33}, {215400, 6.57}, {1077550, 6.85}, {kOpenTop, 8.82}}};
inline constexpr Brackets tab18h{{{12800, 4},     {17650, 4.5},   {20900, 5.25},   {32200, 5.9},
                                  {107650, 6.33}, {269300, 6.57}, {1616450, 6.85}, {kOpenTop, 8.82}}};
inline constexpr Brackets tab18m{{{17150, 4},     {23600, 4.5},   {27900, 5.25},   {43000, 5.9},
                                  {161550, 6.33}, {323200, 6.57}, {2155350, 6.85}, {kOpenTop, 8.82}}};
inline constexpr Brackets tab19s{detail::with_rate(detail::with_rate(tab18s.rows(), 5, 6.21), 6, 6.49)};
inline constexpr Brackets tab19h{detail::with_rate(detail::with_rate(tab18h.rows(), 5, 6.21), 6, 6.49)};
inline constexpr Brackets tab19m{detail::with_rate(detail::with_rate(tab18m.rows(), 5, 6.21), 6, 6.49)};
inline constexpr Brackets tab20s{detail::with_rate(detail::with_rate(tab18s.rows(), 5, 6.09), 6, 6.41)};
inline constexpr Brackets tab20h{detail::with_rate(detail::with_rate(tab18h.rows(), 5, 6.09), 6, 6.41)};
inline constexpr Brackets tab20m{detail::with_rate(detail::with_rate(tab18m.rows(), 5, 6.09), 6, 6.41)};

// 2021: from the 2018 bounds.
inline constexpr Brackets tab21s{detail::from_2018(tab18s)};
inline constexpr Brackets tab21h{detail::from_2018(tab18h)};
inline constexpr Brackets tab21m{detail::from_2018(tab18m)};

// The schedules of a law year: single (also married filing separately), head
// of household, joint.
struct Schedules {
  Table s;
  Table h;
  Table m;
};
inline constexpr YearTable<1977, 2021, Schedules> schedules("nytax schedules", {
    {1977, 1977, {tab77, tab77, tab77}},
    {1978, 1978, {tab78, tab78, tab78}},
    {1979, 1984, {tab79, tab79, tab79}},
    {1985, 1985, {tab85, tab85, tab85}},
    {1986, 1986, {tab86, tab86, tab86}},
    {1987, 1987, {tab87s, tab87h, tab87m}},
    {1988, 1988, {tab88s, tab88h, tab88m}},
    {1989, 1994, {tab89s, tab89h, tab89m}},
    {1995, 1995, {tab95s, tab95h, tab95m}},
    {1996, 1996, {tab96s, tab96h, tab96m}},
    {1997, 2002, {tab97s, tab97h, tab97m}},
    {2003, 2003, {tab03s, tab03h, tab03m}},
    {2004, 2004, {tb04s, tb04h, tb04m}},
    {2005, 2005, {tab05s, tab05h, tab05m}},
    {2006, 2008, {tab97s, tab97h, tab97m}},
    {2009, 2011, {tab09s, tab09h, tab09m}},
    {2012, 2017, {tab12s, tab12h, tab12m}},
    {2018, 2018, {tab18s, tab18h, tab18m}},
    {2019, 2019, {tab19s, tab19h, tab19m}},
    {2020, 2020, {tab20s, tab20h, tab20m}},
    {2021, 2021, {tab21s, tab21h, tab21m}},
});

// Scale of the bracket bounds (2012 to 2017) and of the income thresholds of
// the supplemental tax (2012 to 2021).
inline constexpr YearTable<2012, 2021> aif12("aif12", {
    {2012, 2012, 1},
    {2013, 2013, 1.025},
    {2014, 2014, 1.0375},
    {2015, 2015, 1.05},
    {2016, 2016, 1.05625},
    {2017, 2017, 1.075},
    {2018, 2021, 1.0765},
});

// Supplemental tax 2012 to 2021: the rates of tiers 0 to 3 and the add-ons 1
// to 7 (the benefit of the lower brackets the preceding tier recaptured). The
// 2021 top tier recaptures at 9.65 percent, the rate above that income.
inline constexpr YearTable<2012, 2021, std::array<double, 4>> rtmax("rtmax", {
    {2012, 2017, {0.0645, 0.0665, 0.0685, 0.0882}},
    {2018, 2018, {0.0633, 0.0657, 0.0685, 0.0882}},
    {2019, 2019, {0.0621, 0.0649, 0.0685, 0.0882}},
    {2020, 2020, {0.0609, 0.0641, 0.0685, 0.0882}},
    {2021, 2021, {0.0597, 0.0633, 0.0685, 0.0965}},
});
inline constexpr YearTable<2012, 2021, std::array<double, 7>> add12("add12", {
    {2012, 2012, {634, 934, 1534, 467, 867, 675, 1175}},
    {2013, 2013, {652, 961, 1578, 480, 892, 695, 1209}},
    {2014, 2014, {662, 976, 1604, 487, 905, 706, 1229}},
    {2015, 2015, {672, 991, 1628, 494, 919, 716, 1247}},
    {2016, 2016, {677, 998, 1640, 497, 925, 720, 1255}},
    {2017, 2017, {681, 1004, 1650, 500, 930, 725, 1263}},
    {2018, 2018, {629, 1017, 1922, 506, 1109, 729, 1483}},
    {2019, 2019, {577, 1030, 2193, 513, 1288, 733, 1703}},
    {2020, 2020, {526, 1043, 2465, 519, 1467, 738, 1923}},
    {2021, 2021, {526, 1056, 2736, 526, 1646, 742, 2143}},
});

// Supplemental tax 2021: the brackets of 10.3 and 10.9 percent, the same for
// every filing status and not indexed (bottom, rate). Once income passes the
// bottom of one, the tax moves over the next 50000 of income from the rate
// below on all taxable income to the bracket's rate on all of it. None
// before 2021.
inline constexpr YearTable<2012, 2021, std::array<Row, 2>> toptiers("toptiers", {
    {2012, 2020, {{{kOpenTop, 0}, {kOpenTop, 0}}}},
    {2021, 2021, {{{5000000, 0.103}, {25000000, 0.109}}}},
});

// Tax on the family adjustment 1985 and 1986.
inline constexpr Brackets famtab{{{1000, 2}, {3000, 3}, {4000, 4}, {kOpenTop, 9999}}};

// Maximum tax on personal service income: the saving by bracket of personal
// service taxable income (top, saving rate in percent).
inline constexpr Brackets max78{{{21000, 0}, {23000, 1}, {kOpenTop, 2}}};
inline constexpr Brackets max80{{{19000, 0}, {21000, 1}, {23000, 2}, {kOpenTop, 3}}};
inline constexpr Brackets max81{{{17000, 0}, {19000, 1}, {21000, 2}, {23000, 3}, {kOpenTop, 4}}};
inline constexpr Brackets max85{{{15000, 0},   {17000, 0.5}, {19000, 1.5},
                                 {21000, 2.5}, {23000, 3.5}, {kOpenTop, 4.25}}};
inline constexpr Brackets max86{{{16000, 0},   {18500, 0.5}, {21000, 1.5},
                                 {23500, 2.5}, {26000, 3.5}, {kOpenTop, 4}}};
inline constexpr YearTable<1978, 1986, Table> maxtab("maximum tax saving", {
    {1978, 1979, max78},
    {1980, 1980, max80},
    {1981, 1984, max81},
    {1985, 1985, max85},
    {1986, 1986, max86},
});

// ============================================================ credits

// Household credit by federal adjusted gross income: 1978 to 1985; from 1986
// single, other filing statuses, and per exemption beyond the first.
inline constexpr Row htab1[] = {{5000, 65}, {6000, 50}, {7000, 40}, {25000, 35}, {kOpenTop, 0}};
inline constexpr Row htabs[] = {{5000, 75},  {6000, 60},  {7000, 50},   {20000, 45},
                                {25000, 40}, {28000, 20}, {kOpenTop, 0}};
inline constexpr Row htabm[] = {{5000, 90},  {6000, 75},  {7000, 65},  {20000, 60},  {22000, 60},
                                {25000, 50}, {28000, 40}, {32000, 20}, {kOpenTop, 0}};
inline constexpr Row htabd[] = {{20000, 15}, {25000, 10}, {32000, 5}, {kOpenTop, 0}};

// Child care credit 1996: the share of the federal credit by New York
// adjusted gross income.
inline constexpr Row chld96[] = {
    {10000, 0.3},   {10400, 0.295}, {10800, 0.285}, {11200, 0.275},
    {11600, 0.265}, {12000, 0.255}, {12400, 0.245}, {12800, 0.235},
    {13200, 0.225}, {13600, 0.215}, {13999, 0.205}, {kOpenTop, 0.2},
};

// Real property tax credit 1978 to 1984 by household income: the limits and
// the shares of income a unit bears itself. Where the last threshold is the
// income limit (12000, 13500, 16000), the open top repeats its value, so that
// an income of the limit itself takes it; above the limit there is no credit.
inline constexpr Row pmxt78[] = {{5400, 20}, {7200, 15}, {12000, 10}, {kOpenTop, 10}};
inline constexpr Row ptab78[] = {{5400, 0.05}, {10000, 0.06}, {12000, 0.07}, {kOpenTop, 0.07}};
inline constexpr Row emax78[] = {{7200, 200}, {10000, 40}, {12000, 15}, {kOpenTop, 15}};
inline constexpr Row etab78[] = {{3600, 0.04}, {5400, 0.05}, {7200, 0.06}, {kOpenTop, 0}};
inline constexpr Row ptab81[] = {{5400, 0.05}, {10000, 0.06}, {13500, 0.07}, {kOpenTop, 0.07}};
inline constexpr Row emax81[] = {{7200, 250}, {13500, 100}, {kOpenTop, 100}};
inline constexpr Row etab81[] = {{3600, 0.04}, {5400, 0.05}, {7200, 0.06}, {13500, 0.07},
                                 {kOpenTop, 0.07}};
inline constexpr Row ptab82[] = {{3600, 0.04},   {5400, 0.045}, {10000, 0.055},
                                 {16000, 0.065}, {kOpenTop, 0.065}};

// Real property tax credit: a renter qualifies while the average monthly
// rent is at most this.
inline constexpr double kMaxMonthlyRent = 450;

// Real property tax credit from 1985, by classes of household income, each
// row holding the incomes up to its top (the top itself included): the share
// of income a unit bears itself.
inline constexpr Row ptab85[] = {{3000, 0.035},  {5000, 0.04},  {7000, 0.045}, {9000, 0.05},
                                 {11000, 0.055}, {14000, 0.06}, {18000, 0.065}};

namespace detail {
// 18 rows: tops 1000, 2000, ..., 18000; values from first, step less per
// row.
constexpr std::array<Row, 18> steps(double first, double step) {
  std::array<Row, 18> r{};
  for (std::size_t i = 0; i < r.size(); ++i) {
    r[i] = {1000 + 1000.0 * static_cast<double>(i), first - step * static_cast<double>(i)};
  }
  return r;
}
}  // namespace detail

// Real property tax credit from 1985, by the same kind of classes: the limit
// of a unit with a taxpayer 65 or over (375 at 1000 or less, 17 less for each
// further 1000: 86 at 17001 to 18000) and of the others (75, 2 less: 41).
inline constexpr auto old = detail::steps(375, 17);
inline constexpr auto young = detail::steps(75, 2);

// Earned income credit: the share of the federal credit.
inline constexpr YearTable<1994, 2021> earate("earate", {
    {1994, 1994, 0.075},
    {1995, 1995, 0.1},
    {1996, 1999, 0.2},
    {2000, 2000, 0.225},
    {2001, 2001, 0.25},
    {2002, 2002, 0.275},
    {2003, 2021, 0.3},
});

// College tuition credit: the limit and the share of tuition.
inline constexpr YearTable<2001, 2021> ed("ed", {
    {2001, 2001, 50},
    {2002, 2002, 100},
    {2003, 2003, 150},
    {2004, 2021, 200},
});
inline constexpr YearTable<2001, 2021> perc("perc", {
    {2001, 2001, 0.25},
    {2002, 2002, 0.5},
    {2003, 2003, 0.75},
    {2004, 2021, 1},
});

// Empire State child credit from 2018: the wage base of the payroll tax of
// the refundable part.
inline constexpr YearTable<2018, 2025> ss("ss", {
    {2018, 2018, 128400}, {2019, 2019, 135900}, {2020, 2020, 142500}, {2021, 2021, 148800},
    {2022, 2022, 155100}, {2023, 2023, 161700}, {2024, 2024, 168300}, {2025, 2025, 175200},
});

}  // namespace vorpel::ny
