#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"
#include "state/states.h"

namespace vorpel {
namespace {

// A unit as the Iowa routine sees it: the private copies of the records.
struct Unit {
  TaxUnit data;
  FedResult comnew;
};

// A return with filing status mstat, txp taxpayers, depx dependents, federal
// adjusted gross income agi and federal income tax fedtax (no refundable
// credits: the tax after the nonrefundable credits and the final tax alike);
// nothing else.
Unit unit(int mstat, double txp, double depx, double agi, double fedtax = 0) {
  Unit u;
  u.data[U::mstat] = mstat;
  u.data[U::txp] = txp;
  u.data[U::depx] = depx;
  u.data[U::state] = 16;
  u.comnew[F::agi] = agi;
  u.comnew[F::taxaft] = fedtax;
  u.comnew[F::tax] = fedtax;
  return u;
}

struct Result {
  double tax;
  StateBlock calc;
};

Result iowa(Unit u, int law) {
  vorpel::Run run;
  Result r{};
  r.tax = testing::call_state(iatax, run, u.data, u.comnew, law, r.calc);
  EXPECT_EQ(run.err.text(), "");
  EXPECT_EQ(run.out.text(), "");
  return r;
}

// The 2019-2021 table scaled by 1.676 (2021): the full brackets up to 15000
// are 1000 x 0.33% + 1000 x 0.67% + 2000 x 2.25% + 5000 x 4.14% + 6000 x
// 5.63% = 3.3 + 6.7 + 45 + 207 + 337.8 = 599.8, so the tax of y between
// 25140 and 33520 is 1.676 x 599.8 + (y - 25140) x 5.96% = 1005.2648 +
// (y - 25140) x 5.96%, and with 5000 x 5.96% = 298 more, between 33520 and
// 50280, 1.676 x 897.8 + (y - 33520) x 6.25% = 1504.7128 + (y - 33520) x
// 6.25%.

// ---------------------------------------------------------- whole returns

struct ReturnCase {
  const char* name;
  int law;
  std::function<void(Unit&)> setup;
  double taxinc, tax, rt;
  double earncr, credit;
};

TEST(IowaTax, WholeReturns) {
  const std::vector<ReturnCase> cases = {
      // 2021 single, one dependent, 36000 earned, federal tax 1000 after the
      // nonrefundable credits (500 after the federal earned income credit,
      // which does not reduce the deduction): standard deduction 2130 (all of
      // income up to the cap), taxable 36000 - 1000 - 2130 = 32870, tax 1005.2648 + 7730 x 5.96% = 1465.9728; personal
      // credits 40 x 2 = 80. The earned income credit, 15% of the federal
      // 500 = 75, has no Iowa income limit (35535 held only 2009-2012) and
      // is refundable. Minimum tax 6.7% x (32870 - 26000) = 460.29 is below
      // the tax.
      {"2021 single: the credit without an Iowa income limit", 2021,
       [](Unit& u) {
         u.data[U::depx] = 1;
         u.comnew[F::agi] = 36000;
         u.comnew[F::taxaft] = 1000;
         u.comnew[F::tax] = 500;
         u.comnew[F::earny] = 36000;
         u.comnew[F::earncr] = 500;
       },
       32870, 1465.9728 - 80 - 75, 0.0596, 75, 155},
      // At 30000 without federal tax: 27870, 1005.2648 + 2730 x 5.96% =
      // 1167.9728, less 80; the credit 75 is kept and refundable.
      {"2021 single with the credit", 2021,
       [](Unit& u) {
         u.data[U::depx] = 1;
         u.comnew[F::agi] = 30000;
         u.comnew[F::earny] = 30000;
         u.comnew[F::earncr] = 500;
       },
       27870, 1167.9728 - 80 - 75, 0.0596, 75, 155},
      // 2010 aged couple, 40000: 40000 - 4460 = 35540 on the 1998 table
      // scaled by 1.428: 5.1408 + 10.2816 + 69.4008 + 321.3 + 524.3616 +
      // 462.672 + 6980 x 6.8% = 1867.7968. Split: 20000 each, less 1810:
      // 18190 each, 406.1232 + 5338 x 6.12% = 732.8088, twice 1465.6176.
      // Alternate tax 8.98% of 40000 - 32000 is lower; credits 20 x 2 + 40
      // x 2 = 120. The rate is that of the spouses' equal shares, 6.12%.
      {"2010 aged couple alternate tax", 2010,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::nold] = 2;
         u.comnew[F::agi] = 40000;
       },
       35540, S(0.0898f) * 8000 - 120, 0.0612, 0, 120},
      // 2021 couple, one earner of 50000: the second spouse has no income, so
      // everything goes to the first; taxable 50000 - 5240 = 44760, tax
      // 1504.7128 + 11240 x 6.25% = 2207.2128 either way; credits 80. The
      // joint tax stands on the tie, and its rate, 6.25% (not the first
      // bracket's of the second spouse's 0).
      {"2021 one-earner couple", 2021,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::pwages] = 50000;
         u.data[U::wages] = 50000;
         u.comnew[F::agi] = 50000;
       },
       44760, 2207.2128 - 80, 0.0625, 0, 80},
      // 2021 couple, 40000 each: joint 80000 - 5240 = 74760, 1.676 x
      // 1522.8 + 24480 x 7.44% = 4373.5248; each spouse 40000 - 2130 =
      // 37870, 1504.7128 + 4350 x 6.25% = 1776.5878, together 3553.1756.
      {"2021 two-earner couple", 2021,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::pwages] = 40000;
         u.data[U::swages] = 40000;
         u.data[U::wages] = 80000;
         u.comnew[F::agi] = 80000;
       },
       74760, 3553.1756 - 80, 0.0625, 0, 80},
      // 1985 single, 20000, federal tax 2000: standard 15% of 20000 capped
      // at 1200; 20000 - 2000 - 1200 = 16800 on the old table scaled by
      // 1.023: the full brackets to 15000 are 5 + 12.5 + 27.5 + 35 + 150 +
      // 120 + 420 = 770, so 787.71 + (16800 - 15345) x 8% = 904.11. Credit
      // (15 + 5) x 1 = 20; child care 10% of 2000 expenses.
      {"1985 single", 1985,
       [](Unit& u) {
         u.comnew[F::agi] = 20000;
         u.comnew[F::tax] = 2000;
         u.data[U::childcare] = 2000;
       },
       16800, 904.11 - 20 - S(0.1f) * 2000, 0.08, 0, S(0.1f) * 2000 + 20},
      // 1986 couple 30000 + 10000 with self-employment tax 2000 (neither
      // deducted nor added back) and federal tax 3500 after the earned
      // income credit 500: the deduction is the 4000 before the credit.
      // Income 40000, standard 3000, taxable 40000 - 4000 - 3000 = 33000:
      // 1.023 x 2120 + 2310 x 11% = 2422.86. Split: 30000 and 10000, each
      // less 1200 and its share of the federal tax: 30000 - 1200 - 3000 =
      // 25800, 1.023 x 1620 + 225 x 10% = 1679.76, and 10000 - 1200 - 1000
      // = 7800, 1.023 x 230 + 639 x 6% = 273.63; credits 20 x 2. The rate is
      // the larger share's, 10%.
      {"1986 couple split by shares", 1986,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::pwages] = 30000;
         u.data[U::swages] = 10000;
         u.data[U::wages] = 40000;
         u.comnew[F::agi] = 40000;
         u.comnew[F::setax] = 2000;
         u.comnew[F::tax] = 3500;
         u.comnew[F::earncr] = 500;
       },
       33000, 1679.76 + 273.63 - 40, 0.1, 0, 40},
      // 2008 aged couple, 40000: the alternate tax's floor is 24000. Split:
      // 20000 - 1750 = 18250 each, scaled by 1.379: 392.1876 + 5839 x
      // 6.12% = 749.5344, twice 1499.0688; the alternate tax 8.98% x 16000
      // is lower; credits 120.
      {"2008 aged couple alternate tax", 2008,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::nold] = 2;
         u.comnew[F::agi] = 40000;
       },
       35690, S(0.0898f) * 16000 - 120, 0.0612, 0, 120},
      // 2015 aged couple, 40000 with benefits 2000 not taxed federally: the
      // alternate tax counts min(1000, (40000 + 1000 - 32000) / 2) = 1000 of
      // them: 8.98% x 9000, below the spouses' 2 x (20000 - 1950 = 18050):
      // 2 x (1.539 x 284.4 + 4199 x 6.12%) = 1389.3408; credits 120.
      {"2015 aged couple alternate tax with benefits", 2015,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::nold] = 2;
         u.data[U::gssi] = 2000;
         u.comnew[F::agi] = 40000;
       },
       35190, S(0.0898f) * 9000 - 120, 0.0612, 0, 120},
      // 2021 couple 60000 + 20000 itemizing 8520: the second spouse's share
      // 8520 x 20000 / 80000 = 2130 equals the standard deduction, so both
      // take the standard deduction: 57870 and 17870. 2552.2128 + 7590 x
      // 7.44% = 3116.9088 and 1.676 x 262 + 2786 x 5.63% = 595.9638, below
      // the joint 2552.2128 + 21200 x 7.44% = 4129.4928. The rate is the
      // larger share's, 7.44%.
      {"2021 couple at the tie of the deductions", 2021,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::pwages] = 60000;
         u.data[U::swages] = 20000;
         u.data[U::wages] = 80000;
         u.comnew[F::agi] = 80000;
         u.comnew[F::deducp] = 8520;
       },
       71480, 3116.9088 + 595.9638 - 80, 0.0744, 0, 80},
      // 2021 couple 40000 + 40000 with 10000 of other federal income and
      // self-employment tax 2000, half of it deducted federally: Iowa income
      // is the federal 90000, nothing of the tax added back. Each spouse
      // 40000 + 0.5 x 10000 = 45000, less 2130: 42870, 1504.7128 + 9350 x
      // 6.25% = 2089.0878, together 4178.1756. Joint 90000 - 5240 = 84760:
      // 1.676 x 2638.8 + 9340 x 8.53% = 5219.3308. Alternate tax 8.53% x
      // 76500 and minimum tax 6.7% x (84760 - 35000) = 3333.92 do not bite;
      // credits 80.
      {"2021 couple: no self-employment tax added back", 2021,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::pwages] = 40000;
         u.data[U::swages] = 40000;
         u.data[U::wages] = 80000;
         u.comnew[F::agi] = 90000;
         u.comnew[F::setax] = 2000;
       },
       84760, 4178.1756 - 80, 0.0625, 0, 80},
      // 1995 head of household, one dependent, 30000, federal tax 2500:
      // 30000 - 2500 - 3350 = 24150 on the 1987 table scaled by 1.068: full
      // brackets to 20000 4 + 8 + 54 + 250 + 408 + 360 = 1084, 1157.712 +
      // 2790 x 7.55% = 1368.357. Credits 20 + 40 + 20 for the head.
      {"1995 head of household", 1995,
       [](Unit& u) {
         u.data[U::mstat] = 4;
         u.data[U::depx] = 1;
         u.comnew[F::agi] = 30000;
         u.comnew[F::taxaft] = 2500;
       },
       24150, 1368.357 - 80, 0.0755, 0, 80},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, 1, 0, 0);
    c.setup(u);
    const Result r = iowa(u, c.law);
    EXPECT_NEAR(r.calc.taxinc, c.taxinc, 1e-9) << c.name;
    EXPECT_NEAR(r.tax, c.tax, 1e-9) << c.name;
    EXPECT_NEAR(r.calc.rt, c.rt, 1e-15) << c.name;
    EXPECT_NEAR(r.calc.earncr, c.earncr, 1e-9) << c.name;
    EXPECT_NEAR(r.calc.credit, c.credit, 1e-9) << c.name;
    EXPECT_EQ(r.calc.exemp, 0) << c.name;
  }
}

