#include <gtest/gtest.h>

#include <string>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// On a bracket table scaled by a, an income y in the last bracket (rate r)
// is taxed a x T(y / a) = r x y - a x D, where D = sum over the lower
// brackets of (r - rate) x width: for tab18 (last rate 6.925) D = 10 x
// (5.8 + 3.8 + 3.3 + 2.3 + 1.3) + 2500 x 0.3% = 172.5, for tab12 (7.4) the
// same 172.5.

TEST(StateIdaho, DeductionsAndTax) {
  const std::vector<StateCase> cases = {
      // 2019 head of household, taxable 68350 - 18350 = 50000: twice the tax
      // of 25000 on tab18 x 1.541: 0.06925 x 25000 - 1.541 x 172.5 =
      // 1465.4275; 2930.855. Grocery credit 100 x 1; building fund 10.
      {"2019 head of household splits the income", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::hy, 68350}},
       {{F::agi, 68350}},
       2930.855 + 10 - 100,
       {.agi = 68350, .exemp = 0, .stded = 18350, .taxinc = 50000, .credit = 100,
        .rt = 0.06925}},
      // 1987 single aged: standard deduction 3750; exemption 1900; taxable
      // 4350: 20 + 40 + 45 + 55 + 350 x 6.5% = 182.75. Grocery 15 x (1 + 1);
      // building fund: 10000 above 2300 + 1000 + 1000.
      {"1987 aged single", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::zbr, 2540}, {F::amex, 1900}},
       182.75 + 10 - 30,
       {.exemp = 1900, .stded = 3750, .taxinc = 4350, .credit = 30, .rt = 0.065}},
      // 2000 separate: dedw 7350 / 2 = 3675; taxable 20000 - 3675 - 2800 =
      // 13525: 220 + 185 + 6025 x 7.7% = 868.925. Grocery 15; building fund
      // above 750 + 250.
      {"2000 separate return", 2000,
       {{U::mstat, 6}, {U::txp, 1}, {U::hy, 20000}},
       {{F::agi, 20000}, {F::amex, 2800}},
       868.925 + 10 - 15,
       {.stded = 3675, .taxinc = 13525, .rt = 0.077}},
      // 1977: 0.16s x 12000 = 1919.9999570846558, between 1700 and 2400;
      // taxable 9330.000042915344: 225 + 4330.000042915344 x 7.5%. Grocery
      // 15 x 1; no building fund tax before 1978.
      {"1977 percentage standard deduction", 1977,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 12000}},
       {{F::agi, 12000}, {F::amex, 750}},
       534.7500032186508,
       {.stded = 1919.9999570846558, .taxinc = 9330.000042915344, .credit = 15,
        .rt = 0.075}},
      // 1985 joint: child care min(5000, 20000, 2 x 2400) = 4800 and taxable
      // benefits 1000 off: 24200; standard deduction zbr 3540 plus gifts 200;
      // taxable 24200 - 3740 - 4160 = 16300, halves 8150: 225 + 3150 x 7.5%
      // = 461.25, doubled 922.5. Grocery 15 x (3 + 2); fund (above 5400).
      {"1985 child care deduction, joint splitting", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep13, 3}, {U::childcare, 5000},
        {U::hy, 30000}},
       {{F::agi, 30000}, {F::earny, 20000}, {F::ssagi, 1000}, {F::zbr, 3540},
        {F::char_, 200}, {F::amex, 4160}},
       922.5 + 10 - 75,
       {.agi = 24200, .stded = 3740, .taxinc = 16300, .rt = 0.075}},
      // 2020: unemployment compensation of 10200 excluded federally is
      // added back: 40200; taxable 27800 on tab18 x 1.567: 0.06925 x 27800
      // - 1.567 x 172.5 = 1654.8425. Grocery 100; fund 10.
      {"2020 excluded unemployment compensation", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::ui, 10200}, {U::hy, 40200}},
       {{F::agi, 30000}},
       1654.8425 + 10 - 100,
       {.agi = 40200, .stded = 12400, .taxinc = 27800}},
      // 2021 single and separate: the federal standard deduction 12550 (a
      // separate return half of 25100); taxable 40000 - 12550 = 27450 on
      // tab21 x 1.588: 1.588 x (10 + 62 + 45 + 55) = 273.136 to 7940, 19510 x
      // 6.5% = 1268.15 above: 1541.286. Grocery 100; fund 10.
      {"2021 single standard deduction", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 40000}},
       {{F::agi, 40000}},
       1541.286 + 10 - 100,
       {.stded = 12550, .taxinc = 27450, .rt = 0.065}},
      {"2021 separate standard deduction", 2021,
       {{U::mstat, 6}, {U::txp, 1}, {U::hy, 40000}},
       {{F::agi, 40000}},
       1541.286 + 10 - 100,
       {.stded = 12550, .taxinc = 27450, .rt = 0.065}},
      // 2015 single above the threshold 1 x 1.033 x 250000 = 258250: the
      // limited deduction 27000 without the state tax share 27000 x 10000 /
      // 30000 = 18000; taxable 382000 on tab12 x 1.452: 0.074 x 382000 -
      // 1.452 x 172.5 = 28017.53. Grocery 100; fund 10.
      {"2015 itemized above the limitation threshold", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}, {U::hy, 400000}},
       {{F::agi, 400000}, {F::deducp, 30000}, {F::deduc, 27000}},
       28017.53 + 10 - 100,
       {.stded = 6300, .xitded = 18000, .taxinc = 382000, .rt = 0.074}},
      // Below the threshold: 30000 - 10000 = 20000; taxable 180000:
      // 0.074 x 180000 - 250.47 = 13069.53.
      {"2015 itemized below the limitation threshold", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}, {U::hy, 200000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::deduc, 27000}},
       13069.53 + 10 - 100,
       {.xitded = 20000, .taxinc = 180000}},
      // 2019 single homeowner: state tax 10000, property tax 8000, mortgage
      // interest 12000; the federal deduction holds 12000 + 10000 (capped),
      // of which the state tax is what property tax leaves, 10000 - 8000 =
      // 2000: 22000 - 2000 = 20000 (not 22000 - 10000, below the property tax
      // and interest paid). Taxable 180000: 0.06925 x 180000 - 1.541 x 172.5
      // = 12199.1775. Grocery 100; fund 10.
      {"2019 state tax inside the federal cap", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}, {U::proptax, 8000},
        {U::mortgage, 12000}, {U::hy, 200000}},
       {{F::agi, 200000}, {F::deducp, 22000}, {F::deduc, 22000}},
       12199.1775 + 10 - 100,
       {.stded = 12200, .xitded = 20000, .taxinc = 180000}},
      // 2005 single above the threshold 1.4595 x 100000 = 145950: the
      // limited deduction 28000 less its state tax share 28000 x 6000 /
      // 30000 = 5600: 22400; taxable 200000 - 22400 - 3200 = 174400 on tab01
      // x 1.104 (D = 10 x (6.2 + 4.2 + 3.7 + 2.7 + 1.7) + 25 x 0.7 + 125 x
      // 0.4 = 252.5): 0.078 x 174400 - 1.104 x 252.5 = 13324.44. Grocery 20;
      // fund 10.
      {"2005 itemized above the indexed threshold", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}, {U::hy, 200000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::deduc, 28000}, {F::amex, 3200}},
       13324.44 + 10 - 20,
       {.stded = 5000, .xitded = 22400, .taxinc = 174400, .rt = 0.078}},
      // 140000 is above 100000 but below the indexed threshold: 30000 - 6000
      // = 24000; taxable 112800: 0.078 x 112800 - 278.76 = 8519.64.
      {"2005 itemized below the indexed threshold", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}, {U::hy, 140000}},
       {{F::agi, 140000}, {F::deducp, 30000}, {F::deduc, 28000}, {F::amex, 3200}},
       8519.64 + 10 - 20,
       {.xitded = 24000, .taxinc = 112800}},
      // 1991 separate, aged: the federal standard deduction 3700 less 200 x
      // 1 = 3500; taxable 30000 - 3500 - 2150 = 24350 on tab87: 20 + 40 +
      // 45 + 55 + 65 + 187.5 + 975 + 4350 x 8.2% = 1744.2. Grocery 15 x 2;
      // fund (above 750 + 250).
      {"1991 separate aged: the federal deduction less 200 each", 1991,
       {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}, {U::hy, 30000}},
       {{F::agi, 30000}, {F::zbr, 3700}, {F::amex, 2150}},
       1744.2 + 10 - 30,
       {.stded = 3500, .taxinc = 24350, .credit = 30, .rt = 0.082}},
      // 2005 joint, both aged: 10000 + 2 x 1000 (married column) = 12000;
      // taxable 50000 - 12000 - 6400 = 31600, halves 15800 on tab01 x 1.104:
      // 1.104 x 382.5 + (15800 - 8280) x 7.4% = 978.76, doubled 1957.52.
      // Grocery 15 x 2 + 20 x 2 = 70; fund: above 3400 + 2000 + 2000.
      {"2005 aged addition, married column", 2005,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::hy, 50000}},
       {{F::agi, 50000}, {F::amex, 6400}},
       1957.52 + 10 - 70,
       {.stded = 12000, .taxinc = 31600, .credit = 70, .rt = 0.074}},
      // 2019 dependent filer with earnings 3000: min(12200, max(1100, 3350));
      // no grocery credit; household income 3000 below 3300: no fund tax.
      {"2019 dependent filer", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::hy, 3000}},
       {{F::agi, 3000}, {F::earny, 3000}},
       0,
       {.stded = 3350, .taxinc = 0, .credit = 0}},
  };
  testing::run_state_cases(idtax, cases);
}

