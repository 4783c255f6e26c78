// Federal rules of 1960 to 1986, a child's unearned income in 2018 and 2019,
// the married person filing separately from 1987, the refundable child credit
// and the minimum tax of 1998 to 2001, a dependent filer's real property
// taxes of 2008 and 2009 and a business loss given as negative wages, through
// the whole program: each record's federal tax (column 4) and, where the rule moves it,
// its federal marginal rate on the taxpayer's wages (column 7), derived by
// hand from the law of the year. Rates and factors of the law that the
// program holds in single precision are written 0.1s and the like.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver_testutil.h"
#include "state_records.h"

namespace vorpel {
namespace {

struct FedRecord {
  const char* name;
  const char* values;  // the header's columns, blank-separated, vorpelid and idtl excluded
  const char* fiitax;
  const char* frate = nullptr;  // checked where given
};

constexpr const char* kHeader =
    "year mstat page sage depx dep13 dep17 dep18 pwages swages dividends intrec ltcg pensions "
    "childcare scorp";

void check_federal_records(const std::vector<FedRecord>& rows) {
  std::vector<testing::ColumnsRecord> columns;
  for (const FedRecord& r : rows) {
    columns.push_back({r.name, r.values, {{4, r.fiitax}}});
    if (r.frate != nullptr) columns.back().columns.emplace_back(7, r.frate);
  }
  testing::check_record_columns(kHeader, columns);
}

// 1964 to 1986.
TEST(FederalLawRecords, From1964To1986) {
  check_federal_records({
      // The Revenue Act of 1964 doubled the dividend exclusion to 100 from
      // 1964. Wages 8000, dividends 600: AGI 8000 + 500 = 8500, standard
      // deduction 850, exemption 600: taxable 7050; 1964 single: 80 + 82.50 +
      // 87.50 + 90 + 400 + 470 + 0.27 x 1050 = 1493.50, less the dividend
      // received credit 0.02 x 500 = 10: 1483.50.
      {"1964 dividend exclusion", "1964 1 40 0 0 0 0 0 8000 0 600 0 0 0 0 0", "1483.50"},
      // Dividends 5100 only: AGI 5000, standard deduction 500, taxable 3900:
      // 340 + 0.2 x 1900 = 720; the credit 0.02 x 5000 is limited to 0.02 x
      // 3900 = 78: 642.00.
      {"1964 credit limited by taxable income", "1964 1 40 0 0 0 0 0 0 0 5100 0 0 0 0 0",
       "642.00"},

      // 1970: a separate return deducts at most 500 of a net capital loss
      // (Tax Reform Act of 1969), the long-term loss at half: -5000, limited
      // to -500. AGI 19500, standard deduction 500 (the separate limit),
      // exemption 625: 18375 on the single schedule: 5170 to 18000, 375 x
      // 45% = 168.75: 5338.75, with the surtax of 2.5%: 5472.21875.
      {"1970 separate, capital loss", "1970 6 40 0 0 0 0 0 20000 0 0 0 -10000 0 0 0", "5472.22"},
      // 1969: the limit is 1000 on every return, the loss in full: AGI 19000,
      // standard deduction 500, exemption 600: 17900 on the single schedule:
      // 4330 + 1900 x 42% = 5128, with the surtax of 10%: 5640.80.
      {"1969 separate, capital loss", "1969 6 40 0 0 0 0 0 20000 0 0 0 -10000 0 0 0", "5640.80"},

      // 1970 low income allowance: 1100 less half of the AGI above 1100 +
      // 625 per exemption, at least 200 + 100 per exemption.
      // Single, 1700: 1700 is below 1725: allowance 1100, taxable 0.
      {"1970 allowance, single", "1970 1 40 0 0 0 0 0 1700 0 0 0 0 0 0 0", ".00"},
      // Couple, two children, 3500: below 1100 + 4 x 625 = 3600: 1100, and
      // 3500 - 1100 - 2500 is below 0.
      {"1970 allowance, family", "1970 2 40 40 2 0 0 0 3500 0 0 0 0 0 0 0", ".00"},
      // Single, 2500: 1100 - (2500 - 1725) / 2 = 712.50; taxable 2500 -
      // 712.50 - 625 = 1162.50: 70 + 75 + 0.16 x 162.50 = 171; surtax x
      // 1.025s (1.02499997616): 175.2749959, 175.27 (175.275 with the
      // decimal factor). A dollar more takes half a dollar off the allowance:
      // rate 16 x 1.5 x 1.025s = 24.60.
      {"1970 allowance phasing down", "1970 1 40 0 0 0 0 0 2500 0 0 0 0 0 0 0", "175.27",
       "24.60"},
      // Couple, two children, 4000: 1100 - 400 / 2 = 900 (at least 200 +
      // 400 = 600); taxable 4000 - 900 - 2500 = 600: 0.14 x 600 = 84, x
      // 1.025s: 86.10.
      {"1970 allowance, family of 4000", "1970 2 40 40 2 0 0 0 4000 0 0 0 0 0 0 0", "86.10"},
      // A married person filing separately keeps min(500, 100 + 100 x 1) =
      // 200; the percentage 250 is more: taxable 2500 - 250 - 625 = 1625
      // (single schedule): 70 + 75 + 80 + 0.17 x 125 = 246.25, x 1.025s:
      // 252.41.
      {"1970 separate return", "1970 6 40 0 0 0 0 0 2500 0 0 0 0 0 0 0", "252.41"},

      // 1969: no add-on minimum tax (taxable years ending after 1969).
      // Joint, long-term gain 200000: AGI 100000, taxable 100000 - 1000 -
      // 1200 = 97800; regular tax 37980 at 88000 + 0.6 x 9800 = 43860, below
      // the alternative 0.5 x 100000; surtax x 1.1s: 48246.00.
      {"1969 gain 200000", "1969 2 40 40 0 0 0 0 0 0 0 0 200000 0 0 0", "48246.00"},
      // Gain 1000000: the alternative tax 0.25 x 1000000 = 250000, x 1.1s
      // (1.10000002384): 275000.0066.
      {"1969 gain 1000000", "1969 2 40 40 0 0 0 0 0 0 0 0 1000000 0 0 0", "275000.01"},

      // The earned income credit 1975 to 1986 needs a child (dep18).
      // 1980, head of household, one dependent who is not a child, 5000:
      // tax-table income 5000 - 2000, 0.14 x (3000 - 2300) = 98, no credit.
      {"1980 adult dependent", "1980 1 40 0 1 0 0 0 5000 0 0 0 0 0 0 0", "98.00"},
      // 1978, couple, the same dependent, 3000: taxable income 3000 - 3200 -
      // 2250 is below 0; no credit.
      {"1978 adult dependent", "1978 2 40 40 1 0 0 0 3000 0 0 0 0 0 0 0", ".00"},
      // 1975, head of household, the same, 3000: 3000 - 1600 - 1500 below 0.
      {"1975 adult dependent", "1975 1 40 0 1 0 0 0 3000 0 0 0 0 0 0 0", ".00"},
      // 1980, couple with a child, 5000: no tax (5000 - 3000 below the zero
      // bracket 3400), credit 0.1s x 5000 up to 500: -500.00.
      {"1980 child", "1980 2 40 40 1 0 0 1 5000 0 0 0 0 0 0 0", "-500.00"},

      // 1981: the rate reduction credit of 1.25 percent takes its share of
      // the whole maximum tax. Joint, wages 1000000: tax-table income 998000,
      // earned taxable income above 60000 by 938000: 0.9875s x (19678 + 0.5 x
      // 938000) = 482569.53; rate 0.9875s x 50 = 49.375.
      {"1981 maximum tax", "1981 2 40 40 0 0 0 0 1000000 0 0 0 0 0 0 0", "482569.53", "49.38"},
      // Wages 150000 + 100000: 0.9875s x (19678 + 0.5 x 188000) = 112257.03.
      {"1981 maximum tax, two earners", "1981 2 40 40 0 0 0 0 150000 100000 0 0 0 0 0 0",
       "112257.03", "49.38"},

      // Child care 1960 to 1975 is deducted only to let the taxpayer work.
      // 1973, couple, wages 20000 and 0, a child, care 3000: no deduction;
      // standard 2000, exemptions 2250: taxable 15750: 2260 + 0.25 x 3750 =
      // 3197.50.
      {"1973 care, one earner", "1973 2 40 40 1 1 1 1 20000 0 0 0 0 0 3000 0", "3197.50"},
      // Both spouses earn (10000 each): the 3000 is deducted (limit 4800 -
      // 0.5 x 2000): taxable 14750: 2260 + 0.25 x 2750 = 2947.50.
      {"1973 care, two earners", "1973 2 40 40 1 1 1 1 10000 10000 0 0 0 0 3000 0", "2947.50"},
      // Head of household, interest 20000 only: no deduction; taxable 20000 -
      // 2000 - 1500 = 16500: 3540 + 0.31 x 500 = 3695.00.
      {"1973 care, no earnings", "1973 1 40 0 1 1 1 1 0 0 0 20000 0 0 3000 0", "3695.00"},

      // Retirement income credit of a couple both 65 or over: all of the
      // income may be the spouse's. 1962, wages 3200 and 636, pensions 1516:
      // AGI 5352, standard 535.20. At 64 and 84: exemptions 3 x 600, taxable
      // 3016.80 at 20 percent: 603.36; she is 72 or over (no earnings
      // offset): 0.2 x 1516 = 303.20; 300.16.
      {"1962 couple 64 and 84", "1962 2 64 84 0 0 0 0 3200 636 0 0 0 1516 0 0", "300.16"},
      // At 65 and 84: 4 exemptions, taxable 2416.80: 483.36. His offset 0.5 x
      // 500 + 1500 leaves him no base; the halves give 0.2 x 758, all of it
      // hers 0.2 x 1516: 180.16.
      {"1962 couple 65 and 84", "1962 2 65 84 0 0 0 0 3200 636 0 0 0 1516 0 0", "180.16"},
  });
}

// 1977 to 1982: the general tax credit (column 21), the alternative tax on
// capital gains of 1978 and the alternative minimum tax (column 27, its
// income column 26) of 1979 to 1982, with the federal tax (column 4) and the
// marginal rate on the taxpayer's wages (column 7).
constexpr const char* kHeader77 =
    "year mstat page sage depx dep17 dep18 pwages intrec ltcg proptax mortgage";

// The general tax credit of 1977 and 1978: the greater of 35 per exemption
// and 2 percent of the taxable income above the zero bracket amount (the
// law's taxable income of these years holds it), up to 180; a separate
// return 35 per exemption only. Single schedule (without the zero bracket):
// 14, 15, 16 and 17 percent per 500 to 2000 (310), 19 to 4000 (690), 21 to
// 6000 (1110), 24 to 8000 (1590), 25 to 10000; joint: 14, 15, 16, 17 per
// 1000 to 4000 (620), 19 to 8000 (1380), 22 to 12000; head of household: 14
// to 1000, 16 to 2000, 18 to 4000 (660), 19 to 6000 (1040), 22 to 8000
// (1480), 23 to 10000. Where 2 percent sets the credit, the rate is the
// bracket's less 2.
TEST(FederalLawRecords, GeneralTaxCredit1977And1978) {
  testing::check_record_columns(
      kHeader77,
      {
          // Taxable income 8000 - 750 - 2200 = 5050: 690 + 0.21 x 1050 =
          // 910.50; credit 2 percent of 5050, 101 (not of the law's 7250,
          // 145): 809.50; rate 21 - 2.
          {"1978 single 8000", "1978 1 40 0 0 0 0 8000 0 0 0 0",
           {{4, "809.50"}, {21, "101.00"}, {7, "19.00"}}},
          // 10000 - 1500 - 3200 = 5300: 620 + 0.19 x 1300 = 867; credit 106
          // (above 2 x 35): 761.00; rate 19 - 2.
          {"1978 couple 10000", "1978 2 40 40 0 0 0 10000 0 0 0 0",
           {{4, "761.00"}, {21, "106.00"}, {7, "17.00"}}},
          // Two children: 15000 - 3000 - 3200 = 8800: 1380 + 0.22 x 800 =
          // 1556; credit 176 (above 4 x 35 = 140): 1380.00; rate 22 - 2.
          {"1977 couple, two children, 15000", "1977 2 40 40 2 2 2 15000 0 0 0 0",
           {{4, "1380.00"}, {21, "176.00"}, {7, "20.00"}}},
          // Head of household, one child: 12000 - 1500 - 2200 = 8300: 1480 +
          // 0.23 x 300 = 1549; credit 166: 1383.00; rate 23 - 2.
          {"1977 head of household 12000", "1977 1 40 0 1 1 1 12000 0 0 0 0",
           {{4, "1383.00"}, {21, "166.00"}, {7, "21.00"}}},
          // Dependent filer, wages 1000, interest 3000: his unused zero
          // bracket amount 2200 - 1000 is added back: 4000 - 750 - 2200 + 1200
          // = 2250 (the law's taxable income 4450): 310 + 0.19 x 250 =
          // 357.50; credit 45 (above 35): 312.50. A dollar more earned comes
          // off the amount added back: rate 0.
          {"1977 dependent filer", "1977 8 19 0 0 0 0 1000 3000 0 0 0",
           {{4, "312.50"}, {21, "45.00"}, {7, ".00"}}},
          // 12000 - 750 - 2200 = 9050: 1590 + 0.25 x 1050 = 1852.50; 2
          // percent of 9050 is 181, the credit 180: 1672.50; rate 25.
          {"1977 single 12000, at the maximum", "1977 1 40 0 0 0 0 12000 0 0 0 0",
           {{4, "1672.50"}, {21, "180.00"}, {7, "25.00"}}},
          // Two children: 12000 - 3000 - 3200 = 5800: 620 + 0.19 x 1800 =
          // 962; 2 percent is 116, below 4 x 35 = 140 (2 percent of the law's
          // 9000 is 180): 822.00; rate 19.
          {"1978 couple, two children, 12000", "1978 2 40 40 2 2 2 12000 0 0 0 0",
           {{4, "822.00"}, {21, "140.00"}, {7, "19.00"}}},
          // Separate, one child: 9000 - 1500 - 1600 = 5900, half the joint
          // tax on 11800: (1380 + 0.22 x 3800) / 2 = 1108; credit 2 x 35 (2
          // percent would be 118): 1038.00; rate 22.
          {"1978 separate", "1978 6 40 0 1 0 0 9000 0 0 0 0",
           {{4, "1038.00"}, {21, "70.00"}, {7, "22.00"}}},
      });
}

// The alternative tax on capital gains of 1978: the tax on taxable income
// less the 40 percent of the gain that it holds, plus 25 percent of the gain
// up to 50000, plus the tax of the 40 percent of the gain above 50000 on top
// of the rest; never below the tax on the ordinary income. Single schedule:
// 20190 at 50000, 26390 at 60000, 53090 at 100000, 70 percent above. Less
// the general credit 180.
TEST(FederalLawRecords, AlternativeGainsTax1978) {
  testing::check_record_columns(
      kHeader77,
      {
          // Interest 300000, gain 40000: taxable income 300000 + 16000 - 750
          // - 2200 = 313050, ordinary income 297050: 53090 + 0.7 x 197050 =
          // 191025, + 10000 = 201025 (the regular tax 202225): 200845.00, as
          // in 1977 (317050 less half the gain).
          {"gain 40000", "1978 1 40 0 0 0 0 0 300000 40000 0 0", {{4, "200845.00"}, {7, "70.00"}}},
          // Gain 100000: taxable income 337050, ordinary 297050: 191025 +
          // 12500 + 0.7 x 0.4 x 50000 = 217525: 217345.00.
          {"gain 100000", "1978 1 40 0 0 0 0 0 300000 100000 0 0", {{4, "217345.00"}}},
          // Interest 50000, gain 20000: taxable income 55050, the regular tax
          // 20190 + 0.62 x 5050 = 23321; the alternative 16590 + 0.6 x 3050 +
          // 5000 = 23420 is higher (8000 of gain at 62 percent is less than
          // 25 percent of 20000): 23141.00, rate 62.
          {"regular tax lower", "1978 1 40 0 0 0 0 0 50000 20000 0 0",
           {{4, "23141.00"}, {7, "62.00"}}},
      });
}

// The alternative minimum tax of 1979 to 1982 on income less the deductions
// allowed, the capital gain deduction added back: the zero bracket amount is
// no deduction, so a return that does not itemize takes none off; an
// itemizer takes off all his itemized deductions. 1979-1981: 10 percent
// above 20000, 20 above 60000, 25 above 100000; 1982: 10 above 20000, 20
// above 60000. The rate on wages is the AMT's.
TEST(FederalLawRecords, MinimumTax1979To1982) {
  testing::check_record_columns(
      kHeader77,
      {
          // Single, gain 200000: deduction 120000, AGI 80000; AMT income
          // 120000 + 80000 - 1000 = 199000: 0.1 x 179000 + 0.1 x 139000 +
          // 0.05 x 99000 = 36750, less the regular tax of 79000, 20982 + 0.63
          // x 23700 = 35913: 837.00.
          {"1980 single", "1980 1 40 0 0 0 0 0 0 200000 0 0",
           {{4, "36750.00"}, {26, "199000.00"}, {27, "837.00"}, {7, "25.00"}}},
          // Couple, gain 500000: 300000 + 200000 - 2000 = 498000: 47800 +
          // 43800 + 19900 = 111500, less the regular tax of 198000, 81464 +
          // 0.68 x 35600 = 105672: 5828.00.
          {"1980 couple", "1980 2 40 40 0 0 0 0 0 500000 0 0",
           {{4, "111500.00"}, {26, "498000.00"}, {27, "5828.00"}, {7, "25.00"}}},
          // 1982: 47800 + 43800 = 91600, less the regular tax of 198000,
          // 30249 + 0.5 x 112400 = 86449: 5151.00.
          {"1982 couple", "1982 2 40 40 0 0 0 0 0 500000 0 0",
           {{4, "91600.00"}, {26, "498000.00"}, {27, "5151.00"}, {7, "20.00"}}},
          // Itemizer, property tax and mortgage interest 3000 each (excess
          // 3700 above the zero bracket 2300): 120000 + 80000 - 1000 - 6000 =
          // 193000: 17300 + 13300 + 4650 = 35250, less the regular tax of
          // 75300, 20982 + 0.63 x 20000 = 33582: 1668.00, as before.
          {"1980 itemizer", "1980 1 40 0 0 0 0 0 0 200000 3000 3000",
           {{4, "35250.00"}, {26, "193000.00"}, {27, "1668.00"}}},
      });
}

// A married person filing separately, 1960 to 1986: no child care deduction
// (section 214(b)(2), from 1972 214(e)(2)) and no child care credit (section
// 44A(f)(2)): the law asked a couple to file a joint return. One child under
// 13, the dependent of the return (two exemptions).
TEST(FederalLawRecords, SeparateReturnChildCareTo1986) {
  check_federal_records({
      // 1965, wages 6000, care 1500: the standard deduction, 10 percent at
      // most 500 on a separate return; taxable 6000 - 500 - 2 x 600 = 4300:
      // 70 + 75 + 80 + 85 + 0.19 x 2000 + 0.22 x 300 = 756.00 (the care
      // deduction of 600 itemized would leave 4200: 734).
      {"1965 separate, care", "1965 6 40 0 1 1 1 1 6000 0 0 0 0 0 1500 0", "756.00"},
      // 1972: standard deduction 15 percent, 900 (below the separate limit
      // of 1000); taxable 6000 - 900 - 2 x 750 = 3600: 70 + 75 + 80 + 85 +
      // 0.19 x 1600 = 614.00 (care 1500 itemized: 3000, 500).
      {"1972 separate, care", "1972 6 40 0 1 1 1 1 6000 0 0 0 0 0 1500 0", "614.00"},
      // 1976, wages 15000, care 2000: standard deduction 16 percent at most
      // 1400; taxable 15000 - 1400 - 2 x 750 = 12100: 70 + 75 + 80 + 85 +
      // 380 + 440 + 500 + 560 + 640 + 0.36 x 100 = 2866, less the general
      // credit max(2 x 35, min(90, 0.02 x 12100)) = 90: 2776.00 (no credit
      // of 0.2 x 2000).
      {"1976 separate, care", "1976 6 40 0 1 1 1 1 15000 0 0 0 0 0 2000 0", "2776.00"},
      // 1980: tax table income 15000 - 2 x 1000 = 13000 on the separate
      // schedule (zero bracket 1700): 147 + 168 + 387 + 430.50 + 504 + 616 +
      // 0.32 x 700 = 2476.50 (no credit of 0.2 x 2000 = 400).
      {"1980 separate, care", "1980 6 40 0 1 1 1 1 15000 0 0 0 0 0 2000 0", "2476.50"},
      // 1985: 15000 - 2 x 1039.99996 = 12920.00008, half the joint tax on
      // twice it, 25840.00016 (tops x 1.04): 0.11 x 2184 + 0.12 x 2184 +
      // 0.14 x 4472 + 0.16 x 4264 + 0.18 x 4368 + 0.22 x 4576 + 0.25 x
      // 256.00016 = 3667.60004, half 1833.80 (no credit of 0.275 x 2000 =
      // 550).
      {"1985 separate, care", "1985 6 40 0 1 1 1 1 15000 0 0 0 0 0 2000 0", "1833.80"},
  });
}

// 1987 to 2023.
TEST(FederalLawRecords, From1987) {
  check_federal_records({
      // A child's unearned income, 2018 and 2019: every bracket and gain
      // breakpoint at most his earned taxable income E plus that of estates
      // and trusts (2019: 10 percent to 2600, 24 to 9300, 35 to 12750, 37
      // above; gains 0 to 2650, 15 to 12950; 2018: 2550, 9150, 12500; 2600,
      // 12700).
      // 2019, aged 16, interest 20000: standard deduction 1100, taxable 18900;
      // net unearned income 20000 - 2200 = 17800, E = 1100. 10 percent to
      // 3700, 24 to 10400, 35 to 13850: 370 + 1608 + 1207.50 + 0.37 x 5050 =
      // 5054.00 (260 + 1608 + 1207.50 + 1868.50 on 17800, 110 on 1100).
      {"2019 child, interest", "2019 8 16 0 0 0 0 0 0 0 0 20000 0 0 0 0", "5054.00"},
      // 2018: standard deduction 1050, taxable 18950, net 17900, E = 1050:
      // 360 + 0.24 x 6600 + 0.35 x 3350 + 0.37 x 5400 = 5114.50.
      {"2018 child, interest", "2018 8 16 0 0 0 0 0 0 0 0 20000 0 0 0 0", "5114.50"},
      // 2019, dividends 10000: taxable 8900, net 7800, E = 1100: 0 percent to
      // 3750, 15 on 8900 - 3750 = 5150: 772.50.
      {"2019 child, dividends", "2019 8 16 0 0 0 0 0 0 0 10000 0 0 0 0 0", "772.50"},
      // Wages 30000, interest 5000: standard deduction 12200, taxable 22800,
      // net 2800, E = 20000: below 24 percent at most 22600: 970 + 0.12 x
      // 12900 + 0.24 x 200 = 2566.00 (the child's single brackets come
      // first; 20000 at the single rates and 2800 at the trusts' rates from
      // 0 would give 2514).
      {"2019 child with earnings", "2019 8 16 0 0 0 0 0 30000 0 0 5000 0 0 0 0", "2566.00"},
      // Wages 20000, dividends 10000: standard deduction 12200, taxable
      // 17800, net 7800, E = 10000. Ordinary 7800 at 10 percent: 780; the
      // dividends at 0 percent up to 10000 + 2650 = 12650, 15 percent on
      // 17800 - 12650 = 5150: 772.50; 1552.50.
      {"2019 child, earnings and dividends", "2019 8 16 0 0 0 0 0 20000 0 10000 0 0 0 0 0",
       "1552.50"},
      // Only 2018 and 2019: in 2020 single rates on 18900: 987.50 + 0.12 x
      // 9025 = 2070.50.
      {"2020 child", "2020 8 16 0 0 0 0 0 0 0 0 20000 0 0 0 0", "2070.50"},
      // Aged 24: not a child. Single rates on 18900: 970 + 0.12 x 9200 =
      // 2074.00.
      {"2019 dependent of 24", "2019 8 24 0 0 0 0 0 0 0 0 20000 0 0 0 0", "2074.00"},

      // A married person filing separately gets no child care credit.
      // 2019, one child, wages 40000, care 3000: taxable 27800, 970 + 0.12 x
      // 18100 = 3142, less the child tax credit 2000: 1142.00.
      {"2019 separate, care", "2019 6 40 0 1 1 1 1 40000 0 0 0 0 0 3000 0", "1142.00"},
      // 1995, care 2400: standard deduction 3275, exemptions 2 x 2500:
      // taxable 31725: 0.15 x 19500 + 0.28 x 12225 = 6348.00 (no credit of
      // 0.2 x 2400).
      {"1995 separate, care", "1995 6 40 0 1 1 1 1 40000 0 0 0 0 0 2400 0", "6348.00"},

      // The business income deduction of a separate return, 2021, phases in
      // from 164925 to 214925. S corporation income 200000: taxable 200000 -
      // 12550 = 187450, 22525 into the range: 0.4505 passed, 0.5495 left;
      // deduction 0.2s x (200000 x 0.5495) x 0.5495 = 12078.0102; taxable
      // 175371.9898: 995 + 3669 + 10087 + 18852 + 0.32 x 10446.9898 =
      // 36946.04.
      {"2021 separate, business income", "2021 6 40 0 0 0 0 0 0 0 0 0 0 0 0 200000",
       "36946.04"},
  });
}

// 1998 to 2001 the refundable child credit is reduced by the alternative
// minimum tax (section 24(d)(2)); from 2002 it is not. A couple with ten
// children under 17 (four under 13), wages 60000, no care expenses, and the
// same couple with nine children.
TEST(FederalLawRecords, RefundableChildCreditLessMinimumTax) {
  const std::string in =
      "vorpelid year mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2000 2 40 40 10 4 10 10 60000 0\n"
      "2 2000 2 40 40 9 4 9 9 60000 0\n"
      "3 2001 2 40 40 10 4 10 10 60000 0\n"
      "4 2002 2 40 40 10 4 10 10 60000 0\n";
  // The federal tax of each record, as written.
  const auto fiitax = [&](std::vector<std::string_view> args) {
    const testing::Ended e = testing::run_text(in, std::move(args));
    EXPECT_EQ(e.stop, 0) << e.out << e.err;
    // The output header and the records (a line " Plan" may come first).
    const auto rec = testing::records(e.out.substr(e.out.find("vorpelid")));
    std::vector<std::string> tax;
    for (const auto& r : rec) tax.push_back(r.size() > 3 ? r[3] : "");
    return tax;
  };

  // With the standard deduction (policy switch 51 set to 2: no itemizing).
  // 2000: taxable 60000 - 7350 - 12 x 2800 = 19050, regular tax 0.15 x 19050
  // = 2857.50; minimum tax 0.26 x (60000 - 45000) = 3900, less 2857.50:
  // 1042.50. The credit of 10 x 500 = 5000 takes the 3900; of the 1100 left,
  // the social security tax 0.0765 x 60000 = 4590 covers all: 1100 less the
  // minimum tax 1042.50 = 57.50 refunded.
  // Nine children: taxable 60000 - 7350 - 11 x 2800 = 21850, 3277.50; minimum
  // tax 3900 - 3277.50 = 622.50; the credit 4500 takes 3900 and the minimum
  // tax all of the 600 left: nothing refunded.
  // 2001: taxable 60000 - 7600 - 12 x 2900 = 17600: 1200 + 0.15 x 5600 = 2040;
  // minimum tax 0.26 x (60000 - 49000) = 2860, less 2040: 820. The credit 10 x
  // 600 = 6000 takes 2860; of the 3140 left, 0.1 x (60000 - 10000) = 5000
  // covers all: 3140 - 820 = 2320 refunded.
  // 2002: taxable 60000 - 7850 - 12 x 3000 = 16150: 1200 + 0.15 x 4150 =
  // 1822.50; minimum tax 2860 - 1822.50 = 1037.50. The credit 6000 takes 2860
  // and the 3140 left is refunded whole.
  EXPECT_EQ(fiitax({"vorpel32", "plan", "51", "2"}),
            (std::vector<std::string>{"-57.50", ".00", "-2320.00", "-3140.00"}));

  // The choice of the lower tax: itemizing (with no itemized deductions, as
  // section 63(e) lets the couple elect) leaves a regular tax above the
  // tentative minimum tax, so no minimum tax reduces the refund. 2000:
  // taxable 60000 - 33600 = 26400, 3960; the credit takes 3960 and refunds
  // 1040. Nine children: 29200, 4380; 120 refunded. 2001: 25200, 1200 + 0.15
  // x 13200 = 3180; 2820 refunded. 2002: 24000, 3000; the 3000 refunded is
  // less than the 3140 of the standard deduction, which stands.
  EXPECT_EQ(fiitax({"vorpel32"}),
            (std::vector<std::string>{"-1040.00", "-120.00", "-2820.00", "-3140.00"}));
}

// 2008 and 2009: a dependent filer adds his real property taxes, up to 500,
// to his limited standard deduction (Form 1040 standard deduction worksheet
// for dependents), as every other filer of those years does. 2008 brackets
// 10 percent to 8025, 15 to 32550; 2009 8350, 33950.
TEST(FederalLawRecords, DependentFilerRealPropertyTaxes) {
  testing::check_record_columns(
      "year mstat page pwages intrec proptax",
      {
          // 2008, wages 20000: 5450 + 500 = 5950, taxable 14050: 802.50 +
          // 0.15 x 6025 = 1706.25.
          {"2008", "2008 8 30 20000 0 2000", {{4, "1706.25"}}},
          // 2009: 5700 + 500 = 6200, taxable 13800: 835 + 0.15 x 5450 =
          // 1652.50.
          {"2009", "2009 8 30 20000 0 2000", {{4, "1652.50"}}},
          // Taxes of 300 add 300: taxable 20000 - 5750 = 14250: 802.50 + 0.15
          // x 6225 = 1736.25.
          {"2008, taxes below 500", "2008 8 30 20000 0 300", {{4, "1736.25"}}},
          // On top of the limit of earned income plus 300: wages 3000,
          // interest 5000: 3300 + 500 = 3800, taxable 8000.001 - 3800 =
          // 4200.001: 420.00.
          {"2008, above the limit", "2008 8 30 3000 5000 2000", {{4, "420.00"}}},
          // 2010: no addition: 20000 - 5700 = 14300, 10 percent to 8375: 837.50
          // + 0.15 x 5925 = 1726.25.
          {"2010, none", "2010 8 30 20000 0 2000", {{4, "1726.25"}}},
      });
}

// A business loss given as negative wages is netted with the business income
// of the same person: in his net earnings from self-employment (section
// 1402(a)) and in the qualified business income (section 199A(c)(2)), as if
// the net were entered. Columns 4 (federal tax) and 6 (payroll tax).
TEST(FederalLawRecords, BusinessLossGivenAsNegativeWages) {
  testing::check_record_columns(
      "year mstat page sage pwages swages pbusinc sbusinc",
      {
          // 2019 single, net 40000: payroll tax 0.9235s x 40000 x 0.153s =
          // 5651.82, half of it 2825.91 deducted: AGI 37174.09, taxable before
          // the deduction 24974.09; the deduction 0.2 x (40000 - 2825.91) is
          // limited to 0.2 x 24974.09 = 4994.82: taxable 19979.27, 970 +
          // 0.12 x 10279.27 = 2203.51.
          {"single, loss as wages", "2019 1 40 0 -10000 0 50000 0",
           {{4, "2203.51"}, {6, "5651.82"}}},
          {"single, the net entered", "2019 1 40 0 0 0 40000 0",
           {{4, "2203.51"}, {6, "5651.82"}}},
          // Net earnings of 300 x 0.9235 are below 400: no tax on them.
          {"single, net below 400", "2019 1 40 0 -49700 0 50000 0", {{6, ".00"}}},
          // A couple: the spouse's loss is netted with the spouse's business
          // income, 20000 - 10000, the taxpayer's 30000 stands: 40000 x
          // 0.9235s x 0.153s = 5651.82.
          {"couple, the spouse's loss", "2019 2 40 40 0 -10000 30000 20000", {{6, "5651.82"}}},
          // The spouse's loss with no business of his own leaves the
          // taxpayer's earnings whole: 50000 x 0.9235s x 0.153s = 7064.77.
          {"couple, a loss of the other spouse", "2019 2 40 40 0 -10000 50000 0",
           {{6, "7064.77"}}},
      });
}

// The child care credit of a couple counts the earnings of the lower earner:
// a business loss given as his negative wages is netted with his business
// income. 2014, one child under 13, care 3000, the spouse's wages 80000, the
// taxpayer's business income 8000 and loss 5000 (or the net 3000): his
// self-employment tax 3000 x 0.9235s x 0.153s = 423.89, earnings 3000 -
// 211.94 = 2788.06, credit 20 percent: 557.61. AGI 82788.06, taxable 82788.06
// - 12400 - 3 x 3950 = 58538.06: 1815 + 0.15 x 40388.06 = 7873.21; less the
// care credit and the child tax credit of 1000: 6315.60.
TEST(FederalLawRecords, ChildCareEarningsNetTheLoss) {
  testing::check_record_columns(
      "year mstat page sage depx dep13 dep17 dep18 pwages swages childcare pbusinc",
      {
          {"loss as wages", "2014 2 40 40 1 1 1 1 -5000 80000 3000 8000", {{4, "6315.60"}}},
          {"the net entered", "2014 2 40 40 1 1 1 1 0 80000 3000 3000", {{4, "6315.60"}}},
      });
}

}  // namespace
}  // namespace vorpel
