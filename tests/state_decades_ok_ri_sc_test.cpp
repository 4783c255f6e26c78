// Plain wage earners of Oklahoma, Rhode Island and South Carolina, one law
// year per decade, through the whole program. Single filers aged 40 without
// dependents unless said; the record mapping adds 0.001 of dividends, so
// federal adjusted gross income is the wages plus 0.001 (1985: the 100
// dividend exclusion takes the 0.001, AGI is the wages; Oklahoma adds the
// excluded 0.001 back). None of these units has a federal earned income
// credit or a credit for the aged, and household income (the wages plus
// 0.001) is above every sales tax relief limit. For every row the
// standard-deduction run stands: the itemized run deducts only the state or
// sales tax federally, and its higher federal tax outweighs any state
// saving.
//
// Federal amounts used below:
// - 1985: index factor 1.04s = 1.0399999618530273; exemption 1000 x 1.04s =
//   1039.9999618530273; zero bracket 2300 x 1.04s = 2391.999912261963.
//   Tax-table income 20000 - 1039.9999618530273 = 18960.000038146973, in the
//   26 percent bracket (18200 x 1.04s = 18927.999305725098 to 23500 x
//   1.04s): (18960.000038146973 - 18927.999305725098) x 0.26s + 2737 x 1.04s
//   = 8.3201902 + 2846.4798956 = 2854.8000857, no credits, so the tax before
//   and after credits. Taxable income 18960.000038146973 -
//   2391.999912261963 = 16568.000125885.
// - 1995: standard deduction 3900, exemption 2500: taxable 23600.001; tax
//   23350 x 15% + 250.001 x 28% = 3502.5 + 70.00028 = 3572.50028.
// - 2005: standard deduction 5000, exemption 3200: taxable 31800.001; tax
//   730 + 3360 + 2100.001 x 25% = 4615.00025 (less a few hundredths of a
//   cent on the 0.00067 of qualified dividends).
// - 2015: standard deduction 6300, exemption 4000: taxable 39700.001.
// - 2021: standard deduction 12550, no exemption: taxable 47450.001.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

TEST(StateDecades, Oklahoma) {
  testing::check_wage_earners({
      // 1985: income 20000 + 0.001 excluded federally = 20000.001;
      // exemption 1000; standard deduction twn(0.15s x 20000.001, 1000,
      // 2000) = 2000. Without the federal tax: 17000.001 on tabs77: 195 +
      // 9500.001 x 6% = 765.00006. With it (share min(1, 20000.001 / 20000)
      // = 1): 17000.001 - 2854.8000857 = 14145.2009143 on tabs79: 600 (to
      // 13250) + 895.2009143 x 9% = 680.5680823, the lower.
      {37, 1985, 1, 20000, 0, 0, "680.57"},
      // 1995: income 30000.001; exemption 1000, standard deduction 2000:
      // 27000.001 on tss90: 344.5 + 17000.001 x 7% = 1534.50007. With the
      // federal tax: 23427.50072 on tabs90: 867.5 + 7427.50072 x 10% =
      // 1610.250072, higher. The sales tax relief needs income below 12000.
      {37, 1995, 1, 30000, 0, 0, "1534.50"},
      // 2005: 37000.001 on tss56: 344.5 + 27000.001 x 6.65% = 2140.0000665;
      // with the federal tax 32385.00075 on tabs90: 867.5 + 16385.00075 x
      // 10% = 2506.000075, higher.
      {37, 2005, 1, 40000, 0, 0, "2140.00"},
      // 2015: standard deduction 6300 (the federal itemized 0 is smaller);
      // taxable 50000.001 - 6300 - 1000 = 42700.001 on tss12: 171.5 (to
      // 7200) + 1500 x 5% + 34000.001 x 5.25% = 2031.5000525.
      {37, 2015, 1, 50000, 0, 0, "2031.50"},
      // 2021: standard deduction 6350; taxable 52650.001 on tss16: 171.5 +
      // 45450.001 x 5% = 2444.00005.
      {37, 2021, 1, 60000, 0, 0, "2444.00"},
      // 2019 joint, wages 40000 and 20000, two children: exemptions 4 x 1000,
      // standard deduction 2 x 6350; taxable 60000.001 - 12700 - 4000 =
      // 43300.001 on tmm16: 255 (to 12200) + 31100.001 x 5% = 1810.00005.
      // Federal: taxable 60000.001 - 24400 = 35600.001, tax 1940 + 16200.001
      // x 12% = 3884.00; child credit 2 x 2000 = 4000, of which 3884.00
      // against the tax and 116.00 refundable (below 2 x 1400 and 15% of the
      // earnings above 2500). Oklahoma's child credit: max(0.05s x min(4000,
      // 3884.00 + 116.00), 0.2s x 0) = 200.0000029802322, AGI at most
      // 100000: 1610.0000470. No sales tax relief (income above 50000).
      {37, 2019, 2, 40000, 20000, 2, "1610.00"},
  });
}

