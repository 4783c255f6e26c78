#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/run.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

// A synthetic unit for a direct call: single (code 1, one taxpayer) on the
// standard-deduction pass unless the case says otherwise, every other slot 0.
using Slots = std::vector<std::pair<U, double>>;
using Fed = std::vector<std::pair<F, double>>;

struct Result {
  double tax;
  StateBlock calc;
};

Result ca(int law, const Slots& u, const Fed& f = {}) {
  TaxUnit data;
  data[U::mstat] = 1;
  data[U::txp] = 1;
  data[U::ided] = -2;
  for (const auto& [slot, v] : u) data[slot] = v;
  FedResult comnew;
  for (const auto& [slot, v] : f) comnew[slot] = v;
  const testing::StateCall r = testing::call_state(catax, data, comnew, law);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  return {r.tax, r.calc};
}

struct Case {
  const char* name;
  int law;
  Slots u;
  Fed f;
  double want;
};

constexpr double kCent = 1e-8;  // far below a cent, above the rounding of a sum

// Filing statuses: joint (code 2, two taxpayers), head of household (code 4)
// and separate (code 6), one taxpayer each.
Slots with_status(Slots u, double mstat, double txp) {
  u.push_back({U::mstat, mstat});
  u.push_back({U::txp, txp});
  return u;
}
Slots joint(Slots u) { return with_status(std::move(u), 2, 2); }
Slots hoh(Slots u) { return with_status(std::move(u), 4, 1); }
Slots separate(Slots u) { return with_status(std::move(u), 6, 1); }

// ===================================================== standard deduction

TEST(CaDeductions, StandardDeduction) {
  const std::vector<Case> cases = {
      // Up to 1978 one unit is 1000 (aif 1978 = 1.052 is not applied).
      {"1978 single", 1978, {}, {}, 1000},
      {"1979 single: 1000 x 1.1", 1979, {}, {}, 1100},
      // A dependent filer from 1987: his earned income, at least 500, at
      // most one unit; 1987 without earnings: min(1000 x 1.88, max(0, 500))
      // = 500.
      {"1987 dependent filer", 1987, {{U::depfiler, 1}, {U::txp, 0}}, {}, 500},
      // 1988: min(1996, max(300, 500)) = 500; with 5000 earned, 1996.
      {"1988 dependent, earned 300", 1988, {{U::depfiler, 1}, {U::txp, 0}}, {{F::earny, 300}}, 500},
      {"1988 dependent, earned 5000", 1988, {{U::depfiler, 1}, {U::txp, 0}}, {{F::earny, 5000}},
       1996},
      // 2021: 1000 x 4.803 per unit; head of household two units as joint.
      {"2021 single", 2021, {}, {}, 4803},
      {"2021 joint", 2021, joint({}), {}, 9606},
      {"2021 head of household", 2021, hoh({}), {}, 9606},
      {"2021 separate", 2021, separate({}), {}, 4803},
      // Code 2 counts the taxpayers of its slot (1 here): 1 x 4803; codes 5
      // and 7 always count two units whatever the slot: 2 x 4803.
      {"2021 code 2, one taxpayer", 2021, with_status({}, 2, 1), {}, 4803},
      {"2021 code 5, one taxpayer", 2021, with_status({}, 5, 1), {}, 9606},
      {"2021 code 7, one taxpayer", 2021, with_status({}, 7, 1), {}, 9606},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ca(c.law, c.u, c.f).calc.stded, c.want) << c.name;
  }
}

// The floor of a dependent filer's deduction is 500 plus 50 for each of the
// years 1990, 1991, 1994, 1997, 2000, 2003, 2005, 2007, 2008, 2012, 2014 and
// 2018 before the law year; with no earnings the deduction is the floor.
TEST(CaDeductions, DependentFilerFloorEveryYear) {
  const int raised[] = {1990, 1991, 1994, 1997, 2000, 2003, 2005, 2007, 2008, 2012, 2014, 2018};
  for (int law = 1988; law <= 2021; ++law) {
    double floor = 500;
    for (int y : raised) floor += y < law ? 50 : 0;
    EXPECT_DOUBLE_EQ(ca(law, {{U::depfiler, 1}, {U::txp, 0}}).calc.stded, floor) << law;
  }
}

// ============================================== income 1977 to 1986

TEST(CaIncome, Before1987) {
  struct Row {
    const char* name;
    int law;
    Slots u;
    Fed f;
    double agi, taxinc;
  };
  const std::vector<Row> cases = {
      // Loss 5000, taxy = 2110 - 0 - 0 - 1510 = 600: loss 600, agi 1510.
      // From 1982 the deduction is the zero bracket: taxinc = agi.
      {"1986 loss limited by taxy", 1986, {{U::wages, 2110}, {U::stcg, -5000}}, {}, 1510, 1510},
      // taxy = 1310 - 1510 = -200: no loss allowed.
      {"1986 negative taxy", 1986, {{U::wages, 1310}, {U::stcg, -5000}}, {}, 1310, 1310},
      // Loss limited to 1000; 500 for a separate return.
      {"1986 loss limit", 1986, {{U::wages, 10000}, {U::stcg, -5000}}, {}, 9000, 9000},
      {"1986 separate loss limit", 1986, separate({{U::wages, 10000}, {U::stcg, -5000}}), {},
       9500, 9500},
      // 0.65s x 1000 = 649.9999761581421 of a long-term gain.
      {"1983 long-term gain", 1983, {{U::wages, 10000}, {U::ltcg, 1000}}, {},
       10649.999976158142, 10649.999976158142},
      // 1985 aged: 1000 - 0.5 x (26000 - 25000) = 500 excluded; at 30000 none.
      {"1985 aged exclusion", 1985, {{U::wages, 26000}, {U::nold, 1}}, {}, 25500, 25500},
      {"1985 aged above the limit", 1985, {{U::wages, 30000}, {U::nold, 1}}, {}, 30000, 30000},
      {"1985 agi floored at 0", 1985, {{U::othadj, 500}}, {}, 0, 0},
      // Unemployment compensation is not in the income built from the items,
      // and the part the federal return taxed (from 1979) is not subtracted
      // again; before 1982 the standard deduction (1290, 1000) is subtracted.
      {"1980 unemployment", 1980, {{U::wages, 20000}}, {{F::untax, 1000}}, 20000, 18710},
      {"1978 unemployment", 1978, {{U::wages, 20000}}, {{F::untax, 1000}}, 20000, 19000},
      // 1981: taxinc = 20000 - 1400.
      {"1981 standard deduction", 1981, {{U::wages, 20000}}, {}, 20000, 18600},
      // Itemized 5000 - 5000 x 1000 / 5000 = 4000 above the zero bracket
      // 1580: taxinc = 20000 - 2420.
      {"1984 itemizer", 1984, {{U::wages, 20000}, {U::sttax, 1000}},
       {{F::deduc, 5000}, {F::deducp, 5000}}, 20000, 17580},
      // Non-itemizer: 0.25 x min(1000, 300) = 75 of the gifts.
      {"1984 charity", 1984, {{U::wages, 20000}, {U::cash, 1000}}, {}, 20000, 19925},
      // 1983 separate: 0.25 x min(1000, 100 / 2) = 12.5.
      {"1983 separate charity", 1983, separate({{U::wages, 20000}, {U::cash, 1000}}), {}, 20000,
       19987.5},
  };
  for (const Row& c : cases) {
    const Result r = ca(c.law, c.u, c.f);
    EXPECT_DOUBLE_EQ(r.calc.agi, c.agi) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.taxinc, c.taxinc) << c.name;
  }
}

