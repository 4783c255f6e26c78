#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_records.h"
#include "state_case.h"

namespace vorpel {
namespace {

// A tax unit and its federal results, built slot by slot.
struct Unit {
  TaxUnit d;
  FedResult c;
};

// Filing-status code mstat (two taxpayers when joint) and federal AGI agi,
// none of it wages (so no personal service income before 1987); the federal
// exemptions count the taxpayers.
Unit unit(int mstat, double agi) {
  Unit u;
  u.d[U::mstat] = mstat;
  u.d[U::txp] = mstat == 2 ? 2 : 1;
  u.c[F::agi] = agi;
  u.c[F::exemps] = u.d[U::txp];
  return u;
}

// A dependent filer: code 1, no taxpayer counted, no federal exemption.
Unit dependent(double agi) {
  Unit u = unit(1, agi);
  u.d[U::txp] = 0;
  u.d[U::depfiler] = 1;
  u.c[F::exemps] = 0;
  return u;
}

// Federal itemized deductions (allowed and before the limitation).
void itemize(Unit& u, double deduc) {
  u.c[F::cded] = 1;
  u.c[F::deduc] = deduc;
  u.c[F::deducp] = deduc;
}

// Wages of the primary taxpayer, counted as earned income.
void wages(Unit& u, double w) {
  u.d[U::wages] = w;
  u.d[U::pwages] = w;
  u.c[F::earny] = w;
}

struct Result {
  double tax;
  StateBlock calc;
  std::string err;
};

Result ny(int law, Unit u) {
  const testing::StateCall r = testing::call_state(nytax, u.d, u.c, law);
  return {r.tax, r.calc, r.err + r.out};
}

using Prepare = std::function<void(Unit&)>;
const Prepare none = [](Unit&) {};

// ------------------------------------------------------------ income

TEST(NyIncome, AdjustedGrossIncome) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi;
    Prepare set;
    double nyagi;
  };
  const std::vector<Case> cases = {
      // 2020: all unemployment compensation: 30000 + 10000 - 4000.
      {"2020 unemployment", 2020, 1, 30000,
       [](Unit& u) {
         u.d[U::ui] = 10000;
         u.c[F::untax] = 4000;
       },
       36000},
      {"2019 unemployment as federal", 2019, 1, 30000,
       [](Unit& u) {
         u.d[U::ui] = 10000;
         u.c[F::untax] = 4000;
       },
       30000},
      // Cash gifts of a non-itemizer: min(300, 500); separate min(150, 500);
      // 2021 joint min(600, 500); 2021 single min(300, 200).
      {"2020 cash gifts", 2020, 1, 30000, [](Unit& u) { u.d[U::cash] = 500; }, 30300},
      {"2020 separate cash gifts", 2020, 6, 30000, [](Unit& u) { u.d[U::cash] = 500; }, 30150},
      {"2021 joint cash gifts", 2021, 2, 30000, [](Unit& u) { u.d[U::cash] = 500; }, 30500},
      {"2021 single small gift", 2021, 1, 30000, [](Unit& u) { u.d[U::cash] = 200; }, 30200},
      {"2021 itemizer", 2021, 1, 30000,
       [](Unit& u) {
         u.d[U::cash] = 500;
         u.c[F::cded] = 1;
       },
       30000},
      {"2019 no add-back", 2019, 1, 30000, [](Unit& u) { u.d[U::cash] = 500; }, 30000},
      // Pensions are excluded from 59 1/2, with whole ages from 60: at 59
      // nothing; at 60 up to 20000 (and the state refund 500): 30000 - 500
      // - 20000.
      {"pension at 59", 2019, 1, 30000,
       [](Unit& u) {
         u.d[U::pensions] = 10000;
         u.d[U::agemax] = 59;
       },
       30000},
      {"pension at 60", 2019, 1, 30000,
       [](Unit& u) {
         u.d[U::pensions] = 25000;
         u.d[U::agemax] = 60;
         u.d[U::stref] = 500;
       },
       9500},
      // Two of 60 or over: min(30000 + 15000, 40000) = 40000 of 60000; one
      // of them 59: min(45000, 20000) = 20000.
      {"pension, both 60 or over", 2019, 2, 60000,
       [](Unit& u) {
         u.d[U::pensions] = 30000;
         u.d[U::othpens] = 15000;
         u.d[U::agemax] = 70;
         u.d[U::agemin] = 60;
       },
       20000},
      {"pension, one of 59", 2019, 2, 60000,
       [](Unit& u) {
         u.d[U::pensions] = 30000;
         u.d[U::othpens] = 15000;
         u.d[U::agemax] = 61;
         u.d[U::agemin] = 59;
       },
       40000},
      // Capital gains: 20% in 1977, 10% in 1978 to 1982 of the net capital
      // gain (single precision: 0.2f x 1000 = 200.00000298, 0.1f x 1000 =
      // 100.00000149); a loss adds nothing, nor does a short-term gain.
      {"1977 gain", 1977, 1, 30000,
       [](Unit& u) {
         u.d[U::ltcg] = 1000;
         u.c[F::fullcg] = 1000;
       },
       30000 + S(0.2f) * 1000},
      {"1982 gain", 1982, 1, 30000,
       [](Unit& u) {
         u.d[U::ltcg] = 1000;
         u.c[F::fullcg] = 1000;
       },
       30000 + S(0.1f) * 1000},
      {"1980 loss", 1980, 1, 30000,
       [](Unit& u) {
         u.d[U::ltcg] = -1000;
         u.c[F::fullcg] = -1000;
       },
       30000},
      {"1980 short-term gain", 1980, 1, 30000,
       [](Unit& u) {
         u.d[U::stcg] = 1000;
         u.c[F::fullcg] = 1000;
       },
       30000},
      {"1983 gain", 1983, 1, 30000,
       [](Unit& u) {
         u.d[U::ltcg] = 1000;
         u.c[F::fullcg] = 1000;
       },
       30000},
      // Taxable social security leaves from 1984.
      {"1984 social security", 1984, 1, 30000, [](Unit& u) { u.c[F::ssagi] = 3000; }, 27000},
      {"1983 social security", 1983, 1, 30000, [](Unit& u) { u.c[F::ssagi] = 3000; }, 30000},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    c.set(u);
    EXPECT_DOUBLE_EQ(ny(c.law, u).calc.agi, c.nyagi) << c.name;
  }
}

// ------------------------------------------------------------ deductions

TEST(NyDeductions, StandardDeduction) {
  struct Case {
    const char* name;
    int law;
    Unit u;
    double stded;
  };
  const std::vector<Case> cases = {
      // twn(0.17 x 20000 = 3400, 2000, 2500) / 2.
      {"1984 separate", 1984, unit(6, 20000), 1250},
      {"1984 single at the maximum", 1984, unit(1, 20000), 2500},
      // 0.17 x 5000 = 850, raised to 1500; 0.17 x 10000 = 1700.
      {"1984 single at the minimum", 1984, unit(1, 5000), 1500},
      {"1984 single between", 1984, unit(1, 10000), 1700},
      // 0.15 x 8000 = 1200: the head of household takes the married minimum
      // 1500, the single filer keeps 1200.
      {"1977 head of household", 1977, unit(4, 8000), 1500},
      {"1977 single", 1977, unit(1, 8000), 1200},
      {"1985 joint", 1985, unit(2, 20000), 2750},
      {"1986 separate", 1986, unit(6, 20000), 2600},
      // Heads of household 1985 and 1986 take the married amount.
      {"1985 head of household", 1985, unit(4, 20000), 2750},
      {"1986 head of household", 1986, unit(4, 20000), 3000},
      {"1988 head of household", 1988, unit(4, 20000), 6000},
      {"2021 single", 2021, unit(1, 20000), 8000},
      {"2021 joint", 2021, unit(2, 20000), 16050},
      {"2021 head of household", 2021, unit(4, 20000), 11200},
      {"2021 separate", 2021, unit(6, 20000), 8000},
      {"2021 dependent", 2021, dependent(20000), 3100},
      {"1987 dependent", 1987, dependent(20000), 2800},
      // Before 1987 a dependent filer has the amount of the status.
      {"1986 dependent", 1986, dependent(20000), 2600},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ny(c.law, c.u).calc.stded, c.stded) << c.name;
  }
}

