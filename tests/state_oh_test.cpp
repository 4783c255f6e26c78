#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/oh.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.

TEST(StateOhio, ScheduleTaxByEra) {
  const std::vector<StateCase> cases = {
      // 1980 couple: exemptions 650 x 2; taxable 28700 on tab77: 25 + 50 +
      // 100 + 125 + 8700 x 3% = 561. Joint filing credit (each spouse's
      // qualifying income 500 or more): the last rate 0.05s, interpolation
      // ends at 20000: 561 - 0.05s x 561 = 532.9499995820224.
      {"1980 schedule and joint filing credit", 1980,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}, {U::pwages, 20000}, {U::swages, 10000}},
       {{F::agi, 30000}, {F::earny, 30000}},
       532.9499995820224,
       {.agi = 30000, .exemp = 1300, .taxinc = 28700, .credit = 0, .rt = 0.03}},
      // 1982 aged: pensions off up to 4000; 15000 - 4000 - 650 = 10350 on
      // the 1982 rates: 31.25 + 62.5 + 350 x 2.5% = 102.5; senior credit 25.
      {"1982 aged: pension subtraction and senior credit", 1982,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::wages, 10000}, {U::pensions, 5000}},
       {{F::agi, 15000}},
       77.5,
       {.agi = 11000, .taxinc = 10350, .credit = 25, .rt = 0.025}},
      // 1985 couple, two exemptions: first alternative on 28700 - 700 =
      // 28000: 45.15 + 90.25 + 180.5 + 225.65 + 8000 x 5.415% = 974.75;
      // second 974.75 + 700 x 5.415% - 40 = 972.655 is lower. Then the
      // exemption credit 40 again.
      {"1985 the lower of the two alternatives", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}, {U::pwages, 30000}},
       {{F::agi, 30000}},
       932.655,
       {.taxinc = 28700, .credit = 40, .rt = 0.05415}},
      // 1995 aged: taxable 21000 - 650 = 20350 on tab93 (the 1988 rates):
      // 37.15 + 74.3 + 148.6 + 185.75 + 350 x 4.457% = 461.3995. Senior
      // credit 50; retirement income credit interpolated at 1000 between 0
      // (500) and 25 (1500): 12.5; exemption credit 20.
      {"1995 retirement income credit interpolated", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::wages, 20000}, {U::pensions, 1000}},
       {{F::agi, 21000}},
       378.8995,
       {.taxinc = 20350, .credit = 82.5, .rt = 0.04457}},
      // 2010: tab08 scaled by 1.01 (first bracket to 5050): taxable 20000 -
      // 1600 = 18400: 31.209 + 62.418 + 124.8865 + 3250 x 3.091% = 318.971;
      // exemption credit 20.
      {"2010 brackets scaled by 1.01", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 20000}},
       {{F::agi, 20000}},
       298.971,
       {.exemp = 1600, .taxinc = 18400, .credit = 20, .rt = 0.03091}},
      // 2012 taxable exactly 10000: no tax, no credits recorded.
      {"2012 taxable 10000: low-income rule", 2012,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 11700}},
       {{F::agi, 11700}},
       0,
       {.taxinc = 10000, .credit = 0, .rt = 0}},
      // One cent more: tab11 x 1.02: 5202 x 0.587% + 4798.01 x 1.174% =
      // 86.8643774, less the exemption credit 20.
      {"2012 one cent above: schedule and credits", 2012,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 11700.01}},
       {{F::agi, 11700.01}},
       66.8643774,
       {.taxinc = 10000.01, .credit = 20, .rt = 0.01174}},
      // 2019: taxable 24100 - 2350 = 21750 is at the zero-tax limit; the rate
      // is the next bracket's.
      {"2019 taxable 21750: no tax", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 24100}},
       {{F::agi, 24100}},
       0,
       {.exemp = 2350, .taxinc = 21750, .credit = 20, .rt = 0.0285}},
      // 21750.01: the schedule tax from 0: 21750 x 1.427% + 0.01 x 2.85% =
      // 310.372785, less 20.
      {"2019 one cent above the zero-tax limit", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 24100.01}},
       {{F::agi, 24100.01}},
       290.372785,
       {.taxinc = 21750.01, .rt = 0.0285}},
      // 2021: 346.25 + 19250 x 2.765% + 44200 x 3.226% + 11550 x 3.688% =
      // 2730.3685 (exemption 1900 above 80000).
      {"2021 rate 3.688 above 88450", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 101900}},
       {{F::agi, 101900}},
       2730.3685,
       {.exemp = 1900, .taxinc = 100000, .credit = 0, .rt = 0.03688}},
  };
  testing::run_state_cases(ohtax, cases);
}

