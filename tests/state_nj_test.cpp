#include <gtest/gtest.h>

#include <string>

#include "core/arith.h"
#include "core/stop.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.

TEST(StateNewJersey, GrossIncomeFloorsAndSchedules) {
  const std::vector<StateCase> cases = {
      // 1995: 7500 is not below the floor (strictly below 7500): exemption
      // 1000, 6500 x 1.7%.
      {"1995 gross income 7500 is taxed", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 7500}},
       {{F::exemps, 1}},
       110.5,
       {.agi = 7500, .exemp = 1000, .taxinc = 6500, .rt = 0.017}},
      {"1997 gross income 7500 is free of tax", 1997,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 7500}},
       {{F::exemps, 1}},
       0,
       {.agi = 7500, .exemp = 0, .taxinc = 0, .rt = 0}},
      // A net capital loss reduces no other income, not even the federal
      // 3000: 2019 single, wages 50000, short-term loss 10000. Taxable 49000:
      // 280 + 262.5 + 175 + 9000 x 5.525% = 1214.75.
      {"2019 net capital loss", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}, {U::stcg, -10000}},
       {{F::exemps, 1}, {F::fullcg, -10000}, {F::capgn, -3000}},
       1214.75,
       {.agi = 50000, .taxinc = 49000, .rt = 0.05525}},
      // A net gain in full, also where the federal return deducted part of
      // it (1985: 40 percent of 10000 included): 60000, taxable 59000 at
      // the 3.5 percent above 50000: 400 + 750 + 9000 x 3.5% = 1465.
      {"1985 net gain in full", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}},
       {{F::exemps, 1}, {F::fullcg, 10000}, {F::capgn, 4000}},
       1465,
       {.agi = 60000, .taxinc = 59000, .rt = 0.035}},
      // Above 50000: 2.5% through 1982, 3.5% from 1983: 400 + 750 + 10000 x
      // 2.5% = 1400.
      {"1982 top rate 2.5", 1982,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 61000}},
       {{F::exemps, 1}},
       1400,
       {.taxinc = 60000, .rt = 0.025}},
      // 1983: 400 + 750 + 350 = 1500, less the renter credit 65.
      {"1983 top rate 3.5 and renter credit", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 61000}, {U::rentpaid, 1000}},
       {{F::exemps, 1}},
       1435,
       {.taxinc = 60000, .pcred = 65, .credit = 65, .rt = 0.035}},
      // 2009 taxable 1000000, at the top of the 10.25% bracket: 2651.25 +
      // 325000 x 6.37% + 100000 x 8% + 500000 x 10.25% = 82603.75; rate of
      // the next bracket.
      {"2009 schedule with the 10.75 percent bracket", 2009,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 1001000}},
       {{F::exemps, 1}},
       82603.75,
       {.taxinc = 1000000, .rt = 0.1075}},
      // 2010 back to the 2004 schedule: 2651.25 + 425000 x 6.37% + 500000 x
      // 8.97% = 74573.75.
      {"2010 schedule of 2004", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 1001000}},
       {{F::exemps, 1}},
       74573.75,
       {.taxinc = 1000000, .rt = 0.0897}},
      // 2018 and 2019 10.75 percent above 5000000. 2018 single at 2000000:
      // 74573.75 + 1000000 x 8.97% = 164273.75.
      {"2018 8.97 percent to 5000000", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 2001000}},
       {{F::exemps, 1}},
       164273.75,
       {.taxinc = 2000000, .rt = 0.0897}},
      // 2019 single, wages 6000000: taxable 5999000: 2651.25 + 425000 x
      // 6.37% + 4500000 x 8.97% + 999000 x 10.75% = 540766.25.
      {"2019 single above 5000000", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 6000000}},
       {{F::exemps, 1}},
       540766.25,
       {.taxinc = 5999000, .rt = 0.1075}},
      // The married schedule too: 2019 joint, taxable 5000000 at the top of
      // 8.97: 280 + 525 + 490 + 350 + 3867.5 + 350000 x 6.37% + 4500000 x
      // 8.97% = 431457.5, the rate of the next bracket.
      {"2019 joint at 5000000", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 5002000}},
       {{F::exemps, 2}},
       431457.5,
       {.taxinc = 5000000, .rt = 0.1075}},
      // From 2020 above 1000000: 74573.75 + 1000000 x 10.75% = 182073.75.
      {"2020 single above 1000000", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 2001000}},
       {{F::exemps, 1}},
       182073.75,
       {.taxinc = 2000000, .rt = 0.1075}},
      {"2021 head of household above 1000000", 2021,
       {{U::mstat, 4}, {U::txp, 1}, {U::wages, 2001000}},
       {{F::exemps, 1}},
       27807.5 + 500000 * 0.0897 + 1000000 * 0.1075,
       {.taxinc = 2000000, .rt = 0.1075}},
  };
  testing::run_state_cases(njtax, cases);
}

