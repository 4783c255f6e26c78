// Plain wage earners of New Mexico and North Dakota, one law year per decade,
// through the whole program. Single filers (code 1), no dependents, age 40,
// unless a row says otherwise.
//
// Federal amounts the two states read, derived from the federal rules:
// - The driver adds 0.001 to dividends (and qualified dividends). Through 1986
//   the dividend exclusion of 100 takes it out of federal AGI, so AGI is the
//   wages; from 1987 AGI is the wages + 0.001.
// - 1985: index factor xndx = 1.04 in single precision (1.0399999618530273):
//   zero bracket 2300 x xndx = 2391.999912261963, exemption 1000 x xndx =
//   1039.9999618530273. The standard pass never itemizes, so the federal
//   itemized total (slot 24) is 0.
// - 1987 on: standard deduction and exemption of the year (1995 3900 and
//   2500; 2005 5000 and 3200; 2015 6300 and 4000; 2019 joint 24400 and 0;
//   2021 12550 and 0). No earned income credit at these incomes.
// - The state tax fed back as the state and local tax deduction (with the
//   sales-tax estimate from 2004) stays far below the standard deduction, so
//   the federal side is the same in all three passes and the standard run
//   stands.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kNewMexico = 32;
constexpr int kNorthDakota = 35;

TEST(StateDecades, NewMexico) {
  check_wage_earners({
      // 1985: AGI 20000, less the zero bracket 2391.999912261963 and the
      // federal exemption amount 1039.9999618530273: taxable
      // 16568.000125885. The 1977 single rates x 0.867, to tenths (single
      // precision): 0.7 0.7 0.8 1 1.1 1.3 1.6 2 on the first eight 1000s =
      // 92; 2.5 3 3.6 4.2 on four 2000s to 16000 = 266; 568.000125885 x 4.9%
      // = 27.832006: 385.832006. Rebates: one person; low-income rebate 0
      // (income 20000.001 above the last threshold); food and medical
      // max(0.04 x 0, 1 x 7.5) + 1 x 45 = 52.5. 385.832006 - 52.5 =
      // 333.332006.
      {kNewMexico, 1985, 1, 20000, 0, 0, "333.33"},
      // 1995: 30000.001 - 3900 - 2500 = 23600.001 on the 1995 single
      // schedule: 5000 x 1.7% + 1000 x 2.5% + 4000 x 3.2% + 1000 x 3.3% +
      // 4000 x 4.7% + 1000 x 4.8% = 85 + 25 + 128 + 33 + 188 + 48 = 507;
      // 7600.001 x 6% = 456.00006: 963.00006. No rebate (income above
      // 14001), no food rebate after 1990, no child care credit.
      {kNewMexico, 1995, 1, 30000, 0, 0, "963.00"},
      // 2005: 40000.001 - 5000 - 3200 = 31800.001 (no low-income exemption
      // before 2006, no medical expenses): 5500 x 1.7% + 5500 x 3.2% + 5000
      // x 4.7% = 93.5 + 176 + 235 = 504.5; 15800.001 x 5.7% = 900.600057:
      // 1405.100057.
      {kNewMexico, 2005, 1, 40000, 0, 0, "1405.10"},
      // 2015: 50000.001 - 6300 - 4000 = 39700.001 (AGI above the low-income
      // limit 36667): 504.5 + 23700.001 x 4.9% = 504.5 + 1161.30005 =
      // 1665.80005. No rebate, no earned income credit.
      {kNewMexico, 2015, 1, 50000, 0, 0, "1665.80"},
      // 2021: 60000.001 - 12550 - 0 = 47450.001: 504.5 + 31450.001 x 4.9% =
      // 504.5 + 1541.05005 = 2045.55005 (below the 5.9% bracket from
      // 210000).
      {kNewMexico, 2021, 1, 60000, 0, 0, "2045.55"},
      // 2019, a joint couple with two children, wages 54000: AGI 54000.001
      // below the low-income limit 55000: 4 exemptions x (2500 - 24000.001 x
      // 0.1 in single precision (0.10000000149011612)) = 4 x 99.999864 =
      // 399.999457; dependent deduction 4000 x (2 - 1) = 4000. Taxable
      // 54000.001 - 24400 - 399.999457 - 4000 = 25200.001543 on the joint
      // schedule: 8000 x 1.7% + 8000 x 3.2% + 8000 x 4.7% = 136 + 256 + 376 =
      // 768; 1200.001543 x 4.9% = 58.800076: 826.800076. Four persons, but
      // income above the last rebate threshold; no earned income credit
      // (AGI above 52493, where the federal credit for two children ends).
      {kNewMexico, 2019, 2, 54000, 0, 2, "826.80"},
  });
}

