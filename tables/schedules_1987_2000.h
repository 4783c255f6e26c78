#pragma once
// Federal rate schedules of the law years 1987 to 2000, in the common layout
// of tables/rate_table.h, stored joint, head of household, single (ibeg 13,
// 1, 7 for the 18-row tables). Rates are double precision; every schedule's
// last top is the open top 1e29 (single precision).
#include "core/year_table.h"
#include "tables/rate_table.h"

namespace vorpel {

namespace sched {
inline constexpr std::initializer_list<double> rates87 = {0.11, 0.15, 0.28, 0.35, 0.385};
inline constexpr std::initializer_list<double> rates88 = {0.15, 0.28};
inline constexpr std::initializer_list<double> rates91 = {0.15, 0.28, 0.31};
inline constexpr std::initializer_list<double> rates93 = {0.15, 0.28, 0.31, 0.36, 0.396};
}  // namespace sched

// 1987: five brackets, with the tax at the bottom of each bracket.
inline constexpr auto tab87 = RateTable<18>::build(
    "tab87", ScheduleOrder::joint_head_single,
    {.tops = {3000, 28000, 45000, 90000}, .rates = sched::rates87,
     .acc = {0, 330, 4080, 8840, 24590}},  // joint
    {.tops = {2500, 23000, 38000, 80000}, .rates = sched::rates87,
     .acc = {0, 275, 3350, 7550, 22250}},  // head of household
    {.tops = {1800, 16800, 27000, 54000}, .rates = sched::rates87,
     .acc = {0, 198, 2448, 5304, 14754}});  // single

// 1988, in 1988 dollars (carried to 1989 and 1990 by the price index at use).
inline constexpr auto tab88 = RateTable<9>::build(
    "tab88", ScheduleOrder::joint_head_single,
    {.tops = {29750}, .rates = sched::rates88, .acc = {0, 4462.5}},  // joint
    {.tops = {23900}, .rates = sched::rates88, .acc = {0, 3585}},    // head of household
    {.tops = {17850}, .rates = sched::rates88, .acc = {0, 2677.5}});  // single

// 1991, in 1991 dollars (1992 is computed in 1991 dollars and carried back).
inline constexpr auto tab91 = RateTable<12>::build(
    "tab91", ScheduleOrder::joint_head_single,
    {.tops = {34000, 82150}, .rates = sched::rates91},  // joint
    {.tops = {27300, 70450}, .rates = sched::rates91},  // head of household
    {.tops = {20350, 49300}, .rates = sched::rates91});  // single

inline constexpr auto tab93 = RateTable<18>::build(
    "tab93", ScheduleOrder::joint_head_single,
    {.tops = {36900, 89150, 140000, 250000}, .rates = sched::rates93},  // joint
    {.tops = {29600, 76400, 127500, 250000}, .rates = sched::rates93},  // head of household
    {.tops = {22100, 53500, 115000, 250000}, .rates = sched::rates93});  // single

inline constexpr auto tab94 = RateTable<18>::build(
    "tab94", ScheduleOrder::joint_head_single,
    {.tops = {38000, 91850, 140000, 250000}, .rates = sched::rates93},  // joint
    {.tops = {30500, 78700, 127500, 250000}, .rates = sched::rates93},  // head of household
    {.tops = {22750, 55100, 115000, 250000}, .rates = sched::rates93});  // single

inline constexpr auto tab95 = RateTable<18>::build(
    "tab95", ScheduleOrder::joint_head_single,
    {.tops = {39000, 94250, 143600, 256500}, .rates = sched::rates93},  // joint
    {.tops = {31250, 80750, 130800, 256500}, .rates = sched::rates93},  // head of household
    {.tops = {23350, 56550, 117950, 256500}, .rates = sched::rates93});  // single

inline constexpr auto tab96 = RateTable<18>::build(
    "tab96", ScheduleOrder::joint_head_single,
    {.tops = {40100, 96900, 147700, 263750}, .rates = sched::rates93},  // joint
    {.tops = {32150, 83050, 134500, 263750}, .rates = sched::rates93},  // head of household
    {.tops = {24000, 58150, 121300, 263750}, .rates = sched::rates93});  // single

inline constexpr auto tab97 = RateTable<18>::build(
    "tab97", ScheduleOrder::joint_head_single,
    {.tops = {41200, 99600, 151750, 271050}, .rates = sched::rates93},  // joint
    {.tops = {33050, 85350, 138200, 271050}, .rates = sched::rates93},  // head of household
    {.tops = {24650, 59750, 124650, 271050}, .rates = sched::rates93});  // single

inline constexpr auto tab98 = RateTable<18>::build(
    "tab98", ScheduleOrder::joint_head_single,
    {.tops = {42350, 102300, 155950, 278450}, .rates = sched::rates93},  // joint
    {.tops = {33950, 87700, 142000, 278450}, .rates = sched::rates93},  // head of household
    {.tops = {25350, 61400, 128100, 278450}, .rates = sched::rates93});  // single

inline constexpr auto tab99 = RateTable<18>::build(
    "tab99", ScheduleOrder::joint_head_single,
    {.tops = {43050, 104050, 158550, 283150}, .rates = sched::rates93},  // joint
    {.tops = {34550, 89150, 144400, 283150}, .rates = sched::rates93},  // head of household
    {.tops = {25750, 62450, 130250, 283150}, .rates = sched::rates93});  // single

// 2000; also the base of later law years computed under the 1997-2000 rules,
// carried by the price index.
inline constexpr auto tab00 = RateTable<18>::build(
    "tab00", ScheduleOrder::joint_head_single,
    {.tops = {43850, 105950, 161450, 288350}, .rates = sched::rates93},  // joint
    {.tops = {35150, 90800, 147050, 288350}, .rates = sched::rates93},  // head of household
    {.tops = {26250, 63550, 132600, 288350}, .rates = sched::rates93});  // single

// The schedules of 1994 to 1996 and of 1997 to 2000 by law year.
inline constexpr YearTable<1994, 1996, const RateTable<18>*> tab94to96(
    "tab94-96", {{1994, 1994, &tab94}, {1995, 1995, &tab95}, {1996, 1996, &tab96}});
inline constexpr YearTable<1997, 2000, const RateTable<18>*> tab97to00(
    "tab97-00",
    {{1997, 1997, &tab97}, {1998, 1998, &tab98}, {1999, 1999, &tab99}, {2000, 2000, &tab00}});

static_assert(tab87.ibeg(1) == 13 && tab87.ibeg(2) == 1 && tab87.ibeg(3) == 7);
static_assert(tab88.ibeg(1) == 7 && tab88.ibeg(2) == 1 && tab88.ibeg(3) == 4);
static_assert(tab91.ibeg(1) == 9 && tab91.ibeg(2) == 1 && tab91.ibeg(3) == 5);
static_assert(tab97.ibeg(1) == 13 && tab97.ibeg(2) == 1 && tab97.ibeg(3) == 7);

}  // namespace vorpel
