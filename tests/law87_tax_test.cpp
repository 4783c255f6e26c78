// Regular tax, surtaxes and alternative minimum tax of the 1987-2023 federal
// income tax, stage by stage: the year parameters set the filing status and
// the year amounts, the amounts of the earlier stages are set by hand, then
// the regular-tax and minimum-tax stages run.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/arith.h"
#include "core/run.h"
#include "federal/law87_state.h"
#include "law87_test_util.h"
#include "tables/price_index.h"

namespace vorpel {
namespace {

class Law87TaxTest : public ::testing::Test {
 protected:
  vorpel::Run run;
  TaxUnit data;
  Law87Work w{};
  int lawyr = 0;
  FedResult& c = run.comnew;

  // A return of filing-status code mstat in law year y, with the year
  // parameters of the first stage. ided -2: the standard-deduction pass.
  void start(int y, int mstat) {
    lawyr = y;
    data.clear();
    data[U::mstat] = mstat;
    data[U::txp] = mstat == 2 ? 2 : 1;
    data[U::ided] = -2;
    run.comnew.clear();
    w = Law87Work{};
    l87::year_parameters(ctx(), w);
  }
  Law87Ctx ctx() { return Law87Ctx{run, data, run.comnew, run.psubr, lawyr}; }

  // The regular tax on taxable income ti (taxable income before its floor
  // equal to it).
  void regular(double ti) {
    c[F::taxinc] = ti;
    w.taxin1 = ti;
    l87::regular_tax(ctx(), w);
  }

  // AMT income of a return that does not itemize: AGI itself.
  void nonitemizer(double agi) {
    c[F::agi] = agi;
    w.agix = std::max(0.0, agi);
  }

  // An itemizer: AGI, itemized deductions before the overall limitation, and
  // the state income tax and property tax among them.
  void itemizer(double agi, double deducp, double sttax, double proptax) {
    c[F::agi] = agi;
    w.agix = agi;
    c[F::cded] = 1;
    c[F::deducp] = deducp;
    c[F::deduc] = deducp;
    data[U::ided] = -1;
    data[U::sttax] = sttax;
    data[U::proptax] = proptax;
  }

  void amt() { l87::minimum_tax(ctx(), w); }
};

// ---------------------------------------------------------------------------
// Regular tax

// 1988-1990: 5 percent of taxable income above the start until the benefit
// of the 15 percent bracket is gone; the amounts of 1988 times the index
// factor (1.041 in 1989, 1.091 in 1990).
TEST_F(Law87TaxTest, BracketSurtax1988To1990) {
  struct Case {
    int year, mstat;
    double taxinc, tax2, psave;
  };
  const Case cases[] = {
      // 0.05s x (60000 - 43150 x 1.041) = 0.05s x 15080.85
      {1989, 1, 60000, 754.0425112361091, 1},
      // 0.05s x (150000 - 44919.15) is above the most 2320.5 x 1.041
      {1989, 1, 150000, 2415.6405, 0},
      {1989, 1, 44000, 0, 0},  // below the start 44919.15
      // joint: 0.05s x (80000 - 71900 x 1.091) = 0.05s x 1557.1
      {1990, 2, 80000, 77.8550011601302, 1},
      // separate: start 35950, most 3867.5 (the joint range, 77350 wide)
      {1988, 6, 36950, 50.000000745058060, 1},
      {1991, 1, 60000, 0, 0},  // no surtax after 1990
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " code " << k.mstat << " " << k.taxinc);
    start(k.year, k.mstat);
    c[F::dagidw] = 1.5;
    regular(k.taxinc);
    EXPECT_DOUBLE_EQ(c[F::tax2], k.tax2);
    EXPECT_EQ(c[F::psave], k.psave);
    EXPECT_DOUBLE_EQ(c[F::rsave], k.psave == 1 ? S(0.05f) * 1.5 : 0);
  }

