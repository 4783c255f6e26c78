#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.
// Bracket tax T(y) is worked out bracket by bracket.

TEST(StateUtah, GraduatedTaxThrough2007) {
  const std::vector<StateCase> cases = {
      // 2007 single: exemption 0.75 x 3400 = 2550; federal tax deducted
      // 0.5 x 15000 = 7500; standard deduction 5350. Taxable 100000 - 7500
      // - 2550 - 5350 = 84600: T = 23 + 33 + 42 + 52 + 90 (5500) + 79100 x
      // 6.98% = 5761.18. The flat 100000 x S(0.0535f) = 5350.000038743019 is
      // lower.
      {"2007 flat alternative", 2007,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 100000}, {F::zbr, 5350}, {F::amex, 3400}, {F::taxbc, 15000}},
       5350.000038743019,
       {.agi = 100000, .exemp = 2550, .stded = 5350, .xitded = 0, .taxinc = 84600,
        .credit = 0, .rt = 0.0698}},
      // 1989 single aged 68, federal income 40000, pensions 10000: the
      // retirement deduction 7500 - 0.5 x (40000 - 25000) = 0. Exemption
      // 0.75 x 2000 = 1500; federal tax 0.5 x 6000 = 3000; standard deduction
      // 3850. Taxable 40000 - 3000 - 1500 - 3850 = 31650 on tab88: 165.375
      // (3750) + 27900 x 7.2% = 2174.175.
      {"1989 aged single, retirement deduction phased out", 1989,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 10000}},
       {{F::agi, 40000}, {F::zbr, 3850}, {F::amex, 2000}, {F::taxbc, 6000}},
       2174.175,
       {.taxinc = 31650, .rt = 0.072}},
      // The same at 30000: deduction 7500 - 0.5 x 5000 = 5000; federal tax
      // 0.5 x 4000. Taxable 30000 - 5000 - 2000 - 1500 - 3850 = 17650:
      // 165.375 + 13900 x 7.2% = 1166.175.
      {"1989 aged single, part of the deduction", 1989,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 10000}},
       {{F::agi, 30000}, {F::zbr, 3850}, {F::amex, 2000}, {F::taxbc, 4000}},
       1166.175,
       {.taxinc = 17650}},
      // 1990 single under 65 with pensions 3000 at income 20000 (below the
      // start 25000): 1 x min(3000, 4800) deducted. Exemption 1500;
      // taxable 20000 - 3000 - 1500 - 3000 = 12500: 165.375 + 8750 x 7.2% =
      // 795.375.
      {"1990 pensions under 65", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 3000}},
       {{F::agi, 20000}, {F::zbr, 3000}, {F::amex, 2000}},
       795.375,
       {.taxinc = 12500}},
      // 1987: no federal tax deducted (share 0), no exemptions; pensions
      // under 65 up to 2500 per taxpayer. Taxable 20000 - 2500 - 2540 =
      // 14960 on tab82: 750 x 23.75% = 178.125 + 11210 x 7.75% = 1046.9.
      {"1987 no federal tax, no exemptions", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 3000}},
       {{F::agi, 20000}, {F::zbr, 2540}, {F::amex, 1900}, {F::exemps, 1},
        {F::taxbc, 3000}},
       1046.9,
       {.exemp = 0, .taxinc = 14960, .rt = 0.0775}},
      // 1980 couple both aged: exemptions 750 x 4 = 3000; retirement income
      // 1000 + 2000 + 10000 up to 6000 x 2 = 12000; standard deduction
      // 0.15f x 40000 above the cap 2000; federal tax 3000. Taxable 40000 -
      // 12000 - 3000 - 3000 - 2000 = 20000 on tabm: 1500 x 23.75% = 356.25 +
      // 12500 x 7.75% = 1325.
      {"1980 aged couple", 1980,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::dividends, 1000}, {U::intrec, 2000},
        {U::pensions, 10000}},
       {{F::agi, 40000}, {F::exemps, 4}, {F::taxbc, 3000}},
       1325,
       {.exemp = 3000, .stded = 2000, .taxinc = 20000, .rt = 0.0775}},
      // 1980 couple, one aged: interest counts, up to 6000 + 4800 x 1:
      // min(13000, 10800). Taxable 40000 - 10800 - 3000 - 3000 - 2000 =
      // 21200: 356.25 + 13700 x 7.75% = 1418.
      {"1980 couple, one aged", 1980,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::dividends, 1000}, {U::intrec, 2000},
        {U::pensions, 10000}},
       {{F::agi, 40000}, {F::exemps, 4}, {F::taxbc, 3000}},
       1418,
       {.taxinc = 21200}},
      // 1995 couple, spouse 60, interest 10000 and pensions 20000, income
      // 30000 (below the start 32000); exemptions 0.75 x 5000 = 3750. Both
      // under 65: 2 x min(20000, 4800) = 9600; federal tax 0.5 x 2767.5;
      // standard deduction 6550. Taxable 30000 - 9600 - 1383.75 - 3750 -
      // 6550 = 8716.25 on tabm88: 330.75 (7500) + 1216.25 x 7.2% = 418.32.
      {"1995 couple under 65 with pensions", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::intrec, 10000}, {U::pensions, 20000}},
       {{F::agi, 30000}, {F::zbr, 6550}, {F::amex, 5000}, {F::taxbc, 2767.5}},
       418.32,
       {.taxinc = 8716.25}},
      // The taxpayer turns 65: his 7500 and the spouse's own min(20000,
      // 4800), 12300 (not 7500 alone, which raised the tax to 519.57 at the
      // birthday); federal tax 0.5 x 2655, standard deduction 6550 + 750.
      // Taxable 30000 - 12300 - 1327.5 - 3750 - 7300 = 5322.5: 156.75 (4500)
      // + 822.5 x 5.35% = 200.75375.
      {"1995 couple, one aged, each his own amount", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::intrec, 10000}, {U::pensions, 20000}},
       {{F::agi, 30000}, {F::zbr, 7300}, {F::amex, 5000}, {F::taxbc, 2655}},
       200.75375,
       {.taxinc = 5322.5}},
      // The spouse's pensions 3000 are below 4800, and income 40000 is 8000
      // above the start: 7500 + 3000 - 0.5 x 8000 = 6500. Federal tax 0.5 x
      // 3700. Taxable 40000 - 6500 - 1850 - 3750 - 7300 = 20600: 330.75 +
      // 13100 x 7.2% = 1273.95.
      {"1995 couple, one aged, spouse's small pension, phase-out", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::intrec, 37000}, {U::pensions, 3000}},
       {{F::agi, 40000}, {F::zbr, 7300}, {F::amex, 5000}, {F::taxbc, 3700}},
       1273.95,
       {.taxinc = 20600}},
      // 1985 couple: standard deduction S(0.15f) x 10000 = 1500.0000596046448
      // inside 1300..2000; exemptions 3000; federal tax 500. Taxable 10000 -
      // 500 - 3000 - 1500.0000596046448 = 4999.999940395355 on tabm: 168.75
      // (4500) + 499.999940395355 x 5.75% = 197.49999657273293. Energy
      // credit S(0.6f) x 100 = 60.00000238418579.
      {"1985 percentage standard deduction and energy credit", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::energy, 100}},
       {{F::agi, 10000}, {F::exemps, 4}, {F::taxbc, 500}},
       137.49999418854713,
       {.stded = 1500.0000596046448, .taxinc = 4999.999940395355,
        .credit = 60.00000238418579, .rt = 0.0575}},
      // At income 5000 the floor 1300 applies (S(0.15f) x 5000 = 750.0000298).
      // Taxable 5000 - 3000 - 1300 = 700: 700 x 2.75% = 19.25.
      {"1985 standard deduction floor", 1985,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 5000}, {F::exemps, 4}},
       19.25,
       {.stded = 1300, .taxinc = 700}},
      // 1988 low-tax credit: taxable 5462.5 - 0.75 x 1950 - 3000 = 1000:
      // 19.125 + 250 x 3.5% = 27.875 (at most 80): credit 0.125 x 27.875 =
      // 3.484375.
      {"1988 low-tax credit", 1988,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 5462.5}, {F::zbr, 3000}, {F::amex, 1950}},
       24.390625,
       {.taxinc = 1000, .credit = 3.484375}},
      // Head of household on the married schedule: taxable 20000 - 1500 -
      // 4500 = 14000 on tabm88: 330.75 (7500) + 6500 x 7.2% = 798.75.
      {"1990 head of household", 1990,
       {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 20000}, {F::zbr, 4500}, {F::amex, 2000}},
       798.75,
       {.taxinc = 14000, .rt = 0.072}},
      // 1995 itemizer above the limitation threshold 100000 x 1.147 = 114700:
      // limited part 20000 (taxes 3000 + 8000, interest 9000); cut =
      // min(S(0.8f) x 20000, S(0.03f) x 85300) = 2558.9999428018928; share
      // (20000 - cut) / 20000 = 0.8720500028599054; the part of the state
      // tax the federal limitation took away 8000 - 8000 x share =
      // 1023.5999771207571. The federal deductions no longer hold that part,
      // so only the rest of the state tax comes out of them: itemized 20000
      // - (8000 - 1023.5999771207571) = 13023.599977120757 (adding it to
      // taxable income instead took it out twice: taxable 2047.2 higher, and
      // 100 more of deductions could raise taxable income by thousands where
      // itemizing began to win). Exemption 0.75 x 2500, federal tax 0.5 x
      // 50000. Taxable 200000 - 25000 - 1875 - 13023.599977120757 =
      // 160101.40002287924: 165.375 + 156351.40002287924 x 7.2% =
      // 11422.675801647305.
      {"1995 state tax the limitation took away stays deducted", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 8000}, {U::proptax, 3000},
        {U::mortgage, 9000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deduc, 20000}, {F::amex, 2500},
        {F::taxbc, 50000}},
       11422.675801647305,
       {.stded = 0, .xitded = 13023.599977120757, .taxinc = 160101.40002287924}},
      // 1995, state tax 10000 and mortgage 10000 at AGI 1000000: cut
      // min(S(0.8f) x 20000, S(0.03f) x 885300) = 16000.00023841858, share
      // 0.19999998807907104, federal itemized 20000 - cut =
      // 3999.999761581421, below the state tax. The part taken away is
      // 10000 - 10000 x share = 8000.00011920929, so the deductions still
      // hold 1999.99988079071 of state tax and Utah keeps 3999.999761581421
      // - 1999.99988079071 = 1999.9998807907104 (not 0: the restored part
      // counts before the floor at 0). Federal tax 0.5 x 300000, no
      // exemption left. Taxable 1000000 - 150000 - 1999.9998807907104 =
      // 848000.0001192093: 165.375 + 844250.0001192093 x 7.2% =
      // 60951.37500858306.
      {"1995 deductions below the state tax the limitation cut", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}, {U::mortgage, 10000}},
       {{F::agi, 1000000}, {F::cded, 1}, {F::deduc, 3999.999761581421}, {F::taxbc, 300000}},
       60951.37500858306,
       {.xitded = 1999.9998807907104, .taxinc = 848000.0001192093}},
  };
  testing::run_state_cases(uttax, cases);
}

