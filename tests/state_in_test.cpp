#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/run.h"
#include "state/statax.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using DataSlots = std::vector<std::pair<U, double>>;
using FedSlots = std::vector<std::pair<F, double>>;

struct Outcome {
  double tax;
  StateBlock calc;
  std::string messages;
};

// intax on a record of filing status mstat (txp 2 for a joint return, else 1)
// with federal AGI agi and the federal number of exemptions equal to txp;
// every other slot as listed (a listed slot overrides these).
Outcome indiana(int law, int mstat, double agi, const DataSlots& more, const FedSlots& fed = {}) {
  TaxUnit data;
  FedResult comnew;
  data[U::mstat] = mstat;
  data[U::txp] = mstat == 2 ? 2 : 1;
  comnew[F::agi] = agi;
  comnew[F::exemps] = data[U::txp];
  for (const auto& [slot, value] : more) data[slot] = value;
  for (const auto& [slot, value] : fed) comnew[slot] = value;
  const testing::StateCall r = testing::call_state(intax, data, comnew, law);
  return {r.tax, r.calc, r.out + r.err};
}

// ------------------------------------------------- income and exemptions

struct IncomeCase {
  const char* name;
  int law, mstat;
  double agi;
  DataSlots data;
  FedSlots fed;
  double state_agi, exemp, taxinc, tax;
};

TEST(Indiana, IncomeDeductionsExemptionsAndTax) {
  const std::vector<IncomeCase> cases = {
      // 2015 single: 30000 - 1000 = 29000 at 3.3%: 957.
      {"2015 single", 2015, 1, 30000, {}, {}, 30000, 1000, 29000, 957},
      // Less the refund and the taxable benefits: max(30000 - 500, 0) - 2000;
      // 26500 x 3.3% = 874.5.
      {"refund and benefits", 2015, 1, 30000, {{U::stref, 500}}, {{F::ssagi, 2000}}, 27500, 1000,
       26500, 874.5},
      // The benefits may make it negative: 300 - 2000.
      {"negative income", 2015, 1, 300, {}, {{F::ssagi, 2000}}, -1700, 1000, 0, 0},
      // 2020: + ui 10000 - federal 0 + min(300, 500) for a non-itemizer =
      // 30300; deduction: 0.5 x max(10000 + 20000 - 0 - 12000, 0) = 9000,
      // 10000 - 9000 = 1000 off: 29300; 28300 x 3.23% = 914.09.
      {"2020 unemployment and cash gifts", 2020, 1, 20000, {{U::ui, 10000}, {U::cash, 500}}, {},
       29300, 1000, 28300, 914.09},
      // An itemizer gets no cash-gift addition: 29000, taxable 28000.
      {"2020 itemizer", 2020, 1, 20000, {{U::ui, 10000}, {U::cash, 500}}, {{F::cded, 1}}, 29000,
       1000, 28000, 904.4},
      // 1981: + 1000 + 500 - 300 (interest and dividends less those in federal
      // income) - min(500, 100) = 11100; exemption 500 + min(10600, 500);
      // 10100 x 1.9% = 191.9.
      {"1981 dividends", 1981, 1, 10000, {{U::intrec, 1000}, {U::dividends, 500}},
       {{F::divall, 300}}, 11100, 1000, 10100, 191.9},
      // 2009: + the 5000 - 2600 excluded federally; deduction 0.5 x max(5000 +
      // 20000 - 2600 - 12000, 0) = 5200 above the benefits: none. 21400 x
      // 3.4% = 727.6.
      {"2009 unemployment", 2009, 1, 20000, {{U::ui, 5000}}, {{F::untax, 2600}}, 22400, 1000,
       21400, 727.6},
      // Up to 2008: 4000 - min(4000, 0.5 x (15000 - 12000)) = 2500 off;
      // 11500 x 3.4% = 391.
      {"2005 unemployment single", 2005, 1, 15000, {{U::ui, 4000}}, {{F::untax, 4000}}, 12500,
       1000, 11500, 391},
      // Joint: the threshold is 18000, so all 4000 off; exemptions 2000;
      // 9000 x 3.4% = 306.
      {"2005 unemployment joint", 2005, 2, 15000, {{U::ui, 4000}}, {{F::untax, 4000}}, 11000,
       2000, 9000, 306},
      // Separate: renter's deduction min(5000, 3000) / 2 = 1500; 27500 x 3.4%.
      {"2010 separate renter", 2010, 6, 30000, {{U::rentpaid, 5000}}, {}, 30000, 1000, 27500,
       935},
      // No renter's deduction in 1978: 29000 x 2% = 580.
      {"1978 renter", 1978, 1, 30000, {{U::rentpaid, 5000}}, {}, 30000, 1000, 29000, 580},
      // 1999: homeowner's min(3000, 2500) + renter's min(1000, 2000) = 3500;
      // 25500 x 3.4% = 867.
      {"1999 homeowner", 1999, 1, 30000, {{U::proptax, 3000}, {U::rentpaid, 1000}}, {}, 30000,
       1000, 25500, 867},
      // 1997, one dependent, earner with AGI 10000: 12000 - 10000 = 2000 off;
      // exemptions 1000 x 2 + 500 x 1; 5500 x 3.4% = 187.
      {"1997 low-income earner", 1997, 1, 10000, {{U::depx, 1}, {U::wages, 10000}},
       {{F::exemps, 2}}, 10000, 2500, 5500, 187},
      // 1979: 500 x (0 + 1) + 1000 x (1 + 1) = 2500; 8500 x 2% x 0.85s =
      // 170 x 0.8500000238418579.
      {"1979 factor", 1979, 1, 11000, {{U::depx, 1}, {U::nold, 1}}, {}, 11000, 2500, 8500,
       144.50000405311584},
      // 1982 joint, AGI 2100: 500 x 2 + min(max(700 - 500, 0), 500) +
      // min(max(1400 - 500, 0), 500) = 1000 + 200 + 500; 400 x 1.9% = 7.6.
      {"1982 joint additional exemption", 1982, 2, 2100, {}, {}, 2100, 1700, 400, 7.6},
      // Single, AGI 800: 500 + 300.
      {"1982 single additional exemption", 1982, 1, 800, {}, {}, 800, 800, 0, 0},
      // 1985: 1000 per federal exemption; 27000 x 3% = 810.
      {"1985", 1985, 1, 30000, {}, {{F::exemps, 3}}, 30000, 3000, 27000, 810},
      // 2005: 1000 x (3 + 1 aged) + 500 aged below 40000 + 1500 x 2;
      // 22500 x 3.4% = 765.
      {"2005 aged and dependents", 2005, 4, 30000, {{U::depx, 2}, {U::nold, 1}},
       {{F::exemps, 3}}, 30000, 7500, 22500, 765},
      // At 40000 no aged addition: 7000; 33000 x 3.4% = 1122.
      {"2005 aged at 40000", 2005, 4, 40000, {{U::depx, 2}, {U::nold, 1}}, {{F::exemps, 3}},
       40000, 7000, 33000, 1122},
      // A dependent filer: no federal exemption, 1000 for the flag.
      {"dependent filer", 2015, 1, 5000, {{U::depfiler, 1}, {U::txp, 0}}, {{F::exemps, 0}},
       5000, 1000, 4000, 132},
  };
  for (const auto& c : cases) {
    const Outcome o = indiana(c.law, c.mstat, c.agi, c.data, c.fed);
    EXPECT_DOUBLE_EQ(o.calc.agi, c.state_agi) << c.name;
    EXPECT_DOUBLE_EQ(o.calc.exemp, c.exemp) << c.name;
    EXPECT_DOUBLE_EQ(o.calc.taxinc, c.taxinc) << c.name;
    EXPECT_NEAR(o.tax, c.tax, 1e-9) << c.name;
    EXPECT_EQ(o.messages, "") << c.name;
  }
}