TEST(NyDeductions, ItemizedDeductions) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi;
    Prepare set;
    double xitded;
  };
  const auto items = [](double deduc) { return [=](Unit& u) { itemize(u, deduc); }; };
  const std::vector<Case> cases = {
      // To 1990 the state income tax comes off: 10000 - 2000.
      {"1990 less state income tax", 1990, 1, 50000,
       [](Unit& u) {
         itemize(u, 10000);
         u.d[U::sttax] = 2000;
       },
       8000},
      {"1990 no federal itemizing", 1990, 1, 50000,
       [](Unit& u) {
         u.c[F::deduc] = 10000;
         u.c[F::deducp] = 10000;
       },
       0},
      // From 1991 its share: 9000 x (10000 - 2000) / 10000.
      {"1991 state income tax share", 1991, 1, 50000,
       [](Unit& u) {
         itemize(u, 10000);
         u.c[F::deduc] = 9000;
         u.d[U::sttax] = 2000;
       },
       7200},
      {"2017 deducp 0", 2017, 1, 50000, [](Unit& u) { u.c[F::cded] = 1; u.c[F::deduc] = 5000; },
       0},
      // 2018, not itemizing federally: 20000 - medical 1000 + (5000 - 0.1f x
      // 40000 = 999.99994) + property tax 6000 + (1000 - 0.02f x 40000 =
      // 200.00002) - min(10000, 3000 + 6000) = 17199.99996.
      {"2018 own deductions", 2018, 1, 40000,
       [](Unit& u) {
         u.c[F::deducp] = 20000;
         u.c[F::edical] = 1000;
         u.d[U::meddrug] = 3000;
         u.d[U::medexp] = 2000;
         u.d[U::proptax] = 6000;
         u.d[U::miscded] = 1000;
         u.d[U::sttax] = 3000;
       },
       20000 - 1000 + (5000 - S(0.1f) * 40000) + 6000 + (1000 - S(0.02f) * 40000) - 9000},
      // Separate: the cap is 5000: 12000 + 6000 - 5000.
      {"2018 separate cap", 2018, 6, 40000,
       [](Unit& u) {
         u.c[F::deducp] = 12000;
         u.d[U::proptax] = 6000;
       },
       13000},
      // 2019 single, federal AGI 300000: less 0.03f x (300000 - 273150) =
      // 805.49998, then the all-years limitation takes a quarter (procen 1).
      {"2019 reduction above the threshold", 2019, 1, 300000, items(30000),
       (30000 - S(0.03f) * 26850) * 0.75},
      // 1000000: 0.03f x 726850 exceeds 0.8f x 20000, so 20000 - 16000.00024
      // remain, halved above 525000.
      {"2019 reduction at most 80 percent", 2019, 1, 1000000, items(20000),
       (20000 - S(0.8f) * 20000) * 0.5},
      // From 2009 above 1000000 only half the charitable gifts 8000; from
      // 2010 above 10000000 a quarter, 2009 still half; 2008 the
      // limitations: 30000 halved.
      {"2019 above 1000000", 2019, 1, 1000000.01,
       [](Unit& u) {
         itemize(u, 30000);
         u.c[F::char_] = 8000;
       },
       4000},
      {"2010 above 10000000", 2010, 2, 10000000.01,
       [](Unit& u) {
         itemize(u, 30000);
         u.c[F::char_] = 8000;
       },
       2000},
      {"2010 at 10000000", 2010, 2, 10000000,
       [](Unit& u) {
         itemize(u, 30000);
         u.c[F::char_] = 8000;
       },
       4000},
      {"2009 above 1000000", 2009, 2, 2000000,
       [](Unit& u) {
         itemize(u, 30000);
         u.c[F::char_] = 8000;
       },
       4000},
      {"2009 above 10000000", 2009, 2, 10000000.01,
       [](Unit& u) {
         itemize(u, 30000);
         u.c[F::char_] = 8000;
       },
       4000},
      {"2008 above 1000000", 2008, 2, 2000000,
       [](Unit& u) {
         itemize(u, 30000);
         u.c[F::char_] = 8000;
       },
       15000},
      // 1989 single at 480000: first limitation xover 1.1, a cut of 27.5%:
      // 14500; then the all-years one at 480000 again 27.5%: 10512.5.
      {"1989 both limitations at 480000", 1989, 1, 480000, items(20000), 10512.5},
      // 1991 at 480000: only the all-years limitation, 0.25 x (1 + 5000 /
      // 50000) = 27.5%.
      {"1991 at 480000", 1991, 1, 480000, items(20000), 14500},
      // 1988 joint at 225000: xover = 25000 / 50000 = 0.5, reduce 0.1f x 0.5:
      // 20000 x (1 - 0.05000000075); then procen 0.5: x 0.875.
      {"1988 joint at 225000", 1988, 2, 225000, items(20000),
       (20000 - 20000 * (S(0.1f) * 0.5)) * 0.875},
      // 1990 above 525000: xover 2, half; then half again.
      {"1990 above 525000", 1990, 1, 600000, items(20000), 5000},
      // Joint threshold 200000: no cut at 150000, a quarter at 250000, half
      // above 525000.
      {"1995 joint at 150000", 1995, 2, 150000, items(20000), 20000},
      {"1995 joint at 250000", 1995, 2, 250000, items(20000), 15000},
      {"1995 joint at 600000", 1995, 2, 600000, items(20000), 10000},
      // Through 1987 no cut: the limitation begins in 1988.
      {"1977 joint at 600000", 1977, 2, 600000, items(20000), 20000},
      {"1987 single at 600000", 1987, 1, 600000, items(20000), 20000},
      // Head of household threshold 150000: at 175000 an eighth.
      {"2000 head of household at 175000", 2000, 4, 175000, items(20000), 17500},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    c.set(u);
    EXPECT_NEAR(ny(c.law, u).calc.xitded, c.xitded, 1e-6) << c.name;
  }
}

TEST(NyDeductions, LargerDeductionAndExemptions) {
  // 2018 non-itemizer with New York itemized deductions 17199.99996 above
  // the standard 8000: taxable 40000 - 17199.99996.
  Unit u = unit(1, 40000);
  u.c[F::deducp] = 20000;
  u.c[F::edical] = 1000;
  u.d[U::meddrug] = 3000;
  u.d[U::medexp] = 2000;
  u.d[U::proptax] = 6000;
  u.d[U::miscded] = 1000;
  u.d[U::sttax] = 3000;
  Result r = ny(2018, u);
  EXPECT_NEAR(r.calc.taxinc, 22800, 1e-3);
  // Itemized 5000 below the standard 7500 (2010): taxable 40000 - 7500 -
  // 2 x 1000 for two dependents (the federal exemptions do not count).
  u = unit(1, 40000);
  itemize(u, 5000);
  u.d[U::depx] = 2;
  u.c[F::exemps] = 3;
  r = ny(2010, u);
  EXPECT_DOUBLE_EQ(r.calc.exemp, 2000);
  EXPECT_DOUBLE_EQ(r.calc.taxinc, 30500);
  // 1987: every exemption counted federally, 900 each; the itemized 5000
  // above the standard 3600: 40000 - 5000 - 2700.
  r = ny(1987, u);
  EXPECT_DOUBLE_EQ(r.calc.exemp, 2700);
  EXPECT_DOUBLE_EQ(r.calc.taxinc, 32300);
}

// ------------------------------------------------------------ adjustments 1979, 1985, 1986

TEST(NyDeductions, FamilyAdjustment) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi, exemps, itemized;
    double taxinc;
  };
  const std::vector<Case> cases = {
      // 1986 joint: taxable 30000 - 21300 - 2 x 850 = 7000 <= 8000: 0.5 x
      // 7000 - lowfam(30000) = 0: 3500 off.
      {"1986 joint, low", 1986, 2, 30000, 2, 21300, 3500},
      // Separate: 30000 - 22150 - 850 = 7000, counted twice 14000 > 8000:
      // hifam2(30000) = 4000 off.
      {"1986 separate, doubled", 1986, 6, 30000, 1, 22150, 3000},
      // 1985 joint, taxable 31500 - 24800 - 1700 = 5000: 2500 -
      // lowfam(31500) = 250 (halfway from 0 to 500): 2250 off.
      {"1985 joint, interpolated", 1985, 2, 31500, 2, 24800, 2750},
      // At 36500 the lowfam value runs towards no limit: nothing off.
      {"1985 joint, no limit row", 1985, 2, 36500, 2, 29800, 5000},
      // Taxable 33500 - 11800 - 1700 = 20000: hifam1(33500) = 1750.
      {"1985 joint, middle", 1985, 2, 33500, 2, 11800, 18250},
      // Taxable 40000 > 36000: none.
      {"1985 joint, high", 1985, 2, 60000, 2, 18300, 40000},
      {"1986 single, none", 1986, 1, 30000, 1, 22150, 7000},
      {"1986 head of household, none", 1986, 4, 30000, 1, 22150, 7000},
      {"1987 joint, none", 1987, 2, 30000, 2, 21200, 7000},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    u.c[F::exemps] = c.exemps;
    itemize(u, c.itemized);
    const Result r = ny(c.law, u);
    EXPECT_DOUBLE_EQ(r.calc.taxinc, c.taxinc) << c.name;
    EXPECT_EQ(r.err, "") << c.name;
  }
  // The adjustment is taxed by its own brackets; the rate reported stays the
  // schedule's. Joint: tab86(3500) = 20 + 60 + 500 x 4% = 100, famtab(3500)
  // = 100; household credit htabm(30000) = 30 (halfway from 40 to 20) plus
  // one more exemption x htabd(30000) = 10 - 5 x 5000 / 7000: 200 -
  // 36.428571.
  Unit u = unit(2, 30000);
  itemize(u, 21300);
  Result r = ny(1986, u);
  EXPECT_NEAR(r.tax, 200 - (30 + (10 - 5.0 * 5000 / 7000)), 1e-9);
  EXPECT_DOUBLE_EQ(r.calc.rt, 0.04);
  // Separate: tab86(3000) = 80, famtab(4000) = 20 + 60 + 40 = 120; household
  // credit htabm(30000) / 2 = 15.
  u = unit(6, 30000);
  itemize(u, 22150);
  r = ny(1986, u);
  EXPECT_NEAR(r.tax, 185, 1e-9);
}

