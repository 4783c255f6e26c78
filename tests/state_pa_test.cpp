#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::StateCase;

TEST(StatePennsylvania, IncomeClasses) {
  const std::vector<StateCase> cases = {
      // A business loss does not reduce wages: 30000 x 0.0307 = 921. The
      // allowance 6500 x 1 is far below 30000: nothing forgiven.
      {"business loss stays in its class", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}, {U::pbusinc, -3000},
        {U::schedc, -2000}},
       {},
       921,
       {.agi = 30000, .taxinc = 30000, .credit = 0, .rt = 0.0307}},
      // A net loss of rents and royalties is zero and reduces no other
      // class: 30000 x 0.0307 = 921.
      {"Schedule E loss stays in its class", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}},
       {{F::schede, -5000}},
       921,
       {.agi = 30000, .taxinc = 30000}},
      // Gains and business income of both spouses count when positive, a net
      // capital loss does not: 30000 + 2000 + 1000 + 500 = 33500; two
      // taxpayers and no dependents: allowance 6500 x 2 = 13000, nothing
      // forgiven. 33500 x 0.0307 = 1028.45.
      {"positive classes add, a capital loss does not", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}, {U::sbusinc, 2000},
        {U::sprofinc, 1000}, {U::othgain, 500}, {U::cgdist, -700}},
       {{F::fullcg, -3000}},
       1028.45,
       {.agi = 33500}},
      // Retirement income is not taxed, at any age: 30000 x 0.0307 = 921
      // with 12000 of pensions beside the wages, under 65 as from 65.
      {"pensions free under 65", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}, {U::pensions, 10000},
        {U::othpens, 2000}},
       {},
       921,
       {.agi = 30000}},
      {"pensions free from 65", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::wages, 30000}, {U::pensions, 10000},
        {U::othpens, 2000}},
       {},
       921,
       {.agi = 30000}},
      // 2019, single, 60, pensions 30000 and nothing else: no income, no
      // tax.
      {"2019 pensions alone at 60", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 30000}},
       {},
       0,
       {.agi = 0, .taxinc = 0, .credit = 0}},
      // 1981: employee business expenses come off (from 1979), moving
      // expenses not yet (from 1982): 20000 - 1000 = 19000 x 0.022 = 418.
      {"1981 business expenses only", 1981,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 20000}, {U::bus, 1000}, {U::amov, 500}},
       {},
       418,
       {.agi = 19000, .rt = 0.022}},
      // 1982: both: 20000 - 1000 - 500 = 18500 x 0.022 = 407.
      {"1982 moving expenses too", 1982,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 20000}, {U::bus, 1000}, {U::amov, 500}},
       {},
       407,
       {.agi = 18500}},
      // 1978: neither: 20000 x 0.022 = 440.
      {"1978 no expenses", 1978,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 20000}, {U::bus, 1000}, {U::amov, 500}},
       {},
       440,
       {.agi = 20000}},
      // A loss larger than the other income still reduces none of it: 10000 x
      // 0.0307 = 307; eligibility 10000 is 3500 above the allowance 6500,
      // beyond the range of 2500: nothing forgiven.
      {"large Schedule E loss", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 10000}},
       {{F::schede, -50000}},
       307,
       {.agi = 10000, .taxinc = 10000, .credit = 0}},
      // Only the expenses taken off compensation can leave a negative sum,
      // taxed as 0: 0 - 1000.
      {"negative income", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::bus, 1000}},
       {},
       0,
       {.agi = -1000, .taxinc = 0, .credit = 0}},
  };
  testing::run_state_cases(patax, cases);
}

