#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/run.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

// A tax unit and its federal results, built slot by slot.
struct Unit {
  TaxUnit d;
  FedResult c;
};

// Filing-status code mstat (two taxpayers when joint), wages of the primary
// taxpayer, federal AGI and earned income equal to the wages. The federal
// IRA limit is that of a worker with these wages.
Unit unit(int mstat, double wages) {
  Unit u;
  u.d[U::mstat] = mstat;
  u.d[U::txp] = mstat == 2 ? 2 : 1;
  u.d[U::pwages] = wages;
  u.d[U::wages] = wages;
  u.c[F::agi] = wages;
  u.c[F::earny] = wages;
  u.c[F::iralim] = std::min(wages, 2000.0);
  return u;
}

struct Result {
  double tax;
  StateBlock calc;
  std::string err;
};

Result ga(int law, Unit u) {
  const testing::StateCall r = testing::call_state(gatax, u.d, u.c, law);
  return {r.tax, r.calc, r.err + r.out};
}

using Prepare = std::function<void(Unit&)>;
const Prepare none = [](Unit&) {};

// ------------------------------------------------------------ tax

TEST(GaTax, SchedulesByFilingStatus) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double depx;
    double taxinc, tax, rt;
  };
  // Wages 50000; no low-income credit at that income.
  const std::vector<Case> cases = {
      // 50000 - 4600 - 2700 = 42700: 7.5 + 30 + 45 + 60 + 87.5 + 35700 x
      // 5.75% = 230 + 2052.75.
      {"2019 single", 2019, 1, 0, 42700, 2282.75, 0.0575},
      // 6% on top to 2018: 230 + 35700 x 6%.
      {"2018 single", 2018, 1, 0, 42700, 2372, 0.06},
      // Married schedule: 50000 - 4600 - (2700 + 3000) = 39700: 10 + 40 +
      // 60 + 80 + 150 + 29700 x 5.75% = 340 + 1707.75.
      {"2019 head of household", 2019, 4, 1, 39700, 2047.75, 0.0575},
      // 50000 - 6000 / 2 - 3700 = 43300; half the married tax on 86600:
      // (340 + 76600 x 5.75%) / 2 = 4744.5 / 2.
      {"2019 separate", 2019, 6, 0, 43300, 2372.25, 0.0575},
      // 50000 - 6000 - 2 x 3700 = 36600: 340 + 26600 x 5.75%.
      {"2019 joint", 2019, 2, 0, 36600, 1869.5, 0.0575},
      // 50000 - 2300 - 1500 = 46200: 230 + 39200 x 6%.
      {"1990 single", 1990, 1, 0, 46200, 2582, 0.06},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, 50000);
    u.d[U::depx] = c.depx;
    const Result r = ga(c.law, u);
    EXPECT_DOUBLE_EQ(r.calc.taxinc, c.taxinc) << c.name;
    EXPECT_DOUBLE_EQ(r.tax, c.tax) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.rt, c.rt) << c.name;
    EXPECT_EQ(r.err, "") << c.name;
  }
}

// ------------------------------------------------------------ income

