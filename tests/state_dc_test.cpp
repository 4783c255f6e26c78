#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/run.h"
#include "state/dc.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel {
namespace {

// A tax unit and its federal results, built slot by slot.
struct Unit {
  TaxUnit d;
  FedResult c;
};

// Filing-status code mstat (two taxpayers when joint), wages of the primary
// taxpayer, federal AGI and earned income equal to the wages.
Unit unit(int mstat, double wages) {
  Unit u;
  u.d[U::mstat] = mstat;
  u.d[U::txp] = mstat == 2 ? 2 : 1;
  u.d[U::pwages] = wages;
  u.d[U::wages] = wages;
  u.c[F::agi] = wages;
  u.c[F::earny] = wages;
  u.c[F::taxbc] = 1;  // owes federal tax: no low-income credit unless a case says so
  return u;
}

// A dependent filer: code 1, no taxpayer counted.
Unit dependent(double wages) {
  Unit u = unit(1, wages);
  u.d[U::txp] = 0;
  u.d[U::depfiler] = 1;
  return u;
}

struct Result {
  double tax;
  StateBlock calc;
  std::string err;
};

Result dc(int law, Unit u) {
  const testing::StateCall r = testing::call_state(dctax, u.d, u.c, law);
  return {r.tax, r.calc, r.err + r.out};
}

using Prepare = std::function<void(Unit&)>;
const Prepare none = [](Unit&) {};

// ------------------------------------------------------------ income

TEST(DcIncome, AdjustedGrossIncome) {
  struct Case {
    const char* name;
    int law;
    Prepare set;
    double agi;
  };
  const std::vector<Case> cases = {
      // 20000 + (divexc 300 - 200 + ira 1000 + keogh 500 + othadj -50) - amov
      // 400 = 20000 + 1550 - 400; unemployment compensation 1000 stays as in
      // federal AGI.
      {"to 1981: additions and subtractions", 1980,
       [](Unit& u) {
         u.d[U::dividends] = 300;
         u.c[F::divall] = 200;
         u.c[F::ira] = 1000;
         u.c[F::keogh] = 500;
         u.d[U::othadj] = -50;
         u.d[U::amov] = 400;
         u.d[U::ui] = 1000;
       },
       21150},
      // 1981 also adds back interest left out: 100 + 300 - 350 = 50.
      {"1981 interest exclusion", 1981,
       [](Unit& u) {
         u.d[U::intrec] = 100;
         u.d[U::dividends] = 300;
         u.c[F::divall] = 350;
       },
       20050},
      // 20000 - stref 300 + twoded 500 - ssagi 1000 (unemployment
      // compensation 2000 stays).
      {"1985 two-earner deduction and social security", 1985,
       [](Unit& u) {
         u.d[U::stref] = 300;
         u.c[F::twoded] = 500;
         u.c[F::ssagi] = 1000;
         u.d[U::ui] = 2000;
       },
       19200},
      // Social security leaves only from 1984: 20000 + 500.
      {"1983 keeps social security", 1983,
       [](Unit& u) {
         u.c[F::twoded] = 500;
         u.c[F::ssagi] = 1000;
       },
       20500},
      // Unemployment compensation is taxed as in federal AGI (which holds
      // 2000 of the 5000 here): 20000 - ssagi 1000; twoded ignored.
      {"1990 unemployment as in federal AGI", 1990,
       [](Unit& u) {
         u.c[F::twoded] = 500;
         u.c[F::ssagi] = 1000;
         u.c[F::untax] = 2000;
         u.d[U::ui] = 5000;
       },
       19000},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, 20000);
    c.set(u);
    EXPECT_DOUBLE_EQ(dc(c.law, u).calc.agi, c.agi) << c.name;
  }
}

// ------------------------------------------------------------ deductions