// Branches of the years through 2007 that the cases above do not reach.
TEST(StateUtah, EarlySchedulesAndCredits) {
  const std::vector<StateCase> cases = {
      // 1986 single: standard deduction min(max(S(0.15f) x 10000, 1300),
      // 2000) = 1500.0000596046448; exemption 750 x 1; federal tax 500.
      // Taxable 10000 - 500 - 750 - 1500.0000596046448 = 7249.999940395355
      // on tab82: 178.125 + 3499.999940395355 x 7.75% = 449.37499538064.
      // Energy credit from 1986 S(1.4f) x 100 = 139.9999976158142.
      {"1986 energy credit at 1.4", 1986,
       {{U::mstat, 1}, {U::txp, 1}, {U::energy, 100}},
       {{F::agi, 10000}, {F::exemps, 1}, {F::taxbc, 500}},
       309.3749977648258,
       {.taxinc = 7249.999940395355, .credit = 139.9999976158142, .rt = 0.0775}},
      // 1986: the credit is capped at 1500 and the tax stops at 0.
      {"1986 energy credit capped", 1986,
       {{U::mstat, 1}, {U::txp, 1}, {U::energy, 5000}},
       {{F::agi, 10000}, {F::exemps, 1}, {F::taxbc, 500}},
       0,
       {.credit = 1500}},
      // 1979 single: the same taxable income on tabs, no energy credit yet:
      // 750 x (2.25 + 3.25 + 4.25 + 5.25 + 6.25 + 7.25)% = 213.75, plus
      // 2749.999940395355 x 7.75% = 213.12499538064.
      {"1979 single schedule, no energy credit", 1979,
       {{U::mstat, 1}, {U::txp, 1}, {U::energy, 100}},
       {{F::agi, 10000}, {F::exemps, 1}, {F::taxbc, 500}},
       426.87499538064003,
       {.credit = 0, .rt = 0.0775}},
      // 1977 separate filer: S(0.15f) x 3000 = 450.0000178813934 is below
      // the floor 1300 / 2 = 650. Taxable 3000 - 750 - 650 = 1600 on tabs:
      // 16.875 + 24.375 + 100 x 4.25% = 45.5.
      {"1977 separate filer at the floor", 1977,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 3000}, {F::exemps, 1}},
       45.5,
       {.stded = 650, .taxinc = 1600, .rt = 0.0425}},
      // 1990 couple both aged: start 32000; retirement deduction
      // max(2 x 7500 - 0.5 x (36000 - 32000), 0) = 13000 (no retirement
      // income needed). Exemption 0.75 x 4100 = 3075; federal tax 0.5 x
      // 2000. Taxable 36000 - 13000 - 1000 - 3075 - 6750 = 12175 on
      // tabm88: 1500 x (2.55 + 3.5 + 4.4 + 5.35 + 6.25)% = 330.75, plus
      // 4675 x 7.2% = 336.6.
      {"1990 aged couple", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}},
       {{F::agi, 36000}, {F::zbr, 6750}, {F::amex, 4100}, {F::taxbc, 2000}},
       667.35,
       {.exemp = 3075, .taxinc = 12175, .rt = 0.072}},
  };
  testing::run_state_cases(uttax, cases);
}