// ================================================= income from 1987

TEST(CaIncome, From1987) {
  const std::vector<Case> cases = {
      // Not floored at zero.
      {"negative federal agi", 2000, {}, {{F::agi, -5000}}, -5000},
      // 50000 - 3000 - 500 - 2000.
      {"subtractions", 2000, {{U::stref, 500}},
       {{F::agi, 50000}, {F::untax, 3000}, {F::ssagi, 2000}}, 44500},
      // 2011-2012 self-employment tax: above 14204 add 1067; at most 14204
      // add 0.07510000467300415 x setax (751.0000467300415 for 10000).
      {"2012 setax 20000", 2012, {}, {{F::agi, 50000}, {F::setax, 20000}}, 51067},
      {"2012 setax 10000", 2012, {}, {{F::agi, 50000}, {F::setax, 10000}}, 50751.0000467300415},
      {"2011 setax 14204", 2011, {}, {{F::agi, 50000}, {F::setax, 14204}}, 51066.72046637535},
      {"2013 setax", 2013, {}, {{F::agi, 50000}, {F::setax, 20000}}, 50000},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ca(c.law, c.u, c.f).calc.agi, c.want) << c.name;
  }
  EXPECT_EQ(ca(2000, {}, {{F::agi, -5000}}).calc.taxinc, 0);
}

TEST(CaDeductions, ItemizedFrom1987) {
  const std::vector<Case> cases = {
      // 10000 - 3000 state tax + 500 business expenses.
      {"less state tax, plus business", 2000, {{U::sttax, 3000}, {U::bus, 500}},
       {{F::agi, 50000}, {F::deducp, 10000}}, 7500},
      // 1991 single above 100000: 0.06s x 50000 = 2999.9999329447746.
      {"1991 reduction", 1991, {}, {{F::agi, 150000}, {F::deducp, 20000}}, 17000.000067055225},
      // At most 0.8s x 3000 = 2400.000035762787.
      {"1991 reduction at 80%", 1991, {}, {{F::agi, 150000}, {F::deducp, 3000}},
       599.9999642372131},
      // 1991 thresholds unindexed: joint 200000, head of household 150000.
      {"1991 joint at threshold", 1991, joint({}), {{F::agi, 200000}, {F::deducp, 20000}}, 20000},
      {"1991 hoh at threshold", 1991, hoh({}), {{F::agi, 150000}, {F::deducp, 20000}}, 20000},
      {"1991 hoh above by 1", 1991, hoh({}), {{F::agi, 150001}, {F::deducp, 20000}},
       19999.94000000134},
      // 1992: 100000 x 1.036 = 103600; 100 above: 0.06s x 100.
      {"1992 at threshold", 1992, {}, {{F::agi, 103600}, {F::deducp, 20000}}, 20000},
      {"1992 above by 100", 1992, {}, {{F::agi, 103700}, {F::deducp, 20000}}, 19994.00000013411},
      // 1999 drops them on the standard-deduction pass only.
      {"1999 standard pass", 1999, {{U::ided, -2}}, {{F::agi, 50000}, {F::deducp, 20000}}, 0},
      {"1999 itemizing pass", 1999, {{U::ided, -1}}, {{F::agi, 50000}, {F::deducp, 20000}}, 20000},
      {"1998 standard pass", 1998, {{U::ided, -2}}, {{F::agi, 50000}, {F::deducp, 20000}}, 20000},
      {"2000 standard pass", 2000, {{U::ided, -2}}, {{F::agi, 50000}, {F::deducp, 20000}}, 20000},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ca(c.law, c.u, c.f).calc.xitded, c.want) << c.name;
  }
  // 150000 - 17000.000067055225.
  EXPECT_DOUBLE_EQ(ca(1991, {}, {{F::agi, 150000}, {F::deducp, 20000}}).calc.taxinc,
                   132999.99993294477);
}

// From 2018 California itemizes without the federal cap on taxes: the taxes
// the capped federal deduction holds give way to the whole property and other
// taxes, never the state income tax.
TEST(CaDeductions, ItemizedFrom2018WithoutTheCap) {
  struct Row {
    const char* name;
    int law;
    Slots u;
    Fed f;
    double xitded, taxinc;
    std::optional<double> tax;
  };
  // 2019 joint tops: the 2012 single tops x 1.1814 x 2 = 17614.674,
  // 41764.8528, 65915.0316, 91501.7928, 115640.1576, 590700; the tax at
  // 115640.1576 is 1% x 17614.674 + 2% x 24150.1788 + 4% x 24150.1788 + 6% x
  // 25586.7612 + 8% x 24138.3648 = 5091.432324.
  // 2021 joint tops x 1.25 x 2 = 18637.5, 44190, 69742.5, 96815, 122355,
  // 625000; the tax at 122355 is 186.375 + 511.05 + 1022.1 + 1624.35 + 2043.2
  // = 5387.075.
  const std::vector<Row> cases = {
      // Joint, wages 200000, mortgage 15000, property tax 8000, state tax
      // 11349.41: the federal deduction holds 15000 + 10000 (capped). Ours:
      // 15000 + 8000 = 23000 (it was 25000 - 11349.41 = 13650.59, below the
      // property tax and mortgage interest paid). taxinc 177000: 5091.432324
      // + 9.3% x 61359.8424 = 10797.8976672, less 2 x 122.
      {"2019 joint homeowner above the cap", 2019,
       joint({{U::ided, -1}, {U::sttax, 11349.41}, {U::proptax, 8000}, {U::mortgage, 15000}}),
       {{F::agi, 200000}, {F::deducp, 25000}}, 23000, 177000, 10553.8976672},
      // Wages 250000: 23000 against the standard deduction 9606 (the federal
      // less the state tax, 25000 - 16071.43, was below it). taxinc 227000:
      // 5387.075 + 9.3% x 104645 = 15119.06, less 2 x 129.
      {"2021 joint homeowner above the cap", 2021,
       joint({{U::ided, -1}, {U::sttax, 16071.43}, {U::proptax, 8000}, {U::mortgage, 15000}}),
       {{F::agi, 250000}, {F::deducp, 25000}}, 23000, 227000, 14861.06},
      // Below the cap nothing changes: 5000 + 3000 + 4000 - 4000 = 8000.
      {"2019 below the cap", 2019,
       {{U::ided, -1}, {U::sttax, 4000}, {U::proptax, 3000}, {U::mortgage, 5000}},
       {{F::agi, 60000}, {F::deducp, 12000}}, 8000, 52000, std::nullopt},
      // A separate filer's cap is 5000, which property tax 7000 fills alone:
      // federal 2000 + 5000; ours 2000 + 7000 + other taxes 500.
      {"2020 separate, property tax above the cap", 2020,
       separate({{U::ided, -1}, {U::sttax, 3000}, {U::proptax, 7000}, {U::otheritem, 500},
                 {U::mortgage, 2000}}),
       {{F::agi, 60000}, {F::deducp, 7000}}, 9500, 50500, std::nullopt},
  };
  for (const Row& c : cases) {
    const Result r = ca(c.law, c.u, c.f);
    EXPECT_DOUBLE_EQ(r.calc.xitded, c.xitded) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.taxinc, c.taxinc) << c.name;
    if (c.tax) {
      EXPECT_NEAR(r.tax, *c.tax, 1e-6) << c.name;
    }
  }
}