TEST(DcDeductions, StandardDeduction) {
  struct Case {
    const char* name;
    int law;
    Unit u;
    double stded;
  };
  Unit joint_home = unit(2, 20000);
  joint_home.d[U::proptax] = 800;
  Unit single_home = unit(1, 20000);
  single_home.d[U::proptax] = 800;
  Unit aged = unit(1, 20000);
  aged.d[U::nold] = 1;
  Unit aged_couple = unit(2, 20000);
  aged_couple.d[U::nold] = 2;
  Unit aged_hoh = unit(4, 20000);
  aged_hoh.d[U::nold] = 1;
  Unit dep_business = dependent(0);
  dep_business.d[U::schedc] = 2000;
  dep_business.d[U::seadj] = 500;
  const std::vector<Case> cases = {
      {"1980: 10% of 8000", 1980, unit(1, 8000), 800},
      {"1980: at most 1000", 1980, unit(1, 20000), 1000},
      {"1980: at most 500 when separate", 1980, unit(6, 20000), 500},
      {"1980: not below 0", 1980, unit(1, -5000), 0},
      {"1990", 1990, unit(1, 20000), 2000},
      {"1990 separate", 1990, unit(6, 20000), 1000},
      {"2007", 2007, unit(2, 20000), 2500},
      // 4000 + min(800, 500 x 1); joint: 4000 + min(800, 500 x 2).
      {"2009 with property tax", 2009, single_home, 4500},
      {"2009 joint with property tax", 2009, joint_home, 4800},
      {"2010 property tax no more", 2010, single_home, 4000},
      {"2013", 2013, unit(1, 20000), 4100},
      {"2014", 2014, unit(1, 20000), 4150},
      {"2016 joint", 2016, unit(2, 20000), 8350},
      {"2016 head of household", 2016, unit(4, 20000), 6500},
      {"2016 separate, not halved", 2016, unit(6, 20000), 5200},
      {"2017 single", 2017, unit(1, 20000), 5650},
      {"2017 joint", 2017, unit(2, 20000), 10275},
      {"2017 head of household", 2017, unit(4, 20000), 7800},
      // The federal amounts: 12200, 24400 / 2 for a separate filer.
      {"2019 single", 2019, unit(1, 20000), 12200},
      {"2019 separate", 2019, unit(6, 20000), 12200},
      // 12200 + 1650; 24400 + 2 x 1300; 2021: 18800 + 1700.
      {"2019 aged single", 2019, aged, 13850},
      {"2019 aged couple", 2019, aged_couple, 27000},
      {"2021 aged head of household", 2021, aged_hoh, 20500},
      // Dependent filer: min(12200, max(1100, wages + 350)).
      {"2019 dependent, earnings base", 2019, dependent(3000), 3350},
      {"2019 dependent, minimum", 2019, dependent(500), 1100},
      {"2019 dependent, regular amount", 2019, dependent(20000), 12200},
      {"2018 dependent without earnings", 2018, dependent(0), 1050},
      // max(0, 2000 - 500) + 0 + 350.
      {"2019 dependent with business income", 2019, dep_business, 1850},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(dc(c.law, c.u).calc.stded, c.stded) << c.name;
  }
}

TEST(DcDeductions, ItemizedDeductions) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi;
    Prepare set;
    double xitded;
  };
  const auto itemizes = [](double deduc, double deducp) {
    return [=](Unit& u) {
      u.c[F::cded] = 1;
      u.c[F::deduc] = deduc;
      u.c[F::deducp] = deducp;
    };
  };
  const std::vector<Case> cases = {
      // 10000 - 10000 x 2400 / 12000: the state tax's share.
      {"state income tax share removed", 2010, 1, 50000,
       [&](Unit& u) {
         itemizes(10000, 12000)(u);
         u.d[U::sttax] = 2400;
       },
       8000},
      {"no federal itemizing", 2010, 1, 50000,
       [](Unit& u) {
         u.c[F::deduc] = 10000;
         u.c[F::deducp] = 10000;
       },
       0},
      {"deducp 0", 2010, 1, 50000, itemizes(10000, 0), 0},
      // Cap min(10000, 4000 + 5000 + 3000) = 10000: 20000 - min(4000, 10000 -
      // 8000).
      {"2019 state tax within the cap", 2019, 1, 50000,
       [&](Unit& u) {
         itemizes(20000, 20000)(u);
         u.d[U::sttax] = 4000;
         u.d[U::proptax] = 5000;
         u.d[U::otheritem] = 3000;
       },
       18000},
      // Separate cap 5000 = min(5000, 4000 + 5000): 12000 - min(4000, 0).
      {"2019 separate cap taken by property tax", 2019, 6, 50000,
       [&](Unit& u) {
         itemizes(12000, 12000)(u);
         u.d[U::sttax] = 4000;
         u.d[U::proptax] = 5000;
       },
       12000},
      // Property tax 12000 alone passes the cap: no state tax inside it,
      // and the 2000 of property tax the cap left out does not come back:
      // 8000 + 10000 = 18000 (min(4000, 10000 - 12000) = -2000 made 20000).
      {"2019 property tax beyond the cap stays out", 2019, 1, 50000,
       [&](Unit& u) {
         itemizes(18000, 18000)(u);
         u.d[U::sttax] = 4000;
         u.d[U::proptax] = 12000;
         u.d[U::mortgage] = 8000;
       },
       18000},
      // 5000 - (2000 - 0.15 x 10000) - 100 - 50 = 4350 (0.15 single
      // precision: 4350.00006).
      {"1980 charity above 15% and other items", 1980, 1, 10000,
       [&](Unit& u) {
         itemizes(5000, 5000)(u);
         u.c[F::char_] = 2000;
         u.d[U::noncash2] = 100;
         u.d[U::polded] = 50;
       },
       4350},
      // Above 200000: max(0, 30000 - 2000 - 0 - 5% x 100000) + 2000 = 25000.
      {"limitation above 200000", 2010, 1, 300000,
       [&](Unit& u) {
         itemizes(30000, 30000)(u);
         u.c[F::edical] = 2000;
       },
       25000},
      // Separate filer above 100000: 30000 - 5% x 50000.
      {"separate limitation above 100000", 2010, 6, 150000, itemizes(30000, 30000), 27500},
      // Casualty losses above 100 and 10% of income are exempt: casu =
      // 50000 - 100 - 0.1 x 300000 = 19900; max(0, 30000 - 19900 - 5000) +
      // 19900.
      {"casualty losses exempt from the limitation", 2010, 1, 300000,
       [&](Unit& u) {
         itemizes(30000, 30000)(u);
         u.d[U::casu] = 50000;
       },
       25000},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    c.set(u);
    EXPECT_NEAR(dc(c.law, u).calc.xitded, c.xitded, 1e-3) << c.name;
  }
}

