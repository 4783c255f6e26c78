// Business income, losses and short-term gains in the states, through the
// whole program: each state's law takes business income where its gross
// income does, keeps a loss in the class (and with the spouse) it belongs to,
// and excludes, deducts or adds back its share of a gain only of the net
// capital gain (the net long-term gain less a net short-term loss).
#include <gtest/gtest.h>

#include <string>

#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

// Federal AGI holds the 0.001 of dividends the mapping adds.

// California 1977 to 1986 builds its income from the items: business and
// professional income is in it, profit or loss; S corporation profits are
// not before 1987. 1985 single: zero bracket 1715.406 (1580 x 1.0857), tops
// x 1.0857; the tax at 27989.346 (the 11 percent top) is 1407.0672, the rest
// at 11 percent; less the exemption credit round(25 x 1.65) = 41.
TEST(StateGainsAndLosses, CaliforniaBusinessIncome1977To1986) {
  testing::check_state_records(
      "year state mstat page pwages intrec scorp pbusinc pprofinc sbusinc sprofinc",
      {
          // 1407.0672 + 11% x (50000.001 - 27989.346) = 3828.2391; less 41.
          {"business income as wages", "1985 5 1 40 0 0 0 50000 0 0 0", "3787.24"},
          {"professional income as wages", "1985 5 1 40 0 0 0 0 50000 0 0", "3787.24"},
          {"wages", "1985 5 1 40 50000 0 0 0 0 0 0", "3787.24"},
          // Joint, the spouse's 30000 and 20000: tops doubled, 9 percent
          // reached at 45990.252; the tax to there 1863.0612, plus 9% x
          // 4009.749 = 360.8774: 2223.9386; less 41 x 2.
          {"the spouse's business and professional income", "1985 5 2 40 0 0 0 0 0 30000 20000",
           "2141.94"},
          // A business loss of 10000 against wages of 50000: 1407.0672 + 11%
          // x 12010.655 = 2728.2393; less 41.
          {"business loss", "1985 5 1 40 50000 0 0 -10000 0 0 0", "2687.24"},
          // A loss given as negative wages, against interest of 50000: the
          // same 40000; the retirement-plan limits of earned income stay at
          // 0 (a negative limit once added the loss back in part).
          {"negative wages against interest", "1985 5 1 40 -10000 50000 0 0 0 0 0", "2687.24"},
          // S corporation profits stay out: the tax of the wages alone.
          {"S corporation profits", "1985 5 1 40 50000 0 20000 0 0 0 0", "3787.24"},
      });
}

// Pennsylvania taxes each class of income, and each spouse, on its own
// (61 Pa. Code 121.13): 3.07 percent of the classes with income, 2020; the
// forgiveness allowance (6500 a taxpayer) is far below every income here.
TEST(StateGainsAndLosses, PennsylvaniaClassesAndSpouses) {
  testing::check_state_records(
      "year state mstat page pwages intrec ltcg otherprop pbusinc sbusinc",
      {
          // A rents and royalties loss reduces no wages: 50000.001 x 0.0307.
          {"rents loss", "2020 39 1 40 50000 0 0 -10000 0 0", "1535.00"},
          // Nor does a net capital loss, or negative interest.
          {"capital loss", "2020 39 1 40 50000 0 -10000 0 0 0", "1535.00"},
          {"negative interest", "2020 39 1 40 50000 -1000 0 0 0 0", "1535.00"},
          // The spouse's business loss offsets none of the taxpayer's
          // profits: 30000.001 x 0.0307 = 921.00.
          {"the spouse's business loss", "2020 39 2 40 0 0 0 0 30000 -20000", "921.00"},
          // The taxpayer's own loss (negative wages) offsets his profits:
          // 20000.001 x 0.0307 = 614.00.
          {"the taxpayer's own loss", "2020 39 2 40 -10000 0 0 0 30000 0", "614.00"},
      });
}

