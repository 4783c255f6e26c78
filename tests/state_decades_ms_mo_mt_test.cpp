// Plain wage earners of Mississippi, Missouri and Montana, one law year per
// decade, through the whole program. Single filers (code 1), no dependents,
// age 40, unless a row says otherwise.
//
// Federal amounts the three states read, derived from the federal rules:
// - The driver adds 0.001 to dividends (and qualified dividends). Through 1986
//   the dividend exclusion of 100 takes it out of federal AGI, so AGI is the
//   wages; from 1987 AGI is the wages + 0.001.
// - 1985: index factor xndx = 1.04 in single precision (1.0399999618530273):
//   zero bracket 2300 x xndx = 2391.999912261963, exemption 1000 x xndx =
//   1039.9999618530273, tax-table income 20000 - 1039.9999618530273 =
//   18960.000038146973. Single schedule, tops and tax below a bracket scaled
//   by xndx: 18200 x xndx = 18927.999305725098 lies below it, 23500 x xndx
//   above, so 26% (0.26 in single precision, 0.25999999046325684) on
//   32.000732421875 = 8.320190124 plus 2737 x xndx = 2846.479895591736
//   (11% x 1100 + 12% x 1000 + 14% x 2100 + 15% x 2000 + 16% x 2300 + 18% x
//   2100 + 20% x 2100 + 23% x 3200): federal tax 2854.8000857162406, before
//   and after credits (none).
// - 1995: 30000.001 - 3900 - 2500 = 23600.001: 15% x 23350 + 28% x 250.001
//   = 3502.5 + 70.00028 = 3572.50028.
// - 2005: 40000.001 - 5000 - 3200 = 31800.001: 10% x 7300 + 15% x 22400 +
//   25% x 2100 = 730 + 3360 + 525 = 4615, and the 0.001 of dividends at 15%
//   (at most 25%): 4615.00015 (at most 4615.00025).
// - 2015: 50000.001 - 6300 - 4000 = 39700.001: 922.5 + 15% x 28225 + 25% x
//   2250.001 = 922.5 + 4233.75 + 562.50025 = 5718.75025.
// - 2021: 60000.001 - 12550 = 47450.001: 995 + 12% x 30575 + 22% x 6925 =
//   995 + 3669 + 1523.5 = 6187.5 (+ at most 0.00022 on the dividends) before
//   credits; AGI below 75000, so the recovery rebate of 1400 is paid in
//   full: federal tax after all credits 4787.5 (+ at most 0.00022). Montana
//   deducts the tax before the rebate.
// - No earned income credit at these incomes (2019 couple: AGI above 52493,
//   where the federal credit for two children ends).
// - The state tax fed back as the state and local tax deduction (or the
//   sales-tax estimate) stays far below the federal standard deduction, so
//   the federal side of the standard run is the same in all three passes;
//   the itemizing run (federal itemized deductions of only that state tax)
//   costs more federal tax than any of the three states gives back, so the
//   standard run stands. The federal itemized deductions before the
//   limitation are then that state tax alone (through 1986) or 0, and the
//   state itemized amounts "federal itemized less state income tax" are 0.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

constexpr int kMississippi = 25;
constexpr int kMissouri = 26;
constexpr int kMontana = 27;

