// Plain wage earners by decade through the whole program: Louisiana (19),
// Maine (20) and Michigan (23). Single filers aged 40 without dependents
// unless a row says otherwise; the federal amounts each state reads are
// derived from the federal law of the year. For every row the federal
// standard deduction exceeds the state tax fed back as an itemized
// deduction, so the standard-deduction run stands and the federal side is
// that of a non-itemizer (cded 0, no excess itemized deduction).
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

// Louisiana deducts the federal income tax after nonrefundable credits, then
// the combined exemption (4500 single, 9000 joint), and taxes the rest on the
// schedule of the era.
TEST(StateDecades, Louisiana) {
  check_wage_earners({
      // 1985, 20000. Federal: exemption 1000 x 1.04s = 1039.9999618530273;
      // tax-table income 18960.000038146973 on the 1984 single schedule with
      // tops x 1.04s: above 18200 x 1.04s = 18927.999305725098 at 26% (0.26s),
      // the tax at 18200 being 2737 x 1.04s = 2846.4798955917358:
      // 32.000732421875 x 0.25999999046325684 + 2846.4798955917358 =
      // 2854.80008571624; no credits, no minimum tax, so the federal tax
      // deducted is 2854.80008571624.
      // Louisiana: 20000 - 2854.80008571624 - 4500 = 12645.19991428376 on
      // the 1983-2002 single schedule: 5000 x 2% + 1000 x 3.3% + 6645.199914
      // x 4% = 100 + 33 + 265.807997 = 398.807997; nobody counted for the
      // reduction, no credits.
      {19, 1985, 1, 20000, 0, 0, "398.81"},
      // 1995, 30000. Federal: 30000 - 3900 - 2500 = 23600; 23350 x 15% +
      // 250 x 28% = 3502.5 + 70 = 3572.5. Louisiana: 30000 - 3572.5 - 4500 =
      // 21927.5: 100 + 33 + 15927.5 x 4% = 133 + 637.1 = 770.1; the
      // education credit is for dependents only.
      {19, 1995, 1, 30000, 0, 0, "770.10"},
      // 2005, 40000. Federal: 40000 - 5000 - 3200 = 31800; 7300 x 10% +
      // 22400 x 15% + 2100 x 25% = 730 + 3360 + 525 = 4615. Louisiana:
      // 40000 - 4615 - 4500 = 30885 on the 2003-2008 single schedule: 8000 x
      // 2% + 12000 x 4% + 10885 x 6% = 160 + 480 + 653.1 = 1293.1.
      {19, 2005, 1, 40000, 0, 0, "1293.10"},
      // 2015, 50000. Federal: 50000 - 6300 - 4000 = 39700; 922.5 + 28225 x
      // 15% + 2250 x 25% = 922.5 + 4233.75 + 562.5 = 5718.75. Louisiana:
      // 50000 - 5718.75 - 4500 = 39781.25 on the single schedule from 2009
      // (first top 8000): 160 + 31781.25 x 4% = 160 + 1271.25 = 1431.25. No
      // federal earned income credit at 50000.
      {19, 2015, 1, 50000, 0, 0, "1431.25"},
      // 2021, 60000. Federal: 60000 - 12550 = 47450; 995 + 30575 x 12% +
      // 6925 x 22% = 995 + 3669 + 1523.5 = 6187.5 (the recovery rebate only
      // counts against an excluded pension or social security). Louisiana:
      // 60000 - 6187.5 - 4500 = 49312.5: 160 + 37500 x 4% + 3812.5 x 6% =
      // 160 + 1500 + 228.75 = 1888.75.
      {19, 2021, 1, 60000, 0, 0, "1888.75"},
      // 2019 joint, two children, 60000. Federal: 60000 - 24400 = 35600;
      // 1940 + 16200 x 12% = 3884, all taken by the child tax credit (2 x
      // 2000), so no federal tax is deducted (and no earned income credit at
      // 60000). Louisiana: 60000 - 0 - 9000 = 51000 on the joint schedule:
      // 320 + 35000 x 4% = 1720, less 2% (0.02f) of 1000 per dependent:
      // 1720 - 2 x 19.999999552965164 = 1680.0000008940697.
      {19, 2019, 2, 40000, 20000, 2, "1680.00"},
  });
}

