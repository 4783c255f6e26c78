#include <gtest/gtest.h>

#include "core/arith.h"
#include "federal/law87_tables.h"
#include "law87_test_util.h"

namespace vorpel {
namespace {

using law87_test::calc;
using law87_test::unit;

TEST(Law87Taxable, SingleWageEarners1990And2019) {
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 30000);
  const FedResult& c = calc(run, d, 1990);
  EXPECT_EQ(c[F::zbr], 3250);
  EXPECT_EQ(c[F::amex], 2050);
  EXPECT_EQ(c[F::taxinc], 24700);  // 30000 - 3250 - 2050
  d[U::wages] = 50000;
  calc(run, d, 2019);
  EXPECT_EQ(c[F::zbr], 12200);
  EXPECT_EQ(c[F::amex], 0);
  EXPECT_EQ(c[F::taxinc], 37800);  // 50000 - 12200
}

// 1987: a return on which the taxpayer or the spouse is 65 or over or blind
// takes the basic standard deduction of 1988 (single 3000, joint 5000, head
// of household 4400, separate 2500) plus 750 unmarried / 600 married per
// aged or blind person; the others keep 2540 / 3760 / 2540 / 1880.
TEST(Law87Taxable, StandardDeductionOfTheAgedOrBlind1987) {
  struct Case {
    int year, mstat;
    double nold, blnd, zbr;
  } cases[] = {
      {1987, 1, 0, 0, 2540}, {1987, 1, 1, 0, 3750},  // 3000 + 750
      {1987, 1, 0, 1, 3750}, {1987, 1, 1, 1, 4500},  // 3000 + 2 x 750
      {1987, 2, 0, 0, 3760}, {1987, 2, 1, 0, 5600},  // 5000 + 600
      {1987, 2, 2, 1, 6800},                         // 5000 + 3 x 600
      {1987, 4, 0, 0, 2540}, {1987, 4, 1, 0, 5150},  // 4400 + 750
      {1987, 6, 0, 0, 1880}, {1987, 6, 1, 0, 3100},  // 2500 + 600
      {1988, 1, 1, 0, 3750},                         // 1988: the same amounts
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " code " << k.mstat << " aged " << k.nold
                                    << " blind " << k.blnd);
    vorpel::Run run;
    TaxUnit d = unit(k.mstat, k.mstat == 2 ? 2 : 1, k.mstat == 4 ? 1 : 0, 30000);
    d[U::nold] = k.nold;
    d[U::blnd] = k.blnd;
    EXPECT_EQ(calc(run, d, k.year)[F::zbr], k.zbr);
  }
  // Single aged 72, pensions 22000, interest 3000, social security 10000:
  // taxable benefits 0.5 x min(10000, 25000 + 5000 - 25000) = 2500, AGI
  // 27500; taxable income 27500 - 3750 - 1900 = 21850; 1987 single: 0.11 x
  // 1800 + 0.15 x 15000 + 0.28 x 5050 = 198 + 2250 + 1414 = 3862 (with the
  // 1987 amount 2540 it was 3990.80).
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 0);
  d[U::nold] = 1;
  d[U::pensions] = 22000;
  d[U::intrec] = 3000;
  d[U::gssi] = 10000;
  const FedResult& c = calc(run, d, 1987);
  EXPECT_EQ(c[F::agi], 27500);
  EXPECT_EQ(c[F::taxinc], 21850);
  EXPECT_NEAR(c[F::tax], 3862, 1e-6);
}

TEST(Law87Itemized, CharityLimits) {
  struct Row {
    int year;
    double wages, stcg, cash, noncash;
    double out_cash, asset, charity, pchar;
  };
  const Row rows[] = {
      // AGI 20000: cash above half of AGI is cut to 10000 and property dropped.
      {2015, 20000, 0, 15000, 1000, 10000, 0, 10000, 1},
      // 2020: no limit on cash; property up to 0.3s x 20000.
      {2020, 20000, 0, 15000, 1000, 15000, 1000, 16000, 0},
      // Property above 30 percent of AGI: 0.3s x 20000 = 6000.000238418579.
      {2015, 20000, 0, 2000, 8000, 2000, 6000.000238418579, 8000.000238418579, 1},
      // AGI below 0: nothing.
      {2015, 0, -3000, 500, 500, 0, 0, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.year);
    vorpel::Run run;
    TaxUnit d = unit(1, 1, 0, r.wages);
    d[U::stcg] = r.stcg;
    d[U::cash] = r.cash;
    d[U::noncash] = r.noncash;
    d[U::ided] = -1;
    const FedResult& c = calc(run, d, r.year);
    EXPECT_EQ(c[F::cash], r.out_cash);
    EXPECT_EQ(c[F::asset], r.asset);
    EXPECT_EQ(c[F::char_], r.charity);
    EXPECT_EQ(c[F::pchar], r.pchar);
  }
}

