#include <gtest/gtest.h>

#include <initializer_list>

#include "core/arith.h"
#include "core/run.h"
#include "core/stop.h"
#include "federal/schedules_2001.h"
#include "tables/price_index.h"
#include "tables/schedules_2001.h"

namespace vorpel {
namespace {

struct Result01 {
  double rate = 0, tax = 0, brac15 = 0, regtax = 0, taxng = 0, taxltg = 0, sch10 = 0, sch20 = 0,
         sch25 = 0, addtax = 0;
};

// Calls tax01 as the federal calculator does, with the price-index factor of
// the law year in xndx.
Result01 call01(Run& run, int lawyr, double taxinc, int sepret, int nfile,
                const TaxUnit& data = TaxUnit{}, double ltg = 0) {
  if (xndxa.covers(lawyr)) run.psubr.xndx = xndxa(lawyr);
  Result01 r;
  tax01(run, lawyr, taxinc, sepret, nfile, r.rate, r.tax, data, r.brac15, r.regtax, r.taxng,
        r.taxltg, ltg, r.sch10, r.sch20, r.sch25, r.addtax);
  return r;
}

TEST(RateTables01, CommonLayout) {
  // Six brackets a schedule up to 2012: 7 rows each, 21 in all, ibeg 15, 1, 8.
  EXPECT_EQ(tab01.rows, 21);
  EXPECT_EQ(tab01.ibeg(1), 15);
  EXPECT_EQ(tab01.ibeg(2), 1);
  EXPECT_EQ(tab01.ibeg(3), 8);
  // Joint first: zero row, 12000 at 10%, ..., the open top at 39.1%.
  EXPECT_EQ(tab01.toptab(1), 0);
  EXPECT_EQ(tab01.tmrtab(1), 0);
  EXPECT_EQ(tab01.toptab(2), 12000);
  EXPECT_EQ(tab01.tmrtab(2), 0.10);
  EXPECT_EQ(tab01.toptab(6), 297350);
  EXPECT_EQ(tab01.toptab(7), 1.0000000150474662e+29);
  // Head of household from row 8, single from row 15 to the open top in row 21.
  EXPECT_EQ(tab01.toptab(8), 0);
  EXPECT_EQ(tab01.toptab(9), 10000);
  EXPECT_EQ(tab01.toptab(15), 0);
  EXPECT_EQ(tab01.toptab(16), 6000);
  EXPECT_EQ(tab01.toptab(17), 27050);
  EXPECT_EQ(tab01.toptab(21), 1.0000000150474662e+29);
  EXPECT_THROW(tab01.toptab(22), Fault);  // 21 rows
  // Seven brackets from 2013: 8 rows each, 24 in all, ibeg 17, 1, 9.
  EXPECT_EQ(tab13.rows, 24);
  EXPECT_EQ(tab13.ibeg(1), 17);
  EXPECT_EQ(tab13.ibeg(2), 1);
  EXPECT_EQ(tab13.ibeg(3), 9);
  EXPECT_EQ(tab13.toptab(7), 450000);
  EXPECT_EQ(tab13.toptab(15), 425000);
  EXPECT_EQ(tab13.toptab(23), 400000);
  EXPECT_EQ(tab13.toptab(24), 1.0000000150474662e+29);
  EXPECT_EQ(tab13to23(2017)->toptab(23), 418400);
  EXPECT_EQ(tab13to23(2022)->toptab(22), 215950);
  EXPECT_EQ(tab13to23(2023)->toptab(23), 578125);
}

// The published rate schedules (Form 1040 instructions), tax = tax at the
// bracket's floor + rate x excess.
struct Published {
  int year, nfile, sepret;
  double taxinc, tax, rate;
};

TEST(Tax01Schedule, PublishedRateSchedules) {
  const Published cases[] = {
      // 2001: the published schedules start at 15% and give the 10% bracket
      // as the rate reduction credit, 5% of the first 6000 / 12000 / 10000.
      // Single 50000: 4057.50 + 27.5% x (50000 - 27050) = 10368.75; - 300 = 10068.75.
      {2001, 1, 1, 50000, 10068.75, 0.275},
      // Single 400000: 93374 + 39.1% x 102650 = 133510.15; - 300 = 133210.15.
      {2001, 1, 1, 400000, 133210.15, 0.391},
      // Joint 100000: 6780 + 27.5% x (100000 - 45200) = 21850; - 600 = 21250.
      {2001, 2, 1, 100000, 21250, 0.275},
      // Head 200000: 38912.50 + 35.5% x (200000 - 151650) = 56076.75; - 500 = 55576.75.
      {2001, 3, 1, 200000, 55576.75, 0.355},
      // 2003 single 30000: 3910 + 25% x (30000 - 28400) = 4310.
      {2003, 1, 1, 30000, 4310, 0.25},
      // Joint 60000: 7820 + 25% x (60000 - 56800) = 8620.
      {2003, 2, 1, 60000, 8620, 0.25},
      // Joint 400000: 84389 + 35% x (400000 - 311950) = 115206.50.
      {2003, 2, 1, 400000, 115206.5, 0.35},
      // Head 100000: 20257.50 + 28% x (100000 - 98250) = 20747.50.
      {2003, 3, 1, 100000, 20747.5, 0.28},
      // 2013 single 450000: 116163.75 + 39.6% x (450000 - 400000) = 135963.75.
      {2013, 1, 1, 450000, 135963.75, 0.396},
      // Joint 100000: 9982.50 + 25% x (100000 - 72500) = 16857.50.
      {2013, 2, 1, 100000, 16857.5, 0.25},
      // Joint 500000: 125846 + 39.6% x (500000 - 450000) = 145646.
      {2013, 2, 1, 500000, 145646, 0.396},
      // Head 50000: 6652.50 + 25% x (50000 - 48600) = 7002.50.
      {2013, 3, 1, 50000, 7002.5, 0.25},
      // 2018 single 100000: 14089.50 + 24% x (100000 - 82500) = 18289.50.
      {2018, 1, 1, 100000, 18289.5, 0.24},
      // Joint 250000: 28179 + 24% x (250000 - 165000) = 48579.
      {2018, 2, 1, 250000, 48579, 0.24},
      // Separate 350000: 80689.50 + 37% x (350000 - 300000) = 99189.50.
      {2018, 2, 2, 350000, 99189.5, 0.37},
      // Head 600000: 149298 + 37% x (600000 - 500000) = 186298.
      {2018, 3, 1, 600000, 186298, 0.37},
      // 2022 single 50000: 4807.50 + 22% x (50000 - 41775) = 6617.
      {2022, 1, 1, 50000, 6617, 0.22},
      // Single 1000000: 162718 + 37% x (1000000 - 539900) = 332955.
      {2022, 1, 1, 1000000, 332955, 0.37},
      // Joint 200000: 30427 + 24% x (200000 - 178150) = 35671.
      {2022, 2, 1, 200000, 35671, 0.24},
      // Head 100000: 13708 + 24% x (100000 - 89050) = 16336.
      {2022, 3, 1, 100000, 16336, 0.24},
      // 2023, the published tops: single 11000, 44725 (1100 + 12% x 33725
      // = 5147 below 44725), 95375, 182100, 231250, 578125.
      // Single 50000: 5147 + 22% x (50000 - 44725) = 6307.50.
      {2023, 1, 1, 50000, 6307.5, 0.22},
      // Single 600000: 5147 + 22% x 50650 + 24% x 86725 + 32% x 49150 +
      // 35% x 346875 = 174238.25 at 578125; + 37% x 21875 = 182332.
      {2023, 1, 1, 600000, 182332, 0.37},
      // Joint 400000: 2200 + 12% x 67450 + 22% x 101300 + 24% x 173450 =
      // 74208 at 364200; + 32% x 35800 = 85664.
      {2023, 2, 1, 400000, 85664, 0.32},
      // Separate 400000 (half the joint tops, 35% to 346875): 52832 at
      // 231250, + 35% x 115625 = 93300.75, + 37% x 53125 = 112957.
      {2023, 2, 2, 400000, 112957, 0.37},
      // Head 100000: 1570 + 12% x 44150 + 22% x 35500 = 14678 at 95350;
      // + 24% x 4650 = 15794.
      {2023, 3, 1, 100000, 15794, 0.24},
  };
  for (const Published& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " nfile " << c.nfile << " sepret " << c.sepret
                                    << " income " << c.taxinc);
    vorpel::Run run;
    const Result01 r = call01(run, c.year, c.taxinc, c.sepret, c.nfile);
    EXPECT_NEAR(r.regtax, c.tax, 1e-6);
    EXPECT_EQ(r.tax, r.regtax);  // no gains: the worksheet ties
    EXPECT_EQ(r.rate, c.rate);
  }
}

TEST(Tax01Schedule, BracketEdges) {
  vorpel::Run run;
  // Joint 2001 at 12000, the top of the 10% bracket: stays in it.
  Result01 r = call01(run, 2001, 12000, 1, 2);
  EXPECT_EQ(r.regtax, 1200);
  EXPECT_EQ(r.rate, 0.10);
  EXPECT_EQ(run.comnew[F::bp], 0);
  // One cent more: 1200 + 0.15 x 0.01, in the 15% bracket.
  r = call01(run, 2001, 12000.01, 1, 2);
  EXPECT_NEAR(r.regtax, 1200.0015, 1e-9);
  EXPECT_EQ(r.rate, 0.15);
  EXPECT_EQ(run.comnew[F::bp], 12000);

  // Separate 2001, 6000: joint schedule on 12000 = 1200, halved; brac15 45200 / 2.
  r = call01(run, 2001, 6000, 2, 2);
  EXPECT_EQ(r.regtax, 600);
  EXPECT_EQ(r.brac15, 22600);

  // Negative taxable income: the first bracket, tax 0, floor 0; the schedule
  // rate 0.10 shows when the gain rates are off (the rate returned is then
  // the schedule's).
  r = call01(run, 2010, -5000, 1, 1);
  EXPECT_EQ(r.regtax, 0);
  EXPECT_EQ(r.tax, 0);
  EXPECT_EQ(run.comnew[F::bp], 0);
  run.psubr.extnd[ext::nocgrate] = 1;
  r = call01(run, 2010, -5000, 1, 1);
  EXPECT_EQ(r.rate, 0.10);
  const Walk01 w = walk01(tab10, 1.0, 1, 1, -5000);
  EXPECT_EQ(w.rate, 0.10);
  EXPECT_EQ(w.floor, 0);
}

TEST(Tax01Schedule, WalkEndsAtTheOpenTop) {
  // An amount above the open top is taxed in the schedule's last bracket and
  // never walks into the next schedule: joint 2001, 2e29.
  const Walk01 w = walk01(tab01, 1, 2, 1, 2e29);
  EXPECT_EQ(w.rate, 0.391);
  EXPECT_EQ(w.floor, 297350);
}

TEST(Tax01Schedule, Brac15) {
  vorpel::Run run;
  EXPECT_EQ(call01(run, 2001, 1000, 1, 3).brac15, 36250);  // head, row 10
  EXPECT_EQ(call01(run, 2012, 1000, 1, 2).brac15, 70700);  // joint, row 3
  EXPECT_EQ(call01(run, 2013, 1000, 1, 1).brac15, 36250);  // single, row 19
  EXPECT_EQ(call01(run, 2017, 1000, 1, 3).brac15, 50800);  // head, row 11
  EXPECT_EQ(call01(run, 2019, 1000, 1, 3).brac15, 52750);  // not the schedule's 52850
  EXPECT_EQ(call01(run, 2018, 1000, 1, 2).brac15, 77200);
  EXPECT_EQ(call01(run, 2018, 1000, 2, 2).brac15, 38600);  // 77200 / 2
  EXPECT_EQ(call01(run, 2021, 1000, 1, 1).brac15, 40400);
  EXPECT_EQ(call01(run, 2022, 1000, 1, 1).brac15, 41675);
  EXPECT_EQ(call01(run, 2022, 1000, 2, 2).brac15, 41675);
  EXPECT_EQ(call01(run, 2022, 1000, 1, 3).brac15, 55800);
  // 2023: the published amounts 44625 / 89250 / 59750, separate 44625.
  EXPECT_EQ(call01(run, 2023, 1000, 1, 1).brac15, 44625);
  EXPECT_EQ(call01(run, 2023, 1000, 1, 2).brac15, 89250);
  EXPECT_EQ(call01(run, 2023, 1000, 2, 2).brac15, 44625);
  EXPECT_EQ(call01(run, 2023, 1000, 1, 3).brac15, 59750);
}

// Without a rate switch the working schedules of 2022 and 2023 are the
// year's published tables.
TEST(Schedule01, TopsOf2022And2023AreTheTables) {
  vorpel::Run run;
  const auto s22 = schedule01<24>(run, 2022);
  const auto s23 = schedule01<24>(run, 2023);
  for (int i = 1; i <= 24; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s22.toptab(i), tab22.toptab(i));
    EXPECT_EQ(s22.tmrtab(i), tab22.tmrtab(i));
    EXPECT_EQ(s23.toptab(i), tab23.toptab(i));
    EXPECT_EQ(s23.tmrtab(i), tab23.tmrtab(i));
  }
}

