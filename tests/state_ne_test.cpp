#include <gtest/gtest.h>

#include <string>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.
// taxbc is set high where the limit of the tax by the federal tax before
// credits is not the point of the case.

TEST(StateNebraska, IncomeDeductionsAndScheduleTax) {
  const std::vector<StateCase> cases = {
      // 1983: 20% of the federal tax before credits 5000 = 1000; rate 20 x
      // 0.2 / 100. Credits: personal 21 x (0 + 1), energy 30, elderly 0.5 x
      // 100: 101. AGI and taxable income stay 0.
      {"1983 share of the federal tax", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::energy, 30}},
       {{F::agi, 30000}, {F::pretax, 5000}, {F::rate, 20}, {F::elder, 100}, {F::taxbc, 5000}},
       899,
       {.agi = 0, .taxinc = 0, .credit = 101, .rt = 0.04}},
      {"1985 negative federal tax gives 0", 1985,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 3000}, {F::pretax, -100}, {F::rate, 0}, {F::taxbc, 5000}},
       0,
       {.credit = 0}},
      // 1987 code 5, no itemizing: deduction taken 0; exemptions 1100 x 2;
      // taxable 27800, taxed above the zero bracket of 1900 on the head of
      // household schedule: 2500 x 2% + 20500 x 3.15% + 2900 x 5% = 50 +
      // 645.75 + 145 = 840.75.
      {"1987 code 5: zero bracket 1900, head of household schedule", 1987,
       {{U::mstat, 5}, {U::txp, 2}},
       {{F::agi, 30000}, {F::zbr, 5000}, {F::exemps, 2}, {F::taxbc, 5000}},
       840.75,
       {.exemp = 2200, .stded = 5000, .xitded = 0, .taxinc = 27800, .rt = 0.05}},
      // 1987 joint itemizer: deduction 9000 - 1000 - 3760 = 4240 above the
      // standard deduction; taxable 40000 - 2200 - 4240 = 33560, taxed above
      // 3800: 29760 on the joint schedule: 60 + 787.5 + 1760 x 5% = 935.5.
      {"1987 joint itemizer above the zero bracket 3800", 1987,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 1000}},
       {{F::agi, 40000}, {F::zbr, 3760}, {F::deduc, 9000}, {F::cded, 1}, {F::exemps, 2},
        {F::taxbc, 5000}},
       935.5,
       {.exemp = 2200, .xitded = 8000, .taxinc = 33560, .rt = 0.05}},
      // 1990 separate schedule: taxable 20000 - 1230 - 2600 = 16170: 1500 x
      // 2.2% + 12500 x 3.36% + 2170 x 5.21% = 33 + 420 + 113.057.
      {"1990 separate schedule", 1990,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 20000}, {F::zbr, 2600}, {F::exemps, 1}, {F::taxbc, 5000}},
       566.057,
       {.exemp = 1230, .stded = 2600, .taxinc = 16170, .rt = 0.0521}},
      // Codes 3 and 6 from 1993: half the joint tax on twice the taxable
      // income 10000: (104.8 + 16000 x 3.65%) / 2 = 344.4, the joint rate at
      // 20000. Personal credit 69 (threshold 48000 not reached).
      {"1995 separate: half the joint tax on twice the income", 1995,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 13000}, {F::zbr, 3000}, {F::exemps, 1}, {F::taxbc, 5000}},
       275.4,
       {.taxinc = 10000, .credit = 69, .rt = 0.0365}},
      // 2003 joint, both aged: Nebraska's own basic 7950 instead of the
      // federal 9500, the federal additions 2 x 950 on top (re-derived: they
      // were left out): 9850. Taxable 40150: 102.4 + 26000 x 3.57% + 10150
      // x 5.12% = 102.4 + 928.2 + 519.68 = 1550.28; credit 99 x 2.
      {"2003 joint: Nebraska's own standard deduction", 2003,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}},
       {{F::agi, 50000}, {F::zbr, 11400}, {F::exemps, 2}, {F::taxbc, 5000}},
       1352.28,
       {.stded = 9850, .taxinc = 40150, .credit = 198, .rt = 0.0512}},
      // 2008 with property taxes: 11900 - min(3000, 500 x 2) = 10900, then
      // phased out as every standard deduction: 0.1f x (400000 - 159950) =
      // 24005 is more than 10900, so 0 (the property tax once put the whole
      // 10900 back). Taxable 400000: 122.88 + 1078.14 + 972.8 + 346000 x
      // 6.84% = 25840.22. Additional tax (bands 159950, 207950, 509950,
      // 699950): 48000 x 0.428s% + 192050 x 0.327s% = 833.4434863775969.
      // Credit 113 x 2.
      {"2008 property tax taken back, then phased out", 2008,
       {{U::mstat, 2}, {U::txp, 2}, {U::proptax, 3000}},
       {{F::agi, 400000}, {F::zbr, 11900}, {F::exemps, 2}, {F::taxbc, 100000}},
       26447.663486377597,
       {.stded = 0, .taxinc = 400000, .credit = 226, .rt = 0.0684}},
      // Below the threshold only the property tax part comes off: 2009
      // joint at AGI 166000 (threshold 100000 x 1.668 = 166800), property
      // tax 400: 11400 - 400 = 11000. Taxable 155000: 122.88 + 1078.14 +
      // 972.8 + 101000 x 6.84% = 9082.22; credit 118 x 2.
      {"2009 property tax taken back below the threshold", 2009,
       {{U::mstat, 2}, {U::txp, 2}, {U::proptax, 400}},
       {{F::agi, 166000}, {F::zbr, 11400}, {F::exemps, 2}, {F::taxbc, 100000}},
       8846.22,
       {.stded = 11000, .taxinc = 155000, .credit = 236, .rt = 0.0684}},
      // Itemized 5000 less state tax 6000 is negative: no itemized
      // deduction (not 1000). Taxable 30000: 61.44 + 539.07 + 486.4 + 3000 x
      // 6.84% = 1292.11; credit 118.
      {"2010 itemized deductions below the state tax give 0", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 30000}, {F::deduc, 5000}, {F::cded, 1}, {F::exemps, 1}, {F::taxbc, 5000}},
       1174.11,
       {.stded = 0, .xitded = 0, .taxinc = 30000}},
      // 2015 joint at exactly 58000: all 8000 of taxable benefits off. Taxable
      // 50000 - 12600 = 37400 on bounds x 1.016 (6096, 36576): 149.9616 +
      // 1069.848 + 824 x 5.01% = 1261.092; credit 130 x 2.
      {"2015 joint at 58000 subtracts social security", 2015,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 58000}, {F::ssagi, 8000}, {F::zbr, 12600}, {F::exemps, 2}, {F::taxbc, 5000}},
       1001.092,
       {.agi = 50000, .taxinc = 37400, .rt = 0.0501}},
      // Code 5 at 50000: its limit is 43000, nothing subtracted. Head of
      // household bounds x 1.016 (5689.6, 29260.8): 139.96416 + 23571.2 x
      // 3.51% + 8139.2 x 5.01% = 139.96416 + 827.34912 + 407.77392.
      {"2015 code 5 at 50000 subtracts nothing", 2015,
       {{U::mstat, 5}, {U::txp, 2}},
       {{F::agi, 50000}, {F::ssagi, 8000}, {F::zbr, 12600}, {F::exemps, 2}, {F::taxbc, 5000}},
       1115.0872,
       {.agi = 50000, .taxinc = 37400, .rt = 0.0501}},
      // 2021 joint at 59960: all 10000 off; taxable 49960 - 14200 = 35760 on
      // bounds x 1.113 (6678, 40068): 164.2788 + 29082 x 3.51% = 1185.057;
      // credit 142 x 2.
      {"2021 joint at 59960 subtracts all benefits", 2021,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 59960}, {F::ssagi, 10000}, {F::exemps, 2}, {F::taxbc, 5000}},
       901.057,
       {.agi = 49960, .stded = 14200, .taxinc = 35760, .rt = 0.0351}},
      // One cent more: 59960.01 - 0.05s x 10000 = 59460.00999254942; taxable
      // 45260.00999254942: 164.2788 + 1171.989 + 5192.00999254942 x 5.01% =
      // 1596.387500626726.
      {"2021 joint one cent above subtracts 5 percent", 2021,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 59960.01}, {F::ssagi, 10000}, {F::exemps, 2}, {F::taxbc, 5000}},
       1312.387500626726,
       {.agi = 59460.00999254942, .rt = 0.0501}},
      // 2021 separate, aged: standard deduction 14200 / 2 + 1350; itemized
      // 12000 - min(5000, 8000) = 7000 is lower. Taxable 40000 - 8450 =
      // 31550, doubled 63100 on the joint bounds x 1.113: 164.2788 +
      // 1171.989 + 23032 x 5.01% = 2490.171, halved 1245.0855; credit 142.
      {"2021 separate: half the joint standard deduction, capped state tax", 2021,
       {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}, {U::sttax, 8000}},
       {{F::agi, 40000}, {F::deduc, 12000}, {F::cded, 1}, {F::exemps, 1}, {F::taxbc, 5000}},
       1103.0855,
       {.stded = 8450, .xitded = 7000, .taxinc = 31550, .rt = 0.0501}},
  };
  testing::run_state_cases(netax, cases);
}

