#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "federal/schedules_1960_1986.h"
#include "tables/schedules_1960_1986.h"

namespace vorpel {
namespace {

using pre87::kOpen;

// ---------------------------------------------------------------------------
// Tables

// The joint schedules of 1960-1970 are the single ones with doubled tops;
// 1971-1976 keeps the 1965-1970 joint schedule; 1977-1978 is 1971-1976
// without zero rows; l6077 is 1971-1976 shifted by the zero bracket; l6079
// is the 1979 table reordered.
TEST(Schedules6086Tables, DerivedSchedulesHoldTheLawsRows) {
  using pre87::tab62, pre87::tab70, pre87::tab74, pre87::tab77, pre87::l6077, pre87::tab79,
      pre87::l6079;
  // 1960-1963 joint: 20 to 4000, ..., 90 to 400000, 91 above 400000.
  EXPECT_EQ(tab62.toptab(26), 0);
  EXPECT_EQ(tab62.toptab(27), 4000);
  EXPECT_EQ(tab62.tmrtab(27), S(0.20f));
  EXPECT_EQ(tab62.toptab(49), 400000);
  EXPECT_EQ(tab62.tmrtab(49), S(0.90f));
  EXPECT_EQ(tab62.toptab(50), kOpen);
  EXPECT_EQ(tab62.tmrtab(50), S(0.91f));
  // 1965-1970 joint: 14 to 1000, ..., 69 to 200000, 70 above 200000.
  EXPECT_EQ(tab70.toptab(28), 1000);
  EXPECT_EQ(tab70.tmrtab(28), S(0.14f));
  EXPECT_EQ(tab70.toptab(51), 200000);
  EXPECT_EQ(tab70.tmrtab(51), S(0.69f));
  EXPECT_EQ(tab70.toptab(52), kOpen);
  EXPECT_EQ(tab70.tmrtab(52), S(0.70f));
  for (int j = 27; j <= 52; ++j) {
    EXPECT_EQ(tab74.toptab(j), tab70.toptab(j)) << j;
    EXPECT_EQ(tab74.tmrtab(j), tab70.tmrtab(j)) << j;
    EXPECT_EQ(tab74.acctab(j), tab70.acctab(j)) << j;
  }
  // tab77 row k of schedule n is tab74's row k + n (the zero rows dropped).
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(tab77.acctab(tab77.ibeg(n)), 0);
    for (int j = tab77.ibeg(n); j <= tab77.iend(n); ++j) {
      EXPECT_EQ(tab77.toptab(j), tab74.toptab(j + n)) << j;
      EXPECT_EQ(tab77.tmrtab(j), tab74.tmrtab(j + n)) << j;
      EXPECT_EQ(tab77.acctab(j), tab74.acctab(j + n)) << j;
    }
  }
  // l6077: zero row, 0 percent to the zero bracket, then each 1971-1976 row
  // with its top raised by it (2200 single and head, 3200 joint).
  const double zba[] = {2200, 3200, 2200};
  for (int n = 1; n <= 3; ++n) {
    const int b = l6077.ibeg(n);
    const int b74 = tab74.ibeg(n);
    EXPECT_EQ(l6077.toptab(b + 1), zba[n - 1]);
    EXPECT_EQ(l6077.tmrtab(b + 1), 0);
    for (int k = 1; b74 + k <= tab74.iend(n); ++k) {
      const double top74 = tab74.toptab(b74 + k);
      EXPECT_EQ(l6077.toptab(b + 1 + k), top74 == kOpen ? kOpen : top74 + zba[n - 1]);
      EXPECT_EQ(l6077.tmrtab(b + 1 + k), tab74.tmrtab(b74 + k));
      EXPECT_EQ(l6077.acctab(b + 1 + k), tab74.acctab(b74 + k));
    }
  }
  EXPECT_EQ(l6077.toptab(29), 3200);  // the joint zero bracket, as the law places it
  for (int n = 1; n <= 3; ++n)
    for (int k = 0; l6079.ibeg(n) + k <= l6079.iend(n); ++k) {
      EXPECT_EQ(l6079.toptab(l6079.ibeg(n) + k), tab79.toptab(tab79.ibeg(n) + k));
      EXPECT_EQ(l6079.tmrtab(l6079.ibeg(n) + k), tab79.tmrtab(tab79.ibeg(n) + k));
    }
}

TEST(Schedules6086Tables, AccumulatedTaxAndStoredRates) {
  using pre87::tab64, pre87::tab74, pre87::tab84;
  // Stated values of the tax below a bracket:
  EXPECT_EQ(tab64.acctab(4), 162.5);  // 1964 single at 1000: 16% x 500 + 16.5% x 500 = 80 + 82.5
  EXPECT_EQ(tab74.acctab(33), 1380);  // 1971 joint at 8000: 140+150+160+170 + 19% x 4000 = 620+760
  EXPECT_EQ(tab84.acctab(5), 483);    // 1984 joint at 7600: 11% x 2100 + 12% x 2100 = 231 + 252
  // Open-row bottoms of the published schedules (the tax at the top of the
  // last closed bracket):
  // 1971-1976 head of household over 180000: 103120 (160000: 89320, + 69% x 20000 = 13800).
  EXPECT_EQ(tab74.acctab(86), 103120);
  // 1984 head of household over 108300: 39634 (81800: 26914, + 48% x 26500 = 12720).
  EXPECT_EQ(tab84.acctab(32), 39634);
  // Whole dollars everywhere but 1964 (16.5% of 500 is 82.5).
  auto whole = [](const auto& t) {
    for (int j = 1; j <= t.rows; ++j)
      if (t.toptab(j) != kOpen && t.acctab(j) != std::floor(t.acctab(j))) return false;
    return true;
  };
  EXPECT_TRUE(whole(pre87::tab62) && whole(pre87::tab70) && whole(pre87::tab74) &&
              whole(pre87::tab77) && whole(pre87::l6077) && whole(pre87::tab79) &&
              whole(pre87::l6079) && whole(pre87::tab82) && whole(pre87::tab83) &&
              whole(pre87::tab84));
  EXPECT_FALSE(whole(tab64));
  // Rates are the widened single-precision fractions, except the 1984 joint
  // 11, 12, 14 and 16 percent, which are doubles.
  EXPECT_EQ(tab74.tmrtab(2), 0.14000000059604645);
  EXPECT_EQ(tab64.tmrtab(3), S(0.165f));
  EXPECT_EQ(tab84.tmrtab(3), 0.11);
  EXPECT_EQ(tab84.tmrtab(6), 0.16);
  EXPECT_EQ(tab84.tmrtab(7), S(0.18f));
  EXPECT_EQ(tab84.tmrtab(35), S(0.11f));  // single 11 percent
  // 1983: open tops 9.99e28 joint, 9.99e31 single and head.
  EXPECT_EQ(pre87::tab83.toptab(15), S(9.99e28f));
  EXPECT_EQ(pre87::tab83.toptab(30), S(9.99e31f));
  EXPECT_EQ(pre87::tab83.toptab(46), S(9.99e31f));
}

// ---------------------------------------------------------------------------
// Routines

// Every routine under one signature: (income, nfile, sepret) -> (tax, rate).
struct Member {
  const char* name;
  std::function<void(double, int, int, double&, double&)> call;
};

std::vector<Member> members(Run& run) {
  return {
      {"tax62", [](double y, int n, int, double& t, double& r) { tax62(t, r, n, y); }},
      {"tax64", [](double y, int n, int, double& t, double& r) { tax64(t, r, n, y); }},
      {"tax70", [](double y, int n, int, double& t, double& r) { tax70(t, r, n, y); }},
      {"tax74", [](double y, int n, int s, double& t, double& r) { tax74(t, r, n, s, y); }},
      {"tax77", [](double y, int n, int s, double& t, double& r) { tax77(y, s, n, r, t); }},
      {"tax79", [](double y, int n, int s, double& t, double& r) { tax79(y, s, n, r, t); }},
      {"tax82", [](double y, int n, int s, double& t, double& r) { tax82(y, s, n, r, t); }},
      {"tax83", [](double y, int n, int s, double& t, double& r) { tax83(y, s, n, r, t); }},
      {"tax84",
       [&run](double y, int n, int s, double& t, double& r) { tax84(run, y, s, n, r, t); }},
      {"rtax77", [](double y, int n, int s, double& t, double& r) { rtax77(t, r, n, s, y); }},
      {"rtax79", [](double y, int n, int s, double& t, double& r) { rtax79(t, r, n, s, y); }},
  };
}

TEST(Schedules6086, ZeroAndNegativeIncome) {
  vorpel::Run run;
  run.psubr.xndx = 1;
  for (const Member& m : members(run))
    for (int n = 1; n <= 3; ++n) {
      double tax = -1, rate = -1;
      m.call(0, n, 1, tax, rate);
      EXPECT_EQ(tax, 0) << m.name << " nfile " << n;
      EXPECT_EQ(rate, 0) << m.name << " nfile " << n;
    }
  // A negative income stays in the first bracket: its rate times the income,
  // rate 0. 1965-1970 single: 0.14s x -1000.
  double tax = 0, rate = -1;
  tax70(tax, rate, 1, -1000);
  EXPECT_EQ(tax, S(0.14f) * -1000);
  EXPECT_EQ(rate, 0);
  // 1977: the walk starts at the first bracket itself.
  tax77(-1000, 1, 1, rate, tax);
  EXPECT_EQ(tax, -1000 * S(0.14f));
  EXPECT_EQ(rate, 0);
  // From 1979 the first bracket is the 0 percent zero bracket.
  tax79(-1000, 1, 1, rate, tax);
  EXPECT_EQ(tax, 0);
  EXPECT_EQ(rate, 0);
}

// An income exactly at a top is taxed in the bracket the top closes.
TEST(Schedules6086, BracketEdges) {
  double tax = 0, rate = 0;
  tax62(tax, rate, 1, 2000);  // 20% to 2000: 0.2s x 2000
  EXPECT_EQ(rate, 0.20000000298023224);
  EXPECT_EQ(tax, 400.0000059604645);
  tax62(tax, rate, 1, 2000.01);  // 400 + 22% of the cent
  EXPECT_EQ(rate, S(0.22f));
  EXPECT_EQ(tax, S(0.22f) * (2000.01 - 2000) + 400);

  // 1979 single: the zero bracket ends at 2300, so 3400 is in the 14% row.
  tax79(2300, 1, 1, rate, tax);
  EXPECT_EQ(tax, 0);
  EXPECT_EQ(rate, 0);
  tax79(2300.01, 1, 1, rate, tax);
  EXPECT_EQ(rate, S(0.14f));
  EXPECT_EQ(tax, (2300.01 - 2300) * S(0.14f));
  tax79(3400, 1, 1, rate, tax);  // 14% x 1100 = 154
  EXPECT_EQ(rate, S(0.14f));
  EXPECT_EQ(tax, 1100 * S(0.14f));
  // 1979 joint: the zero bracket ends at 3400.
  tax79(3400, 1, 2, rate, tax);
  EXPECT_EQ(tax, 0);
  EXPECT_EQ(rate, 0);
  tax79(3400.01, 1, 2, rate, tax);
  EXPECT_EQ(rate, S(0.14f));
}

// A married person filing separately: the joint schedule on twice the
// income, the tax halved.
TEST(Schedules6086, SeparateReturnSplitsTheJointSchedule) {
  double tax = 0, rate = 0;
  // 1971: 5000 -> 10000 joint: (0.22s x 2000 + 1380) / 2.
  tax74(tax, rate, 2, 2, 5000);
  EXPECT_EQ(tax, 909.9999988079071);
  EXPECT_EQ(rate, S(0.22f));
  // 1980: 10000 -> 20000 joint, in the 24% row 16000-20200, 2265 below it:
  // (2265 + 24% x 4000) / 2 = (2265 + 960) / 2 = 1612.5.
  tax79(10000, 2, 2, rate, tax);
  EXPECT_EQ(rate, S(0.24f));
  EXPECT_EQ(tax, ((20000 - 16000) * S(0.24f) + 2265) / 2);
}

// 1985: the 1984 tops and accumulated tax times the index factor 1.04s.
TEST(Schedules6086, IndexedScheduleOf1985) {
  vorpel::Run run;
  run.psubr.xndx = S(1.04f);
  double tax = 0, rate = 0;
  // Joint 10000: tops 7600 x 1.04s = 7903.999710083008 and 11900 x 1.04s =
  // 12375.999546051025 enclose it: 14% row;
  // (10000 - 7903.999710083008) x 0.14 + 483 x 1.0399999618530273.
  tax84(run, 10000, 1, 2, rate, tax);
  EXPECT_EQ(rate, 0.14);
  EXPECT_EQ(tax, 795.7600221633911);
  // The joint zero bracket ends at 3400 x 1.04s = 3535.99987..., so 3536 is taxed.
  tax84(run, 3535.99, 1, 2, rate, tax);
  EXPECT_EQ(tax, 0);
  tax84(run, 3536, 1, 2, rate, tax);
  EXPECT_EQ(rate, 0.11);
  EXPECT_GT(tax, 0);
}

// 1977 sums the brackets below with the widened rates; 1971-1976 reads the
// exact accumulated tax, so the two differ in the last places.
TEST(Schedules6086, Tax77SumsTheBracketsItself) {
  double t77 = 0, r77 = 0, t74 = 0, r74 = 0;
  // Single 600: (600 - 500) x 0.15s + 500 x 0.14s, where 500 x 0.14s = 70.00000029802322.
  tax77(600, 1, 1, r77, t77);
  EXPECT_EQ(t77, 100 * S(0.15f) + 500 * S(0.14f));
  EXPECT_EQ(r77, S(0.15f));
  tax74(t74, r74, 1, 1, 600);  // 0.15s x 100 + 70
  EXPECT_EQ(t74, S(0.15f) * 100 + 70);
  EXPECT_NE(t77, t74);
  EXPECT_NEAR(t77, t74, 1e-6);
  // Separate 2500 -> 5000 on the joint schedule:
  // (1000 x (0.14s + 0.15s + 0.16s + 0.17s) + 1000 x 0.19s) / 2, summed in walk order.
  tax77(2500, 2, 2, r77, t77);
  double ttax = 0;
  ttax = ttax + 1000 * S(0.14f);
  ttax = ttax + 1000 * S(0.15f);
  ttax = ttax + 1000 * S(0.16f);
  ttax = ttax + 1000 * S(0.17f);
  EXPECT_EQ(t77, (1000 * S(0.19f) + ttax) / 2);
  EXPECT_EQ(r77, S(0.19f));
}

// The uncalled routines: l6079 holds the 1979 schedules in another order,
// so rtax79 agrees with tax79 to the bit; rtax77 on income with the zero
// bracket agrees with tax77 on income without it, up to tax77's summing
// with the widened rates (a few ten-thousandths of a dollar on large incomes).
TEST(Schedules6086, UncalledRoutinesAgreeWithTheirEras) {
  const double incomes[] = {1500, 2300, 9999.99, 30000, 123456.78, 300000};
  const double zba[] = {2200, 3200, 2200};
  for (int n = 1; n <= 3; ++n)
    for (int s = 1; s <= 2; ++s)
      for (double y : incomes) {
        double ta = 0, ra = 0, tb = 0, rb = 0;
        tax79(y, s, n, ra, ta);
        rtax79(tb, rb, n, s, y);
        EXPECT_EQ(ta, tb) << n << " " << y;
        EXPECT_EQ(ra, rb) << n << " " << y;
        tax77(y, s, n, ra, ta);
        rtax77(tb, rb, n, s, y + zba[n - 1] / s);
        EXPECT_NEAR(ta, tb, 1e-3) << n << " " << y;
        EXPECT_EQ(ra, rb) << n << " " << y;
      }
}

// One case on the head-of-household schedule of each remaining table, and
// the 1964 half dollars.
TEST(Schedules6086, OtherSchedules) {
  double tax = 0, rate = 0;
  // 1964 single 1200: 16% x 500 + 16.5% x 500 = 162.5, + 17.5% x 200.
  tax64(tax, rate, 1, 1200);
  EXPECT_EQ(tax, S(0.175f) * 200 + 162.5);
  // 1964 head 5000: 16% x 1000 + 17.5% x 1000 + 19% x 2000 = 715, + 22% x 1000.
  tax64(tax, rate, 3, 5000);
  EXPECT_EQ(tax, S(0.22f) * 1000 + 715);
  // 1982 head 10000: 12% x 2100 + 14% x 2100 + 16% x 2200 = 898, + 20% x 1300.
  tax82(10000, 1, 3, rate, tax);
  EXPECT_EQ(tax, 1300 * S(0.20f) + 898);
  // 1983 single 8000, the second 15% row: 11% x 1100 + 13% x 1000 + 15% x 2100 = 566,
  // + 15% x 1500.
  tax83(8000, 1, 1, rate, tax);
  EXPECT_EQ(tax, 1500 * S(0.15f) + 566);
  EXPECT_EQ(rate, S(0.15f));
  // 1983 joint in the open row (its top is 9.99e28): 38702 + 50% x (200000 - 109400).
  tax83(200000, 1, 2, rate, tax);
  EXPECT_EQ(tax, 38702 + 0.5 * 90600);
}

// The tax on three incomes of the single and joint schedules of 1965, 1975,
// 1980 and 1984, worked from the published schedules. The single-precision
// rates move the results by well under a cent.
TEST(Schedules6086, PublishedSchedules) {
  vorpel::Run run;
  run.psubr.xndx = 1;  // 1984
  struct Case {
    int year, nfile;
    double income, tax, rate;
  };
  const Case cases[] = {
      // 1965 single: 14% x 500 = 70, + 15% x 500 = 145.
      {1965, 1, 1000, 145, 0.15},
      // 70 + 75 + 80 + 85 = 310 at 2000; + 19% x 2000 = 690 at 4000; + 22% x 1000 = 910.
      {1965, 1, 5000, 910, 0.22},
      // At 26000 (published 9030): 690 + 440 + 500 + 560 + 640 + 720 + 780 + 840 + 900
      // + 960 + 50% x 4000 = 9030; + 53% x 4000 = 2120 -> 11150.
      {1965, 1, 30000, 11150, 0.53},
      // 1965 joint: 14% x 1000 + 15% x 1000 = 290.
      {1965, 2, 2000, 290, 0.15},
      // At 8000: 140 + 150 + 160 + 170 + 19% x 4000 = 1380; + 22% x 2000 = 1820.
      {1965, 2, 10000, 1820, 0.22},
      // At 52000: twice the single 9030 = 18060; + 53% x 8000 = 4240 -> 22300.
      {1965, 2, 60000, 22300, 0.53},
      // 1975 single: 70 + 75 + 80 = 225 at 1500; + 17% x 300 = 51 -> 276.
      {1975, 1, 1800, 276, 0.17},
      // At 8000: 310 + 19% x 2000 + 21% x 2000 + 24% x 2000 = 310 + 380 + 420 + 480 = 1590;
      // + 25% x 1000 = 1840.
      {1975, 1, 9000, 1840, 0.25},
      // At 44000 (published 16590): 1590 + 500 + 540 + 580 + 620 + 680 + 720 + 760
      // + 40% x 4000 + 45% x 6000 + 50% x 6000 + 55% x 6000 = 16590; + 60% x 1000 -> 17190.
      {1975, 1, 45000, 17190, 0.60},
      // 1975 joint: 140 + 150 + 160 = 450 at 3000; + 17% x 500 = 85 -> 535.
      {1975, 2, 3500, 535, 0.17},
      // At 24000: 1380 + 22% x 4000 + 25% x 4000 + 28% x 4000 + 32% x 4000
      // = 1380 + 880 + 1000 + 1120 + 1280 = 5660; + 36% x 1000 -> 6020.
      {1975, 2, 25000, 6020, 0.36},
      // Over 200000 (published 110980, twice the single 55490 at 100000); + 70% x 50000.
      {1975, 2, 250000, 145980, 0.70},
      // 1980 single (income with the zero bracket): 14% x (3000 - 2300) = 98.
      {1980, 1, 3000, 98, 0.14},
      // At 18200 (published 3565): 154 + 160 + 378 + 380 + 483 + 504 + 546 + 960 = 3565;
      // + 34% x 1800 = 612 -> 4177.
      {1980, 1, 20000, 4177, 0.34},
      // Over 108300 (published 55697): 3565 + 1802 + 2067 + 2332 + 3626 + 7590 + 16695
      // + 18020 = 55697; + 70% x 11700 = 8190 -> 63887.
      {1980, 1, 120000, 63887, 0.70},
      // 1980 joint: 14% x (5000 - 3400) = 224.
      {1980, 2, 5000, 224, 0.14},
      // At 29900: 294 + 336 + 774 + 861 + 1008 + 1232 + 1696 = 6201; + 37% x 100 -> 6238.
      {1980, 2, 30000, 6238, 0.37},
      // Over 215400 (published 117504): 6201 + 1961 + 4558 + 6958 + 13824 + 14042 + 33920
      // + 36040 = 117504; + 70% x 34600 = 24220 -> 141724.
      {1980, 2, 250000, 141724, 0.70},
      // 1984 single: 11% x 1100 = 121, + 12% x 600 = 72 -> 193.
      {1984, 1, 4000, 193, 0.12},
      // At 23500 (published 4115): 121 + 120 + 294 + 300 + 368 + 378 + 420 + 736 + 1378
      // = 4115; + 30% x 1500 = 450 -> 4565.
      {1984, 1, 25000, 4565, 0.30},
      // Over 81800 (published 28835): 4115 + 1590 + 1802 + 2812 + 5796 + 12720 = 28835;
      // + 50% x 18200 = 9100 -> 37935.
      {1984, 1, 100000, 37935, 0.50},
      // 1984 joint: 11% x 2100 = 231, + 12% x 1500 = 180 -> 411.
      {1984, 2, 7000, 411, 0.12},
      // At 35200 (published 6274): 231 + 252 + 602 + 656 + 756 + 968 + 1325 + 1484 = 6274;
      // + 33% x 4800 = 1584 -> 7858.
      {1984, 2, 40000, 7858, 0.33},
      // Over 162400 (published 62600): 6274 + 3498 + 5396 + 10752 + 10710 + 25970 = 62600;
      // + 50% x 37600 = 18800 -> 81400.
      {1984, 2, 200000, 81400, 0.50},
  };
  for (const Case& c : cases) {
    double tax = 0, rate = 0;
    switch (c.year) {
      case 1965: tax70(tax, rate, c.nfile, c.income); break;
      case 1975: tax74(tax, rate, c.nfile, 1, c.income); break;
      case 1980: tax79(c.income, 1, c.nfile, rate, tax); break;
      case 1984: tax84(run, c.income, 1, c.nfile, rate, tax); break;
    }
    EXPECT_NEAR(tax, c.tax, 0.005) << c.year << " nfile " << c.nfile << " " << c.income;
    EXPECT_NEAR(rate, c.rate, 1e-7) << c.year << " nfile " << c.nfile << " " << c.income;
  }
}

// A schedule number outside 1 to 3, and a walk that never stops (index
// factor 0, an income that is not a number), leave the table: the run ends
// naming the table.
TEST(Schedules6086, OutOfTableEndsTheRun) {
  double tax = 0, rate = 0;
  EXPECT_THROW(tax62(tax, rate, 0, 1000), Fault);
  EXPECT_THROW(tax74(tax, rate, 4, 1, 1000), Fault);
  EXPECT_THROW(tax77(1000, 1, 4, rate, tax), Fault);
  try {
    tax79(std::numeric_limits<double>::quiet_NaN(), 1, 1, rate, tax);
    FAIL() << "a walk past the table";
  } catch (const Fault& f) {
    EXPECT_NE(std::string(f.what()).find("rate-schedule table tab79: row 53 outside the table"),
              std::string::npos)
        << f.what();
  }
  vorpel::Run run;
  run.psubr.xndx = 0;
  EXPECT_THROW(tax84(run, 1000, 1, 1, rate, tax), Fault);
}

}  // namespace
}  // namespace vorpel