// Shares of gains taken only of the net capital gain. Single, wages 50000.
TEST(StateGainsAndLosses, SharesOfNetCapitalGainOnly) {
  testing::check_state_records(
      "year state mstat page pwages stcg ltcg",
      {
          // South Carolina 2020: 44 percent of the net capital gain off
          // federal taxable income; tab03 tops x 1.279167, the tax 552.6001
          // at 15350.004, 7 percent above. Long-term 10000, short-term loss
          // 4000: 43600.001 - 2640 = 40960.001: 552.6001 + 7% x 25609.997.
          {"SC 2020 short-term loss", "2020 41 1 40 50000 -4000 10000", "2345.30"},
          // A net loss (federal -3000) takes no deduction: 34600.001:
          // 552.6001 + 7% x 19249.997.
          {"SC 2020 net loss", "2020 41 1 40 50000 -15000 10000", "1900.10"},
          // A short-term gain takes none: 47600.001: 552.6001 + 7% x
          // 32249.997.
          {"SC 2020 short-term gain", "2020 41 1 40 50000 10000 0", "2810.10"},
          // Arkansas 2010: short-term 10000, long-term loss 4000: no net
          // capital gain, the net gain 6000 in full. 56000.001 - 2000 =
          // 54000.001: 1413.5 at 32700 + 7% x 21300.001 = 2904.50; less the
          // personal credit 23.
          {"AR 2010 long-term loss", "2010 4 1 40 50000 10000 -4000", "2881.50"},
          // Vermont 2020: no exclusion of a short-term gain. 60000.001 -
          // 4350 - 6250 = 49400.001: 3.35% x 40364.1 (38700 x 1.043) +
          // 6.6% x 9035.901 = 1352.1974 + 596.3695.
          {"VT 2020 short-term gain", "2020 46 1 40 50000 10000 0", "1948.57"},
          // 2005: federal taxable income 51800.001 in full: 3.6% x 29710.85
          // (27950 x 1.063) + 7.2% x 22089.151 = 1069.5906 + 1590.4189.
          {"VT 2005 short-term gain", "2005 46 1 40 50000 10000 0", "2660.01"},
          // Maryland 1989: no subtraction of a short-term gain. 60000.001 -
          // 1100 - 2000 = 56900.001: 20 + 30 + 40 + 5% x 53900.001.
          {"MD 1989 short-term gain", "1989 21 1 40 50000 10000 0", "2785.00"},
          // Kentucky 1988: 60 percent of the net long-term gain after the
          // short-term loss, 3600; the same tax as a plain long-term gain of
          // 6000. 56000.001 - 3600 - the federal tax 12368.50 - 650 =
          // 39381.501: 280 at 8000 + 6% x 31381.501 = 2162.89; less 20.
          {"KY 1988 short-term loss", "1988 18 1 40 50000 -4000 10000", "2142.89"},
          {"KY 1988 plain long-term gain", "1988 18 1 40 50000 0 6000", "2142.89"},
          // New York 1980: nothing of a short-term gain added back.
          // 60000.001 - 2400 - 750 = 56850.001: 1780 at 23000 + 14% x
          // 33850.001 = 6519.00; the maximum tax saves 20 + 40 + 3% of the
          // personal service share above 23000, 50000 / 60000.001 x
          // 56850.001 = 47375.00: 791.25.
          {"NY 1980 short-term gain", "1980 33 1 40 50000 10000 0", "5727.75"},
          // Rhode Island 2005: the rates of 2.5 and 5 percent are of the net
          // capital gain; a short-term gain bears the schedule's. 60000.001 -
          // 5000 - 3200 = 51800.001: 3.75% x 29710.85 (27950 x 1.063) + 7% x
          // 22089.151 = 1114.1569 + 1546.2406.
          {"RI 2005 short-term gain", "2005 40 1 40 50000 10000 0", "2660.40"},
          // Long-term 10000 beside a short-term loss of 4000: of 47800.001
          // taxable, the other income 41800.001 fills the 2.5 percent band
          // (to 29700), so the net capital gain 6000 bears 5 percent:
          // 1114.1569 + 7% x 12089.151 + 300.
          {"RI 2005 short-term loss", "2005 40 1 40 50000 -4000 10000", "2260.40"},
      });
}

// Minnesota 1979 to 1982 adds back a tenth of the net capital gain: a
// short-term gain is taxed as interest is, and a net loss beyond the federal
// limit reduces nothing. The federal returns of each pair are alike (a long-
// term loss of 20000 or of 6000 both count -3000 in 1982), so the Minnesota
// taxes, which deduct the federal tax, must be too.
TEST(StateGainsAndLosses, MinnesotaAddBackOfNetCapitalGain) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages intrec stcg ltcg idtl\n"
      "1 1982 24 1 40 50000 10000 0 0 2\n"
      "2 1982 24 1 40 50000 0 10000 0 2\n"
      "3 1982 24 1 40 50000 0 0 -6000 2\n"
      "4 1982 24 1 40 50000 0 0 -20000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = testing::records(e.out);
  ASSERT_EQ(rec.size(), 4u) << e.out;
  EXPECT_EQ(rec[0][3], rec[1][3]);  // the federal taxes alike
  EXPECT_EQ(rec[1][4], rec[0][4]) << "a short-term gain taxed as interest";
  EXPECT_EQ(rec[2][3], rec[3][3]);
  EXPECT_EQ(rec[3][4], rec[2][4]) << "a loss beyond the federal limit reduces nothing";
}

