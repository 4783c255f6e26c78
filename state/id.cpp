// Idaho income tax (state code 13).
//
// Idaho starts from federal adjusted gross income with a deduction for child
// care, takes the federal personal exemptions, its own standard deduction
// (the federal one from 1978 to 1992, tables of its own from 1993) or the
// federal itemized deductions without state income taxes, taxes the income
// split in two for joint returns and heads of household by the bracket table
// of the era, and grants a refundable grocery credit, a child tax credit,
// investment and political contribution credits. A flat 10 dollars of
// permanent building fund tax is added when household income exceeds a
// filing threshold.
#include <algorithm>
#include <array>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

using itmlim::aif13;
using itmlim::aif92;
using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Scale of the brackets from 2001.
constexpr YearTable<2001, 2021> aif01("aif01", {
    {2001, 2001, 1.0},     {2002, 2002, 1.0},   {2003, 2003, 1.086}, {2004, 2004, 1.086},
    {2005, 2005, 1.104},   {2006, 2006, 1.159}, {2007, 2007, 1.198}, {2008, 2008, 1.198},
    {2009, 2009, 1.272},   {2010, 2010, 1.32288}, {2011, 2011, 1.338}, {2012, 2012, 1.38},
    {2013, 2013, 1.409},   {2014, 2014, 1.429}, {2015, 2015, 1.452}, {2016, 2016, 1.454},
    {2017, 2017, 1.472},   {2018, 2018, 1.504}, {2019, 2019, 1.541}, {2020, 2020, 1.567},
    {2021, 2021, 1.588},
});

// Grocery credit per person from 2008.
constexpr YearTable<2008, 2021> gr("gr", {
    {2008, 2008, 30}, {2009, 2009, 40}, {2010, 2010, 50}, {2011, 2011, 60},
    {2012, 2012, 70}, {2013, 2013, 80}, {2014, 2014, 90}, {2015, 2021, 100},
});

// Standard deduction from 1993: single, head of household, joint (of a
// separate return to 1998: half of it).
struct StdDed {
  double deds;
  double dedh;
  double dedj;
};
constexpr YearTable<1993, 2021, StdDed> ded("deds/dedh/dedj", {
    {1993, 1993, {3700, 5450, 6200}},    {1994, 1994, {3800, 5600, 6350}},
    {1995, 1995, {3900, 5750, 6550}},    {1996, 1996, {4000, 5900, 6700}},
    {1997, 1997, {4150, 6050, 6900}},    {1998, 1998, {4250, 6250, 7100}},
    {1999, 1999, {4300, 6350, 7200}},    {2000, 2000, {4400, 6450, 8800}},
    {2001, 2001, {4550, 6650, 9100}},    {2002, 2002, {4700, 6900, 9400}},
    {2003, 2003, {4750, 7000, 9500}},    {2004, 2004, {4850, 7150, 9700}},
    {2005, 2005, {5000, 7300, 10000}},   {2006, 2006, {5150, 7550, 10300}},
    {2007, 2007, {5350, 7850, 10700}},   {2008, 2008, {5450, 8000, 10900}},
    {2009, 2009, {5700, 8350, 11400}},   {2010, 2010, {5700, 8400, 11400}},
    {2011, 2011, {5800, 8500, 11600}},   {2012, 2012, {5950, 8700, 11900}},
    {2013, 2013, {6100, 8950, 12200}},   {2014, 2014, {6200, 9100, 12400}},
    {2015, 2015, {6300, 9250, 12600}},   {2016, 2016, {6300, 9300, 12600}},
    {2017, 2017, {6350, 9350, 12700}},   {2018, 2018, {12000, 18000, 24000}},
    {2019, 2019, {12200, 18350, 24400}}, {2020, 2020, {12400, 18650, 24800}},
    {2021, 2021, {12550, 18800, 25100}},
});
// From 1999: the amount of which a separate return (and any code other than
// single, joint and head of household) takes half.
constexpr YearTable<1999, 2021> dedw("dedw", {
    {1999, 1999, 7200},  {2000, 2000, 7350},  {2001, 2001, 7600},  {2002, 2002, 7850},
    {2003, 2003, 9500},  {2004, 2004, 9700},  {2005, 2005, 10000}, {2006, 2006, 10300},
    {2007, 2007, 10700}, {2008, 2008, 10900}, {2009, 2009, 11400}, {2010, 2010, 11400},
    {2011, 2011, 11600}, {2012, 2012, 11900}, {2013, 2013, 12200}, {2014, 2014, 12400},
    {2015, 2015, 12600}, {2016, 2016, 12600}, {2017, 2017, 12700}, {2018, 2018, 24000},
    {2019, 2019, 24400}, {2020, 2020, 24800}, {2021, 2021, 25100},
});

