// Plain wage earners by decade in Maryland (21), Kansas (17) and Kentucky
// (18): the state income tax through the whole program, derived by hand.
//
// Common federal amounts. The record mapping adds 0.001 of dividends. Up to
// 1986 the federal dividend exclusion (100 for a single return) takes them
// out of federal income; from 1987 federal AGI is the wages plus 0.001. No
// unit has itemized deductions of its own: on the federal itemized pass the
// return itemizes only the state tax fed back, below the standard deduction,
// so the standard-deduction pass stands, and there the federal itemized total
// before the choice (comnew deducp) is exactly the state and local tax fed
// back, so every "federal itemized less state tax" below is 0. No federal
// earned income credit, child care credit or taxable benefits at these
// incomes. S(x) is the single-precision constant x widened.
//
// Federal tax of 1985, single, wages 20000 (Kansas and Kentucky deduct it):
// index factor S(1.04) = 1.0399999618530273; exemption 1000 x 1.0399999618530273
// = 1039.9999618530273; tax-table income 20000 - 1039.9999618530273 =
// 18960.000038146973, in the 26% row of the 1984 single schedule (18200 to
// 23500, scaled: 18927.999305725098 to 24439.999103546143); tax below the row
// 121 + 120 + 294 + 300 + 368 + 378 + 420 + 736 = 2737, scaled
// 2846.479895591736; (18960.000038146973 - 18927.999305725098) x S(0.26) =
// 32.000732421875 x 0.25999999046325684 = 8.320190124504734; tax
// 2854.8000857162406. The 1985 zero-bracket amount is 2300 x 1.0399999618530273
// = 2391.999912261963.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Maryland) {
  check_wage_earners({
      // 1985: income 20000 plus the dividends left out federally (0.001 -
      // 0) = 20000.001. Standard deduction min(1500, S(0.13) x 20000.001);
      // the itemized alternative is at least the federal zero-bracket amount
      // 2391.999912261963, which is taken. Exemption 800 x 1. Taxable
      // 20000.001 - 2391.999912261963 - 800 = 16808.001087738037; tax 20 + 30
      // + 40 + 13808.001087738037 x 5% = 780.400054386902. No credits before
      // 1987 for this unit.
      {21, 1985, 1, 20000, 0, 0, "780.40"},
      // 1995: income 30000.001; standard deduction S(0.15) x 30000.001 =
      // 4500.0003 capped at 2000; exemption 1200. Taxable 26800.001: 90 +
      // 23800.001 x 5% = 1280.00005. No earned income credit, child care
      // rate 0, no poverty-level credit before 1997.
      {21, 1995, 1, 30000, 0, 0, "1280.00"},
      // 2005: 40000.001 - 2000 (cap) - 2400 = 35600.001; 90 + 32600.001 x
      // 4.75% = 1638.5000475. Poverty level 9570 far below the income; the
      // refundable credit needs a dependent.
      {21, 2005, 1, 40000, 0, 0, "1638.50"},
      // 2015: 50000.001 - 2000 - 3200 (full exemption below 100000) =
      // 44800.001; single schedule 90 + 41800.001 x 4.75% = 2075.5000475.
      // Refundable credit 0.255 x 0 - tax: none.
      {21, 2015, 1, 50000, 0, 0, "2075.50"},
      // 2021: standard deduction S(0.15) x 60000.001 = 9000.0005 within the
      // single limits 1550 to 2350: 2350; exemption 3200. Taxable 54450.001:
      // 90 + 51450.001 x 4.75% = 2533.8750475. Child care rate 0.17 of a
      // federal child care credit of 0; no refundable credit without a child.
      {21, 2021, 1, 60000, 0, 0, "2533.88"},
      // 2019 couple, wages 40000 and 20000, two children: the two-income
      // subtraction. Spouses' incomes 0.5 x 0.001 + 40000 = 40000.0005 and
      // 20000.0005, no shared subtractions: min(1200, both) = 1200 off:
      // 58800.001. Standard deduction S(0.15) x 58800.001 = 8820.0005 capped
      // at the joint 4550; exemptions 3200 x 4 = 12800 (income within
      // 150000). Taxable 41450.001 on the joint schedule: 90 + 38450.001 x
      // 4.75% = 1916.3750475. No federal earned income credit at 60000 with
      // two children (it ends near 52500); poverty level 12490 + 3 x 4420 =
      // 25750 below the income; no child care expenses.
      {21, 2019, 2, 40000, 20000, 2, "1916.38"},
  });
}

