#pragma once
// Year tables of the credits of the 1987-2023 federal income tax.

#include <array>

#include "core/year_table.h"

namespace vorpel::l87tab {

// Child and dependent care expenses counted per qualifying person.
inline constexpr YearTable<1987, 2023> cdclim("child care expense limit", {
    {1987, 2002, 2400},
    {2003, 2020, 3000},
    {2021, 2021, 8000},
    {2022, 2023, 3000},
});

// Share of earnings above the threshold ealim that the refundable child
// credit pays (double precision).
inline constexpr YearTable<2001, 2023> eapct("eapct", {
    {2001, 2003, 0.1},
    {2004, 2023, 0.15},
});

// Refundable child credit per qualifying child from 2018 (2021 refunds the
// credit for children in full).
inline constexpr YearTable<2018, 2023> refch("refundable child credit per child", {
    {2018, 2021, 1400},
    {2022, 2022, 1500},
    {2023, 2023, 1600},
});

// Start of the child credit phase-out from 2018: not married, married filing
// jointly (code 2).
struct ChildPhase {
  double phctch, phctcm;
};
inline constexpr YearTable<2018, 2023, ChildPhase> phctc("phctch/phctcm", {
    {2018, 2023, {200000, 400000}},
});

// Start and end of the education-credit phase-out, single and married.
struct EduRange {
  double edphls, edphhs, edphlm, edphhm;
};
// clang-format off
inline constexpr YearTable<1998, 2023, EduRange> edph("edphls/edphhs/edphlm/edphhm", {
    //            single start, single end, married start, married end
    {1998, 2001, {40000, 50000,  80000, 100000}},
    {2002, 2002, {41000, 51000,  82000, 102000}},
    {2003, 2003, {41000, 51000,  83000, 103000}},
    {2004, 2004, {42000, 52000,  85000, 105000}},
    {2005, 2005, {43000, 53000,  87000, 107000}},
    {2006, 2006, {45000, 55000,  90000, 110000}},
    {2007, 2007, {47000, 57000,  94000, 114000}},
    {2008, 2008, {48000, 58000,  96000, 116000}},
    {2009, 2010, {50000, 60000, 100000, 120000}},
    {2011, 2011, {51000, 61000, 102000, 122000}},
    {2012, 2012, {52000, 62000, 104000, 124000}},
    {2013, 2013, {53000, 63000, 107000, 127000}},
    {2014, 2014, {54000, 64000, 108000, 128000}},
    {2015, 2015, {55000, 65000, 110000, 130000}},
    {2016, 2016, {55000, 65000, 110000, 131000}},
    {2017, 2017, {56000, 66000, 112000, 132000}},
    {2018, 2018, {57000, 67000, 114000, 134000}},
    {2019, 2019, {58000, 68000, 116000, 136000}},
    {2020, 2023, {59000, 69000, 118000, 138000}},
});
// clang-format on

// Federal poverty line: the amount for one person and the amount per further
// person, for the lower 48 states (fpov), Alaska (apov) and Hawaii (hpov).
struct Poverty {
  std::array<double, 2> fpov, apov, hpov;
};
// clang-format off
inline constexpr YearTable<2014, 2023, Poverty> poverty("fpov/apov/hpov", {
    //                 fpov             apov             hpov
    {2014, 2014, {{{11490, 4020}}, {{14350, 5030}}, {{13230, 4620}}}},
    {2015, 2015, {{{11670, 4060}}, {{14580, 5080}}, {{13420, 4670}}}},
    {2016, 2016, {{{11770, 4160}}, {{14720, 5200}}, {{13550, 4780}}}},
    {2017, 2017, {{{11880, 4160}}, {{14840, 5200}}, {{13670, 4780}}}},
    {2018, 2018, {{{12060, 4180}}, {{15060, 5230}}, {{13860, 4810}}}},
    {2019, 2019, {{{12140, 4320}}, {{15180, 5400}}, {{13960, 4970}}}},
    {2020, 2020, {{{12490, 4420}}, {{15600, 5530}}, {{14380, 5080}}}},
    {2021, 2023, {{{12760, 4480}}, {{15950, 5600}}, {{14680, 5150}}}},
});
// clang-format on

}  // namespace vorpel::l87tab