TEST(GaIncome, AdjustedGrossIncome) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    Prepare set;
    double agi;
  };
  const std::vector<Case> cases = {
      {"to 1988 less the state refund", 1988, 1, [](Unit& u) { u.d[U::stref] = 300; }, 19700},
      {"1989 keeps the state refund", 1989, 1, [](Unit& u) { u.d[U::stref] = 300; }, 20000},
      {"1988 less taxable social security", 1988, 1, [](Unit& u) { u.c[F::ssagi] = 1000; },
       19000},
      {"1987 keeps taxable social security", 1987, 1, [](Unit& u) { u.c[F::ssagi] = 1000; },
       20000},
      // 2020: all unemployment compensation is taxed: 20000 + 10000 - 0.
      {"2020 unemployment excluded federally", 2020, 1, [](Unit& u) { u.d[U::ui] = 10000; },
       30000},
      {"2019 unemployment as federal", 2019, 1, [](Unit& u) { u.d[U::ui] = 10000; }, 20000},
      // 2021, not itemizing: min(300 x 1, 500) added back; joint min(600, 500).
      {"2021 cash gifts added back", 2021, 1, [](Unit& u) { u.d[U::cash] = 500; }, 20300},
      {"2021 joint cash gifts", 2021, 2, [](Unit& u) { u.d[U::cash] = 500; }, 20500},
      {"2021 itemizer keeps them", 2021, 1,
       [](Unit& u) {
         u.d[U::cash] = 500;
         u.c[F::cded] = 1;
       },
       20000},
      // 1984 joint, wages 20000, unemployment 10000: the federal return
      // taxes half above 18000, min(10000, 0.5 x 12000) = 6000, in federal
      // AGI 26000. Georgia takes it out and taxes half of the income with
      // all the compensation above 25000: min(10000, 0.5 x (26000 - 6000 +
      // 10000 - 25000)) = 2500: 26000 + 2500 - 6000.
      {"1984 unemployment by Georgia's thresholds", 1984, 2,
       [](Unit& u) {
         u.c[F::agi] = 26000;
         u.c[F::untax] = 6000;
         u.d[U::ui] = 10000;
       },
       22500},
      // 1982: dividend exclusion at most 200: 20000 - 200.
      {"1982 dividend exclusion", 1982, 1, [](Unit& u) { u.d[U::divexc] = 300; }, 19800},
      // 1985: Keogh limit min(10000, 7500, 15% x 20000) = 3000: 5000 - 3000
      // added back (0.15 single precision: 1999.9999).
      {"1985 Keogh above the limit", 1985, 1,
       [](Unit& u) {
         u.d[U::kghcont] = 10000;
         u.c[F::keogh] = 5000;
       },
       22000},
      // 1984: limit min(10000, 7500): nothing above it.
      {"1984 Keogh within the limit", 1984, 1,
       [](Unit& u) {
         u.d[U::kghcont] = 10000;
         u.c[F::keogh] = 5000;
       },
       20000},
      // IRA: contributions 2000 above Georgia's limit 2000 - 500, at most 500.
      {"1983 IRA above Georgia's limit", 1983, 1, [](Unit& u) { u.d[U::iracont] = 2000; },
       20500},
      // No earnings, no contributions: nothing is added back.
      {"1983 IRA without earnings", 1983, 1,
       [](Unit& u) {
         u.d[U::pwages] = 0;
         u.d[U::wages] = 0;
         u.c[F::earny] = 0;
         u.c[F::iralim] = 0;
       },
       20000},
      // Two-earner deduction added back.
      {"1986 two-earner deduction", 1986, 2, [](Unit& u) { u.c[F::twoded] = 600; }, 20600},
      // Aged unit with gains above 100000: min(120000 - 100000, 25000) added;
      // no retirement exclusion with earnings above 1200.
      {"1986 aged unit's large gain", 1986, 1,
       [](Unit& u) {
         u.d[U::nold] = 1;
         u.d[U::subd] = 120000;
       },
       40000},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, 20000);
    c.set(u);
    EXPECT_NEAR(ga(c.law, u).calc.agi, c.agi, 1e-3) << c.name;
  }
}

// A unit of the ages given (younger 0 for one taxpayer), no earnings, with
// pensions and interest its only income.
Prepare at_age(double older, double younger, double pensions, double interest) {
  return [=](Unit& u) {
    u.d[U::agemax] = older;
    u.d[U::agemin] = younger;
    u.d[U::pwages] = 0;
    u.d[U::wages] = 0;
    u.d[U::pensions] = pensions;
    u.d[U::intrec] = interest;
    u.c[F::earny] = 0;
    u.c[F::agi] = pensions + interest;
  };
}

// A couple of 66 and the younger age given: pensions 40000, a rental loss
// of 30000, the older spouse's wages 20000.
Prepare couple_with_loss(double younger) {
  return [=](Unit& u) {
    at_age(66, younger, 40000, 0)(u);
    u.d[U::pwages] = 20000;
    u.d[U::wages] = 20000;
    u.c[F::schede] = -30000;
    u.c[F::agi] = 30000;
  };
}