// The calculation driver's itemizing run, where zbr is 0: Nebraska allows the
// larger of its itemized deductions and the standard deduction, which is the
// unit's federal one (zbrst). Each case itemizes 3000 federally, 1000 of it
// state tax: itemized 2000. Read from zbr, each standard deduction was 0 (in
// 2008 and 2009 below 0) and the itemized 2000 counted.
TEST(StateNebraska, ItemizingRunKeepsTheUnitsStandardDeduction) {
  const auto itemizer = [](int mstat, double txp) {
    return std::vector<std::pair<U, double>>{{U::mstat, mstat}, {U::txp, txp}, {U::sttax, 1000}};
  };
  const std::vector<StateCase> cases = {
      // 1990 single: standard deduction 3250; taxable 30000 - 1230 - 3250 =
      // 25520: 1800 x 2.2% + 15000 x 3.36% + 8720 x 5.21% = 997.912.
      {"1990 standard deduction", 1990, itemizer(1, 1),
       {{F::agi, 30000}, {F::zbr, 0}, {F::zbrst, 3250}, {F::deduc, 3000}, {F::cded, 1},
        {F::exemps, 1}, {F::taxbc, 5000}},
       997.912,
       {.stded = 3250, .xitded = 2000, .taxinc = 25520, .rt = 0.0521}},
      // 1987: itemized deductions less the state tax count only above the
      // standard deduction 2540: max(2000 - 2540, 0) = 0. Taxable 20000 -
      // 1100 = 18900, taxed above 2600: 1800 x 2% + 14500 x 3.15% = 492.75.
      {"1987 itemized excess over the standard deduction", 1987, itemizer(1, 1),
       {{F::agi, 20000}, {F::zbr, 0}, {F::zbrst, 2540}, {F::deduc, 3000}, {F::cded, 1},
        {F::exemps, 1}, {F::taxbc, 5000}},
       492.75,
       {.taxinc = 18900, .rt = 0.0315}},
      // 1987 single aged 65, federal standard deduction 2540 + 750 for age:
      // the excess is measured over the basic 2540, as the zero bracket 2600
      // of the schedule holds no addition for age. 11000 - 1000 - 2540 =
      // 7460; taxable 40000 - 1100 - 7460 = 31440, taxed above 2600: 1800 x
      // 2% + 15000 x 3.15% + 10200 x 5% + 1840 x 5.9% = 36 + 472.5 + 510 +
      // 108.56 = 1127.06, the tax at 64 (over 3290 the excess was 6710 and
      // the tax 750 x 5.9% higher at the birthday).
      {"1987 aged itemizer: excess over the basic standard deduction", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::sttax, 1000}},
       {{F::agi, 40000}, {F::zbr, 0}, {F::zbrst, 3290}, {F::deduc, 11000}, {F::cded, 1},
        {F::exemps, 1}, {F::taxbc, 5000}},
       1127.06,
       {.stded = 3290, .taxinc = 31440, .rt = 0.059}},
      {"1987 the same itemizer at 64", 1987, itemizer(1, 1),
       {{F::agi, 40000}, {F::zbr, 0}, {F::zbrst, 2540}, {F::deduc, 11000}, {F::cded, 1},
        {F::exemps, 1}, {F::taxbc, 5000}},
       1127.06,
       {.stded = 2540, .taxinc = 31440, .rt = 0.059}},
      // 1995 single at 120000, above the threshold 114700 by 5300: 3900 -
      // S(0.1f) x 5300 = 3369.9999921023846; taxable 116630.00000789762:
      // 62.88 + 532.9 + 497.8 + 90130.00000789762 x 6.99% =
      // 7393.667000552044. Additional tax 5300 x 0.437s% =
      // 23.161000341176987; personal credit 69 - 5 x 62000 / 5000 = 7.
      {"1995 standard deduction phased out", 1995, itemizer(1, 1),
       {{F::agi, 120000}, {F::zbr, 0}, {F::zbrst, 3900}, {F::deduc, 3000}, {F::cded, 1},
        {F::exemps, 1}, {F::taxbc, 50000}},
       7409.828000893221,
       {.stded = 3369.9999921023846, .taxinc = 116630.00000789762, .credit = 7, .rt = 0.0699}},
      // 2008 with property tax 2000: the federal 5950 (5450 plus 500 for
      // property tax) less min(2000, 500) = 5450; taxable 40000 - 5450 =
      // 34550: 61.44 + 539.07 + 486.4 + 7550 x 6.84% = 1603.33; personal
      // credit 113.
      {"2008 property tax addition taken back", 2008,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 1000}, {U::proptax, 2000}},
       {{F::agi, 40000}, {F::zbr, 0}, {F::zbrst, 5950}, {F::deduc, 3000}, {F::cded, 1},
        {F::exemps, 1}, {F::taxbc, 5000}},
       1490.33,
       {.stded = 5450, .taxinc = 34550, .credit = 113, .rt = 0.0684}},
  };
  testing::run_state_cases(netax, cases);
}

