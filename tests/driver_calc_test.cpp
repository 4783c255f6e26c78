// The calculation driver, the state and marginal-rate loops and the output
// records, around stub calculators whose taxes each test controls.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/list_line.h"
#include "driver/calc.h"
#include "driver/format.h"
#include "driver/output.h"
#include "driver/state_loop.h"
#include "driver_testutil.h"

namespace vorpel {
namespace {

// The stubs compute whatever the current test puts here.
struct Stub {
  std::function<double(const TaxUnit&)> fed = [](const TaxUnit&) { return 0.0; };
  std::function<double(const TaxUnit&)> state = [](const TaxUnit&) { return 0.0; };
  double sales = 0;
  int nlaw_calls = 0;
  int statax_calls = 0;
  int sstax_calls = 0;  // one per whole calculation (tcalc2)
  std::vector<double> sttax_seen;  // sttax of data at each federal pass
};
Stub* stub = nullptr;

void stub_nlaw(Run& run, TaxUnit& data, int) {
  ++stub->nlaw_calls;
  stub->sttax_seen.push_back(data[U::sttax]);
  run.comnew.clear();
  run.comnew[F::tax] = stub->fed(data);
}
void stub_statax(Run& run, const TaxUnit& data, int&, FedResult& comnew) {
  ++stub->statax_calls;
  run.calc.hy = data[U::hy];
  comnew[F::statax] = stub->state(data);
}
double stub_saletx(Run&, const TaxUnit&, int) { return stub->sales; }
void stub_sstax(Run&, const TaxUnit&, int) { ++stub->sstax_calls; }
const Calculators kStub{&stub_nlaw, &stub_statax, &stub_saletx, &stub_sstax};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stub = &s;
    run.iu = 6;
    run.data[U::mstat] = 1;
    run.data[U::vorpelid] = 17;
    run.data[U::year] = 2019;
  }
  void TearDown() override { stub = nullptr; }
  Stub s;
  vorpel::Run run;
};

TEST_F(DriverTest, ItemizingAgainstStandardDeduction) {
  // Federal plus state tax of the itemizing run (ided -1) against the
  // standard-deduction run (ided -2); on a tie the standard run stands.
  struct Case {
    double itmopt, itm_total, std_total, ided;
    int runs;  // whole calculations (tcalc2)
  } cases[] = {
      {0, 1200, 1200, -2, 2},  // tie: standard stands
      {0, 1200, 1201, -1, 3},  // standard costs more: itemizing run again
      {0, 1300, 1200, -2, 2},
      {1, 5000, 0, -1, 1},     // itemize only
      {2, 0, 5000, -2, 1},     // standard only
      {3, 1, 1, 0, 0},         // no run at all
  };
  for (const auto& c : cases) {
    s.sstax_calls = 0;
    run.data[U::ided] = 0;
    run.psubr.extnd[ext::itmopt] = c.itmopt;
    s.fed = [&](const TaxUnit& d) { return d[U::ided] == -1 ? c.itm_total : c.std_total; };
    tcalc(run, kStub, run.data, 2019);
    EXPECT_EQ(run.data[U::ided], c.ided) << c.itmopt << " " << c.std_total;
    EXPECT_EQ(s.sstax_calls, c.runs) << c.itmopt << " " << c.std_total;
  }
}

TEST_F(DriverTest, NoReturnCalculatesNothing) {
  run.data[U::mstat] = 0;
  tcalc(run, kStub, run.data, 2019);
  EXPECT_EQ(s.nlaw_calls, 0);
}