// ------------------------------------------------- one member of the block

struct MemberCase {
  const char* name;
  int law;
  std::function<void(Unit&)> setup;
  double StateBlock::*member;
  double expected;
};

void check_members(const std::vector<MemberCase>& cases) {
  for (const auto& c : cases) {
    Unit u = unit(1, 1, 0, 0);
    c.setup(u);
    const Result r = iowa(u, c.law);
    EXPECT_NEAR(r.calc.*c.member, c.expected, 1e-9) << c.name;
  }
}

// Single with federal adjusted gross income agi.
std::function<void(Unit&)> single(double agi, std::function<void(Unit&)> more = {}) {
  return [=](Unit& u) {
    u.comnew[F::agi] = agi;
    if (more) more(u);
  };
}

// Benefits of 20000 of which 7500 are federally taxable, beside 30000 of
// other income.
void benefits(Unit& u) {
  u.data[U::gssi] = 20000;
  u.comnew[F::ssagi] = 7500;
  u.comnew[F::agi] = 37500;
}

TEST(IowaTax, NetIncome) {
  const std::vector<MemberCase> cases = {
      // ssb = min(10000, 0.5 x (10000 + 30000 - 25000)) = 7500; 2010 leaves
      // out 55%: 3375.
      {"2010 benefits", 2010, benefits, &StateBlock::agi, 30000 + 3375},
      // 2013 leaves out 89%: 7500 - 6675 = 825.
      {"2013 benefits", 2013, benefits, &StateBlock::agi, 30000 + 7500 - 0.89 * 7500},
      {"2005 benefits", 2005, benefits, &StateBlock::agi, 37500},
      {"2014 no benefits", 2014, benefits, &StateBlock::agi, 30000},
      // Joint base 32000: 0.5 x (10000 + 30000 - 32000) = 4000, 45% kept.
      {"2010 joint benefits", 2010,
       [](Unit& u) {
         benefits(u);
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
       },
       &StateBlock::agi, 30000 + 1800},
      // Separate base 0: all 10000, 45% kept.
      {"2010 separate benefits", 2010,
       [](Unit& u) {
         benefits(u);
         u.data[U::mstat] = 6;
       },
       &StateBlock::agi, 30000 + 4500},
      // Federal income holds the deduction of half the self-employment tax;
      // nothing of the tax comes back.
      {"self-employment tax", 2015,
       single(40000, [](Unit& u) { u.comnew[F::setax] = 3000; }), &StateBlock::agi, 40000},
      {"2020 gifts of non-itemizers", 2020, single(40000, [](Unit& u) { u.data[U::cash] = 500; }),
       &StateBlock::agi, 40300},
      {"2020 gifts of itemizers", 2020,
       single(40000,
              [](Unit& u) {
                u.data[U::cash] = 500;
                u.comnew[F::cded] = 1;
              }),
       &StateBlock::agi, 40000},
      // Aged couple: min(6000 x 2, 15000).
      {"2021 pension exclusion", 2021,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::nold] = 1;
         u.data[U::agemax] = 66;
         u.data[U::agemin] = 60;
         u.data[U::pensions] = 15000;
         u.comnew[F::agi] = 40000;
       },
       &StateBlock::agi, 28000},
      // The exclusion starts at 55, also for a couple where only the
      // younger spouse is not yet 55: min(6000 x 2, 15000).
      {"2021 pension exclusion, couple 55 and 50", 2021,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::agemax] = 55;
         u.data[U::agemin] = 50;
         u.data[U::pensions] = 15000;
         u.comnew[F::agi] = 40000;
       },
       &StateBlock::agi, 28000},
      {"2021 pension exclusion at 55", 2021,
       single(40000,
              [](Unit& u) {
                u.data[U::agemax] = 55;
                u.data[U::pensions] = 15000;
              }),
       &StateBlock::agi, 34000},
      {"2021 no pension exclusion at 54", 2021,
       single(40000,
              [](Unit& u) {
                u.data[U::agemax] = 54.9;
                u.data[U::pensions] = 15000;
              }),
       &StateBlock::agi, 40000},
      {"1994 no pension exclusion", 1994,
       single(40000,
              [](Unit& u) {
                u.data[U::nold] = 1;
                u.data[U::agemax] = 70;
                u.data[U::pensions] = 15000;
              }),
       &StateBlock::agi, 40000},
      // 2009: what the federal return excluded comes back, up to 2400 of
      // each recipient's: a couple of whom only one received 15000 had
      // 2400 excluded (12600 taxed), not 4800.
      {"2009 unemployment of one spouse", 2009,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::ui] = 15000;
         u.comnew[F::untax] = 12600;
         u.comnew[F::agi] = 40000;
       },
       &StateBlock::agi, 42400},
      {"1983 two-earner deduction", 1983,
       single(40000, [](Unit& u) { u.comnew[F::twoded] = 1000; }), &StateBlock::agi, 41000},
      // 1981: dividends and interest excluded federally (200) come back,
      // less the 100 per taxpayer Iowa excludes.
      {"1981 dividends", 1981,
       single(40000,
              [](Unit& u) {
                u.data[U::dividends] = 150;
                u.data[U::intrec] = 50;
              }),
       &StateBlock::agi, 40100},
  };
  check_members(cases);
}