TEST(StateOhio, BusinessIncome) {
  const std::vector<StateCase> cases = {
      // 2015 single, business income 300000: 187500 deducted, 112500 taxed
      // on bus15: 25.74 + 51.48 + 103.95 + 129.99 + 617.552 + 70800 x 3% =
      // 3052.712. Ohio AGI 350000 - 187500 = 162500 (exemption 1700);
      // taxable 162500 - 112500 - 1700 = 48300 on tab13 with the 2015 rates:
      // 928.712 + 6600 x 3.465% = 1157.402.
      {"2015 business income deduction and schedule", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}, {U::schedc, 300000}},
       {{F::agi, 350000}},
       4210.114,
       {.agi = 162500, .exemp = 1700, .taxinc = 48300, .credit = 0, .rt = 0.03465}},
      // 2016: nonbusiness taxable income 59000 - 50000 - 2000 = 7000 is low:
      // no tax on it, but the tax on business income 50000 (300000 less the
      // cap 250000) stays, at 3 percent: 1500. No credits.
      {"2016 low income keeps the business tax", 2016,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 9000}, {U::schedc, 300000}},
       {{F::agi, 309000}},
       1500,
       {.agi = 59000, .exemp = 2000, .taxinc = 7000, .credit = 0, .rt = 0.03}},
      // 2013: half the business income 80000 of the columns deducted, the
      // rest taxed with the other income: 80000 - 40000 - 1700 = 38300 on
      // the 2013 rates: 27.924 + 55.848 + 112.77 + 141.015 + 17400 x 3.222%
      // = 898.185. No exemption credit (30000 or more).
      {"2013 half deducted, the rest with other income", 2013,
       {{U::mstat, 1}, {U::txp, 1}, {U::pbusinc, 80000}},
       {{F::agi, 80000}},
       898.185,
       {.agi = 40000, .exemp = 1700, .taxinc = 38300, .credit = 0, .rt = 0.03222}},
      // The columns are netted: 80000 of S corporation profits less a
      // spouse's business loss 30000 leave 50000, all deducted in 2019; the
      // wages 30000 - 4700 = 25300: 310.3725 + 3550 x 2.85% = 411.5475,
      // less the exemption credit 40 (no joint filing credit: the spouse has
      // no qualifying income).
      {"2019 columns netted", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}, {U::pwages, 30000}, {U::scorp, 80000},
        {U::sbusinc, -30000}},
       {{F::agi, 80000}},
       371.5475,
       {.agi = 30000, .exemp = 4700, .taxinc = 25300, .credit = 40}},
      // Separate: 125000 of the 200000 deducted, 75000 at 3 percent = 2250,
      // less the exemption credit 20 (no nonbusiness income).
      {"2019 separate cap", 2019,
       {{U::mstat, 6}, {U::txp, 1}, {U::pprofinc, 200000}},
       {{F::agi, 200000}},
       2230,
       {.agi = 75000, .exemp = 2100, .taxinc = 0, .credit = 20}},
  };
  testing::run_state_cases(ohtax, cases);
}