TEST_F(DriverTest, StateTaxFeedsTheNextPass) {
  // The state tax depends on the deduction: 300 + 0.1 x sttax. Pass 1 sees
  // no deduction (state tax 300); pass 2 sees 300 (330); pass 3 sees 330
  // (333). The larger of state tax and sales tax (250) is the deduction.
  run.data[U::state] = 5;
  run.psubr.extnd[ext::itmopt] = 1;
  s.state = [](const TaxUnit& d) { return 300 + 0.1 * d[U::sttax]; };
  s.sales = 250;
  tcalc(run, kStub, run.data, 2019);
  EXPECT_EQ(s.sttax_seen, (std::vector<double>{0, 300, 330}));
  EXPECT_EQ(run.comnew[F::statax], 333);
}

TEST_F(DriverTest, PassesStopWhenTheDeductionRepeats) {
  // A pass whose deduction equals the previous pass's would repeat it: a
  // state tax of 300 whatever the deduction gives passes with 0 and 300 only,
  // and the results of the 300 pass.
  run.data[U::state] = 5;
  run.psubr.extnd[ext::itmopt] = 1;
  s.state = [](const TaxUnit&) { return 300.0; };
  s.fed = [](const TaxUnit& d) { return 1000 - 0.2 * d[U::sttax]; };
  tcalc(run, kStub, run.data, 2019);
  EXPECT_EQ(s.sttax_seen, (std::vector<double>{0, 300}));
  EXPECT_EQ(run.comnew[F::tax], 940);
  EXPECT_EQ(run.comnew[F::statax], 300);
  // Without a state: one pass.
  s.sttax_seen.clear();
  s.statax_calls = 0;
  run.data[U::state] = 0;
  tcalc(run, kStub, run.data, 2019);
  EXPECT_EQ(s.statax_calls, 0);
  EXPECT_EQ(s.sttax_seen, (std::vector<double>{0}));
  // A record being traced (negative identifier) makes all three passes, so
  // that each writes its lines.
  s.sttax_seen.clear();
  run.data[U::vorpelid] = -1;
  tcalc(run, kStub, run.data, 2019);
  EXPECT_EQ(s.sttax_seen, (std::vector<double>{0, 0, 0}));
}

// Runs the state loop for the record in run.data and returns standard output.
std::string loop(Run& run, double state, int mtr, int idtl = 0) {
  run.mtr = mtr;
  run.idtl = idtl;
  RecordRun rec{{run.data[U::vorpelid]}, 2019, state, 7650, 15.3};
  run.out.clear_text();
  state_loop(run, kStub, rec);
  return run.out.text();
}

TEST_F(DriverTest, MarginalRatesWithRetryAndClamp) {
  run.data[U::pwages] = 50000;
  run.data[U::wages] = 50000;
  run.psubr.extnd[ext::itmopt] = 2;
  struct Case {
    const char* name;
    std::function<double(const TaxUnit&)> fed, state;
    const char* line;
  } cases[] = {
      // 22% of wages: +0.01 raises the tax by 0.0022; 100 * 0.0022 / 0.01 = 22.
      {"plain", [](const TaxUnit& d) { return 0.22 * d[U::pwages]; },
       [](const TaxUnit&) { return 0.0; }, "17.,2019,0,11000.00,.00,7650.00,22.00,.00,15.\n"},
      // A notch of 50 at wages above 50000: the first try gives 500000, the
      // second (-0.01) an unchanged tax: 100 * 0 / -0.01 is -0, shown .00
      // (zero has no sign); the unchanged state tax of 0 likewise.
      {"notch", [](const TaxUnit& d) { return d[U::pwages] > 50000 ? 50.0 : 0.0; },
       [](const TaxUnit&) { return 0.0; }, "17.,2019,0,.00,.00,7650.00,.00,.00,15.\n"},
      // 50 dollars per cent of wages: both tries see a step (50 over 0.01,
      // -50 over -0.01: 500000), clamped to 999.
      {"steps", [](const TaxUnit& d) { return 50 * std::round((d[U::pwages] - 50000) * 100); },
       [](const TaxUnit&) { return 0.0; }, "17.,2019,0,.00,.00,7650.00,999.00,.00,15.\n"},
  };
  for (auto& c : cases) {
    s.fed = c.fed;
    s.state = c.state;
    EXPECT_EQ(loop(run, 0, 85), c.line) << c.name;
    EXPECT_EQ(run.data[U::pwages], 50000) << c.name;  // restored
  }
}

