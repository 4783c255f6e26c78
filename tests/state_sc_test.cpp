#include <gtest/gtest.h>

#include <string>

#include "core/arith.h"
#include "driver_testutil.h"
#include "federal/nlaw.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.
// Through 1984 the routine computes the unit's federal tax under the 1980
// law from the tax-unit slots of each case (no income averaging: avgbase -1).
// tab up to 10000 is 40 + 60 + 80 + 100 + 120 = 400; tab07 (from 2007,
// scaled by f) up to 12000 f is 2400 f x (3 + 4 + 5 + 6)% = 432 f, tab02
// (2002-2006) 2400 f x (2.5 + 3 + 4 + 5 + 6)% = 492 f.

TEST(StateSouthCarolina, Through1984) {
  const std::vector<StateCase> cases = {
      // 1983 aged single with income 2800: nothing, and no member but the
      // income is written.
      {"1983 aged at 2800 pays nothing", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::avgbase, -1}},
       {{F::agi, 2800}, {F::exemps, 2}},
       0,
       {.agi = 2800, .exemp = 0, .stded = 0, .xitded = 0, .taxinc = 0, .chcr = 0, .rt = 0}},
      // With a dependent the limit is 4000.
      {"1983 aged with a dependent at 4000 pays nothing", 1983,
       {{U::mstat, 4}, {U::txp, 1}, {U::nold, 1}, {U::depx, 1}, {U::avgbase, -1}},
       {{F::agi, 4000}, {F::exemps, 3}},
       0,
       {.agi = 4000, .stded = 0, .rt = 0}},
      // 2800.01: taxed. No federal tax (no income slots). Standard deduction
      // 0.1s x 2800.01 = 280.00100417234006; exemptions 800 x 2; taxable
      // 920.0089958276603 at 2%.
      {"1983 aged above 2800 is taxed", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::avgbase, -1}},
       {{F::agi, 2800.01}, {F::exemps, 2}},
       18.400179916553206,
       {.exemp = 1600, .stded = 280.00100417234006, .xitded = 0, .taxinc = 920.0089958276603,
        .rt = 0.02}},
      // 1977 single, wages 20000: the 1980 federal tax is far above 500, so
      // 500 is deducted, plus gasoline tax 78: 578 above the standard
      // deduction min(0.1s x 20000, 500). Exemption 800; taxable 18622: 400
      // + 8622 x 7% = 1003.54.
      {"1977 federal tax deducted up to 500", 1977,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 20000}, {U::pwages, 20000}, {U::avgbase, -1}},
       {{F::agi, 20000}, {F::exemps, 1}},
       1003.54,
       {.exemp = 800, .stded = 500, .xitded = 578, .taxinc = 18622, .rt = 0.07}},
      // 1977 single, wages 4500, medical expenses 1000: the 1980 federal
      // tax on tax-table income 4500 - 1000 = 3500: 1100 x 14% + 100 x 16%
      // = 170 (not the 1977 tax). Itemized 170 + 78 + (1000 - 0.05s x 4500 =
      // 774.9999966472387) = 1022.9999966472387, above 0.1s x 4500. Taxable
      // 4500 - 1022.9999966472387 - 800 = 2677.0000033527613: 40 +
      // 677.0000033527613 x 3% = 60.31000010058284.
      {"1977 federal tax under the 1980 law", 1977,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 4500}, {U::pwages, 4500}, {U::medexp, 1000},
        {U::avgbase, -1}},
       {{F::agi, 4500}, {F::exemps, 1}},
       60.31000010058284,
       {.xitded = 1022.9999966472387, .taxinc = 2677.0000033527613, .rt = 0.03}},
      // 1977 head of household, one child, wages 4000: the 1980 federal tax
      // is negative (earned income credit 400, no tax): 0 deducted. Itemized
      // 0 + 78 below the standard deduction 0.1s x 4000 =
      // 400.0000059604645; exemptions 800 x 2 + 800 for the head of
      // household; taxable 1199.9999940395355 at 2%.
      {"1977 negative federal tax counts as 0", 1977,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 4000}, {U::pwages, 4000},
        {U::avgbase, -1}},
       {{F::agi, 4000}, {F::exemps, 2}},
       23.99999988079071,
       {.exemp = 2400, .stded = 400.0000059604645, .xitded = 78, .rt = 0.02}},
      // 1984 head of household: no income; exemptions 800 x 1.009 x 3 plus
      // 800 x 1.009 for the head of household; tax 0; food credit 12.5 x 3
      // makes it negative.
      {"1984 food credit below 0", 1984,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::avgbase, -1}},
       {{F::exemps, 3}},
       -37.5,
       {.exemp = 3228.8, .taxinc = 0, .credit = 37.5}},
  };
  testing::run_state_cases(sctax, cases);
}