TEST(IowaTax, Deductions) {
  const std::vector<MemberCase> cases = {
      {"1977 10% of income", 1977, single(5000), &StateBlock::stded, 500},
      {"1977 cap", 1977, single(20000), &StateBlock::stded, 1000},
      {"1979 joint cap", 1979,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.comnew[F::agi] = 30000;
       },
       &StateBlock::stded, 3000},
      {"negative income", 1990, single(-5000), &StateBlock::stded, 0},
      {"all of small income", 1990, single(1000), &StateBlock::stded, 1000},
      // 1985: a quarter of 400 gifts, at most 75.
      {"1985 gifts", 1985, single(20000, [](Unit& u) { u.data[U::cash] = 400; }),
       &StateBlock::stded, 1275},
      {"less the state tax", 2005,
       single(50000,
              [](Unit& u) {
                u.comnew[F::deducp] = 10000;
                u.data[U::sttax] = 3000;
              }),
       &StateBlock::xitded, 7000},
      // Above the threshold 145950 for an itemizer: the limited 18000 less
      // 8000 x 18000 / 20000.
      {"federal limitation share", 2005,
       single(200000,
              [](Unit& u) {
                u.comnew[F::deducp] = 20000;
                u.comnew[F::deduc] = 18000;
                u.comnew[F::cded] = 1;
                u.data[U::sttax] = 8000;
              }),
       &StateBlock::xitded, 10800},
      {"no share for a non-itemizer", 2005,
       single(200000,
              [](Unit& u) {
                u.comnew[F::deducp] = 20000;
                u.comnew[F::deduc] = 18000;
                u.data[U::sttax] = 8000;
              }),
       &StateBlock::xitded, 12000},
      // 2018 from the record: property tax 5000, gifts 3000, mortgage 10000,
      // miscellaneous above 2% of 100000, interest 2000 personal and 1000
      // business, medical above 10%; no limitation below 266750; the state
      // tax and the federal figure play no part.
      {"2018 own itemized deductions", 2018,
       single(100000,
              [](Unit& u) {
                u.data[U::proptax] = 5000;
                u.data[U::cash] = 3000;
                u.data[U::mortgage] = 10000;
                u.data[U::miscded] = 3000;
                u.data[U::othint] = 3000;
                u.data[U::medexp] = 15000;
                u.data[U::sttax] = 4000;
                u.comnew[F::deducp] = 99999;
              }),
       &StateBlock::xitded,
       5000 + 3000 + 0 + 10000 + (3000 - S(0.02f) * 100000) + 1000 + 2000 + 0 + 0 - 0 +
           (15000 - S(0.1f) * 100000)},
      // 2019, 400000: limitation the lower of 3% of 150000 and 80% of 15000.
      {"2019 limitation", 2019,
       single(400000,
              [](Unit& u) {
                u.data[U::proptax] = 5000;
                u.data[U::mortgage] = 10000;
              }),
       &StateBlock::xitded, 15000 - S(0.03f) * 150000},
      // Gifts above half of income: cash at half of 10000, no other gifts.
      {"2018 gifts limit", 2018,
       single(10000,
              [](Unit& u) {
                u.data[U::cash] = 8000;
                u.data[U::noncash] = 1000;
              }),
       &StateBlock::xitded, 5000},
      {"2020 the federal figure", 2020,
       single(50000,
              [](Unit& u) {
                u.comnew[F::deducp] = 10000;
                u.data[U::sttax] = 3000;
              }),
       &StateBlock::xitded, 10000},
      {"standard pass", 2005,
       single(50000,
              [](Unit& u) {
                u.comnew[F::deducp] = 10000;
                u.data[U::ided] = -2;
              }),
       &StateBlock::xitded, 0},
      // 2021: taxable 50000 - 4000 federal tax - half of the 1000 business
      // income deduction - 2130 (the self-employment tax plays no part).
      {"2021 taxable income", 2021,
       single(50000,
              [](Unit& u) {
                u.comnew[F::setax] = 2000;
                u.comnew[F::taxaft] = 4000;
                u.comnew[F::tax] = 4000;
                u.comnew[F::dedbus] = 1000;
              }),
       &StateBlock::taxinc, 43370},
      // 2019: a quarter of the business income deduction, cap 2080.
      {"2019 taxable income", 2019,
       single(50000,
              [](Unit& u) {
                u.comnew[F::setax] = 2000;
                u.comnew[F::taxaft] = 4000;
                u.comnew[F::tax] = 4000;
                u.comnew[F::dedbus] = 1000;
              }),
       &StateBlock::taxinc, 43670},
      // Refundable credits that take the federal tax below 0 do not reduce
      // the deduction: 20000 - 800 - 2130.
      {"federal tax before refundable credits", 2021,
       single(20000,
              [](Unit& u) {
                u.comnew[F::taxaft] = 800;
                u.comnew[F::tax] = -500;
              }),
       &StateBlock::taxinc, 17070},
  };
  check_members(cases);
}

