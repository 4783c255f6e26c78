#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"
#include "state/states.h"

namespace vorpel {
namespace {

// A unit of filing status mstat with federal AGI agi, and nothing else.
struct Unit {
  TaxUnit data;
  FedResult comnew;
  Unit(int mstat, double agi, double txp = 1, double exemps = 0) {
    data[U::mstat] = mstat;
    data[U::txp] = txp;
    data[U::ided] = -1;
    comnew[F::agi] = agi;
    comnew[F::exemps] = exemps;
  }
};

// ortax on the unit with the state block preset as the dispatcher does.
double ortax_(vorpel::Run& run, Unit& u, int law) {
  return testing::call_state(ortax, run, u.data, u.comnew, law, run.calc);
}

// ------------------------------------------------------------------ income

struct AgiCase {
  const char* name;
  int law, mstat;
  double txp, agi, untax, ui, intrec, divall, twoded, ssagi;
  double expected;
};

TEST(Oregon, AdjustedGrossIncome) {
  const std::vector<AgiCase> cases = {
      // Unemployment compensation 5000 in federal income 26000: replaced by
      // half the excess of 26000 over 20000.
      {"1983 unemployment compensation", 1983, 1, 1, 26000, 5000, 5000, 0, 0, 0, 0, 24000},
      // Separate filers have no base: half of 26000, at most the 5000.
      {"1983 separate", 1983, 6, 1, 26000, 5000, 5000, 0, 0, 0, 0, 26000},
      {"1985 no such rule", 1985, 1, 1, 26000, 5000, 5000, 0, 0, 0, 0, 26000},
      // 1984 joint: two-earner deduction 500 added back, interest and
      // dividends 250 excluded up to 200 (30300); of the 5000 compensation
      // half of 30300 - 25000 = 2650 taxed; taxable benefits 1000 out.
      {"1984 joint", 1984, 2, 2, 30000, 5000, 5000, 150, 100, 500, 1000,
       30000 + 500 - 200 - 5000 + 2650 - 1000},
      {"negative income", 2010, 1, 1, -5000, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp);
    u.comnew[F::untax] = c.untax;
    u.data[U::ui] = c.ui;
    u.data[U::intrec] = c.intrec;
    u.comnew[F::divall] = c.divall;
    u.comnew[F::twoded] = c.twoded;
    u.comnew[F::ssagi] = c.ssagi;
    ortax_(run, u, c.law);
    EXPECT_DOUBLE_EQ(run.calc.agi, c.expected) << c.name;
  }
}

// ---------------------------------------------------- federal tax subtracted

struct FedCase {
  const char* name;
  int law, mstat;
  double txp, depx, agi, taxbc, credit, ided, othfica, forgn, irapen, cares, chcr1;
  double stded, fedtax;
  double almtax = 0;
};

TEST(Oregon, FederalTaxSubtraction) {
  const double joint15 = 1.3079 * 3280, single15 = 1.3079 * 1640;
  const std::vector<FedCase> cases = {
      // The 2015 cap 6450, phased out above 250000 for a joint return.
      {"joint below", 2015, 2, 2, 0, 200000, 20000, 0, -1, 0, 0, 0, 0, 0, joint15, 6450},
      {"joint a cent below 250000", 2015, 2, 2, 0, 249999.99, 20000, 0, -1, 0, 0, 0, 0, 0,
       joint15, 6450},
      {"joint at 250000", 2015, 2, 2, 0, 250000, 20000, 0, -1, 0, 0, 0, 0, 0, joint15,
       6450 / S(1.25f)},
      {"joint at 270000", 2015, 2, 2, 0, 270000, 20000, 0, -1, 0, 0, 0, 0, 0, joint15,
       6450 / S(2.53f)},
      {"joint at 290000", 2015, 2, 2, 0, 290000, 20000, 0, -1, 0, 0, 0, 0, 0, joint15, 0},
      {"single at 135000", 2015, 1, 1, 0, 135000, 20000, 0, -1, 0, 0, 0, 0, 0, single15,
       6450 / S(2.53f)},
      {"single at 144999", 2015, 1, 1, 0, 144999, 20000, 0, -1, 0, 0, 0, 0, 0, single15,
       6450 / S(5.15f)},
      // Separate: half the cap.
      {"separate", 2015, 6, 1, 0, 100000, 20000, 0, -1, 0, 0, 0, 0, 0, single15, 3225},
      // The phase-out begins in 2007: 2007 single at 135000, 5500 / S(2.53f);
      // 2006 at 200000 the whole cap 5000 (1.122 x 1640), 1990 the cap 3000
      // (standard deduction 1800), 1985 the cap 7000 (13% of the income, at
      // most 1500).
      {"2007 single at 135000", 2007, 1, 1, 0, 135000, 20000, 0, -1, 0, 0, 0, 0, 0,
       1.1128 * 1640, 5500 / S(2.53f)},
      {"2006 single at 200000", 2006, 1, 1, 0, 200000, 20000, 0, -1, 0, 0, 0, 0, 0,
       1.122 * 1640, 5000},
      {"1990 joint at 300000", 1990, 2, 2, 0, 300000, 20000, 0, -1, 0, 0, 0, 0, 0, 3000, 3000},
      {"1985 single at 200000", 1985, 1, 1, 0, 200000, 20000, 0, -1, 0, 0, 0, 0, 0, 1500, 7000},
      // Below the cap: the tax after credits, less other payroll tax, plus
      // the foreign tax credit and the tax on IRA distributions.
      {"1985 items", 1985, 1, 1, 0, 30000, 3000, 0, -1, 200, 100, 50, 0, 0, 1500, 2950},
      // 1997: before credits on the standard-deduction pass only.
      {"1997 itemized pass", 1997, 1, 1, 0, 30000, 3000, 1000, -1, 0, 0, 0, 0, 0, 1800, 2000},
      {"1997 standard pass", 1997, 1, 1, 0, 30000, 3000, 1000, -2, 0, 0, 0, 0, 0, 1800, 3000},
      {"1998 standard pass", 1998, 1, 1, 0, 30000, 3000, 1000, -2, 0, 0, 0, 0, 0, 1800, 2000},
      // From 1987 the federal tax holds the alternative minimum tax: 3000 +
      // 500 less the credits 1000; 2015: 3000 + 1000 - 500, below the cap.
      {"1997 minimum tax", 1997, 1, 1, 0, 30000, 3000, 1000, -1, 0, 0, 0, 0, 0, 1800, 2500, 500},
      {"2015 minimum tax", 2015, 1, 1, 0, 100000, 3000, 500, -1, 0, 0, 0, 0, 0, single15, 3500,
       1000},
      // 2008: less the recovery rebate of the federal result (600 + 2 x 300
      // for a head of household with two children); 1.137 x 2640.
      {"2008 rebate", 2008, 4, 1, 2, 50000, 5000, 0, -1, 0, 0, 0, 1200, 0, 1.137 * 2640, 3800},
      // 2021: less the recovery rebate and the refundable child credit; the
      // published joint standard deduction 4700.
      {"2021 rebates", 2021, 2, 2, 0, 100000, 5000, 0, -1, 0, 0, 0, 500, 1000, 4700, 3500},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp);
    u.data[U::depx] = c.depx;
    u.comnew[F::taxbc] = c.taxbc;
    u.comnew[F::almtax] = c.almtax;
    u.comnew[F::credit] = c.credit;
    u.data[U::ided] = c.ided;
    u.data[U::othfica] = c.othfica;
    u.data[U::forgn] = c.forgn;
    u.data[U::irapen] = c.irapen;
    u.comnew[F::cares] = c.cares;
    u.comnew[F::chcr1] = c.chcr1;
    ortax_(run, u, c.law);
    EXPECT_DOUBLE_EQ(run.calc.stded, c.stded) << c.name;
    // No itemized deductions or exemptions: taxable income is the rest.
    EXPECT_DOUBLE_EQ(run.calc.taxinc, c.agi - c.stded - c.fedtax) << c.name;
  }
}

// ------------------------------------------------------ standard deduction

struct StdCase {
  const char* name;
  int law, mstat;
  double txp, agi, nold, blnd, earny;
  double stded;
};

TEST(Oregon, StandardDeduction) {
  const std::vector<StdCase> cases = {
      // 1977-1986: 13% of income between 1050 and 1500, both halved for a
      // separate return.
      {"1980 single floor", 1980, 1, 1, 5000, 0, 0, 0, 1050},
      {"1980 separate share", 1980, 6, 1, 5000, 0, 0, 0, S(0.13f) * 5000},
      {"1980 separate cap", 1980, 6, 1, 20000, 0, 0, 0, 750},
      // 1987-2001: 1800 single plus 1200 for an aged taxpayer; a dependent
      // filer the federal amount of the year (1995: his earnings, at least
      // 650), at most 1800, and the 1200 of his age on top.
      {"1995 aged single", 1995, 1, 1, 20000, 1, 0, 0, 1800 + 1200},
      {"1995 aged dependent", 1995, 1, 0, 20000, 1, 0, 3000, 1800 + 1200},
      {"1995 dependent, floor", 1995, 1, 0, 3000, 0, 0, 0, 650},
      {"1995 dependent, earnings", 1995, 1, 0, 3000, 0, 0, 1000, 1000},
      // 2002 on: the indexed amount, 1000 per aged or blind spouse; a
      // dependent filer the federal amount of the year: earnings plus 250
      // (300 2006-2012, 350 from 2013), at least 750 (2002-2003), 800
      // (2004-2005), 900 in 2008 ...
      {"2010 joint aged and blind", 2010, 2, 2, 50000, 2, 1, 0, 1.189 * 3280 + 1000 * 3},
      {"2003 dependent", 2003, 1, 0, 1000, 0, 0, 300, 750},
      {"2004 dependent", 2004, 1, 0, 1000, 0, 0, 300, 800},
      {"2008 dependent", 2008, 1, 0, 1000, 0, 0, 300, 900},
      {"2010 dependent with earnings", 2010, 1, 0, 3000, 0, 0, 1500, 1500 + 300},
      // ... but never more than the single amount: 2019, earnings 40000 give
      // 40350, capped at 1.3841 x 1640 = 2269.92.
      {"2019 dependent capped", 2019, 1, 0, 40000, 0, 0, 40000, 1.3841 * 1640},
      // 2021: the published amounts, 2350 single, 3780 head of household;
      // the dependent's 3000 + 350 capped at 2350.
      {"2021 single", 2021, 1, 1, 40000, 0, 0, 0, 2350},
      {"2021 head of household", 2021, 4, 1, 40000, 0, 0, 0, 3780},
      {"2021 dependent capped", 2021, 1, 0, 5000, 0, 0, 3000, 2350},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp);
    u.data[U::nold] = c.nold;
    u.data[U::blnd] = c.blnd;
    // A return without a taxpayer of its own is a dependent filer's, as the
    // reader marks it.
    u.data[U::depfiler] = c.txp < 1 ? 1 : 0;
    u.comnew[F::earny] = c.earny;
    ortax_(run, u, c.law);
    EXPECT_NEAR(run.calc.stded, c.stded, 1e-9) << c.name;
  }
}