TEST(StateUtah, FlatTaxFrom2008) {
  const std::vector<StateCase> cases = {
      // 2010 single, income 20000, standard deduction 5700, exemption amount
      // 3650: tax 1000; credit S(0.06f) x (2737.5 + 5700) - S(0.013f) x
      // (20000 - 12000 x 1.0446) = 409.2075866822153.
      {"2010 single", 2010,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 20000}, {F::zbr, 5700}, {F::amex, 3650}},
       590.7924133177846,
       {.agi = 20000, .exemp = 2737.5, .taxinc = 20000, .credit = 409.2075866822153,
        .rt = 0.05}},
      // 2018 single without dependents: no exemption; credit S(0.06f) x 12000
      // - S(0.013f) x (40000 - 12000 x 1.188) = 385.327977001667 off
      // 40000 x 0.0495 = 1980.
      {"2018 no dependents", 2018,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 40000}, {F::zbr, 12000}, {F::amex, 0}},
       1594.672022998333,
       {.exemp = 0, .credit = 385.327977001667, .rt = 0.0495}},
      // With two dependents: 565 x 2 = 1130 more in the credit base.
      {"2018 two dependents", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 2}},
       {{F::agi, 40000}, {F::zbr, 12000}},
       1526.872024513781,
       {.exemp = 1130}},
      // 2019 joint itemizer: state tax inside the cap min(10000, 9000 + 4000 +
      // 500) - (500 + 4000) = 5500 out of 30000: 24500; base 12000 x 1.21675
      // x 2 = 29202; credit S(0.06f) x 24500 - S(0.013f) x 70798 =
      // 549.6259481534362 off 4950.
      {"2019 itemizer under the cap on taxes", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 9000}, {U::proptax, 4000},
        {U::otheritem, 500}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deducp, 30000}, {F::deduc, 30000}},
       4400.374051846564,
       {.credit = 549.6259481534362}},
      // 2019 single itemizer whose property tax 15000 alone fills the cap:
      // no state income tax inside the cap (min(3960, 10000 - 15000) is
      // negative, and counting it would add 5000 of property tax beyond the
      // cap to the credit base), so the base is the federal 14000 (10000 of
      // taxes and 4000 of mortgage interest). Credit S(0.06f) x 14000 -
      // S(0.013f) x (40000 - 12000 x 1.21675) = 509.8129744119942 off
      // 40000 x 0.0495 = 1980.
      {"2019 property tax above the cap on taxes", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 3960}, {U::proptax, 15000},
        {U::mortgage, 4000}},
       {{F::agi, 40000}, {F::cded, 1}, {F::deducp, 14000}, {F::deduc, 14000}},
       1470.1870255880058,
       {.credit = 509.8129744119942}},
      // 2015 aged single at 30000: retirement credit 450 - S(0.025f) x 5000 =
      // 324.99999813735485; taxpayer credit S(0.06f) x (3000 + 7850) -
      // S(0.013f) x (30000 - 12000 x 1.1504) = 440.46238110512496.
      {"2015 aged single, retirement credit", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 30000}, {F::zbr, 7850}, {F::amex, 4000}},
       734.5376207575202,
       {.credit = 765.4623792424798}},
      // 2009 aged separate filer: start 32000 / 2; retirement credit 450 -
      // S(0.025f) x 4000 = 349.9999985098839; taxpayer credit S(0.06f) x
      // (2737.5 + 6800) - S(0.013f) x (20000 - 12000 x 1.0426) =
      // 474.89558520056306.
      {"2009 aged separate filer", 2009,
       {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 20000}, {F::zbr, 6800}, {F::amex, 3650}},
       175.104416289553,
       {.credit = 824.895583710447}},
      // 2012 head of household: base 18000 x 1.0857; credit S(0.06f) x
      // (2850 + 8700) - S(0.013f) x (30000 - 19542.6) = 557.0537817053497.
      {"2012 head of household", 2012,
       {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 30000}, {F::zbr, 8700}, {F::amex, 3800}},
       942.9462182946503,
       {.credit = 557.0537817053497}},
      // A state refund comes off income: (20000 - 1000) x 0.05 = 950 less
      // the credit S(0.06f) x (2737.5 + 5700) - S(0.013f) x (19000 -
      // 12535.2) = 422.2075869504362.
      {"2010 state refund", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::stref, 1000}},
       {{F::agi, 20000}, {F::zbr, 5700}, {F::amex, 3650}},
       527.7924130495637,
       {.taxinc = 19000}},
  };
  testing::run_state_cases(uttax, cases);
}

