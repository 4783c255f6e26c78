#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

#include "core/arith.h"
#include "core/stop.h"
#include "federal/nlaw.h"
#include "law87_test_util.h"

namespace vorpel {
namespace {

using law87_test::calc;
using law87_test::unit;

// Plain wage earners taking the standard deduction; amounts of each year:
// standard deduction single / joint / head, exemption per person.
//   1988 3000 / 5000 / 4400, 1950    1995 3900 / 6550 / 5750, 2500
//   2005 5000 / 10000 / 7300, 3200   2013 6100 / 12200 / 8950, 3900
//   2018 12000 / 24000 / 18000, 0    2021 12550 / 25100 / 18800, 0
//   2023 13850 / 27700 / 20800, 0
// Single: wages 40000, one exemption. Joint: wages 80000, two exemptions.
// Head of household with one child: wages 30000, two exemptions. No AGI is
// near an exemption phase-out threshold.
struct PlainCase {
  int year, mstat;
  double txp, depx, wages;
  double zbr, amex, taxinc;  // agi = wages
};

const PlainCase kPlain[] = {
    {1988, 1, 1, 0, 40000, 3000, 1950, 35050},    // 40000 - 3000 - 1950
    {1988, 2, 2, 0, 80000, 5000, 3900, 71100},    // 80000 - 5000 - 2 x 1950
    {1988, 4, 1, 1, 30000, 4400, 3900, 21700},    // 30000 - 4400 - 2 x 1950
    {1995, 1, 1, 0, 40000, 3900, 2500, 33600},
    {1995, 2, 2, 0, 80000, 6550, 5000, 68450},
    {1995, 4, 1, 1, 30000, 5750, 5000, 19250},
    {2005, 1, 1, 0, 40000, 5000, 3200, 31800},
    {2005, 2, 2, 0, 80000, 10000, 6400, 63600},
    {2005, 4, 1, 1, 30000, 7300, 6400, 16300},
    {2013, 1, 1, 0, 40000, 6100, 3900, 30000},
    {2013, 2, 2, 0, 80000, 12200, 7800, 60000},
    {2013, 4, 1, 1, 30000, 8950, 7800, 13250},
    {2018, 1, 1, 0, 40000, 12000, 0, 28000},
    {2018, 2, 2, 0, 80000, 24000, 0, 56000},
    {2018, 4, 1, 1, 30000, 18000, 0, 12000},
    {2021, 1, 1, 0, 40000, 12550, 0, 27450},
    {2021, 2, 2, 0, 80000, 25100, 0, 54900},
    {2021, 4, 1, 1, 30000, 18800, 0, 11200},
    {2023, 1, 1, 0, 40000, 13850, 0, 26150},
    {2023, 2, 2, 0, 80000, 27700, 0, 52300},
    {2023, 4, 1, 1, 30000, 20800, 0, 9200},
};

TEST(Law87Plain, WageEarnersOfSevenYears) {
  for (const auto& k : kPlain) {
    SCOPED_TRACE(testing::Message() << k.year << " status " << k.mstat);
    vorpel::Run run;
    TaxUnit d = unit(k.mstat, k.txp, k.depx, k.wages);
    const FedResult& c = calc(run, d, k.year);
    EXPECT_EQ(c[F::agi], k.wages);
    EXPECT_EQ(c[F::zbr], k.zbr);
    EXPECT_EQ(c[F::zbrst], k.zbr);
    EXPECT_EQ(c[F::deduc], 0);
    EXPECT_EQ(c[F::cded], 0);
    EXPECT_EQ(c[F::amex], k.amex);
    EXPECT_EQ(c[F::exemps], k.txp + k.depx);
    EXPECT_EQ(c[F::taxinc], k.taxinc);
  }
}

TEST(Law87YearParameters, IndexFactorAndTheAmountsOfTheYear) {
  vorpel::Run run;
  // Single, aged: 2022 1750 + 12950, 2023 1850 + 13850; joint, both aged:
  // 2022 2 x 1400 + 25900, 2023 2 x 1500 + 27700.
  TaxUnit d = unit(1, 1, 0, 40000);
  d[U::nold] = 1;
  EXPECT_EQ(calc(run, d, 2022)[F::zbr], 14700);
  EXPECT_EQ(run.psubr.xndx, 2730.0 / 1024);
  EXPECT_EQ(calc(run, d, 2023)[F::zbr], 15700);
  EXPECT_EQ(run.psubr.xndx, 2814.0 / 1024);
  TaxUnit j = unit(2, 2, 0, 80000);
  j[U::nold] = 2;
  EXPECT_EQ(calc(run, j, 2022)[F::zbr], 28700);
  EXPECT_EQ(calc(run, j, 2023)[F::zbr], 30700);

  // A dependent filer with interest 5000: the minimum standard deduction,
  // 2008 900, 2009 950, 2022 1150, 2023 1250.
  TaxUnit dep = unit(1, 0);
  dep[U::intrec] = 5000;
  dep[U::depfiler] = 1;
  for (const auto& [year, minimum] :
       {std::pair{2008, 900.0}, {2009, 950.0}, {2022, 1150.0}, {2023, 1250.0}}) {
    SCOPED_TRACE(year);
    const FedResult& c = calc(run, dep, year);
    EXPECT_EQ(c[F::zbr], minimum);
    EXPECT_EQ(c[F::taxinc], 5000 - minimum);
  }
  // With wages of 2000 (and interest 5000): earned income plus 400 in 2022
  // and 2023, 2400; plus 350 in 2021, 2350.
  dep[U::pwages] = 2000;
  dep[U::wages] = 2000;
  EXPECT_EQ(calc(run, dep, 2021)[F::zbr], 2350);
  EXPECT_EQ(calc(run, dep, 2022)[F::zbr], 2400);
  EXPECT_EQ(calc(run, dep, 2023)[F::zbr], 2400);

  // 2008: property tax of a non-itemizer adds up to 500 per taxpayer.
  TaxUnit p = unit(2, 2, 0, 80000);
  p[U::proptax] = 3000;
  EXPECT_EQ(calc(run, p, 2008)[F::zbr], 10900 + 1000);
  EXPECT_EQ(calc(run, p, 2010)[F::zbr], 11400);
}

TEST(Law87Income, CapitalLossLimit) {
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 50000);
  d[U::stcg] = -4000;
  d[U::ltcg] = -6000;
  const FedResult& c = calc(run, d, 2010);
  EXPECT_EQ(c[F::fullcg], -10000);
  EXPECT_EQ(c[F::capgn], -3000);
  EXPECT_EQ(c[F::agi], 47000);
  d[U::mstat] = 6;  // separate: half the limit
  EXPECT_EQ(calc(run, d, 2010)[F::capgn], -1500);
}

TEST(Law87Income, QualifiedDividendsInTheGain) {
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 50000);
  d[U::ltcg] = 5000;
  d[U::dividends] = 1000;
  // Neither qualdiv nor divo given: 0.67s x 1000 = 670.0000166893005 counts.
  EXPECT_EQ(calc(run, d, 2003)[F::ltg], 5670.0000166893005);
  EXPECT_EQ(calc(run, d, 2002)[F::ltg], 5000);  // dividends join the gain from 2003
  EXPECT_EQ(calc(run, d, 1996)[F::ltg], 0);     // no preferential gain before 1997
  d[U::qualdiv] = 1000;
  EXPECT_EQ(calc(run, d, 2003)[F::ltg], 6000);
  // A short-term loss: the whole net gain is the long-term gain.
  d[U::stcg] = -2000;
  EXPECT_EQ(calc(run, d, 2003)[F::ltg], 4000);
}

