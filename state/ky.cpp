// Kentucky income tax (state code 18): federal adjusted gross income, less
// the federal income tax up to 1989, with Kentucky's exclusions; a standard
// deduction of the return or the itemized deductions (with the child care
// expenses up to 1989); a graduated schedule up to 2017 (a married couple
// filing jointly pays the lower of the joint tax and the two spouses'
// separate taxes), 5 percent from 2018; personal, energy, child care,
// low-income and family size credits, none refundable.
#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Index of the threshold (100000) above which itemized deductions are
// reduced.
constexpr YearTable<1992, 2017> aif92("aif92", {
    {1992, 1992, 1.0525}, {1993, 1993, 1.0845}, {1994, 1994, 1.118},  {1995, 1995, 1.147},
    {1996, 1996, 1.1795}, {1997, 1997, 1.212},  {1998, 1998, 1.245},  {1999, 1999, 1.266},
    {2000, 2000, 1.2895}, {2001, 2001, 1.3295}, {2002, 2002, 1.373},  {2003, 2003, 1.395},
    {2004, 2004, 1.427},  {2005, 2005, 1.4595}, {2006, 2006, 1.505},  {2007, 2007, 1.564},
    {2008, 2008, 1.5995}, {2009, 2009, 1.668},  {2010, 2011, 1.6955}, {2012, 2012, 1.7365},
    {2013, 2013, 1.7815}, {2014, 2014, 1.8115}, {2015, 2015, 1.84},   {2016, 2016, 1.8485},
    {2017, 2017, 1.8635},
});

// Pension exclusion: the ceiling and the share of pensions excluded.
struct Retire {
  double ceiling;
  double share;
};
constexpr YearTable<1995, 2021, Retire> retire("retire", {
    {1995, 1995, {6250, 0.25}},  {1996, 1996, {12500, 0.5}},  {1997, 1997, {18750, 0.75}},
    {1998, 1998, {35000, 1}},    {1999, 1999, {35700, 1}},    {2000, 2000, {36414, 1}},
    {2001, 2001, {37500, 1}},    {2002, 2002, {38775, 1}},    {2003, 2003, {39400, 1}},
    {2004, 2004, {40200, 1}},    {2005, 2017, {41110, 1}},    {2018, 2021, {31110, 1}},
});

// Standard deduction of a return (KRS 141.081: of "an individual"; a
// married couple has one on a joint return).
constexpr YearTable<1977, 2021> ded("ded", {
    {1977, 1996, 650},  {1997, 1997, 900},  {1998, 1998, 1200}, {1999, 1999, 1500},
    {2000, 2000, 1700}, {2001, 2001, 1750}, {2002, 2002, 1800}, {2003, 2003, 1830},
    {2004, 2004, 1870}, {2005, 2005, 1910}, {2006, 2006, 1970}, {2007, 2007, 2050},
    {2008, 2008, 2100}, {2009, 2009, 2190}, {2010, 2010, 2210}, {2011, 2011, 2240},
    {2012, 2012, 2290}, {2013, 2013, 2360}, {2014, 2014, 2400}, {2015, 2015, 2440},
    {2016, 2016, 2460}, {2017, 2017, 2480}, {2018, 2018, 2530}, {2019, 2019, 2590},
    {2020, 2020, 2650}, {2021, 2021, 2690},
});

// Charitable gifts added to the standard deduction: the share and the
// ceiling.
struct Charity {
  double share;
  double ceiling;
};
constexpr YearTable<1982, 1986, Charity> ch("ch", {
    {1982, 1983, {0.25, 50}},
    {1984, 1984, {0.25, 75}},
    {1985, 1986, {0.5, kOpenTop}},
});

// Bracket tables (top, rate in percent).
constexpr Brackets tab{{{3000, 2}, {4000, 3}, {5000, 4}, {8000, 5}, {kOpenTop, 6}}};
constexpr Brackets tab05{{{3000, 2}, {4000, 3},     {5000, 4},
                          {8000, 5}, {75000, 5.8}, {kOpenTop, 6}}};

// Share of the tax (after the personal credits) taken by the low-income
// credit, by Kentucky adjusted gross income: (highest income, share).
constexpr Row lowinc[] = {{5000, 1},         {10000, 0.5},       {15000, 0.25},
                          {20000, S(0.15f)}, {25000, S(0.05f)}, {kOpenTop, 0}};

