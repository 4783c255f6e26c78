#include <gtest/gtest.h>

#include <fenv.h>

#include <cmath>
#include <string>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) is the single-precision constant x widened, as the law uses it.

TEST(StateColorado, FlatTaxFrom1987) {
  const std::vector<StateCase> cases = {
      // 2020 single, federal taxable income 40000 with 10200 of excluded
      // unemployment compensation: the exclusion is followed, 40000 at 4.55%.
      {"2020 excluded unemployment compensation followed", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::ui, 10200}},
       {{F::agi, 50000}, {F::taxinc, 40000}},
       40000 * S(0.0455f),
       {.agi = 50000, .taxinc = 40000, .credit = 0, .rt = S(0.0455f)}},
      // 2010 itemizer whose deductions exceed the standard deduction by
      // 3000 and who deducted 5000 of state income tax: 3000 is added back.
      {"2010 state tax deducted federally added back", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 5000}},
       {{F::agi, 50000}, {F::taxinc, 30000}, {F::deduc, 8700}, {F::zbr, 5700}, {F::cded, 1}},
       33000 * S(0.0463f),
       {.taxinc = 33000, .rt = S(0.0463f)}},
      // The calculation driver's itemizing run, where zbr is 0: the add-back
      // is measured against the unit's standard deduction zbrst. 1995 single
      // at 100000 who deducted its state tax 4680: federal taxable 100000 -
      // 4680 - 2500 = 92820, plus 4680 - 3900 = 780: 93600 (the whole 4680
      // against zbr: 97500).
      {"1995 itemizing run: add-back above the unit's standard deduction", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 4680}},
       {{F::agi, 100000}, {F::taxinc, 92820}, {F::deduc, 4680}, {F::cded, 1}, {F::zbr, 0},
        {F::zbrst, 3900}},
       93600 * S(0.05f),
       {.taxinc = 93600}},
      // Itemized deductions 3000 below the standard deduction 3900 on that
      // run: the state tax did not raise the deduction, nothing is added;
      // federal taxable 100000 - 3000 - 2500 = 94500 stands.
      {"1995 itemizing run below the standard deduction: no add-back", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 3000}},
       {{F::agi, 100000}, {F::taxinc, 94500}, {F::deduc, 3000}, {F::cded, 1}, {F::zbr, 0},
        {F::zbrst, 3900}},
       94500 * S(0.05f),
       {.taxinc = 94500}},
      // From 2018 the federal deduction holds state and local taxes up to
      // 10000, and only the state tax inside them is added back: 2019 single,
      // mortgage 12000, property tax 8000, state tax 5000; federal deduction
      // 12000 + 10000 = 22000, 9800 above the standard deduction 12200;
      // federal taxable 100000 - 22000 = 78000, plus min(9800, 10000 - 8000)
      // = 2000: 80000 (adding the whole 5000 taxed 3000 of property tax).
      {"2019 state tax inside the federal cap added back", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 5000}, {U::proptax, 8000}, {U::mortgage, 12000}},
       {{F::agi, 100000}, {F::taxinc, 78000}, {F::deduc, 22000}, {F::zbr, 12200}, {F::cded, 1}},
       80000 * S(0.045f),
       {.taxinc = 80000, .rt = S(0.045f)}},
      // Not before 1992.
      {"1991 no add-back", 1991,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 5000}},
       {{F::agi, 50000}, {F::taxinc, 30000}, {F::deduc, 8700}, {F::zbr, 5700}, {F::cded, 1}},
       30000 * S(0.05f),
       {.taxinc = 30000, .rt = S(0.05f)}},
      // 2002 joint, both aged, non-itemizer: pensions 30000 excluded (cap
      // 24000 x 2): 20000; the marriage penalty 9400 - zbr 9650 is below 0,
      // a subtraction of 0 (it used to add the 250); the aged 900 x 2 come
      // off: 18200; gifts above 500: 300 off: 17900.
      {"2002 joint aged: pensions, marriage penalty, gifts", 2002,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 70}, {U::agemin, 68},
        {U::pensions, 30000}},
       {{F::agi, 80000}, {F::taxinc, 50000}, {F::zbr, 9650}, {F::char_, 800}},
       17900 * S(0.0463f),
       {.taxinc = 17900}},
      // 2000 joint, non-itemizers: 8800 - zbr 8200 (one aged spouse) = 600
      // off taxable 30000: 29400; with zbr 9050 (both aged) the subtraction
      // is 0: 30000 stays. Refund ref00 at 40000 for two taxpayers: w =
      // 14000 / 27000, 2 x (182 + 63 x 14000 / 27000) = 429.33333.
      {"2000 joint, one aged: marriage penalty 600", 2000,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}},
       {{F::agi, 40000}, {F::taxinc, 30000}, {F::zbr, 8200}},
       29400 * S(0.0463f) - 2 * (182 + 63 * 14000.0 / 27000),
       {.taxinc = 29400}},
      {"2000 joint, both aged: no marriage penalty, nothing added", 2000,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}},
       {{F::agi, 40000}, {F::taxinc, 30000}, {F::zbr, 9050}},
       30000 * S(0.0463f) - 2 * (182 + 63 * 14000.0 / 27000),
       {.taxinc = 30000}},
      // 1999: the minimum tax (100000 - 45000) x 3.75s = 2062.5000819563866
      // replaces the regular 30000 x 4.75s; refund ref99 at 100000 (a
      // threshold: the next class, 290, at its start) for one taxpayer.
      {"1999 minimum tax, refund", 1999,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 100000}, {F::taxinc, 30000}, {F::alminy, 100000}, {F::exclnt, 45000}},
       55000 * S(0.0375f) - 290,
       {.credit = 290, .rt = S(0.0475f)}},
      // 2000 joint itemizer whose deduction 8000 exceeds zbr 7350: 8800 -
      // 8000 = 800 off taxable 40000: 39200 x 4.63s = 1814.9600565433502.
      // Refund ref00 at 60000: w = 7000 / 25000 = 0.28, 245 x 0.72 + 288 x
      // 0.28 = 257.04, x 2 taxpayers = 514.08.
      {"2000 joint itemizer: marriage penalty against the deduction", 2000,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 60000}, {F::taxinc, 40000}, {F::cded, 1}, {F::deduc, 8000}, {F::zbr, 7350}},
       1814.9600565433502 - 514.08,
       {.taxinc = 39200, .credit = 514.08}},
  };
  testing::run_state_cases(cotax, cases);
}

