#include <gtest/gtest.h>

#include <fenv.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "driver/calc.h"
#include "driver/driver.h"
#include "state/adjust.h"
#include "state/framework.h"
#include "state/saletx_table.h"
#include "state/statax.h"
#include "state/states.h"
#include "tables/price_index.h"
#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel {
namespace {

// Alabama from 1982: 2% to 500, 4% to 3000, 5% above.
constexpr Row kAl[] = {{500, 2}, {3000, 4}, {kOpenTop, 5}};

TaxUnit unit_with(double pwages, double swages) {
  TaxUnit d;
  d[U::pwages] = pwages;
  d[U::swages] = swages;
  d[U::wages] = pwages + swages;
  return d;
}

// ------------------------------------------------------------ bracket tax

struct LookCase {
  const char* name;
  Table table;
  double y, aif, data2, pwages, swages;
  double tax, rt;
};

TEST(StateLook, BracketTax) {
  const Row flat[] = {{kOpenTop, 5}};
  const std::vector<LookCase> cases = {
      // Step 8 always sets the rate, even with nothing to tax.
      {"zero income", kAl, 0, 1, 1, 0, 0, 0, 0.02},
      {"negative income", kAl, -100, 1, 1, 0, 0, 0, 0.02},
      // 500 x 2% + 2500 x 4% = 10 + 100; at a top the next bracket's rate.
      {"income at a top", kAl, 3000, 1, 1, 0, 0, 110, 0.05},
      // One row: 5% of everything.
      {"one row", flat, 1000, 1, 1, 0, 0, 50, 0.05},
      // Splitting: 2 x T(3500) = 2 x (10 + 100 + 500 x 5%) = 270.
      {"joint splitting", kAl, 7000, 1, 2, 0, 0, 270, 0.05},
      {"code 5 splits too", kAl, 7000, 1, 5, 0, 0, 270, 0.05},
      // Scale factor 2: 2 x T(6000 / 2) = 2 x 110.
      {"scaled tops", kAl, 6000, 2, 1, 0, 0, 220, 0.05},
      // Spouse alternative, all 4000 wages of one spouse: joint 2 x T(2000) =
      // 2 x (10 + 1500 x 4%) = 140; separately T(4000) + T(0) = 110 + 50 =
      // 160. The lower (joint) tax stands, and with it the rate of its half
      // (4%), not the 5% of the higher spouse's 4000.
      {"spouse alternative keeps joint tax", kAl, 4000, 1, -2, 4000, 0, 140, 0.04},
      // Equal earners 3000 and 3000 plus 2000 other income: joint 2 x T(4000)
      // = 2 x 160 = 320; separately yh = 3000 + 2000 / 2 = 4000, yw = 4000:
      // 160 + 160 = 320: equal, 320.
      {"equal earners", kAl, 8000, 1, -2, 3000, 3000, 320, 0.05},
      // Income below total wages: yh = 5000 + (1000 - 5000) / 2 = 3000,
      // yw = -2000 bears no tax; joint 2 x T(500) = 20 is lower than 110; its
      // half, 500, is at the first top and reports the next bracket's 4%.
      {"income below wages", kAl, 1000, 1, -2, 5000, 0, 20, 0.04},
      // A positive code with the alternative's sign removed only splits.
      {"no alternative for code 2", kAl, 4000, 1, 2, 4000, 0, 140, 0.04},
  };
  // The same cases from the running sums of the tables.
  constexpr Brackets al{kAl};
  constexpr Row flat_row[] = {{kOpenTop, 5}};
  constexpr Brackets flat_sums{flat_row};
  for (const auto& plain : cases) {
    LookCase c = plain;
    c.table = c.table.size() == 1 ? Table(flat_sums) : Table(al);
    ASSERT_NE(c.table.sums(), nullptr);
    vorpel::Run run;
    TaxUnit d = unit_with(c.pwages, c.swages);
    double rt = -1;
    EXPECT_DOUBLE_EQ(look(run, c.table, c.y, c.aif, c.data2, rt, d), c.tax) << c.name;
    EXPECT_DOUBLE_EQ(rt, c.rt) << c.name;
  }
  for (const auto& c : cases) {
    vorpel::Run run;
    TaxUnit d = unit_with(c.pwages, c.swages);
    double rt = -1;
    const double tax = look(run, c.table, c.y, c.aif, c.data2, rt, d);
    EXPECT_DOUBLE_EQ(tax, c.tax) << c.name;
    EXPECT_DOUBLE_EQ(rt, c.rt) << c.name;
    EXPECT_EQ(run.err.text(), "") << c.name;
  }
}

// A couple taxed jointly and as two separate returns: the lower tax stands,
// and the rate is that of the return's last dollar.
TEST(StateLook, LowerOfJointAndSharesKeepsTheRateOfTheTaxThatStands) {
  struct Case {
    const char* name;
    double joint;
    vorpel::ShareTax h, w;
    double tax, rt;
  };
  const std::vector<Case> cases = {
      // 900 < 1000: the shares stand; h's 30000 is the larger share.
      {"shares, h larger", 1000, {30000, 700, 0.06}, {10000, 200, 0.03}, 900, 0.06},
      // The other spouse's share is the larger one.
      {"shares, w larger", 1000, {10000, 200, 0.03}, {30000, 700, 0.06}, 900, 0.06},
      // A tie keeps the joint tax and its rate (0.05 on entry).
      {"tie keeps joint", 900, {30000, 700, 0.06}, {10000, 200, 0.03}, 900, 0.05},
      // Equal shares: h's rate.
      {"equal shares", 1000, {20000, 450, 0.04}, {20000, 450, 0.045}, 900, 0.04},
  };
  for (const auto& c : cases) {
    double rt = 0.05;
    EXPECT_DOUBLE_EQ(vorpel::lower_of_joint_and_shares(c.joint, c.h, c.w, rt), c.tax) << c.name;
    EXPECT_DOUBLE_EQ(rt, c.rt) << c.name;
  }
}

// The sums are made when the program is compiled; the tax from them must be
// the row-by-row tax of the same rows to the bit, at and around every top,
// scaled and split, and for the first rows of a table alone.
TEST(StateLook, RunningSumsGiveTheRowByRowTaxToTheBit) {
  // Iowa 1987: rates with fractions of a percent, nine rows.
  constexpr Row ia87[] = {{1000, 0.4},   {2000, 0.8},   {4000, 2.7},   {9000, 5},
                          {15000, 6.8},  {20000, 7.2},  {30000, 7.55}, {45000, 8.8},
                          {kOpenTop, 9.98}};
  constexpr Brackets ia87_sums{ia87};
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (std::size_t rows : {std::size_t{9}, std::size_t{4}, std::size_t{1}}) {
    const Table plain = Table(ia87).first(rows);
    const Table summed = Table(ia87_sums).first(rows);
    ASSERT_NE(summed.sums(), nullptr);
    std::vector<double> incomes = {-5, 0, 0.01, 1e9, 1e21};
    for (const Row& r : plain) {
      for (double dy : {-0.01, 0.0, 0.01, 333.33}) incomes.push_back(r.bound + dy);
    }
    for (double y : incomes) {
      for (double aif : {1.0, 1.023}) {
        for (double data2 : {1.0, 2.0, -2.0}) {
          vorpel::Run run;
          const TaxUnit d = unit_with(0.6 * y, 0.4 * y);
          double rt_plain = -1, rt_summed = -2;
          const double want = look(run, plain, y, aif, data2, rt_plain, d);
          const double got = look(run, summed, y, aif, data2, rt_summed, d);
          EXPECT_EQ(bits(got), bits(want)) << rows << " rows, y " << y << " aif " << aif;
          EXPECT_EQ(bits(rt_summed), bits(rt_plain)) << rows << " rows, y " << y;
        }
      }
    }
  }
  // By hand, all nine rows at 10000: 1000 x 0.4% + 1000 x 0.8% + 2000 x 2.7%
  // + 5000 x 5% = 4 + 8 + 54 + 250 = 316, plus 1000 x 6.8% = 68: 384.
  vorpel::Run run;
  double rt = 0;
  EXPECT_NEAR(look2(run, ia87_sums, 10000, 1, 1, rt, TaxUnit{}), 384, 1e-9);
  EXPECT_DOUBLE_EQ(rt, 6.8 / 100);
}

TEST(StateLook, RateAsFractionIsReportedAndUsedAsPercent) {
  // 0.05 in the second row looks like a fraction: it is used as 0.05 percent.
  // 1000: 500 x 2% + 500 x 0.05% = 10 + 0.25.
  const Row t[] = {{500, 2}, {3000, 0.05}, {kOpenTop, 5}};
  vorpel::Run run;
  TaxUnit d;
  d[U::year] = 2021;
  d[U::state] = 1;
  d[U::vorpelid] = 7;
  double rt = 0;
  EXPECT_DOUBLE_EQ(look2(run, t, 1000, 1, 1, rt, d), 10.25);
  EXPECT_DOUBLE_EQ(rt, 0.0005);
  EXPECT_EQ(run.err.text(), "in look2 3000.00  500.00    0.05 2021.  1.          7.\n");
  // The check covers only the rows up to the bracket reached.
  run.err.clear_text();
  look2(run, t, 400, 1, 1, rt, d);
  EXPECT_EQ(run.err.text(), "");
}

// ----------------------------------------------------------- threshold tables

TEST(StateTables, StepAndInterpolatedLookups) {
  const Row falling[] = {{10000, 1.0}, {20000, 0.5}, {kOpenTop, 0.0}};
  const Row rising[] = {{0, 0}, {1000, 100}, {2000, 200}, {3000, 300}};
  vorpel::Run run;
  TaxUnit d;
  // w = (15000 - 10000) / 10000 = 0.5: 1 x 0.5 + 0.5 x 0.5.
  EXPECT_DOUBLE_EQ(tablki(run, falling, 15000, d), 0.75);
  EXPECT_DOUBLE_EQ(tablki(run, falling, 9999, d), 1.0);
  EXPECT_DOUBLE_EQ(tablki(run, falling, 20000, d), 0.0);  // last class
  EXPECT_DOUBLE_EQ(tablki(run, rising, 1500, d), 150);    // 100 x 0.5 + 200 x 0.5
  EXPECT_DOUBLE_EQ(tablki(run, rising, 2500, d), 300);    // last class, not interpolated
  EXPECT_DOUBLE_EQ(tablki(run, rising, -5, d), 0);
  EXPECT_DOUBLE_EQ(tablk(run, rising, 1000, d), 200);     // at a threshold: the next row
  EXPECT_DOUBLE_EQ(tablk(run, rising, 999.99, d), 100);
  EXPECT_DOUBLE_EQ(tablk(run, rising, 5000, d), 300);
  run.psubr.extnd[ext::tabstep] = 1;
  EXPECT_DOUBLE_EQ(tablki(run, rising, 1500, d), 200);
  EXPECT_EQ(run.out.text(), "");
}

TEST(StateTables, ThresholdsThatDoNotRiseAreReported) {
  const Row t[] = {{0, 0}, {2000, 1}, {1000, 2}, {3000, 3}};
  vorpel::Run run;
  TaxUnit d;
  d[U::state] = 14;
  // Rows 1 and 2 are checked on the way to row 4 (2000 >= 1000 is reported);
  // the last pair is never checked.
  EXPECT_DOUBLE_EQ(tablk(run, t, 2500, d), 3);
  EXPECT_EQ(run.out.text(), " error in tablk  2000.0      1000.0      14.000    \n");
  run.out.clear_text();
  tablki(run, t, 2500, d);
  EXPECT_EQ(run.out.text(),
            " error in tablki   in tablki  2000.0      1000.0    \n"
            " error in tablki  14.000    \n");
  // Stopping before the falling pair: nothing to report.
  run.out.clear_text();
  EXPECT_DOUBLE_EQ(tablk(run, t, -1, d), 0);
  EXPECT_EQ(run.out.text(), "");
}

TEST(StateTables, Selectors) {
  EXPECT_EQ(sorm(4, 1, 2), 1);
  EXPECT_EQ(sorm(5, 1, 2), 1);
  EXPECT_EQ(sorm(7, 1, 2), 1);
  EXPECT_EQ(sorm(2, 1, 2), 2);
  EXPECT_EQ(sorm(3, 1, 2), 2);
  EXPECT_EQ(sorm(6, 1, 2), 2);
  EXPECT_EQ(xif(true, 5), 5);
  EXPECT_EQ(xif(false, 5), 0);
  TaxUnit d;
  d[U::rentpaid] = 100;
  d[U::proptax] = 0.5;
  EXPECT_EQ(renter(d), 1);
  d[U::proptax] = 1;
  EXPECT_EQ(renter(d), 0);
  d[U::proptax] = 0;
  d[U::rentpaid] = 0;
  EXPECT_EQ(renter(d), 0);
}

// ------------------------------------------------------------ the dispatcher

// A probe routine: records what it was handed, fills the block and returns a
// tax of 100.
struct Probe {
  int calls = 0;
  int law = 0;
  TaxUnit ds;
  FedResult coms;
  StateBlock on_entry;
};
Probe* probe = nullptr;

double probe_routine(Run&, const TaxUnit& data, const FedResult& comnew, int law,
                     StateBlock& calc) {
  probe->calls++;
  probe->law = law;
  probe->ds = data;
  probe->coms = comnew;
  probe->on_entry = calc;
  calc.agi = data[U::wages];
  calc.taxinc = data[U::wages] - 1000;
  calc.rt = 0.05;
  return 100;
}

struct Dispatch : ::testing::Test {
  vorpel::Run run;
  TaxUnit data;
  FedResult comnew;
  Probe seen;
  std::array<StateRoutine, 52> routines{};
  void SetUp() override {
    probe = &seen;
    routines.fill(&probe_routine);
    routines[10] = nullptr;  // Florida
    data[U::mstat] = 2;
    data[U::txp] = 2;
    data[U::depx] = 1;
    data[U::nold] = 1;
    data[U::state] = 2;
    data[U::wages] = 50000;
    data[U::pwages] = 50000;
    data[U::hy] = 60000;
    data[U::rentpaid] = 6000;
    data[U::avgbase] = -1;
    data[U::vorpelid] = 9;
    data[U::year] = 2022;
    data[U::pbusinc] = 2000;
    data[U::agemax] = 70;
    comnew[F::agi] = 55000;
    comnew[F::cded] = 1;
    comnew[F::ti] = 55000;
    comnew[F::exemps] = 3;
    comnew[F::rate] = 22;
    comnew[F::chr] = 0.2;
    comnew[F::taxaft] = 3000;
    comnew[F::zbrst] = 25100;
    comnew[F::regrat] = 0.12;
    comnew[F::pmcare] = 1;
    comnew[F::statax] = 55;
  }
  void dispatch(int lawyr) {
    int y = lawyr;
    statax(run, data, y, comnew, routines);
  }
};

TEST_F(Dispatch, StateWithoutIncomeTax) {
  data[U::state] = 10;
  dispatch(2019);
  EXPECT_EQ(seen.calls, 0);
  EXPECT_EQ(comnew[F::statax], 0);
  StateBlock want;
  want.hy = 60000;
  want.rent = 6000;
  EXPECT_EQ(run.calc, want);
}

TEST_F(Dispatch, NegativeCodeRunsItsAbsoluteValue) {
  data[U::state] = -2;
  dispatch(2019);
  EXPECT_EQ(seen.calls, 1);
  data[U::state] = 52;
  dispatch(2019);
  EXPECT_EQ(seen.calls, 1);
}

TEST_F(Dispatch, CodedYearRunsOnExactCopies) {
  run.calc.agi = 123;  // left over from an earlier pass
  dispatch(2021);
  EXPECT_EQ(seen.law, 2021);
  EXPECT_EQ(seen.ds, data);
  FedResult entry = comnew;
  entry[F::statax] = 0;
  EXPECT_EQ(seen.coms, entry);
  StateBlock preset;
  preset.hy = 60000;
  preset.rent = 6000;
  EXPECT_EQ(seen.on_entry, preset);
  EXPECT_EQ(comnew[F::statax], 100);
  EXPECT_EQ(run.calc.agi, 50000);
}

TEST_F(Dispatch, LaterYearIsDeflatedToTheLastCodedLaw) {
  dispatch(2022);
  // Price levels 2730/1024 in 2022 and 2.512278 in 2021.
  const double flate = (2730.0 / 1024) / 2.512278;  // about 1.0612
  EXPECT_EQ(seen.law, 2021);
  // Money amounts divided: wages 50000 x 2.512278 / 2.666015625 is about 47116.72.
  EXPECT_DOUBLE_EQ(seen.ds[U::wages], 50000 / flate);
  EXPECT_NEAR(seen.ds[U::wages], 47116.72, 0.01);
  EXPECT_DOUBLE_EQ(seen.ds[U::pwages], 50000 / flate);
  EXPECT_DOUBLE_EQ(seen.ds[U::hy], 60000 / flate);
  EXPECT_DOUBLE_EQ(seen.ds[U::pbusinc], 2000 / flate);
  EXPECT_DOUBLE_EQ(seen.coms[F::agi], 55000 / flate);
  EXPECT_DOUBLE_EQ(seen.coms[F::ti], 55000 / flate);
  EXPECT_DOUBLE_EQ(seen.coms[F::taxaft], 3000 / flate);
  EXPECT_DOUBLE_EQ(seen.coms[F::zbrst], 25100 / flate);
  // Counts, codes, flags, years, ages and rates are not.
  for (U s : {U::mstat, U::txp, U::depx, U::nold, U::state, U::avgbase, U::vorpelid, U::year,
              U::agemax}) {
    EXPECT_EQ(seen.ds[s], data[s]) << static_cast<int>(s);
  }
  for (F s : {F::cded, F::exemps, F::rate, F::chr, F::regrat, F::pmcare}) {
    EXPECT_EQ(seen.coms[s], comnew[s]) << static_cast<int>(s);
  }
  // The block is preset from the deflated record and stays deflated; only
  // the tax is re-inflated.
  EXPECT_DOUBLE_EQ(seen.on_entry.hy, 60000 / flate);
  EXPECT_DOUBLE_EQ(seen.on_entry.rent, 6000 / flate);
  EXPECT_DOUBLE_EQ(run.calc.agi, 50000 / flate);
  EXPECT_DOUBLE_EQ(comnew[F::statax], 100 * flate);
}

TEST_F(Dispatch, ForcedAndOffsetLawYears) {
  run.psubr.extnd[ext::stlawyr] = 1990;
  dispatch(2015);
  EXPECT_EQ(seen.law, 1990);
  EXPECT_EQ(seen.ds, data);
  EXPECT_EQ(comnew[F::statax], 100);
  // A forced year before the first coded law, or an offset year beyond the
  // price index: the message, tax 0, the routine not called.
  for (auto [forced, lawyr] : {std::pair{1970.0, 2015}, std::pair{0.0, 2024}}) {
    run.err.clear_text();
    run.psubr.extnd[ext::stlawyr] = forced;
    seen.calls = 0;
    dispatch(lawyr);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(comnew[F::statax], 0);
    EXPECT_EQ(run.err.text(), "");  // the record driver tells it, once a run
  }
  // The law year a calculation runs under, as the driver learns it too: the
  // forced year, else the year; 0 where no state law is coded.
  struct Case {
    double forced;
    int lawyr, law;
  } cases[] = {{0, 2015, 2015}, {1990, 2015, 1990}, {0, 2023, 2023}, {2023, 1977, 2023},
               {0, 1976, 0},    {1990, 1976, 0},    {0, 2024, 0},     {1970, 2015, 0}};
  for (const Case& c : cases) {
    run.psubr.extnd[ext::stlawyr] = c.forced;
    EXPECT_EQ(state_law_year(c.lawyr, run.psubr), c.law) << c.forced << " " << c.lawyr;
  }
}

TEST_F(Dispatch, EarlyYearAndQuery) {
  dispatch(1976);
  EXPECT_EQ(seen.calls, 0);
  EXPECT_EQ(comnew[F::statax], 0);
  EXPECT_EQ(run.err.text(), "");
  int q = -99;
  statax(run, data, q, comnew, routines);
  EXPECT_EQ(q, 2021);
  EXPECT_EQ(seen.calls, 0);
}

// ------------------------------------------------------- shared adjustments

TEST(StateAdjust, EmployeePayrollTax) {
  TaxUnit d;
  FedResult c;
  d[U::mstat] = 2;
  d[U::pwages] = 150000;
  d[U::swages] = 50000;
  c[F::setax] = 1000;
  c[F::addmtx] = 300;
  // Joint 2021: 7.65% of 142800 + 50000, 1.45% of the 7200 above the
  // ceiling, plus self-employment and additional Medicare tax:
  // 14749.2 + 104.4 + 1000 + 300 = 16153.6.
  EXPECT_NEAR(socsec(d, c, 2021), 16153.6, 1e-3);
  EXPECT_DOUBLE_EQ(socsec(d, c, 2021), 1000 + (0.0765 * (142800 + 50000) + S(0.0145f) * 7200) + 300);
  // Before 2013 no additional Medicare tax.
  d[U::mstat] = 1;
  d[U::wages] = 50000;
  c[F::setax] = 0;
  EXPECT_DOUBLE_EQ(socsec(d, c, 2011), 0.0565 * 50000);  // 2825
  // 2018 ceiling 128400: 9822.6 + 23.2.
  d[U::wages] = 130000;
  EXPECT_NEAR(socsec(d, c, 2018), 9845.8 + 300, 1e-3);
}

TEST(StateAdjust, RetirementDividendJobsAndDisabilityItems) {
  TaxUnit d;
  FedResult c;
  d[U::mstat] = 1;
  d[U::wages] = 30000;
  d[U::iracont] = 2000;
  c[F::ira] = 2000;
  EXPECT_EQ(irales(d, c, 1985), 0);  // limit 4000 / 2 = 2000
  d[U::mstat] = 2;
  d[U::iracont] = 4000;
  c[F::ira] = 4000;
  EXPECT_EQ(irales(d, c, 1980), 1000);  // limit 3000
  d[U::mstat] = 6;
  EXPECT_EQ(irales(d, c, 1981), 2000);  // limit 4000 / 2
  // Keogh 1983: limit 15000 below 15% of 200000 and the contribution.
  d[U::schedc] = 200000;
  d[U::kghcont] = 20000;
  c[F::keogh] = 20000;
  EXPECT_EQ(keoles(d, c, 1983), 5000);
  EXPECT_EQ(keoles(d, c, 1984), 0);  // limit 30000
  d[U::intrec] = 100;
  d[U::dividends] = 300;
  c[F::divall] = 200;
  EXPECT_EQ(divexc(d, c, 1981), 200);  // 100 + 300 - 200
  c[F::divall] = 300;
  EXPECT_EQ(divexc(d, c, 1990), 0);
  d[U::jobs] = 3000;
  EXPECT_EQ(xjobs(d, 1985), 8000);  // 2000 / 0.5 + 1000 / 0.25
  EXPECT_EQ(xjobs(d, 1988), 6000);  // min(6000, 3000 / 0.4)
  EXPECT_EQ(xjobs(d, 1990), 0);
  d[U::disinc] = 500;
  c[F::dislim] = 200;
  EXPECT_EQ(disab(d, c, 1983), 500);
  EXPECT_EQ(disab(d, c, 1990), 300);
}

// The years at which each adjustment changes its rule.
TEST(StateAdjust, YearBoundaries) {
  TaxUnit d;
  FedResult c;
  d[U::mstat] = 1;
  d[U::wages] = 50000;
  c[F::addmtx] = 300;
  // 2012: 5.65% of 50000 = 2825, no additional Medicare tax; 2013: 7.65% of
  // 50000 = 3825 plus 300.
  EXPECT_DOUBLE_EQ(socsec(d, c, 2012), 0.0565 * 50000);
  EXPECT_DOUBLE_EQ(socsec(d, c, 2013), 0.0765 * 50000 + 300);
  // 1977: 5.85% of the ceiling 16500 = 965.25, and 1.45% above it already:
  // 0.0145s x 3500 = 50.75 (about).
  d[U::wages] = 20000;
  EXPECT_DOUBLE_EQ(socsec(d, c, 1977), 0.0585 * 16500 + S(0.0145f) * 3500);

  // Keogh limit 7500 to 1981, 15000 in 1982: 20000 deducted, 15% of 200000
  // and the contribution above both limits.
  d[U::schedc] = 200000;
  d[U::kghcont] = 20000;
  c[F::keogh] = 20000;
  EXPECT_EQ(keoles(d, c, 1981), 12500);
  EXPECT_EQ(keoles(d, c, 1982), 5000);

  // Jobs credit 2000: to 1986 two thirds at 50% and one third at 25%:
  // 1333.33 / 0.5 + 666.67 / 0.25 = 16000 / 3; 1987 to 1989 2000 / 0.4 =
  // 5000; from 1990 nothing. A credit of 6000 reaches the cap 12000
  // (8000 + 8000).
  d[U::jobs] = 2000;
  EXPECT_DOUBLE_EQ(xjobs(d, 1986), 16000.0 / 3);
  EXPECT_DOUBLE_EQ(xjobs(d, 1987), 5000);
  EXPECT_DOUBLE_EQ(xjobs(d, 1989), 5000);
  EXPECT_EQ(xjobs(d, 1990), 0);
  d[U::jobs] = 6000;
  EXPECT_EQ(xjobs(d, 1977), 12000);

  // Interest counts only in 1981: 100 + 300 - 200 there, 300 - 200 around it.
  d[U::intrec] = 100;
  d[U::dividends] = 300;
  c[F::divall] = 200;
  EXPECT_EQ(divexc(d, c, 1980), 100);
  EXPECT_EQ(divexc(d, c, 1981), 200);
  EXPECT_EQ(divexc(d, c, 1982), 100);

  // Disability income 500 in full 1981 to 1985, else above the limit 200.
  d[U::disinc] = 500;
  c[F::dislim] = 200;
  EXPECT_EQ(disab(d, c, 1980), 300);
  EXPECT_EQ(disab(d, c, 1981), 500);
  EXPECT_EQ(disab(d, c, 1985), 500);
  EXPECT_EQ(disab(d, c, 1986), 300);
}

// From 2018 the taxes the federal deduction holds are capped as the federal
// rule caps them (10000, half for a separate return, or the policy cap), and
// the state income tax inside them is what the cap leaves after property and
// other taxes.
TEST(StateAdjust, StateTaxInsideTheFederalCap) {
  struct Case {
    double sep, sttax, proptax, otheritem, saltcap, deducted, within;
  };
  for (const Case& c : {
           Case{1, 3000, 4000, 1000, 0, 8000, 3000},     // below the cap: all of it
           Case{1, 8000, 6000, 0, 0, 10000, 4000},       // 10000 - 6000
           Case{1, 8000, 6000, 1000, 0, 10000, 3000},    // 10000 - 7000
           Case{2, 8000, 3000, 0, 0, 5000, 2000},        // separate: 5000 - 3000
           Case{1, 8000, 12000, 0, 0, 10000, 0},         // property tax fills the cap
           Case{1, 8000, 6000, 0, 20000, 14000, 8000},   // policy cap 20000
           Case{2, 8000, 6000, 0, 20000, 10000, 4000},   // 20000 / 2 - 6000
           Case{1, 8000, 6000, 0, -1, 0, 0},             // policy: no deduction
       }) {
    vorpel::Run run;
    run.psubr.extnd[ext::saltcap] = c.saltcap;
    TaxUnit d;
    d[U::sttax] = c.sttax;
    d[U::proptax] = c.proptax;
    d[U::otheritem] = c.otheritem;
    EXPECT_EQ(salt_deducted(run, d, c.sep), c.deducted) << c.sttax << " " << c.proptax;
    EXPECT_EQ(sttax_within_cap(run, d, c.sep), c.within) << c.sttax << " " << c.proptax;
  }
}

// The states that read the federal cap on taxes themselves read it as the
// federal deduction applies it, the policy cap included. A single filer, 2019
// (Minnesota also 2020): federal income 60000, mortgage interest 10000, state
// income tax 12000, property tax 12000. The federal deduction holds 10000 +
// the taxes up to the cap: 20000 under the cap 10000, 30000 under a policy cap
// of 20000, 10000 when the policy allows no taxes (-1).
// - Delaware and New York count the whole property tax and no state income
//   tax, whatever the cap: 10000 + 12000 = 22000 (with the cap read as 10000
//   the policy cap 20000 gave 32000, the state income tax inside it kept).
//   Minnesota counts no state income tax and the property tax up to its own
//   cap of 10000, whatever the federal cap: 10000 + 10000 = 20000.
// - Nebraska takes out the state income tax up to the cap: 20000 - 10000 =
//   10000; 30000 - 12000 = 18000; with the policy -1 the federal return
//   takes the standard deduction and Nebraska itemizes only with it: 0.
// - Oregon counts property and other taxes up to the cap: 10000 + 10000 =
//   20000; 10000 + 12000 = 22000; 10000 + 0 = 10000.
// - South Carolina adds back to federal taxable income the state income tax
//   inside the capped taxes after property tax, at most the itemized
//   deductions above the standard deduction 12200: cap 10000, none (60000 -
//   20000 = 40000); policy cap 20000, min(12000, 30000 - 12200, 20000 -
//   12000) = 8000 (60000 - 30000 + 8000 = 38000). With the policy -1 the
//   federal return takes the standard deduction: nothing added back (60000 -
//   12200).
TEST(StateAdjust, StatesFollowThePolicyCapOnTaxes) {
  struct Case {
    const char* state;
    StateRoutine routine;
    int law;
    double StateBlock::*member;
    double want[3];  // under the cap 10000, the policy cap 20000, the policy -1
  };
  const std::vector<Case> cases = {
      {"Delaware", detax, 2019, &StateBlock::xitded, {22000, 22000, 22000}},
      {"Minnesota", mntax, 2019, &StateBlock::xitded, {20000, 20000, 20000}},
      {"Minnesota", mntax, 2020, &StateBlock::xitded, {20000, 20000, 20000}},
      {"New York", nytax, 2019, &StateBlock::xitded, {22000, 22000, 22000}},
      {"Nebraska", netax, 2019, &StateBlock::xitded, {10000, 18000, 0}},
      {"Oregon", ortax, 2019, &StateBlock::xitded, {20000, 22000, 10000}},
      {"South Carolina", sctax, 2019, &StateBlock::taxinc, {40000, 38000, 60000 - 12200}},
  };
  const double saltcaps[3] = {0, 20000, -1};
  const double taxes[3] = {10000, 20000, 0};  // the taxes the federal deduction holds
  for (const Case& c : cases) {
    for (int k = 0; k < 3; ++k) {
      vorpel::Run run;
      run.psubr.extnd[ext::saltcap] = saltcaps[k];
      TaxUnit data;
      data[U::mstat] = 1;
      data[U::txp] = 1;
      data[U::sttax] = 12000;
      data[U::proptax] = 12000;
      data[U::mortgage] = 10000;
      const double deducp = 10000 + taxes[k];
      const bool itemizes = deducp > 12200;
      FedResult comnew;
      comnew[F::agi] = 60000;
      comnew[F::deducp] = deducp;
      comnew[F::deduc] = deducp;
      comnew[F::zbrst] = 12200;
      comnew[F::zbr] = itemizes ? 0 : 12200;
      comnew[F::cded] = itemizes ? 1 : 0;
      comnew[F::taxinc] = 60000 - (itemizes ? deducp : 12200);
      StateBlock calc;
      testing::call_state(c.routine, run, data, comnew, c.law, calc);
      EXPECT_DOUBLE_EQ(calc.*c.member, c.want[k])
          << c.state << " " << c.law << ", cap " << saltcaps[k];
    }
  }
}

// The share left in a phase-out: 1 up to the low amount, 0 from the high
// one, linear between.
TEST(StateAdjust, PhaseOutShare) {
  struct Case {
    double y, alow, ahigh, share;
  };
  for (const Case& c : {Case{5000, 10000, 20000, 1}, Case{10000, 10000, 20000, 1},
                        Case{15000, 10000, 20000, 0.5},  // 1 - 5000 / 10000
                        Case{17500, 10000, 20000, 0.25}, Case{20000, 10000, 20000, 0},
                        Case{90000, 10000, 20000, 0}}) {
    vorpel::Run run;
    EXPECT_DOUBLE_EQ(disap(run, c.y, c.alow, c.ahigh), c.share) << c.y;
    EXPECT_EQ(run.out.text(), "") << c.y;
  }
}

// A range that does not rise is reported on standard output; a reversed one
// still gives the formula's share, an empty one (which the formula would
// divide by 0, ending the run under the traps of main) a step at the amount.
TEST(StateAdjust, PhaseOutShareOfABadRange) {
  vorpel::Run run;
  // (5 - 20000) / (10000 - 20000) = 1.9995, at most 1: share 0.
  EXPECT_EQ(disap(run, 5, 20000, 10000), 0);
  EXPECT_EQ(run.out.text(),
            " error in disap    in disap  20000.    \n"
            " error in disap  10000.    \n");
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
  vorpel::Run empty;
  const double at = disap(empty, 100, 100, 100);
  const double above = disap(empty, 100.01, 100, 100);
  fedisableexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(at, 1);
  EXPECT_EQ(above, 0);
  EXPECT_EQ(empty.out.text(),
            " error in disap    in disap  100.00    \n error in disap  100.00    \n"
            " error in disap    in disap  100.00    \n error in disap  100.00    \n");
}

// An amount stepped by whole steps of the distance above a start, kept
// between 0 and a maximum.
TEST(StateAdjust, SteppedAmount) {
  struct Case {
    const char* name;
    double foreac, diff, starty, stamnt;
    int sign;
    double tabby, tmax, result;
  };
  const std::vector<Case> cases = {
      // over 2500: two whole steps of 1000, 300 - 2 x 50.
      {"falling", 1000, 50, 20000, 300, -1, 22500, 400, 200},
      {"rising", 1000, 50, 20000, 300, 1, 22500, 400, 400},  // 300 + 100
      {"rising to the cap", 1000, 50, 20000, 300, 1, 24000, 400, 400},  // 500, capped
      {"partial step", 1000, 50, 20000, 300, -1, 20999.99, 400, 300},  // no whole step
      {"falling below 0", 1000, 100, 20000, 300, -1, 25000, 400, 0},   // 300 - 500
      {"other sign keeps the amount", 1000, 50, 20000, 300, 0, 22500, 400, 300},
      {"amount above the cap", 1000, 50, 20000, 500, 0, 22500, 400, 400},
      // Not above the start: 0, not the starting amount.
      {"at the start", 1000, 50, 20000, 300, -1, 20000, 400, 0},
      {"below the start", 1000, 50, 20000, 300, 1, 15000, 400, 0},
      // A step width of 0 has every distance past all steps: the amount
      // falls to 0 or rises to the cap; a step of 0 dollars changes nothing.
      {"no width, falling", 0, 50, 20000, 300, -1, 20000.01, 400, 0},
      {"no width, rising", 0, 50, 20000, 300, 1, 20000.01, 400, 400},
      {"no width, no step", 0, 0, 20000, 300, 1, 20000.01, 400, 300},
  };
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
  std::vector<double> got;
  for (const Case& c : cases) {
    got.push_back(trent(c.foreac, c.diff, c.starty, c.stamnt, c.sign, c.tabby, c.tmax));
  }
  fedisableexcept(FE_ALL_EXCEPT);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i], cases[i].result) << cases[i].name;
  }
}

