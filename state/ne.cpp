// Nebraska income tax (state code 28).
//
// Up to 1986 the tax is a year's share of the federal tax before credits.
// From 1987 Nebraska taxes its own taxable income (federal adjusted gross
// income less its subtractions, deductions and, to 1992, exemptions) by its
// own schedules; from 1993 to 2017 an additional tax reaches incomes above a
// threshold. In every year the personal, energy, elderly and child care
// credits come off, a minimum tax is added, the tax is limited to the federal
// tax before credits plus the federal alternative minimum tax, and the
// refundable child care and earned income credits are subtracted last.
#include <algorithm>
#include <array>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"
#include "tables/deductions.h"

namespace vorpel {

namespace {

using itmlim::aif92;
using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Share of the federal tax before credits, 1977 to 1986.
constexpr YearTable<1977, 1986> rate("rate", {
    {1977, 1977, 0.18}, {1978, 1978, 0.16}, {1979, 1979, 0.18}, {1980, 1981, 0.15},
    {1982, 1982, 0.18}, {1983, 1983, 0.20}, {1984, 1984, 0.19}, {1985, 1985, 0.20},
    {1986, 1986, 0.19},
});

// Index factor of the 2013 thresholds of the phase-out and the additional
// tax. Nebraska's own series: its 2017 factor is 1.08, where the series of the
// limitation of itemized deductions (itmlim::aif13) has 1.046.
constexpr YearTable<2013, 2017> aif13("aif13", {
    {2013, 2013, 1.0}, {2014, 2014, 1.0168}, {2015, 2015, 1.033}, {2016, 2016, 1.0376},
    {2017, 2017, 1.08},
});

// Index factor of the 2014 bracket bounds.
constexpr YearTable<2014, 2021> aif14("aif14", {
    {2014, 2014, 1.0},   {2015, 2015, 1.016}, {2016, 2016, 1.02},  {2017, 2017, 1.0285},
    {2018, 2018, 1.05},  {2019, 2019, 1.0767}, {2020, 2020, 1.097}, {2021, 2021, 1.113},
});

// Personal exemption, 1987 to 1992.
constexpr YearTable<1987, 1992> xmp("xmp", {
    {1987, 1987, 1100}, {1988, 1988, 1130}, {1989, 1989, 1180},
    {1990, 1990, 1230}, {1991, 1991, 1290}, {1992, 1992, 1360},
});

// Standard deduction from 2018 (st) and its addition per aged or blind
// person (addst), columns single, joint (and separate), head of household.
struct Standard {
  std::array<double, 3> st;
  std::array<double, 3> addst;
};
constexpr YearTable<2018, 2021, Standard> standard("st, addst", {
    {2018, 2018, {{6750, 13500, 9900}, {1600, 1300, 1600}}},
    {2019, 2019, {{6900, 13800, 10100}, {1600, 1300, 1600}}},
    {2020, 2020, {{7000, 14000, 10300}, {1650, 1350, 1650}}},
    {2021, 2021, {{7100, 14200, 10450}, {1650, 1350, 1650}}},
});

// Nebraska's own standard deduction in place of the federal one, 2003 to
// 2006: married couples (halved for a separate return), and 2005 and 2006
// single filers.
constexpr YearTable<2003, 2006> stdjoint("Nebraska joint standard deduction", {
    {2003, 2003, 7950}, {2004, 2004, 8140}, {2005, 2005, 8320}, {2006, 2006, 8580},
});
constexpr YearTable<2005, 2006> stdsingle("Nebraska single standard deduction", {
    {2005, 2005, 4980}, {2006, 2006, 5130},
});

// Schedules 1987 to 1992: the upper bounds of the first three brackets of
// each filing status (the fourth has no limit) and the rates of the years.
constexpr std::array<double, 3> bounds87s = {1800, 16800, 27000};
constexpr std::array<double, 3> bounds87m = {1500, 14000, 22500};
constexpr std::array<double, 3> bounds87j = {3000, 28000, 45000};
constexpr std::array<double, 3> bounds87h = {2500, 23000, 38000};
constexpr YearTable<1987, 1992, std::array<double, 4>> rates87("tab87 .. tab91 rates", {
    {1987, 1988, {2, 3.15, 5, 5.9}},
    {1989, 1989, {2, 3.1, 4.8, 5.9}},
    {1990, 1990, {2.2, 3.36, 5.21, 6.41}},
    {1991, 1992, {2.37, 3.63, 5.62, 6.92}},
});

// Schedules from 1993: upper bounds of the first three brackets (single,
// joint, head of household; the fourth has no limit) and the rates.
// 2014 to 2021 every bound is multiplied by aif14.
struct Schedule93 {
  std::array<double, 3> s;
  std::array<double, 3> j;
  std::array<double, 3> h;
  std::array<double, 4> rates;
};
constexpr YearTable<1993, 2021, Schedule93> schedules("tab93 .. tab14", {
    {1993, 1996, {{2400, 17000, 26500}, {4000, 30000, 46750}, {3800, 24100, 35000},
                  {2.62, 3.65, 5.24, 6.99}}},
    {1997, 2002, {{2400, 17000, 26500}, {4000, 30000, 46750}, {3800, 24000, 35000},
                  {2.51, 3.49, 5.01, 6.68}}},
    {2003, 2005, {{2400, 17000, 26500}, {4000, 30000, 46750}, {3800, 24000, 35000},
                  {2.56, 3.57, 5.12, 6.84}}},
    {2006, 2006, {{2400, 17500, 27000}, {4000, 31000, 50000}, {3800, 25000, 35000},
                  {2.56, 3.57, 5.12, 6.84}}},
    {2007, 2012, {{2400, 17500, 27000}, {4800, 35000, 54000}, {4500, 28000, 40000},
                  {2.56, 3.57, 5.12, 6.84}}},
    {2013, 2013, {{2400, 17500, 27000}, {4800, 35000, 54000}, {4500, 28000, 40000},
                  {2.46, 3.51, 5.01, 6.84}}},
    {2014, 2021, {{3000, 18000, 29000}, {6000, 36000, 58000}, {5600, 28800, 43000},
                  {2.46, 3.51, 5.01, 6.84}}},
});

// Rates in percent of the three bands of the additional tax (single
// precision): a tenth of the difference between the era's top rate and its
// three lower rates.
constexpr YearTable<1993, 2017, std::array<double, 3>> band_rates("band rates", {
    {1993, 1996, {S(0.437f), S(0.334f), S(0.175f)}},
    {1997, 2002, {S(0.417f), S(0.319f), S(0.167f)}},
    {2003, 2012, {S(0.428f), S(0.327f), S(0.172f)}},
    {2013, 2017, {S(0.438f), S(0.333f), S(0.183f)}},
});

// The four bounds of federal adjusted gross income of the bands of the
// additional tax, single (sabs), joint (sabj), head of household (sabh).
struct Bands {
  std::array<double, 4> s;
  std::array<double, 4> j;
  std::array<double, 4> h;
};
constexpr YearTable<1993, 2012, Bands> bands("sab93 .. sab12", {
    {1993, 1993, {{108450, 132450, 278450, 373450}, {108450, 148450, 408450, 575950},
                  {108450, 146450, 348450, 458450}}},
    {1994, 1994, {{111800, 135800, 281800, 376800}, {111800, 151800, 411800, 579300},
                  {111800, 149800, 351800, 461800}}},
    {1995, 1995, {{114700, 138700, 284700, 379700}, {114700, 154700, 414700, 582200},
                  {114700, 152700, 354700, 464700}}},
    {1996, 1996, {{117950, 141950, 297950, 382950}, {117950, 157950, 417950, 585450},
                  {117950, 155950, 357950, 467950}}},
    {1997, 1997, {{121200, 145200, 291200, 386200}, {121200, 161200, 421200, 575950},
                  {121200, 159200, 361200, 471200}}},
    {1998, 1998, {{124500, 148500, 294500, 389500}, {124500, 164500, 424500, 592000},
                  {124500, 162500, 364500, 474500}}},
    {1999, 1999, {{126600, 150600, 296600, 391600}, {126600, 166600, 426600, 594100},
                  {126600, 164600, 366600, 476600}}},
    {2000, 2000, {{128950, 152950, 298950, 393950}, {128950, 168950, 428950, 596450},
                  {128950, 166950, 368950, 478950}}},
    {2001, 2001, {{132950, 156950, 302950, 397950}, {132950, 172950, 432950, 600450},
                  {132950, 170950, 372950, 482950}}},
    {2002, 2002, {{137300, 161300, 307300, 402300}, {137300, 177300, 437300, 604800},
                  {137300, 175300, 377300, 487300}}},
    {2003, 2003, {{139500, 163500, 309500, 404500}, {139500, 179500, 439500, 607000},
                  {139500, 177500, 379500, 489500}}},
    {2004, 2004, {{142700, 166700, 312700, 407700}, {142700, 182700, 442700, 610700},
                  {142700, 180700, 382700, 492700}}},
    {2005, 2005, {{145950, 169950, 315950, 410950}, {145950, 185950, 445950, 613450},
                  {145950, 183950, 385950, 495950}}},
    {2006, 2006, {{150500, 174500, 325500, 420500}, {150500, 190500, 460500, 650500},
                  {150500, 188500, 400500, 500500}}},
    {2007, 2007, {{156400, 180400, 331400, 426400}, {156400, 204400, 506400, 696400},
                  {156400, 201400, 436400, 556400}}},
    {2008, 2008, {{159950, 183950, 334950, 429950}, {159950, 207950, 509950, 699950},
                  {159950, 204950, 439950, 559950}}},
    {2009, 2009, {{166800, 190800, 341800, 436800}, {166800, 214800, 516800, 706800},
                  {166800, 211800, 446800, 566800}}},
    {2010, 2010, {{167100, 191100, 342100, 437100}, {167100, 215100, 517100, 707100},
                  {167100, 212100, 447100, 567100}}},
    {2011, 2011, {{169550, 193550, 344550, 439550}, {169550, 217550, 519550, 709550},
                  {169550, 214550, 449550, 569550}}},
    {2012, 2012, {{173650, 197650, 348650, 443650}, {173650, 221650, 523650, 713650},
                  {173650, 218650, 453650, 573650}}},
});
// 2013 to 2017, times aif13.
constexpr Bands sab13 = {{250000, 274000, 425000, 520000},
                         {300000, 348000, 650000, 840000},
                         {275000, 320000, 555000, 675000}};

// Taxable income from which the additional tax is added by the bands.
constexpr YearTable<1993, 2017> tinc93("tinc93", {
    {1993, 2009, 46750}, {2010, 2013, 54000}, {2014, 2014, 58000},
    {2015, 2015, 58920}, {2016, 2016, 59180}, {2017, 2017, 59660},
});

// Personal credit per person (to 1992) or per exemption (from 1993).
constexpr YearTable<1977, 2021> cred("cred", {
    {1977, 1979, 20},  {1980, 1982, 28},  {1983, 1983, 21},  {1984, 1992, 0},
    {1993, 1993, 65},  {1994, 1995, 69},  {1996, 1996, 72},  {1997, 1997, 86},
    {1998, 1998, 88},  {1999, 1999, 89},  {2000, 2000, 91},  {2001, 2001, 94},
    {2002, 2002, 97},  {2003, 2003, 99},  {2004, 2004, 101}, {2005, 2005, 103},
    {2006, 2006, 106}, {2007, 2007, 111}, {2008, 2008, 113}, {2009, 2010, 118},
    {2011, 2011, 120}, {2012, 2012, 123}, {2013, 2013, 126}, {2014, 2014, 128},
    {2015, 2015, 130}, {2016, 2016, 131}, {2017, 2017, 132}, {2018, 2018, 134},
    {2019, 2019, 137}, {2020, 2020, 140}, {2021, 2021, 142},
});

// Federal adjusted gross income above which the personal credit per
// exemption is phased out, 1993 to 2005.
struct ByStatus {
  double single;
  double joint;
  double hoh;
  double separ;
};
constexpr YearTable<1993, 2005, ByStatus> credit_start("personal credit phase-out", {
    {1993, 1993, {54000, 90000, 75000, 45000}},
    {1994, 1994, {56000, 93000, 78000, 46500}},
    {1995, 1995, {58000, 96000, 80000, 48000}},
    {1996, 1996, {59000, 98000, 82000, 49000}},
    {1997, 1997, {61000, 101000, 84000, 50500}},
    {1998, 1998, {62000, 104000, 87000, 52000}},
    {1999, 1999, {64000, 106000, 88000, 53000}},
    {2000, 2000, {65000, 107000, 90000, 53500}},
    {2001, 2001, {67000, 111000, 92000, 55500}},
    {2002, 2002, {69000, 114000, 95000, 57000}},
    {2003, 2003, {70000, 116000, 97000, 58000}},
    {2004, 2004, {72000, 119000, 99000, 59500}},
    {2005, 2005, {73000, 122000, 101000, 61000}},
});

// Share of the federal minimum taxes taken as Nebraska's minimum tax.
constexpr YearTable<1977, 2013> arate("arate", {
    {1977, 1986, 0}, {1987, 1989, 0.2205}, {1990, 1990, 0.2401},
    {1991, 1992, 0.259}, {1993, 2013, 0.296},
});

// A four-bracket schedule from three upper bounds (times scale) and four
// rates; the fourth bound is the open top (times scale).
constexpr std::array<Row, 4> schedule(const std::array<double, 3>& tops,
                                      const std::array<double, 4>& rates, double scale) {
  return {{{tops[0] * scale, rates[0]},
           {tops[1] * scale, rates[1]},
           {tops[2] * scale, rates[2]},
           {kOpenTop * scale, rates[3]}}};
}

// The schedules of every law year keep their tops in order, and so do the
// bounds of the bands of the additional tax (from 2013 sab13 times a positive
// factor).
constexpr bool schedules_rise() {
  for (int y = 1987; y <= 1992; ++y) {
    for (const auto* b : {&bounds87s, &bounds87m, &bounds87j, &bounds87h}) {
      if (!tops_rise(schedule(*b, rates87(y), 1))) return false;
    }
  }
  for (int y = 1993; y <= 2021; ++y) {
    const Schedule93& s = schedules(y);
    const double scale = y >= 2014 ? aif14(y) : 1.0;
    for (const auto* b : {&s.s, &s.j, &s.h}) {
      if (!tops_rise(schedule(*b, s.rates, scale))) return false;
    }
  }
  return true;
}
static_assert(schedules_rise());

constexpr bool bands_rise() {
  const auto rises = [](const std::array<double, 4>& b) {
    return b[0] <= b[1] && b[1] <= b[2] && b[2] <= b[3];
  };
  for (int y = 1993; y <= 2012; ++y) {
    const Bands& b = bands(y);
    if (!rises(b.s) || !rises(b.j) || !rises(b.h)) return false;
  }
  for (int y = 2013; y <= 2017; ++y) {
    if (!(aif13(y) > 0)) return false;
  }
  return rises(sab13.s) && rises(sab13.j) && rises(sab13.h);
}
static_assert(bands_rise());

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct Nebraska {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;          // filing-status code
  double sep = 1;       // 2 for a separate return, else 1
  double phas92 = 0;    // threshold of the phase-out and the additional tax
  double deduction = 0; // deduction taken
  double dagi = 0;      // income the additional tax is measured on
  double statax = 0;    // the tax

  bool separate() const { return mst == 3 || mst == 6; }
};

// Filing status and the threshold of the phase-out and the additional tax.
void start(Nebraska& n) {
  n.calc.credit = 0;
  n.calc.rt = 0;
  n.mst = static_cast<int>(n.data[U::mstat]);
  n.sep = n.separate() ? 2 : 1;
  if (in(n.law, 1993, 2012)) {
    n.phas92 = 100000 * aif92(n.law) / n.sep;
  } else if (in(n.law, 2013, 2017)) {
    n.phas92 = 250000 * aif13(n.law) * filing(n.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  } else {
    n.phas92 = 100000 / n.sep;
  }
}

// 1977 to 1986: a share of the federal tax before credits.
void percentage_tax(Nebraska& n) {
  n.statax = max(rate(n.law) * max(0.0, n.comnew[F::pretax]), 0.0);
  n.calc.rt = n.comnew[F::rate] * rate(n.law) / 100;
}

// Nebraska adjusted gross income: without the state tax refund from 1988,
// and without taxable social security benefits below an income limit from
// 2015 (in 2021 5 percent of them above it).
void income(Nebraska& n) {
  const TaxUnit& d = n.data;
  const FedResult& c = n.comnew;
  n.calc.agi = c[F::agi];
  if (n.law >= 1988) n.calc.agi = n.calc.agi - d[U::stref];
  if (in(n.law, 2015, 2020)) {
    const double limit = n.mst == 2 ? 58000 : 43000;
    if (to_cent(c[F::agi]) <= limit) n.calc.agi = n.calc.agi - c[F::ssagi];
  } else if (n.law == 2021) {
    const double limit = n.mst == 2 ? 59960 : 44460;
    if (to_cent(c[F::agi]) <= limit) {
      n.calc.agi = n.calc.agi - c[F::ssagi];
    } else {
      n.calc.agi = n.calc.agi - S(0.05f) * c[F::ssagi];
    }
  }
}

// Itemized deductions: the federal ones less the state and local income tax
// (from 2018 the part of it the federal cap lets through), of a unit that
// itemizes federally; never below 0.
void itemized_deductions(Nebraska& n) {
  const TaxUnit& d = n.data;
  const FedResult& c = n.comnew;
  double sttax = d[U::sttax];
  if (n.law >= 2018) sttax = min(salt_cap(n.run, n.sep), d[U::sttax]);
  n.calc.xitded = max(c[F::deduc] - sttax, 0.0) * c[F::cded];
}

// Section 63(c) with Nebraska's own amounts: the basic amount (a dependent
// filer's at most the federal limit of a dependent of the year) and the
// addition per aged or blind person on top.
double own_standard(const Nebraska& n, double basic, double addition) {
  const TaxUnit& d = n.data;
  return dependent_limited_basic(d, n.comnew, n.law, basic) +
         (d[U::blnd] + d[U::nold]) * addition;
}

// Standard deduction: the federal one to 2017 (the unit's, also when the
// federal return itemizes: Nebraska allows the larger of it and the itemized
// deductions), phased out above the threshold from 1993 (Nebraska's own
// basic amounts for married couples 2003 to 2006 and single filers 2005 and
// 2006, with the federal additions for age and blindness), without the
// addition for real property taxes in 2008 and 2009 (phased out all the
// same); Nebraska's own table from 2018.
void standard_deduction(Nebraska& n) {
  const TaxUnit& d = n.data;
  const FedResult& c = n.comnew;
  const int law = n.law;
  double& stded = n.calc.stded;
  double fedstd = c[F::zbrst];
  // 2008 and 2009: the federal standard deduction without its addition for
  // real property taxes (the taxes paid, up to 500 per taxpayer); the
  // phase-out below applies to what is left.
  if (in(law, 2008, 2009) && d[U::proptax] > 0) {
    fedstd = fedstd - min(d[U::proptax], 500 * d[U::txp]);
  }
  if (law <= 2017) {
    stded = fedstd;
  } else {
    const int nfile = static_cast<int>(filing(n.mst, 1.0f, 2.0f, 3.0f, 2.0f));
    const Standard& s = standard(law);
    stded = own_standard(n, s.st[nfile - 1] / n.sep, s.addst[nfile - 1]);
  }
  if (in(law, 1993, 2017)) {
    const double diff = max(c[F::agi] - n.phas92, 0.0);
    stded = max(fedstd - S(0.1f) * diff, 0.0);
    const bool married = n.mst == 2 || n.mst == 5 || n.separate();
    const bool single = n.mst == 1 && in(law, 2005, 2006);
    if ((married && in(law, 2003, 2006)) || single) {
      // Nebraska's own basic amount, the federal additions for age and
      // blindness of the year on top.
      const double basic = married ? stdjoint(law) / n.sep : stdsingle(law);
      const int nfile = married ? 2 : 1;
      stded = max(own_standard(n, basic, federal_aged_blind_addition(nfile, law)) -
                      S(0.1f) * diff,
                  0.0);
    }
  }
}

// The deduction taken, the exemptions (to 1992) and taxable income.
void taxable_income(Nebraska& n) {
  const FedResult& c = n.comnew;
  if (n.law >= 1988) {
    n.deduction = max(n.calc.stded, n.calc.xitded);
  } else {
    // 1987: itemized deductions in excess of the standard deduction without
    // the additions for age and blindness (the basic amount), as the zero
    // bracket of the schedule has none: age never lowers the excess.
    const int nfile = static_cast<int>(filing(n.mst, 1, 2, 3, 2));
    const double basic = min(n.calc.stded, fed::zbrack(nfile, 1987) / n.sep);
    n.deduction = max(c[F::deduc] - n.data[U::sttax] - basic, 0.0);
  }
  n.calc.exemp = 0;
  if (in(n.law, 1987, 1992)) n.calc.exemp = xmp(n.law) * c[F::exemps];
  n.calc.taxinc = max(n.calc.agi - n.calc.exemp - n.deduction, 0.0);
}

// Schedule tax 1987 to 1992, with a separate schedule for married persons
// filing separately; in 1987 the schedule starts above a zero bracket.
void schedule_tax_87(Nebraska& n) {
  const int law = n.law;
  const int mst = n.mst;
  double taxy = n.calc.taxinc;
  if (law == 1987) {
    double z = 1900;
    if (mst == 1 || mst == 4 || mst == 7) z = 2600;
    if (mst == 2) z = 3800;
    taxy = max(n.calc.taxinc - z, 0.0);
  }
  const std::array<double, 4>& rates = rates87(law);
  const std::array<double, 3>* bounds = nullptr;
  if (mst == 1) bounds = &bounds87s;
  if (mst == 2) bounds = &bounds87j;
  if (mst == 3 || mst == 6) bounds = &bounds87m;
  if (mst == 4 || mst == 5 || mst == 7) bounds = &bounds87h;
  if (bounds == nullptr) return;  // no schedule for any other code
  const std::array<Row, 4> tab = schedule(*bounds, rates, 1);
  n.statax = look(n.run, tab, taxy, 1, 0, n.calc.rt, n.data);
}

// Schedule tax from 1993: a separate return pays half the joint tax on twice
// its taxable income; the bounds are indexed from 2014.
void schedule_tax_93(Nebraska& n) {
  const int law = n.law;
  const Schedule93& s = schedules(law);
  const double scale = law >= 2014 ? aif14(law) : 1.0;
  n.dagi = n.comnew[F::agi];
  if (n.mst == 1) {
    const std::array<Row, 4> tabs = schedule(s.s, s.rates, scale);
    n.statax = look(n.run, tabs, n.calc.taxinc, 1, 0, n.calc.rt, n.data);
  } else if (n.mst == 2) {
    const std::array<Row, 4> tabj = schedule(s.j, s.rates, scale);
    n.statax = look(n.run, tabj, n.calc.taxinc, 1, 0, n.calc.rt, n.data);
  } else if (n.separate()) {
    const std::array<Row, 4> tabj = schedule(s.j, s.rates, scale);
    const double taxy = 2 * n.calc.taxinc;
    n.dagi = 2 * n.comnew[F::agi];
    n.statax = look(n.run, tabj, taxy, 1, 0, n.calc.rt, n.data) / 2;
  } else {
    const std::array<Row, 4> tabh = schedule(s.h, s.rates, scale);
    n.statax = look(n.run, tabh, n.calc.taxinc, 1, 0, n.calc.rt, n.data);
  }
}

// Additional tax 1993 to 2017 on federal adjusted gross income above the
// threshold: by bands of income when taxable income reaches tinc93, else the
// whole taxable income at the rate of its bracket when a tenth of the excess
// income is more than the taxable income.
void additional_tax(Nebraska& n) {
  const int law = n.law;
  if (!(n.dagi > n.phas92)) return;
  const FedResult& c = n.comnew;
  if (n.calc.taxinc >= tinc93(law)) {
    Bands b = sab13;
    if (law <= 2012) {
      b = bands(law);
    } else {
      for (auto* v : {&b.s, &b.j, &b.h}) {
        for (double& x : *v) x = x * aif13(law);
      }
    }
    const std::array<double, 4>* bounds = &b.h;
    if (n.mst == 1) bounds = &b.s;
    if (n.mst == 2 || n.separate()) bounds = &b.j;
    const std::array<double, 4>& bd = *bounds;
    const std::array<double, 3>& r = band_rates(law);
    double surtx;
    if (n.dagi <= bd[3]) {
      const std::array<Row, 4> sab = {{{bd[0], 0}, {bd[1], r[0]}, {bd[2], r[1]}, {bd[3], r[2]}}};
      double rt = 0;  // the band rate reached is not the state's marginal rate
      surtx = look(n.run, sab, n.dagi, 1, 0, rt, n.data);
    } else {
      surtx = r[0] * (bd[1] - bd[0]) / 100 + r[1] * (bd[2] - bd[1]) / 100 +
              r[2] * (bd[3] - bd[2]) / 100;
    }
    n.statax = n.statax + (n.separate() ? surtx / 2 : surtx);
  } else if (0.1 * (c[F::agi] - n.phas92) > n.calc.taxinc) {
    n.statax = n.calc.taxinc * n.calc.rt;
  }
}

// Credits, the minimum tax and the limit on the tax; the refundable child
// care and earned income credits last.
void credits(Nebraska& n) {
  const TaxUnit& d = n.data;
  const FedResult& c = n.comnew;
  const int law = n.law;
  StateBlock& calc = n.calc;

  // Personal credit: per taxpayer and dependent to 1992; per exemption from
  // 1993, phased out above an income threshold to 2005.
  double stxcr;
  if (law <= 1992) {
    stxcr = (d[U::depx] + d[U::txp]) * cred(law);
  } else {
    double agdiff = 0;
    if (law <= 2005) {
      const ByStatus& t = credit_start(law);
      const double start = filing(n.mst, static_cast<float>(t.single),
                                  static_cast<float>(t.joint), static_cast<float>(t.hoh),
                                  static_cast<float>(t.separ));
      agdiff = max(0.0, c[F::agi] - start);
    }
    const double xcred = max(cred(law) - 5 * agdiff / (5000 / n.sep), 0.0);
    stxcr = c[F::exemps] * xcred;
  }

  // Elderly and energy credits.
  double ocred = 0;
  if (in(law, 1981, 1988)) ocred = 0.5 * c[F::elder];
  if (law >= 1989) ocred = c[F::elder];
  const double ecred = in(law, 1982, 1987) ? d[U::energy] : 0;
  calc.credit = stxcr + ecred + ocred;

  // Child care credit: a quarter of the federal credit from 1989; from 1998
  // at low income a refundable share instead, of the federal credit before
  // its limit of the federal tax (Form 2441N computes it without the limit).
  calc.chcr = 0;
  double chcref = 0;
  if (law >= 1989) calc.chcr = 0.25 * c[F::chcr];
  const bool refundable = law >= 1998 && to_cent(c[F::agi]) <= 29000;
  if (refundable) {
    const double share = S(0.01f) * (100 - max(0.0, c[F::agi] / 100 - 220));
    chcref = c[F::chcrbc] * share;
    if (chcref > 0) calc.chcr = 0;
  }
  if (!refundable) calc.credit = calc.credit + calc.chcr;

  // Minimum tax, the nonrefundable credits, and the limit.
  const double amt = law <= 2013 ? (d[U::irapen] + c[F::almtax]) * arate(law) : 0;
  n.statax = n.statax + amt;
  n.statax = max(0.0, n.statax - calc.credit);
  n.statax = min(c[F::almtax] + c[F::taxbc], n.statax);

  // Earned income credit and the refundable credits.
  calc.earncr = 0;
  if (law == 2006) calc.earncr = S(0.08f) * c[F::earncr];
  if (law >= 2007) calc.earncr = S(0.1f) * c[F::earncr];
  n.statax = n.statax - chcref - calc.earncr;
  if (refundable) calc.credit = calc.credit + chcref;
  calc.credit = calc.credit + calc.earncr;
  if (chcref > 0) calc.chcr = chcref;
}

}  // namespace

double netax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Nebraska n{run, data, comnew, law, calc};
  start(n);
  if (law <= 1986) {
    percentage_tax(n);
  } else {
    income(n);
    itemized_deductions(n);
    standard_deduction(n);
    taxable_income(n);
    if (law <= 1992) {
      schedule_tax_87(n);
    } else {
      schedule_tax_93(n);
      if (law <= 2017) additional_tax(n);
    }
  }
  credits(n);
  return n.statax;
}

}  // namespace vorpel
