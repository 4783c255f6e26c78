// Plain wage earners of Nebraska, New Jersey and Ohio, one law year per
// decade, through the whole program. Single filers aged 40 without
// dependents unless said; the record mapping adds 0.001 of dividends, so
// federal adjusted gross income is the wages plus 0.001 (1985: the 100
// dividend exclusion takes the 0.001, AGI is the wages). None of these units
// has a federal earned income credit: without children it ends at 9254
// (1995), 11765 (2005), 14825 (2015) and 21427 (2021). For every row the
// standard-deduction run stands (the itemized run deducts only the state or
// sales tax federally).
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::WageEarner;

TEST(StateDecades, Nebraska) {
  testing::check_wage_earners({
      // 1985: 20 percent of the federal tax before credits. Federal: index
      // factor 1.04s = 1.0399999618530273; exemption 1000 x 1.04s =
      // 1039.9999618530273; tax-table income 20000 - 1039.9999618530273 =
      // 18960.000038146973, in the 26 percent bracket (18200 x 1.04s =
      // 18927.999305725098 to 23500 x 1.04s): (18960.000038146973 -
      // 18927.999305725098) x 0.26s + 2737 x 1.04s = 8.3201902 + 2846.4798956
      // = 2854.8000857. Nebraska: 0.2 x 2854.8000857 = 570.9600171; no
      // personal credit (0 from 1984 to 1992), below the federal tax.
      {28, 1985, 1, 20000, 0, 0, "570.96"},
      // 1995: federal standard deduction 3900 (no phase-out below 100000 x
      // 1.147 = 114700); taxable 30000.001 - 3900 = 26100.001: 2400 x 2.62% +
      // 14600 x 3.65% + 9100.001 x 5.24% = 62.88 + 532.9 + 476.8400524 =
      // 1072.6200524. No additional tax (AGI below 114700); personal credit
      // 1 x 69: 1003.6200524, below the federal tax 3572.50.
      {28, 1995, 1, 30000, 0, 0, "1003.62"},
      // 2005: the federal 5000 is replaced by Nebraska's single 4980 (no
      // phase-out below 100000 x 1.4595); taxable 35020.001: 61.44 + 521.22 +
      // 9500 x 5.12% + 8520.001 x 6.84% = 61.44 + 521.22 + 486.4 + 582.7680684
      // = 1651.8280684; personal credit 103 (AGI below 73000): 1548.8280684.
      {28, 2005, 1, 40000, 0, 0, "1548.83"},
      // 2015: standard deduction 6300 (threshold 250000 x 1.033 x 1.0s);
      // taxable 43700.001 on the 2014 bounds x 1.016 (3048, 18288, 29464):
      // 3048 x 2.46% + 15240 x 3.51% + 11176 x 5.01% + 14236.001 x 6.84% =
      // 74.9808 + 534.924 + 559.9176 + 973.7424684 = 2143.5648684; personal
      // credit 130: 2013.5648684.
      {28, 2015, 1, 50000, 0, 0, "2013.56"},
      // 2021: Nebraska's own standard deduction 7100; taxable 52900.001 on
      // the bounds x 1.113 (3339, 20034, 32277): 82.1394 + 16695 x 3.51% +
      // 12243 x 5.01% + 20623.001 x 6.84% = 82.1394 + 585.9945 + 613.3743 +
      // 1410.6132684 = 2692.1214684; no additional tax after 2017; personal
      // credit 142: 2550.1214684.
      {28, 2021, 1, 60000, 0, 0, "2550.12"},
      // 2019 joint, wages 40000 and 20000, two children: standard deduction
      // 13800; taxable 46200.001 on the joint bounds x 1.0767 (6460.2,
      // 38761.2): 158.92092 + 32301 x 3.51% + 7438.801 x 5.01% = 158.92092 +
      // 1133.7651 + 372.6839301 = 1665.3699501; personal credit per federal
      // exemption, 4 x 137 = 548: 1117.3699501 (federal tax before credits
      // 1940 + 16200.001 x 12% = 3884.00 is no limit).
      {28, 2019, 2, 40000, 20000, 2, "1117.37"},
  });
}

