// The return of a person another taxpayer claims as a dependent (mstat 8) in
// the states, through the whole program: each record's state tax (column 5),
// derived by hand from the state's law of the year. The record mapping adds
// 0.001 of dividends: federal AGI holds it from 1987 (before, the federal
// dividend exclusion takes it out again).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::check_state_records;

// Until 1986 federal law gave a dependent his own personal exemption, and no
// state law of those years took it away: with wages only, his state tax is
// that of the same person filing single. The states' credits that a person
// claimed by another never had stay denied to him.
TEST(StateDependentFilerRecords, Before1987ATaxpayerOfHisOwn) {
  check_state_records(
      "year state mstat page pwages intrec gssi proptax",
      {
          // Illinois 1985: 2.5% of 15000 less the exemption of 1000: 14000 x
          // 2.5% = 350.00.
          {"Illinois 1985", "1985 14 8 20 15000 0 0 0", "350.00"},
          {"Illinois 1985 single", "1985 14 1 20 15000 0 0 0", "350.00"},
          // 1986 is still before the federal denial: as 1985.
          {"Illinois 1986", "1986 14 8 20 15000 0 0 0", "350.00"},
          // New York 1985: the single return: 15000 less the standard
          // deduction 2500 and the exemption 850 = 11650: 520 to 11000 + 650 x
          // 8% = 572; less the household credit, the table's 40 - 5 x 8000 /
          // 18000 (between 7000 and 25000) plus 5 = 42.78: 529.22.
          {"New York 1985", "1985 33 8 20 15000 0 0 0", "529.22"},
          // Georgia 1985: the single standard deduction of 2000 and
          // exemption of 1500: 11500; 230 on the first 7000 (1% to 750, 2% to
          // 2250, 3% to 3750, 4% to 5250, 5% to 7000), 4500 x 6% = 270:
          // 500.00.
          {"Georgia 1985", "1985 11 8 20 15000 0 0 0", "500.00"},
          // California 1985: the single personal exemption credit, 335.52.
          {"California 1985", "1985 5 8 20 15000 0 0 0", "335.52"},
          // Arizona 1985: the single standard deduction and exemption,
          // 591.01.
          {"Arizona 1985", "1985 3 8 20 15000 0 0 0", "591.01"},
          // Oklahoma 1985, aged 70, interest 1000, social security 6000,
          // property tax 1500: the exemption and the standard deduction
          // leave no tax on 1000; the property tax credit goes to a head of
          // a household who furnishes his own support, not to him: 0.00.
          {"Oklahoma 1985, the property tax credit still denied", "1985 37 8 70 0 1000 6000 1500",
           ".00"},
          // South Carolina 1979, wages 6500: the federal income tax under the
          // law of 1980, an itemized deduction up to 500, is computed with his
          // one exemption (1000): 6500 - 1000 = 5500, 154 + 160 + 1100 x 18%
          // = 512, so 500, and the gasoline tax 78: 578, above the standard
          // deduction 500 (10%, at most 500). 6500.001 - 578 - 800 =
          // 5122.001: 40 + 60 + 1122.001 x 4% = 144.88, as the single
          // filer's (not two exemptions: 332 + 78 below 500, 148.00).
          {"South Carolina 1979", "1979 41 8 30 6500 0 0 0", "144.88"},
          {"South Carolina 1979 single", "1979 41 1 30 6500 0 0 0", "144.88"},
          // 1980, wages 6800: 154 + 160 + 1400 x 18% = 566, so 500, and 91:
          // 591. 6800.001 - 591 - 800 = 5409.001: 100 + 1409.001 x 4% =
          // 156.36 (not 160.00).
          {"South Carolina 1980", "1980 41 8 30 6800 0 0 0", "156.36"},
      });
}

// Illinois 1987 to 1991: a dependent filer keeps the basic exemption of 1000;
// from taxable years ending on or after 31 December 1992 (35 ILCS 5/204(b))
// none when his base income is above it. Rate 3% from 1990.
TEST(StateDependentFilerRecords, IllinoisBasicExemptionTo1991) {
  check_state_records(
      "year state mstat page pwages",
      {
          // (15000.001 - 1000) x 3% = 420.00.
          {"1990", "1990 14 8 20 15000", "420.00"},
          {"1991", "1991 14 8 20 15000", "420.00"},
          // 15000.001 x 3% = 450.00.
          {"1992", "1992 14 8 20 15000", "450.00"},
      });
}

