// State rates and amounts in the years their laws gave them, and the state
// columns that show what the return uses: records through the whole program.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::check_state_records;

const char* const kHeader = "year state mstat page sage depx dep13 dep17 dep18 pwages swages";

// Oregon: the 10.8 and 11 percent rates of Measure 66 are those of 2009 to
// 2011; 2008 has the schedule of 2007 indexed (tops 2950 and 7350, 9 percent
// above), 2012 the 9.9 percent above 125000. At wages 300000 no federal
// tax is subtracted (Oregon income above 145000) and the exemption credit is
// at its floor.
TEST(StateRateYears, OregonMeasure66RatesAre2009To2011) {
  check_state_records(
      kHeader,
      {
          // Standard deduction 1640 x 1.137 = 1864.68, taxable 298135.32:
          // 2950 x 5% + 4400 x 7% + 290785.32 x 9% = 147.5 + 308 +
          // 26170.6788 = 26626.1788; less the credit's floor 56.
          {"2008 single, top rate 9", "2008 38 1 40 0 0 0 0 0 300000 0", "26570.18"},
          // 1640 x 1.186 = 1945.04, taxable 298054.96: 152.5 + 4600 x 7% +
          // 117350 x 9% + 125000 x 10.8% + 48054.96 x 11% = 152.5 + 322 +
          // 10561.5 + 13500 + 5286.0456 = 29822.0456; less 58.
          {"2009 single, Measure 66", "2009 38 1 40 0 0 0 0 0 300000 0", "29764.05"},
          // 1640 x 1.2073 = 1979.972, taxable 298020.028: 3150 x 5% + 4800 x
          // 7% + 117050 x 9% + 125000 x 10.8% + 48020.028 x 11% = 157.5 + 336
          // + 10534.5 + 13500 + 5282.20308 = 29810.20308; less 59.
          {"2011 single, Measure 66", "2011 38 1 40 0 0 0 0 0 300000 0", "29751.20"},
          // 1640 x 1.235 = 2025.4, taxable 297974.6: 3250 x 5% + 4900 x 7% +
          // 116850 x 9% + 172974.6 x 9.9% = 162.5 + 343 + 10516.5 +
          // 17124.4854 = 28146.4854; less 60.
          {"2012 single, top rate 9.9", "2012 38 1 40 0 0 0 0 0 300000 0", "28086.49"},
      });
}

// Oregon 2021: the published standard deductions (2350 single, 4700 joint,
// 3780 head of household) and exemption credit (213), not amounts indexed
// from 2020. Schedule 2021: 4.75% to 3650, 6.75% to 9200 (173.375 + 374.625
// = 548), 8.75% to 125000; a couple and a head of household pay twice the
// tax of half the income.
TEST(StateRateYears, OregonPublishedAmountsOf2021) {
  check_state_records(
      kHeader,
      {
          // Single, wages 30000: federal tax 1895 less the recovery rebate
          // 1400 = 495 subtracted: 30000 - 2350 - 495 = 27155: 548 + 17955 x
          // 8.75% = 2119.0625, less 213: 1906.06.
          {"single", "2021 38 1 40 0 0 0 0 0 30000 0", "1906.06"},
          // Couple, two children under 13, wages 60000: the child credits
          // leave no federal tax: 60000 - 4700 = 55300, halves 27650: 2 x
          // (548 + 18450 x 8.75%) = 4324.75, less 4 x 213: 3472.75.
          {"joint, two children", "2021 38 2 40 40 2 2 2 2 60000 0", "3472.75"},
          // Head of household, one child, wages 40000: no federal tax (the
          // child credit 3000 above the tax 2260): 40000 - 3780 = 36220,
          // halves 18110: 2 x (548 + 8910 x 8.75%) = 2655.25, less 2 x 213
          // and 9% of the federal earned income credit 345.30 (3618 - 15.98%
          // x (40000 - 19520)), 31.077: 2198.17.
          {"head of household", "2021 38 1 40 0 1 1 1 1 40000 0", "2198.17"},
      });
}