TEST(StateNewJersey, PensionExclusion) {
  const std::vector<StateCase> cases = {
      // The exclusion is for taxpayers 62 or over: 2019 single, 62, wages
      // 50000 and pensions 30000: 30000 off (ceiling 60000); exemption 1000;
      // taxable 49000: 717.5 + 9000 x 5.525% = 1214.75. At 61 none: taxable
      // 79000: 2651.25 + 4000 x 6.37% = 2906.05.
      {"2019 single at 62", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 62}, {U::wages, 50000}, {U::pensions, 30000}},
       {},
       1214.75,
       {.agi = 50000, .exemp = 1000, .taxinc = 49000}},
      {"2019 single at 61", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 61}, {U::wages, 50000}, {U::pensions, 30000}},
       {},
       2906.05,
       {.agi = 80000, .exemp = 1000, .taxinc = 79000}},
      // 2005, gross income 110000 above 100000: no exclusion. Exemptions 1000
      // x (1 aged + 1); taxable 108000: 280 + 262.5 + 175 + 1933.75 =
      // 2651.25 to 75000, + 33000 x 6.37% = 4753.35.
      {"2005 aged, gross income above 100000", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70},
        {U::wages, 90000}, {U::pensions, 20000},
        {U::hy, 110000}},
       {},
       4753.35,
       {.agi = 110000, .exemp = 2000, .rt = 0.0637}},
      // 2004: the ceiling 15000 at any income; taxable 93000: 2651.25 +
      // 18000 x 6.37% = 3797.85.
      {"2004 aged, ceiling at any income", 2004,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70},
        {U::wages, 90000}, {U::pensions, 20000},
        {U::hy, 110000}},
       {},
       3797.85,
       {.agi = 95000, .taxinc = 93000}},
      // The income test leaves social security out: 2010 aged couple,
      // pensions 60000 and interest 5000 (household income 105000 with
      // benefits of 40000): gross income 65000 less the ceiling 20000,
      // exemptions 1000 x (2 + 2 aged); taxable 41000: 280 + 21000 x 1.75% =
      // 647.5.
      {"2010 aged couple, benefits outside the income test", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 70},
        {U::pensions, 60000}, {U::intrec, 5000},
        {U::gssi, 40000}, {U::hy, 105000}},
       {},
       647.5,
       {.agi = 45000, .exemp = 4000, .taxinc = 41000}},
      // 2019 aged single at gross income 100000: the ceiling 60000 comes
      // off; 40000 less exemptions 2000: 38000, 280 + 262.5 + 3000 x 3.5% =
      // 647.5. At 101000 none: 99000, 2651.25 + 24000 x 6.37% = 4180.05.
      {"2019 aged single at gross income 100000", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70},
        {U::pensions, 90000}, {U::intrec, 10000},
        {U::hy, 100000}},
       {},
       647.5,
       {.agi = 40000, .taxinc = 38000}},
      {"2019 aged single at gross income 101000", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70},
        {U::pensions, 90000}, {U::intrec, 11000},
        {U::hy, 101000}},
       {},
       4180.05,
       {.agi = 101000, .taxinc = 99000}},
      // 2021 above 100000 a share of the pensions: joint, both aged,
      // pensions 105000, interest 5000, benefits 35000 (not income): gross
      // income 110000, 50% of 105000 off: 57500; exemptions 4000; taxable
      // 53500: 280 + 525 + 3500 x 2.45% = 890.75.
      {"2021 aged couple at 110000: half the pensions", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 70},
        {U::pensions, 105000}, {U::intrec, 5000},
        {U::gssi, 35000}},
       {},
       890.75,
       {.agi = 57500, .exemp = 4000, .taxinc = 53500}},
      // Joint at 125000: 50% (62500 off, taxable 58500: 1295 + 8500 x 2.45%
      // = 1013.25); at 125001: 25% (31250.25 off, taxable 89750.75: 1645 +
      // 9750.75 x 5.525%).
      {"2021 aged couple at 125000", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 70}, {U::pensions, 125000}},
       {},
       1013.25,
       {.agi = 62500}},
      {"2021 aged couple at 125001", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 70}, {U::pensions, 125001}},
       {},
       1645 + 9750.75 * 0.05525,
       {.agi = 93750.75}},
      // Single 37.5% and 18.75%: pensions 110000, 41250 off, taxable 66750:
      // 717.5 + 26750 x 5.525%; pensions 150000, 28125 off, taxable 119875:
      // 2651.25 + 44875 x 6.37%; 150001 none.
      {"2021 aged single at 110000", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 110000}},
       {},
       717.5 + 26750 * 0.05525,
       {.agi = 68750}},
      {"2021 aged single at 150000", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 150000}},
       {},
       2651.25 + 44875 * 0.0637,
       {.agi = 121875}},
      {"2021 aged single at 150001", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 150001}},
       {},
       2651.25 + 73001 * 0.0637,
       {.agi = 150001}},
      // Separate 25%: 110000 less 27500 = 82500, taxable 80500 on the single
      // schedule: 2651.25 + 5500 x 6.37%.
      {"2021 aged separate at 110000", 2021,
       {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 110000}},
       {},
       2651.25 + 5500 * 0.0637,
       {.agi = 82500}},
      // No share before 2021.
      {"2020 aged single at 110000", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 110000}},
       {},
       2651.25 + 33000 * 0.0637,
       {.agi = 110000}},
  };
  testing::run_state_cases(njtax, cases);
}

