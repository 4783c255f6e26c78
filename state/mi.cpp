// Michigan income tax (state code 23): federal adjusted gross income with a
// few additions and subtractions, less a retirement or senior deduction and
// the personal exemptions, at the flat rate of the year; then the energy
// credit against the tax, and three credits that can make it negative: the
// homestead property tax credit, the home heating credit and (from 2008) a
// share of the federal earned income credit.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Flat rate (a fraction). 1985: 5.35 percent, the rate in force from
// September 1984 to March 1986.
constexpr YearTable<1977, 2021> rate("rate", {
    {1977, 1981, 0.046},
    {1982, 1982, 0.051},
    {1983, 1983, 0.0635},
    {1984, 1984, 0.0585},
    {1985, 1985, 0.0535},
    {1986, 1993, 0.046},
    {1994, 1994, 0.0447},
    {1995, 1999, 0.044},
    {2000, 2001, 0.042},
    {2002, 2002, 0.041},
    {2003, 2003, 0.04},
    {2004, 2004, 0.0395},
    {2005, 2006, 0.039},
    {2007, 2007, 0.0401},
    {2008, 2011, 0.0435},
    {2012, 2012, 0.0433},
    {2013, 2021, 0.0425},
});

// Pension exclusion per taxpayer.
constexpr YearTable<1994, 2021> pended("pended", {
    {1994, 1994, 13125},
    {1995, 1995, 30945},
    {1996, 1996, 31920},
    {1997, 1997, 32880},
    {1998, 1998, 33630},
    {1999, 1999, 34170},
    {2000, 2000, 34920},
    {2001, 2001, 36090},
    {2002, 2002, 37110},
    {2003, 2003, 37710},
    {2004, 2004, 38550},
    {2005, 2005, 39570},
    {2006, 2006, 40920},
    {2007, 2007, 42240},
    {2008, 2008, 43440},
    {2009, 2010, 45120},
    {2011, 2011, 45842},
    {2012, 2012, 47309},
    {2013, 2013, 48302},
    {2014, 2014, 49027},
    {2015, 2015, 49811},
    {2016, 2016, 49861},
    {2017, 2017, 50509},
    {2018, 2018, 51570},
    {2019, 2019, 52808},
    {2020, 2020, 53759},
    {2021, 2021, 54404},
});

// Senior interest and dividend deduction per taxpayer.
constexpr YearTable<1994, 2021> oldded("oldded", {
    {1994, 1994, 250},
    {1995, 1995, 1032},
    {1996, 1996, 1064},
    {1997, 1997, 3500},
    {1998, 1998, 7500},
    {1999, 1999, 7620},
    {2000, 2000, 7785},
    {2001, 2001, 8048},
    {2002, 2002, 8273},
    {2003, 2003, 8408},
    {2004, 2004, 8595},
    {2005, 2005, 8828},
    {2006, 2006, 9128},
    {2007, 2007, 9420},
    {2008, 2008, 9690},
    {2009, 2010, 10058},
    {2011, 2011, 10218},
    {2012, 2012, 10545},
    {2013, 2013, 10767},
    {2014, 2014, 10929},
    {2015, 2015, 11104},
    {2016, 2016, 11115},
    {2017, 2017, 11259},
    {2018, 2018, 11495},
    {2019, 2019, 11771},
    {2020, 2020, 11983},
    {2021, 2021, 12127},
});