// Oregon's surplus credit of 1989 (the tax after credits times 0.902) is of
// 1989 only. Federal taxes of single wages 20000: 1989 (20000 - 3100 - 2000)
// x 15% = 2235, 1990 (20000 - 3250 - 2050) x 15% = 2205; of joint wages
// 40000 above the cap of 3000.
TEST(StateRateYears, OregonSurplusCreditOf1989Only) {
  check_state_records(
      kHeader,
      {
          // 20000 - 1800 - 2235 = 15965: 2000 x 5% + 3000 x 7% + 10965 x 9% =
          // 1296.85; less the exemption credit 94: 1202.85 x 0.902.
          {"1989 single", "1989 38 1 40 0 0 0 0 0 20000 0", "1084.97"},
          // 20000 - 1800 - 2205 = 15995: 100 + 210 + 10995 x 9% = 1299.55,
          // less 98.
          {"1990 single", "1990 38 1 40 0 0 0 0 0 20000 0", "1201.55"},
          // 40000 - 3000 - 3000 = 34000: 4200 x 5% + 6100 x 7% + 23700 x 9% =
          // 2770, less 2 x 98.
          {"1990 joint", "1990 38 2 40 40 0 0 0 0 40000 0", "2574.00"},
          // The same, less 2 x 104.
          {"1991 joint", "1991 38 2 40 40 0 0 0 0 40000 0", "2562.00"},
      });
}

// Oklahoma's top rate: 6.25 percent in 2006 (above 10000 single), 5.65 in
// 2007 and 5.5 in 2008 (above 8700 single, 15000 joint). The brackets below
// the top: single 2006 5 + 15 + 25 + 34.5 + 52 + 75 + 138 = 344.5, from 2007
// 5 + 15 + 25 + 34.5 + 92 + 75 = 246.5; joint from 2007 395.
TEST(StateRateYears, OklahomaTopRates2006To2008) {
  check_state_records(
      kHeader,
      {
          // 50000 - standard 2000 - exemption 1000 = 47000: 344.5 + 37000 x
          // 6.25%.
          {"2006 single", "2006 37 1 40 0 0 0 0 0 50000 0", "2657.00"},
          // 50000 - 2750 - 1000 = 46250: 246.5 + 37550 x 5.65%.
          {"2007 single", "2007 37 1 40 0 0 0 0 0 50000 0", "2368.08"},
          // 50000 - 3250 - 1000 = 45750: 246.5 + 37050 x 5.5%.
          {"2008 single", "2008 37 1 40 0 0 0 0 0 50000 0", "2284.25"},
          // 100000 - 5500 - 2000 = 92500: 395 + 77500 x 5.65%.
          {"2007 joint", "2007 37 2 40 40 0 0 0 0 100000 0", "4773.75"},
      });
}

// Oklahoma's top rate of 2002 to 2005, set each December by the Equalization
// Board's finding: 7 percent in 2002 and 2003, 6.65 in 2004 and 2005. The
// lower of the two computations is the one without the federal tax deduction;
// the brackets below the top 10000 (single) sum to 344.5, below 21000 (joint)
// to 10 + 30 + 50 + 69 + 96 + 140 + 360 = 755.
TEST(StateRateYears, OklahomaTopRates2002To2005) {
  check_state_records(
      kHeader,
      {
          // 25000 - standard 2000 - exemption 1000 = 22000: 344.5 + 12000 x 7%.
          {"2002 single", "2002 37 1 40 0 0 0 0 0 25000 0", "1184.50"},
          {"2003 single", "2003 37 1 40 0 0 0 0 0 25000 0", "1184.50"},
          // 2001, the 6.75 percent of 1999 to 2001: 344.5 + 12000 x 6.75%.
          {"2001 single", "2001 37 1 40 0 0 0 0 0 25000 0", "1154.50"},
          // 100000 - 2000 - 2000 = 96000: 755 + 75000 x 6.65%.
          {"2004 joint", "2004 37 2 40 40 0 0 0 0 100000 0", "5742.50"},
          {"2005 joint", "2005 37 2 40 40 0 0 0 0 100000 0", "5742.50"},
      });
}

