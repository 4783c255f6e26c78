// Rhode Island income tax (state code 40).
//
// To 2000 the tax is a share of the federal income tax. From 2001 to 2010 it
// is computed on federal-style taxable income by Rhode Island's schedules,
// with a lower rate on long-term gains (2003 to 2009), an alternative minimum
// tax and (2006 to 2010) a flat-rate ceiling on federal AGI. From 2011 Rhode
// Island has its own standard deduction and exemptions, phased out at high
// income, and three brackets. Credits in every year: child care (from 2001),
// property tax relief (from 2015 for aged households), investment, energy,
// and a share of the federal earned income credit.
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

using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Share of the federal income tax (R.I. Gen. Laws 44-30-2: 17 percent for
// taxable years ending on or before 31 December 1977, then 19 percent).
constexpr YearTable<1977, 2000> rate("rate", {
    {1977, 1977, 0.17},   {1978, 1980, 0.19},   {1981, 1981, 0.1924}, {1982, 1982, 0.219},
    {1983, 1983, 0.2675}, {1984, 1984, 0.255},  {1985, 1985, 0.2315}, {1986, 1986, 0.2221},
    {1987, 1987, 0.2346}, {1988, 1991, 0.2296}, {1992, 1997, 0.275},  {1998, 1998, 0.27},
    {1999, 1999, 0.265},  {2000, 2000, 0.26},
});

// Index of the social security income limits (from 2016) and of the pension
// income limits (from 2017).
constexpr YearTable<2016, 2021> aif16("aif16", {
    {2016, 2016, 1}, {2017, 2017, 1.0195}, {2018, 2018, 1.0445}, {2019, 2019, 1.054},
    {2020, 2020, 1.0795}, {2021, 2021, 1.112},
});
constexpr YearTable<2017, 2021> aif17("aif17", {
    {2017, 2017, 1}, {2018, 2018, 1.024}, {2019, 2019, 1.0435}, {2020, 2020, 1.0585},
    {2021, 2021, 1.0905},
});

// Scale of the brackets and the phase-out thresholds.
constexpr YearTable<2002, 2021> aif("aif", {
    {2002, 2002, 1},      {2003, 2003, 1.016},  {2004, 2004, 1.0385},
    {2005, 2005, 1.063},  {2006, 2006, 1.0966}, {2007, 2007, 1.138},
    {2008, 2008, 1.165},  {2009, 2009, 1.2147}, {2010, 2010, 1.216},
    {2011, 2011, 1},      {2012, 2012, 1.039},  {2013, 2013, 1.066},
    {2014, 2014, 1.084},  {2015, 2015, 1.101},  {2016, 2016, 1.1063636},
    {2017, 2017, 1.115},  {2018, 2018, 1.1372}, {2019, 2019, 1.16454545455},
    {2020, 2020, 1.1868571}, {2021, 2021, 1.203},
});

// Standard deduction: single, head of household, married.
constexpr YearTable<2003, 2021> stnds("stnds", {
    {2003, 2003, 4750}, {2004, 2004, 4850}, {2005, 2005, 5000}, {2006, 2006, 5150},
    {2007, 2007, 5350}, {2008, 2008, 5450}, {2009, 2010, 5700}, {2011, 2011, 7500},
    {2012, 2012, 7800}, {2013, 2013, 8000}, {2014, 2014, 8100}, {2015, 2015, 8275},
    {2016, 2016, 8300}, {2017, 2017, 8375}, {2018, 2018, 8525}, {2019, 2019, 8750},
    {2020, 2020, 8900}, {2021, 2021, 9050},
});
constexpr YearTable<2003, 2021> stndh("stndh", {
    {2003, 2003, 7000},  {2004, 2004, 7150},  {2005, 2005, 7300},  {2006, 2006, 7550},
    {2007, 2007, 7850},  {2008, 2008, 8000},  {2009, 2009, 8350},  {2010, 2010, 8400},
    {2011, 2011, 11250}, {2012, 2012, 11700}, {2013, 2013, 12000}, {2014, 2014, 12200},
    {2015, 2015, 12400}, {2016, 2016, 12450}, {2017, 2017, 12550}, {2018, 2018, 12800},
    {2019, 2019, 13100}, {2020, 2020, 13350}, {2021, 2021, 13550},
});
constexpr YearTable<2003, 2021> stndm("stndm", {
    {2003, 2003, 7950},  {2004, 2004, 8150},  {2005, 2005, 8300},  {2006, 2006, 8600},
    {2007, 2007, 8900},  {2008, 2008, 9100},  {2009, 2009, 9500},  {2010, 2010, 9550},
    {2011, 2011, 15000}, {2012, 2012, 15600}, {2013, 2013, 16000}, {2014, 2014, 16250},
    {2015, 2015, 16550}, {2016, 2016, 16600}, {2017, 2017, 16750}, {2018, 2018, 17050},
    {2019, 2019, 17500}, {2020, 2020, 17800}, {2021, 2021, 18100},
});

// Additional standard deduction per aged or blind person: single and head of
// household, others.
constexpr YearTable<2003, 2010> olds("olds", {
    {2003, 2003, 1150}, {2004, 2004, 1200}, {2005, 2006, 1250}, {2007, 2007, 1300},
    {2008, 2008, 1350}, {2009, 2010, 1400},
});
constexpr YearTable<2003, 2010> oldm("oldm", {
    {2003, 2004, 950}, {2005, 2006, 1000}, {2007, 2008, 1050}, {2009, 2010, 1100},
});

// Exemption per person.
constexpr YearTable<2011, 2021> xmp("xmp", {
    {2011, 2011, 3500}, {2012, 2012, 3650}, {2013, 2013, 3750}, {2014, 2014, 3800},
    {2015, 2015, 3850}, {2016, 2017, 3900}, {2018, 2018, 4000}, {2019, 2019, 4100},
    {2020, 2020, 4150}, {2021, 2021, 4250},
});

// Schedules of 2001 and of 2002 to 2010: single, head of household and
// married, the same rates on different tops.
template <std::size_t N>
constexpr std::array<Row, N> schedule(const std::array<double, N>& tops,
                                      const std::array<double, N>& rates) {
  std::array<Row, N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = {tops[i], rates[i]};
  return t;
}
constexpr std::array<double, 5> rates01 = {3.825, 7.14, 7.905, 9.18, 10.098};
constexpr Brackets tab01s{schedule<5>({27050, 65550, 136750, 297350, kOpenTop}, rates01)};
constexpr Brackets tab01h{schedule<5>({36250, 93650, 151650, 297350, kOpenTop}, rates01)};
constexpr Brackets tab01m{schedule<5>({45200, 109250, 166500, 297350, kOpenTop}, rates01)};
constexpr std::array<double, 5> rates02 = {3.75, 7, 7.75, 9, 9.9};
constexpr Brackets tab02s{schedule<5>({27950, 67700, 141250, 307050, kOpenTop}, rates02)};
constexpr Brackets tab02h{schedule<5>({37450, 96700, 156600, 307050, kOpenTop}, rates02)};
constexpr Brackets tab02m{schedule<5>({46700, 112850, 171950, 307050, kOpenTop}, rates02)};
// From 2011, one schedule for every filing status.
constexpr Brackets tab11{{{55000, 3.75}, {125000, 4.75}, {kOpenTop, 5.99}}};

static_assert(tops_rise(tab01s) && tops_rise(tab01h) && tops_rise(tab01m));
static_assert(tops_rise(tab02s) && tops_rise(tab02h) && tops_rise(tab02m));
static_assert(tops_rise(tab11));

// Upper limit of the 2.5 percent rate on gains by the filing column (single,
// joint and separate, head of household).
struct ByColumn {
  double single, joint, head;
};
constexpr YearTable<2003, 2009, ByColumn> brack("brack", {
    {2003, 2003, {28400, 47450, 38050}}, {2004, 2004, {29050, 48500, 38900}},
    {2005, 2005, {29700, 49650, 39800}}, {2006, 2006, {30650, 51200, 41050}},
    {2007, 2007, {31850, 53150, 42650}}, {2008, 2008, {32550, 54400, 43650}},
    {2009, 2009, {33950, 56700, 45500}},
});

// Minimum tax: start of the exemption phase-out and the exemption, single and
// head of household, joint and separate.
struct TwoColumns {
  double single_head, joint;
};
constexpr YearTable<2003, 2010, TwoColumns> phase("phase", {
    {2003, 2004, {112500, 150000}}, {2005, 2005, {115050, 153450}},
    {2006, 2006, {118850, 158200}}, {2007, 2007, {123250, 164350}},
    {2008, 2008, {126100, 168150}}, {2009, 2009, {131450, 175300}},
    {2010, 2010, {131700, 175650}},
});
constexpr YearTable<2003, 2010, TwoColumns> excl("excl", {
    {2003, 2004, {35750, 49000}}, {2005, 2005, {36550, 50100}}, {2006, 2006, {37700, 51650}},
    {2007, 2007, {39150, 53700}}, {2008, 2008, {40050, 54900}}, {2009, 2009, {41750, 57250}},
    {2010, 2010, {41850, 57350}},
});

// Flat-rate ceiling: a share of federal AGI.
constexpr YearTable<2006, 2010> flrate("flrate", {
    {2006, 2006, 0.08}, {2007, 2007, 0.075}, {2008, 2008, 0.07}, {2009, 2009, 0.065},
    {2010, 2010, 0.06},
});

// Maximum property tax relief.
constexpr YearTable<1977, 2021> ptr("ptr", {
    {1977, 1978, 150}, {1979, 1983, 175}, {1984, 1996, 200}, {1997, 2005, 250},
    {2006, 2013, 300}, {2014, 2014, 305}, {2015, 2015, 320}, {2016, 2016, 335},
    {2017, 2017, 350}, {2018, 2018, 365}, {2019, 2019, 385}, {2020, 2020, 400},
    {2021, 2021, 415},
});

// Property tax relief (R.I.G.L. 44-33-9): the share of household income a
// household bears, by class of household income (each class its own
// percentage: row j from the threshold of row j-1 up to but excluding its
// own), for households of more than one person (m) and of one (s).
constexpr Row tabm77[] = {{1500, 0.03}, {2000, 0.04}, {2500, 0.05}, {8000, 0.06}, {kOpenTop, 0}};
constexpr Row tabm84[] = {{2000, 0.03}, {2500, 0.04}, {3000, 0.05}, {12500, 0.06}, {kOpenTop, 0}};
constexpr Row tabm88[] = {{4000, 0.03}, {6000, 0.04}, {11000, 0.05}, {12500, 0.06}, {kOpenTop, 0}};
constexpr Row tabm97[] = {{4000, 0.03}, {6000, 0.04}, {11000, 0.05}, {18000, 0.06}, {kOpenTop, 0}};
constexpr Row tabm98[] = {{6000, 0.03}, {9000, 0.04}, {15000, 0.05}, {25000, 0.06}, {kOpenTop, 0}};
constexpr Row tabm99[] = {{6000, 0.03}, {9000, 0.04}, {15000, 0.05}, {30000, 0.06}, {kOpenTop, 0}};
constexpr Row tabs77[] = {{1000, 0.03}, {1500, 0.04}, {2000, 0.05},
                          {2500, 0.06}, {8000, 0.07}, {kOpenTop, 0}};
constexpr Row tabs84[] = {{1200, 0.03}, {2000, 0.04},  {2500, 0.05},
                          {3000, 0.06}, {11000, 0.07}, {kOpenTop, 0}};
constexpr Row tabs88[] = {{4000, 0.03}, {6000, 0.04}, {8000, 0.05}, {12500, 0.06}, {kOpenTop, 0}};
constexpr Row tabs97[] = {{4000, 0.03}, {6000, 0.04}, {8000, 0.05}, {18000, 0.06}, {kOpenTop, 0}};
constexpr Row tabs98[] = {{6000, 0.03}, {9000, 0.04}, {12000, 0.05}, {25000, 0.06}, {kOpenTop, 0}};
constexpr Row tabs99[] = {{6000, 0.03}, {9000, 0.04}, {12000, 0.05}, {30000, 0.06}, {kOpenTop, 0}};

static_assert(thresholds_rise(tabm77) && thresholds_rise(tabm84) && thresholds_rise(tabm88));
static_assert(thresholds_rise(tabm97) && thresholds_rise(tabm98) && thresholds_rise(tabm99));
static_assert(thresholds_rise(tabs77) && thresholds_rise(tabs84) && thresholds_rise(tabs88));
static_assert(thresholds_rise(tabs97) && thresholds_rise(tabs98) && thresholds_rise(tabs99));

// The table of a household and the household income below which it applies.
struct Relief {
  Table table;
  double below;
};
struct ReliefEra {
  Relief more;  // more than one person
  Relief one;   // one person
};
constexpr YearTable<1977, 2021, ReliefEra> relief("property tax relief", {
    {1977, 1983, {{tabm77, 8000}, {tabs77, 8000}}},
    {1984, 1987, {{tabm84, 12500}, {tabs84, 11000}}},
    {1988, 1996, {{tabm88, 12500}, {tabs88, 12500}}},
    {1997, 1997, {{tabm97, 18000}, {tabs97, 18000}}},
    {1998, 1998, {{tabm98, 25000}, {tabs98, 25000}}},
    {1999, 2021, {{tabm99, 30000}, {tabs99, 30000}}},
});

// Share of the federal earned income credit refunded (to 2014), or granted
// (from 2015).
constexpr YearTable<2003, 2021> eicpr("eicpr", {
    {2003, 2004, 0.05}, {2005, 2005, 0.1}, {2006, 2014, 0.15}, {2015, 2015, 0.1},
    {2016, 2016, 0.125}, {2017, 2021, 0.15},
});

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct RhodeIsland {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;        // filing-status code
  int nfile = 1;      // column: 1 single, 2 joint and separate, 3 head of household
  int sep = 1;        // 2 for a separate return, else 1
  double ltg = 0;     // net capital gain: net long-term gain less a net short-term loss
  double tax25 = 0;   // tax on gains at 2.5 percent
  double tax50 = 0;   // tax on gains at 5 percent
  double statax = 0;  // the tax

  bool head() const { return mst == 4 || mst == 7; }
};

// Whether a person of whole age `age` in tax year `year` has reached full
// retirement age: the year of birth is the tax year less the age, and the
// age is 65 for those born before 1943, 66 for those born 1943 to 1959, 67
// later.
bool full_retirement_age(double year, double age) {
  const double born = year - age;
  const double full = born < 1943 ? 65 : born <= 1959 ? 66 : 67;
  return age >= full;
}

// Taxpayers of the unit who qualify for the social security and pension
// modifications: to 2016 those 65 or over; from 2017 those of full
// retirement age (the older taxpayer and, on a couple's return, the younger).
double retirement_age_taxpayers(const RhodeIsland& r) {
  const TaxUnit& d = r.data;
  if (r.law <= 2016) return d[U::nold];
  const double year = d[U::year];
  return (full_retirement_age(year, std::trunc(d[U::agemax])) ? 1.0 : 0.0) +
         (full_retirement_age(year, std::trunc(d[U::agemin])) ? 1.0 : 0.0);
}

// Rhode Island income: federal AGI less social security of the aged (from
// 2016) and their pensions (from 2017) below income limits.
void income(RhodeIsland& r) {
  const TaxUnit& d = r.data;
  const FedResult& c = r.comnew;
  const int law = r.law;
  double& agi = r.calc.agi;
  agi = c[F::agi];
  const double retired = retirement_age_taxpayers(r);
  if (in(law, 2016, 2021) && c[F::ssagi] > 0 && retired > 0) {
    const double joint_limit = 100000 * aif16(law);
    const double other_limit = 80000 * aif16(law);
    switch (r.mst) {
      case 5:
        if (agi < joint_limit) agi = agi - c[F::ssagi];
        break;
      case 2:
        if (agi < joint_limit) {
          agi = retired == 1 ? agi - 0.5 * c[F::ssagi] : agi - c[F::ssagi];
        }
        break;
      case 1: case 4: case 3: case 6:
        if (agi < other_limit) agi = agi - c[F::ssagi];
        break;
      default:
        break;
    }
  }
  if (in(law, 2017, 2021)) {
    double fagi = 80000 * aif17(law);
    if (r.mst == 2 || r.mst == 5 || r.mst == 3 || r.mst == 6) fagi = 100000 * aif17(law) / r.sep;
    // Federal adjusted gross income less than the limit, as for social
    // security above.
    if (c[F::agi] < fagi) {
      agi = agi - min(15000 * retired, d[U::othpens] + d[U::pensions]);
    }
  }
  if (law == 2009 || law == 2020) agi = agi - c[F::untax] + d[U::ui];
}

// The federal income tax before credits that Rhode Island takes its share
// of: from 1987 with the alternative minimum tax.
double federal_tax_before_credits(const RhodeIsland& r) {
  const FedResult& c = r.comnew;
  return r.law >= 1987 ? c[F::taxbc] + c[F::almtax] : c[F::taxbc];
}

// To 2000: a share of the federal income tax after credits.
void share_of_federal_tax(RhodeIsland& r) {
  const TaxUnit& d = r.data;
  const FedResult& c = r.comnew;
  const int law = r.law;
  r.calc.rt = c[F::rate] * rate(law) / 100;
  double fedtax = federal_tax_before_credits(r) - d[U::forgn] - c[F::chcr] - c[F::elder];
  if (law >= 1986) fedtax = fedtax - c[F::earncr];
  fedtax = max(fedtax, 0.0);
  r.statax = rate(law) * fedtax;
}

// The schedule of 2001 to 2010 by filing status.
Table schedule_01(const RhodeIsland& r) {
  if (r.mst == 1) return r.law == 2001 ? Table(tab01s) : Table(tab02s);
  if (r.head()) return r.law == 2001 ? Table(tab01h) : Table(tab02h);
  return r.law == 2001 ? Table(tab01m) : Table(tab02m);
}

// Tax of y on the schedule of 2001 to 2010: a separate filer's on twice the
// income, halved.
double tax_01(RhodeIsland& r, double y) {
  const double scale = r.law == 2001 ? 1 : aif(r.law);
  return look(r.run, schedule_01(r), r.sep * y, scale, 0, r.calc.rt, r.data) / r.sep;
}

// 2001 to 2010: taxable income (from 2003 with Rhode Island's standard
// deduction) and the tax, with the lower rates on gains 2003 to 2009.
void tax_2001_to_2010(RhodeIsland& r) {
  const TaxUnit& d = r.data;
  const FedResult& c = r.comnew;
  const int law = r.law;
  StateBlock& calc = r.calc;
  if (law <= 2002) {
    calc.taxinc = c[F::taxinc];
  } else {
    const double aged_blind = d[U::blnd] + d[U::nold];
    double basic = 0;     // the basic standard deduction
    double addition = 0;  // the additions for age and blindness
    if (r.mst == 1) {
      basic = stnds(law);
      addition = olds(law) * aged_blind;
    } else if (r.head()) {
      basic = stndh(law);
      addition = olds(law) * aged_blind;
    } else {
      // A separate return takes half the married amount.
      basic = stndm(law) / r.sep;
      addition = oldm(law) * aged_blind;
    }
    // A person another taxpayer can claim as a dependent: the basic amount
    // at most the federal limit of the year, his earned income plus the
    // allowance (250, 300 from 2006), at least the floor; the additions for
    // age and blindness come on top (IRC 63(c)(5), (f)).
    basic = dependent_limited_basic(d, c, law, basic);
    calc.stded = addition + basic;
    calc.xitded = max(c[F::deducp] - c[F::dedphs], 0.0);
    const double deduc = max(calc.xitded, calc.stded);
    calc.taxinc = max(calc.agi - deduc - c[F::amex], 0.0);
  }
  r.statax = tax_01(r, calc.taxinc);

  if (in(law, 2003, 2009) && r.ltg > 0) {
    const double taxnon = max(calc.taxinc - r.ltg, 0.0);
    const double stanon = tax_01(r, taxnon);
    const ByColumn& b = brack(law);
    const double top = r.nfile == 1 ? b.single : r.nfile == 2 ? b.joint : b.head;
    const double br = min(calc.taxinc, top / r.sep);
    const double taxbr = min(taxnon, br);
    const double taxy25 = br - taxbr;
    r.tax25 = S(0.025f) * taxy25;
    const double taxy50 = min(r.ltg, calc.taxinc) - taxy25;
    r.tax50 = S(0.05f) * taxy50;
    r.statax = min(stanon + r.tax25 + r.tax50, r.statax);
  }
}

// From 2011: standard deduction (a separate return half the joint one) and
// exemptions, phased out in five steps of 20 percent above the threshold.
void tax_from_2011(RhodeIsland& r) {
  const FedResult& c = r.comnew;
  const int law = r.law;
  StateBlock& calc = r.calc;
  if (r.mst == 1) {
    calc.stded = stnds(law);
  } else if (r.head()) {
    calc.stded = stndh(law);
  } else {
    calc.stded = stndm(law) / r.sep;
  }
  calc.exemp = xmp(law) * c[F::exemps];
  const double phas11s = 175000 * aif(law);
  const double phas11f = 195000 * aif(law);
  const double agi = to_cent(calc.agi);
  if (agi > phas11f) {
    calc.stded = 0;
    calc.exemp = 0;
  } else if (agi > phas11s) {
    const double xincr = 5000 * aif(law);
    // The steps of 20 percent reached: one for each 5000 (scaled), or part
    // of it, above the threshold; each band includes its top.
    const int number = min(static_cast<int>(std::ceil((agi - phas11s) / xincr)), 4);
    double perc = 1;
    if (number == 1) perc = S(0.8f);
    if (number == 2) perc = S(0.6f);
    if (number == 3) perc = S(0.4f);
    if (number == 4) perc = S(0.2f);
    calc.stded = calc.stded * perc;
    calc.exemp = calc.exemp * perc;
  }
  calc.taxinc = max(calc.agi - calc.stded - calc.exemp, 0.0);
  r.statax = look(r.run, tab11, calc.taxinc, aif(law), 0, calc.rt, r.data);
}

// Tentative minimum tax at 6.5 percent, at 7 percent less 875 above 175000
// (halved for a separate return).
double tentative_minimum(const RhodeIsland& r, double y) {
  if (y < 175000.0 / r.sep) return S(0.065f) * y;
  return max(S(0.07f) * y - 875.0 / r.sep, 0.0);
}

// Alternative minimum tax, and 2006 to 2010 the flat-rate ceiling.
void minimum_tax(RhodeIsland& r) {
  const TaxUnit& d = r.data;
  const FedResult& c = r.comnew;
  const int law = r.law;
  double altax = 0;
  if (in(law, 2001, 2002)) {
    if (c[F::almtax] > 0) altax = max(0.25 * d[U::forgn] + 0.25 * c[F::almtax] - r.statax, 0.0);
  } else if (in(law, 2003, 2010)) {
    const bool joint_column = r.nfile == 2;
    const double ex = joint_column ? excl(law).joint : excl(law).single_head;
    const double ph = joint_column ? phase(law).joint : phase(law).single_head;
    const double exclnt = max(ex / r.sep - 0.25 * max(c[F::alminy] - ph / r.sep, 0.0), 0.0);
    const double alminy = max(c[F::alminy] - exclnt, 0.0);
    // The net capital gain bears its own lower rates to 2009, in the minimum
    // tax as in the regular tax; from 2010 it is ordinary income in both.
    if (r.ltg < 1 || law >= 2010) {
      const double xline4 = tentative_minimum(r, alminy);
      const double xline8 = max(xline4 - 0.25 * d[U::preftot], 0.0);
      const double xline13 = max(r.statax - 0.25 * d[U::forgn], 0.0);
      altax = max(xline8 - xline13, 0.0);
    } else {
      const double almnon = max(alminy - r.ltg, 0.0);
      const double amtnon = tentative_minimum(r, almnon);
      altax = max(amtnon + r.tax25 + r.tax50 - r.statax, 0.0);
    }
  }
  r.statax = r.statax + altax;
  if (in(law, 2006, 2010)) r.statax = min(r.statax, max(c[F::agi], 0.0) * flrate(law));
}

// Property tax relief: property tax and a fifth of the rent above a share of
// household income, up to a maximum; for households of every age through
// 2014, from 2015 only for those with a taxpayer 65 or over (or disabled).
// Income (R.I. Gen. Laws 44-33-3) is federal adjusted gross income, other
// income among it, with the income it leaves out.
void property_tax_relief(RhodeIsland& r) {
  const TaxUnit& d = r.data;
  StateBlock& calc = r.calc;
  calc.pcred = 0;
  if (r.law >= 2015 && d[U::nold] <= 0) return;
  const double ptax = S(0.2f) * d[U::rentpaid] + d[U::proptax];
  const ReliefEra& era = relief(r.law);
  const Relief* rel = nullptr;
  if (d[U::txp] > 1 || d[U::depx] > 0) {
    rel = &era.more;
  } else if (d[U::txp] > 0 && d[U::txp] < 2 && d[U::depx] < 1) {
    rel = &era.one;
  }
  const double hy = household_income_with_other(d);
  double frac = 0;
  if (rel != nullptr && hy < rel->below) frac = tablk(r.run, rel->table, hy, d);
  if (frac > 0) calc.pcred = twn(r.run, ptax - frac * credit_income(hy), 0, ptr(r.law));
}

// The credits of every year.
void credits(RhodeIsland& r) {
  const TaxUnit& d = r.data;
  const FedResult& c = r.comnew;
  const int law = r.law;
  StateBlock& calc = r.calc;
  const double crinv = 0.5 * d[U::invest];
  const double ecred = twn(r.run, 0.5 * d[U::energy], 0, 1000);
  calc.pcred = 0;

  if (law >= 2001) {
    calc.chcr = 0.25 * min(c[F::chcr], max(c[F::taxbc] - d[U::forgn], 0.0));
    r.statax = max(r.statax - calc.chcr, 0.0);
  }

  property_tax_relief(r);

  // The investment credit cannot take the tax below 100.
  if (r.statax >= 100) r.statax = twn(r.run, r.statax - crinv, 100, r.statax);
  r.statax = max(r.statax - ecred, 0.0);

  // Earned income credit and property tax relief: nonrefundable to 2002,
  // refundable (the earned income credit in part to 2014) from 2003.
  if (law == 2001) calc.earncr = S(0.255f) * c[F::earncr];
  if (law == 2002) calc.earncr = 0.25 * c[F::earncr];
  if (law <= 2002) r.statax = max(r.statax - calc.pcred - calc.earncr, 0.0);
  if (in(law, 2003, 2014)) {
    const double earnon = min(r.statax, 0.25 * c[F::earncr]);
    const double earref = (0.25 * c[F::earncr] - earnon) * eicpr(law);
    calc.earncr = earnon + earref;
  }
  if (law >= 2015) calc.earncr = c[F::earncr] * eicpr(law);
  if (law >= 2003) r.statax = r.statax - calc.earncr - calc.pcred;
  // 1986 to 2000 the federal tax the share applies to is after the federal
  // earned income credit already; the state's part of it is recorded only.
  if (in(law, 1986, 2000)) {
    const double fed =
        max(federal_tax_before_credits(r) - d[U::forgn] - c[F::chcr] - c[F::elder], 0.0);
    calc.earncr = rate(law) * min(c[F::earncr], fed);
  }

  calc.credit = calc.chcr + calc.pcred + ecred + crinv + calc.earncr;
}

}  // namespace

double ritax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  RhodeIsland r{run, data, comnew, law, calc};
  r.mst = static_cast<int>(data[U::mstat]);
  r.nfile = static_cast<int>(filing(r.mst, 1.0f, 2.0f, 3.0f, 2.0f));
  r.sep = r.mst == 3 || r.mst == 6 ? 2 : 1;

  income(r);
  calc.earncr = 0;
  r.ltg = net_capital_gain(data);

  if (law <= 2000) {
    share_of_federal_tax(r);
  } else {
    if (law <= 2010) {
      tax_2001_to_2010(r);
    } else {
      tax_from_2011(r);
    }
    minimum_tax(r);
  }
  credits(r);
  return r.statax;
}

}  // namespace vorpel
