#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::StateCase;
using testing::Want;

// The bracket tax, the exemption column and the reduction per person counted.
TEST(Louisiana, SchedulesAndReductions) {
  // 2010 head of household: 60000 - federal tax 5000 - 9000 = 46000 on tab09h:
  // 3500 x 2% + 37500 x 4% + 5000 x 6% = 70 + 1500 + 300 = 1870.
  const double hoh2010 = 1870;
  const std::vector<StateCase> cases = {
      // 50000 - 4000 - 4500 = 41500: 8000 x 2% + 33500 x 4% = 1500.
      {"2019 single", 2019, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 50000}, {F::taxbc, 4000}},
       1500, Want{.agi = 50000, .exemp = 4500, .taxinc = 41500, .rt = 0.04}},
      // The single schedule from 2009 starts with 8000 at 2% (half the joint
      // 16000): 12500 - 4500 = 8000 taxed 160; at the top the next rate.
      {"2015 single at the first top", 2015, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 12500}}, 160,
       Want{.taxinc = 8000, .rt = 0.04}},
      // A separate return: single schedule, single exemption. 30000 - 4500 =
      // 25500: 160 + 17500 x 4% = 860.
      {"2012 separate", 2012, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 30000}}, 860,
       Want{.exemp = 4500, .taxinc = 25500, .rt = 0.04}},
      // Joint 1990, two dependents: 40000 - 2000 - 9000 = 29000 on tab83m:
      // 10500 x 2% + 1000 x 3.3% + 17500 x 4% = 210 + 33 + 700 = 943, less
      // 2% of 1000 per person.
      {"1990 joint with two dependents", 1990, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}},
       {{F::agi, 40000}, {F::taxbc, 2000}}, 943 - S(0.02f) * 1000 * 2,
       Want{.exemp = 9000, .taxinc = 29000, .rt = 0.04}},
      // Head of household 1995, two persons: 30000 - 1000 - 9000 = 20000 on
      // tab02h: 2000 x 2.75% + 18000 x 4% = 775, less (4% x 1 + 2% x 1) of 1000.
      {"1995 head of household", 1995, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}},
       {{F::agi, 30000}, {F::taxbc, 1000}}, 775 - (S(0.04f) * 1 + S(0.02f) * 1) * 1000,
       Want{.exemp = 9000, .taxinc = 20000, .rt = 0.04}},
      // From 2003 the first three persons count 2% each, a fourth nothing, a
      // fifth 3%, each further one 4%.
      {"2010 head of household, 3 persons", 2010, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 3}},
       {{F::agi, 60000}, {F::taxbc, 5000}}, hoh2010 - S(0.02f) * 3 * 1000,
       Want{.exemp = 9000, .taxinc = 46000, .rt = 0.06}},
      {"2010 head of household, 4 persons as 3", 2010,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 3}, {U::nold, 1}},
       {{F::agi, 60000}, {F::taxbc, 5000}}, hoh2010 - S(0.02f) * 3 * 1000, Want{}},
      {"2010 head of household, 5 persons", 2010, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 5}},
       {{F::agi, 60000}, {F::taxbc, 5000}}, hoh2010 - (S(0.02f) * 3 + S(0.03f) * 1) * 1000, Want{}},
      {"2010 head of household, 6 persons", 2010, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 6}},
       {{F::agi, 60000}, {F::taxbc, 5000}},
       hoh2010 - (S(0.02f) * 3 + S(0.03f) * 1 + S(0.04f) * 1) * 1000, Want{}},
      // 1978: one schedule for all, no reduction: 20000 - 2000 - 6000 (joint
      // column) = 12000: 7500 x 2% + 4500 x 4% = 330. The federal tax is the
      // regular tax to 1979.
      {"1978 joint", 1978, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}},
       {{F::agi, 20000}, {F::regtax, 2000}, {F::taxbc, 9999}}, 330,
       Want{.exemp = 6000, .taxinc = 12000, .rt = 0.04}},
      // A dependent reduction larger than the tax leaves 0. 2005 single, 9000:
      // 4500 taxed 90, less 2% of 1000 x 5.
      {"2005 reduction to zero", 2005, {{U::mstat, 1}, {U::txp, 1}, {U::depx, 5}},
       {{F::agi, 9000}}, 0, Want{.taxinc = 4500, .rt = 0.02}},
  };
  testing::run_state_cases(latax, cases);
}