// The 1980 federal calculation of the unit, negative in the case above.
TEST(StateSouthCarolina, NegativeFederalTaxPremise) {
  vorpel::Run run;
  TaxUnit data;
  data[U::mstat] = 4;
  data[U::txp] = 1;
  data[U::depx] = 1;
  data[U::wages] = 4000;
  data[U::pwages] = 4000;
  data[U::avgbase] = -1;
  nlaw(run, data, 1980);
  EXPECT_LT(run.comnew[F::tax], 0);
}

// 1982: the federal calculation under the 1980 law goes into a record of its
// own. The run's federal result record, the price-index factor xndx and the
// AMT threshold almsp stay as the federal pass left them, and so does the
// routine's copy of the tax-unit record.
TEST(StateSouthCarolina, FederalRecalculationLeavesTheRunAlone) {
  vorpel::Run run;
  TaxUnit data;
  data[U::mstat] = 1;
  data[U::txp] = 1;
  data[U::wages] = 20000;
  data[U::pwages] = 20000;
  data[U::dividends] = 300;
  data[U::intrec] = 100;
  data[U::avgbase] = -1;
  data[U::year] = 1982;
  data[U::datayr] = 1982;
  FedResult comnew;
  comnew[F::agi] = 20300;
  comnew[F::divall] = 200;
  comnew[F::exemps] = 1;
  run.comnew[F::tax] = 777;
  run.comnew[F::agi] = 20300;
  run.psubr.xndx = 1.25;
  run.alm.almsp = 123456;
  const FedResult before = run.comnew;
  const TaxUnit data_before = data;
  StateBlock calc;
  const double tax = sctax(run, data, comnew, 1982, calc);
  EXPECT_EQ(run.comnew, before);
  EXPECT_EQ(run.psubr.xndx, 1.25);
  EXPECT_EQ(run.alm.almsp, 123456);
  EXPECT_EQ(data, data_before);
  // Income 20300 + the excluded dividends 300 - 200, less interest and
  // dividends up to 200: 20200. The 1980 federal tax is above 500: 500
  // itemized, as large as the standard deduction. Exemption 800; taxable
  // 18900: 400 + 8900 x 7% = 1023.
  EXPECT_DOUBLE_EQ(calc.agi, 20200);
  EXPECT_DOUBLE_EQ(calc.xitded, 500);
  EXPECT_DOUBLE_EQ(calc.taxinc, 18900);
  EXPECT_NEAR(tax, 1023, 1e-9);
}