// Montana's capital gain credit (from 2005) and Arkansas's relief on capital
// gains (1991 to 1998) are shares of the net capital gain. A short-term gain
// of 4000 beside a long-term gain of 6000 earns nothing more than interest of
// 4000 would: the federal returns of each pair are alike (short-term gains
// and interest bear the same rates), so the state taxes must be too. Montana
// 2010 single, wages 50000: the credit 2% x 6000 for both records (it was 2%
// x 10000 with the short-term gain). Arkansas 1995 single, wages 30000:
// taxable income above 25000 by more than the gain, relief 1% x 6000 for both.
TEST(StateGainsAndLosses, CreditsOfNetCapitalGainOnly) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages intrec stcg ltcg idtl\n"
      "1 2010 27 1 40 50000 4000 0 6000 2\n"
      "2 2010 27 1 40 50000 0 4000 6000 2\n"
      "3 1995 4 1 40 30000 4000 0 6000 2\n"
      "4 1995 4 1 40 30000 0 4000 6000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = testing::records(e.out);
  ASSERT_EQ(rec.size(), 4u) << e.out;
  EXPECT_EQ(rec[0][3], rec[1][3]);  // the federal taxes alike
  EXPECT_EQ(rec[1][4], rec[0][4]) << "Montana: no credit of a short-term gain";
  EXPECT_EQ(rec[2][3], rec[3][3]);
  EXPECT_EQ(rec[3][4], rec[2][4]) << "Arkansas: no relief of a short-term gain";
}

// Rhode Island 2010 taxes a long-term gain as ordinary income, in its
// minimum tax too: a unit whose minimum tax stands (property and other taxes
// of 100000 added back) owes the same with a long-term gain as with the same
// interest. Wages 150000 and 30000 of interest or gain. With wages 200000
// and 50000, both records reach the limit of the flat rate, 6% x AGI
// 250000.001 = 15000.00.
TEST(StateGainsAndLosses, RhodeIslandMinimumTax2010) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages intrec ltcg proptax otheritem idtl\n"
      "1 2010 40 1 40 150000 30000 0 50000 50000 2\n"
      "2 2010 40 1 40 150000 0 30000 50000 50000 2\n"
      "3 2010 40 1 40 200000 50000 0 50000 50000 2\n"
      "4 2010 40 1 40 200000 0 50000 50000 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = testing::records(e.out);
  ASSERT_EQ(rec.size(), 4u) << e.out;
  EXPECT_EQ(rec[1][4], rec[0][4]) << "the gain taxed as interest";
  EXPECT_EQ(rec[2][4], "15000.00");
  EXPECT_EQ(rec[3][4], "15000.00");
}

// North Carolina 2012-2013: the business income deduction counts the
// business income the marginal rate raises (`mtr` 17), so the state rate
// with respect to it is 0. 2013, single, wages 7660: 7660.001 - 2500 - 3000
// = 2160.001 at 6% = 129.60, less 4.5% of the federal earned income credit
// 487 = 21.915: 107.69 with either item.
TEST(StateGainsAndLosses, NorthCarolinaRateOnBusinessIncome) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages mtr idtl\n"
      "1 2013 34 33 40 7660 17 2\n"
      "2 2013 34 33 40 7660 85 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = testing::records(e.out);
  ASSERT_EQ(rec.size(), 2u) << e.out;
  EXPECT_EQ(rec[0][4], "107.69");
  EXPECT_EQ(rec[0][7], ".00");  // srate, business income
  EXPECT_EQ(rec[1][4], "107.69");
  EXPECT_EQ(rec[1][7], "6.00");  // srate, wages
}

// Ohio's joint filing credit needs qualifying income of 500 of each spouse:
// all his Ohio income but interest, dividends, royalties, rents, gains and
// refunds, his business income among it (a loss given as his negative wages
// netted with it). Couple, 2012, wages 60000 and business income 40000 (the
// business income deduction begins in 2013): federal AGI 100000.001 less
// the deduction for self-employment tax of 2012, 40000 x 0.9235 x (59.6% x
// 10.4% + 1.45%) = 2825.32; less the exemptions 2 x 1700: 93774.68. The 2012
// schedule (tops x 1.02) gives 2810.28 to 83283 and 4.695% x 10491.68 =
// 492.58: 3302.86; less the exemption credits 2 x 20: 3262.86. Less the
// credit of 5 percent (taxable income above 75000): 3262.86 - 163.143 =
// 3099.72.
TEST(StateGainsAndLosses, OhioJointCreditCountsBusinessIncome) {
  testing::check_state_records(
      "year state mstat page sage pwages swages pbusinc sbusinc",
      {
          {"the spouse's business income", "2012 36 2 40 40 60000 0 0 40000", "3099.72"},
          {"the taxpayer's business income", "2012 36 2 40 40 0 60000 40000 0", "3099.72"},
          // The spouse's 50000 less his loss of 10000: the same 40000, the same
          // federal income.
          {"the spouse's loss netted", "2012 36 2 40 40 60000 -10000 0 50000", "3099.72"},
      });
}

}  // namespace
}  // namespace vorpel