// =========================================================== rate tables

// One income in the top bracket per era: the tax checks every indexed top and
// every rate. Nothing but the exemption credits is subtracted.
TEST(CaTax, RateTables) {
  struct Row {
    const char* name;
    int law;
    Slots u;
    Fed f;
    double tax, rt;
  };
  const std::vector<Row> cases = {
      // taxinc 3500 - 1000 = 2500: 1% x 2000 + 2% x 500 = 30, less 25. The
      // low-income credit is 0 in 1977 (without the floor of the income
      // excess, 0.5 x 1500 = 750 would wipe out the tax).
      {"1977 single", 1977, {{U::wages, 3500}}, {}, 5, 0.02},
      // Tops nint(1.43 x top / 10) x 10: 5720 8580 10730 12870 15020 17160
      // 19310 21450 23600 25740 (10725 -> 10730, 15015 -> 15020, ...).
      // taxinc 32800 - 2800 = 30000: 1% x 5720 + 2% x 2860 + 3% x 2150 +
      // 4% x 2140 + 5% x 2150 + 6% x 2140 + 7% x 2150 + 8% x 2140 + 9% x 2150
      // + 10% x 2140 + 11% x 4260 = 1698.2. Credits: 35 x 2 taxpayers + 11 x
      // (2 - 1) dependents = 81.
      {"1981 head of household", 1981, hoh({{U::depx, 2}, {U::wages, 32800}, {U::hy, 32800}}), {},
       1617.2, 0.11},
      // Zero bracket 1.032 x 1580 = 1630.56, then 1.032 x tops: 0% x 1630.56
      // + 1% x 3199.2 + 2% x 2476.8 + 3% x 2373.6 + 4% x 2373.6 + 5% x 2476.8
      // + 6% x 2476.8 + 7% x 2270.4 + 8% x 2580 + 9% x 2270.4 + 10% x 2476.8
      // + 11% x 3395.04 = 1710.9264, less 40.
      {"1984 single", 1984, {{U::wages, 30000}, {U::hy, 30000}}, {}, 1670.9264, 0.11},
      // taxinc 44338 - 4338 = 40000; tops 1.153 x (7300 17300 22300 27600
      // 32599): 1% x 8416.9 + 2% x 11530 + 4% x 5765 + 6% x 6110.9 + 8% x
      // 5763.847 + 9.3% x 2413.353 = 1597.572589, less (1 + 1) x 50 x 1.16.
      {"1990 head of household", 1990, hoh({{U::depx, 1}}), {{F::agi, 44338}, {F::excl, 30000}},
       1597.572589 - 116, 0.093},
      // taxinc 252487 - 2487; tops 1.0994538 x top: 1% x 4830.9999972 + 2% x
      // 6618.711876 + 4% x 6619.8113298 + 6% x 7015.6146978 + 8% x
      // 6617.6124222 + 9.3% x 78242.629677 + 10% x 109945.38 + 11% x
      // 30109.24 = 22978.941526289; credits phased out (excess 142551 above
      // 109936); minimum tax 0.085 x 252487 = 21461.395 is lower.
      {"1995 single", 1995, {}, {{F::agi, 252487}, {F::excl, 33750}}, 22978.941526289, 0.11},
      // taxinc 1103254 - 3254; tops 1.2874 x top: 1% x 6318.5592 + 2% x
      // 8656.4776 + 4% x 8657.765 + 6% x 9175.2998 + 8% x 8655.1902 + 9.3% x
      // 1058536.7082 = 100269.4728106, plus 0.01s x 100000.
      {"2005 single", 2005, {}, {{F::agi, 1103254}}, 100269.4728106 + 999.9999776482582, 0.093},
      // taxinc 103670 - 3670; tops 1.4515 x top, rates a quarter point up:
      // 1.25% x 7123.962 + 2.25% x 9759.886 + 4.25% x 9761.3375 + 6.25% x
      // 10344.8405 + 8.25% x 9758.4345 + 9.55% x 53251.5395 = 7260.6492035,
      // less 50 x 1.98.
      {"2010 single", 2010, {}, {{F::agi, 103670}}, 7260.6492035 - 99, 0.0955},
      // taxinc 1207682 - 7682; tops 2 x 2012 tops: 1% x 14910 + 2% x 20442 +
      // 4% x 20442 + 6% x 21658 + 8% x 20432 + 9.3% x 402116 + 10.3% x 100000
      // + 11.3% x 400000 + 12.3% x 200000 = 121806.448, plus 0.01s x 200000.
      {"2012 joint", 2012, joint({}), {{F::agi, 1207682}}, 121806.448 + 1999.9999552965164, 0.123},
      // taxinc 109606 - 9606; tops 1.25 x top: 1% x 18650 + 2% x 25538.75 +
      // 4% x 12775 + 6% x 13536.25 + 8% x 12772.5 + 9.3% x 16727.5 =
      // 4597.9075, less 400 + 50 x 2.58.
      {"2021 head of household", 2021, hoh({{U::depx, 1}}), {{F::agi, 109606}}, 4597.9075 - 529,
       0.093},
  };
  for (const Row& c : cases) {
    const Result r = ca(c.law, c.u, c.f);
    EXPECT_NEAR(r.tax, c.tax, kCent) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.rt, c.rt) << c.name;
  }
}

// The rate reported at an income exactly at a top is the next bracket's.
TEST(CaTax, BracketTops) {
  const std::vector<Case> cases = {
      // 1980: 1.319 x 2000 = 2638 rounds to 2640 (taxinc = wages - 1290);
      // joint returns double the rounded top (taxinc = wages - 2580).
      {"1980 single below", 1980, {{U::wages, 3929}}, {}, 0.01},
      {"1980 single at 2640", 1980, {{U::wages, 3930}}, {}, 0.02},
      {"1980 joint below", 1980, joint({{U::wages, 7859}}), {}, 0.01},
      {"1980 joint at 5280", 1980, joint({{U::wages, 7860}}), {}, 0.02},
      // 2012 joint: 2 x 7455 = 14910 (taxinc = agi - 7682).
      {"2012 joint below", 2012, joint({}), {{F::agi, 22591}}, 0.01},
      {"2012 joint at 14910", 2012, joint({}), {{F::agi, 22592}}, 0.02},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ca(c.law, c.u, c.f).calc.rt, c.want) << c.name;
  }
}