TEST(StateDecades, NorthDakota) {
  check_wage_earners({
      // 1985: federal tax-table income 20000 - 1039.9999618530273 =
      // 18960.000038147; single schedule with tops x xndx: 18200 x xndx =
      // 18927.999305725 below it, so 26% (0.26 single precision): (
      // 32.000732422 x 0.25999999046 + 2737 x xndx = 8.320190 + 2846.479896)
      // = 2854.800086, the federal tax before credits (no credits, no
      // minimum tax). North Dakota: income 20000 less the zero bracket
      // 2391.999912 and the federal tax 2854.800086, less one exemption of
      // 1040 = 13713.200002: 3000 x 2% + 2000 x 3% + 3000 x 4% + 5713.200002
      // x 5% = 60 + 60 + 120 + 285.66 = 525.66. At most 10.5% of the federal
      // tax: 0.105 x 2854.800086 = 299.754009.
      {kNorthDakota, 1985, 1, 20000, 0, 0, "299.75"},
      // 1995: federal taxable income 30000.001 - 3900 - 2500 = 23600.001;
      // federal tax 23350 x 15% + 250.001 x 28% = 3502.5 + 70.00028 =
      // 3572.50028. Pass 1 (state tax deduction 0): 23600.001 - 3572.50028 =
      // 20027.50072: 80.1 + 80 + 159.9 + 466.9 + 5027.50072 x 8% = 1189.10006,
      // above 14% of the federal tax, 500.150039, which it becomes. Passes 2
      // and 3 add that 500.150039 back: 20527.65076 gives 1229.11206, again
      // limited to 500.150039.
      {kNorthDakota, 1995, 1, 30000, 0, 0, "500.15"},
      // 2005: federal taxable income 40000.001 - 5000 - 3200 = 31800.001, no
      // gains to exclude; single schedule with tops x 1.098: 27050 x 1.098 =
      // 29700.9 at 2.1% = 623.7189; 2099.101 x 3.92% = 82.284759: 706.003659.
      {kNorthDakota, 2005, 1, 40000, 0, 0, "706.00"},
      // 2015: 50000.001 - 6300 - 4000 = 39700.001 (dividends are not gain:
      // nothing excluded). 37450 x 1.1% = 411.95; 2250.001 x 2.04% =
      // 45.90002: 457.85002.
      {kNorthDakota, 2015, 1, 50000, 0, 0, "457.85"},
      // 2021: 60000.001 - 12550 = 47450.001: 40525 x 1.1% = 445.775;
      // 6925.001 x 2.04% = 141.27002: 587.04502; less the credit of 350 per
      // taxpayer: 237.04502.
      {kNorthDakota, 2021, 1, 60000, 0, 0, "237.05"},
      // 2019, a joint couple with two children, wages 54000: 54000.001 -
      // 24400 = 29600.001, below the married first top 65900 at 1.1%:
      // 325.600011. No marriage penalty credit (taxable income below 66006).
      {kNorthDakota, 2019, 2, 54000, 0, 2, "325.60"},
  });
}

}  // namespace
}  // namespace vorpel