// ------------------------------------------------------ itemized deductions

TEST(Oregon, ItemizedDeductions) {
  vorpel::Run run;
  // 2000 single: federal itemized 10000 less the state income tax 2000.
  Unit u(1, 30000);
  u.comnew[F::deducp] = 10000;
  u.data[U::sttax] = 2000;
  ortax_(run, u, 2000);
  EXPECT_DOUBLE_EQ(run.calc.xitded, 8000);
  // Aged: the state income tax stays in, and all medical expenses (3000, of
  // which 750 above the federal floor) count up to 7.5% of income (2250).
  u.data[U::nold] = 1;
  u.data[U::medexp] = 3000;
  u.comnew[F::edical] = 750;
  ortax_(run, u, 2000);
  EXPECT_DOUBLE_EQ(run.calc.xitded, 2250 + 10000 - 750);
  // The standard-deduction pass: none.
  u.data[U::ided] = -2;
  ortax_(run, u, 2000);
  EXPECT_EQ(run.calc.xitded, 0);

  // Above the limitation's start (100000 x 1.2895 = 128950) by 100000: the
  // state tax 10000 in an itemized total of 25000 shrinks by the smaller of
  // 80% of 25000 and 3% of 100000.
  Unit h(1, 228950);
  h.comnew[F::deducp] = 25000;
  h.comnew[F::dedphs] = 750;
  h.data[U::sttax] = 10000;
  h.data[U::proptax] = 5000;
  h.data[U::mortgage] = 10000;
  ortax_(run, h, 2000);
  EXPECT_NEAR(run.calc.xitded, 25000 - 750 - 10000 * (25000 - S(0.03f) * 100000) / 25000,
              1e-9);

  // 2007, the same 100000 above the start (100000 x 1.564 = 156400): federal
  // law applied two thirds of the limitation, and the state tax shrinks
  // only by two thirds of S(0.03f) x 100000; 2010 (start 169550): federal
  // law applied none, and the whole state tax comes out.
  Unit h7(1, 256400);
  h7.comnew[F::deducp] = 25000;
  h7.comnew[F::dedphs] = 2000;
  h7.data[U::sttax] = 10000;
  h7.data[U::proptax] = 5000;
  h7.data[U::mortgage] = 10000;
  ortax_(run, h7, 2007);
  EXPECT_NEAR(run.calc.xitded,
              25000 - 2000 - 10000 * (25000 - S(0.03f) * 100000 * (2.0 / 3)) / 25000, 1e-9);
  Unit h10 = h7;
  h10.comnew[F::agi] = 269550;
  h10.comnew[F::dedphs] = 0;
  ortax_(run, h10, 2010);
  EXPECT_NEAR(run.calc.xitded, 25000 - 10000, 1e-9);

  // 2015: the larger of income and sales tax is taken out.
  Unit s(1, 30000);
  s.comnew[F::deducp] = 10000;
  s.data[U::sttax] = 1000;
  s.data[U::salestax] = 1500;
  ortax_(run, s, 2015);
  EXPECT_DOUBLE_EQ(run.calc.xitded, 8500);

  // From 2018 Oregon's own list: property and other taxes capped at 10000,
  // interest 8000, gifts 500; in 2020 a unit that does not itemize
  // federally takes out up to 300 of its cash gifts.
  Unit n(1, 80000);
  n.data[U::proptax] = 6000;
  n.data[U::otheritem] = 6000;
  n.data[U::mortgage] = 8000;
  n.data[U::cash] = 500;
  ortax_(run, n, 2018);
  EXPECT_DOUBLE_EQ(run.calc.xitded, 18500);
  ortax_(run, n, 2020);
  EXPECT_DOUBLE_EQ(run.calc.xitded, 18200);
  n.comnew[F::cded] = 1;
  ortax_(run, n, 2020);
  EXPECT_DOUBLE_EQ(run.calc.xitded, 18500);
}

