#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/run.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;
using DataSlots = std::vector<std::pair<U, double>>;
using FedSlots = std::vector<std::pair<F, double>>;

// S(x) below is the single-precision constant x widened, as the law uses it.
// T(y) is the tax of the schedule on taxable income y: up to 2004 60 + 30 +
// 40 + 150 = 280 on the first 8000 and 6% above; 2005-2017 the same with
// 5.8% from 8000 to 75000 (280 + 3886 = 4166 at 75000) and 6% above.

// kytax on a record of the given slots; the block as the dispatcher presets it.
StateBlock kentucky(int law, const DataSlots& slots, const FedSlots& fed, std::string& messages) {
  vorpel::Run run;
  TaxUnit data;
  FedResult comnew;
  for (const auto& [slot, v] : slots) data[slot] = v;
  for (const auto& [slot, v] : fed) comnew[slot] = v;
  StateBlock calc;
  calc.hy = data[U::hy];
  calc.rent = data[U::rentpaid];
  kytax(run, data, comnew, law, calc);
  messages = run.out.text() + run.err.text();
  return calc;
}

TEST(KentuckyDeductions, ReductionOfItemizedDeductionsByYear) {
  struct Case {
    const char* name;
    int law;
    double xitded;
  };
  // A single filer with income 200000 and itemized deductions 30000.
  // Threshold 100000 x aif92; the reduction min(0.8s x 30000, 0.03s x
  // (200000 - threshold)), two thirds of it in 2006-2007, a third in
  // 2008-2009, nothing in 2010-2012.
  const std::vector<Case> cases = {
      // 145950: 0.03s x 54050 = 1621.4999637566507.
      {"2005 in full", 2005, 28378.50003624335},
      // 156400: 0.03s x 43600 = 1307.9999707639217; x 2 / 3.
      {"2007 two thirds", 2007, 29128.00001949072},
      // 166800: 0.03s x 33200 = 995.9999777376652; / 3.
      {"2009 one third", 2009, 29668.00000742078},
      {"2010 none", 2010, 30000},
      {"2012 none", 2012, 30000},
  };
  for (const Case& c : cases) {
    std::string messages;
    const StateBlock calc = kentucky(c.law, {{U::mstat, 1}, {U::txp, 1}},
                                     {{F::agi, 200000}, {F::deducp, 30000}}, messages);
    EXPECT_NEAR(calc.xitded, c.xitded, 1e-9) << c.name;
    EXPECT_NEAR(calc.taxinc, 200000 - c.xitded, 1e-9) << c.name;
    EXPECT_EQ(messages, "") << c.name;
  }
}

