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

// S(x) below is the single-precision constant x widened, as the law uses it.

TEST(StateRhodeIsland, ShareOfFederalTax) {
  const std::vector<StateCase> cases = {
      // 1995: federal tax before credits 10000 less the child care credit
      // 500: 0.275 x 9500 = 2612.5; the rate is the federal rate 28 x 0.275
      // / 100.
      {"1995 share of federal tax", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::taxbc, 10000}, {F::chcr, 500}, {F::rate, 28}},
       2612.5,
       {.earncr = 0, .credit = 0, .rt = 28 * 0.275 / 100}},
      // From 1986 the federal earned income credit 1000 comes off too: 0.275
      // x 8500 = 2337.5. Its state part is recorded only: 0.275 x min(1000,
      // 10000 - 500) = 275.
      {"1995 earned income credit recorded", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::taxbc, 10000}, {F::chcr, 500}, {F::earncr, 1000}},
       2337.5,
       {.earncr = 275, .credit = 275}},
      // From 1987 the federal tax holds the alternative minimum tax: a
      // regular tax of 7000 and a minimum tax of 3000 give the same 2337.5
      // and 275 as a regular tax of 10000.
      {"1995 with the minimum tax", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::taxbc, 7000}, {F::almtax, 3000}, {F::chcr, 500}, {F::earncr, 1000}},
       2337.5,
       {.earncr = 275, .credit = 275}},
      // Investment credit 0.5 x 6000 = 3000 cannot take 2612.5 below 100.
      {"1995 investment credit down to 100", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::invest, 6000}},
       {{F::taxbc, 10000}, {F::chcr, 500}},
       100,
       {.credit = 3000}},
      // 1988 aged couple, household income 5000, property tax 500: the
      // share of the class of tabm88 from 4000 up to 6000, 0.04; 500 - 200 =
      // 300, at most 200. Not refundable: 0.2296 x 1000 = 229.6 less 200.
      {"1988 property tax relief of a couple", 1988,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::proptax, 500}, {U::hy, 5000}},
       {{F::taxbc, 1000}, {F::rate, 15}},
       29.6,
       {.pcred = 200, .credit = 200, .rt = 15 * 0.2296 / 100}},
  };
  testing::run_state_cases(ritax, cases);
}

