#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.
// A scaled schedule's tops are the table's tops times the year's scale.

TEST(StateVermont, ShareOfTheFederalTax) {
  const std::vector<StateCase> cases = {
      // 1992: federal tax 5000 on tab91: 0.28 x 3400 + 0.31 x 1600 = 1448.
      {"1992 rising share", 1992,
       {{U::mstat, 1}, {U::hy, 40000}},
       {{F::agi, 40000}, {F::regtax, 5000}, {F::rate, 28}},
       1448,
       {.agi = 40000, .taxinc = 5000, .credit = 0, .rt = 0.31}},
      // 1985: liability 100 + 1000 + 50 + 50 - 100 - 50 - 50 = 1000; tax
      // 0.265 x 1000 = 265, rate 28 x 0.265 / 100. Credit of up to 10 and
      // child care S(0.24f) x 100 = 23.999999463558197: 265 - 10 -
      // 23.999999463558197.
      {"1985 share, credit of 10, child care", 1985,
       {{U::mstat, 1}, {U::hy, 30000}, {U::xtratax, 50}, {U::irapen, 50}, {U::invest, 50}},
       {{F::agi, 30000}, {F::almtax, 100}, {F::regtax, 1000}, {F::chcr, 100},
        {F::elder, 50}, {F::rate, 28}},
       231.0000005364418,
       {.taxinc = 1000, .chcr = 23.999999463558197, .credit = 33.9999994635582,
        .rt = 0.0742}},
      // Until 1986 a dependent filer has the credit of 10 too:
      // 265 - 23.999999463558197 - 10.
      {"1985 dependent filer", 1985,
       {{U::mstat, 1}, {U::hy, 30000}, {U::depfiler, 1}},
       {{F::agi, 30000}, {F::regtax, 1100}, {F::chcr, 100}, {F::rate, 28}},
       231.0000005364418,
       {}},
      // 1980 household income 5000: tax 0.23 x 400 = 92; low-income share
      // from crlw77 between (80, 0.8) and (95, 0.7): w = 12 / 15 = 0.8,
      // 0.8 x 0.2 + 0.7 x 0.8 = 0.72: 66.24; credit of 10: 92 - 66.24 - 10.
      {"1980 low-income credit", 1980,
       {{U::mstat, 1}, {U::hy, 5000}},
       {{F::agi, 5000}, {F::regtax, 400}, {F::rate, 14}},
       15.760000000000005,
       {.credit = 76.24, .rt = 0.0322}},
      // 1977: only aged units below 6000 get it: 0.25 x 400 = 100 - 10.
      {"1977 low-income credit only when aged", 1977,
       {{U::mstat, 1}, {U::hy, 5000}},
       {{F::agi, 5000}, {F::regtax, 400}, {F::rate, 14}},
       90,
       {.credit = 10}},
  };
  testing::run_state_cases(vttax, cases);
}