TEST(NyDeductions, RealPropertyDeductionOfTheAged1979) {
  struct Case {
    const char* name;
    double nold, hy, proptax, rent;
    double reald;
  };
  const std::vector<Case> cases = {
      // 600 > 0.06f x 8000 = 479.99999: 300.
      {"property tax above 6%", 1, 8000, 600, 0, 300},
      {"not aged", 0, 8000, 600, 0, 0},
      // Rent equivalent 0.25 x 3000 = 750 > 0.06f x 6000: 450.
      {"renter", 1, 6000, 0, 3000, 450},
      // 770 is not above 0.07f x 11000 = 770.0000033; 771 is: 250.
      {"at 7% exactly", 1, 11000, 770, 0, 0},
      {"above 7%", 1, 11000, 771, 0, 250},
      // Property tax above 2000 and rent above 3600 do not count.
      {"large amounts do not count", 1, 8000, 2500, 4000, 0},
      {"income below 5400", 1, 5000, 1000, 0, 0},
      {"income from 12000", 1, 12000, 2000, 0, 0},
  };
  for (const auto& c : cases) {
    // Taxable 30000 - 2400 (standard) - 700 before the deduction.
    Unit u = unit(1, 30000);
    u.d[U::nold] = c.nold;
    u.d[U::hy] = c.hy;
    u.d[U::proptax] = c.proptax;
    u.d[U::rentpaid] = c.rent;
    EXPECT_DOUBLE_EQ(ny(1979, u).calc.taxinc, 26900 - c.reald) << c.name;
  }
}

// ------------------------------------------------------------ tax

TEST(NyTax, Schedules) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double taxinc, tax, rt;
  };
  // Income 20000 above taxable income, all of it itemized deductions, no
  // exemptions; at most 100000, so no supplemental tax, and above the
  // household credit's range (but 1982 to 1985 every unit has a household
  // credit of 5).
  const std::vector<Case> cases = {
      // 1780 to 23000; 2000 at 14%, 3000 at 15%.
      {"1977", 1977, 1, 28000, 2510, 0.15},
      // 1780 + 280 + 700 + 1000 at 15%.
      {"1978", 1978, 1, 31000, 2910, 0.15},
      {"1982", 1982, 1, 31000, 2900 - 5, 0.14},
      // 1780 + 3000 x 13.75%.
      {"1985", 1985, 1, 26000, 2192.5 - 5, 0.1375},
      // 520 to 11000, 2500 each at 8 to 13%: 2095 to 26000; 4000 x 13.5%.
      {"1986", 1986, 1, 30000, 2635, 0.135},
      // 26 + 63 + 88 + 110 + 138 + 161 + 240 + 4600 x 8.5%.
      {"1987 head of household", 1987, 4, 20000, 1217, 0.085},
      // 180 + 168 + 220 + 252 + 420 + 736 + 6000 x 8.375%.
      {"1988 joint", 1988, 2, 40000, 2478.5, 0.08375},
      // 276 + 51 + 110 + 60 + 130 + 72 + 2000 x 7.59375%.
      {"1995 single", 1995, 1, 15000, 850.875, 0.0759375},
      // 598 + 336 + 396 + 5000 x 7.59375%.
      {"1995 joint", 1995, 2, 30000, 1709.6875, 0.0759375},
      // 1989 bounds at 4 to 7%: 300 + 175 + 240 + 140 + 3000 x 7.125%.
      {"1996 head of household", 1996, 4, 20000, 1068.75, 0.07125},
      // 320 + 135 + 105 + 413 = 973 to 20000; 55000 x 6.85%.
      {"2003 single", 2003, 1, 75000, 4740.5, 0.0685},
      // 640 + 270 + 210 + 826 = 1946 to 40000; 40000 x 6.85%.
      {"2004 joint", 2004, 2, 80000, 4686, 0.0685},
      // 440 + 180 + 105 + 767 + 30000 x 6.85%.
      {"2009 head of household", 2009, 4, 60000, 3547, 0.0685},
      // Bounds x 1.075: 17200 x 4% + 6450 x 4.5% + 4300 x 5.25% + (42000 -
      // 27950) x 5.9%.
      {"2017 joint, scaled", 2017, 2, 42000, 2032.95, 0.059},
      // 340 + 144 + 115.5 + 442.5 = 1042 to 21400; 58600 x 6.33%.
      {"2018 single", 2018, 1, 80000, 4751.38, 0.0633},
      // 58600 x 6.21%.
      {"2019 single", 2019, 1, 80000, 4681.06, 0.0621},
      // 512 + 218.25 + 170.625 + 666.7 = 1567.575 to 32200; 47800 x 6.09%.
      {"2020 head of household", 2020, 4, 80000, 4478.595, 0.0609},
      // 2092.9 to 43000; 37000 x 5.97%.
      {"2021 joint", 2021, 2, 80000, 4301.8, 0.0597},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.taxinc + 20000);
    u.c[F::exemps] = 0;
    itemize(u, 20000);
    const Result r = ny(c.law, u);
    EXPECT_DOUBLE_EQ(r.calc.taxinc, c.taxinc) << c.name;
    EXPECT_NEAR(r.tax, c.tax, 1e-6) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.rt, c.rt) << c.name;
    EXPECT_EQ(r.err, "") << c.name;
  }
}