TEST(KentuckyTax, IncomeDeductionsScheduleAndCredits) {
  const std::vector<StateCase> cases = {
      // 1995 pensions 30000: min(0.25 x 30000, 6250) = 6250 excluded.
      // Taxable 23750 - 650 = 23100: T = 280 + 15100 x 6% = 1186; personal
      // credit 20: 1166; low-income credit at income 20000 to 25000: 0.05s x
      // 1166 = 58.3000008687377.
      {"1995 pension exclusion", 1995, {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 30000}},
       {{F::agi, 30000}},
       1107.6999991312623,
       {.agi = 23750, .stded = 650, .taxinc = 23100, .credit = 78.3000008687377, .rt = 0.06}},
      // 1998: min(30000, 35000) excluded: nothing taxed, the rate of the first
      // bracket; the personal credit 20 counted though unused.
      {"1998 pension exclusion", 1998, {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 30000}},
       {{F::agi, 30000}},
       0,
       {.agi = 0, .taxinc = 0, .credit = 20, .rt = 0.02}},
      // 2010 joint, all wages earned by one spouse: one standard deduction
      // of the return, joint taxable 60000 - 2210 = 57790, T = 280 + 49790 x
      // 5.8% = 3167.82. Spouses: 60000 and 0, each deducting at least 2210:
      // T(57790) = 3167.82 + T(0), the same. The joint tax stands on the tie,
      // and its rate, 5.8% (not the 2% of the second spouse's 0).
      {"2010 joint, one earner", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 60000}, {U::wages, 60000}},
       {{F::agi, 60000}},
       3167.82,
       {.stded = 2210, .taxinc = 57790, .credit = 0, .rt = 0.058}},
      // Two earners of 30000, a standard deduction each as separate filers
      // on a combined return: each 30000 - 2210 = 27790, T = 280 + 19790 x
      // 5.8% = 1427.82; 2855.64 below the joint 3167.82.
      {"2010 joint, two earners", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 30000}, {U::swages, 30000}, {U::wages, 60000}},
       {{F::agi, 60000}},
       2855.64,
       {.stded = 2210, .taxinc = 57790, .rt = 0.058}},
      // 2018: no spouses' alternative; own itemized deductions 1000 + 8000
      // above the 2530 of the return; 5% of 51000 = 2550; personal credit
      // 40 for the aged spouse.
      {"2018 flat rate", 2018,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pwages, 30000}, {U::swages, 30000},
        {U::wages, 60000}, {U::mortgage, 8000}},
       {{F::agi, 60000}, {F::char_, 1000}},
       2510,
       {.stded = 2530, .xitded = 9000, .taxinc = 51000, .credit = 40, .rt = 0.05}},
      // 1999 standard-deduction pass: no itemized deductions. T(50000 - 1500)
      // = 280 + 40500 x 6% = 2710, less 20.
      {"1999 standard pass", 1999, {{U::mstat, 1}, {U::txp, 1}, {U::ided, -2}, {U::sttax, 1000}},
       {{F::agi, 50000}, {F::deducp, 8000}},
       2690,
       {.stded = 1500, .xitded = 0, .taxinc = 48500, .credit = 20}},
      // Itemizing pass: 8000 - 1000; T(43000) = 280 + 35000 x 6% = 2380, less 20.
      {"1999 itemizing pass", 1999, {{U::mstat, 1}, {U::txp, 1}, {U::ided, -1}, {U::sttax, 1000}},
       {{F::agi, 50000}, {F::deducp, 8000}},
       2360,
       {.xitded = 7000, .taxinc = 43000}},
      // 1985: federal tax 3000 off; interest exclusion 0.15s x min(2000 -
      // 500, 450) = 67.50000268220901; income 26932.49999731779. Standard
      // deduction 650 + 0.5 x 400 cash gifts. Child care deduction of the
      // expenses min(2400, 300) for one child under 13 (income plus federal
      // tax below 35000), whatever the federal credit.
      // Taxable 26082.49999731779: 280 + 18082.49999731779 x 6% =
      // 1364.9499998390675, less the personal credits 20 x 2 persons, taken
      // by the energy credit min(2000, 1500); credits 1500 + 40.
      {"1985 federal tax, interest and energy credit", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::dep13, 1}, {U::intrec, 2000},
        {U::othint, 500}, {U::cash, 400}, {U::energy, 2000}, {U::childcare, 300}},
       {{F::agi, 30000}, {F::tax, 3000}, {F::chcr, 90}},
       0,
       {.agi = 26932.49999731779, .stded = 850, .xitded = 300, .taxinc = 26082.49999731779,
        .chcr = 0, .credit = 1540, .rt = 0.06}},
      // Personal credits from 1977: 20 for each person and 40 more for each
      // aged or blind taxpayer. 1980 aged single: 20000 - 2000 = 18000,
      // taxable 18000 - 650 = 17350: 280 + 9350 x 6% = 841, less 20 + 40.
      {"1980 aged single, personal credits", 1980, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 20000}, {F::tax, 2000}},
       781,
       {.taxinc = 17350, .credit = 60}},
      // 1988: the federal tax of 5000 holds a minimum tax of 2000, which is
      // not deducted: income 30000 - 3000 = 27000; taxable 27000 - 650 =
      // 26350: 280 + 18350 x 6% = 1381, less the personal credit 20.
      {"1988 federal tax without the minimum tax", 1988, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 30000}, {F::tax, 5000}, {F::almtax, 2000}, {F::regtax, 3000}},
       1361,
       {.agi = 27000, .stded = 650, .taxinc = 26350, .credit = 20, .rt = 0.06}},
      // 2015 aged single: a family of one (the aged taxpayer counted once),
      // 17000 / 1.23 = 13821.1 above the last threshold 12728: no family
      // credit (counted twice, a family of two, it was 508.42). Tax T(17000
      // - 2440) = 280 + 6560 x 5.8% = 660.48, less personal credits 40 + 10.
      {"2015 family size credit, aged counted once", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 17000}},
       610.48,
       {.taxinc = 14560, .credit = 50, .rt = 0.058}},
      // Not aged: a family of one, 17000 / 1.23 = 13821.1 above the last
      // threshold 12728: no family credit; personal credit 10.
      {"2015 family of one above the table", 2015, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 17000}},
       650.48,
       {.credit = 10}},
      // 2019 single: 13000 / 1.305 = 9961.68582375479 between 9953 (0.9, gap
      // 11) and 10336 (0.8, gap 20): w = 0.022678391004672203, share
      // 0.8977321608995329, gap 11.204105519042049. Tax 5% of 10410 = 520.5;
      // family credit 467.2695897482069; the gap amount comes off too.
      {"2019 family size credit and gap amount", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 13000}},
       42.02630473275106,
       {.taxinc = 10410, .credit = 478.47369526724896, .rt = 0.05}},
      // A dependent filer (no taxpayer counted) has the standard deduction
      // and is a family of one. 2019, income 20000: 5% of 20000 - 2590 =
      // 870.5; 20000 / 1.305 above the table: no family credit.
      {"2019 dependent filer", 2019, {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 20000}},
       870.5,
       {.stded = 2590, .taxinc = 17410, .credit = 0}},
      // Income 8000: 5% of 5410 = 270.5; 8000 / 1.305 = 6130.3 below 9570:
      // the whole tax is the family credit (gap amount 0 there).
      {"2019 dependent filer, family credit", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 8000}},
       0,
       {.stded = 2590, .taxinc = 5410, .credit = 270.5}},
      // 2005-2013: 40 for each person 65 or over or blind. 2010 single of
      // 70, income 40000: T(40000 - 2210) = 280 + 29790 x 5.8% = 2007.82,
      // less 40.
      {"2010 credit of the aged", 2010, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 40000}},
       1967.82,
       {.taxinc = 37790, .credit = 40}},
      // 2004: 20 a person, 40 more for the aged or blind: income 40000,
      // single of 70 with a child: T(40000 - 1870) = 280 + 30130 x 6% =
      // 2087.8, less 20 x (1 + 1 + 2).
      {"2004 personal credits", 2004,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::nold, 1}},
       {{F::agi, 40000}},
       2007.8,
       {.taxinc = 38130, .credit = 80}},
      // Child care credit 0.2s x the federal credit allowed, after the limit
      // of the federal tax, 500 (not the 800 before it; 0.2s =
      // 0.20000000298023224); 2013 has no personal credits.
      {"2013 child care credit", 2013, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 30000}, {F::chcrbc, 800}, {F::chcr, 500}},
       // T(30000 - 2360) = 280 + 19640 x 5.8% = 1419.12; less
       // 100.00000149011612.
       1319.1199985098839,
       {.chcr = 100.00000149011612, .credit = 100.00000149011612}},
      // 2021: 0.2s x the credit by 2020 law, min(10000, 2 x 3000) x 20% (35
      // - 35000 / 2000 below the floor) = 1200, limited to the federal tax
      // before credits 500 (the record's 2021 credit of 5000 is not read):
      // 100.00000149011612. 5% of 50000 - 2690 = 2365.5; a family of
      // three far above the family size table.
      {"2021 child care by 2020 law, limited by the tax", 2021,
       {{U::year, 2021}, {U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::dep13, 2},
        {U::childcare, 10000}, {U::pwages, 50000}, {U::wages, 50000}},
       {{F::agi, 50000}, {F::earny, 50000}, {F::taxbca, 500}, {F::chcr, 5000}},
       2265.4999985098839,
       {.chcr = 100.00000149011612, .credit = 100.00000149011612}},
  };
  testing::run_state_cases(kytax, cases);
}