// ===================================================== exemption credits

// calc.credit is the sum of the nonrefundable credits (with no renter's,
// child care or earned income credit), whatever the tax.
TEST(CaCredits, ExemptionCredits) {
  const std::vector<Case> cases = {
      // 25 per taxpayer, 8 per dependent; a joint return keeps all three.
      {"1977 joint", 1977, joint({{U::depx, 3}, {U::wages, 20000}, {U::hy, 20000}}), {}, 74},
      // 1978: 8 x (2 dependents + 1 blind) + 100.
      {"1978 single", 1978, {{U::depx, 2}, {U::blnd, 1}, {U::wages, 20000}, {U::hy, 20000}}, {},
       124},
      // Head of household: nint(41.25) x 2 + nint(13.2) x (2 - 1).
      {"1985 head of household", 1985, hoh({{U::depx, 2}, {U::wages, 50000}}), {}, 95},
      // 1987 on: one personal credit for a head of household, (1 + 1) x 50 x
      // 1.32 = 132; phase-out counts two: 1000 above 1.5 x 109936 = 164904:
      // 132 - 6 x (1 + 2) x 1000 / 2500 = 124.8.
      {"1995 hoh at threshold", 1995, hoh({{U::depx, 1}}), {{F::agi, 164904}, {F::excl, 1e6}}, 132},
      {"1995 hoh phase-out", 1995, hoh({{U::depx, 1}}), {{F::agi, 165904}, {F::excl, 1e6}}, 124.8},
      // Each group stops at 0 by itself: two dependents, 20000 above the
      // threshold take 6 x 20000 / 2500 = 48 per credit counted: personal
      // 66 - 2 x 48 < 0 gives 0, dependents 132 - 2 x 48 = 36 (floored on
      // the total it was 198 - 4 x 48 = 6).
      {"1995 hoh groups", 1995, hoh({{U::depx, 2}}), {{F::agi, 184904}, {F::excl, 1e6}}, 36},
      // 1991: 50 x 1.2 = 60, wiped out above 25000 x 0.9 = 22500 (11250
      // separate); at 22500: 60 - 6 x 22500 / 2500 = 6. A separate filer's
      // steps are 1250 wide: at 11250, 60 - 6 x 11250 x 2 / 2500 = 6 (it
      // was halved to 46.5, so that 1 dollar more cost 46.5 of credit).
      {"1991 single at 22500", 1991, {}, {{F::agi, 122500}, {F::excl, 1e6}}, 6},
      {"1991 single above", 1991, {}, {{F::agi, 122501}, {F::excl, 1e6}}, 0},
      {"1991 separate at 11250", 1991, separate({}), {{F::agi, 111250}, {F::excl, 1e6}}, 6},
      {"1991 separate above", 1991, separate({}), {{F::agi, 111251}, {F::excl, 1e6}}, 0},
      // 1995 separate, 66 per credit, threshold 109936: 12494 above it,
      // 66 - 6 x 12494 x 2 / 2500 = 6.0288; 12504 is beyond 12500.
      {"1995 separate 12494 above", 1995, separate({}), {{F::agi, 122430}, {F::excl, 1e6}}, 6.0288},
      {"1995 separate 12504 above", 1995, separate({}), {{F::agi, 122440}, {F::excl, 1e6}}, 0},
      // 2021: 50 x 2.58 = 129; 2501 above 212288: int(2501 / 2500 + 1) = 2
      // steps of 6; separate int(2501 / 1250 + 1) = 3 steps.
      {"2021 single 2 steps", 2021, {}, {{F::agi, 214789}}, 129 - 12},
      {"2021 separate 3 steps", 2021, separate({}), {{F::agi, 214789}}, 129 - 18},
      // 2000 head of household, two dependents: threshold 1.5 x 124246 =
      // 186369, 43631 above it: int(43631 / 2500 + 1) = 18 steps. Personal
      // 75 - 18 x 2 x 6 < 0 gives 0, aged too (150 - 18 x 3 x 6); the
      // dependents keep 2 x 235 - 18 x 2 x 6 = 254 either way (floored on
      // the total, 545 - 432 = 113 but aged 620 - 540 = 80).
      {"2000 hoh under 65", 2000, hoh({{U::depx, 2}}), {{F::agi, 230000}}, 254},
      {"2000 hoh aged", 2000, hoh({{U::depx, 2}, {U::nold, 1}}), {{F::agi, 230000}}, 254},
      // Aged taxpayers count: (2 + 2) x 50 x 2.58.
      {"2021 joint aged", 2021, joint({{U::nold, 2}}), {{F::agi, 50000}}, 516},
      // Dependent credits: 309 in 2008, 98 in 2009, 99 in 2010.
      {"2008 joint", 2008, joint({{U::depx, 2}}), {{F::agi, 50000}}, 2 * 309 + 2 * 50 * 1.98},
      {"2009 joint", 2009, joint({{U::depx, 2}}), {{F::agi, 50000}}, 2 * 98 + 2 * 50 * 1.96},
      {"2010 joint", 2010, joint({{U::depx, 2}}), {{F::agi, 50000}}, 2 * 99 + 2 * 50 * 1.98},
      {"2021 dependent filer", 2021, {{U::depfiler, 1}, {U::txp, 0}}, {{F::agi, 5000}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ca(c.law, c.u, c.f).calc.credit, c.want, kCent) << c.name;
  }
}

// 1994-1998 credit limit (reached only by a separate return whose state
// income exceeds its federal income): the tax on income above the exempt
// amount, never below 0.
TEST(CaCredits, CreditLimitNeverNegative) {
  // 1996 separate, federal agi 100000 (not above 111695), state refund -20000:
  // calc.agi 120000 lies between 111695 and 2 x 100000. taxinc 120000 - 2527
  // = 117473: 1% x 4908 + 2% x 6724 + 4% x 6725 + 6% x 7127 + 8% x 6723 +
  // 9.3% x 85266 = 9347.758. Exempt amount 2 x 20000.
  const Slots base = separate({{U::stref, -20000}});
  const Fed fed = {{F::agi, 100000}, {F::excl, 1e6}};
  // Itemizing pass: (100000 other deductions + 117473 - 40000) x 0.07 =
  // 12423.11 above the tax: the limit would be -3075.352; it is 0.
  Slots item = base;
  item.push_back({U::ided, -1});
  item.push_back({U::otheritem, 100000});
  Result r = ca(1996, item, fed);
  EXPECT_NEAR(r.calc.credit, 0, kCent);
  EXPECT_NEAR(r.tax, 9347.758, kCent);
  // Standard pass: min(9347.758 - min(0, 80000) x 0.07, 50 x 1.34) = 67.
  r = ca(1996, base, fed);
  EXPECT_NEAR(r.calc.credit, 67, kCent);
  EXPECT_NEAR(r.tax, 9347.758 - 67, kCent);
}

// ===================================================== low-income credit

TEST(CaCredits, LowIncomeCredit) {
  const std::vector<Case> cases = {
      // 40 x 1.1 = 44 at income below 5000 (the excess is floored at 0),
      // plus the exemption credit nint(27.5) = 28.
      {"1979 below 5000", 1979, {{U::wages, 3000}, {U::hy, 3000}}, {}, 28 + 44},
      // 40 x 1.51 - 0.5 x 50 = 35.4 -> 35, plus 38.
      {"1983 above 5000", 1983, {{U::wages, 5050}, {U::hy, 5050}}, {}, 38 + 35},
      {"1983 preferences", 1983, {{U::wages, 5050}, {U::hy, 5050}, {U::taxpref, 1}}, {}, 38},
      {"1983 household income", 1983, {{U::wages, 5050}, {U::hy, 10001}}, {}, 38},
      {"1984 none", 1984, {{U::wages, 5000}, {U::hy, 5000}}, {}, 40},
      // 1986 joint, tops 1.035 x (10900 12600 14300 ...): at 13041 the
      // fraction 0.8 of the tax 1% x 6975 + 2% x 2511 = 119.97; plus 43 x 2.
      {"1986 joint at a top", 1986, joint({{U::wages, 13041}}), {}, 86 + 0.8 * 119.97},
      // Midway to 14800.5: fraction 0.7 of 1% x 6975 + 2% x 3390.75 = 137.565.
      {"1986 joint interpolated", 1986, joint({{U::wages, 13920.75}}), {}, 86 + 0.7 * 137.565},
      // Single tops halved: 6520.5, fraction 0.8 of 1% x 3487.5 + 2% x
      // 1255.5 = 59.985; plus 43.
      {"1986 single halved", 1986, {{U::wages, 6520.5}}, {}, 43 + 0.8 * 59.985},
      {"1979 dependent filer", 1979, {{U::wages, 3000}, {U::depfiler, 1}, {U::txp, 0}}, {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ca(c.law, c.u, c.f).calc.credit, c.want, kCent) << c.name;
  }
}

TEST(CaCredits, SmallCreditsAndRetirementTax) {
  const Slots aged = {{U::wages, 20000}, {U::hy, 20000}, {U::eldbase, 300}, {U::energy, 10}};
  const std::vector<Case> cases = {
      // min(300, 200) elderly + 10 energy + 32 exemption.
      {"1980 elderly", 1980, aged, {{F::elder, 200}}, 32 + 200 + 10},
      // Half of it from 1984: 100 + 10 + 41.
      {"1985 elderly", 1985, aged, {{F::elder, 200}}, 41 + 100 + 10},
      {"1992 no elderly", 1992, aged, {{F::elder, 200}, {F::agi, 20000}}, 62 + 10},
      // Political: min(0.25 x 400, 25 x 2) = 50, plus (2 x 50 x 1.16).
      {"1990 political", 1990, joint({{U::polded, 400}}), {{F::agi, 30000}, {F::excl, 1e6}},
       115.99999999999999 + 50},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ca(c.law, c.u, c.f).calc.credit, c.want, kCent) << c.name;
  }
  // A quarter of the federal tax on retirement distributions is added.
  EXPECT_NEAR(ca(1990, {{U::irapen, 400}}, {{F::excl, 30000}}).tax, 100, kCent);
}

// ========================================================= minimum taxes

TEST(CaTax, PreferenceTax) {
  struct Row {
    const char* name;
    int law;
    Slots u;
    double tax, rt;
  };
  const std::vector<Row> cases = {
      // 0.5% x 1500 + 1% x 1500 + 1.5% x 1500 + 2% x 1500 = 75 on 10000; the
      // rate table's rate at no income stays 0.
      {"1982 single", 1982, {{U::taxpref, 10000}}, 75, 0},
      // Joint: twice the tax of half the preferences.
      {"1982 joint", 1982, joint({{U::taxpref, 20000}}), 150, 0},
      // Head of household: 0.5% x (10000 - 8000).
      {"1982 head of household", 1982, hoh({{U::taxpref, 10000}}), 10, 0},
      {"1978 none", 1978, {{U::taxpref, 10000}}, 0, 0.01},
      // Only the excess over the tax: 1% x 3100 + 2% x 1320 = 57.4 less 38 =
      // 19.4, plus 75 - 19.4.
      {"1982 above the tax", 1982, {{U::taxpref, 10000}, {U::wages, 6000}}, 75, 0.02},
  };
  for (const Row& c : cases) {
    const Result r = ca(c.law, c.u);
    EXPECT_NEAR(r.tax, c.tax, kCent) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.rt, c.rt) << c.name;
  }
}