  // The surtax is part of the tax before credits: 1989, single, 60000. The
  // schedule: 2677.5 x 1.041 below the 28% bracket starting at 17850 x
  // 1.041 = 18581.85, then 0.28 x 41418.15 = 11597.082; 14384.3595 in all.
  start(1989, 1);
  regular(60000);
  EXPECT_NEAR(c[F::regtax], 14384.3595, 1e-9);
  EXPECT_NEAR(c[F::taxbc], 14384.3595 + 754.0425112361091, 1e-9);
  EXPECT_EQ(c[F::tax3], 0);  // the exemption surtax starts at 89560 x 1.041
}

// 1988-1990: 5 percent of taxable income above the start, at most 28 percent
// of the exemptions. 1990 joint: start 149250 x 1.091 = 162831.75; at 200000
// the surtax is 0.05s x 37168.25 = 1858.4125277.
TEST_F(Law87TaxTest, ExemptionSurtax1988To1990) {
  start(1990, 2);
  c[F::dagidw] = 1;
  c[F::amex] = 8200;  // four exemptions of 2050: cap 0.28s x 8200 = 2296.0000098
  regular(200000);
  EXPECT_DOUBLE_EQ(c[F::tax3], 1858.4125276925042);
  EXPECT_DOUBLE_EQ(c[F::rxmp], S(0.05f));
  EXPECT_EQ(c[F::pxmp], 1);
  // Schedule of 1990, joint: 0.15 x 29750 x 1.091 + 0.28 x (200000 -
  // 32457.25) = 4868.5875 + 46911.97 = 51780.5575. The bracket surtax
  // 0.05s x (200000 - 71900 x 1.091) = 6077.86 is above its most 3867.5 x
  // 1.091 = 4219.4425. Tax before credits 4219.4425 + 51780.5575 + tax3 =
  // 56000 + 1858.4125277.
  EXPECT_NEAR(c[F::regtax], 51780.5575, 1e-9);
  EXPECT_NEAR(c[F::taxbc], 56000 + 1858.4125276925042, 1e-9);

  // The cap binds: 0.28s x 1000. Without the exemption phase-out flag the
  // piece is 0; with it, -(0.0056s x 2050 x 4 / 2500) per dollar of AGI.
  start(1990, 2);
  c[F::dagidw] = 1;
  c[F::amex] = 1000;
  regular(200000);
  EXPECT_DOUBLE_EQ(c[F::tax3], 280.0000011920929);
  EXPECT_EQ(c[F::rxmp], 0);
  EXPECT_EQ(c[F::pxmp], 0);

  start(1990, 2);
  c[F::dagidw] = 1;
  c[F::amex] = 1000;
  c[F::pexem] = 1;
  w.xmp = 4;
  regular(200000);
  EXPECT_NEAR(c[F::rxmp], -0.018367999345064164, 1e-15);
  EXPECT_EQ(c[F::pxmp], 1);

  // None from 1991: the exemption phase-out takes the exemptions back, and
  // a surtax on top would take them back twice. All three slots stay 0.
  for (int year : {1991, 1994, 1996, 1997}) {
    SCOPED_TRACE(year);
    start(year, 2);
    c[F::dagidw] = 1;
    c[F::amex] = 6000;
    c[F::pexem] = 1;
    w.xmp = 4;
    regular(400000);
    EXPECT_EQ(c[F::tax3], 0);
    EXPECT_EQ(c[F::rxmp], 0);
    EXPECT_EQ(c[F::pxmp], 0);
    EXPECT_EQ(c[F::taxbc], w.tax11);  // the schedule alone
  }
}

// 1994, joint, four exemptions, taxable income about 200000: the exemption
// phase-out alone, no surtax. Wages 213000; the phase-out starts at 150000 x
// 1.279 / 1.143s = 167847.76805; ratio (213000 - 167847.76805) / 2500 x
// 0.02s = 0.36121785; exemptions 4 x 2450 x (1 - ratio) = 6260.0650941;
// taxable income 213000 - 6350 - 6260.0650941 = 200389.93491. The surtax of
// 1988-1990 would have added 0.05s x (200389.93 - 149250 x 1.279) = 474.96
// on top.
TEST(Law87ExemptionSurtax, PhaseOutAloneFrom1991) {
  vorpel::Run run;
  TaxUnit d = law87_test::unit(2, 2, 2, 213000);
  const FedResult& c = law87_test::calc(run, d, 1994);
  EXPECT_NEAR(c[F::amex], 6260.06509413021, 1e-8);
  EXPECT_NEAR(c[F::exphs], 9800 - 6260.06509413021, 1e-8);
  EXPECT_NEAR(c[F::taxinc], 200389.9349058698, 1e-8);
  EXPECT_EQ(c[F::tax3], 0);
  EXPECT_EQ(c[F::rxmp], 0);
  EXPECT_EQ(c[F::pxmp], 0);
  // 1994 joint schedule: 0.15 x 38000 + 0.28 x 53850 + 0.31 x 48150 + 0.36
  // x (200389.93491 - 140000) = 5700 + 15078 + 14926.5 + 21740.376566.
  EXPECT_NEAR(c[F::regtax], 57444.876566113, 1e-6);
  EXPECT_EQ(c[F::taxbc], c[F::regtax]);
}

// The schedule routine of each era, on returns without gains: the schedule
// tax by hand from the published schedule of the year.
TEST_F(Law87TaxTest, ScheduleOfEachEra) {
  struct Case {
    int year, mstat;
    double egtrra, taxinc, regtax, rgrate;
  };
  const Case cases[] = {
      // 1987 single: 2448 below 16800, 0.28 x 3200
      {1987, 1, 1, 20000, 3344, 28},
      // 1988 joint: 4462.5 below 29750, 0.28 x 10250
      {1988, 2, 1, 40000, 7332.5, 28},
      // 1992 single, in 1991 dollars (blowup b = 1.204 / 1.144):
      // (0.15 x 20350 + 0.28 x (30000 / b - 20350)) x b = 8400 - 2645.5 b
      {1992, 1, 1, 30000, 5615.75, 28},
      // 1993 single: 3315 + 0.28 x 31400 + 0.31 x 61500 + 0.36 x 135000
      // + 0.396 x 50000
      {1993, 1, 1, 300000, 99572, 39.6},
      // 1995 joint: 0.15 x 39000 + 0.28 x 11000
      {1995, 2, 1, 50000, 8930, 28},
      // 1998 single: 0.15 x 25350 + 0.28 x 4650
      {1998, 1, 1, 30000, 5104.5, 28},
      // 2003 single with the 2001-on rules: 0.10 x 7000 + 0.15 x 13000
      {2003, 1, 1, 20000, 2650, 15},
      // 2003 single with the 1997-2000 rules: the 15% bracket of 2000 (26250)
      // carried by 1.579 / 1.446 reaches 28664.42
      {2003, 1, 0, 20000, 3000, 15},
      // 2010 single: 0.10 x 8375 + 0.15 x 25625 + 0.25 x 16000
      {2010, 1, 1, 50000, 8681.25, 25},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " code " << k.mstat << " egtrra " << k.egtrra);
    run.psubr.egtrra = k.egtrra;
    start(k.year, k.mstat);
    regular(k.taxinc);
    EXPECT_NEAR(c[F::regtax], k.regtax, 1e-9);
    EXPECT_NEAR(c[F::taxbc], k.regtax, 1e-9);
    EXPECT_NEAR(c[F::rgrate], k.rgrate, 1e-9);
  }
}

