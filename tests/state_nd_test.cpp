#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::Want;

// A direct call of ndtax on synthetic private copies; the tax is checked
// when the case gives it, and the members the case names.
struct NdCase {
  const char* name;
  int law;
  std::vector<std::pair<U, double>> data;
  std::vector<std::pair<F, double>> fed;
  std::optional<double> tax;
  Want want;
};

void check(const std::vector<NdCase>& cases) {
  for (const NdCase& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    for (const auto& [slot, v] : c.fed) comnew[slot] = v;
    StateBlock calc;
    calc.hy = data[U::hy];
    calc.rent = data[U::rentpaid];
    calc.rt = -1;
    calc.stded = calc.xitded = calc.exemp = calc.earncr = -1;  // ndtax clears them
    const double tax = ndtax(run, data, comnew, c.law, calc);
    if (c.tax) {
      EXPECT_NEAR(tax, *c.tax, 1e-6) << c.name;
    }
    const auto member = [&](const char* what, const std::optional<double>& want, double got) {
      if (want) {
        EXPECT_NEAR(got, *want, 1e-6) << c.name << ": " << what;
      }
    };
    const Want& w = c.want;
    member("agi", w.agi, calc.agi);
    member("exemp", w.exemp, calc.exemp);
    member("stded", w.stded, calc.stded);
    member("xitded", w.xitded, calc.xitded);
    member("taxinc", w.taxinc, calc.taxinc);
    member("earncr", w.earncr, calc.earncr);
    member("credit", w.credit, calc.credit);
    if (w.rt) {
      EXPECT_DOUBLE_EQ(calc.rt, *w.rt) << c.name << ": rt";
    }
    EXPECT_EQ(run.out.text(), "") << c.name;
    EXPECT_EQ(run.err.text(), "") << c.name;
  }
}

TEST(NorthDakota, IncomeAndDeductionsTo1986) {
  check({
      // 1979: 16% of income (single precision) between 1700 and 2400 for
      // single filers and heads of household: 1700 up to 10625; at 15000
      // just under 2400.
      {"1979 single floor", 1979, {{U::mstat, 1}}, {{F::agi, 10000}}, {}, {.stded = 1700}},
      {"1979 single share", 1979, {{U::mstat, 1}}, {{F::agi, 12000}}, {},
       {.stded = S(0.16f) * 12000}},
      {"1979 head at 15000", 1979, {{U::mstat, 4}}, {{F::agi, 15000}}, {},
       {.stded = S(0.16f) * 15000}},
      {"1979 single cap", 1979, {{U::mstat, 1}}, {{F::agi, 20000}}, {}, {.stded = 2400}},
      // Joint 2100 to 2800; separate 1050 to 1400.
      {"1979 joint floor", 1979, {{U::mstat, 2}}, {{F::agi, 10000}}, {}, {.stded = 2100}},
      {"1979 joint cap", 1979, {{U::mstat, 2}}, {{F::agi, 20000}}, {}, {.stded = 2800}},
      {"1979 separate cap", 1979, {{U::mstat, 6}}, {{F::agi, 10000}}, {}, {.stded = 1400}},
      {"1979 separate floor", 1979, {{U::mstat, 6}}, {{F::agi, 5000}}, {}, {.stded = 1050}},
      // Income: a sixth of the federal capital gains deduction added back
      // (1977-1980); in 1980 the state refund out.
      {"1979 capital gains deduction", 1979, {{U::mstat, 1}},
       {{F::agi, 20000}, {F::capded, 600}}, {}, {.agi = 20100}},
      {"1980 refund", 1980, {{U::mstat, 1}, {U::stref, 300}},
       {{F::agi, 20000}, {F::capded, 600}}, {}, {.agi = 19800}},
      // 1981: refund and interest up to 200 per taxpayer out; 1982 the
      // excluded dividends 300 - 100 in.
      {"1981 interest exclusion", 1981,
       {{U::mstat, 2}, {U::txp, 2}, {U::stref, 100}, {U::intrec, 1000}}, {{F::agi, 20000}}, {},
       {.agi = 19500}},
      {"1982 excluded dividends", 1982, {{U::mstat, 1}, {U::txp, 1}, {U::dividends, 300}},
       {{F::agi, 20000}, {F::divall, 100}}, {}, {.agi = 20200}},
      // 1985 only: taxable social security out; interest up to 300 per
      // taxpayer.
      {"1985 social security", 1985, {{U::mstat, 2}, {U::txp, 2}, {U::intrec, 1000}},
       {{F::agi, 20000}, {F::ssagi, 5000}}, {}, {.agi = 14400}},
      {"1984 social security stays", 1984, {{U::mstat, 2}, {U::txp, 2}, {U::intrec, 1000}},
       {{F::agi, 20000}, {F::ssagi, 5000}}, {}, {.agi = 19400}},
  });
}