TEST(StateOhio, Credits) {
  const std::vector<StateCase> cases = {
      // Head of household with a child, 2019: exemptions 2350 x 2; taxable
      // 15299 below the zero-tax limit. Ohio AGI 19999: the whole federal
      // credit 500; exemption credit 40.
      {"2019 child care below 20000: in full", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 19999}},
       {{F::agi, 19999}, {F::chcrbc, 500}},
       0,
       {.chcr = 500, .credit = 540}},
      {"2019 child care at 20000: a quarter", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 20000}},
       {{F::agi, 20000}, {F::chcrbc, 500}},
       0,
       {.chcr = 125, .credit = 165}},
      // At 40000 nothing; taxable 35300 (no exemption credit from 30000):
      // 310.3725 + 13550 x 2.85% = 696.5475.
      {"2019 child care at 40000: none", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 40000}},
       {{F::agi, 40000}, {F::chcrbc, 500}},
       696.5475,
       {.chcr = 0, .credit = 0}},
      // 2018, income above 20000: the earned income credit 0.1 x 6000 is
      // limited to half the tax. Taxable 30000 - 2350 = 27650: 80.507 +
      // 107.91 + 134.942 + 5900 x 2.969% = 498.53, less 20: 478.53, half
      // 239.265.
      {"2018 earned income credit at most half the tax", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}},
       {{F::agi, 30000}, {F::earncr, 6000}},
       239.265,
       {.earncr = 239.265, .credit = 259.265}},
      // 2019: 0.3 x 6000 without the limit; tax 310.3725 + 5900 x 2.85% -
      // 20 = 458.5225 goes to 0.
      {"2019 earned income credit not limited", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}},
       {{F::agi, 30000}, {F::earncr, 6000}},
       0,
       {.earncr = 1800, .credit = 1820}},
      // 2019 head of household: no joint filing credit from 1989 (a couple
      // with this income would get 0.1s of the tax).
      {"2019 head of household has no joint filing credit", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 40000}, {U::pwages, 20000},
        {U::pensions, 20000}},
       {{F::agi, 60000}, {F::earny, 20000}},
       // Exemptions 2100 x 2, taxable 55800: 310.3725 + 618.45 + 12350 x
       // 3.326% = 1339.5835, less the retirement income credit 200 (at any
       // age).
       1139.5835,
       {.taxinc = 55800, .credit = 200}},
      // The retirement income credit at 60 (pensions 5000: 80); the senior
      // credit 50 only from 65. Taxable 20000 - 2350 = 17650 is below the
      // zero-tax limit; exemption credit 20.
      {"2019 retirement income credit under 65", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 15000}, {U::pensions, 5000}},
       {{F::agi, 20000}},
       0,
       {.credit = 100}},
      {"2019 retirement income and senior credits at 65", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::wages, 15000}, {U::pensions, 5000}},
       {{F::agi, 20000}},
       0,
       {.credit = 150}},
  };
  testing::run_state_cases(ohtax, cases);
}

// The joint filing credit called directly on a given tax.
struct JoinCase {
  const char* name;
  int law;
  std::vector<std::pair<U, double>> data;
  double earny;
  double taxinc;
  double tax_in;
  double tax_out;
};

