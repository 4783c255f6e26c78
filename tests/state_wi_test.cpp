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
  Unit(int mstat, double agi, double txp = 1, double depx = 0) {
    data[U::mstat] = mstat;
    data[U::txp] = txp;
    data[U::depx] = depx;
    data[U::ided] = -1;
    comnew[F::agi] = agi;
  }
};

// witax on the unit with the state block preset as the dispatcher does.
double wi(vorpel::Run& run, Unit& u, int law) {
  return testing::call_state(witax, run, u.data, u.comnew, law, run.calc);
}

// ------------------------------------------------------ standard deduction

struct StdCase {
  const char* name;
  int law, mstat;
  double txp, depx, nold, agi, stded;
};

TEST(Wisconsin, StandardDeduction) {
  const double c05 = 1.134, c10 = 1.292, c21 = 1.0905;
  const std::vector<StdCase> cases = {
      // At the bound 7500 the full 5200; one dollar above, 5170 - 0.12f.
      {"1986 single at 7500", 1986, 1, 1, 0, 0, 7500, 5200},
      {"1986 single at 7501", 1986, 1, 1, 0, 0, 7501, 5170 - S(0.12f)},
      {"1986 single floored", 1986, 1, 1, 0, 0, 100000, 0},
      // 1988-1998 separate: the middle range runs from 5000, so at 5000 it is
      // 4205 and at 4800 above the 4230 of the first range.
      {"1988 separate at 5000", 1988, 6, 1, 0, 0, 5000, 4205},
      {"1988 separate at 4800", 1988, 6, 1, 0, 0, 4800, 4205 + S(0.148f) * 200},
      {"1999 separate at 5000", 1999, 6, 1, 0, 0, 5000, 4283 - S(0.132f) * 170},
      {"1994 head of household above 25000", 1994, 4, 1, 1, 0, 25001, 3070 - S(0.12f)},
      // 1977: 15% (at most 2000) plus the increment per dependent, 800 below
      // 5000, or the low-income table, whichever is larger: s077 at 3250
      // (bound 3300), no dependents, 2500 against 487.5 + 800.
      {"1977 single low-income table", 1977, 1, 1, 0, 0, 3250, 2500},
      // Above the last bound the table holds -3000: 0.15f x 9000 plus the
      // increment 400 (threshold 9000 of dept77).
      {"1977 single above the table", 1977, 1, 1, 0, 0, 9000, S(0.15f) * 9000 + 400},
      // Eight dependents: the row of six (bound 7000: 4900) plus two
      // increments, interpolated halfway between 700 and 600: 4900 + 1300.
      {"1977 beyond the last row", 1977, 1, 1, 8, 0, 6500, 6200},
      // m279 (both aged 65), three dependents, 7250: bound 7300, row of one
      // dependent 6100, two more at 600 x 0.75 + 500 x 0.25 = 575 each.
      {"1980 joint both aged", 1980, 2, 2, 3, 2, 7250, 7250},
      // 1979-1985 without a table (single with both aged): 0.
      {"1984 no table", 1984, 1, 1, 0, 2, 7250, 0},
      // Joint 2000-2015: 0 from 80148c; a cent below, 12638c - 0.19775f x
      // (63648c - 0.01), about 51.6c.
      {"2010 joint at the end", 2010, 2, 2, 0, 0, 80148 * c10, 0},
      {"2010 joint a cent below", 2010, 2, 2, 0, 0, 80148 * c10 - 0.01,
       12638 * c10 - S(0.19775f) * (80148 * c10 - 0.01 - 16500 * c10)},
      // Head of household 2000-2015: 9300c less 22.515f% of the income above
      // 10500c until it meets the single deduction (near 30471c), then that:
      // at 20000c 9300c - 0.22515f x 9500c (about 7161c, the single 6060c);
      // at 30500c 7200c - 0.12f x 20000c (4800c, its own slope 4797c).
      {"2005 head of household on its slope", 2005, 4, 1, 1, 0, 20000 * c05,
       9300 * c05 - S(0.22515f) * (20000 * c05 - 10500 * c05)},
      {"2005 head of household at the single deduction", 2005, 4, 1, 1, 0, 30500 * c05,
       7200 * c05 - S(0.12f) * (30500 * c05 - 10500 * c05)},
      {"2016 joint below 21360", 2016, 2, 2, 0, 0, 21359, 19010},
      {"2016 separate at 10140", 2016, 6, 1, 0, 0, 10140, 9030},
      // 2021 head of household above 43237c follows the single line.
      {"2021 head of household", 2021, 4, 1, 1, 0, 50000,
       10270 * c21 - S(0.12f) * (50000 - 14800 * c21)},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp, c.depx);
    u.data[U::nold] = c.nold;
    wi(run, u, c.law);
    EXPECT_DOUBLE_EQ(run.calc.stded, c.stded) << c.name;
  }
}