// Other taxes join the tax before credits from 2000; notaxbc clears it from
// 2000 (after the marginal pieces of the deductions).
TEST_F(Law87TaxTest, OtherTaxesAndNotaxbc) {
  for (int year : {1999, 2000}) {
    start(year, 1);
    data[U::othtax] = 100;
    regular(30000);
    EXPECT_NEAR(c[F::taxbc], c[F::regtax] + (year == 2000 ? 100 : 0), 1e-9) << year;
  }
  run.psubr.extnd[ext::notaxbc] = 1;
  for (int year : {1999, 2000}) {
    start(year, 1);
    regular(30000);
    l87::notaxbc_switch(ctx(), w);
    EXPECT_EQ(c[F::taxbc] == 0, year == 2000) << year;
  }
}

// Taxable income below 0 before its floor: no marginal rate, though the 1995
// schedule returns its first rate for a taxable income of 0.
TEST_F(Law87TaxTest, NegativeTaxableIncomeHasNoRate) {
  start(1995, 1);
  c[F::taxinc] = 0;
  w.taxin1 = -100;
  l87::regular_tax(ctx(), w);
  EXPECT_EQ(c[F::regrat], 0);
  EXPECT_EQ(c[F::rgrate], 0);

  start(1995, 1);
  regular(0);
  EXPECT_DOUBLE_EQ(c[F::rgrate], 15);
}

// ---------------------------------------------------------------------------
// Alternative minimum tax

// A high-income itemizer with large state taxes, by hand from the published
// exemption, phase-out and rates of the year. The regular tax before credits
// (taxbc) is derived by hand in each comment.
TEST_F(Law87TaxTest, HighIncomeItemizer) {
  struct Case {
    int year, mstat;
    double agi, deducp, sttax, proptax, capped_salt, taxpref, taxbc;
    double alminy, exclnt, alminc, tamt1, almtax;
  };
  const Case cases[] = {
      // 2005 single, AGI 200000; itemized 48000: state tax 25000, property
      // tax 5000, mortgage 15000, gifts 3000. Regular: overall limitation
      // 0.03 x (200000 - 145950) = 1621.5; exemption 3200 less 0.02 x
      // 54050 / 2500 = 43.24 percent: 1816.32; taxable income 200000 -
      // 46378.5 - 1816.32 = 151805.18; tax 730 + 3360 + 10562.5 + 21896 +
      // 0.33 x 1655.18 = 37094.71.
      // AMT income 200000 - 48000 + 25000 + 5000 = 182000; exemption 40250
      // - 0.25 x (182000 - 112500) = 22875; 159125 at 26 percent
      // (below 175000) = 41372.5; AMT 41372.5 - 37094.71 = 4277.79.
      {2005, 1, 200000, 48000, 25000, 5000, 0, 0, 37094.71,
       182000, 22875, 159125, 41372.5, 4277.79},
      // 2015 joint, AGI 300000; itemized 50000: state tax 20000, property
      // tax 10000, mortgage 20000; no overall limitation or exemption
      // phase-out below 309900. Regular: taxable income 300000 - 50000 -
      // 8000 = 242000; tax 1845 + 8467.5 + 19075 + 22190 + 0.33 x 11550 =
      // 55389. AMT income 280000; exemption 83400 - 0.25 x (280000 -
      // 158900) = 53125; 226875 x 0.28 - 185400 x 0.02 = 63525 - 3708 =
      // 59817; AMT 59817 - 55389 = 4428.
      {2015, 2, 300000, 50000, 20000, 10000, 0, 0, 55389,
       280000, 53125, 226875, 59817, 4428},
      // 2019 joint, AGI 500000; state tax 30000 and property tax 15000
      // capped at 10000; mortgage 24000, gifts 10000: itemized 44000; an
      // option spread of 200000 added for the AMT. Regular: taxable income
      // 456000; tax 1940 + 7146 + 19679 + 36732 + 27760 + 0.35 x 47800 =
      // 109987. AMT income 500000 - 44000 + 10000 + 200000 = 666000; the
      // exemption 111700 is whole (phase-out from 1020600); 554300 x 0.28 -
      // 194800 x 0.02 = 155204 - 3896 = 151308; AMT 151308 - 109987 = 41321.
      {2019, 2, 500000, 44000, 30000, 15000, 10000, 200000, 109987,
       666000, 111700, 554300, 151308, 41321},
      // The same without the option spread: tentative tax 466000 - 111700
      // = 354300 x 0.28 - 3896 = 95308, below the regular tax: no AMT.
      {2019, 2, 500000, 44000, 30000, 15000, 10000, 0, 109987,
       466000, 111700, 354300, 95308, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " code " << k.mstat << " pref " << k.taxpref);
    start(k.year, k.mstat);
    itemizer(k.agi, k.deducp, k.sttax, k.proptax);
    w.sttax = k.capped_salt;
    data[U::taxpref] = k.taxpref;
    c[F::taxbc] = k.taxbc;
    amt();
    EXPECT_NEAR(c[F::alminy], k.alminy, 1e-9);
    EXPECT_NEAR(c[F::exclnt], k.exclnt, 1e-9);
    EXPECT_NEAR(c[F::alminc], k.alminc, 1e-9);
    EXPECT_NEAR(c[F::tamt1], k.tamt1, 1e-9);
    EXPECT_EQ(c[F::tamt2], 0);
    EXPECT_NEAR(c[F::almtax], k.almtax, 1e-9);
    EXPECT_EQ(c[F::almpay], k.almtax > 0 ? 1 : 0);
    EXPECT_NEAR(c[F::taxbca], k.taxbc + k.almtax, 1e-9);
  }
}