// Additional standard deduction per aged or blind person from 1993: column
// 1 unmarried, 2 married.
constexpr YearTable<1993, 2021, std::array<double, 2>> ageded("ageded", {
    {1993, 1993, {900, 700}},   {1994, 1994, {950, 750}},   {1995, 1995, {950, 750}},
    {1996, 1996, {1000, 800}},  {1997, 1997, {1000, 800}},  {1998, 1998, {1050, 850}},
    {1999, 1999, {1050, 850}},  {2000, 2000, {1100, 850}},  {2001, 2001, {1100, 900}},
    {2002, 2002, {1150, 900}},  {2003, 2003, {1150, 950}},  {2004, 2004, {1200, 950}},
    {2005, 2005, {1250, 1000}}, {2006, 2006, {1250, 1000}}, {2007, 2007, {1300, 1050}},
    {2008, 2008, {1350, 1050}}, {2009, 2009, {1400, 1100}}, {2010, 2010, {1400, 1100}},
    {2011, 2011, {1450, 1150}}, {2012, 2012, {1450, 1150}}, {2013, 2013, {1500, 1200}},
    {2014, 2014, {1550, 1200}}, {2015, 2015, {1550, 1250}}, {2016, 2016, {1550, 1250}},
    {2017, 2017, {1550, 1250}}, {2018, 2018, {1600, 1300}}, {2019, 2019, {1650, 1300}},
    {2020, 2020, {1650, 1300}}, {2021, 2021, {1700, 1350}},
});

// Bracket tables; from 2001 their tops are scaled by aif01.
constexpr Brackets tab77{{{1000, 2},   {2000, 4}, {3000, 4.5}, {4000, 5.5},
                          {5000, 6.5}, {kOpenTop, 7.5}}};
constexpr Brackets tab87{{{1000, 2},   {2000, 4},   {3000, 4.5},  {4000, 5.5},
                          {5000, 6.5}, {7500, 7.5}, {20000, 7.8}, {kOpenTop, 8.2}}};
constexpr Brackets tab00{{{1000, 1.9}, {2000, 3.9}, {3000, 4.4},  {4000, 5.4},
                          {5000, 6.4}, {7500, 7.4}, {20000, 7.7}, {kOpenTop, 8.1}}};
constexpr Brackets tab01{{{1000, 1.6}, {2000, 3.6}, {3000, 4.1},  {4000, 5.1},
                          {5000, 6.1}, {7500, 7.1}, {20000, 7.4}, {kOpenTop, 7.8}}};
constexpr Brackets tab12{{{1000, 1.6}, {2000, 3.6}, {3000, 4.1}, {4000, 5.1},
                          {5000, 6.1}, {7500, 7.1}, {kOpenTop, 7.4}}};
constexpr Brackets tab18{{{1000, 1.125}, {2000, 3.125}, {3000, 3.625}, {4000, 4.625},
                          {5000, 5.625}, {7500, 6.625}, {kOpenTop, 6.925}}};
constexpr Brackets tab21{{{1000, 1}, {3000, 3.1}, {4000, 4.5}, {5000, 5.5}, {kOpenTop, 6.5}}};

// The bracket table of a law year and whether aif01 scales it.
struct Era {
  Table table;
  bool indexed;
};
constexpr YearTable<1977, 2021, Era> brackets("Idaho brackets", {
    {1977, 1986, {tab77, false}}, {1987, 1999, {tab87, false}}, {2000, 2000, {tab00, false}},
    {2001, 2011, {tab01, true}},  {2012, 2017, {tab12, true}},  {2018, 2020, {tab18, true}},
    {2021, 2021, {tab21, true}},
});
static_assert(tops_rise(tab77) && tops_rise(tab87) && tops_rise(tab00) && tops_rise(tab01));
static_assert(tops_rise(tab12) && tops_rise(tab18) && tops_rise(tab21));

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct Idaho {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;         // filing-status code
  double sep = 1;      // 2 for a separate return, else 1
  int nblage = 0;      // aged and blind persons
  double phas92 = 0;   // threshold of the limitation of itemized deductions
  double deduc = 0;    // deduction taken
  double statax = 0;   // the tax
  double ctcred = 0;   // child tax credit
  double grcred = 0;   // grocery credit
  double itc = 0;      // investment credit
  double polc = 0;     // political contribution credit

  bool unmarried() const { return mst == 1 || mst == 4 || mst == 7; }
  bool head() const { return mst == 4 || mst == 7; }
};

