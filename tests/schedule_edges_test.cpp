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

TEST(ScheduleEdges, ExtraFivePercentThresholdOf2023IsCarriedProductFirst) {
  // 2023 single, taxable income 500000 of which 100000 long-term gain.
  // topbrk = 459650 x xndxa(2023) / xndxa(2022) with the product first:
  // 459650 x (2814/1024) = 1293455100/1024 exactly, so the threshold is the
  // double nearest 1293455100 / 2730 = 473793.0769... (the factor taken first
  // gives a different last bit). The ordinary part 400000 is below it and the
  // income above it: addtax = 0.05s x min(500000 - topbrk, 100000).
  // The ordinary walk ends in the 35% bracket (tops 215950 and 539900 times
  // 2814/2730: 222594.6... and 556512.3...), so rate = 0.35 + 0.05s.
  vorpel::Run run;
  run.psubr.xndx = xndxa(2023);
  TaxUnit data;
  data[U::ltcg] = 100000;
  double rate = -1, tax = -1, brac15 = -1, regtax = -1, taxng = -1, taxltg = -1;
  double sch10 = -1, sch20 = -1, sch25 = -1, addtax = -1;
  tax01(run, 2023, 500000, 1, kSingle, rate, tax, data, brac15, regtax, taxng, taxltg, 100000,
        sch10, sch20, sch25, addtax);
  const double topbrk = 459650.0 * 2814 / 2730;
  EXPECT_EQ(addtax, S(0.05f) * (500000 - topbrk));
  EXPECT_EQ(rate, 0.35 + S(0.05f));
}

}  // namespace
}  // namespace vorpel