TEST_F(DriverTest, TaxUnitComesBackAfterEveryRaise) {
  // Each code raises its item, and the items that follow it (the wage total
  // and its split, the qualified dividends, household income); a federal tax
  // of 10000 dollars a dollar makes every rate implausible, so the item is
  // lowered too. Afterwards every slot holds what it held, but for the ones
  // the calculation driver sets (state code, deduction choice, state and local
  // tax fed back).
  run.data[U::mstat] = 2;
  run.data[U::pwages] = 30000;
  run.data[U::swages] = 20000;
  run.data[U::wages] = 50000;
  run.data[U::dividends] = 1000.001;
  run.data[U::qualdiv] = 1000.001;
  run.data[U::pbusinc] = 5000;
  run.data[U::ltcg] = 700;
  run.data[U::hy] = 56700.001;
  s.fed = [](const TaxUnit& d) {
    return 1e4 * (d[U::wages] + d[U::dividends] + d[U::qualdiv] + d[U::pbusinc] + d[U::ltcg] + d[U::hy]);
  };
  const TaxUnit before = run.data;
  for (const int mtr : {11, 85, 86, 12, 17, 70}) {
    for (const double state : {5.0, -3.0}) {
      loop(run, state, mtr);
      for (int i = 1; i <= TaxUnit::kSlots; ++i) {
        if (i == static_cast<int>(U::state) || i == static_cast<int>(U::ided) || i == static_cast<int>(U::sttax))
          continue;
        EXPECT_EQ(run.data.at(i), before.at(i)) << "mtr " << mtr << ", state " << state << ", slot " << i;
      }
    }
  }
}

TEST_F(DriverTest, RaiseIsACentWhereTheAmountsResolveIt) {
  // The raise the calculator sees, by the sum of the magnitudes of the
  // record's amounts: a cent up to 2^31, then doubled with each doubling of
  // the sum (1e12 lies in [2^39, 2^40): 0.01 * 2^9; wages and a loss of
  // 1e12 add up to 2e12, in [2^40, 2^41): 0.01 * 2^10). At level 5 a dollar,
  // doubled from 2^37 on (1e12: 8 dollars, the first doubling of a dollar
  // that reaches 0.01 * 2^9 = 5.12).
  struct Case {
    double pwages, loss;
    int idtl;
    double raise;
  } cases[] = {
      {50000, 0, 0, 0.01},          {0x1p31 - 1, 0, 0, 0.01}, {0x1p31, 0, 0, 0.02}, {0x1p32, 0, 0, 0.04},
      {1e12, 0, 0, 5.12},           {1e12, -1e12, 0, 10.24},  {50000, 0, 5, 1},     {0x1p37 - 1, 0, 5, 1},
      {1e12, 0, 5, 8},
  };
  std::vector<double> seen;
  s.fed = [&seen](const TaxUnit& d) {
    seen.push_back(d[U::pwages]);
    return 0.0;
  };
  for (const auto& c : cases) {
    run.data[U::pwages] = c.pwages;
    run.data[U::wages] = c.pwages;
    run.mtr = 85;
    run.idtl = c.idtl;
    RecordRun rec{{1}, 2019, 0, 0, 0};
    rec.x[static_cast<std::size_t>(X::pwages) - 1] = c.pwages;
    rec.x[static_cast<std::size_t>(X::stcg) - 1] = c.loss;
    seen.clear();
    state_loop(run, kStub, rec);
    // The base case, then the raised one (the amount raised is rounded to a
    // multiple of its own resolution).
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), c.pwages);
    EXPECT_NEAR(seen.back() - c.pwages, c.raise, c.raise * 1e-3) << c.pwages << " at level " << c.idtl;
  }
}