// Louisiana income: social security from 1985, pensions of the aged up to
// 6000 each from 1981, part of the federal tax on them added back.
TEST(Louisiana, Income) {
  const std::vector<StateCase> cases = {
      // penexc min(10000, 6000) = 6000, ssi 12000, subtr 18000. a1 = 25% of
      // 3000 = 750; a2 = 5000 x 18000 / 60000 = 1500. 60000 - (18000 - 750).
      {"2019 aged single", 2019, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 10000}},
       // Tax: 42750 - 4500 = 38250, 160 + 30250 x 4% = 1370, less 2% of 1000.
       {{F::agi, 60000}, {F::tax, 5000}, {F::ssagi, 12000}}, 1370 - S(0.02f) * 1000 * 1,
       Want{.agi = 42750}},
      // Two aged, pensions 20000 (12000 excluded), social security 45000:
      // subtr 57000 above 50000, a1 = 8750 + 40% x 7000 = 11550.00004; federal
      // tax with the 2021 rebates 8000 + 2000, a2 = 10000 x 0.57 = 5700.
      // Tax: 48700 - 9000 = 39700 on tab09m, 320 + 23700 x 4% = 1268, less 2%
      // of 1000 x 2.
      {"2021 large exclusion, rebates counted", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 20000}},
       {{F::agi, 100000}, {F::tax, 8000}, {F::cares, 2000}, {F::ssagi, 45000}},
       1268 - S(0.02f) * 1000 * 2, Want{.agi = 48700}},
      // The same to 2019 counts the federal tax without the rebates: a2 =
      // 8000 x 0.57 = 4560. Tax: 47560 - 9000 = 38560, 320 + 22560 x 4% =
      // 1222.4, less 2% of 1000 x 2.
      {"2019 rebates not counted", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 20000}},
       {{F::agi, 100000}, {F::tax, 8000}, {F::cares, 2000}, {F::ssagi, 45000}},
       1222.4 - S(0.02f) * 1000 * 2, Want{.agi = 100000 - (57000 - 4560)}},
      // 1984: no social security subtraction; pensions 4000 within 6000;
      // a1 = 0 below 15000. Tax: 26000 - 4500 = 21500 on tab83s, 100 + 33 +
      // 15500 x 4% = 753, less 2% of 1000.
      {"1984 pensions only", 1984, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 4000}},
       {{F::agi, 30000}, {F::tax, 1000}, {F::ssagi, 3000}}, 753 - S(0.02f) * 1000 * 1,
       Want{.agi = 26000}},
      // No aged taxpayer: no pension exclusion. 25500 taxed 160 + 17500 x 4%.
      {"2019 pensions not aged", 2019, {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 10000}},
       {{F::agi, 30000}, {F::tax, 1000}}, 860, Want{.agi = 30000}},
      // 1980: nothing excluded yet. 30000 - 6000 = 24000 on tab80: 200 + 560;
      // no reduction per person to 1982.
      {"1980 no exclusion", 1980, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 4000}},
       {{F::agi, 30000}, {F::ssagi, 3000}}, 760, Want{.agi = 30000}},
      // Federal AGI below 0: nothing added back (no share of the federal tax).
      {"2019 negative federal income", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 3000}},
       {{F::agi, -5000}, {F::tax, 100}}, 0, Want{.agi = -8000, .taxinc = 0}},
  };
  testing::run_state_cases(latax, cases);
}

