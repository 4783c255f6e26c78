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

// S(x) below is the single-precision constant x widened, as the law uses it.
// Bracket sums: tss90 to 10000 is 5 + 15 + 25 + 34.5 + 52 + 75 + 138 = 344.5;
// tabs90 to 16000 is 5 + 15 + 25 + 34.5 + 48 + 70 + 90 + 105 + 160 + 315 =
// 867.5; tabs77 to 7500 is 5 + 15 + 25 + 37.5 + 50 + 62.5 = 195; tss16 and
// tss12 to 7200 are 5 + 15 + 25 + 34.5 + 92 = 171.5; tmm08 and tmm12 to 15000
// are 10 + 30 + 50 + 69 + 96 + 140 = 395.

TEST(StateOklahoma, FederalTaxDeduction) {
  const std::vector<StateCase> cases = {
      // 1995 single, AGI 30000: exemption 1000, standard deduction
      // twn(0.15s x 30000, 1000, 2000) = 2000; taxya 27000 on tss90: 344.5 +
      // 17000 x 7% = 1534.5. Federal tax 3000 (share 1): taxyb 24000 on
      // tabs90: 867.5 + 8000 x 10% = 1667.5. The first is lower.
      {"1995 first computation lower", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 30000}},
       {{F::agi, 30000}, {F::tax, 3000}},
       1534.5,
       {.agi = 30000, .exemp = 1000, .stded = 2000, .xitded = 0, .taxinc = 27000, .rt = 0.07}},
      // Federal tax 6000: taxyb 21000: 867.5 + 5000 x 10% = 1367.5, lower.
      {"1995 second computation lower", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 30000}},
       {{F::agi, 30000}, {F::tax, 6000}},
       1367.5,
       {.taxinc = 21000, .rt = 0.1}},
      // Federal tax 4330: taxyb 22670: 867.5 + 6670 x 10% = 1534.5, equal to
      // the first: the first is kept with its taxable income and rate.
      {"1995 equal taxes keep the first computation", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 30000}},
       {{F::agi, 30000}, {F::tax, 4330}},
       1534.5,
       {.taxinc = 27000, .rt = 0.07}},
      // 1978, AGI 20000: exemption 750, standard deduction 2000, taxya
      // 17250. Federal tax 600: 500 + 0.05s x 100 = 505.0000000745058
      // deducted; 16744.999999925494 on tabs77: 195 + 9244.999999925494 x 6%
      // = 749.6999999955297.
      {"1978 federal tax above 500", 1978,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 20000}},
       {{F::agi, 20000}, {F::tax, 600}, {F::taxbc, 700}},
       749.6999999955297,
       {.exemp = 750, .stded = 2000, .taxinc = 16744.999999925494, .rt = 0.06}},
      // Federal tax 400 after credits: the tax before credits 900 is
      // deducted: 16350: 195 + 8850 x 6% = 726.
      {"1978 federal tax below 500 before credits", 1978,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 20000}},
       {{F::agi, 20000}, {F::tax, 400}, {F::taxbc, 900}},
       726,
       {.taxinc = 16350}},
      // ... at most 1700: 15550: 195 + 8050 x 6% = 678.
      {"1978 federal tax before credits capped", 1978,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 20000}},
       {{F::agi, 20000}, {F::tax, 400}, {F::taxbc, 1900}},
       678,
       {.taxinc = 15550}},
      // 1990 single aged, federal AGI 15000 (at the single limit, so the aged
      // exemption counts: 2000), pensions 5000: 2200 excluded, income 12800.
      // Standard deduction 0.15s x 12800 = 1920.0000762939453; taxya =
      // taxyb = 8879.999923706055: tss90 206.5 + 1179.999923706055 x 6% =
      // 277.2999954223633; tabs90 197.5 + 1379.99... x 6% is higher.
      {"1990 aged: pension exclusion and exemption", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}, {U::hy, 15000}},
       {{F::agi, 15000}},
       277.2999954223633,
       {.agi = 12800, .exemp = 2000, .stded = 1920.0000762939453, .taxinc = 8879.999923706055,
        .rt = 0.06}},
      // The same as head of household: the aged exemption up to 19000, and
      // the married schedules. tmm90: 10 + 30 + 50 + 1379.999923706055 x 3% =
      // 131.39999771118164; tabm90 has the same brackets up to 8900: equal,
      // the first is kept.
      {"1990 aged head of household on the married schedule", 1990,
       {{U::mstat, 4}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}, {U::hy, 15000}},
       {{F::agi, 15000}},
       131.39999771118164,
       {.exemp = 2000, .rt = 0.03}},
  };
  testing::run_state_cases(oktax, cases);
}

