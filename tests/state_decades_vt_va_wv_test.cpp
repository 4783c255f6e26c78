// Plain wage earners by decade in Vermont (46), Virginia (47) and West
// Virginia (49): the state income tax through the whole program, derived by
// hand.
//
// Common federal amounts. The record mapping adds 0.001 of dividends. Up to
// 1986 the federal dividend exclusion (100 for a single return) takes them
// out of federal income; from 1987 federal AGI is the wages plus 0.001 and so
// is household income. Nobody has itemized deductions of his own: on the
// itemizing run the federal return itemizes only the state or sales tax fed
// back, below the standard deduction, so that run costs more and the
// standard-deduction run stands (federal itemizer flag 0). No federal earned
// income credit, child care credit or taxable benefits at these incomes, no
// rent and no property tax. Federal exemptions count 1 for a single filer. S(x)
// is the single-precision constant x widened.
//
// Federal tax of 1985, single, wages 20000 (Vermont takes a share of it):
// index factor S(1.04) = 1.0399999618530273; exemption 1000 x
// 1.0399999618530273 = 1039.9999618530273; tax-table income 20000 -
// 1039.9999618530273 = 18960.000038146973, in the 26% row of the 1984 single
// schedule (18200 to 23500, scaled: 18927.999305725098 to
// 24439.999103546143); tax below the row 121 + 120 + 294 + 300 + 368 + 378 +
// 420 + 736 = 2737, scaled 2846.4798955917358; (18960.000038146973 -
// 18927.999305725098) x S(0.26) = 32.000732421875 x 0.25999999046325684 =
// 8.320190124504734; tax 2854.8000857162406.
//
// Federal tax of 1995, single, wages 30000: 30000.001 - standard deduction
// 3900 - exemption 2500 = 23600.001; 15% to 23350 = 3502.5, 28% of 250.001 =
// 70.00028: 3572.50028.
//
// Federal taxable income, single: 2005 40000.001 - 5000 - 3200 = 31800.001;
// 2015 50000.001 - 6300 - 4000 = 39700.001.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Vermont) {
  check_wage_earners({
      // 1985: a share of the federal tax liability (regular tax
      // 2854.8000857162406, no other federal taxes or credits): 0.265 x
      // 2854.8000857162406 = 756.5220227148038. Household income 20000.001 is
      // above the low-income credit's 7000; the credit of up to 10 (not a
      // dependent filer): 746.5220227148038. No property tax credit (not
      // aged), no earned income credit (from 1988).
      {46, 1985, 1, 20000, 0, 0, "746.52"},
      // 1995: 0.25 x 3572.50028 = 893.12507. No credit of 10 after 1988;
      // property tax credit: not aged (1995-1997 only the aged), and no rent.
      {46, 1995, 1, 30000, 0, 0, "893.13"},
      // 2005: federal taxable income 31800.001, no capital gain to exclude.
      // Single schedule, tops x 1.063: 27950 x 1.063 = 29710.85; 29710.85 x
      // 3.6% = 1069.5906, (31800.001 - 29710.85) x 7.2% = 2089.151 x 7.2% =
      // 150.418872: 1220.009472. Renter credit S(0.21f) x 0 - income x
      // share, not below 0: 0.
      {46, 2005, 1, 40000, 0, 0, "1220.01"},
      // 2015: federal taxable income 39700.001, no add-back (no federal
      // itemizing). Tops x 1.1015: 34000 x 1.1015 = 37451; 37451 x 3.55% =
      // 1329.5105, (39700.001 - 37451) x 6.8% = 152.932068: 1482.442568.
      {46, 2015, 1, 50000, 0, 0, "1482.44"},
      // 2021: Vermont income 60000.001, exemption 1 x 4350, standard
      // deduction 6350: taxable 49300.001. Tops x 1.058: 38700 x 1.058 =
      // 40944.6; 40944.6 x 3.35% = 1371.6441, (49300.001 - 40944.6) x 6.6% =
      // 8355.401 x 6.6% = 551.456466: 1923.100566. No minimum tax (income
      // at most 150000), no charitable credit.
      {46, 2021, 1, 60000, 0, 0, "1923.10"},
      // 2019 couple, wages 40000 and 20000, two children: exemptions 4 x
      // 4250 = 17000, standard deduction 2 x 6200 = 12400; taxable 60000.001
      // - 29400 = 30600.001, within the married first bracket (64600 x 1.024
      // = 66150.4): x 3.35% = 1025.1000335. No federal earned income credit
      // at 60000 (it ends near 52500 with two children), no child care.
      {46, 2019, 2, 40000, 20000, 2, "1025.10"},
  });
}