TEST(Law87Income, UnemploymentExclusions) {
  vorpel::Run run;
  // 2009: 2400 excluded; not with nouiex.
  TaxUnit d = unit(1, 1, 0, 30000);
  d[U::ui] = 5000;
  EXPECT_EQ(calc(run, d, 2009)[F::untax], 2600);
  EXPECT_EQ(run.comnew[F::agi], 32600);
  run.psubr.extnd[ext::nouiex] = 1;
  EXPECT_EQ(calc(run, d, 2009)[F::untax], 5000);
  run.psubr.extnd[ext::nouiex] = 0;
  // Joint, 10000 in all: up to 2400 of each spouse's is excluded. 5000 each
  // leaves 10000 - 4800; the spouse's 1000 and the taxpayer's 9000 leave
  // 10000 - 1000 - 2400; no spouse's amount given (all the taxpayer's)
  // leaves 10000 - 2400.
  struct Joint {
    double sui, untax;
  };
  for (const Joint& k : {Joint{5000, 5200}, Joint{1000, 6600}, Joint{0, 7600}}) {
    TaxUnit j = unit(2, 2, 0, 50000);
    j[U::ui] = 10000;
    j[U::sui] = k.sui;
    EXPECT_EQ(calc(run, j, 2009)[F::untax], k.untax) << "sui " << k.sui;
  }

  // 2020: up to 10200 per spouse when AGI without it is below 150000.
  TaxUnit u = unit(1, 1, 0, 60000);
  u[U::ui] = 15000;
  // (excl, slot 49, shows the exclusion only until the minimum-tax stage
  // writes the AMT exemption there; untax shows what was excluded.)
  const FedResult& c = calc(run, u, 2020);
  EXPECT_EQ(c[F::untax], 4800);
  EXPECT_EQ(c[F::agi], 64800);
  EXPECT_EQ(c[F::ti], 64800);
  u[U::wages] = 150000;
  EXPECT_EQ(calc(run, u, 2020)[F::untax], 15000);
  EXPECT_EQ(run.comnew[F::agi], 165000);

  // Joint, 12000 each: 10200 of each excluded.
  TaxUnit j = unit(2, 2, 0, 60000);
  j[U::ui] = 24000;
  j[U::sui] = 12000;
  EXPECT_EQ(calc(run, j, 2020)[F::untax], 3600);
  EXPECT_EQ(calc(run, j, 2019)[F::untax], 24000);
}