TEST_F(DriverTest, StateRateAloneForcesTheRetry) {
  // The state tax rises by 0.30 over +0.01 (srate 3000) and not over -0.01;
  // the federal rate (10%) is plausible. The second try's rates stand.
  run.data[U::pwages] = 40000;
  run.data[U::wages] = 40000;
  run.psubr.extnd[ext::itmopt] = 2;
  s.fed = [](const TaxUnit& d) { return 0.1 * d[U::pwages]; };
  s.state = [](const TaxUnit& d) { return d[U::pwages] > 40000 ? 100.3 : 100.0; };
  // Second try: federal 100 * (-0.001) / -0.01 = 10 (to rounding), state -0
  // (shown .00: zero has no sign).
  EXPECT_EQ(loop(run, 6, 85), "17.,2019,6,4000.00,100.00,7650.00,10.00,.00,15.\n");
}

TEST_F(DriverTest, RetryTakesOnlyTheImplausibleRate) {
  // Federal 10 percent of wages up to 40000, 30 percent above; the state tax
  // steps up by 0.30 above 40000. Over +0.01 the federal rate is 30 and the
  // state rate 3000 (implausible); over -0.01 they are 10 and 0. Only the
  // state rate is taken over the lowered wages: federal 30, state 0 (-0,
  // shown .00).
  run.data[U::pwages] = 40000;
  run.data[U::wages] = 40000;
  run.psubr.extnd[ext::itmopt] = 2;
  s.fed = [](const TaxUnit& d) { return 0.1 * d[U::pwages] + 0.2 * std::max(d[U::pwages] - 40000, 0.0); };
  s.state = [](const TaxUnit& d) { return d[U::pwages] > 40000 ? 100.3 : 100.0; };
  EXPECT_EQ(loop(run, 6, 85), "17.,2019,6,4000.00,100.00,7650.00,30.00,.00,15.\n");
}

TEST_F(DriverTest, NoRetryBelowAnItemOfZero) {
  // Wages of 0, a state tax that steps by 0.30 on the first cent of wages
  // and a federal credit of 45 percent: the state rate over +0.01 is 3000,
  // implausible, but wages of -0.01 are no record's: the rates of the raise
  // stand, the state one clamped to 999, and no lowered run is made (one base
  // and one raised calculation, a federal pass each without a state tax on
  // the standard deduction alone: 3 passes each).
  run.psubr.extnd[ext::itmopt] = 2;
  s.fed = [](const TaxUnit& d) { return -0.45 * d[U::pwages]; };
  s.state = [](const TaxUnit& d) { return d[U::pwages] > 0 ? 0.3 : 0.0; };
  EXPECT_EQ(loop(run, 6, 85), "17.,2019,6,.00,.00,7650.00,-45.00,999.00,15.\n");
  const int runs_without_retry = s.nlaw_calls;
  // Wages of 0.01 may be lowered to 0. With the step of the state tax at
  // wages above 0.01, the raise gives 3000 again; the lowered run is made,
  // and the state rate over it is 0 (-0, shown .00).
  s.nlaw_calls = 0;
  s.state = [](const TaxUnit& d) { return d[U::pwages] > 0.01 ? 0.3 : 0.0; };
  run.data[U::pwages] = run.data[U::wages] = 0.01;
  const std::string lowered = loop(run, 6, 85);
  EXPECT_TRUE(lowered.ends_with(",-45.00,.00,15.\n")) << lowered;
  EXPECT_EQ(s.nlaw_calls, runs_without_retry * 3 / 2);
}

