// Top incomes in the states, through the whole program: the itemized
// deductions that start from the federal ones after the federal limitation,
// New York's deduction above 1 million, the relief and exemption of large
// gains in Arkansas and Vermont, and the minimum taxes of Maine and
// Minnesota. Each amount is derived from the state's law and tables in the
// comment above its record.
#include <gtest/gtest.h>

#include "state_records.h"

namespace vorpel::testing {
namespace {

// Federal AGI holds the 0.001 of dividends the mapping adds.

// The state income tax a federal itemizer deducted comes out of the federal
// itemized deductions after the limitation only in the share the limitation
// left: a wages-only earner, whose federal deductions are his state income
// tax alone, has nothing left to deduct, and never less than nothing.
TEST(StateTopIncomes, ItemizedDeductionsAfterTheFederalLimitation) {
  check_record_columns(
      "year state mstat pwages proptax otheritem mortgage",
      {
          // Georgia 1995, single: the itemized deduction deduc - sttax x
          // deduc / deducp is 0 (deducp = sttax); a federal itemizer
          // itemizes. Exemption 1500: 4998500.001 on the single table: 230 at
          // 7000, 6% x 4991500.001 = 299490.
          {"GA 1995 single", "1995 11 1 5000000 0 0 0", {{5, "299720.00"}, {35, ".00"}}},
          // Georgia 2015, joint: exemption 3700 x 2; 2992600.001 on the
          // married table: 340 at 10000, 6% x 2982600.001 = 178956.
          {"GA 2015 joint", "2015 11 2 3000000 0 0 0", {{5, "179296.00"}, {35, ".00"}}},
          // Kansas 1995, single: the worksheet's share (line 9 over line 3,
          // the deductions before the limitation, here sttax alone) leaves
          // deduc - sttax + line 9 = 0: the standard deduction 3000 and the
          // exemption 2000. 4995000.001: 880 + 750 + 7.75% x 4965000.001.
          {"KS 1995 single", "1995 17 1 5000000 0 0 0", {{5, "386417.50"}}},
          // Kansas 2005, joint: standard deduction 6000, exemptions 2 x
          // 2250: 1989500.001: 1050 + 1875 + 6.45% x 1929500.001.
          {"KS 2005 joint", "2005 17 2 2000000 0 0 0", {{5, "127377.75"}}},
          // Kansas 2008, single: the federal deductions bore a third of the
          // limitation, and so does the share: 0 again; standard deduction
          // 3000, exemption 2250: 4994750.001: 525 + 937.5 + 6.45% x
          // 4964750.001.
          {"KS 2008 single", "2008 17 1 5000000 0 0 0", {{5, "321688.88"}, {35, ".00"}}},
          // Utah 2006, single: the state income tax the limitation took away
          // is the two thirds the federal deductions bore (dedphs), so the
          // federal deductions sttax - dedphs less sttax - dedphs leave 0.
          {"UT 2006 single", "2006 45 1 5000000 0 0 0", {{35, ".00"}}},
          // Missouri 2011, single: the federal limitation took nothing, nor
          // does Missouri give anything back: the itemized deduction is the
          // payroll tax allowed, the social security tax 4.2% x 106800 =
          // 4485.60 (below the cap 4486) and the Medicare tax 1.45% x 1000000
          // = 14500 (re-derived: the whole was capped at 4486): 18985.60,
          // above the federal standard deduction 5800. Federal tax deducted
          // 5000, exemption 2100: 973914.401: 315 at 9000, 6% x 964914.401.
          {"MO 2011 single", "2011 26 1 1000000 0 0 0", {{5, "58209.86"}, {35, "18985.60"}}},
          // Missouri 2008, single: the federal deductions bore a third of the
          // limitation L (dedphs = L / 3), and the state income tax lost is
          // the same third: 6324 + 14500 of Medicare tax - L / 3 + L / 3 =
          // 20824 (re-derived: the Medicare tax was inside the cap 6324),
          // above the standard deduction 5450. 1000000.001 - 20824 - 5000 -
          // 2100 = 972076.001: 315 + 6% x 963076.001.
          {"MO 2008 single", "2008 26 1 1000000 0 0 0", {{5, "58099.56"}, {35, "20824.00"}}},
          // New York 2009, joint, above a New York income of 1 million: half
          // the charitable contributions (none), the mortgage and taxes
          // none; the standard deduction 15000. 1985000.001 all at 8.97
          // percent (the recapture of the lower brackets).
          {"NY 2009 joint", "2009 33 2 2000000 30000 5000 60000", {{5, "178054.50"}}},
      });
}

// Arkansas 1991 to 1998: the net capital gain bears at most 6 percent, the
// relief 1 percent of the gain taxed above 25000 however large. From 2015 the
// net capital gain above 10000000 is exempt: the share (50 percent from 2016)
// is of the first 10000000, a short-term gain in full. Vermont from 2020: the
// 40 percent exclusion at most 350000.
TEST(StateTopIncomes, LargeGains) {
  check_state_records(
      "year state mstat pwages stcg ltcg",
      {
          // 1998 single: standard deduction 2000; 998000.001 on the base
          // table: 1080 at 25000 + 7% x 973000.001 = 69190; relief 1% x
          // 973000.001 = 9730; personal credit 20. (The rule itself: the tax
          // at 15000, 480, plus 6% x 983000.001 = 59460.)
          {"AR 1998 gain", "1998 4 1 0 0 1000000", "59440.00"},
          // Wages 100000 beside it: 1098000.001: 1080 + 7% x 1073000.001 =
          // 76190; earnings credit 50; relief 1% x 1000000; credit 20.
          {"AR 1998 wages and gain", "1998 4 1 100000 0 1000000", "66120.00"},
          // 2018 joint, wages 100000, long-term gain 30000000: AGI 100000.001
          // + 50% x 10000000; standard deduction 2 x 2200. The spouses' shares
          // (2597800.0005 and 2497800.0005) bear 6.9 percent less 982.74
          // each, their sum 0.069 x 5095600.001 - 1965.48 = 349630.92, lower
          // than the joint 350613.66; less the personal credits 2 x 26.
          {"AR 2018 gain above 10000000", "2018 4 2 100000 0 30000000", "349578.92"},
          // A short-term gain of 1000000 more is taxed in full, at 6.9
          // percent in both shares: 69000 more.
          {"AR 2018 short-term gain in full", "2018 4 2 100000 1000000 30000000", "418578.92"},
          // Vermont 2020 joint: exclusion min(40% x 5000000, 350000); AGI
          // 4650000.001 less the exemptions 2 x 4350 and the standard
          // deduction 2 x 6250: 4628800.001. Tops x 1.043: 67377.8,
          // 162864.45, 248181.85: 2257.1563 + 6302.1189 + 6484.1224 + 8.75% x
          // 4380618.151 (383304.0882) = 398347.4858.
          {"VT 2020 gain", "2020 46 2 0 0 5000000", "398347.49"},
      });
}

// Maine's minimum tax: 1991 to 2003 27 percent of the federal tentative
// minimum tax, the federal minimum tax and regular tax together; 2004 to 2011
// Maine's own on federal alternative minimum taxable income. Minnesota's from
// 1987, at 6.4 percent to 2012. Each stands above the regular tax here: the
// state tax is the minimum tax.
TEST(StateTopIncomes, MinimumTaxes) {
  check_state_records(
      "year state mstat depx pwages proptax otheritem mortgage",
      {
          // Maine 2000 joint: the federal regular tax 31319.23 and minimum tax
          // 47080.77 (78400 on 300000.001 less 45000 - 25% x 150000.001 at 26
          // and 28 percent): 27% x 78400.
          {"ME 2000 joint", "2000 20 2 0 300000 60000 100000 0", "21168.00"},
          // Maine 2004 joint: AMT income 300000.001, the taxes added back;
          // exemption 49000 - 25% x 150000.001 = 11499.99975; 288500.00125:
          // 7% x 175000 + 7.6% x 113500.00125.
          {"ME 2004 joint", "2004 20 2 0 300000 60000 100000 0", "20876.00"},
          // 2008: exemption 45000 - 37500.00025; 292500.00125: 12250 + 7.6%
          // x 117500.00125.
          {"ME 2008 joint", "2008 20 2 0 300000 60000 100000 0", "21180.00"},
          // 2008 joint, eight dependents: AMT income 150000.001 less the
          // mortgage 20000, the exemption 45000 in full (130000.001 is below
          // 150000): 7% x 85000.001.
          {"ME 2008 joint, eight dependents", "2008 20 2 8 150000 15000 15000 20000", "5950.00"},
          // 2008 separate: exemption 22500 - 25% x 75000.001 = 3749.99975;
          // 146250.00125: 7% x 87500 + 7.6% x 58750.00125.
          {"ME 2008 separate", "2008 20 6 0 150000 30000 50000 0", "10590.00"},
          // Minnesota 2000 joint: income 300000.001 (no medical, charitable
          // or casualty items); exemption 40000 - 25% x 150000.001 =
          // 2499.99975; 6.4% x 297500.00125.
          {"MN 2000 joint", "2000 24 2 0 300000 60000 100000 0", "19040.00"},
          // 1995, the same unit: the same amounts.
          {"MN 1995 joint", "1995 24 2 0 300000 60000 100000 0", "19040.00"},
      });
}

}  // namespace
}  // namespace vorpel::testing
