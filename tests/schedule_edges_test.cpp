#include <gtest/gtest.h>

#include "core/arith.h"
#include "core/run.h"
#include "federal/schedules_1987_2000.h"
#include "federal/schedules_2001.h"
#include "tables/price_index.h"

// Readings of the schedule rules that a plausible tidy-up would change.

namespace vorpel {
namespace {

constexpr int kSingle = 1, kJoint = 2;

TEST(ScheduleEdges, Separate1993CapUsesTheStoredEdgesOfTheJointSchedule) {
  // 1993 separate, taxable income 60000 with a 35000 long-term gain. The
  // ordinary part 25000 lies between the halved bottom of the 28% bracket
  // (18450) and the stored one (36900); the rule compares and raises it
  // against the stored edge:
  //   taxin3 = max(60000 - 35000, 36900) = 36900; walk at 2 x 36900 = 73800:
  //   (0.15 x 36900 + 0.28 x (73800 - 36900)) / 2 = (5535 + 10332) / 2 = 7933.5;
  //   excess 60000 - 36900 = 23100 at 0.28s; 25000 < 36900, so the rate is 0.28s.
  // (With halved edges it would be 4601.5 + 0.28s x 35000 at the rate 0.28.)
  // Schedule tax: (5535 + 0.28 x 52250 + 0.31 x 30850) / 2 = 29728.5 / 2.
  TaxUnit data;
  data[U::ltcg] = 35000;
  double regrat = -1, tax = -1, regtax = -1, tax36 = 0, surtax = 0, short_ = 0;
  tax93(60000, 2, kJoint, regrat, tax, data, tax36, surtax, short_, regtax);
  EXPECT_NEAR(tax, 7933.5 + S(0.28f) * 23100, 1e-9);
  EXPECT_EQ(regrat, S(0.28f));
  EXPECT_EQ(regtax, 14864.25);
}

TEST(ScheduleEdges, ExtraFivePercentThresholdOf2023) {
  // 2023, taxable income 600000 of which 100000 long-term gain; the 20
  // percent gain bracket starts at 492300 single, 276900 separate (not half
  // of the joint 553850). Single: the ordinary 500000 is above the start,
  // so all the gain bears the extra 5 percent: addtax = 0.05s x 100000. The
  // ordinary walk ends in the 35% bracket (231250 to 578125), so
  // rate = 0.35 + 0.05s.
  vorpel::Run run;
  run.psubr.xndx = xndxa(2023);
  TaxUnit data;
  data[U::ltcg] = 100000;
  double rate = -1, tax = -1, brac15 = -1, regtax = -1, taxng = -1, taxltg = -1;
  double sch10 = -1, sch20 = -1, sch25 = -1, addtax = -1;
  tax01(run, 2023, 600000, 1, kSingle, rate, tax, data, brac15, regtax, taxng, taxltg, 100000,
        sch10, sch20, sch25, addtax);
  EXPECT_EQ(addtax, S(0.05f) * 100000);
  EXPECT_EQ(rate, 0.35 + S(0.05f));
  // Separate, taxable income 300000 of which 100000 gain: the ordinary
  // 200000 is below 276900, the income above it: 0.05s x (300000 - 276900).
  tax01(run, 2023, 300000, 2, kJoint, rate, tax, data, brac15, regtax, taxng, taxltg, 100000,
        sch10, sch20, sch25, addtax);
  EXPECT_EQ(addtax, S(0.05f) * (300000 - 276900));
}

}  // namespace
}  // namespace vorpel