TEST(GaIncome, RetirementExclusion) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double nold;
    Prepare set;
    double agi;  // Georgia AGI after the exclusion
  };
  const std::vector<Case> cases = {
      // One aged spouse, the taxpayer who earns: retirement income 70000 and
      // his own earnings up to 4000, capped at 65000: 100000 - 65000.
      {"joint, one aged", 2019, 2, 1,
       [](Unit& u) {
         u.d[U::pwages] = 30000;
         u.d[U::wages] = 30000;
         u.d[U::pensions] = 70000;
         u.c[F::agi] = 100000;
       },
       35000},
      // Two aged: min(65000, 35000 + 0) + min(65000, 35000 + 4000) = 74000.
      {"joint, two aged", 2019, 2, 2,
       [](Unit& u) {
         u.d[U::pwages] = 30000;
         u.d[U::wages] = 30000;
         u.d[U::pensions] = 70000;
         u.c[F::agi] = 100000;
       },
       26000},
      // From 2018 business income counts as earnings: hearn 3000, wearn 1000;
      // min(65000, 1000 + 10000) + 3000 = 14000.
      {"joint, business income as earnings", 2019, 2, 1,
       [](Unit& u) {
         u.d[U::pwages] = 0;
         u.d[U::wages] = 0;
         u.d[U::pbusinc] = 3000;
         u.d[U::pprofinc] = 1000;
         u.d[U::pensions] = 10000;
         u.c[F::agi] = 20000;
       },
       6000},
      // Gain 4000 with one aged spouse: half of it: min(65000, 0 + 2000) + 0.
      {"joint, one aged, gain halved", 2019, 2, 1,
       [](Unit& u) {
         u.d[U::pwages] = 0;
         u.d[U::wages] = 0;
         u.c[F::capgn] = 4000;
         u.c[F::agi] = 4000;
       },
       2000},
      // One taxpayer: min(65000, min(10000, 4000) + 70000) = 65000.
      {"single aged, capped", 2019, 1, 1,
       [](Unit& u) {
         u.d[U::pwages] = 10000;
         u.d[U::pensions] = 70000;
         u.c[F::earny] = 10000;
         u.c[F::agi] = 80000;
       },
       15000},
      // A loss counts half: 10000 - 1500 = 8500, more than AGI 7000.
      {"single aged, capital loss", 2019, 1, 1,
       [](Unit& u) {
         u.d[U::pensions] = 10000;
         u.c[F::capgn] = -3000;
         u.c[F::earny] = 0;
         u.c[F::agi] = 7000;
       },
       -1500},
      // Retirement income that is a net loss excludes nothing (interest 1000
      // and half the loss of 3000: -500), and adds nothing.
      {"single aged, net loss", 2019, 1, 1,
       [](Unit& u) {
         u.d[U::pwages] = 0;
         u.d[U::wages] = 0;
         u.d[U::intrec] = 1000;
         u.c[F::capgn] = -3000;
         u.c[F::earny] = 0;
         u.c[F::agi] = -2000;
       },
       -2000},
      // The aged spouse's share of a loss of 4000, a quarter: -1000.
      {"joint, one aged, net loss", 2019, 2, 1,
       [](Unit& u) {
         u.d[U::pwages] = 0;
         u.d[U::wages] = 0;
         u.c[F::capgn] = -4000;
         u.c[F::earny] = 0;
         u.c[F::agi] = -4000;
       },
       -4000},
      // Aged dependent filer (txp 0) on the one-taxpayer branch: earnings
      // 3000 + interest 2000 + pensions 5000 = 10000 (the two-taxpayer branch
      // would give 0.5 x 2000 + 5000 + 3000 = 9000).
      {"aged dependent filer", 2019, 1, 1,
       [](Unit& u) {
         u.d[U::txp] = 0;
         u.d[U::depfiler] = 1;
         u.d[U::pwages] = 3000;
         u.d[U::intrec] = 2000;
         u.d[U::pensions] = 5000;
         u.c[F::earny] = 3000;
         u.c[F::agi] = 10000;
       },
       0},
      // Blind, not aged: no recomputation from the income items; the
      // exclusion is min(20000, 65000 x 1) (the recomputation would give
      // min(20000, 4000) + 0 = 4000).
      {"2019 blind, not aged", 2019, 1, 0, [](Unit& u) { u.d[U::blnd] = 1; }, 0},
      // 1986 to 1988: earnings above 1200 per taxpayer lose the exclusion.
      {"1987 earnings 1201", 1987, 1, 1, [](Unit& u) { u.c[F::earny] = 1201; }, 20000},
      // min(20000, 4000 x 1).
      {"1987 earnings 1200", 1987, 1, 1, [](Unit& u) { u.c[F::earny] = 1200; }, 16000},
      // 1985: min(20000, 2000 x 2), no earnings test.
      {"1985 two aged", 1985, 2, 2, none, 16000},
      {"1981 none", 1981, 1, 1, none, 20000},
      // From 62: 2021, age 63, pensions 30000 and interest 5000: all 35000
      // excluded (the limit of 62 to 64); pensions 40000: 45000 - 35000.
      {"2021 age 63", 2021, 1, 0, at_age(63, 0, 30000, 5000), 0},
      {"2021 age 63, limit 35000", 2021, 1, 0, at_age(63, 0, 40000, 5000), 10000},
      // 65: 65000; 61: none.
      {"2021 age 65", 2021, 1, 1, at_age(65, 0, 40000, 5000), 0},
      {"2021 age 61", 2021, 1, 0, at_age(61, 0, 40000, 5000), 45000},
      // Before 2012 one limit from 62: 2010 35000, 1995 12000.
      {"2010 age 62", 2010, 1, 0, at_age(62, 0, 40000, 0), 5000},
      {"1995 age 63", 1995, 1, 0, at_age(63, 0, 20000, 0), 8000},
      // 1982 to 1988: min(20000, 2000 x 1).
      {"1985 age 63", 1985, 1, 0, at_age(63, 0, 20000, 0), 18000},
      // A couple of 66 and 63, pensions 100000, the older's wages 30000:
      // half the retirement income each; the younger's limit 35000 with his
      // earnings 0: min(35000, 50000) = 35000; the older's 65000 with 4000 of
      // his own: min(65000, 54000). 130000 - 89000.
      {"2019 joint, 66 and 63", 2019, 2, 1,
       [](Unit& u) {
         at_age(66, 63, 100000, 0)(u);
         u.d[U::pwages] = 30000;
         u.d[U::wages] = 30000;
         u.c[F::agi] = 130000;
       },
       41000},
      // 2004, 66 and 61: pensions 40000, a rental loss 30000, the older's
      // wages 20000. The older's alone: the pensions and half the loss with
      // his own earnings up to 4000, min(15000, 25000 + 4000) = 15000. At 62
      // half the net 10000 each, 5000 + 0 and 5000 + 4000, is less: the
      // 15000 stays. 30000 - 15000.
      {"2004 joint, 66 and 61, rental loss", 2004, 2, 1, couple_with_loss(61), 15000},
      {"2004 joint, 66 and 62, rental loss", 2004, 2, 1, couple_with_loss(62), 15000},
      // One of 62 and one of 60: the older's alone, with 4000 of his own
      // earnings: min(35000, 4000 + 20000) = 24000: 40000 - 24000.
      {"2019 joint, 62 and 60", 2019, 2, 0,
       [](Unit& u) {
         at_age(62, 60, 20000, 0)(u);
         u.d[U::pwages] = 20000;
         u.d[U::wages] = 20000;
         u.c[F::agi] = 40000;
       },
       16000},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, 20000);
    u.d[U::nold] = c.nold;
    // Ages to match: 70 for each aged taxpayer, 40 for the others.
    u.d[U::agemax] = c.nold > 0 ? 70 : 40;
    u.d[U::agemin] = c.mstat != 2 ? 0 : c.nold > 1 ? 70 : 40;
    c.set(u);
    // The taxpayer is the older spouse: the wages pwages are his.
    u.d[U::page] = u.d[U::agemax];
    u.d[U::sage] = u.d[U::agemin];
    EXPECT_DOUBLE_EQ(ga(c.law, u).calc.agi, c.agi) << c.name;
  }
}

