#include <gtest/gtest.h>

#include <string>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.

TEST(StateArizona, IncomeDeductionsAndBracketTax) {
  const std::vector<StateCase> cases = {
      // 2019 head of household: standard deduction 12200 x 1.5 = 18300, no
      // exemptions; taxable 78300 - 18300 = 60000 is split: T(30000) =
      // 26500 x 2.59% + 3500 x 3.34% = 686.35 + 116.9 = 803.25, doubled.
      {"2019 head of household splits the income", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::hy, 78300}},
       {{F::agi, 78300}},
       1606.5,
       {.exemp = 0, .stded = 18300, .taxinc = 60000, .credit = 0, .rt = 0.0334}},
      // 1990 head of household with one child: txp counts 2. Exemptions
      // (1 + 2) x 2000 = 6000; standard deduction 2 x 3500 = 7000; taxable
      // 20000 - 7000 - 6000 = 7000 at 3.8% = 266. Renter credit (AGI at most
      // 25000): 2000 x 0.05 = 100, at most rtab 70, capped at 55: 266 - 55.
      {"1990 head of household counts twice", 1990,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::hy, 20000}, {U::rentpaid, 2000}},
       {{F::agi, 20000}},
       211,
       {.exemp = 6000, .stded = 7000, .xitded = 0, .taxinc = 7000, .pcred = 0, .credit = 55,
        .rt = 0.038}},
      // 2008 single, itemized 50000 at AGI 300000: threshold 1.5995 x 100000 =
      // 159950; reduce = min(0.8s x 50000, 0.03s x 140050) / 3 =
      // 4201.4999060891568 / 3 = 1400.4999686963856; itemized
      // 48599.500031303614. Exemption 2100; taxable 249300.4999686964:
      // 259 + 432 + 840 + 4240 + 99300.4999686964 x 4.54% = 10279.2426985788.
      {"2008 limitation of itemized deductions", 2008,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 300000}},
       {{F::agi, 300000}, {F::deducp, 50000}},
       10279.242698578815,
       {.exemp = 2100, .stded = 4521, .xitded = 48599.500031303614,
        .taxinc = 249300.4999686964, .rt = 0.0454}},
      // 1994 medical expenses 5000, federal AGI 50000, no federal medical
      // deduction: 5000 - 0.02s x 50000 = 5000 - 999.9999776482582 enter.
      // Exemption 2100, taxable 43899.99997764826: 325 + 600 +
      // 18899.99997764826 x 5.05% = 1879.449998871237.
      {"1994 medical expenses above 2 percent", 1994,
       {{U::mstat, 1}, {U::txp, 1}, {U::medexp, 5000}, {U::hy, 50000}},
       {{F::agi, 50000}},
       1879.449998871237,
       {.exemp = 2100, .stded = 3500, .xitded = 4000.000022351742, .rt = 0.0505}},
      // 1984: the factor 1.834 rounds to 183, divided in single precision:
      // 1.83s; 1.83s x 0.1 x 4000 = 732.0000171661377 (below 500 x 1.834).
      // Exemption 1834; taxable 1433.9999828338623 on brackets x 1.061:
      // 1061 x 2% + 372.9999828338623 x 3% = 32.40999948501587.
      {"1984 standard deduction factor in single precision", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 4000}},
       {{F::agi, 4000}},
       32.40999948501587,
       {.exemp = 1834, .stded = 732.0000171661377, .taxinc = 1433.9999828338623,
        .rt = 0.03}},
      // 1981: federal tax 2500 + 300 + 200 = 3000 comes off: 17000. Factor
      // 16 / 10s; 1.6s x 0.1 x 17000 exceeds the cap 500 x 1.589 = 794.5.
      // Exemption 1589; taxable 14616.5: 270 + 8616.5 x 8% = 959.32. Renter
      // credit 1000 x 0.1 = 100 (cap 120), refundable.
      {"1981 federal tax deducted, renter credit", 1981,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 20000}, {U::rentpaid, 1000}},
       {{F::agi, 20000}, {F::tax, 2500}, {F::credit, 300}, {F::earncr, 200}},
       859.32,
       {.agi = 17000, .exemp = 1589, .stded = 794.5, .taxinc = 14616.5, .credit = 100,
        .rt = 0.08}},
      // The same with an energy credit of 1500: at most 1000 of it, which
      // takes the whole tax; the refundable renter credit remains.
      {"1981 solar credit to zero, renter credit refunded", 1981,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 20000}, {U::rentpaid, 1000}, {U::energy, 1500}},
       {{F::agi, 20000}, {F::tax, 2500}, {F::credit, 300}, {F::earncr, 200}},
       -100,
       {.credit = 100}},
      // 1977 head of household with two dependents: income 10000 plus the
      // dividends excluded federally (200 - 100) = 10100; txp 2: exemptions
      // (0 + 2) x 1000 + 2 x 600 = 3200, less min(2, 1) x 600 = 2600;
      // standard deduction 0.1 x 10100 capped at 2 x 500 = 1000; taxable
      // 6500: 270 + 500 x 8% = 310.
      {"1977 head of household, dividend exclusion", 1977,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::dividends, 200}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::divall, 100}},
       310,
       {.agi = 10100, .exemp = 2600, .stded = 1000, .taxinc = 6500, .rt = 0.08}},
      // 1988 itemizer: federal itemized 500 less state tax 100 = 400; plus
      // political gifts min(300, 100 x 1) = 100; plus child care min(2000,
      // 1200) for household income below 6000: 1700, above the standard
      // deduction 2.125 x 0.1 x 5000 = 1062.5 (cap 1062.5). Exemption 2125;
      // taxable 1175 below the first top 1000 x 1.229: 2% = 23.5.
      {"1988 own itemized deductions", 1988,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 5000}, {U::childcare, 2000}, {U::sttax, 100},
        {U::polded, 300}},
       {{F::agi, 5000}, {F::deducp, 500}},
       23.5,
       {.exemp = 2125, .stded = 1062.5, .xitded = 1700, .taxinc = 1175, .rt = 0.02}},
      // 2020 non-itemizer with cash gifts 500 and a federal charitable
      // deduction of 1000: 300 of the cash taken federally; 0.25 x 700 = 175
      // beside the standard deduction 12400. Taxable 37425 on tab19 x
      // 1.029132: 0.0334 x 37425 - (885.1 - 686.35) x 1.029132 =
      // 1249.995 - 204.539985 = 1045.455015.
      {"2020 share of charitable gifts", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::cash, 500}, {U::hy, 50000}},
       {{F::agi, 50000}, {F::char_, 1000}, {F::cded, 0}},
       1045.455015,
       {.stded = 12400, .taxinc = 37425, .rt = 0.0334}},
  };
  testing::run_state_cases(aztax, cases);
}

