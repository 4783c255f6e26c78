// Ohio income tax (state code 36).
//
// Ohio starts from federal adjusted gross income, allows exemptions per
// person and, from 2015, a deduction of business income, whose remainder is
// taxed by a schedule of its own. Nonbusiness income is taxed by one schedule
// for every filing status (1983 to 1988 the lower of two alternatives);
// child care, senior, retirement income, exemption and earned income credits
// come off, and married couples get the joint filing credit. From 2005 to
// 2016 a low taxable income pays no tax on it.
#include "state/oh.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Exemption per person.
constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1995, 650},  {1996, 1996, 750},  {1997, 1997, 850},  {1998, 1998, 950},
    {1999, 1999, 1050}, {2000, 2000, 1100}, {2001, 2001, 1150}, {2002, 2002, 1200},
    {2003, 2003, 1250}, {2004, 2004, 1300}, {2005, 2005, 1350}, {2006, 2006, 1400},
    {2007, 2007, 1450}, {2008, 2008, 1500}, {2009, 2009, 1550}, {2010, 2010, 1600},
    {2011, 2011, 1650}, {2012, 2015, 1700}, {2016, 2016, 1750}, {2017, 2017, 1800},
    {2018, 2019, 1850}, {2020, 2021, 1900},
});

// Exemption per person from 2014 by Ohio adjusted gross income: 40000 or
// less, and above 40000 up to 80000 (above that xmp).
constexpr YearTable<2014, 2021, std::array<double, 2>> exmp("exmp", {
    {2014, 2015, {2200, 1950}}, {2016, 2016, {2250, 2000}}, {2017, 2017, {2300, 2050}},
    {2018, 2019, {2350, 2100}}, {2020, 2021, {2400, 2150}},
});

// Business income deduction: its share of the business income up to 250000
// (125000 separate).
constexpr YearTable<2013, 2021> pc13("pc13", {
    {2013, 2013, 0.5}, {2014, 2015, 0.75}, {2016, 2021, 1},
});

// Schedule of the taxable business income: 2015 on its own (the rates of the
// year), from 2016 a flat 3 percent.
constexpr Brackets bus15{{{5200, 0.495},  {10400, 0.99}, {15650, 1.98},
                          {20900, 2.476}, {41700, 2.969}, {kOpenTop, 3}}};
constexpr Row bus16[] = {{kOpenTop, 3}};

// Retirement income credit by retirement income (interpolated).
constexpr Row sentab[] = {{500, 0},   {1500, 25},  {3000, 50},
                          {5000, 80}, {8000, 130}, {kOpenTop, 200}};
static_assert(thresholds_rise(sentab));

// Share of the federal earned income credit.
constexpr YearTable<2013, 2021> eicr("eicr", {
    {2013, 2013, 0.05}, {2014, 2018, 0.1}, {2019, 2021, 0.3},
});

// Bracket scale of the schedules 2008 to 2012.
constexpr YearTable<2008, 2012> aif("aif", {
    {2008, 2009, 1}, {2010, 2010, 1.01}, {2011, 2011, 1}, {2012, 2012, 1.02},
});

// 1977 to 1981.
constexpr Brackets tab77{{{5000, 0.5},  {10000, 1},  {15000, 2},
                          {20000, 2.5}, {40000, 3}, {kOpenTop, 3.5}}};

// 1982 to 1992: the tops of the eight brackets (the eighth has no limit) and
// the rates of the years.
constexpr std::array<double, 7> tops83 = {5000, 10000, 15000, 20000, 40000, 80000, 100000};
constexpr YearTable<1982, 1992, std::array<double, 8>> tab83("tab83", {
    {1982, 1982, {0.625, 1.25, 2.5, 3.125, 3.75, 4.375, 5, 6.25}},
    {1983, 1983, {0.9165, 1.833, 3.666, 4.5825, 5.499, 6.4155, 7.332, 9.165}},
    {1984, 1984, {0.95, 1.9, 3.8, 4.75, 5.7, 6.65, 7.6, 9.5}},
    {1985, 1985, {0.903, 1.805, 3.61, 4.513, 5.415, 6.318, 7.22, 9.025}},
    {1986, 1986, {0.855, 1.71, 3.42, 4.275, 5.13, 5.985, 6.84, 8.55}},
    {1987, 1987, {0.751, 1.502, 3.004, 3.755, 4.506, 5.257, 6.008, 6.9}},
    {1988, 1992, {0.743, 1.486, 2.972, 3.715, 4.457, 5.201, 5.943, 6.9}},
});