// Filing status and the threshold of the itemized limitation.
void start(Idaho& a) {
  const TaxUnit& d = a.data;
  a.mst = static_cast<int>(d[U::mstat]);
  a.sep = a.mst == 3 || a.mst == 6 ? 2 : 1;
  a.calc.rt = 0;
  a.nblage = static_cast<int>(d[U::blnd] + d[U::nold]);
  a.phas92 = 100000 / a.sep;
  if (in(a.law, 1992, 2012)) a.phas92 = aif92(a.law) * 100000 / a.sep;
  if (in(a.law, 2013, 2017)) {
    a.phas92 = filing(a.mst, 1, 1.2f, 1.1f, 0.6f) * aif13(a.law) * 250000;
  }
}

// Idaho adjusted gross income: federal, less the child care deduction (the
// expenses of the federal computation, Idaho Code 63-3022D: for at most two
// children under 13, up to the earnings, of a couple the lower earner's;
// none for a married person filing separately) and the other subtractions
// from 1978.
void income(Idaho& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  const int law = a.law;
  double& agi = a.calc.agi;
  agi = c[F::agi];
  if (law >= 1978) {
    agi = agi - d[U::stref] - d[U::energy];
    const double per_child = law <= 2002 ? 2400 : 3000;
    agi = agi - care_expenses_up_to(d, c, a.mst == 2, law, min(d[U::dep13], 2.0) * per_child);
    if (in(law, 1979, 1986)) agi = agi - xjobs(d, law);
    if (law >= 1984) agi = agi - c[F::ssagi];
  }
  // 2020: unemployment compensation left out of federal income is taxed.
  if (law == 2020) agi = agi + d[U::ui] - c[F::untax];
}

// Itemized deductions: the federal ones without the state income tax (from
// 2018 the part of it the capped federal deduction of taxes holds); above
// the threshold 1991 to 2017 the limited ones without its share.
void itemized(Idaho& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  double& xitded = a.calc.xitded;
  const double sttax = a.law >= 2018 ? sttax_within_cap(a.run, d, a.sep) : d[U::sttax];
  xitded = max(c[F::deducp] - sttax, 0.0);
  if (in(a.law, 1991, 2017) && a.calc.agi > a.phas92 && c[F::deducp] > 0) {
    xitded = itemized_less_sttax_share(c, d[U::sttax]);
  }
}

// Standard deduction by era, with the additions of the aged and blind and
// the limit of a dependent filer.
void standard_deduction(Idaho& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  const int law = a.law;
  const int mst = a.mst;
  double& stded = a.calc.stded;
  if (law == 1977) {
    const double share = S(0.16f) * a.calc.agi;
    stded = a.unmarried() ? twn(a.run, share, 1700, 2400) : twn(a.run, share, 2100, 2800);
  } else if (law <= 1992) {
    // The federal standard deduction of the unit, also when the federal
    // return itemizes: Idaho takes the larger of it and its itemized
    // deductions.
    stded = c[F::zbrst];
    if (in(law, 1982, 1986)) stded = stded + c[F::char_];
    if (a.sep == 2) {
      if (in(law, 1988, 1989)) stded = stded - 150 * a.nblage;
      if (law == 1990) stded = stded - 150 * a.nblage + 25;
      if (in(law, 1991, 1992)) stded = stded - 200 * a.nblage;
    }
  } else if (law <= 1998) {
    const StdDed& s = ded(law);
    stded = mst == 1 ? s.deds : a.head() ? s.dedh : s.dedj / a.sep;
  } else {
    const StdDed& s = ded(law);
    stded = mst == 1 ? s.deds : a.head() ? s.dedh : mst == 2 ? s.dedj : dedw(law) / a.sep;
    if (in(law, 2008, 2009)) stded = stded + min(d[U::proptax], 500 * d[U::txp]);
  }

  // A person another taxpayer can claim as a dependent (IRC 63(c)(5)):
  // only his basic standard deduction is limited; the additions for age and
  // blindness (63(c)(3), (f)) come on top of the limit. To 1992 the federal
  // standard deduction is his, already so limited, also in 1987.
  const bool dependent = d[U::depfiler] > 0 && law >= 1987;
  double addition = 0;  // the additions for age and blindness in stded
  const int n = a.nblage - 1;
  if (a.nblage >= 1 && law == 1987 && !dependent) {
    switch (mst) {
      case 1: stded = 3750 + 750 * n; break;
      case 2: case 5: stded = 5600 + 600 * n; break;
      case 3: case 6: stded = 3100 + 600 * n; break;
      default: stded = 5100 + 800 * n; break;
    }
  } else if (law >= 1993 && a.nblage > 0) {
    const int nmst = a.unmarried() ? 1 : 2;
    addition = a.nblage * ageded(law)[nmst - 1];
    stded = stded + addition;
  }

  // From 1993 Idaho's own amounts, the basic one limited as the federal
  // standard deduction of the year limits it: his earned income plus the
  // year's allowance, at least the year's floor.
  if (dependent && law >= 1993) {
    stded = min(stded - addition, federal_dependent_limit(c, law)) + addition;
  }
}