// 2012 to 2021, a joint return whose older spouse was born before 1946: the
// pension limit and the senior interest, dividend and gain deduction (those
// of other returns are pended and oldded).
constexpr YearTable<2012, 2021> pended_joint("pended_joint", {
    {2012, 2012, 94618},
    {2013, 2013, 96605},
    {2014, 2014, 98054},
    {2015, 2015, 99623},
    {2016, 2016, 99722},
    {2017, 2017, 101019},
    {2018, 2018, 103140},
    {2019, 2019, 105615},
    {2020, 2020, 107517},
    {2021, 2021, 108808},
});
constexpr YearTable<2012, 2021> oldded_joint("oldded_joint", {
    {2012, 2012, 21090},
    {2013, 2013, 21534},
    {2014, 2014, 21858},
    {2015, 2015, 22208},
    {2016, 2016, 22230},
    {2017, 2017, 22518},
    {2018, 2018, 22991},
    {2019, 2019, 23542},
    {2020, 2020, 23966},
    {2021, 2021, 24254},
});

// 2012 to 2021: the retirement benefits subtracted by those born 1946 to 1952
// before 67, and from 67 the deduction against all income; single (also
// head of household and separate) and joint returns.
constexpr double kRetireeSingle = 20000;
constexpr double kRetireeJoint = 40000;

// Personal exemption, xmp(year, 1).
constexpr YearTable<1977, 2021> xmp1("xmp(year, 1)", {
    {1977, 1986, 1500},
    {1987, 1987, 1600},
    {1988, 1988, 1800},
    {1989, 1989, 2000},
    {1990, 1994, 2100},
    {1995, 1996, 2400},
    {1997, 1997, 2500},
    {1998, 1999, 2800},
    {2000, 2001, 2900},
    {2002, 2002, 3000},
    {2003, 2004, 3100},
    {2005, 2005, 3200},
    {2006, 2006, 3300},
    {2007, 2007, 3400},
    {2008, 2008, 3500},
    {2009, 2010, 3600},
    {2011, 2011, 3700},
    {2012, 2012, 3763},
    {2013, 2013, 3950},
    {2014, 2017, 4000},
    {2018, 2018, 4050},
    {2019, 2019, 4400},
    {2020, 2020, 4750},
    {2021, 2021, 4900},
});

// Special exemption of the aged, the blind and the unemployed, xmp(year, 2).
constexpr YearTable<1977, 2021> xmp2("xmp(year, 2)", {
    {1977, 1986, 0},
    {1987, 1987, 1400},
    {1988, 1988, 1200},
    {1989, 1989, 1000},
    {1990, 1999, 900},
    {2000, 2000, 1800},
    {2001, 2003, 1900},
    {2004, 2005, 2000},
    {2006, 2006, 2100},
    {2007, 2008, 2200},
    {2009, 2010, 2300},
    {2011, 2011, 2400},
    {2012, 2021, 0},
});

// Household income at which the homestead credit begins to phase out.
constexpr YearTable<1977, 2021> pallow("pallow", {
    {1977, 1981, kOpenTop},
    {1982, 1982, 65000},
    {1983, 1983, 68500},
    {1984, 1984, 70950},
    {1985, 2011, 73650},
    {2012, 2017, 41000},
    {2018, 2020, 51000},
    {2021, 2021, 51600},
});

// Home heating credit: the index of the allowance of 1977-1984 and the
// allowance by exemptions 1 to 6 it scales.
constexpr YearTable<1977, 1984> cin("cin", {
    {1977, 1977, 0},
    {1978, 1979, 1},
    {1980, 1980, 1.13},
    {1981, 1981, 1.16},
    {1982, 1982, 1.27},
    {1983, 1984, 1.36},
});
constexpr std::array<double, 6> fuelc1{200, 240, 280, 310, 340, 370};