// The pension exclusion by age: each taxpayer's limit is 20000 from 55 to
// 64, from 2000 24000 at 65 or over (20000 before), none under 55; a
// couple's pensions and taxable benefits are set against the sum of the two
// limits. Federal taxable income 50000 in each case.
TEST(StateColorado, PensionExclusionByAge) {
  struct Case {
    const char* name;
    int law;
    double mstat, txp, older, younger, pensions, ssagi;
    double taxinc;
  };
  const std::vector<Case> cases = {
      // 60: 50000 - min(30000, 20000) = 30000.
      {"2019 single 60", 2019, 1, 1, 60, 0, 30000, 0, 30000},
      // 64 and 65: 20000 and 24000.
      {"2019 single 64", 2019, 1, 1, 64, 0, 30000, 0, 30000},
      {"2019 single 65", 2019, 1, 1, 65, 0, 30000, 0, 26000},
      // 54: nothing; 55: 20000.
      {"2019 single 54", 2019, 1, 1, 54, 0, 30000, 0, 50000},
      {"2019 single 55", 2019, 1, 1, 55, 0, 30000, 0, 30000},
      // Pensions 8000 and taxable benefits 4000, below the limit: 50000 -
      // 12000.
      {"2019 single 60, benefits", 2019, 1, 1, 60, 0, 8000, 4000, 38000},
      // Before 2000 20000 from 55, also at 70.
      {"1995 single 70", 1995, 1, 1, 70, 0, 30000, 0, 30000},
      {"1995 single 56", 1995, 1, 1, 56, 0, 30000, 0, 30000},
      // Couple of 70 and 60: 24000 + 20000 = 44000 of the pensions 50000.
      {"2019 joint 70 and 60", 2019, 2, 2, 70, 60, 50000, 0, 6000},
      // Couple of 70 and 50: only the older spouse's 24000.
      {"2019 joint 70 and 50", 2019, 2, 2, 70, 50, 50000, 0, 26000},
      // Couple under 55: nothing.
      {"2019 joint 54 and 50", 2019, 2, 2, 54, 50, 50000, 0, 50000},
      // A dependent filer (no taxpayer counted) of 70: nothing.
      {"2019 dependent filer 70", 2019, 1, 0, 70, 0, 30000, 0, 50000},
  };
  for (const Case& c : cases) {
    TaxUnit d;
    d[U::mstat] = c.mstat;
    d[U::txp] = c.txp;
    d[U::agemax] = c.older;
    d[U::agemin] = c.younger;
    d[U::nold] = (c.older >= 65 ? 1 : 0) + (c.younger >= 65 ? 1 : 0);
    d[U::pensions] = c.pensions;
    FedResult f;
    f[F::agi] = 100000;
    f[F::taxinc] = 50000;
    f[F::ssagi] = c.ssagi;
    const testing::StateCall r = testing::call_state(cotax, d, f, c.law);
    EXPECT_DOUBLE_EQ(r.calc.taxinc, c.taxinc) << c.name;
    EXPECT_EQ(r.out + r.err, "") << c.name;
  }
}

