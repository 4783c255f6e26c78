// Federal income tax of law years 1960 to 1976. Expected amounts are worked
// out by hand from the law of each year; rates and percentages of the law are
// single-precision constants, written S(...), and enter the arithmetic
// widened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "federal/law60_tables.h"
#include "federal/nlaw.h"
#include "federal/schedules_1960_1986.h"
#include "driver_testutil.h"

namespace vorpel {
namespace {

class Law60Test : public ::testing::Test {
 protected:
  void SetUp() override { run.data[U::avgbase] = -1; }  // no income averaging

  // A unit of filing-status code mstat with wages and deps dependents; codes
  // 2 and 5 have two taxpayers.
  void unit(int mstat, double wages, int deps = 0) {
    TaxUnit& d = run.data;
    d[U::mstat] = mstat;
    d[U::txp] = mstat == 2 || mstat == 5 ? 2 : 1;
    d[U::depx] = deps;
    d[U::wages] = wages;
    d[U::pwages] = wages;
  }
  const FedResult& calc(int year) {
    nlaw(run, run.data, year);
    return run.comnew;
  }
  TaxUnit& data() { return run.data; }
  // A unit as unit() makes it, every other slot cleared.
  void fresh(int mstat, double wages, int deps = 0) {
    run.data = TaxUnit{};
    SetUp();
    unit(mstat, wages, deps);
  }