TEST(DcDeductions, FederalItemizerTakesItemizedBelowStandard) {
  // 2016: itemized 3000 against a standard deduction of 5200; taxable
  // 50000 - 3000 - 1775 = 45225; tax 400 + 1800 + 5225 x 6.5% = 2539.625.
  Unit u = unit(1, 50000);
  u.c[F::cded] = 1;
  u.c[F::deduc] = 3000;
  u.c[F::deducp] = 3000;
  const Result r = dc(2016, u);
  EXPECT_DOUBLE_EQ(r.calc.stded, 5200);
  EXPECT_DOUBLE_EQ(r.calc.xitded, 3000);
  EXPECT_DOUBLE_EQ(r.calc.taxinc, 45225);
  EXPECT_DOUBLE_EQ(r.tax, 2539.625);
}

TEST(DcDeductions, Exemptions) {
  struct Case {
    const char* name;
    int law;
    Unit u;
    double exemp;
  };
  Unit family = unit(2, 20000);
  family.d[U::depx] = 2;
  family.d[U::nold] = 1;
  Unit hoh = unit(4, 20000);
  hoh.d[U::depx] = 1;
  const std::vector<Case> cases = {
      {"joint, two dependents, one aged: 5 x 1270", 1990, family, 6350},
      {"head of household one more: 3 x 1675", 2010, hoh, 5025},
      {"dependent filer", 2010, dependent(20000), 0},
      {"none from 2018", 2019, family, 0},
      {"2016 at 150000 no loss", 2016, unit(1, 150000), 1775},
      // 2% x 50000 / 2500 = 40% lost: 1775 x 0.6.
      {"2016 at 200000 loses 40%", 2016, unit(1, 200000), 1065},
      // 2% x 125000 / 2500 = 100% (0.02 single precision leaves 0.00004).
      {"2016 at 275000 loses all", 2016, unit(1, 275000), 0},
      {"2016 above 275000", 2016, unit(1, 275001), 0},
      // Separate: per 1250, 2% x 50000 / 1250 = 80% lost.
      {"2016 separate at 200000 loses 80%", 2016, unit(6, 200000), 355},
      {"2017 joint above 275000", 2017, unit(2, 300000), 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(dc(c.law, c.u).calc.exemp, c.exemp, 1e-3) << c.name;
  }
}

// ------------------------------------------------------------ tax

TEST(DcTax, SeparateSpouseTables) {
  vorpel::Run run;
  TaxUnit d;
  // 2007 separate-spouse rates 4 / 6 / 8.5, as every return's: 10000 x 4%
  // + 20000 x 6% = 1600 (2006: 4.5 / 7: 450 + 1400 = 1850); deductions and
  // exemptions come off each share first: 31000 - 500 - 500 = 30000.
  EXPECT_DOUBLE_EQ(dcstax(run, 2007, 31000, 0, 500, 0, 500, 0, d), 1600);
  EXPECT_DOUBLE_EQ(dcstax(run, 2006, 31000, 0, 500, 0, 500, 0, d), 1850);
  EXPECT_DOUBLE_EQ(dcstax(run, 2008, 31000, 0, 500, 0, 500, 0, d), 1600);
  // Each share alone: 2 x (10000 x 4%) = 800; a share below its deduction
  // bears no tax.
  EXPECT_DOUBLE_EQ(dcstax(run, 2019, 10000, 10000, 0, 0, 0, 0, d), 800);
  EXPECT_DOUBLE_EQ(dcstax(run, 2019, 10000, 1000, 0, 2000, 0, 0, d), 400);
  // 1977 table: 1000 x 2% + 1000 x 3% + 500 x 4% = 70.
  EXPECT_DOUBLE_EQ(dcstax(run, 1977, 2500, 0, 0, 0, 0, 0, d), 70);
  // The joint tax of 2007 is on 4 / 6: 400 + 20000 x 6% = 1600.
  // 2007 standard deduction 2500, exemption 1500: 34000 - 4000.
  Unit u = unit(1, 34000);
  const Result r = dc(2007, u);
  EXPECT_DOUBLE_EQ(r.calc.taxinc, 30000);
  EXPECT_DOUBLE_EQ(r.tax, 1600);
  EXPECT_EQ(r.err, "");
  // 2007 joint, wages 50000 + 50000: jointly 100000 - 2500 - 2 x 1500 =
  // 94500: 400 + 1800 + 54500 x 8.5% = 6832.5. Separately each spouse
  // 50000 - 1250 - 1500 = 47250: 400 + 1800 + 7250 x 8.5% = 2816.25, twice
  // 5632.5, the lower.
  Unit j = unit(2, 50000);
  j.d[U::swages] = 50000;
  j.d[U::wages] = 100000;
  j.c[F::agi] = 100000;
  EXPECT_NEAR(dc(2007, j).tax, 5632.5, 1e-9);
}

TEST(DcTax, MarriedCoupleTakesTheLowerOfJointAndSeparate) {
  struct Case {
    const char* name;
    double pwages, swages, other;
    double xitded;  // itemized deductions, 0 for none
    double tax, rt;
  };
  const std::vector<Case> cases = {
      // Joint: 70000 - 24400 = 45600: 400 + 1800 + 5600 x 6.5% = 2564.
      // Separate: agih = 60000 + 10000 / 2 = 65000, agiw 5000; deduction
      // shares 24400 x 65 / 70 = 22657.142857 and 1742.857143; taxable
      // 42342.857143 and 3257.142857; 2200 + 2342.857143 x 6.5% = 2352.285714
      // and 130.285714: 2482.571429. The separate taxes stand: the rate is
      // the larger share's, 6.5%.
      {"one earner, half the other income each", 60000, 0, 10000, 0, 2482.571429, 0.065},
      // Joint: 80000 - 24400 = 55600: 2200 + 15600 x 6.5% = 3214. Separate
      // halves: 40000 - 12200 = 27800: 400 + 17800 x 6% = 1468, twice 2936;
      // each half's rate 6%, not the joint 6.5%.
      {"equal wages split in half", 40000, 40000, 0, 0, 2936, 0.06},
      // Itemized 30000 > 24400: joint 50000: 2200 + 650 = 2850; separate
      // 40000 - 15000 = 25000: 400 + 900 = 1300, twice 2600, at 6%.
      {"the larger deduction is split", 40000, 40000, 0, 30000, 2600, 0.06},
      // The whole income of one spouse: 30000 - 24400 = 5600 joint: 224;
      // separate 30000 - 24400 = 5600 and 0: 224. Equal.
      {"one spouse only", 30000, 0, 0, 0, 224, 0.04},
  };
  for (const auto& c : cases) {
    Unit u = unit(2, c.pwages);
    u.d[U::swages] = c.swages;
    u.d[U::wages] = c.pwages + c.swages;
    u.c[F::agi] = c.pwages + c.swages + c.other;
    if (c.xitded > 0) {
      u.c[F::cded] = 1;
      u.c[F::deduc] = c.xitded;
      u.c[F::deducp] = c.xitded;
    }
    const Result r = dc(2019, u);
    EXPECT_NEAR(r.tax, c.tax, 1e-6) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.rt, c.rt) << c.name;
  }
  // A joint couple with income 0 or less has no separate computation.
  Unit u = unit(2, 0);
  u.c[F::agi] = -100;
  EXPECT_DOUBLE_EQ(dc(2019, u).tax, 0);
}