TEST(StateDecades, Kansas) {
  check_wage_earners({
      // 1985: income 20000 (the dividends are out of federal income).
      // Standard deduction S(0.16) x 20000 = 3199.9999 capped at 2400;
      // exemption 1000; federal tax deducted in the share of Kansas income in
      // federal income, 20000 / 20000 of 2854.8000857162406. Taxable 20000 -
      // 2400 - 1000 - 2854.8000857162406 = 13745.19991428376; tax 40 + 35 +
      // 80 + 100 + 195 = 450 up to 10000, plus 3745.19991428376 x 7.5% =
      // 280.88999357: 730.8899935712819. Household income above 12800: no
      // homestead refund; above 10000: no food sales tax credit.
      {17, 1985, 1, 20000, 0, 0, "730.89"},
      // 1995: 30000.001 - 3000 - 2000 = 25000.001; 20000 x 4.4% + 5000.001 x
      // 7.5% = 880 + 375.000075 = 1255.000075. No federal tax deduction from
      // 1989; household income above the refund and food credit limits.
      {17, 1995, 1, 30000, 0, 0, "1255.00"},
      // 2005: 40000.001 - 3000 - 2250 = 34750.001; 525 + 937.5 + 4750.001 x
      // 6.45% = 1768.8750645. No property tax, no dependents or aged: no
      // refund, no food credit; earned income credit 0.15 x 0.
      {17, 2005, 1, 40000, 0, 0, "1768.88"},
      // 2015: business income 0, so income 50000.001; 50000.001 - 3000 -
      // 2250 = 44750.001, above the zero-tax floor 5000; 405 + 29750.001 x
      // 4.6% = 1773.500046.
      {17, 2015, 1, 50000, 0, 0, "1773.50"},
      // 2021: own itemized deductions 0 (no property tax, medical, gifts or
      // mortgage) against the standard 3500; exemption 2250. Taxable
      // 54250.001: 465 + 787.5 + 24250.001 x 5.7% = 2634.750057.
      {17, 2021, 1, 60000, 0, 0, "2634.75"},
      // 2019 couple, wages 40000 and 20000, two children: joint standard
      // deduction 7500, exemptions 2250 x 4 (the federal count); taxable
      // 60000.001 - 16500 = 43500.001. Split: 2 x tax(21750.0005) = 2 x (465
      // + 6750.0005 x 5.25%) = 1638.7500525. The spouses alone: the earner's
      // share 40000 + 0.5 x (43500.001 - 60000) = 31750.0005 pays 465 + 787.5
      // + 1750.0005 x 5.7% = 1352.2500285, the other 11750.0005 x 3.1% =
      // 364.2500155; 1716.500044 is more, so the split stands. Child care
      // 18.75% of 0; income above the food credit limit 30615.
      {17, 2019, 2, 40000, 20000, 2, "1638.75"},
  });
}

TEST(StateDecades, Kentucky) {
  check_wage_earners({
      // 1985: federal income 20000 less the federal tax 2854.8000857162406
      // = 17145.19991428376; less the dividends within 100 (0.001):
      // 17145.19891428376. Standard deduction 650 (no gifts); itemized 0, no
      // child care deduction. Taxable 16495.19891428376: 280 up to 8000 plus
      // 8495.19891428376 x 6% = 789.7119348570255, less the personal credit
      // 20; no energy credit.
      {18, 1985, 1, 20000, 0, 0, "769.71"},
      // 1995: 30000.001 less the dividends 0.001 = 30000, no pension to
      // exclude; taxable 30000 - 650 = 29350: 280 + 21350 x 6% = 1561.
      // Personal credit 20 x 1: 1541; income above 25000: no low-income
      // credit; no child care credit.
      {18, 1995, 1, 30000, 0, 0, "1541.00"},
      // 2005: 40000.001 - 1910 = 38090.001 (no reduction below 145950):
      // 280 + 30090.001 x 5.8% = 2025.220058. No personal credits 2004-2013;
      // family of one at 40000.001 / 1 above the table's last threshold
      // 12728: no family size credit.
      {18, 2005, 1, 40000, 0, 0, "2025.22"},
      // 2015: 50000.001 - 2440 = 47560.001: 280 + 39560.001 x 5.8% =
      // 2574.480058; personal credit 10 x 1: 2564.480058. 50000.001 / 1.23
      // = 40650.4 is above the family table.
      {18, 2015, 1, 50000, 0, 0, "2564.48"},
      // 2021: 60000.001 - 2690 (own itemized deductions 0) = 57310.001 at 5%
      // = 2865.50005; personal credits only for the aged and blind.
      {18, 2021, 1, 60000, 0, 0, "2865.50"},
      // 2010 couple, wages 40000 and 20000, two children: joint taxable
      // 60000.001 - 2 x 2210 = 55580.001: 280 + 47580.001 x 5.8% =
      // 3039.640058. Spouses: 40000 + 0.5 x (60000.001 - 60000) = 40000.0005
      // and 20000.0005, each less one taxpayer's deduction 2210: 37790.0005
      // pays 280 + 29790.0005 x 5.8% = 2007.820029 and 17790.0005 pays 280 +
      // 9790.0005 x 5.8% = 847.820029; the sum 2855.640058 is lower and
      // stands. No personal credits in 2010; a family of four at 60000.001 /
      // 1.13953 = 52653 is above the table; no child care credit.
      {18, 2010, 2, 40000, 20000, 2, "2855.64"},
  });
}

}  // namespace
}  // namespace vorpel