  vorpel::Run run;
};

// ----------------------------------------------------------- wage earners

TEST_F(Law60Test, WageEarnersOfTheLawYears) {
  struct Case {
    const char* name;
    int year, mstat, deps;
    double wages, zbr, taxinc, tax;
  };
  // 1960: 10 percent standard deduction up to 1000, exemptions 600,
  // schedules from 20 percent.
  const double z60 = S(0.1f) * 5000;    // 500.0000074505806
  const double t60 = 5000 - z60 - 600;  // 3899.9999925494194
  // 1965: 10 percent, or the minimum of 200 + 100 per exemption; schedules
  // from 14 percent.
  const double z65 = S(0.1f) * 8000;  // above the minimum of 300
  const double t65 = 8000 - z65 - 600;
  const Case cases[] = {
      // 400 on the first 2000, 22 percent above: 817.99999609...
      {"1960 single", 1960, 1, 0, 5000, z60, t60, S(0.22f) * (t60 - 2000) + 400},
      // 0.1s x 10000 is above 1000; 4 exemptions 2400; joint: 800 on the
      // first 4000, 22 percent to 8000.
      {"1960 joint", 1960, 2, 2, 10000, 1000, 6600, S(0.22f) * 2600 + 800},
      // 1130 on the first 6000, 25 percent to 8000.
      {"1965 single", 1965, 1, 0, 8000, z65, t65, 0.25 * (t65 - 6000) + 1130},
      // 10 percent is 400; the minimum 4 x 100 + 200 = 600 is more;
      // 4000 - 600 - 2400 = 1000 at 14 percent.
      {"1965 joint, minimum standard deduction", 1965, 2, 2, 4000, 600, 1000, S(0.14f) * 1000},
      // 10 percent of 12000 is above 1000; exemption 625; 2190 on the first
      // 10000, 32 percent above; surtax 2.5 percent.
      {"1970 single", 1970, 1, 0, 12000, 1000, 10375, (S(0.32f) * 375 + 2190) * S(1.025f)},
      // 4 x 625 = 2500; joint 3260 on the first 16000, 28 percent to 20000.
      {"1970 joint", 1970, 2, 2, 20000, 1000, 16500, (S(0.28f) * 500 + 3260) * S(1.025f)},
      // 0.16s x 10000 = 1599.99996... is below the minimum 1600;
      // exemption 750; 1110 on the first 6000, 24 percent to 8000; general
      // credit 30 per exemption.
      {"1975 single", 1975, 1, 0, 10000, 1600, 7650, S(0.24f) * 1650 + 1110 - 30},
      // 0.16s x 20000 is above the joint maximum 2600; 4 x 750 = 3000;
      // 2260 on the first 12000, 25 percent to 16000; credit 4 x 30.
      {"1975 joint", 1975, 2, 2, 20000, 2600, 14400, 0.25 * 2400 + 2260 - 120},
      // Head of household with one child: minimum 1600, 2 x 750; 300 on the
      // first 2000, 18 percent to 4000; credit 60; earned income credit
      // 400 less 10 percent of the 2000 of income above 4000.
      {"1975 head of household, earned income credit", 1975, 4, 1, 6000, 1600, 2900,
       S(0.18f) * 900 + 300 - 60 - (400 - 2000 * S(0.1f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit(c.mstat, c.wages, c.deps);
    const FedResult& r = calc(c.year);
    EXPECT_DOUBLE_EQ(r[F::agi], c.wages);
    EXPECT_DOUBLE_EQ(r[F::zbr], c.zbr);
    EXPECT_DOUBLE_EQ(r[F::taxinc], c.taxinc);
    EXPECT_DOUBLE_EQ(r[F::tax], c.tax);
  }
  // The earned income credit of the last case is refundable in full and all
  // of it is used against the tax.
  EXPECT_DOUBLE_EQ(run.comnew[F::earncr], 199.99999701976776);
  EXPECT_DOUBLE_EQ(run.comnew[F::eitc], 199.99999701976776);
  EXPECT_DOUBLE_EQ(run.comnew[F::taxsoi], run.comnew[F::taxaft] - 199.99999701976776);
  // In the phase-out the credit falls by 10 cents per dollar.
  EXPECT_DOUBLE_EQ(run.comnew[F::reic], 100 * S(0.1f));
}

// ------------------------------------------------------ income and deductions

TEST_F(Law60Test, DividendExclusion) {
  struct Case {
    int year, mstat;
    double divall;
  } cases[] = {
      {1963, 2, 200},  // 300 - 2 x 50
      {1964, 2, 100},  // 300 - 2 x 100 (the Revenue Act of 1964)
      {1965, 2, 100},  // 300 - 2 x 100
      {1965, 5, 200},  // code 5 excludes the single amount
      {1960, 1, 250},
  };
  for (const auto& c : cases) {
    unit(c.mstat, 0);
    data()[U::dividends] = 300;
    EXPECT_EQ(calc(c.year)[F::divall], c.divall) << c.year << " " << c.mstat;
    EXPECT_EQ(run.comnew[F::ti], c.divall);
  }
}

// A net loss counts down to the limit of 1000: before 1970 in full; from
// 1970 a net short-term loss in full and a net long-term loss at half.
TEST_F(Law60Test, CapitalGainsAndLosses) {
  struct Case {
    int year, mstat;
    double ltcg, stcg, capded, capgn;
  } cases[] = {
      {1969, 1, -1000, 0, 0, -1000},  // in full before 1970
      {1969, 1, -3000, 0, 0, -1000},
      {1970, 1, -1000, 0, 0, -500},   // half of the long-term loss
      {1970, 1, -3000, 0, 0, -1000},  // half of 3000 is above the limit
      {1975, 1, -600, -400, 0, -700},      // 400 + 600 / 2
      {1975, 1, -1000, -800, 0, -1000},    // 800 + 500 is above the limit
      {1975, 1, -3000, 2000, 0, -500},     // net long-term loss 1000, at half
      {1975, 1, 2000, -2600, 0, -600},     // net short-term loss 600 in full
      {1976, 1, -1500, 0, 0, -750},
      {1975, 2, -3000, 0, 0, -1000},
      {1975, 6, -3000, 0, 0, -500},  // separate filers from 1970: 500
      {1970, 6, -3000, 0, 0, -500},   // (Tax Reform Act of 1969, section 513)
      {1969, 6, -3000, 0, 0, -1000},  // before 1970 1000 on every return
      {1971, 6, -3000, 0, 0, -500},
      {1975, 1, 0, -600, 0, -600},         // short-term loss in full
      {1975, 1, 8000, -2000, 3000, 3000},  // half of the net gain 6000
      {1975, 1, 8000, 1000, 4000, 5000},   // half of the long-term gain only
      {1975, 1, -1000, 5000, 0, 4000},     // net short-term gain in full
  };
  for (const auto& c : cases) {
    unit(c.mstat, 50000);
    data()[U::ltcg] = c.ltcg;
    data()[U::stcg] = c.stcg;
    const FedResult& r = calc(c.year);
    EXPECT_EQ(r[F::capded], c.capded) << c.year << " " << c.ltcg << " " << c.stcg;
    EXPECT_EQ(r[F::capgn], c.capgn) << c.year << " " << c.ltcg << " " << c.stcg;
    EXPECT_EQ(r[F::agi], 50000 + c.capgn);
  }
}

TEST_F(Law60Test, PercentageStandardDeduction) {
  struct Case {
    int year, mstat, deps;
    double agi, zbr;
  } cases[] = {
      {1960, 1, 0, 1000, S(0.1f) * 1000},      // no minimum before 1964
      {1964, 1, 0, 1000, 300},                 // 200 + 100 x 1 exemption
      {1965, 2, 2, 3000, 600},                 // max(300.0000045, min(1000, 600))
      {1965, 6, 0, 3000, 300.00000447034836},  // separate: minimum 100 + 100
      {1969, 1, 0, 1700, 300},                 // 200 + 100 x 1 exemption
      // 1970: 1100 less half of the AGI above 1100 + 625 per exemption, at
      // least 200 + 100 per exemption; not on a separate return.
      {1970, 1, 0, 1700, 1100},                // 1700 is below 1725
      {1970, 1, 0, 2500, 712.5},               // 1100 - 775 / 2
      {1970, 2, 2, 4000, 900},                 // 1100 - (4000 - 3600) / 2
      {1970, 1, 0, 3000, 462.5},               // 1100 - 1275 / 2 above 300.0000045
      {1970, 1, 0, 4000, 400.00000596046448},  // 0.1s x 4000; 1100 - 2275 / 2 below 300
      {1970, 6, 0, 2500, 250.00000372529030},  // separate: 0.1s x 2500 above 100 + 100
      {1971, 2, 0, 5000, 1050},
      {1971, 6, 0, 20000, 750},  // 1500 / 2
      {1972, 1, 0, 5000, 1300},  // max(min(2000, 750.00000298), 1300)
      {1972, 1, 0, 20000, 2000},
      {1972, 6, 0, 20000, 1000},                // 2000 / 2
      {1975, 4, 1, 20000, 2300},                // schedule 3: maximum 2300
      {1975, 6, 0, 5000, 950},                  // 1900 / 2
      {1976, 2, 0, 15000, 2400},                // 0.16 (a double) x 15000 exactly
      {1976, 1, 0, 12000, 1919.9999570846558},  // 0.16s x 12000
      {1976, 1, 0, 5000, 1700},
  };
  for (const auto& c : cases) {
    unit(c.mstat, c.agi, c.deps);
    EXPECT_DOUBLE_EQ(calc(c.year)[F::zbr], c.zbr) << c.year << " " << c.mstat << " " << c.agi;
    EXPECT_EQ(run.comnew[F::zbrst], run.comnew[F::zbr]);
  }
}

TEST_F(Law60Test, ItemizingAndTheStandardDeduction) {
  // 1972 single, income 20000: standard deduction 2000, exemption 750.
  unit(1, 20000);
  data()[U::proptax] = 2000;  // equal: the standard deduction stays
  calc(1972);
  EXPECT_EQ(run.comnew[F::cded], 0);
  EXPECT_EQ(run.comnew[F::deduc], 0);
  EXPECT_EQ(run.comnew[F::taxinc], 20000 - 2000 - 750);
  data()[U::proptax] = 2500;
  calc(1972);
  EXPECT_EQ(run.comnew[F::cded], 1);
  EXPECT_EQ(run.comnew[F::deduc], 2500);
  EXPECT_EQ(run.comnew[F::taxinc], 20000 - 2500 - 750);

  // Alimony paid is an itemized deduction, not an adjustment, and does not
  // lower the income of the disability phase-out: exagi = 20000 - 15000.
  data()[U::proptax] = 0;
  data()[U::alimpaid] = 10000;
  calc(1972);
  EXPECT_EQ(run.comnew[F::agi], 20000);
  EXPECT_EQ(run.comnew[F::exagi], 5000);
  EXPECT_EQ(run.comnew[F::deduc], 10000);

  // Itemized deductions that leave no taxable income either way: the
  // itemizer flag is dropped.
  unit(1, 2000);
  data()[U::alimpaid] = 0;
  data()[U::proptax] = 1800;  // above the minimum 1300, and 2000 - 1300 - 750 < 0
  calc(1972);
  EXPECT_EQ(run.comnew[F::taxinc], 0);
  EXPECT_EQ(run.comnew[F::cded], 0);
  EXPECT_EQ(run.comnew[F::deduc], 0);
  EXPECT_EQ(run.comnew[F::deducp], 1800);
}

TEST_F(Law60Test, ChildCareIsADeductionUntil1975AndACreditIn1976) {
  // Head of household, income 10000, property tax 1000, child care 1000: 2000 of
  // itemized deductions in 1975 beat the standard 1600; in 1976 only 1000
  // against 1700.
  unit(4, 10000, 1);
  data()[U::dep13] = 1;
  data()[U::proptax] = 1000;
  data()[U::childcare] = 1000;
  calc(1975);
  EXPECT_EQ(run.comnew[F::cded], 1);
  EXPECT_EQ(run.comnew[F::deduc], 2000);
  EXPECT_EQ(run.comnew[F::chcr], 0);
  calc(1976);
  EXPECT_EQ(run.comnew[F::cded], 0);
  EXPECT_EQ(run.comnew[F::yad], 9000);
  EXPECT_DOUBLE_EQ(run.comnew[F::chcr], 1000 * S(0.2f));

  // 1976, one child, expenses 3000, earnings 10000: 20 percent of 2000.
  data()[U::childcare] = 3000;
  calc(1976);
  EXPECT_DOUBLE_EQ(run.comnew[F::chcr], 400.0000059604645);

  // A couple: the expenses are limited by the earnings of the spouse who
  // earns less, business income of 1000: 20 percent of 1000.
  unit(2, 30000, 2);
  data()[U::dep13] = 2;
  data()[U::sbusinc] = 1000;
  data()[U::childcare] = 5000;
  calc(1976);
  EXPECT_DOUBLE_EQ(run.comnew[F::chcr], 1000 * S(0.2f));
}

// The child care deduction has its limits: 1960 to 1963 600, less a
// couple's income above 4500; 1964 to 1971 600 for one child and 900 for two,
// less a couple's income above 6000; 1972 to 1975 4800, less half of the
// income above 18000 (35000 in 1975). Only with a child under 13; both
// spouses of a couple earn (half of the wages each).
TEST_F(Law60Test, ChildCareDeductionLimits) {
  struct Case {
    const char* name;
    int year, mstat, kids;
    double wages, childcare, proptax, cded, taxinc, tax;
  } cases[] = {
      // 900 less the 1000 of income above 6000: nothing. Standard deduction
      // 700 (above 200 + 4 x 100), exemptions 4 x 625: taxable 3800; 140 +
      // 150 + 160 + 0.17 x 800 = 586, surtax 2.5 percent: 600.65.
      {"1970 couple, two children", 1970, 2, 2, 7000, 3000, 0, 0, 3800, 586 * S(1.025f)},
      // 4800 less half of 2000: 3800, above the standard 2000; exemptions
      // 3000: taxable 13200; 140 + 150 + 160 + 170 + 760 + 880 + 0.25 x 1200
      // = 2560.
      {"1973 couple, two children", 1973, 2, 2, 20000, 6000, 0, 1, 13200, 2560},
      // A single parent (head of household): 600 against the standard 400;
      // exemptions 2 x 600: taxable 2200; 0.2 x 2000 + 0.21 x 200 = 442.
      {"1963 single parent", 1963, 4, 1, 4000, 1000, 0, 1, 2200, 442},
      // 600 less the 300 of income above 4500, with property tax 1000: 1300;
      // exemptions 4 x 600: taxable 1100 at 20 percent.
      {"1961 couple", 1961, 2, 2, 4800, 1000, 1000, 1, 1100, 220},
      // 1975: 4800 less half of the 5000 above 35000 = 2300, property tax
      // 100: 2400 against the standard 2300 (head of household); exemptions
      // 1500: taxable 36100; tax not checked.
      {"1975 single parent, 40000", 1975, 4, 1, 40000, 6000, 100, 1, 36100, -1},
      // 1974: income 30000 takes all of the 4800 (half of 12000 above 18000).
      {"1974 couple, 30000", 1974, 2, 1, 30000, 6000, 1000, 0, 30000 - 2000 - 2250, -1},
      // No child under 13: no deduction; property tax 1000 is below the
      // standard 1500.
      {"1973 single, no child", 1973, 1, 0, 10000, 3000, 1000, 0, 10000 - 1500 - 750, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit(c.mstat, c.wages, c.kids);
    if (c.mstat == 2) {
      data()[U::pwages] = c.wages / 2;
      data()[U::swages] = c.wages / 2;
    }
    data()[U::dep13] = c.kids;
    data()[U::childcare] = c.childcare;
    data()[U::proptax] = c.proptax;
    const FedResult& r = calc(c.year);
    EXPECT_EQ(r[F::cded], c.cded);
    EXPECT_NEAR(r[F::taxinc], c.taxinc, 1e-4);
    if (c.tax >= 0) {
      EXPECT_NEAR(r[F::tax], c.tax, 1e-3);
    }
  }
}

// A dependent filer has his own exemption. From 1972 his percentage standard
// deduction counts only his earned income, and his minimum (the low income
// allowance) is at most his earned income. Single schedules: 1960 20 percent
// to 2000, 22 above; 1971 and 1972 14, 15, 16, 17 percent on the first four
// 500s, 19 from 2000.
TEST_F(Law60Test, DependentFilerExemptionAndStandardDeduction) {
  struct Case {
    const char* name;
    int year;
    double wages, intrec, zbr, taxinc, tax;
  } cases[] = {
      // No earnings: no standard deduction; 3000 - 750 = 2250; 70 + 75 + 80
      // + 85 + 0.19 x 250 = 357.50.
      {"1972 interest 3000", 1972, 0, 3000, 0, 2250, 357.5},
      // Earnings 1000: 15 percent of them (150) or the minimum of 1300 at
      // most the earnings: 1000; taxable 4000 - 1000 - 750.
      {"1972 wages 1000, interest 3000", 1972, 1000, 3000, 1000, 2250, 357.5},
      // 1976: 0.16 x 1000 or min(1700, 1000); taxable 6000 - 1000 - 750 =
      // 4250: 690 + 0.21 x 250 = 742.50, less the general credit of 2
      // percent of 4250 (85).
      {"1976 wages 1000, interest 5000", 1976, 1000, 5000, 1000, 4250, 742.5 - S(0.02f) * 4250},
      // Before 1972 the standard deduction is that of any filer: the
      // minimum 1050; 3000 - 1050 - 675 = 1275; 70 + 75 + 0.16 x 275 = 189.
      {"1971 interest 3000", 1971, 0, 3000, 1050, 1275, 189},
      // 1960: 10 percent of 3000; exemption 600; 400 + 0.22 x 99.9999955.
      {"1960 interest 3000", 1960, 0, 3000, S(0.1f) * 3000, 2400 - S(0.1f) * 3000,
       400 + 0.22 * (400 - S(0.1f) * 3000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit(1, c.wages);
    data()[U::txp] = 0;
    data()[U::depfiler] = 1;
    data()[U::intrec] = c.intrec;
    const FedResult& r = calc(c.year);
    EXPECT_EQ(r[F::exemps], 1);
    EXPECT_EQ(r[F::amex], law60_tables::exemption(c.year));
    EXPECT_DOUBLE_EQ(r[F::zbr], c.zbr);
    EXPECT_DOUBLE_EQ(r[F::taxinc], c.taxinc);
    EXPECT_NEAR(r[F::tax], c.tax, 1e-3);
  }
}

TEST_F(Law60Test, MedicalCharityAndRetirementSaving) {
  // 1972 single, income 20000: drugs above 1 percent (200), expenses with
  // them above 3 percent (600), half the premiums up to 150.
  unit(1, 20000);
  data()[U::meddrug] = 500;
  data()[U::medexp] = 1000;
  data()[U::medins] = 400;
  data()[U::cash] = 12000;  // above half of income: 10000 allowed
  data()[U::noncash] = 3000;
  calc(1972);
  const double drugs = 500 - S(0.01f) * 20000;
  EXPECT_DOUBLE_EQ(run.comnew[F::drugs], drugs);
  EXPECT_DOUBLE_EQ(run.comnew[F::edical], drugs + 1000 - S(0.03f) * 20000 + 150);
  EXPECT_EQ(run.comnew[F::cash], 10000);
  EXPECT_EQ(run.comnew[F::asset], 0);
  EXPECT_EQ(run.comnew[F::char_], 10000);

  // Cash 4000: the other gifts fill the room left, 6000.
  data()[U::cash] = 4000;
  data()[U::noncash] = 9000;
  calc(1972);
  EXPECT_EQ(run.comnew[F::asset], 6000);
  EXPECT_EQ(run.comnew[F::pchar], 1);  // gifts beyond the limit
  EXPECT_DOUBLE_EQ(run.comnew[F::rchar], 0.5 * run.comnew[F::rgrate]);

  // Individual retirement accounts from 1975: the contribution up to 3000 a
  // return (not halved for a single filer) and up to earnings.
  unit(1, 20000);
  data()[U::meddrug] = data()[U::medexp] = data()[U::medins] = 0;
  data()[U::cash] = data()[U::noncash] = 0;
  data()[U::iracont] = 5000;
  calc(1974);
  EXPECT_EQ(run.comnew[F::ira], 0);
  calc(1975);
  EXPECT_EQ(run.comnew[F::ira], 3000);
  EXPECT_EQ(run.comnew[F::agi], 17000);
  EXPECT_EQ(run.comnew[F::pira], 0);
  // Earnings of 2000 limit the contribution: each dollar earned more is
  // saved, so the regular rate is taken off.
  unit(1, 2000);
  data()[U::iracont] = 5000;
  calc(1975);
  EXPECT_EQ(run.comnew[F::iralim], 2000);
  EXPECT_EQ(run.comnew[F::ira], 2000);
  EXPECT_EQ(run.comnew[F::pira], 1);
  EXPECT_EQ(run.comnew[F::rira], -run.comnew[F::rgrate]);
  // Wages below 0 (the marginal-rate loop's retry) allow no deduction, not
  // a negative one that would cancel them.
  unit(1, -0.01);
  data()[U::iracont] = 0;
  calc(1975);
  EXPECT_EQ(run.comnew[F::iralim], 0);
  EXPECT_EQ(run.comnew[F::ira], 0);
}

// Business income of either spouse and S corporation profits are income.
// 1970, joint, business income 6000 + 4000 and S corporation profits 2000:
// AGI 12000, standard deduction 10% capped at 1000, exemptions 2 x 625,
// taxable income 9750; joint schedule: 1380 at 8000 + 22% of 1750 = 1765,
// and the 2.5% surcharge: 1765 x 1.025 = 1809.125. Earnings are the business
// income, 10000.
TEST_F(Law60Test, BusinessIncomeIsIncome) {
  unit(2, 0);
  data()[U::pbusinc] = 6000;
  data()[U::sprofinc] = 4000;
  data()[U::scorp] = 2000;
  const FedResult& c = calc(1970);
  EXPECT_EQ(c[F::agi], 12000);
  EXPECT_EQ(c[F::earny], 10000);
  EXPECT_EQ(c[F::taxinc], 9750);
  EXPECT_NEAR(c[F::tax], 1809.125, 1e-3);
}

TEST_F(Law60Test, SeparateFilersAndUnknownCodes) {
  // 1970: a married person filing separately is taxed on the single schedule.
  // Income 10000: standard deduction max(min(500, 1000.0000149), 200) = 500,
  // exemption 625, taxable 8875: 1630 on 8000, 28 percent above; surtax.
  unit(6, 10000);
  calc(1970);
  EXPECT_EQ(run.comnew[F::taxinc], 8875);
  EXPECT_DOUBLE_EQ(run.comnew[F::regtax], S(0.28f) * 875 + 1630);
  // 1971: half the joint schedule on twice the income. Deduction
  // max(min(750, 1299.99995...), 525) = 750, exemption 675, taxable 8575:
  // joint tax on 17150 is 3260 + 28 percent of 1150, halved.
  calc(1971);
  EXPECT_EQ(run.comnew[F::taxinc], 8575);
  EXPECT_DOUBLE_EQ(run.comnew[F::regtax], (S(0.28f) * 1150 + 3260) / 2);

  // A code that is not single, separate or head of household is taxed as
  // joint: the same tax as code 2 for the same unit.
  unit(2, 30000);
  data()[U::txp] = 1;
  const double joint = calc(1970)[F::regtax];
  for (int code : {0, 5, 9}) {
    data()[U::mstat] = code;
    EXPECT_EQ(calc(1970)[F::regtax], joint) << code;
  }
}

// ------------------------------------------------------- alternative taxes

// Taxes of the joint schedule of 1965 to 1976 (twice the single brackets):
// 60 percent from 88000 (37980 below), 64 percent from 120000 (57580),
// 66 percent from 140000 (70380).
double joint100k() { return S(0.6f) * 12000 + 37980; }
double joint125k() { return S(0.64f) * 5000 + 57580; }
double joint150k() { return S(0.66f) * 10000 + 70380; }

TEST_F(Law60Test, AlternativeCapitalGainsTax) {
  // Joint, long-term gain 100000 (half deducted: capded 50000) and interest
  // such that taxable income is 150000; ordinary income 100000.
  unit(2, 0);
  data()[U::ltcg] = 100000;
  // 1975: 150000 + 2600 + 2 x 750 - 50000 of interest.
  data()[U::intrec] = 104100;
  calc(1975);
  EXPECT_EQ(run.comnew[F::taxinc], 150000);
  EXPECT_DOUBLE_EQ(run.comnew[F::regtax], joint150k());
  // 25 percent of the first 50000 of gain (12500), the rest of the included
  // gain at the regular rates on top of the ordinary income.
  const double acg75 = joint100k() + (joint150k() - joint125k()) + 12500;
  EXPECT_DOUBLE_EQ(run.comnew[F::acgtax], acg75);
  EXPECT_EQ(run.comnew[F::calt], 1);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], joint150k() - (joint150k() - acg75) - 2 * 30);

  // 1970: 150000 + 1000 + 2 x 625 - 50000 of interest; the excess is taxed at
  // most at 29.5 percent: 50000 x 0.295s = 14749.999344348907.
  data()[U::intrec] = 102250;
  calc(1970);
  EXPECT_EQ(run.comnew[F::taxinc], 150000);
  const double acg70 = joint100k() + 14749.999344348907 + 12500;
  EXPECT_DOUBLE_EQ(run.comnew[F::acgtax], acg70);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], (joint150k() - (joint150k() - acg70)) * S(1.025f));

  // 1965: 25 percent of the whole gain: 50000 x 0.5.
  data()[U::intrec] = 102250 - 2 * 25;  // exemptions of 600
  calc(1965);
  EXPECT_EQ(run.comnew[F::taxinc], 150000);
  EXPECT_DOUBLE_EQ(run.comnew[F::acgtax], joint100k() + 25000);
}

TEST_F(Law60Test, AlternativeGainsTaxOf1976) {
  // 1976, joint, the same gain: 150000 + 2800 + 1500 - 50000 of interest.
  unit(2, 0);
  data()[U::ltcg] = 100000;
  data()[U::intrec] = 104300;
  // 25 percent of the first 50000 of gain and the regular rates above, as in
  // 1972 to 1975: 45180 + 12500 + 16200 = 73880, below the regular tax 76980.
  calc(1976);
  EXPECT_EQ(run.comnew[F::taxinc], 150000);
  const double acg76 = joint100k() + 12500 + (joint150k() - joint125k());
  EXPECT_DOUBLE_EQ(run.comnew[F::acgtax], acg76);
  EXPECT_EQ(run.comnew[F::calt], 1);
  EXPECT_DOUBLE_EQ(run.comnew[F::taxbc], acg76);
  // A larger gain given as subject to the 25 percent rate (80000) takes its
  // place: 25 percent of 80000 and the regular rates on the included 10000
  // above tax(100000 + 40000) = 57580 + 0.64 x 20000 = 70380.
  data()[U::subd] = 80000;
  calc(1976);
  const double joint140k = S(0.64f) * 20000 + 57580;
  EXPECT_DOUBLE_EQ(run.comnew[F::acgtax], joint100k() + 20000 + (joint150k() - joint140k));
  // A gain below 50000 with a larger amount given: 25 percent of the gain
  // (10000 x 0.25) and nothing at the regular rates; the ordinary income
  // 145000 is in the 66 percent bracket from 140000 (70380 below).
  data()[U::ltcg] = 10000;
  data()[U::intrec] = 104300 + 45000;  // taxable income 150000 again
  calc(1976);
  EXPECT_EQ(run.comnew[F::taxinc], 150000);
  EXPECT_DOUBLE_EQ(run.comnew[F::acgtax], S(0.66f) * 5000 + 70380 + 2500);

  // Single, long-term gain 200000 and nothing else: taxable income 100000 -
  // 2400 - 750 = 96850, regular tax 46190 + 0.69 x 6850 = 50916.50. The
  // alternative tax, 12500 on the first 50000 and the regular rates on the
  // included 75000 above, is higher, so the tax before credits is 50916.50.
  unit(1, 0);
  data()[U::ltcg] = 200000;
  data()[U::subd] = 0;
  data()[U::intrec] = 0;
  calc(1976);
  EXPECT_EQ(run.comnew[F::taxinc], 96850);
  const double tax96850 = S(0.69f) * 6850 + 46190;
  EXPECT_DOUBLE_EQ(run.comnew[F::regtax], tax96850);
  EXPECT_DOUBLE_EQ(run.comnew[F::taxbc], tax96850);
}

TEST_F(Law60Test, MaximumTaxOnEarnedIncome) {
  // 1971: 60 percent above the top of the highest bracket taxed at no more
  // than 60 percent. All income earned, no preferences, so partax = regtax
  // and the maximum tax is 0.6s x (taxinc - floor) + the tax at the floor.
  // Income = taxable income + the standard deduction 1500 + 675 per
  // exemption.
  struct Case {
    const char* name;
    int mstat, deps;
    double wages, taxinc, regtax, etax;
  };
  const Case cases[] = {
      // Single: 20190 at 50000, 62 percent above; 0.6s x 10000 + 20190.
      {"single", 1, 0, 62175, 60000, S(0.62f) * 10000 + 20190, S(0.6f) * 10000 + 20190},
      // Joint: 45180 at 100000, 62 percent above; 0.6s x 20000 + 45180.
      {"joint", 2, 0, 122850, 120000, S(0.62f) * 20000 + 45180, S(0.6f) * 20000 + 45180},
      // Head of household (two exemptions): 30260 at 70000, 61 percent to
      // 76000 (30260 + 3660 = 33920 there), 62 above; 0.6s x 10000 + 30260.
      {"head", 4, 1, 82850, 80000, S(0.62f) * 4000 + 33920, S(0.6f) * 10000 + 30260},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    unit(k.mstat, k.wages, k.deps);
    calc(1971);
    EXPECT_EQ(run.comnew[F::taxinc], k.taxinc);
    EXPECT_DOUBLE_EQ(run.comnew[F::regtax], k.regtax);
    EXPECT_DOUBLE_EQ(run.comnew[F::etax], k.etax);
    EXPECT_EQ(run.comnew[F::calt], 2);  // below the regular tax
    EXPECT_DOUBLE_EQ(run.comnew[F::tax], k.etax);
  }

  // 1972: 50 percent above the floor: 11000 + 13290; income 60000 + 2000 +
  // 750.
  unit(1, 62750);
  calc(1972);
  EXPECT_EQ(run.comnew[F::taxinc], 60000);
  EXPECT_EQ(run.comnew[F::etax], 24290);
  EXPECT_EQ(run.comnew[F::calt], 2);
  EXPECT_EQ(run.comnew[F::tax], 24290);
  // The marginal rate is 50 percent: all income earned, z = regrat.
  EXPECT_EQ(run.comnew[F::petax], 1);
  EXPECT_EQ(run.comnew[F::retax], 50);
  EXPECT_EQ(run.comnew[F::rate], 50);

  // Preferences of 40000 reduce earned taxable income by 10000.
  data()[U::taxpref] = 40000;
  calc(1972);
  EXPECT_EQ(run.comnew[F::eti], 50000);

  // No maximum tax for a separate filer, nor before 1971.
  data()[U::taxpref] = 0;
  data()[U::mstat] = 6;
  calc(1972);
  EXPECT_EQ(run.comnew[F::etax], -1);
  data()[U::mstat] = 1;
  calc(1970);
  EXPECT_EQ(run.comnew[F::etax], -1);
}

// The preferences that reduce earned taxable income are the law's items of
// tax preference. Single, 1975 (1976 in the last case), single schedule:
// 13290 at 38000, 55 percent to 44000, 60 to 50000 (20190), 62 to 60000
// (26390), 64 to 70000, ... 69 to 100000 (46190 at 90000).
TEST_F(Law60Test, MaximumTaxPreferencesAreTheLawsItems) {
  // Wages 100000 and unemployment compensation 50000, untaxed before 1979
  // and no preference: AGI 100000, taxable income 100000 - 2300 - 750 =
  // 96950, all earned; etax = 0.5 x (96950 - 38000) + 13290 = 42765; less
  // the general credit of 30: 42735.
  unit(1, 100000);
  data()[U::ui] = 50000;
  calc(1975);
  EXPECT_EQ(run.comnew[F::pref], 0);
  EXPECT_EQ(run.comnew[F::eti], 96950);
  EXPECT_EQ(run.comnew[F::etax], 42765);
  EXPECT_EQ(run.comnew[F::tax], 42735);

  // Itemized deductions above 60 percent of AGI are no preference before
  // 1976. Wages 200000, other itemized deductions 160000: taxable income
  // 200000 - 160000 - 750 = 39250, all of it earned; regular tax 13290 +
  // 0.55 x 1250 = 13977.50; etax = 0.5 x 1250 + 13290 = 13915; less 30:
  // 13885.
  unit(1, 200000);
  data()[U::otheritem] = 160000;
  calc(1975);
  EXPECT_EQ(run.comnew[F::exded], 0);
  EXPECT_EQ(run.comnew[F::pref], 0);
  EXPECT_EQ(run.comnew[F::eti], 39250);
  EXPECT_NEAR(run.comnew[F::regtax], 13977.5, 1e-3);
  EXPECT_EQ(run.comnew[F::etax], 13915);
  EXPECT_EQ(run.comnew[F::tax], 13885);
  // 1976: a preference, 160000 - 0.6s x 200000 (40000 by the law's
  // figures), of which the part above 30000 reduces earned taxable income:
  // 39250 - 10000 = 29250, below the floor, no maximum tax.
  calc(1976);
  const double exded = 160000 - S(0.6f) * 200000;
  EXPECT_EQ(run.comnew[F::exded], exded);
  EXPECT_EQ(run.comnew[F::pref], exded);
  EXPECT_EQ(run.comnew[F::eti], 39250 - (exded - 30000));
  EXPECT_EQ(run.comnew[F::etax], -1);
  // Alimony paid, an itemized deduction in 1976, counts; a casualty loss
  // does not: 150000 + 10000 of alimony and a casualty loss of 5000 leave
  // the same preference.
  data()[U::otheritem] = 150000;
  data()[U::alimpaid] = 10000;
  data()[U::casu] = 5000;
  calc(1976);
  EXPECT_EQ(run.comnew[F::deduc], 165000);
  EXPECT_EQ(run.comnew[F::exded], exded);

  // Capital gain distributions of 100000: half is income, the deducted half
  // is the preference.
  unit(1, 0);
  data()[U::cgdist] = 100000;
  calc(1975);
  EXPECT_EQ(run.comnew[F::agi], 50000);
  EXPECT_EQ(run.comnew[F::pref], 50000);
}

// Pensions are deferred compensation, not earned income, before 1977. 1975,
// single, wages 50000 and pensions 50000: taxable income 100000 - 2300 - 750
// = 96950, regular tax 46190 + 0.69 x 6950 = 50985.50; half of it earned:
// eti 48475, etax = 0.5 x 10475 + (50985.50 - tax(48475) = 16590 + 0.6 x
// 4475 = 19275) + 13290 = 50238; less 30: 50208. Pensions 100000 alone: no
// maximum tax, 50985.50 - 30 = 50955.50.
TEST_F(Law60Test, PensionsAreNotEarnedIncome) {
  unit(1, 50000);
  data()[U::pensions] = 50000;
  calc(1975);
  EXPECT_EQ(run.comnew[F::psinc], 50000);
  EXPECT_EQ(run.comnew[F::eti], 48475);
  EXPECT_NEAR(run.comnew[F::etax], 50238, 1e-3);
  EXPECT_NEAR(run.comnew[F::tax], 50208, 1e-3);

  unit(1, 0);
  data()[U::pensions] = 100000;
  calc(1975);
  EXPECT_EQ(run.comnew[F::etax], -1);
  EXPECT_NEAR(run.comnew[F::tax], 50955.5, 1e-3);
}

// The floors of the maximum tax are the tops of the highest brackets taxed at
// no more than the maximum rate, and the taxes at the floors are the
// schedule taxes there. 1971 (60 percent):
//   single 50000: 70 + 75 + 80 + 85 + 2000 x (19 + 21 + 24 + 25 + 27 + 29 +
//     31 + 34 + 36 + 38)% + 4000 x 40% + 6000 x (45 + 50 + 55 + 60)% = 310 +
//     5680 + 1600 + 12600 = 20190; 62 percent above.
//   joint 100000, twice the tax of half the income on the half-joint
//     schedule: 310 + 2000 x (19 + 22 + 25 + 28 + 32 + 36 + 39 + 42 + 45 +
//     48)% + 4000 x 50% + 6000 x (53 + 55 + 58 + 60)% = 310 + 6720 + 2000 +
//     13560 = 22590, so 45180; 62 percent above. Separate 50000: 22590.
//   head 70000: 1000 x (14 + 16)% + 2000 x (18 + 19 + 22 + 23 + 25 + 27 + 28
//     + 31 + 32 + 35 + 36 + 38 + 41)% + 4000 x (42 + 45)% + 2000 x (48 +
//     51)% + 4000 x 52% + 6000 x 55% + 2000 x 56% + 12000 x 58% + 6000 x 59%
//     = 300 + 7500 + 3480 + 1980 + 2080 + 3300 + 1120 + 6960 + 3540 =
//     30260; 61 percent above.
// 1972 to 1976 (50 percent): single 38000: 310 + 5680 + 1600 + 6000 x (45 +
// 50)% = 13290; joint 52000: 2 x (310 + 6720 + 2000) = 18060; head 38000:
// 300 + 7500 + 3480 + 2000 x 48% = 12240; separate 26000: 9030.
TEST(Law60MaximumTax, FloorsAreTheSchedulesTopsAtTheMaximumRate) {
  namespace tb = law60_tables;
  struct Case {
    int year, nfile, sepret;
    double floor, tax_at_floor, rate;
  };
  const tb::MaxTaxRow& m71 = tb::maxtax(1971);
  const tb::MaxTaxRow& m72 = tb::maxtax(1972);
  const Case cases[] = {
      {1971, 1, 1, m71.ebs, m71.eas, S(0.6f)},     {1971, 2, 1, m71.ebm, m71.eam, S(0.6f)},
      {1971, 3, 1, m71.ebh, m71.eah, S(0.6f)},     {1971, 2, 2, m71.ebsep, m71.easep, S(0.6f)},
      {1972, 1, 1, m72.ebs, m72.eas, 0.5},         {1972, 2, 1, m72.ebm, m72.eam, 0.5},
      {1972, 3, 1, m72.ebh, m72.eah, 0.5},         {1972, 2, 2, m72.ebsep, m72.easep, 0.5},
  };
  EXPECT_EQ(m71.ebs, 50000);
  EXPECT_EQ(m71.eas, 20190);
  EXPECT_EQ(m71.ebm, 100000);
  EXPECT_EQ(m71.eam, 45180);
  EXPECT_EQ(m71.ebh, 70000);
  EXPECT_EQ(m71.eah, 30260);
  EXPECT_EQ(m71.ebsep, 50000);
  EXPECT_EQ(m71.easep, 22590);
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.year << " nfile " << k.nfile << " sepret " << k.sepret);
    EXPECT_DOUBLE_EQ(tb::maxrate(k.year), k.rate);
    double tax = 0, rate = 0;
    tax74(tax, rate, k.nfile, k.sepret, k.floor);
    // Whole-dollar bracket sums at widened single-precision rates: a residue
    // in the thousandths of a cent.
    EXPECT_NEAR(tax, k.tax_at_floor, 1e-3);
    EXPECT_LE(rate, k.rate + 1e-12);  // the floor closes a bracket at or below the maximum rate
    tax74(tax, rate, k.nfile, k.sepret, k.floor + 1);
    EXPECT_GT(rate, k.rate + 1e-6);  // the next bracket is above it
  }
}

TEST_F(Law60Test, IncomeAveraging) {
  // 1966 single, taxable income 20000 (income 21600), base 10000:
  // averageable income 20000 - 0.3s x 10000; five times the tax on a fifth
  // of it above 0.3s x 10000.
  unit(1, 21600);
  data()[U::avgbase] = 10000;
  calc(1966);
  const double base = S(0.3f) * 10000;         // 3000.0000447034836
  const double avrinc = 20000 - base;          // 16999.999955296516
  const double top = S(0.2f) * avrinc + base;  // 6400.000...: 25 percent bracket
  const double atax1 = 0.25 * (top - 6000) + 1130;
  const double atax2 = S(0.19f) * (base - 2000) + 310;
  EXPECT_DOUBLE_EQ(run.comnew[F::avrinc], avrinc);
  EXPECT_DOUBLE_EQ(run.comnew[F::avrtax], 4 * (atax1 - atax2) + atax1);
  EXPECT_EQ(run.comnew[F::calt], 4);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], 4 * (atax1 - atax2) + atax1);
  // Not before 1965, and not with less than 3000 to average.
  calc(1964);
  EXPECT_EQ(run.comnew[F::avrtax], -1);
  data()[U::avgbase] = 60000;
  calc(1966);
  EXPECT_EQ(run.comnew[F::avrtax], -1);
  // Exactly 3000 to average is enough. Joint with four children: minimum
  // standard deduction 6 x 100 + 200 = 800 (0.1s x 7400 is less), exemptions
  // 3600, taxable income 3000; base 0: five times the tax on 0.2s x 3000
  // (14 percent).
  unit(2, 7400, 4);
  data()[U::avgbase] = 0;
  calc(1966);
  EXPECT_EQ(run.comnew[F::avrinc], 3000);
  const double atax = S(0.14f) * (S(0.2f) * 3000);
  EXPECT_DOUBLE_EQ(run.comnew[F::avrtax], 4 * atax + atax);
  EXPECT_EQ(run.comnew[F::calt], 4);
}

