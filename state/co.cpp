// Colorado income tax (state code 6).
//
// Up to 1986 Colorado has its own income base, deductions and exemptions, a
// graduated table with a deduction of part of the federal tax, a surtax
// factor and a tax on interest and dividends, and credits for food sales tax,
// energy, investment, property tax and fuel. From 1987 the tax is a flat rate
// on federal taxable income with a few modifications, with an alternative
// minimum tax. Refunds of surplus revenue, a child care credit and an earned
// income credit come in some later years.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Inflation factor of the brackets, deductions and exemptions to 1986.
constexpr YearTable<1977, 1986> aif("aif", {
    {1977, 1977, 1.0},      {1978, 1978, 1.06},    {1979, 1979, 1.1342},
    {1980, 1980, 1.236278}, {1981, 1981, 1.33518}, {1982, 1985, 1.415291},
    {1986, 1986, 1.42},
});

// Factor on the bracket tax to 1986.
constexpr YearTable<1977, 1986> surtax("surtax", {
    {1977, 1978, 1.0}, {1979, 1979, 0.9}, {1980, 1980, 0.8}, {1981, 1981, 0.84},
    {1982, 1986, 1.0},
});

// Pension exclusion per taxpayer: the limit from age 55, and the limit from
// 65 (larger from 2000).
struct PensionLimits {
  double from55;
  double from65;
};
constexpr YearTable<1977, 2021, PensionLimits> pnsion("pnsion", {
    {1977, 1977, {3000, 3000}},   {1978, 1978, {4000, 4000}},   {1979, 1981, {5000, 5000}},
    {1982, 1999, {20000, 20000}}, {2000, 2021, {20000, 24000}},
});

// Joint returns 2000 to 2002: the amount against which the marriage penalty
// is measured.
constexpr YearTable<2000, 2002> xmar("xmar", {
    {2000, 2000, 8800}, {2001, 2001, 9100}, {2002, 2002, 9400},
});

// Credits of the aged, blind and disabled to 1986. Columns of ylim: income
// limit 1 married, 2 others. Columns of pmax (property tax credit) and fmax
// (fuel credit): 1 maximum credit, 2 married threshold, 3 other threshold,
// 4 phase-out rate.
using Cols2 = std::array<double, 2>;
using Cols4 = std::array<double, 4>;
constexpr YearTable<1977, 1986, Cols2> ylim("ylim", {
    {1977, 1977, {8300, 7300}}, {1978, 1979, {10800, 7300}}, {1980, 1986, {11200, 7500}},
});
constexpr YearTable<1977, 1986, Cols4> pmax("pmax", {
    {1977, 1977, {410, 4300, 3000, 0.1}},
    {1978, 1979, {410, 6700, 3300, 0.1}},
    {1980, 1986, {500, 8700, 5000, 0.2}},
});
constexpr YearTable<1977, 1986, Cols4> fmax("fmax", {
    {1977, 1977, {160, 4300, 3000, 0.04}},
    {1978, 1979, {160, 6700, 3300, 0.064}},
    {1980, 1986, {160, 8700, 5000, 0.064}},
});

// Bracket tables to 1986, scaled by aif.
constexpr Brackets tab77{{{1000, 2.5}, {2000, 3},   {3000, 3.5}, {4000, 4},
                          {5000, 4.5}, {6000, 5},   {7000, 5.5}, {8000, 6},
                          {9000, 6.5}, {10000, 7},  {kOpenTop, 7.5}}};
constexpr Brackets tab79{{{1000, 2.5}, {2000, 3},   {3000, 3.5}, {4000, 4},
                          {5000, 4.5}, {6000, 5},   {6500, 5.5}, {8000, 6},
                          {9000, 6.5}, {10000, 7.5}, {kOpenTop, 8}}};
constexpr Brackets tab84{{{1000, 3},   {2000, 3.5}, {3000, 4},   {4000, 4.5},
                          {5000, 5},   {6000, 5.5}, {6500, 6},   {8000, 6.5},
                          {9000, 7},   {10000, 7.5}, {kOpenTop, 8}}};
constexpr YearTable<1977, 1986, Table> brackets("Colorado brackets", {
    {1977, 1978, tab77}, {1979, 1983, tab79}, {1984, 1986, tab84},
});
static_assert(tops_rise(tab77) && tops_rise(tab79) && tops_rise(tab84));

