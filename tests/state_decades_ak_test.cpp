// Plain wage earners by decade in Alaska (2): the state income tax through
// the whole program, derived by hand. Alaska's income tax ends with law year
// 1978 (the repeal of 1980 refunded the tax of 1979), so every decade row is
// 0; a 1978 row shows the tax itself.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Alaska) {
  check_wage_earners({
      // 1985, 1995, 2005, 2015, 2021: no individual income tax from 1980.
      {2, 1985, 1, 20000, 0, 0, ".00"},
      {2, 1995, 1, 30000, 0, 0, ".00"},
      {2, 2005, 1, 40000, 0, 0, ".00"},
      {2, 2015, 1, 50000, 0, 0, ".00"},
      {2, 2021, 1, 60000, 0, 0, ".00"},
      // 1979: the tax was refunded.
      {2, 1979, 1, 20000, 0, 0, ".00"},
      // 1978, single, wages 20000: federal AGI 20000 (the 0.001 of dividends
      // the record mapping adds is within the federal exclusion). Standard
      // deduction 2200: taxable 17800 on the single schedule: 60 + 70 + 80 +
      // 100 + 110 + 120 + 140 + 150 (to 16000) + 1800 x 8% = 974; no
      // preference items; less the 1978 credit per return 100: 874.
      {2, 1978, 1, 20000, 0, 0, "874.00"},
  });
}

}  // namespace
}  // namespace vorpel