// A dependent filer: the deduction is at most the federal limit of the year,
// max(earned income + 250, 800) in 2005 (re-derived: it was max(earned
// income + 350, 1050) in every year), and there are no exemptions, aged or
// not. 2005 single, 5000, earned income 500: 7200c against max(750, 800) =
// 800; taxable 4200 at 4.6%.
TEST(Wisconsin, DependentFiler) {
  vorpel::Run run;
  Unit u(1, 5000, 0);
  u.data[U::depfiler] = 1;
  u.data[U::nold] = 1;
  u.comnew[F::earny] = 500;
  const double tax = wi(run, u, 2005);
  EXPECT_DOUBLE_EQ(run.calc.stded, 800);
  EXPECT_EQ(run.calc.exemp, 0);
  EXPECT_NEAR(tax, 4200 * 0.046, 1e-9);
  // Not a dependent filer: 250 for the aged taxpayer and 700 for him.
  u.data[U::depfiler] = 0;
  u.data[U::txp] = 1;
  wi(run, u, 2005);
  EXPECT_DOUBLE_EQ(run.calc.exemp, 950);
}

// ----------------------------------------------------------------- income

struct AgiCase {
  const char* name;
  int law, mstat;
  double txp, agi, fullcg, capgn, capded, stcg, ltcg, ui, untax, ssagi, gssi;
  double expected;
};

TEST(Wisconsin, AdjustedGrossIncome) {
  const std::vector<AgiCase> cases = {
      // Net gain, long-term 8000: 30% excluded from 2009.
      {"2010 gain exclusion", 2010, 1, 1, 40000, 10000, 10000, 0, 2000, 8000, 0, 0, 0, 0,
       40000 - 0.3 * 8000},
      // A long-term loss beside a larger short-term gain: nothing to exclude
      // (the smaller of the net gain and the long-term amount is negative).
      {"2010 long-term loss in a net gain", 2010, 1, 1, 40000, 3000, 3000, 0, 5000, -2000, 0, 0,
       0, 0, 40000},
      // The federal 3000 loss replaced by 500: 30000 + 3000 - 500.
      {"2000 loss limited to 500", 2000, 1, 1, 30000, -10000, -3000, 0, -10000, 0, 0, 0, 0, 0,
       32500},
      // Income so far 300: only 300 of the loss allowed.
      {"2000 loss limited to the income", 2000, 1, 1, 300, -10000, -3000, 0, -10000, 0, 0, 0, 0,
       0, 3000},
      // Negative income so far: no loss allowed.
      {"2000 loss with negative income", 2000, 1, 1, -1000, -10000, -3000, 0, -10000, 0, 0, 0,
       0, 0, 2000},
      // Federal gain deduction added back: whole, two thirds, one third.
      {"1981 gain deduction", 1981, 1, 1, 20000, 10000, 4000, 6000, 0, 10000, 0, 0, 0, 0, 26000},
      {"1982 gain deduction", 1982, 1, 1, 20000, 10000, 4000, 6000, 0, 10000, 0, 0, 0, 0, 24000},
      {"1983 gain deduction", 1983, 1, 1, 20000, 10000, 4000, 6000, 0, 10000, 0, 0, 0, 0, 22000},
      // 1977 long-term loss 1500: loss max(-1000, -1500) = -1000, less half
      // of -1500: -250.
      {"1977 small loss", 1977, 1, 1, 20000, -1500, -750, 0, 0, -1500, 0, 0, 0, 0, 19750},
      // A loss of 2000 per taxpayer or more: nothing.
      {"1977 large loss", 1977, 1, 1, 20000, -2500, -1000, 0, 0, -2500, 0, 0, 0, 0, 20000},
      // Unemployment compensation 10000 at 30000, base 12000: taxable
      // min(10000, 9000).
      {"2019 unemployment compensation", 2019, 1, 1, 30000, 0, 0, 0, 0, 0, 10000, 10000, 0, 0,
       29000},
      // 2021 joint, base 18000: taxable min(10000, 6000); the rule of other
      // years does not apply as well.
      {"2021 unemployment compensation", 2021, 2, 2, 30000, 0, 0, 0, 0, 0, 10000, 10000, 0, 0,
       26000},
      // 2020: the federal exclusion (federal income held 0 of the 10000)
      // comes back, then the rule of other years: 30000 - 10000 + min(10000,
      // 9000). 2009: federal income held 7600 of it: the same.
      {"2020 unemployment compensation", 2020, 1, 1, 20000, 0, 0, 0, 0, 0, 10000, 0, 0, 0,
       29000},
      {"2009 unemployment compensation", 2009, 1, 1, 27600, 0, 0, 0, 0, 0, 10000, 7600, 0, 0,
       29000},
      // Benefits 10000, 8000 taxable federally: 1990 only 5000, half the
      // benefits, stay taxable. 2000 by the rule of 1992: half of the smaller
      // of 10000 and 32000 + 5000 - 25000: 5000.
      {"1990 social security", 1990, 1, 1, 40000, 0, 0, 0, 0, 0, 0, 0, 8000, 10000, 37000},
      {"2000 social security", 2000, 1, 1, 40000, 0, 0, 0, 0, 0, 0, 0, 8000, 10000, 37000},
      // Benefits 24000, 11300 taxable federally (below half the benefits):
      // by the rule of 1992 half of min(24000, 30000 + 12000 - 25000) = 8500.
      {"2000 social security by the rule of 1992", 2000, 1, 1, 41300, 0, 0, 0, 0, 0, 0, 0,
       11300, 24000, 38500},
      // Joint, base 32000: half of min(24000, 42000 - 32000) = 5000.
      {"2007 joint by the rule of 1992", 2007, 2, 2, 41300, 0, 0, 0, 0, 0, 0, 0, 11300, 24000,
       35000},
      {"2010 social security", 2010, 1, 1, 40000, 0, 0, 0, 0, 0, 0, 0, 8000, 10000, 32000},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp);
    u.comnew[F::fullcg] = c.fullcg;
    u.comnew[F::capgn] = c.capgn;
    u.comnew[F::capded] = c.capded;
    u.data[U::stcg] = c.stcg;
    u.data[U::ltcg] = c.ltcg;
    u.data[U::ui] = c.ui;
    u.comnew[F::untax] = c.untax;
    u.comnew[F::ssagi] = c.ssagi;
    u.data[U::gssi] = c.gssi;
    wi(run, u, c.law);
    EXPECT_DOUBLE_EQ(run.calc.agi, c.expected) << c.name;
  }
}