TEST(Law87Itemized, PercentageFloors) {
  struct Row {
    int year;
    double nold, meddrug, casu, miscded;
    double edical, deducp;
  };
  // AGI 50000 for the medical and miscellaneous floors, 20000 for casualty.
  const Row rows[] = {
      {2018, 0, 10000, 0, 0, 6249.999850988388, 6249.999850988388},   // 0.075s x 50000
      {2019, 0, 10000, 0, 0, 4999.999925494194, 4999.999925494194},   // 0.1s x 50000
      {2015, 0, 10000, 0, 0, 4999.999925494194, 4999.999925494194},   // nobody aged
      {2015, 1, 10000, 0, 0, 6249.999850988388, 6249.999850988388},   // aged: 7.5 percent
      {2015, 0, 0, 0, 3000, 0, 2000.0000223517418},                   // 3000 - 0.02s x 50000
      {2018, 0, 0, 0, 3000, 0, 0},                                    // no miscellaneous
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.year << " " << r.deducp);
    vorpel::Run run;
    TaxUnit d = unit(1, 1, 0, 50000);
    d[U::nold] = r.nold;
    d[U::meddrug] = r.meddrug;
    d[U::miscded] = r.miscded;
    d[U::ided] = -1;
    const FedResult& c = calc(run, d, r.year);
    EXPECT_EQ(c[F::edical], r.edical);
    EXPECT_EQ(c[F::deducp], r.deducp);
    EXPECT_EQ(c[F::pmisc], r.miscded > 0 && r.year < 2018 ? 1 : 0);
  }

  // Casualty loss 3000 with AGI 20000: 2009 floor max(500, 0.1s x 20000);
  // 2008 floor 100 plus 0.1s x 20000.
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 20000);
  d[U::casu] = 3000;
  d[U::ided] = -1;
  EXPECT_EQ(calc(run, d, 2009)[F::deducp], 999.9999701976776);
  EXPECT_EQ(calc(run, d, 2008)[F::deducp], 899.9999701976776);
}

TEST(Law87Itemized, StateAndLocalTaxCap) {
  struct Row {
    int mstat;
    double sttax, proptax, otheritem, saltcap, deduc;
  };
  const Row rows[] = {
      {1, 8000, 6000, 0, 0, 10000},
      {6, 8000, 6000, 0, 0, 5000},       // separate: half the cap
      {1, 8000, 0, 1000, 0, 9000},       // other items count inside the cap
      {1, 8000, 6000, 0, -1, 0},         // saltcap -1: none
      {1, 8000, 6000, 0, 20000, 14000},  // saltcap raises the cap
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.deduc);
    vorpel::Run run;
    run.psubr.extnd[ext::saltcap] = r.saltcap;
    TaxUnit d = unit(r.mstat, 1, 0, 100000);
    d[U::sttax] = r.sttax;
    d[U::proptax] = r.proptax;
    d[U::otheritem] = r.otheritem;
    d[U::ided] = -1;
    EXPECT_EQ(calc(run, d, 2018)[F::deduc], r.deduc);
  }
  // Before 2018 no cap, and in 2004 to 2013 the sales tax when larger.
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 100000);
  d[U::sttax] = 8000;
  d[U::proptax] = 6000;
  d[U::salestax] = 9000;
  d[U::ided] = -1;
  EXPECT_EQ(calc(run, d, 2013)[F::deduc], 15000);
  EXPECT_EQ(calc(run, d, 2014)[F::deduc], 14000);
}