TEST(StateNebraska, AdditionalTax) {
  const std::vector<StateCase> cases = {
      // 1995 single, AGI 120000: threshold 100000 x 1.147 = 114700; standard
      // deduction 3900 - 0.1s x 5300 = 3369.9999921023846; taxable
      // 116630.00000789762: 62.88 + 532.9 + 497.8 + 90130.00000789762 x
      // 6.99% = 7393.667000552044. Band: 5300 x 0.437s% =
      // 23.161000341176987. Personal credit 69 - 5 x 62000 / 5000 = 7.
      {"1995 single in the first band", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 120000}, {F::zbr, 3900}, {F::exemps, 1}, {F::taxbc, 30000}},
       7409.828000893221,
       {.stded = 3369.9999921023846, .taxinc = 116630.00000789762, .credit = 7,
        .rt = 0.0699}},
      // Taxable 100000 by itemizing: 1093.58 + 73500 x 6.99% = 6231.23. At
      // bound 4 (379700) and above it the full band amount 24000 x 0.437s% +
      // 146000 x 0.334s% + 95000 x 0.175s% = 758.7699861824512. No personal
      // credit (far above 58000).
      {"1995 single at bound 4", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 379700}, {F::deduc, 279700}, {F::cded, 1}, {F::exemps, 1}, {F::taxbc, 30000}},
       6989.999986182451,
       {.taxinc = 100000, .credit = 0}},
      {"1995 single above bound 4", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 500000}, {F::deduc, 400000}, {F::cded, 1}, {F::exemps, 1}, {F::taxbc, 30000}},
       6989.999986182451,
       {.taxinc = 100000}},
      // AGI equal to the threshold: no additional tax. Taxable 110800:
      // 1093.58 + 84300 x 6.99% = 6986.15; credit 69 - 5 x 56700 / 5000 =
      // 12.3.
      {"1995 AGI at the threshold", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 114700}, {F::zbr, 3900}, {F::exemps, 1}, {F::taxbc, 30000}},
       6973.85,
       {.taxinc = 110800, .credit = 12.3}},
      // Taxable 10000 below tinc93 46750 with AGI 300000: 0.1 x 185300 >
      // 10000, the whole taxable income at its bracket's 3.65%.
      {"1995 low taxable income, high AGI: flat at the bracket rate", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 300000}, {F::deduc, 290000}, {F::cded, 1}, {F::exemps, 1}, {F::taxbc, 30000}},
       365,
       {.taxinc = 10000, .rt = 0.0365}},
      // 0.1 x (214700 - 114700) equals the taxable income: the schedule tax
      // 62.88 + 7600 x 3.65% = 340.28 stands.
      {"1995 tenth of the excess equal to taxable income", 1995,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 214700}, {F::deduc, 204700}, {F::cded, 1}, {F::exemps, 1}, {F::taxbc, 30000}},
       340.28,
       {.taxinc = 10000}},
      // 2006 single at 200000: own standard deduction 5130 - 0.1s x 49500 =
      // 179.9999262392521; taxable 199820.00007376075: 61.44 + 539.07 +
      // 486.4 + 172820.00007376075 x 6.84% = 12907.798005045235. Band
      // (150500, 174500, ...): 24000 x 0.428s% + 25500 x 0.327s% =
      // 186.10499873757362. Personal credit 106, no phase-out from 2006.
      {"2006 single: second band, personal credit in full", 2006,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 200000}, {F::zbr, 5150}, {F::exemps, 1}, {F::taxbc, 50000}},
       12987.903003782809,
       {.stded = 179.9999262392521, .credit = 106, .rt = 0.0684}},
      // 2013 joint: the threshold is 250000 x 1.2s = 300000.01192092896, so
      // 300000.01 is below it: no phase-out, no additional tax. Taxable
      // 287800.01: 118.08 + 1060.02 + 951.9 + 233800.01 x 6.84%; credit 252.
      {"2013 joint just below the single-precision threshold", 2013,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 300000.01}, {F::zbr, 12200}, {F::exemps, 2}, {F::taxbc, 50000}},
       17869.920684,
       {.stded = 12200, .taxinc = 287800.01}},
      // 2016 separate: threshold 250000 x 1.0376 x 0.6s = 155640.00618457797,
      // not halved; the income measured is twice 200000. Itemized 100000
      // (above the phased-out standard deduction): taxable 100000, doubled
      // 200000 on the joint bounds x 1.02 (6120, 36720, 59160): 150.552 +
      // 1074.06 + 1124.244 + 140840 x 6.84% = 11982.312, halved 5991.156.
      // Joint bands x 1.0376 (311280, 361084.8, ...): 49804.8 x 0.438s% +
      // 38915.2 x 0.333s% = 347.732638463974, halved. Credit 131.
      {"2016 separate: doubled income, joint bands, halved", 2016,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 200000}, {F::zbr, 6300}, {F::deduc, 100000}, {F::cded, 1}, {F::exemps, 1},
        {F::taxbc, 50000}},
       5991.156 + 347.732638463974 / 2 - 131,
       {.taxinc = 100000, .credit = 131, .rt = 0.0684}},
      // 2018 and on: no additional tax at any income. Taxable 1000000 -
      // 6750 = 993250 on bounds x 1.05 (3150, 18900, 30450): 77.49 + 552.825 +
      // 578.655 + 962800 x 6.84% = 67064.49; credit 134.
      {"2018 no additional tax", 2018,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 1000000}, {F::exemps, 1}, {F::taxbc, 500000}},
       66930.49,
       {.stded = 6750, .taxinc = 993250, .rt = 0.0684}},
  };
  testing::run_state_cases(netax, cases);
}

