// Plain wage earners by decade in Arkansas (4): the state income tax through
// the whole program, derived by hand.
//
// Arkansas builds its income from the items: the wages plus the 0.001 of
// dividends the record mapping adds. No itemized deductions of its own; the
// federal ones less the state and local tax fed back are 0. Up to 1997 the
// tax of a return taking the standard deduction comes from the table that
// includes it, on income. The itemizing pass would use the plain table on
// income less the standard deduction, a lower state tax (1985: 660.000054 -
// 17.5; 1995: 1290.00007 - 20), but it raises the federal tax more (1985: the
// unused zero bracket, about 1750 at 26%; 1995: the standard deduction 3900
// is lost against about 1270 of state tax, at 15% and more), so the
// standard-deduction pass stands.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Arkansas) {
  check_wage_earners({
      // 1985: income 20000.001; standard deduction min(0.1 x 20000.001,
      // 4000) = 2000.0001, taken. Standard-deduction table on 20000.001: 27 +
      // 17 + 22 + 23 + 25 + 94.5 + 270 + 59 = 537.5 up to 17000, plus
      // 3000.001 x 6% = 180.00006: 717.50006. Personal credit 17.5 x 1:
      // 700.00006.
      {4, 1985, 1, 20000, 0, 0, "700.00"},
      // 1995: income 30000.001 (above the low-income range); table on
      // 30000.001: 537.5 + 480 (to 25000) + 5000.001 x 7% = 1367.50007; no
      // capital gain relief; personal credit 20: 1347.50007.
      {4, 1995, 1, 30000, 0, 0, "1347.50"},
      // 2005: 40000.001 - 2000 = 38000.001 on the 2005 tops: 35 + 87.5 +
      // 122.5 + 315 + 702 (to 29200) + 8800.001 x 7% = 1878.00007; no surcharge
      // after 2004; personal credit 21: 1857.00007.
      {4, 2005, 1, 40000, 0, 0, "1857.00"},
      // 2015: 50000.001 - 2200 = 47800.001 on the 2015 tops and rates: 4300 x
      // 0.9% + 4100 x 2.4% + 4300 x 3.4% + 8400 x 4.4% + 14200 x 6% = 38.7 +
      // 98.4 + 146.2 + 369.6 + 852 = 1504.9 up to 35300, plus 12500.001 x 7% =
      // 875.00007: 2379.90007; personal credit 26: 2353.90007.
      {4, 2015, 1, 50000, 0, 0, "2353.90"},
      // 2021: 60000.001 - 2200 = 57800.001, on the middle table (to 82000):
      // 57800.001 x 5.9 / 100 - 774.2 = 2636.000059; personal credit 29:
      // 2607.000059.
      {4, 2021, 1, 60000, 0, 0, "2607.00"},
      // 2019 couple, wages 40000 and 20000, two children: income 60000.001,
      // standard deduction 2 x 2200, taxable 55600.001: 55600.001 x 6 / 100 -
      // 800.45 = 2535.55006. The spouses: 40000 + 0.5 x 0.001 = 40000.0005
      // and 20000.0005, each less 2200: 37800.0005 x 5 / 100 - 421.46 =
      // 1468.540025 and 17800.0005 x 3.4 / 100 - 237.77 = 367.430017; the
      // sum 1835.970042 is lower and stands. Income above the low-income
      // range; personal credits 26 x 4 = 104; no child care: 1731.970042.
      {4, 2019, 2, 40000, 20000, 2, "1731.97"},
  });
}

}  // namespace
}  // namespace vorpel
