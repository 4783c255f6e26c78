// Plain wage earners by decade in Alabama (1): the state income tax through
// the whole program, derived by hand.
//
// Federal amounts Alabama reads. The record mapping adds 0.001 of dividends:
// in 1985 the federal dividend exclusion takes them out of federal AGI (so
// Alabama adds them back as dividends left out, 0.001 - 0); from 1987 federal
// AGI is the wages plus 0.001 and nothing is left out. Alabama deducts the
// federal income tax:
// - 1985 (tax after credits), single, wages 20000: index factor S(1.04) =
//   1.0399999618530273; tax-table income 20000 - 1039.9999618530273 (one
//   exemption) = 18960.000038146973 in the 26% row of the single schedule
//   (18200 x 1.04 = 18927.999305725098 up); below it 2737 x 1.04 =
//   2846.479895591736, plus 32.000732421875 x S(0.26) = 8.320190124504734:
//   2854.8000857162406.
// - 1995 (tax after credits): taxable 30000.001 - 3900 - 2500 = 23600.001;
//   23350 x 15% + 250.001 x 28% = 3502.5 + 70.00028 = 3572.50028.
// - 2005 (tax before credits + minimum tax - credits, the last two 0):
//   taxable 40000.001 - 5000 - 3200 = 31800.001; 730 + 22400 x 15% + 2100.001
//   x 25% = 4615.00025, less 0.001 of qualified dividends taxed at 15% instead
//   of 25%: 4615.00015.
// - 2015 (tax after credits; no earned income or refundable child credit):
//   taxable 50000.001 - 6300 - 4000 = 39700.001; 922.5 + 28225 x 15% +
//   2250.001 x 25% = 5718.75025, dividends at 15%: 5718.75015.
// - 2021 (tax before credits, less the 2020-law earned income, child and
//   child care credits, all 0 here): taxable 60000.001 - 12550 = 47450.001;
//   995 + 30575 x 12% + 6925.001 x 22% = 6187.50022, dividends at 15%:
//   6187.50015.
// Alabama's itemized deductions hold the employee's half of the payroll tax
// on wages (the federal payroll tax holds both shares; no self-employment
// tax): 0.5 x wages x 2 x S(trate), S(0.0705) in 1985 and S(0.0765) later:
// 1410.0000262 (1985), 2294.9999571 (1995), 3059.9999428 (2005), 3824.9999285
// (2015), 4589.9999141 (2021). The larger of these and the standard deduction
// is always taken; the federal itemizing pass only raises the federal tax
// (Alabama's tax falls by at most 5% of that), so the standard-deduction pass
// stands.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

TEST(StateDecades, Alabama) {
  check_wage_earners({
      // 1985: income 20000 + 0.001 (dividends left out federally) =
      // 20000.001. Standard deduction min(S(0.2) x 20000.001, 2000) = 2000
      // beats the itemized 1410.0000262; plus the federal tax
      // 2854.8000857162406; exemption 1500. Taxable 20000.001 - 2000 -
      // 2854.8000857162406 - 1500 = 13645.2009142838: 10 + 100 +
      // 10645.2009142838 x 5% = 642.2600457. No energy credit.
      {1, 1985, 1, 20000, 0, 0, "642.26"},
      // 1995: income 30000.001; itemized (payroll tax) 2294.9999571 above the
      // standard 2000; federal tax 3572.50028; exemption 1500. Taxable
      // 30000.001 - 2294.9999571 - 3572.50028 - 1500 = 22632.5007629: 110 +
      // 19632.5007629 x 5% = 1091.6250381.
      {1, 1995, 1, 30000, 0, 0, "1091.63"},
      // 2005: 40000.001 - 3059.9999428 - 4615.00015 - 1500 = 30825.0009072:
      // 110 + 27825.0009072 x 5% = 1501.2500454.
      {1, 2005, 1, 40000, 0, 0, "1501.25"},
      // 2015: standard deduction phased down to 2000 (income above 30000);
      // itemized 3824.9999285. 50000.001 - 3824.9999285 - 5718.75015 - 1500
      // = 38956.2509215: 110 + 35956.2509215 x 5% = 1907.8125461.
      {1, 2015, 1, 50000, 0, 0, "1907.81"},
      // 2021: standard deduction 2000 (income above 33000); 60000.001 -
      // 4589.9999141 - 6187.50015 - 1500 = 47722.5009358: 110 + 44722.5009358
      // x 5% = 2346.1250468.
      {1, 2021, 1, 60000, 0, 0, "2346.13"},
      // 2019 couple, wages 40000 and 20000, two children: income 60000.001.
      // Standard deduction 7500 - 9500 x 3500 / 9500 = 4000 (above 33000);
      // itemized: half of 60000 x 2 x S(0.0765) = 4589.9999141, taken.
      // Federal tax: taxable 60000.001 - 24400 = 35600.001, 1940 + 16200.001 x
      // 12% = 3884.00012 (the dividends at 0%: 3884.00000), all taken by the
      // child tax credit 2 x 2000: tax after credits 0; no earned income credit
      // at 60000 (two children: it ends near 52493): 0 deducted. Exemptions
      // 3000 + 2 x 500 (income above 20000, up to 100000) = 4000. Taxable
      // 60000.001 - 4589.9999141 - 4000 = 51410.0010859, split: 2 x (110 +
      // 22705.0005430 x 5%) = 2490.5000543.
      {1, 2019, 2, 40000, 20000, 2, "2490.50"},
  });
}

}  // namespace
}  // namespace vorpel