// ------------------------------------------------------ surtaxes and credits

TEST_F(Law60Test, Surtaxes) {
  // Single, income 10000: taxable 8400 in 1968 and 1969 (1630 on 8000, 28
  // percent above); the surtax multiplies the tax and the marginal rate.
  unit(1, 10000);
  const double tax = S(0.28f) * 400 + 1630;
  calc(1968);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], tax * S(1.075f));
  calc(1969);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], tax * 1.100000023841858);
  EXPECT_DOUBLE_EQ(run.comnew[F::taxbc], tax * 1.100000023841858);
  EXPECT_DOUBLE_EQ(run.comnew[F::rate], 100 * S(0.28f) * S(1.1f));
  calc(1967);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], tax);
  // 1971: no surtax (taxable 10000 - 1299.9999523 - 675).
  calc(1971);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], run.comnew[F::regtax]);
}

// To 1963 the tax is at most 87 percent of taxable income. 1962 single,
// wages 2000000: taxable 2000000 - 1000 - 600 = 1998400; the schedule's tax
// 156820 + 0.91 x 1798400 is above 0.87 x 1998400 = 1738608.
TEST_F(Law60Test, TaxAtMost87PercentTo1963) {
  unit(1, 2000000);
  calc(1962);
  EXPECT_EQ(run.comnew[F::taxinc], 1998400);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], 0.87 * 1998400);
  EXPECT_DOUBLE_EQ(run.comnew[F::rgrate], 87);
  // Below the ceiling the schedule holds: 1963 single, wages 300000:
  // taxable 298400, 0.87 x 298400 = 259608 is above the schedule's 156820 +
  // 0.91 x 98400.
  unit(1, 300000);
  calc(1963);
  EXPECT_NEAR(run.comnew[F::tax], 156820 + 0.91 * 98400, 1e-2);
  EXPECT_NEAR(run.comnew[F::rgrate], 91, 1e-5);
}