// ------------------------------------------------------------- schedules

struct TaxCase {
  const char* name;
  int law, mstat;
  double txp, exemps, agi, taxbc, prefs;
  double tax, rt;
};

TEST(Oregon, SchedulesAndTax) {
  const std::vector<TaxCase> cases = {
      // Deduction 1500 (13%, at most 1500), exemptions 2 x 750: 17000 on the
      // married table: 40 + 50 + 120 + 140 + 160 + 180 + 700.
      {"1977 joint", 1977, 2, 2, 2, 20000, 0, 0, 1390, 0.10},
      // Preferences 12000 above 10000: 50 + 30 + 40 + 75 more, at its own
      // rates (the schedule rate stays).
      {"1977 preferences", 1977, 2, 2, 2, 20000, 0, 12000, 1390 + 195, 0.10},
      // 4000 of preferences with income 20000 (not above 20000): none.
      {"1977 small preferences", 1977, 2, 2, 2, 20000, 0, 4000, 1390, 0.10},
      // Separate: preferences above 1500 with income above 10000 count:
      // deduction 750, exemption 750, 18500 on the single table (20 + 25 +
      // 60 + 70 + 80 + 90 = 345 to 5000, then 10%), preferences 40 at 1%.
      {"1977 separate preferences", 1977, 6, 1, 1, 20000, 0, 4000, 345 + 1350 + 40, 0.10},
      // Separate 1985: deduction 750, federal tax 3000 (cap 3500), 16250 on
      // the single table: 373.5 + 1215; exemption credit 85; then 92.3%.
      {"1985 separate", 1985, 6, 1, 1, 20000, 3000, 0, (1588.5 - 85) * 0.923, 0.108},
      // 1987: 20000 - 1800 - 2000 = 16200: 100 + 210 + 1008, credit 86,
      // then 83.4%.
      {"1987 single", 1987, 1, 1, 1, 20000, 2000, 0, (1318 - 86) * 0.834, 0.09},
      // 2000 tops 2400 / 6050: 18200 taxed 120 + 255.5 + 1093.5; credit 139.
      {"2000 single", 2000, 1, 1, 1, 20000, 0, 0, 1469 - 139, 0.09},
      // Head of household 2005, split: 40000 - 1.08 x 2640 = 37148.8, twice
      // the tax of 18574.4 on tops 2600 / 6500; credit 2 x 154.
      {"2005 head of household", 2005, 4, 1, 2, 40000, 0, 0,
       2 * (130 + 273 + (18574.4 - 6500) * 0.09) - 308, 0.09},
      // Joint 2010, split: 300000 - 1.189 x 3280, half of it 148050.04 on
      // tops 3100 / 7750: 155 + 325.5 + 10552.5 + 10.8% above 125000.
      {"2010 joint", 2010, 2, 2, 0, 300000, 0, 0,
       2 * (11033 + ((300000 - 1.189 * 3280) / 2 - 125000) * 0.108), 0.108},
      // Joint 2015, not split: 250000 - 1.3079 x 3280 - 6450 / 1.25 on tops
      // 6700 / 16800 / 250000: 335 + 707 + 9% above 16800; no exemption
      // credit above 200000.
      {"2015 joint", 2015, 2, 2, 2, 250000, 20000, 0,
       1042 + (250000 - 1.3079 * 3280 - 5160 - 16800) * 0.09, 0.09},
      // Head of household 2020, split: 60000 - 1.4116 x 2640, half on tab20.
      {"2020 head of household", 2020, 4, 1, 0, 60000, 0, 0,
       2 * (171 + 367.875 + ((60000 - 1.4116 * 2640) / 2 - 9050) * 0.0875), 0.0875},
      // No taxable income: no tax, the first bracket's rate.
      {"2021 nothing", 2021, 1, 1, 0, 0, 0, 0, 0, 0.0475},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp, c.exemps);
    u.comnew[F::taxbc] = c.taxbc;
    u.comnew[F::pref] = c.prefs;
    EXPECT_NEAR(ortax_(run, u, c.law), c.tax, 1e-8) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.rt, c.rt) << c.name;
  }
}

