// Plain wage earners of Delaware (8), one law year per decade, through the
// whole program: single filers (code 1), no dependents, age 40, unless a row
// says otherwise.
//
// Federal amounts Delaware reads: AGI is the wages up to 1986 (the 0.001 of
// dividends the driver adds lies within the dividend exclusion) and the
// wages + 0.001 from 1987; the federal exemption count (1, or 4 for a couple
// with two children); no pensions, benefits, child care or earned income
// credit. Delaware's itemized deductions (federal itemized before the
// limitation less the state tax fed back, from 2018 the state income tax's
// share of the capped taxes) are 0: the federal itemized total is that tax
// alone. 1985: the federal tax, 2854.80 (tax-table income 20000 -
// 1039.9999618530273 in the 26% row), is above the 300 that may be deducted.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kDelaware = 8;

TEST(StateDecades, Delaware) {
  check_wage_earners({
      // 1985: standard deduction min(1000, 0.1 x 20000) = 1000; exemptions
      // 300 of federal tax + 1 x 800. Taxable 20000 - 1000 - 1100 = 17900 on
      // the fixed tops with the 1985 rates: 13 + 18 + 27 + 38 + 47 + 56 (six
      // 1000s at 1.3 1.8 2.7 3.8 4.7 5.6%) + 2000 x 6.5% + 2000 x 7.2% +
      // 5000 x 7.4% + 2900 x 7.6% = 199 + 130 + 144 + 370 + 220.4 = 1063.4.
      // No child care share before 1987, no energy credit.
      {kDelaware, 1985, 1, 20000, 0, 0, "1063.40"},
      // 1995: 30000.001 - 1300 - 1 x 1250 = 27450.001: 0% to 2000, 32 + 32 +
      // 32 + 5000 x 5% + 10000 x 6% + 5000 x 6.6% + 2450.001 x 7% = 96 + 250
      // + 600 + 330 + 171.50007 = 1447.50007.
      {kDelaware, 1995, 1, 30000, 0, 0, "1447.50"},
      // 2005: 40000.001 - 3250 = 36750.001 (no further 2000 off after
      // 1999): 0% to 2000, 3000 x 2.2% + 5000 x 3.9% + 10000 x 4.8% + 5000 x
      // 5.2% = 66 + 195 + 480 + 260 = 1001; 11750.001 x 5.55% = 652.125056:
      // 1653.125056. Personal credit 110 x 1: 1543.125056.
      {kDelaware, 2005, 1, 40000, 0, 0, "1543.13"},
      // 2015: 50000.001 - 3250 = 46750.001: 1001 + 21750.001 x 5.55% =
      // 2208.125056; less 110: 2098.125056. Earned income credit 20% of 0.
      {kDelaware, 2015, 1, 50000, 0, 0, "2098.13"},
      // 2021: 60000.001 - 3250 = 56750.001 (no unemployment to take out):
      // 1001 + 31750.001 x 5.55% = 2763.125056; less 110: 2653.125056.
      {kDelaware, 2021, 1, 60000, 0, 0, "2653.13"},
      // 2019 couple, wages 40000 and 20000, two children: standard deduction
      // 3250 x 2 = 6500; joint taxable 53500.001: 1001 + 28500.001 x 5.55% =
      // 2582.750056. Shares: 40000 + 0.5 x 0.001 = 40000.0005 and
      // 20000.0005; deduction 6500 x 40000.0005 / 60000.001 = 4333.333315 and
      // 2166.666685. 35666.667185 pays 1001 + 10666.667185 x 5.55% =
      // 1593.000029; 17833.333815 pays 66 + 195 + 7833.333815 x 4.8% =
      // 637.000023; the sum 2230.000052 is lower and stands. Personal
      // credits 110 x 4 exemptions: 1790.000052.
      {kDelaware, 2019, 2, 40000, 20000, 2, "1790.00"},
  });
}

}  // namespace
}  // namespace vorpel