// Missouri 1994 to 2018 (RSMo 143.171.2): the federal income tax deducted is
// at most 5000 on any single return, a dependent filer's too. Age 20, wages
// 15000; the federal standard deduction of a dependent, no exemption. The
// schedule: 1.5% on the first bracket, half a point more each bracket, to 6%
// above the ninth (brackets of 1000, 1008 in 2017, 1028 in 2018 with 5.9%
// on top). Without the deduction his tax is 411.00 (2000), 333.00 (2010),
// 294.31 (2017) and 59.58 (2018).
TEST(StateDependentFilerRecords, MissouriFederalTaxDeduction) {
  check_state_records(
      "year state mstat page pwages",
      {
          // 2000: standard deduction 4400; federal tax 10600 x 15% = 1590.
          // Without it 10600.001: 315 + 1600 x 6% = 411.00; with it
          // 9010.001: 315 + 10.001 x 6% = 315.60.
          {"2000", "2000 26 8 20 15000", "315.60"},
          // 2010: standard deduction 5700; federal tax 837.50 + 925 x 15% =
          // 976.25. Without it 9300.001: 315 + 300 x 6% = 333.00; with it
          // 8323.751: 260 + 323.751 x 5.5% = 277.81.
          {"2010", "2010 26 8 20 15000", "277.81"},
          // 2017 without the deduction: 15000.001 - 6350 = 8650.001: 1008 x
          // 26% = 262.08 to 8064, 586.001 x 5.5% = 32.23: 294.31.
          // Federal tax 2017: 15000 - 6350 = 8650 x 10% = 865. Missouri
          // taxable income falls from 8650 to 7785 through the brackets of
          // 5.5% (above 8064) and 5% (7056 to 8064): 586 x 5.5% = 32.23 and
          // 279 x 5% = 13.95: 294.31 - 46.18 = 248.13.
          {"2017", "2017 26 8 20 15000", "248.13"},
          // 2018 without the deduction: 3000.001: 1028 x 1.5% = 15.42 +
          // 1028 x 2% = 20.56 + 944.001 x 2.5% = 23.60: 59.58. Federal tax
          // 2018: (15000 - 12000) x 10% = 300, in the 2.5% bracket: 59.58 -
          // 7.50 = 52.08, as the single return.
          {"2018", "2018 26 8 20 15000", "52.08"},
          {"2018 single", "2018 26 1 20 15000", "52.08"},
      });
}

// Iowa: a dependent filer has the personal credit of a single filer (Iowa
// Admin. Code r. 701-304.3(1)), 20 to 1997, 40 from 1998. Age 20, wages
// 15000: income less the federal tax deducted and the Iowa standard
// deduction, on the schedule with its tops scaled; the tax less the credit.
TEST(StateDependentFilerRecords, IowaPersonalCredit) {
  check_state_records(
      "year state mstat page pwages",
      {
          // 2005: federal tax on 15000 - 5000: 730 + 2700 x 15% = 1135;
          // 15000.001 - 1135 - 1610 = 12255.001; tops x 1.269: 1269 x 0.36%
          // + 1269 x 0.72% + 2538 x 2.43% + 6345 x 4.5% + 834.001 x 6.12% =
          // 411.94; less 40.
          {"2005", "2005 16 8 20 15000", "371.94"},
          // 2018: federal tax 3000 x 10% = 300; 15000.001 - 300 - 2030 =
          // 12670.001; tops x 1.598: 1598 x 0.36% + 1598 x 0.72% + 3196 x
          // 2.43% + 6278.001 x 4.5% = 377.43; less 40.
          {"2018", "2018 16 8 20 15000", "337.43"},
          // 1995: federal tax (15000 - 3900) x 15% = 1665; 15000.001 - 1665
          // - 1360 = 11975.001; tops x 1.068: 1068 x 0.4% + 1068 x 0.8% +
          // 2136 x 2.7% + 5340 x 5% + 2363.001 x 6.8% = 498.17; less 20.
          {"1995", "1995 16 8 20 15000", "478.17"},
      });
}