TEST(StateOhio, JointFilingCredit) {
  // A couple: wages 40000 and 20000, each spouse's share at least 500.
  const std::vector<std::pair<U, double>> couple = {
      {U::mstat, 2}, {U::wages, 60000}, {U::pwages, 40000}, {U::swages, 20000}};
  const std::vector<JoinCase> cases = {
      // Taxable 80000: 0.05s x 2000 = 100.00000149011612.
      {"80000: 5 percent", 2010, couple, 60000, 80000, 2000, 1899.9999985098839},
      // 60000: 0.1s x 2000.
      {"60000: 10 percent", 2010, couple, 60000, 60000, 2000, 1799.9999970197678},
      // 10000: 0.2s x 5000 = 1000.0000149 is capped at 650.
      {"capped at 650", 2010, couple, 60000, 10000, 5000, 4350},
      // 1988: no cap; 0.2s x 5000.
      {"1988 no cap", 1988, couple, 60000, 10000, 5000, 3999.9999850988388},
      // Earned income below 1000: none.
      {"earned income below 1000", 2010, couple, 999, 60000, 2000, 2000},
      // 1985 single with wages 20000 and pensions 1000: shares 20500 and
      // 500; 0.2s x 500.
      {"1985 single filer", 1985,
       {{U::mstat, 1}, {U::wages, 20000}, {U::pwages, 20000}, {U::pensions, 1000}},
       20000, 20000, 500, 399.9999985098839},
      // Pensions 998: the second share is 499.
      {"1985 single filer, second share below 500", 1985,
       {{U::mstat, 1}, {U::wages, 20000}, {U::pwages, 20000}, {U::pensions, 998}},
       20000, 20000, 500, 500},
      // 1982 interpolated: at 15000 halfway between 0.2s and 0.12s:
      // 0.1600000001490116 x 1000.
      {"1982 rate interpolated", 1982, couple, 60000, 15000, 1000, 839.9999998509884},
      // 1983 at 22500 halfway between 0.16s and 0.12s: 0.13999999687075615.
      {"1983 rate interpolated", 1983, couple, 60000, 22500, 1000, 860.0000031292439},
      // A negative tax (1983 alternatives) gets no credit and is floored at 0.
      {"negative tax floored", 1983, couple, 60000, 22500, -30, 0},
      // Without the credit a negative tax stays as it is.
      {"negative tax without the credit", 1983, couple, 999, 22500, -30, -30},
  };
  for (const JoinCase& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    FedResult comnew;
    comnew[F::earny] = c.earny;
    StateBlock calc;
    calc.taxinc = c.taxinc;
    double tax = c.tax_in;
    ohjoin(run, data, tax, comnew, c.law, 0, calc);
    EXPECT_NEAR(tax, c.tax_out, 1e-9) << c.name;
  }
}

// A joint return with two children, wages of 40000 and 20000 in 2019,
// through the whole program. Ohio AGI 60000.001 (the mapping adds 0.001 of
// dividends); exemptions 2100 x 4 (AGI between 40000 and 80000); taxable
// 51600.001: 310.3725 + 618.45 + 8150.001 x 3.326% = 1199.89153326. No
// exemption credit (30000 or more), no child care credit, no federal earned
// income credit at this income. Joint filing credit 0.1s (50000 to 75000):
// 1199.89153326 - 119.98915511... = 1079.9023781460223.
TEST(StateOhio, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages swages idtl\n"
      "1 2019 36 2 40 38 2 1 2 2 40000 20000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1079.90");    // state tax
  EXPECT_EQ(f[31], "60000.00");  // Ohio AGI
  EXPECT_EQ(f[32], "8400.00");   // exemptions
  EXPECT_EQ(f[35], "51600.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "3.33");      // bracket rate
}

// The exemption by Ohio adjusted gross income at the class limits, through
// the whole program (the mapping's 0.001 of dividends does not carry an
// income past a limit). 2021 single: 2400 at 40000 or less, 2150 above up to
// 80000, 1900 above. On the 2021 schedule, 346.25 at 25000, 2.765% to 44250,
// 3.226% to 88450:
TEST(StateOhio, ExemptionClassesThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page pwages",
      {
          // 40000.001 - 2400: 346.25 + 12600.001 x 2.765% = 694.64.
          {"2021 at 40000", "2021 36 1 40 40000", "694.64"},
          // 40000.011 - 2150: 346.25 + 12850.011 x 2.765% = 701.55.
          {"2021 above 40000", "2021 36 1 40 40000.01", "701.55"},
          // 80000.001 - 2150: 346.25 + 532.2625 + 33600.001 x 3.226% = 1962.45.
          {"2021 at 80000", "2021 36 1 40 80000", "1962.45"},
          // 80000.011 - 1900: 346.25 + 532.2625 + 33850.011 x 3.226% = 1970.51.
          {"2021 above 80000", "2021 36 1 40 80000.01", "1970.51"},
          // 2019: 24100.001 - 2350 = 21750.001, at the zero-tax limit 21750;
          // a cent more is taxed from 0: 290.37 (see ScheduleTaxByEra).
          {"2019 at the zero-tax limit", "2019 36 1 40 24100", ".00"},
          {"2019 above the zero-tax limit", "2019 36 1 40 24100.01", "290.37"},
      });
}