// ------------------------------------------------------------ whole program

// 2019 single, wages 40000, through the whole program: federal AGI 40000.001
// (the mapping adds 0.001 of dividends). Kentucky: standard deduction 2590,
// taxable 37410.001 at 5% = 1870.50005; no credits (a family of one with
// income far above the family size credit's table).
TEST(KentuckyDriver, SingleWageEarner2019) {
  const auto e = testing::run_text("vorpelid year state mstat pwages page idtl\n"
                                   "1 2019 18 1 40000 40 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1870.50");    // state tax
  EXPECT_EQ(f[31], "40000.00");  // state AGI
  EXPECT_EQ(f[33], "2590.00");   // standard deduction
  EXPECT_EQ(f[35], "37410.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "5.00");      // bracket rate
}

// Personal credits through the whole program (federal AGI with the 0.001 of
// dividends the mapping adds). 2004 joint, wages 50000, two children: one
// standard deduction 1870, taxable 48130.001: T = 280 + 40130.001 x 6% =
// 2687.80 (the higher earner alone, 50000.0005 - 1870, the same to the
// cent); less 20 x 4 persons: 2607.80. 2010 joint, both 70, wages 50000:
// standard deduction 2210, taxable 47790.001: 280 + 39790.001 x 5.8% =
// 2587.82; less 40 x 2 for the aged: 2507.82 (a family of two, far above
// the family size credit's table).
TEST(KentuckyDriver, PersonalCredits2004And2010) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2004 18 2 40 40 2 2 2 2 50000 2\n"
      "2 2010 18 2 70 70 0 0 0 0 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto recs = testing::records(e.out);
  ASSERT_EQ(recs.size(), 2u) << e.out;
  EXPECT_EQ(recs[0][4], "2607.80") << e.out;
  EXPECT_EQ(recs[0][35], "48130.00") << e.out;
  EXPECT_EQ(recs[1][4], "2507.82") << e.out;
  EXPECT_EQ(recs[1][35], "47790.00") << e.out;
}