// Family size credit: the share of the tax by income (threshold, share),
// for families of one, two, three and four or more.
constexpr Row fam051[] = {{9570, 1},    {9953, 0.9},  {10336, 0.8}, {10718, 0.7},
                          {11101, 0.6}, {11484, 0.5}, {11867, 0.4}, {12154, 0.3},
                          {12441, 0.2}, {12728, 0.1}, {kOpenTop, 0}};
constexpr Row fam052[] = {{12830, 1},   {13343, 0.9}, {13856, 0.8}, {14370, 0.7},
                          {14883, 0.6}, {15396, 0.5}, {15909, 0.4}, {16294, 0.3},
                          {16679, 0.2}, {17064, 0.1}, {kOpenTop, 0}};
constexpr Row fam053[] = {{16090, 1},   {16734, 0.9}, {17377, 0.8}, {18021, 0.7},
                          {18664, 0.6}, {19308, 0.5}, {19952, 0.4}, {20434, 0.3},
                          {20917, 0.2}, {21400, 0.1}, {kOpenTop, 0}};
constexpr Row fam054[] = {{19350, 1},   {20124, 0.9}, {20898, 0.8}, {21672, 0.7},
                          {22446, 0.6}, {23220, 0.5}, {23994, 0.4}, {24575, 0.3},
                          {25155, 0.2}, {25736, 0.1}, {kOpenTop, 0}};

// The gap amount of 2019-2020 (dollars) on the thresholds of the family size
// credit, for families of one, two and three.
constexpr Row gap1[] = {{9570, 0},   {9953, 11},  {10336, 20}, {10718, 29},
                        {11101, 37}, {11484, 45}, {11867, 51}, {12154, 58},
                        {12441, 64}, {12728, 69}, {kOpenTop, 0}};
constexpr Row gap2[] = {{12830, 0},  {13343, 7},  {13856, 13}, {14370, 18},
                        {14883, 22}, {15396, 24}, {15909, 26}, {16294, 27},
                        {16679, 28}, {17064, 28}, {kOpenTop, 0}};
constexpr Row gap3[] = {{16090, 0}, {16734, 3}, {17377, 6}, {18021, 6},
                        {18664, 6}, {19308, 4}, {19952, 0}, {20434, 0},
                        {20917, 0}, {21400, 0}, {kOpenTop, 0}};

// Divisors of the income looked up in those tables, by family size.
constexpr YearTable<2005, 2021> aiff1("aiff1", {
    {2005, 2005, 1},         {2006, 2006, 1.024},     {2007, 2007, 1.067},
    {2008, 2008, 1.087},     {2009, 2010, 1.132},     {2011, 2011, 1.138},
    {2012, 2012, 1.1567},    {2013, 2013, 1.2},       {2014, 2014, 1.22},
    {2015, 2015, 1.23},      {2016, 2016, 1.2413793}, {2017, 2017, 1.260188},
    {2018, 2018, 1.2685475}, {2019, 2019, 1.305},     {2020, 2020, 1.333},
    {2021, 2021, 1.346},
});
constexpr YearTable<2005, 2021> aiff2("aiff2", {
    {2005, 2005, 1},         {2006, 2006, 1.029},     {2007, 2007, 1.067},
    {2008, 2008, 1.091},     {2009, 2010, 1.136},     {2011, 2011, 1.1465},
    {2012, 2012, 1.179},     {2013, 2013, 1.2},       {2014, 2014, 1.226},
    {2015, 2015, 1.242},     {2016, 2016, 1.248636},  {2017, 2017, 1.2657833},
    {2018, 2018, 1.2829306}, {2019, 2019, 1.318},     {2020, 2020, 1.344},
    {2021, 2021, 1.358},
});
constexpr YearTable<2005, 2021> aiff3("aiff3", {
    {2005, 2005, 1},         {2006, 2006, 1.0317},    {2007, 2007, 1.067},
    {2008, 2008, 1.0938},    {2009, 2010, 1.138},     {2011, 2011, 1.1516},
    {2012, 2012, 1.1865},    {2013, 2013, 1.214},     {2014, 2014, 1.23},
    {2015, 2015, 1.249},     {2016, 2016, 1.2529521}, {2017, 2017, 1.2691112},
    {2018, 2018, 1.2914853}, {2019, 2019, 1.326},     {2020, 2020, 1.3499},
    {2021, 2021, 1.365},
});
constexpr YearTable<2005, 2021> aiff4("aiff4", {
    {2005, 2005, 1},         {2006, 2006, 1.0336},    {2007, 2007, 1.067},
    {2008, 2008, 1.0996},    {2009, 2010, 1.13953},   {2011, 2011, 1.155},
    {2012, 2012, 1.191},     {2013, 2013, 1.217},     {2014, 2014, 1.23},
    {2015, 2015, 1.253},     {2016, 2016, 1.2558139}, {2017, 2017, 1.2713178},
    {2018, 2018, 1.2971},    {2019, 2019, 1.331},     {2020, 2020, 1.354},
    {2021, 2021, 1.369},
});