TEST(Wisconsin, TuitionAndChildCareSubtractions) {
  vorpel::Run run;
  // 2005, 3000 of tuition, income 5000 above the start 50000: half of it
  // phased out over 10000. A unit without a taxpayer counted phases out over
  // the width of one taxpayer (no division by zero).
  for (double txp : {1.0, 0.0}) {
    Unit u(1, 55000, txp);
    u.data[U::nstudent] = 1;
    u.data[U::hopecred] = 3000;
    wi(run, u, 2005);
    EXPECT_DOUBLE_EQ(run.calc.agi, 55000 - 1500) << txp;
  }
  // 2013 joint, two students at 6943: start 80000 x 1.017 = 81360, width
  // 2 x 10170; 10170 above the start takes half of 13886 away.
  Unit j(2, 91530, 2);
  j.data[U::nstudent] = 2;
  j.data[U::lifeexp] = 20000;
  wi(run, j, 2013);
  EXPECT_NEAR(run.calc.agi, 91530 - 6943, 1e-9);
  // 2014 joint, child care 10000 for one child under 13 (of three
  // dependents): 3000, limited to the lower wages, 2000.
  Unit k(2, 52000, 2, 3);
  k.comnew[F::chcr] = 480;
  k.data[U::dep13] = 1;
  k.data[U::childcare] = 10000;
  k.data[U::pwages] = 50000;
  k.data[U::swages] = 2000;
  wi(run, k, 2014);
  EXPECT_DOUBLE_EQ(run.calc.agi, 50000);
  // No federal credit: no subtraction.
  k.comnew[F::chcr] = 0;
  wi(run, k, 2014);
  EXPECT_DOUBLE_EQ(run.calc.agi, 52000);
  // 2015 single, one child, child care 3000, pensions and 10 of wages: no
  // more than the earned income 10 is subtracted (not the 3000 of one
  // child); with earnings of 5000 the 3000.
  Unit s(1, 20010, 1, 1);
  s.comnew[F::chcr] = 3.5;
  s.comnew[F::earny] = 10;
  s.data[U::childcare] = 3000;
  wi(run, s, 2015);
  EXPECT_DOUBLE_EQ(run.calc.agi, 20000);
  s.comnew[F::earny] = 5000;
  wi(run, s, 2015);
  EXPECT_DOUBLE_EQ(run.calc.agi, 17010);
}

// ------------------------------------------------------------- schedules

struct TaxCase {
  const char* name;
  int law, mstat;
  double txp, depx, agi, pwages, swages, hy;
  double tax, rt;
};