// ------------------------------------------------------- nonrefundable

// One exemption and federal income agi.
void one_exemption(Unit& u, double agi) {
  u.comnew[F::exemps] = 1;
  u.comnew[F::agi] = agi;
}

struct CreditCase {
  const char* name;
  int law, mstat;
  double txp;
  void (*setup)(Unit&);
  double credit;
};

TEST(Oregon, NonrefundableCredits) {
  const std::vector<CreditCase> cases = {
      // 2013 on, the exemption credit ends above 100000 per taxpayer (heads
      // of household and code 5 count two).
      {"2015 at 100000", 2015, 1, 1, [](Unit& u) { one_exemption(u, 100000); }, 194},
      {"2015 above 100000", 2015, 1, 1, [](Unit& u) { one_exemption(u, 100000.01); }, 0},
      {"2015 head of household", 2015, 4, 1, [](Unit& u) { one_exemption(u, 150000); }, 194},
      // 2010 phase-out above 169550 (100000 x 1.6955): (180000 - 169550) /
      // 2500 + 1 makes 5 steps; 5 x 0.02f is 0.09999999776 exactly, halfway
      // between two single-precision values, and rounds to the even one,
      // 0.09999999403953552.
      {"2010 phase-out", 2010, 1, 1, [](Unit& u) { one_exemption(u, 180000); },
       (1 - 0.09999999403953552) * 177},
      // Separate: start 169550 x 1.5 / 2 = 127162.5, steps of 1250: 3 steps,
      // 3 x 0.02f = 0.05999999865889549.
      {"2010 separate phase-out", 2010, 6, 1, [](Unit& u) { one_exemption(u, 130000); },
       (1 - 0.05999999865889549) * 177},
      {"2010 floor", 2010, 1, 1, [](Unit& u) { one_exemption(u, 1e7); }, 58},
      // Child care 1989-2015: the rate of the class of federal taxable
      // income (4% from 35000 to under 45000, 0 from 45000) on the smallest
      // of earnings, expenses and 3000 per child for two. (Investment income
      // above 3100 keeps the refundable family credit out.)
      {"2010 child care", 2010, 2, 2,
       [](Unit& u) {
         u.comnew[F::taxinc] = 40000;
         u.comnew[F::chcr] = 100;
         u.comnew[F::earny] = 60000;
         u.data[U::childcare] = 7000;
         u.data[U::depx] = 3;
         u.data[U::dep13] = 3;
         u.data[U::dividends] = 5000;  // no working family credit
       },
       0.04 * 6000},
      {"2010 child care at 45000", 2010, 2, 2,
       [](Unit& u) {
         u.comnew[F::taxinc] = 45000;
         u.comnew[F::chcr] = 100;
         u.comnew[F::earny] = 60000;
         u.data[U::childcare] = 7000;
         u.data[U::depx] = 3;
         u.data[U::dep13] = 3;
         u.data[U::dividends] = 5000;  // no working family credit
       },
       0},
      // 7500 in the class 5000 to under 10000 (15%); earnings the smallest.
      {"2010 child care at 7500", 2010, 2, 2,
       [](Unit& u) {
         u.comnew[F::taxinc] = 7500;
         u.comnew[F::chcr] = 100;
         u.comnew[F::earny] = 2500;
         u.data[U::childcare] = 7000;
         u.data[U::depx] = 1;
         u.data[U::dep13] = 1;
       },
       0.15 * 2500},
      // Only children under 13 count: one of three, 3000 of the 7000.
      {"2010 child care, one child under 13", 2010, 2, 2,
       [](Unit& u) {
         u.comnew[F::taxinc] = 40000;
         u.comnew[F::chcr] = 100;
         u.comnew[F::earny] = 60000;
         u.data[U::childcare] = 7000;
         u.data[U::depx] = 3;
         u.data[U::dep13] = 1;
         u.data[U::dividends] = 5000;  // no working family credit
       },
       0.04 * 3000},
      // 1985: 40% of the federal credit, at most 40% of the federal tax.
      {"1985 child care", 1985, 2, 2,
       [](Unit& u) {
         u.comnew[F::chcr] = 500;
         u.comnew[F::tax] = 300;
       },
       S(0.4f) * 300},
      // Retirement income 1995, at 60 (the age of 1995 and 1996): up to 7500
      // less benefits 3000 less household income above 15000 (1000): 9% of
      // 3500. None at 59.
      {"1995 retirement", 1995, 1, 1,
       [](Unit& u) {
         u.comnew[F::agi] = 15000;
         u.data[U::agemax] = 60;
         u.data[U::pensions] = 10000;
         u.comnew[F::ssa] = 3000;
         u.data[U::hy] = 16000;
       },
       S(0.09f) * 3500},
      {"1995 retirement at 59", 1995, 1, 1,
       [](Unit& u) {
         u.comnew[F::agi] = 15000;
         u.data[U::agemax] = 59;
         u.data[U::pensions] = 10000;
         u.comnew[F::ssa] = 3000;
         u.data[U::hy] = 16000;
       },
       0},
      {"1995 dependent filer", 1995, 1, 0,
       [](Unit& u) {
         u.comnew[F::agi] = 15000;
         u.data[U::agemax] = 65;
         u.data[U::pensions] = 10000;
       },
       0},
      // The law's age: 58 in 1991, 61 in 1998, 62 from 1999. A couple with
      // one spouse of the age: up to 15000, 9% of the 10000 of pensions.
      {"1991 retirement at 58", 1991, 1, 1,
       [](Unit& u) {
         u.data[U::agemax] = 58;
         u.data[U::pensions] = 5000;
       },
       S(0.09f) * 5000},
      {"1991 retirement at 57", 1991, 1, 1,
       [](Unit& u) {
         u.data[U::agemax] = 57;
         u.data[U::pensions] = 5000;
       },
       0},
      {"1998 retirement at 61", 1998, 1, 1,
       [](Unit& u) {
         u.data[U::agemax] = 61;
         u.data[U::pensions] = 5000;
       },
       S(0.09f) * 5000},
      {"1999 retirement at 61", 1999, 1, 1,
       [](Unit& u) {
         u.data[U::agemax] = 61;
         u.data[U::pensions] = 5000;
       },
       0},
      {"2019 couple, one spouse 62", 2019, 2, 2,
       [](Unit& u) {
         u.data[U::agemax] = 62;
         u.data[U::agemin] = 55;
         u.data[U::pensions] = 10000;
       },
       S(0.09f) * 10000},
      // Political contributions: 50 per taxpayer from 1987, half of the
      // federal deduction up to 25 before; nothing for a dependent filer.
      {"1990 political", 1990, 1, 1, [](Unit& u) { u.data[U::polcred] = 80; }, 50},
      {"1990 political dependent", 1990, 1, 0, [](Unit& u) { u.data[U::polcred] = 80; }, 0},
      {"1980 political", 1980, 1, 1, [](Unit& u) { u.comnew[F::polcon] = 60; }, 25},
      // Elderly credit 40% of the federal one; energy credit up to 1000.
      {"1990 elderly and energy", 1990, 1, 1,
       [](Unit& u) {
         u.comnew[F::elder] = 100;
         u.data[U::energy] = 1500;
       },
       S(0.4f) * 100 + 1000},
      // Earned income credit 5% of the federal one, in the total to 2005.
      {"2005 earned income", 2005, 1, 1, [](Unit& u) { u.comnew[F::earncr] = 1000; }, 50},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, 0, c.txp);
    c.setup(u);
    const double tax = ortax_(run, u, c.law);
    EXPECT_NEAR(run.calc.credit, c.credit, 1e-9) << c.name;
    EXPECT_GE(tax, 0) << c.name;
  }
}