// Itemized deductions above the federal standard deduction, and the federal
// tax deducted. Each unit has 100000 of income and no federal tax unless
// given: taxable income 100000 - E - fedtax - exemption.
TEST(Louisiana, ExcessItemizedAndFederalTax) {
  struct Case {
    const char* name;
    int law;
    std::vector<std::pair<U, double>> data;
    std::vector<std::pair<F, double>> fed;
    double taxinc;
  };
  const auto itemizer = [](double deduc) {
    return std::vector<std::pair<F, double>>{{F::agi, 100000}, {F::cded, 1}, {F::deduc, deduc}};
  };
  const std::vector<std::pair<U, double>> single = {{U::mstat, 1}, {U::txp, 1}};
  const std::vector<Case> cases = {
      // 2010: all of 20000 - 5700.
      {"2010 single", 2010, single, itemizer(20000), 95500 - 14300},
      // Joint: 20000 - 11400; head of household: 20000 - 8400.
      {"2010 joint", 2010, {{U::mstat, 2}, {U::txp, 2}}, itemizer(20000), 91000 - 8600},
      {"2010 head of household", 2010, {{U::mstat, 4}, {U::txp, 1}}, itemizer(20000),
       91000 - 11600},
      // Separate: half the joint amount, 5700.
      {"2010 separate", 2010, {{U::mstat, 6}, {U::txp, 1}}, itemizer(20000), 95500 - 14300},
      // 2001: half of 20000 - 4550; 2002: 57% of 20000 - 4700.
      {"2001 half", 2001, single, itemizer(20000), 95500 - 7725},
      {"2002 57 percent", 2002, single, itemizer(20000), 95500 - S(0.57f) * 15300},
      {"2005 none", 2005, single, itemizer(20000), 95500},
      // 2007: 57.5% of 20000 - 5350.
      {"2007 57.5 percent", 2007, single, itemizer(20000), 95500 - S(0.575f) * 14650},
      // 2008: 65% above 5450 plus the property tax allowance min(500, 800).
      {"2008 property tax allowance", 2008, {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 800}},
       itemizer(20000), 95500 - S(0.65f) * 14050},
      // 1985: above the federal zero bracket amount of the record.
      {"1985 zero bracket amount", 1985, single,
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 20000}, {F::zbr, 2390}}, 95500 - 17610},
      // 1979: no excess itemized deduction; 3500 exemption.
      {"1979 none", 1979, single, itemizer(20000), 96500},
      {"2010 no federal itemizing", 2010, single, {{F::agi, 100000}, {F::deduc, 20000}}, 95500},
      // From 1980 the federal tax before credits less credits, plus the
      // minimum tax: 3000 - 500 + 200; credits above the tax count as 0.
      {"1990 federal tax deducted", 1990, single,
       {{F::agi, 100000}, {F::taxbc, 3000}, {F::credit, 500}, {F::almtax, 200}, {F::regtax, 50}},
       95500 - 2700},
      {"1990 credits above the tax", 1990, single,
       {{F::agi, 100000}, {F::taxbc, 300}, {F::credit, 500}, {F::almtax, 100}}, 95500 - 100},
  };
  for (const Case& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    for (const auto& [slot, v] : c.fed) comnew[slot] = v;
    StateBlock calc;
    latax(run, data, comnew, c.law, calc);
    EXPECT_NEAR(calc.taxinc, c.taxinc, 1e-6) << c.name;
  }
}

