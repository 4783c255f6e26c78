// Plain wage earners of Wisconsin (50), one law year per decade, through the
// whole program: single filers aged 40 without dependents unless a row says
// otherwise. The record mapping adds 0.001 of dividends: up to 1986 the
// federal dividend exclusion takes it out of federal AGI (AGI is the wages),
// from 1987 federal AGI is the wages plus 0.001. No capital gains, benefits,
// unemployment compensation, tuition or child care; no itemized deductions of
// Wisconsin's own (no interest, gifts or medical expenses), so no itemized
// deduction credit; no rent or property tax (no school property tax credit,
// and household income above the homestead limits); no federal earned income
// credit. The minimum tax stays far below the regular tax. The state tax fed
// back leaves the federal side unchanged: the standard-deduction run stands.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kWisconsin = 50;

TEST(StateDecades, Wisconsin) {
  check_wage_earners({
      // 1985: Wisconsin income 20000. No standard deduction of its own; the
      // low-income table for one person without dependents gives 2300 in its
      // last column; federal itemized deductions less the state tax are 0.
      // Taxable 17700 on the schedule with tops x 1.3 (3900, 7800, 11700,
      // 15600, 19500): 132.6 + 202.8 + 273 + 319.8 = 928.2, then 2100 x 8.7%
      // = 182.7: 1110.9. Exemption credit 20 x 1: 1090.9.
      {kWisconsin, 1985, 1, 20000, 0, 0, "1090.90"},
      // 1995: no gain or loss to replace. Standard deduction 5170 - S(0.12) x
      // (30000.001 - 7500) = 5170 - 2700.0000597 = 2469.9999403; taxable
      // 27530.0010597: 7500 x 4.9% + 7500 x 6.55% = 858.75, then
      // 12530.0010597 x 6.93% = 868.3290734: 1727.0790734. No exemption
      // credit without dependents or aged.
      {kWisconsin, 1995, 1, 30000, 0, 0, "1727.08"},
      // 2005: standard deduction 7200 x 1.134 - S(0.12) x (40000.001 -
      // 10500 x 1.134) = 8164.8 - 3371.1600447 = 4793.6399553; exemption
      // 700; taxable 40000.001 - 4793.6399553 - 700 = 34506.3610447: 368 +
      // 615 to 18000, then 16506.3610447 x 6.5% = 1072.9134679:
      // 2055.9134679.
      {kWisconsin, 2005, 1, 40000, 0, 0, "2055.91"},
      // 2015: standard deduction 7200 x 1.4236 - S(0.12) x (50000.001 -
      // 10500 x 1.4236) = 10249.92 - 4206.264026 = 6043.655974; taxable
      // 50000.001 - 6043.655974 - 700 = 43256.345026. Single tops x 1.017:
      // 11095.47 at 4% = 443.8188, 11095.47 x 5.84% = 647.975448, then
      // 21065.405026 x 6.27% = 1320.800895: 2412.595143.
      {kWisconsin, 2015, 1, 50000, 0, 0, "2412.60"},
      // 2021: no unemployment compensation; standard deduction 10270 x
      // 1.0905 - S(0.12) x (60000.001 - 14800 x 1.0905) = 11199.435 -
      // 5263.2720024 = 5936.1629976; taxable 60000.001 - 5936.1629976 - 700
      // = 53363.8380024: 429.048 + 564.045 to 24250, then 29113.8380024 x
      // 5.3% = 1543.0334141: 2536.1264141.
      {kWisconsin, 2021, 1, 60000, 0, 0, "2536.13"},
      // 2016 couple, wages 40000 and 20000, two children: the joint table
      // indexed like the single one, and the married couple credit. Standard
      // deduction 19010 - S(0.19778) x (60000.001 - 21360) = 19010 -
      // 7642.219328 = 11367.780672; exemptions 700 x 4; taxable 60000.001 -
      // 11367.780672 - 2800 = 45832.220328. Joint tops x 1.019 (14816.26,
      // 29642.71): 592.6504 + 14826.45 x 5.84% = 865.864680, then
      // 16189.510328 x 6.27% = 1015.082298: 2473.597378. Married couple
      // credit S(0.03) x min(20000, 16000) = 479.999989: 1993.597388. No
      // earned income credit (the federal one ends below 60000).
      {kWisconsin, 2016, 2, 40000, 20000, 2, "1993.60"},
  });
}

}  // namespace
}  // namespace vorpel
