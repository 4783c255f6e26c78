// Plain wage earners by decade in Colorado (6): the state income tax through
// the whole program, derived by hand.
//
// Federal amounts. The record mapping adds 0.001 of dividends: in 1985 the
// federal dividend exclusion takes them out of federal AGI (20000); from 1987
// federal AGI is the wages plus 0.001. Federal tax before credits of 1985,
// single, wages 20000: index factor S(1.04) = 1.0399999618530273; tax-table
// income 20000 - 1039.9999618530273 = 18960.000038146973 in the 26% row (from
// 18200 x 1.04 = 18927.999305725098); below it 2737 x 1.04 =
// 2846.479895591736, plus 32.000732421875 x S(0.26) = 8.320190124504734:
// 2854.8000857162406. Federal taxable income from 1987 (Colorado's base):
// 1995 30000.001 - 3900 - 2500 = 23600.001; 2005 40000.001 - 5000 - 3200 =
// 31800.001; 2015 50000.001 - 6300 - 4000 = 39700.001; 2021 60000.001 -
// 12550 = 47450.001. No federal minimum-tax income above its exemption
// (33750, 40250, 53600, 73600 against AGI), no earned income or child care
// credit at these incomes. The itemizing pass only raises the federal tax.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Colorado) {
  check_wage_earners({
      // 1985: income 20000 + 0.001 (dividends left out federally) - 0.001
      // (dividends excluded up to 200) = 20000. Federal tax deducted in
      // proportion 20000 / 20000: 2854.8000857162406. Standard deduction
      // 1.415291 x 1000 = 1415.291 beats the itemized 49 x 1 (no federal
      // itemizing); exemption 1.415291 x 850 = 1202.99735. Taxable 20000 -
      // 1415.291 - 1202.99735 - 2854.8000857162406 = 14526.9115643. Brackets
      // scaled by 1.415291: to 10000 x 1.415291 = 14152.91 the tax is
      // 1.415291 x (30 + 35 + 40 + 45 + 50 + 55 + 30 + 97.5 + 70 + 75) =
      // 1.415291 x 527.5 = 746.5660025, plus 374.0015643 x 8% = 29.9201251:
      // 776.4861276. Surtax factor 1; interest and dividends far below 15000;
      // no credits for this unit.
      {6, 1985, 1, 20000, 0, 0, "776.49"},
      // 1995: 23600.001 x S(0.05) = 23600.001 x 0.05000000074505806 =
      // 1180.0000676. No refund in 1995.
      {6, 1995, 1, 30000, 0, 0, "1180.00"},
      // 2005: 31800.001 x S(0.0463) = 31800.001 x 0.046300001442432404 =
      // 1472.3400922, less the 2005 refund of 15 per taxpayer: 1457.3400922.
      {6, 2005, 1, 40000, 0, 0, "1457.34"},
      // 2015: 39700.001 x S(0.0463) = 1838.1101036. Refund by income
      // 50000.001, interpolated between 13 (36000) and 18 (77000): 13 + 5 x
      // 14000.001 / 41000 = 14.7073172. 1838.1101036 - 14.7073172 =
      // 1823.4027864. Earned income credit 10% of a federal 0.
      {6, 2015, 1, 50000, 0, 0, "1823.40"},
      // 2021: 47450.001 x S(0.045) = 47450.001 x 0.04500000178813934 =
      // 2135.2501298. Refund by income 60000.001 between 37 (44000) and 49
      // (88000): 37 + 12 x 16000.001 / 44000 = 41.3636366. 2135.2501298 -
      // 41.3636366 = 2093.8864932.
      {6, 2021, 1, 60000, 0, 0, "2093.89"},
  });
}

}  // namespace
}  // namespace vorpel