// ------------------------------------------------------------ credits

TEST(DcCredits, PoliticalAndChildCareCredits) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double polcon, chcrbc;
    double credit, tax;
  };
  // 1980 single, 20000: standard deduction 1000, exemption 750, taxable
  // 18250: 20 + 30 + 40 + 50 + 60 + 350 + 240 + 360 + 1250 x 10% = 1275.
  // 1985 joint, 20000: 1000 and 1500: taxable 17500: 1150 + 500 x 10% = 1200.
  const std::vector<Case> cases = {
      {"1980: half of 200, at most 25", 1980, 1, 200, 0, 25, 1250},
      {"1985 joint: half of 300, at most 100", 1985, 2, 300, 0, 100, 1100},
      {"1989: no political credit", 1989, 1, 200, 0, 0, -1},
      // 30% of 500 (single precision 150.000006).
      {"1985 child care 30%", 1985, 2, 0, 500, 150, 1050},
      // 32% of 500 (single precision 159.999996).
      {"1980 child care 32%", 1980, 1, 0, 500, 160, 1115},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, 20000);
    u.c[F::polcon] = c.polcon;
    u.c[F::chcrbc] = c.chcrbc;
    const Result r = dc(c.law, u);
    EXPECT_NEAR(r.calc.credit, c.credit, 1e-4) << c.name;
    if (c.tax >= 0) {
      EXPECT_NEAR(r.tax, c.tax, 1e-4) << c.name;
    }
  }
}

