// Plain wage earners by decade in Idaho (13): the state income tax through
// the whole program, derived by hand.
//
// Federal amounts. The record mapping adds 0.001 of dividends: in 1985 the
// federal dividend exclusion takes them out of federal AGI (20000); from 1987
// federal AGI is the wages plus 0.001. Idaho takes the federal exemptions:
// 1985 1000 x S(1.04) = 1039.9999618530273, 1995 2500, 2005 3200, 2015 4000,
// 2021 0; and up to 1992 the federal zero-bracket amount, 1985 2300 x
// S(1.04) = 2391.999912261963 (no charitable deduction of non-itemizers). The
// itemized deductions are the federal ones without the state and local tax,
// 0 here. Household income is above the building fund threshold (3300 for a
// single return from 1981) in every row: 10 dollars of building fund tax.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Idaho) {
  check_wage_earners({
      // 1985: 20000 - 2391.999912261963 - 1039.9999618530273 =
      // 16568.0001258850: 20 + 40 + 45 + 55 + 65 = 225 up to 5000, plus
      // 11568.000125885 x 7.5% = 867.6000094: 1092.6000094. Building fund
      // +10, grocery credit 15 x 1: 1087.6000094.
      {13, 1985, 1, 20000, 0, 0, "1087.60"},
      // 1995: 30000.001 - 3900 - 2500 = 23600.001: 225 + 187.5 + 975 (to
      // 20000) + 3600.001 x 8.2% = 1682.700082; +10 - 15 = 1677.700082.
      {13, 1995, 1, 30000, 0, 0, "1677.70"},
      // 2005: 40000.001 - 5000 - 3200 = 31800.001; brackets scaled by 1.104
      // (20000 becomes 22080): 1.104 x (16 + 36 + 41 + 51 + 61 + 177.5 +
      // 925) = 1.104 x 1307.5 = 1443.48, plus 9720.001 x 7.8% = 758.160078:
      // 2201.640078; +10, grocery credit 20 x 1: 2191.640078.
      {13, 2005, 1, 40000, 0, 0, "2191.64"},
      // 2015: 50000.001 - 6300 - 4000 = 39700.001; brackets scaled by 1.452
      // (7500 becomes 10890): 1.452 x 382.5 = 555.39, plus 28810.001 x 7.4% =
      // 2131.940074: 2687.330074; +10, grocery credit 100 x 1: 2597.330074.
      {13, 2015, 1, 50000, 0, 0, "2597.33"},
      // 2021: 60000.001 - 12550 (the federal single standard deduction) - 0
      // = 47450.001; brackets scaled by 1.588 (5000 becomes 7940): 1.588 x
      // (10 + 62 + 45 + 55) = 273.136, plus 39510.001 x 6.5% = 2568.150065:
      // 2841.286065; no child under 17; +10, grocery credit 100: 2751.286065.
      {13, 2021, 1, 60000, 0, 0, "2751.29"},
  });
}

}  // namespace
}  // namespace vorpel
