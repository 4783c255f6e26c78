#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.
// From 1987 T(y) = 3% to 10000, 4% to 25000, 4.5% to 40000, 6% to 60000,
// 6.5% above: T(10000) = 300, T(25000) = 900, T(40000) = 1575.

TEST(StateWestVirginia, IncomeAndSchedules) {
  const std::vector<StateCase> cases = {
      // 1980 couple: standard deduction 1000 (10% capped), exemptions 2 x
      // 600; taxable 22200 - 2200 = 20000, split: twice the tax on 10000,
      // 42 + 46 + 56 + 64 + 70 = 278: 556.
      {"1980 couple splits the income", 1980,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 22200}, {F::exemps, 2}},
       556,
       {.agi = 22200, .exemp = 1200, .stded = 1000, .xitded = 0, .taxinc = 20000,
        .rt = 0.04}},
      // 1985 head of household: taxable 102600 - 1000 - 2 x 800 = 100000 on
      // tab84h: 6188 to 70000, the 30000 above at 13%: 10088; surtax (above
      // 10000 x 1): x 1.06.
      {"1985 head of household with surtax", 1985,
       {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 102600}, {F::exemps, 2}},
       10693.28,
       {.taxinc = 100000, .rt = 0.13}},
      // 1985 couple: 30000 + two-earner deduction 1000 - refund 500 -
      // benefits 2000 = 28500; itemized 5000 above the standard 1000;
      // exemptions 1600; taxable 21900, halves 10950 on tab84: 278 + 950 x
      // 4% = 316, doubled 632; surtax (above 20000) x 1.06.
      {"1985 couple, itemized, surtax", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::stref, 500}},
       {{F::agi, 30000}, {F::twoded, 1000}, {F::ssagi, 2000}, {F::exemps, 2}, {F::cded, 1},
        {F::deduc, 5000}},
       669.9200000000001,
       {.agi = 28500, .xitded = 5000, .taxinc = 21900}},
      // 1983 head of household: tab83h at taxable 12000 - 1000 - 1400 =
      // 9600: 42 + 46 + 56 + 64 + 1600 x 3.5% = 264 (no surtax at 9600).
      {"1983 head of household schedule", 1983,
       {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 12000}, {F::exemps, 2}},
       264,
       {.taxinc = 9600, .rt = 0.035}},
      // 1987 separate filer: half the tax on twice 20000 (22000 - 2000):
      // (300 + 600 + 675) / 2; 40000 sits on a top: the next rate, 6%.
      {"1987 separate filer", 1987,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 22000}, {F::exemps, 1}},
       787.5,
       {.stded = 0, .xitded = 0, .taxinc = 20000, .rt = 0.06}},
      // 1990 dependent filer: exemption 500: 5000 - 500 = 4500 x 3%.
      {"1990 dependent filer", 1990,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 5000}},
       135,
       {.exemp = 500}},
      // 1998 single with income 9000 all earned: 9000 - 2000 = 7000, less
      // the earnings up to 10000: 0. With earnings 5000: 2000 x 3%.
      {"1998 low income, earnings exempt", 1998,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 9000}, {F::earny, 9000}, {F::exemps, 1}},
       0,
       {.taxinc = 0}},
      {"1998 low income, part earned", 1998,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 9000}, {F::earny, 5000}, {F::exemps, 1}},
       60,
       {.taxinc = 2000}},
      // 2020: 35% of the benefits off at income up to 50000: 40000 - 3500 -
      // 2000 = 34500: 900 + 9500 x 4.5% = 1327.5.
      {"2020 social security subtraction", 2020,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 40000}, {F::ssagi, 10000}, {F::exemps, 1}},
       1327.5,
       {.agi = 36500}},
      {"2020 above the limit", 2020,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 60000}, {F::ssagi, 10000}, {F::exemps, 1}},
       1575 + 18000 * 0.06,
       {.agi = 60000}},
  };
  testing::run_state_cases(wvtax, cases);
}

