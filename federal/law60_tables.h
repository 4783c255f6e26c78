#pragma once
// Constant tables of the federal income tax of law years 1960 to 1976.

#include "core/arith.h"
#include "core/year_table.h"

namespace vorpel::law60_tables {

// Dividend exclusion of a return; a joint return (code 2) excludes twice the
// amount. The Revenue Act of 1964 raised it to 100 for taxable years
// beginning after December 31, 1963.
inline constexpr YearTable<1960, 1976> divexc("divexc", {
    {1960, 1963, 50},
    {1964, 1976, 100},
});

// Dividend received credit: a percentage of the dividends left after the
// exclusion, at most the tax and that percentage of taxable income.
inline constexpr YearTable<1960, 1964> divcr("dividend received credit", {
    {1960, 1963, S(0.04f)},
    {1964, 1964, S(0.02f)},
});

// Retirement income credit of a taxpayer 65 or over: the rate on the smaller
// of his retirement income and the base less his social security benefits
// and his earned income offset. The offset of a person under 72 is half of
// his earnings between low and high and all of them above high. From 1964 a
// couple both 65 or over may take the joint base (0: none) on their
// retirement income together, less both offsets.
struct RetirementCreditRow {
  double rate;
  double base;
  double joint_base;
  double low, high;
};
inline constexpr YearTable<1960, 1975, RetirementCreditRow> retcr("retirement income credit", {
    //           rate       base  joint_base  low   high
    {1960, 1961, {S(0.2f),  1200, 0,          1200, 1200}},
    {1962, 1963, {S(0.2f),  1524, 0,          1200, 1700}},
    {1964, 1964, {S(0.17f), 1524, 2286,       1200, 1700}},
    {1965, 1975, {S(0.15f), 1524, 2286,       1200, 1700}},
});

// Political contributions deductible; twice the amount on a joint return
// (code 2).
inline constexpr YearTable<1960, 1976> pollim("polcon", {
    {1960, 1974, 50},
    {1975, 1976, 100},
});

// Amount of one exemption.
inline constexpr YearTable<1960, 1976> exemption("amex", {
    {1960, 1969, 600},
    {1970, 1970, 625},
    {1971, 1971, 675},
    {1972, 1976, 750},
});

// The standard deduction is a percentage of adjusted gross income between a
// minimum and a maximum. Before 1964 there is no minimum; from 1964 to 1969
// the minimum is the low-income allowance of 200 plus 100 per exemption,
// itself at most the maximum; in 1970 the allowance of the Tax Reform Act of
// 1969 (below), which may exceed the maximum; from 1971 it is a fixed amount.
enum class StdFloor { none, low_income, low_income_1970, fixed };

// On schedule 2 (joint, and separate returns at half) the maximum and the
// minimum are divided by sepret; schedules 1 and 3 take their own amounts.
// rate is the single-precision percentage; rate2, the percentage on schedule
// 2, is the double 0.16 in 1976.
struct StdDedRow {
  StdFloor floor;
  double rate;
  double rate2;
  double max2, min2;  // schedule 2
  double max1, min1;  // schedules 1 and 3
};
inline constexpr YearTable<1960, 1976, StdDedRow> stdded("zbr", {
    //                  floor                     rate       rate2      max2  min2  max1  min1
    {1960, 1963, {StdFloor::none,            S(0.1f),  S(0.1f),  1000, 0,    1000, 0}},
    {1964, 1969, {StdFloor::low_income,      S(0.1f),  S(0.1f),  1000, 0,    1000, 0}},
    {1970, 1970, {StdFloor::low_income_1970, S(0.1f),  S(0.1f),  1000, 0,    1000, 0}},
    {1971, 1971, {StdFloor::fixed,           S(0.13f), S(0.13f), 1500, 1050, 1500, 1050}},
    {1972, 1974, {StdFloor::fixed,           S(0.15f), S(0.15f), 2000, 1300, 2000, 1300}},
    {1975, 1975, {StdFloor::fixed,           S(0.16f), S(0.16f), 2600, 1900, 2300, 1600}},
    {1976, 1976, {StdFloor::fixed,           S(0.16f), 0.16,     2800, 2100, 2400, 1700}},
});

// Low-income allowance of 1964 to 1969: base per return (divided by sepret)
// and amount per exemption.
inline constexpr double lia_base = 200;
inline constexpr double lia_per_exemption = 100;

// Low-income allowance of 1970 (section 141(c) as the Tax Reform Act of 1969
// wrote it for 1970): lia70, less half of the adjusted gross income above
// lia70 plus lia70_per_exemption per exemption, never below the allowance of
// 1964 to 1969. A married person filing separately keeps the allowance of
// 1964 to 1969.
inline constexpr double lia70 = 1100;
inline constexpr double lia70_per_exemption = 625;

// Maximum tax on earned income: the floor, the highest taxable income taxed
// at no more than the maximum rate (60 percent in 1971, 50 percent from
// 1972), and the tax at the floor, for single (ebs, eas), joint (codes 2 and
// 5: ebm, eam), head-of-household (codes 4 and 7: ebh, eah) and any other
// return (ebsep, easep).
struct MaxTaxRow {
  double ebs, eas, ebm, eam, ebh, eah, ebsep, easep;
};
inline constexpr YearTable<1971, 1976, MaxTaxRow> maxtax("ebs/eas/ebm/eam/ebh/eah/ebsep/easep", {
    //           ebs    eas    ebm     eam    ebh    eah    ebsep  easep
    {1971, 1971, {50000, 20190, 100000, 45180, 70000, 30260, 50000, 22590}},
    {1972, 1976, {38000, 13290, 52000,  18060, 38000, 12240, 26000, 9030}},
});

// Rate of the maximum tax on earned taxable income above the floor.
inline constexpr YearTable<1971, 1976> maxrate("maximum tax rate", {
    {1971, 1971, S(0.6f)},
    {1972, 1976, 0.5},
});

// Surtax: the tax after the alternative computations is multiplied by this
// factor.
inline constexpr YearTable<1960, 1976> surtax("surtax", {
    {1960, 1967, 1},
    {1968, 1968, S(1.075f)},
    {1969, 1969, S(1.1f)},
    {1970, 1970, S(1.025f)},
    {1971, 1976, 1},
});

}  // namespace vorpel::law60_tables