// Heating standard allowance of 1985-2005 by exemptions 1 to 6.
constexpr YearTable<1985, 2005, std::array<double, 6>> fuelc2("fuelc2", {
    {1985, 1985, {272, 326, 379, 421, 480, 550}},
    {1986, 1986, {272, 326, 379, 425, 497, 570}},
    {1987, 1987, {272, 326, 379, 433, 506, 579}},
    {1988, 1988, {272, 326, 379, 450, 525, 601}},
    {1989, 1989, {272, 326, 389, 467, 546, 624}},
    {1990, 1991, {272, 326, 408, 490, 573, 655}},
    {1992, 1992, {272, 355, 447, 539, 630, 722}},
    {1993, 1993, {272, 365, 459, 554, 649, 743}},
    {1994, 1996, {285, 380, 476, 571, 667, 762}},
    {1997, 1997, {305, 410, 515, 619, 724, 829}},
    {1998, 1998, {312, 420, 528, 635, 743, 851}},
    {1999, 1999, {319, 428, 536, 645, 754, 862}},
    {2000, 2000, {323, 435, 547, 658, 770, 882}},
    {2001, 2001, {332, 448, 565, 681, 797, 914}},
    {2002, 2002, {342, 461, 579, 698, 816, 935}},
    {2003, 2003, {347, 468, 589, 709, 830, 951}},
    {2004, 2004, {359, 482, 604, 727, 849, 972}},
    {2005, 2005, {369, 495, 620, 746, 871, 997}},
});

// Heating allowance per exemption beyond the base.
constexpr YearTable<1985, 2021> cin2("cin2", {
    {1985, 1985, 70},
    {1986, 1986, 73},
    {1987, 1987, 74},
    {1988, 1988, 76},
    {1989, 1989, 79},
    {1990, 1990, 83},
    {1991, 1991, 86},
    {1992, 1992, 92},
    {1993, 1993, 95},
    {1994, 1994, 96},
    {1995, 1995, 99},
    {1996, 1996, 102},
    {1997, 1997, 105},
    {1998, 1998, 108},
    {1999, 1999, 111},
    {2000, 2000, 112},
    {2001, 2001, 116},
    {2002, 2002, 119},
    {2003, 2003, 121},
    {2004, 2004, 122},
    {2005, 2005, 126},
    {2006, 2006, 131},
    {2007, 2007, 134},
    {2008, 2008, 139},
    {2009, 2010, 144},
    {2011, 2011, 147},
    {2012, 2012, 152},
    {2013, 2013, 155},
    {2014, 2015, 156},
    {2016, 2016, 160},
    {2017, 2017, 161},
    {2018, 2018, 166},
    {2019, 2019, 170},
    {2020, 2020, 173},
    {2021, 2021, 175},
});

// Heating standard allowance for one exemption.
constexpr YearTable<2006, 2021> fuelc3("fuelc3", {
    {2006, 2006, 378},
    {2007, 2007, 394},
    {2008, 2008, 401},
    {2009, 2010, 418},
    {2011, 2011, 420},
    {2012, 2012, 431},
    {2013, 2013, 443},
    {2014, 2015, 450},
    {2016, 2016, 458},
    {2017, 2017, 465},
    {2018, 2018, 468},
    {2019, 2019, 482},
    {2020, 2020, 492},
    {2021, 2021, 497},
});

// Share of the heating credit paid.
constexpr YearTable<1977, 2021> frt("frt", {
    {1977, 1977, 0},
    {1978, 2006, 0.76},
    {2007, 2007, 0.53},
    {2008, 2009, 0.65},
    {2010, 2011, 0.52},
    {2012, 2012, 0.48},
    {2013, 2013, 0.49},
    {2014, 2015, 0.5},
    {2016, 2016, 0.67},
    {2017, 2018, 0.75},
    {2019, 2019, 0.8},
    {2020, 2020, 0.85},
    {2021, 2021, 1},
});

// Share of the federal earned income credit.
constexpr YearTable<2008, 2021> reic("reic", {
    {2008, 2008, 0.1},
    {2009, 2011, 0.2},
    {2012, 2021, 0.06},
});