// The exemption by year and filing status, and its phase-out by a quarter of
// the AMT income above the start.
TEST_F(Law87TaxTest, ExemptionAndPhaseOut) {
  struct Case {
    int year, mstat;
    double gjtrra, alminy, exclnt;
  };
  const Case cases[] = {
      {1990, 1, 0, 50000, 30000},
      {1999, 4, 0, 50000, 33750},
      {2004, 2, 0, 50000, 58000},
      {2004, 2, 1, 50000, 49000},  // gjtrra: the 2001 amount
      {2005, 6, 0, 50000, 29000},
      {2012, 6, 0, 95000, 34375},   // 39375 - 0.25 x (95000 - 75000)
      {2018, 2, 0, 1100000, 84400},  // 109400 - 0.25 x (1100000 - 1000000)
      {2018, 6, 0, 400000, 54700},   // separate: phase-out from 500000
      {2022, 1, 0, 50000, 75900},
      // 2023: 81300 / 126500 / 63250 separate, phase-out from 578150 /
      // 1156300 joint.
      {2023, 2, 0, 50000, 126500},
      {2023, 2, 0, 1200000, 115575},  // 126500 - 0.25 x (1200000 - 1156300)
      {2023, 4, 0, 600000, 75837.5},  // 81300 - 0.25 x (600000 - 578150)
      {2023, 6, 0, 50000, 63250},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " code " << k.mstat << " " << k.alminy);
    run.psubr.gjtrra = k.gjtrra;
    start(k.year, k.mstat);
    nonitemizer(k.alminy);
    amt();
    EXPECT_NEAR(c[F::exclnt], k.exclnt, 1e-6);
  }
}

// A separate filer adds back a quarter of the AMT income above amtsp, at most
// almspr, from 1988: 155000 and 20000 to 1992, 165000 and 22500 1993 to 2000;
// 2021 752800 and 57300, 2022 776100 and 59050 (the start of the exemption's
// phase-out, 523600 and 539900, plus four times the exemption).
TEST_F(Law87TaxTest, SeparateFilerAddBack) {
  struct Case {
    int year;
    double agi, alminy;
  } cases[] = {
      {2021, 800000, 811800},    // 0.25 x (800000 - 752800) = 11800
      {2021, 1200000, 1257300},  // 0.25 x 447200 = 111800: capped at 57300
      {2022, 800000, 805975},    // 0.25 x (800000 - 776100) = 5975
      {2022, 1200000, 1259050},  // 0.25 x 423900 = 105975: capped at 59050
      {2010, 250000, 257525},  // 0.25 x (250000 - 219900) = 7525, below 36225
      {2010, 400000, 436225},  // 0.25 x 180100 = 45025: capped at 36225
      {1988, 200000, 211250},  // 0.25 x 45000
      {1989, 300000, 320000},  // 0.25 x 145000 = 36250: capped at 20000
      {1993, 200000, 208750},  // 0.25 x 35000
      {1987, 300000, 300000},  // none before 1988
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " " << k.agi);
    start(k.year, 6);
    nonitemizer(k.agi);
    amt();
    EXPECT_DOUBLE_EQ(c[F::alminy], k.alminy);
  }

  // 1988, wages 300000, other taxes 100000 itemized: taxable income 300000 -
  // 100000 - 1950 = 198050; 0.15 x 14875 + 0.28 x 183175 = 53520.25, the 5
  // percent surtax over the separate range 35950 to 113300 (3867.50) and
  // the exemption surtax 0.28 x 1950 = 546: regular tax 57933.75. AMT income
  // 300000 (the taxes come back) plus 20000, exemption 0 (phased out above
  // 75000): 0.21 x 320000 = 67200.
  vorpel::Run whole;
  TaxUnit d = law87_test::unit(6, 1, 0, 300000);
  d[U::ided] = -1;
  d[U::otheritem] = 100000;
  const FedResult& t = law87_test::calc(whole, d, 1988);
  EXPECT_NEAR(t[F::taxbc], 57933.75, 1e-3);  // single-precision rates
  EXPECT_EQ(t[F::alminy], 320000);
  EXPECT_NEAR(t[F::tax], 67200, 1e-6);
}

// 2023: a quarter of the AMT income above 831150, at most 63250.
TEST_F(Law87TaxTest, SeparateFilerAddBack2023) {
  start(2023, 6);
  nonitemizer(900000);  // 0.25 x 68850 = 17212.5
  amt();
  EXPECT_DOUBLE_EQ(c[F::alminy], 917212.5);
  start(2023, 6);
  nonitemizer(2000000);  // capped at 63250
  amt();
  EXPECT_DOUBLE_EQ(c[F::alminy], 2063250);
}