TEST(StateArizona, Credits) {
  const std::vector<StateCase> cases = {
      // 2021 joint, two children under 17, AGI 420000: taxable 394900,
      // halves 197450 on tab19 x 1.04935849: 0.045 x 197450 - (7155 -
      // 5991.65) x 1.04935849 = 7664.4788006585, doubled. Dependent credit
      // 2 x 100 = 200 less (420000 - 400000) / 1000 x 50 = 1000: 0.
      {"2021 dependent credit phased out", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep17, 2}, {U::hy, 420000}},
       {{F::agi, 420000}},
       15328.957601317,
       {.taxinc = 394900, .credit = 0, .rt = 0.045}},
      // AGI 401000: 200 - 1000 / 1000 x 50 = 150. Tax 2 x (0.045 x 187950 -
      // 1163.35 x 1.04935849) - 150.
      {"2021 dependent credit partly phased out", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep17, 2}, {U::hy, 401000}},
       {{F::agi, 401000}},
       14323.957601317,
       {.credit = 150}},
      // 1995 single aged without dependents, pension, household income 2000:
      // 457 (1950) and 435 (2050) interpolated at the middle: 446,
      // refundable. Exemptions (1 + 1) x 2100 leave no taxable income; the
      // family credit min(30 x 1, 60) = 30 finds no tax but counts in the
      // credits: 446 + 30.
      {"1995 property tax credit interpolated", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000}},
       {{F::agi, 2000}},
       -446,
       {.exemp = 4200, .taxinc = 0, .pcred = 446, .credit = 476}},
      // A joint aged couple: thresholds 750 higher, 2000 is below the first
      // (2500): 502. Family credit min(30 x 2, 120) = 60.
      {"1995 property tax credit, thresholds raised", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000}},
       {{F::agi, 2000}},
       -502,
       {.pcred = 502, .credit = 562}},
      // 1985: the credits times aif 1.941; 2000 lies midway between 1950
      // (206) and 2050 (195, the fourth credit): 1.941 x 200.5 = 389.1705.
      {"1985 property tax credit with the fourth credit", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000}},
       {{F::agi, 2000}},
       -389.1705,
       {.exemp = 3882, .pcred = 389.1705, .credit = 389.1705}},
      // No pension: no property tax credit.
      {"1995 aged without retirement income", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::hy, 2000}},
       {{F::agi, 2000}},
       0,
       {.pcred = 0, .credit = 30}},
      // 2005 joint, three dependents, AGI 25000: exemptions 3150 x 2 + 3 x
      // 2300 = 13200; standard deduction 4125 x 2; taxable 3550 x 2.87% =
      // 101.885. Family credit (limit 27300 for three dependents): min(40 x
      // 5, 240) = 200 takes the tax. Excise credit (25000 <= 2 x 12500):
      // min(5 x 25, 100) = 100, refundable.
      {"2005 family and excise credits", 2005,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::hy, 25000}},
       {{F::agi, 25000}},
       -100,
       {.exemp = 13200, .stded = 8250, .taxinc = 3550, .credit = 300, .rt = 0.0287}},
      // A dependent filer (txp 0) gets no excise credit, and no exemption
      // nor standard deduction (both per taxpayer): 5000 x 2.87% = 143.5.
      // Family credit min(40 x 0, 120) = 0.
      {"2005 dependent filer", 2005,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::hy, 5000}},
       {{F::agi, 5000}},
       143.5,
       {.exemp = 0, .stded = 0, .taxinc = 5000, .credit = 0}},
      // Head of household in 2005 (txp 2 as Arizona counts it): exemptions
      // 2100 x 2 + 2300 = 6500, standard deduction 4125 x 2 = 8250; taxable
      // 24000 - 8250 - 6500 = 9250 x 2.87% = 265.475. No family credit
      // (limit 20000 for one dependent). Excise credit: the income limit
      // counts two (25000), the persons are the two of txp and one
      // dependent: min(3 x 25, 100) = 75. 265.475 - 75 = 190.475.
      {"2005 head of household excise credit", 2005,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::hy, 24000}},
       {{F::agi, 24000}},
       190.475,
       {.exemp = 6500, .stded = 8250, .taxinc = 9250, .credit = 75}},
  };
  testing::run_state_cases(aztax, cases);
}

// A joint return with two children and wages of 60000 in 2019, through the
// whole program. Federal: AGI 60000.001 (the mapping adds 0.001 of
// dividends), standard deduction 24400 (the state tax fed back stays far
// below it), taxable 35600.001, no charitable deduction. Arizona: no
// exemptions from 2019; standard deduction 12200 x 2 = 24400; taxable
// 35600.001, halves 17800.0005 x 2.59% = 461.02001295, doubled 922.0400259;
// dependent credit 2 x 100 = 200 (AGI below 400000); no family credit (AGI
// above 23600) nor excise credit (above 25000): 722.0400259.
TEST(StateArizona, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2019 3 2 40 38 2 1 2 2 60000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "722.04");     // state tax
  EXPECT_EQ(f[31], "60000.00");  // state AGI
  EXPECT_EQ(f[32], ".00");       // exemptions
  EXPECT_EQ(f[33], "24400.00");  // standard deduction
  EXPECT_EQ(f[35], "35600.00");  // taxable income
  EXPECT_EQ(f[39], "200.00");    // credits
  EXPECT_EQ(f[40], "2.59");      // bracket rate
}

}  // namespace
}  // namespace vorpel