TEST(Wisconsin, Schedules) {
  const double a = 1.019;
  const std::vector<TaxCase> cases = {
      // Deduction 0.15f x 10000 (the table's -3000 above 8667); taxable
      // 8499.99994: 403 through 8000, the rest at 8.2%; exemption credit 20
      // and school property tax credit 40.
      {"1978 single", 1978, 1, 1, 0, 10000, 0, 0, 10000,
       403 + (10000 - S(0.15f) * 10000 - 8000) * 0.082 - 60, 0.082},
      // s079 above 9000: 2300; 7700 taxed 102 + 156 + 119 = 377, less
      // 0.16f x 377, less the exemption credit 20.
      {"1979 single", 1979, 1, 1, 0, 10000, 0, 0, 10000, 377 - S(0.16f) * 377 - 20, 0.07},
      // m079 above 12000: 3400; taxable 26600, split on the 1982 tops (x 1.3):
      // 2 x (132.6 + 202.8 + 273 + 1600 x 8.2%) = 1479.2; credits 2 x 20.
      {"1982 joint split", 1982, 2, 2, 0, 30000, 15000, 15000, 30000, 1479.2 - 40, 0.082},
      {"1983 joint times 1.1", 1983, 2, 2, 0, 30000, 15000, 15000, 30000,
       S(1.1f) * 1479.2 - 40, 0.082},
      // Separate: 3367 - 0.11f x 14500; on tabp86 250 + 330 + 7.5% above
      // 10000.
      {"1986 separate", 1986, 6, 1, 0, 20000, 0, 0, 0,
       580 + (20000 - (3367 - S(0.11f) * 14500) - 10000) * 0.075, 0.075},
      // Head of household: the single deduction 5170 - 0.12f x 12500 and
      // tabs86 375 + 495 + 7.5% above 15000, less 50 per dependent.
      {"1986 head of household", 1986, 4, 1, 1, 20000, 0, 0, 0,
       870 + (20000 - (5170 - S(0.12f) * 12500) - 15000) * 0.075 - 50, 0.075},
      // Code 5 has no schedule in 2000-2004.
      {"2002 code 5", 2002, 5, 2, 0, 60000, 0, 0, 0, 0, 0},
      // Separate 2013 (deduction 0 above 45528): 60000 - 700 = 59300, half
      // the joint tax on 118600: (630.52 + 836.288 + 89950 x 6.27%) / 2.
      {"2013 separate", 2013, 6, 1, 0, 60000, 0, 0, 0, 3553.3365, 0.0627},
      // 2016 joint, both tables indexed by 1.019: 150000 - 1400 = 148600;
      // 1.019 x (581.6 + 849.72) + (148600 - 29642.71) x 6.27%.
      {"2016 joint indexed", 2016, 2, 2, 0, 150000, 0, 0, 0,
       a * (14540 * 0.04 + 14550 * 0.0584) + (148600 - 29090 * a) * 0.0627, 0.0627},
      {"2016 single indexed", 2016, 1, 1, 0, 150000, 0, 0, 0,
       a * (10910 * 0.04 + 10910 * 0.0584) + (149300 - 21820 * a) * 0.0627, 0.0627},
      // 2010 joint on the 2009 joint table, the single tops times four
      // thirds rounded down to ten dollars (13620, 27250, 204370): 13620 x
      // 4.6% + 13630 x 6.15% + (118600 - 27250) x 6.5% = 626.52 + 838.245 +
      // 5937.75 = 7402.515.
      {"2010 joint", 2010, 2, 2, 0, 120000, 0, 0, 0, 7402.515, 0.065},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp, c.depx);
    u.data[U::pwages] = c.pwages;
    u.data[U::swages] = c.swages;
    u.data[U::wages] = c.pwages + c.swages;
    u.data[U::hy] = c.hy;
    const double tax = wi(run, u, c.law);
    EXPECT_NEAR(tax, c.tax, 1e-8) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.rt, c.rt) << c.name;
  }
}

// ----------------------------------------------------------------- credits

struct CreditCase {
  const char* name;
  int law, mstat;
  double txp, nold, agi, hy, rent, proptax, mortgage, ided;
  double xitded, credit;
};

TEST(Wisconsin, NonrefundableCredits) {
  const double stded99 = 5280 - S(0.12f) * 22500;
  const double stded98 = 5170 - S(0.12f) * 22500;
  const std::vector<CreditCase> cases = {
      // Itemized 8000.70 (the interest to the cent): 5% of the excess over
      // the standard deduction; in 1999 none on the standard-deduction pass.
      {"1999 itemized pass", 1999, 1, 1, 0, 30000, 30000, 0, 0, 8000.7, -1, 8000.7,
       S(0.05f) * (8000.7 - stded99)},
      {"1999 standard pass", 1999, 1, 1, 0, 30000, 30000, 0, 0, 8000.7, -2, 0, 0},
      {"1998 standard pass", 1998, 1, 1, 0, 30000, 30000, 0, 0, 8000.7, -2, 8000.7,
       S(0.05f) * (8000.7 - stded98)},
      // 1978: 40 without property tax, else 10% of it between 40 and 100;
      // exemption credit 20.
      {"1978 no property tax", 1978, 1, 1, 0, 0, 30000, 0, 0, 0, -1, 0, 60},
      {"1978 property tax 600", 1978, 1, 1, 0, 0, 30000, 0, 600, 0, -1, 0, 20 + S(0.1f) * 600},
      {"1978 property tax 1500", 1978, 1, 1, 0, 0, 30000, 0, 1500, 0, -1, 0, 120},
      // A unit that paid rent as well keeps the homeowner's amount (it got
      // the renter's 40).
      {"1978 renter", 1978, 1, 1, 0, 0, 30000, 5000, 0, 0, -1, 0, 60},
      {"1978 rent and property tax 1500", 1978, 1, 1, 0, 0, 30000, 5000, 1500, 0, -1, 0, 120},
      // 1998 renter: 2.8f% of 6000; 1999 nothing at all.
      {"1998 renter", 1998, 1, 1, 0, 0, 30000, 6000, 0, 0, -1, 0, 6000 * S(2.8f) / 100},
      // A unit paying both rent and property tax adds the renter's and the
      // homeowner's credits, within the cap: 168 + 1.4 tenths of 500 = 70,
      // 238 below 350 (before, a unit paying both got nothing); 2010 rent
      // 8000 at 2.4f% = 192 and 1.22 tenths of 2000 = 244 make 436, held
      // to 300.
      {"1998 rent and property tax", 1998, 1, 1, 0, 0, 30000, 6000, 500, 0, -1, 0,
       6000 * S(2.8f) / 100 + 500 * 1.4 / 10},
      {"2010 rent and property tax at the cap", 2010, 1, 1, 0, 0, 30000, 8000, 2000, 0, -1, 0,
       300},
      {"1999 renter", 1999, 1, 1, 0, 0, 30000, 6000, 0, 0, -1, 0, 0},
      {"1999 homeowner", 1999, 1, 1, 0, 0, 30000, 0, 3000, 0, -1, 0, 0},
      // Property tax 3000: 1.22 tenths, at most 300 (150 separate).
      {"2010 homeowner", 2010, 1, 1, 0, 0, 30000, 0, 3000, 0, -1, 0, 300},
      {"2010 separate homeowner", 2010, 6, 1, 0, 0, 30000, 0, 3000, 0, -1, 0, 150},
      // (Household income above the homestead credit's limit throughout.)
      // Aged credit 1997-1999: 25, phased out at 2.5 cents per dollar of
      // household income over 30000 (40000 joint, per aged person).
      {"1998 aged single", 1998, 1, 1, 1, 0, 30400, 0, 0, 0, -1, 0, 25 - S(0.025f) * 400},
      {"1998 aged couple", 1998, 2, 2, 2, 0, 40500, 0, 0, 0, -1, 0, 50 - S(0.025f) * 500},
      {"1998 aged couple above", 1998, 2, 2, 2, 0, 41001, 0, 0, 0, -1, 0, 0},
      {"1998 aged separate", 1998, 6, 1, 1, 0, 20000, 0, 0, 0, -1, 0, 25},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp);
    u.data[U::nold] = c.nold;
    u.data[U::hy] = c.hy;
    u.data[U::rentpaid] = c.rent;
    u.data[U::proptax] = c.proptax;
    u.data[U::mortgage] = c.mortgage;
    u.data[U::ided] = c.ided;
    wi(run, u, c.law);
    EXPECT_DOUBLE_EQ(run.calc.xitded, c.xitded) << c.name;
    EXPECT_NEAR(run.calc.credit, c.credit, 1e-9) << c.name;
  }
}

