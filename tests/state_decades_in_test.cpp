// Plain wage earners of Indiana (15), one law year per decade, through the
// whole program: single filers (code 1), no dependents, age 40.
//
// Federal amounts Indiana reads: AGI is the wages up to 1986 (the 0.001 of
// dividends the driver adds lies within the dividend exclusion) and the
// wages + 0.001 from 1987; one federal exemption; no taxable benefits or
// unemployment compensation, no federal earned income credit at these
// incomes. No rent or property tax, so no renter's or homeowner's deduction.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kIndiana = 15;

TEST(StateDecades, Indiana) {
  check_wage_earners({
      // 1985: AGI 20000, exemption 1000 x 1 federal exemption: 19000 x 3% =
      // 570. No aged person, so no credit for the elderly.
      {kIndiana, 1985, 1, 20000, 0, 0, "570.00"},
      // 1995: (30000.001 - 1000) x 3.4% = 986.000034.
      {kIndiana, 1995, 1, 30000, 0, 0, "986.00"},
      // 2005: (40000.001 - 1000) x 3.4% = 1326.000034; earned income credit
      // 6% of a federal credit of 0.
      {kIndiana, 2005, 1, 40000, 0, 0, "1326.00"},
      // 2015: (50000.001 - 1000) x 3.3% = 1617.000033.
      {kIndiana, 2015, 1, 50000, 0, 0, "1617.00"},
      // 2021: (60000.001 - 1000) x 3.23% = 1905.7000323.
      {kIndiana, 2021, 1, 60000, 0, 0, "1905.70"},
      // 2012, wages 50000: (50000.001 - 1000) x 3.4% = 1666.000034, positive
      // after the credits, so the refund of 111 per taxpayer applies:
      // 1555.000034.
      {kIndiana, 2012, 1, 50000, 0, 0, "1555.00"},
  });
}

}  // namespace
}  // namespace vorpel