// The ceilings are kept for filing codes 1 to 7 only: an aged unit with any
// other code is a reported failure, not a read outside the table.
TEST(StateNewJersey, PensionCeilingOutsideTheFilingCodes) {
  vorpel::Run run;
  TaxUnit data;
  data[U::mstat] = 8;
  data[U::txp] = 1;
  data[U::nold] = 1;
  data[U::agemax] = 70;
  data[U::pensions] = 5000;
  FedResult comnew;
  StateBlock calc;
  EXPECT_THROW(njtax(run, data, comnew, 2010, calc), Fault);
}

TEST(StateNewJersey, PropertyTaxAndRebates) {
  const std::vector<StateCase> cases = {
      // 1987, taxable 50000: the minimum amount is 1857; deduction max(1000,
      // 1857); 48143: 400 + 28143 x 2.5% = 1103.575.
      {"1987 minimum property tax amount at 50000", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 51000}, {U::proptax, 1000}},
       {{F::exemps, 1}},
       1103.575,
       {.taxinc = 48143, .credit = 0, .rt = 0.025}},
      // Taxable 35000: halfway between 3250 and 2600: 2925; 32075: 400 +
      // 12075 x 2.5% = 701.875.
      {"1987 minimum amount interpolated", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 36000}, {U::proptax, 1000}},
       {{F::exemps, 1}},
       701.875,
       {.taxinc = 32075}},
      // 1988 tenant: taxable 3500 - 2000 = 1500; rent deduction max(0.18s x
      // 5000, 0.54s x 3250) = 1755.0000697374344 exceeds it: credit 0.02s x
      // 255.0000697374344 = 5.100001280754773, with no tax to take.
      {"1988 rent deduction above income gives the 2 percent credit", 1988,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::wages, 3500}, {U::rentpaid, 5000}},
       {{F::exemps, 2}},
       0,
       {.exemp = 2000, .taxinc = 0, .credit = 5.100001280754773}},
      // 1988 tenant who also paid 1 of property tax: the tenant's deduction
      // S(0.18f) x 20000 = 3600.0001430511475 is larger than the owner's
      // minimum 3250 at taxable 11000, and is taken (the property tax used
      // to take the rent deduction away): 7399.9998569488525 x 2%.
      {"1988 rent and property tax: the larger deduction", 1988,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 12000}, {U::rentpaid, 20000}, {U::proptax, 1}},
       {{F::exemps, 1}},
       147.99999713897705,
       {.taxinc = 7399.9998569488525, .credit = 0}},
      // 2009: a deduction of 625 lowers 27353.75 (taxable 450000) to
      // 27303.75 (449375) by exactly 50: the deduction is taken.
      {"2009 deduction saving exactly the credit", 2009,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 451000}, {U::proptax, 625}},
       {{F::exemps, 1}},
       27303.75,
       {.taxinc = 449375, .pcred = 0, .credit = 0, .rt = 0.08}},
      // 624 saves 49.92: the credit 50 instead, taxable income unchanged.
      {"2009 deduction saving less: the credit", 2009,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 451000}, {U::proptax, 624}},
       {{F::exemps, 1}},
       27303.75,
       {.taxinc = 450000, .pcred = 50, .credit = 50}},
      // Property tax base of 2: neither. 280 + 9000 x 1.75%.
      {"2010 property tax of 2: neither deduction nor credit", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}, {U::proptax, 2}},
       {{F::exemps, 1}},
       437.5,
       {.taxinc = 29000, .pcred = 0}},
      // 2001 aged couple owning: rebate 3000 - 0.05s x 50000 =
      // 499.999962747097 within 150 to 775. Deduction 3000: taxable 43000,
      // 280 + 23000 x 1.75% = 682.5, 52.5 below 735 (46000): taken.
      {"2001 aged owners: rebate and property tax deduction", 2001,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::wages, 10000}, {U::intrec, 40000},
        {U::proptax, 3000}},
       {{F::exemps, 2}},
       182.50003725290298,
       {.agi = 50000, .taxinc = 43000, .credit = 499.999962747097, .rt = 0.0175}},
      // 1999 aged tenant at 80000: rebate 40. Property tax base 0.18s x 5000
      // = 900.0000357627869; taxable 77099.99996423721: 2651.25 +
      // 2099.99996423721 x 6.37% = 2785.0199977219104, 57.33 below 2842.35.
      {"1999 aged tenant above 70000", 1999,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::wages, 80000}, {U::rentpaid, 5000}},
       {{F::exemps, 1}},
       2745.0199977219104,
       {.taxinc = 77099.99996423721, .credit = 40}},
      // 2004 tenant, not aged: 150 at any income. Base 1800.0000715255737;
      // taxable 197199.99992847443: 2651.25 + 122199.99992847443 x 6.37%.
      {"2004 tenant rebate at any income", 2004,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 200000}, {U::rentpaid, 10000}},
       {{F::exemps, 1}},
       10285.389995443822,
       {.credit = 150}},
      // 2004 to 2008 an aged tenant gets at least the 150 of other tenants.
      // 2006 couple, one aged, gross income 16000 under the floor 20000:
      // 0.18s x 3300 = 594.0000236034393 is below 5% of income, the aged
      // minimum 100 gives way to 150. The property tax step saves nothing
      // against no tax.
      {"2006 aged tenant under the floor: 150, not 100", 2006,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::wages, 16000}, {U::rentpaid, 3300}},
       {{F::exemps, 3}},
       -150,
       {.taxinc = 0, .pcred = 0, .credit = 150}},
      // Single aged tenant at 50000 (the aged flat 100 between 35000 and
      // 70000): exemptions 2000, taxable 48000: 717.5 + 8000 x 5.525% =
      // 1159.5; the deduction of 900.0000357627869 saves 49.73, so the
      // credit 50; less the rebate 150: 959.5.
      {"2006 aged tenant at 50000: 150, not 100", 2006,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::wages, 50000}, {U::rentpaid, 5000}},
       {{F::exemps, 1}},
       959.5,
       {.taxinc = 48000, .pcred = 50, .credit = 200}},
      // Below 35000 the aged rebate stays where it is larger: 0.18s x 9000 =
      // 1620.0000643730164 less 0.05s x 20000 = 1000.0000149011612:
      // 620.0000494718552. Taxable 18000 x 1.4% = 252, the deduction saves
      // 22.68: credit 50.
      {"2006 aged tenant at 20000: the rent share above 5 percent", 2006,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::wages, 20000}, {U::rentpaid, 9000}},
       {{F::exemps, 1}},
       202 - 620.0000494718552,
       {.taxinc = 18000, .pcred = 50, .credit = 670.0000494718552}},
      // 1995 owner and tenant below 40000: the larger of the owner's 90 and
      // the tenant's 30 (the tenant's amount used to replace the owner's, so
      // a dollar of rent cost an owner 60). 340 + 9000 x 2.125% = 531.25.
      {"1995 owner and tenant: the owner's amount", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}, {U::proptax, 1000},
        {U::rentpaid, 1000}},
       {{F::exemps, 1}},
       441.25,
       {.credit = 90, .rt = 0.02125}},
  };
  testing::run_state_cases(njtax, cases);
}

