#pragma once
// Tables of the Vermont income tax.
#include "core/year_table.h"
#include "state/framework.h"

namespace vorpel::vt {

// ------------------------------------------------------------ to 2000

// Share of the federal income tax liability (1991-1993 not read: the
// schedule tab91 applies).
inline constexpr YearTable<1977, 2000> rate("vttax rate", {
    {1977, 1978, 0.25},
    {1979, 1981, 0.23},
    {1982, 1982, 0.24},
    {1983, 1984, 0.26},
    {1985, 1986, 0.265},
    {1987, 1987, 0.258},
    {1988, 1988, 0.23},
    {1989, 1990, 0.25},
    {1991, 1993, 0.28},
    {1994, 1999, 0.25},
    {2000, 2000, 0.24},
});

// 1991-1993: rates rising by brackets of the federal tax (federal tax, percent).
inline constexpr Brackets tab91{{{3400, 28}, {13100, 31}, {kOpenTop, 34}}};

// ------------------------------------------------------------ from 2001

// Schedules (top, rate in percent): s single, h head of household, m married
// (joint, and separate on twice the income).
inline constexpr Brackets tab01s{{
    {27050, 3.6}, {65550, 6.72}, {136750, 7.44}, {297350, 8.64}, {kOpenTop, 9.5}}};
inline constexpr Brackets tab01h{{
    {36250, 3.6}, {93650, 6.72}, {151650, 7.44}, {297350, 8.64}, {kOpenTop, 9.5}}};
inline constexpr Brackets tab01m{{
    {45200, 3.6}, {109250, 6.72}, {166500, 7.44}, {297350, 8.64}, {kOpenTop, 9.5}}};
inline constexpr Brackets tab02s{{
    {27950, 3.6}, {67700, 7.2}, {141250, 8.5}, {307050, 9}, {kOpenTop, 9.5}}};
inline constexpr Brackets tab02h{{
    {37450, 3.6}, {96700, 7.2}, {156600, 8.5}, {307050, 9}, {kOpenTop, 9.5}}};
inline constexpr Brackets tab02m{{
    {46700, 3.6}, {112850, 7.2}, {171950, 8.5}, {307050, 9}, {kOpenTop, 9.5}}};
inline constexpr Brackets tab09s{{
    {33950, 3.55}, {82250, 7}, {171550, 8.25}, {372950, 8.9}, {kOpenTop, 9.4}}};
inline constexpr Brackets tab09h{{
    {45500, 3.55}, {117450, 7}, {190200, 8.25}, {372950, 8.9}, {kOpenTop, 9.4}}};
inline constexpr Brackets tab09m{{
    {56700, 3.55}, {137050, 7}, {208850, 8.25}, {372950, 8.9}, {kOpenTop, 9.4}}};
inline constexpr Brackets tab10s{{
    {34000, 3.55}, {82400, 6.8}, {171850, 7.8}, {373650, 8.8}, {kOpenTop, 8.95}}};
inline constexpr Brackets tab10h{{
    {45550, 3.55}, {117650, 6.8}, {190550, 7.8}, {373650, 8.8}, {kOpenTop, 8.95}}};
inline constexpr Brackets tab10m{{
    {56800, 3.55}, {137300, 6.8}, {209250, 7.8}, {373650, 8.8}, {kOpenTop, 8.95}}};
inline constexpr Brackets tab18s{{{38700, 3.35}, {93700, 6.6}, {195450, 7.6}, {kOpenTop, 8.75}}};
inline constexpr Brackets tab18h{{{51850, 3.35}, {133850, 6.6}, {216700, 7.6}, {kOpenTop, 8.75}}};
inline constexpr Brackets tab18m{{{64600, 3.35}, {156150, 6.6}, {237950, 7.6}, {kOpenTop, 8.75}}};

struct Schedules {
  Table s;
  Table h;
  Table m;
};
inline constexpr YearTable<2001, 2021, Schedules> schedules("vttax schedules", {
    {2001, 2001, {tab01s, tab01h, tab01m}},
    {2002, 2008, {tab02s, tab02h, tab02m}},
    {2009, 2009, {tab09s, tab09h, tab09m}},
    {2010, 2017, {tab10s, tab10h, tab10m}},
    {2018, 2021, {tab18s, tab18h, tab18m}},
});

// Bracket scales (2001 and 2009 unscaled).
inline constexpr YearTable<2002, 2008> aif("vttax aif", {
    {2002, 2002, 1},           {2003, 2003, 1.016},  {2004, 2004, 1.04},
    {2005, 2005, 1.063},       {2006, 2006, 1.0966}, {2007, 2007, 1.139534883},
    {2008, 2008, 1.1645796},
});
inline constexpr YearTable<2010, 2017> aif10("vttax aif10", {
    {2010, 2010, 1},     {2011, 2011, 1.015},  {2012, 2012, 1.04}, {2013, 2013, 1.066},
    {2014, 2014, 1.085}, {2015, 2015, 1.1015}, {2016, 2016, 1.107}, {2017, 2017, 1.115},
});
inline constexpr YearTable<2018, 2021> aif18("vttax aif18", {
    {2018, 2018, 1}, {2019, 2019, 1.024}, {2020, 2020, 1.043}, {2021, 2021, 1.058},
});

// From 2018: exemption per federal exemption, standard deduction of a single
// filer, and the addition per aged or blind person.
inline constexpr YearTable<2018, 2021> xmp("vttax xmp", {
    {2018, 2018, 4150},
    {2019, 2019, 4250},
    {2020, 2021, 4350},
});
inline constexpr YearTable<2018, 2021> std_("vttax std", {
    {2018, 2018, 6000},
    {2019, 2019, 6200},
    {2020, 2020, 6250},
    {2021, 2021, 6350},
});
inline constexpr YearTable<2018, 2021> oldstd("vttax oldstd", {
    {2018, 2020, 1000},
    {2021, 2021, 1050},
});

// ------------------------------------------------------------ credits

// Low-income credit: the share of the tax forgiven (tax, share).
inline constexpr Row crlw82[] = {{52, 1},    {68, 0.9},  {84, 0.8},  {99, 0.7},
                                 {115, 0.6}, {130, 0.5}, {145, 0.4}, {162, 0.3},
                                 {178, 0.2}, {195, 0.1}, {kOpenTop, 0}};
inline constexpr Row crlw77[] = {{50, 1},    {65, 0.9},  {80, 0.8},  {95, 0.7},
                                 {110, 0.6}, {125, 0.5}, {140, 0.4}, {155, 0.3},
                                 {170, 0.2}, {185, 0.1}, {kOpenTop, 0}};

// Property tax and renter credit: the share of income a household is
// expected to pay (income, share). From 1998 a class's share applies to
// the incomes below its threshold (tab06: 2 percent below 10000, 4.5 percent
// from 10000 to 24999, 5 percent from 25000); before, the shares are
// interpolated between the thresholds.
inline constexpr Row tab77[] = {{4000, 0.04},  {8000, 0.045}, {12000, 0.05}, {16000, 0.055},
                                {20000, 0.06}, {25000, 0.07}, {kOpenTop, 0}};
inline constexpr Row tab85[] = {{4000, 0.035},  {8000, 0.04},  {12000, 0.045},
                                {16000, 0.05},  {20000, 0.055}, {24000, 0.06},
                                {28000, 0.065}, {32000, 0.07}, {kOpenTop, 0}};
inline constexpr Row tab86[] = {
    {4000, 0.035}, {8000, 0.04}, {12000, 0.045}, {32000, 0.05}, {kOpenTop, 0}};
inline constexpr Row tab87[] = {{4000, 0.035}, {8000, 0.04}, {12000, 0.045}, {kOpenTop, 0.05}};
inline constexpr Row tab95[] = {{5000, 0.035}, {10000, 0.04}, {15000, 0.045}, {kOpenTop, 0.05}};
inline constexpr Row tab98[] = {{5000, 0.035}, {10000, 0.04}, {25000, 0.045}, {kOpenTop, 0.05}};
inline constexpr Row tab06[] = {{10000, 0.02}, {25000, 0.045}, {kOpenTop, 0.05}};

// The rows of the year's table that the lookup reads.
inline constexpr YearTable<1977, 2021, int> ntab("vttax ntab", {
    {1977, 1982, 6},
    {1983, 1984, 7},
    {1985, 1985, 9},
    {1986, 1986, 5},
    {1987, 2005, 4},
    {2006, 2021, 3},
});

// Maximum of the renter credit from 2013 (32 V.S.A. 6067; Form PR-141:
// "maximum rebate amount is $3,000"). Before 2013 the credit has none here.
inline constexpr YearTable<2013, 2021> rent_max("vttax rent_max", {
    {2013, 2020, 3000},
    {2021, 2021, 2500},
});

// Earned income credit: the share of the federal one.
inline constexpr YearTable<1988, 2021> erate("vttax erate", {
    {1988, 1988, 0.23},
    {1989, 1993, 0.28},
    {1994, 1999, 0.25},
    {2000, 2017, 0.32},
    {2018, 2021, 0.36},
});

}  // namespace vorpel::vt