// Flat rate on taxable income from 1987 and the rate of the minimum tax.
constexpr YearTable<1987, 2021> rate("Colorado rate", {
    {1987, 1998, S(0.05f)},  {1999, 1999, S(0.0475f)}, {2000, 2018, S(0.0463f)},
    {2019, 2019, S(0.045f)}, {2020, 2020, S(0.0455f)}, {2021, 2021, S(0.045f)},
});
constexpr YearTable<1987, 2021> amtrate("Colorado minimum tax rate", {
    {1987, 1999, S(0.0375f)}, {2000, 2021, S(0.0347f)},
});

// Food sales tax credit per person by income per person (to 1979).
constexpr Row crtab[] = {{3000, 16}, {4000, 11}, {kOpenTop, 7}};
static_assert(thresholds_rise(crtab));

// Refund of surplus revenue per taxpayer by income.
constexpr Row ref97[] = {{15000, 37}, {100000, 60}, {kOpenTop, 80}};
constexpr Row ref98[] = {{20000, 142}, {50000, 195}, {95000, 276}, {kOpenTop, 384}};
constexpr Row ref99[] = {{25000, 159},  {50000, 212},  {75000, 244},
                         {100000, 290}, {125000, 312}, {kOpenTop, 502}};
constexpr Row ref00[] = {{26000, 182},  {53000, 245},  {78000, 288},
                         {103000, 325}, {126000, 363}, {kOpenTop, 574}};
constexpr Row ref01[] = {{27000, 144},  {56000, 187},  {83000, 220},
                         {110000, 252}, {135000, 283}, {kOpenTop, 451}};
constexpr Row ref15[] = {{36000, 13},  {77000, 18},  {120000, 21},
                         {163000, 23}, {204000, 24}, {kOpenTop, 41}};
constexpr Row ref21[] = {{44000, 37},  {88000, 49},  {139000, 56},
                         {193000, 68}, {246000, 74}, {kOpenTop, 117}};

// The refund of a year: by its table, or a flat amount where there is none.
struct Refund {
  Table table;
  double flat;
};
constexpr YearTable<1977, 2021, Refund> refund("Colorado refund", {
    {1977, 1996, {{}, 0}},    {1997, 1997, {ref97, 0}}, {1998, 1998, {ref98, 0}},
    {1999, 1999, {ref99, 0}}, {2000, 2000, {ref00, 0}}, {2001, 2001, {ref01, 0}},
    {2002, 2004, {{}, 0}},    {2005, 2005, {{}, 15}},   {2006, 2014, {{}, 0}},
    {2015, 2015, {ref15, 0}}, {2016, 2020, {{}, 0}},    {2021, 2021, {ref21, 0}},
});
static_assert(thresholds_rise(ref97) && thresholds_rise(ref98) && thresholds_rise(ref99) &&
              thresholds_rise(ref00) && thresholds_rise(ref01) && thresholds_rise(ref15) &&
              thresholds_rise(ref21));

// Child care credit (C.R.S. 39-22-119): share of the federal credit by
// federal AGI, in the law's classes (each "or less"); 2019 to 2021 50
// percent up to 60000 (subsection (1.7), HB18-1208).
constexpr Row ch96[] = {{25000, 0.5}, {35000, 0.3}, {60000, 0.1}, {kOpenTop, 0}};
constexpr Row ch98[] = {{kOpenTop, 0.5}};
constexpr Row ch99[] = {{60000, 0.5}, {kOpenTop, 0}};
constexpr Row ch00[] = {{64000, 0.7}, {kOpenTop, 0}};
static_assert(thresholds_rise(ch96) && thresholds_rise(ch99) && thresholds_rise(ch00));
constexpr YearTable<1996, 2021, Table> chshare("Colorado child care share", {
    {1996, 1997, ch96}, {1998, 1998, ch98}, {1999, 1999, ch99},
    {2000, 2001, ch00}, {2002, 2018, ch96}, {2019, 2021, ch99},
});

// Earned income credit: share of the federal credit.
constexpr YearTable<1977, 2021> eicrate("Colorado earned income credit rate", {
    {1977, 1998, 0},         {1999, 1999, S(0.085f)}, {2000, 2001, S(0.1f)},
    {2002, 2014, 0},         {2015, 2021, S(0.1f)},
});

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct Colorado {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a separate return, else 1
  double txp = 0;     // taxpayers
  double fedded = 0;  // federal tax deducted (to 1986)
  double ag = 0;      // Colorado income, at least 0 (to 1986)
  double deduc = 0;   // deduction taken (to 1986)
  double statax = 0;  // the tax
  double foodcr = 0, encr = 0, itc = 0, propcr = 0, fuelcr = 0, cr = 0;
};