TEST(StateOklahoma, DeductionsFrom2006) {
  const std::vector<StateCase> cases = {
      // 2010 couple under 65, pensions 25000 in federal AGI 60000: 10000 x 2
      // excluded: 40000. Exemptions 2000, standard deduction 2 x 5700;
      // taxable 26600 on tmm08: 395 + 11600 x 5.5% = 1033.
      {"2010 couple excludes 20000 of pensions", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::pensions, 25000}, {U::hy, 60000}},
       {{F::agi, 60000}},
       1033,
       {.agi = 40000, .exemp = 2000, .stded = 11400, .taxinc = 26600, .rt = 0.055}},
      // 2018 itemizer: taxes 8000 (income) + 5000 (property), 10000 of them
      // federally; mortgage 25000, medical 5000, charity 10000: deducp 50000.
      // The income tax in the capped taxes: min(8000, 10000 - 5000) = 5000;
      // 45000 - 5000 - 10000 = 30000 > 17000: 17000 + 5000 + 10000 = 32000.
      // Taxable 200000 - 32000 - 1000 = 167000: 171.5 + 159800 x 5% = 8161.5.
      {"2018 itemized deductions other than medical and charity capped", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 8000}, {U::proptax, 5000}, {U::hy, 200000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 50000}, {F::deduc, 50000},
        {F::edical, 5000}, {F::char_, 10000}},
       8161.5,
       {.stded = 6350, .xitded = 32000, .taxinc = 167000, .rt = 0.05}},
      // Property tax 12000 fills the cap of 10000: none of the state income
      // tax 3000 is in the federal deduction, so nothing comes off deducp
      // 15000 (10000 of taxes, 5000 of mortgage interest); not 15000 + 2000.
      // Taxable 100000 - 15000 - 1000 = 84000: 171.5 + 76800 x 5% = 4011.5.
      {"2018 property taxes fill the cap", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 3000}, {U::proptax, 12000}, {U::hy, 100000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deducp, 15000}, {F::deduc, 15000}},
       4011.5,
       {.xitded = 15000, .taxinc = 84000}},
      // 2017 itemizer: deduc 7000 after the limitation 1000 of deducp 8000;
      // state income tax 4000 less its share of the limitation 1000 x 4000 /
      // 8000: 3500 comes off: 3500, below the standard deduction 6350 but
      // taken. Taxable 50000 - 3500 - 1000 = 45500: 171.5 + 38300 x 5%.
      {"2017 itemizer below the standard deduction", 2017,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 4000}, {U::hy, 50000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deducp, 8000}, {F::deduc, 7000}, {F::dedphs, 1000}},
       2086.5,
       {.stded = 6350, .xitded = 3500, .taxinc = 45500}},
      // To 2015 the larger: standard deduction 6300 over itemized 3500.
      // Taxable 50000 - 6300 - 1000 = 42700 on tss12: 171.5 + 1500 x 5% +
      // 34000 x 5.25% = 2031.5.
      {"2015 the larger deduction", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 4000}, {U::hy, 50000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deducp, 8000}, {F::deduc, 3500}},
       2031.5,
       {.xitded = 3500, .taxinc = 42700, .rt = 0.0525}},
      // A dependent filer (no taxpayer counted) has the single standard
      // deduction 6350 but no exemption and no sales tax relief credit (40
      // for hy 10000 otherwise). Taxable 10000 - 6350 = 3650: 5 + 15 + 1150
      // x 2% = 43.
      {"2019 dependent filer", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::hy, 10000}},
       {{F::agi, 10000}},
       43,
       {.exemp = 0, .taxinc = 3650, .credit = 0}},
  };
  testing::run_state_cases(oktax, cases);
}