// Taxable income and the tax, the income of joint returns and heads of
// household split in two.
void tax(Idaho& a) {
  const FedResult& c = a.comnew;
  const int law = a.law;
  a.deduc = max(a.calc.xitded, a.calc.stded);
  a.calc.exemp = c[F::amex];
  double& taxinc = a.calc.taxinc;
  taxinc = max(a.calc.agi - a.deduc - a.calc.exemp, 0.0);
  if (law >= 2018) taxinc = max(taxinc - c[F::dedbus], 0.0);
  const int mst = a.mst;
  const double divisor = mst == 2 || mst == 4 || mst == 5 || mst == 7 ? 2 : 1;
  const double tinc = taxinc / divisor;
  const Era& era = brackets(law);
  const double scale = era.indexed ? aif01(law) : 1;
  const double stat = look(a.run, era.table, tinc, scale, 0, a.calc.rt, a.data);
  a.statax = stat * divisor;
}

// Grocery credit (refundable) per person by era.
void grocery_credit(Idaho& a) {
  const TaxUnit& d = a.data;
  const int law = a.law;
  const double persons = d[U::depx] + d[U::txp];
  const double nold = d[U::nold];
  double& grcred = a.grcred;
  if (law == 1977) {
    grcred = 5 * nold + 15 * persons;
  } else if (law <= 2000) {
    grcred = 15 * (d[U::depx] + d[U::txp] + nold);
  } else if (law <= 2007) {
    grcred = 15 * nold + 20 * persons;
  } else {
    grcred = gr(law) * persons;
    if (to_cent(a.calc.taxinc) <= 1000) {
      if (law <= 2013) grcred = grcred + 20 * persons;
      if (law == 2014) grcred = grcred + 10 * persons;
    }
    grcred = grcred + 20 * nold;
    if (in(law, 2012, 2016) && a.sep == 2 && nold <= 0) grcred = 0;
  }
  // A credit per personal exemption: none for a dependent filer without one.
  if (dependent_without_own_exemption(d, law)) grcred = 0;
}

// The permanent building fund tax: 10 dollars when household income is
// above the filing threshold (not for the blind).
void building_fund_tax(Idaho& a) {
  const TaxUnit& d = a.data;
  const int law = a.law;
  const double nold = d[U::nold];
  const bool from1981 = law >= 1981;
  double lim = 0;
  switch (a.mst) {
    case 1: case 4: case 7: lim = 2300 + 1000 * nold + (from1981 ? 1000 : 0); break;
    case 2: case 5: lim = 3400 + 1000 * nold + (from1981 ? 2000 : 0); break;
    case 3: case 6: lim = 750 + (from1981 ? 250 : 0); break;
    default: lim = 0; break;
  }
  if (law >= 1978 && a.calc.hy > lim && d[U::blnd] <= 0) a.statax = a.statax + 10;
}

}  // namespace

double idtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Idaho a{run, data, comnew, law, calc};
  start(a);
  income(a);
  itemized(a);
  standard_deduction(a);
  tax(a);

  a.ctcred = law >= 2018 ? min(205 * data[U::dep17], a.statax) : 0;
  grocery_credit(a);
  a.itc = min(data[U::invest], 0.5 * a.statax);
  a.polc = law >= 1979 ? min(0.5 * data[U::polded], 5 * data[U::txp]) : 0;
  building_fund_tax(a);

  // The grocery credit can make the tax negative.
  calc.credit = a.itc + a.polc + a.grcred + a.ctcred;
  a.statax = a.statax - calc.credit;
  return a.statax;
}

}  // namespace vorpel