TEST(Law87Itemized, OverallLimitation) {
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 300000);
  d[U::mortgage] = 60000;
  d[U::ided] = -1;
  // 2015: (300000 - 258250) x 0.03s = 41750 x 0.03s, below 0.8s x 60000.
  const FedResult& c = calc(run, d, 2015);
  EXPECT_EQ(c[F::dedphs], 1252.4999720044434);
  EXPECT_EQ(c[F::deduc], 58747.50002799556);
  EXPECT_EQ(c[F::deducp], 60000);
  EXPECT_EQ(c[F::pded], 1);
  EXPECT_EQ(c[F::pdedy], 1);
  // 2008: a third of (300000 - 159950) x 0.03s.
  calc(run, d, 2008);
  EXPECT_EQ(c[F::dedphs], 1400.4999686963856);
  // 2011: none; 1990: not yet.
  EXPECT_EQ(calc(run, d, 2011)[F::dedphs], 0);
  EXPECT_EQ(calc(run, d, 1990)[F::dedphs], 0);
  EXPECT_EQ(run.comnew[F::pded], 0);
  // A separate filer's threshold is half the joint one (1995: 114700 / 2).
  d[U::mstat] = 6;
  EXPECT_EQ(calc(run, d, 1995)[F::dedphs], (300000 - 57350) * S(0.03f));
}

TEST(Law87Choice, DeductionModes) {
  struct Row {
    int mstat;
    double ided, mortgage, meddrug;
    double cded, deduc, edical, taxinc;
  };
  // 2019, wages 50000, standard deduction 12200 (a separate filer's too).
  const Row rows[] = {
      {1, -1, 1000, 0, 1, 1000, 0, 49000},       // itemizes though the standard is larger
      {1, -2, 20000, 10000, 0, 0, 0, 37800},     // standard: no itemized amounts, no medical
      {1, 0, 20000, 0, 1, 20000, 0, 30000},      // the larger: 50000 - 20000
      {1, 0, 1000, 0, 0, 0, 0, 37800},
      {1, -3, 20000, 0, 1, 20000, 0, 30000},
      {1, 3, 20000, 0, 0, 0, 0, 50000},          // neither
      {6, 1, 1000, 0, 1, 1000, 0, 49000},        // separate: must itemize
      {6, 2, 20000, 0, 0, 0, 0, 37800},          // separate: must take the standard
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "ided " << r.ided << " mortgage " << r.mortgage);
    vorpel::Run run;
    TaxUnit d = unit(r.mstat, 1, 0, 50000);
    d[U::ided] = r.ided;
    d[U::mortgage] = r.mortgage;
    d[U::meddrug] = r.meddrug;
    const FedResult& c = calc(run, d, 2019);
    EXPECT_EQ(c[F::cded], r.cded);
    EXPECT_EQ(c[F::deduc], r.deduc);
    EXPECT_EQ(c[F::edical], r.edical);
    EXPECT_EQ(c[F::taxinc], r.taxinc);
    EXPECT_EQ(c[F::zbrst], 12200);
  }

  // An itemizer left with no taxable income keeps his deductions (they were
  // once cleared here, which took them out of the minimum tax and out of
  // what the states see): wages 10000, mortgage 20000; AMT income
  // max(0, 10000 - 20000) = 0 (10000 when cleared).
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 10000);
  d[U::mortgage] = 20000;
  d[U::ided] = 0;
  const FedResult& c = calc(run, d, 2019);
  EXPECT_EQ(c[F::taxinc], 0);
  EXPECT_EQ(c[F::cded], 1);
  EXPECT_EQ(c[F::deduc], 20000);
  EXPECT_EQ(c[F::alminy], 0);
}

TEST(Law87Choice, GiftsOfNonItemizers2020And2021) {
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 100000);
  d[U::cash] = 1000;
  // 2021: 300 off yad for a non-itemizer: 100000 - 300 - 12550.
  EXPECT_EQ(calc(run, d, 2021)[F::taxinc], 87150);
  EXPECT_EQ(run.comnew[F::agi], 100000);
  // 2020: 300 off AGI itself (150 for a separate filer).
  EXPECT_EQ(calc(run, d, 2020)[F::agi], 99700);
  EXPECT_EQ(run.comnew[F::taxinc], 87300);
  d[U::mstat] = 6;
  EXPECT_EQ(calc(run, d, 2020)[F::agi], 99850);
  EXPECT_EQ(run.comnew[F::taxinc], 87450);  // 99850 - 24800 / 2

  // An itemizer of 2021 deducts the gifts among the itemized deductions
  // (1000 + mortgage 20000) and gets nothing more for them, nor loses anything.
  TaxUnit i = unit(1, 1, 0, 100000);
  i[U::cash] = 1000;
  i[U::mortgage] = 20000;
  i[U::ided] = -1;
  const FedResult& c = calc(run, i, 2021);
  EXPECT_EQ(c[F::deduc], 21000);
  EXPECT_EQ(c[F::taxinc], 79000);
  EXPECT_EQ(c[F::excess], 20700);  // 21000 - 0 - 300
  i[U::ided] = -3;  // the larger of 21000 and 12550 + 300
  EXPECT_EQ(calc(run, i, 2021)[F::taxinc], 79000);
  i[U::mortgage] = 0;  // now 12550 + 300
  EXPECT_EQ(calc(run, i, 2021)[F::taxinc], 87150);
  EXPECT_EQ(run.comnew[F::cded], 0);
}