static_assert(tops_rise(tab) && tops_rise(tab05) && tops_rise(lowinc));
static_assert(thresholds_rise(fam051) && thresholds_rise(fam052) && thresholds_rise(fam053) &&
              thresholds_rise(fam054) && thresholds_rise(gap1) && thresholds_rise(gap2) &&
              thresholds_rise(gap3));

// ------------------------------------------------------------ stages

// The working values the stages share.
struct Kentucky {
  int law = 0;
  int mst = 0;          // filing-status code
  int sep = 1;          // 2 for a separate return
  double fedtax = 0;    // federal income tax without the minimum tax
  double excli = 0;     // interest exclusion of 1985
  double phas92 = 0;    // income above which itemized deductions are reduced
  double deduc = 0;     // deduction taken
  // A joint return split between the higher earner (h) and the other spouse (w).
  bool spouses = false;
  double taxinh = 0, taxinw = 0;
  double tax = 0;
  double gcred = 0;     // personal credits
};

void setup(Run& run, const TaxUnit& data, const FedResult& comnew, Kentucky& k) {
  // The federal income tax deducted leaves out the minimum tax (from 1987
  // the federal tax holds the whole minimum tax); it holds no
  // self-employment tax.
  const double mintax = k.law >= 1987 ? comnew[F::almtax]
                                      : std::max(comnew[F::almtax] - comnew[F::regtax], 0.0);
  k.fedtax = std::max(comnew[F::tax] - mintax, 0.0);
  k.excli = S(0.15f) * twn(run, data[U::intrec] - data[U::othint], 0, 450 * data[U::txp]);
  k.mst = static_cast<int>(data[U::mstat]);
  k.sep = k.mst == 3 || k.mst == 6 ? 2 : 1;
  k.phas92 = 100000.0 / k.sep;
  if (in(k.law, 1992, 2017)) k.phas92 = 100000 * aif92(k.law) / k.sep;
}

// Kentucky adjusted gross income, in the order of the law.
void adjusted_gross_income(Run& run, const TaxUnit& data, const FedResult& comnew,
                           const Kentucky& k, StateBlock& calc) {
  const int law = k.law;
  if (law <= 1989) {
    calc.agi = comnew[F::agi] - k.fedtax;
    if (law == 1985) calc.agi = calc.agi - k.excli;
  } else {
    const double addit = data[U::seadj];
    double subtra = data[U::stref];
    // 1990: the federal income tax without the minimum tax.
    if (law == 1990) subtra = subtra + comnew[F::tax] - comnew[F::almtax];
    calc.agi = comnew[F::agi] + addit - subtra;
  }
  // Unemployment compensation taxed in full.
  if (law == 2009 || law == 2020) calc.agi = calc.agi - comnew[F::untax] + data[U::ui];
  // The federal charitable deduction of a non-itemizer comes back.
  if (law == 2020 && comnew[F::cded] < 1) calc.agi = calc.agi + std::min(300.0, data[U::cash]);
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  if (in(law, 1987, 1989)) calc.agi = calc.agi - divexc(data, comnew, law);
  // Dividends excluded up to 100 per taxpayer of the return (a dependent
  // filer's own dividends too).
  if (law <= 1997) {
    calc.agi = calc.agi - twn(run, data[U::dividends], 0, 100 * filing_taxpayers(data));
  }
  if (in(law, 1982, 1986)) calc.agi = calc.agi + comnew[F::twoded];
  if (law >= 1987) calc.agi = calc.agi - std::max(0.0, data[U::iracont]);
  // Pension exclusion (KRS 141.019): each spouse's own pensions up to the
  // ceiling. The input does not say whose a couple's pensions are: they
  // count against both spouses' ceilings.
  if (law >= 1995) {
    const Retire& r = retire(law);
    const double retexc = std::min((data[U::othpens] + data[U::pensions]) * r.share,
                                   r.ceiling * filing_taxpayers(data));
    calc.agi = calc.agi - retexc;
  }
  // 60 percent of the net capital gain: the net long-term gain after a net
  // short-term loss.
  if (in(law, 1987, 1989) && comnew[F::capgn] > 0) {
    calc.agi = calc.agi - S(0.6f) * net_capital_gain(data);
  }
}