// Rates of rows of a working schedule, for the policy-edit cases.
template <int N>
void expect_rows(const RateTable<N>& s, std::initializer_list<int> rows, const RateTable<N>& base,
                 double add) {
  for (int i : rows) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.tmrtab(i), base.tmrtab(i) + add);
  }
}

TEST(Schedule01, RateCapFrom2022BeforeTheTopAdd) {
  vorpel::Run run;
  run.psubr.extnd[ext::ratecap] = 0.30;
  auto s = schedule01<24>(run, 2022);
  for (int k : {0, 8, 16}) {
    EXPECT_EQ(s.tmrtab(k + 5), 0.24);  // below the cap: unchanged
    EXPECT_EQ(s.tmrtab(k + 6), 0.30);  // 32, 35, 37 percent capped
    EXPECT_EQ(s.tmrtab(k + 7), 0.30);
    EXPECT_EQ(s.tmrtab(k + 8), 0.30);
    EXPECT_EQ(s.tmrtab(k + 1), 0);
  }
  EXPECT_EQ(schedule01<24>(run, 2021).tmrtab(8), 0.37);  // no cap before 2022
  run.psubr.extnd[ext::topadd] = 0.05;
  s = schedule01<24>(run, 2022);
  for (int k : {0, 8, 16}) {
    EXPECT_EQ(s.tmrtab(k + 8), 0.30 + 0.05);  // the top rates end at 0.35
    EXPECT_EQ(s.tmrtab(k + 7), 0.30);
  }
}