// ------------------------------------------------------------ deductions

TEST(GaDeductions, StandardDeduction) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi, nold;
    double stded;
  };
  const std::vector<Case> cases = {
      // 15% of 10000 within 1300 to 2000 (0.15 single precision).
      {"1980 15%", 1980, 1, 10000, 0, 1500},
      {"1980 at least 1300", 1980, 1, 5000, 0, 1300},
      // Separate: 650 to 1000: 750.
      {"1980 separate", 1980, 6, 5000, 0, 750},
      {"1984 single at most 2000", 1984, 1, 20000, 0, 2000},
      // Joint 18%, 1700 to 3000.
      {"1984 joint at most 3000", 1984, 2, 20000, 0, 3000},
      // Separate 850 to 1500: 18% of 5000.
      {"1984 separate 18%", 1984, 6, 5000, 0, 900},
      // A head of household on the single amounts: 750 raised to 1500.
      {"1984 head of household", 1984, 4, 5000, 0, 1500},
      {"1990 single", 1990, 1, 20000, 0, 2300},
      {"1990 joint", 1990, 2, 20000, 0, 3000},
      {"1990 separate", 1990, 6, 20000, 0, 1500},
      {"1990 head of household", 1990, 4, 20000, 0, 2300},
      // 2300 + 700; 2019 joint 6000 + 2 x 1300.
      {"1990 aged single", 1990, 1, 20000, 1, 3000},
      {"2019 aged couple", 2019, 2, 20000, 2, 8600},
      {"2019 head of household", 2019, 4, 20000, 0, 4600},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    u.d[U::nold] = c.nold;
    u.c[F::earny] = 5000;  // no retirement exclusion 1986-1988
    EXPECT_NEAR(ga(c.law, u).calc.stded, c.stded, 1e-3) << c.name;
  }
}