// A year whose law changed the tax in its course or took it back, and
// standard deductions of the year they belong to.
TEST(StateRateYears, RatesAndDeductionsOfTheirOwnYear) {
  check_state_records(
      kHeader,
      {
          // Illinois 1983: 2.5 percent to 30 June, 3 from 1 July: 2.75 for
          // the calendar year: (25000 - exemption 1000) x 2.75%.
          {"Illinois 1983 single", "1983 14 1 40 0 0 0 0 0 25000 0", "660.00"},
          // Alaska repealed its tax in 1980 and refunded the tax of 1979.
          {"Alaska 1979 single", "1979 2 1 40 0 0 0 0 0 25000 0", ".00"},
          // Montana 2010: standard deduction 20% of income, at most 3990
          // (7980 for two): 30000 - 3990 - exemption 2130 = 23880: 26 + 40 +
          // 69 + 100 + 135 + 210 + 8280 x 6.9% = 580 + 571.32.
          {"Montana 2010 single", "2010 27 1 40 0 0 0 0 0 30000 0", "1151.32"},
          // 20500: 20% is 4100, above the 3990: 20500 - 3990 - 2130 =
          // 14380: 26 + 40 + 69 + 100 + 135 + 2280 x 6% = 506.80.
          {"Montana 2010 single, 20% above the top", "2010 27 1 40 0 0 0 0 0 20500 0", "506.80"},
          // Montana 2000-2009: the maximum of the year's own Form 2
          // worksheet. Wages 22000 (20% is 4400, above each maximum; the
          // federal tax, the itemized deduction, is less):
          // 2000: 22000 - 3130 - 1670 = 17200: tops 2100, 4200, 8300, 12500,
          // 16700 at 2 to 6%: 42 + 63 + 164 + 210 + 252 + 500 x 7% = 766.00.
          {"Montana 2000 single", "2000 27 1 40 0 0 0 0 0 22000 0", "766.00"},
          // 2005: 22000 - 3560 - 1900 = 16540: tops 2300, 4100, 6200, 8400,
          // 10800, 13900 at 1 to 6%: 23 + 36 + 63 + 88 + 120 + 186 = 516 +
          // 2640 x 6.9% = 182.16: 698.16.
          {"Montana 2005 single", "2005 27 1 40 0 0 0 0 0 22000 0", "698.16"},
          // 2007: 22000 - 3810 - 2040 = 16150: tops 2500, 4400, 6600, 9000,
          // 11600, 14900: 25 + 38 + 66 + 96 + 130 + 198 = 553 + 1250 x 6.9%
          // = 86.25: 639.25.
          {"Montana 2007 single", "2007 27 1 40 0 0 0 0 0 22000 0", "639.25"},
          // 2008: 22000 - 4010 - 2140 = 15850: tops 2600, 4600, 7000, 9500,
          // 12200, 15600: 26 + 40 + 72 + 100 + 135 + 204 = 577 + 250 x 6.9%
          // = 17.25: 594.25.
          {"Montana 2008 single", "2008 27 1 40 0 0 0 0 0 22000 0", "594.25"},
      });
}

// Arkansas 2021, the tables the Department published: net income (wages less
// the standard deduction 2200) up to 22899 on the low table (0 percent to
// 4699, 2 to 9199, 3 to 13899, 3.4 above), 22900 to 82000 on the middle table
// (0.75, 2.5, 3.5, 4.5 with the same tops: 717.2425 at 22899, then 5 percent
// to 38499, 5.9 above), above it the high table (2 percent to 4200, 4 to 8300,
// 5.9 above) less the bracket adjustment of its row; less the personal credit
// 29.
TEST(StateRateYears, ArkansasTables2021) {
  check_state_records(
      kHeader,
      {
          // 22899, the top of the low table: 90 + 141 + 9000 x 3.4% = 537.
          {"net 22899", "2021 4 1 40 0 0 0 0 0 25099 0", "508.00"},
          // 22900, the middle table: 717.2425 + 1 x 5% = 717.2925.
          {"net 22900", "2021 4 1 40 0 0 0 0 0 25100 0", "688.29"},
          // 23000: 717.2425 + 101 x 5% = 722.2925.
          {"net 23000", "2021 4 1 40 0 0 0 0 0 25200 0", "693.29"},
          // 37800: 717.2425 + 14901 x 5% = 1462.2925.
          {"net 37800", "2021 4 1 40 0 0 0 0 0 40000 0", "1433.29"},
          // 82000, the top of the middle table: 717.2425 + 15600 x 5% + 43501
          // x 5.9% = 1497.2425 + 2566.559 = 4063.8015.
          {"net 82000", "2021 4 1 40 0 0 0 0 0 84200 0", "4034.80"},
          // 100000, the high table: 84 + 164 + 91700 x 5.9% = 5658.30.
          {"net 100000", "2021 4 1 40 0 0 0 0 0 102200 0", "5629.30"},
      });
}

