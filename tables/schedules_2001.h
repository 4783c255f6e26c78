#pragma once
// Federal rate schedules of the law years 2001 to 2023 in the common layout
// of tables/rate_table.h, stored joint, head of household, single: six
// brackets a schedule up to 2012 (21 rows, ibeg 15, 1, 8), seven from 2013
// (24 rows, ibeg 17, 1, 9). Rates are double precision; every schedule's last
// top is the open top 1e29 (single precision). Also the two gain thresholds
// that go with the schedules: the top of the 15-percent bracket (from 2018
// the top of the zero-percent gain bracket) and the start of the 20-percent
// gain bracket.
#include <array>
#include <initializer_list>

#include "core/year_table.h"
#include "tables/rate_table.h"

namespace vorpel {

namespace sched {
// 2001: 10, 15, 27.5, 30.5, 35.5, 39.1 percent
inline constexpr std::initializer_list<double> rates01 = {0.10, 0.15, 0.275, 0.305, 0.355, 0.391};
// 2002: 10, 15, 27, 30, 35, 38.6 percent
inline constexpr std::initializer_list<double> rates02 = {0.10, 0.15, 0.27, 0.30, 0.35, 0.386};
// 2003 to 2012: 10, 15, 25, 28, 33, 35 percent
inline constexpr std::initializer_list<double> rates03 = {0.10, 0.15, 0.25, 0.28, 0.33, 0.35};
// 2013 to 2017: 10, 15, 25, 28, 33, 35, 39.6 percent
inline constexpr std::initializer_list<double> rates13 = {0.10, 0.15, 0.25, 0.28,
                                                          0.33, 0.35, 0.396};
// 2018 to 2023: 10, 12, 22, 24, 32, 35, 37 percent
inline constexpr std::initializer_list<double> rates18 = {0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37};
}  // namespace sched

inline constexpr auto tab01 = RateTable<21>::build(
    "tab01", ScheduleOrder::joint_head_single,
    {.tops = {12000, 45200, 109250, 166500, 297350}, .rates = sched::rates01},  // joint
    {.tops = {10000, 36250, 93650, 151650, 297350}, .rates = sched::rates01},  // head
    {.tops = {6000, 27050, 65550, 136750, 297350}, .rates = sched::rates01});  // single

inline constexpr auto tab02 = RateTable<21>::build(
    "tab02", ScheduleOrder::joint_head_single,
    {.tops = {12000, 46700, 112850, 171950, 307050}, .rates = sched::rates02},  // joint
    {.tops = {10000, 37450, 96700, 156600, 307050}, .rates = sched::rates02},  // head
    {.tops = {6000, 27950, 67700, 141250, 307050}, .rates = sched::rates02});  // single

inline constexpr auto tab03 = RateTable<21>::build(
    "tab03", ScheduleOrder::joint_head_single,
    {.tops = {14000, 56800, 114650, 174700, 311950}, .rates = sched::rates03},  // joint
    {.tops = {10000, 38050, 98250, 159100, 311950}, .rates = sched::rates03},  // head
    {.tops = {7000, 28400, 68800, 143500, 311950}, .rates = sched::rates03});  // single

inline constexpr auto tab04 = RateTable<21>::build(
    "tab04", ScheduleOrder::joint_head_single,
    {.tops = {14300, 58100, 117250, 178650, 319100}, .rates = sched::rates03},  // joint
    {.tops = {10200, 38900, 100500, 162700, 319100}, .rates = sched::rates03},  // head
    {.tops = {7150, 29050, 70350, 146750, 319100}, .rates = sched::rates03});  // single

inline constexpr auto tab05 = RateTable<21>::build(
    "tab05", ScheduleOrder::joint_head_single,
    {.tops = {14600, 59400, 119950, 182800, 326450}, .rates = sched::rates03},  // joint
    {.tops = {10450, 39800, 102800, 166450, 326450}, .rates = sched::rates03},  // head
    {.tops = {7300, 29700, 71950, 150150, 326450}, .rates = sched::rates03});  // single

inline constexpr auto tab06 = RateTable<21>::build(
    "tab06", ScheduleOrder::joint_head_single,
    {.tops = {15100, 61300, 123700, 188450, 336550}, .rates = sched::rates03},  // joint
    {.tops = {10750, 41050, 106000, 171650, 336550}, .rates = sched::rates03},  // head
    {.tops = {7550, 30650, 74200, 154800, 336550}, .rates = sched::rates03});  // single

inline constexpr auto tab07 = RateTable<21>::build(
    "tab07", ScheduleOrder::joint_head_single,
    {.tops = {15650, 63700, 128500, 195850, 349700}, .rates = sched::rates03},  // joint
    {.tops = {11200, 42650, 110100, 178350, 349700}, .rates = sched::rates03},  // head
    {.tops = {7825, 31850, 77100, 160850, 349700}, .rates = sched::rates03});  // single

inline constexpr auto tab08 = RateTable<21>::build(
    "tab08", ScheduleOrder::joint_head_single,
    {.tops = {16050, 65100, 131450, 200300, 357700}, .rates = sched::rates03},  // joint
    {.tops = {11450, 43650, 112650, 182400, 357700}, .rates = sched::rates03},  // head
    {.tops = {8025, 32550, 78850, 164550, 357700}, .rates = sched::rates03});  // single

inline constexpr auto tab09 = RateTable<21>::build(
    "tab09", ScheduleOrder::joint_head_single,
    {.tops = {16700, 67900, 137050, 208850, 372950}, .rates = sched::rates03},  // joint
    {.tops = {11950, 45500, 117450, 190200, 372950}, .rates = sched::rates03},  // head
    {.tops = {8350, 33950, 82250, 171550, 372950}, .rates = sched::rates03});  // single

inline constexpr auto tab10 = RateTable<21>::build(
    "tab10", ScheduleOrder::joint_head_single,
    {.tops = {16750, 68000, 137300, 209250, 373650}, .rates = sched::rates03},  // joint
    {.tops = {11950, 45550, 117650, 190550, 373650}, .rates = sched::rates03},  // head
    {.tops = {8375, 34000, 82400, 171850, 373650}, .rates = sched::rates03});  // single

inline constexpr auto tab11 = RateTable<21>::build(
    "tab11", ScheduleOrder::joint_head_single,
    {.tops = {17000, 69000, 139350, 212300, 379150}, .rates = sched::rates03},  // joint
    {.tops = {12150, 46250, 119400, 193350, 379150}, .rates = sched::rates03},  // head
    {.tops = {8500, 34500, 83600, 174400, 379150}, .rates = sched::rates03});  // single

inline constexpr auto tab12 = RateTable<21>::build(
    "tab12", ScheduleOrder::joint_head_single,
    {.tops = {17400, 70700, 142700, 217450, 388350}, .rates = sched::rates03},  // joint
    {.tops = {12400, 47350, 122300, 198050, 388350}, .rates = sched::rates03},  // head
    {.tops = {8700, 35350, 85650, 178650, 388350}, .rates = sched::rates03});  // single

// Seven brackets from 2013.
inline constexpr auto tab13 = RateTable<24>::build(
    "tab13", ScheduleOrder::joint_head_single,
    {.tops = {17850, 72500, 146400, 223050, 398350, 450000}, .rates = sched::rates13},  // joint
    {.tops = {12750, 48600, 125450, 203150, 398350, 425000}, .rates = sched::rates13},  // head
    {.tops = {8925, 36250, 87850, 183250, 398350, 400000}, .rates = sched::rates13});  // single

inline constexpr auto tab14 = RateTable<24>::build(
    "tab14", ScheduleOrder::joint_head_single,
    {.tops = {18150, 73800, 148850, 226850, 405100, 457600}, .rates = sched::rates13},  // joint
    {.tops = {12950, 49400, 127550, 206600, 405100, 432200}, .rates = sched::rates13},  // head
    {.tops = {9075, 36900, 89350, 186350, 405100, 406750}, .rates = sched::rates13});  // single

inline constexpr auto tab15 = RateTable<24>::build(
    "tab15", ScheduleOrder::joint_head_single,
    {.tops = {18450, 74900, 151200, 230450, 411500, 464850}, .rates = sched::rates13},  // joint
    {.tops = {13150, 50200, 129600, 209850, 411500, 439000}, .rates = sched::rates13},  // head
    {.tops = {9225, 37450, 90750, 189300, 411500, 413200}, .rates = sched::rates13});  // single

inline constexpr auto tab16 = RateTable<24>::build(
    "tab16", ScheduleOrder::joint_head_single,
    {.tops = {18550, 75300, 151900, 231450, 413350, 466950}, .rates = sched::rates13},  // joint
    {.tops = {13250, 50400, 130150, 210800, 413350, 441000}, .rates = sched::rates13},  // head
    {.tops = {9275, 37650, 91150, 190150, 413350, 415050}, .rates = sched::rates13});  // single

inline constexpr auto tab17 = RateTable<24>::build(
    "tab17", ScheduleOrder::joint_head_single,
    {.tops = {18650, 75900, 153100, 233350, 416700, 470700}, .rates = sched::rates13},  // joint
    {.tops = {13350, 50800, 131200, 212500, 416700, 444550}, .rates = sched::rates13},  // head
    {.tops = {9325, 37950, 91900, 191650, 416700, 418400}, .rates = sched::rates13});  // single

inline constexpr auto tab18 = RateTable<24>::build(
    "tab18", ScheduleOrder::joint_head_single,
    {.tops = {19050, 77400, 165000, 315000, 400000, 600000}, .rates = sched::rates18},  // joint
    {.tops = {13600, 51800, 82500, 157500, 200000, 500000}, .rates = sched::rates18},  // head
    {.tops = {9525, 38700, 82500, 157500, 200000, 500000}, .rates = sched::rates18});  // single

inline constexpr auto tab19 = RateTable<24>::build(
    "tab19", ScheduleOrder::joint_head_single,
    {.tops = {19400, 78950, 168400, 321450, 408200, 612350}, .rates = sched::rates18},  // joint
    {.tops = {13850, 52850, 84200, 160700, 204100, 510300}, .rates = sched::rates18},  // head
    {.tops = {9700, 39475, 84200, 160725, 204100, 510300}, .rates = sched::rates18});  // single

inline constexpr auto tab20 = RateTable<24>::build(
    "tab20", ScheduleOrder::joint_head_single,
    {.tops = {19750, 80250, 171050, 326600, 414700, 622050}, .rates = sched::rates18},  // joint
    {.tops = {14100, 53700, 85500, 163300, 207350, 518400}, .rates = sched::rates18},  // head
    {.tops = {9875, 40125, 85525, 163300, 207350, 518400}, .rates = sched::rates18});  // single

inline constexpr auto tab21 = RateTable<24>::build(
    "tab21", ScheduleOrder::joint_head_single,
    {.tops = {19900, 81050, 172750, 329850, 418850, 628300}, .rates = sched::rates18},  // joint
    {.tops = {14200, 54200, 86350, 164900, 209400, 523600}, .rates = sched::rates18},  // head
    {.tops = {9950, 40525, 86375, 164925, 209425, 523600}, .rates = sched::rates18});  // single

inline constexpr auto tab22 = RateTable<24>::build(
    "tab22", ScheduleOrder::joint_head_single,
    {.tops = {20550, 83550, 178150, 340100, 431900, 647850}, .rates = sched::rates18},  // joint
    {.tops = {14650, 55900, 89050, 170050, 215950, 539900}, .rates = sched::rates18},  // head
    {.tops = {10275, 41775, 89075, 170050, 215950, 539900}, .rates = sched::rates18});  // single

inline constexpr auto tab23 = RateTable<24>::build(
    "tab23", ScheduleOrder::joint_head_single,
    {.tops = {22000, 89450, 190750, 364200, 462500, 693750}, .rates = sched::rates18},  // joint
    {.tops = {15700, 59850, 95350, 182100, 231250, 578100}, .rates = sched::rates18},  // head
    {.tops = {11000, 44725, 95375, 182100, 231250, 578125}, .rates = sched::rates18});  // single

// The schedules by law year.
inline constexpr YearTable<2001, 2012, const RateTable<21>*> tab01to12(
    "tab01-12", {{2001, 2001, &tab01}, {2002, 2002, &tab02}, {2003, 2003, &tab03},
                 {2004, 2004, &tab04}, {2005, 2005, &tab05}, {2006, 2006, &tab06},
                 {2007, 2007, &tab07}, {2008, 2008, &tab08}, {2009, 2009, &tab09},
                 {2010, 2010, &tab10}, {2011, 2011, &tab11}, {2012, 2012, &tab12}});
inline constexpr YearTable<2013, 2023, const RateTable<24>*> tab13to23(
    "tab13-23", {{2013, 2013, &tab13}, {2014, 2014, &tab14}, {2015, 2015, &tab15},
                 {2016, 2016, &tab16}, {2017, 2017, &tab17}, {2018, 2018, &tab18},
                 {2019, 2019, &tab19}, {2020, 2020, &tab20}, {2021, 2021, &tab21},
                 {2022, 2022, &tab22}, {2023, 2023, &tab23}});

static_assert(tab01.ibeg(1) == 15 && tab01.ibeg(2) == 1 && tab01.ibeg(3) == 8);
static_assert(tab13.ibeg(1) == 17 && tab13.ibeg(2) == 1 && tab13.ibeg(3) == 9);

// Gain thresholds by filer. Up to 2017 a threshold is a row of the working
// schedule, in the column order single, head of household, joint (the joint
// amount serves separate returns divided by two); from 2018 an amount of its
// own for each filer, separate returns included.
struct FilerRows01 {
  int single, hoh, joint;
};
struct FilerAmounts01 {
  double single, hoh, joint, separate;
};

// Top of the 15-percent bracket: the third row of each schedule.
inline constexpr YearTable<2001, 2017, FilerRows01> brac15_rows("brac15 rows", {
    {2001, 2012, {17, 10, 3}},
    {2013, 2017, {19, 11, 3}},
});
// From 2018: top of the zero-percent gain bracket.
inline constexpr YearTable<2018, 2023, FilerAmounts01> brac15_amounts("brac15", {
    {2018, 2018, {38600, 51700, 77200, 38600}},
    {2019, 2019, {39375, 52750, 78750, 39375}},
    {2020, 2020, {40000, 53600, 80000, 40000}},
    {2021, 2021, {40400, 54100, 80800, 40400}},
    {2022, 2022, {41675, 55800, 83350, 41675}},
    {2023, 2023, {44625, 59750, 89250, 44625}},
});

// Start of the 20-percent gain bracket (from 2013): up to 2017 the top of the
// 35-percent bracket.
inline constexpr YearTable<2013, 2017, FilerRows01> topbrk_rows("topbrk rows", {
    {2013, 2017, {23, 15, 7}},
});
inline constexpr YearTable<2018, 2023, FilerAmounts01> topbrk_amounts("topbrk", {
    {2018, 2018, {425800, 452400, 479000, 239500}},
    {2019, 2019, {434550, 461700, 488850, 244425}},
    {2020, 2020, {441450, 469050, 496600, 248300}},
    {2021, 2021, {445850, 473750, 501600, 250800}},
    {2022, 2022, {459650, 488500, 517200, 258600}},
    {2023, 2023, {492300, 523050, 553850, 276900}},
});

// The rate schedule of estates and trusts of 2018 and 2019, which taxes a
// child's unearned income in those years: the tops of its closed brackets,
// one rate per bracket (the open last one included), and its gain
// breakpoints, the tops of the zero- and the 15-percent gain rates.
struct TrustSchedule01 {
  std::array<double, 3> tops;
  std::array<double, 4> rates;
  double gain0, gain15;
};
inline constexpr YearTable<2018, 2019, TrustSchedule01> trust_schedule("estates and trusts", {
    {2018, 2018, {{2550, 9150, 12500}, {0.10, 0.24, 0.35, 0.37}, 2600, 12700}},
    {2019, 2019, {{2600, 9300, 12750}, {0.10, 0.24, 0.35, 0.37}, 2650, 12950}},
});

}  // namespace vorpel