TEST(StateVermont, OwnSchedulesFrom2001) {
  const std::vector<StateCase> cases = {
      // 2010: long-term gains 10000, federal taxable income 5000: exclusion
      // min(S(0.4f) x 5000, 2500) = 2000.0000298023224; 2999.9999701976776
      // x 3.55%.
      {"2010 gain exclusion limited by taxable income", 2010,
       {{U::mstat, 1}, {U::hy, 30000}, {U::ltcg, 10000}},
       {{F::agi, 15000}, {F::taxinc, 5000}, {F::capgn, 10000}},
       106.49999894201754,
       {.agi = 15000, .taxinc = 2999.9999701976776, .rt = 0.0355}},
      // 2005: 50000 - S(0.4f) x 10000 = 45999.999940395355 on tab02s x
      // 1.063 (top 29710.85): 29710.85 x 3.6% + 16289.149940395355 x 7.2%.
      {"2005 gain exclusion", 2005,
       {{U::mstat, 1}, {U::hy, 60000}, {U::ltcg, 10000}},
       {{F::agi, 60000}, {F::taxinc, 50000}, {F::capgn, 10000}},
       2242.409395708465,
       {.taxinc = 45999.999940395355, .rt = 0.072}},
      // 2005 separate filer: half the married tax on 2 x 30000, tops x 1.063
      // (49642.1): (49642.1 x 3.6% + 10357.9 x 7.2%) / 2.
      {"2005 separate filer", 2005,
       {{U::mstat, 6}, {U::hy, 60000}},
       {{F::agi, 40000}, {F::taxinc, 30000}},
       1266.4422,
       {.taxinc = 30000, .rt = 0.072}},
      // 2015 itemizer: state tax added back min(30000 - 6300, 4000) = 4000;
      // other itemized deductions above 2.5 x 6300: 30000 - (5000 + 1000 +
      // 4000) - 15750 = 4250. 80000 + 8250 = 88250 on tab10s x 1.1015 (top
      // 37451): 37451 x 3.55% + 50799 x 6.8% = 4783.8425.
      {"2015 itemized deductions added back", 2015,
       {{U::mstat, 1}, {U::hy, 120000}, {U::sttax, 4000}},
       {{F::agi, 110000}, {F::taxinc, 80000}, {F::cded, 1}, {F::deduc, 30000},
        {F::zbr, 6300}, {F::zbrst, 6300}, {F::char_, 5000}, {F::edical, 1000}},
       4783.8425,
       {.taxinc = 88250, .rt = 0.068}},
      // On the calculation driver's itemizing run zbr is 0, and the state
      // tax is added back only as far as it raised the deductions above the
      // unit's standard deduction zbrst 6300: deductions 8000, of which 4000
      // state tax: 8000 - 6300 = 1700 added (against zbr 0 the whole 4000);
      // the other deductions 4000 stay below 2.5 x 6300. 80000 + 1700 =
      // 81700: 37451 x 3.55% + 44249 x 6.8% = 4338.4425.
      {"2015 itemizing run: add-back above the unit's standard deduction", 2015,
       {{U::mstat, 1}, {U::hy, 120000}, {U::sttax, 4000}},
       {{F::agi, 110000}, {F::taxinc, 80000}, {F::cded, 1}, {F::deduc, 8000}, {F::zbr, 0},
        {F::zbrst, 6300}},
       4338.4425,
       {.taxinc = 81700, .rt = 0.068}},
      // 2017: the state refund comes off: 29000 x 3.55% (top 34000 x 1.115).
      {"2017 state refund", 2017,
       {{U::mstat, 1}, {U::hy, 40000}, {U::stref, 1000}},
       {{F::agi, 40000}, {F::taxinc, 30000}},
       1029.5,
       {.taxinc = 29000}},
      // 2019 joint, federal income 65000, taxable benefits 8000: half
      // excluded (65000 - 60000 = half of 10000). Income 61000, exemptions
      // 2 x 4250, standard deduction 2 x 6200; taxable 40100 x 3.35%.
      {"2019 social security exclusion", 2019,
       {{U::mstat, 2}, {U::hy, 65000}},
       {{F::agi, 65000}, {F::ssagi, 8000}, {F::exemps, 2}},
       1343.35,
       {.agi = 61000, .exemp = 8500, .stded = 12400, .taxinc = 40100, .rt = 0.0335}},
      // 2021 head of household aged 65: 6350 x 1.5 + 1050.
      {"2021 standard deduction", 2021,
       {{U::mstat, 4}, {U::nold, 1}, {U::hy, 50000}},
       {{F::agi, 5000}, {F::exemps, 2}},
       0,
       {.exemp = 8700, .stded = 10575, .taxinc = 0}},
      // 2019 single, federal income 200000 of which a state refund 150000:
      // taxable 50000 - 4250 - 6200 = 39550 x 3.35% = 1324.925, below the
      // minimum S(0.03f) x 200000 = 5999.999865889549.
      {"2019 minimum tax", 2019,
       {{U::mstat, 1}, {U::hy, 200000}, {U::stref, 150000}},
       {{F::agi, 200000}, {F::exemps, 1}},
       5999.999865889549,
       {.agi = 50000, .taxinc = 39550, .rt = 0.0335}},
      // 2019 single at 100000: taxable 89550 on tab18s x 1.024 (tops
      // 39628.8, 95948.8): 39628.8 x 3.35% + 49921.2 x 6.6% = 4622.364, less
      // the charitable credit S(0.05f) x min(20000, 30000) =
      // 1000.0000149011612.
      {"2019 charitable contributions credit", 2019,
       {{U::mstat, 1}, {U::hy, 100000}},
       {{F::agi, 100000}, {F::exemps, 1}, {F::char_, 30000}},
       3622.3639850988384,
       {.credit = 1000.0000149011612, .rt = 0.066}},
  };
  testing::run_state_cases(vttax, cases);
}