// ------------------------------------------------------ sales-tax estimate

TEST(StateSalesTax, KnownCoefficientsAreTheSinglePrecisionConstants) {
  struct Known {
    int state, year;
    float a, b, c;
  };
  for (const Known& k : {Known{1, 2004, 1.912f, 0.3941f, 0.2443f},
                         Known{5, 2004, 1.843f, 0.4253f, 0.1918f},
                         Known{14, 2004, 2.564f, 0.3791f, 0.2583f},
                         Known{1, 2010, 1.831f, 0.3944f, 0.2779f},
                         Known{1, 2015, 1.228f, 0.4514f, 0.2332f},
                         Known{3, 2015, -0.357f, 0.6174f, 0.1505f}}) {
    const SalesCoef& x = salestax_coef(k.state, k.year);
    EXPECT_EQ(x.a, S(k.a)) << k.state << " " << k.year;
    EXPECT_EQ(x.b, S(k.b)) << k.state << " " << k.year;
    EXPECT_EQ(x.c, S(k.c)) << k.state << " " << k.year;
  }
  for (int s : {2, 8, 27, 30, 38}) {
    for (int y = 2004; y <= 2015; ++y) {
      EXPECT_EQ(salestax_coef(s, y).a, 0);
      EXPECT_EQ(salestax_coef(s, y).b, 0);
      EXPECT_EQ(salestax_coef(s, y).c, 0);
    }
  }
  for (int s = 1; s <= 51; ++s) {  // 2015 repeats 2014
    EXPECT_EQ(salestax_coef(s, 2015).a, salestax_coef(s, 2014).a);
    EXPECT_EQ(salestax_coef(s, 2015).b, salestax_coef(s, 2014).b);
    EXPECT_EQ(salestax_coef(s, 2015).c, salestax_coef(s, 2014).c);
  }
}