TEST(GaDeductions, Exemptions) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double depx, nold;
    double exemp;
  };
  const std::vector<Case> cases = {
      // 1500 x 1 + 700 x (1 + 1) + 800.
      {"1980 head of household, aged", 1980, 4, 1, 1, 3700},
      // 1500 x 2 + 700 x 2.
      {"1980 joint", 1980, 2, 2, 0, 4400},
      {"1990 joint: 1500 x 4", 1990, 2, 2, 0, 6000},
      {"1995 joint: 1500 x 2 + 2500", 1995, 2, 1, 0, 5500},
      {"2000 single: 2700 x 2", 2000, 1, 1, 0, 5400},
      {"2010 joint: 2700 x 2 + 3000 x 2", 2010, 2, 2, 0, 11400},
      {"2015 joint: 3700 x 2 + 3000 x 2", 2015, 2, 2, 0, 13400},
      {"2015 separate: 3700", 2015, 6, 0, 0, 3700},
      {"2015 head of household: 2700 + 3000", 2015, 4, 1, 0, 5700},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, 20000);
    u.d[U::depx] = c.depx;
    u.d[U::nold] = c.nold;
    EXPECT_DOUBLE_EQ(ga(c.law, u).calc.exemp, c.exemp) << c.name;
  }
}

TEST(GaDeductions, ItemizedDeductions) {
  struct Case {
    const char* name;
    int law;
    Prepare set;
    double xitded;
  };
  const std::vector<Case> cases = {
      {"federal itemized less state tax", 1990,
       [](Unit& u) {
         u.c[F::cded] = 1;
         u.c[F::deduc] = 10000;
         u.d[U::sttax] = 2000;
       },
       8000},
      {"not itemizing", 1990,
       [](Unit& u) {
         u.c[F::deduc] = 10000;
         u.d[U::sttax] = 2000;
       },
       0},
      // From 2018 the federal deduction holds state and local taxes up to
      // 10000, and only the state tax inside them comes off: mortgage 12000,
      // state tax 5000, property tax 8000; federal 22000, of which state tax
      // 10000 - 8000 = 2000: 20000 (the whole 5000 took 3000 of property tax
      // with it).
      {"2020 state tax inside the federal cap", 2020,
       [](Unit& u) {
         u.c[F::cded] = 1;
         u.c[F::deduc] = 22000;
         u.d[U::sttax] = 5000;
         u.d[U::proptax] = 8000;
         u.d[U::mortgage] = 12000;
       },
       20000},
      // A separate return's cap is 5000, which property tax 8000 fills: 12000
      // + 5000 stays whole.
      {"2020 separate: property tax fills the cap", 2020,
       [](Unit& u) {
         u.d[U::mstat] = 6;
         u.c[F::cded] = 1;
         u.c[F::deduc] = 17000;
         u.d[U::sttax] = 5000;
         u.d[U::proptax] = 8000;
         u.d[U::mortgage] = 12000;
       },
       17000},
      // 1985: 10000 - (2000 + 500) = 7500; Georgia's medical deduction:
      // gins = min(200, 150); 400 + (500 - 1% x 20000) - 150 + 3000 - 3% x
      // 20000 + 150 = 3100, above the federal 1000: 2100 more.
      {"1985 with Georgia's medical deduction", 1985,
       [](Unit& u) {
         u.c[F::cded] = 1;
         u.c[F::deduc] = 10000;
         u.d[U::sttax] = 2000;
         u.d[U::othded] = 500;
         u.d[U::medins] = 400;
         u.d[U::meddrug] = 500;
         u.d[U::medexp] = 3000;
         u.c[F::edical] = 1000;
       },
       9600},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, 20000);
    c.set(u);
    EXPECT_NEAR(ga(c.law, u).calc.xitded, c.xitded, 1e-3) << c.name;
  }
  // The larger of the two is taken: 1990 single, 20000 - 8000 - 1500.
  Unit u = unit(1, 20000);
  u.c[F::cded] = 1;
  u.c[F::deduc] = 10000;
  u.d[U::sttax] = 2000;
  EXPECT_DOUBLE_EQ(ga(1990, u).calc.taxinc, 10500);
}

