// Plain wage earners of Connecticut (7), one law year per decade, through the
// whole program: single filers (code 1), no dependents, age 40.
//
// Federal amounts Connecticut reads: AGI is the wages up to 1986 (the 0.001
// of dividends the driver adds lies within the dividend exclusion) and the
// wages + 0.001 from 1987; no gains, no taxable benefits, no federal minimum
// tax or earned income credit at these incomes. The personal credit is a
// share of the tax read from its table by linear interpolation between the
// rows that bracket the income.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kConnecticut = 7;

TEST(StateDecades, Connecticut) {
  check_wage_earners({
      // 1985: no tax on wages before 1991, only on dividends, interest and
      // gains. The dividends 0.001 bear the rate of the AGI class: 20000 is
      // in the first 1985 class (to 49999), 0%. Gains 0 less the exemption
      // 100: no gains tax. Tax 0.
      {kConnecticut, 1985, 1, 20000, 0, 0, ".00"},
      // 1995: exemption 12000 - (30000.001 - 24000) = 5999.999; taxable
      // 24000.002 x 4.5% (single precision, 0.04500000178813934) =
      // 1080.000133. Personal credit between the rows 27001 (11%) and 48001
      // (10%): w = 2999.001 / 21000 = 0.14280957, share 0.11 x (1 - w) +
      // 0.10 x w = 0.10857190; 1080.000133 x 0.10857190 = 117.257671. No
      // property credit before 1996. 1080.000133 - 117.257671 = 962.742462.
      {kConnecticut, 1995, 1, 30000, 0, 0, "962.74"},
      // 2005: exemption 12625 - (40000.001 - 25250) < 0: none. Taxable
      // 40000.001: 10000 x 3% + 30000.001 x 5% = 1800.00005. Credit between
      // 28301 (11%) and 50501 (10%): w = 11699.001 / 22200 = 0.52698203,
      // share 0.10473018: 188.514329. No property tax paid, so no property
      // credit. 1800.00005 - 188.514329 = 1611.485721.
      {kConnecticut, 2005, 1, 40000, 0, 0, "1611.49"},
      // 2015: exemption 14500 - (50000.001 - 29000) < 0: none. Taxable
      // 50000.001: 300 + 40000 x 5% + 0.001 x 5.5% = 2300.000055; AGI below
      // 56500, so no phase-out of the 3% rate, and below 200000, no
      // recapture. Credit between 32201 (11%) and 58001 (10%): w =
      // 17799.001 / 25800 = 0.68988376, share 0.10310116: 237.132679.
      // Earned income credit 27.5% of 0. 2062.867376.
      {kConnecticut, 2015, 1, 50000, 0, 0, "2062.87"},
      // 2021: exemption 15000 - (60000.001 - 30000) < 0: none. Taxable
      // 60000.001: 300 + 2000 + 10000.001 x 5.5% = 2850.000055; phase-out of
      // the 3% rate (60000.001 - 56500) x 30 / 5000 = 21.000006: 2871.000061.
      // Credit between 33301 (11%) and 60001 (10%): w = 26699.001 / 26700 =
      // 0.99996258, share 0.10000037: 287.101080. No dependent or aged
      // person: no property credit; earned income credit 30.5% of 0.
      // 2583.898981.
      {kConnecticut, 2021, 1, 60000, 0, 0, "2583.90"},
      // 1991, the first year of the income tax, wages 30000: taxable
      // 24000.002 (as in 1995) x 1.5% (single precision,
      // 0.014999999664723873) = 360.000022. Credit of the 1991 table between
      // 25001 (15%) and 48001 (10%): w = 4999.001 / 23000 = 0.21734787,
      // share 0.15 x (1 - w) + 0.10 x w = 0.13913261: 50.087741. Plus the
      // 1991 dividend tax (0.001 in the 0% class up to 53999) and gains tax
      // (min(3.4% of AGI, 4.75% x (0 - 100)) < 0: none). 309.912281.
      {kConnecticut, 1991, 1, 30000, 0, 0, "309.91"},
  });
}

}  // namespace
}  // namespace vorpel