TEST(StateWestVirginia, DeductionForTheAged) {
  const std::vector<StateCase> cases = {
      // Single aged: the smaller of total income 30000 and 8000: 22000 -
      // 2000 = 20000: 300 + 400.
      {"1990 aged single", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 30000}, {F::ti, 30000}, {F::exemps, 1}},
       700,
       {.agi = 22000}},
      // Couple, one aged: the second earner's wages 1000 + S(0.5f) x (26000
      // - 20000 - 2000) + benefits 2000 + pensions 1000 = 6000: 24000 - 6000
      // - 4000 = 14000: 300 + 160.
      {"1990 couple, one aged", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::wages, 21000}, {U::pwages, 20000},
        {U::swages, 1000}, {U::pensions, 1000}},
       {{F::agi, 24000}, {F::ti, 24000}, {F::ssagi, 2000}, {F::exemps, 2}},
       460,
       {.agi = 18000}},
      // Couple both aged: each half of (24000 - 20000) plus own wages: 17000
      // and 7000: 8000 + 7000 off: 9000 - 4000 = 5000 x 3%.
      {"1990 couple both aged", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::wages, 20000}, {U::pwages, 15000},
        {U::swages, 5000}},
       {{F::agi, 24000}, {F::ti, 24000}, {F::exemps, 2}},
       150,
       {.agi = 9000}},
      // A share of income below 0 (a loss of the unit split between the
      // spouses) deducts nothing and adds nothing. One aged, wages all the
      // first earner's 30000, a loss of 20000 (total 10000): the aged
      // spouse's income 0 + S(0.5f) x (10000 - 30000) = -10000, deduction
      // 0: 10000 - 4000 = 6000 x 3% = 180 (a deduction of -10000 would tax
      // 16000).
      {"1990 couple, one aged with a share below 0", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::wages, 30000}, {U::pwages, 30000}},
       {{F::agi, 10000}, {F::ti, 10000}, {F::exemps, 2}},
       180,
       {.agi = 10000}},
      // Both aged, total 20000: each half of (20000 - 30000) = -5000 plus
      // own wages: 25000 and -5000: 8000 + 0 off: 12000 - 4000 = 8000 x 3%
      // = 240 (8000 - 5000 would leave 17000).
      {"1990 couple both aged, one share below 0", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::wages, 30000}, {U::pwages, 30000}},
       {{F::agi, 20000}, {F::ti, 20000}, {F::exemps, 2}},
       240,
       {.agi = 12000}},
  };
  testing::run_state_cases(wvtax, cases);
}

