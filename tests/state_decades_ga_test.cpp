// Plain wage earners of Georgia (11), one law year per decade, through the
// whole program: single filers (code 1), no dependents, age 40, unless a row
// says otherwise.
//
// Federal amounts Georgia reads: AGI is the wages up to 1986 (the 0.001 of
// dividends the driver adds lies within the dividend exclusion) and the
// wages + 0.001 from 1987; in 1985 the federal IRA limit is 2000 with no
// contributions, so nothing is added back. The standard run stands, and there
// the federal itemizer flag is 0, so Georgia's itemized deductions are 0. No
// aged person (no retirement exclusion), no child care expenses.
//
// Single schedule: 1% to 750, 2% to 2250, 3% to 3750, 4% to 5250, 5% to
// 7000, 6% above (5.75% from 2019): 7.5 + 30 + 45 + 60 + 87.5 = 230 to 7000.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kGeorgia = 11;

TEST(StateDecades, Georgia) {
  check_wage_earners({
      // 1985: standard deduction 15% of 20000, between 1500 and 2000: 2000;
      // exemption 1500. Taxable 16500: 230 + 9500 x 6% = 800. Low-income
      // credit 15 - (20000 - 3000) < 0: none.
      {kGeorgia, 1985, 1, 20000, 0, 0, "800.00"},
      // 1995: 30000.001 - 2300 - 1500 = 26200.001: 230 + 19200.001 x 6% =
      // 1382.00006. The low-income credit table gives 0 above 20000.
      {kGeorgia, 1995, 1, 30000, 0, 0, "1382.00"},
      // 2005: 40000.001 - 2300 - 2700 = 35000.001: 230 + 28000.001 x 6% =
      // 1910.00006.
      {kGeorgia, 2005, 1, 40000, 0, 0, "1910.00"},
      // 2015: 50000.001 - 2300 - 2700 = 45000.001: 230 + 38000.001 x 6% =
      // 2510.00006. Child care credit 30% of 0.
      {kGeorgia, 2015, 1, 50000, 0, 0, "2510.00"},
      // 2021: no cash gifts to add back; 60000.001 - 4600 - 2700 = 52700.001:
      // 230 + 45700.001 x 5.75% = 2857.7500575.
      {kGeorgia, 2021, 1, 60000, 0, 0, "2857.75"},
      // 2019 couple, wages 40000 and 20000, two children: exemptions 3700 x
      // 2 + 3000 x 2 = 13400, standard deduction 6000; taxable 40600.001 on
      // the married schedule: 10 + 40 + 60 + 80 + 150 = 340 to 10000, plus
      // 30600.001 x 5.75% = 1759.5000575: 2099.5000575.
      {kGeorgia, 2019, 2, 40000, 20000, 2, "2099.50"},
  });
}

}  // namespace
}  // namespace vorpel