TEST(StateSalesTax, Estimate) {
  vorpel::Run run;
  TaxUnit d;
  d[U::state] = 1;
  d[U::txp] = 2;
  d[U::depx] = 1;
  d[U::gssi] = 10000;
  d[U::transfers] = 1000;
  run.comnew[F::agi] = 45000;
  run.comnew[F::ssagi] = 6000;
  // Income 45000 + 10000 - 6000 + 1000 = 50000, three persons.
  // 2010 (a table year): exp(1.831 + 0.3944 ln 50000 + 0.2779 ln 3) = exp(1.831 + 4.2673 + 0.3053), about 604.0.
  const double y2010 =
      std::exp(S(1.831f) + S(0.3944f) * std::log(50000.0) + S(0.2779f) * std::log(3.0));
  EXPECT_DOUBLE_EQ(saletx(run, d, 2010), y2010 * 1.878 / 1.878);
  EXPECT_NEAR(saletx(run, d, 2010), 604.0, 0.1);
  // 2021: the 2015 curve on income in 2015 dollars, re-inflated.
  const double dhy = 50000 * 2.12 / 2.512278;
  const double y2021 =
      std::exp(S(1.228f) + S(0.4514f) * std::log(dhy) + S(0.2332f) * std::log(3.0)) *
      2.512278 / 2.12;
  EXPECT_DOUBLE_EQ(saletx(run, d, 2021), y2021);
  EXPECT_NEAR(saletx(run, d, 2021), 640.3, 1.0);
  // A negative code is its absolute value.
  d[U::state] = -1;
  EXPECT_DOUBLE_EQ(saletx(run, d, 2021), y2021);
  // Nothing before 2004, without income, without persons, without a general
  // sales tax, or beyond the price index.
  d[U::state] = 1;
  EXPECT_EQ(saletx(run, d, 2003), 0);
  EXPECT_EQ(saletx(run, d, 2024), 0);
  d[U::state] = 2;
  EXPECT_EQ(saletx(run, d, 2010), 0);
  d[U::state] = 1;
  d[U::txp] = 0;
  d[U::depx] = 0;
  EXPECT_EQ(saletx(run, d, 2010), 0);
  d[U::txp] = 1;
  run.comnew[F::agi] = -20000;
  EXPECT_EQ(saletx(run, d, 2010), 0);
}