TEST_F(DriverTest, WageTotalIsSplitBySharesOfWages) {
  run.data[U::pwages] = 30000;
  run.data[U::swages] = 10000;
  run.data[U::wages] = 40000;
  run.psubr.extnd[ext::itmopt] = 2;
  std::vector<std::pair<double, double>> seen;
  s.fed = [&](const TaxUnit& d) {
    seen.emplace_back(d[U::pwages], d[U::swages]);
    return 0.0;
  };
  loop(run, 0, 11);
  // The base run, then the raised one (one federal pass each without a
  // state): 30000 + 30000/40000 * 0.01 and 10000 + 10000/40000 * 0.01.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].first, 30000 + 30000.0 / 40000 * 0.01);
  EXPECT_EQ(seen[1].second, 10000 + 10000.0 / 40000 * 0.01);
  // No wages at all: each spouse gets half the increment.
  seen.clear();
  run.data[U::pwages] = run.data[U::swages] = run.data[U::wages] = 0;
  loop(run, 0, 11);
  EXPECT_EQ(seen[1], std::make_pair(0.005, 0.005));
}

TEST_F(DriverTest, RangesOfStates) {
  run.psubr.extnd[ext::itmopt] = 2;
  auto count = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
  EXPECT_EQ(count(loop(run, -1, 0)), 51);
  const std::string ten = loop(run, -3, 0);
  EXPECT_EQ(count(ten), 10);
  EXPECT_EQ(ten.substr(0, 16), "17.,2019,1,.00,.");
  EXPECT_NE(ten.find("17.,2019,10,"), std::string::npos);
  EXPECT_EQ(count(loop(run, 5, 0)), 1);
}

// Rows of fixed-width values, written with printf as an independent check of
// the dumps: ten (or six) values a line, each in `width` characters with two
// decimals, asterisks when a value does not fit.
std::string rows(const std::vector<double>& v, int per_line, int width) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) {
    char f[64];
    std::snprintf(f, sizeof f, "%*.2f", width, v[i]);
    s += std::string(f).size() > static_cast<std::size_t>(width) ? std::string(width, '*') : f;
    if ((i + 1) % per_line == 0 || i + 1 == v.size()) s += '\n';
  }
  return s;
}
std::vector<double> slots(const auto& rec, int n) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i) v.push_back(rec.at(i));
  return v;
}

TEST_F(DriverTest, TracesOfTheCalculationDriver) {
  // Identifier -3, one standard-deduction run in state 5: federal tax 1000,
  // state tax 300. Every pass writes its lines and a dump to the message unit
  // (standard output here), the state tax line goes to standard output, and
  // one dump to standard error after the passes.
  using testing::D;
  using testing::I;
  using testing::T;
  using testing::ll;
  run.data[U::vorpelid] = -3;
  run.data[U::state] = 5;
  run.data[U::hy] = 1e9;  // too wide for a dump field
  run.psubr.extnd[ext::itmopt] = 2;
  s.fed = [](const TaxUnit&) { return 1000.0; };
  s.state = [](const TaxUnit&) { return 300.0; };
  tcalc(run, kStub, run.data, 2019);

  // The records as the passes leave them: ided -2, sttax 300, statax 300.
  const std::string dump =
      rows(slots(run.data, 210), 10, 10) + "\n\n\n" + rows(slots(run.comnew, 180), 10, 10) + "\n\n\n\n";
  EXPECT_NE(dump.find("     -2.00      0.00      5.00"), std::string::npos);  // slots 4 to 6
  EXPECT_NE(dump.find("**********"), std::string::npos);                       // hy
  const std::string block = rows({1e9, 0, 0, 0, 0, 0}, 6, 10) + rows({0, 0, 0, 0, 0, 0}, 6, 10);
  std::string want = ll({T("extnd51"), D("2.0000000000000000")});
  for (int i = 1; i <= 3; ++i) {
    want += ll({T(" call nlaw iteration "), I(i)});
    want += ll({T("back from nlaw "), D("1000.0000000000000"), D("0.0000000000000000")});
    want += ll({T("back from statax"), D("300.00000000000000")});
    want += ll({T("data and comnew after calculation i="), I(i)});
    want += dump + block;
  }
  want += ll({T("itm,std"), D("0.0000000000000000"), D("1300.0000000000000")});
  want += ll({T("d4 c24 "), D("-2.0000000000000000"), D("0.0000000000000000")});
  EXPECT_EQ(run.out.text(), want);
  EXPECT_EQ(run.err.text(), dump);

  // Identifier -19 adds diagnostic file 19: the 255 slots of data, then of
  // comnew, one list-style line each.
  run.diag_files[19] = std::make_unique<Out>();
  run.data[U::vorpelid] = -19;
  tcalc(run, kStub, run.data, 2019);
  auto line = [](const auto& rec) {
    std::string l;
    for (int i = 1; i <= 255; ++i) {
      char f[26];
      format_list_double(rec.at(i), f);
      l += ' ';
      l += f;
    }
    return l + "\n";
  };
  EXPECT_EQ(run.diag_files[19]->text(), line(run.data) + line(run.comnew));
  EXPECT_NE(line(run.data).find(" 2019.0000000000000      "), std::string::npos);
  // Identifier -2: no pass dumps; -1: neither the state line nor the dump on
  // standard error; no file 19 for either.
  run.diag_files[19]->clear_text();
  for (double id : {-2.0, -1.0}) {
    run.out.clear_text();
    run.err.clear_text();
    run.data[U::vorpelid] = id;
    tcalc(run, kStub, run.data, 2019);
    EXPECT_EQ(run.out.text().find("after calculation"), std::string::npos) << id;
    EXPECT_EQ(run.out.text().find("back from statax") == std::string::npos, id == -1) << id;
    EXPECT_EQ(run.err.text().empty(), id == -1) << id;
  }
  EXPECT_EQ(run.diag_files[19]->text(), "");
}