// ------------------------------------------------------------- refundable

struct RefundCase {
  const char* name;
  int law, mstat;
  double exemps, depx, agi, earny, pwages, swages, invest;
  double credit;
};

// The working family credits, from the difference child care expenses of
// 3000 (2016 on: 5000) make; the federal child care credit is 0, so they
// make no other difference.
TEST(Oregon, WorkingFamilyCredits) {
  // 2000: household of three, thresholds 1.06 x (20000, 21350, ...); 22000
  // lies between 21200 (40%) and 22631 (36%).
  const double w = (22000 - 21200.0) / (1.06 * 21350 - 21200);
  const std::vector<RefundCase> cases = {
      {"2000 family credit", 2000, 2, 3, 1, 22000, 20000, 0, 0, 0,
       (0.40 * (1 - w) + 0.36 * w) * 3000},
      {"2000 family credit below", 2000, 2, 3, 1, 20000, 20000, 0, 0, 0, 0.40 * 3000},
      {"2000 family credit at the end", 2000, 2, 3, 1, 1.06 * 26650, 20000, 0, 0, 0, 0},
      {"2000 separate", 2000, 6, 3, 1, 20000, 20000, 0, 0, 0, 0},
      {"2000 too little earned", 2000, 2, 3, 1, 20000, 6299, 0, 0, 0, 0},
      {"2000 investment income", 2000, 2, 3, 1, 20000, 20000, 0, 0, 2400, 0},
      // 2018, three persons: poverty amount 12140 + 2 x 4320 = 20780, limit
      // 49380 + 12960 = 62340. 56000 (2.69 times) is in the band from 2.6:
      // 4%. At the limit nothing; at the poverty amount, the band from 0.9:
      // 55%.
      {"2018 household band 22", 2018, 4, 3, 1, 56000, 56000, 56000, 0, 0, 0.04 * 5000},
      {"2018 household at the limit", 2018, 4, 3, 1, 62340, 62340, 62340, 0, 0, 0},
      {"2018 household at poverty", 2018, 4, 3, 1, 20780, 20780, 20780, 0, 0, 0.55 * 5000},
      // A couple: expenses up to the lower wages.
      {"2018 couple", 2018, 2, 3, 1, 56000, 56000, 30000, 26000, 0, 0.04 * 5000},
      {"2018 couple, one earner", 2018, 2, 3, 1, 56000, 56000, 56000, 0, 0, 0},
      {"2018 one person", 2018, 1, 1, 0, 10000, 10000, 10000, 0, 0, 0},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.mstat == 2 ? 2 : 1, c.exemps);
    u.data[U::depx] = c.depx;
    u.data[U::dep13] = c.depx;
    u.comnew[F::earny] = c.earny;
    u.data[U::pwages] = c.pwages;
    u.data[U::swages] = c.swages;
    u.data[U::dividends] = c.invest;
    const double tax0 = ortax_(run, u, c.law);
    const double credit0 = run.calc.credit;
    u.data[U::childcare] = c.law >= 2016 ? 5000 : 3000;
    const double tax1 = ortax_(run, u, c.law);
    EXPECT_NEAR(run.calc.credit - credit0, c.credit, 1e-9) << c.name;
    EXPECT_NEAR(tax0 - tax1, c.credit, 1e-9) << c.name;
    // A dependent of 13 or over is not a qualifying child: no credit.
    u.data[U::dep13] = 0;
    const double tax2 = ortax_(run, u, c.law);
    EXPECT_NEAR(tax2, tax0, 1e-9) << c.name << ": no child under 13";
  }
}