TEST(IowaTax, MinimumTax) {
  // 2005 single, 150000, federal tax 30000, itemizing a property tax of
  // 20000: 150000 - 30000 - 20000 = 100000 on the 1998 table scaled by
  // 1.269: full brackets to 45000 2843.6, so 3608.5284 + 42895 x 8.98% =
  // 7460.4994, less 40. Minimum tax on 100000 + 20000 property tax + 30000
  // preferences = 150000, exemption 26000 - 0.25 x (150000 - 112500) =
  // 16625: 6.7% x 133375 = 8936.125 in all.
  Unit u = unit(1, 1, 0, 150000, 30000);
  u.data[U::proptax] = 20000;
  u.data[U::taxpref] = 30000;
  u.comnew[F::deducp] = 20000;
  Result r = iowa(u, 2005);
  EXPECT_NEAR(r.tax, 0.067 * (150000 - 16625), 1e-9);
  // Taking the standard deduction the property tax is not added back:
  // 150000 - 30000 - 1610 = 118390, 3608.5284 + 61285 x 8.98% = 9111.9214,
  // less 40; the minimum tax on 118390 + 30000 = 148390, 6.7% x (148390 -
  // (26000 - 0.25 x 35890)) = 8801.2875, is lower. (With the property tax
  // added back it was 10476.2875.)
  u.comnew[F::deducp] = 0;
  r = iowa(u, 2005);
  EXPECT_NEAR(r.tax, 9111.9214 - 40, 1e-9);

  // 2021 separate filer itemizing the federal deductions: mortgage 18000
  // and the taxes within the cap of 5000. Property tax 8000: taxable 72000 -
  // 5128.50 - 23000 = 43871.50, 1504.7128 + 10351.50 x 6.25% = 2151.68155,
  // less 40. The minimum tax adds back the 5000 of property tax deducted
  // (not 8000) and preferences 3000: 51871.50, exemption 17500: 6.7% x
  // 34371.50 = 2302.8905 in all. Property tax 4000, all deducted: taxable
  // 44871.50, 2214.18155 less 40, the minimum tax on 44871.50 + 4000 + 3000
  // the same 2302.8905.
  for (const auto& [proptax, deducp] : {std::pair{8000.0, 23000.0}, std::pair{4000.0, 22000.0}}) {
    u = unit(6, 1, 0, 72000, 5128.50);
    u.data[U::proptax] = proptax;
    u.data[U::mortgage] = 18000;
    u.data[U::taxpref] = 3000;
    u.comnew[F::deducp] = deducp;
    u.comnew[F::cded] = 1;
    r = iowa(u, 2021);
    EXPECT_NEAR(r.tax, 0.067 * 34371.5, 1e-9) << proptax;
  }

  // Deductions beyond income: 2005 single, 30000, itemizing a property tax
  // of 100000. Taxable income is 0 (30000 - 100000 floored), the tax 0 after
  // the credit. The minimum tax starts from 30000 - 100000 = -70000 and adds
  // back the 100000: 30000, exemption 26000: 6.7% x 4000 = 268. (From
  // taxable income 0 it was 100000: 6.7% x 74000 = 4958.)
  u = unit(1, 1, 0, 30000);
  u.data[U::proptax] = 100000;
  u.comnew[F::deducp] = 100000;
  r = iowa(u, 2005);
  EXPECT_EQ(r.calc.taxinc, 0);
  EXPECT_NEAR(r.tax, 0.067 * 4000, 1e-9);

  // Aged single at 24000: taxable 22390, 826.8804 + 3355 x 6.48% =
  // 1044.2844, credits 20 + 40; the minimum tax is cleared at 24000.
  u = unit(1, 1, 0, 24000);
  u.data[U::nold] = 1;
  u.data[U::taxpref] = 100000;
  r = iowa(u, 2005);
  EXPECT_NEAR(r.tax, 1044.2844 - 60, 1e-9);
  // One dollar more: 122391 less 26000 - 0.25 x 9891 = 23527.25.
  u.comnew[F::agi] = 24001;
  r = iowa(u, 2005);
  EXPECT_NEAR(r.tax, 0.067 * (122391 - 23527.25), 1e-9);

  // 1983: 70% of the federal minimum tax, added after the credits. Head of
  // household, one dependent, 6000: standard 15% = 900, taxable 5100 on
  // the old table scaled by 1.023: 1.023 x 80 + (5100 - 4092) x 5% =
  // 132.24; credits (15 + 5) + 15 + (15 + 5) = 55.
  u = unit(4, 1, 1, 6000);
  u.comnew[F::almtax] = 1000;
  r = iowa(u, 1983);
  EXPECT_NEAR(r.tax, 132.24 - 55 + S(0.7f) * 1000, 1e-9);
  // At the floor 5000 no minimum tax: 5000 - 750 = 4250, 81.84 + 158 x 5%
  // = 89.74, less 55.
  u.comnew[F::agi] = 5000;
  r = iowa(u, 1983);
  EXPECT_NEAR(r.tax, 89.74 - 55, 1e-9);
}