// Homestead credit of the aged: the share of household income the property
// tax must exceed (to 2017, and from 2018), and from 2012 the share of the
// credit allowed, by household income.
constexpr Row proptb[] = {{3000, 0}, {4000, 0.01}, {5000, 0.02}, {6000, 0.03}, {kOpenTop, 0.035}};
constexpr Row prtb18[] = {{3000, 0}, {4000, 0.01}, {5000, 0.02}, {6000, 0.03}, {kOpenTop, 0.032}};
constexpr Row pcra[] = {{21001, 1},    {22001, 0.96}, {23001, 0.92}, {24001, 0.88},
                        {25001, 0.84}, {26001, 0.80}, {27001, 0.76}, {28001, 0.72},
                        {29001, 0.68}, {30001, 0.64}, {50001, 0.60}};
static_assert(thresholds_rise(proptb));
static_assert(thresholds_rise(prtb18));
static_assert(thresholds_rise(pcra));

// ------------------------------------------------------------ the routine

struct Michigan {
  int law = 0;
  int mst = 0;    // filing-status code
  int sep = 1;    // 2 for a separate return (codes 3 and 6)
  int nfile = 1;  // 1 single, 2 joint and separate, 3 head of household
  double pens = 0;    // retirement or senior deduction taken
  double elect = 0;   // deduction in place of the exemptions and the social security subtraction
  double old = 0;     // aged plus blind taxpayers
  double regtax = 0;  // tax before credits
  double solar = 0;   // energy credit
  double fuel = 0;    // home heating credit
};

void setup(Michigan& w, const TaxUnit& data, StateBlock& calc) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  w.nfile = static_cast<int>(filing(w.mst, 1.0f, 2.0f, 3.0f, 2.0f));
  w.old = data[U::blnd] + data[U::nold];
  calc.rt = rate(w.law);
  calc.stded = 0;
}

// Michigan income: federal AGI plus political contributions deducted, the
// two-earner deduction of 1982-1986 and half the self-employment tax from
// 1998; less taxable social security from 1984. Not floored at 0.
void income(const Michigan& w, const TaxUnit& data, const FedResult& comnew, StateBlock& calc) {
  const int law = w.law;
  const double setax = comnew[F::setax];
  calc.agi = comnew[F::agi] + std::min(data[U::polded], 50 * data[U::txp]);
  if (in(law, 1982, 1986)) calc.agi = calc.agi + comnew[F::twoded];
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  if (law >= 1998 && law != 2011 && law != 2012) calc.agi = calc.agi + 0.5 * setax;
  if (in(law, 2011, 2012)) {
    if (setax <= 14204) {
      calc.agi = calc.agi + S(0.5751f) * setax;
    } else {
      calc.agi = calc.agi + 0.5 * setax + 1067;
    }
  }
}

// The senior deduction of interest, dividends and gains (unearned): up to
// the senior limit less the pensions deducted (penexc), MCL 206.30(1)(p).
double senior_deduction(double unearned, double senior, double penexc) {
  return std::max(0.0, std::min(unearned, senior - penexc));
}

// 2012 to 2021: the deductions by the year of birth of the taxpayer (of the
// older spouse of a couple). Born before 1946: pensions up to the limit, and
// interest, dividends and gains up to the senior deduction less the pensions
// subtracted. Born 1946 to 1952: retirement benefits up to 20000 (40000
// joint), from 67 instead a deduction of that amount against all income.
// Born later: nothing before 67; from 67 the same deduction, in place of the
// exemptions and the subtraction of social security, when it is worth more.
void retirement_deductions_from_2012(Michigan& w, const TaxUnit& data, double pensions,
                                     double unearned, StateBlock& calc) {
  const int law = w.law;
  const bool joint = w.mst == 2;
  const double age = std::trunc(data[U::agemax]);
  const double born = data[U::year] - age;
  const double retiree = joint ? kRetireeJoint : kRetireeSingle;
  w.pens = 0;
  if (born < 1946) {
    const double penexc = std::min(pensions, joint ? pended_joint(law) : pended(law));
    const double senior = joint ? oldded_joint(law) : oldded(law);
    w.pens = penexc + senior_deduction(unearned, senior, penexc);
  } else if (born <= 1952) {
    if (age >= 67) {
      calc.stded = retiree;
      w.pens = calc.stded;
    } else {
      w.pens = std::min(pensions, retiree);
    }
  } else if (age >= 67) {
    w.elect = retiree;
  }
}