TEST(NorthDakota, TaxTo2000) {
  // 1990 joint: state tax 1000 added back to federal taxable income 30000,
  // less the federal tax 3000, the 300 of a joint return, and other medical
  // expenses above 7.5% of AGI 36000 (single precision): 3000 - 2700.0001.
  const double meddedn = 3000 - S(0.075f) * 36000;
  const double ti90 = 1000 + 30000 - 3000 - 300 - meddedn;  // 27400.0001
  // tab87: 80.1 + 80 + 159.9 + 466.9 + 800 = 1586.9, then 9.33%.
  const double tax90 = 1586.9 + (ti90 - 25000) * 0.0933;
  check({
      // 1983 single: 20000 less the federal tax 2000 and the zero bracket
      // 2300, less 1000: 14700: 60 + 60 + 120 + 6700 x 5% = 575. The limit
      // 10.5% of a federal tax of 10000 (1050) does not bind.
      {"1983 single", 1983, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 20000}, {F::pretax, 2000}, {F::zbr, 2300}, {F::exemps, 1}, {F::taxbc, 10000},
        {F::rate, 19}},
       575,
       {.agi = 20000, .exemp = 1000, .stded = 2300, .xitded = 0, .taxinc = 14700, .rt = 0.05}},
      // Federal tax before credits 2000: at most 10.5% of it, 210; the rate
      // the federal 19% times 10.5%.
      {"1983 limited by the federal tax", 1983, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 20000}, {F::pretax, 2000}, {F::zbr, 2300}, {F::exemps, 1}, {F::taxbc, 2000},
        {F::rate, 19}},
       210, {.taxinc = 14700, .rt = 19 * 0.105 / 100}},
      // A federal itemizer itemizes, below the zero bracket too: premiums
      // 200 + 1000 - 300 of federal medical = 900; 20000 - 2900 - 1000 =
      // 16100: 60 + 60 + 120 + 350 + 1100 x 6% = 656.
      {"1983 federal itemizer", 1983, {{U::mstat, 1}, {U::txp, 1}, {U::medins, 200}},
       {{F::agi, 20000}, {F::pretax, 2000}, {F::zbr, 2300}, {F::exemps, 1}, {F::taxbc, 10000},
        {F::cded, 1}, {F::deduc, 1000}, {F::edical, 300}},
       656, {.stded = 2300, .xitded = 900, .taxinc = 16100, .rt = 0.06}},
      // The federal tax deducted: tax before credits 2500 less credits 300
      // less the earned income credit 200 plus the minimum tax 100 = 2100;
      // a joint return adds 300 to 2 x 1000: 30000 - 2100 - 3400 - 2300.
      {"1983 joint federal tax and exemptions", 1983, {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 30000}, {F::pretax, 2500}, {F::credit, 300}, {F::earncr, 200},
        {F::almtax, 100}, {F::zbr, 3400}, {F::exemps, 2}, {F::taxbc, 10000}},
       {}, {.exemp = 2300, .taxinc = 30000 - 2100 - 3400 - 2300}},
      // 1981: a tax of 100 or less becomes 0: 6000 - 2300 - 1000 = 2700 at
      // 1%: 27.
      {"1981 small tax", 1981, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 6000}, {F::zbr, 2300}, {F::exemps, 1}, {F::taxbc, 1000}}, 0,
       {.taxinc = 2700, .credit = 27, .rt = 0.01}},
      // A larger tax falls by 100: 10000: 30 + 40 + 90 + 80 = 240.
      {"1981 tax less 100", 1981, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 13300}, {F::zbr, 2300}, {F::exemps, 1}, {F::taxbc, 10000}}, 140,
       {.taxinc = 10000, .credit = 100, .rt = 0.04}},
      // 1979: 20000 - 2400 - 750 = 16850: 30 + 40 + 90 + 160 + 242.5 =
      // 562.5. Contributions: half of 1000, at most 40% of the tax
      // (225.000003), at most 100; energy 350 / 3.5 = 100.
      {"1979 contribution and energy credits", 1979,
       {{U::mstat, 1}, {U::txp, 1}, {U::cash, 1000}, {U::energy, 350}},
       {{F::agi, 20000}, {F::exemps, 1}}, 362.5, {.taxinc = 16850, .credit = 200, .rt = 0.05}},
      {"1990 joint", 1990, {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 1000}, {U::medexp, 3000}},
       {{F::agi, 36000}, {F::taxinc, 30000}, {F::pretax, 3000}, {F::cded, 1},
        {F::taxbc, 20000}},
       tax90, {.agi = 0, .exemp = 0, .stded = 0, .xitded = 0, .taxinc = ti90, .rt = 0.0933}},
      // From 1987 the federal tax before credits holds the minimum tax: a
      // regular tax of 2500 and a minimum tax of 500 make the same 3000
      // deducted, not 3500.
      {"1990 joint with the minimum tax", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 1000}, {U::medexp, 3000}},
       {{F::agi, 36000}, {F::taxinc, 30000}, {F::pretax, 3000}, {F::almtax, 500}, {F::cded, 1},
        {F::taxbc, 20000}},
       tax90, {.taxinc = ti90}},
      // Contributions of 600: half is 300, at most 250 from 1981.
      {"1990 contribution credit capped", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 1000}, {U::medexp, 3000}, {U::cash, 600}},
       {{F::agi, 36000}, {F::taxinc, 30000}, {F::pretax, 3000}, {F::cded, 1},
        {F::taxbc, 20000}},
       tax90 - 250, {.credit = 250}},
      // No medical deduction without itemizing federally.
      {"1990 medical only for itemizers", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::medexp, 3000}},
       {{F::agi, 36000}, {F::taxinc, 30000}, {F::taxbc, 20000}}, {}, {.taxinc = 30000}},
  });
}