// Child care deduction up to 1989: the care expenses up to the monthly
// limits of 200, 300 and 400 for one, two and three or more children under
// 13 (2400, 3600 and 4800 a year; none without one), reduced by half the
// income before the federal tax above 35000, none above 44600.
double child_care_deduction(const TaxUnit& data, const Kentucky& k, const StateBlock& calc) {
  const double ytest = calc.agi + k.fedtax;
  if (ytest > 44600) return 0;
  const double children = data[U::dep13];
  const double expenses = data[U::childcare];
  double child = 0;
  if (children > 0 && children < 2) child = std::min(2400.0, expenses);
  if (children > 1 && children < 3) child = std::min(3600.0, expenses);
  if (children > 2) child = std::min(4800.0, expenses);
  if (ytest >= 35000) child = std::max(child - (ytest - 35000) / 2, 0.0);
  return child;
}

void deductions(const TaxUnit& data, const FedResult& comnew, Kentucky& k, StateBlock& calc) {
  const int law = k.law;
  calc.stded = ded(law);
  if (in(law, 1982, 1986)) {
    const Charity& c = ch(law);
    calc.stded = calc.stded + std::min(c.share * (data[U::noncash] + data[U::cash]), c.ceiling);
  }

  if (law <= 2017) {
    calc.xitded = std::max(comnew[F::deducp] - data[U::sttax], 0.0);
    if (in(law, 1991, 2017) && calc.agi > k.phas92) {
      double reduce =
          std::min(S(0.8f) * calc.xitded, S(0.03f) * (calc.agi - k.phas92));
      if (in(law, 2006, 2007)) reduce = 2 * reduce / 3;
      if (in(law, 2008, 2009)) reduce = reduce / 3;
      if (in(law, 2010, 2012)) reduce = 0;
      calc.xitded = calc.xitded - reduce;
    }
    if (law <= 1989) calc.xitded = calc.xitded + child_care_deduction(data, k, calc);
  } else {
    calc.xitded = comnew[F::char_] + data[U::mortgage] + data[U::othmisc];
  }
  if (law == 1999 && static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;

  k.deduc = std::max(calc.xitded, calc.stded);
  calc.taxinc = std::max(calc.agi - k.deduc, 0.0);
}

// A joint return up to 2017 may be taxed as two: the higher earner takes the
// larger wages and half of the other income, and a share of the itemized
// deductions in proportion to income; each spouse deducts at least the
// standard deduction (a couple filing separately on a combined return has
// one each).
void spouses(const TaxUnit& data, Kentucky& k, const StateBlock& calc) {
  k.spouses = k.mst == 2 && calc.agi > 0 && k.law <= 2017;
  if (!k.spouses) return;
  const double agih =
      std::max(data[U::swages], data[U::pwages]) + 0.5 * (calc.agi - data[U::wages]);
  const double agiw = calc.agi - agih;
  const double xitdh = calc.xitded * agih / calc.agi;
  const double xitdw = calc.xitded - xitdh;
  const double dedh = std::max(xitdh, ded(k.law));
  const double dedw = std::max(xitdw, ded(k.law));
  k.taxinh = std::max(agih - dedh, 0.0);
  k.taxinw = std::max(agiw - dedw, 0.0);
}

// Tax of the schedule up to 2017 (the lower of the joint and the spouses'
// taxes); 5 percent from 2018.
void schedule_tax(Run& run, const TaxUnit& data, Kentucky& k, StateBlock& calc) {
  if (k.law >= 2018) {
    k.tax = 0.05 * calc.taxinc;
    calc.rt = 0.05;
    return;
  }
  const Table table = k.law <= 2004 ? Table(tab) : Table(tab05);
  k.tax = look(run, table, calc.taxinc, 1, 0, calc.rt, data);
  if (k.spouses) {
    ShareTax h{k.taxinh, 0, 0};
    ShareTax w{k.taxinw, 0, 0};
    h.tax = look(run, table, h.income, 1, 0, h.rate, data);
    w.tax = look(run, table, w.income, 1, 0, w.rate, data);
    k.tax = lower_of_joint_and_shares(k.tax, h, w, calc.rt);
  }
}

// Personal credits: to 2004 20 for each person and 40 more for each aged or
// blind taxpayer; then 40 for each aged or blind taxpayer, 2014 to 2017 with
// 10 for each person.
void personal_credits(const TaxUnit& data, Kentucky& k) {
  const int law = k.law;
  const double txp = data[U::txp];
  const double depx = data[U::depx];
  const double aged_blind = data[U::blnd] + data[U::nold];
  if (law <= 2004) {
    k.gcred = 20 * std::trunc(txp + depx + 2 * (data[U::nold] + data[U::blnd]));
  } else if (law <= 2013) {
    k.gcred = 40 * aged_blind;
  } else if (law <= 2017) {
    k.gcred = 40 * aged_blind + 10 * (depx + txp);
  } else {
    k.gcred = 40 * aged_blind;
  }
  k.tax = std::max(0.0, k.tax - k.gcred);
}

// Low-income credit of 1990 to 2004: a share of the tax by income.
double low_income_credit(const Kentucky& k, const StateBlock& calc) {
  const double agi = to_cent(calc.agi);
  for (const Row& r : lowinc) {
    if (agi <= r.bound) return r.value * k.tax;
  }
  return 0;  // above every top
}

// Family size credit from 2005: a share of the tax that falls with income
// relative to the poverty level of the family size (the unit's persons, at
// most 4); in 2019-2020 also the gap amount. Both reduce the tax to 0 at
// most.
void family_size_credit(Run& run, const TaxUnit& data, const FedResult& comnew, Kentucky& k,
                        StateBlock& calc) {
  const int law = k.law;
  const int num = static_cast<int>(std::min(data[U::depx] + filing_taxpayers(data), 4.0));
  const double modagi = std::max(comnew[F::agi], calc.agi);
  double perc = 0;
  switch (num) {
    case 1: perc = tablki(run, fam051, modagi / aiff1(law), data); break;
    case 2: perc = tablki(run, fam052, modagi / aiff2(law), data); break;
    case 3: perc = tablki(run, fam053, modagi / aiff3(law), data); break;
    case 4: perc = tablki(run, fam054, modagi / aiff4(law), data); break;
    default: perc = 0; break;  // no member counted
  }
  const double famcr = k.tax * perc;
  double gapcr = 0;
  if (in(law, 2019, 2020) && famcr > 0) {
    switch (num) {
      case 1: gapcr = tablki(run, gap1, modagi / aiff1(law), data); break;
      case 2: gapcr = tablki(run, gap2, modagi / aiff2(law), data); break;
      case 3: gapcr = tablki(run, gap3, modagi / aiff3(law), data); break;
      default: gapcr = 0; break;
    }
  }
  calc.credit = calc.credit + famcr + calc.chcr + k.gcred + gapcr;
  k.tax = std::max(k.tax - famcr - calc.chcr - gapcr, 0.0);
}

}  // namespace