TEST(StateColorado, RefundsAndRefundableCredits) {
  const std::vector<StateCase> cases = {
      // 1998 joint, AGI 30000, no social security: 2 x (142 x 2/3 + 195 x
      // 1/3) = 319.33333; tax 15000 x 5s = 750.0000111758709.
      {"1998 refund interpolated, per taxpayer", 1998,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 30000}, {F::taxinc, 15000}},
       750.0000111758709 - 319.33333333333337,
       {.credit = 319.33333333333337}},
      // 2001 joint, two children, federal child care credit 1000, AGI 50000:
      // max(0.7 x 1000 - 2 x 300, 0) = 100. Marriage penalty 9100 - 7600
      // off taxable 30000: 28500 x 4.63s = 1319.5500411093235. Refund ref01
      // at 50000: 144 x 6/29 + 187 x 23/29 = 178.1034483, x 2; earned income
      // credit 0.1s x 500 = 50.00000074505806. All three refundable.
      {"2001 child care, refund and earned income credits", 2001,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}},
       {{F::agi, 50000}, {F::taxinc, 30000}, {F::zbr, 7600}, {F::chcr, 1000},
        {F::taxbc, 3000}, {F::earncr, 500}},
       1319.5500411093235 - 356.2068965517242 - 50.00000074505806 - 100,
       {.taxinc = 28500, .chcr = 100, .earncr = 50.00000074505806,
        .credit = 356.2068965517242 + 50.00000074505806 + 100}},
      // The federal child care credit counts only up to the federal tax
      // before credits: min(1000, 800) x 0.3 (AGI 35000, the top of the 30
      // percent class) = 240 in 2010; earned income credit 0 in 2010.
      {"2010 child care credit limited by the federal tax", 2010,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 35000}, {F::taxinc, 10000}, {F::chcr, 1000}, {F::taxbc, 800},
        {F::earncr, 500}},
       10000 * S(0.0463f) - 240,
       {.chcr = 240, .earncr = 0, .credit = 240}},
      // The low-income credit of C.R.S. 39-22-119.5: at federal AGI 25000 or
      // less, 25% of the expenses of the federal computation (care 4000,
      // earnings 15000), at most 1000 for two children; refundable. 2014,
      // 2016 and 2018 on; not 2013 or 2017, nor above 25000.
      {"2014 low-income credit", 2014,
       {{U::mstat, 1}, {U::txp, 1}, {U::dep13, 2}, {U::childcare, 4000}},
       {{F::agi, 15000}, {F::earny, 15000}},
       -1000,
       {.chcr = 1000, .credit = 1000}},
      {"2016 low-income credit at 25000", 2016,
       {{U::mstat, 1}, {U::txp, 1}, {U::dep13, 2}, {U::childcare, 4000}},
       {{F::agi, 25000}, {F::earny, 25000}},
       -1000,
       {.chcr = 1000, .credit = 1000}},
      {"2016 none above 25000", 2016,
       {{U::mstat, 1}, {U::txp, 1}, {U::dep13, 2}, {U::childcare, 4000}},
       {{F::agi, 25000.01}, {F::earny, 25000.01}},
       0,
       {.chcr = 0, .credit = 0}},
      {"2013 none", 2013,
       {{U::mstat, 1}, {U::txp, 1}, {U::dep13, 2}, {U::childcare, 4000}},
       {{F::agi, 15000}, {F::earny, 15000}},
       0,
       {.chcr = 0, .credit = 0}},
      {"2017 none", 2017,
       {{U::mstat, 1}, {U::txp, 1}, {U::dep13, 2}, {U::childcare, 4000}},
       {{F::agi, 15000}, {F::earny, 15000}},
       0,
       {.chcr = 0, .credit = 0}},
      // Expenses up to the earnings: 25% x 1200.
      {"2020 low-income credit, earnings 1200", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::dep13, 2}, {U::childcare, 4000}},
       {{F::agi, 1200}, {F::earny, 1200}},
       -300,
       {.chcr = 300, .credit = 300}},
      // 2005: a flat refund of 15 per taxpayer.
      {"2005 flat refund", 2005,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 40000}, {F::taxinc, 20000}},
       20000 * S(0.0463f) - 30,
       {.credit = 30}},
  };
  testing::run_state_cases(cotax, cases);
}

