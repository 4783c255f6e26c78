#pragma once
// Constant tables of the federal income tax of law years 1977 to 1986.

#include <array>

#include "core/arith.h"
#include "core/year_table.h"

namespace vorpel::law79_tables {

// Price-index factor of the law year: the schedules, the zero bracket and the
// exemption of 1985 and 1986 are those of 1984 indexed by it.
inline constexpr YearTable<1977, 1986> xndx("xndx", {
    {1977, 1984, 1.0},
    {1985, 1985, S(1.04f)},
    {1986, 1986, S(1.08f)},
});

// Thresholds for taxing unemployment compensation, by filing-status code 1
// to 7 (index 0 is code 1).
inline constexpr std::array<double, 7> uxemp1 = {20000, 25000, 20000, 20000, 20000, 0, 20000};  // 1977-1981
inline constexpr std::array<double, 7> uxemp2 = {12000, 18000, 12000, 12000, 12000, 0, 12000};  // 1982-1986

// Keogh maximum per adult.
inline constexpr YearTable<1977, 1986> kghmax("kghmax", {
    {1977, 1981, 7500},
    {1982, 1983, 15000},
    {1984, 1986, 30000},
});

// Maximum tax on earned income: the floor of the 50-percent bracket of earned
// taxable income and the tax at that floor, for single, joint,
// head-of-household and separate returns.
struct MaxTaxRow {
  double ebs, eas, ebm, eam, ebh, eah, ebsep, easep;
};
inline constexpr YearTable<1977, 1981, MaxTaxRow> maxtax("ebs/eas/ebm/eam/ebh/eah/ebsep/easep", {
    //           ebs    eas    ebm    eam    ebh    eah  ebsep easep
    {1977, 1978, {40200, 13290, 55200, 18060, 40200, 12240, 26000, 9030}},
    {1979, 1981, {41500, 13392, 60000, 19678, 44700, 13961, 28300, 9839}},
});

// Earned income credit: maximum credit, income at which the phase-out
// begins, phase-in and phase-out rates, income at which the credit ends.
struct EicRow79 {
  double crmax, ymax, rtbase, rtless, amax;
};
inline constexpr YearTable<1977, 1986, EicRow79> eic("crmax/ymax/rtbase/rtless/amax", {
    //          crmax  ymax  rtbase        rtless          amax
    {1977, 1978, {400, 4000, S(0.1f), S(0.1f), 8000}},
    {1979, 1984, {500, 6000, S(0.1f), 0.125, 10000}},
    {1985, 1986, {550, 6500, S(0.11f), S(0.1222f), 11000}},
});

}  // namespace vorpel::law79_tables