// Credits: federal credits, education, blind, child care and earned income.
TEST(Louisiana, Credits) {
  const std::vector<std::pair<U, double>> single = {{U::mstat, 1}, {U::txp, 1}};
  const std::vector<StateCase> cases = {
      // 2010 child care 600 at AGI 20000: half of it refundable, 300, and
      // 10% within 25 as a credit for federal credits. 20000 - 4500 = 15500:
      // 160 + 7500 x 4% = 460; 460 - 25 - 300.
      {"2010 refundable child care", 2010, single,
       {{F::agi, 20000}, {F::chcr, 600}, {F::chcrbc, 600}}, 135,
       Want{.chcr = 300, .credit = 325}},
      // At 10000: 5500 taxed 110. The federal credit 600 before the limit of
      // the federal tax, none after it: half of 600 refundable, 110 - 300;
      // no credit for federal credits.
      {"2010 child care refund beyond the tax", 2010, single,
       {{F::agi, 10000}, {F::chcr, 0}, {F::chcrbc, 600}}, -190,
       Want{.chcr = 300, .credit = 300}},
      // 2006: a quarter of the credit before the limit, 150: 110 - 150.
      {"2006 a quarter refundable", 2006, single,
       {{F::agi, 10000}, {F::chcr, 0}, {F::chcrbc, 600}}, -40,
       Want{.chcr = 150, .credit = 150}},
      // 2005: half of the credit after the limit, 0: the tax 110 stands.
      {"2005 half of the credit allowed", 2005, single,
       {{F::agi, 10000}, {F::chcr, 0}, {F::chcrbc, 600}}, 110,
       Want{.chcr = 0, .credit = 0}},
      // At 30000: 30% against the tax. 25500: 160 + 17500 x 4% = 860.
      {"2010 child care 30 percent", 2010, single, {{F::agi, 30000}, {F::chcr, 600}},
       860 - (25 + S(0.3f) * 600), Want{.chcr = S(0.3f) * 600, .credit = 25 + S(0.3f) * 600}},
      // At 50000: 10%. 45500 is the second top: 160 + 37500 x 4% = 1660, the
      // next rate 6%.
      {"2010 child care 10 percent", 2010, single, {{F::agi, 50000}, {F::chcr, 600}},
       1660 - (25 + S(0.1f) * 600), Want{.chcr = S(0.1f) * 600, .rt = 0.06}},
      // Above 60000: at most 25. 75500: 1660 + 30000 x 6% = 3460.
      {"2010 child care above 60000", 2010, single, {{F::agi, 80000}, {F::chcr, 600}}, 3460 - 50,
       Want{.chcr = 25, .credit = 50}},
      // 2002: no Louisiana child care credit; the federal credits count
      // (10% of 600 + 100 + 50 = 75, at most 25 from 1986).
      // 20000 - 4500 = 15500 on tab83s: 5000 x 2% + 1000 x 3.3% + 9500 x 4% =
      // 513.
      {"2002 federal credits only", 2002, single,
       {{F::agi, 20000}, {F::chcr, 600}, {F::elder, 50}}, 513 - 25, Want{.chcr = 0, .credit = 25}},
      // 1985: 10% of 400 + 100 without a cap.
      {"1985 federal credits uncapped", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::forgn, 100}}, {{F::agi, 20000}, {F::chcr, 400}},
       513 - S(0.1f) * 500, Want{.credit = S(0.1f) * 500}},
      // Education credit: 18 per dependent in 2015, 25 in 1997; the blind 100.
      // 2015: 45500 taxed 1660, less 2% of 1000 x 2; 1997: 45500 on tab83s,
      // 100 + 33 + 39000 x 4% + 500 x 5.3% = 1719.5, less 2% of 1000 x 2.
      {"2015 education credit", 2015, {{U::mstat, 1}, {U::txp, 1}, {U::depx, 2}},
       {{F::agi, 50000}}, 1660 - S(0.02f) * 1000 * 2 - 36, Want{.credit = 36}},
      {"1997 education and blind credits", 1997,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::blnd, 1}}, {{F::agi, 50000}},
       1719.5 - S(0.02f) * 1000 * 2 - 125, Want{.credit = 125, .rt = 0.053}},
      // Earned income credit 3.5% of 2000 from 2008, refundable; 5% from 2019.
      // AGI 4000 leaves no taxable income.
      {"2010 earned income credit", 2010, single, {{F::agi, 4000}, {F::earncr, 2000}}, -70,
       Want{.earncr = 70, .credit = 70}},
      {"2019 earned income credit", 2019, single, {{F::agi, 4000}, {F::earncr, 2000}}, -100,
       Want{.earncr = 100, .credit = 100}},
      {"2007 no earned income credit", 2007, single, {{F::agi, 4000}, {F::earncr, 2000}}, 0,
       Want{.earncr = 0, .credit = 0}},
  };
  testing::run_state_cases(latax, cases);
}

// Through the whole program: single 2019, wages 50000. Federal taxable income
// 50000 - 12200 = 37800, tax 970 + 28100 x 12% = 4342. Louisiana: 50000 -
// 4342 - 4500 = 41158, tax 160 + 33158 x 4% = 1486.32.
TEST(Louisiana, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages idtl\n"
      "1 2019 19 1 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "1486.32") << rec;
}

}  // namespace
}  // namespace vorpel