// 1975 single, wages 20000, a long-term loss: half of it is deducted, at
// most 1000. Standard deduction 2300, exemption 750; the single schedule
// taxes 3830 on 16000, 31 percent to 18000, 34 above; general credit 30.
TEST_F(Law60Test, LongTermLossAtHalf1975) {
  struct Case {
    double ltcg, taxinc, tax;
  } cases[] = {
      {-1000, 16450, 3830 + 0.34 * 450 - 30},  // 19500 - 2300 - 750: 3953
      {-3000, 15950, 3210 + 0.31 * 1950 - 30},  // 19000 - 2300 - 750: 3784.50
  };
  for (const Case& c : cases) {
    unit(1, 20000);
    data()[U::ltcg] = c.ltcg;
    calc(1975);
    EXPECT_EQ(run.comnew[F::taxinc], c.taxinc) << c.ltcg;
    EXPECT_NEAR(run.comnew[F::tax], c.tax, 1e-3) << c.ltcg;
  }
}

TEST_F(Law60Test, GeneralCredit) {
  // 1976, joint, 4 exemptions, taxable income 8000: income 8000 + 3000 +
  // 2100 (0.16 x 13100 = 2096 is below the minimum).
  unit(2, 13100, 2);
  calc(1976);
  EXPECT_EQ(run.comnew[F::taxinc], 8000);
  EXPECT_DOUBLE_EQ(run.comnew[F::gencr], 159.9999964237213);  // above 4 x 35
  // In the 2 percent range the credit grows with income: 2 points off the
  // marginal rate.
  EXPECT_EQ(run.comnew[F::pgen], 1);
  EXPECT_EQ(run.comnew[F::rgen], 2);
  // 1975: 30 per exemption.
  unit(2, 13100, 2);
  calc(1975);
  EXPECT_EQ(run.comnew[F::gencr], 120);
  // The exemptions for age do not count: the couple both 70 with two
  // children has 6 exemptions, 4 of them for persons: 1975 4 x 30; 1976 4 x
  // 35 = 140 (taxable income 8000 - 1500 = 6500: 2 percent is 130).
  data()[U::nold] = 2;
  calc(1975);
  EXPECT_EQ(run.comnew[F::gencr], 120);
  calc(1976);
  EXPECT_EQ(run.comnew[F::taxinc], 6500);
  EXPECT_EQ(run.comnew[F::gencr], 140);
  EXPECT_EQ(run.comnew[F::pgen], 0);
  // 1976, separate: 2 percent of taxable income up to 90. Income 10150:
  // 0.16 x 10150 is above the separate maximum 1400; 10150 - 1400 - 750 =
  // 8000, and 0.02s x 8000 = 159.99999642... is above the cap.
  fresh(6, 10150);
  calc(1976);
  EXPECT_EQ(run.comnew[F::taxinc], 8000);
  EXPECT_EQ(run.comnew[F::gencr], 90);
}