TEST(Oregon, EarnedIncomeCreditAndKicker) {
  vorpel::Run run;
  // Refundable from 2006: 5% (2021: 9%) of the federal credit.
  Unit e(1, 0, 1, 0);
  e.comnew[F::earncr] = 1000;
  EXPECT_DOUBLE_EQ(ortax_(run, e, 2005), 0);
  EXPECT_DOUBLE_EQ(ortax_(run, e, 2006), -50);
  EXPECT_DOUBLE_EQ(ortax_(run, e, 2021), -90);

  // 2019 single, 10000: 10000 - 1.3841 x 1640 = 7730.076, taxed 177.5 +
  // 4180.076 x 7% = 470.10532; the exemption credit 206 and the energy
  // credit 1000 take it all, and the kicker, 17.171f% of 470.10532, is
  // paid out.
  Unit k(1, 10000, 1, 1);
  k.data[U::energy] = 1000;
  const double taxbc = 177.5 + (10000 - 1.3841 * 1640 - 3550) * 0.07;
  EXPECT_NEAR(ortax_(run, k, 2019), -S(0.17171f) * taxbc, 1e-9);
  EXPECT_NEAR(run.calc.credit, 1206 + S(0.17171f) * taxbc, 1e-9);
  // The next record, of 2020 or 2018: no kicker.
  EXPECT_EQ(ortax_(run, k, 2020), 0);
  EXPECT_EQ(run.calc.credit, 1210);
  EXPECT_EQ(ortax_(run, k, 2018), 0);
}

