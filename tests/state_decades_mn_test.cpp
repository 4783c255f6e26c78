// Plain wage earners of Minnesota (24), one law year per decade, through the
// whole program: single filers aged 40 without dependents unless a row says
// otherwise. The record mapping adds 0.001 of dividends: up to 1986 the
// federal dividend exclusion takes it out of federal AGI (AGI is the wages),
// from 1987 federal AGI is the wages plus 0.001. On the federal itemized run
// the return itemizes only the state tax fed back, below the federal standard
// deduction; the standard-deduction run stands, and there the federal return
// does not itemize (no state tax add-back). No rent or property tax (no
// property tax refund), no federal earned income credit (no working family
// credit: below 5 of federal credit through 2018, and the 2021 amount 286 is
// phased out at 0.02 per dollar above 8960), no child care.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kMinnesota = 24;

TEST(StateDecades, Minnesota) {
  check_wage_earners({
      // 1985: Minnesota income 20000. Federal tax deduction, prorated 20000 /
      // 20000: 2854.8000857162406 (tax-table income 20000 - 1000 x S(1.04);
      // 2737 x S(1.04) + 32.000732421875 x S(0.26)). Standard deduction
      // min(2000 x 1.2, S(0.1) x 20000) = 2000.0000298023224; taxable
      // 17999.999970197678. Computation A on it: 1122.5 to 16200, then
      // 1799.999970197678 x 9.9% = 178.199997: 1300.699997. Computation B on
      // 17999.999970197678 - 2854.8000857162406 = 15145.199884481437: 958.7
      // to 12800, then 2345.199884481437 x 12.4% = 290.804786:
      // 1249.504786, the lower; no political contributions. Personal credit
      // 70 x 1: 1179.504786.
      {kMinnesota, 1985, 1, 20000, 0, 0, "1179.50"},
      // 1995: federal standard deduction 3900 and exemption 2500; taxable
      // 30000.001 - 3900 - 2500 = 23600.001. Single schedule x 1.1471:
      // 13700 x 1.1471 = 15715.27 at 6% = 942.9162, then 7884.731 x 8% =
      // 630.77848: 1573.69468. No credits from 1987 for this unit.
      {kMinnesota, 1995, 1, 30000, 0, 0, "1573.69"},
      // 2005: taxable 40000.001 - 5000 - 3200 = 31800.001. Single schedule x
      // 1.132: 17570 x 1.132 = 19889.24 at 5.35% = 1064.07434, then
      // 11910.761 x 7.05% = 839.708651: 1903.782991. Minimum tax: income
      // 40000.001 less the exemption 30000, x S(0.064) = 640, below the tax.
      {kMinnesota, 2005, 1, 40000, 0, 0, "1903.78"},
      // 2015: own exemption 4000 x 1 (no phase-out below 184000); standard
      // deduction 6300 against own itemized deductions equal to the state
      // tax fed back; taxable 50000.001 - 6300 - 4000 = 39700.001. First top
      // 24270 x 1.033 = 25070.91 at 5.35% = 1341.293685, then 14629.091 x
      // 7.05% = 1031.350916: 2372.644601. Minimum tax exemption 55020 above
      // the income: 0.
      {kMinnesota, 2015, 1, 50000, 0, 0, "2372.64"},
      // 2021: standard deduction 12525; exemptions for dependents only, 0;
      // itemized deductions: federal 0 once the state tax fed back is taken
      // out; taxable 60000.001 - 12525 = 47475.001. Single schedule x
      // 1.0267722: 26520 x 5.35% x 1.0267722 = 1456.804933, then (47475.001
      // - 26520 x 1.0267722) x 6.8% = 20245.002256 x 6.8% = 1376.660153:
      // 2833.465086. Minimum tax S(0.0675) x (60000.001 - 59750) = 16.88,
      // below the tax.
      {kMinnesota, 2021, 1, 60000, 0, 0, "2833.47"},
      // 2019 couple, wages 45000 and 30000, two children: the marriage
      // credit. Standard deduction 24400; exemptions 4250 x 2 (dependents);
      // taxable 75000.001 - 24400 - 8500 = 42100.001: 38770 x 5.35% =
      // 2074.195, then 3330.001 x 6.8% = 226.440068: 2300.635068. Marriage
      // credit: the lower earner's 30000 (at least 25000; taxable income at
      // least 39000) less 12200 = 17800 pays 17800 x 5.35% = 952.3 on the
      // single schedule, the rest 24300.001 pays 1300.050054; 2300.635068 -
      // 2252.350054 = 48.285014, below the maximum 1508: 2252.350054. The
      // federal child care credit is 0; working family credit 2156 -
      // S(0.105) x (75000.001 - 32840) < 0: 0.
      {kMinnesota, 2019, 2, 45000, 30000, 2, "2252.35"},
  });
}

}  // namespace
}  // namespace vorpel