// A child under the age limit (or a dependent filer without an age) keeps an
// exemption of at most its earned income plus exds.
TEST_F(Law87TaxTest, ChildExemption) {
  struct Case {
    int year;
    double age, depfiler, exclnt;
  };
  const Case cases[] = {
      {2009, 12, 0, 9700},   // min(46700, 6700 + 3000)
      {2009, 0, 1, 9700},    // no age: the dependent filer's limit
      {2009, 30, 0, 46700},  // an adult
      {2009, 0, 0, 46700},   // no age, not a dependent
      {2005, 14, 0, 40250},  // the limit is below 14 up to 2005
      {2006, 14, 0, 9050},   // below 18 in 2006: 6050 + 3000
      {2018, 12, 0, 70300},  // age limit 0 from 2018: never for an age
      {2018, 0, 1, 10600},   // but still for a dependent without an age: 7600 + 3000
      {2022, 0, 1, 11350},   // 8350 + 3000
      {2023, 0, 1, 11800},   // 8800 + 3000
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " age " << k.age << " dep " << k.depfiler);
    start(k.year, 1);
    data[U::agemax] = k.age;
    data[U::depfiler] = k.depfiler;
    w.earned = 3000;
    nonitemizer(20000);
    amt();
    EXPECT_DOUBLE_EQ(c[F::exclnt], k.exclnt);
    EXPECT_DOUBLE_EQ(c[F::alminc], std::max(0.0, 20000 - k.exclnt));
  }
}

// Rates by era without gains. 1987-1990 21 percent, 1991-1992 24 percent;
// from 1993 26 percent, 28 percent less the step back almsp x 0.02 / sepret
// above almsp / sepret. The exemption is fully phased out in these cases
// (AMT income 400000 with single amounts), so alminc is the AMT income.
TEST_F(Law87TaxTest, RatesByEra) {
  struct Case {
    int year, mstat;
    double alminc, tamt;
  };
  const Case cases[] = {
      {1988, 1, 400000, 84000},                 // 0.21 x 400000
      {1992, 1, 400000, 96000},                 // 0.24 x 400000
      {1995, 1, 400000, 108500},                // 0.28 x 400000 - 3500
      {2005, 1, 400000, 108500},                // the same from 1997, plain path
      {2016, 1, 400000, 112000 - 3726},         // step back 186300 x 0.02
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year);
    start(k.year, k.mstat);
    nonitemizer(k.alminc);
    amt();
    ASSERT_DOUBLE_EQ(c[F::alminc], k.alminc);
    EXPECT_NEAR(c[F::almtax], k.tamt, 1e-9);  // no regular tax here
  }
}

// The step back of the 28 percent rate goes with that rate. AMT income is
// taxed at 28 percent less the step back above almsp / sepret; the test that
// sets the rate slot leaves the long-term gain out, so without this a gain of
// 1 would tax AMT income just above the threshold at a full 28 percent (3500
// too much; 1750 for a separate filer). A child's exemption (6700 in 2010)
// puts the AMT income exactly where wanted.
TEST_F(Law87TaxTest, StepBackGoesWithTheHigherRate) {
  struct Case {
    int mstat;
    double alminy, tamt1;
  };
  const Case cases[] = {
      {1, 181700, 45500},         // 175000 x 0.26
      {1, 181701, 45500.28},      // 175001 x 0.28 - 3500: continuous at the threshold
      {1, 181702, 45500.56},      // outside the window: the same formula
      {6, 94200, 22750},          // separate: 87500 x 0.26
      {6, 94201, 22750.28},       // 87501 x 0.28 - 1750
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.mstat << " " << k.alminy);
    start(2010, k.mstat);
    data[U::agemax] = 12;  // no gain: the plain computation, no gain worksheet
    nonitemizer(k.alminy);
    amt();
    ASSERT_DOUBLE_EQ(c[F::alminc], k.alminy - 6700);
    EXPECT_NEAR(c[F::tamt1], k.tamt1, 1e-9);
    EXPECT_EQ(c[F::tamt2], 0);
    EXPECT_EQ(c[F::amtnon], 0);  // no worksheet
  }
  // The rate slot keeps its own test (AMT income less the gain): 175001 - 1
  // is not above 175000.
  start(2010, 1);
  data[U::agemax] = 12;
  c[F::ltg] = 1;
  data[U::ltcg] = 1;
  nonitemizer(181701);
  amt();
  EXPECT_DOUBLE_EQ(c[F::almrat], 0.26);
}