// The credit for the elderly of 1976: 15 percent of the initial amount (2500,
// 3750 for a couple both 65 or over, 1875 on a separate return) less the
// social security benefits and half of the income above 7500 (joint 10000,
// separate 5000), whatever the retirement income.
TEST_F(Law60Test, CreditForTheElderly) {
  const double r = S(0.15f);
  struct Case {
    const char* name;
    int mstat;
    double nold, wages, gssi, exagi, elder;
  } cases[] = {
      {"single", 1, 1, 9500, 0, 2000, r * (2500 - 1000)},  // 225.00000894069672
      {"benefits reduce it", 1, 1, 9500, 500, 2000, r * (2500 - 1000 - 500)},
      {"joint, both aged", 2, 2, 12000, 0, 2000, r * (3750 - 1000)},
      {"joint, one aged", 2, 1, 12000, 0, 2000, r * (2500 - 1000)},
      {"separate", 6, 1, 6000, 0, 1000, r * (1875 - 500)},
      {"not aged", 1, 0, 9500, 0, 2000, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fresh(k.mstat, k.wages);
    data()[U::nold] = k.nold;
    data()[U::gssi] = k.gssi;
    calc(1976);
    EXPECT_EQ(run.comnew[F::exagi], k.exagi);
    EXPECT_EQ(run.comnew[F::elder], k.elder);
  }
  // In its phase-out the credit falls by 7.5 cents a dollar of income.
  fresh(1, 9500);
  data()[U::nold] = 1;
  calc(1976);
  EXPECT_EQ(run.comnew[F::pold], 1);
  EXPECT_DOUBLE_EQ(run.comnew[F::rold], 7.500000476837158);
}

// The retirement income credit of 1960 to 1975: the rate (20 percent to
// 1963, 17 in 1964, 15 from 1965) on the smaller of the retirement income
// (here pensions and interest) and the base (1200 to 1961, 1524 from 1962)
// less the social security benefits and the earned income offset of a
// person under 72 (to 1961 his earnings above 1200; from 1962 half of those
// between 1200 and 1700 and all above 1700). A couple both 65 or over: each
// spouse half of the income against his own base, or all of it one
// spouse's, or from 1964 the base 2286 on the couple's income, whichever
// gives most; a couple with one spouse 65 or over: all of it is his. Each
// tax is above the credit.
TEST_F(Law60Test, RetirementIncomeCredit) {
  const double r20 = S(0.2f), r17 = S(0.17f), r15 = S(0.15f);
  struct Case {
    const char* name;
    int year, mstat;
    double page, sage, pwages, swages, pensions, intrec, gssi, elder;
  } cases[] = {
      // offset 2000 - 1200 = 800
      {"1960 offset", 1960, 1, 70, 0, 2000, 0, 3000, 0, 0, r20 * (1200 - 800)},
      // offset 0.5 x 500 + 300 = 550
      {"1962 offset", 1962, 1, 70, 0, 2000, 0, 3000, 0, 0, r20 * (1524 - 550)},
      {"no offset from 72", 1962, 1, 72, 0, 2000, 0, 3000, 0, 0, r20 * 1524},
      {"1964 rate", 1964, 1, 70, 0, 0, 0, 5000, 0, 0, r17 * 1524},
      {"income below the base", 1965, 1, 75, 0, 10000, 0, 0, 1000, 0, r15 * 1000},
      {"benefits", 1970, 1, 70, 0, 0, 0, 9000, 0, 1000, r15 * (1524 - 1000)},
      {"separate return", 1965, 6, 70, 0, 2000, 0, 3000, 0, 0, r15 * (1524 - 550)},
      {"couple, halves", 1963, 2, 75, 75, 10000, 0, 2000, 0, 0, 2 * (r20 * 1000)},
      {"couple, halves above 2286", 1965, 2, 75, 75, 10000, 0, 4000, 0, 0, 2 * (r15 * 1524)},
      // the spouse's offset 0.5 x 500 + 8300 leaves her no base: the halves
      // give 0.15 x 500, the couple's base nothing, all of the income the
      // taxpayer's (no earnings) 0.15 x 1000
      {"couple, all the taxpayer's", 1965, 2, 70, 70, 0, 10000, 1000, 0, 0, r15 * 1000},
      // the spouse's offset 0.5 x 500 + 1274 = 1524: the halves give 0.2 x
      // 500, all of it the taxpayer's 0.2 x 1000
      {"couple, all the taxpayer's, 1963", 1963, 2, 70, 70, 0, 2974, 1000, 0, 0, r20 * 1000},
      // 65 and 84: his offset 0.5 x 500 + 1500 leaves him no base, she has
      // none from 72: the halves give 0.2 x 758, all of it hers 0.2 x 1516
      {"couple, all the spouse's", 1962, 2, 65, 84, 3200, 636, 1516, 0, 0, r20 * 1516},
      {"one aged, the taxpayer", 1965, 2, 70, 60, 0, 10000, 3000, 0, 0, r15 * 1524},
      {"one aged, the spouse who earns", 1965, 2, 60, 70, 0, 10000, 3000, 0, 0, 0},
      {"one aged, the spouse of 72", 1965, 2, 60, 72, 0, 10000, 3000, 0, 0, r15 * 1524},
      {"not aged", 1965, 1, 64, 0, 0, 0, 9000, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fresh(k.mstat, 0);
    TaxUnit& d = data();
    d[U::page] = k.page;
    d[U::sage] = k.sage;
    d[U::nold] = (k.page >= 65 ? 1 : 0) + (k.sage >= 65 ? 1 : 0);
    d[U::pwages] = k.pwages;
    d[U::swages] = k.swages;
    d[U::wages] = k.pwages + k.swages;
    d[U::pensions] = k.pensions;
    d[U::intrec] = k.intrec;
    d[U::gssi] = k.gssi;
    calc(k.year);
    EXPECT_EQ(run.comnew[F::elder], k.elder);
    EXPECT_GT(run.comnew[F::taxbc], k.elder);
    EXPECT_NEAR(run.comnew[F::tax], run.comnew[F::taxbc] - k.elder, 1e-9);
  }
}

// The dividend received credit of 1960 to 1964 and the retirement income
// credit are limited in turn; the surtaxes of 1968 to 1970 fall on the tax
// after the retirement income credit.
TEST_F(Law60Test, DividendReceivedCreditAndTheLimits) {
  // 1964, joint, wages 20000, dividends 5200: 2 percent of the 5000 left
  // after the exclusion of 2 x 100 (2 percent of taxable income is more).
  fresh(2, 20000);
  data()[U::dividends] = 5200;
  calc(1964);
  EXPECT_EQ(run.comnew[F::credit], S(0.02f) * 5000);
  EXPECT_EQ(run.comnew[F::tax], run.comnew[F::taxbc] - S(0.02f) * 5000);
  calc(1965);  // no credit from 1965
  EXPECT_EQ(run.comnew[F::credit], 0);

  // 1962, single 70, pensions 1000, dividends 1550: AGI 2500, taxable
  // income 2500 - 0.1s x 2500 - 1200 = 1049.99999627; the dividend credit
  // is 4 percent of it (less than 4 percent of the dividends 1500), and the
  // retirement income credit, 0.2 x 1524, is at most the tax left.
  fresh(1, 0);
  data()[U::page] = 70;
  data()[U::nold] = 1;
  data()[U::pensions] = 1000;
  data()[U::dividends] = 1550;
  calc(1962);
  const double taxinc = 2500 - S(0.1f) * 2500 - 1200;
  EXPECT_EQ(run.comnew[F::taxinc], taxinc);
  EXPECT_DOUBLE_EQ(run.comnew[F::elder], run.comnew[F::taxbc] - S(0.04f) * taxinc);
  EXPECT_NEAR(run.comnew[F::tax], 0, 1e-9);

  // 1969, single 70, pensions 9000, interest 1000: taxable income 10000 -
  // 1000 - 1200 = 7800, tax 1130 + 0.25 x 1800 = 1580; the credit 0.15 x
  // 1524 comes off before the surtax of 10 percent.
  fresh(1, 0);
  data()[U::page] = 70;
  data()[U::nold] = 1;
  data()[U::pensions] = 9000;
  data()[U::intrec] = 1000;
  calc(1969);
  const double ric = S(0.15f) * 1524;
  EXPECT_EQ(run.comnew[F::elder], ric);
  EXPECT_NEAR(run.comnew[F::tax], (1580 - ric) * S(1.1f), 1e-9);
  EXPECT_NEAR(run.comnew[F::taxbc], (1580 - ric) * S(1.1f) + ric, 1e-9);
}

// Credits of aged units and dividends through the whole program (the driver
// adds 0.001 to the dividends), worked out by hand from the law:
// 1. 1965, single 70, pensions 6000, interest 2000: tax 1130 less 0.15 x
//    1524 = 228.60.
// 2. 1960 the same: tax 1360 less 0.2 x 1200 = 240.
// 3. 1971, single 75, pensions 3000, interest 500, social security 1000:
//    tax 161 less 0.15 x (1524 - 1000) = 78.60.
// 4. 1962, joint, wages 20000, dividends 5000.001: tax 6306 less 4 percent
//    of the 4900.001 left after the exclusion of 100 (196.00004).
// 5. 1975, couple both 70, pensions 20000: tax 2860, less the general
//    credit 2 x 30 and 0.15 x 1524 for each spouse on his half.
// 6. 1965, couple, the spouse 70 earning 10000, pensions 3000: AGI 13000,
//    taxable 13000 - 1000 - 3 x 600 = 10200, tax 1380 + 0.22 x 2200 = 1864;
//    her earned income offset leaves no credit.
// 7. The same with the taxpayer 70 (the spouse 60 earns): 1864 less 0.15 x
//    1524.
TEST(Law60Records, AgedUnitsAndDividendsThroughTheProgram) {
  const testing::Ended e = testing::run_text(
      "vorpelid,year,mstat,page,sage,pwages,swages,dividends,intrec,pensions,gssi\n"
      "1,1965,1,70,0,0,0,0,2000,6000,0\n"
      "2,1960,1,70,0,0,0,0,2000,6000,0\n"
      "3,1971,1,75,0,0,0,0,500,3000,1000\n"
      "4,1962,2,40,40,20000,0,5000,0,0,0\n"
      "5,1975,2,70,70,0,0,0,0,20000,0\n"
      "6,1965,2,60,70,0,10000,0,0,3000,0\n"
      "7,1965,2,70,60,0,10000,0,0,3000,0\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  std::vector<std::string> tax;
  for (std::size_t a = e.out.find('\n') + 1, b; (b = e.out.find('\n', a)) != std::string::npos;
       a = b + 1) {
    std::string line = e.out.substr(a, b - a);
    for (int k = 0; k < 3; ++k) line.erase(0, line.find(',') + 1);
    tax.push_back(line.substr(0, line.find(',')));
  }
  EXPECT_EQ(tax,
            (std::vector<std::string>{"901.40", "1120.00", "82.40", "6110.00", "2342.80",
                                      "1864.00", "1635.40"}));
}

TEST_F(Law60Test, PoliticalAndOtherCredits) {
  unit(2, 30000);
  data()[U::polcred] = 200;
  data()[U::jobs] = 99.75;
  data()[U::forgn] = 10;
  calc(1971);
  EXPECT_EQ(run.comnew[F::candid], 0);
  EXPECT_EQ(run.comnew[F::credit], 99 + 10);  // the jobs credit in whole dollars
  calc(1972);
  EXPECT_EQ(run.comnew[F::candid], 50);  // half of 200, at most 50 joint
  calc(1969);
  EXPECT_EQ(run.comnew[F::credit], 10);  // no jobs credit in 1969
  calc(1962);
  EXPECT_EQ(run.comnew[F::credit], 99);  // no foreign tax credit before 1963
}

TEST_F(Law60Test, EarnedIncomeCredit) {
  // 1975, head of household with one child, earnings and income 3000: 10
  // percent of earnings.
  unit(4, 3000, 1);
  calc(1975);
  EXPECT_DOUBLE_EQ(run.comnew[F::earncr], 3000 * S(0.1f));
  EXPECT_EQ(run.comnew[F::peic], 1);
  EXPECT_DOUBLE_EQ(run.comnew[F::reic], -100 * S(0.1f));
  // No tax to set it against: the whole credit is refunded.
  EXPECT_EQ(run.comnew[F::eitc], 0);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], -3000 * S(0.1f));
  // Nothing before 1975, without dependents or for a separate filer.
  calc(1974);
  EXPECT_EQ(run.comnew[F::earncr], 0);
  unit(1, 3000);
  calc(1975);
  EXPECT_EQ(run.comnew[F::earncr], 0);
  unit(6, 3000, 1);
  calc(1976);
  EXPECT_EQ(run.comnew[F::earncr], 0);
  // Income 8000 ends it.
  unit(4, 8000, 1);
  calc(1976);
  EXPECT_EQ(run.comnew[F::earncr], 0);
}

TEST_F(Law60Test, AddOnMinimumTax) {
  // Single, income 20000, preferences 100000.
  unit(1, 20000);
  data()[U::taxpref] = 100000;
  // 1964 and 1969: 10 percent of the preferences above 30000 and the tax,
  // computed but not charged (the tax is imposed for taxable years ending
  // after December 31, 1969).
  calc(1964);
  const double tax64 = run.comnew[F::regtax];
  EXPECT_DOUBLE_EQ(run.comnew[F::offset], 30000 + tax64);
  EXPECT_DOUBLE_EQ(run.comnew[F::addmin], S(0.1f) * (100000 - (30000 + tax64)));
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], tax64);
  calc(1969);
  EXPECT_GT(run.comnew[F::addmin], 0);
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], run.comnew[F::taxbc]);
  // 1970: charged on top of the tax after the surtax.
  calc(1970);
  const double taxbc = run.comnew[F::taxbc];
  EXPECT_DOUBLE_EQ(run.comnew[F::addmin], S(0.1f) * (100000 - (30000 + taxbc)));
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], run.comnew[F::addmin] + taxbc);
  // 1976: 15 percent above the larger of 10000 and half the tax.
  calc(1976);
  const double tax76 = run.comnew[F::taxaft];
  EXPECT_DOUBLE_EQ(run.comnew[F::offset], S(10000.0f));  // half the tax is less
  EXPECT_DOUBLE_EQ(run.comnew[F::addmin], S(0.15f) * (100000 - 10000));
  EXPECT_DOUBLE_EQ(run.comnew[F::tax], run.comnew[F::addmin] + tax76);
}