// 2008 to 2017 the retirement credit also goes to a taxpayer under 65 born
// before 1953 (the tax year less the age): S(0.06f) x pensions up to 288 a
// person, with the phase-out of the credit of the aged. Single of 2010 at
// income 20000 (below the start 25000) as in "2010 single": tax 1000, taxpayer
// credit 409.2075866822153. Couples of 2010 at 50000 (standard deduction
// 11400, exemption amount 7300): taxpayer credit S(0.06f) x (5475 + 11400) -
// S(0.013f) x (50000 - 25070.4) = 688.4151706822216; the retirement credit
// falls by S(0.025f) x (50000 - 32000) = 450.0000067055225.
TEST(StateUtah, RetirementCreditUnder65) {
  const auto single = [](double age, double pensions) {
    return std::vector<std::pair<U, double>>{
        {U::mstat, 1}, {U::txp, 1}, {U::agemax, age}, {U::pensions, pensions}};
  };
  const std::vector<std::pair<F, double>> fed10{{F::agi, 20000}, {F::zbr, 5700}, {F::amex, 3650}};
  const std::vector<std::pair<F, double>> joint10{
      {F::agi, 50000}, {F::zbr, 11400}, {F::amex, 7300}};
  const std::vector<StateCase> cases = {
      // 60 (born 1950), pensions 20000: S(0.06f) x 20000 above 288: 288.
      {"2010 single 60", 2010, single(60, 20000), fed10, 302.7924133177846,
       {.credit = 409.2075866822153 + 288}},
      // Pensions 3000: S(0.06f) x 3000 = 179.99999597668648.
      {"2010 single 60, small pension", 2010, single(60, 3000), fed10, 410.79241734109814,
       {.credit = 409.2075866822153 + 179.99999597668648}},
      // 58 is born 1952, 57 born 1953: no credit.
      {"2010 single 58", 2010, single(58, 20000), fed10, 302.7924133177846, {}},
      {"2010 single 57", 2010, single(57, 20000), fed10, 590.7924133177846,
       {.credit = 409.2075866822153}},
      // 2016: 64 is born 1952; 2017: 64 is born 1953. The same federal
      // amounts; taxpayer credits S(0.06f) x 8437.5 - S(0.013f) x (20000 -
      // 12000 x 1.1556111) = 426.5253186395213 and (x 1.164833)
      // 427.9639350692034.
      {"2016 single 64", 2016, single(64, 20000), fed10, 285.4746813604787,
       {.credit = 426.5253186395213 + 288}},
      {"2017 single 64", 2017, single(64, 20000), fed10, 572.0360649307966,
       {.credit = 427.9639350692034}},
      // Couple of 60 and 62, pensions 10000 counted for both: min(600, 576)
      // = 576 less 450.0000067055225 = 125.99999329447746.
      {"2010 joint 60 and 62", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::agemax, 62}, {U::agemin, 60}, {U::pensions, 10000}},
       joint10, 1685.5848360233008, {.credit = 688.4151706822216 + 125.99999329447746}},
      // Couple of 66 and 60, pensions 4800: 450 + S(0.06f) x 4800
      // (287.99999356269836) less the phase-out: 287.9999868571758.
      {"2010 joint 66 and 60", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::agemax, 66}, {U::agemin, 60},
        {U::pensions, 4800}},
       joint10, 1523.5848424606024, {.credit = 688.4151706822216 + 287.9999868571758}},
      // Couple of 60 and 50: the younger spouse is not born before 1953; the
      // older's 288 does not survive the phase-out.
      {"2010 joint 60 and 50", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::agemax, 60}, {U::agemin, 50}, {U::pensions, 10000}},
       joint10, 2500 - 688.4151706822216, {.credit = 688.4151706822216}},
  };
  testing::run_state_cases(uttax, cases);
}