// Before 2012 pensions up to the limit at any age, and for the aged the
// senior interest and dividend deduction: 1994 to 1996 the larger of the
// two; 1997 to 2011 both, the senior deduction less the pensions deducted;
// from 2012 by year of birth.
void retirement_deductions(Michigan& w, const TaxUnit& data, const FedResult& comnew,
                           StateBlock& calc) {
  const int law = w.law;
  const double p = data[U::othpens] + data[U::pensions];
  const double txp = data[U::txp];
  const double nold = data[U::nold];
  if (law >= 2012) {
    const double unearned =
        data[U::intrec] + data[U::dividends] + std::max(comnew[F::capgn], 0.0);
    retirement_deductions_from_2012(w, data, p, unearned, calc);
    return;
  }
  double penexc;
  if (law <= 1993) {
    penexc = w.nfile == 2 ? std::min(p / w.sep, 10000.0) : std::min(p, 7500.0);
  } else {
    penexc = std::min(p, txp * pended(law));
    if (law == 1994 && w.mst == 2) penexc = std::min(p, 22500.0);
  }
  double divded = 0;
  if (law >= 1994 && nold > 0) {
    double unearned = data[U::intrec] + data[U::dividends];
    if (law >= 1997) unearned = unearned + std::max(comnew[F::capgn], 0.0);
    if (law <= 1996) {
      divded = std::min(unearned, txp * oldded(law));
    } else {
      divded = senior_deduction(unearned, txp * oldded(law), penexc);
    }
  }
  w.pens = law <= 1996 ? std::max(divded, penexc) : penexc + divded;
}

// Personal exemptions; from 1987 the special exemption for each aged or blind
// taxpayer and for a unit living mostly on unemployment compensation.
void exemptions(const Michigan& w, const TaxUnit& data, const FedResult& comnew,
                StateBlock& calc) {
  const int law = w.law;
  const double depx = data[U::depx];
  const int num = static_cast<int>(depx + data[U::txp] + data[U::nold] + data[U::blnd]);
  if (law <= 1986) {
    calc.exemp = num * xmp1(law);
  } else {
    const double ump = data[U::ui] >= 0.5 * comnew[F::agi] ? 1 : 0;
    calc.exemp = xmp2(law) * (w.old + ump) + xmp1(law) * (num - w.old);
    if (in(law, 2000, 2011)) calc.exemp = calc.exemp + 600 * depx;
    if (in(law, 1998, 1999) && depx > 0) calc.exemp = calc.exemp + 300 * depx;
  }
  if (dependent_without_own_exemption(data, law)) calc.exemp = 1500;
}

void flat_tax(Michigan& w, const TaxUnit& data, const FedResult& comnew, StateBlock& calc) {
  calc.taxinc = std::max(0.0, calc.agi - w.pens - calc.exemp);
  if (w.elect > 0) {
    const double agi = calc.agi + comnew[F::ssagi];
    const double taxinc = std::max(0.0, agi - w.elect);
    if (taxinc < calc.taxinc) {
      calc.agi = agi;
      calc.stded = w.elect;
      calc.exemp = 0;
      calc.taxinc = taxinc;
    }
  }
  w.regtax = calc.taxinc * rate(w.law);
  if (dependent_without_own_exemption(data, w.law) && calc.agi < 1500) {
    calc.exemp = 0;
    calc.taxinc = 0;
    w.regtax = 0;
  }
}