// South Carolina's lowest bracket is taxed at 2.5 percent until 2006, at 0
// from 2007; the brackets of 2400 scaled by the year's index (2005 1.025,
// 2006 1.054, 2007 1.0708), 7 percent above five of them. Taxable income is
// the federal one of single wages 50000.
TEST(StateRateYears, SouthCarolinaLowestBracket) {
  check_state_records(
      kHeader,
      {
          // 50000 - 5000 - 3200 = 41800: 2460 x (2.5 + 3 + 4 + 5 + 6)% =
          // 504.3 + (41800 - 12300) x 7% = 2065.
          {"2005 single", "2005 41 1 40 0 0 0 0 0 50000 0", "2569.30"},
          // 50000 - 5150 - 3300 = 41550: 2529.6 x 20.5% = 518.568 + (41550 -
          // 12648) x 7% = 2023.14.
          {"2006 single", "2006 41 1 40 0 0 0 0 0 50000 0", "2541.71"},
          // 50000 - 5350 - 3400 = 41250: 2569.92 x 18% = 462.5856 + (41250 -
          // 12849.6) x 7% = 1988.028.
          {"2007 single", "2007 41 1 40 0 0 0 0 0 50000 0", "2450.61"},
      });
}

// Amounts of other states in the year their laws gave them.
TEST(StateRateYears, AmountsOfTheYear) {
  check_state_records(
      kHeader,
      {
          // Idaho 1999: joint standard deduction 7200 (the federal one),
          // exemptions 2 x 2750: taxable 87300, split: 2 x (1387.5 + 23650 x
          // 8.2%) = 6653.6; building fund tax 10, grocery credit 2 x 15.
          {"Idaho 1999 joint", "1999 13 2 40 40 0 0 0 0 100000 0", "6633.60"},
          // North Carolina 1990 joint: federal taxable 100000 - 5450 - 4100 =
          // 90450, + 450 of the standard deduction and 2 x 50 of the
          // exemptions: 91000: 21250 x 6% + 69750 x 7% = 1275 + 4882.5.
          {"North Carolina 1990 joint", "1990 34 2 40 40 0 0 0 0 100000 0", "6157.50"},
          // Rhode Island 1977: 17 percent of the federal tax before the
          // general tax credit: single 4007 + 180 = 4187 (711.79), joint
          // 9866 + 180 = 10046 (1707.82); 1978 19 percent of 4187.
          {"Rhode Island 1977 single", "1977 40 1 40 0 0 0 0 0 20000 0", "711.79"},
          {"Rhode Island 1977 joint", "1977 40 2 40 40 0 0 0 0 40000 0", "1707.82"},
          {"Rhode Island 1978 single", "1978 40 1 40 0 0 0 0 0 20000 0", "795.53"},
          // Massachusetts 1986: Part B 20000 less the social security tax
          // 1430 and the exemption 2200: 16370 x 5% = 818.5, x 1.0375 =
          // 849.19375; joint 40000 - 2000 - 3200 = 34800: 1740 x 1.0375. 1987
          // has no surtax: 818.50.
          {"Massachusetts 1986 single", "1986 22 1 40 0 0 0 0 0 20000 0", "849.19"},
          {"Massachusetts 1986 joint", "1986 22 2 40 40 0 0 0 0 40000 0", "1805.25"},
          {"Massachusetts 1987 single", "1987 22 1 40 0 0 0 0 0 20000 0", "818.50"},
          // Delaware 1987: 20000 - standard 1000 - exemption 1300 = 17700: 10
          // + 14 + 23 + 32 + 39 + 46 + 2000 x 5.4% + 2000 x 6% + 5000 x 6.1% +
          // 2700 x 6.3% = 867.1.
          {"Delaware 1987 single", "1987 8 1 40 0 0 0 0 0 20000 0", "867.10"},
          // Delaware 1988: 20000 - 1300 - 1250 = 17450: 3000 x 3.2% + 5000 x
          // 5% + 7450 x 6% = 96 + 250 + 447.
          {"Delaware 1988 single", "1988 8 1 40 0 0 0 0 0 20000 0", "793.00"},
          // Missouri, head of household with one child, wages 40000: federal
          // AGI less the standard deduction (2019 18350, 2018 18000), the
          // deduction of 1400 and the federal tax deducted (2019 36.5, 2018
          // 317.13): taxable 20213.5 and 20282.87. 2019: 260 x 1.053 = 273.78
          // to 8424, then 11789.5 x 5.4% = 636.633; 2018: 315 x 1.028 =
          // 323.82 to 9252, then 11030.87 x 5.9% = 650.82133.
          {"Missouri 2019 head of household", "2019 26 1 40 0 1 1 1 1 40000 0", "910.41"},
          {"Missouri 2018 head of household", "2018 26 1 40 0 1 1 1 1 40000 0", "974.64"},
      });
}