// 1975: the exemption is 30000 plus the regular tax less the credits (the
// general credit of 30 per exemption among them), and the add-on tax is not
// reduced by the general credit once more; 1976: the larger of 10000 and
// half the regular tax less the credits. Long-term gain 100000: the
// preference is the deducted half, 50000; the alternative gains tax is
// above the regular tax.
TEST_F(Law60Test, AddOnMinimumTaxExemptionTakesTheTaxLessCredits) {
  struct Case {
    const char* name;
    int mstat;
    double taxinc, regtax, credit, addmin;
  };
  const Case cases[] = {
      // Taxable income 50000 - 2300 - 750 = 46950, regular tax 16590 + 0.6 x
      // 2950 = 18360; after the credit 18330; 0.1 x (50000 - 48330) = 167,
      // tax 18497.
      {"single", 1, 46950, 18360, 30, 167},
      // 50000 - 2600 - 1500 = 45900, twice the tax of 22950 on the single
      // schedule of 1965 to 1970: 2 x (7030 + 0.5 x 950) = 15010; after the
      // credit 14950; 0.1 x (50000 - 44950) = 505, tax 15455.
      {"joint", 2, 45900, 15010, 60, 505},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    unit(k.mstat, 0);
    data()[U::ltcg] = 100000;
    calc(1975);
    EXPECT_EQ(run.comnew[F::taxinc], k.taxinc);
    EXPECT_NEAR(run.comnew[F::taxbc], k.regtax, 1e-3);
    EXPECT_EQ(run.comnew[F::credit], k.credit);
    EXPECT_NEAR(run.comnew[F::offset], 30000 + k.regtax - k.credit, 1e-3);
    EXPECT_NEAR(run.comnew[F::addmin], k.addmin, 1e-3);
    EXPECT_NEAR(run.comnew[F::tax], k.regtax - k.credit + k.addmin, 1e-3);
  }

  // 1976, single, gain 200000: regular tax 50916.50 (taxable income 96850),
  // general credit min(180, 0.02 x 96850) = 180, tax after it 50736.50;
  // offset 0.5 x 50736.50 = 25368.25; 0.15 x (100000 - 25368.25) =
  // 11194.76, tax 61931.26.
  unit(1, 0);
  data()[U::ltcg] = 200000;
  calc(1976);
  EXPECT_EQ(run.comnew[F::credit], 180);
  EXPECT_NEAR(run.comnew[F::offset], 25368.25, 1e-3);
  EXPECT_NEAR(run.comnew[F::addmin], 11194.7625, 1e-3);
  EXPECT_NEAR(run.comnew[F::tax], 61931.2625, 1e-3);
}