// ------------------------------------------------------------ credits

TEST(GaCredits, ChildCareCredit) {
  struct Case {
    const char* name;
    int law;
    Prepare set;
    double chcr;
  };
  const auto federal = [](double chcr, double taxbc, double forgn) {
    return [=](Unit& u) {
      u.c[F::chcr] = chcr;
      u.c[F::taxbc] = taxbc;
      u.d[U::forgn] = forgn;
    };
  };
  // Dependents depx, of them dep13 children under 13.
  const auto expenses = [](double depx, double dep13, double childcare, double wages) {
    return [=](Unit& u) {
      u.d[U::depx] = depx;
      u.d[U::dep13] = dep13;
      u.d[U::childcare] = childcare;
      u.d[U::wages] = wages;
    };
  };
  // Tax year year (taxed by the law of 2021): one child under 13, care 4000,
  // wages and AGI 20000; the federal record's credit is the 120 of the tax.
  const auto care2021 = [](double year) {
    return [=](Unit& u) {
      u.d[U::year] = year;
      u.d[U::dep13] = 1;
      u.d[U::depx] = 1;
      u.d[U::childcare] = 4000;
      u.c[F::chcr] = 120;
      u.c[F::taxbc] = 120;
    };
  };
  const std::vector<Case> cases = {
      {"2019: 30% of the federal credit", 2019, federal(600, 5000, 0), 180},
      {"2019: federal credit limited by tax", 2019, federal(600, 100, 0), 30},
      {"2019: less foreign tax credit", 2019, federal(600, 100, 50), 15},
      {"2006: 10%", 2006, federal(600, 5000, 0), 60},
      {"2005: none", 2005, federal(600, 5000, 0), 0},
      // 2021: 30% of the refundable credit of 2021, not of the record's
      // credit limited by the tax: 50% of min(4000, 8000, 20000) = 2000;
      // 0.3 x 2000.
      {"2021: the credit of 2021 in full", 2021, care2021(2021), 600},
      // A later year, taxed by the law of 2021, shares the federal credit
      // of its own year: 0.3 x 120.
      {"2022: the federal credit of the year", 2021, care2021(2022), 36},
      // 2% of min(3000, 2000, 20000) (0.02 single precision).
      {"1980: one child, 2000 cap", 1980, expenses(1, 1, 3000, 20000), 40},
      {"1980: three children, 4000 cap", 1980, expenses(3, 3, 5000, 20000), 80},
      {"1980: earnings cap", 1980, expenses(1, 1, 3000, 1000), 20},
      // Children of 13 or over and adult dependents count for nothing: two
      // dependents, one under 13: min(5000, 2000) = 2000.
      {"1980: one of two dependents under 13", 1980, expenses(2, 1, 5000, 20000), 40},
      {"1980: no child under 13", 1980, expenses(2, 0, 5000, 20000), 0},
      {"1977: none", 1977, expenses(1, 1, 3000, 20000), 0},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, 20000);
    c.set(u);
    EXPECT_NEAR(ga(c.law, u).calc.chcr, c.chcr, 1e-5) << c.name;
  }
}

