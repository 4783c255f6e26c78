// Plain wage earners by decade in Arizona (3): the state income tax through
// the whole program, derived by hand.
//
// Federal amounts. The record mapping adds 0.001 of dividends: in 1985 the
// federal dividend exclusion takes them out of federal AGI (20000); from 1987
// federal AGI is the wages plus 0.001. Federal tax of 1985, single, wages
// 20000 (deducted by Arizona up to 1989): index factor S(1.04) =
// 1.0399999618530273; tax-table income 20000 - 1039.9999618530273 =
// 18960.000038146973 in the 26% row (from 18200 x 1.04 =
// 18927.999305725098); below it 2737 x 1.04 = 2846.479895591736, plus
// 32.000732421875 x S(0.26) = 8.320190124504734: 2854.8000857162406; no
// credits. From 1991 Arizona's itemized deductions are the federal ones
// before the choice, which hold only the state and local tax fed back (at
// most the state tax or the sales-tax estimate, far below the standard
// deduction), so the standard deduction is taken.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Arizona) {
  check_wage_earners({
      // 1985: income 20000 less the federal tax: 17145.19991428376.
      // Exemption 1.941 x 1000 = 1941. Standard deduction: factor 1.941
      // rounded to two decimals in single precision, S(1.94) =
      // 1.940000057220459; 1.940000057220459 x 0.1 x 17145.19991428376 =
      // 3326.17 capped at 500 x 1.941 = 970.5. Itemized deductions 0 (the
      // federal ones without the state tax). Taxable 17145.19991428376 -
      // 970.5 - 1941 = 14233.69991428376, brackets scaled by 1.123: 1.123 x
      // (20 + 30 + 40 + 50 + 60 + 70) = 303.21 up to 6738, plus
      // (14233.69991428376 - 6738) x 8% = 599.6559931: 902.8659931. No renter
      // or property tax credit (no rent, not aged).
      {3, 1985, 1, 20000, 0, 0, "902.87"},
      // 1995: 30000.001 - 3600 (standard) - 2100 (exemption) = 24300.001:
      // 10000 x 3% + 14300.001 x 3.5% = 300 + 500.500035 = 800.500035.
      // Family credit only up to income 10000.
      {3, 1995, 1, 30000, 0, 0, "800.50"},
      // 2005: 40000.001 - 4125 - 2100 = 33775.001: 287 + 480 + 8775.001 x
      // 3.74% = 1095.1850374. No excise credit above income 12500.
      {3, 2005, 1, 40000, 0, 0, "1095.19"},
      // 2015: 50000.001 - 5091 - 2100 = 42809.001; brackets scaled by 1.0163
      // (10163, 25407.5): 1.0163 x (259 + 432) = 702.2633, plus (42809.001 -
      // 25407.5) x 3.36% = 584.6904336: 1286.9537336.
      {3, 2015, 1, 50000, 0, 0, "1286.95"},
      // 2021: no personal exemption; standard deduction 12550 (no charitable
      // gifts): 47450.001; brackets scaled by 1.04935849 (26500 becomes
      // 27807.999985): 1.04935849 x 686.35 = 720.2271996, plus
      // 19642.001015 x 3.34% = 656.0428339: 1376.2700335. No dependents, so
      // no dependent credit.
      {3, 2021, 1, 60000, 0, 0, "1376.27"},
  });
}

}  // namespace
}  // namespace vorpel