// A run keeps the estimates it computed; one is taken again only for the
// same state, law year, income and family size. 2004 is a table year, so the
// income is carried by 1.62 / 1.62 each way.
TEST(StateSalesTax, KeptEstimatesServeOnlyTheSameInputs) {
  const auto curve = [](double a, double b, double c, double income, double persons) {
    const double dhy = income * 1.62 / 1.62;
    return std::exp(a + b * std::log(dhy) + c * std::log(persons)) * 1.62 / 1.62;
  };
  // 2004 Alabama 1.912s, 0.3941s, 0.2443s; California 1.843s, 0.4253s, 0.1918s.
  const double al3 = curve(S(1.912f), S(0.3941f), S(0.2443f), 50000, 3);
  const double ca3 = curve(S(1.843f), S(0.4253f), S(0.1918f), 50000, 3);
  const double al4 = curve(S(1.912f), S(0.3941f), S(0.2443f), 50000, 4);
  const double al3up = curve(S(1.912f), S(0.3941f), S(0.2443f), 50000.01, 3);
  vorpel::Run run;
  TaxUnit d;
  d[U::txp] = 2;
  d[U::depx] = 1;
  run.comnew[F::agi] = 50000;
  struct Step {
    double state, depx, agi, want;
  } steps[] = {{1, 1, 50000, al3},    {5, 1, 50000, ca3}, {1, 2, 50000, al4},
               {1, 1, 50000.01, al3up}, {1, 1, 50000, al3}, {5, 1, 50000, ca3}};
  for (const Step& st : steps) {
    d[U::state] = st.state;
    d[U::depx] = st.depx;
    run.comnew[F::agi] = st.agi;
    EXPECT_EQ(saletx(run, d, 2004), st.want) << st.state << " " << st.depx << " " << st.agi;
  }
  // Another law year with the same inputs: 2005 is not 2004.
  vorpel::Run fresh;
  fresh.comnew[F::agi] = 50000;
  EXPECT_EQ(saletx(run, d, 2005), saletx(fresh, d, 2005));
  EXPECT_NE(saletx(run, d, 2005), ca3);
}