// Arizona 1990 to 2018: a dependent filer has the standard deduction and the
// personal exemption of a single filer (A.R.S. 43-1041, 43-1043). Age 20,
// wages 10000.
TEST(StateDependentFilerRecords, ArizonaDeductionAndExemption) {
  check_state_records(
      "year state mstat page pwages",
      {
          // 2015: the single return's deductions: 10000.001 - 5091 - 2100 =
          // 2809.001 x 2.59% = 72.75; the family income tax credit (40) and
          // the excise credit (25) that the single filer also has (7.75)
          // count the taxpayers, none for him: 72.75.
          {"2015", "2015 3 8 20 10000", "72.75"},
          // 1995: 10000.001 - 3600 - 2100 = 4300.001 x 3% = 129.00; the
          // family income tax credit of 30 that the single filer has (99.00)
          // is not his.
          {"1995", "1995 3 8 20 10000", "129.00"},
      });
}

// Arkansas's personal tax credit is a single individual's (A.C.A.
// 26-51-501(a)(1)(A)), a dependent filer's too: the law denies only the
// credit claimed for him as a dependent. Age 20, wages 15000.
TEST(StateDependentFilerRecords, ArkansasPersonalCredit) {
  check_state_records(
      "year state mstat page pwages",
      {
          // 2010: 15000.001 - 2000 = 13000.001: 3900 x 1% + 3900 x 2.5% +
          // 4000 x 3.5% + 1200.001 x 4.5% = 39 + 97.50 + 140 + 54 = 330.50,
          // less 23: 307.50.
          {"2010", "2010 4 8 20 15000", "307.50"},
          // 1990: the table with the standard deduction in it, on AGI
          // 15000.001: 3000 x 0.9% + 1000 x (1.7 + 2.2 + 2.3 + 2.5)% + 3000
          // x 3.15% + 5000.001 x 4.5% = 27 + 87 + 94.50 + 225 = 433.50, less
          // 20: 413.50.
          {"1990", "1990 4 8 20 15000", "413.50"},
          // 2021: the low-income table, 27 + 6.88% x (15000.001 - 13054) =
          // 160.88, less 29: 131.88.
          {"2021", "2021 4 8 20 15000", "131.88"},
      });
}

// North Dakota 2021: the tax relief credit of 350 reaches every full-year
// resident who owes tax (Form ND-1, line 20), a dependent filer too, up to
// the tax. Age 19.
TEST(StateDependentFilerRecords, NorthDakotaReliefCredit2021) {
  check_state_records(
      "year state mstat page pwages",
      {
          // Federal taxable income 15000 - 12550 = 2450: 1.1% = 26.95, all
          // taken by the credit.
          {"wages 15000", "2021 35 8 19 15000", ".00"},
          // 40000 - 12550 = 27450: 1.1% = 301.95 < 350.
          {"wages 40000", "2021 35 8 19 40000", ".00"},
      });
}

// Oklahoma's property tax credit (Form 538-H) is a head of a household's, one
// who furnishes his own support (68 O.S. 2904(4), 2905): none for a person
// another claims. Aged 70, interest 1000, social security 6000, property tax
// 1500 (the credit would be 1500 - 1% of 7000, at most 200); the tax on 1000
// is 0.
TEST(StateDependentFilerRecords, OklahomaPropertyTaxCreditNotForADependent) {
  check_state_records(
      "year state mstat page intrec gssi proptax",
      {
          {"1990", "1990 37 8 70 1000 6000 1500", ".00"},
          {"1995", "1995 37 8 70 1000 6000 1500", ".00"},
          {"2015", "2015 37 8 70 1000 6000 1500", ".00"},
          {"2021", "2021 37 8 70 1000 6000 1500", ".00"},
          // The single filer has it, 200, and the sales tax relief credit
          // of 40: -240.00.
          {"2015 single", "2015 37 1 70 1000 6000 1500", "-240.00"},
      });
}