TEST(Law87Adjustments, HalfTheSelfEmploymentTax) {
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 0);
  d[U::pbusinc] = 40000;
  // Half the tax, deducted from 1990 only; before 1990 earned income is the
  // whole 40000 (it was 40000 - 2500 while the deduction that did not yet
  // exist came off it).
  EXPECT_EQ(calc(run, d, 2013, 5000)[F::adjust], 2500);
  EXPECT_EQ(run.comnew[F::earny], 37500);
  EXPECT_EQ(calc(run, d, 1989, 5000)[F::adjust], 0);
  EXPECT_EQ(run.comnew[F::earny], 40000);
  // With usesetax the tax is taken from setaxin.
  run.psubr.extnd[ext::usesetax] = 1;
  d[U::setaxin] = 3000;
  EXPECT_EQ(calc(run, d, 2013, 5000)[F::setax], 3000);
  EXPECT_EQ(run.comnew[F::adjust], 1500);
}

// 2011 and 2012: 59.6 percent of the social security part of the tax (10.4
// percent of the earnings the wages leave under the maximum, 106800 in 2011,
// 110100 in 2012) and half of the hospital insurance part (2.9 percent), from
// each earner's own tax; net earnings are 92.35 percent of business income.
TEST(Law87Adjustments, HalfTheSelfEmploymentTax2011And2012) {
  struct Case {
    const char* name;
    int lawyr, mstat;
    double wages, pbusinc, sbusinc;
    double deduction;
  } cases[] = {
      // 36940: 0.596 x 3841.76 + 0.5 x 1071.26 = 2289.68896 + 535.63
      {"below the maximum", 2011, 1, 0, 40000, 0, 2825.31896},
      // 138525: 0.596 x 0.104 x 110100 + 0.5 x 0.029 x 138525 = 6824.4384 +
      // 2008.6125
      {"above the maximum", 2012, 1, 0, 150000, 0, 8833.0509},
      // wages 100000 leave 6800 under the maximum: 0.596 x 707.2 + 0.5 x
      // 0.029 x 18470 = 421.4912 + 267.815
      {"wages first", 2011, 1, 100000, 20000, 0, 689.3062},
      // each spouse 55410, both below the maximum (their taxes add up to
      // more than 0.133 x 106800): 0.596 x 11525.28 + 0.5 x 3213.78 =
      // 6869.06688 + 1606.89
      {"two earners", 2011, 2, 0, 60000, 60000, 8475.95688},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(k.mstat, k.mstat == 2 ? 2 : 1, 0, k.wages);
    d[U::pbusinc] = k.pbusinc;
    d[U::sbusinc] = k.sbusinc;
    const double income = k.wages + k.pbusinc + k.sbusinc;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_NEAR(c[F::adjust], k.deduction, 1e-3);
    EXPECT_NEAR(c[F::agi], income - k.deduction, 1e-3);
    EXPECT_NEAR(c[F::earny], income - k.deduction, 1e-3);
  }
  // A tax given as input has no parts: 57.51 percent of it while 0.133 x
  // 106800 = 14204.4 is at least the tax, else half of it plus 0.0099883 x
  // the maximum.
  vorpel::Run run;
  run.psubr.extnd[ext::usesetax] = 1;
  TaxUnit d = unit(1, 1, 0, 0);
  d[U::pbusinc] = 40000;
  d[U::setaxin] = 5000;
  EXPECT_EQ(calc(run, d, 2011)[F::adjust], 2875.5000233650208);
  d[U::setaxin] = 20000;
  EXPECT_EQ(calc(run, d, 2012)[F::adjust], 0.5 * 20000 + S(0.0099883f) * 110100);
}