TEST(StateOklahoma, Credits) {
  const std::vector<StateCase> cases = {
      // 2012 joint, two children, AGI 100000 (at the limit): exemptions
      // 4000, standard deduction 11900, taxable 84100 on tmm12: 395 + 69100
      // x 5.25% = 4022.75. Child credit: max(0.05s x min(2000, 7000 + 0),
      // 0.2s x min(1000, 8000)) = 200.00000298023224, share 1.
      {"2012 child care credit at the income limit", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::hy, 100000}},
       {{F::agi, 100000}, {F::taxbc, 8000}, {F::chcr, 1000}, {F::chcred, 2000}},
       3822.7499970197678,
       {.taxinc = 84100, .chcr = 200.00000298023224, .credit = 200.00000298023224}},
      // AGI 100000.01: no credit; 395 + 69100.01 x 5.25%.
      {"2012 no child care credit above the limit", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::hy, 100000}},
       {{F::agi, 100000.01}, {F::taxbc, 8000}, {F::chcr, 1000}, {F::chcred, 2000}},
       4022.750525,
       {.chcr = 0, .credit = 0}},
      // 2021 joint, two children and one other dependent, AGI 60000:
      // exemptions 1000 x 5, standard deduction 2 x 6350; taxable 42300 on
      // tmm16: 255 + 30100 x 5% = 1760. Child credit: 0.05s x the whole
      // federal credit, refundable part 6000 and the credit for other
      // dependents 500: 0.05s x 6500 = 325.00000484287739.
      {"2021 the whole child tax credit", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep17, 2}, {U::hy, 60000}},
       {{F::agi, 60000}, {F::taxbc, 3000}, {F::chcr1, 6000}, {F::chcred, 500}},
       1434.9999951571226,
       {.taxinc = 42300, .chcr = 325.00000484287739}},
      // 2016 single, AGI 10000, federal earned income credit 3000: taxable
      // 10000 - 6300 - 1000 = 2700: 5 + 15 + 200 x 2% = 24. Credit 0.05s x
      // 3000 = 150.00000223517418 takes the tax to 0 and the rest is lost;
      // sales tax relief (10000 + 3000 <= 20000): 40, refunded.
      {"2016 earned income credit not refunded", 2016,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::earncr, 3000}},
       -40,
       {.taxinc = 2700, .earncr = 150.00000223517418, .credit = 190.00000223517418}},
      // 2015: the excess is refunded: 24 - 40 - 150.00000223517418.
      {"2015 earned income credit refunded", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::earncr, 3000}},
       -166.00000223517418,
       {.earncr = 150.00000223517418}},
      // 1985 aged single, income 6000: exemptions 1000 x 2, standard
      // deduction 1000 (0.15s x 6000 below the floor), taxable 3000 on tabs77
      // and tabs79: 5 + 15 + 10 = 30 both. Energy credit 0.35s x 1000 =
      // 349.9999940395355 takes it to 0; property tax credit (6000 < 8500):
      // 200 - 0.01s x 6000 = 140.0000013411045, refunded.
      {"1985 energy credit and refunded property tax credit", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::energy, 1000}, {U::proptax, 200},
        {U::hy, 6000}},
       {{F::agi, 6000}},
       -140.0000013411045,
       {.exemp = 2000, .stded = 1000, .taxinc = 3000, .pcred = 140.0000013411045,
        .credit = 489.99999538064003, .rt = 0.02}},
  };
  testing::run_state_cases(oktax, cases);
}

// A single wage earner of 50000 in 2019, through the whole program. Federal:
// AGI 50000.001 (the mapping adds 0.001 of dividends), standard deduction.
// Oklahoma: exemption 1000, standard deduction 6350, taxable 42650.001 on
// tss16: 171.5 + 35450.001 x 5% = 1944.00005. No credits (no child care, not
// aged, household income above the sales tax relief limit).
TEST(StateOklahoma, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 37 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1944.00");    // state tax
  EXPECT_EQ(f[31], "50000.00");  // state AGI
  EXPECT_EQ(f[32], "1000.00");   // exemptions
  EXPECT_EQ(f[33], "6350.00");   // standard deduction
  EXPECT_EQ(f[35], "42650.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "5.00");      // bracket rate
}

// The 2021 child credit and dependent filers through the whole program (the
// mapping adds 0.001 of dividends).
TEST(StateOklahoma, ChildCreditAndDependentFilersThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages intrec",
      {
          // 2021 couple, two children of 6 to 16, wages 60000: exemptions
          // 4000, standard deduction 12700; taxable 43300: 255 + 31100 x 5%
          // = 1810. Child credit 5% of the federal 2 x 3000: 300.
          {"2021 two children", "2021 37 2 40 40 2 0 2 2 60000 0", "1510.00"},
          // Three children, wages 90000: taxable 90000 - 12700 - 5000 =
          // 72300: 255 + 60100 x 5% = 3260; 5% of 9000: 450.
          {"2021 three children", "2021 37 2 40 40 3 0 3 3 90000 0", "2810.00"},
          // 2019 dependent filers of 17: standard deduction 6350, no
          // exemption. Income 10000: 3650: 5 + 15 + 1150 x 2% = 43; interest
          // 12000: 5650: 5 + 15 + 25 + 1150 x 3% + 750 x 4% = 109.50.
          {"2019 dependent filer, wages and interest", "2019 37 8 17 0 0 0 0 0 8000 2000",
           "43.00"},
          {"2019 dependent filer, interest", "2019 37 8 17 0 0 0 0 0 0 12000", "109.50"},
      });
}

}  // namespace
}  // namespace vorpel
