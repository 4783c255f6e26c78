// The output columns and their sources, the traces of the output writer, and
// the parts of the marginal-rate loop that the switches and the modes change:
// the increment, the household income, the state law year and the
// business-income mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/calc.h"
#include "driver/format.h"
#include "driver/output.h"
#include "driver/state_loop.h"
#include "driver_testutil.h"

namespace vorpel {
namespace {

TEST(OutputColumns, EachColumnFromItsSlot) {
  // Every source holds its own column number, so a field taken from the
  // wrong slot or member shows at once. The state bracket rate is a fraction
  // shown in percent: 0.41 x 100 = 41.
  vorpel::Run run;
  run.data[U::year] = 2021;
  run.data[U::state] = 6;
  const F fed[] = {F::agi,    F::untax,  F::ssagi, F::zbr,    F::amex,   F::exphs,  F::dedphs,
                   F::deduc,  F::taxinc, F::regtax, F::tax3,  F::gencr,  F::chcred, F::chcr1,
                   F::chcr,   F::earncr, F::alminy, F::almtax, F::taxbc, F::fica};
  for (int i = 0; i < 20; ++i) run.d[fed[i]] = 10 + i;  // columns 10 to 29
  run.t = StateBlock{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 0.41};
  run.d[F::dedbus] = 42;
  run.d[F::dicare] = 43;
  run.d[F::addmtx] = 44;
  run.d[F::cares] = 45;
  run.d[F::tax] = -1;  // not a column: the federal tax column is fold
  run.d[F::statax] = -1;
  std::array<double, 38> x{17};
  out(run, 85, 2, x, 4, 5, 6, 7, 8, 9, run.data);
  std::string want = "17." + std::string(27, ' ') + ",2021,6,";
  for (int c = 4; c <= 45; ++c) want += std::to_string(c) + ".00,";
  EXPECT_EQ(run.out.text(), want + "\n");
  EXPECT_EQ(run.t.rt, 41);

  // Level 3: columns 4 to 41, blank-separated.
  run.out.clear_text();
  run.t.rt = 0.41;
  out(run, 85, 3, x, 4, 5, 6, 7, 8, 9, run.data);
  want = "17. 2021 6 ";
  for (int c = 4; c <= 41; ++c) want += std::to_string(c) + ".00 ";
  EXPECT_EQ(run.out.text(), want + "\n");

  // Without a state the bracket rate is 0 in both blocks.
  run.out.clear_text();
  run.data[U::state] = 0;
  run.calc.rt = 0.05;
  out(run, 85, 3, x, 4, 5, 6, 7, 8, 9, run.data);
  EXPECT_EQ(run.t.rt, 0);
  EXPECT_EQ(run.calc.rt, 0);
  EXPECT_NE(run.out.text().find(" 40.00 .00 \n"), std::string::npos);
}

TEST(OutputColumns, TheLongestTextsOfEveryColumn) {
  // A record is put together before it is written; amounts of 300 digits in
  // all 42 columns of level 2 overflow the room of one part, and the record
  // must still read as each column written on its own.
  vorpel::Run run;
  run.data[U::year] = 2021;
  run.data[U::state] = 6;
  for (int s = 1; s <= 255; ++s) run.d.at(s) = -1e300;
  run.t = StateBlock{1e300, 1e300, 1e300, 1e300, 1e300, 1e300,
                     1e300, 1e300, 1e300, 1e300, 1e300, 1e300};  // rt shown times 100
  std::array<double, 38> x{17};
  out(run, 85, 2, x, 1e300, 1e300, 1e300, 1e300, 1e300, 1e300, run.data);
  Out each;
  each.write("17." + std::string(27, ' ') + ",2021,6,");
  for (int c = 4; c <= 45; ++c) {
    write_dec2(each, c == 41 ? run.t.rt : c <= 9 || (c >= 30 && c <= 40) ? 1e300 : -1e300);
    each.put(',');
  }
  each.put('\n');
  EXPECT_GT(each.text().size(), 42u * 300);
  EXPECT_EQ(run.out.text(), each.text());
}

TEST(OutputColumns, TracesOfNegativeIdentifiers) {
  using testing::D;
  using testing::I;
  using testing::T;
  using testing::ll;
  vorpel::Run run;
  run.iu = 0;  // the message unit is standard error
  run.data[U::year] = 2021;
  run.data[U::state] = 6;
  run.d[F::tax] = 1234.5;
  std::array<double, 38> x{-4};
  // Level 0: the values of the line first, on standard output; the
  // identifier text padded to 30 characters joins the text before it.
  out(run, 85, 0, x, 1234.567, 0, 7650, 22, 5, 15.3, run.data);
  const std::string want =
      ll({T("x1"), T("-4." + std::string(27, ' '))}) + ll({T("lawyr"), I(2021)}) + ll({T("d6"), I(6)}) +
      ll({T("fold"), D("1234.5670000000000")}) + ll({T("sold"), D("0.0000000000000000")}) +
      ll({T("fica"), D("7650.0000000000000")}) + ll({T("frate"), D("22.000000000000000")}) +
      ll({T("srate"), D("5.0000000000000000")}) + ll({T("ficar"), D("15.300000000000001")}) +
      "-4.,2021,6,1234.57,.00,7650.00,22.00,5.00,15.\n";
  EXPECT_EQ(run.out.text(), want);
  EXPECT_EQ(run.err.text(), "");
  // Level 3: slot 1 of the base copy on the message unit, for -1 only.
  run.out.clear_text();
  out(run, 85, 3, x, 0, 0, 0, 0, 0, 0, run.data);
  EXPECT_EQ(run.err.text(), "");
  x[0] = -1;
  out(run, 85, 3, x, 0, 0, 0, 0, 0, 0, run.data);
  EXPECT_EQ(run.err.text(), ll({T("d(1)"), D("1234.5000000000000")}));
  EXPECT_EQ(run.out.text().find("d(1)"), std::string::npos);
}

// Stubs of the calculators for the loop: a federal tax of 10% of the raised
// item's slot and a state tax the test sets; each call is recorded.
struct Seen {
  std::vector<double> pwages, hy;
  std::vector<int> state_law;
  double state_tax = 0;
};
Seen* seen = nullptr;

void rec_nlaw(Run& run, TaxUnit& data, int) {
  seen->pwages.push_back(data[U::pwages]);
  seen->hy.push_back(data[U::hy]);
  run.comnew.clear();
  run.comnew[F::tax] = 0.1 * (data[U::pwages] + data.at(56) + data.at(70));
  run.comnew[F::dedbus] = 777;
}
void rec_statax(Run&, const TaxUnit&, int& lawyr, FedResult& comnew) {
  seen->state_law.push_back(lawyr);
  comnew[F::statax] = seen->state_tax;
}
double rec_saletx(Run&, const TaxUnit&, int) { return 0; }
void rec_sstax(Run&, const TaxUnit&, int) {}
const Calculators kRec{&rec_nlaw, &rec_statax, &rec_saletx, &rec_sstax};

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen = &s;
    run.iu = 6;
    run.data[U::mstat] = 1;
    run.data[U::vorpelid] = 17;
    run.data[U::year] = 2019;
    run.data[U::pwages] = run.data[U::wages] = run.data[U::hy] = 50000;
    run.psubr.extnd[ext::itmopt] = 2;  // one run per calculation
  }
  void TearDown() override { seen = nullptr; }
  std::string loop(double state, int mtr, int idtl = 0) {
    run.mtr = mtr;
    run.idtl = idtl;
    run.out.clear_text();
    RecordRun rec{{17}, 2019, state, 7650, 15.3};
    state_loop(run, kRec, rec);
    return run.out.text();
  }
  Seen s;
  vorpel::Run run;
};