// Before 1990 no half of the self-employment tax is deducted, from income
// or from earned income: 1988, business income 3000 and 5000 with the tax at
// 15.3 percent (459, 765) given.
TEST(Law87Adjustments, EarnedIncomeBefore1990KeepsTheSelfEmploymentTax) {
  vorpel::Run run;
  // A dependent filer with interest 1000: earned income 3000, standard
  // deduction min(3000, max(500, 3000)) = 3000; taxable 4000 - 3000 = 1000.
  TaxUnit dep = unit(1, 0, 0, 0);
  dep[U::depfiler] = 1;
  dep[U::pbusinc] = 3000;
  dep[U::intrec] = 1000;
  const FedResult& c = calc(run, dep, 1988, 459);
  EXPECT_EQ(c[F::earny], 3000);
  EXPECT_EQ(c[F::agi], 4000);
  EXPECT_EQ(c[F::taxinc], 1000);
  // Head of household with one child: earned income credit 14 percent of
  // 5000 = 700 (below the maximum 874 and the phase-out start 9840).
  TaxUnit head = unit(4, 1, 1, 0);
  head[U::pbusinc] = 5000;
  calc(run, head, 1988, 765);
  EXPECT_EQ(run.comnew[F::earny], 5000);
  EXPECT_NEAR(run.comnew[F::earncr], 700, 1e-9);
}

TEST(Law87Adjustments, MovingExpensesChangeSidesIn1994) {
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 50000);
  d[U::amov] = 2000;
  d[U::ided] = -1;
  EXPECT_EQ(calc(run, d, 1993)[F::agi], 50000);
  EXPECT_EQ(run.comnew[F::deduc], 2000);
  EXPECT_EQ(calc(run, d, 1994)[F::agi], 48000);
  EXPECT_EQ(run.comnew[F::deduc], 0);
}

TEST(Law87RentalLoss, AllowanceFallsWithAgi) {
  struct Row {
    int mstat;
    double wages, rent, agi, prent, dagidw;
  };
  // Loss 30000: below 100000 of AGI 25000 allowed; from 100000 to 150000 the
  // allowance is half of 150000 - AGI (120000: 15000); none from 150000. A
  // separate filer has half of every amount. dagidw = 1 + 25000 / 50000 in
  // the phase-out range.
  const Row rows[] = {
      {1, 90000, -30000, 65000, 0, 1},
      {1, 120000, -30000, 105000, 1, 1.5},
      {1, 150000, -30000, 150000, 0, 1},
      {6, 40000, -30000, 27500, 0, 1},
      {1, 90000, 5000, 95000, 0, 1},  // income is simply added
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.wages);
    vorpel::Run run;
    TaxUnit d = unit(r.mstat, 1, 0, r.wages);
    d[U::rent] = r.rent;
    const FedResult& c = calc(run, d, 2015);
    EXPECT_EQ(c[F::agi], r.agi);
    EXPECT_EQ(c[F::prent], r.prent);
    EXPECT_EQ(c[F::dagidw], r.dagidw);
    EXPECT_EQ(c[F::schede], r.agi - r.wages);
  }
}