// ------------------------------------------------- federal recalculation

TEST(StateFederalRecalc, LeavesTheRunsFederalRecordsAlone) {
  vorpel::Run run;
  run.comnew[F::agi] = 111;
  run.comnew[F::tax] = 222;
  run.psubr.xndx = 1.5;
  run.alm.almsp = 12345;
  const FedResult before = run.comnew;
  TaxUnit d;
  d[U::mstat] = 1;
  d[U::txp] = 1;
  d[U::wages] = 50000;
  d[U::pwages] = 50000;
  d[U::ided] = -2;
  FedResult scratch;
  federal_recalc(run, d, 2020, scratch);
  // Wages 50000: AGI 50000; 2020 standard deduction 12400.
  EXPECT_EQ(scratch[F::agi], 50000);
  EXPECT_EQ(scratch[F::taxinc], 50000 - 12400);
  EXPECT_EQ(run.comnew, before);
  EXPECT_EQ(run.psubr.xndx, 1.5);
  EXPECT_EQ(run.alm.almsp, 12345);
}

// A pass whose federal result is kept apart: the recalculation reads it in the
// run's record as the federal calculators do, and after it the pass is kept
// apart again and the run's record holds the earlier result it held before.
TEST(StateFederalRecalc, KeptApartPassIsTheRunsRecordMeanwhile) {
  vorpel::Run run;
  run.comnew[F::agi] = 111;  // an earlier result
  const FedResult earlier = run.comnew;
  FedResult kept;
  kept[F::agi] = 333;
  const FedResult kept_before = kept;
  run.federal_pass = &kept;
  {
    const KeepFederal keep(run);
    EXPECT_EQ(run.comnew, kept);
    EXPECT_EQ(pass_federal(run)[F::agi], 333);
    run.comnew[F::agi] = 444;  // a recalculation
  }
  EXPECT_EQ(run.federal_pass, &kept);
  EXPECT_EQ(pass_federal(run)[F::agi], 333);
  EXPECT_EQ(kept, kept_before);
  EXPECT_EQ(run.comnew, earlier);
}