// 1993 to 2016: nine brackets (the ninth has no limit).
using Tops9 = std::array<double, 8>;
constexpr Tops9 tops93 = {5000, 10000, 15000, 20000, 40000, 80000, 100000, 200000};
constexpr Tops9 tops11 = {5100, 10200, 15350, 20450, 40850, 81650, 102100, 204200};
constexpr Tops9 tops13 = {5200, 10400, 15650, 20900, 41700, 83350, 104250, 208500};
constexpr Tops9 tops16 = {5200, 10500, 15800, 21100, 42100, 84200, 105300, 210600};

// 1993 to 1995: the eight rates of 1988 on and a ninth of 7.5 percent.
constexpr std::array<double, 9> rates93() {
  std::array<double, 9> r{};
  for (std::size_t i = 0; i < 8; ++i) r[i] = tab83(1988)[i];
  r[8] = 7.5;
  return r;
}
constexpr std::array<double, 9> rt13 = {0.537, 1.074, 2.148, 2.686, 3.222,
                                        3.76,  4.296, 4.988, 5.421};
constexpr std::array<double, 9> rt14 = {0.528, 1.057, 2.113, 2.642, 3.169,
                                        3.698, 4.226, 4.906, 5.333};
constexpr std::array<double, 9> rt15 = {0.495, 0.99,  1.98,  2.476, 2.969,
                                        3.465, 3.96,  4.597, 4.997};

struct Schedule9 {
  Tops9 tops;
  std::array<double, 9> rates;
};
constexpr YearTable<1993, 2016, Schedule9> tab9("tab93 .. tab16", {
    {1993, 1995, {tops93, rates93()}},
    {1996, 1996, {tops93, {0.693, 1.387, 2.775, 3.469, 4.162, 4.857, 5.55, 6.444, 7.004}}},
    {1997, 1997, {tops93, {0.713, 1.426, 2.853, 3.566, 4.279, 4.993, 5.706, 6.624, 7.201}}},
    {1998, 1998, {tops93, {0.673, 1.347, 2.694, 3.368, 4.04, 4.715, 5.388, 6.255, 6.799}}},
    {1999, 1999, {tops93, {0.716, 1.432, 2.864, 3.58, 4.295, 5.012, 5.727, 6.65, 7.228}}},
    {2000, 2000, {tops93, {0.691, 1.383, 2.766, 3.458, 4.148, 4.841, 5.531, 6.422, 6.98}}},
    {2001, 2004, {tops93, {0.743, 1.486, 2.972, 3.715, 4.457, 5.201, 5.943, 6.9, 7.5}}},
    {2005, 2005, {tops93, {0.712, 1.424, 2.847, 3.559, 4.27, 4.983, 5.693, 6.61, 7.185}}},
    {2006, 2006, {tops93, {0.681, 1.361, 2.722, 3.403, 4.083, 4.764, 5.444, 6.32, 6.87}}},
    {2007, 2007, {tops93, {0.649, 1.299, 2.598, 3.247, 3.895, 4.546, 5.194, 6.031, 6.555}}},
    {2008, 2010, {tops93, {0.618, 1.236, 2.473, 3.091, 3.708, 4.327, 4.945, 5.741, 6.24}}},
    {2011, 2012, {tops11, {0.587, 1.174, 2.348, 2.935, 3.521, 4.109, 4.695, 5.451, 5.925}}},
    {2013, 2013, {tops13, rt13}},
    {2014, 2014, {tops13, rt14}},
    {2015, 2015, {tops13, rt15}},
    {2016, 2016, {tops16, rt15}},
});

// 2017 to 2021.
constexpr Brackets tab17{{{10650, 0.742}, {16000, 1.98},  {21350, 2.476},  {42650, 2.969},
                          {85300, 3.465}, {106650, 3.96}, {213350, 4.597}, {kOpenTop, 4.997}}};
constexpr Brackets tab18{{{10850, 0.742}, {16300, 1.98},  {21750, 2.476},  {43450, 2.969},
                          {86900, 3.465}, {108700, 3.96}, {217400, 4.597}, {kOpenTop, 4.997}}};