TEST(NorthDakota, TaxableIncomeFrom2001) {
  check({
      // A short-term loss reduces the long-term gain excluded: 30% of 4000
      // (single precision).
      {"2005 short-term loss", 2005, {{U::mstat, 1}, {U::stcg, -1000}, {U::ltcg, 5000}},
       {{F::taxinc, 50000}}, {}, {.taxinc = 50000 - S(0.3f) * 4000}},
      // A net capital loss excludes nothing; distributions 200 still count.
      {"2005 net loss", 2005,
       {{U::mstat, 1}, {U::stcg, -6000}, {U::ltcg, 5000}, {U::cgdist, 200}},
       {{F::taxinc, 50000}}, {}, {.taxinc = 50000 - S(0.3f) * 200}},
      {"2005 short-term gain", 2005, {{U::mstat, 1}, {U::stcg, 2000}, {U::ltcg, 5000}},
       {{F::taxinc, 50000}}, {}, {.taxinc = 50000 - S(0.3f) * 5000}},
      // Dividends are not gain: qualified dividends exclude nothing in any
      // year; the 40% of 2013 reaches the long-term gain only.
      {"2009 dividends", 2009, {{U::mstat, 1}, {U::qualdiv, 1000}}, {{F::taxinc, 50000}}, {},
       {.taxinc = 50000}},
      {"2013 gains and dividends", 2013, {{U::mstat, 1}, {U::ltcg, 5000}, {U::qualdiv, 1000}},
       {{F::taxinc, 50000}}, {}, {.taxinc = 50000 - S(0.4f) * 5000}},
      // A short-term gain is not long-term gain: 40% of the long-term 3000
      // only; a long-term loss beside a short-term gain excludes nothing.
      {"2019 short-term gain", 2019, {{U::mstat, 1}, {U::stcg, 4000}, {U::ltcg, 3000}},
       {{F::taxinc, 50000}}, {}, {.taxinc = 50000 - S(0.4f) * 3000}},
      {"2019 long-term loss", 2019, {{U::mstat, 1}, {U::stcg, 4000}, {U::ltcg, -1000}},
       {{F::taxinc, 50000}}, {}, {.taxinc = 50000}},
      // Taxable social security out in 2019-2020 up to AGI 50000 per
      // taxpayer, in 2021 at any income.
      {"2019 social security", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::taxinc, 50000}, {F::ssagi, 3000}}, {}, {.taxinc = 47000}},
      {"2019 social security above the limit", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50001}, {F::taxinc, 50000}, {F::ssagi, 3000}}, {}, {.taxinc = 50000}},
      {"2018 social security stays", 2018, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::taxinc, 50000}, {F::ssagi, 3000}}, {}, {.taxinc = 50000}},
      {"2021 social security at any income", 2021, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 200000}, {F::taxinc, 50000}, {F::ssagi, 3000}}, {}, {.taxinc = 47000}},
  });
}