TEST(Law87Ira, LimitAndPhaseOut) {
  vorpel::Run run;
  // 2010 single: phase-out from 66000 over 10000.
  TaxUnit d = unit(1, 1, 0, 71000);
  d[U::iracont] = 2000;
  EXPECT_EQ(calc(run, d, 2010)[F::ira], 1000);
  EXPECT_EQ(run.comnew[F::agi], 70000);
  d[U::wages] = 76000;
  EXPECT_EQ(calc(run, d, 2010)[F::ira], 0);
  d[U::wages] = 50000;
  d[U::iracont] = 9000;
  EXPECT_EQ(calc(run, d, 2010)[F::ira], 5000);  // the limit of 2008 to 2012
  // 2016 on: 5500 carried from 2015 by the price index.
  EXPECT_EQ(calc(run, d, 2016)[F::ira], 5500 * 2.196 / 2.12);
  // 2017 on the phase-out start is the 2016 one carried by the index:
  // 71000 x 2.276 / 2.196 = 73586.52...; wages 78586.52... keep half.
  d[U::iracont] = 2000;
  d[U::wages] = 71000 * 2.276 / 2.196 + 5000;
  EXPECT_NEAR(calc(run, d, 2017)[F::ira], 1000, 1e-9);
  // Joint before 1997: the spousal rule gives the non-earner 250.
  TaxUnit j = unit(2, 2, 0, 30000);
  j[U::earn1] = 30000;
  j[U::iracont] = 3000;
  EXPECT_EQ(calc(run, j, 1990)[F::ira], 2250);
  // From 1997 each spouse has the limit.
  EXPECT_EQ(calc(run, j, 1998)[F::ira], 3000);
}

TEST(Law87SocialSecurity, TaxableBenefits) {
  vorpel::Run run;
  // Single, benefits 20000, AGI 30000 before them: ymod 40000, xlin9 15000,
  // xlin11 6000, xlin13 4500, xlin14 4500; 0.85s x 6000 + 4500.
  TaxUnit d = unit(1, 1, 0, 30000);
  d[U::gssi] = 20000;
  const FedResult& c = calc(run, d, 2019);
  EXPECT_EQ(c[F::ssagi], 9600.000143051147);
  EXPECT_EQ(c[F::agi], 39600.000143051147);
  EXPECT_EQ(c[F::pssa], 1);
  EXPECT_EQ(c[F::dagidw], 1 + S(0.85f));  // the 85 percent range

  // 1990: half the excess of ymod over 25000, at most half the benefits.
  // (ymod, slot 152, is checked here: from 2001 the schedule routine writes
  // its 28 percent marker into that slot.)
  calc(run, d, 1990);
  EXPECT_EQ(c[F::ymod], 40000);
  EXPECT_EQ(c[F::ssagi], 7500);
  EXPECT_EQ(c[F::pssa], 1);
  EXPECT_EQ(c[F::dagidw], 1.5);

  // Separate filer from 1994: base 0, so 0.85s x ymod (15000) below the cap
  // 0.85s x 20000.
  TaxUnit s = unit(6, 1, 0, 5000);
  s[U::gssi] = 20000;
  EXPECT_EQ(calc(run, s, 2000)[F::ssagi], 12750.000357627869);

  // The 50 percent range: ymod 30000, xlin9 5000 below 9000.
  d[U::wages] = 20000;
  calc(run, d, 2019);
  EXPECT_EQ(c[F::ssagi], 2500);
  EXPECT_EQ(c[F::dagidw], 1.5);
}