constexpr Brackets tab19{{{21750, 1.427},  {43450, 2.85},  {86900, 3.326},
                          {108700, 3.802}, {217400, 4.413}, {kOpenTop, 4.797}}};
constexpr Brackets tab20{{{22150, 1.427},  {44250, 2.85},  {88450, 3.326},
                          {110650, 3.802}, {221300, 4.413}, {kOpenTop, 4.797}}};
// Every 2020 rate cut by 3 percent (3.802 x 0.97 = 3.688 above 88450).
constexpr Brackets tab21{{{25000, 1.385}, {44250, 2.765}, {88450, 3.226},
                          {110650, 3.688}, {kOpenTop, 3.99}}};
static_assert(tops_rise(tab77) && tops_rise(bus15) && tops_rise(tab17) && tops_rise(tab18) &&
              tops_rise(tab19) && tops_rise(tab20) && tops_rise(tab21));

struct Late {
  Table tab;
  double zero;  // taxable income up to which the schedule tax is 0
};
constexpr YearTable<2017, 2021, Late> tab1721("tab17 .. tab21", {
    {2017, 2017, {tab17, 10650}}, {2018, 2018, {tab18, 10850}}, {2019, 2019, {tab19, 21750}},
    {2020, 2020, {tab20, 22150}}, {2021, 2021, {tab21, 25000}},
});

// Joint filing credit rates by taxable income (single precision): to 1982
// and in 1983 interpolated, from 1984 by class, each class including its
// top.
constexpr Row crtab[] = {{10000, S(0.2f)}, {20000, S(0.12f)}, {kOpenTop, S(0.05f)}};
constexpr Row crt83[] = {{10000, S(0.2f)}, {20000, S(0.16f)}, {25000, S(0.12f)},
                         {50000, S(0.1f)}, {75000, S(0.07f)}, {kOpenTop, S(0.06f)}};
constexpr Row crt84[] = {{25000, S(0.2f)}, {50000, S(0.15f)}, {75000, S(0.1f)},
                         {kOpenTop, S(0.05f)}};
static_assert(thresholds_rise(crtab) && thresholds_rise(crt83) && thresholds_rise(crt84));

// A bracket table from its tops (the last bracket has no limit) and rates.
template <std::size_t N>
constexpr std::array<Row, N> schedule(const std::array<double, N - 1>& tops,
                                      const std::array<double, N>& rates) {
  std::array<Row, N> t{};
  for (std::size_t i = 0; i + 1 < N; ++i) t[i] = {tops[i], rates[i]};
  t[N - 1] = {kOpenTop, rates[N - 1]};
  return t;
}

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct Ohio {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a separate return, else 1
  double businc = 0;  // taxable business income
  double statb = 0;   // tax on it
  double regcr = 0;   // credits before the exemption credit
  double excred = 0;  // exemption credit
  double statax = 0;  // the tax

  double persons() const { return data[U::depx] + data[U::txp]; }
};

// Ohio adjusted gross income.
void income(Ohio& o) {
  const TaxUnit& d = o.data;
  const FedResult& c = o.comnew;
  double& agi = o.calc.agi;
  agi = c[F::agi] - d[U::stref] - c[F::disab];
  if (o.law <= 1982 && d[U::nold] > 0) agi = agi - min(d[U::othpens] + d[U::pensions], 4000.0);
  if (o.law >= 1980) agi = agi - xjobs(d, o.law);
  if (o.law >= 1984) agi = agi - c[F::ssagi];
}

// Business income 2013 to 2021 (Schedule C, farm, partnership and S
// corporation income, net): a share of it up to 250000 (125000 separate)
// deducted; from 2015 the rest taxed by its own schedule, before with the
// other income.
void business_income(Ohio& o) {
  const TaxUnit& d = o.data;
  o.businc = 0;
  o.statb = 0;
  if (!in(o.law, 2013, 2021)) return;
  const double bus = max(d[U::pbusinc] + d[U::pprofinc] + d[U::sbusinc] + d[U::sprofinc] +
                             d[U::scorp] + d[U::schedc] + d[U::farminc],
                         0.0);
  const double busded = pc13(o.law) * min(bus, 250000 / o.sep);
  o.calc.agi = o.calc.agi - busded;
  if (o.law <= 2014) return;
  o.businc = bus - busded;
  o.statb = look(o.run, o.law == 2015 ? Table(bus15) : Table(bus16), o.businc, 1, 0, o.calc.rt, d);
}