TEST(StatePennsylvania, TaxForgiveness) {
  const std::vector<StateCase> cases = {
      // 2010 couple with two dependents: allowance 9500 x 2 + 6500 x 2 =
      // 32000. At 32000 the whole tax 32000 x 0.0307 = 982.4 is forgiven.
      {"2010 couple at the allowance", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::wages, 32000}},
       {},
       0,
       {.taxinc = 32000, .credit = 982.4}},
      // 33250: 1250 above, 1 - 1250 / 2500 = 0.5 of 33250 x 0.0307 =
      // 1020.775 forgiven: 510.3875 left.
      {"2010 couple halfway", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::wages, 33250}},
       {},
       510.3875,
       {.credit = 510.3875}},
      // 34500: 2500 above, nothing forgiven: 34500 x 0.0307 = 1059.15.
      {"2010 couple at the end", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::wages, 34500}},
       {},
       1059.15,
       {.credit = 0}},
      // 1990 single without dependents: allowance 6300, range 1000. 6800:
      // half of 6800 x 0.021 = 142.8 forgiven; 7300: none (153.3).
      {"1990 single halfway", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 6800}},
       {},
       71.4,
       {.credit = 71.4, .rt = 0.021}},
      {"1990 single at the end", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 7300}},
       {},
       153.3,
       {.credit = 0}},
      // Alimony is not taxed but counts for eligibility: 6300 x 0.021 =
      // 132.3 taxed, eligibility 6800: half forgiven.
      {"1990 alimony raises eligibility", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 6300}, {U::alimrec, 500}},
       {},
       66.15,
       {.agi = 6300, .credit = 66.15}},
      // 1993 single parent with three dependents: dep1 = 1, dep2 = 2,
      // allowance 6300 + 1500 + 2 x 1000 = 9800; at 10300 half of
      // 10300 x 0.028 = 288.4 is forgiven.
      {"1993 single parent", 1993,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 3}, {U::wages, 10300}},
       {},
       144.2,
       {.credit = 144.2}},
      // 1993 single parent with one dependent: dep1 = 1, dep2 = 0: 7800; at
      // 8300 half of 8300 x 0.028 = 232.4 is forgiven.
      {"1993 single parent, one dependent", 1993,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 8300}},
       {},
       116.2,
       {.credit = 116.2}},
      // 1993 couple with one dependent: dep1 = 1, dep2 = 1: 6300 + 1500 +
      // 1000 = 8800; at 9300 half of 9300 x 0.028 = 260.4 is forgiven.
      {"1993 couple", 1993,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::wages, 9300}},
       {},
       130.2,
       {.credit = 130.2}},
      // 1986 dependent filer (no taxpayer counted): no counts, allowance
      // 3000; at 3500 half of 3500 x 0.0216 = 75.6 is forgiven.
      {"1986 dependent filer", 1986,
       {{U::mstat, 1}, {U::txp, 0}, {U::depx, 2}, {U::wages, 3500}},
       {},
       37.8,
       {.credit = 37.8}},
      // 1987 single parent of two: 4500 + 1500 + 1000 = 7000; at 7500 half
      // of 7500 x 0.021 = 157.5.
      {"1987 single parent", 1987,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::wages, 7500}},
       {},
       78.75,
       {.credit = 78.75}},
      // 1994 joint with two dependents: 3000 x 2 + 9300 = 15300; at 15800
      // half of 15800 x 0.028 = 442.4.
      {"1994 joint", 1994,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::wages, 15800}},
       {},
       221.2,
       {.credit = 221.2}},
      // 1994 head of household with one dependent: 3000 + 6300 = 9300; at
      // 9800 half of 9800 x 0.028 = 274.4.
      {"1994 head of household", 1994,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 9800}},
       {},
       137.2,
       {.credit = 137.2}},
      // 1995 couple with one dependent: dep1 = 2, dep2 = 1:
      // 3000 x (2 - 1 + 1) + 6300 = 12300; at 12800 half of 358.4.
      {"1995 couple", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::wages, 12800}},
       {},
       179.2,
       {.credit = 179.2}},
      // 1997 couple with one dependent: 4000 x 1 + 6300 x 2 = 16600; at
      // 17100 half of 17100 x 0.028 = 478.8.
      {"1997 couple", 1997,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::wages, 17100}},
       {},
       239.4,
       {.credit = 239.4}},
      // 1998 (range 2500): couple with two dependents 6000 x 2 + 6500 x 2 =
      // 25000; at 26250 half of 26250 x 0.028 = 735.
      {"1998 couple", 1998,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::wages, 26250}},
       {},
       367.5,
       {.credit = 367.5}},
      // 1998 head of household with two dependents: the first counts as a
      // spouse: 6000 x max(2 - 1, 0) + 6500 x (min(1, 2) + 1) = 19000; at
      // 20250 half of 20250 x 0.028 = 567.
      {"1998 head of household", 1998,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::wages, 20250}},
       {},
       283.5,
       {.credit = 283.5}},
      // 1998 single without dependents: 6500 x (0 + 1) = 6500; at 7750 half
      // of 7750 x 0.028 = 217.
      {"1998 single", 1998,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 7750}},
       {},
       108.5,
       {.credit = 108.5}},
      // 1999: 6500 x (1 + 1) = 13000 for a single parent of one; at 14250
      // half of 14250 x 0.028 = 399.
      {"1999 single parent", 1999,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 14250}},
       {},
       199.5,
       {.credit = 199.5}},
      // 2000: 7500 x 1 + 6500 x 1 = 14000; 2001: 8500 + 6500 = 15000;
      // 2003: 9000 + 6500 = 15500; each at the allowance: all forgiven.
      {"2000 at the allowance", 2000,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 14000}},
       {},
       0,
       {.credit = 392}},
      {"2001 at the allowance", 2001,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 15000}},
       {},
       0,
       {.credit = 420}},
      {"2003 at the allowance", 2003,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 15500}},
       {},
       0,
       {.credit = 434}},
      // 2002 just above: 16750 is 1250 above 15500: half of 469.
      {"2002 halfway", 2002,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 16750}},
       {},
       234.5,
       {.credit = 234.5}},
  };
  testing::run_state_cases(patax, cases);
}

// A single wage earner of 2015 through the whole program: the state tax is
// 40000 x 0.0307 = 1228; the allowance 6500 is far below: nothing forgiven.
TEST(StatePennsylvania, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2015 39 1 40 40000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1228.00");    // state tax
  EXPECT_EQ(f[31], "40000.00");  // state income
  EXPECT_EQ(f[35], "40000.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "3.07");      // rate
}

}  // namespace
}  // namespace vorpel