TEST(DcCredits, PropertyTaxCredit) {
  // The senior schedule (to 2013) and the higher income limit (from 2014)
  // are for a unit with a taxpayer of 62 or over (from 2014 70 or over); the
  // count of taxpayers 65 or over decides only for a dependent filer.
  struct Case {
    const char* name;
    int law;
    double hy;    // household income to 2013, federal AGI from 2014
    double rent, proptax, age;
    double depfiler;
    double pcred;
  };
  const std::vector<Case> cases = {
      // Rent counts 15%: 600; less 2000 x (2000 / 8000 + 1.5) / 100 = 35;
      // 95% of 565 below 3000 of income: 536.75.
      {"to 2013: low income, 95%", 2010, 2000, 4000, 0, 40, 0, 536.75},
      // 600 - 10000 x 2.75 / 100 = 325, 75% of it: 243.75.
      {"to 2013: 75%", 2010, 10000, 4000, 0, 40, 0, 243.75},
      // Senior: 1000 - 10000 x 1.5 / 100 = 850, at most 750.
      {"to 2013: senior, at most 750", 2010, 10000, 0, 1000, 70, 0, 750},
      // 62 is senior, 61 not: 600 - 10000 x 1.5 / 100 = 450; 243.75 as
      // above.
      {"to 2013: senior at 62", 2010, 10000, 4000, 0, 62, 0, 450},
      {"to 2013: 61 is not senior", 2010, 10000, 4000, 0, 61, 0, 243.75},
      // 20000 x (20000 / 8000 + 1.5) / 100 = 800: 1000 - 800 = 200, 75%.
      {"to 2013: at 20000", 2010, 20000, 0, 1000, 40, 0, 150},
      {"to 2013: above 20000", 2010, 20001, 0, 1000, 40, 0, 0},
      // Rent counts 20%: 1200 - 3% x 20000 = 600.
      {"2014: below 25000", 2014, 20000, 6000, 0, 40, 0, 600},
      // 3000 - 4% x 51000 = 960; 51000 is prop(2018).
      {"2018: 4% up to prop", 2018, 51000, 0, 3000, 40, 0, 960},
      {"2018: above prop", 2018, 51001, 0, 3000, 40, 0, 0},
      // 3000 - 4% x 51999 = 920.04; at 52000: 3000 - 5% x 52000 = 400.
      {"2019: 4% below 52000", 2019, 51999, 0, 3000, 40, 0, 920.04},
      {"2019: 5% from 52000", 2019, 52000, 0, 3000, 40, 0, 400},
      {"2019: above prop", 2019, 55001, 0, 3000, 40, 0, 0},
      // 70 up to pagi(2018) = 62600: 3000 - 3% x 62600 = 1122, at most
      // prlim 1025. At 69 the limit is prop(2018) = 51000.
      {"2018: 70 up to pagi, at most prlim", 2018, 62600, 0, 3000, 70, 0, 1025},
      {"2018: 70 above pagi", 2018, 62601, 0, 3000, 70, 0, 0},
      {"2018: 69 above prop", 2018, 62600, 0, 3000, 69, 0, 0},
      {"2021: largest credit 1225", 2021, 10000, 0, 5000, 40, 0, 1225},
      {"dependent filer", 2019, 10000, 0, 1000, 40, 1, 0},
      // 1000 - 3% x 10000 = 700.
      {"aged dependent filer keeps it", 2019, 10000, 0, 1000, 66, 1, 700},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, c.hy);
    u.d[U::hy] = c.hy;
    u.d[U::rentpaid] = c.rent;
    u.d[U::proptax] = c.proptax;
    u.d[U::agemax] = c.age;
    u.d[U::nold] = c.age >= 65 ? 1 : 0;
    u.d[U::depfiler] = c.depfiler;
    const Result r = dc(c.law, u);
    EXPECT_NEAR(r.calc.pcred, c.pcred, 1e-3) << c.name;
  }
}