// Kansas's food sales tax credit 1986 to 1997 counts the household: the
// claimant and those whose exemptions he claims (K.S.A. 79-3633(b)). Aged 70,
// wages 3000, interest 1000, property tax 1500: household income 4000 is
// below 5000, one member: 30 x 0 + 40 = 40, not the 10 of a household of
// none: 30 more refunded than -476.75. (The single filer's refund, -518.00,
// is 11.25 larger: from 1987 a dependent filer has no Kansas exemption, and
// pays 4.5% of the 250 above his standard deduction.)
TEST(StateDependentFilerRecords, KansasFoodCreditCountsTheClaimant) {
  check_state_records(
      "year state mstat page pwages intrec proptax",
      {
          {"1990", "1990 17 8 70 3000 1000 1500", "-506.75"},
      });
}

// An exclusion of a person's own income, limited per taxpayer of the return,
// is a dependent filer's as much as a single filer's: he is the one taxpayer
// of his return, though from 1987 he has no personal exemption of his own.
TEST(StateDependentFilerRecords, ExclusionsOfHisOwnIncome) {
  check_state_records(
      "year state mstat page pwages pensions gssi intrec dividends",
      {
          // Mississippi 1990: federal AGI 18000.001 (the benefits untaxed:
          // 18000 + 6000 / 2 = 21000 is below 25000); retirement income
          // excluded up to 6000: 12000.001; exemption 6000 + 1500 aged and
          // standard deduction 2300: 2200.001 x 3% = 66.00 (without the
          // exclusion 278.00).
          {"Mississippi 1990 retirement", "1990 25 8 70 0 10000 6000 8000 0", "66.00"},
          // Oklahoma 2010: federal AGI 18000.001 as above; the pension
          // excluded up to 10000: 8000.001; standard deduction 5700, no
          // exemption of his own: 2300.001; 1000 x 0.5% = 5 + 1300 x 1% = 13:
          // 18.00 (without the exclusion 444.50).
          {"Oklahoma 2010 pension", "2010 37 8 70 0 10000 6000 8000 0", "18.00"},
          // Iowa 2005: federal AGI 10000.001 is above the dependent filer's
          // floor of 5000; the pension exclusion of 6000 leaves Iowa net
          // income 4000.001, and a single filer pays at most his net income
          // above the floor: 4000 - 5000 < 0, no tax (without the exclusion
          // 152.58).
          {"Iowa 2005 pension", "2005 16 8 70 0 10000 0 0 0", ".00"},
          // New Mexico 2000: federal AGI 12000.001 (benefits untaxed: 12000 +
          // 3000 below 25000); no exemption; the federal standard deduction
          // of a dependent 700 + 1100 aged = 1800; the deduction of a person
          // 65 or over with income up to 18000, 8000: 2200.001 x 1.7% =
          // 37.40 (without it 244.60).
          {"New Mexico 2000 aged", "2000 32 8 70 0 10000 6000 2000 0", "37.40"},
          // Massachusetts 1990: income for the limited income credit is
          // the interest up to 100 plus Part B income (pensions) 10000 =
          // 10100, between the no-tax level 8000 and 14000; the tax (Part A
          // interest 2000 x 12% = 240 alone) is cut to 10% x (10100 - 8000)
          // = 210.00 (200.00 counting none of the interest).
          {"Massachusetts 1990 interest", "1990 22 8 70 0 10000 6000 2000 0", "210.00"},
          // Massachusetts 2010: Part B income 10000 + interest above 100,
          // 1900 = 11900; exemptions 4400 + 700 aged: 6800 x 5.3% = 360.40
          // (365.70 without the 100).
          {"Massachusetts 2010 interest", "2010 22 8 70 0 10000 6000 2000 0", "360.40"},
          // Kentucky 1995: 32000.001 less 100 of dividends: 31900.001;
          // standard deduction 650: 31250.001; 3000 x 2% + 1000 x 3% + 1000
          // x 4% + 3000 x 5% = 280, 23250 x 6% = 1395: 1675.00. No personal
          // credit (the single filer's 20) and, above 25000, no low-income
          // credit (1681.00 without the exclusion).
          {"Kentucky 1995 dividends", "1995 18 8 20 30000 0 0 0 2000", "1675.00"},
          // West Virginia 2021, aged 62: taxable benefits 85% x (30000 +
          // 10000 - 34000) = 5100 + 4500 = 9600; federal AGI 39600.001 is
          // below 50000: 65% of 9600, 6240, deducted: 33360.001; the
          // dependent's exemption 500: 32860.001; 10000 x 3% = 300 + 15000 x
          // 4% = 600 + 7860 x 4.5% = 353.70: 1253.70 (1534.50 without).
          {"West Virginia 2021 social security", "2021 49 8 62 0 30000 20000 0 0", "1253.70"},
          // Delaware 2010, aged 40: the pension exclusion of a person under
          // 60, up to 2000: 10000.001 - 2000 = 8000.001; the single standard
          // deduction 3250: 4750.001; 2750 x 2.2% = 60.50, no personal credit
          // of his own (134.25 without the exclusion: 3000 x 2.2% + 1750 x
          // 3.9%).
          {"Delaware 2010 pension", "2010 8 8 40 0 10000 0 0 0", "60.50"},
      });
}