TEST(NyTax, SupplementalTax) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi;
    double tax;
  };
  // Standard deduction only: taxable income is income less the standard
  // deduction of the year.
  const std::vector<Case> cases = {
      // T = 114000: 665 to 13000, 101000 x 7.875% = 8618.75; + 0.4 x (0.07875
      // x 114000 - 8618.75 = 358.75).
      {"1990 phase-in", 1990, 1, 120000, 8762.25},
      {"1990 above 150000", 1990, 1, 160000, 0.07875 * 154000},
      // T = 112500 > 100000: 6453 to 100000, 12500 x 7.375%: 7374.875; +
      // 397 x 20000 / 50000.
      {"2004 single, add-on", 2004, 1, 120000, 7374.875 + 158.8},
      // T = 185400 > 150000, income 200000: fraction min(50000, 50000) /
      // 50000 = 1: the 7.5 percent on all.
      {"2004 joint", 2004, 2, 200000, S(0.075f) * 185400},
      {"2004 joint above 500000", 2004, 2, 600000, S(0.077f) * 585400},
      // T = 97500 <= 100000: 973 + 77500 x 6.85% = 6281.75; 0.1 of the way
      // to 0.0685f x 97500.
      {"2003 single, below the group threshold", 2003, 1, 105000,
       6281.75 + 0.1 * (S(0.0685f) * 97500 - 6281.75)},
      // T = 242500 > 200000: fraction min(50000, 250000 - 200000) / 50000 =
      // 1.
      {"2009 single at 250000", 2009, 1, 250000, S(0.0785f) * 242500},
      // T = 512500: 973 + 12330 + 23580 + 12500 x 8.97% = 38004.25; add-on
      // 2397, fraction 0.4.
      {"2009 single at 520000", 2009, 1, 520000,
       38004.25 + 2397 + 0.4 * (S(0.0897f) * 512500 - 38004.25 - 2397)},
      {"2009 single above 550000", 2009, 1, 600000, S(0.0897f) * 592500},
      // T = 105000: 1946 + 65000 x 6.85% = 6398.5; fraction 0.4 of the way
      // to 0.0685f x T.
      {"2009 joint at 120000", 2009, 2, 120000,
       6398.5 + 0.4 * (S(0.0685f) * 105000 - 6398.5)},
      // T = 305000 > 300000: tier 3, 19358.5 + 934 + 0.4 x (0.0685 x 305000
      // - 19358.5 - 934 = 600).
      {"2012 joint tier 3", 2012, 2, 320000, 20532.5},
      // Bounds and thresholds x 1.05, T = 288900: schedule 18555.375; tier 2
      // from 262500: 716 + 0.75 x (0.0685 x 288900 - 18555.375 - 716).
      {"2015 head of household tier 2", 2015, 4, 300000, 18555.375 + 716 + 0.75 * 518.275},
      // A separate filer takes the single tiers: T = 150000 - 7500, tier 1
      // complete at 150000: 6.65% on all.
      {"2012 separate tier 1", 2012, 6, 150000, 0.0665 * 142500},
      // The add-on of each group and tier. 2003 head of household, T =
      // 149500 > 125000: 440 + 180 + 105 + 767 = 1492 to 30000, + 95000 x
      // 6.85% = 7999.5 to 125000, + 24500 x 7.5% = 9837; add-on 563,
      // fraction min(50000, 10000) / 50000 = 0.2.
      {"2003 head of household, add-on", 2003, 4, 160000,
       9837 + 563 + 0.2 * (S(0.075f) * 149500 - 9837 - 563)},
      // 2009 head of household, T = 509500 > 250000: 1492 + 220000 x 6.85%
      // + 250000 x 7.86% + 9500 x 8.97% = 37064.15; add-on 3063, fraction
      // 20000 / 50000.
      {"2009 head of household at 520000", 2009, 4, 520000,
       37064.15 + 3063 + 0.4 * (S(0.0897f) * 509500 - 37064.15 - 3063)},
      // 2012 single, T = 222500 > 200000: 973 + 55000 x 6.45% + 125000 x
      // 6.65% + 22500 x 6.85% = 14374.25; tier 2 with add-on 467, fraction
      // 30000 / 50000: + 0.6 x (15241.25 - 14374.25 - 467 = 400).
      {"2012 single tier 2", 2012, 1, 230000, 14374.25 + 467 + 0.6 * 400},
      // T = 1012500: 12833 to 200000, + 800000 x 6.85% + 12500 x 8.82% =
      // 68735.5; tier 3 with add-on 867 (T above 200000), fraction 0.4: +
      // 0.4 x (89302.5 - 68735.5 - 867 = 19700).
      {"2012 single tier 3", 2012, 1, 1020000, 68735.5 + 867 + 0.4 * 19700},
      // Head of household, T = 1509500: 480 + 202.5 + 157.5 + 619.5 + 70000
      // x 6.45% + 150000 x 6.65% + 1250000 x 6.85% + 9500 x 8.82% =
      // 102412.4; tier 3 with add-on 1175 (T above 250000), fraction 0.4: +
      // 0.4 x (133137.9 - 102412.4 - 1175 = 29550.5).
      {"2012 head of household tier 3", 2012, 4, 1520000, 102412.4 + 1175 + 0.4 * 29550.5},
      // T = 2483950, income at least 2153000 + 50000: 8.82% on all.
      {"2018 joint tier 4", 2018, 2, 2500000, 0.0882 * 2483950},
      // T = 2183950: schedule 148242.315; tier 4 with add-on 1922 (T above
      // 322950), fraction (2200000 - 2153000) / 50000 = 0.94.
      {"2018 joint tier 4 phase-in", 2018, 2, 2200000,
       148242.315 + 1922 + 0.94 * (0.0882 * 2183950 - 148242.315 - 1922)},
      // T = 100000: 5696.595; tier 1 from 107650 at 6.41%, fraction 3550 /
      // 50000.
      {"2020 head of household tier 1", 2020, 4, 111200,
       5696.595 + 0.071 * (6410 - 5696.595)},
      // T = 100000: 1042 + 59250 x 5.97% + 19350 x 6.33% = 5804.08; fraction
      // 350 / 50000 of the way to 6.33% on all.
      {"2021 single tier 1", 2021, 1, 108000, 5804.08 + 0.007 * (6330 - 5804.08)},
      // At or above 1077550 + 50000 the top tier: 9.65 percent on all.
      {"2021 single top", 2021, 1, 2000000, 0.0965 * 1992000},
      {"2021 single at 5000000", 2021, 1, 5000000, 0.0965 * 4992000},
      // Above 5000000 (every filing status, not indexed) from 9.65 percent
      // on all taxable income to 10.3 percent on all over 50000: at 5020000
      // 0.4 of the way; from 5050000 10.3 percent on all: 10000000 less the
      // standard deduction 8000, 9992000 x 0.103 = 1029176.
      {"2021 single above 5000000", 2021, 1, 5020000,
       0.0965 * 5012000 + 0.4 * (0.103 - 0.0965) * 5012000},
      {"2021 single at 10000000", 2021, 1, 10000000, 1029176},
      {"2021 joint at 10000000", 2021, 2, 10000000, 0.103 * 9983950},
      {"2021 head of household above 5000000", 2021, 4, 5010000,
       0.0965 * 4998800 + 0.2 * (0.103 - 0.0965) * 4998800},
      // Above 25000000 from 10.3 to 10.9 percent on all: at 25000000 still
      // 10.3; at 25025000 half the way; from 25050000 10.9 percent.
      {"2021 single at 25000000", 2021, 1, 25000000, 0.103 * 24992000},
      {"2021 single above 25000000", 2021, 1, 25025000,
       0.103 * 25017000 + 0.5 * (0.109 - 0.103) * 25017000},
      {"2021 joint above 25050000", 2021, 2, 30000000, 0.109 * 29983950},
      // 2020 has no such brackets: 8.82 percent on all.
      {"2020 single at 30000000", 2020, 1, 30000000, 0.0882 * 29992000},
  };
  for (const auto& c : cases) {
    const Result r = ny(c.law, unit(c.mstat, c.agi));
    EXPECT_NEAR(r.tax, c.tax, 1e-6) << c.name;
  }
  // The rate reported is the bracket's: 10.3 percent at 9992000.
  EXPECT_DOUBLE_EQ(ny(2021, unit(1, 10000000)).calc.rt, 0.103);
  // 2005: the sixth row is taxed at 7.25 percent (7.375 in 2004).
  EXPECT_DOUBLE_EQ(ny(2005, unit(2, 200000)).calc.rt, 0.0725);
  EXPECT_DOUBLE_EQ(ny(2004, unit(2, 200000)).calc.rt, 0.07375);
}

TEST(NyTax, SupplementalTaxWithItemizedDeductions) {
  // 2012 joint at 120000 with 20000 itemized (no cut below the joint
  // threshold): T = 100000, schedule 5816, tier 1 fraction 0.4: 5816 + 0.4 x
  // (6450 - 5816).
  Unit u = unit(2, 120000);
  u.c[F::exemps] = 0;
  itemize(u, 20000);
  EXPECT_NEAR(ny(2012, u).tax, 6069.6, 1e-9);
  // 2012 single at 150000 with 80000 itemized, a quarter cut: T = 90000;
  // tier 1 complete: 6.65 percent on all.
  u = unit(1, 150000);
  itemize(u, 80000);
  EXPECT_NEAR(ny(2012, u).tax, 0.0665 * 90000, 1e-9);
}

TEST(NyTax, JointFifthBound2018) {
  // The fifth joint bound is 161550: T = 161520 is still in the 6.33
  // percent bracket: 2092.9 + 118520 x 6.33% = 9595.216. Income 177570:
  // tier 2 (T above 161475) with add-on 629, fraction (177570 - 161475) /
  // 50000 = 0.3219 of the way to 6.57 percent on all.
  const Result r = ny(2018, unit(2, 177570));
  EXPECT_DOUBLE_EQ(r.calc.taxinc, 161520);
  EXPECT_DOUBLE_EQ(r.calc.rt, 0.0633);
  EXPECT_NEAR(r.tax, 9595.216 + 629 + 0.3219 * (0.0657 * 161520 - 9595.216 - 629), 1e-6);
}

