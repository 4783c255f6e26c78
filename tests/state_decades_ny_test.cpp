// Plain wage earners of New York (33), one law year per decade, through the
// whole program: single filers aged 40 without dependents unless a row says
// otherwise. The record mapping adds 0.001 of dividends: up to 1986 the
// federal dividend exclusion takes it out of federal AGI (AGI is the wages),
// from 1987 federal AGI is the wages plus 0.001. On the federal itemized run
// the return itemizes only the state tax fed back, below the federal standard
// deduction; the standard-deduction run stands, and New York's itemized
// deductions (from 2018 the federal ones less the state tax) are 0. No
// pension, rent or property tax, no federal earned income or child care
// credit, no preference items (no minimum income tax).
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kNewYork = 33;

TEST(StateDecades, NewYork) {
  check_wage_earners({
      // 1985: standard deduction 2500, exemption 850 x 1; taxable 20000 -
      // 2500 - 850 = 16650: 20 + 60 + 80 + 100 + 120 + 140 + 160 + 180 = 860
      // to 15000, then 1650 x 10% = 165: 1025. Maximum tax: all the income
      // is wages, so the personal service taxable income is 16650, saving
      // 1650 x 0.5% = 8.25: 1016.75. Household credit on federal AGI 20000,
      // interpolated between 7000 (40) and 25000 (35): 40 - 5 x 13000 / 18000
      // = 36.388889, plus 5: 41.388889. 1016.75 - 41.388889 = 975.361111.
      {kNewYork, 1985, 1, 20000, 0, 0, "975.36"},
      // 1995: standard deduction 6600, no exemption without dependents;
      // taxable 30000.001 - 6600 = 23400.001: 276 + 51 + 110 + 60 + 130 + 72
      // = 699 to 13000, then 10400.001 x 7.59375% = 789.750076: 1488.750076.
      // No supplemental tax (AGI up to 100000), no household credit above
      // 28000, earned income credit 0.1 x 0.
      {kNewYork, 1995, 1, 30000, 0, 0, "1488.75"},
      // 2005: taxable 40000.001 - 7500 = 32500.001: 320 + 135 + 105 + 413 =
      // 973 to 20000, then 12500.001 x 6.85% = 856.250069: 1829.250069.
      {kNewYork, 2005, 1, 40000, 0, 0, "1829.25"},
      // 2015: taxable 50000.001 - 7900 = 42100.001; the 2012 tops x 1.05:
      // 973 x 1.05 = 1021.65 to 21000, then 21100.001 x 6.45% = 1360.950065:
      // 2382.600065. AGI below 105000: no supplemental tax; no family tax
      // relief without a child.
      {kNewYork, 2015, 1, 50000, 0, 0, "2382.60"},
      // 2021: taxable 60000.001 - 8000 = 52000.001: 340 + 144 + 115.5 +
      // 442.5 = 1042 to 21400, then 30600.001 x 5.97% = 1826.82006:
      // 2868.82006. The earned income credit recomputed on New York income
      // (and again under the 2020 law at 99%) is 0 at 60000.
      {kNewYork, 2021, 1, 60000, 0, 0, "2868.82"},
      // 2019 couple, wages 40000 and 20000, two children: the Empire State
      // child credit. Standard deduction 16050, exemptions 1000 x 2; taxable
      // 60000.001 - 18050 = 41950.001 on the joint schedule: 686 + 290.25 +
      // 225.75 = 1202 to 27900, then 14050.001 x 5.9% = 828.950059:
      // 2030.950059. No household credit above 32000. Child credit: 1000 x 2
      // = 2000 (AGI within 110000), all of it within the federal tax before
      // credits 3884 (taxable 35600.001: 1940 + 16200 x 12%); credit
      // max(0.33 x 2000 / 2, 100) x 2 = 660: 1370.950059.
      {kNewYork, 2019, 2, 40000, 20000, 2, "1370.95"},
  });
}

}  // namespace
}  // namespace vorpel