// Maine taxes its adjusted gross income less the standard deduction and
// exemptions on the schedule of the year, divided by 2 for a joint return.
TEST(StateDecades, Maine) {
  check_wage_earners({
      // 1985, 20000. Standard deduction 16% (0.16f) of 20000 = 3199.9999 within
      // 1700 to 2500: 2500; one exemption of 1000. 20000 - 2500 - 1000 =
      // 16500 on the 1977 tops with the 1985 rates: 2000 x 1% + 2000 x 2% +
      // 2000 x 2.9f% + 2000 x 5.6f% + 2000 x 6.75% + 5000 x 7.88f% + 1500 x
      // 9.1f% = 20 + 40 + 58.0000019 + 111.9999981 + 135 + 394.0000057 +
      // 136.5000057 = 895.5000114. Household income 20000 is above the
      // elderly property tax credit's limit, and nobody is aged.
      {20, 1985, 1, 20000, 0, 0, "895.50"},
      // 1995, 30000. The federal standard deduction 3900 and one exemption of
      // 2100: 24000 on tops x 1.0375 (4150, 8300, 16600): 83 + 186.75 + 581 +
      // 7400 x 8.5% = 850.75 + 629 = 1479.75.
      {20, 1995, 1, 30000, 0, 0, "1479.75"},
      // 2005, 40000. Federal standard deduction 5000 (Maine's own amount is
      // for married returns only), exemption 2850: 32150 on tops x 1.125
      // (4500, 9000, 18000): 90 + 202.5 + 630 + 14150 x 8.5% = 922.5 +
      // 1202.75 = 2125.25.
      {20, 2005, 1, 40000, 0, 0, "2125.25"},
      // 2015, 50000. Federal standard deduction 6300 and the federal
      // exemption amount 4000: 39700: 5200 at 0, 15700 x 6.5% = 1020.5,
      // 18800 x 7.95% = 1494.6; 2515.1. No property tax or rent, so no
      // property tax fairness credit; no sales tax fairness credit before
      // 2016.
      {20, 2015, 1, 50000, 0, 0, "2515.10"},
      // 2021, 60000. Standard deduction 12550, phased out only from 80000 x
      // 1.048125 = 83850; exemption 4300 (phased out from 266700 x
      // 1.048125). 60000 - 12550 - 4300 = 43150 on tops x 1.063 (22429.3,
      // 53150): 22429.3 x 5.8% + 20720.7 x 6.75% = 1300.8994 + 1398.64725 =
      // 2699.54665. Sales tax fairness credit: 130 - (60000 - 21350) / 50 is
      // below 0.
      {20, 2021, 1, 60000, 0, 0, "2699.55"},
      // 2019 joint, two children, 60000. Federal standard deduction 24400;
      // exemptions 2 x 4200. 60000 - 24400 - 8400 = 27200, halved 13600,
      // below the first top 21100 x 1.035: 13600 x 5.8% = 788.8, doubled
      // 1577.6. Dependent credit 300 x 2 = 600 (within the tax). No federal
      // earned income credit at 60000; the sales tax fairness credit 225 -
      // (60000 - 41500) / 50 is below 0. 1577.6 - 600 = 977.6.
      {20, 2019, 2, 40000, 20000, 2, "977.60"},
  });
}

// Michigan taxes its income less the exemptions at a flat rate; the homestead
// and heating credits and (from 2008) a share of the federal earned income
// credit are refundable.
TEST(StateDecades, Michigan) {
  check_wage_earners({
      // 1985, 20000: (20000 - 1500) x 5.35% = 989.75. The heating allowance
      // for one exemption, 272, is below 3.5% of household income (700); no
      // property tax or rent, so no homestead credit.
      {23, 1985, 1, 20000, 0, 0, "989.75"},
      // 1995, 30000: (30000 - 2400) x 4.4% = 27600 x 4.4% = 1214.4. Heating
      // allowance 285 below 1050.
      {23, 1995, 1, 30000, 0, 0, "1214.40"},
      // 2005, 40000: (40000 - 3200) x 3.9% = 36800 x 3.9% = 1435.2.
      {23, 2005, 1, 40000, 0, 0, "1435.20"},
      // 2015, 50000: (50000 - 4000) x 4.25% = 46000 x 4.25% = 1955. Heating
      // allowance 450 below 1750; no federal earned income credit.
      {23, 2015, 1, 50000, 0, 0, "1955.00"},
      // 2021, 60000: (60000 - 4900) x 4.25% = 55100 x 4.25% = 2341.75.
      {23, 2021, 1, 60000, 0, 0, "2341.75"},
      // 2019 joint, two children, wages 20000. Federal earned income credit
      // with two children: 40% of 20000 above the maximum 5828, and income
      // below the phase-out start 24820: 5828; Michigan's share 6% = 349.68.
      // Tax: (20000 - 4 x 4400) x 4.25% = 2400 x 4.25% = 102. Heating: 482 +
      // 3 x 170 = 992 less 3.5% (0.035f) of 20000 = 700.0000029802322, times
      // 0.8: 233.59999761581424. 102 - 233.59999761581424 - 349.68 =
      // -481.27999761581424.
      {23, 2019, 2, 20000, 0, 2, "-481.28"},
  });
}

}  // namespace
}  // namespace vorpel