// A state routine that fills the block: amounts beyond the integer range
// and a fraction.
void wide_statax(Run& run, const TaxUnit& data, int&, FedResult& comnew) {
  run.calc = StateBlock{};
  run.calc.hy = data[U::hy];
  run.calc.agi = 3e9;
  run.calc.exemp = -3e9;
  run.calc.taxinc = 1234.99;
  run.calc.rt = 0.05;
  comnew[F::statax] = 300;
}
const Calculators kWide{&stub_nlaw, &wide_statax, &stub_saletx, &stub_sstax};

TEST_F(DriverTest, TracesOfTheStateLoop) {
  using testing::D;
  using testing::I;
  using testing::T;
  using testing::ll;
  run.data[U::vorpelid] = -1;
  run.data[U::pwages] = 50000;
  run.data[U::wages] = 50000;
  run.data[U::hy] = 50000;
  run.psubr.extnd[ext::itmopt] = 2;
  s.fed = [](const TaxUnit& d) { return 0.1 * d[U::pwages]; };
  run.mtr = 85;
  run.idtl = 11;
  RecordRun rec{{-1}, 2019, 6, 7650, 15.3};
  state_loop(run, kWide, rec);
  const std::string& o = run.out.text();
  EXPECT_TRUE(o.starts_with(ll({T("datamtr,mtr "), D("50000.000000000000"), I(85)}) +
                            ll({T("is,if"), I(6), I(6)})))
      << o.substr(0, 200);
  // Level 11: the block of the base run, each member truncated; beyond the
  // integer range the range's end.
  const std::string st = ll({T("st="), I(50000), I(0), I(2147483647), I(-2147483648LL), I(0), I(0),
                             I(1234), I(0), I(0), I(0), I(0), I(0)});
  // Then the base copy in 9 characters and the block in 10.
  FedResult d;
  d[F::tax] = 5000;
  d[F::statax] = 300;
  const std::string comnew = ll({T(" comnew=")}) + rows(slots(d, 210), 10, 9) + "\n\n\n" +
                             rows({50000, 0, 3e9, -3e9, 0, 0}, 6, 10) +
                             rows({1234.99, 0, 0, 0, 0, 0.05}, 6, 10);
  const auto at = o.find(st);
  ASSERT_NE(at, std::string::npos) << o;
  EXPECT_EQ(o.find(comnew), at + st.size());
  EXPECT_NE(comnew.find("  5000.00"), std::string::npos);
  EXPECT_NE(comnew.find("**********"), std::string::npos);
  EXPECT_EQ(o.find("st=", at + st.size()), std::string::npos);  // the raised run writes none

  // Level 9: the base run's records in 12 characters on diagnostic file 90;
  // identifier 5 writes no trace.
  run.out.clear_text();
  run.data[U::wages] = run.data[U::hy] = 50000;  // as the next record's mapping would
  run.diag_files[90] = std::make_unique<Out>();
  run.data[U::vorpelid] = 5;
  run.idtl = 9;
  rec.x[0] = 5;
  state_loop(run, kWide, rec);
  EXPECT_EQ(run.out.text(), "");
  TaxUnit base = run.data;  // the raised run left wages and hy raised
  base[U::wages] = base[U::hy] = 50000;
  base[U::ided] = -2;
  base[U::sttax] = 300;
  EXPECT_EQ(run.diag_files[90]->text(), rows(slots(base, 210), 10, 12) + "\n\n\n" +
                                            rows(slots(d, 180), 10, 12) + "\n\n\n\n");
}