// Exemptions per person (per dependent and per taxpayer 1996 to 1998; by
// income class from 2014); none for a dependent filer.
void exemptions(Ohio& o) {
  const TaxUnit& d = o.data;
  const int law = o.law;
  double& exemp = o.calc.exemp;
  if (law <= 1995) {
    exemp = o.persons() * xmp(law);
  } else if (law == 1996) {
    exemp = 850 * d[U::depx] + xmp(law) * d[U::txp];
  } else if (law <= 1998) {
    exemp = 1050 * d[U::depx] + xmp(law) * d[U::txp];
  } else {
    double exema = xmp(law);
    if (law >= 2014) {
      const double agi = to_cent(o.calc.agi);
      if (agi <= 40000) {
        exema = exmp(law)[0];
      } else if (agi <= 80000) {
        exema = exmp(law)[1];
      }
    }
    exemp = o.persons() * exema;
  }
  if (dependent_without_own_exemption(d, law)) exemp = 0;
}

// Energy, child care, senior and retirement income credits, and the
// exemption credit.
void credits(Ohio& o) {
  const TaxUnit& d = o.data;
  const FedResult& c = o.comnew;
  const int law = o.law;
  StateBlock& calc = o.calc;
  calc.credit = 0;
  const double ecred = law <= 1985 ? min(1000.0, d[U::energy]) : 0;

  calc.chcr = 0;
  const double chcrbc = c[F::chcrbc];
  if (in(law, 1989, 1992) && calc.agi < 30000) {
    calc.chcr = min(0.25 * chcrbc, 360.0);
  } else if (in(law, 1993, 1996) && calc.agi < 40000) {
    calc.chcr = calc.agi < 20000 ? S(0.35f) * chcrbc : 0.25 * chcrbc;
  } else if (law >= 1997 && calc.agi < 40000) {
    calc.chcr = calc.agi < 20000 ? chcrbc : 0.25 * chcrbc;
  }

  // The senior credit needs a taxpayer 65 or over; the retirement income
  // credit (from 1983) goes to every age.
  double snrcr = 0;
  double retcr = 0;
  if (law <= 1982) {
    if (d[U::nold] > 0) snrcr = 25;
  } else if (to_cent(calc.taxinc) <= 100000) {
    if (d[U::nold] > 0) snrcr = 50;
    retcr = tablki(o.run, sentab, d[U::othpens] + d[U::pensions], d);
    if (law >= 1990) retcr = min(retcr, 200.0);
  }
  o.regcr = calc.chcr + ecred + snrcr + retcr;
  calc.credit = o.regcr;

  o.excred = 0;
  if (in(law, 1983, 2012) || (law >= 2013 && calc.taxinc < 30000)) o.excred = 20 * o.persons();
  calc.credit = calc.credit + o.excred;
}

// 1983 to 1988: the lower of the tax on income less 350 per person and the
// tax less 20 per person, each after the credits.
void alternatives_83(Ohio& o, Table tab) {
  const double taxinc = o.calc.taxinc;
  const bool floor = o.law != 1983;
  const double dedy = 350 * o.persons();
  double stax1 = look(o.run, tab, max(taxinc - dedy, 0.0), 1, 0, o.calc.rt, o.data);
  stax1 = stax1 - o.regcr;
  if (floor) stax1 = max(stax1, 0.0);
  const double dedtx = 20 * o.persons();
  double rt2 = 0;
  double stax2 = look(o.run, tab, taxinc, 1, 0, rt2, o.data);
  stax2 = stax2 - o.regcr - dedtx;
  if (floor) stax2 = max(stax2, 0.0);
  o.statax = stax1;
  if (stax1 > stax2) {
    o.statax = stax2;
    o.calc.rt = rt2;
  }
}

// The schedule tax from 1989 on nonbusiness taxable income.
double schedule_tax_89(Ohio& o) {
  const int law = o.law;
  const double taxinc = o.calc.taxinc;
  if (law <= 1992) {
    const std::array<Row, 8> tab = schedule<8>(tops83, tab83(law));
    return look(o.run, tab, taxinc, 1, 0, o.calc.rt, o.data);
  }
  if (law <= 2016) {
    const Schedule9& s = tab9(law);
    const std::array<Row, 9> tab = schedule<9>(s.tops, s.rates);
    const double scale = in(law, 2008, 2012) ? aif(law) : 1.0;
    return look(o.run, tab, taxinc, scale, 0, o.calc.rt, o.data);
  }
  const Late& late = tab1721(law);
  const double tax = look(o.run, late.tab, taxinc, 1, 0, o.calc.rt, o.data);
  return to_cent(taxinc) <= late.zero ? 0 : tax;
}