// Virginia schedule T(y): 2% to 3000, 3% to 5000, 5% to the year's top (12000
// to 1986, 17000 from 1990), 5.75% above: T(y) = 720 + (y - 17000) x 5.75%
// above 17000 from 1990.
TEST(StateDecades, Virginia) {
  check_wage_earners({
      // 1985: income 20000 (the dividends are out of federal income), above
      // the filing threshold 3000. Standard deduction min(max(S(0.15f) x
      // 20000, 1300), 2000) = 2000; exemption 600 x 1. Taxable 17400: 60 +
      // 60 + 7000 x 5% + 5400 x 5.75% = 60 + 60 + 350 + 310.5 = 780.5. Above
      // the income line 5000; credit for the aged 0 (no one aged).
      {47, 1985, 1, 20000, 0, 0, "780.50"},
      // 1995: 30000.001 - 3000 - 800 = 26200.001: 720 + 9200.001 x 5.75% =
      // 1249.0000575.
      {47, 1995, 1, 30000, 0, 0, "1249.00"},
      // 2005: standard deduction 3000 x 1, exemption 900 x 1: 36100.001:
      // 720 + 19100.001 x 5.75% = 1818.2500575. Low-income credit limit 9570
      // below the income.
      {47, 2005, 1, 40000, 0, 0, "1818.25"},
      // 2015: 50000.001 - 3000 - 930 = 46070.001: 720 + 29070.001 x 5.75% =
      // 2391.5250575. The earned income credit share S(0.2f) x 0.
      {47, 2015, 1, 50000, 0, 0, "2391.53"},
      // 2021: 60000.001 - 4500 - 930 = 54570.001: 720 + 37570.001 x 5.75% =
      // 2880.2750575.
      {47, 2021, 1, 60000, 0, 0, "2880.28"},
      // 2019 couple, wages 40000 and 20000, two children: standard deduction
      // 4500 x 2, exemptions 930 x 4; taxable 60000.001 - 12720 = 47280.001:
      // T = 720 + 30280.001 x 5.75% = 2461.1000575. Spouse tax adjustment:
      // other income 0.001, each spouse half of it plus his or her wages:
      // the lower 20000.0005, less one exemption 930: 19070.0005; the rest
      // 28210.0005, half 23640.0005. T(19070.0005) = 720 + 2070.0005 x
      // 5.75% = 839.02502875, T(28210.0005) = 720 + 11210.0005 x 5.75% =
      // 1364.57502875; saving 2461.1000575 - 2203.6000575 = 257.5 (at most
      // 259). Low-income limit 4420 x 3 + 12490 = 25750 below the income.
      {47, 2019, 2, 40000, 20000, 2, "2203.60"},
  });
}

// West Virginia schedule from 1987 T(y): 3% to 10000, 4% to 25000, 4.5% to
// 40000, 6% to 60000, 6.5% above: T(25000) = 900, T(40000) = 1575.
TEST(StateDecades, WestVirginia) {
  check_wage_earners({
      // 1985: income 20000; standard deduction min(S(0.1f) x 20000, 1000) =
      // 1000 (no federal itemizing); exemption 800 x 1. Taxable 18200 on the
      // 1984-1986 schedule: 42 + 46 + 56 + 64 + 70 + 80 + 106 + 118 + 136 +
      // 200 x 7.4% = 732.8; surtax (taxable above 10000 x 1) x 1.06 =
      // 776.768.
      {49, 1985, 1, 20000, 0, 0, "776.77"},
      // 1995: 30000.001 - 2000 = 28000.001: 900 + 3000.001 x 4.5% =
      // 1035.000045.
      {49, 1995, 1, 30000, 0, 0, "1035.00"},
      // 2005: 40000.001 - 2000 = 38000.001: 900 + 13000.001 x 4.5% =
      // 1485.000045.
      {49, 2005, 1, 40000, 0, 0, "1485.00"},
      // 2015: 50000.001 - 2000 = 48000.001: 1575 + 8000.001 x 6% =
      // 2055.00006. Family credit limit fcp1 11770 far below (the share
      // forgiven 100 - 10 x 38230.001 / 300 is below 0); homestead credit
      // limit 35310 below the income.
      {49, 2015, 1, 50000, 0, 0, "2055.00"},
      // 2021: 60000.001 - 2000 = 58000.001: 1575 + 18000.001 x 6% =
      // 2655.00006. No benefits to subtract; no family or homestead credit.
      {49, 2021, 1, 60000, 0, 0, "2655.00"},
      // 2015 couple with two children, wages 24400: the family tax credit
      // above its limit. Taxable 24400.001 - 4 x 2000 = 16400.001: T = 300 +
      // 6400.001 x 4% = 556.00004. Limit fcp4 24250, 150.001 above: share
      // forgiven S(0.01f) x (100 - 10 x 150.001 / 300) = 0.009999999776482582
      // x 94.99996666666667; 556.00004 x that = 528.1998408604667 forgiven:
      // 27.8001991395333. Homestead credit: no property tax.
      {49, 2015, 2, 24400, 0, 2, "27.80"},
  });
}

}  // namespace
}  // namespace vorpel