TEST(StateRhodeIsland, Schedules2001To2010) {
  const std::vector<StateCase> cases = {
      // 2008 single: standard deduction 5450, exemption 3500; taxable 31050
      // below the first top 27950 x 1.165 = 32561.75: 3.75%.
      {"2008 single in the first bracket", 2008,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 40000}, {F::amex, 3500}},
       1164.375,
       {.stded = 5450, .xitded = 0, .taxinc = 31050, .rt = 0.0375}},
      // Taxable 36050: 32561.75 x 3.75% + 3488.25 x 7% = 1221.065625 +
      // 244.1775.
      {"2008 single above the first top", 2008,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 45000}, {F::amex, 3500}},
       1465.243125,
       {.taxinc = 36050, .rt = 0.07}},
      // A separate filer: half the married standard deduction, 9100 / 2 =
      // 4550; taxable 36950, taxed on tab02m as 73900: 46700 x 1.165 =
      // 54405.5 at 3.75% = 2040.20625, 19494.5 at 7% = 1364.615; halved:
      // 1702.410625.
      {"2008 separate filer on twice the income", 2008,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 45000}, {F::amex, 3500}},
       1702.410625,
       {.stded = 4550, .taxinc = 36950, .rt = 0.07}},
      // Aged: 4550 + the married addition 1050 = 5600; taxable 35900, twice
      // 71800: 2040.20625 + 17394.5 x 7% = 3257.82125, halved 1628.910625.
      {"2008 aged separate filer", 2008,
       {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 45000}, {F::amex, 3500}},
       1628.910625,
       {.stded = 5600, .taxinc = 35900}},
      // AGI 1000000: the schedule gives 91187.792, the flat rate 0.07 x
      // 1000000 = 70000 is lower.
      {"2008 flat-rate ceiling", 2008,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 1000000}, {F::amex, 3500}},
       70000,
       {.taxinc = 991050, .rt = 0.099}},
      // 2010 minimum tax: income 110000 less the exemption 41850 = 68150 at
      // 0.065s: 4429.749837517738. Regular tax on 80000 - 5700 - 3650 =
      // 70650: 33987.2 x 3.75% + 36662.8 x 7% = 1274.52 + 2566.396 =
      // 3840.916. altax 588.833837517738; the flat rate 0.06 x 80000 = 4800
      // is higher.
      {"2010 alternative minimum tax without gains", 2010,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 80000}, {F::amex, 3650}, {F::alminy, 110000}},
       4429.749837517738,
       {.taxinc = 70650, .rt = 0.07}},
      // 2005 long-term gains 20000 of taxable 41800 (50000 - 5000 - 3200):
      // the rest 21800 at 3.75% = 817.5; up to 29700 (brack) at 2.5%: 7900 x
      // 0.025s = 197.50000294297934; the other 12100 at 0.05s =
      // 605.0000090152025. Lower than the schedule's 1960.397375.
      {"2005 lower rates on gains", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::ltcg, 20000}},
       {{F::agi, 50000}, {F::amex, 3200}, {F::capgn, 20000}},
       1620.0000119581819,
       {.taxinc = 41800, .rt = 0.0375}},
      // A short-term gain is no net capital gain: the schedule's tax on
      // 41800, 29710.85 (27950 x 1.063) at 3.75% = 1114.156875 and 12089.15
      // at 7% = 846.2405, 1960.397375.
      {"2005 short-term gain at the schedule's rates", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::stcg, 20000}},
       {{F::agi, 50000}, {F::amex, 3200}, {F::capgn, 20000}},
       1960.397375,
       {.taxinc = 41800, .rt = 0.07}},
      // 2010 earned income credit: a quarter of the federal 2000 = 500;
      // 399.375 of it against the tax (10650 x 3.75%), 15% of the rest
      // 100.625 = 15.09375 refunded.
      {"2010 earned income credit partly refundable", 2010,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 20000}, {F::amex, 3650}, {F::earncr, 2000}},
       -15.09375,
       {.taxinc = 10650, .earncr = 414.46875, .credit = 414.46875}},
  };
  testing::run_state_cases(ritax, cases);
}