TEST(NyTax, MaximumTaxOnPersonalServiceIncome) {
  struct Case {
    const char* name;
    int law;
    double wages, agi;
    Prepare set;
    double tax;
  };
  const std::vector<Case> cases = {
      // 1981: 40000 - 2500 - 750 = 36750: 1780 + 280 + 700 + 945 = 3705;
      // all of it personal service income: saving 20 + 40 + 60 + 13750 x 4%
      // = 670.
      {"1981 wages", 1981, 40000, 40000, none, 3705 - 670},
      // A capital loss leaves income 36000 below the wages: the share is
      // whole taxable income 32750, not more: 3145 - (120 + 9750 x 4%).
      {"1981 share at most 1", 1981, 40000, 36000, none, 3145 - 510},
      // Wages 200000, income 30000: T = 26750, 2305 - (120 + 3750 x 4%);
      // an unlimited share would save more than the tax.
      {"1981 no refund", 1981, 200000, 30000, none, 2305 - 270},
      // 1985: personal service income 30000 of 40000, T = 40000 - 2500 -
      // 850 = 36650: 3656.875; 0.75 x 36650 = 27487.5: saving 10 + 30 + 50 +
      // 70 + 4487.5 x 4.25%. 1985 cases less the household credit 5.
      {"1985 service income", 1985, 0, 40000, [](Unit& u) { u.d[U::servinc] = 30000; },
       3656.875 - 350.71875 - 5},
      // Less federal preferences 2000: 25487.5: 160 + 2487.5 x 4.25%.
      {"1985 less preferences", 1985, 0, 40000,
       [](Unit& u) {
         u.d[U::servinc] = 30000;
         u.c[F::pref] = 2000;
       },
       3656.875 - 265.71875 - 5},
      // IRA and Keogh deductions come off: 40000 - 5000 - 5000 = 30000, the
      // same saving.
      {"1985 less retirement deductions", 1985, 40000, 40000,
       [](Unit& u) {
         u.c[F::ira] = 5000;
         u.c[F::keogh] = 5000;
       },
       3656.875 - 350.71875 - 5},
      // 1987: no maximum tax. 40000 - 3600 - 900 = 35500: 760 to 14000,
      // 21500 x 8.5%.
      {"1987 none", 1987, 40000, 40000, none, 2587.5},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, c.agi);
    wages(u, c.wages);
    c.set(u);
    EXPECT_NEAR(ny(c.law, u).tax, c.tax, 1e-9) << c.name;
  }
}

TEST(NyTax, UnearnedIncomeTax) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi;
    Prepare set;
    double unytax;
  };
  const auto interest = [](Unit& u) { u.d[U::intrec] = 10000; };
  const std::vector<Case> cases = {
      // (150000 - 100000) / 100000 x 0.03f x 10000.
      {"1987 joint at 150000", 1987, 2, 150000, interest, 0.5 * S(0.03f) * 10000},
      // Separate: full from 150000; half at 100000 ((100000 - 50000) /
      // 100000).
      {"1987 separate at 160000", 1987, 6, 160000, interest, S(0.03f) * 10000},
      {"1987 separate at 100000", 1987, 6, 100000, interest, 0.5 * S(0.03f) * 10000},
      // Interest, dividends, capital gain and unemployment compensation.
      {"1988 single at 250000", 1988, 1, 250000,
       [](Unit& u) {
         u.d[U::intrec] = 4000;
         u.d[U::dividends] = 2000;
         u.c[F::fullcg] = 3000;
         u.d[U::ui] = 1000;
       },
       S(0.02f) * 10000},
      // A capital loss above the other unearned income: no tax, no credit.
      {"1987 net loss", 1987, 1, 250000,
       [](Unit& u) {
         u.d[U::intrec] = 10000;
         u.c[F::fullcg] = -30000;
       },
       0},
      {"1989 none", 1989, 1, 250000, interest, 0},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    const double without = ny(c.law, u).tax;
    c.set(u);
    EXPECT_NEAR(ny(c.law, u).tax - without, c.unytax, 1e-9) << c.name;
  }
}

TEST(NyTax, NoTaxFloors) {
  struct Case {
    const char* name;
    int law;
    Unit u;
    double tax;
  };
  // A head of household with a dependent (a joint couple would take the
  // family adjustment).
  Unit at = unit(4, 8000);
  at.c[F::exemps] = 2;
  Unit above = unit(4, 8000.01);
  above.c[F::exemps] = 2;
  const std::vector<Case> cases = {
      // 1986 head of household: T = 8000 - 3000 - 1700 = 3300, schedule tax
      // 20 + 60 + 300 x 4% = 92, floor 8000.
      {"1986 head of household at the floor", 1986, at, 0},
      // 8000.01: 92.0004 less the household credit htabm(8000.01) = 65 - 5 x
      // 1000.01 / 13000 and one more exemption x htabd = 15.
      {"1986 head of household above the floor", 1986, above,
       92.0004 - (65 - 5 * 1000.01 / 13000) - 15},
      // 1986 single dependent filer: T = 4000 - 2600 = 1400, tax 32, floor
      // 4000; above it, until 1986, the household credit of a single filer
      // (75 to 5000) takes the tax.
      {"1986 dependent at 4000", 1986, dependent(4000), 0},
      {"1986 dependent above 4000", 1986, dependent(4000.01), 0},
      // 1985: the floor is 2500 per taxpayer; with none counted, 3000 - 2500
      // = 500 at 2% = 10, which the household credit (65 + 5) takes.
      {"1985 dependent", 1985, dependent(3000), 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ny(c.law, c.u).tax, c.tax, 1e-9) << c.name;
  }
}

// ------------------------------------------------------------ credits

TEST(NyCredits, HouseholdCredit) {
  struct Case {
    const char* name;
    int law;
    Unit u;
    double exemps;
    double hcred;
  };
  const std::vector<Case> cases = {
      // htabm(10000) = 65 - 5 x 3000 / 13000 = 63.846..., three more
      // exemptions x htabd(10000) = 15.
      {"1986 joint, four exemptions", 1986, unit(2, 10000), 4, 65 - 5.0 * 3000 / 13000 + 45},
      // htab1(6500) = 45; from 1982 plus 5; separate half.
      {"1980 single", 1980, unit(1, 6500), 1, 45},
      {"1983 single", 1983, unit(1, 6500), 1, 50},
      {"1983 separate", 1983, unit(6, 6500), 1, 25},
      // htabs(21000) = 45 - 5 x 1000 / 5000.
      {"2000 single", 2000, unit(1, 21000), 1, 44},
      {"1977 none", 1977, unit(1, 6500), 1, 0},
      {"dependent filer none", 1990, dependent(6500), 0, 0},
  };
  for (const auto& c : cases) {
    Unit u = c.u;
    u.c[F::exemps] = c.exemps;
    EXPECT_NEAR(ny(c.law, u).calc.credit, c.hcred, 1e-9) << c.name;
  }
}

TEST(NyCredits, EnergyCredit) {
  // 1984 single at 40000: T = 40000 - 2500 - 800 = 36700: 1780 + 280 + 700
  // + 938 = 3698, less the household credit 5 (htab1 gives 0 above 25000,
  // plus 5), less at most 2750.
  Unit u = unit(1, 40000);
  u.d[U::energy] = 3000;
  Result r = ny(1984, u);
  EXPECT_DOUBLE_EQ(r.calc.credit, 5 + 2750);
  EXPECT_DOUBLE_EQ(r.tax, 943);
  r = ny(1986, u);
  EXPECT_DOUBLE_EQ(r.calc.credit, 0);
}

TEST(NyCredits, ChildCareCredit) {
  struct Case {
    const char* name;
    int law;
    double agi;
    double chcr;
  };
  // Federal credit before its limit 1000.
  const std::vector<Case> cases = {
      {"1977", 1977, 40000, S(0.2f) * 1000},
      {"1990", 1990, 40000, S(0.2f) * 1000},
      // 1990 at 8000: T = 2000, tax 80 less the household credit 50 - 5 x
      // 1000 / 13000: the credit is limited to what is left.
      {"1990 limited to the tax", 1990, 8000, 80 - (50 - 5.0 * 1000 / 13000)},
      // chld96(10200) = 0.2975; above 13999 0.2.
      {"1996 interpolated", 1996, 10200, 297.5},
      {"1996 high", 1996, 20000, 200},
      {"1997 low", 1997, 9000, S(0.6f) * 1000},
      {"1997 middle", 1997, 12000, (S(0.595f) - S(0.0001f) * 1900) * 1000},
      {"1997 high", 1997, 14000, S(0.2f) * 1000},
      {"1998 at 17000", 1998, 17000, 1000},
      {"1998 middle", 1998, 20000, (S(0.997f) - S(0.0000615f) * 2900) * 1000},
      {"1999 at 35000", 1999, 35000, 1000},
      {"1999 at 35100", 1999, 35100, S(0.997f) * 1000},
      {"1999 at 50000", 1999, 50000, S(0.2f) * 1000},
      {"2000 at 20000", 2000, 20000, S(1.1f) * 1000},
      {"2000 at 30000", 2000, 30000, (S(1.1f) - S(0.0000066f) * 5000) * 1000},
      {"2000 at 45000", 2000, 45000, 1000},
      {"2000 at 60000", 2000, 60000, (1 - S(0.000053f) * 10000) * 1000},
      {"2000 at 65000", 2000, 65000, S(0.2f) * 1000},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, c.agi);
    u.c[F::chcrbc] = 1000;
    EXPECT_NEAR(ny(c.law, u).calc.chcr, c.chcr, 1e-9) << c.name;
  }
  // From 1996 refundable: 2000 single at 20000, T = 12500: 533.75, less the
  // household credit 45, less 1100.0000238.
  Unit u = unit(1, 20000);
  u.c[F::chcrbc] = 1000;
  EXPECT_NEAR(ny(2000, u).tax, 533.75 - 45 - S(1.1f) * 1000, 1e-9);
}