TEST(GaCredits, LowIncomeAndEnergyCredits) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi, depx, depfiler, energy;
    double tax, credit;
  };
  const std::vector<Case> cases = {
      // 26 below 6000; tax on 5000 - 2300 - 1500 = 1200: 7.5 + 450 x 2% =
      // 16.5; refundable to 2009: 16.5 - 26.
      {"1995 refundable", 1995, 1, 5000, 0, 0, 0, -9.5, 26},
      // Interpolated: (7000 - 6000) / 2000 = 0.5: 26 x 0.5 + 20 x 0.5 = 23;
      // tax on 3200: 7.5 + 30 + 950 x 3% = 66.
      {"1995 interpolated", 1995, 1, 7000, 0, 0, 0, 43, 23},
      // Per person: w = 0.4 between 15000 and 20000: 8 x 0.6 + 5 x 0.4 =
      // 6.8, times 2 + 3 = 34; tax on 17000 - 3000 - (3000 + 7500) = 3500:
      // 10 + 40 + 15 = 65.
      {"1995 joint family", 1995, 2, 17000, 3, 0, 0, 31, 34},
      // 2009, the last refundable year: taxable 5000 - 2300 - 2700 = 0.
      {"2009 refundable", 2009, 1, 5000, 0, 0, 0, -26, 26},
      // 2010: no refund.
      {"2010 not refundable", 2010, 1, 5000, 0, 0, 0, 0, 26},
      // 1987 to 1991: none; tax on 5000 - 2300 - 1500 = 1200: 7.5 + 9.
      {"1990 none", 1990, 1, 5000, 0, 0, 0, 16.5, 0},
      {"dependent filer", 1995, 1, 5000, 0, 1, 0, 16.5, 0},
      // To 1986: 15 - (3005 - 3000) = 10; tax on 3005 - 1500 - 1500: 5 x 1%.
      {"1985 single", 1985, 1, 3005, 0, 0, 0, -9.95, 10},
      // Two taxpayers counted for a head of household: 30 - (6010 - 6000);
      // tax on 6010 - 1500 - (1500 + 700 + 800) = 1510, married: 10 + 10.2.
      {"1985 head of household", 1985, 4, 6010, 1, 0, 0, 0.2, 20},
      // Energy credit at most 1000: 2019 single 50000: 2282.75 - 1000.
      {"energy credit", 2019, 1, 50000, 0, 0, 1500, 1282.75, 1000},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    u.d[U::depx] = c.depx;
    u.d[U::depfiler] = c.depfiler;
    u.d[U::energy] = c.energy;
    const Result r = ga(c.law, u);
    EXPECT_NEAR(r.tax, c.tax, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.credit, c.credit) << c.name;
  }
}

// ------------------------------------------------------------ whole program

TEST(GaDriver, WageEarner) {
  // 2019 single, wages 50000: federal AGI 50000 (plus the 0.001 of
  // dividends every record carries), the standard deduction pass wins.
  // Georgia: 50000 - 4600 - 2700 = 42700: 230 + 35700 x 5.75% = 2282.75.
  const auto e = testing::run_text("vorpelid year state mstat pwages idtl\n"
                                   "1 2019 11 1 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "2282.75") << rec;
}

// The 2021 child care credit, 30% of the refundable federal credit of 2021
// in full and limited to the Georgia tax, through the whole program
// (federal AGI with the 0.001 of dividends the mapping adds).
TEST(GaDriver, ChildCareCredit2021) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages swages childcare",
      {
          // Head of household, one child under 13, wages 20000, care 4000:
          // 20000.001 - 4600 - (2700 + 3000) = 9700.001 on the married
          // schedule: 10 + 40 + 60 + 80 + 5% x 2700.001 = 325; the credit
          // 30% x 50% x 4000 = 600 takes it all.
          {"2021 head of household", "2021 11 1 40 0 1 1 1 1 20000 0 4000", ".00"},
          // Couple, wages 30000 and 20000, two children under 13, care
          // 10000: 50000.001 - 6000 - (2 x 3700 + 2 x 3000) = 30600.001: 340
          // + 5.75% x 20600.001 = 1524.50; less 30% x 50% x 10000 = 1500.
          {"2021 couple", "2021 11 2 40 40 2 2 2 2 30000 20000 10000", "24.50"},
      });
}

}  // namespace
}  // namespace vorpel
