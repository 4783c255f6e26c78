// Whole federal returns of wage earners 1995 to 2023 through the calculation
// driver: a single filer, a married couple with two children under 13 and a
// head of household with one child under 13. Each expected federal income
// tax is derived by hand from the published schedules, standard deductions,
// exemptions and credits of the year (the earned income credit by its
// formula: maximum less the phase-out rate times the income above the
// phase-out start).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/run.h"
#include "driver/calc.h"
#include "federal/nlaw.h"

namespace vorpel {
namespace {

enum class Kind { single, joint2, head1 };

// The tax unit as the record loop maps a plain record: wages only, taxpayers
// aged 40, children under 13 (so also under 17 and under 18), no state.
TaxUnit wage_earner(int year, Kind kind) {
  TaxUnit d;
  d[U::vorpelid] = 1;
  d[U::year] = year;
  d[U::datayr] = year;
  d[U::txp] = 1;
  d[U::agemax] = 40;
  d[U::agemin] = 40;
  double pw = 0, sw = 0, kids = 0;
  switch (kind) {
    case Kind::single:
      d[U::mstat] = 1;
      pw = 30000;
      break;
    case Kind::joint2:
      d[U::mstat] = 2;
      d[U::txp] = 2;
      d[U::agemin] = 38;
      pw = 40000;
      sw = 20000;
      kids = 2;
      break;
    case Kind::head1:
      d[U::mstat] = 4;
      pw = 20000;
      kids = 1;
      break;
  }
  d[U::depx] = kids;
  d[U::dep13] = kids;
  d[U::dep17] = kids;
  d[U::dep18] = kids;
  d[U::pwages] = pw;
  d[U::swages] = sw;
  d[U::wages] = pw + sw;
  d[U::dividends] = 0.001;  // the record loop adds a tenth of a cent
  d[U::qualdiv] = d[U::dividends];
  return d;
}

TEST(Law87Returns, WageEarners) {
  struct Case {
    int year;
    Kind kind;
    double tax;
  };
  const Case cases[] = {
      // 1995: standard deduction 3900 / 6550 / 5750, exemption 2500; 15
      // percent up to 23350 / 39000 / 31250, then 28 percent.
      // Taxable 30000 - 3900 - 2500 = 23600: 3502.50 + 0.28 x 250.
      {1995, Kind::single, 3572.50},
      // Taxable 60000 - 6550 - 10000 = 43450: 5850 + 0.28 x 4450 = 7096.
      {1995, Kind::joint2, 7096},
      // Taxable 20000 - 5750 - 5000 = 9250: 1387.50; earned income credit
      // (one child) 2094 - 0.1598 x (20000 - 11290) = 702.142.
      {1995, Kind::head1, 1387.50 - 702.142},

      // 2005: standard deduction 5000 / 10000 / 7300, exemption 3200; 10
      // percent up to 7300 / 14600 / 10450, 15 percent up to 29700 / 59400 /
      // 39800; child credit 1000, refundable 15 percent above 11000.
      // Taxable 21800: 730 + 0.15 x 14500 = 2905.
      {2005, Kind::single, 2905},
      // Taxable 37200: 1460 + 0.15 x 22600 = 4850, less 2000 child credit.
      {2005, Kind::joint2, 2850},
      // Taxable 6300: 630, all taken by the child credit; refundable
      // min(1000 - 630, 0.15 x 9000) = 370; earned income credit
      // 2662 - 0.1598 x (20000 - 14370) = 1762.326.
      {2005, Kind::head1, -370 - 1762.326},

      // 2008: standard deduction 5450 / 10900 / 8000, exemption 3500; 10
      // percent up to 8025 / 16050 / 11450, 15 percent up to 32550 / 65100 /
      // 43650; child credit 1000, refundable 15 percent above 8500; recovery
      // rebate: the tax after the credits other than the child credit up to
      // 600 per taxpayer, at least 300 per taxpayer (earnings of 3000 and
      // more), and 300 per child.
      // Taxable 21050: 802.50 + 0.15 x 13025 = 2756.25, less 600.
      {2008, Kind::single, 2156.25},
      // Taxable 35100: 1605 + 0.15 x 19050 = 4462.50, less 2000 of child
      // credit and 1200 + 2 x 300 of rebate.
      {2008, Kind::joint2, 662.50},
      // Taxable 5000: 500, taken by the child credit; refundable
      // min(500, 0.15 x 11500) = 500; earned income credit 2917 - 0.1598 x
      // (20000 - 15740) = 2236.252; rebate max(500, 300) + 300 = 800.
      {2008, Kind::head1, -500 - 2236.252 - 800},

      // 2010: standard deduction 5700 / 11400 / 8400, exemption 3650; 10
      // percent up to 8375 / 16750 / 11950, 15 percent up to 34000 / 68000 /
      // 45550; refundable child credit 15 percent above 3000; Making Work Pay
      // 6.2 percent of earnings up to 400 per taxpayer.
      // Taxable 20650: 837.50 + 0.15 x 12275 = 2678.75, less 400.
      {2010, Kind::single, 2278.75},
      // Taxable 34000: 1675 + 0.15 x 17250 = 4262.50, less 2000 and 800.
      {2010, Kind::joint2, 1462.50},
      // Taxable 4300: 430, taken by the child credit; refundable
      // min(570, 0.15 x 17000) = 570; earned income credit
      // 3050 - 0.1598 x (20000 - 16450) = 2482.71; Making Work Pay 400.
      {2010, Kind::head1, -570 - 2482.71 - 400},

      // 2018: standard deduction 12000 / 24000 / 18000, no exemptions; 10
      // percent up to 9525 / 19050 / 13600, then 12 percent; child credit
      // 2000, refundable up to 1400 per child, 15 percent above 2500.
      // Taxable 18000: 952.50 + 0.12 x 8475 = 1969.50.
      {2018, Kind::single, 1969.50},
      // Taxable 36000: 1905 + 0.12 x 16950 = 3939, all taken by the 4000
      // credit; refundable min(61, 2800, 0.15 x 57500) = 61.
      {2018, Kind::joint2, -61},
      // Taxable 2000: 200; refundable min(1800, 1400, 0.15 x 17500) = 1400;
      // earned income credit 3461 - 0.1598 x (20000 - 18660) = 3246.868.
      {2018, Kind::head1, -1400 - 3246.868},

      // 2020: standard deduction 12400 / 24800 / 18650; 10 percent up to
      // 9875 / 19750 / 14100, then 12 percent; recovery rebates 1200 + 600
      // per adult and 500 + 600 per child.
      // Taxable 17600: 987.50 + 0.12 x 7725 = 1914.50, less 1800.
      {2020, Kind::single, 114.50},
      // Taxable 35200: 1975 + 0.12 x 15450 = 3829; refundable child credit
      // 4000 - 3829 = 171; rebates 3400 + 2400.
      {2020, Kind::joint2, -171 - 5800},
      // Taxable 1350: 135; refundable child credit 1400; earned income
      // credit 3584 - 0.1598 x (20000 - 19330) = 3476.934; rebates
      // 1700 + 1200.
      {2020, Kind::head1, -1400 - 3476.934 - 2900},

      // 2021: standard deduction 12550 / 25100 / 18800; 10 percent up to
      // 9950 / 19900 / 14200, then 12 percent; child credit 3000 per child
      // aged 6 and over, fully refundable; recovery rebate 1400 per person.
      // Taxable 17450: 995 + 0.12 x 7500 = 1895, less 1400.
      {2021, Kind::single, 495},
      // Taxable 34900: 1990 + 0.12 x 15000 = 3790, less 6000 and 5600.
      {2021, Kind::joint2, 3790 - 6000 - 5600},
      // Taxable 1200: 120, less 3000; earned income credit
      // 3618 - 0.1598 x (20000 - 19520) = 3541.296; rebate 2800.
      {2021, Kind::head1, 120 - 3000 - 3541.296 - 2800},

      // 2022: standard deduction 12950 / 25900 / 19400; 10 percent up to
      // 10275 / 20550 / 14650, then 12 percent; child credit 2000 per child,
      // refundable up to 1500 per child, 15 percent above 2500.
      // Taxable 17050: 1027.50 + 0.12 x 6775 = 1840.50.
      {2022, Kind::single, 1840.50},
      // Taxable 34100: 2055 + 0.12 x 13550 = 3681, taken by the 4000
      // credit; refundable min(319, 3000, 0.15 x 57500) = 319.
      {2022, Kind::joint2, -319},
      // Taxable 600: 60; refundable min(1940, 1500, 0.15 x 17500) = 1500;
      // earned income credit 3733 (20000 is below the phase-out, 20130).
      {2022, Kind::head1, -1500 - 3733},

      // 2023: standard deduction 13850 / 27700 / 20800; 10 percent up to
      // 11000 / 22000 / 15700, then 12 percent; refundable child credit up
      // to 1600 per child.
      // Taxable 16150: 1100 + 0.12 x 5150 = 1718.
      {2023, Kind::single, 1718},
      // Taxable 32300: 2200 + 0.12 x 10300 = 3436; refundable
      // min(564, 3200, 0.15 x 57500) = 564.
      {2023, Kind::joint2, -564},
      // No taxable income; refundable min(2000, 1600, 0.15 x 17500) = 1600;
      // earned income credit 3995 (20000 is below the phase-out, 21560).
      {2023, Kind::head1, -1600 - 3995},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " kind " << static_cast<int>(k.kind));
    vorpel::Run run;
    TaxUnit data = wage_earner(k.year, k.kind);
    tcalc(run, Calculators::real(), data, k.year);
    // The tenth of a cent of dividends moves the tax by less than a cent.
    EXPECT_NEAR(run.comnew[F::tax], k.tax, 0.005);
    EXPECT_EQ(data[U::ided], -2);  // the standard deduction
  }
}

// Returns beside the plain wage earners: child care, benefits, age.
TEST(Law87Returns, CareBenefitsAndAge) {
  struct Case {
    int year;
    Kind kind;
    double wages, gssi, age, childcare;
    double tax;
  };
  const Case cases[] = {
      // 2022 joint as in WageEarners with care expenses 5000 for the two
      // children under 13: expenses min(5000, 2 x 3000, 20000); rate 35 -
      // 22.5 points, at least 20 percent: 1000. Tax 3681 - 1000 = 2681,
      // taken by the child credit; refundable min(1319, 3000, 0.15 x 57500).
      {2022, Kind::joint2, 60000, 0, 40, 5000, -1319},
      // 2022 single aged 70, wages 30000: standard deduction 12950 + 1750;
      // taxable 15300: 1027.50 + 0.12 x 5025 = 1630.50.
      {2022, Kind::single, 30000, 0, 70, 0, 1630.50},
      // 2008 single aged 70 with social security benefits of 10000 only:
      // none of them taxable, no tax; the recovery rebate 300 (qualifying
      // income of 3000 or more).
      {2008, Kind::single, 0, 10000, 70, 0, -300},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " kind " << static_cast<int>(k.kind));
    vorpel::Run run;
    TaxUnit data = wage_earner(k.year, k.kind);
    if (k.kind == Kind::single) {
      data[U::pwages] = k.wages;
      data[U::wages] = k.wages;
    }
    data[U::gssi] = k.gssi;
    data[U::childcare] = k.childcare;
    if (k.age >= 65) {
      data[U::agemax] = k.age;
      data[U::agemin] = k.age;
      data[U::nold] = 1;
    }
    tcalc(run, Calculators::real(), data, k.year);
    EXPECT_NEAR(run.comnew[F::tax], k.tax, 0.005);
  }
}