TEST(Law87Exemptions, PhaseOut) {
  struct Row {
    int year, mstat;
    double txp, wages;
    double amex, exphs, pexem;
  };
  const Row rows[] = {
      // 2005 joint, AGI 250000, 31050 above 218950: ratio 31050 x 0.02s / 2500
      // = 0.24839999444782734; 6400 less 6400 x ratio.
      {2005, 2, 2, 250000, 4810.240035533905, 6400 - 4810.240035533905, 1},
      // 2007 joint, 31050 above 234600: two thirds of the loss of 6800.
      {2007, 2, 2, 265650, 5673.920025169849, 1126.0799748301506, 1},
      // 2011: no phase-out.
      {2011, 2, 2, 500000, 7400, 0, 0},
      // 1997 single at 124500, 3300 above its start 121200: ratio 3300 x
      // 0.02s / 2500 = 0.026399999409914016; 2650 less 69.959998436272.
      {1997, 1, 1, 124500, 2580.040001563728, 2650 - 2580.040001563728, 1},
      // 1998: 124500 is the start itself; nothing is lost.
      {1998, 1, 1, 124500, 2700, 0, 0},
      // 1993 single, AGI 200000: threshold 100000 x 1.241 / 1.143s =
      // 108573.92762483889; ratio (200000 - threshold) / 2500 x 0.02s.
      {1993, 1, 1, 200000, 631.1898777653719, 2350 - 631.1898777653719, 1},
      // No upper bound on the ratio: the exemption stops at 0.
      {1993, 1, 1, 400000, 0, 2350, 0},
      // 2018 on: no exemption.
      {2018, 2, 2, 50000, 0, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.year << " " << r.wages);
    vorpel::Run run;
    TaxUnit d = unit(r.mstat, r.txp, 0, r.wages);
    const FedResult& c = calc(run, d, r.year);
    EXPECT_EQ(c[F::amex], r.amex);
    EXPECT_EQ(c[F::exphs], r.exphs);
    EXPECT_EQ(c[F::pexem], r.pexem);
  }
}

// The exemption phase-out starts at the threshold of the overall limitation
// of itemized deductions (single column) in every year both exist.
TEST(Law87Exemptions, PhaseOutStartIsTheLimitationThreshold) {
  for (int y = 1997; y <= 2012; ++y) EXPECT_EQ(l87tab::exmphl(y).single, l87tab::phas(y)) << y;
  for (int y = 2013; y <= 2017; ++y) {
    SCOPED_TRACE(y);
    const l87tab::ByStatus& a = l87tab::exmphl(y);
    const l87tab::ByStatus& b = l87tab::phase_itm(y);
    EXPECT_EQ(a.single, b.single);
    EXPECT_EQ(a.joint, b.joint);
    EXPECT_EQ(a.head, b.head);
    EXPECT_EQ(a.separ, b.separ);
  }
}