struct WorkCase {
  const char* name;
  int mstat;
  double txp, agi, depfiler;
  double tax;
};

// 1998: the whole tax up to 9000 per taxpayer, phasing out over the next
// 1000 of income.
TEST(Wisconsin, WorkingFamiliesCredit) {
  // Single 9500: deduction 5170 - 0.12f x 2000, taxable below 7500 at 4.77%.
  const double single = (9500 - (5170 - S(0.12f) * 2000)) * 0.0477;
  // Joint 18500: 8851 - 0.1978f x 8500; 477 + 6.37% above 10000.
  const double joint = 477 + (18500 - (8851 - S(0.1978f) * 8500) - 10000) * 0.0637;
  const std::vector<WorkCase> cases = {
      // 100 x (10 - 0.001f x 9500) = about 50% of the tax.
      {"single 9500", 1, 1, 9500, 0, single - single * (10 - S(0.001f) * 9500)},
      {"single 9000", 1, 1, 9000, 0, 0},
      {"joint 18500", 2, 2, 18500, 0, joint - joint * (19 - S(0.001f) * 18500)},
      {"joint 18000", 2, 2, 18000, 0, 0},
      // A dependent filer without earnings: deduction the federal floor of
      // 1998, 700 (re-derived: it was 1050); 357.75 + 1300 x 6.37%, no
      // credit.
      {"dependent filer", 1, 0, 9500, 1, 357.75 + 1300 * 0.0637},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp);
    u.data[U::depfiler] = c.depfiler;
    EXPECT_NEAR(wi(run, u, 1998), c.tax, 1e-9) << c.name;
  }
}

struct EicCase {
  const char* name;
  int law, mstat;
  double depx, dep18, fedeic, earny, agi, depfiler;
  double earncr;
};

// The share by the qualifying children of the federal credit (dep18), not
// by all dependents.
TEST(Wisconsin, EarnedIncomeCredit) {
  const std::vector<EicCase> cases = {
      {"1985 share", 1985, 4, 1, 1, 500, 0, 0, 0, S(0.3f) * 500},
      {"1988 none", 1988, 4, 1, 1, 500, 0, 0, 0, 0},
      {"1990 one child", 1990, 4, 1, 1, 500, 0, 0, 0, S(0.05f) * 500},
      {"1995 two children", 1995, 4, 2, 2, 2000, 0, 0, 0, S(0.16f) * 2000},
      {"2015 four children", 2015, 2, 4, 4, 5000, 0, 0, 0, S(0.34f) * 5000},
      {"2015 no children", 2015, 1, 0, 0, 500, 0, 0, 0, 0},
      // Two children and an adult dependent: the share of two; an adult
      // dependent alone: none.
      {"2019 two children and an adult", 2019, 4, 3, 2, 5000, 0, 0, 0, S(0.11f) * 5000},
      {"2019 an adult dependent", 2019, 4, 1, 0, 500, 0, 0, 0, 0},
      // 1994: own credit, 1.2f% of 10000 = 120, capped at 92.
      {"1994 one child capped", 1994, 4, 1, 1, 0, 10000, 0, 0, 92},
      // 18.8f% of 15000 capped at 1496, less 0.134f x (15000 - 12570).
      {"1994 three children reduced", 1994, 2, 3, 3, 0, 15000, 14000, 0,
       1496 - S(0.134f) * 2430},
      {"1994 separate", 1994, 6, 1, 1, 0, 10000, 0, 0, 0},
      {"1994 dependent filer", 1994, 4, 1, 1, 0, 10000, 0, 1, 0},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.mstat == 2 ? 2 : 1, c.depx);
    u.data[U::dep18] = c.dep18;
    u.comnew[F::earncr] = c.fedeic;
    u.comnew[F::earny] = c.earny;
    u.data[U::depfiler] = c.depfiler;
    const double tax = wi(run, u, c.law);
    EXPECT_DOUBLE_EQ(run.calc.earncr, c.earncr) << c.name;
    // Without income: refundable from 1989, before that it cannot take the
    // tax below 0.
    if (c.agi == 0) {
      EXPECT_DOUBLE_EQ(tax, c.law >= 1989 ? -c.earncr : 0) << c.name;
    }
  }
}