// The pension exclusion limit of one taxpayer of a whole age: none under 55.
double pension_limit(int law, double age) {
  const PensionLimits& p = pnsion(law);
  if (age >= 65) return p.from65;
  if (age >= 55) return p.from55;
  return 0;
}

// Pensions, annuities and taxable social security excluded, up to the limits
// of the taxpayers by their ages. The input does not say whose the pensions
// are: a couple's are set against the two limits together.
double pension_exclusion(const Colorado& a) {
  const TaxUnit& d = a.data;
  double limit = 0;
  if (a.txp >= 1) limit = limit + pension_limit(a.law, std::trunc(d[U::agemax]));
  if (a.txp >= 2) limit = limit + pension_limit(a.law, std::trunc(d[U::agemin]));
  return twn(a.run, d[U::othpens] + d[U::pensions] + a.comnew[F::ssagi], 0, limit);
}

// ---- law years 1977 to 1986

// Colorado adjusted gross income, with the pension exclusion.
void income_to_1986(Colorado& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  const int law = a.law;
  double& agi = a.calc.agi;
  agi = c[F::agi] - d[U::stref];
  if (law <= 1979) agi = agi - S(6.65f) * d[U::energy];
  if (in(law, 1979, 1983)) agi = agi - xjobs(d, law);
  if (in(law, 1982, 1986)) agi = agi + c[F::twoded];
  if (law >= 1980) {
    agi = agi + divexc(d, c, law);
    agi = agi - twn(a.run, d[U::intrec], 0, 200 * a.txp);
    agi = agi - twn(a.run, d[U::dividends], 0, 200 * a.txp);
  }
  agi = agi - pension_exclusion(a);
}

// The federal tax, in proportion of Colorado to federal income.
void federal_tax_deduction(Colorado& a) {
  const FedResult& c = a.comnew;
  const double taxmax = max(c[F::taxbc] - c[F::credit] - c[F::earncr], 0.0);
  a.fedded = taxmax;
  if (a.calc.agi > 0 && c[F::agi] > 0) {
    a.fedded = twn(a.run, a.calc.agi / c[F::agi] * taxmax, 0, taxmax);
  }
}

// Standard deduction: to 1979 a share of income with a low-income allowance,
// then a flat amount.
void standard_deduction_to_1986(Colorado& a) {
  const double exemps = a.comnew[F::exemps];
  const double f = aif(a.law);
  double& stded = a.calc.stded;
  if (a.law >= 1980) {
    stded = f * 1000 / a.sep;
  } else if (a.mst == 3 || a.mst == 6) {
    const double allow = min(exemps * 100 + 100, 500.0) * f;
    stded = max(min(f * 500, 0.1 * a.ag), allow);
  } else {
    stded = min(S(0.1f) * a.ag, f * 1000 / a.sep);
    const double sub =
        max(800 - (0.5 * max(a.ag - (750 * exemps + 1000), 0.0) + 100 * exemps), 0.0);
    const double allow = min(100 * exemps + 200 + sub, f * 1000);
    stded = max(stded, allow);
  }
}

// Itemized deductions: the federal ones without their state income tax
// share, plus a sales tax amount per person.
void itemized_to_1986(Colorado& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  double& xitded = a.calc.xitded;
  xitded = 0;
  if (c[F::deducp] > 0 && c[F::cded] > 0) {
    xitded = c[F::deduc] - c[F::deduc] * d[U::sttax] / c[F::deducp];
  }
  xitded = xitded + 49 * a.txp + 26 * d[U::depx];
  a.deduc = max(xitded, a.calc.stded);
}

// Exemptions, taxable income, the bracket tax with its surtax factor and the
// tax on interest and dividends.
void tax_to_1986(Colorado& a) {
  const TaxUnit& d = a.data;
  const int law = a.law;
  const double exemps = a.comnew[F::exemps];
  a.calc.exemp = law == 1977 ? 750 * exemps : aif(law) * 850 * exemps;
  a.calc.taxinc = max(a.calc.agi - a.deduc - a.calc.exemp - a.fedded, 0.0);
  a.statax = look(a.run, brackets(law), a.calc.taxinc, aif(law), 0, a.calc.rt, d);
  a.statax = surtax(law) * a.statax;
  const double exempt_yield = law <= 1978 ? 5000 * a.txp : 15000 * a.txp;
  a.statax = a.statax + S(0.02f) * max(d[U::intrec] + d[U::dividends] - exempt_yield, 0.0);
}