TEST(StateDecades, Mississippi) {
  // Income is federal AGI plus the dividends not included in it; exemption
  // 6000, standard deduction 2300 (single, from 1981 and 1980); 3% on the
  // first 5000, 4% on the next 5000, 5% above 10000 (1983-2017): 350 below
  // 10000. From 2018 the first 1000 x (law - 2017) are taxed at 0%.
  check_wage_earners({
      // 1985: 20000 + dividends not in federal AGI 0.001 = 20000.001. The
      // itemized deductions (to 1990 the federal ones with the state tax)
      // are the fed-back state tax of about 435, below 2300. Taxable
      // 20000.001 - 2300 - 6000 = 11700.001: 350 + 1700.001 x 5% = 350 +
      // 85.00005 = 435.00005.
      {kMississippi, 1985, 1, 20000, 0, 0, "435.00"},
      // 1995: 30000.001 (the dividends are in federal AGI). Itemized: federal
      // itemized less state income tax, 0. 30000.001 - 8300 = 21700.001: 350
      // + 11700.001 x 5% = 350 + 585.00005 = 935.00005.
      {kMississippi, 1995, 1, 30000, 0, 0, "935.00"},
      // 2005: 40000.001 - 8300 = 31700.001: 350 + 1085.00005 = 1435.00005.
      {kMississippi, 2005, 1, 40000, 0, 0, "1435.00"},
      // 2015: 50000.001 - 8300 = 41700.001: 350 + 1585.00005 = 1935.00005.
      {kMississippi, 2015, 1, 50000, 0, 0, "1935.00"},
      // 2021: 60000.001 - 8300 = 51700.001; 0% on 4000, 3% x 1000 + 4% x
      // 5000 = 230, 41700.001 x 5% = 2085.00005: 2315.00005.
      {kMississippi, 2021, 1, 60000, 0, 0, "2315.00"},
      // 2019, a joint couple with two children, wages 40000 + 20000: income
      // 60000.001; exemption 12000 + 2 x 1500 = 15000; standard deduction
      // 4600. Joint: 60000.001 - 19600 = 40400.001; 0% on 2000, 3% x 3000 +
      // 4% x 5000 = 290, 30400.001 x 5% = 1520.00005: 1810.00005.
      // Spouses taxed alone: shares 40000 + 0.001 / 2 = 40000.0005 and
      // 20000.0005, exemptions and the deduction in proportion (the smaller
      // share's part, 1533.33, is below its income after exemptions
      // 15000.0005): taxable shares 40000.0005 x (1 - 19600 / 60000.001) =
      // 26933.33 and 13466.67, both above 10000, summing to 40400.001:
      // 2 x 290 + 5% x (40400.001 - 20000) = 580 + 1020.00005 = 1600.00005,
      // below the joint tax.
      {kMississippi, 2019, 2, 40000, 20000, 2, "1600.00"},
  });
}

TEST(StateDecades, Missouri) {
  // Income is federal AGI; the federal standard deduction; exemptions to
  // 2017 (1200 per taxpayer to 1998, 2100 from 1999); a deduction for federal
  // income tax (capped at 5000 per taxpayer 1994-2018, a share by income from
  // 2019). 1.5% to 5.5% on the first nine 1000s (315), then 6% (to 2017);
  // from 2017 the tops are scaled, from 2019 the top rate 5.4% from 8000
  // (260 below it).
  check_wage_earners({
      // 1985: 20000 - zero bracket 2391.999912261963 - federal tax
      // 2854.8000857162406 (no cap) - 1200 = 13553.200002021797: 315 +
      // 4553.200002021797 x 6% = 315 + 273.19200012 = 588.19200012.
      {kMissouri, 1985, 1, 20000, 0, 0, "588.19"},
      // 1995: 30000.001 - 3900 - 3572.50028 (below 5000) - 1200 =
      // 21327.50072: 315 + 12327.50072 x 6% = 315 + 739.650043 =
      // 1054.650043.
      {kMissouri, 1995, 1, 30000, 0, 0, "1054.65"},
      // 2005: 40000.001 - 5000 - 4615.00015 (below 5000) - 2100 =
      // 28285.00085: 315 + 19285.00085 x 6% = 315 + 1157.100051 =
      // 1472.100051.
      {kMissouri, 2005, 1, 40000, 0, 0, "1472.10"},
      // 2015: federal tax 5718.75025 capped at 5000: 50000.001 - 6300 - 5000
      // - 2100 = 36600.001: 315 + 27600.001 x 6% = 315 + 1656.00006 =
      // 1971.00006.
      {kMissouri, 2015, 1, 50000, 0, 0, "1971.00"},
      // 2021: no exemptions; federal tax before credits 6187.5 (2021 keeps
      // the child care, earned income and child credits in; there are none)
      // x 15% (income 60000.001 between 50000 and 100000) = 928.125.
      // 60000.001 - 12550 - 928.125 = 46521.876. Scale 1.088: 260 x 1.088 =
      // 282.88 below 8000 x 1.088 = 8704; 37817.876 x 5.4% = 2042.165304:
      // 2325.045304.
      {kMissouri, 2021, 1, 60000, 0, 0, "2325.05"},
      // 2019, a joint couple with two children, wages 40000 + 20000: federal
      // tax before credits 1940 + 12% x 16200 = 3884, all of it offset by the
      // child tax credit, so the federal tax deduction is 0. Standard
      // deduction 24400, no exemptions: taxable 60000.001 - 24400 =
      // 35600.001. Scale 1.053: 260 x 1.053 = 273.78 below 8424. Joint:
      // 273.78 + 27176.001 x 5.4% = 1741.284054. Shares of income 40000.0005
      // and 20000.0005 of 60000.001: taxable 23733.33 and 11866.67, both
      // above 8424: 2 x 273.78 + 5.4% x (35600.001 - 2 x 8424) = 547.56 +
      // 1012.608054 = 1560.168054, below the joint tax.
      {kMissouri, 2019, 2, 40000, 20000, 2, "1560.17"},
  });
}