// Every law year, every filing-status code, every deduction mode, dependent
// filers or not, on a return that reaches every stage: no lookup outside a
// table and a finite, non-negative taxable income. A second record run on the
// same Run must give what it gives on a fresh one.
TEST(Law87Sweep, EveryYearStatusAndMode) {
  TaxUnit rich = unit(1, 1, 2, 90000);
  rich[U::pwages] = 60000;
  rich[U::swages] = 30000;
  rich[U::dividends] = 3000;
  rich[U::qualdiv] = 3000;
  rich[U::intrec] = 2000;
  rich[U::stcg] = -1000;
  rich[U::ltcg] = 8000;
  rich[U::rent] = -12000;
  rich[U::gssi] = 15000;
  rich[U::ui] = 4000;
  rich[U::sui] = 1000;
  rich[U::pbusinc] = 20000;
  rich[U::pprofinc] = 15000;
  rich[U::scorp] = 5000;
  rich[U::mortgage] = 12000;
  rich[U::sttax] = 6000;
  rich[U::proptax] = 4000;
  rich[U::cash] = 3000;
  rich[U::noncash] = 2000;
  rich[U::meddrug] = 9000;
  rich[U::casu] = 5000;
  rich[U::othint] = 1500;
  rich[U::persin] = 800;
  rich[U::miscded] = 4000;
  rich[U::iracont] = 2000;
  rich[U::kghcont] = 3000;
  rich[U::amov] = 1000;
  rich[U::nold] = 1;
  rich[U::datayr] = 2000;
  rich[U::transfers] = 1000;

  TaxUnit plain = unit(1, 1, 0, 25000);

  for (int year = 1987; year <= 2023; ++year) {
    for (int mstat = 0; mstat <= 8; ++mstat) {
      for (int depfiler = 0; depfiler <= 1; ++depfiler) {
        for (int ided = -3; ided <= 3; ++ided) {
          SCOPED_TRACE(testing::Message() << year << " status " << mstat << " dependent "
                                          << depfiler << " ided " << ided);
          TaxUnit d = rich;
          d[U::mstat] = mstat;
          d[U::txp] = depfiler ? 0 : (mstat == 2 ? 2 : 1);
          d[U::depfiler] = depfiler;
          d[U::ided] = ided;
          vorpel::Run run;
          ASSERT_NO_THROW(calc(run, d, year));
          const FedResult& c = run.comnew;
          EXPECT_TRUE(std::isfinite(c[F::agi]));
          EXPECT_TRUE(std::isfinite(c[F::taxinc]));
          EXPECT_GE(c[F::taxinc], 0);
          EXPECT_GE(c[F::dedbus], 0);

          TaxUnit p = plain;
          p[U::mstat] = mstat;
          calc(run, p, year);
          const FedResult after = run.comnew;
          vorpel::Run fresh;
          EXPECT_EQ(calc(fresh, p, year), after);
        }
      }
    }
  }
}

// Random returns through the dispatcher (payroll tax first), with losses,
// business income, benefits and every deduction item: no lookup outside a
// table, a finite AGI and a non-negative taxable income.
TEST(Law87Sweep, RandomReturnsThroughTheDispatcher) {
  std::mt19937 gen(87);
  auto amount = [&](double scale) {  // 0 half the time, else up to scale
    const auto r = gen();
    return r % 2 ? 0.0 : static_cast<double>(r % 100000) / 100000 * scale;
  };
  const U items[] = {U::dividends, U::intrec, U::ltcg, U::pensions, U::gssi, U::ui,
                     U::pbusinc, U::pprofinc, U::sbusinc, U::sprofinc, U::mortgage,
                     U::sttax, U::proptax, U::cash, U::noncash, U::meddrug, U::casu,
                     U::othint, U::miscded, U::iracont, U::transfers, U::otheritem};
  for (int i = 0; i < 20000; ++i) {
    const int year = 1987 + static_cast<int>(gen() % 37);
    const int mstat = 1 + static_cast<int>(gen() % 7);
    TaxUnit d = unit(mstat, mstat == 2 || mstat == 5 ? 2 : 1, gen() % 4, amount(300000));
    d[U::pwages] = d[U::wages];
    for (U u : items) d[u] = amount(60000);
    d[U::stcg] = amount(20000) - 10000;
    d[U::rent] = amount(60000) - 40000;
    d[U::scorp] = amount(40000) - 20000;
    d[U::nold] = gen() % 3;
    d[U::datayr] = year;
    d[U::qualdiv] = d[U::dividends];
    d[U::dep17] = d[U::depx];
    d[U::ided] = -1 - static_cast<int>(gen() % 2);
    if (gen() % 10 == 0) {
      d[U::depfiler] = 1;
      d[U::txp] = 0;
    }
    SCOPED_TRACE(testing::Message() << "record " << i << " year " << year);
    vorpel::Run run;
    ASSERT_NO_THROW(nlaw(run, d, year));
    EXPECT_TRUE(std::isfinite(run.comnew[F::agi]));
    EXPECT_GE(run.comnew[F::taxinc], 0);
  }
}

}  // namespace
}  // namespace vorpel