TEST(CaTax, AlternativeMinimumTax) {
  const std::vector<Case> cases = {
      // No income: the base starts from the income after the deduction,
      // 0 - 2960, and the standard deduction 2960 comes back: 100000 of
      // preferences. (Starting from taxable income floored at 0 added the
      // unused standard deduction: 102960.) 0.07 x (100000 - 48114) = 0.07
      // x 51886.
      {"2001 single", 2001, {{U::taxpref, 100000}}, {}, 3632.02},
      // Head of household: 0.07 x (100000 - 45692) = 0.07 x 54308.
      {"2001 head of household", 2001, hoh({{U::taxpref, 100000}}), {}, 3801.56},
      // 400000 above 292763 by 107237: exemption 78070 - 26809.25 =
      // 51260.75; 0.07 x (400000 - 51260.75).
      {"2021 phase-out", 2021, {{U::taxpref, 400000}}, {}, 24411.7475},
      // 1987-1997 take the federal exemption: 0.085 x (100000 - 30000).
      {"1990 federal exemption", 1990, {{U::taxpref, 100000}}, {{F::excl, 30000}}, 5950},
      // Itemized deductions beyond income: AGI 20000, property tax 100000
      // and other taxes 5000; the federal deduction holds 10000 of them (the
      // cap), California's the whole 105000; the base is 20000 - 105000 +
      // 105000 = 20000, below the exemption 78070: no minimum tax (from
      // taxable income 0 the base was 105000: 0.07 x 26930).
      {"2021 itemized beyond income", 2021, {{U::proptax, 100000}, {U::otheritem, 5000}},
       {{F::agi, 20000}, {F::deducp, 10000}}, 0},
      // Itemizer: the federal deductions hold medical expenses 5000 and the
      // taxes up to the cap, 10000; California's are 5000 + the whole 25000
      // of taxes = 30000. addprf = min(0.025s x 100000, 5000) + 10000 + 15000 =
      // 27500.000037252903; alminy = 70000 + 50000 + 27500.000037252903;
      // 0.07 x (147500.0000372529 - 78070) = 4860.100002607704 against the
      // tax 1% x 9318.75 + 2% x 12776.25 + 4% x 12776.25 + 6% x 13536.25 +
      // 8% x 12770 + 9.3% x 8822.5 = 3514.03: the minimum tax is the excess
      // over it, and the exemption credit 129 still comes off the regular
      // tax: 4860.100002607704 - 129.
      {"2021 itemizer", 2021, {{U::proptax, 10000}, {U::otheritem, 15000}, {U::taxpref, 50000}},
       {{F::agi, 100000}, {F::deducp, 15000}, {F::edical, 5000}}, 4860.100002607704 - 129},
      // The rate is 7% to 2008, 7.25% in 2009 and 2010: 0.07 x (100000 -
      // 60014) = 2799.02; 0.0725 x (100000 - 59114) = 2964.235.
      {"2008 rate", 2008, {{U::taxpref, 100000}}, {}, 2799.02},
      {"2009 rate", 2009, {{U::taxpref, 100000}}, {}, 2964.235},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ca(c.law, c.u, c.f).tax, c.want, kCent) << c.name;
  }
}