// A person another taxpayer can claim as a dependent: only his basic
// standard deduction is limited (to his earned income plus an allowance, at
// least a floor, IRC 63(c)(5)); the additions for age and blindness come on
// top (63(c)(3), (f)). The states that follow that rule with their own
// amounts add them so too. Aged 70, pensions 10000, interest 2000, social
// security 6000 (untaxed: 12000 + 6000 / 2 = 15000 is below 25000), no
// earnings: federal AGI 12000.001. Column 34 is the state standard
// deduction. California and Delaware 1987: aged 20, wages 15000.
TEST(StateDependentFilerRecords, AgedAdditionAboveTheLimitedBasicAmount) {
  using testing::check_record_columns;
  check_record_columns(
      "year state mstat page pwages pensions gssi intrec",
      {
          // Idaho 2000: min(4400, max(700, 0 + 250)) + 1100 = 1800;
          // 12000.001 - 1800 = 10200.001: 19 + 39 + 44 + 54 + 64 (1.9, 3.9,
          // 4.4, 5.4, 6.4% of the first five 1000s) + 2500 x 7.4% = 185 +
          // 2700.001 x 7.7% = 207.90: 612.90; no grocery credit for him, the
          // building fund tax 10: 622.90.
          {"Idaho 2000", "2000 13 8 70 0 10000 6000 2000", {{34, "1800.00"}, {5, "622.90"}}},
          // Rhode Island 2005: min(5000, max(250 + 0, 800)) + 1250 = 2050;
          // 12000.001 - 2050 = 9950.001 x 3.75% = 373.125: 373.13.
          {"Rhode Island 2005", "2005 40 8 70 0 10000 6000 2000", {{34, "2050.00"}, {5, "373.13"}}},
          // District of Columbia 2019: min(12200, max(1100, 0 + 350)) +
          // 1650 = 2750; 12000.001 - 2750 = 9250.001 x 4% = 370.00.
          {"District of Columbia 2019", "2019 9 8 70 0 10000 6000 2000",
           {{34, "2750.00"}, {5, "370.00"}}},
          // Minnesota 2019: min(12200, max(0 + 350, 1100)) + 1650 = 2750
          // (re-derived: the floor was 1050); 12000.001 - 2750 = 9250.001 x
          // 5.35% = 494.875: 494.88.
          {"Minnesota 2019", "2019 24 8 70 0 10000 6000 2000", {{34, "2750.00"}, {5, "494.88"}}},
          // North Carolina 2005: min(3000, max(0 + 250, 500)) + 750 = 1250;
          // 12000.001 less the pension exclusion of 2000 less 1250 =
          // 8750.001 x 6% = 525.00.
          {"North Carolina 2005", "2005 34 8 70 0 10000 6000 2000",
           {{34, "1250.00"}, {5, "525.00"}}},
          // Oregon 2005: min(max(250 + 0, 800), 1640 x the index) + 1200 =
          // 2000; 12000.001 - 2000 - the federal tax 1127.50 = 8872.501:
          // 2600 x 5% = 130 + 3900 x 7% = 273 + 2372.501 x 9% = 213.525:
          // 616.525, 616.53.
          {"Oregon 2005", "2005 38 8 70 0 10000 6000 2000", {{34, "2000.00"}, {5, "616.53"}}},
          // California 1987, as 1988: min(1000 x 1.88, max(15000, 500)) =
          // 1880; 15000.001 - 1880 = 13120.001: 3650 x 1% = 36.50 + 5000 x
          // 2% = 100 + 4470.001 x 4% = 178.80: 315.30, no personal credit.
          {"California 1987", "1987 5 8 20 15000 0 0 0", {{34, "1880.00"}, {5, "315.30"}}},
          // Delaware 1987, the single amount: min(1000, 10% of 15000.001) =
          // 1000; no exemption: 14000.001: 10 + 14 + 23 + 32 + 39 + 46 (1,
          // 1.4, 2.3, 3.2, 3.9, 4.6% of the first six 1000s) + 2000 x 5.4% =
          // 108 + 2000 x 6% = 120 + 4000.001 x 6.1% = 244.00: 636.00.
          {"Delaware 1987", "1987 8 8 20 15000 0 0 0", {{34, "1000.00"}, {5, "636.00"}}},
      });
}