double kytax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Kentucky k;
  k.law = law;
  setup(run, data, comnew, k);
  adjusted_gross_income(run, data, comnew, k, calc);
  deductions(data, comnew, k, calc);
  spouses(data, k, calc);
  schedule_tax(run, data, k, calc);

  personal_credits(data, k);
  if (law <= 1989) {
    // After the personal credits only the energy credit of 1984-1986.
    const double encred = in(law, 1984, 1986) ? std::min(data[U::energy], 1500.0) : 0;
    calc.credit = encred + k.gcred;
    return std::max(0.0, k.tax - encred);
  }

  // Child care credit: 20 percent of the federal credit allowed (after the
  // limit of the federal tax); of a 2021 return, of the credit as 2020 law
  // computes it (Kentucky did not adopt the credit of 2021).
  const bool by_2020_law = law == 2021 && care_credit_of_2021_law(data);
  const double federal_care = by_2020_law ? care_credit_by_2020_law(data, comnew) : comnew[F::chcr];
  calc.chcr = S(0.2f) * federal_care;
  if (law <= 2004) {
    const double lowcrd = low_income_credit(k, calc);
    calc.credit = calc.chcr + lowcrd;
    k.tax = std::max(0.0, k.tax - calc.credit);
    calc.credit = calc.credit + k.gcred;
  } else {
    family_size_credit(run, data, comnew, k, calc);
  }
  return k.tax;
}

}  // namespace vorpel