TEST(Schedule01, RateEditsFrom2022) {
  vorpel::Run run;
  // ratepct 10: every rate x 1.1; r3add, r2add, r1add on the 32, 35, 37% rows.
  run.psubr.extnd[ext::ratepct] = 10;
  run.psubr.extnd[ext::r3add] = 0.01;
  run.psubr.extnd[ext::r2add] = 0.02;
  run.psubr.extnd[ext::r1add] = 0.03;
  const auto s = schedule01<24>(run, 2022);
  for (int k : {0, 8, 16}) {
    const double up = 1 + 10.0 / 100;
    EXPECT_EQ(s.tmrtab(k + 2), 0.10 * up);
    EXPECT_EQ(s.tmrtab(k + 5), 0.24 * up);
    EXPECT_EQ(s.tmrtab(k + 6), 0.32 * up + 0.01);
    EXPECT_EQ(s.tmrtab(k + 7), 0.35 * up + 0.02);
    EXPECT_EQ(s.tmrtab(k + 8), 0.37 * up + 0.03);
  }
  // None of them acts before 2022.
  const auto s21 = schedule01<24>(run, 2021);
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(s21.tmrtab(i), tab21.tmrtab(i));
}

TEST(Schedule01, TopThreeAdd) {
  vorpel::Run run;
  run.psubr.extnd[ext::top3add] = 0.01;
  // 2012: the 33 and 35 percent rows of each schedule.
  const auto s12 = schedule01<21>(run, 2012);
  expect_rows(s12, {6, 7, 13, 14, 20, 21}, tab12, 0.01);
  expect_rows(s12, {2, 3, 4, 5, 9, 12, 16, 19}, tab12, 0);
  // 2013: the 33, 35 and 39.6 percent rows.
  const auto s13 = schedule01<24>(run, 2013);
  expect_rows(s13, {6, 7, 8, 14, 15, 16, 22, 23, 24}, tab13, 0.01);
  expect_rows(s13, {2, 5, 10, 13, 18, 21}, tab13, 0);
}