TEST(NorthDakota, SchedulesFrom2001) {
  // 2005 married schedule, tops times 1.098: 45200 x 1.098 = 49629.6 at
  // 2.1%, the rest at 3.92%: 1042.2216 + 1974.51968 = 3016.74128. A joint
  // return is taxed on it as it stands, whatever the spouses' wages (split
  // income would give 2 x 1056.74128).
  const double joint05 = 45200 * 1.098 * 0.021 + (100000 - 45200 * 1.098) * 0.0392;
  // 2007: joint tax on 100000 (tops x 1.177): 1117.2084 + 1834.54432 =
  // 2951.75272; single taxes of 50000 - 8750 = 41250 and of 58750: 668.59485
  // + 368.95628 = 1037.55113 and 668.59485 + 1054.95628 = 1723.55113;
  // credit 190.65046 (below 300): the tax falls to the two single taxes.
  const double joint07 = 45200 * 1.177 * 0.021 + (100000 - 45200 * 1.177) * 0.0392;
  const double tax3 = 27050 * 1.177 * 0.021 + (41250 - 27050 * 1.177) * 0.0392;
  const double tax4 = 27050 * 1.177 * 0.021 + (58750 - 27050 * 1.177) * 0.0392;
  check({
      {"2005 joint no splitting", 2005,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 100000}, {U::pwages, 100000}},
       {{F::taxinc, 100000}}, joint05, {.taxinc = 100000, .rt = 0.0392}},
      // Separate: half the married tax on twice the income.
      {"2005 separate", 2005, {{U::mstat, 6}, {U::txp, 1}}, {{F::taxinc, 50000}}, joint05 / 2,
       {.rt = 0.0392}},
      // Head of household: 35250 x 1.098 = 38704.5 at 2.1%, the rest at
      // 3.92%: 812.7945 + 2402.7836.
      {"2005 head of household", 2005, {{U::mstat, 4}, {U::txp, 1}}, {{F::taxinc, 100000}},
       812.7945 + 2402.7836, {.rt = 0.0392}},
      // 2001 single, factor 1: 568.05 + 2950 x 3.92%.
      {"2001 single", 2001, {{U::mstat, 1}, {U::txp, 1}}, {{F::taxinc, 30000}}, 683.69,
       {.rt = 0.0392}},
      {"2007 marriage penalty credit", 2007,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 100000}, {U::pwages, 50000},
        {U::swages, 50000}},
       {{F::taxinc, 100000}}, tax3 + tax4,
       {.credit = joint07 - tax3 - tax4, .rt = 0.0392}},
      // 2015 joint on the married tops as they stand: 62600 x 1.1% + 37400
      // x 2.04% = 688.6 + 762.96.
      {"2015 joint", 2015, {{U::mstat, 2}, {U::txp, 2}}, {{F::taxinc, 100000}}, 1451.56,
       {.rt = 0.0204}},
      // Separate on half the tops: 31300 x 1.1% + 18700 x 2.04%.
      {"2015 separate", 2015, {{U::mstat, 6}, {U::txp, 1}}, {{F::taxinc, 50000}}, 725.78,
       {.rt = 0.0204}},
      // Head of household: 50200 x 1.1% + 49800 x 2.04% = 552.2 + 1015.92.
      {"2015 head of household", 2015, {{U::mstat, 4}, {U::txp, 1}}, {{F::taxinc, 100000}},
       1568.12, {.rt = 0.0204}},
      // Single: 411.95 + 53300 x 2.04% + 9250 x 2.27% = 411.95 + 1087.32 +
      // 209.975.
      {"2015 single", 2015, {{U::mstat, 1}, {U::txp, 1}}, {{F::taxinc, 100000}}, 1709.245,
       {.rt = 0.0227}},
      // 2009 single: 33950 x 1.84% + 6050 x 3.44% = 624.68 + 208.12.
      {"2009 single", 2009, {{U::mstat, 1}, {U::txp, 1}}, {{F::taxinc, 40000}}, 832.8,
       {.rt = 0.0344}},
  });
}