TEST(StateIdaho, CreditsAndBuildingFund) {
  const std::vector<StateCase> cases = {
      // 2021 joint, two children under 17, taxable 9000: halves 4500 on
      // tab21 x 1.588: 15.88 + (4500 - 1588) x 3.1% = 106.152, doubled
      // 212.304. Child credit min(2 x 205, 212.304) = 212.304; grocery
      // 100 x 4 refundable; fund 10: 212.304 + 10 - 612.304 = -390.
      {"2021 child credit limited to the tax, grocery refundable", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep17, 2}, {U::hy, 34100}},
       {{F::agi, 34100}},
       -390,
       {.taxinc = 9000, .credit = 612.304, .rt = 0.031}},
      // 2013 joint, taxable 800: 2 x 400 x 1.6% = 12.8; grocery 2 x 80 +
      // 2 x 20 (taxable at most 1000) = 200; fund 10.
      {"2013 grocery credit at low income", 2013,
       {{U::mstat, 2}, {U::txp, 2}, {U::hy, 13000}},
       {{F::agi, 13000}},
       12.8 + 10 - 200,
       {.taxinc = 800, .credit = 200, .rt = 0.016}},
      // 2008 joint, one child: standard deduction 10900 plus property tax
      // min(800, 500 x 2); no taxable income; grocery 30 x 3 + 20 x 3.
      {"2008 property tax addition, grocery at low income", 2008,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::proptax, 800}, {U::hy, 11000}},
       {{F::agi, 11000}, {F::amex, 10500}},
       10 - 150,
       {.stded = 11700, .taxinc = 0, .credit = 150}},
      // 2014 separate return without an aged person: no grocery credit;
      // household income above 1000: the fund tax alone.
      {"2014 separate return without grocery credit", 2014,
       {{U::mstat, 6}, {U::txp, 1}, {U::hy, 5000}},
       {{F::agi, 5000}},
       10,
       {.stded = 6200, .credit = 0}},
      // 1990 single without taxable income (3500 - 3250 - 2050 < 0):
      // household income above 2300 + 1000 = 3300: the fund tax 10, grocery
      // 15 x 1.
      {"1990 building fund tax without income tax", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 3500}},
       {{F::agi, 3500}, {F::zbr, 3250}, {F::amex, 2050}},
       10 - 15,
       {.taxinc = 0, .credit = 15}},
      // The calculation driver's itemizing run (zbr 0): the standard
      // deduction is still the unit's federal one, zbrst 3250, and Idaho
      // takes the larger of it and the itemized 3000 - 1000 = 2000 (from zbr
      // it was 0 and the itemized 2000 counted). Taxable 30000 - 3250 - 2050
      // = 24700 on tab87: 20 + 40 + 45 + 55 + 65 + 187.5 + 975 + 4700 x 8.2%
      // = 1772.9; grocery 15, fund 10.
      {"1990 itemizing run keeps the unit's standard deduction", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 1000}, {U::hy, 30000}},
       {{F::agi, 30000}, {F::zbr, 0}, {F::zbrst, 3250}, {F::cded, 1}, {F::deducp, 3000},
        {F::deduc, 3000}, {F::amex, 2050}},
       1772.9 + 10 - 15,
       {.stded = 3250, .xitded = 2000, .taxinc = 24700, .rt = 0.082}},
      {"1990 household income at the threshold", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 3300}},
       {{F::agi, 3300}, {F::zbr, 3250}, {F::amex, 2050}},
       -15,
       {.taxinc = 0}},
      {"1990 blind person pays no fund tax", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::blnd, 1}, {U::hy, 3500}},
       {{F::agi, 3500}, {F::zbr, 3250}, {F::amex, 2050}},
       -15,
       {.taxinc = 0}},
      // Investment credit at most half the tax; political gifts half, at
      // most 5 per taxpayer. 1990 single, taxable 4000 - 0 - 0: 20 + 40 +
      // 45 + 55 = 160; itc min(500, 80) = 80; polc min(50, 5) = 5; grocery
      // 15; fund 10: 160 + 10 - 100.
      {"1990 investment and political credits", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::invest, 500}, {U::polded, 100}, {U::hy, 4000}},
       {{F::agi, 4000}},
       70,
       {.taxinc = 4000, .credit = 100, .rt = 0.065}},  // at a top: the next rate
  };
  testing::run_state_cases(idtax, cases);
}