// 1985 couple, two children, wages 30000 and 20000, through the whole
// program: the tax of the schedule (after the federal tax deducted, the
// lower of the joint and the spouses' taxes) is 1987.31; the personal
// credits 20 x 4 persons bring it to 1907.31.
TEST(KentuckyDriver, PersonalCredits1985) {
  testing::check_state_records("year state mstat page sage depx dep13 dep17 dep18 pwages swages",
                               {{"1985 couple, two children", "1985 18 2 40 40 2 2 2 2 30000 20000",
                                 "1907.31"}});
}

// The federal income tax deducted, the child care rules and the standard
// deduction of a couple, through the whole program (federal AGI with the
// 0.001 of dividends the mapping adds). T(y) as above; 5% from 2018.
TEST(KentuckyDriver, FederalTaxChildCareAndStandardDeduction) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages swages pbusinc childcare",
      {
          // 1983 couple, business income 30000: the whole federal income tax
          // 4540 is deducted (it holds no self-employment tax): 30000.001 -
          // 4540 = 25460.001. Spouses half each, 12730.0005 - 650 =
          // 12080.0005: T = 280 + 4080.0005 x 6% = 524.80 each, below the
          // joint T(24810.001) = 1288.60; less 20 x 2 persons.
          {"1983 self-employed couple", "1983 18 2 40 40 0 0 0 0 0 0 30000 0", "1009.60"},
          // 1985 head of household, two children, wages 20000, care 4000:
          // income 20000.001 - federal tax 1225.76 - 0.001 of dividends =
          // 18774.24; the child care deduction of the expenses, min(3600,
          // 4000) (income with the federal tax 20000, below 35000), above
          // the standard 650: T(15174.24) = 280 + 7174.24 x 6% = 710.45;
          // less 20 x 3 persons.
          {"1985 child care deduction", "1985 18 1 40 0 2 2 2 2 20000 0 0 4000", "650.45"},
          // 2005 head of household, two children, wages 25000, care 5000:
          // T(25000.001 - 1910) = 280 + 15090.001 x 5.8% = 1155.22. Child
          // care 20% of the federal credit allowed: 30% (35 - 10000 / 2000)
          // x 5000 = 1500 limited to the federal tax 10% x (25000 - 7300 - 3
          // x 3200) = 810: 162. No family size credit above 21400.
          {"2005 child care credit", "2005 18 1 40 0 2 2 2 2 25000 0 0 5000", "993.22"},
          // 2021 head of household, two children, wages 50000, care 10000:
          // 5% x (50000.001 - 2690) = 2365.50; 20% of the credit by 2020
          // law: min(10000, 2 x 3000) x 20% (35 - 35000 / 2000 below the
          // floor) = 1200 (federal tax before credits 3460): 240.
          {"2021 child care by 2020 law", "2021 18 1 40 0 2 2 2 2 50000 0 0 10000", "2125.50"},
          // A couple with wages 40000 and 0 has one standard deduction.
          // 2019: 5% x (40000.001 - 2590) = 1870.50.
          {"2019 couple, one earner", "2019 18 2 40 40 0 0 0 0 40000 0 0 0", "1870.50"},
          // 2010: T(40000.001 - 2210) = 280 + 29790.001 x 5.8% = 2007.82
          // (the earner alone the same; the other spouse has nothing).
          {"2010 couple, one earner", "2010 18 2 40 40 0 0 0 0 40000 0 0 0", "2007.82"},
      });
}

}  // namespace
}  // namespace vorpel