// Columns 34 (standard deduction) and 41 (bracket rate) of records run
// through the whole program.
struct ColumnRecord {
  const char* name;
  const char* values;  // kHeader's columns
  const char* v34;     // nullptr: not compared
  const char* v41;
};

void check_columns(const std::vector<ColumnRecord>& rows) {
  std::vector<testing::ColumnsRecord> columns;
  for (const ColumnRecord& r : rows) {
    columns.push_back({r.name, r.values, {}});
    if (r.v34 != nullptr) columns.back().columns.emplace_back(34, r.v34);
    if (r.v41 != nullptr) columns.back().columns.emplace_back(41, r.v41);
  }
  testing::check_record_columns(kHeader, columns);
}

// The state bracket rate is the rate of the return's last dollar of taxable
// income. A couple that a state also taxes as two separate returns: the rate
// of the joint return when its tax stands (here, one earner: the earner's
// share is the whole taxable income and the two taxes tie), of the larger
// share when the separate returns stand.
TEST(StateRateYears, BracketRateOfTheLastDollar) {
  check_columns({
      // Mississippi 2010: 100000 - 4600 - 12000 = 83400, above 10000: 5%.
      {"Mississippi 2010 joint", "2010 25 2 40 40 0 0 0 0 100000 0", nullptr, "5.00"},
      // Arkansas 2010: 100000 - 4000 = 96000, in the 7% bracket.
      {"Arkansas 2010 joint", "2010 4 2 40 40 0 0 0 0 100000 0", nullptr, "7.00"},
      // Arkansas 1995, wages 20000 and 10000: the split tax of the standard
      // table stands (2 x T(15000) = 867 below 926 of the spouses): 15000 is
      // in the 4.5% row.
      {"Arkansas 1995 joint", "1995 4 2 40 40 0 0 0 0 20000 10000", nullptr, "4.50"},
      // Delaware 2015: 100000 - 6500 = 93500, above 60000: 6.6%.
      {"Delaware 2015 joint", "2015 8 2 40 40 0 0 0 0 100000 0", nullptr, "6.60"},
      // Iowa 2015: taxable 83752.50, above the top 45000 x 1.539: 8.98%.
      {"Iowa 2015 joint", "2015 16 2 40 40 0 0 0 0 100000 0", nullptr, "8.98"},
      // Kentucky 2010: 100000 - 2210 = 97790, above 75000: 6%. Wages 60000
      // and 20000: the spouses' taxes stand, the larger share 60000 - 2210 =
      // 57790 in the 5.8% bracket.
      {"Kentucky 2010 joint", "2010 18 2 40 40 0 0 0 0 100000 0", nullptr, "6.00"},
      {"Kentucky 2010 two earners", "2010 18 2 40 40 0 0 0 0 60000 20000", nullptr, "5.80"},
      // Missouri 2015: 100000 - 12600 - 4200 - federal tax 10000 = 73200,
      // above 9000: 6%.
      {"Missouri 2015 joint", "2015 26 2 40 40 0 0 0 0 100000 0", nullptr, "6.00"},
      // Montana 2015: 85340, above the top 17100: 6.9%.
      {"Montana 2015 joint", "2015 27 2 40 40 0 0 0 0 100000 0", nullptr, "6.90"},
      // Kansas 2015: 100000 - 7500 - 4500 = 88000, taxed as twice the half
      // 44000, above 15000: 4.6%.
      {"Kansas 2015 joint", "2015 17 2 40 40 0 0 0 0 100000 0", nullptr, "4.60"},
      // North Carolina 1985 (each spouse alone): the earner's share above
      // 10000: 7% (the other spouse's 0 would give 3%).
      {"North Carolina 1985 joint", "1985 34 2 40 40 0 0 0 0 40000 0", nullptr, "7.00"},
      // New York 2003: 700000 - 7500 = 692500, above 500000: 7.7%.
      {"New York 2003 single", "2003 33 1 40 0 0 0 0 0 700000 0", nullptr, "7.70"},
  });
}

