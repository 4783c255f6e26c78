// Plain wage earners of Hawaii (12), one law year per decade, through the
// whole program: single filers (code 1), no dependents, age 40, unless a row
// says otherwise.
//
// Hawaii's itemized deductions are the federal itemized total before its
// limitation (deducp), and for these units that total is exactly the state
// tax fed back by the driver's previous pass (0 in pass 1; the sales-tax
// estimate from 2004, about 435 to 530 here, is below the income tax).
// Where that tax exceeds Hawaii's standard deduction the three passes give
// three different taxes, and the third is the result. Up to 1986 both
// deductions are reduced by the standard amount of the status (800 single).
// The standard run stands (the federal itemized total stays below the
// federal standard deduction); Hawaii's tax is the same on either run.
//
// Federal AGI is the wages up to 1986 (the 0.001 of dividends the driver
// adds lies within the dividend exclusion, so AGI is exactly 20000) and the
// wages + 0.001 from 1987. No federal earned income credit at these incomes.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kHawaii = 12;

TEST(StateDecades, Hawaii) {
  check_wage_earners({
      // 1985: exemption 1040; single table 2.25% to 500, 3.25% to 1000, 4.5%
      // to 1500, 5% to 2000, 6.5% to 3000, 7.5% to 5000, 8.5% to 10000,
      // 9.5% to 14000, 10% to 20000: 11.25 + 16.25 + 22.5 + 25 + 65 + 150 +
      // 425 + 380 = 1095 to 14000. Credits: general credit 1 per person; the
      // excise credit at AGI exactly 20000 falls in the last row, 0 (the last
      // class is not interpolated); no rent. Pass 1: deduction max(0 - 800,
      // 0) = 0; taxable 20000 - 1040 = 18960: 1095 + 4960 x 10% = 1591,
      // less 1: 1590. Pass 2: itemized 1590 - 800 = 790; taxable 18170:
      // 1095 + 417 = 1512, 1511. Pass 3: itemized 711; taxable 18249: 1095 +
      // 424.9 = 1519.9, less 1: 1518.9.
      {kHawaii, 1985, 1, 20000, 0, 0, "1518.90"},
      // 1995: exemption 1040, standard deduction 1500; 2% to 1500, 4% to
      // 2500, 6% to 3500, 7.25% to 5500, 8% to 10500, 8.75% to 15500, 9.5%
      // to 20500: 30 + 40 + 60 + 145 + 400 + 437.5 + 475 = 1587.5, 10%
      // above. Credits: general 1 + food 27 = 28. Pass 1: taxable 30000.001
      // - 1040 - 1500 = 27460.001: 1587.5 + 696.0001 = 2283.5001, 2255.5001.
      // Pass 2: deduction 2255.5001, taxable 26704.5009: 1587.5 + 620.45009,
      // 2179.95009. Pass 3: deduction 2179.95009, taxable 26780.05091:
      // 1587.5 + 628.005091 = 2215.505091, less 28: 2187.505091.
      {kHawaii, 1995, 1, 30000, 0, 0, "2187.51"},
      // 2005: exemption 1040, standard 1500; 1.4% to 2000, 3.2% to 4000,
      // 5.5% to 8000, 6.4% to 12000, 6.8% to 16000, 7.2% to 20000, 7.6% to
      // 30000: 28 + 64 + 220 + 256 + 272 + 288 + 760 = 1888, 7.9% to 40000.
      // General credit 1. Pass 1: 37460.001: 1888 + 7460.001 x 7.9% =
      // 2477.340079, 2476.340079. Pass 2: 40000.001 - 1040 - 2476.340079 =
      // 36483.660921: 1888 + 512.209213, 2399.209213. Pass 3: 36560.791787:
      // 1888 + 518.302551 = 2406.302551, less 1: 2405.302551.
      {kHawaii, 2005, 1, 40000, 0, 0, "2405.30"},
      // 2015: exemption 1144, standard 2200; 1.4% to 2400, 3.2% to 4800,
      // 5.5% to 9600, 6.4% to 14400, 6.8% to 19200, 7.2% to 24000, 7.6% to
      // 36000: 33.6 + 76.8 + 264 + 307.2 + 326.4 + 345.6 + 912 = 2265.6, 7.9%
      // to 48000. No credits (food credit ends at 50000). Pass 1: 46656.001:
      // 2265.6 + 10656.001 x 7.9% = 3107.424079. Pass 2: 45748.576921: 2265.6
      // + 770.137577 = 3035.737577. Pass 3: 45820.263423: 2265.6 +
      // 775.800810 = 3041.400810.
      {kHawaii, 2015, 1, 50000, 0, 0, "3041.40"},
      // 2021: as 2015 to 48000 (3213.6), 8.25% above. Pass 1: 56656.001:
      // 3213.6 + 8656.001 x 8.25% = 3927.720083. Pass 2: 60000.001 - 1144 -
      // 3927.720083 = 54928.280918: 3213.6 + 571.583176 = 3785.183176. Pass
      // 3: 55070.817824: 3213.6 + 583.342471 = 3796.942471. No food credit
      // above 29999, earned income credit 20% of 0.
      {kHawaii, 2021, 1, 60000, 0, 0, "3796.94"},
      // 2019 couple, wages 40000 and 20000, two children: exemptions 1144 x
      // 4 = 4576, standard deduction 4400, above the tax fed back (2937), so
      // all passes agree. Taxable 51024.001, half 25512.0005 on the single
      // table: 1353.6 to 24000 + 1512.0005 x 7.6% = 1468.512038; doubled
      // 2937.024076. No food credit above 49999, no child care expenses.
      {kHawaii, 2019, 2, 40000, 20000, 2, "2937.02"},
  });
}

}  // namespace
}  // namespace vorpel