// The 1997-2000 gain worksheet. 1998 single: AMT income 200000 (the child's
// exemption 5000 taken off 205000), long-term gain 30000, taxable income
// 180000. Ordinary part 170000 x 0.26 = 44200; the gain above the 15 percent
// bracket at 20 percent: 0.2s x 30000.
TEST_F(Law87TaxTest, GainWorksheet1997To2000) {
  start(1998, 1);
  data[U::agemax] = 12;
  data[U::ltcg] = 30000;
  c[F::ltg] = 30000;
  regular(180000);
  nonitemizer(205000);
  amt();
  ASSERT_DOUBLE_EQ(c[F::alminc], 200000);
  EXPECT_DOUBLE_EQ(c[F::amtnon], 170000);
  EXPECT_DOUBLE_EQ(c[F::tamt1], 44200);
  EXPECT_DOUBLE_EQ(c[F::amtr5], 0);
  EXPECT_DOUBLE_EQ(c[F::amtr15], S(0.2f) * 30000);
  EXPECT_DOUBLE_EQ(c[F::amtr25], 0);
  EXPECT_DOUBLE_EQ(c[F::tamt2], 6000.000089406967);
  EXPECT_DOUBLE_EQ(c[F::xl40], 30000);

  // With capital gain distributions the ordinary part is the AMT income less
  // the distributions: 200000 - 10000 = 190000, above 175000: taxed at 28
  // percent less the step back, 53200 - 3500, although AMT income less the
  // whole gain (170000) is below the threshold.
  start(1998, 1);
  data[U::agemax] = 12;
  data[U::ltcg] = 20000;
  data[U::cgdist] = 10000;
  c[F::ltg] = 30000;
  regular(180000);
  nonitemizer(205000);
  amt();
  EXPECT_DOUBLE_EQ(c[F::amtnon], 190000);
  EXPECT_DOUBLE_EQ(c[F::tamt1], 49700);
}

// In 1997 to 2000 the lines of the newer worksheet that find the gains under
// the top of the 15 percent bracket run as well; their line 47 stays in the
// result record, while line 46 is replaced by the amount taxed at 25 percent.
// 1998 single, taxable income 20000 with a long-term gain of 15000, AMT
// income 60000 - 33750 = 26250. Line 44 = 20000 - 15000 = 5000; line 45 =
// 25350 - 5000 = 20350; line 46 = min(15000, 26250) = 15000; line 47 =
// min(20350, 15000) = 15000. The older worksheet: xl27d = 15000, xl28d =
// 5000, xl29d = 20000, xl36d = 15000: all 15000 at 10 percent, nothing at 25.
TEST_F(Law87TaxTest, GainWorksheet1997To2000KeepsLine47) {
  start(1998, 1);
  data[U::ltcg] = 15000;
  c[F::ltg] = 15000;
  regular(20000);
  nonitemizer(60000);
  amt();
  ASSERT_DOUBLE_EQ(c[F::alminc], 26250);
  EXPECT_DOUBLE_EQ(c[F::xl47], 15000);
  EXPECT_DOUBLE_EQ(c[F::xl46], 0);
  EXPECT_DOUBLE_EQ(c[F::xl38], 15000);
  EXPECT_DOUBLE_EQ(c[F::amtr5], S(0.1f) * 15000);
  EXPECT_DOUBLE_EQ(c[F::amtr15], 0);
  EXPECT_DOUBLE_EQ(c[F::amtr25], 0);
}

// 2016, single, long-term gain 300000 in AGI 620000; taxable income 613700
// (standard deduction 6300, the exemption fully phased out); AMT income
// 620000, exemption gone. Ordinary part 320000: 0.28 x 320000 - 3726 =
// 85874. Gains: none under the 15 percent bracket (37650); 15 percent on all
// 300000, then 5 percent more on the part above 415050: 101350 up to the
// start (415050 - 313700), 198650 above it: 0.15s x 300000 + 0.05s x 198650.
TEST_F(Law87TaxTest, GainWorksheetWithTwentyPercentBracket) {
  start(2016, 1);
  data[U::ltcg] = 300000;
  c[F::ltg] = 300000;
  regular(613700);
  nonitemizer(620000);
  amt();
  ASSERT_DOUBLE_EQ(c[F::alminc], 620000);
  EXPECT_DOUBLE_EQ(c[F::amtnon], 320000);
  EXPECT_NEAR(c[F::tamt1], 85874, 1e-9);
  EXPECT_DOUBLE_EQ(c[F::amtr5], 0);
  EXPECT_DOUBLE_EQ(c[F::amtr15], S(0.15f) * 101350);  // the step-9 amounts are shown
  EXPECT_DOUBLE_EQ(c[F::amtr25], 0);
  EXPECT_DOUBLE_EQ(c[F::addamt], S(0.05f) * 198650);
  EXPECT_DOUBLE_EQ(c[F::tamt2], S(0.05f) * 198650 + S(0.15f) * 300000);
  // The regular tax is above the tentative tax here: no AMT.
  EXPECT_GT(c[F::taxbc], c[F::tamt1] + c[F::tamt2]);
  EXPECT_EQ(c[F::almtax], 0);
}

// Without a long-term gain the plain computation; any gain, a cent too, goes
// through the worksheet, which takes it out of the ordinary part: 400000 x
// 0.28 - 3500 = 108500 without, 399999.99 x 0.28 - 3500 = 108499.9972 with a
// cent.
TEST_F(Law87TaxTest, AnyGainTakesTheWorksheet) {
  start(2008, 1);
  nonitemizer(400000);
  amt();
  EXPECT_DOUBLE_EQ(c[F::tamt1], 400000 * 0.28 - 3500);
  EXPECT_EQ(c[F::tamt2], 0);
  EXPECT_EQ(c[F::xl39], 0);

  start(2008, 1);
  data[U::ltcg] = 0.01;
  c[F::ltg] = 0.01;
  nonitemizer(400000);
  amt();
  EXPECT_DOUBLE_EQ(c[F::xl39], 0.01);  // the worksheet ran
  EXPECT_NEAR(c[F::tamt1], 108499.9972, 1e-6);
}