TEST(Schedule01, TopAndSecondAdd) {
  vorpel::Run run;
  run.psubr.extnd[ext::topadd] = 0.05;
  run.psubr.extnd[ext::secadd] = 0.02;
  // 2010: top rows 7, 14, 21 (35%), second rows 6, 13, 20 (33%).
  const auto s = schedule01<21>(run, 2010);
  expect_rows(s, {7, 14, 21}, tab10, 0.05);
  expect_rows(s, {6, 13, 20}, tab10, 0.02);
  expect_rows(s, {2, 3, 4, 5, 12, 19}, tab10, 0);
  // 2018: rows 8, 16, 24 and 7, 15, 23.
  const auto s18 = schedule01<24>(run, 2018);
  expect_rows(s18, {8, 16, 24}, tab18, 0.05);
  expect_rows(s18, {7, 15, 23}, tab18, 0.02);
  expect_rows(s18, {6, 14, 22}, tab18, 0);
}

TEST(Schedule01, ScaleAndSubtract) {
  vorpel::Run run;
  run.psubr.extnd[ext::ratescl] = 0.1;
  auto s = schedule01<24>(run, 2018);
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(s.tmrtab(i), tab18.tmrtab(i) * (1 - 0.1));
  run.psubr.extnd[ext::ratescl] = 0;
  // ratesub 0.12 in 2018: 10% and 12% become 0, the others lose 0.12, zero rows stay 0.
  run.psubr.extnd[ext::ratesub] = 0.12;
  s = schedule01<24>(run, 2018);
  for (int k : {0, 8, 16}) {
    EXPECT_EQ(s.tmrtab(k + 1), 0);
    EXPECT_EQ(s.tmrtab(k + 2), 0);
    EXPECT_EQ(s.tmrtab(k + 3), 0);
    EXPECT_EQ(s.tmrtab(k + 4), 0.22 - 0.12);
    EXPECT_EQ(s.tmrtab(k + 8), 0.37 - 0.12);
  }
  // Single 10000 then bears no tax.
  EXPECT_EQ(call01(run, 2018, 10000, 1, 1).regtax, 0);
}