TEST(Law87Exemptions, DependentFiler) {
  // 2015, wages 400, interest 2000: standard deduction min(6300, max(1050,
  // 400 + 350)) = 1050; no exemption; taxable 2400 - 1050.
  vorpel::Run run;
  TaxUnit d = unit(1, 0, 0, 400);
  d[U::intrec] = 2000;
  d[U::depfiler] = 1;
  const FedResult& c = calc(run, d, 2015);
  EXPECT_EQ(c[F::zbr], 1050);
  EXPECT_EQ(c[F::amex], 0);
  EXPECT_EQ(c[F::exemps], 0);
  EXPECT_EQ(c[F::taxinc], 1350);
  // The exemption denied to a dependent is not lost to the phase-out: none
  // of the 4000 of 2015, nor of the 1900 of 1987 (before any phase-out).
  EXPECT_EQ(c[F::exphs], 0);
  EXPECT_EQ(calc(run, d, 1987)[F::exphs], 0);
  // Earnings above the minimum: 3000 + 350.
  d[U::wages] = 3000;
  EXPECT_EQ(calc(run, d, 2015)[F::zbr], 3350);
  EXPECT_EQ(run.comnew[F::taxinc], 1650);  // 5000 - 3350

  // The additional amounts for age and blindness come on top of the
  // dependent's limit. 2019, aged 70, interest 20000: min(12200, max(1100,
  // 0 + 350)) + 1650 = 2750; taxable 17250; tax 970 + 0.12 x (17250 - 9700)
  // = 1876.
  d = unit(1, 0, 0, 0);
  d[U::intrec] = 20000;
  d[U::depfiler] = 1;
  d[U::nold] = 1;
  d[U::page] = 70;
  d[U::agemax] = 70;
  calc(run, d, 2019);
  EXPECT_EQ(run.comnew[F::zbr], 2750);
  EXPECT_EQ(run.comnew[F::taxinc], 17250);
  EXPECT_EQ(run.comnew[F::taxbc], 1876);
  // 1990, aged and blind, wages 1000, interest 5000: min(3250, max(500,
  // 1000)) + 2 x 800 = 2600; taxable 6000 - 2600.
  d = unit(1, 0, 0, 1000);
  d[U::intrec] = 5000;
  d[U::depfiler] = 1;
  d[U::nold] = 1;
  d[U::blnd] = 1;
  calc(run, d, 1990);
  EXPECT_EQ(run.comnew[F::zbr], 2600);
  EXPECT_EQ(run.comnew[F::taxinc], 3400);
  // 2008, wages 20000, real property tax 2000: the addition of up to 500
  // comes on top of the dependent's limit: min(5450, max(850, 20000 + 300))
  // + 500 = 5950; taxable 20000 - 5950.
  d = unit(1, 0, 0, 20000);
  d[U::proptax] = 2000;
  d[U::depfiler] = 1;
  calc(run, d, 2008);
  EXPECT_EQ(run.comnew[F::zbr], 5950);
  EXPECT_EQ(run.comnew[F::taxinc], 14050);
}

// A dependent filer's standard deduction as shown is the one taxable income
// takes: the limit counts earned income (business income less half the
// self-employment tax, not S corporation profits).
TEST(Law87Exemptions, DependentFilersStandardDeductionIsTheOneUsed) {
  struct Case {
    const char* name;
    int year;
    double intrec, pbusinc, scorp, setax;
    double zbr, taxinc;
  };
  const Case cases[] = {
      // Interest 20000, S corporation profits 5000: no earnings, max(1100,
      // 0 + 350) = 1100. Business income deduction 0.2s x 5000 =
      // 1000.0000149; taxable 25000 - 1100 - 1000.0000149.
      {"2019 S corporation", 2019, 20000, 0, 5000, 0, 1100, 25000 - 1100 - 1000.0000149011612},
      // Business income 3000, self-employment tax 400: earned income 3000 -
      // 200 = 2800; 2800 + 350 = 3150. AGI 2800 + interest 1000 = 3800;
      // business income deduction 0.2 x 2800 = 560; taxable 3800 - 3150 - 130
      // (the deduction is at most 0.2s x 650 = 130.0000019).
      {"2019 business income", 2019, 1000, 3000, 0, 400, 3150, 650 - 130.0000019371510},
      // An S corporation loss of 3000 beside business income of 3000: earned
      // income stays 2800, limit 3150; AGI 10000 + 3000 - 3000 - 200 = 9800;
      // no business income deduction (560 - 0.2s x 3000 < 0); 9800 - 3150.
      {"2019 S corporation loss", 2019, 10000, 3000, -3000, 400, 3150, 6650},
      // 1995, interest 5000, no earnings: the minimum 650; 5000 - 650.
      {"1995 minimum", 1995, 5000, 0, 0, 0, 650, 4350},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(1, 0, 0, 0);
    d[U::depfiler] = 1;
    d[U::intrec] = k.intrec;
    d[U::pbusinc] = k.pbusinc;
    d[U::scorp] = k.scorp;
    const FedResult& c = calc(run, d, k.year, k.setax);
    EXPECT_EQ(c[F::zbr], k.zbr);
    EXPECT_NEAR(c[F::taxinc], k.taxinc, 1e-6);
  }
}