TEST(StateNewJersey, FloorRebateAndEarnedIncomeCredit) {
  const std::vector<StateCase> cases = {
      // 2005 head of household (floor 2 x 10000): no tax, but the tenant
      // rebate 150 and the earned income credit 0.2 x 2000. The property tax
      // step runs (base 0.18s x 6000): exemptions 1500 + 1000; taxable
      // 11419.999957084656 at 1.4%, no saving against 0, no credit at
      // taxable income 0.
      {"2005 under the floor: rebate and credit refunded", 2005,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 15000}, {U::rentpaid, 6000}},
       {{F::exemps, 2}, {F::earncr, 2000}},
       -550,
       {.exemp = 2500, .taxinc = 0, .pcred = 0, .earncr = 400, .credit = 550, .rt = 0.014}},
      // Without rent the property tax step does not run: exemptions stay 0.
      {"2005 under the floor without rent", 2005,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 15000}},
       {{F::exemps, 2}, {F::earncr, 2000}},
       -400,
       {.exemp = 0, .taxinc = 0, .earncr = 400, .credit = 400}},
      // 2006, gross income above 20000: no credit. Exemptions 1500 + 2000;
      // 280 + 1500 x 1.75% = 306.25.
      {"2006 earned income credit only to 20000", 2006,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::wages, 25000}},
       {{F::exemps, 3}, {F::earncr, 1000}},
       306.25,
       {.taxinc = 21500, .earncr = 0}},
      // The floor 10000 holds for a dependent filer (no taxpayer counted)
      // as for any single filer: 2019, wages 10000, no tax; 10001 is taxed,
      // less his own exemption 1000: 9001 x 1.4% = 126.014.
      {"2019 dependent filer at the floor", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::wages, 10000}},
       {},
       0,
       {.agi = 10000, .taxinc = 0}},
      {"2019 dependent filer above the floor", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::wages, 10001}},
       {},
       126.014,
       {.agi = 10001, .exemp = 1000, .taxinc = 9001}},
      // 2007: 0.2 x 1000 without conditions.
      {"2007 earned income credit at any income", 2007,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::wages, 25000}},
       {{F::exemps, 3}, {F::earncr, 1000}},
       106.25,
       {.earncr = 200, .credit = 200}},
  };
  testing::run_state_cases(njtax, cases);
}