// Through the whole program.
//  - The retirement income credit from 62 (from 1999): 2010 single 63,
//    pensions 8000: taxable 8000.001 - 1.189 x 1640 = 6050.041, 155 +
//    2950.041 x 7% = 361.5029, less the exemption credit 177 = 184.50; the
//    credit S(0.09f) x 7500 = 675 takes the rest. 2000 single 63, pensions
//    8000: federal tax 15% of 8000.001 - 7200 = 120.00015; 8000.001 - 1800 -
//    120.00015 = 6080.00085: 120 + 255.5 + 30.00085 x 9% = 378.2, less 139 =
//    239.20, and the credit 675 takes it. 2010 couple 63 and 60, pensions
//    16000, interest 5000: federal tax 10% of 21000 - 18700 = 230; 21000.001
//    - 1.189 x 3280 - 230 = 16870.081, twice the tax of 8435.0405, 2 x (155
//    + 325.5 + 685.0405 x 9%) = 1084.30729, less 2 x 177 = 730.31; the
//    credit, 9% of 15000, takes it.
//  - Where the credit leaves tax: 2010 single, pensions 8000, interest 9000:
//    federal tax 10% of 17000 - 9350 = 765; 17000.001 - 1949.96 - 765 =
//    14285.041: 480.5 + 6535.041 x 9% = 1068.65369, less 177 = 891.65 at
//    61; at 62 the credit is S(0.09f) x (7500 - (17000.001 - 15000)) =
//    494.99993: 396.65.
//  - 1992, age 58: single, pensions 8000: federal tax 15% of 8000.001 -
//    5900 = 315.00015; 8000.001 - 1800 - 315.00015 = 5885.00085: 100 + 210
//    + 885.00085 x 9% = 389.6500765, less 109 = 280.65 at 57; at 58 the
//    credit 675 takes it.
//  - The working family household and dependent care credit counts children
//    under 13. 2019 head of household, two children aged 14, wages 40000,
//    care 3000: no federal tax left after the child tax credit; 40000 -
//    1.3841 x 2640 = 36345.976: 355 + 749 + 18545.976 x 9% = 2773.13784;
//    exemption credits 3 x 206; earned income credit 8% of 5828 - 0.2106 x
//    (40000 - 19030) = 1411.718: 112.93744; kicker S(0.17171f) x 2773.13784
//    = 476.1764: 2773.13784 - 618 - 112.93744 - 476.1764 = 1566.02. With
//    both children under 13: 40000 is 1.875 times the poverty amount 12490
//    + 2 x 4420 = 21330, 25% of 3000 = 750: 816.02.
TEST(Oregon, RetirementAndCareCreditsThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages pensions intrec childcare",
      {
          {"2010 single 63", "2010 38 1 63 0 0 0 0 0 0 8000 0 0", ".00"},
          {"2000 single 63", "2000 38 1 63 0 0 0 0 0 0 8000 0 0", ".00"},
          {"2010 couple 63 and 60", "2010 38 2 63 60 0 0 0 0 0 16000 5000 0", ".00"},
          {"2010 single 61", "2010 38 1 61 0 0 0 0 0 0 8000 9000 0", "891.65"},
          {"2010 single 62", "2010 38 1 62 0 0 0 0 0 0 8000 9000 0", "396.65"},
          {"1992 single 57", "1992 38 1 57 0 0 0 0 0 0 8000 0 0", "280.65"},
          {"1992 single 58", "1992 38 1 58 0 0 0 0 0 0 8000 0 0", ".00"},
          {"2019 children aged 14", "2019 38 1 40 0 2 0 2 2 40000 0 0 3000", "1566.02"},
          {"2019 children under 13", "2019 38 1 40 0 2 2 2 2 40000 0 0 3000", "816.02"},
      });
}