// The tax from 1989: schedule tax and business tax less the credits, the
// earned income credit (limited to half the tax to 2018 above 20000 of
// income) and the joint filing credit.
void tax_89(Ohio& o) {
  const int law = o.law;
  StateBlock& calc = o.calc;
  o.statax = schedule_tax_89(o);
  o.statax = o.statb + o.statax;
  o.statax = max(o.statax - o.regcr, 0.0);
  o.statax = max(o.statax - o.excred, 0.0);
  calc.earncr = 0;
  if (law >= 2013) {
    calc.earncr = o.comnew[F::earncr] * eicr(law);
    if (law <= 2018 && to_cent(o.businc + calc.taxinc) > 20000) {
      calc.earncr = min(calc.earncr, 0.5 * o.statax);
    }
  }
  calc.credit = calc.earncr + calc.credit;
  ohjoin(o.run, o.data, o.statax, o.comnew, law, o.businc, calc);  // joint returns only
  o.statax = max(o.statax - calc.earncr, 0.0);
}

}  // namespace

void ohjoin(Run& run, const TaxUnit& data, double& statax, const FedResult& comnew, int law,
            double businc, const StateBlock& calc) {
  if (law >= 1989 && static_cast<int>(data[U::mstat]) != 2) return;
  // Each spouse's qualifying income (all his Ohio income but interest,
  // dividends, royalties, rents, gains and refunds): his own wages and
  // business income, a loss given as his negative wages among it, and half
  // of the couple's alimony, pensions, farm income and taxed unemployment
  // compensation less the adjustments.
  const double shared = data[U::alimrec] + data[U::pensions] + data[U::othpens] +
                        data[U::farminc] + comnew[F::untax] - comnew[F::adjust];
  const double hagi = 0.5 * shared + data[U::pwages] + taxpayer_business(data);
  const double wagi = 0.5 * shared + data[U::swages] + spouse_business(data);
  if (!(hagi >= 500 && wagi >= 500 && comnew[F::earny] >= 1000)) return;
  double rate;
  if (law <= 1982) {
    rate = tablki(run, crtab, calc.taxinc, data);
  } else if (law == 1983) {
    rate = tablki(run, crt83, calc.taxinc, data);
  } else {
    rate = class_up_to(crt84, to_cent(calc.taxinc + businc));
  }
  double jcred = max(rate * statax, 0.0);
  if (law >= 1989) jcred = min(jcred, 650.0);
  statax = max(statax - jcred, 0.0);
}

double ohtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Ohio o{run, data, comnew, law, calc};
  calc.rt = 0;
  o.mst = static_cast<int>(data[U::mstat]);
  o.sep = o.mst == 3 || o.mst == 6 ? 2 : 1;
  income(o);
  business_income(o);
  exemptions(o);
  calc.taxinc = max(calc.agi - o.businc - calc.exemp, 0.0);
  o.statax = 0;

  // Low income 2005 to 2016: no tax on nonbusiness income and nothing
  // further; the tax on business income (2015 and 2016) stays.
  if (in(law, 2005, 2016) && to_cent(calc.taxinc) <= 10000) return o.statb;

  credits(o);
  if (law <= 1982) {
    if (law <= 1981) {
      o.statax = look(run, tab77, calc.taxinc, 1, 0, calc.rt, data);
    } else {
      const std::array<Row, 8> tab = schedule<8>(tops83, tab83(law));
      o.statax = look(run, tab, calc.taxinc, 1, 0, calc.rt, data);
    }
    o.statax = max(o.statax - o.regcr, 0.0);
    ohjoin(run, data, o.statax, comnew, law, o.businc, calc);
  } else if (law <= 1988) {
    const std::array<Row, 8> tab = schedule<8>(tops83, tab83(law));
    alternatives_83(o, tab);
    ohjoin(run, data, o.statax, comnew, law, o.businc, calc);
    o.statax = max(o.statax - o.excred, 0.0);
  } else {
    tax_89(o);
  }
  return o.statax;
}

}  // namespace vorpel