TEST(StateColorado, OwnTaxTo1986) {
  const std::vector<StateCase> cases = {
      // 1985 head of household aged 66 with pensions 30000 (federal AGI):
      // the exclusion is capped at 20000 for one taxpayer: 10000. Federal
      // tax 2000 in the share 10000 / 30000: 666.6666667. Standard
      // deduction 1.415291 x 1000; itemized only 49; exemptions 1.415291 x
      // 850 x 2 = 2405.9947. Taxable 5512.0476333 on tab84 x 1.415291:
      // 1415.291 x (3 + 3.5 + 4)% + (5512.0476333 - 4245.873) x 4.5% =
      // 205.5834135. No credit: household income above 7500.
      {"1985 pension exclusion capped per taxpayer", 1985,
       {{U::mstat, 4}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 66}, {U::pensions, 30000},
        {U::hy, 30000}},
       {{F::agi, 30000}, {F::taxbc, 2000}, {F::exemps, 2}},
       205.58341349999995,
       {.agi = 10000, .exemp = 2405.9947, .stded = 1415.291, .xitded = 49,
        .taxinc = 5512.047633333332, .credit = 0, .rt = 0.045}},
      // 1982 joint: two-earner deduction 1000 and the excluded dividends
      // 500 - 300 added; interest 1000 and dividends 500 excluded up to 400
      // each: 40000 + 1000 + 200 - 800 = 40400. Federal tax share
      // 40400 / 40000 x 5000 capped at 5000. Taxable 40400 - 1415.291 -
      // 2405.9947 - 5000 = 31578.7143 in the top bracket of tab79 x
      // 1.415291: 8% x 31578.7143 - 1.415291 x 317.5 (the lower brackets'
      // shortfall from 8%) = 2076.9422515.
      {"1982 income modifications", 1982,
       {{U::mstat, 2}, {U::txp, 2}, {U::intrec, 1000}, {U::dividends, 500}, {U::hy, 41500}},
       {{F::agi, 40000}, {F::twoded, 1000}, {F::divall, 300}, {F::taxbc, 5000},
        {F::exemps, 2}},
       2076.9422515,
       {.agi = 40400, .xitded = 98, .taxinc = 31578.7143, .rt = 0.08}},
      // 1977 separate return: allowance min(100 + 100, 500) = 200, standard
      // deduction max(min(500, 2000), 200) = 500; exemption 750; the whole
      // federal tax 3000 (Colorado and federal income equal). Taxable 15750:
      // 475 + 5750 x 7.5% = 906.25; interest above 5000: 3000 x 2s =
      // 59.99999865889549. Food credit 7 (the last class) x 1.
      {"1977 separate return, interest tax, food credit", 1977,
       {{U::mstat, 6}, {U::txp, 1}, {U::intrec, 8000}, {U::hy, 28000}},
       {{F::agi, 20000}, {F::taxbc, 3000}, {F::exemps, 1}},
       906.25 + 59.99999865889549 - 7,
       {.exemp = 750, .stded = 500, .taxinc = 15750, .credit = 7, .rt = 0.075}},
      // 1979 single with one dependent, income 6000: 3000 per person, at the
      // threshold: the next class, 16 at its start; nint(16 x 1.1342) = 18,
      // x 2 = 36. Standard deduction 0.1s x 6000 = 600.0000089406967 (the
      // allowance min(200 + 200 + 0, 1134.2) is lower); exemptions 1.1342 x
      // 850 x 2 = 1928.14; taxable 3471.859991059303 on tab79 x 1.1342:
      // (102.078 + 69.259991 x 4%) x 0.9 = 94.36355967813492.
      {"1979 food credit", 1979,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::hy, 6000}},
       {{F::agi, 6000}, {F::exemps, 2}},
       94.36355967813492 - 36,
       {.stded = 600.0000089406967, .xitded = 75, .taxinc = 3471.859991059303, .credit = 36,
        .rt = 0.04}},
      // A dependent filer without dependents (no persons): no food credit
      // and no income per person. Standard deduction 0.1s x 5000 (the
      // allowance is 200); taxable 4499.999992549419: (102.078 +
      // 1097.399993 x 4%) x 0.9 = 131.37659973177912.
      // 1980 single: interest 20000 less the 200 excluded: 19800. Standard
      // deduction 1.236278 x 1000, itemized 49, exemption 1.236278 x 850 =
      // 1050.8363; taxable 17512.8857 in the top bracket of tab79 x
      // 1.236278: 8% x 17512.8857 - 1.236278 x 317.5 = 1008.512591, x
      // surtax 0.8 = 806.8100728; interest above 15000: 5000 x 2s =
      // 99.99999776482582. Credits: energy min(500, 3400) = 500, investment
      // 0.1s x 1000 = 100.00000149011612 (cap 37000): 600.0000014901161.
      {"1980 interest tax, energy and investment credits", 1980,
       {{U::mstat, 1}, {U::txp, 1}, {U::intrec, 20000}, {U::energy, 500}, {U::invest, 1000}},
       {{F::agi, 20000}, {F::exemps, 1}},
       806.8100728 + 99.99999776482582 - 600.0000014901161,
       {.agi = 19800, .exemp = 1050.8363, .stded = 1236.278, .xitded = 49,
        .taxinc = 17512.8857, .credit = 600.0000014901161, .rt = 0.08}},
      {"1979 unit without persons", 1979,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::hy, 5000}},
       {{F::agi, 5000}},
       131.37659973177912,
       {.credit = 0}},
  };
  testing::run_state_cases(cotax, cases);
}