// -------------------------------------------------- minimum taxes, married

TEST(Wisconsin, MinimumTaxAndMarriedCoupleCredit) {
  vorpel::Run run;
  // 2010 joint, 20000: deduction 12970c - 0.166f x (20000 - 14500c), c =
  // 1.292; exemptions 1400; 4.6% of the rest.
  const double c = 1.292;
  const double regular = (20000 - (12970 * c - S(0.166f) * (20000 - 14500 * c)) - 1400) * 0.046;
  Unit u(2, 20000, 2);
  u.data[U::pwages] = 20000;
  u.data[U::swages] = 20000;
  // Married couple credit 3% of the lower earnings capped at 16000.
  const double twocrd = S(0.03f) * 16000;
  EXPECT_NEAR(wi(run, u, 2010), 0, 1e-9);  // regular tax about 94 < 480
  EXPECT_NEAR(run.calc.credit, twocrd, 1e-9);
  // Minimum tax base 100000 less the exemption 45000: 6.5f% of 55000 less
  // the regular tax is added. The married couple credit then takes the tax
  // below that, and the minimum tax floor restores it.
  u.comnew[F::alminy] = 100000;
  EXPECT_NEAR(wi(run, u, 2010), S(0.065f) * 55000 - regular, 1e-8);

  // 2005 single, the minimum tax above the regular tax: its base is federal
  // AMT income with Wisconsin's additions and subtractions. Federal AGI is
  // the gains, AMT income 80000 more. The exclusion of 60% of the net
  // long-term gain comes off it: 100000 - 0.6 x 20000 = 88000, less the
  // exemption 40250 (below the phase-out start 112500).
  const auto gains = [](double stcg, double ltcg) {
    Unit g(1, stcg + ltcg);
    g.comnew[F::fullcg] = stcg + ltcg;
    g.comnew[F::capgn] = stcg + ltcg;
    g.comnew[F::alminy] = 80000 + stcg + ltcg;
    g.data[U::stcg] = stcg;
    g.data[U::ltcg] = ltcg;
    return g;
  };
  Unit g = gains(0, 20000);
  EXPECT_NEAR(wi(run, g, 2005), S(0.065f) * (88000 - 40250), 1e-8);
  // A short-term loss nets against the gain: 95000 - 0.6 x 15000; a
  // short-term gain is not excluded: 105000 - 0.6 x 20000.
  g = gains(-5000, 20000);
  EXPECT_NEAR(wi(run, g, 2005), S(0.065f) * (86000 - 40250), 1e-8);
  g = gains(5000, 20000);
  EXPECT_NEAR(wi(run, g, 2005), S(0.065f) * (93000 - 40250), 1e-8);
  // Social security: Wisconsin taxes the benefits by the rule of 1992 (to
  // 2007): of 20000, half of the smaller of 20000 and 23000 + 10000 - 25000,
  // 4000, in place of the federal 17000: 120000 - 13000 = 107000, less the
  // exemption 40250 (below the phase-out start 112500).
  Unit ss(1, 40000);
  ss.data[U::gssi] = 20000;
  ss.comnew[F::ssagi] = 17000;
  ss.comnew[F::alminy] = 120000;
  EXPECT_NEAR(wi(run, ss, 2005), S(0.065f) * (107000 - 40250), 1e-8);

  // 1982: itemized deductions above 10000 bring in the preference tax.
  // s079: 2300 < itemized 14000; taxable 1000 at 3.4%, less 20. Excess
  // itemized 14000 - 0.6f x 15000; 5% of 40000 of gain deduction plus it,
  // above 10000. The tax is the larger.
  Unit p(1, 15000);
  p.comnew[F::deducp] = 14000;
  p.comnew[F::capded] = 40000;
  p.data[U::mortgage] = 14000;
  const double pref = S(0.05f) * (40000 + (14000 - S(0.6f) * 15000) - 10000);
  EXPECT_NEAR(wi(run, p, 1982), pref, 1e-8);
  EXPECT_DOUBLE_EQ(run.calc.taxinc, 1000);
  // Itemized deductions of 10000 or less: no preference tax. Taxable 5000
  // on the 1982 tops (3900 at 3.4%, then 5.2%), less 20.
  p.comnew[F::deducp] = 10000;
  p.data[U::mortgage] = 10000;
  EXPECT_NEAR(wi(run, p, 1982), 3900 * 0.034 + 1100 * 0.052 - 20, 1e-9);

  // 1986: 55% of the federal alternative minimum tax, as a floor.
  Unit m(1, 0);
  m.comnew[F::almtax] = 1000;
  EXPECT_DOUBLE_EQ(wi(run, m, 1986), S(0.55f) * 1000);
  // 1984 on: a third of the federal tax on IRA distributions added.
  m.data[U::irapen] = 300;
  EXPECT_DOUBLE_EQ(wi(run, m, 1986), S(0.55f) * 1000 + S(0.33f) * 300);
}

