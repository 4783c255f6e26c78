// Plain wage earners by decade in Illinois (14): the state income tax through
// the whole program, derived by hand.
//
// The record mapping adds 0.001 of dividends. In 1985 the federal dividend
// exclusion takes them out of federal AGI and Illinois adds them back
// (dividends 0.001 less those allowed federally, 0); from 1987 federal AGI is
// the wages plus 0.001 and nothing is added back. No pensions, social security
// or property tax; one federal exemption for a single return.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Illinois) {
  check_wage_earners({
      // 1985: 0.001 + 20000 = 20000.001, less one exemption of 1000:
      // 19000.001 at 2.5% = 475.000025.
      {14, 1985, 1, 20000, 0, 0, "475.00"},
      // 1995: 30000.001 - 1000 = 29000.001 at 3% = 870.00003; no property
      // tax, so no credit.
      {14, 1995, 1, 30000, 0, 0, "870.00"},
      // 2005: 40000.001 - 2000 = 38000.001 at 3% = 1140.00003; no federal
      // earned income credit at 40000.
      {14, 2005, 1, 40000, 0, 0, "1140.00"},
      // 2015: 50000.001 - 2150 = 47850.001 at 3.75% = 1794.3750375.
      {14, 2015, 1, 50000, 0, 0, "1794.38"},
      // 2021: 60000.001 - 2375 = 57625.001 at 4.95% = 2852.4375495; no
      // federal earned income credit (without children it ends near 21430).
      {14, 2021, 1, 60000, 0, 0, "2852.44"},
      // 2019 couple with wages 20000 (one earner) and two children: four
      // federal exemptions of 2275: 20000.001 - 9100 = 10900.001 at 4.95% =
      // 539.5500495. Federal earned income credit: 40% of 20000 = 8000 capped
      // at 5828, income below the joint phase-out start 24820: 5828; Illinois
      // refunds 18% of it, 1049.04: 539.5500495 - 1049.04 = -509.4899505.
      {14, 2019, 2, 20000, 0, 2, "-509.49"},
  });
}

}  // namespace
}  // namespace vorpel