// The business income deduction on the business columns, the retirement
// income credit at any age and the joint filing credit at the top of its
// class, through the whole program (every income holds the mapping's 0.001
// of dividends).
TEST(StateOhio, BusinessRetirementAndJointFilingThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage pwages swages intrec pensions pbusinc pprofinc",
      {
          // 2019 single, business income 80000: federal AGI 80000 less half
          // the self-employment tax (0.153 x 0.9235 x 80000 / 2 = 5651.82);
          // all 80000 deducted: Ohio AGI below 0, no tax.
          {"2019 business income 80000", "2019 36 1 40 0 0 0 0 0 80000 0", ".00"},
          // 2014: 75 percent, 60000 deducted: Ohio AGI 74348.181 - 60000 =
          // 14348.181, exemption 2200, taxable 12148.181: 27.456 + 54.964 +
          // 1748.181 x 2.113% = 119.359, less the exemption credit 20.
          {"2014 business income 80000", "2014 36 1 40 0 0 0 0 0 80000 0", "99.36"},
          // 2019, specified-service income 300000: 250000 deducted, the 50000
          // left at 3 percent = 1500; Ohio AGI 300000 - 12257.03 - 250000 =
          // 37742.98 leaves no other taxable income (37742.98 - 50000 - 2350
          // below 0); less the exemption credit 20.
          {"2019 specified-service income 300000", "2019 36 1 40 0 0 0 0 0 0 300000",
           "1480.00"},
          // Single 60, pensions 20000, interest 5000: 2019 taxable 25000.001 -
          // 2350: 310.3725 + 900.001 x 2.85% = 336.0225, less the retirement
          // income credit 200 and the exemption credit 20.
          {"2019 retirement income credit at 60", "2019 36 1 60 0 0 0 5000 20000 0 0", "116.02"},
          // 2010: 25000.001 - 1600 on the 2008 rates with tops x 1.01:
          // 31.209 + 62.418 + 124.8865 + 156.0955 + 3200.001 x 3.708% =
          // 493.265, less 200 and 20.
          {"2010 retirement income credit at 60", "2010 36 1 60 0 0 0 5000 20000 0 0", "273.27"},
          // Couple 58 and 60, pensions 40000, 2019: 40000.001 - 4700 =
          // 35300.001: 310.3725 + 13550.001 x 2.85% = 696.5475, less 200 (no
          // exemption credit at 30000 or more; no joint filing credit
          // without earned income).
          {"2019 couple under 65", "2019 36 2 58 60 0 0 0 40000 0 0", "496.55"},
          // 2005 couple, wages 13850 each: Ohio taxable income 27700.001 -
          // 2700 = 25000.001, 25000 to the cent: 35.6 + 71.2 + 142.35 +
          // 177.95 + 213.5 = 640.60, less the exemption credit 40: 600.60;
          // joint filing credit 20 percent at 25000 or less: 480.48. A cent
          // more, 15 percent: 510.51.
          {"2005 joint filing credit at 25000", "2005 36 2 40 40 13850 13850 0 0 0 0", "480.48"},
          {"2005 joint filing credit above 25000", "2005 36 2 40 40 13850 13850.01 0 0 0 0",
           "510.51"},
      });
}

}  // namespace
}  // namespace vorpel