struct AmtCase {
  const char* name;
  int mstat;
  double txp, ui;
  double tax;
};

// 2017, the alternative minimum tax alone (no income of the regular tax):
// federal minimum taxable income 300000, the exemption reduced by a quarter
// of the base above the start of its phase-out (halved for a separate
// return), 6.5f% of the rest.
TEST(Wisconsin, MinimumTaxExemptionPhaseOut) {
  const double r = S(0.065f);
  const std::vector<AmtCase> cases = {
      // 84500 - 0.25 x (300000 - 160900) = 49725; 300000 - 49725 = 250275.
      {"joint", 2, 2, 0, r * 250275},
      // 84500 - 0.25 x (300000 - 80450) = 29612.5; base 270387.5.
      {"separate", 6, 1, 0, r * 270387.5},
      // Unemployment compensation 10000 out of the base (none taxable at
      // income 0): 290000; 54300 - 0.25 x (290000 - 120700) = 11975; base
      // 278025.
      {"single with unemployment compensation", 1, 1, 10000, r * 278025},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, 0, c.txp);
    u.comnew[F::alminy] = 300000;
    u.data[U::ui] = c.ui;
    EXPECT_NEAR(wi(run, u, 2017), c.tax, 1e-8) << c.name;
  }
}

// --------------------------------------------------------- homestead credit

struct HomeCase {
  const char* name;
  int law;
  double hy, depx, rent, proptax;
  double pcred;
};

TEST(Wisconsin, HomesteadCredit) {
  const std::vector<HomeCase> cases = {
      // 1460 allowed, reduced by 0.0878459f x 940 (82.58): 80% of 1377.42.
      {"2010 homeowner", 2010, 9000, 0, 0, 2000, S(0.8f) * (1460 - S(0.0878459f) * 940)},
      // An excess of 10 or less: 110% of it.
      {"2010 small excess", 2010, 8100, 0, 0, 12, S(1.1f) * (12 - S(0.0878459f) * 40)},
      // 500 per dependent off income (15000); a quarter of rent 6000 counts,
      // capped at 1460.
      {"2010 renter with dependents", 2010, 16000, 2, 6000, 0,
       S(0.8f) * (1460 - S(0.0878459f) * 6940)},
      {"2010 above the limit", 2010, 24681, 0, 0, 2000, 0},
      // 1985: household income itself (no per-dependent amount).
      {"1985 renter", 1985, 10000, 2, 4000, 0, S(0.8f) * (1000 - S(0.13167f) * 2600)},
      // 1983: a fifth of rent, no reduction at the start 7000.
      {"1983 renter", 1983, 7000, 0, 5000, 0, S(0.8f) * 1000},
      // 1978: two thirds of an excess of 15 or less.
      {"1978 small excess", 1978, 4000, 0, 0, 12, S(0.667f) * 12},
      // 1989: 250 per dependent: 18250 - 500 = 17750, within 18000.
      {"1989 dependents", 1989, 18250, 2, 0, 1350, S(0.8f) * (1350 - S(0.135f) * 9750)},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(1, 0, 1, c.depx);
    u.data[U::hy] = c.hy;
    u.data[U::rentpaid] = c.rent;
    u.data[U::proptax] = c.proptax;
    const double tax = wi(run, u, c.law);
    EXPECT_DOUBLE_EQ(run.calc.pcred, c.pcred) << c.name;
    // Without income no other tax: refundable.
    EXPECT_DOUBLE_EQ(tax, -c.pcred) << c.name;
  }
}

// Through the whole program: single 2019, wages 50000 (federal standard
// deduction). Deduction 10270c - 0.12f x (50000 - 14800c), c = 1.058:
// 6744.67; exemption 700; taxable 42555.33: 453.936 + 592.704 +
// 19035.33 x 6.27% = 2240.155. No credits (household income above the
// homestead limit).
TEST(Wisconsin, EndToEnd2019) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 50 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "2240.16");
}