// The homestead property tax credit: property tax and a share of the rent
// above a share of household income (household income less the deduction of
// half the self-employment tax, from 1990), 60 percent of it for units
// without an aged or blind taxpayer; capped, and phased out by 10 percent per
// 1000 above pallow. Household income (total household resources, MCL
// 206.508) counts other income.
void homestead_credit(Run& run, const Michigan& w, const TaxUnit& data, const FedResult& comnew,
                      StateBlock& calc) {
  const int law = w.law;
  calc.pcred = 0;
  const double sededuct = law >= 1990 ? 0.5 * comnew[F::setax] : 0;
  const double hhy = credit_income(household_income_with_other(data) - sededuct);
  const double all = pallow(law);
  if (!(to_cent(hhy) <= 9000 + all)) return;
  const double proptax = data[U::proptax];
  const double rentpaid = data[U::rentpaid];
  double p;
  if (law <= 1993) {
    p = proptax + S(0.17f) * rentpaid;
  } else if (law <= 2017) {
    p = proptax + S(0.2f) * rentpaid;
  } else {
    p = 0.23 * rentpaid + proptax;
  }
  if (w.old < 1) {
    calc.pcred = S(0.6f) * std::max(0.0, p - (law <= 2017 ? 0.035 : 0.032) * hhy);
  } else if (data[U::nold] > 0 && data[U::blnd] < 1) {
    if (law <= 1979) {
      calc.pcred = p;
    } else {
      const double tbl2 = tablki(run, law <= 2017 ? Table(proptb) : Table(prtb18), hhy, data);
      calc.pcred = std::max(0.0, p - hhy * tbl2);
      if (law >= 2012) calc.pcred = calc.pcred * tablki(run, pcra, hhy, data);
      if (rentpaid > 0) calc.pcred = std::max(rentpaid - S(0.4f) * hhy, calc.pcred);
    }
  } else {
    // A blind taxpayer, aged or not.
    calc.pcred = p;
  }
  calc.pcred = std::min(calc.pcred, law <= 2017 ? 1200.0 : 1500.0);
  if (hhy > all) calc.pcred = calc.pcred * std::max(1 - S(0.1f) * (hhy - all) / 1000, 0.0);
}

// The home heating credit: a standard allowance by exemptions less 3.5
// percent of household income (never below 0, other income among it), times
// the share paid in the year.
void heating_credit(Michigan& w, const TaxUnit& data) {
  const int law = w.law;
  const double hy = credit_income(household_income_with_other(data));
  const double amex =
      data[U::depfiler] > 0 ? 0 : data[U::depx] + data[U::txp] + data[U::blnd];
  const int nexemp = static_cast<int>(std::min(amex, 6.0));
  const double xemp = std::max(amex - 6, 0.0);
  w.fuel = 0;
  if (nexemp > 0) {
    if (law <= 1984) {
      w.fuel = std::max(cin(law) * fuelc1[nexemp - 1] - S(0.035f) * hy, 0.0);
    } else {
      double fc;
      if (law <= 2005) {
        fc = cin2(law) * xemp + fuelc2(law)[nexemp - 1];
      } else {
        fc = std::max(amex - 1, 0.0) * cin2(law) + fuelc3(law);
      }
      w.fuel = std::max(fc - S(0.035f) * hy, 0.0);
    }
  }
  w.fuel = frt(law) * w.fuel;
}

}  // namespace

double mitax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Michigan w;
  w.law = law;
  setup(w, data, calc);
  income(w, data, comnew, calc);
  retirement_deductions(w, data, comnew, calc);
  exemptions(w, data, comnew, calc);
  flat_tax(w, data, comnew, calc);
  w.solar = law >= 1979 ? data[U::energy] : 0;
  homestead_credit(run, w, data, comnew, calc);
  heating_credit(w, data);
  calc.earncr = law >= 2008 ? comnew[F::earncr] * reic(law) : 0;
  calc.credit = w.solar + w.fuel + calc.pcred + calc.earncr;
  return std::max(w.regtax - w.solar, 0.0) - calc.pcred - w.fuel - calc.earncr;
}

}  // namespace vorpel