TEST(StateRhodeIsland, PhaseOutFrom2011) {
  const std::vector<StateCase> cases = {
      // 2011 single at 175000 (not above the start): 175000 - 7500 - 3500 =
      // 164000: 2062.5 + 3325 + 39000 x 5.99% = 7723.6.
      {"2011 at the start of the phase-out", 2011,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 175000}, {F::exemps, 1}},
       7723.6,
       {.exemp = 3500, .stded = 7500, .taxinc = 164000, .rt = 0.0599}},
      // 180000, the top of the first band (a step for each 5000 or part of
      // it above 175000: 5000 / 5000 = 1), 0.8s remain: 6000.000089406967 and
      // 2800.0000417232513; taxable 171199.99986886978: 5387.5 +
      // 46199.99986886978 x 5.99% = 8154.8799921453. (Was the second step,
      // 8286.66: a band's top is within the band.)
      {"2011 top of the first band", 2011,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 180000}, {F::exemps, 1}},
       8154.8799921453,
       {.exemp = 2800.0000417232513, .stded = 6000.000089406967,
        .taxinc = 171199.99986886978}},
      // 182500: 7500 / 5000 = 1.5, two steps, 0.6s remain: 4500.000178813934
      // and 2100.0000834465027; taxable 175899.99973773956: 5387.5 +
      // 50899.99973773956 x 5.99% = 8436.4099842906.
      {"2011 second step", 2011,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 182500}, {F::exemps, 1}},
       8436.4099842906,
       {.exemp = 2100.0000834465027, .stded = 4500.000178813934,
        .taxinc = 175899.99973773956}},
      // 195000, the top of the band: the fourth step, 0.2s remain:
      // 1500.0000223517418 and 700.0000104308128; taxable 192799.99996721745:
      // 5387.5 + 67799.99996721745 x 5.99% = 9448.719998036326.
      {"2011 top of the band is the fourth step", 2011,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 195000}, {F::exemps, 1}},
       9448.719998036326,
       {.exemp = 700.0000104308128, .stded = 1500.0000223517418}},
      // Above: nothing remains: 5387.5 + 70000.01 x 5.99%.
      {"2011 above the band", 2011,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 195000.01}, {F::exemps, 1}},
       9580.500599,
       {.exemp = 0, .stded = 0, .taxinc = 195000.01}},
      // 2018 couple, both aged, AGI 100000 below 100000 x 1.0445 = 104450:
      // taxable social security 20000 comes off. Taxable 80000 - 17050 - 2 x
      // 4000 = 54950 below 55000 x 1.1372: 3.75%.
      {"2018 social security of an aged couple", 2018,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::year, 2018}, {U::agemax, 70},
        {U::agemin, 68}},
       {{F::agi, 100000}, {F::ssagi, 20000}, {F::exemps, 2}},
       2060.625,
       {.agi = 80000, .taxinc = 54950}},
      // One spouse aged (the other 65, born 1953, before his full retirement
      // age of 66): half of it. Taxable 64950: 62546 x 3.75% + 2404 x 4.75% =
      // 2345.475 + 114.19.
      {"2018 social security, one spouse aged", 2018,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::year, 2018}, {U::agemax, 70},
        {U::agemin, 65}},
       {{F::agi, 100000}, {F::ssagi, 20000}, {F::exemps, 2}},
       2459.665,
       {.agi = 90000}},
      // At the limit: nothing. Taxable 104450 - 17050 - 8000 = 79400:
      // 62546 x 3.75% + 16854 x 4.75% = 2345.475 + 800.565.
      {"2018 social security at the limit", 2018,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::year, 2018}, {U::agemax, 70},
        {U::agemin, 68}},
       {{F::agi, 104450}, {F::ssagi, 20000}, {F::exemps, 2}},
       3146.04,
       {.agi = 104450}},
      // 2016 earned income credit: 12.5% of 2000, refunded in full (taxable
      // 10000 - 8300 - 3900 < 0).
      {"2016 earned income credit refundable", 2016,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::exemps, 1}, {F::earncr, 2000}},
       -250,
       {.taxinc = 0, .earncr = 250, .credit = 250}},
      // 2019 aged single, household income 10000, property tax 1000: the
      // share of the class from 9000 up to 12000, 5 percent (R.I.G.L.
      // 44-33-9 steps it by class); 1000 - 500 = 500, at most 385, refunded.
      // Taxable 10000 - 8750 - 4100 < 0.
      {"2019 property tax relief refunded", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::proptax, 1000}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::exemps, 1}},
       -385,
       {.pcred = 385, .credit = 385}},
      // Property tax 800: 800 - 500 = 300, below the maximum (a share
      // interpolated between the classes, 0.0433, would give 366.67).
      {"2019 property tax relief stepped by class", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::proptax, 800}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::exemps, 1}},
       -300,
       {.pcred = 300, .credit = 300}},
      // At 9000 itself the class from 9000: 5 percent, 800 - 450 = 350; just
      // below it the class from 6000 up to 9000, 4 percent: 800 - 359.9996 =
      // 440.0004, at most 385.
      {"2019 property tax relief at a class's threshold", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::proptax, 800}, {U::hy, 9000}},
       {{F::agi, 9000}, {F::exemps, 1}},
       -350,
       {.pcred = 350}},
      {"2019 property tax relief below a class's threshold", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::proptax, 800}, {U::hy, 8999.99}},
       {{F::agi, 8999.99}, {F::exemps, 1}},
       -385,
       {.pcred = 385}},
      // Household income 30000: none. Taxable 30000 - 12850 = 17150 x 3.75%.
      {"2019 no property tax relief at 30000", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::proptax, 1000}, {U::hy, 30000}},
       {{F::agi, 30000}, {F::exemps, 1}},
       643.125,
       {.pcred = 0, .credit = 0}},
      // A household income below 0 bears nothing: the relief is the
      // property tax itself, 200; none without property tax or rent (the
      // table's share 0.03 of -5000 used to give 150).
      {"2019 property tax relief, household income below 0", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::proptax, 200}, {U::hy, -5000}},
       {{F::agi, -5000}, {F::exemps, 1}},
       -200,
       {.pcred = 200}},
      {"2019 no relief without property tax or rent", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::hy, -5000}},
       {{F::agi, -5000}, {F::exemps, 1}},
       0,
       {.pcred = 0}},
      // Not aged: none.
      {"2019 no property tax relief without an aged taxpayer", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 1000}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::exemps, 1}},
       0,
       {.pcred = 0}},
  };
  testing::run_state_cases(ritax, cases);
}