TEST(StateColorado, PropertyTaxAndFuelCreditsTo1986) {
  // 1983, single, aged, income 3000: no taxable income (standard deduction
  // 1415.291, exemptions 2405.9947), so the nonrefundable credits show only
  // in the credit total. Maximum property tax credit 500 and fuel credit
  // 160 below the threshold 5000; rate of phase-out 0.2 and 0.064.
  const auto aged = [](double hy, double rent, double proptax) {
    return std::vector<std::pair<U, double>>{{U::mstat, 1},       {U::txp, 1},
                                             {U::nold, 1},        {U::hy, hy},
                                             {U::rentpaid, rent}, {U::proptax, proptax}};
  };
  const std::vector<std::pair<F, double>> fed = {{F::agi, 3000}, {F::exemps, 2}};
  const std::vector<StateCase> cases = {
      // Homeowner: the maximum 500 capped at the property tax 300; fuel
      // credit capped at 10% of rent 0.
      {"1983 homeowner below the threshold", 1983, aged(4000, 0, 300), fed, 0,
       {.taxinc = 0, .credit = 300, .rt = 0.025}},
      // Renter of 3000: 500 (cap 0.2s x 3000 = 600.0000089); fuel credit 160
      // (cap 300.0000045): below the threshold the credit stays at its
      // maximum.
      {"1983 renter below the threshold", 1983, aged(4000, 3000, 0), fed, 0,
       {.credit = 660}},
      // Income 6000: 500 - 1000 x 0.2 = 300; 160 - 1000 x 0.064 = 96.
      {"1983 renter in the phase-out", 1983, aged(6000, 3000, 0), fed, 0,
       {.credit = 396}},
      // Above the income limit 7500: no credit.
      {"1983 above the income limit", 1983, aged(8000, 3000, 300), fed, 0, {.credit = 0}},
      // 1977, income 3500: 410 - (3500 - 3000) x 0.1 = 360 (cap 0.2s x 2000
      // = 400.000006) plus 0.1s x 0.15s x 2000 = 30.00000163912775; no fuel
      // credit before 1979; food credit at 3500 per person, halfway between
      // 16 and 11: nint(13.5) = 14. Standard deduction: allowance 200 + 200
      // + (800 - (0.5 x (3500 - 2500) + 200)) = 500; exemptions 1500;
      // taxable 1500: 25 + 15 = 40, wiped out by the credits.
      {"1977 renter: property tax credit with its addition, food credit", 1977,
       aged(3500, 2000, 0), {{F::agi, 3500}, {F::exemps, 2}}, 0,
       {.stded = 500, .taxinc = 1500, .credit = 360 + 30.00000163912775 + 14}},
  };
  testing::run_state_cases(cotax, cases);
}