TEST(NorthDakota, MarriagePenaltyAndReliefCredits) {
  check({
      // 2015, taxable 100000 above 62705, the lower wages 40000 above
      // 35555: single taxes of 40000 - 10300 = 29700 (326.7) and of 70300
      // (411.95 + 32850 x 2.04% = 1082.09); credit 1451.56 - 326.7 -
      // 1082.09 = 42.77.
      {"2015 credit", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 60000}, {U::swages, 40000}},
       {{F::taxinc, 100000}}, 1408.79, {.credit = 42.77, .rt = 0.0204}},
      // Lower wages exactly 35555: none.
      {"2015 lower wages at the limit", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 60000}, {U::swages, 35555}},
       {{F::taxinc, 100000}}, 1451.56, {.credit = 0}},
      // Taxable income exactly 62705: none; 688.6 + 105 x 2.04%.
      {"2015 taxable income at the limit", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 40000}, {U::swages, 40000}},
       {{F::taxinc, 62705}}, 690.742, {.credit = 0}},
      // Separate returns get none: 70000 on half the married tops, 31300 x
      // 1.1% + 38700 x 2.04% = 344.3 + 789.48 (the two single taxes would
      // be 326.7 + 470.09).
      {"2015 separate none", 2015,
       {{U::mstat, 6}, {U::txp, 1}, {U::pwages, 60000}, {U::swages, 40000}},
       {{F::taxinc, 70000}}, 1133.78, {.credit = 0}},
      // Taxable 300000, wages 150000 each: joint 688.6 + 1807.44 + 1798.975
      // + 1836.12 = 6131.135; singles of 139700 (2610.435) and 160300
      // (3078.055): 442.645, held to 185.
      {"2015 credit capped", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 150000}, {U::swages, 150000}},
       {{F::taxinc, 300000}}, 6131.135 - 185, {.credit = 185, .rt = 0.0264}},
      // 2021: 350 per taxpayer, the tax at most to 0 (30000 x 1.1% = 330),
      // the whole 700 in the credits.
      {"2021 relief", 2021, {{U::mstat, 2}, {U::txp, 2}}, {{F::taxinc, 30000}}, 0,
       {.taxinc = 30000, .credit = 700, .rt = 0.011}},
      // Single, 50000: 40525 x 1.1% + 9475 x 2.04% = 445.775 + 193.29 -
      // 350.
      {"2021 relief single", 2021, {{U::mstat, 1}, {U::txp, 1}}, {{F::taxinc, 50000}},
       445.775 + 193.29 - 350, {.credit = 350}},
  });
}

// A married couple of 2007, wages 50000 each, through the whole program.
// Federal AGI 100000.001 (the driver's 0.001 of dividends), standard
// deduction 10700 and two exemptions of 3400: taxable 82500.001 (the state
// tax of about 2075 is far below the standard deduction). North Dakota: the
// married schedule with tops x 1.177: 53200.4 x 2.1% = 1117.2084 plus
// 29299.601 x 3.92% = 1148.5443592: 2265.7527592. Marriage penalty credit
// (82500.001 above 53254, lower wages 50000 above 30154): single taxes of
// 41250 (1037.55113) and 41250.001 (1037.5511692): 190.65046. Tax
// 2075.1022992.
TEST(NorthDakota, MarriedCoupleThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage pwages swages idtl\n"
      "1 2007 35 2 40 40 50000 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string line = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(line);
  ASSERT_GT(f.size(), 4u) << e.out;
  EXPECT_EQ(f[4], "2075.10") << e.out;
}

}  // namespace
}  // namespace vorpel