TEST(NyCredits, RealPropertyTaxCredit) {
  struct Case {
    const char* name;
    int law;
    double hy, proptax, rent, nold;
    double pcred;
  };
  const std::vector<Case> cases = {
      // From 1985 half the burden above a share of household income, both
      // stepped by income class (the class top itself included), up to a
      // limit: 65 or over 375 at 1000 or less, 17 less per further 1000;
      // others 75, 2 less.
      // A renter qualifies while the rent averages at most 450 a month:
      // rent 5400, a quarter 1350 less 0.04 x 5000 = 200: 1150, half of it
      // 575 above the limit at 5000, 75 - 4 x 2 = 67; rent 5400.01 none.
      {"1985 renter at 450 a month", 1985, 5000, 0, 5400, 0, 67},
      {"1985 renter above 450 a month", 1985, 5000, 0, 5400.01, 0, 0},
      // Rent 1000: 250 - 200 = 50, half 25.
      {"1985 renter of 1000", 1985, 5000, 0, 1000, 0, 25},
      // Aged, both: burden 500 + 250 - 200 = 550, half 275 (below 375 - 4 x
      // 17 = 307).
      {"1985 aged owner and renter", 1985, 5000, 500, 1000, 1, 275},
      // Owner and renter alike, at the class top 3000: 150 - 0.035 x 3000 =
      // 45, half 22.5.
      {"1985 renter at 3000", 1985, 3000, 0, 600, 0, 22.5},
      {"1985 owner at 3000", 1985, 3000, 150, 0, 0, 22.5},
      // 2015 aged renter, household income 10000, rent 5000: 1250 - 0.055 x
      // 10000 = 700, half 350 above the limit 375 - 9 x 17 = 222; with the
      // dividends' 0.001 the same; a cent more the next limit, 205.
      {"2015 aged renter at 10000", 2015, 10000, 0, 5000, 1, 222},
      {"2015 aged renter at 10000.001", 2015, 10000.001, 0, 5000, 1, 222},
      {"2015 aged renter above 10000", 2015, 10000.01, 0, 5000, 1, 205},
      // At the income limit 18000: 2000 - 0.065 x 18000 = 830, half 415;
      // limits 86 (65 or over) and 41; above it none.
      {"2019 aged owner at 18000", 2019, 18000, 2000, 0, 1, 86},
      {"2019 owner at 18000", 2019, 18000, 2000, 0, 0, 41},
      {"2019 income above 18000", 2019, 18000.01, 2000, 0, 1, 0},
      // 1978: half the property tax 500 - ptab78(6000) x 6000 (0.05 +
      // 0.01 x 600 / 4600): 192.17; limit pmxt78(6000) = 20 - 5 / 3.
      {"1978 owner at the limit", 1978, 6000, 1000, 0, 0, 20 - 5.0 / 3},
      // 1980 aged: 300 - etab78(8000) = 0 x 8000, limit emax78(8000) = 200 -
      // 160 x 800 / 2800.
      {"1980 aged owner", 1980, 8000, 600, 0, 1, 200 - 160.0 * 800 / 2800},
      // 1979: the aged unit took the real property deduction (600 > 0.06f x
      // 8000): no credit.
      {"1979 after the deduction", 1979, 8000, 600, 0, 1, 0},
      // 1981 aged: 800 - (0.06 + 0.01 x 2800 / 6300) x 10000 = 155.56,
      // within emax81(10000) = 183.33.
      {"1981 aged owner", 1981, 10000, 800, 0, 1, 800 - (0.06 + 0.01 * 2800 / 6300) * 10000},
      {"1981 owner at 45", 1981, 10000, 800, 0, 0, 45},
      // At the income limit itself the last class holds: 1979 owner at
      // 12000, half of 1690 - 0.07 x 12000 = 5 (limit 10); 1981 owner at
      // 13500, 970 - 0.07 x 13500.001 (limit 45); 1983 owner at 16000, 1060
      // - 0.065 x 16000.001 (limit 45); aged at 16000, limit 100. A cent
      // above, none.
      {"1979 owner at 12000", 1979, 12000, 1690, 0, 0, 5},
      {"1981 owner at 13500", 1981, 13500.001, 970, 0, 0, 970 - 0.07 * 13500.001},
      {"1983 owner at 16000", 1983, 16000.001, 1060, 0, 0, 1060 - 0.065 * 16000.001},
      {"1983 aged owner at 16000", 1983, 16000.001, 1100, 0, 1, 1100 - 0.065 * 16000.001},
      {"1983 owner above 16000", 1983, 16000.01, 1060, 0, 0, 0},
      // 1983 aged above 7200: limit 100; 700 - (0.045 + 0.01 x 2600 / 4600) x
      // 8000 = 294.78.
      {"1983 aged owner", 1983, 8000, 700, 0, 1, 100},
      {"1983 aged owner at 7000", 1983, 7000, 500, 0, 1,
       500 - (0.045 + 0.01 * 1600 / 4600) * 7000},
      // Household income below 0 and neither property tax nor rent: none.
      {"no housing cost", 2019, -100000, 0, 0, 0, 0},
      {"no housing cost 1982", 1982, -100000, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, 20000);
    u.d[U::hy] = c.hy;
    u.d[U::proptax] = c.proptax;
    u.d[U::rentpaid] = c.rent;
    u.d[U::nold] = c.nold;
    EXPECT_NEAR(ny(c.law, u).calc.pcred, c.pcred, 1e-9) << c.name;
  }
}

TEST(NyCredits, EarnedIncomeCredit) {
  struct Case {
    const char* name;
    int law;
    Unit u;
    double earncr;
  };
  // 2010 single with one dependent, wages 15000: T = 15000 - 7500 - 1000 =
  // 6500, tax 260; household credit htabs(15000) = 50 - 5 x 8000 / 13000.
  Unit w2010 = unit(1, 15000);
  wages(w2010, 15000);
  w2010.d[U::depx] = 1;
  w2010.c[F::earncr] = 2000;
  Unit dep2010 = dependent(15000);
  wages(dep2010, 15000);
  dep2010.c[F::earncr] = 2000;
  Unit w1994 = unit(1, 15000);
  w1994.c[F::earncr] = 1000;
  const std::vector<Case> cases = {
      {"1994", 1994, w1994, 75},
      {"1995", 1995, w1994, 100},
      {"1993 none", 1993, w1994, 0},
      // 30% of 2000 less the household credit.
      {"2010", 2010, w2010, 600 - (50 - 5.0 * 8000 / 13000)},
      // No household credit for a dependent filer: 600.
      {"2010 dependent filer", 2010, dep2010, 600},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ny(c.law, c.u).calc.earncr, c.earncr, 1e-9) << c.name;
  }
  // The credit is refundable: 260 - 46.92 - 553.08.
  EXPECT_NEAR(ny(2010, w2010).tax, -340, 1e-9);
}

TEST(NyCredits, EarnedIncomeCreditRecomputed2020) {
  // 2020 single, one child, wages 20000, unemployment 5000 not in federal
  // income. New York income 25000, T = 25000 - 8000 - 1000 = 16000: 340 +
  // 144 + 115.5 + 2100 x 5.9% = 723.4.
  Unit u = unit(1, 20000);
  wages(u, 20000);
  u.d[U::ui] = 5000;
  u.d[U::depx] = 1;
  u.d[U::dep18] = 1;
  u.d[U::dep17] = 1;
  u.d[U::agemax] = 30;
  u.c[F::earncr] = 1000;  // the federal pass's credit is not used
  // Federal credit of 2020 on 25000: 3584 - 0.1598 x (25000 - 19330) =
  // 2677.934; 30% = 803.3802, less the household credit htabs(20000) = 45.
  Result r = ny(2020, u);
  EXPECT_NEAR(r.calc.earncr, 0.3 * (3584 - 0.1598 * 5670) - 45, 1e-9);
  // Empire State child credit: 1000 for the child, none absorbed by the
  // federal tax, all refundable (0.15 x 17000 = 2550): a third, 330.
  EXPECT_NEAR(r.tax, 723.4 - 45 - (0.3 * (3584 - 0.1598 * 5670) - 45) - 330, 1e-9);
  // The credit's income is before the pension exclusion: with pensions
  // 10000 of an aged taxpayer in federal income 30000, New York income is
  // still 25000 but the credit's 35000: 3584 - 0.1598 x 15670 = 1079.934;
  // no household credit at 30000.
  u.c[F::agi] = 30000;
  u.d[U::pensions] = 10000;
  u.d[U::nold] = 1;
  u.d[U::agemax] = 65;
  r = ny(2020, u);
  EXPECT_DOUBLE_EQ(r.calc.agi, 25000);
  EXPECT_NEAR(r.calc.earncr, 0.3 * (3584 - 0.1598 * 15670), 1e-9);
}