// ================================================== child care credit

TEST(CaCredits, ChildCareCredit) {
  const std::vector<Case> cases = {
      // min(2000 x 1, 10000, 3000) x 0.03s; the limit is 4000 for 3.
      {"1980 one dependent", 1980,
       {{U::depx, 1}, {U::dep13, 1}, {U::wages, 10000}, {U::childcare, 3000}}, {},
       59.99999865889549},
      {"1980 three dependents", 1980,
       {{U::depx, 3}, {U::dep13, 3}, {U::wages, 10000}, {U::childcare, 5000}}, {},
       119.99999731779099},
      // Only children under 13 count: one of three (2000 x 0.03s), none.
      {"1984 one child under 13", 1984,
       {{U::depx, 3}, {U::dep13, 1}, {U::wages, 10000}, {U::childcare, 5000}}, {},
       59.99999865889549},
      {"1984 no child under 13", 1984,
       {{U::depx, 2}, {U::wages, 10000}, {U::childcare, 5000}}, {}, 0},
      // 0.1s or, from 20000 of state income, 0.05s of the federal 500.
      {"1985 below 20000", 1985, {{U::wages, 19999}}, {{F::chcr, 500}}, 50.00000074505806},
      {"1985 at 20000", 1985, {{U::wages, 20000}}, {{F::chcr, 500}}, 25.00000037252903},
      {"1988", 1988, {}, {{F::chcr, 480}}, 144.0000057220459},
      {"1991 to 40000", 1991, {}, {{F::agi, 40000}, {F::chcr, 480}}, 144.0000057220459},
      {"1991 to 70000", 1991, {}, {{F::agi, 40001}, {F::chcr, 480}}, 120},
      {"1991 to 100000", 1991, {}, {{F::agi, 70001}, {F::chcr, 480}}, 96},
      {"1991 above", 1991, {}, {{F::agi, 100001}, {F::chcr, 480}}, 72.00000286102295},
      {"1995", 1995, {}, {{F::agi, 30000}, {F::chcr, 480}, {F::chcrbc, 480}}, 0},
      // 2000-2002: 63, 53, 42 percent of the credit before its limitation.
      {"2001 to 40000", 2001, {}, {{F::agi, 40000}, {F::chcr, 1}, {F::chcrbc, 1000}},
       629.9999952316284},
      {"2001 to 70000", 2001, {}, {{F::agi, 70000}, {F::chcrbc, 1000}}, 529.9999713897705},
      {"2001 to 100000", 2001, {}, {{F::agi, 100000}, {F::chcrbc, 1000}}, 419.99998688697815},
      {"2001 above", 2001, {}, {{F::agi, 100001}, {F::chcrbc, 1000}}, 0},
      // From 2003: 50, 43, 34 percent.
      {"2021 to 40000", 2021, {}, {{F::agi, 40000}, {F::chcrbc, 1000}}, 500},
      {"2021 to 70000", 2021, {}, {{F::agi, 40001}, {F::chcrbc, 1000}}, 430.0000071525574},
      {"2021 to 100000", 2021, {}, {{F::agi, 70001}, {F::chcrbc, 1000}}, 340.0000035762787},
      {"2021 above", 2021, {}, {{F::agi, 100001}, {F::chcrbc, 1000}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ca(c.law, c.u, c.f).calc.chcr, c.want) << c.name;
  }
}

TEST(CaCredits, ChildCareRefundableTo2010) {
  // 2010: taxinc 30000 - 3670 = 26330: 1.25% x 7123.962 + 2.25% x 9759.886 +
  // 4.25% x 9446.152 = 710.10842, less 99, less 0.5 x 2000: negative.
  Result r = ca(2010, {}, {{F::agi, 30000}, {F::chcrbc, 2000}});
  EXPECT_NEAR(r.tax, 710.10842 - 99 - 1000, kCent);
  EXPECT_NEAR(r.calc.credit, 99 + 1000, kCent);
  // 2011: 1% x 7317.828 + 2% x 10025.484 + 4% x 8887.688 = 629.19548, less
  // 102: the credit stops at 0.
  r = ca(2011, {}, {{F::agi, 30000}, {F::chcrbc, 2000}});
  EXPECT_EQ(r.tax, 0);
}

// ======================================================= renter's credit

// A dependent filer has no exemption or low-income credit, so calc.credit is
// the renter's credit; until 1986 he still has his personal exemption credit
// (25 x aif per taxpayer, rounded: 1977 25, 1985 25 x 1.65 = 41.25, 41; a
// head of household two), added below.
TEST(CaCredits, RenterCredit) {
  const auto renter = [](Slots u, double agi) {
    u.insert(u.end(), {{U::depfiler, 1}, {U::rentpaid, 6000}, {U::wages, agi}});
    return u;
  };
  const auto fed = [](double agi) { return Fed{{F::agi, agi}, {F::excl, 1e6}}; };
  const std::vector<Case> cases = {
      {"1977 joint", 1977, renter(joint({}), 10000), {}, 37 + 2 * 25},
      {"1985 single", 1985, renter({}, 10000), {}, 60 + 41},
      {"1985 joint", 1985, renter(joint({}), 10000), {}, 137 + 2 * 41},
      {"1985 separate", 1985, renter(separate({}), 10000), {}, 68.5 + 41},
      {"1985 head of household", 1985, renter(hoh({}), 10000), {}, 137 + 2 * 41},
      {"1990 joint", 1990, renter(joint({}), 10000), fed(10000), 120},
      // 1991: full to 20000, half to 20500 (joint 40000, 41000).
      {"1991 single full", 1991, renter({}, 20000), fed(20000), 60},
      {"1991 single half", 1991, renter({}, 20300), fed(20300), 30},
      {"1991 single none", 1991, renter({}, 20501), fed(20501), 0},
      {"1991 joint half", 1991, renter(joint({}), 40500), fed(40500), 60},
      {"1991 joint none", 1991, renter(joint({}), 41001), fed(41001), 0},
      // 1992: 20000 x 1.036 = 20720.
      {"1992 single full", 1992, renter({}, 20720), fed(20720), 60},
      {"1992 single half", 1992, renter({}, 20721), fed(20721), 30},
      {"1995 none", 1995, renter({}, 10000), fed(10000), 0},
      // 2000: limit 25000 x 1.06396 = 26599 per unit.
      {"2000 single", 2000, renter({}, 26000), fed(26000), 60},
      {"2000 single above", 2000, renter({}, 26600), fed(26600), 0},
      {"2000 joint", 2000, renter(joint({}), 26000), fed(26000), 120},
      {"2000 separate", 2000, renter(separate({}), 26000), fed(26000), 60},
      {"2000 head of household", 2000, renter(hoh({}), 26000), fed(26000), 120},
      {"2021 owner", 2021, renter(joint({{U::proptax, 1}}), 26000), fed(26000), 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ca(c.law, c.u, c.f).calc.credit, c.want) << c.name;
  }
}

// ================================================= surcharge above 1000000

TEST(CaTax, SurchargeAboveOneMillion) {
  // 2005 single (tops 1.2874 x 1996 tops, see RateTables): at 1000000
  // 100269.4728106 - 9.3% x 100000, no surcharge; at 1500000 + 9.3% x 400000
  // and 0.01s x 500000 = 4999.999888241291.
  EXPECT_NEAR(ca(2005, {}, {{F::agi, 1003254}}).tax, 90969.4728106, kCent);
  EXPECT_NEAR(ca(2005, {}, {{F::agi, 1503254}}).tax, 137469.4728106 + 4999.999888241291, kCent);
}

// ================================================ earned income credit

TEST(CaCredits, EarnedIncomeCredit) {
  const auto earner = [](Slots u, int law, double earned) {
    u.push_back({U::wages, law <= 2016 ? earned : 0});
    return u;
  };
  const auto fed = [](double earny, double agi) { return Fed{{F::earny, earny}, {F::agi, agi}}; };
  const std::vector<Case> cases = {
      // 2016 no child, earnings 3359 = half of 6718: 3359 x 217 / 3359.
      {"2016 at the peak", 2016, earner({}, 2016, 3359), fed(0, 3359), 217},
      // Wages count in 2016, not federal earned income: 1000 x 217 / 3359.
      {"2016 rising", 2016, earner({}, 2016, 1000), fed(5000, 1000), 64.60256028579934},
      {"2014 none", 2014, earner({}, 2014, 1000), fed(1000, 1000), 0},
      // 2019 one child at 20000 (above 9350): (30000 - 20000) x 506 /
      // (30000 - 9350).
      {"2019 tail", 2019, {{U::depx, 1}, {U::dep18, 1}}, fed(20000, 20000), 245.0363196125908},
      // 2018 no child at 10000: the tail (16750 - 10000) x 102 / (16750 -
      // 5625) replaces the 0 of the first range.
      {"2018 tail past amax", 2018, {}, fed(10000, 10000), 61.8876404494382},
      // 2017 no child at 3000: 3000 x 223 / 3429; investment income 3561
      // reaches the limit, 3560.99 does not.
      {"2017 rising", 2017, {}, fed(3000, 3000), 195.10061242344707},
      {"2017 investment at limit", 2017, {{U::intrec, 3561}}, fed(3000, 3000), 0},
      {"2017 investment below", 2017, {{U::intrec, 3560.99}}, fed(3000, 3000), 195.10061242344707},
      {"2017 separate", 2017, separate({}), fed(3000, 3000), 0},
      {"2017 dependent filer", 2017, {{U::depfiler, 1}, {U::txp, 0}}, fed(3000, 3000), 0},
      // Other income lifting adjusted gross income into the tail keeps the
      // smaller amount, here the one on earned income. 2019 no child, earned
      // 10 and agi 8010: min(10 x 240 / (0.5 x 7510), (30000 - 8010) x 200 /
      // (30000 - 4350) = 171.46) = 0.6391478029294274.
      {"2019 earned 10, agi in the tail", 2019, {}, fed(10, 8010), 0.6391478029294274},
      // 2021 one child, earned 500 and agi 20000: min(500 x 1698 / (0.5 x
      // 11128), (30000 - 20000) x 536 / (30000 - 8600) = 250.47) =
      // 152.588066139468.
      {"2021 earned 500, agi 20000", 2021, {{U::depx, 1}, {U::dep18, 1}}, fed(500, 20000),
       152.588066139468},
      // Five children count as three: 7000 x 3160 / (0.5 x 15622).
      {"2021 five children", 2021, {{U::depx, 5}, {U::dep18, 5}}, fed(7000, 7000),
       2831.903725515299},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ca(c.law, c.u, c.f).calc.earncr, c.want, kCent) << c.name;
  }
}