TEST_F(LoopTest, IncrementOfTheSwitchAndOfTheFullDetail) {
  // The switch diff = 100: the raised run sees 50100; the rate is
  // 100 x (5010 - 5000) / 100 = 10.
  run.psubr.extnd[ext::diff] = 100;
  EXPECT_EQ(loop(0, 85), "17.,2019,0,5000.00,.00,7650.00,10.00,.00,15.\n");
  EXPECT_EQ(s.pwages, (std::vector<double>{50000, 50100}));
  EXPECT_EQ(s.hy, (std::vector<double>{50000, 50100}));
  // The full-detail level raises by one dollar whatever the switch says.
  s.pwages.clear();
  loop(0, 85, 5);
  EXPECT_EQ(s.pwages, (std::vector<double>{50000, 50001}));
}

TEST_F(LoopTest, HouseholdIncomeIsNotRaisedForItemizedDeductions) {
  // Household income counts again from the raised items: mortgage interest
  // (56) and the other itemized-deduction slots, and child care expenses
  // (64), are no income: hy stays; long-term gains (70) raise hy. Each rate:
  // 100 x 0.001 / 0.01 = 10.
  struct Case {
    int mtr;
    double raised_hy;
  } cases[] = {{56, 50000}, {70, 50000.01}, {47, 50000}, {63, 50000}, {64, 50000}};
  for (const auto& c : cases) {
    s.hy.clear();
    run.data[U::hy] = 50000;  // as the next record's mapping would: the loop leaves hy raised
    loop(0, c.mtr);
    ASSERT_EQ(s.hy.size(), 2u) << c.mtr;
    EXPECT_EQ(s.hy[1], c.raised_hy) << c.mtr;
    EXPECT_EQ(run.data.at(c.mtr), 0) << c.mtr;  // restored after the state
  }
}

TEST_F(LoopTest, StateLawYearOffsetAndTheBusinessIncomeMode) {
  // The state law year is the federal one plus the offset switch.
  run.psubr.extnd[ext::stlawoff] = 1;
  s.state_tax = 300;
  EXPECT_EQ(loop(5, 85), "17.,2019,5,5000.00,300.00,7650.00,10.00,.00,15.\n");
  ASSERT_FALSE(s.state_law.empty());
  for (int y : s.state_law) EXPECT_EQ(y, 2020);
  // Business-income mode: no state; the state column carries the business
  // income deduction of the base run and the state rate is 0.
  run.psubr.extnd[ext::qbimode] = 1;
  EXPECT_EQ(loop(0, 85), "17.,2019,0,5000.00,777.00,7650.00,10.00,.00,15.\n");
}

}  // namespace
}  // namespace vorpel
