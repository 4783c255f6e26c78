// Plain wage earners of Massachusetts (22), one law year per decade, through
// the whole program: single filers aged 40 without dependents unless a row
// says otherwise. The record mapping adds 0.001 of dividends (the qualified
// dividends are a copy of them). Part B income is the wages; the social
// security deduction is the employee payroll tax at the year's rate,
// capped at 2000 from 1983. No interest, gains, rent, child care or federal
// earned income credit; income far above the no-tax and limited income
// credit limits.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kMassachusetts = 22;

TEST(StateDecades, Massachusetts) {
  check_wage_earners({
      // 1985: exemption 2200; payroll tax deduction 0.0705 x 20000 = 1410;
      // Part B 20000 - 1410 - 2200 = 16390 at 5% = 819.5. Part A the
      // dividends 0.001 at S(0.1) = 0.0001. With the surtax 1.075:
      // 880.9626075. Massachusetts income 16390 is above 14000: no limited
      // income credit.
      {kMassachusetts, 1985, 1, 20000, 0, 0, "880.96"},
      // 1995: payroll tax deduction 0.0765 x 30000 = 2295 capped at 2000;
      // Part B 30000 - 2000 - 2200 = 25800 at 5.95% = 1535.1; Part A 0.001 x
      // S(0.12) = 0.00012: 1535.10012.
      {kMassachusetts, 1995, 1, 30000, 0, 0, "1535.10"},
      // 2005: exemption 3575; Part B 40000 - 2000 - 3575 = 34425 plus the
      // dividends 0.001 taxed at the Part B rate: 34425.001 x 5.3% =
      // 1824.525053; earned income credit 0.15 x 0.
      {kMassachusetts, 2005, 1, 40000, 0, 0, "1824.53"},
      // 2015: exemption 4400; 50000 - 2000 - 4400 + 0.001 = 43600.001 x
      // 5.15% = 2245.400052.
      {kMassachusetts, 2015, 1, 50000, 0, 0, "2245.40"},
      // 2021: 60000 - 2000 - 4400 + 0.001 = 53600.001 x 5% = 2680.00005; no
      // dependent or child care credit without dependents.
      {kMassachusetts, 2021, 1, 60000, 0, 0, "2680.00"},
      // 2021 couple, wages 40000 and 20000, two children under 13: the
      // dependent credit. Exemptions min(4400 x 2, 8800) + 1000 x 2 = 10800.
      // Payroll tax deduction per spouse, half of both shares, at most 2000:
      // the first earner's 3060 gives 2000; the second's 20000 x (2 x
      // (S(0.0765) - S(0.0145)) + 2 x S(0.0145)) = 3059.999943 gives
      // 1529.999971; together 3529.999971;
      // Part B 60000 - 3529.999971 - 10800 = 45670.000029, plus the
      // dividends: 45670.001029 x 5% = 2283.500051. No child care expenses:
      // the dependent credit 180 x 2 = 360 is the larger: 1923.500051.
      // Federal earned income credit 0 at 60000.
      {kMassachusetts, 2021, 2, 40000, 20000, 2, "1923.50"},
  });
}

}  // namespace
}  // namespace vorpel