// The decomposed marginal rate of some of these returns.
TEST(Law87Returns, DecomposedRate) {
  struct Case {
    int year;
    Kind kind;
    double rate;
  };
  const Case cases[] = {
      {1995, Kind::single, 28},     // the schedule rate alone
      {2010, Kind::single, 15},     // Making Work Pay not phasing out
      // The child credit fully usable adds its piece 0.05.
      {2005, Kind::joint2, 15 + 0.05},
      // Credits beyond the tax: the rate is the refundable child credit's
      // piece, -100 x 0.15, plus the earned income credit's phase-out rate
      // 15.98. The piece is -15 whenever the refund (1400) is below the
      // unused credit (2000 - 200); here the refund is held by its limit of
      // 1400 per child, not by 15 percent of earnings above 2500 (2625), so
      // it does not grow with earnings and the tax itself rises by 15.98
      // percent of a raise.
      {2018, Kind::head1, -15 + 15.98},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " kind " << static_cast<int>(k.kind));
    vorpel::Run run;
    TaxUnit data = wage_earner(k.year, k.kind);
    tcalc(run, Calculators::real(), data, k.year);
    EXPECT_NEAR(run.comnew[F::rate], k.rate, 1e-6);
  }
}

// The record named by the dump switch is dumped at every federal
// calculation, no other record, and nothing when the switch is 0.
TEST(Law87Returns, DumpOfTheRecordAskedFor) {
  struct Case {
    double id, dumpid;
    bool dumped;
  };
  const Case cases[] = {{12, 12, true}, {13, 12, false}, {0, 0, false}, {-12, -12, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "id " << k.id << " dumpid " << k.dumpid);
    vorpel::Run run;
    run.diag_files[15] = std::make_unique<Out>();  // capture
    run.psubr.extnd[ext::dumpid] = k.dumpid;
    TaxUnit data = wage_earner(2005, Kind::single);
    data[U::vorpelid] = k.id;
    data[U::ided] = -2;
    run.iu = 6;
    nlaw(run, data, 2005);
    const std::string dump = run.diag_files[15]->text();
    EXPECT_EQ(!dump.empty(), k.dumped);
    if (k.dumped) {
      // The tax before credits, 2905, is slot 52: the second value of the
      // result record's row 5.
      EXPECT_NE(dump.find("   5       0    2905"), std::string::npos);
      nlaw(run, data, 2005);
      EXPECT_EQ(run.diag_files[15]->text(), dump + dump);
    }
  }
}

}  // namespace
}  // namespace vorpel