TEST(StateVermont, RefundableCredits) {
  const std::vector<StateCase> cases = {
      // 1983 aged, household income 22000: tab77 read with 7 rows, share
      // between (20000, 0.06) and (25000, 0.07) at w = 0.4: 0.064. Property
      // tax 1800 - 22000 x 0.064 = 392 (cap 500), refunded.
      {"1983 seven rows interpolate", 1983,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 22000}, {U::proptax, 1800}},
       {{F::agi, 22000}},
       -392,
       {.pcred = 392, .credit = 392}},
      // 1980: six rows, every income of 20000 or more gets 0.07:
      // 1800 - 1540.
      {"1980 six rows", 1980,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 22000}, {U::proptax, 1800}},
       {{F::agi, 22000}},
       -259.9999999999998,
       {.pcred = 259.9999999999998}},
      // 1983-1986 the last row read has the share 0: from its threshold on
      // (25000 in 1983-1984, 32000 in 1985-1986) the income is above the
      // program's limit and gets no credit, not the whole property tax up
      // to the cap (1800 - 25000 x 0 would give the cap 500).
      {"1984 at the income limit", 1984,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 25000}, {U::proptax, 1800}},
       {{F::agi, 25000}},
       0,
       {.pcred = 0, .credit = 0}},
      // 1985 below the limit: tab85 between (28000, 0.065) and (32000,
      // 0.07) at w = 0.5: 0.0675; 2500 - 30000 x 0.0675 = 475 (cap 750).
      {"1985 below the income limit", 1985,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 30000}, {U::proptax, 2500}},
       {{F::agi, 30000}},
       -475,
       {.pcred = 475}},
      {"1985 at the income limit", 1985,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 32000}, {U::proptax, 2500}},
       {{F::agi, 32000}},
       0,
       {.pcred = 0}},
      {"1986 above the income limit", 1986,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 40000}, {U::proptax, 2500}},
       {{F::agi, 40000}},
       0,
       {.pcred = 0}},
      // 1989 aged: tab87 at 20000 (last row) 0.05: 5000 - 1000, no cap;
      // 1990 capped at 2000, none from 60001; 1992 capped at 1350.
      {"1989 no cap", 1989,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 20000}, {U::proptax, 5000}},
       {{F::agi, 20000}},
       -4000,
       {.pcred = 4000}},
      {"1990 cap", 1990,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 20000}, {U::proptax, 5000}},
       {{F::agi, 20000}},
       -2000,
       {.pcred = 2000}},
      {"1990 income limit", 1990,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 60001}, {U::proptax, 5000}},
       {{F::agi, 60001}},
       0,
       {.pcred = 0}},
      {"1992 cap", 1992,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 20000}, {U::proptax, 5000}},
       {{F::agi, 20000}},
       -1350,
       {.pcred = 1350}},
      {"1992 income limit", 1992,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 45001}, {U::proptax, 5000}},
       {{F::agi, 45001}},
       0,
       {.pcred = 0}},
      // A unit under 65 got none before 1995.
      {"1992 under 65", 1992,
       {{U::mstat, 1}, {U::hy, 20000}, {U::proptax, 5000}},
       {{F::agi, 20000}},
       0,
       {.pcred = 0}},
      // 2005 renter under 65, household income 20000 (pensions): rent
      // counts at S(0.21f) x 5000 = 1049.9999672174454, the property tax not
      // at all; the share of the class from 10000 to 24999, 0.045, on the
      // whole income: 1049.9999672174454 - 900.
      {"2005 renter", 2005,
       {{U::mstat, 1}, {U::hy, 20000}, {U::pensions, 20000}, {U::rentpaid, 5000},
        {U::proptax, 3000}},
       {{F::agi, 20000}},
       -149.9999672174454,
       {.pcred = 149.9999672174454}},
      // Above 47000 of household income none, whatever the rent.
      {"2005 income limit", 2005,
       {{U::mstat, 1}, {U::hy, 47001}, {U::pensions, 47001}, {U::rentpaid, 50000}},
       {{F::agi, 47001}},
       0,
       {.pcred = 0}},
      // Household income: wages 20000 less the payroll tax 7.65% = 18470,
      // plus interest 12000, of which the 2000 above 10000 counts twice:
      // 32470; share 0.05 (last row): S(0.21f) x 10000 = 2099.9999344348907
      // less 32470 x 0.05 = 1623.5.
      {"2005 household income", 2005,
       {{U::mstat, 1}, {U::hy, 32000}, {U::wages, 20000}, {U::intrec, 12000},
        {U::rentpaid, 10000}},
       {{F::agi, 32000}},
       -476.4999344348907,
       {.pcred = 476.4999344348907}},
      // 1996 aged, household income 45000 (tab95 last row 0.05): the cap
      // falls to 1500 - 0.5 x 1000 = 1000. Rent 20000: 4199.9998688697815 -
      // 2250 above the cap; rent 14000: 2939.999908208847 - 2250 below it.
      {"1996 falling cap binds", 1996,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 45000}, {U::pensions, 45000},
        {U::rentpaid, 20000}},
       {{F::agi, 45000}},
       -1000,
       {.pcred = 1000}},
      {"1996 below the falling cap", 1996,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 45000}, {U::pensions, 45000},
        {U::rentpaid, 14000}},
       {{F::agi, 45000}},
       -689.999908208847,
       {.pcred = 689.999908208847}},
      {"1996 full cap at 44000", 1996,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 44000}, {U::pensions, 44000},
        {U::rentpaid, 20000}},
       {{F::agi, 44000}},
       -1500,
       {.pcred = 1500}},
      {"1996 under 65", 1996,
       {{U::mstat, 1}, {U::hy, 20000}, {U::pensions, 20000}, {U::rentpaid, 20000}},
       {{F::agi, 20000}},
       0,
       {.pcred = 0}},
      // No telephone credit (Vermont Lifeline is a discount on the telephone
      // bill, not a credit of the income tax): nothing at a low income, aged
      // or not, without rent.
      {"2010 low income", 2010,
       {{U::mstat, 1}, {U::hy, 20000}},
       {{F::agi, 20000}},
       0,
       {.credit = 0}},
      {"1990 aged, low income", 1990,
       {{U::mstat, 1}, {U::nold, 1}, {U::hy, 14000}},
       {{F::agi, 14000}},
       0,
       {.pcred = 0, .credit = 0}},
      {"2010 dependent filer", 2010,
       {{U::mstat, 1}, {U::hy, 20000}, {U::depfiler, 1}},
       {{F::agi, 20000}},
       0,
       {.credit = 0}},
      // Earned income credit 2019: 0.36 x 1000, refunded.
      {"2019 earned income credit", 2019,
       {{U::mstat, 1}, {U::hy, 30000}},
       {{F::earncr, 1000}},
       -360,
       {.earncr = 360, .credit = 360}},
      // Child care 2010: a couple at 39999 gets half the federal 600,
      // refunded, shown as the child care credit; at 40000 S(0.24f) x 600 =
      // 143.99999678134918 against a tax of 0.
      {"2010 refundable child care", 2010,
       {{U::mstat, 2}, {U::hy, 39999}},
       {{F::agi, 39999}, {F::chcr, 600}},
       -300,
       {.chcr = 300, .credit = 300}},
      {"2010 child care against the tax", 2010,
       {{U::mstat, 2}, {U::hy, 40000}},
       {{F::agi, 40000}, {F::chcr, 600}},
       0,
       {.chcr = 143.99999678134918, .credit = 143.99999678134918}},
  };
  testing::run_state_cases(vttax, cases);
}