// A joint return with two children and wages of 60000 in 2019, through the
// whole program. Gross income 60000.001 (the mapping adds 0.001 of
// dividends); exemptions 1500 x 2 + 1000 x 2 = 5000; taxable 55000.001: 280
// + 30000 x 1.75% + 5000.001 x 2.45% = 927.5000245. No federal earned income
// credit at this income, hence none of New Jersey's.
TEST(StateNewJersey, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2019 31 2 40 38 2 1 2 2 60000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "927.50");     // state tax
  EXPECT_EQ(f[31], "60000.00");  // gross income
  EXPECT_EQ(f[32], "5000.00");   // exemptions
  EXPECT_EQ(f[35], "55000.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "2.45");      // bracket rate
}

// Through the whole program (gross income holds the mapping's 0.001 of
// dividends). A dependent filer has his own exemption of 1000 though another
// claims him: 2019, wages 15000 (gross income 15000.001, above the floor
// 10000): taxable 14000.001 x 1.4% = 196.00. A single filer with gross income
// of 10000 or less pays no tax; a cent more: 9000.011 x 1.4% = 126.00 (aged
// 20: no federal earned income credit, hence none of New Jersey's).
TEST(StateNewJersey, ExemptionAndFloorThroughTheProgram) {
  testing::check_state_records("year state mstat page pwages",
                               {
                                   {"2019 dependent filer", "2019 31 8 20 15000", "196.00"},
                                   {"2019 single at the floor", "2019 31 1 20 10000", ".00"},
                                   {"2019 single above the floor", "2019 31 1 20 10000.01",
                                    "126.00"},
                               });
}

// Social security benefits and unemployment compensation are never New
// Jersey gross income. 1990 and 1984, single 67, pensions 30000, benefits
// 24000: gross income 30000.001 less the pension exclusion 7500 and the
// exemptions 2 x 1000 (one for age): 20500.001: 400 + 500 x 2.5% = 412.50,
// as without the benefits. 1990, single 40, wages 20000, unemployment 5000:
// 20000.001 - 1000 = 19000.001 x 2% = 380.00.
TEST(StateNewJersey, BenefitsAndUnemploymentThroughTheProgram) {
  testing::check_state_records("year state mstat page pwages pensions gssi ui",
                               {
                                   {"1990 pensions and benefits", "1990 31 1 67 0 30000 24000 0",
                                    "412.50"},
                                   {"1990 pensions alone", "1990 31 1 67 0 30000 0 0", "412.50"},
                                   {"1984 pensions and benefits", "1984 31 1 67 0 30000 24000 0",
                                    "412.50"},
                                   {"1990 unemployment", "1990 31 1 40 20000 0 0 5000", "380.00"},
                               });
}

}  // namespace
}  // namespace vorpel