// Dividends bear the gain rates of the minimum tax from 2003 only, as in the
// regular tax. Joint, AMT income 190000 (not itemizing), dividends 40000,
// long-term gain 2, taxable income 143000 (above the 15 percent bracket, so
// no gain at the low rate).
// 2002: exemption 49000 - (190000 - 150000) / 4 = 39000, alminc 151000; only
// the gain of 2 is taken out: 150998 x 0.26 = 39259.48, and 2 at 20 percent.
// (Taking out the dividends too would leave 111000 x 0.26 = 28860: a dollar
// of gain would cut the tax by thousands.)
// 2003: exemption 58000 - 10000 = 48000, alminc 142000; ltg 40002 holds the
// dividends; 101998 x 0.26 = 26519.48, and 40002 at 15 percent.
TEST_F(Law87TaxTest, DividendsAtTheGainRatesFrom2003) {
  struct Case {
    int year;
    double ltg, alminc, amtnon, tamt1, tamt2;
  };
  const Case cases[] = {
      {2002, 2, 151000, 150998, 39259.48, S(0.2f) * 2},
      {2003, 40002, 142000, 101998, 26519.48, S(0.15f) * 40002},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.year);
    start(k.year, 2);
    data[U::qualdiv] = 40000;
    data[U::ltcg] = 2;
    c[F::ltg] = k.ltg;
    regular(143000);
    nonitemizer(190000);
    amt();
    ASSERT_DOUBLE_EQ(c[F::alminc], k.alminc);
    EXPECT_DOUBLE_EQ(c[F::amtnon], k.amtnon);
    EXPECT_NEAR(c[F::tamt1], k.tamt1, 1e-9);
    EXPECT_DOUBLE_EQ(c[F::tamt2], k.tamt2);
  }
}

// noamt clears the minimum tax and its flag; the break point.
TEST_F(Law87TaxTest, NoamtAndBreakPoint) {
  start(2015, 2);
  itemizer(300000, 50000, 20000, 10000);
  c[F::taxbc] = 55389;
  c[F::taxinc] = 242000;
  amt();
  ASSERT_NEAR(c[F::almtax], 4428, 1e-9);
  // alminc 226875 is above almsp 185400: bpamt 41475; bppamt = 242000 -
  // (226875 - 41475) = 56600.
  EXPECT_NEAR(c[F::bppamt], 56600, 1e-9);

  run.psubr.extnd[ext::noamt] = 1;
  start(2015, 2);
  itemizer(300000, 50000, 20000, 10000);
  c[F::taxbc] = 55389;
  amt();
  EXPECT_EQ(c[F::almtax], 0);
  EXPECT_EQ(c[F::almpay], 0);
  EXPECT_EQ(c[F::taxbca], 55389);
}

// The tax before credits with the AMT holds the minimum tax in 1999 as in
// later years. AMT income 400000: the exemption 33750 is gone (a quarter of
// 287500 above 112500); 0.28 x 400000 - 175000 x 0.02 = 108500.
TEST_F(Law87TaxTest, TaxbcaWithTheMinimumTax1999) {
  start(1999, 1);
  nonitemizer(400000);
  c[F::taxbc] = 1000;
  amt();
  EXPECT_NEAR(c[F::almtax], 108500 - 1000, 1e-9);
  EXPECT_NEAR(c[F::taxbca], 108500, 1e-9);
}

// The same three itemizers through the whole routine, from wages and the
// deduction slots of the tax-unit record (the itemized pass). The regular
// taxes are those derived above; in 2005 the single-precision rates of the
// overall limitation and of the exemption phase-out move them by a few
// hundredths of a cent.
TEST(Law87TaxWhole, HighIncomeItemizer) {
  struct Case {
    int year, mstat;
    double wages, sttax, proptax, mortgage, gifts, taxpref;
    double regtax, alminc, tamt1, almtax;
  };
  const Case cases[] = {
      {2005, 1, 200000, 25000, 5000, 15000, 3000, 0, 37094.71, 159125, 41372.5, 4277.79},
      {2015, 2, 300000, 20000, 10000, 20000, 0, 0, 55389, 226875, 59817, 4428},
      {2019, 2, 500000, 30000, 15000, 24000, 10000, 200000, 109987, 554300, 151308, 41321},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.year);
    vorpel::Run run;
    TaxUnit d = law87_test::unit(k.mstat, k.mstat == 2 ? 2 : 1, 0, k.wages);
    d[U::ided] = -1;
    d[U::sttax] = k.sttax;
    d[U::proptax] = k.proptax;
    d[U::mortgage] = k.mortgage;
    d[U::cash] = k.gifts;
    d[U::taxpref] = k.taxpref;
    const FedResult& c = law87_test::calc(run, d, k.year);
    EXPECT_NEAR(c[F::regtax], k.regtax, 1e-3);
    EXPECT_NEAR(c[F::taxbc], k.regtax, 1e-3);
    EXPECT_NEAR(c[F::alminc], k.alminc, 1e-6);
    EXPECT_NEAR(c[F::tamt1], k.tamt1, 1e-6);
    EXPECT_NEAR(c[F::almtax], k.almtax, 1e-3);
    EXPECT_EQ(c[F::almpay], 1);
  }
}