// The states whose standard deduction is built on IRC 63(c) limit a
// dependent filer's basic amount as the federal one of the year limits it:
// the larger of the year's floor and his earned income plus the year's
// allowance (1987-1997 500 to 650 and none; 1998 700 and 250; 2008 900 and
// 300; 2017 1050 and 350; 2021 1100 and 350). Vermont from 2018 (its own
// basic amounts; through 2017 it starts from federal taxable income),
// Wisconsin from 1987, Idaho from 1993, Rhode Island's own amounts of 2003 to
// 2010, Nebraska's own single amounts of 2005 and 2006 and from 2018, Maine's
// of 2016 and 2017. Wages
// 2000 and interest 5000 (AGI 7000.001) or interest 5000 alone; aged 19.
// Column 34 is the state standard deduction.
//
// Oregon: a dependent filer's standard deduction is the basic amount section
// 63(c)(5) of the year allows him (the larger of the floor and his earned
// income, from 1998 plus an allowance), at most Oregon's own single amount
// (OAR 150-316-0555(3): 1987 to 2001 1800); the federal tax of the year is
// subtracted. Schedules: 1987-1993 single 5% to 2000, 7% to 5000, 9% above;
// the first two tops 1995 2150 and 5450, 1997 2350 and 5850, 2001 2500 and
// 6400, 2010 3100 and 7750, 2021 3650 (4.75%) and 9200 (6.75%).
TEST(StateDependentFilerRecords, LimitOfTheFederalStandardDeductionOfTheYear) {
  using testing::check_record_columns;
  check_record_columns(
      "year state mstat page pwages intrec",
      {
          // Vermont 2021: min(6350, max(1100, 2000 + 350)) = 2350; no
          // exemption: 4650.001 x 3.35% = 155.78.
          {"Vermont 2021", "2021 46 8 19 2000 5000", {{34, "2350.00"}, {5, "155.78"}}},
          // Vermont 2019, interest alone: max(1100, 0 + 350) = 1100:
          // 3900.001 x 3.35% = 130.65.
          {"Vermont 2019", "2019 46 8 19 0 5000", {{34, "1100.00"}, {5, "130.65"}}},
          // Wisconsin 1998: min(5170, max(700, 2000 + 250)) = 2250:
          // 4750.001 x 4.77% = 226.58.
          {"Wisconsin 1998", "1998 50 8 19 2000 5000", {{34, "2250.00"}, {5, "226.58"}}},
          // Wisconsin 1990: max(500, 2000 + 0) = 2000.
          {"Wisconsin 1990", "1990 50 8 19 2000 5000", {{34, "2000.00"}}},
          // Wisconsin 2017, interest alone: max(1050, 0 + 350) = 1050.
          {"Wisconsin 2017", "2017 50 8 19 0 5000", {{34, "1050.00"}}},
          // Idaho 1995: min(3900, max(650, 2000 + 0)) = 2000: 5000.001: 20 +
          // 40 + 45 + 55 + 65 (2, 4, 4.5, 5.5, 6.5% of the first five 1000s)
          // = 225.00, and the building fund tax 10: 235.00.
          {"Idaho 1995", "1995 13 8 19 2000 5000", {{34, "2000.00"}, {5, "235.00"}}},
          // Idaho 2008, interest alone: max(900, 0 + 300) = 900.
          {"Idaho 2008", "2008 13 8 19 0 5000", {{34, "900.00"}}},
          // Nebraska 2005: min(4980, max(800, 2000 + 250)) = 2250.
          {"Nebraska 2005", "2005 28 8 19 2000 5000", {{34, "2250.00"}}},
          // Nebraska 2019, its own amounts under section 63 (6900), interest
          // alone: max(1100, 0 + 350) = 1100.
          {"Nebraska 2019", "2019 28 8 19 0 5000", {{34, "1100.00"}}},
          // Rhode Island 2008 (its own basic 5450): wages 1000: max(900, 1000
          // + 300) = 1300, not 1000 + 250.
          {"Rhode Island 2008", "2008 40 8 19 1000 5000", {{34, "1300.00"}}},
          // Maine 2017, its own basic 11600 under section 63: wages 2000:
          // max(1050, 2000 + 350) = 2350.
          {"Maine 2017", "2017 20 8 19 2000 5000", {{34, "2350.00"}}},
          // 1990, aged 20, wages 15000: min(15000, 1800); the federal tax
          // 15% x (15000 - 3250) = 1762.50: 15000 - 1800 - 1762.50 =
          // 11437.50: 100 + 210 + 6437.50 x 9% = 889.375.
          {"Oregon 1990", "1990 38 8 20 15000 0", {{34, "1800.00"}, {5, "889.38"}}},
          // 1995, interest 4010 only: the floor 650; federal tax 15% x 3360
          // = 504: 4010 - 650 - 504 = 2856: 107.50 + 706 x 7% = 156.92.
          {"Oregon 1995 floor", "1995 38 8 19 0 4010", {{34, "650.00"}, {5, "156.92"}}},
          // 1997 (the rule's example), aged 17, wages 2000, interest 1300:
          // min(2000, 1800); federal 15% x (3300 - 2000) = 195: 3300 - 1800
          // - 195 = 1305 x 5% = 65.25.
          {"Oregon 1997 example", "1997 38 8 17 2000 1300", {{34, "1800.00"}, {5, "65.25"}}},
          // 2001, aged 19, wages 2000, interest 5000: min(2000 + 250, 1800);
          // federal 10% x (7000 - 2250) = 475: 7000 - 1800 - 475 = 4725: 125
          // + 2225 x 7% = 280.75.
          {"Oregon 2001", "2001 38 8 19 2000 5000", {{34, "1800.00"}, {5, "280.75"}}},
          // 2010, interest 5000: the federal floor 950 (below Oregon's 1640 x
          // 1.189 = 1949.96); federal 10% x 4050 = 405: 5000 - 950 - 405 =
          // 3645: 155 + 545 x 7% = 193.15.
          {"Oregon 2010 floor", "2010 38 8 19 0 5000", {{34, "950.00"}, {5, "193.15"}}},
          // 2010, wages 1000 more: 1000 + the federal allowance 300 = 1300;
          // federal 10% x 4700 = 470: 6000 - 1300 - 470 = 4230: 155 + 1130 x
          // 7% = 234.10.
          {"Oregon 2010 allowance", "2010 38 8 19 1000 5000", {{34, "1300.00"}, {5, "234.10"}}},
          // 2021, wages 3000, interest 2000: min(3000 + 350, 2350); federal
          // 10% x (5000 - 3350) = 165: 5000 - 2350 - 165 = 2485 x 4.75% =
          // 118.04.
          {"Oregon 2021 own amount", "2021 38 8 19 3000 2000", {{34, "2350.00"}, {5, "118.04"}}},
      });
}

}  // namespace
}  // namespace vorpel