TEST(StateNebraska, Credits) {
  const std::vector<StateCase> cases = {
      // 1998 at 29000: refundable share 0.01s x (100 - 70) =
      // 0.29999999329447746 of 500 = 149.99999664723873 instead of a quarter.
      // Taxable 24750: 60.24 + 509.54 + 388.275 = 958.055; personal credit
      // 88.
      {"1998 child care at 29000 refundable", 1998,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 29000}, {F::zbr, 4250}, {F::exemps, 1}, {F::chcr, 500}, {F::chcrbc, 500},
        {F::taxbc, 5000}},
       720.0550033527612,
       {.chcr = 149.99999664723873, .credit = 237.99999664723873, .rt = 0.0501}},
      // The refundable share is of the federal credit before its limit of
      // the federal tax: with no federal tax (the state tax limited to it, 0)
      // the same 149.99999664723873 is refunded.
      {"1998 refundable share of the credit before the tax limit", 1998,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 29000}, {F::zbr, 4250}, {F::exemps, 1}, {F::chcr, 0}, {F::chcrbc, 500}},
       -149.99999664723873,
       {.chcr = 149.99999664723873, .credit = 237.99999664723873}},
      // One cent more: a quarter of the credit allowed, 125, nonrefundable;
      // tax 958.055501 - 88 - 125.
      {"1998 child care one cent above: a quarter", 1998,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 29000.01}, {F::zbr, 4250}, {F::exemps, 1}, {F::chcr, 500}, {F::chcrbc, 500},
        {F::taxbc, 5000}},
       745.055501,
       {.chcr = 125, .credit = 213}},
      // No federal tax before credits: 129.27 - 118 limited to 0; the earned
      // income credit 0.1s x 3000 = 300.00000447034836 is refunded.
      {"2010 no federal tax: refund of the earned income credit", 2010,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10000}, {F::zbr, 5700}, {F::exemps, 1}, {F::earncr, 3000}},
       -300.00000447034836,
       {.taxinc = 4300, .earncr = 300.00000447034836, .credit = 418.00000447034836}},
      // 2013: minimum tax 0.296 x 1000. Taxable 43800: 59.04 + 530.01 +
      // 475.95 + 16800 x 6.84% = 2214.12; + 296 - 126.
      {"2013 minimum tax", 2013,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::zbr, 6200}, {F::exemps, 1}, {F::almtax, 1000}, {F::taxbc, 5000}},
       2384.12,
       {.credit = 126}},
      // 2014: no minimum tax; 73.8 + 526.5 + 551.1 + 14800 x 6.84% = 2163.72
      // - 128.
      {"2014 no minimum tax", 2014,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::zbr, 6200}, {F::exemps, 1}, {F::almtax, 1000}, {F::taxbc, 5000}},
       2035.72,
       {.credit = 128}},
      // The federal alternative minimum tax raises the limit: 1000 + 100.
      {"2014 limit: federal tax before credits plus the minimum tax", 2014,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::zbr, 6200}, {F::exemps, 1}, {F::almtax, 1000}, {F::taxbc, 100}},
       1100,
       {}},
      // 1995 separate at 50000: the personal credit falls by 5 for each 2500
      // above 48000: 69 - 5 x 2000 / 2500 = 65. No phase-out of the
      // deduction (threshold 114700 / 2 = 57350); taxable 47000, doubled
      // 94000 on the joint schedule: 104.8 + 949 + 877.7 + 47250 x 6.99% =
      // 5234.275, halved 2617.1375. The doubled income 100000 passes the
      // halved threshold but lies below the first band (114700): nothing
      // added.
      {"1995 separate: personal credit phased out per 2500", 1995,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 50000}, {F::zbr, 3000}, {F::exemps, 1}, {F::taxbc, 5000}},
       2617.1375 - 65,
       {.stded = 3000, .taxinc = 47000, .credit = 65, .rt = 0.0699}},
      // 1988: personal credit 0 (1984 to 1992); elderly credit 0.5 x 200.
      // Taxable 20000 - 1130 - 3000 = 15870: 36 + 14070 x 3.15% = 479.205.
      {"1988 no personal credit, half the elderly credit", 1988,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 0}},
       {{F::agi, 20000}, {F::zbr, 3000}, {F::exemps, 1}, {F::elder, 200}, {F::taxbc, 5000}},
       379.205,
       {.credit = 100, .rt = 0.0315}},
  };
  testing::run_state_cases(netax, cases);
}