// Rhode Island 2011 to 2021: a separate filer's standard deduction is half
// the joint one (2021 18100 / 2 = 9050, 2011 15000 / 2 = 7500), and the
// column shows it.
TEST(StateRateYears, RhodeIslandSeparateStandardDeduction) {
  check_columns({
      {"2021 separate", "2021 40 6 40 0 0 0 0 0 50000 0", "9050.00", nullptr},
      {"2011 separate", "2011 40 6 40 0 0 0 0 0 50000 0", "7500.00", nullptr},
  });
}

// Connecticut from 1995: a married person filing separately has the personal
// credit thresholds of the law's own table in every year, those of the 1995
// single table: 10 percent of the tax up to 48000, one point less for each
// 500 above it, 1 percent above 52000 up to 52500, none above. Separate tax
// 2010, 2017 and 2021: 3 percent of 10000 and 5 percent above (no exemption
// above 36000, no phase-out of the lowest rate below 50250); wages 50000:
// 300 + 2000 = 2300, wages 49000: 2250, wages 52500: 2425.
TEST(StateRateYears, ConnecticutSeparatePersonalCredit) {
  // The program interpolates between the law's classes: at 50000 the credit
  // is 0.06 + 0.01 x 1/500 = 0.06002 (between 0.07 to 49500 and 0.06 to
  // 50000): 2300 x 0.93998 = 2161.954; at 52500 0.01 + 0.01 x 1/500 =
  // 0.01002 of 2425: 2400.70.
  check_state_records(
      kHeader, {
                   {"2010, 50000", "2010 7 6 40 0 0 0 0 0 50000 0", "2161.95"},
                   {"2017, 50000", "2017 7 6 40 0 0 0 0 0 50000 0", "2161.95"},
                   {"2021, 50000", "2021 7 6 40 0 0 0 0 0 50000 0", "2161.95"},
                   {"2010, 52500", "2010 7 6 40 0 0 0 0 0 52500 0", "2400.70"},
               });

  // With the classes stepped (policy switch 88), the law's own amounts: 6
  // percent at 50000, 2300 x 0.94 = 2162.00; 8 percent at 49000 (48500 to
  // 49000), 2250 x 0.92 = 2070.00.
  const testing::Ended e = testing::run_text(
      "vorpelid " + std::string(kHeader) + " idtl\n"
      "1 2010 7 6 40 0 0 0 0 0 50000 0 2\n"
      "2 2017 7 6 40 0 0 0 0 0 50000 0 2\n"
      "3 2021 7 6 40 0 0 0 0 0 50000 0 2\n"
      "4 2010 7 6 40 0 0 0 0 0 49000 0 2\n",
      {"vorpel32", "plan", "88", "1"});
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  // The output header and the records (a line " Plan" may come first).
  const auto rec = testing::records(e.out.substr(e.out.find("vorpelid")));
  ASSERT_EQ(rec.size(), 4u) << e.out;
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(rec[i][4], "2162.00") << i;
  EXPECT_EQ(rec[3][4], "2070.00");
}

}  // namespace
}  // namespace vorpel