// A 2010 single wage earner of 20000 through the whole program (federal
// standard deduction 5700, exemption 3650; dividends 0.001): tax
// 20000.001 x 0.05 = 1000.00005; credit S(0.06f) x 8437.5 - S(0.013f) x
// (20000.001 - 12535.2) = 409.2075867 - 0.000000013: 590.79.
TEST(StateUtah, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2010 45 1 40 20000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "590.79");     // state tax
  EXPECT_EQ(f[31], "20000.00");  // state income
  EXPECT_EQ(f[32], "2737.50");   // exemptions
  EXPECT_EQ(f[35], "20000.00");  // taxable income
  EXPECT_EQ(f[39], "409.21");    // credits
  EXPECT_EQ(f[40], "5.00");      // rate
}

// A 2010 single of 60 with pensions 20000 through the whole program: as the
// wage earner above (taxable 20000.001, taxpayer credit 409.21), less the
// retirement credit of a person under 65 born before 1953, 288: 302.79.
TEST(StateUtah, RetireeOf60ThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pensions idtl\n"
      "1 2010 45 1 60 20000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "302.79");  // state tax
  EXPECT_EQ(f[39], "697.21");  // credits
}

// 2019 single, wages 80000 and mortgage interest 4000, with property tax
// 9000, 15000 and 30000, through the whole program. Federal: AGI 80000.001
// (dividends 0.001); itemized 10000 of capped taxes + 4000 = 14000 above the
// standard deduction 12200. Utah: 80000.001 x 4.95% = 3960.0000495. The
// deduction counted for the credit is 14000 less the state tax inside the
// cap: 14000 - min(3960, 10000 - 9000) = 13000 with property tax 9000, and
// 14000 - 0 = 14000 once property tax fills the cap (counting 10000 - 15000
// as a negative share made 19000, and 34000 at 30000: the more property tax
// above the cap, the larger the credit). Credit S(0.06f) x 14000 -
// S(0.013f) x (80000.001 - 12000 x 1.21675) = 839.9999812245369 -
// 850.1870175... < 0: none (the standard run's 12200 gives none either).
TEST(StateUtah, PropertyTaxAboveTheCapThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages mortgage proptax idtl\n"
      "1 2019 45 1 40 80000 4000 9000 2\n"
      "2 2019 45 1 40 80000 4000 15000 2\n"
      "3 2019 45 1 40 80000 4000 30000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rows = testing::records(e.out);
  ASSERT_EQ(rows.size(), 3u) << e.out;
  for (const auto& f : rows) {
    ASSERT_GE(f.size(), 41u) << e.out;
    EXPECT_EQ(f[4], "3960.00") << "record " << f[0];  // state tax
    EXPECT_EQ(f[39], ".00") << "record " << f[0];       // credits
  }
}