TEST(StateDecades, Montana) {
  // Income is federal AGI (none of the exclusions applies); the standard
  // deduction 20% of income within a ceiling (and from 1996 a floor) per
  // person, or the itemized deductions: federal itemized less state income
  // tax (0) plus the federal income tax after all credits (capped at 5000
  // per taxpayer from 2005); an exemption per person.
  check_wage_earners({
      // 1985: standard min(1950, 20% x 20000) = 1950; itemized federal tax
      // 2854.8000857162406, larger. Exemption 1040. Taxable 20000 -
      // 2854.8000857162406 - 1040 = 16105.199914283760. Schedule scaled by
      // 1.3: 2% to 7% on tops 1300 2600 5200 7800 10400 13000 = 1.3 x 490 =
      // 637; 8% on 3105.19991428376 = 248.415993: 885.415993. No surtax in
      // 1985.
      {kMontana, 1985, 1, 20000, 0, 0, "885.42"},
      // 1995: standard min(2840, 6000.0001) = 2840; itemized federal tax
      // 3572.50028 (no cap before 2005), larger. Exemption 1480. Taxable
      // 30000.001 - 3572.50028 - 1480 = 24947.50072. 1995 tops 1800 3700
      // 7400 11100 14800 18400: 36 + 57 + 148 + 185 + 222 + 252 = 900; 8% on
      // 6547.50072 = 523.800058: 1423.800058.
      {kMontana, 1995, 1, 30000, 0, 0, "1423.80"},
      // 2005: standard min(3710, 8000.0001) = 3710; itemized federal tax
      // 4615.00015 (below 5000), larger. Exemption 1900. Taxable 40000.001
      // - 4615.00015 - 1900 = 33485.00085. 2005 tops 2300 4100 6200 8400
      // 10800 13900: 23 + 36 + 63 + 88 + 120 + 186 = 516; 6.9% on
      // 19585.00085 = 1351.3650587: 1867.3650587 (just above the half cent:
      // 1867.36505 even with the dividends taxed at 25%; the capital gain
      // credit, 1% of any gain, is nil).
      {kMontana, 2005, 1, 40000, 0, 0, "1867.37"},
      // 2015: standard min(4370, 10000.0002) = 4370; itemized federal tax
      // 5718.75025 capped at 5000, larger. Exemption 2330. Taxable 50000.001
      // - 5000 - 2330 = 42670.001. 2015 tops 2800 5000 7600 10300 13300
      // 17100: 28 + 44 + 78 + 108 + 150 + 228 = 636; 6.9% on 25570.001 =
      // 1764.330069: 2400.330069.
      {kMontana, 2015, 1, 50000, 0, 0, "2400.33"},
      // 2021: itemized federal tax before the recovery rebate, 6187.5 capped
      // at 5000, is more than the standard min(4830, 12000.0002) = 4830.
      // Exemption 2580. Taxable 60000.001 - 5000 - 2580 = 52420.001. 2021
      // tops 3100 5500 8400 11400 14600 18800: 31 + 48 + 87 + 120 + 160 +
      // 252 = 698; 6.9% on 33620.001 = 2319.780069: 3017.780069. Earned
      // income credit 3% of a federal credit of 0.
      {kMontana, 2021, 1, 60000, 0, 0, "3017.78"},
      // 2019, a joint couple with two children, wages 40000 + 20000: federal
      // tax 3884 all taken by the child tax credit, so itemized 0. Standard min(2 x 4710, 20% x 60000.001) = 9420;
      // exemptions 4 x 2510 = 10040. Joint: 60000.001 - 9420 - 10040 =
      // 40540.001; 2019 tops 3100 5400 8200 11100 14300 18400: 31 + 46 + 84
      // + 116 + 160 + 246 = 683 below 18400; 6.9% on 22140.001 = 1527.660069:
      // 2210.660069. Spouses: shares 40000.0005 and 20000.0005; standard
      // min(4710, 20% x share): 4710 and 0.20000000298023224 x 20000.0005 =
      // 4000.0001596; exemption 2510 for the smaller share, 7530 for the
      // larger. Taxable 40000.0005 - 4710 - 7530 = 27760.0005: 683 + 6.9% x
      // 9360.0005 = 1328.8400345; 20000.0005 - 4000.0001596 - 2510 =
      // 13490.0003404: 277 + 5% x 2390.0003404 = 396.500017. Sum
      // 1725.3400515, below the joint tax.
      {kMontana, 2019, 2, 40000, 20000, 2, "1725.34"},
  });
}

}  // namespace
}  // namespace vorpel