TEST(StateDecades, RhodeIsland) {
  testing::check_wage_earners({
      // 1985: 23.15% of the federal tax before credits: 0.2315 x 2854.8000857
      // = 660.8862198.
      {40, 1985, 1, 20000, 0, 0, "660.89"},
      // 1995: 27.5% of 3572.50028 = 982.437577.
      {40, 1995, 1, 30000, 0, 0, "982.44"},
      // 2005: standard deduction 5000 (above the federal itemized amount);
      // taxable 40000.001 - 5000 - 3200 = 31800.001 on tab02s with the first
      // top 27950 x 1.063 = 29710.85: 29710.85 x 3.75% + 2089.151 x 7% =
      // 1114.156875 + 146.24057 = 1260.397445. Minimum tax: the exemption
      // 36550 leaves 40000.001 - 36550 = 3450.001, 0.065s x 3450.001 = 224.25
      // below the regular tax: none. No gains.
      {40, 2005, 1, 40000, 0, 0, "1260.40"},
      // 2015: standard deduction 8275, exemption 3850 x 1 (AGI far below
      // 175000 x 1.101); taxable 37875.001, below 55000 x 1.101: 3.75% =
      // 1420.3125375.
      {40, 2015, 1, 50000, 0, 0, "1420.31"},
      // 2021: standard deduction 9050, exemption 4250; taxable 46700.001
      // below 55000 x 1.203: 3.75% = 1751.2500375.
      {40, 2021, 1, 60000, 0, 0, "1751.25"},
      // 2019 joint, wages 40000 and 20000, two children: standard deduction
      // 17500, exemptions 4100 x 4 (federal count of two adults and two
      // dependents); taxable 60000.001 - 17500 - 16400 = 26100.001 x 3.75% =
      // 978.7500375. No federal child care or earned income credit.
      {40, 2019, 2, 40000, 20000, 2, "978.75"},
  });
}

TEST(StateDecades, SouthCarolina) {
  testing::check_wage_earners({
      // 1985: federal taxable income 16568.000125885; the first 2400 of a
      // single filer untaxed: 14168.000125885 on tab85s: 438 (to 10600) +
      // 3568.000125885 x 7% = 687.7600088.
      {41, 1985, 1, 20000, 0, 0, "687.76"},
      // 1995: federal taxable 23600.001 (no add-backs for a non-itemizer,
      // no pensions or gains); tab95 x 1.111, the 7% bracket from 11110:
      // 2222 x 20.5% = 455.51 + 12490.001 x 7% = 1329.81007.
      {41, 1995, 1, 30000, 0, 0, "1329.81"},
      // 2005: 31800.001 on tab02 x 1.025 (7% from 12300): 2460 x 20.5% (2.5
      // + 3 + 4 + 5 + 6) = 504.3 + 19500.001 x 7% = 1869.30007.
      {41, 2005, 1, 40000, 0, 0, "1869.30"},
      // 2015: 39700.001 on tab07 x 1.2 (7% from 14400): 518.4 + 25300.001 x
      // 7% = 2289.40007.
      {41, 2015, 1, 50000, 0, 0, "2289.40"},
      // 2021: no dependents, so no exemptions; 47450.001 on tab07 x 1.279167
      // (7% from 15350.004): 432 x 1.279167 = 552.600144 + 32099.997 x 7% =
      // 2246.99979; 2799.599934.
      {41, 2021, 1, 60000, 0, 0, "2799.60"},
      // 2019 joint, wages 40000 and 20000, two children (none under 6):
      // federal taxable 60000.001 - 24400 = 35600.001 less exemptions 2 x
      // 4190 = 27220.001: 552.600144 + (27220.001 - 15350.004) x 7% =
      // 552.600144 + 830.89979 = 1383.499934. Two-earner credit 0.007s x
      // min(20000, 36667) = 140.0000043; no child care expenses, no earned
      // income credit (AGI above the federal limit): 1243.4999297.
      {41, 2019, 2, 40000, 20000, 2, "1243.50"},
  });
}

}  // namespace
}  // namespace vorpel