// 1996, married filing separately with two dependents and a high income
// (wages 236521, dividends 2076, interest 2150), through the whole program
// with other itemized deductions 5424 and 100 more. The federal limitation
// of itemized deductions is at work, and with 5424 the federal deductions
// left fall just below the Utah tax deducted in them. 100 more of deductions
// may not raise Utah taxable income, nor the federal and state tax together
// (the part of the state tax the limitation took away once entered taxable
// income only when the deductions left exceeded the state tax: about 5477
// more taxable income for 100 more of deductions).
TEST(StateUtah, MoreItemizedDeductionsNeverRaiseTaxableIncome) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page depx dep13 dep17 dep18 pwages dividends intrec rentpaid "
      "otheritem idtl\n"
      "1 1996 45 6 40 2 2 2 2 236521 2076 2150 10626 5424 2\n"
      "2 1996 45 6 40 2 2 2 2 236521 2076 2150 10626 5524 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rows = testing::records(e.out);
  ASSERT_EQ(rows.size(), 2u) << e.out;
  ASSERT_GE(rows[0].size(), 41u) << e.out;
  ASSERT_GE(rows[1].size(), 41u) << e.out;
  const auto total = [](const std::vector<std::string>& f) {
    return std::stod(f[3]) + std::stod(f[4]);  // federal and state income tax
  };
  EXPECT_LE(std::stod(rows[1][35]), std::stod(rows[0][35]));  // Utah taxable income
  EXPECT_LE(total(rows[1]), total(rows[0]));
}

// A dependent filer (17) through the whole program: the taxpayer credit's
// phase-out starts at the single base 12000 x the index. Dividends carry the
// reader's 0.001; no exemption without dependents.
TEST(StateUtah, DependentFilerThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page pwages intrec",
      {
          // 2019, wages 8000, interest 2000: tax 10000.001 x 4.95% =
          // 495.00005; federal standard deduction 8000 + 350 = 8350, credit
          // S(0.06f) x 8350 = 501.0000 (income below 12000 x 1.21675 =
          // 14601): no tax.
          {"2019 wages and interest", "2019 45 8 17 8000 2000", ".00"},
          // 2019, interest 12000: 594.00005 less S(0.06f) x 1100 = 66.
          {"2019 interest only", "2019 45 8 17 0 12000", "528.00"},
          // 2010, interest 14000: 14000.001 x 5% = 700.00005; credit
          // S(0.06f) x 950 - S(0.013f) x (14000.001 - 12535.2) = 56.99999873
          // - 19.04241339 = 37.95758533: 662.04.
          {"2010 above the base", "2010 45 8 17 0 14000", "662.04"},
      });
}

}  // namespace
}  // namespace vorpel