TEST(StateSouthCarolina, From1985) {
  const std::vector<StateCase> cases = {
      // 1985 single: the first 2400 untaxed: 2600 on tab85s: 32 + 25 = 57;
      // at the top of a bracket the next rate.
      {"1985 single untaxed part", 1985,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::taxinc, 5000}},
       57,
       {.agi = 5000, .exemp = 0, .taxinc = 2600, .chcr = 0, .credit = 0, .rt = 0.03}},
      // A separate filer: 3550 / 2 untaxed: 3225 on tab85j: 40 + 1225 x 3%
      // = 76.75; no child care credit for a separate return.
      {"1985 separate filer, no child care credit", 1985,
       {{U::mstat, 6}, {U::txp, 1}, {U::depx, 1}, {U::childcare, 2000}},
       {{F::taxinc, 5000}},
       76.75,
       {.taxinc = 3225, .chcr = 0}},
      // 1985 itemizer: the state income tax 500 is added back in full; no
      // federal limitation to add back before 1987. 10500 - 2400 = 8100:
      // 32 + 25 + 30 + 36 + 40 + 46 + 50 + 500 x 5.5% = 286.5.
      {"1985 itemizer adds back the state income tax", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 500}},
       {{F::taxinc, 10000}, {F::cded, 1}, {F::deducp, 3000}, {F::deduc, 3000}, {F::exemps, 1},
        {F::amex, 1040}},
       286.5,
       {.taxinc = 8100, .rt = 0.055}},
      // 1986 joint, wages 12000 and 8000: 20000 - 3700 = 16300 on tab85j:
      // 400 + 132 + 4300 x 7% = 833. Child care 0.07s x min(2 x 2000, 5000,
      // the lower earnings 8000) = 280.0000011920929, energy 1.4s x 100 =
      // 139.9999976158142.
      {"1986 joint credits", 1986,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep13, 3}, {U::childcare, 5000},
        {U::energy, 100}, {U::pwages, 12000}, {U::swages, 8000}, {U::wages, 20000}},
       {{F::taxinc, 20000}, {F::earny, 20000}},
       413.0000011920929,
       {.taxinc = 16300, .chcr = 280.0000011920929, .credit = 419.9999988079071}},
      // With energy 500 (1.4s x 500 = 699.999988079071) and the elderly
      // credit min(0.2s x 2000, 300) = 300 the credits pass the tax 833: 0.
      {"1986 credits never below 0", 1986,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep13, 3}, {U::childcare, 5000},
        {U::energy, 500}, {U::eldbase, 2000}, {U::pwages, 12000}, {U::swages, 8000},
        {U::wages, 20000}},
       {{F::taxinc, 20000}, {F::earny, 20000}},
       0,
       {.credit = 1279.999989271164}},
      // One earner: the expenses of the federal computation are limited by
      // the spouse's earnings, 0: no child care credit; 833 - 139.9999976.
      {"1986 one earner: no child care credit", 1986,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep13, 3}, {U::childcare, 5000},
        {U::energy, 100}, {U::pwages, 20000}, {U::wages, 20000}},
       {{F::taxinc, 20000}, {F::earny, 20000}},
       693.0000023841858,
       {.chcr = 0, .credit = 139.9999976158142}},
      // 1995 joint, one spouse aged, pensions 20000: ceiling 10000 + 3000.
      // 37000 on tab95 x 1.111: 2222 x 20.5% = 455.51 + 25890 x 7%.
      {"1995 retirement deduction, one spouse aged", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pensions, 20000}},
       {{F::taxinc, 50000}},
       2267.81,
       {.agi = 37000, .taxinc = 37000}},
      // Both aged: 2 x 10000; 455.51 + 18890 x 7%.
      {"1995 retirement deduction, both aged", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 20000}},
       {{F::taxinc, 50000}},
       1777.81,
       {.agi = 30000}},
      // 1995 long-term gain 10000: 0.44s x 10000 = 4399.999976158142
      // deducted: 455.51 + 14490.000023841858 x 7%.
      {"1995 capital gain deduction", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::ltcg, 10000}},
       {{F::taxinc, 30000}},
       1469.8100016689302,
       {.taxinc = 25600.000023841858}},
      // 2005: 15000 per aged taxpayer from 1999, without pensions: 50000 -
      // 30000 on tab02 x 1.025: 2460 x 20.5% (2.5 + 3 + 4 + 5 + 6) = 504.3 +
      // 7700 x 7%.
      {"2005 age deduction without pensions", 2005,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}},
       {{F::taxinc, 50000}},
       1043.3,
       {.agi = 20000}},
      // A single aged taxpayer with pensions 20000 (ceiling 10000): 15000;
      // 35000: 504.3 + 22700 x 7%.
      {"2005 age deduction above the pension ceiling", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 20000}},
       {{F::taxinc, 50000}},
       2093.3,
       {.agi = 35000}},
      // 2003 joint non-itemizer: min(9500, 60000 - 6100) - 7950 = 1550 of the
      // federal standard deduction added back: 41550 on tab02: 2400 x 20.5% =
      // 492 + 29550 x 7%.
      {"2003 standard deduction added back", 2003,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::taxinc, 40000}, {F::agi, 60000}, {F::zbr, 9500}, {F::amex, 6100}},
       2560.5,
       {.taxinc = 41550}},
  };
  testing::run_state_cases(sctax, cases);
}