TEST(IowaTax, ChildCareCredit) {
  const std::vector<MemberCase> cases = {
      {"1981 5% of the federal credit", 1981,
       single(20000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }), &StateBlock::chcr,
       S(0.05f) * 500},
      {"1987 45%", 1987, single(20000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, S(0.45f) * 500},
      // 1991 on federal income 48000 (Iowa income 53000 with the
      // self-employment tax): the class 45000 to under 50000, 20%.
      {"1991 on federal income", 1991,
       single(48000,
              [](Unit& u) {
                u.comnew[F::chcrbc] = 500;
                u.comnew[F::setax] = 10000;
              }),
       &StateBlock::chcr, 0.2 * 500},
      {"1991 last class", 1991, single(60000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0.1 * 500},
      // The shares are the law's steps: 15000 is in the class 10000 to
      // under 20000, 65%; 9999 in the first, 75%.
      {"1999 at 15000", 1999, single(15000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0.65 * 500},
      {"1999 at 9999", 1999, single(9999, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0.75 * 500},
      {"1999 at 40000", 1999, single(40000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0},
      // 42500: the class 40000 to under 45000, 30%; at 45000 the last class.
      {"2010 at 42500", 2010, single(42500, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0.3 * 500},
      {"2010 at 45000", 2010, single(45000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0},
      // 2021: the 30% class reaches up to 89999.
      {"2021 at 89999", 2021, single(89999, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0.3 * 500},
      {"2021 at 90000", 2021, single(90000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0},
      {"negative income", 2010, single(-5000, [](Unit& u) { u.comnew[F::chcrbc] = 500; }),
       &StateBlock::chcr, 0.75 * 500},
  };
  check_members(cases);
}

TEST(IowaTax, EarnedIncomeCredit) {
  // Earned income and federal income e, federal credit crd.
  const auto earner = [](int mstat, double depx, double e, double crd) {
    return [=](Unit& u) {
      u.data[U::mstat] = mstat;
      u.data[U::txp] = mstat == 2 ? 2 : 1;
      u.data[U::depx] = depx;
      u.comnew[F::agi] = e;
      u.comnew[F::earny] = e;
      u.comnew[F::earncr] = crd;
    };
  };
  const std::vector<MemberCase> cases = {
      // 2009 couples: the lower of 7% of the federal credit and 7% of the
      // credit on Iowa's own phase-out. The federal credits below are those
      // of the couple's federal phase-out from 12470 (none) or 21420.
      // Without children, 13000: 0.07 x (457 - 0.0765 x 2410), below 7% of
      // 457 - 0.0765 x 530 = 416.455.
      {"2009 couple own phase-out", 2009, earner(2, 0, 13000, 416.455), &StateBlock::earncr,
       S(0.07f) * (457 - S(0.0765f) * 2410)},
      // 14000: the recomputed credit is lost to the 13460 limit.
      {"2009 couple above the limit", 2009, earner(2, 0, 14000, 100), &StateBlock::earncr, 0},
      // One child, 25000: 3043 - 0.1598 x (25000 - 19540), below the
      // federal 3043 - 0.1598 x 3580 = 2470.916.
      {"2009 couple one child", 2009, earner(2, 1, 25000, 2470.916), &StateBlock::earncr,
       S(0.07f) * (3043 - S(0.1598f) * 5460)},
      // Three children, 30000: 5028 - 0.2106 x (30000 - 16420), below the
      // federal 5657 - 0.2106 x 8580 = 3850.052.
      {"2009 couple three children", 2009, earner(2, 3, 30000, 3850.052), &StateBlock::earncr,
       S(0.07f) * (5028 - S(0.2106f) * 13580)},
      // Phase-in: two children, 1000 earned, federal 40% x 1000 = 400: 7% of
      // it as for any filer (not 7% of the full 5028, 351.96).
      {"2009 couple phase-in", 2009, earner(2, 2, 1000, 400), &StateBlock::earncr, 0.07 * 400},
      {"2009 single keeps 7%", 2009, earner(1, 1, 20000, 1000), &StateBlock::earncr, 0.07 * 1000},
      // 2010 couples: one child up to 38665.
      {"2010 couple", 2010, earner(2, 1, 37000, 1000), &StateBlock::earncr, 0.07 * 1000},
      {"2010 head of household", 2010, earner(4, 1, 37000, 1000), &StateBlock::earncr, 0},
      {"2010 couple two children", 2010, earner(2, 2, 43493, 1000), &StateBlock::earncr,
       0.07 * 1000},
      {"2010 couple above", 2010, earner(2, 2, 43494, 1000), &StateBlock::earncr, 0},
      // The fixed limits 2009-2012 only: 2012 two children up to 40363.
      {"2012 two children at the limit", 2012, earner(4, 2, 40363, 1000), &StateBlock::earncr,
       0.07 * 1000},
      {"2012 two children above", 2012, earner(4, 2, 40364, 1000), &StateBlock::earncr, 0},
      // Before and after, the share of the federal credit whoever has it:
      // 2021 15%, 2013 14%, 2008 and 2005 (a couple with a child above 35535,
      // a childless couple above 13460) 7% and 6.5%.
      {"2021 two children", 2021, earner(4, 2, 40364, 1000), &StateBlock::earncr, 0.15 * 1000},
      {"2021 no child", 2021, earner(1, 0, 13461, 100), &StateBlock::earncr, 0.15 * 100},
      {"2013 couple two children", 2013, earner(2, 2, 45000, 1000), &StateBlock::earncr,
       0.14 * 1000},
      {"2008 couple one child", 2008, earner(2, 1, 36000, 300), &StateBlock::earncr, 0.07 * 300},
      {"2005 couple no child", 2005, earner(2, 0, 13600, 40), &StateBlock::earncr, 0.065 * 40},
      // 1991: only below federal income 21250.
      {"1991 below", 1991, earner(4, 1, 21249, 1000), &StateBlock::earncr, 0.06 * 1000},
      {"1991 at the limit", 1991, earner(4, 1, 21250, 1000), &StateBlock::earncr, 0},
      {"1989 none", 1989, earner(4, 1, 10000, 900), &StateBlock::earncr, 0},
  };
  check_members(cases);
}

TEST(IowaTax, CreditsAgainstTheTax) {
  // 1999 head of household, 15000: standard 3590, taxable 11410 on the 1998
  // table scaled by 1.148: 326.4912 + 1078 x 6.12% = 392.4648; the
  // alternate tax 8.98% x (15000 - 13500) is lower; less 40 + 40 + 40. The
  // child care credit 0.65 x 1000 (the class 10000 to under 20000) may make
  // the tax negative.
  Unit u = unit(4, 1, 1, 15000);
  u.comnew[F::chcrbc] = 1000;
  Result r = iowa(u, 1999);
  EXPECT_NEAR(r.tax, S(0.0898f) * 1500 - 120 - 650, 1e-9);
  EXPECT_NEAR(r.calc.credit, 650 + 120, 1e-9);

  // The same as a single filer: taxable 15000 - 1460 = 13540, 326.4912 +
  // 3208 x 6.12% = 522.8208, less 80 and 700; the single filer's cap takes
  // the negative tax away.
  u.data[U::mstat] = 1;
  r = iowa(u, 1999);
  EXPECT_EQ(r.tax, 0);

  // 2007 single, 12000: 0.65 x 1000 child care (the class 10000 to under
  // 20000). Taxable 10300 on the 1998 table scaled by 1.343: 79.7742 + 4928
  // x 4.5% = 301.5342, less 40; refundable after the cap.
  u = unit(1, 1, 0, 12000);
  u.comnew[F::chcrbc] = 1000;
  r = iowa(u, 2007);
  EXPECT_NEAR(r.tax, 301.5342 - 40 - 650, 1e-9);

  // 2007 single, 8000, below the floor 9000: taxable 8000 - 1700 = 6300,
  // 79.7742 + 928 x 4.5% = 121.5342, less 40; the cap takes it to 0, and the
  // child care credit 0.75 x 1000 makes it negative. A negative tax is not
  // cleared at the floor.
  u = unit(1, 1, 0, 8000);
  u.comnew[F::chcrbc] = 1000;
  r = iowa(u, 2007);
  EXPECT_NEAR(r.tax, -750, 1e-9);
  EXPECT_NEAR(r.calc.credit, 750 + 40, 1e-9);

  // 1995 single, 9100: taxable 7740, 70.488 + 3468 x 5% = 243.888, less 20;
  // capped at 9100 - 9000.
  u = unit(1, 1, 0, 9100);
  r = iowa(u, 1995);
  EXPECT_NEAR(r.tax, 100, 1e-9);

  // 1995 couple, 15501: the alternate tax 9.98% x 2001 is the lowest (the
  // spouses' 7750.5 - 1360 = 6390.5 each: 2 x (70.488 + 2118.5 x 5%) =
  // 352.826), less 40.
  u = unit(2, 2, 0, 15501);
  r = iowa(u, 1995);
  EXPECT_NEAR(r.tax, S(0.0998f) * 2001 - 40, 1e-9);

  // 2009 couple, unemployment 15000 each, 2 x 2400 excluded federally and
  // added back. Federal income 13501, Iowa income 18301: the spouses'
  // 9150.5 - 1780 = 7370.5 each, 1.407 x 59.4 + 1742.5 x 4.5% =
  // 161.9883, below the alternate tax 8.98% x 4801 and the joint tax;
  // less 80.
  u = unit(2, 2, 0, 13501);
  u.data[U::ui] = 30000;
  u.data[U::sui] = 15000;
  u.comnew[F::untax] = 25200;
  r = iowa(u, 2009);
  EXPECT_NEAR(r.tax, 2 * (1.407 * 59.4 + 1742.5 * 0.045) - 80, 1e-9);
  // At federal income 13500 the positive tax is cleared, whatever the Iowa
  // income.
  u.comnew[F::agi] = 13500;
  r = iowa(u, 2009);
  EXPECT_EQ(r.tax, 0);

  // 2015 single 70 with interest 20000 and benefits 28000, none federally
  // taxable: the floor of the aged counts the benefits the federal first
  // tier would tax, min(14000, (20000 + 14000 - 25000) / 2) = 4500, so the
  // tax is at most 20000 + 4500 - 24000 = 500. The tax before: 20000 - 1950
  // = 18050, 1.539 x 334.8 + 4199 x 6.12% = 772.236, less 40 + 20.
  u = unit(1, 1, 0, 20000);
  u.data[U::nold] = 1;
  u.data[U::gssi] = 28000;
  r = iowa(u, 2015);
  EXPECT_NEAR(r.tax, 500, 1e-9);
  // With benefits 26000 the 4000 they count keeps it at the floor: 0.
  u.data[U::gssi] = 26000;
  r = iowa(u, 2015);
  EXPECT_EQ(r.tax, 0);

  // 1989: child care (45%) and earned income credits nonrefundable. Head
  // of household, 12000: 12000 - 3030 = 8970, scaled by 1.016: 67.056 +
  // (8970 - 4064) x 5% = 312.356, less 55; 450 takes it to 0, not below.
  u = unit(4, 1, 1, 12000);
  u.comnew[F::chcrbc] = 1000;
  r = iowa(u, 1989);
  EXPECT_EQ(r.tax, 0);
}

// A 2019 single wage earner of 50000 through the whole program. Federal:
// standard deduction 12200, taxable 37800, tax 970 + 28100 x 12% = 4342;
// the standard-deduction run stands. Iowa: 50000 - 4342 - 2080 = 43578 on
// the 2019 table scaled by 1.638: full brackets to 20000 897.8, 1.638 x
// 897.8 = 1470.5964, + (43578 - 32760) x 6.25% = 676.125 -> 2146.7214, less
// the personal credit 40: 2106.72.
TEST(IowaTax, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages idtl\n"
      "1 2019 16 1 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[3], "4342.00") << rec;
  EXPECT_EQ(f[4], "2106.72") << rec;
}

// 2019 single, pensions 20000, interest 5000: federal AGI 25000.001,
// federal tax 1342, standard deduction 2080. At 54 taxable 21578.001, at 55
// the pension exclusion of 6000 leaves 15578.001; both lie in the 5.63%
// bracket (9000 to 15000 scaled by 1.638: 14742 to 24570). The brackets
// below it: 1.638 x (3.3 + 6.7 + 45 + 207) = 429.156; credit 40.
// At 54: 429.156 + 6836.001 x 5.63% - 40 = 774.022; at 55: 429.156 +
// 836.001 x 5.63% - 40 = 436.222, 6000 x 5.63% = 337.80 less.
TEST(IowaTax, PensionExclusionFrom55ThroughTheProgram) {
  struct Case {
    const char* age;
    const char* tax;
  };
  for (const Case c : {Case{"54", "774.02"}, Case{"55", "436.22"}}) {
    const auto e = testing::run_text(
        std::string("vorpelid year state mstat page pensions intrec idtl\n1 2019 16 1 ") + c.age +
        " 20000 5000 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 5u) << e.out;
    EXPECT_EQ(f[4], c.tax) << "age " << c.age;
  }
}

// ------------------------------------------------ through the whole program
//
// The 2019-2021 table: the full brackets to 9000 are 3.3 + 6.7 + 45 + 207 =
// 262, to 15000 599.8, to 20000 897.8, to 30000 1522.8, to 45000 2638.8.
// The 1998-2018 table: to 4000 59.4, to 9000 284.4, to 15000 651.6, to 20000
// 975.6, to 30000 1655.6, to 45000 2843.6. The 1987-1997 table: to 15000
// 724, to 45000 3159. Each is scaled by the year's factor.

// The federal income tax deducted is the tax after the nonrefundable credits,
// before every refundable credit and rebate.
TEST(IowaTax, FederalTaxBeforeRefundableCredits) {
  testing::check_state_records(
      "year state mstat page sage depx dep17 dep18 pwages swages",
      {
          // Federal: 100000.001 - 25100 = 74900.001, 1990 + 55000.001 x 12%
          // = 8590 before the child credits (6000, refundable in 2021) and
          // the rebate. Iowa: 100000.001 - 8590 - 5240 = 86170.001. The
          // spouses: 60000.0005 - 2130 - 8590 x 0.6 = 52716.0005, 1.676 x
          // 1522.8 + 2436.0005 x 7.44% = 2733.4512; 40000.0005 - 2130 -
          // 3436 = 34434.0005, 1.676 x 897.8 + 914.0005 x 6.25% =
          // 1561.8378; together 4295.289 below the joint tax; credits 40 x 4.
          {"2021 couple, two children", "2021 16 2 40 40 2 2 2 60000 40000", "4135.29"},
          // Federal: 60000.001 - 24800 = 35200.001, 1975 + 15450.001 x 12% =
          // 3829 before the rebates of 3600. Iowa: 60000.001 - 3829 - 5210 =
          // 50961.001, 1.666 x 1522.8 + 981.001 x 7.44% = 2609.9712, less 80.
          {"2020 couple, one earner", "2020 16 2 40 40 0 0 0 60000 0", "2529.97"},
          // Federal: 25000.001 - 6050 - 7950 = 11000.001 x 15% = 1650 before
          // the earned income credit 3656 - 13070.001 x 21.06% = 903.458.
          // Iowa: 25000.001 - 1650 - 3480 = 19870.001, 1.112 x 724 + 3190.001
          // x 7.2% = 1034.768, below the alternate 9.98% x 11500; credits 20 +
          // 2 x 40 + 20 = 120; the Iowa credit 6.5% x 903.458 = 58.72:
          // 856.04.
          {"1997 head of household, two children", "1997 16 1 40 0 2 2 2 25000 0", "856.04"},
          // Federal: 100000.001 - 10900 - 14000 = 75100.001, 1605 + 7357.5 +
          // 10000.001 x 25% = 11462.5, less the child credit 2000: 9462.5
          // before the rebate of 1800. Iowa: spouses 60000.0005 - 1750 -
          // 5677.5 = 52572.5005, 1.379 x 1655.6 + 11202.5005 x 7.92% =
          // 3170.3104, and 40000.0005 - 1750 - 3785 = 34465.0005, 1.379 x
          // 975.6 + 6885.0005 x 6.8% = 1813.5324; 4983.8428 less 160.
          {"2008 couple, two children", "2008 16 2 40 40 2 2 2 60000 40000", "4823.84"},
      });
}

// A single person 65 or over owes no tax at or below the floor of the aged
// (18000 in 2007 and 2008, 24000 from 2009), counted with the pension
// exclusion and the benefits left out, and at most the income above it; a
// filer claimed as a dependent has a floor of 5000 (1993 on).
TEST(IowaTax, FloorsOfTheAgedAndOfDependents) {
  testing::check_state_records(
      "year state mstat page intrec pensions pwages",
      {
          {"2015 single 70, interest 20000", "2015 16 1 70 20000 0 0", ".00"},
          // Net income 20000.001 - 6000 of pensions excluded, counted back.
          {"2015 single 70, pensions 20000", "2015 16 1 70 0 20000 0", ".00"},
          {"2008 single 70, interest 17000", "2008 16 1 70 17000 0 0", ".00"},
          {"2021 single 70, interest 23000", "2021 16 1 70 23000 0 0", ".00"},
          // Above the floor: federal 12250.001 taxed 922.5 + 3025.001 x 15%
          // = 1376.25; Iowa 24100.001 - 1376.25 - 1950 = 20773.751, 1.539 x
          // 334.8 + 6922.751 x 6.12% = 938.93, less 60: more than the 100.001
          // above 24000.
          {"2015 single 70, interest 24100", "2015 16 1 70 24100 0 0", "100.00"},
          // 2008: federal 8200.001, 802.5 + 175.001 x 15% = 828.75 before the
          // rebate; Iowa 18500.001 - 828.75 - 1750 = 15921.251, 1.379 x 334.8
          // + 3510.251 x 6.12% = 676.52, less 60: more than the 500.001 above
          // 18000.
          {"2008 single 70, interest 18500", "2008 16 1 70 18500 0 0", "500.00"},
          // 2019 dependent filers (no federal tax; the personal credit of 40
          // of a single filer): 7000.001 - 2080 = 4920.001, 1.638 x 10 +
          // 1644.001 x 2.25% = 53.37, less 40 = 13.37, below the 2000 above
          // 5000; 6420.001: 16.38 + 3144.001 x 2.25% = 87.12, less 40 = 47.12.
          {"2019 dependent, wages 7000", "2019 16 8 17 0 0 7000", "13.37"},
          {"2019 dependent, wages 8500", "2019 16 8 17 0 0 8500", "47.12"},
          // 3020.001: 1.638 x 3.3 + 1382.001 x 0.67% = 14.66, less 40: none.
          {"2019 dependent, wages 5100", "2019 16 8 17 0 0 5100", ".00"},
          // 1992: the single floor 7500 still.
          {"1992 dependent, wages 7000", "1992 16 8 17 0 0 7000", ".00"},
      });
}

// 2009: the unemployment compensation added back is what the federal return
// excluded, 2400 of each recipient's, not 2400 for each taxpayer.
TEST(IowaTax, UnemploymentCompensation2009) {
  // Federal: 20000.001 + 15000 - 2400 = 32600.001, less 11400 and 7300:
  // 13900.001 x 10% = 1390 before Making Work Pay (800). Iowa: 35000.001;
  // 35000.001 - 1390 - 4390 = 29220.001. Spouses: 20000 + 7500.0005 =
  // 27500.0005 - 1780 - 1390 x 27500 / 35000 = 24627.857, 1.407 x 651.6 +
  // 3522.857 x 6.48% = 1145.0823; 7500.0005 - 1780 - 297.857 = 5422.143,
  // 1.407 x 10.8 + 2608.143 x 2.43% = 78.5735; together 1223.6558, less 80.
  // (With the tax after Making Work Pay, 590, deducted: 1188.55.)
  testing::check_state_records("year state mstat page sage pwages ui pui",
                               {{"couple, the taxpayer's 15000", "2009 16 2 40 40 20000 15000 15000",
                                 "1143.66"}});
}

// The minimum tax adds back all the taxes of the itemized deductions, the
// other taxes as well as the property tax. A couple, wages 300000, property
// tax 30000, other taxes 40000, mortgage interest 20000: Iowa itemizes 90000.
// Where the minimum tax binds, the tax is its rate times the minimum tax
// income above the exemption 35000 - 0.25 x (income - 150000).
TEST(IowaTax, MinimumTaxAddsBackAllTaxes) {
  testing::check_state_records(
      "year state mstat page sage pwages proptax otheritem mortgage",
      {
          // Federal: 300000.001 - 30000 (taxes capped at 10000) - 0 = 270000.001:
          // 1940 + 7146 + 19679 + 101600.001 x 24% = 53149. Iowa: 300000.001
          // - 53149 - 90000 = 156851.001; regular 1.638 x 2638.8 + 83141.001
          // x 8.53% - 80 = 11334.28. Minimum: 156851.001 + 70000 =
          // 226851.001, exemption 35000 - 19212.75 = 15787.25: 6.7% x
          // 211063.751 = 14141.27.
          {"2019", "2019 16 2 40 40 300000 30000 40000 20000", "14141.27"},
          // Federal: the minimum tax on 300000.001 - 20000, exemption 72450 -
          // 0.25 x 130000 = 39950: 26% x 175000 + 28% x 65050.001 = 63714.
          // Iowa: 146286.001, regular 1.428 x 2843.6 + 82026.001 x 8.98% - 80
          // = 11346.60. Minimum: 146286.001 + 70000 = 216286.001 (the Iowa
          // tax the federal return deducted is not taken off: Iowa deducts
          // none), exemption 35000 - 0.25 x 66286.001 = 18428.49975: 6.7% x
          // 197857.50125 = 13256.45.
          {"2010", "2010 16 2 40 40 300000 30000 40000 20000", "13256.45"},
          // Federal: the minimum tax 21% x (280000.001 - (40000 - 0.25 x
          // 130000)) = 57225. Iowa: 300000.001 - 57225 - 90000 = 152775.001;
          // minimum 222775.001 less 35000 - 0.25 x 72775.001 = 16806.25:
          // 7.5% x 205968.751 = 15447.66.
          {"1990", "1990 16 2 40 40 300000 30000 40000 20000", "15447.66"},
      });
}

// 2007 and 2008 Iowa leaves out 32 percent of the benefits it taxes, 2009 43
// percent. Single 67, pensions 30000, benefits 24000: federal taxable benefits
// 0.85 x 8000 + 4500 = 11300, AGI 41300.001. Iowa's half: min(12000, 0.5 x
// (12000 + 30000 - 25000)) = 8500; the pension exclusion 6000.
TEST(IowaTax, SocialSecurityShares2007To2009) {
  testing::check_state_records(
      "year state mstat page sage intrec pensions gssi",
      {
          // 2007: federal 31250.001: 782.5 + 23425.001 x 15% = 4296.25. Iowa
          // 41300.001 - 11300 + 8500 x 0.68 - 6000 = 29780.001; 29780.001 -
          // 4296.25 - 1700 = 23783.751, 1.343 x 651.6 + 3638.751 x 6.48% =
          // 1110.89, less 60.
          {"2007 single", "2007 16 1 67 0 0 30000 24000", "1050.89"},
          // 2007 couple 70 and 68, interest 60000, benefits 36000: federal
          // taxable 30600 (0.85 x 36000), AGI 90600.001, taxable 71000.001:
          // 1565 + 7207.5 + 7300.001 x 25% = 10597.5. Iowa's half 18000, 68%
          // kept: 90600.001 - 30600 + 12240 = 72240.001; spouses 36120.0005
          // - 1700 - 5298.75 = 29121.2505 each, 1.343 x 975.6 + 2261.2505 x
          // 6.8% = 1463.9958; 2927.9916 less 120.
          {"2007 couple", "2007 16 2 70 68 60000 0 36000", "2807.99"},
          // 2009: federal 30550.001: 835 + 22200.001 x 15% = 4165. Iowa
          // 41300.001 - 11300 + 8500 x 0.57 - 6000 = 28845.001; 28845.001 -
          // 4165 - 1780 = 22900.001, 1.407 x 651.6 + 1795.001 x 6.48% =
          // 1033.12, less 60.
          {"2009 single", "2009 16 1 67 0 0 30000 24000", "973.12"},
      });
}

// Half the self-employment tax is deducted (federal income holds it from
// 1990), and none of the tax is added back. Single, business income 80000.
TEST(IowaTax, SelfEmployed) {
  testing::check_state_records(
      "year state mstat page pbusinc",
      {
          // Self-employment tax 80000 x 0.9235 x 15.3% = 11303.64, AGI
          // 74348.18; business income deduction 20% x (74348.18 - 12200) =
          // 12429.636; federal 49718.544: 970 + 3573 + 10243.544 x 22% =
          // 6796.58. Iowa: 74348.18 - 6796.58 - 0.25 x 12429.636 - 2080 =
          // 62364.191, 1.638 x 1522.8 + 13224.191 x 7.44% = 3478.23, less 40.
          {"2019", "2019 16 1 40 80000", "3438.23"},
          // Federal 74348.18 - 5700 - 3650 = 64998.18: 837.5 + 3843.75 +
          // 30998.18 x 25% = 12430.80 before Making Work Pay (400). Iowa:
          // 74348.18 - 12430.80 - 1810 = 60107.385, 1.428 x 1655.6 + 17267.385
          // x 7.92% = 3731.77, less 40. (With the tax after Making Work Pay
          // deducted: 3723.45.)
          {"2010", "2010 16 1 40 80000", "3691.77"},
          // 1990: self-employment tax 15.3% x 51300 = 7848.90, AGI 76075.55;
          // federal tax 18140.74 (the 28 percent rate and its 5 percent
          // surtax on 69776.48, the Iowa tax deducted). Iowa: 76075.55 -
          // 18140.74 - 1260 = 56674.81, 1.038 x 3159 + 9964.81 x 9.98% =
          // 4273.53, less 20.
          {"1990", "1990 16 1 40 80000", "4253.53"},
      });
}

}  // namespace
}  // namespace vorpel