// 1987 to 1999 the minimum tax is charged; up to 1997 the personal credits
// may not take the regular tax below the tentative minimum tax.
TEST(Law87TaxWhole, MinimumTaxCharged1987To1999) {
  // Single, wages 150000, property tax 40000, other taxes 20000: AMT income
  // 150000 (the taxes come back); exemption 33750 - 0.25 x (150000 -
  // 112500) = 24375; 125625 x 0.26 = 32662.50, in 1997 as in 1999. Taxable
  // income is below 150000 - 59000 = 91000 and the regular tax below 0.31 x
  // 91000 = 28210: the tax is the tentative minimum tax. A care credit of
  // 20 x 0.01s x 2400 = 479.9999893 (one child under 13) offsets the minimum
  // tax in 1999; in 1997 the credits may not go below the tentative tax.
  struct Single {
    int year;
    double childcare, credit, tax;
  };
  const Single singles[] = {
      {1999, 0, 0, 32662.5},
      {1999, 2400, 479.9999893, 32182.5000107},
      {1997, 2400, 0, 32662.5},
  };
  for (const Single& k : singles) {
    SCOPED_TRACE(testing::Message() << k.year << " care " << k.childcare);
    vorpel::Run run;
    TaxUnit d = law87_test::unit(1, 1, 0, 150000);
    d[U::ided] = -1;
    d[U::proptax] = 40000;
    d[U::otheritem] = 20000;
    d[U::dep13] = 1;
    d[U::childcare] = k.childcare;
    const FedResult& c = law87_test::calc(run, d, k.year);
    EXPECT_NEAR(c[F::alminc], 125625, 1e-9);
    EXPECT_NEAR(c[F::taxbca], 32662.5, 1e-6);
    EXPECT_NEAR(c[F::almtax], 32662.5 - c[F::taxbc], 1e-6);
    EXPECT_NEAR(c[F::credit], k.credit, 1e-6);
    EXPECT_NEAR(c[F::taxaft], k.tax, 1e-6);
    EXPECT_NEAR(c[F::tax], k.tax, 1e-6);
  }

  // The overall limitation of itemized deductions does not apply in the
  // AMT. Single, wages 150000, property tax 60000: the limitation takes 3
  // percent of AGI above 100000 (1991) or 105250 (1992), 1500 or 1342.50,
  // but AMT income stays 150000 (the taxes come back, the limitation does
  // not); exemption 30000 - 0.25 x (150000 - 112500) = 20625; 0.24 x 129375
  // = 31050 in both years.
  for (const int year : {1991, 1992}) {
    SCOPED_TRACE(year);
    vorpel::Run run;
    TaxUnit d = law87_test::unit(1, 1, 0, 150000);
    d[U::ided] = -1;
    d[U::proptax] = 60000;
    const FedResult& c = law87_test::calc(run, d, year);
    EXPECT_NEAR(c[F::dedphs], year == 1991 ? 1500 : 1342.5, 1e-3);
    EXPECT_EQ(c[F::alminy], 150000);
    EXPECT_NEAR(c[F::alminc], 129375, 1e-9);
    EXPECT_NEAR(c[F::taxbca], 31050, 1e-6);
    EXPECT_NEAR(c[F::tax], 31050, 1e-6);
  }

  // 1991 joint, wages 60000 and 40000, two children under 13, care expenses
  // 4800: care credit 20 percent (AGI above 28000) = 960 (20 x 0.01s x 4800
  // = 959.9999785). Four exemptions of 2150 = 8600; AMT income 100000 for an
  // itemizer of property tax (added back) or for a non-itemizer; exemption
  // 40000; tentative minimum tax 0.24 x 60000 = 14400.
  struct Case {
    double proptax;
    double taxbc, credit, almtax, tax;
  };
  const Case cases[] = {
      // Standard deduction 5700: taxable 85700; 0.15 x 34000 + 0.28 x 48150
      // + 0.31 x 3550 = 5100 + 13482 + 1100.5 = 19682.5. The credit fits
      // under 19682.5 - 14400: tax 19682.5 - 959.9999785.
      {0, 19682.5, 959.9999785, 0, 18722.5000215},
      // Itemized 22400: taxable 69000; 5100 + 0.28 x 35000 = 14900. Only
      // 14900 - 14400 = 500 of the credit: tax 14400.
      {22400, 14900, 500, 0, 14400},
      // Itemized 40000: taxable 51400; 5100 + 0.28 x 17400 = 9972 below the
      // tentative minimum tax: minimum tax 4428, no credit; tax 14400.
      {40000, 9972, 0, 4428, 14400},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.proptax);
    vorpel::Run run;
    TaxUnit d = law87_test::unit(2, 2, 2, 100000);
    d[U::pwages] = 60000;
    d[U::swages] = 40000;
    d[U::dep13] = 2;
    d[U::childcare] = 4800;
    if (k.proptax > 0) {
      d[U::ided] = -1;
      d[U::proptax] = k.proptax;
    }
    const FedResult& c = law87_test::calc(run, d, 1991);
    EXPECT_NEAR(c[F::taxbc], k.taxbc, 1e-6);
    EXPECT_NEAR(c[F::alminc], 60000, 1e-9);
    EXPECT_NEAR(c[F::almtax], k.almtax, 1e-6);
    EXPECT_NEAR(c[F::credit], k.credit, 1e-6);
    EXPECT_NEAR(c[F::tax], k.tax, 1e-6);
  }
}

}  // namespace
}  // namespace vorpel