// A joint return with two children and wages of 60000 in 2019, through the
// whole program. Federal: AGI 60000.001 (the mapping adds 0.001 of
// dividends), standard deduction 24400, no exemptions, no business income
// deduction. Idaho: standard deduction dedj 24400 (the federal itemized
// deductions are only the state tax fed back, which Idaho takes out);
// taxable 35600.001, halves 17800.0005 on tab18 x 1.541: 0.06925 x
// 17800.0005 - 1.541 x 172.5 = 1232.65003 - 265.8225 = 966.82753, doubled
// 1933.65507; child credit 2 x 205 = 410, grocery 100 x 4 = 400, fund 10:
// 1933.65507 + 10 - 810 = 1133.65507.
TEST(StateIdaho, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2019 13 2 40 38 2 1 2 2 60000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1133.66");    // state tax
  EXPECT_EQ(f[31], "60000.00");  // state AGI
  EXPECT_EQ(f[33], "24400.00");  // standard deduction
  EXPECT_EQ(f[34], ".00");       // itemized deductions
  EXPECT_EQ(f[35], "35600.00");  // taxable income
  EXPECT_EQ(f[39], "810.00");    // credits
  EXPECT_EQ(f[40], "6.92");      // bracket rate: 6.925 stored as 6.92499...
}

// The child care deduction counts children under 13, through the whole
// program. 2019 head of household, two children aged 14, wages 40000, care
// 3000: no deduction, taxable 40000.001 - 18350 = 21650.001, halves
// 10825.0005 on tab18 x 1.541 (tops 1541, 3082, 4623, 6164, 7705, 11557.5):
// 1541 x (1.125 + 3.125 + 3.625 + 4.625 + 5.625)% = 279.30625, + 3120.0005
// x 6.625% = 206.70003: 486.00628, doubled 972.01256; building fund 10,
// child credit 2 x 205, grocery credit 3 x 100: 272.01. With both children
// under 13 the 3000 come off: halves 9325.0005, 279.30625 + 1620.0005 x
// 6.625% = 386.63128, doubled 773.26256: 73.26.
TEST(StateIdaho, ChildCareDeductionThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page depx dep13 dep17 dep18 pwages childcare",
      {
          {"children aged 14", "2019 13 1 40 2 0 2 2 40000 3000", "272.01"},
          {"children under 13", "2019 13 1 40 2 2 2 2 40000 3000", "73.26"},
      });
}

}  // namespace
}  // namespace vorpel
