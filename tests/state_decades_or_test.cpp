// Plain wage earners of Oregon (38), one law year per decade, through the
// whole program: single filers aged 40 without dependents unless a row says
// otherwise. The record mapping adds 0.001 of dividends: up to 1986 the
// federal dividend exclusion takes it out of federal AGI (AGI is the wages,
// and the dividends included federally are 0), from 1987 federal AGI is the
// wages plus 0.001. On the federal itemized run the return itemizes only the
// state tax fed back, below the federal standard deduction, and Oregon's
// itemized deductions come to 0; the standard-deduction run stands.
//
// Oregon subtracts the federal tax before credits less the credits (no
// federal credits for the single filers), capped by the year's limit:
// - 1985: 2854.8000857162406 (tax-table income 20000 - 1000 x S(1.04) =
//   18960.000038146973; 2737 x S(1.04) + 32.000732421875 x S(0.26)).
// - 1995: taxable 23600.001, 3502.5 + 250.001 x 28% = 3572.50028.
// - 2005: 4615.00015 (taxable 31800.001; the 0.001 of dividends at 15%).
// - 2015: 5718.75015 (taxable 39700.001).
// - 2021: 6187.50015 (taxable 47450.001), less the recovery rebate 1400.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kOregon = 38;

TEST(StateDecades, Oregon) {
  check_wage_earners({
      // 1985: Oregon income 20000 + 0 (two-earner deduction) - min(0 + 0,
      // 100) = 20000. Federal tax 2854.8000857162406, under the cap 7000.
      // Standard deduction S(0.13) x 20000 = 2599.999905 held at 1500.
      // Taxable 20000 - 1500 - 2854.8000857162406 = 15645.199914283759;
      // single schedule: 21 + 26.5 + 65 + 76 + 87 + 98 = 373.5 to 5000, then
      // 10645.199914283759 x 10.8% = 1149.681590742646: 1523.181590742646.
      // Exemption credit 1 x 85: 1438.181590742646; times the 1985 factor
      // 0.923: 1327.4416082554624.
      {kOregon, 1985, 1, 20000, 0, 0, "1327.44"},
      // 1995: federal tax 3572.50028 capped at 3000; standard deduction 1800;
      // taxable 30000.001 - 1800 - 3000 = 25200.001: 2150 x 5% + 3300 x 7% +
      // 19750.001 x 9% = 107.5 + 231 + 1777.50009 = 2116.00009. Exemption
      // credit 120: 1996.00009.
      {kOregon, 1995, 1, 30000, 0, 0, "1996.00"},
      // 2005: federal tax 4615.00015 capped at 4500; standard deduction 1.08 x
      // 1640 = 1771.2; taxable 40000.001 - 1771.2 - 4500 = 33728.801: 2600 x
      // 5% + 3900 x 7% + 27228.801 x 9% = 130 + 273 + 2450.59209 =
      // 2853.59209. Exemption credit 154: 2699.59209; the earned income and
      // working family credits are 0 (no federal credit, no child care).
      {kOregon, 2005, 1, 40000, 0, 0, "2699.59"},
      // 2015: federal tax 5718.75015 (cap 6450); standard deduction 1.3079 x
      // 1640 = 2144.956; taxable 50000.001 - 2144.956 - 5718.75015 =
      // 42136.29485: 3350 x 5% + 5050 x 7% + 33736.29485 x 9% = 167.5 +
      // 353.5 + 3036.266537 = 3557.266537. Exemption credit 194 (federal AGI
      // at most 100000): 3363.266537.
      {kOregon, 2015, 1, 50000, 0, 0, "3363.27"},
      // 2021: federal tax 6187.50015 less the rebate 1400 = 4787.50015 (cap
      // 7050); standard deduction 2350 (the published amount); taxable
      // 60000.001 - 2350 - 4787.50015 = 52862.50085: 3650 x 4.75% + 5550 x
      // 6.75% + 43662.50085 x 8.75% = 173.375 + 374.625 + 3820.468824 =
      // 4368.468824. Exemption credit 213: 4155.468824.
      {kOregon, 2021, 1, 60000, 0, 0, "4155.47"},
      // 2019 couple, wages 40000 and 20000, two children: the kicker. Federal
      // tax before credits 3884 (taxable 35600.001: 1940 + 16200 x 12%, the
      // dividend at 0%), the child credit takes 3884 of it: the subtraction
      // is max(3884 - 3884, 0) = 0. Standard deduction 1.3841 x 3280 =
      // 4539.848; taxable 60000.001 - 4539.848 = 55460.153 on the joint tops
      // (no splitting): 7100 x 5% + 10700 x 7% + 37660.153 x 9% = 355 + 749
      // + 3389.41377 = 4493.41377. Exemption credit 4 x 206 = 824 (federal
      // AGI within 200000): 3669.41377; no working family credit without
      // child care; kicker S(0.17171) x 4493.41377 = 771.564076:
      // 2897.849694.
      {kOregon, 2019, 2, 40000, 20000, 2, "2897.85"},
  });
}

}  // namespace
}  // namespace vorpel
