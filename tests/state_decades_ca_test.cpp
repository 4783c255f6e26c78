// Plain wage earners of California (5), one law year per decade, through the
// whole program: single filers (code 1), no dependents, age 40, unless a row
// says otherwise.
//
// Federal amounts California reads:
// - The driver adds 0.001 to dividends. Up to 1986 California builds its own
//   income from the items (wages + 0.001); from 1987 it starts from federal
//   AGI, the wages + 0.001.
// - The standard run stands: on the itemizing run the federal itemized total
//   is only the state tax fed back, below the federal standard deduction. On
//   the standard run the federal itemized total before the choice (deducp) is
//   exactly the state and local tax fed back, so California's itemized
//   deductions (deducp - sttax, or 0 up to 1986 where the federal allowed
//   deductions are 0) are 0 in every pass and the result does not depend on
//   the feedback.
// - The federal minimum-tax exemption (slot excl) of 1995 is 33750; no
//   federal child care credit (no expenses).
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kCalifornia = 5;

TEST(StateDecades, California) {
  check_wage_earners({
      // 1985: income 20000 + 0.001 = 20000.001, no adjustments, no aged
      // exclusion (no aged person). Standard deduction 1000 x 1.65 = 1650,
      // taken and then removed again (from 1982 it is the zero-rate
      // bracket): taxable 20000.001. Brackets 1982 base x 1.0857: 1580 ->
      // 1715.406 (0%), 4680 -> 5081.076 (1%), 7080 -> 7686.756 (2%), 9380 ->
      // 10183.866 (3%), 11680 -> 12680.976 (4%), 14080 -> 15286.656 (5%),
      // 16480 -> 17892.336 (6%), 18680 -> 20280.876 (7%). Tax 3365.67 x 1% +
      // 2605.68 x 2% + 2497.11 x 3% + 2497.11 x 4% + 2605.68 x 5% + 2605.68
      // x 6% + (20000.001 - 17892.336) x 7% = 33.6567 + 52.1136 + 74.9133 +
      // 99.8844 + 130.284 + 156.3408 + 147.53655 = 694.72935. Personal
      // credit nint(25 x 1.65) = 41. Low-income credit: single tops halved,
      // the last finite one 17700 / 2 = 8850 is below the income: fraction
      // 0. No preference tax, no renter's credit (no rent). 694.72935 - 41 =
      // 653.72935.
      {kCalifornia, 1985, 1, 20000, 0, 0, "653.73"},
      // 1995: AGI 30000.001 (below the itemized threshold 100000 x 1.09936);
      // standard deduction 1000 x 2.487 = 2487; taxable 27513.001. 1991
      // base x 1.0994538: 4394 -> 4830.9999972 (1%), 10414 -> 11449.7119
      // (2%), 16435 -> 18069.5232 (4%), 22816 -> 25085.1379 (6%), 28835 ->
      // 31702.7503 (8%). Tax 48.31 + 6618.7119 x 2% + 6619.8113 x 4% +
      // 7015.6147 x 6% + 2427.8631 x 8% = 48.31 + 132.3742 + 264.7925 +
      // 420.9369 + 194.2290 = 1060.6426. Personal credit 50 x 1.32 = 66 (no
      // phase-out; the 1994-1998 limit needs AGI above the threshold).
      // Minimum tax: standard deduction added back, 27513.001 + 2487 =
      // 30000.001 below the federal exemption 33750: none. 994.6426.
      {kCalifornia, 1995, 1, 30000, 0, 0, "994.64"},
      // 2005: 40000.001 - 1000 x 3.254 = 36746.001. 1996 base x 1.2874: 4908
      // -> 6318.5592 (1%), 11632 -> 14975.0368 (2%), 18357 -> 23632.8018
      // (4%), 25484 -> 32808.1016 (6%), 32207 -> 41463.2918 (8%). Tax
      // 63.185592 + 173.129552 + 346.3106 + 550.517988 + 3937.8994 x 8% =
      // 315.031952: 1448.175684. Personal credit 50 x 1.74 = 87: 1361.175684.
      // Child care 0.43 x 0 (AGI just above 40000); minimum-tax income
      // 40000.001 below 52898; no surcharge.
      {kCalifornia, 2005, 1, 40000, 0, 0, "1361.18"},
      // 2015: 50000.001 - 4044 = 45956.001. 2012 base x 1.0529: 7455 ->
      // 7849.3695 (1%), 17676 -> 18611.0604 (2%), 27897 -> 29372.7513 (4%),
      // 38726 -> 40774.6054 (6%), 48942 -> 51531.0318 (8%). Tax 78.493695 +
      // 215.233818 + 430.467636 + 684.111246 + 5181.3956 x 8% = 414.511648:
      // 1822.818043. Personal credit 50 x 2.18 = 109: 1713.818043. Earned
      // income credit: no child, range 6580, earnings 50000 beyond it: 0.
      {kCalifornia, 2015, 1, 50000, 0, 0, "1713.82"},
      // 2021: 60000.001 - 4803 = 55197.001. 2012 base x 1.25: 9318.75 (1%),
      // 22095 (2%), 34871.25 (4%), 48407.5 (6%), 61177.5 (8%). Tax 93.1875 +
      // 255.525 + 511.05 + 812.175 + 6789.501 x 8% = 543.16008: 2215.09758.
      // Personal credit 50 x 2.58 = 129: 2086.09758. Earned income credit:
      // earnings 60000 beyond the tail's end 30000: 0.
      {kCalifornia, 2021, 1, 60000, 0, 0, "2086.10"},
      // 2021, head of household (one child under 13), wages 10000: two
      // standard-deduction units 2 x 4803 = 9606; taxable 394.001 on the
      // head-of-household table (first top 14920 x 1.25 = 18650, 1%) =
      // 3.94001; credits 400 for the dependent + 129 personal = 529 leave
      // 0. The earned income credit with one child: earnings 10000 above
      // the tail's start 8600, so (30000 - max(10000, 10000.001)) x 536 /
      // (30000 - 8600) = 19999.999 x 536 / 21400 = 500.934554; investment
      // income 0.001 below 4053; no child under 6. Tax 0 - 500.934554.
      {kCalifornia, 2021, 1, 10000, 0, 1, "-500.93"},
  });
}

}  // namespace
}  // namespace vorpel