TEST(NyCredits, EarnedIncomeCredit2021UnderThe2020Law) {
  // 2021 single, no child under 17, wages 10000 and interest 1000, aged 30.
  // T = 11000 - 8000 = 3000: 120; household credit htabs(11000) = 50 - 5 x
  // 4000 / 13000 = 48.4615.
  Unit u = unit(1, 11000);
  wages(u, 10000);
  u.d[U::intrec] = 1000;
  u.d[U::agemax] = 30;
  vorpel::Run run;
  // The federal pass's results of the earned income credit in the run's
  // record stay as they were.
  run.comnew[F::peic] = 7;
  run.comnew[F::reic] = 8;
  run.comnew[F::bppeic] = 9;
  run.comnew[F::eicme] = 10;
  const FedResult before = run.comnew;
  StateBlock calc;
  const double tax = nytax(run, u.d, u.c, 2021, calc);
  EXPECT_EQ(run.comnew, before);
  // The 2020 law on 0.99 x 11000 = 10890: 538 - 0.0765 x (10890 - 8790) =
  // 377.35, raised by 1.01f; 30% less the household credit.
  const double hcred = 50 - 5.0 * 4000 / 13000;
  const double earncr = 0.3 * (S(1.01f) * (538 - 0.0765 * 2100)) - hcred;
  EXPECT_NEAR(calc.earncr, earncr, 1e-9);
  EXPECT_NEAR(tax, 120 - hcred - earncr, 1e-9);
  // With a child under 17 the 2021 law: 0.34 x 10000 = 3400 (below 3618);
  // 30% less the household credit.
  u.d[U::depx] = 1;
  u.d[U::dep18] = 1;
  u.d[U::dep17] = 1;
  EXPECT_NEAR(ny(2021, u).calc.earncr, 0.3 * 3400 - hcred, 1e-9);
}

TEST(NyCredits, CollegeTuitionCredit) {
  struct Case {
    const char* name;
    int law;
    double tuition;
    double edcred;
  };
  const std::vector<Case> cases = {
      {"2004 below the limit", 2004, 150, 150},
      {"2004 at the limit", 2004, 3000, 200},
      // 2002: half the tuition, at most 100.
      {"2002 small", 2002, 150, 75},
      {"2002 limited", 2002, 1000, 100},
      // From 5000: 4% (single precision), at most twice the limit.
      {"2004 at 5000", 2004, 5000, S(0.04f) * 5000},
      {"2004 at 7500", 2004, 7500, S(0.04f) * 7500},
      {"2004 at 20000", 2004, 20000, 400},
      // 2001: a quarter of 4% of 8000 (79.99999821) within 2 x 50.
      {"2001 at 8000", 2001, 8000, S(0.04f) * 8000 * 0.25},
      {"2000 none", 2000, 3000, 0},
  };
  for (const auto& c : cases) {
    // Income 50000: no other credit.
    Unit u = unit(1, 50000);
    u.d[U::lifeexp] = c.tuition / 2;
    u.d[U::hopecred] = c.tuition / 2;
    EXPECT_NEAR(ny(c.law, u).calc.credit, c.edcred, 1e-9) << c.name;
  }
}

TEST(NyCredits, EmpireStateChildCredit) {
  struct Case {
    const char* name;
    int law;
    int mstat;
    double agi;
    Prepare set;
    double eschcr;
  };
  const auto kids = [](double depx, double dep18, double dep17) {
    return [=](Unit& u) {
      u.d[U::depx] = depx;
      u.d[U::dep18] = dep18;
      u.d[U::dep17] = dep17;
    };
  };
  const auto federal = [](double chcred, double chcr1) {
    return [=](Unit& u) {
      u.c[F::chcred] = chcred;
      u.c[F::chcr1] = chcr1;
    };
  };
  const std::vector<Case> cases = {
      // 0.33f x 1200 against 100 per child.
      {"2010 a third", 2010, 1, 50000,
       [&](Unit& u) {
         kids(2, 2, 2)(u);
         federal(1000, 200)(u);
       },
       S(0.33f) * 1200},
      {"2010 at least 100 each", 2010, 1, 50000,
       [&](Unit& u) {
         kids(5, 5, 5)(u);
         federal(1000, 200)(u);
       },
       500},
      {"2010 above 75000", 2010, 1, 80000, kids(2, 2, 2), 0},
      {"2010 joint below 110000", 2010, 2, 100000, kids(2, 2, 2), 200},
      {"2010 separate above 55000", 2010, 6, 60000, kids(2, 2, 2), 0},
      {"2005 none", 2005, 1, 50000, kids(2, 2, 2), 0},
      // 2018: 1000 per child under 17, all absorbed by the federal tax 5000:
      // max(0.33 x 2000, 100 x 2).
      {"2018 joint below 110000", 2018, 2, 100000,
       [&](Unit& u) {
         kids(2, 2, 2)(u);
         u.c[F::taxbca] = 5000;
       },
       660},
      // 2000 - 0.05f x 10000 = 1499.99999255; a third of it, no minimum.
      {"2018 joint above 110000", 2018, 2, 120000,
       [&](Unit& u) {
         kids(2, 2, 2)(u);
         u.c[F::taxbca] = 5000;
       },
       0.33 * (2000 - S(0.05f) * 10000)},
      // Federal tax 800 absorbs 800; the earned-income limit 0.15 x (8000 -
      // 3000) = 750 refundable: base 1550; 0.33 x 1550.
      {"2018 earned-income limit", 2018, 2, 32000,
       [&](Unit& u) {
         kids(2, 2, 2)(u);
         u.c[F::taxbca] = 800;
         u.c[F::earny] = 8000;
       },
       511.5},
      // Three children, earned 5000, income 120000: 3000 - 0.05f x 10000;
      // refundable the larger of the payroll tax 0.0765f x 5000 = 382.49999
      // and the limit 300: base 382.49999; 0.33 x base.
      {"2018 three children, payroll tax", 2018, 2, 120000,
       [&](Unit& u) {
         kids(3, 3, 3)(u);
         u.c[F::earny] = 5000;
       },
       0.33 * (S(0.0765f) * 5000)},
      // Two children and an adult dependent: the payroll tax counts only
      // with three children; the limit 300 is the base: 0.33 x 300.
      {"2018 two children and an adult", 2018, 2, 120000,
       [&](Unit& u) {
         kids(3, 2, 2)(u);
         u.c[F::earny] = 5000;
       },
       0.33 * 300},
      // The same less the federal earned income credit 100: 282.5 < 300;
      // the state's earned income credit 30% of 100 is in the total.
      {"2018 three children, earned income credit", 2018, 2, 120000,
       [&](Unit& u) {
         kids(3, 3, 3)(u);
         u.c[F::earny] = 5000;
         u.c[F::earncr] = 100;
       },
       0.33 * 300 + 0.3 * 100},
      // 2020: unemployment compensation 10000 counts for the phase-out:
      // 2000 - 0.05f x 5000, all absorbed; the minimum test on federal AGI
      // 105000: max(0.33 x base / 2, 100) x 2.
      {"2020 unemployment in the phase-out", 2020, 2, 105000,
       [&](Unit& u) {
         kids(2, 2, 2)(u);
         u.c[F::taxbca] = 5000;
         u.d[U::ui] = 10000;
       },
       0.33 * (2000 - S(0.05f) * 5000)},
      // A child of 17 counts neither in the base nor for the minimum: base
      // 1000 for the child under 17: 0.33 x 1000.
      {"2019 one under 17", 2019, 2, 100000,
       [&](Unit& u) {
         kids(2, 2, 1)(u);
         u.c[F::taxbca] = 5000;
       },
       330},
      // Nor does an adult dependent divide it: the same 330.
      {"2019 a child and an adult", 2019, 1, 40000,
       [&](Unit& u) {
         kids(2, 1, 1)(u);
         u.c[F::taxbca] = 5000;
       },
       330},
  };
  for (const auto& c : cases) {
    Unit u = unit(c.mstat, c.agi);
    c.set(u);
    // Income above 28000 (single) or 32000 (joint): no household credit.
    const Result r = ny(c.law, u);
    EXPECT_NEAR(r.calc.credit, c.eschcr, 1e-9) << c.name;
  }
}