TEST(Schedule01, Add05OnlyIn2005) {
  vorpel::Run run;
  run.psubr.extnd[ext::add05] = 0.05;
  for (int year : {2004, 2006}) {
    const auto s = schedule01<21>(run, year);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(s.tmrtab(i), tab01to12(year)->tmrtab(i));
  }
  const auto s = schedule01<21>(run, 2005);
  expect_rows(s, {7, 14, 21}, tab05, 0.05);
  expect_rows(s, {6, 13, 20}, tab05, 0);
}

TEST(Schedule01, RateMultiplier) {
  vorpel::Run run;
  run.psubr.ratmul = 0.5;
  // 2018 single 100000 at half rates: 18289.50 / 2 = 9144.75; rate 0.5 x 0.24.
  const Result01 r = call01(run, 2018, 100000, 1, 1);
  EXPECT_NEAR(r.regtax, 9144.75, 1e-9);
  EXPECT_EQ(r.rate, 0.12);
}

TEST(Schedule01, AnEditStaysInItsCall) {
  vorpel::Run run;
  const Result01 base = call01(run, 2022, 800000, 1, 1);
  run.psubr.extnd[ext::topadd] = 0.1;
  run.psubr.extnd[ext::ratecap] = 0.3;
  const Result01 edited = call01(run, 2022, 800000, 1, 1);
  EXPECT_NE(edited.regtax, base.regtax);
  run.psubr.extnd = {};
  const Result01 again = call01(run, 2022, 800000, 1, 1);
  EXPECT_EQ(again.regtax, base.regtax);
  EXPECT_EQ(again.rate, 0.37);
  EXPECT_EQ(tab22.tmrtab(24), 0.37);
}