// A 2016 single wage earner of 100001 with 6000 of mortgage interest, who
// itemizes federally (6000 plus the Vermont tax T of about 4900 against the
// standard deduction 6300), through the whole program. Federal AGI
// 100001.001 (dividends 0.001), exemption 4050. Vermont taxable income:
// federal taxable 100001.001 - (6000 + T) - 4050 plus the state tax added
// back as far as it raised the deduction above the unit's standard
// deduction, min(6000 + T - 6300, T) = T - 300: 89651.001 (on the standard
// run federal taxable income is the same 100001.001 - 6300 - 4050). The
// other deductions 6000 stay below 2.5 x 6300. Tax on tab10s x 1.107 (tops
// 37638 and 91216.8): 37638 x 3.55% + 52013.001 x 6.8% = 1336.149 +
// 3536.884068 = 4873.033068. No credit applies (no rent, no federal earned
// income or child care credit). Against a zbr of 0 on the itemizing run the whole T was
// added: 89951.001 and 4893.43.
TEST(StateVermont, ItemizerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid,year,state,mstat,page,pwages,mortgage,idtl\n"
      "1,2016,46,1,40,100001,6000,2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "4873.03");    // state tax
  EXPECT_EQ(f[35], "89651.00");  // taxable income
}

// A 2019 single wage earner of 50000 through the whole program: federal
// income 50000.001 (dividends 0.001), one exemption 4250, standard deduction
// 6200: taxable 39550.001 x 3.35% = 1324.925 (top 39628.8); payroll tax
// 3825 leaves household income 46175 (no property tax credit without rent).
TEST(StateVermont, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 46 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1324.93");    // state tax
  EXPECT_EQ(f[31], "50000.00");  // Vermont income
  EXPECT_EQ(f[32], "4250.00");   // exemptions
  EXPECT_EQ(f[33], "6200.00");   // standard deduction
  EXPECT_EQ(f[35], "39550.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "3.35");      // rate
}

}  // namespace
}  // namespace vorpel