TEST(NyCredits, FamilyTaxReliefAndMinimumIncomeTax) {
  // 2015 single at 50000 with a child under 17: T = 50000 - 7900 - 1000 =
  // 41100 on the bounds x 1.05: 336 + 141.75 + 110.25 + 433.65 + 20100 x
  // 6.45% = 2318.1; Empire State child credit 100; family tax relief 350.
  Unit u = unit(1, 50000);
  u.d[U::depx] = 1;
  u.d[U::dep17] = 1;
  Result r = ny(2015, u);
  EXPECT_NEAR(r.tax, 2318.1 - 100 - 350, 1e-9);
  EXPECT_NEAR(r.calc.credit, 450, 1e-9);
  // A tax of -10 after the refundable credits: no relief. Federal credit
  // 7427: 30% = 2228.1.
  u.c[F::earncr] = 7427;
  r = ny(2015, u);
  EXPECT_NEAR(r.tax, -10, 1e-9);
  EXPECT_NEAR(r.calc.credit, 100 + 0.3 * 7427, 1e-9);
  // Below 40000: none. T = 39999 - 8900 = 31099: 1021.65 + 10099 x 6.45%.
  u = unit(1, 39999);
  u.d[U::depx] = 1;
  u.d[U::dep17] = 1;
  EXPECT_NEAR(ny(2015, u).tax, 1021.65 + 10099 * 0.0645 - 100, 1e-9);

  struct Case {
    const char* name;
    int mstat;
    double prefs, fedeic;
    double tax;
  };
  // 2010 at 5000: no tax before credits; the federal earned income credit
  // gives a refund of 30% of it.
  const std::vector<Case> cases = {
      // A refund of 6000 and no preferences: no minimum tax.
      {"refund, no preferences", 1, 0, 20000, -6000},
      // Preferences 10000: 0.06f x (10000 - 5000 - 0).
      {"refund and preferences", 1, 10000, 20000, -6000 + S(0.06f) * 5000},
      // No refund: 0.06f x (10000 - 5000); separate 10000 - 2500.
      {"preferences", 1, 10000, 0, S(0.06f) * 5000},
      {"separate", 6, 10000, 0, S(0.06f) * 7500},
  };
  for (const auto& c : cases) {
    Unit m = unit(c.mstat, 5000);
    m.c[F::earncr] = c.fedeic;
    m.d[U::taxpref] = c.prefs / 2;
    m.d[U::prefadj4] = c.prefs / 2;
    EXPECT_NEAR(ny(2010, m).tax, c.tax, 1e-9) << c.name;
  }
}

// ------------------------------------------------------------ whole program

using testing::records;

TEST(NyDriver, WageEarner) {
  // 2019 single, wages 50000 (federal AGI 50000.001 with the dividends every
  // record carries): New York standard deduction 8000, T = 42000.001: 1042 +
  // 20600.001 x 6.21% = 2321.26; no credit at that income.
  const auto e = testing::run_text("vorpelid year state mstat pwages page idtl\n"
                                   "1 2019 33 1 50000 40 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = records(e.out);
  ASSERT_EQ(rec.size(), 1u);
  ASSERT_GE(rec[0].size(), 5u);
  EXPECT_EQ(rec[0][4], "2321.26");
}

TEST(NyDriver, RetireesAndTopEarners) {
  // Federal AGI carries the 0.001 of dividends of every record.
  // 1: 2019 single, 62, pensions 30000: 20000 excluded from 60; T =
  // 10000.001 - 8000 = 2000.001 at 4% = 80.00; no household credit at 30000.
  // 2: 2015 single, 70, pensions 10000, rent 5000: New York income 0.001, no
  // tax; real property tax credit half of 1250 - 0.055 x 10000 = 700, up to
  // the limit 375 - 9 x 17 = 222 (household income 10000.001, 10000 to the
  // cent).
  // 3: 2021 single, wages 10000000: T = 9992000.001, 10.3% on all =
  // 1029176.00.
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages pensions rentpaid\n"
      "1 2019 33 1 62 0 30000 0\n"
      "2 2015 33 1 70 0 10000 5000\n"
      "3 2021 33 1 40 10000000 0 0\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = records(e.out);
  ASSERT_EQ(rec.size(), 3u);
  EXPECT_EQ(rec[0][4], "80.00");
  EXPECT_EQ(rec[1][4], "-222.00");
  EXPECT_EQ(rec[2][4], "1029176.00");
}

// The real property tax credit of a renter of 70, 2019, rent 5000 (a quarter
// 1250); household income is the pensions and the dividends' 0.001.
TEST(NyDriver, RealPropertyTaxCreditOfTheAged) {
  testing::check_state_records(
      "year state mstat page pensions rentpaid",
      {
          // 10000: half of 1250 - 0.055 x 10000 = 350, limit 375 - 9 x 17 = 222.
          {"pensions 10000", "2019 33 1 70 10000 5000", "-222.00"},
          // 15000: half of 1250 - 0.065 x 15000 = 137.50, limit 375 - 14 x 17 =
          // 137.
          {"pensions 15000", "2019 33 1 70 15000 5000", "-137.00"},
          // 18000, the income limit: 1250 - 0.065 x 18000 = 80, half 40 (limit
          // 86); a dollar more, none.
          {"pensions 18000", "2019 33 1 70 18000 5000", "-40.00"},
          {"pensions 18001", "2019 33 1 70 18001 5000", ".00"},
      });
}

TEST(NyDriver, EarnedIncomeCredit2021LeavesTheFederalResults) {
  // 2021 single, aged 30, wages 10000, interest 1000: federal AGI 11000.001.
  // New York: T = 3000.001, 120.00004; household credit 50 - 5 x 4000.001 /
  // 13000 = 48.46154; credit of the 2020 law on 0.99 x 11000.001 =
  // 10890.001: 538 - 0.0765 x 2100.001 = 377.34992, x 1.01f = 381.12342, 30%
  // = 114.33703, less 48.46154 = 65.87549. Tax 120.00004 - 48.46154 -
  // 65.87549 = 5.66301. The federal columns are those of the same record in
  // a state without income tax.
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages intrec idtl\n"
      "1 2021 33 1 30 10000 1000 2\n"
      "2 2021 10 1 30 10000 1000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = records(e.out);
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0][4], "5.66");
  EXPECT_EQ(rec[1][4], ".00");
  for (std::size_t i : {3u, 5u, 6u, 8u}) EXPECT_EQ(rec[0][i], rec[1][i]) << i + 1;
  for (std::size_t i = 9; i < 29; ++i) EXPECT_EQ(rec[0][i], rec[1][i]) << i + 1;
}

// The Empire State child credit with an adult dependent, itemized
// deductions above 1000000 of income and the real property tax credit at its
// income limit, through the whole program (every income holds the mapping's
// 0.001 of dividends).
TEST(NyDriver, ChildCreditItemizedAndPropertyCredit) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages proptax mortgage otheritem",
      {
          // 2019 head of household, a child of 10 and an adult dependent,
          // wages 40000: taxable 40000 - 11200 - 2000 = 26800: 512 + 218.25 +
          // 170.625 + 5900 x 5.9% = 1248.98; earned income credit 30% of
          // 3526 - 0.1598 x 20970 = 175 (52.50); the child credit a third of
          // the federal 1000 for the child: 330. 1248.98 - 52.50 - 330.
          {"2019 child and adult dependent", "2019 33 1 40 0 2 1 1 1 40000 0 0 0", "866.48"},
          // Couple, wages 1500000, property tax 40000, mortgage 30000, other
          // taxes 20000, no gifts: above 1000000 the itemized deductions are
          // half the gifts, 0; the standard deduction. 2019: 1500000 - 16050
          // = 1483950, all at 6.85% (the supplemental tax) = 101650.58.
          {"2019 above 1000000", "2019 33 2 40 40 0 0 0 0 1500000 40000 30000 20000",
           "101650.58"},
          // 2010: 1500000 - 15000 = 1485000 at 8.97% = 133204.50.
          {"2010 above 1000000", "2010 33 2 40 40 0 0 0 0 1500000 40000 30000 20000",
           "133204.50"},
          // 1983 single, wages 16000, property tax 1000: household income
          // 16000 is the limit itself, share 0.065: 1000 - 1040 below 0, no
          // credit. Taxable 16000 - 2500 - 800 = 12700: 20 + 60 + 80 + 100 +
          // 120 + 140 + 1700 x 8% = 656, less the household credit 40 - 5 x
          // 9000 / 18000 + 5 = 42.50.
          {"1983 real property tax credit at the limit", "1983 33 1 40 0 0 0 0 0 16000 1000 0 0",
           "613.50"},
      });
}

}  // namespace
}  // namespace vorpel