// Each rate switch alone reaches the tax (the schedules of the law year are
// used as they stand only when no switch edits them). Single, taxable
// income 1000000; the change of the tax against no switch:
// 2018 (tops 157500, 200000, 500000 of the 24, 32, 35 and 37% rows):
//   topadd 0.05 on the 500000 above the top: 25000; secadd 0.02 on the
//   300000 at 35%: 6000; top3add 0.01 on 42500 + 300000 + 500000: 8425;
//   ratescl 0.1: a tenth of the tax 335689.50 off: -33568.95; ratesub 0.12:
//   0.10 off 9525, 0.12 off 29175, 0.12 off everything above: -952.50 -
//   3501 - 0.12 x 961300 = -119809.50.
// 2022 (tops 170050, 215950, 539900): ratepct 10: a tenth of the tax 332955
//   on: 33295.50; r3add 0.01 on the 45900 at 32%: 459; r2add 0.01 on the
//   323950 at 35%: 3239.50; r1add 0.01 on the 460100 at 37%: 4601; ratecap
//   0.30: 0.02 x 45900 + 0.05 x 323950 + 0.07 x 460100 = 918 + 16197.50 +
//   32207 off: -49322.50.
// 2005 (top 326450): add05 0.05 on the 673550 at 35%: 33677.50.
TEST(Schedule01, EachSwitchReachesTheTax) {
  struct Case {
    int year;
    int slot;
    double value, change;
  };
  const Case cases[] = {
      {2018, ext::topadd, 0.05, 25000},      {2018, ext::secadd, 0.02, 6000},
      {2018, ext::top3add, 0.01, 8425},      {2018, ext::ratescl, 0.1, -33568.95},
      {2018, ext::ratesub, 0.12, -119809.50}, {2022, ext::ratepct, 10, 33295.50},
      {2022, ext::r3add, 0.01, 459},         {2022, ext::r2add, 0.01, 3239.50},
      {2022, ext::r1add, 0.01, 4601},        {2022, ext::ratecap, 0.30, -49322.50},
      {2005, ext::add05, 0.05, 33677.50},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " switch " << k.slot);
    vorpel::Run run;
    const double base = call01(run, k.year, 1000000, 1, 1).regtax;
    run.psubr.extnd[k.slot] = k.value;
    EXPECT_NEAR(call01(run, k.year, 1000000, 1, 1).regtax - base, k.change, 1e-6);
  }
}

TEST(Tax01Schedule, YearsAndSchedulesOutsideTheRoutine) {
  vorpel::Run run;
  EXPECT_THROW(call01(run, 2000, 1000, 1, 1), Fault);
  EXPECT_THROW(call01(run, 2024, 1000, 1, 1), Fault);
  EXPECT_THROW(call01(run, 2010, 1000, 1, 0), Fault);
  EXPECT_THROW(call01(run, 2010, 1000, 1, 4), Fault);
}

}  // namespace
}  // namespace vorpel