// A dependent filer without dependents in 1979 through the whole program
// with the floating-point traps of main: the run ends normally. Until 1986 he
// is the one person of his unit: the food credit at 5000 per person is the
// open top's 7 x aif 1.1342 = 7.94, rounded 8.
TEST(StateColorado, UnitWithoutPersonsUnderTraps) {
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
  const auto e = testing::run_text("vorpelid year state mstat pwages idtl\n1 1979 6 8 5000 2\n");
  fedisableexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(e.stop, 0) << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[39], "8.00");  // the food credit of one person
}

// A 1995 single wage earner of 100000 through the whole program, who
// deducts the Colorado tax federally: federal AGI 100000.001 (dividends
// 0.001), standard deduction 3900, exemption 2500. Whichever run the
// calculation driver keeps, Colorado taxable income is 100000.001 - 3900 -
// 2500 = 93600.001: on the standard run that is federal taxable income; on
// the itemizing run (itemized = the state tax T > 3900) federal taxable
// income 100000.001 - T - 2500 plus the add-back min(T - 3900, T). Tax
// 93600.001 x 5s = 4680.00 (the add-back of the whole T, read against a zbr
// of 0 on that run, gave 97500.001 and 4875.00). No refund, child care or
// earned income credit in 1995; the minimum tax (AMT income about 100000
// less 33750) x 3.75s is far lower.
TEST(StateColorado, ItemizerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid,year,state,mstat,page,pwages,idtl\n"
      "1,1995,6,1,40,100000,2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "4680.00");    // state tax
  EXPECT_EQ(f[35], "93600.00");  // taxable income
}

// A joint return with two children and wages of 60000 in 2019, through the
// whole program. Federal: AGI 60000.001 (the mapping adds 0.001 of
// dividends), standard deduction 24400 (the state tax fed back stays far
// below it), taxable 35600.001; no earned income credit at this income, no
// child care credit, alternative minimum taxable income 60000.001 below the
// exemption 111700. Colorado: 35600.001 x 4.5s = 1602.0001086577622; no
// refund in 2019.
TEST(StateColorado, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2019 6 2 40 38 2 1 2 2 60000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1602.00");    // state tax
  EXPECT_EQ(f[31], "60000.00");  // state AGI
  EXPECT_EQ(f[35], "35600.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "4.50");      // rate
}

// 2019 single of 60 with pensions 30000, through the whole program:
// federal AGI 30000.001 (the mapping adds 0.001 of dividends), standard
// deduction 12200, taxable 17800.001. Colorado subtracts the pensions up to
// 20000 (55 to 64): taxable income 0, no tax (17800.001 x 4.5s = 801.00
// without the exclusion).
TEST(StateColorado, RetireeOf60ThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pensions idtl\n"
      "1 2019 6 1 60 30000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], ".00");   // state tax
  EXPECT_EQ(f[35], ".00");  // taxable income
}

// The 2021 child care credit is a share of the refundable federal credit of
// 2021 in full, through the whole program (federal AGI with the 0.001 of
// dividends the mapping adds); the refund, the earned income credit (10% of
// the federal) and the child care credit are refundable.
TEST(StateColorado, ChildCareCredit2021ThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages swages childcare",
      {
          // Head of household, one child under 13, wages 20000, care 4000:
          // tax 4.5% x (20000.001 - 18800) = 54.00; refund 37; earned
          // income credit 10% x (3618 - 15.98% x 480.001) = 354.13; 50% (AGI
          // to 25000) of the federal credit 50% x 4000 = 2000: 1000 (the
          // federal tax of 120 no limit). 54 - 37 - 354.13 - 1000.
          {"2021 head of household", "2021 6 1 40 0 1 1 1 1 20000 0 4000", "-1337.13"},
          // Couple, wages 30000 and 20000, two children under 13, care
          // 10000: tax 4.5% x 24900.001 = 1120.50; refund 2 x (37 + 12 x
          // 6000.001 / 44000) = 77.27; earned income credit 10% x (5980 -
          // 21.06% x 24530.001) = 81.40; the share of 2019 to 2021, 50% up
          // to AGI 60000, of 50% x 10000 = 5000 (not of the federal tax
          // 2590): 2500. 1120.50 - 77.27 - 81.40 - 2500.
          {"2021 couple", "2021 6 2 40 40 2 2 2 2 30000 20000 10000", "-1538.17"},
      });
}

}  // namespace
}  // namespace vorpel