TEST(Indiana, RateOfTheYear) {
  const std::vector<std::pair<int, double>> rates = {
      {1977, 0.02}, {1979, 0.02},  {1980, 0.019}, {1986, 0.03},    {1987, 0.032},
      {2014, 0.034}, {2015, 0.033}, {2016, 0.033}, {2017, 0.0323}, {2021, 0.0323},
  };
  for (const auto& [law, rate] : rates) {
    EXPECT_EQ(indiana(law, 1, 30000, {}).calc.rt, rate) << law;
  }
}

// ---------------------------------------------------------------- credits

struct CreditCase {
  const char* name;
  int law, mstat;
  double agi;
  DataSlots data;
  FedSlots fed;
  double pcred, earncr, credit, tax;
};

TEST(Indiana, Credits) {
  const std::vector<CreditCase> cases = {
      // 1978 aged: property tax base 0.2s x 1000 + 300 = 500.00000298023224;
      // household income 1250 halfway between 1000 (0.7) and 1500 (0.5):
      // 0.6; credit for the elderly 25. No tax: exemptions 2000 exceed the
      // income.
      {"1978 property tax credit", 1978, 1, 1250,
       {{U::nold, 1}, {U::rentpaid, 1000}, {U::proptax, 300}, {U::hy, 1250}}, {},
       300.00000178813934, 0, 325.00000178813934, -325.00000178813934},
      // The table has no closing row: a household income of 20000 takes the
      // last share, 0.1 x 500. No credit for the elderly at AGI 20000.
      // Tax: 20000 - 2000 = 18000 x 2% = 360; less 50.
      {"1978 high household income", 1978, 1, 20000, {{U::nold, 1}, {U::proptax, 500},
       {U::hy, 20000}}, {}, 50, 0, 50, 310},
      // At most 500: 0.75 x 1000 below 500 of household income; plus 25.
      {"1978 credit cap", 1978, 1, 400, {{U::nold, 1}, {U::proptax, 1000}, {U::hy, 400}}, {},
       500, 0, 525, -525},
      // 1980, household income below 15000: 25 + 0.12666667s x 150 = 25 +
      // 18.99999976158142. Tax: exemptions 500 x (1 + 1) + min(4500, 500) =
      // 1500; 3500 x 1.9% = 66.5.
      {"1980 credit for the elderly", 1980, 1, 5000, {{U::nold, 1}, {U::hy, 5000}},
       {{F::elder, 150}}, 0, 0, 43.99999976158142, 22.50000023841858},
      // 1983: between 1000 (65) and 3000 (35) at 2000: 50. Tax: exemptions
      // 500 x 2 + 500 = 1500; 500 x 3% = 15.
      {"1983 credit for the elderly", 1983, 1, 2000, {{U::nold, 1}}, {}, 0, 0, 50, -35},
      // 1990 joint, both aged, AGI 2000: 75 (between 100 and 50) + 40; no
      // taxable income (exemptions 4000).
      {"1990 aged couple", 1990, 2, 2000, {{U::nold, 2}}, {}, 0, 0, 115, -115},
      // AGI 10000: no credit for the elderly; 10000 - 2000 = 8000 x 3.4%.
      {"1990 aged at 10000", 1990, 1, 10000, {{U::nold, 1}}, {}, 0, 0, 0, 272},
      // 2001, one dependent, total income 8000 of wages: 0.034s x 4000 =
      // 136.00000739097595. Tax: 8000 - 1000 x 2 - 1500 = 4500 x 3.4% = 153.
      {"2001 earned income credit", 2001, 4, 8000, {{U::depx, 1}},
       {{F::exemps, 2}, {F::ti, 8000}, {F::earny, 8000}}, 0, 136.00000739097595,
       136.00000739097595, 16.999992609024048},
      // Earnings below 0.8s x income: none.
      {"2001 little earnings", 2001, 4, 8000, {{U::depx, 1}},
       {{F::exemps, 2}, {F::ti, 8000}, {F::earny, 6000}}, 0, 0, 0, 153},
      // No income: 0.034s x 12000 = 408.00002217292786.
      {"2001 no income", 2001, 4, 0, {{U::depx, 1}}, {{F::exemps, 2}}, 0, 408.00002217292786,
       408.00002217292786, -408.00002217292786},
      // 2005: 0.06s x 500 = 29.999999329447746; 1000 x 2 + 1500 = 3500 off
      // 20000: 16500 x 3.4% = 561.
      {"2005 share of the federal credit", 2005, 4, 20000, {{U::depx, 1}},
       {{F::exemps, 2}, {F::earncr, 500}}, 0, 29.999999329447746, 29.999999329447746,
       531.00000067055225},
      // Below 9: none.
      {"2005 small federal credit", 2005, 4, 20000, {{U::depx, 1}},
       {{F::exemps, 2}, {F::earncr, 8}}, 0, 0, 0, 561},
      // 2010, three children: 0.09s x 5000 = 450.00001788139343, no limit
      // before 2011. 20000 - 4000 - 4500 = 11500 x 3.4% = 391.
      {"2010 three children", 2010, 4, 20000, {{U::depx, 3}},
       {{F::exemps, 4}, {F::earncr, 5000}}, 0, 450.00001788139343, 450.00001788139343,
       -59.00001788139343},
      // 2015, two children: min(0.0358571 x 15000, 499) = 499, less 0.019 x
      // (25000 - 18200) = 129.2: 369.8 < 0.09s x 5000. 25000 - 3000 - 3000 =
      // 19000 x 3.3% = 627.
      {"2015 Indiana schedule", 2015, 4, 25000, {{U::depx, 2}},
       {{F::exemps, 3}, {F::earncr, 5000}, {F::earny, 15000}}, 0, 369.8, 369.8, 257.2},
      // Three children count as two: the same 369.8; 25000 - 4000 - 4500 =
      // 16500 x 3.3% = 544.5.
      {"2015 at most two children", 2015, 4, 25000, {{U::depx, 3}},
       {{F::exemps, 4}, {F::earncr, 5000}, {F::earny, 15000}}, 0, 369.8, 369.8, 174.7},
      // A capital loss is added back: modified AGI 25000 + 3000; 499 -
      // 0.019 x 9800 = 312.8.
      {"2015 capital loss added back", 2015, 4, 25000, {{U::depx, 2}},
       {{F::exemps, 3}, {F::earncr, 5000}, {F::earny, 15000}, {F::capgn, -3000}}, 0, 312.8,
       312.8, 314.2},
      // No children: 0.09s x 300 = 27.000001072883606 below min(0.006666 x
      // 5000, 45) = 33.33. Tax 4000 x 3.3% = 132.
      {"2015 no children", 2015, 1, 5000, {}, {{F::earncr, 300}, {F::earny, 5000}}, 0,
       27.000001072883606, 27.000001072883606, 104.99999892711639},
      // A business loss and no federal credit: the schedule's 0.006666 x
      // -5000 is no charge; the credit is 0.
      {"2015 earnings loss", 2015, 1, 0, {}, {{F::earny, -5000}}, 0, 0, 0, 0},
      // 2012: 3000 - 1000 = 2000 x 3.4% = 68; a tax above 0 gets 111 back.
      {"2012 refund", 2012, 1, 3000, {}, {}, 0, 0, 111, -43},
      // No tax: no refund.
      {"2012 no tax", 2012, 1, 1000, {}, {}, 0, 0, 0, 0},
      // 1990 energy credit up to the tax: 4000 x 3.4% = 136 - 100; and
      // - min(200, 136).
      {"1990 energy credit", 1990, 1, 5000, {{U::energy, 100}}, {}, 0, 0, 0, 36},
      {"1990 energy credit above the tax", 1990, 1, 5000, {{U::energy, 200}}, {}, 0, 0, 0, 0},
      {"1995 no energy credit", 1995, 1, 5000, {{U::energy, 100}}, {}, 0, 0, 0, 136},
  };
  for (const auto& c : cases) {
    const Outcome o = indiana(c.law, c.mstat, c.agi, c.data, c.fed);
    EXPECT_NEAR(o.calc.pcred, c.pcred, 1e-9) << c.name;
    EXPECT_NEAR(o.calc.earncr, c.earncr, 1e-9) << c.name;
    EXPECT_NEAR(o.calc.credit, c.credit, 1e-9) << c.name;
    EXPECT_NEAR(o.tax, c.tax, 1e-9) << c.name;
    EXPECT_EQ(o.messages, "") << c.name;
  }
}