TEST(StateSouthCarolina, StateTaxAddedBack) {
  const std::vector<StateCase> cases = {
      // 2010 itemizer on the forced-itemizing pass (zbr 0): state income tax
      // 3000, added back no more than the itemized deductions above the
      // standard deduction found before the choice: 7000 - 5700 = 1300.
      // 41300 on tab07 x 1.1417: 2740.08 x 18% = 493.2144 + 27599.6 x 7% =
      // 1931.972.
      {"2010 add-back limited by the standard deduction", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 3000}},
       {{F::taxinc, 40000}, {F::agi, 50000}, {F::cded, 1}, {F::deducp, 7000}, {F::deduc, 7000},
        {F::zbr, 0}, {F::zbrst, 5700}, {F::exemps, 1}, {F::amex, 3650}},
       2425.1864,
       {.taxinc = 41300, .rt = 0.07}},
      // 2005 above 100000 x 1.4595: the add-back keeps 3000 - 3000 x 1000 /
      // 10000 = 2700 (limit 9000 - 5000). The federal limitations of the
      // itemized deductions (1000) and the exemption (3200 - 2000) stay in
      // federal taxable income: 150000 + 2700 = 152700 on tab02 x 1.025:
      // 504.3 + 140400 x 7% = 10332.3.
      {"2005 add-back above the limitation threshold", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 3000}},
       {{F::taxinc, 150000}, {F::agi, 200000}, {F::cded, 1}, {F::deducp, 10000},
        {F::dedphs, 1000}, {F::deduc, 9000}, {F::zbrst, 5000}, {F::exemps, 1}, {F::amex, 2000}},
       10332.3,
       {.taxinc = 152700}},
      // 2018: state income tax 6000, itemized 15000 above 12000; the cap
      // left after property tax 8000: 2000 added back. 52000 on tab07 x
      // 1.2375: 2970 x 18% = 534.6 + 37150 x 7% = 2600.5.
      {"2018 add-back within the cap of taxes", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}, {U::proptax, 8000}},
       {{F::taxinc, 50000}, {F::cded, 1}, {F::deduc, 15000}, {F::zbrst, 12000}},
       3135.1,
       {.exemp = 0, .taxinc = 52000}},
      // 2018 joint, two children, one under 6: exemptions (1 + 2) x 4110.
      // 60000 - 12330 = 47670: 534.6 + 32820 x 7% = 2832. Credits: child
      // care min(2 x 210, 0.07s x 3000) = 210.00000089406967; two-earner
      // 0.007s x 20000 = 140.00000432133675; earned income 0.2083 x 1000.
      {"2018 exemptions for children and credits", 2018,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep6, 1}, {U::dep13, 2},
        {U::childcare, 3000}, {U::pwages, 50000}, {U::swages, 20000}},
       {{F::taxinc, 60000}, {F::earncr, 1000}},
       2273.6999947845934,
       {.exemp = 12330, .taxinc = 47670, .chcr = 210.00000089406967, .earncr = 208.3,
        .credit = 558.3000052154064}},
      // The lower earnings 40000 count up to 33333: 0.007s x 33333 =
      // 233.3310072021559. Tax on 60000: 534.6 + 45150 x 7% = 3695.1.
      {"2018 two-earner credit at the earnings ceiling", 2018,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 50000}, {U::swages, 40000}},
       {{F::taxinc, 60000}},
       3461.768992797844,
       {.credit = 233.3310072021559}},
  };
  testing::run_state_cases(sctax, cases);
}

// Through the whole program. South Carolina starts from federal taxable
// income; tab07 scaled by 1.279167 (2020), 1.1125 (2009), 1.1417 (2010) is
// 0% to 2400 f, then 3, 4, 5 and 6% on bands of 2400 f, 7% above 12000 f
// (2400 f x 18% up to 12000 f).
//  - Unemployment compensation: 2020 follows the federal exclusion of up to
//    10200, 2009 adds the excluded 2400 back. Single, wages 20000,
//    compensation 15000: 2020 federal taxable income 20000 + 4800 - 12400 =
//    12400; 2400 f = 3070.0008: 3070.0008 x (3 + 4 + 5)% = 368.400096 to
//    12280.0032, + 119.9968 x 6% = 7.199808: 375.60. Wages 30000,
//    compensation 8000 (all excluded): 30000 - 12400 = 17600: 3070.0008 x
//    18% = 552.600144 to 15350.004, + 2249.996 x 7% = 157.49972: 710.10.
//    2009, wages 20000, compensation 15000: federal taxable 20000 + 12600 -
//    5700 - 3650 = 23250, + 2400 = 25650: 2670 x 18% = 480.6 + 12300 x 7% =
//    861: 1341.60.
//  - The child care credit counts children under 13. 2010, head of
//    household, two children aged 14, wages 40000, care 3000: 40000 - 8400 -
//    3 x 3650 = 20650: 2740.08 x 18% = 493.2144 + 6949.6 x 7% = 486.472:
//    979.69, no credit. With both children under 13 the credit is 0.07s x
//    3000 = 210.0000009: 769.69.
TEST(StateSouthCarolina, UnemploymentAndChildCareThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page depx dep13 dep17 dep18 pwages pui ui childcare",
      {
          {"2020 compensation 15000", "2020 41 1 40 0 0 0 0 20000 15000 15000 0", "375.60"},
          {"2020 compensation 8000", "2020 41 1 40 0 0 0 0 30000 8000 8000 0", "710.10"},
          {"2009 compensation 15000", "2009 41 1 40 0 0 0 0 20000 15000 15000 0", "1341.60"},
          {"2010 children aged 14", "2010 41 1 40 2 0 2 2 40000 0 0 3000", "979.69"},
          {"2010 children under 13", "2010 41 1 40 2 2 2 2 40000 0 0 3000", "769.69"},
      });
}