TEST(OutputFormat, Numbers) {
  struct Case {
    double v;
    const char* dec2;
    const char* dec0;
  } cases[] = {
      {1234.5, "1234.50", "1234."},  // 1234.5 is a tie: to the even whole number
      {0.25, ".25", "0."},
      {-0.5, "-.50", "0."},  // the tie goes to the even whole number, 0, which has no sign
      {-1.5, "-1.50", "-2."},
      {0, ".00", "0."},
      // An amount that rounds to zero has no sign, from below too.
      {-0.001, ".00", "0."},
      {-0.0, ".00", "0."},
      {-1e-320, ".00", "0."},
      {-0.004999, ".00", "0."},
      {-0.005, "-.01", "0."},  // 0.005 is stored a little above the half cent
      {15.3, "15.30", "15."},
      {1234.567, "1234.57", "1235."},
      {0.125, ".12", "0."},  // 0.125 is exact: the tie goes to the even digit
  };
  for (const auto& c : cases) {
    Out a;
    write_dec2(a, c.v);
    char b[kDec0Max];
    EXPECT_EQ(a.text(), c.dec2) << c.v;
    EXPECT_EQ(dec0_text(c.v, b), c.dec0) << c.v;
  }
  char buf[32];
  EXPECT_EQ(id_text(17, buf), "17.");
  EXPECT_EQ(id_text(12.6, buf), "13.");
  EXPECT_EQ(id_text(-4, buf), "-4.");
  EXPECT_EQ(id_text(1e19, buf), std::string(20, '*'));
  Out f;
  write_fw2(f, 1234.567, 10);
  write_fw2(f, 1e12, 10);
  EXPECT_EQ(f.text(), "   1234.57**********");
}

// Two decimals, against the correctly rounded conversion of the standard
// library, on values around every kind of tie and on a spread of magnitudes.
TEST(OutputFormat, TwoDecimalsAreTheExactRounding) {
  const auto exact = [](double v) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string t(buf, r.ptr);
    if (t == "-0.00") t.erase(0, 1);  // zero has no sign
    const std::size_t lead = t[0] == '-' ? 1 : 0;
    if (t.size() - lead >= 4 && t[lead] == '0' && t[lead + 1] == '.') t.erase(lead, 1);
    return t;
  };
  std::vector<double> values = {0.005, 0.015, 1.005, 1234.565, 2.675, -2.675, 1e-300,
                                -1e-300, 1e14, 45035996273704.96, 4.5e15, 1e20, -1e20};
  for (long c = -300000; c <= 300000; c += 7) {
    values.push_back(c / 100.0);          // whole cents
    values.push_back(c / 100.0 + 0.005);  // near the half cent
    values.push_back(c / 1000.0);
    values.push_back(std::ldexp(static_cast<double>(c), -9));  // exact binary ties
    values.push_back(c * 1234.5678);
  }
  int bad = 0;
  for (double v : values) {
    Out o;
    write_dec2(o, v);
    if (o.text() != exact(v) && ++bad <= 5) ADD_FAILURE() << v << ": " << o.text();
  }
}