// 2010 couple, wages 1500000, property tax 40000, mortgage 30000, other
// taxes 20000: federal law limited no itemized deductions, so the whole
// state tax comes out of them: 90000. No federal tax subtracted above
// 290000; taxable 1410000, twice the tax of 705000: 155 + 325.5 + 117250 x
// 9% + 125000 x 10.8% + 455000 x 11% = 74583, 149166; the exemption credits
// at their floor, 2 x 58: 149050.00.
TEST(Oregon, ItemizerAboveTheLimitationThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage pwages proptax mortgage otheritem",
      {
          {"2010", "2010 38 2 50 50 1500000 40000 30000 20000", "149050.00"},
      });
}

// Through the whole program: single 2019, wages 50000, the federal standard
// deduction: federal tax 970 + 28100 x 12% = 4342 (below the cap 6800).
// Oregon: 50000 - 1.3841 x 1640 - 4342 = 43388.076, taxed 177.5 + 374.5 +
// 34488.076 x 9% = 3655.92684; exemption credit 206; kicker 17.171f% of
// 3655.92684 = 627.76: 2822.17.
TEST(Oregon, EndToEnd2019) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 38 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "2822.17");
}

// The exemption credit from 2013 ends above a federal adjusted gross income
// of 100000 (200000 for a head of household and a couple); at the amount
// itself, with the mapping's 0.001 of dividends, it stays: 2015, 194 per
// exemption (output column 40, the state credits).
TEST(Oregon, ExemptionCreditLimitThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages swages idtl\n"
      "1 2015 38 1 40 0 0 0 0 0 100000 0 2\n"
      "2 2015 38 1 40 0 0 0 0 0 100000.01 0 2\n"
      "3 2015 38 2 40 40 0 0 0 0 100000 100000 2\n"
      "4 2015 38 1 40 0 1 1 1 1 200000 0 2\n"
      "5 2015 38 1 40 0 1 1 1 1 200000.01 0 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = testing::records(e.out);
  ASSERT_EQ(rec.size(), 5u) << e.out;
  const char* want[] = {"194.00", ".00", "388.00", "388.00", ".00"};
  for (std::size_t i = 0; i < rec.size(); ++i) {
    ASSERT_GE(rec[i].size(), 41u) << e.out;
    EXPECT_EQ(rec[i][39], want[i]) << "record " << i + 1;
  }
}

}  // namespace
}  // namespace vorpel