// A single wage earner of 50000 in 2019, through the whole program. Federal
// AGI 50000.001 (the mapping adds 0.001 of dividends). Rhode Island: standard
// deduction 8750, exemption 4100, taxable 37150.001 below the first top
// 55000 x 1.16454545455: 3.75% = 1393.1250375.
TEST(StateRhodeIsland, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 40 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1393.13");    // state tax
  EXPECT_EQ(f[31], "50000.00");  // state AGI
  EXPECT_EQ(f[32], "4100.00");   // exemptions
  EXPECT_EQ(f[33], "8750.00");   // standard deduction
  EXPECT_EQ(f[35], "37150.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "3.75");      // bracket rate
}

// Single, pensions 30000, social security 20000: federal AGI 39600.001 with
// 9600 of the benefits taxable. The modifications (social security below
// 80000 indexed, from 2017 pensions up to 15000) go from 2017 to those of
// full retirement age by year of birth (the tax year less the age): 66 for
// those born 1943 to 1959; in 2016 (social security only) to those of 65.
TEST(StateRhodeIsland, RetirementModificationsByAge) {
  struct Case {
    const char* year;
    const char* age;
    const char* tax;
  };
  const std::vector<Case> cases = {
      // 2016: standard deduction 8300, exemption 3900. At 64: 27400.001 x
      // 3.75% = 1027.50; at 65 the benefits come off: 17800.001 x 3.75%.
      {"2016", "64", "1027.50"},
      {"2016", "65", "667.50"},
      // 2017: 8375 and 3900. At 65 (born 1952): nothing, 27325.001 x
      // 3.75%; at 66 both: 39600.001 - 9600 - 15000 - 12275 = 2725.001.
      {"2017", "65", "1024.69"},
      {"2017", "66", "102.19"},
      // 2019: 8750 and 4100. At 64 and at 65 (born 1954): 26750.001 x
      // 3.75% = 1003.125; at 66 (born 1953): 2150.001 x 3.75% = 80.625.
      {"2019", "64", "1003.13"},
      {"2019", "65", "1003.13"},
      {"2019", "66", "80.63"},
  };
  for (const Case& c : cases) {
    const auto e =
        testing::run_text(std::string("vorpelid year page state mstat pensions gssi idtl\n1 ") +
                          c.year + " " + c.age + " 40 1 30000 20000 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 5u) << e.out;
    EXPECT_EQ(f[4], c.tax) << c.year << " age " << c.age;
  }
}

// Property tax relief (column 37) through the whole program: for every age
// through 2014, from 2015 for a taxpayer of 65 or over. Single, wages 15000
// (household income 15000.001), rent 6000 of which a fifth counts: 1200. The
// share of income borne is that of the class from 12000 up to 30000, 6
// percent: 1200 - 900.00006 = 299.99996, within every year's maximum (300
// in 2010, 305 in 2014, 320 in 2015).
TEST(StateRhodeIsland, PropertyTaxReliefByAgeThroughTheProgram) {
  struct Case {
    const char* year;
    const char* age;
    const char* pcred;
  };
  const std::vector<Case> cases = {
      {"2010", "40", "300.00"},
      {"2014", "40", "300.00"},
      {"2015", "40", ".00"},  // from 2015 only from 65
      {"2015", "66", "300.00"},
  };
  for (const Case& c : cases) {
    const auto e =
        testing::run_text(std::string("vorpelid year page state mstat pwages rentpaid idtl\n1 ") +
                          c.year + " " + c.age + " 40 1 15000 6000 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 41u) << e.out;
    EXPECT_EQ(f[36], c.pcred) << c.year << " age " << c.age;
  }
}

}  // namespace
}  // namespace vorpel