// Unemployment compensation of 2009 and 2020, the head of household's
// deduction, the earned income credit by qualifying children, social security
// benefits by the rule of 1992 and the exclusion of 60 percent of long-term
// gains, through the whole program (every income holds the mapping's 0.001 of
// dividends).
TEST(Wisconsin, ThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages pensions gssi pui sui ui ltcg",
      {
          // 2020 single, wages 20000, unemployment 15000 (10200 excluded
          // federally, back in): taxable min(15000, (35000 - 12000) / 2) =
          // 11500, income 31500. Deduction 10270c - 0.12 x (31500 - 14800c),
          // c = 1.077: 9193.54; exemption 700; taxable 21606.46: 423.738 +
          // 9636.46 x 4.65% = 871.83.
          {"2020 unemployment", "2020 50 1 40 0 0 0 0 0 20000 0 0 15000 0 15000 0", "871.83"},
          // 2009, the same (2400 excluded federally, back in once): income
          // 31500; deduction 7200c - 0.12 x (31500 - 10500c), c = 1.311:
          // 7311.06; taxable 23488.94: 470.12 + 628.53 + 3048.94 x 6.5% =
          // 1296.83.
          {"2009 unemployment", "2009 50 1 40 0 0 0 0 0 20000 0 0 15000 0 15000 0", "1296.83"},
          // 2009 couple, wages 40000, unemployment 6000 and 14000: taxable
          // min(20000, (60000 - 18000) / 2); income 60000. Deduction 12638c -
          // 0.19775 x (60000 - 16500c) = 8981.05; exemptions 1400; taxable
          // 49618.95: 626.52 + 838.245 + 22368.95 x 6.5% = 2918.75.
          {"2009 couple unemployment", "2009 50 2 40 40 0 0 0 0 40000 0 0 6000 14000 20000 0",
           "2918.75"},
          // Head of household, one child: 2010, wages 60000: the single
          // deduction 7200c - 0.12 x (60000 - 10500c), c = 1.292: 3730.32
          // (its own 9300c - 0.22515 x 46434 is less); exemptions 1400;
          // taxable 54869.68: 470.12 + 628.53 + 34429.68 x 6.5% = 3336.58.
          {"2010 head of household", "2010 50 1 40 0 1 1 1 1 60000 0 0 0 0 0 0", "3336.58"},
          // 2000, wages 40000: 7200 - 0.12 x 29500 = 3660 (above 9300 -
          // 0.22515 x 29500); exemptions 1200; taxable 35140: 236.5 + 147 +
          // 508 + 19140 x 6.55% = 2145.17.
          {"2000 head of household", "2000 50 1 40 0 1 1 1 1 40000 0 0 0 0 0 0", "2145.17"},
          // 2015, wages 60000, c = 1.4236: 10249.92 - 0.12 x 45052.2 =
          // 4843.66; taxable 53756.34 on tops x 1.017: 443.819 + 647.975 +
          // 31565.40 x 6.27% = 3070.95.
          {"2015 head of household", "2015 50 1 40 0 1 1 1 1 60000 0 0 0 0 0 0", "3070.95"},
          // Two children and an adult dependent, wages 20000. 2019: deduction
          // 13260c - 0.22515 x (20000 - 14800c), c = 1.058: 13051.57;
          // exemptions 2800; taxable 4148.43 x 3.86% = 160.13, less 11% of
          // the federal credit 5828 - 0.2106 x 970 = 5623.72 (618.61).
          {"2019 earned income credit", "2019 50 1 40 0 3 2 2 2 20000 0 0 0 0 0 0", "-458.48"},
          // 2010: deduction 9300c - 0.22515 x (20000 - 10500c), c = 1.292:
          // 10566.99; taxable 6633.02 x 4.6% = 305.12, less 14% of 5036 -
          // 0.2106 x 3550 = 4288.37 (600.37).
          {"2010 earned income credit", "2010 50 1 40 0 3 2 2 2 20000 0 0 0 0 0 0", "-295.25"},
          // Single 67, pensions 30000, benefits 24000: taxable benefits half
          // of min(24000, 30000 + 12000 - 25000) = 8500; income 38500. 2000:
          // deduction 7200 - 0.12 x 28000 = 3840; exemptions 600 + 200;
          // taxable 33860: 236.5 + 147 + 508 + 17860 x 6.55% = 2061.33.
          {"2000 social security", "2000 50 1 67 0 0 0 0 0 0 30000 24000 0 0 0 0", "2061.33"},
          // 2007: deduction 7200c - 0.12 x (38500 - 10500c), c = 1.22:
          // 5701.2; exemptions 700 + 250; taxable 31848.8: 44 + 368 + 106 +
          // 492 + 12848.8 x 6.5% = 1845.17.
          {"2007 social security", "2007 50 1 67 0 0 0 0 0 0 30000 24000 0 0 0 0", "1845.17"},
          // Couple, wages 60000, long-term gain 100000, 60% excluded: income
          // 100000, no standard deduction left. 1990: 490 + 655 + 80000 x
          // 6.93% = 6689.
          {"1990 long-term gain", "1990 50 2 40 40 0 0 0 0 60000 0 0 0 0 0 100000", "6689.00"},
          // 2000: exemptions 1200, taxable 98800: 236.5 + 291 + 635 + 77800
          // x 6.55% = 6258.40.
          {"2000 long-term gain", "2000 50 2 40 40 0 0 0 0 60000 0 0 0 0 0 100000", "6258.40"},
          // 2008: exemptions 1400, taxable 98600: 44 + 552 + 861 + 71600 x
          // 6.5% = 6111.
          {"2008 long-term gain", "2008 50 2 40 40 0 0 0 0 60000 0 0 0 0 0 100000", "6111.00"},
      });
}

}  // namespace
}  // namespace vorpel