// Indiana runs no federal calculation: through the dispatcher, the federal
// result record of the run keeps everything but the state tax slot.
TEST(Indiana, FederalResultsStay) {
  vorpel::Run run;
  TaxUnit data;
  data[U::state] = 15;
  data[U::mstat] = 4;
  data[U::txp] = 1;
  data[U::depx] = 3;
  run.comnew[F::agi] = 20000;
  run.comnew[F::exemps] = 4;
  run.comnew[F::earncr] = 5000;
  run.comnew[F::tax] = -3000;
  const FedResult before = run.comnew;
  int law = 2010;
  statax(run, data, law, run.comnew);
  // 391 - 450.00001788139343 (see the credits above).
  EXPECT_NEAR(run.comnew[F::statax], -59.00001788139343, 1e-9);
  for (int s = 1; s <= 255; ++s) {
    if (s != static_cast<int>(F::statax)) {
      EXPECT_EQ(run.comnew.at(s), before.at(s)) << s;
    }
  }
}

// 2009: the unemployment compensation added back is what the federal return
// excluded, 2400 of each recipient's, not 2400 for each taxpayer. A couple,
// wages 20000, the taxpayer's unemployment 15000: federal AGI 20000.001 +
// 15000 - 2400 = 32600.001; Indiana adds 2400 back: 35000.001, and deducts
// 15000 - 0.5 x (15000 + 32600.001 - 12600 - 18000) = 6499.9995: 28500.0015;
// less the exemptions 2000, 26500.0015 x 3.4% = 901.00. (Adding back 2 x
// 2400, it was 982.60.)
TEST(Indiana, UnemploymentCompensation2009) {
  testing::check_state_records("year state mstat page sage pwages ui pui",
                               {{"couple, the taxpayer's 15000", "2009 15 2 40 40 20000 15000 15000",
                                 "901.00"}});
}

TEST(Indiana, EndToEnd) {
  // 2015 single, wages 30000: federal AGI 30000.001 (the driver adds 0.001
  // of dividends); exemption 1000; 29000.001 x 3.3% = 957.000033; no
  // federal earned income credit at this income. A cent more of wages adds
  // 3.3 percent of a cent: state marginal rate 3.3.
  auto e = testing::run_text("vorpelid year state mstat pwages\n1 2015 15 1 30000\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 9u) << rec;
  EXPECT_EQ(f[2], "15");
  EXPECT_EQ(f[4], "957.00");
  EXPECT_EQ(f[7], "3.30");
}

}  // namespace
}  // namespace vorpel