// 2019 joint, two children under 6. Regular tax: taxinc = agi - 9074 stays in
// the 1% bracket (below 2 x 1.1814 x 7455 = 17614.674): at most 242.37, wiped
// out by the credits 2 x 378 + 2 x 50 x 2.44 = 1000. The tax is minus the
// earned income and young child credits.
TEST(CaCredits, YoungChildCredit) {
  struct Row {
    const char* name;
    double earned, dep6;
    double earncr, tax;
  };
  const std::vector<Row> cases = {
      // (30000 - 26000) x 509 / 15900 = 128.0503144654088; young: 1000 less
      // 0.2s x 1000 = 799.9999970197678.
      {"26000", 26000, 2, 128.0503144654088, -128.0503144654088 - 799.9999970197678},
      // (30000 - 20000) x 509 / 15900 = 320.125786163522; young 1000 for the
      // return, with one child under 6 or with two.
      {"20000 two under 6", 20000, 2, 320.125786163522, -320.125786163522 - 1000},
      {"20000 one under 6", 20000, 1, 320.125786163522, -320.125786163522 - 1000},
      // 1000 up to 25000 and 1000 less 0.2s x 10 = 997.9999999701977 at 25010:
      // no step between them. Earned income credit (30000 - 25000) x 509 /
      // 15900 = 160.062893081761 and (30000 - 25010) x 509 / 15900 =
      // 159.74276729559747.
      {"25000", 25000, 2, 160.062893081761, -160.062893081761 - 1000},
      {"25010", 25010, 2, 159.74276729559747, -159.74276729559747 - 997.9999999701977},
      {"30000", 30000, 2, 0, 0},
      {"20000 no child under 6", 20000, 0, 320.125786163522, -320.125786163522},
  };
  for (const Row& c : cases) {
    const Result r = ca(2019, joint({{U::depx, 2}, {U::dep18, 2}, {U::dep6, c.dep6}}),
                        {{F::agi, c.earned}, {F::earny, c.earned}});
    EXPECT_NEAR(r.calc.earncr, c.earncr, kCent) << c.name;
    EXPECT_NEAR(r.tax, c.tax, kCent) << c.name;
    // 1000 + earncr + young, where earncr + young = -tax.
    EXPECT_NEAR(r.calc.credit, 1000 - c.tax, kCent) << c.name;
  }
}

