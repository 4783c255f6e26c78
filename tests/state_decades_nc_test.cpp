// Plain wage earners of North Carolina (34), one law year per decade, through
// the whole program: single filers aged 40 without dependents unless a row
// says otherwise. The record mapping adds 0.001 of dividends: up to 1986 the
// federal dividend exclusion takes it out of federal AGI (AGI is the wages,
// the dividends included federally are 0), from 1987 federal AGI is the wages
// plus 0.001. The federal return does not itemize (the state tax fed back is
// below the federal standard deduction): the standard-deduction run stands.
// No itemized deductions of the state's own, no child care, gifts, pensions
// or federal earned income credit.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kNorthCarolina = 34;

TEST(StateDecades, NorthCarolina) {
  check_wage_earners({
      // 1985: income 20000 plus the dividends excluded federally 0.001 =
      // 20000.001. Standard deduction min(S(0.1) x 20000.001, 550) = 550;
      // the single exemption 1100; taxable 18350.001: 60 + 80 + 100 + 240 =
      // 480 to 10000, then 8350.001 x 7% = 584.50007: 1064.50007. Income
      // above the low-income credit's 15000; no child care or energy credit.
      {kNorthCarolina, 1985, 1, 20000, 0, 0, "1064.50"},
      // 1995: federal taxable income 30000.001 - 3900 - 2500 = 23600.001;
      // add back the excess of the federal over the state standard deduction
      // 3900 - 3000 = 900 and 250 x 1 of the exemption (federal AGI within
      // 60000): 24750.001: 12750 x 6% = 765, then 12000.001 x 7% =
      // 840.00007: 1605.00007. No child tax credit without children.
      {kNorthCarolina, 1995, 1, 30000, 0, 0, "1605.00"},
      // 2005: 40000.001 - 5000 - 3200 = 31800.001, plus 5000 - 3000 = 2000
      // and 700 x 1: 34500.001: 765 + 21750.001 x 7% = 765 + 1522.50007 =
      // 2287.50007.
      {kNorthCarolina, 2005, 1, 40000, 0, 0, "2287.50"},
      // 2015: from income: 50000.001 - 7500 (no own itemized deductions) =
      // 42500.001 at 5.75% = 2443.750058.
      {kNorthCarolina, 2015, 1, 50000, 0, 0, "2443.75"},
      // 2021: 60000.001 - 10750 = 49250.001 at 5.25% = 2585.625053; no child
      // deduction without children.
      {kNorthCarolina, 2021, 1, 60000, 0, 0, "2585.63"},
      // 2019 couple, wages 40000 and 20000, two children under 17: the child
      // deduction. Standard deduction 20000; the joint child deduction on
      // federal AGI 60000.001, interpolated between 60000 (2000) and 80000
      // (1500): 2000 - 500 x 0.001 / 20000 = 1999.999975 per child, x 2 =
      // 3999.99995. Taxable 60000.001 - 20000 - 3999.99995 = 36000.00105 at
      // 5.25% = 1890.000055.
      {kNorthCarolina, 2019, 2, 40000, 20000, 2, "1890.00"},
  });
}

}  // namespace
}  // namespace vorpel