// A single wage earner of 2019 through the whole program. Federal AGI
// 50000.001 (the mapping adds 0.001 of dividends), standard deduction 12200.
// Nebraska: standard deduction 6900; taxable 43100.001 on the bounds x 1.0767
// (3230.1, 19380.6, 31224.3): 79.46046 + 566.87505 + 593.39247 +
// 11875.701 x 6.84% = 812.2819484, total 2052.0103284; personal credit 137.
TEST(StateNebraska, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 28 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1915.01");    // state tax
  EXPECT_EQ(f[31], "50000.00");  // state AGI
  EXPECT_EQ(f[33], "6900.00");   // standard deduction
  EXPECT_EQ(f[35], "43100.00");  // taxable income
  EXPECT_EQ(f[39], "137.00");    // credits
  EXPECT_EQ(f[40], "6.84");      // bracket rate
}

// 2003 to 2006 Nebraska's own basic standard deduction stood in place of
// the federal one (couples; single filers 2005 and 2006); the additions for
// age and blindness stay those of the federal law of the year on top of it:
// 950 per aged spouse and 1150 per aged single filer in 2003, 1000 and 1250
// in 2005 and 2006. Through the whole program (the mapping adds 0.001 of
// dividends); the personal credit per taxpayer comes off the tax.
TEST(StateNebraska, AgedAdditionsOnNebraskasOwnBasicAmount) {
  testing::check_state_records(
      "year state mstat page sage pwages pensions gssi intrec",
      {
          // 2003 couple, 68 and 66: pensions 30000, interest 4000, social
          // security 24000. 34000.001 + 12000 = 46000 is 2000 above 44000:
          // taxable benefits min(85% x 24000, 85% x 2000 + 6000) = 7700;
          // AGI 41700.001. 7950 + 2 x 950 = 9850: 31850.001; 4000 x 2.56% +
          // 26000 x 3.57% + 1850.001 x 5.12% = 102.40 + 928.20 + 94.72 =
          // 1125.32, less 2 x 99: 927.32.
          {"2003 aged couple", "2003 28 2 68 66 0 30000 24000 4000", "927.32"},
          // 2005 single, 68, wages 30000: 4980 + 1250 = 6230: 23770.001;
          // 2400 x 2.56% + 14600 x 3.57% + 6770.001 x 5.12% = 61.44 + 521.22
          // + 346.62 = 929.28, less 103: 826.28.
          {"2005 aged single", "2005 28 1 68 0 30000 0 0 0", "826.28"},
          // 2006 couple, 68 and 66, wages 40000: 8580 + 2 x 1000 = 10580:
          // 29420.001; 4000 x 2.56% + 25420.001 x 3.57% (the bracket runs to
          // 31000 in 2006) = 102.40 + 907.49 = 1009.89, less 2 x 106:
          // 797.89.
          {"2006 aged couple", "2006 28 2 68 66 40000 0 0 0", "797.89"},
          // 2004 single, 68, wages 30000: the federal 4850 + 1200 = 6050, as
          // before: 23950.001; 61.44 + 521.22 + 6950.001 x 5.12% (355.84) =
          // 938.50, less 101: 837.50.
          {"2004 aged single, the federal amounts", "2004 28 1 68 0 30000 0 0 0", "837.50"},
      });
}

}  // namespace
}  // namespace vorpel