TEST(DcCredits, PropertyTaxCreditIsRefundable) {
  // 2019, AGI 10000: taxable 0 (standard deduction 12200), tax 0; credit
  // 1000 - 3% x 10000 = 700 paid out. Aged 20: no credit for workers
  // without dependents.
  Unit u = unit(1, 10000);
  u.d[U::proptax] = 1000;
  u.d[U::agemax] = 20;
  const Result r = dc(2019, u);
  EXPECT_NEAR(r.tax, -700, 1e-4);
  EXPECT_NEAR(r.calc.credit, 700, 1e-4);
}

TEST(DcCredits, LowIncomeOrEarnedIncomeCredit) {
  // 2010 single with one dependent, wages 12000, no federal tax before
  // credits: standard deduction 4000, exemptions 2 x 1675 = 3350, taxable
  // 4650, tax 186. Low-income credit ylows(0) + xtra x 1 = 147 + 120 = 267:
  // stat1 = max(0, 186 - 267) = 0.
  struct Case {
    const char* name;
    int law;
    double taxbc;   // federal tax before credits
    double fedeic;  // federal earned income credit
    double tax, earncr, credit;
  };
  const std::vector<Case> cases = {
      // 40% of 3050 = 1220: stat2 = 186 - 1220 = -1034 is lower.
      {"earned income credit wins", 2010, 0, 3050, -1034, 1220, 1220},
      // 40% of 100 = 40: stat2 = 146 > 0: the low-income credit wins, the
      // earned income credit is still reported.
      {"low-income credit wins", 2010, 0, 100, 0, 40, 267},
      // No earned income credit: 0 against 186: the low-income credit.
      {"low-income credit alone", 2010, 0, 0, 0, 0, 267},
      // Federal tax before credits: no low-income credit; 186 - 40.
      {"federal tax: no low-income credit", 2010, 5, 100, 146, 40, 40},
      // 2018: no low-income credit; 40% of 100. 2018 has no exemptions:
      // taxable 12000 - 12000 = 0, tax 0; stat2 = -40.
      {"2018: no low-income credit", 2018, 0, 100, -40, 40, 40},
      // 1999: no state earned income credit: the low-income credit
      // 1999 ylows(0) 221 + 86; taxable 12000 - 2000 - 2740 = 7260: 435.6 -
      // 307 = 128.6.
      {"1999: no earned income credit", 1999, 0, 3050, 128.6, 0, 307},
      // The share of the federal credit 1000 by year, with federal tax (no
      // low-income credit). 2000: taxable 12000 - 2000 - 2 x 1370 = 7260 at
      // 5% = 363; 10% (single precision 100.0000001) leaves 262.9999999.
      {"2000: 10% of the federal credit", 2000, 5, 1000, 263, 100, 100},
      // 2003: the same 363 less 25% of 1000.
      {"2003: 25% of the federal credit", 2003, 5, 1000, 113, 250, 250},
      // 2006: taxable 12000 - 2500 - 2 x 1500 = 6500 at 4.5% = 292.5; 35%
      // (single precision 349.999994): 292.5 - 350 = -57.5.
      {"2006: 35% of the federal credit", 2006, 5, 1000, -57.5, 350, 350},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, 12000);
    u.d[U::depx] = 1;
    u.d[U::dep18] = 1;  // a child: from 2015 the share of the federal credit
    u.c[F::taxbc] = c.taxbc;
    u.c[F::earncr] = c.fedeic;
    const Result r = dc(c.law, u);
    EXPECT_NEAR(r.tax, c.tax, 1e-4) << c.name;
    EXPECT_NEAR(r.calc.earncr, c.earncr, 1e-4) << c.name;
    EXPECT_NEAR(r.calc.credit, c.credit, 1e-4) << c.name;
  }
}

TEST(DcCredits, LowIncomeCreditByStatus) {
  // 1995, no federal tax before credits, AGI 0 (no District tax): the
  // credit is in calc.credit.
  struct Case {
    const char* name;
    int mstat;
    double depx, nold;
    double credit;
  };
  const std::vector<Case> cases = {
      // ylowj(2) 335 + 69 x (1 + 2).
      {"joint, two aged", 2, 1, 2, 542},
      // Separate: ylowj(1) 371 / 2 + 69 x 1.
      {"separate, one aged", 6, 0, 1, 254.5},
      // Single: ylows(1) 158 + 69.
      {"single aged", 1, 0, 1, 227},
      // Head of household: ylowh(0) 212 + 69 x 2.
      {"head of household", 4, 2, 0, 350},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, 0);
    u.d[U::depx] = c.depx;
    u.d[U::nold] = c.nold;
    u.c[F::taxbc] = 0;
    EXPECT_DOUBLE_EQ(dc(1995, u).calc.credit, c.credit) << c.name;
  }
}