// Through the driver: 2020, single with two children under 6 (head of
// household), wages 15000. Federal AGI 15000.001 (the 0.001 of dividends the
// driver adds). Taxable income 15000.001 - 2 x 4601 = 5798.001 at 1%, about
// 58, wiped out by the exemption credits. Earned income credit on the tail
// (15000.001 above 14100): (30000 - 15000.001) x 509 / (30000 - 14100) =
// 480.1886472; young child credit 1000 for the return (earnings at most
// 25000). Tax -1480.1886472.
TEST(CaCredits, YoungChildCreditThroughDriver) {
  vorpel::Run run;
  const auto e = testing::run_text(
      run,
      "vorpelid year state mstat depx dep13 dep17 dep18 dep6 pwages idtl\n"
      "1 2020 5 1 2 2 2 2 2 15000 0\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  EXPECT_NEAR(run.d[F::statax], -1480.1886472, 1e-6);
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 5u) << e.out;
  EXPECT_EQ(f[4], "-1480.19");
}

// ============================================================ end to end

// Joint 2021, two children, wages 80000 (federal agi), rent paid 12000:
// standard deduction 2 x 4803 = 9606, taxinc 70394; tops 2 x 1.25 x top:
// 1% x 18637.5 + 2% x 25552.5 + 4% x 25552.5 + 6% x 651.5 = 1758.615.
// Credits 2 x 400 + 2 x 50 x 2.58 = 1058 (no phase-out below 424576); the
// minimum tax has 80000 against an exemption of 104094; renter's credit 120
// (80000 within 2 x 25000 x 1.74132 = 87066); no earned income credit at
// 80000. Tax 1758.615 - 1058 - 120 = 580.615.
TEST(CaEndToEnd, Joint2021TwoChildren) {
  const Result r =
      ca(2021, joint({{U::depx, 2}, {U::dep18, 2}, {U::wages, 80000}, {U::rentpaid, 12000}}),
         {{F::agi, 80000}, {F::earny, 80000}});
  EXPECT_NEAR(r.tax, 580.615, kCent);
  EXPECT_DOUBLE_EQ(r.calc.taxinc, 70394);
  EXPECT_DOUBLE_EQ(r.calc.credit, 1178);
  EXPECT_DOUBLE_EQ(r.calc.rt, 0.06);

  // Through the driver: the federal side takes its standard deduction
  // (25100 joint); federal agi is the wages plus the 0.001 the driver adds to
  // dividends, 80000.001, so taxinc is 70394.001 and the tax 580.615 + 6% x
  // 0.001 = 580.61506.
  vorpel::Run run;
  const auto e = testing::run_text(
      run,
      "vorpelid year state mstat depx dep17 dep18 pwages rentpaid idtl\n"
      "1 2021 5 2 2 2 2 80000 12000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  EXPECT_NEAR(run.d[F::statax], 580.61506, kCent);
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 41u) << rec;
  EXPECT_EQ(f[4], "580.62");     // state income tax
  EXPECT_EQ(f[9], "80000.00");   // federal agi
  EXPECT_EQ(f[12], "25100.00");  // federal standard deduction
  EXPECT_EQ(f[16], ".00");       // no federal itemized deductions
  EXPECT_EQ(f[31], "80000.00");  // state agi
  EXPECT_EQ(f[33], "9606.00");   // state standard deduction
  EXPECT_EQ(f[35], "70394.00");  // state taxable income
  EXPECT_EQ(f[39], "1178.00");   // state credits
  EXPECT_EQ(f[40], "6.00");      // state rate
}

// Homeowners whose taxes pass the federal cap, through the driver (2019 and
// 2021 joint, ages 45, mortgage interest 15000, property tax 8000): California
// itemizes 15000 + 8000 = 23000 whatever the state tax fed back and whether
// or not the federal return itemizes (2019 it does, 15000 + 10000 above
// 24400; 2021 it does not, 25000 below 25100). Federal agi carries the 0.001
// of dividends: 2019 taxable 177000.001, tax 10797.8976672 + 9.3% x 0.001 -
// 244 = 10553.8977602; 2021 227000.001, 15119.06 + 0.000093 - 258 =
// 14861.060093 (the tops are the indexed 2012 tops, see above).
TEST(CaEndToEnd, HomeownersAboveTheFederalCap) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage pwages swages mortgage proptax idtl\n"
      "1 2019 5 2 45 45 120000 80000 15000 8000 2\n"
      "2 2021 5 2 45 45 150000 100000 15000 8000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rows = testing::records(e.out);
  ASSERT_EQ(rows.size(), 2u) << e.out;
  const char* tax[] = {"10553.90", "14861.06"};
  const char* fed[] = {"25000.00", ".00"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& f = rows[i];
    ASSERT_GE(f.size(), 41u) << e.out;
    EXPECT_EQ(f[4], tax[i]) << "record " << f[0];       // state income tax
    EXPECT_EQ(f[16], fed[i]) << "record " << f[0];      // federal itemized deductions
    EXPECT_EQ(f[34], "23000.00") << "record " << f[0];  // state itemized deductions
  }
}

// The minimum tax through the whole program: the tentative minimum tax above
// the regular tax before credits, so that the exemption credits still come
// off.
//  - 1990 couple, wages 300000, property tax 30000, other taxes 40000,
//    mortgage interest 20000: itemized deductions 90000 (the state tax out),
//    taxable 210000.001, whose regular tax (at most 9.3%, 19530) is below
//    the minimum tax. Base 210000.001 + 70000 of taxes = 280000.001; the
//    federal exemption 40000 less a quarter of the 130000.001 above 150000,
//    7499.99975: 0.085 x 272500.00125 = 23162.5001. Exemption credits 2 x 50
//    x 1.16 = 116: 23046.50; with two dependents 4 x 58 = 232: 22930.50.
//  - 2008 couple, wages 500000, property tax 100000, other taxes 100000,
//    mortgage interest 20000: itemized 220000 less the reduction R, and R
//    comes back: base 500000.001 - 220000 + 200000 = 480000.001; exemption
//    80017 less a quarter of the 179935.001 above 300065, 35033.24975; 0.07
//    x 444966.75125 = 31147.67. No exemption credits: 2 x 50 x 1.98 = 198
//    lose 6 each for each 2500 of the 173626.001 above 2 x 163187 (70
//    steps).
TEST(CaEndToEnd, MinimumTaxThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx pwages proptax otheritem mortgage",
      {
          {"1990 couple", "1990 5 2 50 50 0 300000 30000 40000 20000", "23046.50"},
          {"1990 couple, two dependents", "1990 5 2 50 50 2 300000 30000 40000 20000",
           "22930.50"},
          {"2008 couple", "2008 5 2 50 50 0 500000 100000 100000 20000", "31147.67"},
      });
}

}  // namespace
}  // namespace vorpel
