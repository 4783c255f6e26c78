// Limits of the law at the amount itself, through the whole program: the
// reader adds 0.001 to the dividends, yet an income of exactly the limit is
// on the law's side of "X or less", "above X" and "for each N or part".
#include <gtest/gtest.h>

#include "state_records.h"

namespace vorpel {
namespace {

TEST(StateLimitsAtTheAmount, MissouriDistrictMarylandNewMexicoArizonaRhodeIsland) {
  testing::check_state_records(
      "year state mstat page pwages intrec pensions rentpaid proptax",
      {
          // Missouri 2019 single, wages 25000: federal tax 970 + (12800 - 9700)
          // x 12% = 1342, deducted at 35% (25000 or less): 469.70. Taxable
          // 25000 - 12200 - 469.70 = 12330.30; brackets scaled by 1.053:
          // 1053 x 26% = 273.78, + (12330.30 - 8424) x 5.4% = 210.94: 484.72.
          {"Missouri federal tax share at 25000", "2019 26 1 30 25000 0 0 0 0", "484.72"},
          // Missouri 2005 single 70, pensions 25000, property tax 1000: the
          // property tax credit at a household income of its limit 25000:
          // 750 less the last band's 40 x 25000 x 0.0625 / 100 = 625: 125.
          // Tax: federal taxable 25000 - 6250 - 3200 = 15550, 730 + 8250 x
          // 15% = 1967.50 deducted; Missouri exemptions 2100 + 6000 (the
          // pension exemption at the income limit); taxable 25000 - 6250 -
          // 1967.50 - 8100 = 8682.50: 260 + 682.50 x 5.5% = 297.54; less 125.
          {"Missouri property tax credit at 25000", "2005 26 1 70 0 0 25000 0 1000", "172.54"},
          // District 1977 single 70, pensions 20000: taxable 20000 - 1000 - 2 x
          // 750 = 17500, tax 200 + 350 + 240 + 360 + 50 = 1200. Household
          // income 20000 or less: property credit 1000 - 20000 x (1 + 1) / 100
          // = 600 (rent 3000 x 15% = 450 is the smaller): 600.
          {"District property credit at 20000", "1977 9 1 70 0 0 20000 3000 1000", "600.00"},
          // Maryland 2012 single, wages 100000: exemption 3200 (100000 or
          // less), standard deduction 2000; taxable 94800: 90 + 91800 x 4.75%
          // = 4450.50.
          {"Maryland exemption at 100000", "2012 21 1 30 100000 0 0 0 0", "4450.50"},
          // New Mexico 1995 single 70, pensions 16000: taxable 16000 - 8000
          // (aged) - 4850 - 2500 = 650 at 1.7% = 11.05. Property tax rebate at
          // 16000 or less: 400 - 180 (the last class) = 220: 11.05 - 220.
          {"New Mexico property tax rebate at 16000", "1995 32 1 70 0 0 16000 0 400", "-208.95"},
          // Arizona 2009 single 70, interest 3750: no tax (4677 + 2 x 2100
          // above the income). The property tax table's top 3750 gives its
          // last credit 56; the excise credit 25 (12500 or less): -81.
          {"Arizona property tax credit at 3750", "2009 3 1 70 0 3750 0 4000 0", "-81.00"},
          // Rhode Island 2011 single, wages 180000: 5000 above 175000 is one
          // step of 5000 or part, 80% of the deduction 7500 and exemption 3500
          // stay: taxable 171200: 2062.50 + 3325 + 46200 x 5.99% = 8154.88.
          {"Rhode Island phase-out at 180000", "2011 40 1 30 180000 0 0 0 0", "8154.88"},
      });
  testing::check_state_records(
      "year state mstat page sage depx dep17 dep18 pwages",
      {
          // Arizona 2019 couple, two children under 17, wages 401000: the
          // dependent credit loses 5 percent for each 1000 or part above
          // 400000: one step, 200 x 0.95 = 190. Taxable 401000 - 24400 =
          // 376600, halves 188300: 4.5% x 188300 - 1163.35 = 7310.15,
          // doubled 14620.30; less 190.
          {"Arizona dependent credit at 401000", "2019 3 2 40 40 2 2 2 401000", "14430.30"},
      });
}

}  // namespace
}  // namespace vorpel
