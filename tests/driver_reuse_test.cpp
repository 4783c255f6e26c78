// The calculation driver takes two results from earlier calculations instead
// of computing them again: the federal first pass (no state tax fed back yet),
// shared between the states of one record when all states are computed, and
// the itemizing run when it stands after the standard-deduction run. Both must
// give exactly what computing again gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/calc.h"
#include "driver_testutil.h"

namespace vorpel {
namespace {

// Households across the eras: an itemizing couple with gains, a single
// earner, a low-income family, an aged couple with benefits, a head of
// household, and a deflated later year.
const char* const kHeader =
    "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages swages dividends intrec "
    "ltcg pensions gssi rentpaid proptax mortgage idtl\n";
const char* const kRecords[] = {
    "1 1985 S 2 45 44 2 2 2 2 90000 40000 3000 2000 15000 0 0 0 6000 20000 2\n",
    "2 2005 S 1 30 0 0 0 0 0 40000 0 0 300 0 0 0 9000 0 0 2\n",
    "3 2019 S 2 33 31 3 2 3 3 21000 6000 0 0 0 0 0 8000 0 0 2\n",
    "4 1999 S 2 70 68 0 0 0 0 0 0 2500 4000 0 30000 24000 0 2500 0 2\n",
    "5 2021 S 1 41 0 1 1 1 1 55000 0 0 0 0 0 0 12000 0 0 2\n",
    "6 2023 S 2 50 48 2 2 2 2 250000 120000 10000 4000 40000 0 0 0 15000 30000 2\n",
};

std::string record(const char* r, int state) {
  const std::string s = r;
  const std::size_t at = s.find(" S ");
  return s.substr(0, at + 1) + std::to_string(state) + s.substr(at + 2);
}

TEST(DriverReuse, AllStatesEqualEachStateAlone) {
  std::string all = kHeader;
  for (const char* r : kRecords) all += record(r, -1);
  const auto e = testing::run_text(all);
  ASSERT_EQ(e.stop, 0) << e.err;
  std::string alone = kHeader;
  for (const char* r : kRecords) {
    for (int s = 1; s <= 51; ++s) alone += record(r, s);
  }
  const auto f = testing::run_text(alone);
  ASSERT_EQ(f.stop, 0) << f.err;
  EXPECT_EQ(e.out, f.out);
  EXPECT_EQ(e.err, f.err);
}

// The state calculation of a pass whose federal result is a first pass kept
// from another state reads that result where it is kept: the sales-tax
// estimate of Maryland here (its income is that of the first pass, without
// the raised spouse's wages of the run before), which moves the state rate
// by a cent when read from the run's last record instead.
TEST(DriverReuse, StateCalculationReadsTheKeptFirstPass) {
  const std::string header =
      "vorpelid year state mstat page depx dividends intrec ltcg gssi transfers rentpaid "
      "proptax otheritem childcare pbusinc mtr\n";
  const auto run = [&](int state) {
    const auto r = testing::run_text(header + "617 2020 " + std::to_string(state) +
                                     " 8 63 2 27431 3061 27638 127134 1836 3141 58892 57279 "
                                     "257865 -14347 86\n");
    EXPECT_EQ(r.stop, 0) << r.err;
    return r.out;
  };
  const std::string all = run(-1);
  const std::string alone = run(21);
  const std::size_t line = alone.find('\n') + 1;  // after the column header
  ASSERT_NE(all.find(alone.substr(line)), std::string::npos) << alone.substr(line);
}

// The federal calculation reads the state code for the poverty lines of the
// premium tax credit figure (Alaska and Hawaii have their own): a couple at
// about 240 percent of the line gets another marginal-rate piece there, so a
// first pass kept from another state must not serve Alaska or Hawaii.
TEST(DriverReuse, FirstPassKeptApartForAlaskaAndHawaii) {
  const auto unit = [](vorpel::Run& run, int state) {
    TaxUnit& d = run.data;
    d[U::mstat] = 2;
    d[U::txp] = 2;
    d[U::state] = state;
    d[U::pwages] = 40000;
    d[U::wages] = 40000;
    d[U::hy] = 40000;
    d[U::year] = 2019;
    d[U::datayr] = 2019;
    d[U::agemax] = 33;
    d[U::agemin] = 31;
    d[U::avgbase] = -1;
  };
  for (int state : {2, 12}) {
    vorpel::Run shared;
    shared.share_first_passes = true;
    unit(shared, 10);
    tcalc(shared, Calculators::real(), shared.data, 2019);
    const double florida_rate = shared.comnew[F::rate];
    unit(shared, state);
    tcalc(shared, Calculators::real(), shared.data, 2019);
    vorpel::Run alone;
    unit(alone, state);
    tcalc(alone, Calculators::real(), alone.data, 2019);
    EXPECT_NE(alone.comnew[F::rate], florida_rate) << state;
    EXPECT_EQ(shared.comnew, alone.comnew) << state;
  }
}

TEST(DriverReuse, ItemizingRunPutBackEqualsRunAgain) {
  Calculators again = Calculators::real();
  again.pure = false;  // the itemizing run is computed again when it stands
  for (int state : {5, 6, 22, 33, 36}) {
    vorpel::Run a;
    vorpel::Run b;
    for (vorpel::Run* run : {&a, &b}) {
      TaxUnit& d = run->data;
      d[U::mstat] = 2;
      d[U::txp] = 2;
      d[U::state] = state;
      d[U::pwages] = 250000;
      d[U::swages] = 100000;
      d[U::wages] = 350000;
      d[U::proptax] = 15000;
      d[U::mortgage] = 30000;
      d[U::hy] = 350000;
      d[U::year] = 2015;
      d[U::datayr] = 2015;
      d[U::agemax] = 50;
      d[U::agemin] = 48;
      d[U::avgbase] = -1;
    }
    tcalc(a, Calculators::real(), a.data, 2015);
    tcalc(b, again, b.data, 2015);
    EXPECT_EQ(a.data[U::ided], -1) << state;  // itemizing stands
    EXPECT_EQ(a.comnew, b.comnew) << state;
    EXPECT_EQ(a.calc, b.calc) << state;
    EXPECT_EQ(a.data, b.data) << state;
  }
}

}  // namespace
}  // namespace vorpel
