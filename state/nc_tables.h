#pragma once
// North Carolina: the bracket, threshold and year tables of the income tax.
// Read by state/nc.cpp only.
#include <array>
#include <cstddef>

#include "core/year_table.h"
#include "state/framework.h"

namespace vorpel::nc {

// ------------------------------------------------------------ brackets

// 1977-1988, every return (each spouse alone on a joint return).
inline constexpr Brackets tab77{{{2000, 3}, {4000, 4}, {6000, 5}, {10000, 6}, {kOpenTop, 7}}};

// 1989-1990: single, head of household, married (G.S. 105-134.2).
inline constexpr Brackets tabs89{{{12750, 6}, {kOpenTop, 7}}};
inline constexpr Brackets tabh89{{{17000, 6}, {kOpenTop, 7}}};
inline constexpr Brackets tabm89{{{21250, 6}, {kOpenTop, 7}}};

// 1991-2000, and again 2008-2013.
inline constexpr Brackets tabs91{{{12750, 6}, {60000, 7}, {kOpenTop, 7.75}}};
inline constexpr Brackets tabh91{{{17000, 6}, {80000, 7}, {kOpenTop, 7.75}}};
inline constexpr Brackets tabm91{{{21250, 6}, {100000, 7}, {kOpenTop, 7.75}}};

// 2001-2006.
inline constexpr Brackets tabs01{{{12750, 6}, {60000, 7}, {120000, 7.75}, {kOpenTop, 8.25}}};
inline constexpr Brackets tabh01{{{17000, 6}, {80000, 7}, {160000, 7.75}, {kOpenTop, 8.25}}};
inline constexpr Brackets tabm01{{{21250, 6}, {100000, 7}, {200000, 7.75}, {kOpenTop, 8.25}}};

// 2007: the schedules of 2001 with a top rate of 8.
inline constexpr Brackets tabs07{with_top_rate(tabs01, 8)};
inline constexpr Brackets tabh07{with_top_rate(tabh01, 8)};
inline constexpr Brackets tabm07{with_top_rate(tabm01, 8)};

// The schedules of a year: code 1, codes 4 and 7, every other code.
struct Schedules {
  Table single;
  Table hoh;
  Table married;
};
inline constexpr YearTable<1989, 2013, Schedules> schedules("nctax schedules", {
    {1989, 1990, {tabs89, tabh89, tabm89}},
    {1991, 2000, {tabs91, tabh91, tabm91}},
    {2001, 2006, {tabs01, tabh01, tabm01}},
    {2007, 2007, {tabs07, tabh07, tabm07}},
    {2008, 2013, {tabs91, tabh91, tabm91}},
});

// Flat rate from 2014, a fraction.
inline constexpr YearTable<2014, 2021> rt14("rt14", {
    {2014, 2014, 0.058},
    {2015, 2016, 0.0575},
    {2017, 2018, 0.05499},
    {2019, 2021, 0.0525},
});

// ------------------------------------------------------------ exemptions

// To 1988 (G.S. 105-149(a)): the exemption amounts. A single person has the
// single amount; a married person filing separately and a head of household
// the married amount; on a joint return the spouse with the larger income has
// the married amount and the other spouse the single one. Each aged or blind
// person adds the single amount, and each dependent xmpc.
inline constexpr YearTable<1977, 1993> xmp_married("xmp_married", {
    {1977, 1979, 2000},
    {1980, 1988, 2200},
    {1989, 1993, 0},
});
inline constexpr YearTable<1977, 1993> xmp_single("xmp_single", {
    {1977, 1979, 1000},
    {1980, 1988, 1100},
    {1989, 1993, 0},
});
inline constexpr YearTable<1977, 1993> xmpc("xmpc", {
    {1977, 1979, 600},
    {1980, 1980, 700},
    {1981, 1988, 800},
    {1989, 1993, 0},
});

// 1990-1994: add-back per federal exemption.
inline constexpr YearTable<1990, 1994> xemp("xemp", {
    {1990, 1990, 50},
    {1991, 1991, 150},
    {1992, 1992, 300},
    {1993, 1993, 350},
    {1994, 1994, 450},
});

// 1995-2013: amount per federal exemption, at federal AGI up to the
// threshold (column 1) and above it (column 2).
inline constexpr YearTable<1995, 2013, std::array<double, 2>> xexemp("xexemp", {
    {1995, 1995, {250, 500}},
    {1996, 1996, {50, 550}},
    {1997, 1997, {150, 650}},
    {1998, 1998, {200, 700}},
    {1999, 1999, {250, 750}},
    {2000, 2000, {300, 800}},
    {2001, 2001, {400, 900}},
    {2002, 2002, {500, 1000}},
    {2003, 2003, {550, 1100}},
    {2004, 2004, {600, 1200}},
    {2005, 2005, {700, 1200}},
    {2006, 2006, {800, 1300}},
    {2007, 2007, {900, 1400}},
    {2008, 2008, {1000, 1500}},
    {2009, 2010, {1150, 1650}},
    {2011, 2011, {1200, 1700}},
    {2012, 2013, {2500, 2000}},
});

// Start of the federal exemption phase-out, 2006-2009: single, joint, head
// of household, separate.
inline constexpr YearTable<2006, 2009, std::array<double, 4>> phase_start("phase-out start", {
    {2006, 2006, {150500, 225750, 188150, 112875}},
    {2007, 2007, {156400, 234600, 195500, 117300}},
    {2008, 2008, {159950, 239950, 199950, 119975}},
    {2009, 2009, {166800, 250200, 208500, 125000}},
});

// ------------------------------------------------------------ deductions

// Standard deduction from 1989: code 1, codes 4 and 7, other codes (halved
// for a separate filer).
inline constexpr YearTable<1989, 2021> stds("stds", {
    {1989, 2013, 3000},
    {2014, 2015, 7500},
    {2016, 2016, 8250},
    {2017, 2018, 8750},
    {2019, 2019, 10000},
    {2020, 2021, 10750},
});
inline constexpr YearTable<1989, 2021> stdh("stdh", {
    {1989, 2013, 4400},
    {2014, 2015, 12000},
    {2016, 2016, 13200},
    {2017, 2018, 14000},
    {2019, 2019, 15000},
    {2020, 2021, 16125},
});
inline constexpr YearTable<1989, 2021> stdm("stdm", {
    {1989, 2002, 5000},
    {2003, 2003, 5500},
    {2004, 2013, 6000},
    {2014, 2015, 15000},
    {2016, 2016, 16500},
    {2017, 2018, 17500},
    {2019, 2019, 20000},
    {2020, 2021, 21500},
});

// Child deduction from 2018 per child under 17 (federal AGI, amount):
// single, head of household, joint.
inline constexpr Row chdeds[] = {{20000, 2500}, {30000, 2000}, {40000, 1500},
                                 {50000, 1000}, {60000, 500},  {kOpenTop, 0}};
inline constexpr Row chdedh[] = {{30000, 2500}, {45000, 2000}, {60000, 1500},
                                 {75000, 1000}, {90000, 500},  {kOpenTop, 0}};
inline constexpr Row chdedm[] = {{40000, 2500},  {60000, 2000},  {80000, 1500},
                                 {100000, 1000}, {120000, 500},  {kOpenTop, 0}};

// ------------------------------------------------------------ credits

// Child care credit: expense limit per child.
inline constexpr YearTable<1981, 2013> child("child", {
    {1981, 1984, 2000},
    {1985, 1989, 2200},
    {1990, 2005, 2400},
    {2006, 2013, 3000},
});

// Child care credit rate from 1994 (income, rate as a fraction): single,
// head of household, other codes; the expenses of children under 7 at the
// higher rates of the second set.
inline constexpr Row tabs94[] = {{15000, 0.09}, {24000, 0.08}, {kOpenTop, 0.07}};
inline constexpr Row tabh94[] = {{20000, 0.09}, {32000, 0.08}, {kOpenTop, 0.07}};
inline constexpr Row tabm94[] = {{25000, 0.09}, {40000, 0.08}, {kOpenTop, 0.07}};
inline constexpr Row tabs94y[] = {{15000, 0.13}, {24000, 0.115}, {kOpenTop, 0.10}};
inline constexpr Row tabh94y[] = {{20000, 0.13}, {32000, 0.115}, {kOpenTop, 0.10}};
inline constexpr Row tabm94y[] = {{25000, 0.13}, {40000, 0.115}, {kOpenTop, 0.10}};

// Child tax credit per child.
inline constexpr YearTable<1995, 2017> ctc95("ctc95", {
    {1995, 2002, 60},
    {2003, 2003, 75},
    {2004, 2017, 100},
});

// Child tax credit income limits by filing group (single, joint, head of
// household, separate): the limit through 2013, and the limits of the
// higher and the lower credit in 2014-2017.
inline constexpr std::array<double, 4> ch95{60000, 100000, 80000, 50000};
inline constexpr std::array<double, 4> chlow{20000, 40000, 32000, 20000};
inline constexpr std::array<double, 4> chhigh{50000, 100000, 80000, 50000};

// Share of the federal earned income credit.
inline constexpr YearTable<2008, 2013> eicr("eicr", {
    {2008, 2008, 0.035},
    {2009, 2012, 0.05},
    {2013, 2013, 0.045},
});

static_assert(tops_rise(tab77) && tops_rise(tabs89) && tops_rise(tabh89) && tops_rise(tabm89));
static_assert(tops_rise(tabs91) && tops_rise(tabh91) && tops_rise(tabm91));
static_assert(tops_rise(tabs01) && tops_rise(tabh01) && tops_rise(tabm01));
static_assert(tops_rise(tabs07) && tops_rise(tabh07) && tops_rise(tabm07));
static_assert(thresholds_rise(tabs94) && thresholds_rise(tabh94) && thresholds_rise(tabm94));
static_assert(thresholds_rise(tabs94y) && thresholds_rise(tabh94y) && thresholds_rise(tabm94y));
static_assert(thresholds_rise(chdeds) && thresholds_rise(chdedh) && thresholds_rise(chdedm));

}  // namespace vorpel::nc