TEST(StateWestVirginia, Credits) {
  const std::vector<StateCase> cases = {
      // 2012 family of three at fcp3 19090: taxable 19090 - 6000 = 13090,
      // T = 300 + 3090 x 4% = 423.6, all forgiven.
      {"2012 family at the limit", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}},
       {{F::agi, 19090}, {F::exemps, 3}},
       0,
       {.credit = 423.6}},
      // 150 above: T(13240) = 429.6 x S(0.01f) x (100 - 10 x 150 / 300) =
      // 408.11999087780714 forgiven.
      {"2012 family 150 above", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}},
       {{F::agi, 19240}, {F::exemps, 3}},
       21.480009122192882,
       {.credit = 408.11999087780714}},
      // 2007: half at the limit 10210 (income 10000, taxable 8000: 240);
      // 300 above: T(8510) = 255.3 x S(0.01f) x (50 - 5) forgiven.
      {"2007 half forgiven", 2007,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10000}, {F::exemps, 1}},
       120,
       {.credit = 120}},
      {"2007 above the limit", 2007,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10510}, {F::exemps, 1}},
       140.41500256787987,
       {.credit = 114.88499743212014}},
      // 2010 separate filer: limit 10830 / 2 = 5415, 150 above it falls by
      // 10 points; tax on twice 3565: 7130 x 3% / 2 = 106.95; 106.95 x
      // S(0.01f) x 90 forgiven.
      {"2010 separate filer", 2010,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 5565}, {F::exemps, 1}},
       10.695002151466895,
       {.credit = 96.25499784853311}},
      // Nine exemptions read fcp8 (2015: 40890): taxable 40890 - 18000 =
      // 22890, T = 815.6, all forgiven.
      {"2015 eight or more exemptions", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 7}},
       {{F::agi, 40890}, {F::exemps, 9}},
       0,
       {.credit = 815.6}},
      // 2011 five exemptions: the limit is 26170 (the poverty line of five).
      // A couple with three dependents at 26170: T(26170 - 10000) = 300 +
      // 6170 x 4% = 546.8, all forgiven; at 28170, 2000 above: T(18170) =
      // 626.8, 626.8 x S(0.01f) x (100 - 10 x 2000 / 300) =
      // 208.93332866330937 forgiven.
      {"2011 five exemptions at the limit", 2011,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}},
       {{F::agi, 26170}, {F::exemps, 5}},
       0,
       {.credit = 546.8}},
      {"2011 five exemptions 2000 above the limit", 2011,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}},
       {{F::agi, 28170}, {F::exemps, 5}},
       417.8666713366906,
       {.credit = 208.93332866330937}},
      // 2021 two exemptions: the limit is 17420. A couple at 17420: T(13420) =
      // 436.8, all forgiven; 150 above: T(13570) = 442.8, 442.8 x S(0.01f) x
      // 95 = 420.65999059751636 forgiven.
      {"2021 two exemptions at the limit", 2021,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 17420}, {F::exemps, 2}},
       0,
       {.credit = 436.8}},
      {"2021 two exemptions above the limit", 2021,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 17570}, {F::exemps, 2}},
       22.140009402483656,
       {.credit = 420.65999059751636}},
      // A dependent filer gets none: 2012 income 5000 - 500 = 4500 x 3%.
      {"2012 dependent filer", 2012,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 5000}, {F::exemps, 0}},
       135,
       {.credit = 0}},
      // 2015 couple with one dependent at 50000, property tax 2500: under the
      // limit 35310 + 2 x 12480 = 60270; 2500 - S(0.04f) x 50000 =
      // 500.0000447034836, refunded. Tax T(50000 - 6000) = 1575 + 4000 x 6%
      // = 1815, nothing forgiven (100 - 10 x 29910 / 300 < 0).
      {"2015 homestead credit", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::proptax, 2500}},
       {{F::agi, 50000}, {F::exemps, 3}},
       1314.9999552965164,
       {.pcred = 500.0000447034836, .credit = 500.0000447034836}},
      // At most 1000: property tax 3000 gives 1000.0000447 before the cap.
      {"2015 homestead credit cap", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::proptax, 3000}},
       {{F::agi, 50000}, {F::exemps, 3}},
       815,
       {.pcred = 1000}},
      // At the limit 60270 none.
      {"2015 homestead credit limit", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::proptax, 3000}},
       {{F::agi, 60270}, {F::exemps, 3}},
       1575 + 14270 * 0.06,
       {.pcred = 0}},
      // Refundable beyond the tax: a single person at 14170 (3000 above the
      // family credit limit 11170: nothing forgiven) with benefits 10000 and
      // property tax 1500: 1500 - S(0.04f) x (10000 + 14170) =
      // 533.200021609664 off T(12170) = 300 + 2170 x 4% = 386.8.
      {"2012 homestead credit refunded", 2012,
       {{U::mstat, 1}, {U::txp, 1}, {U::gssi, 10000}, {U::proptax, 1500}},
       {{F::agi, 14170}, {F::exemps, 1}},
       -146.40002160966395,
       {.pcred = 533.200021609664, .credit = 533.200021609664}},
  };
  testing::run_state_cases(wvtax, cases);
}

// A 2019 single wage earner of 50000 through the whole program: West
// Virginia income 50000.001 (dividends 0.001), one exemption 2000; taxable
// 48000.001: 1575 + 8000.001 x 6% = 2055.00006. No family credit (far above
// 12490), no homestead credit (no property tax).
TEST(StateWestVirginia, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 49 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "2055.00");    // state tax
  EXPECT_EQ(f[31], "50000.00");  // state income
  EXPECT_EQ(f[32], "2000.00");   // exemptions
  EXPECT_EQ(f[35], "48000.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "6.00");      // rate
}

}  // namespace
}  // namespace vorpel