TEST(StateRegistry, RoutinesByCode) {
  for (int code : {0, 10, 29, 42, 44, 48, 51}) EXPECT_EQ(kStateRoutines[code], nullptr) << code;
  EXPECT_EQ(kStateRoutines[1], &altax);
  EXPECT_EQ(kStateRoutines[24], &mntax);
  EXPECT_EQ(kStateRoutines[50], &witax);
  int n = 0;
  for (StateRoutine r : kStateRoutines) n += r != nullptr;
  EXPECT_EQ(n, 45);
}

// Through the whole program: a Florida record has no state tax and shows the
// household income and rent; code -1 writes one record per state.
TEST(StateDriver, FloridaRecordAndAllStates) {
  auto e = testing::run_text("vorpelid year state mstat pwages rentpaid idtl\n"
                             "1 2019 10 1 50000 6000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 31u) << rec;
  EXPECT_EQ(f[4], ".00");       // state income tax
  EXPECT_EQ(f[29], "50000.00");  // household income
  EXPECT_EQ(f[30], "6000.00");   // rent paid
  e = testing::run_text("vorpelid year state mstat pwages\n1 2019 -1 1 50000\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  int lines = 0;
  for (char ch : e.out) lines += ch == '\n';
  EXPECT_EQ(lines, 1 + 51);
}


// ------------------------------------------- records the routines only read

// A state routine writes its result block, its scratch records and its
// return value, nothing else: the tax-unit record, the run's federal record
// and the federal result the pass hands the dispatcher (but for the state tax
// slot, the dispatcher's result) come back bit for bit as the federal pass
// left them, as do the scalars the federal calculators set. Also where a
// routine recomputes a federal tax, where the law year is deflated, and
// where the all-states run hands over a first pass kept apart for the other
// states.
struct Untouched {
  long calls = 0, kept_apart = 0, deflated = 0;
  std::vector<std::string> faults;
  // Calls on the run's own federal record, to be made again on a pass kept
  // apart: the routines that recompute a federal tax are not all reached
  // that way by the all-states run (Alabama comes first and computes its own
  // first pass).
  struct Call {
    TaxUnit data;
    FedResult comnew;
    int lawyr;
  };
  std::vector<Call> replay;
};
Untouched g_untouched;

bool same_record(const double* a, const double* b) {
  return std::memcmp(a + 1, b + 1, 255 * sizeof(double)) == 0;  // slots 1 to 255
}

template <class Record>
std::string differing_slots(const Record& a, const Record& b) {
  std::string s;
  for (int k = 1; k <= 255; ++k) {
    if (std::bit_cast<std::uint64_t>(a.at(k)) != std::bit_cast<std::uint64_t>(b.at(k))) {
      s += ' ';
      s += std::to_string(k);
    }
  }
  return s;
}

void watched_statax(Run& run, const TaxUnit& data, int& lawyr, FedResult& comnew) {
  const TaxUnit data_before = data;
  const TaxUnit run_data_before = run.data;
  const FedResult run_comnew_before = run.comnew;
  const FedResult comnew_before = comnew;
  const FedResult* const pass = run.federal_pass;
  const double xndx = run.psubr.xndx;
  const double almsp = run.alm.almsp;
  const int law = lawyr;
  // A sample of every state, and every call of the federal recalculations:
  // Alabama from 2021, New York's earned income credit from 2020, South
  // Carolina to 1984.
  const double code = data[U::state];
  const bool recalc =
      (code == 1 && law >= 2021) || (code == 33 && law >= 2020) || (code == 41 && law <= 1984);
  if (pass == nullptr && g_untouched.replay.size() < 10000 &&
      (recalc || g_untouched.calls % 64 == 0)) {
    g_untouched.replay.push_back({data, comnew, lawyr});
  }
  statax(run, data, lawyr, comnew);
  ++g_untouched.calls;
  g_untouched.kept_apart += pass != nullptr;
  g_untouched.deflated += law > kLastStateLaw;
  // The dispatcher's own write: the state tax slot of the record it is handed.
  FedResult comnew_after = comnew;
  comnew_after[F::statax] = comnew_before[F::statax];
  FedResult run_comnew_after = run.comnew;
  if (&comnew == &run.comnew) run_comnew_after[F::statax] = run_comnew_before[F::statax];
  std::string where = "state " + std::to_string(static_cast<int>(data[U::state])) + " law " +
                      std::to_string(law) + " ided " + std::to_string(data[U::ided]) +
                      (pass != nullptr ? " (first pass kept apart)" : "") + ":";
  std::string fault;
  if (!same_record(data.raw(), data_before.raw())) {
    fault += " tax-unit record slots" + differing_slots(data, data_before);
  }
  if (!same_record(run.data.raw(), run_data_before.raw())) fault += " run.data";
  if (!same_record(run_comnew_after.raw(), run_comnew_before.raw())) {
    fault += " run.comnew slots" + differing_slots(run_comnew_after, run_comnew_before);
  }
  if (!same_record(comnew_after.raw(), comnew_before.raw())) {
    fault += " pass federal slots" + differing_slots(comnew_after, comnew_before);
  }
  if (run.federal_pass != pass) fault += " federal_pass";
  if (std::bit_cast<std::uint64_t>(run.psubr.xndx) != std::bit_cast<std::uint64_t>(xndx)) {
    fault += " xndx";
  }
  if (std::bit_cast<std::uint64_t>(run.alm.almsp) != std::bit_cast<std::uint64_t>(almsp)) {
    fault += " almsp";
  }
  if (!fault.empty() && g_untouched.faults.size() < 20) {
    g_untouched.faults.push_back(where + fault);
  }
}

TEST(StateDispatcher, LeavesTheFederalPassRecordsAsTheyWere) {
  struct Unit {
    int deps, kids6;
    double page, sage, pwages, swages, dividends, ltcg, gssi, rentpaid, proptax, childcare,
        mortgage;
  };
  const Unit units[] = {
      {0, 0, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 25, 25, 11000, 0, 0, 0, 0, 6000, 0, 0, 0},  // a low wage, no child
      {1, 0, 35, 33, 30000, 12000, 0, 0, 0, 7200, 0, 0, 0},
      {0, 0, 70, 68, 0, 0, 2500, 0, 24000, 0, 2500, 0, 0},
      {2, 0, 50, 48, 350000, 150000, 20000, 60000, 0, 0, 18000, 0, 40000},
      {3, 2, 32, 30, 28000, 9000, 0, 0, 0, 10800, 0, 6000, 0},
      {0, 0, 45, 45, -60000, 0, 0, -2000, 0, 9000, 0, 0, 0},
  };
  const int statuses[] = {1, 33, 2, 6, 8};  // single, head, joint, separate, dependent
  const int years[] = {1977, 1980, 1982, 1985, 1987, 1988, 1990, 1992, 1995, 1998,
                       2001, 2004, 2007, 2010, 2012, 2013, 2015, 2017, 2018, 2019,
                       2020, 2021, 2022, 2023};
  std::string in =
      "vorpelid year state mstat page sage depx dep6 dep13 dep17 dep18 pwages swages dividends "
      "ltcg gssi rentpaid proptax childcare mortgage idtl\n";
  int id = 0;
  for (int year : years) {
    for (int mstat : statuses) {
      for (const Unit& u : units) {
        const bool joint = mstat == 2;
        int deps = mstat == 1 || mstat == 8 ? 0 : u.deps;
        if (mstat == 33 && deps == 0) deps = 1;
        const int kids6 = std::min(u.kids6, deps);
        ++id;
        // Every other record through all the states (the first pass kept for
        // the others), the rest each through one state.
        const int state = id % 2 == 0 ? -1 : 1 + id % 51;
        char line[400];
        std::snprintf(line, sizeof line,
                      "%d %d %d %d %.2f %.2f %d %d %d %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f "
                      "%.2f %.2f 2\n",
                      id, year, state, mstat, mstat == 8 ? 17 : u.page, joint ? u.sage : 0, deps,
                      kids6, deps, deps, deps, u.pwages, joint ? u.swages : 0, u.dividends,
                      u.ltcg, u.gssi, u.rentpaid, u.proptax, u.childcare, u.mortgage);
        in += line;
      }
    }
  }
  Calculators calc = Calculators::real();
  calc.statax = watched_statax;
  g_untouched = {};
  vorpel::Run run;
  Input input = Input::from_text(in);
  Driver drv(input);
  drv.calculators = &calc;
  const std::string_view args[] = {"vorpel32"};
  start_up(run, drv, args);
  firstline(run, drv);
  read_keywords(run, args);
  record_loop(run, drv);
  EXPECT_EQ(run.err.text(), "");
  // The same calls again on a first pass kept apart, the run's record holding
  // another record's result.
  const std::vector<Untouched::Call> replay = std::move(g_untouched.replay);
  g_untouched.replay.clear();
  for (std::size_t k = 0; k < replay.size(); ++k) {
    const Untouched::Call& c = replay[k];
    FedResult kept = c.comnew;
    run.data = c.data;
    run.comnew = replay[(k + 1) % replay.size()].comnew;
    run.federal_pass = &kept;
    int lawyr = c.lawyr;
    watched_statax(run, run.data, lawyr, kept);
    run.federal_pass = nullptr;
  }
  for (const std::string& f : g_untouched.faults) ADD_FAILURE() << f;
  // Every path was taken.
  EXPECT_GT(replay.size(), 1000u);
  EXPECT_GT(g_untouched.calls, 100000);
  EXPECT_GT(g_untouched.kept_apart, 10000);
  EXPECT_GT(g_untouched.deflated, 10000);
}

}  // namespace
}  // namespace vorpel
