#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "federal/schedules_1987_2000.h"
#include "tables/price_index.h"
#include "tables/schedules_1987_2000.h"

namespace vorpel {
namespace {

constexpr int kSingle = 1, kJoint = 2, kHead = 3;

// ---------------------------------------------------------------------------
// Tables

template <int N>
void expect_layout(const RateTable<N>& t, const char* name) {
  SCOPED_TRACE(name);
  // Stored joint, head of household, single: the joint schedule first, each
  // schedule opened by a zero row and closed by the open top.
  EXPECT_EQ(t.ibeg(2), 1);
  EXPECT_LT(t.ibeg(2), t.ibeg(3));
  EXPECT_LT(t.ibeg(3), t.ibeg(1));
  const int ends[3] = {t.ibeg(3) - 1, t.ibeg(1) - 1, N};  // joint, head, single
  const int starts[3] = {t.ibeg(2), t.ibeg(3), t.ibeg(1)};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(t.toptab(starts[k]), 0);
    EXPECT_EQ(t.tmrtab(starts[k]), 0);
    EXPECT_EQ(t.toptab(ends[k]), kOpenTop);
    for (int j = starts[k] + 1; j <= ends[k]; ++j) EXPECT_GT(t.toptab(j), t.toptab(j - 1));
  }
}

TEST(RateScheduleTables, LayoutOfEveryTable) {
  EXPECT_EQ(kOpenTop, 1.0000000150474662e+29);
  expect_layout(tab87, "tab87");
  expect_layout(tab88, "tab88");
  expect_layout(tab91, "tab91");
  expect_layout(tab93, "tab93");
  expect_layout(tab94, "tab94");
  expect_layout(tab95, "tab95");
  expect_layout(tab96, "tab96");
  expect_layout(tab97, "tab97");
  expect_layout(tab98, "tab98");
  expect_layout(tab99, "tab99");
  expect_layout(tab00, "tab00");
  // 18 rows: ibeg 13, 1, 7 (single, joint, head of household).
  EXPECT_EQ(tab00.ibeg(1), 13);
  EXPECT_EQ(tab00.ibeg(3), 7);
  EXPECT_FALSE(tab91.has_acctab());
  EXPECT_FALSE(tab94.has_acctab());
  EXPECT_THROW(tab94.acctab(2), Fault);
  EXPECT_THROW(tab87.ibeg(4), Fault);
  try {
    tab87.toptab(19);
    FAIL() << "row beyond the table";
  } catch (const Fault& f) {
    EXPECT_NE(std::string(f.what()).find("rate-schedule table tab87: row 19"), std::string::npos)
        << f.what();
  }
}

// The tax at the bottom of each bracket, recomputed from the tops and rates:
// 0 after the zero row, then the running sum of rate x bracket width.
template <int N>
void expect_acctab_sums(const RateTable<N>& t, const char* name) {
  SCOPED_TRACE(name);
  for (int n = 1; n <= 3; ++n) {
    double acc = 0;
    for (int j = t.ibeg(n) + 1; t.toptab(j - 1) != kOpenTop; ++j) {
      EXPECT_NEAR(t.acctab(j), acc, 1e-9) << "schedule " << n << " row " << j;
      if (t.toptab(j) == kOpenTop) break;
      acc += t.tmrtab(j) * (t.toptab(j) - t.toptab(j - 1));
    }
  }
}

TEST(RateScheduleTables, TaxAtBracketBottomsIsTheSumOfTheBracketsBelow) {
  expect_acctab_sums(tab87, "tab87");
  expect_acctab_sums(tab88, "tab88");
  // 1987 joint, by hand: 0.11 x 3000 = 330; + 0.15 x 25000 = 4080;
  // + 0.28 x 17000 = 8840; + 0.35 x 45000 = 24590.
  EXPECT_EQ(tab87.acctab(tab87.ibeg(kJoint) + 5), 24590);
}

// ---------------------------------------------------------------------------
// Published rate schedules, no capital gains

struct Sched {
  double tax;
  double rate;
};

// The schedule routine of the law year, as the 1987-2023 calculator calls it
// for a return with no capital gains (index factor set to the price level of
// the law year).
Sched schedule_tax(int year, int nfile, double taxinc) {
  vorpel::Run run;
  run.psubr.xndx = xndxa(year);
  TaxUnit data;
  data[U::mstat] = nfile == kSingle ? 1 : nfile == kJoint ? 2 : 4;
  double rate = -1, tax = -1, regtax = -1, tax36 = 0, surtax = 0, short_ = 0;
  double brac15 = 0, taxng = 0, taxltg = 0;
  if (year == 1987) {
    tax87(taxinc, 1, nfile, rate, tax, data);
  } else if (year <= 1990) {
    tax88(run, taxinc, 1, nfile, rate, tax);
  } else if (year <= 1992) {
    tax91(run, taxinc, 1, nfile, rate, tax, data, regtax);
  } else if (year == 1993) {
    tax93(taxinc, 1, nfile, rate, tax, data, tax36, surtax, short_, regtax);
  } else if (year <= 1996) {
    tax94(taxinc, 1, nfile, rate, tax, data, tax36, surtax, short_, year, regtax);
  } else {
    tax97(run, taxinc, 1, nfile, rate, tax, data, year, brac15, regtax, taxng, taxltg, 0);
  }
  if (year >= 1991) {
    EXPECT_NEAR(regtax, tax, 1e-9) << "no gain: the capped tax is the schedule tax";
  }
  return {tax, rate};
}

struct Published {
  int year;
  int nfile;
  double taxinc;
  double tax;
  double rate;
};

// Tax by hand from the published schedule of each year. Where the amount
// computed under this system's rules differs from the published schedule, the
// row holds this system's amount and the comment shows both.
const std::vector<Published> kPublished = {
    // 1987: 11, 15, 28, 35, 38.5%. Single tops 1800, 16800, 27000, 54000;
    // joint 3000, 28000, 45000, 90000; head 2500, 23000, 38000, 80000.
    {1987, kSingle, 15000, 2178, 0.15},    // 198 + 0.15 x 13200 (1980)
    {1987, kSingle, 40000, 9854, 0.35},    // 198 + 2250 + 2856 = 5304; + 0.35 x 13000 (4550)
    {1987, kSingle, 100000, 32464, 0.385}, // 5304 + 9450 = 14754; + 0.385 x 46000 (17710)
    {1987, kJoint, 25000, 3630, 0.15},     // 330 + 0.15 x 22000 (3300)
    {1987, kJoint, 60000, 14090, 0.35},    // 330 + 3750 + 4760 = 8840; + 0.35 x 15000 (5250)
    {1987, kJoint, 150000, 47690, 0.385},  // 8840 + 15750 = 24590; + 0.385 x 60000 (23100)
    {1987, kHead, 20000, 2900, 0.15},      // 275 + 0.15 x 17500 (2625)
    {1987, kHead, 50000, 11750, 0.35},     // 275 + 3075 + 4200 = 7550; + 0.35 x 12000 (4200)
    {1987, kHead, 100000, 29950, 0.385},   // 7550 + 14700 = 22250; + 0.385 x 20000 (7700)
    // 1988: 15% to 17850 single, 29750 joint, 23900 head; 28% above. (The 5%
    // surtax that makes the published 33% band is added by the law routine
    // from 43150 single, 71900 joint, 61650 head; these incomes lie below.)
    {1988, kSingle, 10000, 1500, 0.15},    // 0.15 x 10000
    {1988, kSingle, 17850, 2677.5, 0.15},  // exactly the top: still the 15% bracket
    {1988, kSingle, 40000, 8879.5, 0.28},  // 2677.5 + 0.28 x 22150 (6202)
    {1988, kJoint, 20000, 3000, 0.15},     // 0.15 x 20000
    {1988, kJoint, 50000, 10132.5, 0.28},  // 4462.5 + 0.28 x 20250 (5670)
    {1988, kJoint, 70000, 15732.5, 0.28},  // 4462.5 + 0.28 x 40250 (11270)
    {1988, kHead, 15000, 2250, 0.15},      // 0.15 x 15000
    {1988, kHead, 40000, 8093, 0.28},      // 3585 + 0.28 x 16100 (4508)
    {1988, kHead, 60000, 13693, 0.28},     // 3585 + 0.28 x 36100 (10108)
    // 1989: published tops 18550 single, 30950 joint, 24850 head. This system
    // carries the 1988 schedule by the price level 1.041: tops 18581.85,
    // 30969.75, 24879.9 and taxes below them 2787.2775, 4645.4625, 3731.985.
    {1989, kSingle, 10000, 1500, 0.15},       // 0.15 x 10000 both ways
    {1989, kSingle, 30000, 5984.3595, 0.28},  // 2787.2775 + 0.28 x 11418.15 (3197.082);
                                              // published 2782.5 + 0.28 x 11450 = 5988.5
    {1989, kSingle, 40000, 8784.3595, 0.28},  // 2787.2775 + 0.28 x 21418.15 (5997.082);
                                              // published 2782.5 + 6006 = 8788.5
    {1989, kJoint, 20000, 3000, 0.15},        // 0.15 x 20000 both ways
    {1989, kJoint, 50000, 9973.9325, 0.28},   // 4645.4625 + 0.28 x 19030.25 (5328.47);
                                              // published 4642.5 + 0.28 x 19050 = 9976.5
    {1989, kJoint, 70000, 15573.9325, 0.28},  // 4645.4625 + 0.28 x 39030.25 (10928.47);
                                              // published 4642.5 + 10934 = 15576.5
    {1989, kHead, 15000, 2250, 0.15},         // 0.15 x 15000 both ways
    {1989, kHead, 40000, 7965.613, 0.28},     // 3731.985 + 0.28 x 15120.1 (4233.628);
                                              // published 3727.5 + 0.28 x 15150 = 7969.5
    {1989, kHead, 60000, 13565.613, 0.28},    // 3731.985 + 0.28 x 35120.1 (9833.628);
                                              // published 3727.5 + 9842 = 13569.5
    // 1990: published tops 19450 single, 32450 joint, 26050 head. Carried by
    // 1.091: tops 19474.35, 32457.25, 26074.9; taxes below them 2921.1525,
    // 4868.5875, 3911.235.
    {1990, kSingle, 10000, 1500, 0.15},        // 0.15 x 10000 both ways
    {1990, kSingle, 30000, 5868.3345, 0.28},   // 2921.1525 + 0.28 x 10525.65 (2947.182);
                                               // published 2917.5 + 0.28 x 10550 = 5871.5
    {1990, kSingle, 45000, 10068.3345, 0.28},  // 2921.1525 + 0.28 x 25525.65 (7147.182);
                                               // published 2917.5 + 7154 = 10071.5
    {1990, kJoint, 20000, 3000, 0.15},         // 0.15 x 20000 both ways
    {1990, kJoint, 50000, 9780.5575, 0.28},    // 4868.5875 + 0.28 x 17542.75 (4911.97);
                                               // published 4867.5 + 0.28 x 17550 = 9781.5
    {1990, kJoint, 75000, 16780.5575, 0.28},   // 4868.5875 + 0.28 x 42542.75 (11911.97);
                                               // published 4867.5 + 11914 = 16781.5
    {1990, kHead, 15000, 2250, 0.15},          // 0.15 x 15000 both ways
    {1990, kHead, 40000, 7810.263, 0.28},      // 3911.235 + 0.28 x 13925.1 (3899.028);
                                               // published 3907.5 + 0.28 x 13950 = 7813.5
    {1990, kHead, 65000, 14810.263, 0.28},     // 3911.235 + 0.28 x 38925.1 (10899.028);
                                               // published 3907.5 + 10906 = 14813.5
    // 1991: 15, 28, 31%. Single tops 20350, 49300; joint 34000, 82150; head
    // 27300, 70450.
    {1991, kSingle, 15000, 2250, 0.15},      // 0.15 x 15000
    {1991, kSingle, 40000, 8554.5, 0.28},    // 3052.5 + 0.28 x 19650 (5502)
    {1991, kSingle, 100000, 26875.5, 0.31},  // 3052.5 + 8106 + 0.31 x 50700 (15717)
    {1991, kJoint, 25000, 3750, 0.15},       // 0.15 x 25000
    {1991, kJoint, 60000, 12380, 0.28},      // 5100 + 0.28 x 26000 (7280)
    {1991, kJoint, 150000, 39615.5, 0.31},   // 5100 + 13482 + 0.31 x 67850 (21033.5)
    {1991, kHead, 20000, 3000, 0.15},        // 0.15 x 20000
    {1991, kHead, 50000, 10451, 0.28},       // 4095 + 0.28 x 22700 (6356)
    {1991, kHead, 100000, 25337.5, 0.31},    // 4095 + 12082 + 0.31 x 29550 (9160.5)
    // 1992: published tops single 21450, 51900; joint 35800, 86500; head
    // 28750, 74150. This system applies the 1991 schedule in 1991 dollars,
    // b = 1.204 / 1.144 (1.0524475524...): the same as the 1991 tops and the
    // taxes below them times b, so tax = b x (tax below) + rate x (x - b x top).
    {1992, kSingle, 15000, 2250, 0.15},  // 0.15 x 15000 both ways
    // 0.28 x 40000 - 0.13 x 20350 b = 11200 - 2784.25; published 3217.5 + 0.28 x 18550 = 8411.5
    {1992, kSingle, 40000, 8415.75, 0.28},
    // 0.31 x 100000 - (0.13 x 20350 + 0.03 x 49300) b = 31000 - 4124.5 b;
    // published 3217.5 + 8526 + 0.31 x 48100 = 26654.5
    {1992, kSingle, 100000, 26659.18006993007, 0.31},
    {1992, kJoint, 25000, 3750, 0.15},  // 0.15 x 25000 both ways
    // 16800 - 0.13 x 34000 b = 16800 - 4420 b; published 5370 + 0.28 x 24200 = 12146
    {1992, kJoint, 60000, 12148.181818181818, 0.28},
    // 46500 - (4420 + 0.03 x 82150) b = 46500 - 6884.5 b;
    // published 5370 + 14196 + 0.31 x 63500 = 39251
    {1992, kJoint, 150000, 39254.42482517483, 0.31},
    {1992, kHead, 20000, 3000, 0.15},  // 0.15 x 20000 both ways
    // 14000 - 0.13 x 27300 b = 14000 - 3549 b; published 4312.5 + 0.28 x 21250 = 10262.5
    {1992, kHead, 50000, 10264.863636363636, 0.28},
    // 31000 - (3549 + 0.03 x 70450) b = 31000 - 5662.5 b;
    // published 4312.5 + 12712 + 0.31 x 25850 = 25038
    {1992, kHead, 100000, 25040.515734265733, 0.31},
    // 1993: 15, 28, 31, 36, 39.6%. Single tops 22100, 53500, 115000, 250000;
    // joint 36900, 89150, 140000, 250000; head 29600, 76400, 127500, 250000.
    {1993, kSingle, 15000, 2250, 0.15},        // 0.15 x 15000
    {1993, kSingle, 100000, 26522, 0.31},      // 3315 + 8792 + 0.31 x 46500 (14415)
    {1993, kSingle, 300000, 99572, 0.396},     // 3315 + 8792 + 19065 + 48600 + 0.396 x 50000
    {1993, kJoint, 30000, 4500, 0.15},         // 0.15 x 30000
    {1993, kJoint, 120000, 29728.5, 0.31},     // 5535 + 14630 + 0.31 x 30850 (9563.5)
    {1993, kJoint, 400000, 134928.5, 0.396},   // 5535 + 14630 + 15763.5 + 39600 + 59400
    {1993, kHead, 25000, 3750, 0.15},          // 0.15 x 25000
    {1993, kHead, 100000, 24860, 0.31},        // 4440 + 13104 + 0.31 x 23600 (7316)
    {1993, kHead, 260000, 81445, 0.396},       // 4440 + 13104 + 15841 + 44100 + 0.396 x 10000
    // 1994: single 22750, 55100, 115000, 250000; joint 38000, 91850, 140000,
    // 250000; head 30500, 78700, 127500, 250000.
    {1994, kSingle, 20000, 3000, 0.15},        // 0.15 x 20000
    {1994, kSingle, 60000, 13989.5, 0.31},     // 3412.5 + 9058 + 0.31 x 4900 (1519)
    {1994, kSingle, 300000, 99439.5, 0.396},   // 3412.5 + 9058 + 18569 + 48600 + 19800
    {1994, kJoint, 30000, 4500, 0.15},         // 0.15 x 30000
    {1994, kJoint, 100000, 23304.5, 0.31},     // 5700 + 15078 + 0.31 x 8150 (2526.5)
    {1994, kJoint, 300000, 95104.5, 0.396},    // 5700 + 15078 + 14926.5 + 39600 + 19800
    {1994, kHead, 25000, 3750, 0.15},          // 0.15 x 25000
    {1994, kHead, 80000, 18474, 0.31},         // 4575 + 13496 + 0.31 x 1300 (403)
    {1994, kHead, 200000, 59299, 0.36},        // 4575 + 13496 + 15128 + 0.36 x 72500 (26100)
    // 1995: single 23350, 56550, 117950, 256500; joint 39000, 94250, 143600,
    // 256500; head 31250, 80750, 130800, 256500.
    {1995, kSingle, 20000, 3000, 0.15},        // 0.15 x 20000
    {1995, kSingle, 60000, 13868, 0.31},       // 3502.5 + 9296 + 0.31 x 3450 (1069.5)
    {1995, kSingle, 300000, 98936.5, 0.396},   // 3502.5 + 9296 + 19034 + 49878 + 0.396 x 43500
    {1995, kJoint, 30000, 4500, 0.15},         // 0.15 x 30000
    {1995, kJoint, 100000, 23102.5, 0.31},     // 5850 + 15470 + 0.31 x 5750 (1782.5)
    {1995, kJoint, 300000, 94488.5, 0.396},    // 5850 + 15470 + 15298.5 + 40644 + 17226
    {1995, kHead, 25000, 3750, 0.15},          // 0.15 x 25000
    {1995, kHead, 80000, 18337.5, 0.28},       // 4687.5 + 0.28 x 48750 (13650)
    {1995, kHead, 200000, 58975, 0.36},        // 4687.5 + 13860 + 15515.5 + 0.36 x 69200 (24912)
    // 1996: single 24000, 58150, 121300, 263750; joint 40100, 96900, 147700,
    // 263750; head 32150, 83050, 134500, 263750.
    {1996, kSingle, 20000, 3000, 0.15},        // 0.15 x 20000
    {1996, kSingle, 60000, 13735.5, 0.31},     // 3600 + 9562 + 0.31 x 1850 (573.5)
    {1996, kSingle, 300000, 98375.5, 0.396},   // 3600 + 9562 + 19576.5 + 51282 + 0.396 x 36250
    {1996, kJoint, 30000, 4500, 0.15},         // 0.15 x 30000
    {1996, kJoint, 100000, 22880, 0.31},       // 6015 + 15904 + 0.31 x 3100 (961)
    {1996, kJoint, 300000, 93800, 0.396},      // 6015 + 15904 + 15748 + 41778 + 14355
    {1996, kHead, 25000, 3750, 0.15},          // 0.15 x 25000
    {1996, kHead, 80000, 18220.5, 0.28},       // 4822.5 + 0.28 x 47850 (13398)
    {1996, kHead, 200000, 58604, 0.36},        // 4822.5 + 14252 + 15949.5 + 0.36 x 65500 (23580)
    // 1997: single 24650, 59750, 124650, 271050; joint 41200, 99600, 151750,
    // 271050; head 33050, 85350, 138200, 271050.
    {1997, kSingle, 20000, 3000, 0.15},        // 0.15 x 20000
    {1997, kSingle, 60000, 13603, 0.31},       // 3697.5 + 9828 + 0.31 x 250 (77.5)
    {1997, kSingle, 300000, 97812.7, 0.396},   // 3697.5 + 9828 + 20119 + 52704 + 0.396 x 28950
    {1997, kJoint, 40000, 6000, 0.15},         // 0.15 x 40000
    {1997, kJoint, 100000, 22656, 0.31},       // 6180 + 16352 + 0.31 x 400 (124)
    {1997, kJoint, 300000, 93110.7, 0.396},    // 6180 + 16352 + 16166.5 + 42948 + 11464.2
    {1997, kHead, 30000, 4500, 0.15},          // 0.15 x 30000
    {1997, kHead, 90000, 21043, 0.31},         // 4957.5 + 14644 + 0.31 x 4650 (1441.5)
    {1997, kHead, 200000, 58233, 0.36},        // 4957.5 + 14644 + 16383.5 + 0.36 x 61800 (22248)
    // 1998: single 25350, 61400, 128100, 278450; joint 42350, 102300, 155950,
    // 278450; head 33950, 87700, 142000, 278450.
    {1998, kSingle, 20000, 3000, 0.15},        // 0.15 x 20000
    {1998, kSingle, 60000, 13504.5, 0.28},     // 3802.5 + 0.28 x 34650 (9702)
    {1998, kSingle, 300000, 97233.3, 0.396},   // 3802.5 + 10094 + 20677 + 54126 + 0.396 x 21550
    {1998, kJoint, 40000, 6000, 0.15},         // 0.15 x 40000
    {1998, kJoint, 100000, 22494.5, 0.28},     // 6352.5 + 0.28 x 57650 (16142)
    {1998, kJoint, 300000, 92403.8, 0.396},    // 6352.5 + 16786 + 16631.5 + 44100 + 8533.8
    {1998, kHead, 30000, 4500, 0.15},          // 0.15 x 30000
    {1998, kHead, 90000, 20855.5, 0.31},       // 5092.5 + 15050 + 0.31 x 2300 (713)
    {1998, kHead, 200000, 57855.5, 0.36},      // 5092.5 + 15050 + 16833 + 0.36 x 58000 (20880)
    // 1999: single 25750, 62450, 130250, 283150; joint 43050, 104050, 158550,
    // 283150; head 34550, 89150, 144400, 283150.
    {1999, kSingle, 20000, 3000, 0.15},        // 0.15 x 20000
    {1999, kSingle, 60000, 13452.5, 0.28},     // 3862.5 + 0.28 x 34250 (9590)
    {1999, kSingle, 300000, 96873.1, 0.396},   // 3862.5 + 10276 + 21018 + 55044 + 0.396 x 16850
    {1999, kJoint, 40000, 6000, 0.15},         // 0.15 x 40000
    {1999, kJoint, 100000, 22403.5, 0.28},     // 6457.5 + 0.28 x 56950 (15946)
    {1999, kJoint, 300000, 91961.1, 0.396},    // 6457.5 + 17080 + 16895 + 44856 + 6672.6
    {1999, kHead, 30000, 4500, 0.15},          // 0.15 x 30000
    {1999, kHead, 90000, 20734, 0.31},         // 5182.5 + 15288 + 0.31 x 850 (263.5)
    {1999, kHead, 200000, 57614, 0.36},        // 5182.5 + 15288 + 17127.5 + 0.36 x 55600 (20016)
    // 2000: single 26250, 63550, 132600, 288350; joint 43850, 105950, 161450,
    // 288350; head 35150, 90800, 147050, 288350.
    {2000, kSingle, 20000, 3000, 0.15},        // 0.15 x 20000
    {2000, kSingle, 60000, 13387.5, 0.28},     // 3937.5 + 0.28 x 33750 (9450)
    {2000, kSingle, 300000, 96470.4, 0.396},   // 3937.5 + 10444 + 21405.5 + 56070 + 0.396 x 11650
    {2000, kJoint, 40000, 6000, 0.15},         // 0.15 x 40000
    {2000, kJoint, 100000, 22299.5, 0.28},     // 6577.5 + 0.28 x 56150 (15722)
    {2000, kJoint, 300000, 91467.9, 0.396},    // 6577.5 + 17388 + 17205 + 45684 + 4613.4
    {2000, kHead, 30000, 4500, 0.15},          // 0.15 x 30000
    {2000, kHead, 90000, 20630.5, 0.28},       // 5272.5 + 0.28 x 54850 (15358)
    {2000, kHead, 200000, 57354, 0.36},        // 5272.5 + 15582 + 17437.5 + 0.36 x 52950 (19062)
};

TEST(RateSchedules, PublishedSchedules1987To2000) {
  int rows[2001 - 1987] = {};
  for (const Published& p : kPublished) {
    SCOPED_TRACE(testing::Message() << p.year << " schedule " << p.nfile << " income " << p.taxinc);
    const Sched s = schedule_tax(p.year, p.nfile, p.taxinc);
    EXPECT_NEAR(s.tax, p.tax, 1e-6);
    EXPECT_EQ(s.rate, p.rate);
    ++rows[p.year - 1987];
  }
  for (int y = 1987; y <= 2000; ++y) EXPECT_EQ(rows[y - 1987], 9) << y;
}

// ---------------------------------------------------------------------------
// 1987

struct Case87 {
  const char* what;
  int sepret, nfile;
  double taxinc, ltcg, stcg;
  double tax, rate;
};

TEST(Tax87, TopOfThe28PercentBracketAndTheGainsCap) {
  const double s28 = S(0.28f);  // 0.2800000011920929
  const Case87 cases[] = {
      // Exactly the top of the 28% bracket (27000, single), no gain: the
      // capped branch gives the tax at the top, 5304, with rate 0.
      {"single at the top", 1, kSingle, 27000, 0, 0, 5304, 0},
      // 2448 + 0.28 x (26999 - 16800) = 2448 + 2855.72
      {"single below the top", 1, kSingle, 26999, 0, 0, 5303.72, 0.28},
      // 5304 + 0.35 x 1
      {"single above the top", 1, kSingle, 27001, 0, 0, 5304.35, 0.35},
      // Ordinary part 40000 below the top 45000: 8840 + 0.28s x 15000
      {"joint, gain across the top", 1, kJoint, 60000, 20000, 0, 8840 + s28 * 15000, s28},
      // Ordinary part 80000 above the top: 8840 + 0.35 x 35000 + 0.28s x 20000
      {"joint, ordinary part above the top", 1, kJoint, 100000, 20000, 0,
       8840 + 0.35 * 35000 + s28 * 20000, 0.35},
      // Short-term loss 30000 beyond the gain 20000: no gain, 8840 + 0.35 x 15000
      {"joint, short-term loss", 1, kJoint, 60000, 20000, -30000, 14090, 0.35},
      // Separate: top 45000 / 2 = 22500 per return, ordinary part 20000 below:
      // 8840 / 2 + 0.28s x (30000 - 22500) = 4420 + 2100.0000089
      {"separate, gain across the top", 2, kJoint, 30000, 10000, 0, 4420 + s28 * 7500, s28},
      // Below the top with a gain: no gain treatment; 0.11 x 3000 + 0.15 x 7000
      {"joint, gain below the top", 1, kJoint, 10000, 5000, 0, 1380, 0.15},
  };
  for (const Case87& c : cases) {
    SCOPED_TRACE(c.what);
    TaxUnit data;
    data[U::ltcg] = c.ltcg;
    data[U::stcg] = c.stcg;
    double rate = -1, tax = -1;
    tax87(c.taxinc, c.sepret, c.nfile, rate, tax, data);
    EXPECT_NEAR(tax, c.tax, 1e-9);
    EXPECT_EQ(rate, c.rate);
  }
  EXPECT_EQ(8840 + s28 * 15000, 13040.000017881393);  // the widened rate shows in the cents' tail
}

// ---------------------------------------------------------------------------
// 1988 to 1990

TEST(Tax88, SeparateReturnsAndTheIndexedSchedule) {
  vorpel::Run run;
  run.psubr.xndx = xndxa(1988);
  double rate = -1, tax = -1;
  // Separate, 20000: the joint schedule on 40000, halved:
  // (4462.5 + 0.28 x (40000 - 29750)) / 2 = (4462.5 + 2870) / 2
  tax88(run, 20000, 2, kJoint, rate, tax);
  EXPECT_EQ(tax, 3666.25);
  EXPECT_EQ(rate, 0.28);
  // Joint at the top 29750: the 15% bracket.
  tax88(run, 29750, 1, kJoint, rate, tax);
  EXPECT_EQ(tax, 4462.5);
  EXPECT_EQ(rate, 0.15);
  // No income: tax 0 and rate 0.
  tax88(run, 0, 1, kSingle, rate, tax);
  EXPECT_EQ(tax, 0);
  EXPECT_EQ(rate, 0);
  // 1990, joint 40000: tops and taxes below them times 1.091:
  // 4462.5 x 1.091 + 0.28 x (40000 - 29750 x 1.091) = 4868.5875 + 0.28 x 7542.75
  run.psubr.xndx = xndxa(1990);
  tax88(run, 40000, 1, kJoint, rate, tax);
  EXPECT_NEAR(tax, 6980.5575, 1e-9);
  EXPECT_EQ(rate, 0.28);
}

// ---------------------------------------------------------------------------
// 1991 and 1992

TEST(Tax91, GainsCapInDeflatedDollars) {
  const double s28 = S(0.28f);
  vorpel::Run run;
  TaxUnit data;
  double rate = -1, tax = -1, regtax = -1;

  // 1991 (blowup 1), single 60000 with a 50000 gain: the ordinary part 10000
  // is below the 28% bracket (20350), so 15% to 20350 and 0.28s above:
  // 3052.5 + 0.28s x 39650; schedule tax 3052.5 + 0.28 x 28950 + 0.31 x 10700.
  run.psubr.xndx = xndxa(1991);
  data[U::ltcg] = 50000;
  tax91(run, 60000, 1, kSingle, rate, tax, data, regtax);
  EXPECT_NEAR(tax, 3052.5 + s28 * 39650, 1e-9);
  EXPECT_NEAR(regtax, 14475.5, 1e-9);
  EXPECT_EQ(rate, s28);

  // Below the top of the 28% bracket (49300) the cap does not apply.
  data[U::ltcg] = 30000;
  tax91(run, 40000, 1, kSingle, rate, tax, data, regtax);
  EXPECT_NEAR(tax, 8554.5, 1e-9);  // 3052.5 + 0.28 x 19650
  EXPECT_EQ(tax, regtax);
  EXPECT_EQ(rate, 0.28);

  // 1992, joint 200000 with a 100000 gain, b = 1.204 / 1.144. In 1991
  // dollars the ordinary part is 100000 / b, in the 31% bracket:
  // t = 5100 + 13482 + 0.31 x (100000 / b - 82150); tax = b x (t + 0.28s x 100000 / b)
  //   = 18582 b + 31000 - 25466.5 b + 0.28s x 100000 = 59000.000119 - 6884.5 b.
  // Schedule tax: b x (18582 + 0.31 x (200000 / b - 82150)) = 62000 - 6884.5 b.
  run.psubr.xndx = xndxa(1992);
  data[U::ltcg] = 100000;
  tax91(run, 200000, 1, kJoint, rate, tax, data, regtax);
  const double b = 1.204 / 1.144;
  EXPECT_NEAR(tax, 31000 + s28 * 100000 - 6884.5 * b, 1e-8);
  EXPECT_NEAR(tax, 51754.42494438412, 1e-8);
  EXPECT_NEAR(regtax, 62000 - 6884.5 * b, 1e-8);
  EXPECT_EQ(rate, 0.31);

  // A short-term loss larger than the gain: no cap.
  data[U::stcg] = -150000;
  tax91(run, 200000, 1, kJoint, rate, tax, data, regtax);
  EXPECT_EQ(tax, regtax);
}

// ---------------------------------------------------------------------------
// 1993

TEST(Tax93, GainsCapOnTheStoredBracketEdges) {
  const double s28 = S(0.28f);
  TaxUnit data;
  double regrat = -1, tax = -1, regtax = -1, tax36 = 0, surtax = 0, short_ = 0;

  // Single 300000, no gain: 39.6% bracket.
  tax93(300000, 1, kSingle, regrat, tax, data, tax36, surtax, short_, regtax);
  EXPECT_EQ(tax, 99572);  // 3315 + 8792 + 19065 + 48600 + 19800
  EXPECT_EQ(regrat, 0.396);

  // Joint 200000 with a 100000 gain: ordinary part 100000 in the 31%
  // bracket: 5535 + 14630 + 0.31 x 10850 = 23528.5, plus 0.28s x 100000.
  // Schedule tax 5535 + 14630 + 15763.5 + 0.36 x 60000 = 57528.5.
  data[U::ltcg] = 100000;
  tax93(200000, 1, kJoint, regrat, tax, data, tax36, surtax, short_, regtax);
  EXPECT_NEAR(tax, 23528.5 + s28 * 100000, 1e-9);
  EXPECT_EQ(regtax, 57528.5);
  EXPECT_EQ(regrat, 0.31);

  // Separate, 60000 with a 50000 gain: the edges are the joint schedule's as
  // stored. 120000 > 89150, so the cap applies; the ordinary part is raised to
  // 36900 and walked at 73800: (5535 + 0.28 x 36900) / 2 = 7933.5; the excess
  // 60000 - 36900 = 23100 at 0.28s. (Halved edges give the same tax:
  // 5535 / 2 + 0.28 x 41550 = 14401.5.) Schedule tax (5535 + 14630 + 0.31 x 30850) / 2.
  data[U::ltcg] = 50000;
  tax93(60000, 2, kJoint, regrat, tax, data, tax36, surtax, short_, regtax);
  EXPECT_NEAR(tax, 7933.5 + s28 * 23100, 1e-9);
  EXPECT_NEAR(tax, 14401.5, 1e-4);
  EXPECT_EQ(regtax, 14864.25);
  EXPECT_EQ(regrat, s28);

  // No income: rate 0.
  tax93(0, 1, kJoint, regrat, tax, data, tax36, surtax, short_, regtax);
  EXPECT_EQ(tax, 0);
  EXPECT_EQ(regrat, 0);
}

// ---------------------------------------------------------------------------
// 1994 to 1996

TEST(Tax94, CapOnlyWhereItLowersTheTax) {
  const double s28 = S(0.28f);
  TaxUnit data;
  double rate = -1, tax = -1, regtax = -1, tax36 = 0, surtax = 0, short_ = 0;

  // 1995 joint 50000 with a 20000 gain: the ordinary part is raised to 39000;
  // 5850 + 0.28s x 11000 is not below the schedule tax 5850 + 0.28 x 11000,
  // so the tax is the schedule tax, and the rate is that of the walk at
  // 39000 (the 15% bracket).
  data[U::ltcg] = 20000;
  tax94(50000, 1, kJoint, rate, tax, data, tax36, surtax, short_, 1995, regtax);
  EXPECT_NEAR(tax, 8930, 1e-9);
  EXPECT_EQ(tax, regtax);
  EXPECT_EQ(rate, 0.15);

  // 1996 single 200000 with a 150000 gain: ordinary part 50000 in the 28%
  // bracket: 3600 + 0.28 x 26000 = 10880, plus 0.28s x 150000; schedule tax
  // 3600 + 9562 + 19576.5 + 0.36 x 78700 = 61070.5. Rate of the 28% walk.
  data[U::ltcg] = 150000;
  tax94(200000, 1, kSingle, rate, tax, data, tax36, surtax, short_, 1996, regtax);
  EXPECT_NEAR(tax, 10880 + s28 * 150000, 1e-9);
  EXPECT_NEAR(regtax, 61070.5, 1e-9);
  EXPECT_EQ(rate, 0.28);

  // 1994 single 100000 with a 90000 gain: ordinary part 10000 raised to the
  // bottom of the 28% bracket 22750: 3412.5 + 0.28s x 77250, rate 0.28s;
  // schedule tax 3412.5 + 9058 + 0.31 x 44900 = 26389.5.
  data[U::ltcg] = 90000;
  tax94(100000, 1, kSingle, rate, tax, data, tax36, surtax, short_, 1994, regtax);
  EXPECT_NEAR(tax, 3412.5 + s28 * 77250, 1e-9);
  EXPECT_NEAR(regtax, 26389.5, 1e-9);
  EXPECT_EQ(rate, s28);

  // No income: tax 0 with the first bracket's rate.
  data[U::ltcg] = 0;
  tax94(0, 1, kHead, rate, tax, data, tax36, surtax, short_, 1994, regtax);
  EXPECT_EQ(tax, 0);
  EXPECT_EQ(rate, 0.15);

  EXPECT_THROW(tax94(1000, 1, kSingle, rate, tax, data, tax36, surtax, short_, 1997, regtax),
               Fault);
}

// ---------------------------------------------------------------------------
// 1997 to 2000

struct Result97 {
  double rate = -1, tax = -1, brac15 = -1, regtax = -1, taxng = -1, taxltg = -1, bp = -1;
};

Result97 run97(int lawyr, int mstat, int sepret, int nfile, double taxinc, double ltg,
               const TaxUnit& gains = TaxUnit{}, double topadd = 0) {
  vorpel::Run run;
  run.psubr.extnd[ext::topadd] = topadd;
  TaxUnit data = gains;
  data[U::mstat] = mstat;
  Result97 r;
  tax97(run, taxinc, sepret, nfile, r.rate, r.tax, data, lawyr, r.brac15, r.regtax, r.taxng,
        r.taxltg, ltg);
  r.bp = run.comnew[F::bp];
  return r;
}

TEST(Tax97, WithoutGainTheScheduleTax) {
  // 1999 joint 100000: 6457.5 + 0.28 x 56950; bracket from 43050.
  const Result97 r = run97(1999, 2, 1, kJoint, 100000, 0);
  EXPECT_NEAR(r.regtax, 22403.5, 1e-9);
  EXPECT_EQ(r.taxng, r.regtax);
  EXPECT_EQ(r.taxltg, 0);
  EXPECT_EQ(r.tax, r.regtax);
  EXPECT_EQ(r.rate, 0.28);
  EXPECT_EQ(r.bp, 43050);
  EXPECT_EQ(r.brac15, 43050);
}

TEST(Tax97, CapitalGainsWorksheet) {
  const double s28 = S(0.28f);
  {
    // 1997 single 50000 with a 10000 gain: ordinary part 40000 (lines 28, 31,
    // 32), above the 15% top 24650, so no 10% part; the gain at 20%:
    // 0.2s x 10000 = 2000.0000298. Ordinary tax 3697.5 + 0.28 x 15350 = 7995.5;
    // schedule tax 3697.5 + 0.28 x 25350 = 10795.5.
    const Result97 r = run97(1997, 1, 1, kSingle, 50000, 10000);
    EXPECT_EQ(r.brac15, 24650);
    EXPECT_NEAR(r.regtax, 10795.5, 1e-9);
    EXPECT_NEAR(r.taxng, 7995.5, 1e-9);
    EXPECT_EQ(r.taxltg, 2000.0000298023224);
    EXPECT_NEAR(r.tax, 9995.500029802322, 1e-9);
    EXPECT_EQ(r.rate, 0.28);
    EXPECT_EQ(r.bp, 24650);
  }
  {
    // 1998 joint 30000, all long-term gain: below the 15% top 42350, all at
    // 10%: 0.1s x 30000; no ordinary tax and rate 0; schedule tax 4500.
    const Result97 r = run97(1998, 2, 1, kJoint, 30000, 30000);
    EXPECT_EQ(r.taxng, 0);
    EXPECT_EQ(r.rate, 0);
    EXPECT_EQ(r.taxltg, 3000.0000447034836);
    EXPECT_EQ(r.tax, 3000.0000447034836);
    EXPECT_EQ(r.regtax, 4500);
    EXPECT_EQ(r.bp, 0);
  }
  {
    // 1999 joint 200000, gain 80000 of which 20000 at the 25% rate and 10000
    // at the 28% rate, short-term loss 4000:
    // lines 22 = 80000; 23 = max(10000 - 4000, 0) = 6000; 24 = 6000; 25 = 20000;
    // 26 = 26000; 27 = 54000; 28 = 146000; 29 = 43050; 30 = 43050;
    // 31 = 120000; 32 = 120000 (ordinary tax 6457.5 + 17080 + 0.31 x 15950 = 28482);
    // 36 = 0; 38 = 54000; 40 = 54000 (0.2s x 54000); 42 = 20000; 43 = 200000;
    // 45 = 0; 46 = 20000 (0.25 x 20000 = 5000); 49 = 194000; 50 = 6000 (0.28s x 6000).
    // Schedule tax 6457.5 + 17080 + 16895 + 0.36 x 41450 = 55354.5.
    TaxUnit gains;
    gains[U::gain25] = 20000;
    gains[U::gain28] = 10000;
    gains[U::stcg] = -4000;
    const Result97 r = run97(1999, 2, 1, kJoint, 200000, 80000, gains);
    EXPECT_NEAR(r.taxng, 28482, 1e-9);
    EXPECT_NEAR(r.taxltg, S(0.2f) * 54000 + 5000 + s28 * 6000, 1e-9);
    EXPECT_NEAR(r.taxltg, 17480.0001680851, 1e-9);
    EXPECT_NEAR(r.regtax, 55354.5, 1e-9);
    EXPECT_NEAR(r.tax, 28482 + 17480.0001680851, 1e-9);
    EXPECT_EQ(r.rate, 0.31);
    EXPECT_EQ(r.bp, 104050);
  }
  {
    // 1999 single 50000 with 10000 of gain at the 28% rate: the worksheet
    // gives 3862.5 + 0.28 x 14250 + 0.28s x 10000, above the schedule tax
    // 3862.5 + 0.28 x 24250 = 10652.5 by the widening of 0.28s; the schedule
    // tax stands, the rate is the ordinary walk's.
    TaxUnit gains;
    gains[U::gain28] = 10000;
    const Result97 r = run97(1999, 1, 1, kSingle, 50000, 10000, gains);
    EXPECT_GT(r.taxng + r.taxltg, r.regtax);
    EXPECT_EQ(r.tax, r.regtax);
    EXPECT_NEAR(r.tax, 10652.5, 1e-9);
    EXPECT_EQ(r.rate, 0.28);
    EXPECT_EQ(r.bp, 25750);
  }
}

TEST(Tax97, FifteenPercentTopByFilingStatus) {
  // 2000: single 26250, head of household (codes 4 and 7) 35150, joint
  // 43850, halved for a separate return.
  EXPECT_EQ(run97(2000, 1, 1, kSingle, 1000, 0).brac15, 26250);
  EXPECT_EQ(run97(2000, 4, 1, kHead, 1000, 0).brac15, 35150);
  EXPECT_EQ(run97(2000, 7, 1, kHead, 1000, 0).brac15, 35150);
  EXPECT_EQ(run97(2000, 2, 1, kJoint, 1000, 0).brac15, 43850);
  EXPECT_EQ(run97(2000, 6, 2, kJoint, 1000, 0).brac15, 21925);
  // Separate 60000: the joint schedule on 120000, halved:
  // (6577.5 + 0.28 x 62100 + 0.31 x 14050) / 2 = (6577.5 + 17388 + 4355.5) / 2
  const Result97 r = run97(2000, 6, 2, kJoint, 60000, 0);
  EXPECT_NEAR(r.tax, 14160.5, 1e-9);
  EXPECT_EQ(r.bp, 105950);
}

TEST(Tax97, LaterYearsCarryThe2000Schedule) {
  // 2003 under these rules: every top of 2000 times 1.579 / 1.446; single
  // 30000 lies above the 15% top 26250 x 1.579 / 1.446 = 28664.419...:
  // 0.15 x top + 0.28 x (30000 - top) = 4673.6255...
  const double top = 26250 * (1.579 / 1.446);
  const Result97 r = run97(2003, 1, 1, kSingle, 30000, 0);
  EXPECT_NEAR(r.brac15, top, 1e-9);
  EXPECT_NEAR(r.tax, 0.15 * top + 0.28 * (30000 - top), 1e-9);
  EXPECT_NEAR(r.tax, 4673.625518672199, 1e-8);
  EXPECT_EQ(r.rate, 0.28);
  // 2000 itself is unscaled.
  EXPECT_EQ(run97(2000, 1, 1, kSingle, 1000, 0).brac15, 26250);
}

TEST(Tax97, TopRateSwitchRaisesTheTopRateOfEverySchedule) {
  // topadd 0.05: 39.6% becomes 44.6% above 288350 in 2000 (0.05 x 11650 = 582.5).
  Result97 r = run97(2000, 1, 1, kSingle, 300000, 0, TaxUnit{}, 0.05);
  EXPECT_NEAR(r.tax, 96470.4 + 582.5, 1e-9);
  EXPECT_EQ(r.rate, 0.396 + 0.05);
  r = run97(2000, 2, 1, kJoint, 300000, 0, TaxUnit{}, 0.05);
  EXPECT_NEAR(r.tax, 91467.9 + 582.5, 1e-9);
  // Head of household 300000: 5272.5 + 15582 + 17437.5 + 50868 + 0.396 x 11650 = 93773.4
  r = run97(2000, 4, 1, kHead, 300000, 0, TaxUnit{}, 0.05);
  EXPECT_NEAR(r.tax, 93773.4 + 582.5, 1e-9);
  EXPECT_EQ(r.rate, 0.396 + 0.05);
  // The rates below the top stay.
  r = run97(2000, 4, 1, kHead, 200000, 0, TaxUnit{}, 0.05);
  EXPECT_NEAR(r.tax, 57354, 1e-9);
}

TEST(Tax97, YearsOutsideItsTables) {
  vorpel::Run run;
  TaxUnit data;
  double rate, tax, brac15, regtax, taxng, taxltg;
  EXPECT_THROW(
      tax97(run, 1000, 1, kSingle, rate, tax, data, 1996, brac15, regtax, taxng, taxltg, 0),
      Fault);
  EXPECT_THROW(
      tax97(run, 1000, 1, kSingle, rate, tax, data, 2024, brac15, regtax, taxng, taxltg, 0),
      Fault);
}

}  // namespace
}  // namespace vorpel
