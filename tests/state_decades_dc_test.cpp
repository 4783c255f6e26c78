// Plain wage earners of the District of Columbia (9), one law year per
// decade, through the whole program: single filers (code 1), no dependents,
// age 40, unless a row says otherwise.
//
// Federal amounts the District reads: AGI is the wages up to 1986 (the 0.001
// of dividends the driver adds lies within the dividend exclusion) and the
// wages + 0.001 from 1987; the federal standard deduction of 2019 (joint
// 24400) and 2021 (single 12550); a federal tax before credits above 0 (no
// low-income credit); no federal child care or earned income credit at these
// incomes. The standard run stands: on the itemizing run the District takes
// its own itemized deductions (0 here), which raises both taxes. No rent or
// property tax: no property credit.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kDistrictOfColumbia = 9;

TEST(StateDecades, DistrictOfColumbia) {
  check_wage_earners({
      // 1985: 20000 - 1000 standard - 750 exemption = 18250: 20 + 30 + 40 +
      // 50 + 60 (five 1000s at 2 to 6%) + 5000 x 7% + 3000 x 8% + 4000 x 9%
      // + 1250 x 10% = 200 + 350 + 240 + 360 + 125 = 1275. Household income
      // 20000.001 is above the 20000 of the property credit.
      {kDistrictOfColumbia, 1985, 1, 20000, 0, 0, "1275.00"},
      // 1995: 30000.001 - 2000 - 1370 = 26630.001: 600 + 800 + 6630.001 x
      // 9.5% = 2029.850095.
      {kDistrictOfColumbia, 1995, 1, 30000, 0, 0, "2029.85"},
      // 2005: 40000.001 - 2000 - 1370 = 36630.001: 500 + 1500 + 6630.001 x
      // 9% = 2596.70009. Earned income credit 35% of 0.
      {kDistrictOfColumbia, 2005, 1, 40000, 0, 0, "2596.70"},
      // 2015: 50000.001 - 5200 - 1775 (no phase-out below 150000) =
      // 43025.001: 400 + 1800 + 3025.001 x 7% = 2411.75007. The District's
      // own credit for workers without children ends at 24040.
      {kDistrictOfColumbia, 2015, 1, 50000, 0, 0, "2411.75"},
      // 2021: 60000.001 - 12550 - 0 (no exemptions from 2018) = 47450.001:
      // 400 + 1800 + 7450.001 x 6.5% = 2684.250065. Own credit ends at
      // 37455.
      {kDistrictOfColumbia, 2021, 1, 60000, 0, 0, "2684.25"},
      // 2019 couple, wages 40000 and 20000, two children: joint taxable
      // 60000.001 - 24400 = 35600.001: 400 + 25600.001 x 6% = 1936.00006.
      // Spouses 40000.0005 and 20000.0005 with deductions 24400 x
      // 40000.0005 / 60000.001 = 16266.666599 and 8133.333401: 23733.333901
      // pays 400 + 13733.333901 x 6% = 1224.000034 and 11866.667099 pays
      // 400 + 1866.667099 x 6% = 512.000026; the sum 1736.00006 is lower and
      // stands. Earned income credit 40% of 0.
      {kDistrictOfColumbia, 2019, 2, 40000, 20000, 2, "1736.00"},
      // 2007 couple, wages 50000 and 50000: joint 100000.001 - 2500 - 2 x
      // 1500 = 94500.001: 400 + 1800 + 54500.001 x 8.5% = 6832.500085. The
      // spouses, each on the same rates 4 / 6 / 8.5: 50000.0005 - 1250 -
      // 1500 = 47250.0005 pays 2200 + 7250.0005 x 8.5% = 2816.250043; the
      // sum 5632.500085 is lower and stands.
      {kDistrictOfColumbia, 2007, 2, 50000, 50000, 0, "5632.50"},
  });
}

}  // namespace
}  // namespace vorpel
