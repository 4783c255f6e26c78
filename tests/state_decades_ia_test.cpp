// Plain wage earners of Iowa (16), one law year per decade, through the whole
// program: single filers aged 40 without dependents unless a row says
// otherwise. The record mapping adds 0.001 of dividends: up to 1986 the
// federal dividend exclusion takes it out of federal AGI (AGI is the wages),
// from 1987 federal AGI is the wages plus 0.001. No self-employment tax,
// social security, pension or unemployment income, so Iowa net income is
// federal AGI. On the federal itemized run the return itemizes only the state
// tax fed back, below the federal standard deduction, and Iowa's own
// itemized deductions are that amount less the state tax, 0: the
// standard-deduction run stands and Iowa takes its standard deduction.
//
// Iowa deducts the federal income tax after the nonrefundable credits, before
// the refundable credits and rebates, derived here:
// - 1985: index factor S(1.04) = 1.0399999618530273; tax-table income 20000 -
//   1000 x 1.0399999618530273 = 18960.000038146973, in the 26% row of the
//   single schedule (tops x 1.0399999618530273: 18927.999305725098 to
//   24439.999103546143): 2737 x 1.0399999618530273 + 32.000732421875 x
//   S(0.26) = 2846.479895591736 + 8.320190124504734 = 2854.8000857162406.
// - 1995: taxable 30000.001 - 3900 - 2500 = 23600.001: 23350 x 15% + 250.001
//   x 28% = 3502.5 + 70.00028 = 3572.50028.
// - 2005: taxable 40000.001 - 5000 - 3200 = 31800.001: 730 + 3360 + 2100 x
//   25% = 4615, the 0.001 of qualified dividends at 15%: 4615.00015.
// - 2015: taxable 50000.001 - 6300 - 4000 = 39700.001: 922.5 + 4233.75 + 2250
//   x 25% = 5718.75, plus 0.001 x 15%: 5718.75015.
// - 2021: taxable 60000.001 - 12550 = 47450.001: 995 + 3669 + 6925 x 22% =
//   6187.5, plus 0.001 x 15% = 6187.50015 (the recovery rebate of 1400 does
//   not reduce it).
// None of these units has a federal earned income credit.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kIowa = 16;

TEST(StateDecades, Iowa) {
  check_wage_earners({
      // 1985: standard deduction 15% of 20000 capped at 1200; taxable 20000
      // - 2854.8000857162406 - 1200 = 15945.199914283759. Brackets x 1.023:
      // the sum to 15000 x 1.023 = 15345 is 770 x 1.023 = 787.71, then
      // 600.199914283759 x 8% = 48.015993143: 835.725993143. Personal
      // credit (15 + 5) x 1 = 20: 815.725993143. Minimum tax 0 (0.09 x
      // (15945.2 - 26000) < 0); no child care or earned income credit; below
      // the cap of income over 5000.
      {kIowa, 1985, 1, 20000, 0, 0, "815.73"},
      // 1995: standard deduction all of 30000.001 up to 1360; taxable
      // 30000.001 - 3572.50028 - 1360 = 25067.50072. Brackets x 1.068: the
      // sum to 20000 x 1.068 = 21360 is 1084 x 1.068 = 1157.712, then
      // 3707.50072 x 7.55% = 279.916304: 1437.628304. Personal credit 40 / 2
      // = 20: 1417.628304 (no alternate tax for single filers).
      {kIowa, 1995, 1, 30000, 0, 0, "1417.63"},
      // 2005: taxable 40000.001 - 4615.00015 - 1610 = 33775.00085. Brackets
      // x 1.269: to 20000 x 1.269 = 25380, 975.6 x 1.269 = 1238.0364, then
      // 8395.00085 x 6.8% = 570.860058: 1808.896458. Personal credit 40:
      // 1768.896458. Minimum tax 0.067 x (33775 - 26000) = 520.9, below the
      // tax: 0.
      {kIowa, 2005, 1, 40000, 0, 0, "1768.90"},
      // 2015: taxable 50000.001 - 5718.75015 - 1950 = 42331.25085. Brackets
      // x 1.539: to 30780, 975.6 x 1.539 = 1501.4484, then 11551.25085 x
      // 6.8% = 785.485058: 2286.933458; less 40: 2246.933458.
      {kIowa, 2015, 1, 50000, 0, 0, "2246.93"},
      // 2021: no business income deduction; taxable 60000.001 - 6187.50015 -
      // 2130 = 51682.50085. The 2019 rates with brackets x 1.676: to 30000 x
      // 1.676 = 50280, 1522.8 x 1.676 = 2552.2128, then 1402.50085 x 7.44% =
      // 104.346063: 2656.558863; less 40: 2616.558863.
      {kIowa, 2021, 1, 60000, 0, 0, "2616.56"},
      // 2019 couple, wages 40000 and 20000, two children. Federal: taxable
      // 60000.001 - 24400 = 35600.001, tax 1940 + 16200 x 12% = 3884 (the
      // dividend at 0%); the child credit 4000 takes it to 0 (and refunds
      // 116), so the federal deduction is 0. Iowa:
      // standard deduction 5120; taxable 60000.001 - 5120 = 54880.001; joint
      // tax, brackets x 1.638: 1522.8 x 1.638 = 2494.3464 to 49140, then
      // 5740.001 x 7.44% = 427.056074: 2921.402474. The spouses: 40000 +
      // 0.5 x 0.001 = 40000.0005 and 20000.0005, each less the single
      // deduction 2080: 37920.0005 pays 897.8 x 1.638 = 1470.5964 + 5160.0005
      // x 6.25% = 1793.096431; 17920.0005 pays 262 x 1.638 = 429.156 +
      // 3178.0005 x 5.63% = 608.077428; the sum 2401.173859 is lower. The
      // alternate tax 0.0853s x (60000.001 - 13500) = 3966.45 does not bind.
      // Personal credits 40 x (2 + 2) = 160: 2241.173859; no minimum tax,
      // child care or earned income credit.
      {kIowa, 2019, 2, 40000, 20000, 2, "2241.17"},
      // 2019 couple, one earner of 45000, two children. Federal: taxable
      // 45000.001 - 24400 = 20600.001, tax 1940 + 1200 x 12% = 2084, all
      // taken by the child credit, which refunds 1916 more; the earned
      // income credit phases out from 24820: 5828 - 21.06% x 20180.001 =
      // 1578.092; the tax after the nonrefundable credit is 0 and Iowa
      // deducts none. Iowa: 45000.001 - 5120 =
      // 39880.001; joint tax 1470.5964 to 32760 + 7120.001 x 6.25% =
      // 1915.596463. The spouses (45000.0005 less 2080 and 0.0005): 1470.5964
      // + 10160.0005 x 6.25% = 2105.596434 is higher; personal credits 160:
      // 1755.596463. The earned income credit, 15% of the federal one with no
      // Iowa income limit, 236.714, is refundable: 1518.883.
      {kIowa, 2019, 2, 45000, 0, 2, "1518.88"},
  });
}

}  // namespace
}  // namespace vorpel