// The add-on minimum tax falls on the items of tax preference: the capital
// gain deduction (half the net long-term gain above the net short-term
// loss), not the gain included in income, so short-term gains bear none and
// a loss does not reduce the other items; from 1976 also the itemized
// deductions other than medical and casualty above 60 percent of AGI.
TEST_F(Law60Test, AddOnMinimumTaxFallsOnThePreferenceItems) {
  struct Case {
    const char* name;
    int year;
    double wages, ltcg, stcg, taxpref, otheritem, taxaft, addmin;
  };
  const double exded = 160000 - S(0.6f) * 200000;  // 40000 by the law's figures
  const Case cases[] = {
      // AGI 150000 - 50000 = 100000, taxable income 100000 - 2400 - 750 =
      // 96850. Alternative gains tax (gain above 50000): tax(46850) + 0.25 x
      // 50000 + tax(96850) - tax(25000 + 46850) = 18300 + 12500 + (50916.50
      // - 34011) = 47705.50, below the regular 50916.50; general credit 180:
      // 47525.50. 0.15 x (50000 - 0.5 x 47525.50) = 3935.5875.
      {"1976 short-term gain", 1976, 0, 100000, 50000, 0, 0, 47525.5, 3935.5875},
      // Long-term loss 5000, 1000 of it deducted: AGI 19000, taxable income
      // 19000 - 2400 - 750 = 15850, tax 3210 + 0.31 x 1850 = 3783.50, less
      // 180: 3603.50. 0.15 x (100000 - 10000) = 13500.
      {"1976 loss", 1976, 20000, -5000, 0, 100000, 0, 3603.5, 13500},
      // 1975: taxable income 19000 - 2300 - 750 = 15950, tax 3210 + 0.31 x
      // 1950 = 3814.50, less 30: 3784.50. 0.1 x (100000 - 33784.50) =
      // 6621.55.
      {"1975 loss", 1975, 20000, -5000, 0, 100000, 0, 3784.5, 6621.55},
      // Wages 200000, other itemized deductions 160000: taxable income 39250,
      // tax 13977.50 less 180: 13797.50. 0.15 x (40000 - 10000) = 4500.
      {"1976 itemized deductions", 1976, 200000, 0, 0, 0, 160000, 13797.5,
       S(0.15f) * (exded - 10000)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    unit(1, k.wages);
    data()[U::ltcg] = k.ltcg;
    data()[U::stcg] = k.stcg;
    data()[U::taxpref] = k.taxpref;
    data()[U::otheritem] = k.otheritem;
    calc(k.year);
    EXPECT_NEAR(run.comnew[F::taxaft], k.taxaft, 1e-3);
    EXPECT_NEAR(run.comnew[F::addmin], k.addmin, 1e-3);
    EXPECT_NEAR(run.comnew[F::tax], k.taxaft + k.addmin, 1e-3);
  }
}

// -------------------------------------------------- marginal-rate components

TEST_F(Law60Test, PercentageStandardDeductionComponent) {
  // 1972 single, income 10000: 15 percent (1500.0000596) lies between 1300
  // and 2000, so a dollar more raises the deduction by 0.15s.
  unit(1, 10000);
  calc(1972);
  const double rgrate = run.comnew[F::rgrate];
  EXPECT_DOUBLE_EQ(rgrate, 100 * S(0.24f));  // taxable 7749.9999404
  EXPECT_EQ(run.comnew[F::pzbr], 1);
  EXPECT_DOUBLE_EQ(run.comnew[F::rzbr], S(0.15f) * rgrate);
  EXPECT_DOUBLE_EQ(run.comnew[F::rate], rgrate - S(0.15f) * rgrate);
  // At the minimum (income 5000) the deduction stays 1300.
  unit(1, 5000);
  calc(1972);
  EXPECT_EQ(run.comnew[F::pzbr], 0);
  EXPECT_EQ(run.comnew[F::rate], run.comnew[F::rgrate]);
  // 1970 single, income 2500: the low income allowance 1100 - 775 / 2
  // falls by half a dollar per dollar: the component is -0.5 x the bracket
  // rate 16, and the rate 24 bears the surtax 1.025s.
  unit(1, 2500);
  calc(1970);
  EXPECT_EQ(run.comnew[F::pzbr], 1);
  EXPECT_EQ(run.comnew[F::rzbr], -0.5 * 100 * S(0.16f));
  EXPECT_DOUBLE_EQ(run.comnew[F::rate], (100 * S(0.16f) + 0.5 * 100 * S(0.16f)) * S(1.025f));
  // 1976 joint, income 15000: 0.16 x 15000 = 2400 lies between 2100 and
  // 2800; the component takes the single-precision 0.16s.
  unit(2, 15000);
  calc(1976);
  EXPECT_EQ(run.comnew[F::pzbr], 1);
  EXPECT_DOUBLE_EQ(run.comnew[F::rzbr], S(0.16f) * run.comnew[F::rgrate]);
  // Credits that take the whole tax leave no marginal rate: 1975 single,
  // income 2500, taxable 150 at 14 percent (21.00000...) against a credit of
  // 30.
  unit(1, 2500);
  calc(1975);
  EXPECT_EQ(run.comnew[F::tax], 0);
  EXPECT_GT(run.comnew[F::rgrate], 0);
  EXPECT_EQ(run.comnew[F::rate], 0);
  // An itemizer has no percentage standard deduction at the margin.
  unit(1, 10000);
  data()[U::proptax] = 2000;
  calc(1972);
  EXPECT_EQ(run.comnew[F::cded], 1);
  EXPECT_EQ(run.comnew[F::pzbr], 0);
  EXPECT_EQ(run.comnew[F::rate], run.comnew[F::rgrate]);
  // An itemizer with a medical deduction: 3 points of the rate more.
  unit(1, 20000);
  data()[U::medexp] = 3000;
  data()[U::proptax] = 2000;
  calc(1972);
  EXPECT_EQ(run.comnew[F::pdical], 1);
  EXPECT_DOUBLE_EQ(run.comnew[F::rate], run.comnew[F::rgrate] + S(0.03f) * run.comnew[F::rgrate]);
}


TEST_F(Law60Test, ChildCareAndMinimumTaxComponents1976) {
  // Head of household, wages 1500, other income 100000, one child under 13,
  // child care 3000, preferences 100000. Exemptions 2 x 750, standard
  // deduction 2400 (0.16s x 101500 is above the maximum), taxable income
  // 101500 - 2400 - 1500 = 97600: the 64 percent bracket (88000 to 100000).
  unit(4, 1500, 1);
  data()[U::othinc] = 100000;
  data()[U::dep13] = 1;
  data()[U::childcare] = 3000;
  data()[U::taxpref] = 100000;
  calc(1976);
  EXPECT_EQ(run.comnew[F::taxinc], 97600);
  const double rgrate = 100 * S(0.64f);
  EXPECT_DOUBLE_EQ(run.comnew[F::rgrate], rgrate);
  // The credit is limited by earnings (1500 < 2000 and < 3000): a dollar of
  // wages adds 20 points of credit.
  EXPECT_DOUBLE_EQ(run.comnew[F::chcr], 1500 * S(0.2f));
  EXPECT_EQ(run.comnew[F::pchild], 1);
  EXPECT_EQ(run.comnew[F::rchild], 20);
  // The minimum tax applies with an offset of half the tax (about 23300)
  // above 10000: the rate is cut by 0.5 x 0.15s of itself, then the child
  // care component is taken off once more.
  EXPECT_GT(run.comnew[F::addmin], 0);
  EXPECT_GT(run.comnew[F::offset], 10000);
  const double before = rgrate - 20;
  EXPECT_DOUBLE_EQ(run.comnew[F::rate], before - 0.5 * before * S(0.15f) - 20);
}

}  // namespace
}  // namespace vorpel