// ---- law years 1987 to 2021

// Federal taxable income with Colorado's modifications.
void taxable_income_from_1987(Colorado& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  const int law = a.law;
  double& taxinc = a.calc.taxinc;
  a.calc.agi = c[F::agi];
  // The federal exclusions of unemployment compensation (2009, 2020) are
  // followed: Colorado's add-back of the 2020 exclusion was held contrary to
  // the statute (Anschutz v. Colorado Department of Revenue, 2022 COA 132).
  taxinc = max(c[F::taxinc] - d[U::stref], 0.0);
  // The state income tax deducted federally, as far as it raised the
  // deduction above the standard deduction; from 2018 only the part of it the
  // capped federal deduction of taxes holds.
  if (law >= 1992 && c[F::cded] > 0) {
    double added = sttax_above_standard(d, c);
    if (law >= 2018) added = min(added, sttax_within_cap(a.run, d, a.sep));
    taxinc = taxinc + added;
  }
  taxinc = max(taxinc - pension_exclusion(a), 0.0);
  // Joint returns 2000 to 2002: the marriage penalty of the standard
  // deduction, and from 2001 the additions of the aged and blind. Each is a
  // subtraction: a federal standard deduction above the amount adds nothing.
  if (a.mst == 2 && in(law, 2000, 2002)) {
    if (c[F::cded] < 1) {
      taxinc = max(taxinc - max(xmar(law) - c[F::zbr], 0.0), 0.0);
    } else if (c[F::deduc] > c[F::zbr]) {
      taxinc = max(taxinc - max(xmar(law) - c[F::deduc], 0.0), 0.0);
    }
    if (law >= 2001) taxinc = max(taxinc - 900 * (d[U::blnd] + d[U::nold]), 0.0);
  }
  // Charitable gifts of non-itemizers above 500.
  if (law >= 2002 && c[F::cded] < 1 && c[F::char_] > 0) {
    taxinc = max(taxinc - max(c[F::char_] - 500, 0.0), 0.0);
  }
}

// The flat tax, and the minimum tax where it is higher.
void tax_from_1987(Colorado& a) {
  const FedResult& c = a.comnew;
  a.statax = a.calc.taxinc * rate(a.law);
  a.calc.rt = rate(a.law);
  const double mintax = max(c[F::alminy] - c[F::exclnt], 0.0) * amtrate(a.law);
  a.statax = a.statax + max(mintax - a.statax, 0.0);
}

// ---- credits

// Food, energy, investment, property tax and fuel credits (to 1986).
void credits_to_1986(Colorado& a) {
  const TaxUnit& d = a.data;
  const int law = a.law;
  const double persons = d[U::depx] + a.txp;
  // Food sales tax credit per person, by income per person; none for a unit
  // without persons (a dependent filer without dependents).
  if (law <= 1979 && persons != 0) {
    const double foody = max(a.calc.agi, 0.0) / persons;
    a.foodcr = std::round(tablki(a.run, crtab, foody, d) * aif(law)) * persons;
    if (in(law, 1978, 1979) && (a.mst == 3 || a.mst == 6)) a.foodcr = 7 * persons;
  }
  if (in(law, 1980, 1986)) a.encr = min(d[U::energy], 3400.0);
  a.itc = S(0.1f) * d[U::invest];
  if (law <= 1978) a.itc = 0;
  if (law == 1979) a.itc = min(a.itc, 5000 / a.sep);
  if (law == 1981) a.itc = S(0.15f) * d[U::invest];
  if (in(law, 1980, 1981)) a.itc = min(a.itc, 37000 / a.sep);
  if (in(law, 1982, 1986)) a.itc = min(a.itc, 10000 / a.sep);

  // Columns of the credit tables: married (2, 3, 6) or not.
  const bool married = a.mst == 2 || a.mst == 3 || a.mst == 6;
  const int dm = married ? 2 : 3;
  const int ym = married ? 1 : 2;
  if (d[U::nold] > 0 || d[U::blnd] > 0 || a.mst == 5) {
    double hhy = d[U::hy];
    if (a.mst == 3 || a.mst == 6) hhy = 2 * hhy;
    if (to_cent(hhy) <= ylim(law)[ym - 1]) {
      const Cols4& p = pmax(law);
      a.propcr = max(p[0] - max(hhy - p[dm - 1], 0.0) * p[3], 0.0);
      a.propcr = min(a.propcr, S(0.2f) * d[U::rentpaid] + d[U::proptax]);
      if (law == 1977) {
        a.propcr = a.propcr + S(0.1f) * (S(0.15f) * d[U::rentpaid] + d[U::proptax]);
      }
      if (in(law, 1979, 1986)) {
        const Cols4& f = fmax(law);
        a.fuelcr = max(f[0] - max(hhy - f[dm - 1], 0.0) * f[3], 0.0);
        a.fuelcr = min(a.fuelcr, S(0.1f) * d[U::rentpaid]);
      }
    }
  }
}