TEST(StateDecades, NewJersey) {
  testing::check_wage_earners({
      // Gross income is the wages plus the 0.001 of dividends in every year.
      // 1985: exemption 1000; taxable 19000.001 (no property tax or rent, so
      // no deduction), all at 2%: 380.00002.
      {31, 1985, 1, 20000, 0, 0, "380.00"},
      // 1995: taxable 29000.001: 20000 x 1.7% + 9000.001 x 2.125% = 340 +
      // 191.2500213 = 531.2500213; no homestead rebate without property tax
      // or rent.
      {31, 1995, 1, 30000, 0, 0, "531.25"},
      // 2005: taxable 39000.001: 280 + 262.5 + 4000.001 x 3.5% = 682.500035.
      {31, 2005, 1, 40000, 0, 0, "682.50"},
      // 2015: taxable 49000.001: 280 + 262.5 + 175 + 9000.001 x 5.525% =
      // 717.5 + 497.2500553 = 1214.7500553.
      {31, 2015, 1, 50000, 0, 0, "1214.75"},
      // 2021: taxable 59000.001: 717.5 + 19000.001 x 5.525% = 717.5 +
      // 1049.7500553 = 1767.2500553.
      {31, 2021, 1, 60000, 0, 0, "1767.25"},
      // 2019 head of household with one child, wages 15000: gross income
      // 15000.001 is below the floor 2 x 10000, no tax; the federal earned
      // income credit (one child: min(15000 x 0.34, 3526), no phase-out
      // below 19030) = 3526 gives 0.39 x 3526 = 1375.14, refunded.
      {31, 2019, 1, 15000, 0, 1, "-1375.14"},
  });
}

TEST(StateDecades, Ohio) {
  testing::check_wage_earners({
      // 1985: Ohio AGI 20000; exemption 650; taxable 19350. The lower of two:
      // on 19350 - 350 = 19000: 45.15 + 90.25 + 180.5 + 4000 x 4.513% =
      // 496.42; or 45.15 + 90.25 + 180.5 + 4350 x 4.513% - 20 = 512.2155 -
      // 20 = 492.2155. No joint filing credit (all the income is the wages of
      // one earner); exemption credit 20: 472.2155.
      {36, 1985, 1, 20000, 0, 0, "472.22"},
      // 1995: exemption 650; taxable 29350.001: 37.15 + 74.3 + 148.6 +
      // 185.75 + 9350.001 x 4.457% = 445.8 + 416.7295446 = 862.5295446;
      // exemption credit 20: 842.5295446.
      {36, 1995, 1, 30000, 0, 0, "842.53"},
      // 2005: exemption 1350; taxable 38650.001 (above the 10000 of the
      // low-income rule): 35.6 + 71.2 + 142.35 + 177.95 + 18650.001 x 4.27%
      // = 427.1 + 796.3550427 = 1223.4550427; exemption credit 20:
      // 1203.4550427.
      {36, 2005, 1, 40000, 0, 0, "1203.46"},
      // 2015: no business income; exemption 1950 (AGI above 40000 up to
      // 80000); taxable 48050.001: 25.74 + 51.48 + 103.95 + 129.99 + 617.552
      // + 6350.001 x 3.465% = 928.712 + 220.0275347 = 1148.7395347; no
      // exemption credit from 30000 of taxable income.
      {36, 2015, 1, 50000, 0, 0, "1148.74"},
      // 2021: exemption 2150; taxable 57850.001 (above the zero-tax 25000):
      // 25000 x 1.385% + 19250 x 2.765% + 13600.001 x 3.226% = 346.25 +
      // 532.2625 + 438.7360323 = 1317.2485323.
      {36, 2021, 1, 60000, 0, 0, "1317.25"},
      // 1985 joint, wages 20000 and 10000, two children. The federal
      // two-earner deduction 0.1s x 10000 = 1000.0000149 lowers AGI to
      // 28999.9999851; exemptions 4 x 650; taxable 26399.9999851. First:
      // 541.55 + 4999.9999851 x 5.415% = 812.2999992; second: 541.55 +
      // 6399.9999851 x 5.415% - 80 = 808.1099992, the lower. Joint filing
      // credit: qualifying income 28999.9999851 (wages less the federal
      // adjustments), shares 19499.99999 and 9499.99999; rate 0.15s (25000
      // to 50000): 0.15s x 808.1099992 = 121.2165047. Less the exemption
      // credit 80: 606.8934945.
      {36, 1985, 2, 20000, 10000, 2, "606.89"},
  });
}

}  // namespace
}  // namespace vorpel