// Whole numbers (the identifier and the payroll rate of level 0), against the
// correctly rounded conversion of the standard library: ties of the stored
// value go to the even number, below and above 10^15, where whole numbers are
// written without the library.
TEST(OutputFormat, WholeNumbersAreTheExactRounding) {
  const auto exact = [](double v) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr) + ".";
  };
  std::vector<double> values = {0.5,   1.5,    2.5,  -0.5, -2.5,  -0.0, 0.49999999999999994,
                                1e15,  -1e15,  1e300, 1e-300, 999999999999999.5,
                                999999999999998.5, std::nextafter(1e15, 0.0),
                                4503599627370495.5, 123456789012345.67};
  for (long c = -300000; c <= 300000; c += 7) {
    values.push_back(c / 2.0);        // exact halves
    values.push_back(c / 2.0 + 1e-9);  // just past them
    values.push_back(c * 1234.5678);
    values.push_back(std::ldexp(static_cast<double>(c), 25) + 0.5);
  }
  int bad = 0;
  for (double v : values) {
    char buf[kDec0Max];
    const std::string want_id = exact(v).size() > 20 ? std::string(20, '*') : exact(v);
    // A rate that rounds to zero has no sign; the identifier keeps its sign.
    const std::string want = exact(v) == "-0." ? "0." : exact(v);
    if (dec0_text(v, buf) != want && ++bad <= 5) ADD_FAILURE() << v << ": " << dec0_text(v, buf);
    char id[32];
    if (id_text(v, id) != want_id && ++bad <= 5) ADD_FAILURE() << v << ": " << id_text(v, id);
  }
}

TEST(OutputRecord, Levels) {
  // Identifier 17, year 2021, state 6, federal tax 1234.567, state tax 0,
  // payroll tax 7650, rates 22, 5 and 15.3.
  vorpel::Run run;
  run.data[U::year] = 2021;
  run.data[U::state] = 6;
  run.d[F::agi] = 50000;
  auto line = [&](int idtl) {
    run.out.clear_text();
    std::array<double, 38> x{17};
    out(run, 85, idtl, x, 1234.567, 0, 7650, 22, 5, 15.3, run.data);
    return run.out.text();
  };
  EXPECT_EQ(line(0), "17.,2021,6,1234.57,.00,7650.00,22.00,5.00,15.\n");
  const std::string l2 = line(2);
  EXPECT_EQ(l2.substr(0, 31), "17." + std::string(27, ' ') + ",");
  EXPECT_EQ(l2.substr(31, 53), "2021,6,1234.57,.00,7650.00,22.00,5.00,15.30,50000.00,");
  EXPECT_EQ(std::count(l2.begin(), l2.end(), ','), 45);
  EXPECT_EQ(l2.substr(l2.size() - 2), ",\n");
  const std::string l3 = line(3);
  EXPECT_EQ(l3.substr(0, 40), "17. 2021 6 1234.57 .00 7650.00 22.00 5.0");
  EXPECT_EQ(std::count(l3.begin(), l3.end(), ' '), 41);
  EXPECT_EQ(l3.substr(l3.size() - 2), " \n");
  vorpel::Run h;
  write_column_header(h, 0);
  write_column_header(h, 3);
  EXPECT_EQ(h.out.text(), "vorpelid,year,state,fiitax,siitax,fica,frate,srate,ficar\n");
}

}  // namespace
}  // namespace vorpel