// Refund of surplus revenue per taxpayer in the years that had one.
void surplus_refund(Colorado& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  const double coagi = c[F::agi] - c[F::ssagi] + d[U::gssi];
  const Refund& r = refund(a.law);
  a.cr = r.table.empty() ? r.flat : tablki(a.run, r.table, coagi, d);
  a.cr = a.txp * a.cr;
}

// Child care credit: a share of the federal credit by federal AGI; the
// credit up to the federal tax, of a 2021 return the refundable federal
// credit of 2021 in full (C.R.S. 39-22-119: the credit allowed under section
// 21). 2000 and 2001 less 300 per dependent.
double share_of_federal_credit(const Colorado& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  const int law = a.law;
  if (law < 1996) return 0;
  const double chcare = law == 2021 && care_credit_of_2021_law(d)
                            ? care_credit_2021(d, c)
                            : min(c[F::chcr], max(c[F::taxbc] - d[U::forgn], 0.0));
  const double share = class_up_to(chshare(law), to_cent(max(c[F::agi], 0.0)));
  if (in(law, 2000, 2001)) return max(share * chcare - 300 * d[U::depx], 0.0);
  return share * chcare;
}

// Low-income child care expenses credit (C.R.S. 39-22-119.5), 2014 to 2016
// and 2018 to 2021: at federal AGI of 25000 or less, for a unit that takes
// no credit of 39-22-119, 25 percent of the expenses of the federal
// computation for children under 13, at most 500 for one child and 1000 for
// two or more.
double low_income_credit(const Colorado& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  const int law = a.law;
  if (!(in(law, 2014, 2016) || in(law, 2018, 2021))) return 0;
  if (!(d[U::dep13] >= 1) || to_cent(c[F::agi]) > 25000) return 0;
  const double expenses = care_expenses(d, c, a.mst == 2, law);
  return min(0.25 * expenses, d[U::dep13] >= 2 ? 1000.0 : 500.0);
}

// The credit of 39-22-119 or, where larger, that of 39-22-119.5: a unit that
// could have either takes the larger.
void child_care_credit(Colorado& a) {
  a.calc.chcr = max(share_of_federal_credit(a), low_income_credit(a));
}

}  // namespace

double cotax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Colorado a{run, data, comnew, law, calc};
  a.mst = static_cast<int>(data[U::mstat]);
  a.sep = a.mst == 3 || a.mst == 6 ? 2 : 1;
  a.txp = data[U::txp];
  calc.rt = 0;
  if (law <= 1986) {
    income_to_1986(a);
    federal_tax_deduction(a);
    a.ag = max(calc.agi, 0.0);
    standard_deduction_to_1986(a);
    itemized_to_1986(a);
    tax_to_1986(a);
  } else {
    taxable_income_from_1987(a);
    tax_from_1987(a);
  }

  calc.credit = 0;
  if (law <= 1986) credits_to_1986(a);
  surplus_refund(a);
  child_care_credit(a);
  calc.earncr = eicrate(law) * comnew[F::earncr];

  // The refund, the earned income and the child care credits are refundable.
  calc.credit = a.propcr + a.fuelcr + a.foodcr + a.itc + a.encr;
  a.statax = max(a.statax - calc.credit, 0.0) - a.cr - calc.earncr - calc.chcr;
  calc.credit = calc.credit + a.cr + calc.earncr + calc.chcr;
  return a.statax;
}

}  // namespace vorpel