TEST(DcCredits, DependentFilerLowIncomeCredit) {
  // 1990 dependent filer, wages 3000, federal standard deduction 3250, the
  // District's 2000: credit = tax on 1250 = 6% x 1250 = 75; own tax on
  // 3000 - 2000 = 1000: 60, brought to 0. The credit's lookup sets the rate.
  Unit u = dependent(3000);
  u.c[F::zbr] = 3250;
  u.c[F::zbrst] = 3250;
  u.c[F::taxbc] = 0;
  Result r = dc(1990, u);
  EXPECT_DOUBLE_EQ(r.tax, 0);
  EXPECT_DOUBLE_EQ(r.calc.credit, 75);
  EXPECT_DOUBLE_EQ(r.calc.rt, 0.06);
  // Income above the federal standard deduction (no exemption for a
  // dependent filer): no credit; 6% x 1300 = 78.
  u.c[F::agi] = 3300;
  r = dc(1990, u);
  EXPECT_DOUBLE_EQ(r.calc.credit, 0);
  EXPECT_DOUBLE_EQ(r.tax, 78);
  // The calculation driver's itemizing run, with no itemized deductions:
  // zbr is 0 there, but the unit's federal standard deduction (zbrst) is
  // still 3250, so the credit is again the tax on 1250 = 75 and the tax 0.
  // (Read from zbr, the credit was lost on that run: tax 60.)
  u.c[F::agi] = 3000;
  u.c[F::zbr] = 0;
  u.c[F::cded] = 1;
  r = dc(1990, u);
  EXPECT_DOUBLE_EQ(r.calc.credit, 75);
  EXPECT_DOUBLE_EQ(r.tax, 0);
}

TEST(DcCredits, OwnCreditForWorkersWithoutChildren) {
  struct Case {
    const char* name;
    int law;
    double earned, agi;
    Prepare set;
    double earncr;
  };
  const auto aged = [](double page, double sage, double nold) {
    return [=](Unit& u) {
      u.d[U::agemax] = std::max(page, sage);
      u.d[U::agemin] = std::min(page, sage);
      u.d[U::nold] = nold;
    };
  };
  const Prepare age30 = aged(30, 0, 0);
  const std::vector<Case> cases = {
      // min(529, 7.65% x 10000 = 765) = 529; no phase-out below 19239.
      {"2019 full credit", 2019, 10000, 10000, age30, 529},
      // 7.65% x 5000 = 382.5.
      {"2019 phase-in", 2019, 5000, 5000, age30, 382.5},
      // 529 - 8.48% x (22000 - 19239) = 529 - 234.1328 = 294.8672.
      {"2019 phase-out", 2019, 22000, 22000, age30, 294.8672},
      // At amaxd 25477: 529 - 8.48% x 6238 = 0.0176.
      {"2019 at amaxd", 2019, 25477, 25477, age30, 0.0176},
      {"2019 above amaxd", 2019, 25478, 25478, age30, 0},
      // 2015, little earned and more AGI: min(503, 76.5) - 8.48% x 5889 =
      // -422.89, reported as 0.
      {"2015 below zero reported as 0", 2015, 1000, 24000, age30, 0},
      // 2021: 15.3% x 5000 = 765.
      {"2021 rate", 2021, 5000, 5000, age30, 765},
      {"age 24", 2019, 10000, 10000, aged(24, 0, 0), 0},
      {"age 25", 2019, 10000, 10000, aged(25, 0, 0), 529},
      // A couple (one aged of two taxpayers passes the aged test).
      {"older 66, younger 24", 2019, 10000, 10000, [&](Unit& u) {
         aged(66, 24, 1)(u);
         u.d[U::mstat] = 2;
         u.d[U::txp] = 2;
       }, 0},
      {"older 66, younger 25", 2019, 10000, 10000, [&](Unit& u) {
         aged(66, 25, 1)(u);
         u.d[U::mstat] = 2;
         u.d[U::txp] = 2;
       }, 529},
      // Aged single: nold 1 >= txp 1.
      {"aged single", 2019, 10000, 10000, aged(66, 0, 1), 0},
      // 2021 has no aged test: min(1502, 15.3% x 10000 = 1530).
      {"aged single 2021", 2021, 10000, 10000, aged(66, 0, 1), 1502},
      {"separate filer", 2019, 10000, 10000, [&](Unit& u) {
         age30(u);
         u.d[U::mstat] = 6;
       }, 0},
      {"dependent filer", 2019, 10000, 10000, [&](Unit& u) {
         age30(u);
         u.d[U::depfiler] = 1;
         u.d[U::txp] = 0;
       }, 0},
      // Disqualified income: interest 3600 is at the limit, 3601 above.
      {"investment income at dyd", 2019, 10000, 10000, [&](Unit& u) {
         age30(u);
         u.d[U::intrec] = 3600;
       }, 529},
      {"investment income above dyd", 2019, 10000, 10000, [&](Unit& u) {
         age30(u);
         u.d[U::intrec] = 3601;
       }, 0},
      // With a qualifying child (under 18): 40% of the federal credit 1000.
      {"with a qualifying child: share of the federal credit", 2019, 10000, 10000,
       [&](Unit& u) {
         age30(u);
         u.d[U::depx] = 1;
         u.d[U::dep18] = 1;
         u.c[F::earncr] = 1000;
       }, 400},
      // An adult dependent is no qualifying child: the District's own 529.
      {"with an adult dependent: own credit", 2019, 10000, 10000, [&](Unit& u) {
         age30(u);
         u.d[U::depx] = 1;
         u.d[U::adultdep] = 1;
         u.c[F::earncr] = 1000;
       }, 529},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, c.earned);
    u.c[F::agi] = c.agi;
    c.set(u);
    EXPECT_NEAR(dc(c.law, u).calc.earncr, c.earncr, 1e-3) << c.name;
  }
}