TEST(Law87BusinessIncome, QualifiedBusinessIncomeDeduction) {
  struct Row {
    int year, mstat;
    double wages, pprofinc, pbusinc, scorp, ltcg;
    double dedbus, taxinc;
  };
  const Row rows[] = {
      // 2019 single, taxable income 185700 before the deduction: half of the
      // range 160700 to 210700 passed; service income 10000 counts
      // 0.2s x 10000 x 0.5 x 0.5.
      {2019, 1, 187900, 10000, 0, 0, 0, 500.0000074505806, 185199.99999254942},
      // Separate filer of 2019: the range starts at 160725 (12200 standard).
      {2019, 6, 187925, 10000, 0, 0, 0, 500.0000074505806, 185224.99999254942},
      // Other business income: 0.2 x 10000 (double 0.2); 60000 - 12200 - 2000.
      {2019, 1, 50000, 0, 10000, 0, 0, 2000, 45800},
      // Limited to 20 percent of taxable income less gains: 37800 - 40000 < 0.
      {2019, 1, 0, 0, 10000, 0, 40000, 0, 37800},
      // An S-corporation loss larger than the service income: no deduction,
      // and taxable income is not raised (46000 - 12200).
      {2019, 1, 50000, 1000, 0, -5000, 0, 0, 33800},
      // The businesses net: a service loss of 50000 against business income
      // of 50000 leaves no business income (0.2s x -50000 + 0.2 x 50000 =
      // -0.00015, floored at 0); 100000 - 12200.
      {2019, 1, 100000, -50000, 50000, 0, 0, 0, 87800},
      // A service loss of 10000 against 30000: 0.2 x 30000 - 0.2s x 10000 =
      // 6000 - 2000.0000298; 70000 - 12200 = 57800 less it.
      {2019, 1, 50000, -10000, 30000, 0, 0, 6000 - 2000.0000298023224,
       57800 - (6000 - 2000.0000298023224)},
      // An S-corporation loss of 5000 against business income of 10000:
      // 0.2 x 10000 - 0.2s x 5000 = 2000 - 1000.0000149; 55000 - 12200 =
      // 42800 less it.
      {2019, 1, 50000, 0, 10000, -5000, 0, 2000 - 1000.0000149011612,
       42800 - (2000 - 1000.0000149011612)},
      // 2022 single, range 170050 to 220050: taxable income 195050 (wages
      // 198000 + 10000 - 12950) is half way, 0.2s x 10000 x 0.5 x 0.5.
      {2022, 1, 198000, 10000, 0, 0, 0, 500.0000074505806, 195050 - 500.0000074505806},
      // 2023 single, range 182100 to 232100: 207100 (wages 210950 + 10000 -
      // 13850) is half way.
      {2023, 1, 210950, 10000, 0, 0, 0, 500.0000074505806, 207100 - 500.0000074505806},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.year << " " << r.wages);
    vorpel::Run run;
    TaxUnit d = unit(r.mstat, 1, 0, r.wages);
    d[U::pprofinc] = r.pprofinc;
    d[U::pbusinc] = r.pbusinc;
    d[U::scorp] = r.scorp;
    d[U::ltcg] = r.ltcg;
    const FedResult& c = calc(run, d, r.year);
    EXPECT_EQ(c[F::dedbus], r.dedbus);
    EXPECT_EQ(c[F::taxinc], r.taxinc);
  }
  // A joint return nets the spouses' businesses: 40000 - 10000 = 30000,
  // 0.2 x 30000 = 6000; 130000 - 24400 - 6000.
  {
    vorpel::Run run;
    TaxUnit d = unit(2, 2, 0, 100000);
    d[U::pbusinc] = 40000;
    d[U::sbusinc] = -10000;
    const FedResult& c = calc(run, d, 2019);
    EXPECT_EQ(c[F::dedbus], 6000);
    EXPECT_EQ(c[F::taxinc], 99600);
  }
  // Before 2018 no such deduction.
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 50000);
  d[U::pbusinc] = 10000;
  EXPECT_EQ(calc(run, d, 2017)[F::dedbus], 0);
}

}  // namespace
}  // namespace vorpel