// The two-wage-earner credit counts the business income of each spouse in
// every year: a couple, the taxpayer's business income 200000, the spouse's
// wages 50000. Each spouse's earnings are his own less a quarter of the
// self-employment tax (half of the half deducted): the spouse's 50000 less
// a few thousand passes the ceiling of 30000, 0.007s x 30000 =
// 210.0000065. Self-employment earnings 0.9235 x 200000 = 184700.
//  - 2010: tax 106800 x 12.4% + 184700 x 2.9% = 18599.5, AGI 250000 -
//    9299.75 = 240700.25. The state income tax deducted federally is added
//    back above the standard deduction, so the South Carolina income is
//    240700.25 - 11400 - 2 x 3650 = 222000.25: 493.2144 + 208299.85 x 7% =
//    15074.2039, less 210: 14864.20.
//  - 2000: tax 76200 x 12.4% + 184700 x 2.9% = 14805.1, AGI 242597.451
//    (with the 0.001 of dividends). The federal return itemizes the state
//    tax T, limited by 3% (single precision) of 242597.451 - 128950, L =
//    3409.4235, and its exemptions of 5600 fall continuously by 2% for each
//    2500 above 193400: 5600 x (1 - 0.02 x 49197.451 / 2500) = 3395.954.
//    Federal taxable 242597.451 - (T - L) - 3395.954; the add-back, the
//    state tax left after the limitation above the standard deduction,
//    T - L - 7350: 242597.451 - 3395.954 - 7350 = 231851.497. tab95 x
//    1.155: 2310 x 20.5% = 473.55 + 220301.497 x 7% = 15421.1048:
//    15894.6548, less 210: 15684.65.
//  - 1990: tax 51300 x 15.3% = 7848.9, AGI 246075.55; the state tax
//    deducted federally is added back in full: 246075.55 - 2 x 2050 =
//    241975.55 on tab90: 55.825 + 60.9 + 81.2 + 101.5 + 121.8 = 421.225 to
//    10150, + 231825.55 x 7% = 16227.7885: 16649.0135, less 210: 16439.01.
TEST(StateSouthCarolina, TwoEarnerCreditOfTheSelfEmployedThroughTheProgram) {
  testing::check_state_records("year state mstat page sage pbusinc swages",
                               {
                                   {"2010", "2010 41 2 40 40 200000 50000", "14864.20"},
                                   {"2000", "2000 41 2 40 40 200000 50000", "15684.65"},
                                   {"1990", "1990 41 2 40 40 200000 50000", "16439.01"},
                               });
}

// A single wage earner of 20000 in 1982, through the whole program; the
// federal columns are those of the same record in a state without income
// tax, whatever the recalculation under the 1980 law computed. Federal AGI
// 20000 (the 0.001 of dividends mapped is excluded). South Carolina: 20000
// + 0.001 of dividends excluded federally, less 0.001 of interest and
// dividends; standard deduction 500, itemized 500 (the 1980 federal tax
// above 500, capped); exemption 800; taxable 18700: 400 + 8700 x 7% = 1009.
TEST(StateSouthCarolina, WageEarner1982ThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 1982 41 1 40 20000 2\n"
      "2 1982 10 1 40 20000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = testing::records(e.out);
  ASSERT_EQ(rec.size(), 2u);
  ASSERT_GE(rec[0].size(), 41u) << e.out;
  EXPECT_EQ(rec[0][4], "1009.00");    // state tax
  EXPECT_EQ(rec[0][31], "20000.00");  // state AGI
  EXPECT_EQ(rec[0][32], "800.00");    // exemptions
  EXPECT_EQ(rec[0][33], "500.00");    // standard deduction
  EXPECT_EQ(rec[0][34], "500.00");    // itemized deductions
  EXPECT_EQ(rec[0][35], "18700.00");  // taxable income
  EXPECT_EQ(rec[0][40], "7.00");      // bracket rate
  EXPECT_EQ(rec[1][4], ".00");
  for (std::size_t i : {3u, 5u, 6u, 8u}) EXPECT_EQ(rec[0][i], rec[1][i]) << i + 1;
  for (std::size_t i = 9; i < 29; ++i) EXPECT_EQ(rec[0][i], rec[1][i]) << i + 1;
}

}  // namespace
}  // namespace vorpel