TEST(DcCredits, NegativeOwnCreditLeavesTheTaxAlone) {
  // 2015, earned 1000, AGI 24000: the credit would be -422.89. Tax on
  // 24000 - 5200 - 1775 = 17025: 400 + 7025 x 6% = 821.5, unchanged.
  Unit u = unit(1, 1000);
  u.c[F::agi] = 24000;
  u.d[U::agemax] = 30;
  const Result r = dc(2015, u);
  EXPECT_DOUBLE_EQ(r.calc.earncr, 0);
  EXPECT_DOUBLE_EQ(r.tax, 821.5);
  EXPECT_DOUBLE_EQ(r.calc.credit, 0);
}

// ------------------------------------------------------------ whole program

TEST(DcDriver, WageEarner) {
  // 2019 single, wages 50000: federal AGI 50000 (plus the 0.001 of
  // dividends every record carries), the standard deduction pass wins.
  // District: standard deduction 12200, no exemptions, taxable 37800:
  // 400 + 27800 x 6% = 2068; no credit above the childless credit's limit.
  const auto e = testing::run_text("vorpelid year state mstat pwages page idtl\n"
                                   "1 2019 9 1 50000 40 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "2068.00") << rec;
}

TEST(DcDriver, AdultDependentIsNoQualifyingChild) {
  // 2020 couple, both 40, wages 15000: the District's standard deduction is
  // the federal 24800, no tax. With one adult dependent the unit has no
  // qualifying child: the District's own credit min(538, 7.65% x 15000 =
  // 1147.5) = 538, no phase-out below 19489. With a child under 18: 40% of
  // the federal credit of one child, 3584 in full (34% of 10540, no
  // phase-out below 25220 joint): 1433.60.
  struct Case {
    const char* dep18;
    const char* tax;
  };
  for (const Case c : {Case{"0", "-538.00"}, Case{"1", "-1433.60"}}) {
    const auto e = testing::run_text(
        std::string("vorpelid year state mstat page sage depx dep18 pwages idtl\n"
                    "1 2020 9 2 40 40 1 ") +
        c.dep18 + " 15000 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 5u) << e.out;
    EXPECT_EQ(f[4], c.tax) << "dep18 " << c.dep18;
  }
}

// The property tax credit (column 37) through the whole program: to 2013 the
// senior schedule from 62, from 2014 the higher income limit from 70.
TEST(DcDriver, PropertyTaxCreditBySeniorAge) {
  struct Case {
    const char* name;
    const char* values;  // year state mstat page pwages rentpaid proptax
    const char* pcred;
  };
  const std::vector<Case> cases = {
      // 2010, wages 12000 (household income 12000.001), rent 4000 at 15%:
      // 600. Senior: 600 - 12000 x (12000 / 20000 + 1) / 100 = 408; at 61
      // (600 - 12000 x (12000 / 8000 + 1.5) / 100) x 75% = 180.
      {"2010 single 63", "2010 9 1 63 12000 4000 0", "408.00"},
      {"2010 single 61", "2010 9 1 61 12000 4000 0", "180.00"},
      // 2019, wages 60000, property tax 4000: at 70, within the higher
      // limit 75000, 4000 - 3% x 60000 = 2200, at most 1200; at 66 above
      // the others' limit 55000: none.
      {"2019 single 70", "2019 9 1 70 60000 0 4000", "1200.00"},
      {"2019 single 66", "2019 9 1 66 60000 0 4000", ".00"},
  };
  for (const Case& c : cases) {
    const auto e = testing::run_text(
        std::string("vorpelid year state mstat page pwages rentpaid proptax idtl\n1 ") +
        c.values + " 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 41u) << e.out;
    EXPECT_EQ(f[36], c.pcred) << c.name;
  }
}

}  // namespace
}  // namespace vorpel
