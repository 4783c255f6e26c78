// Missouri income tax (state code 26): federal adjusted gross income less the
// larger of the federal standard deduction and Missouri's itemized deductions
// (the federal ones with the employee payroll tax added and the state income
// tax taken out), a deduction for federal income tax, exemptions (to 2017;
// from 2018 the head of household's 1400), the social security deduction
// from 62, the pension exemptions and, from 2018, the business income
// deduction. One bracket schedule, indexed from 2017; a married couple pays
// the lower of the tax on its joint taxable income and the taxes on the
// spouses' shares. The property tax credit of aged
// households comes off the tax, refundable from 1979.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "federal/payroll.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Index of the income above which itemized deductions are limited: on 100000
// (1991-2012), on 250000 times a filing-status factor (2013-2017, the shared
// index).
constexpr const auto& aif92 = itmlim::aif92;
using itmlim::aif13;

// Exempt share of taxable social security benefits.
constexpr YearTable<2007, 2021> perc("motax perc", {
    {2007, 2007, 0.2}, {2008, 2008, 0.35}, {2009, 2009, 0.5}, {2010, 2010, 0.65},
    {2011, 2011, 0.8}, {2012, 2021, 1},
});

// Payroll tax that may be added to the itemized deductions, per taxpayer:
// the employee's tax at the year's wage base; from 1992 the social security
// (old-age, survivors and disability) part alone (6.2 percent, 4.2 in 2011
// and 2012), the Medicare part coming on top.
constexpr YearTable<1977, 2021> ss("motax ss", {
    {1977, 1977, 965},    {1978, 1978, 1071},   {1979, 1979, 1404},   {1980, 1980, 1588},
    {1981, 1981, 1975},   {1982, 1982, 2170},   {1983, 1983, 2391},   {1984, 1984, 2533},
    {1985, 1985, 2791},   {1986, 1986, 3003},   {1987, 1987, 3132},   {1988, 1988, 3380},
    {1989, 1989, 3605},   {1990, 1990, 3925},   {1991, 1991, 5123},   {1992, 1992, 3441},
    {1993, 1993, 3571},   {1994, 1994, 3757},   {1995, 1995, 3794},   {1996, 1996, 3887},
    {1997, 1997, 4055},   {1998, 1998, 4241},   {1999, 1999, 4501},   {2000, 2000, 4724},
    {2001, 2001, 4985},   {2002, 2002, 5264},   {2003, 2003, 5394},   {2004, 2004, 5450},
    {2005, 2005, 5580},   {2006, 2006, 5840},   {2007, 2007, 6045},   {2008, 2008, 6324},
    {2009, 2010, 6621.6}, {2011, 2011, 4486},   {2012, 2012, 4624},   {2013, 2013, 7049},
    {2014, 2014, 7254},   {2015, 2016, 7347},   {2017, 2017, 7886},   {2018, 2018, 7961},
    {2019, 2019, 8240},   {2020, 2020, 8537},   {2021, 2021, 8853.6},
});

// Bracket scale.
constexpr YearTable<2017, 2021> aift("motax aift", {
    {2017, 2017, 1.008}, {2018, 2018, 1.028}, {2019, 2019, 1.053}, {2020, 2020, 1.073},
    {2021, 2021, 1.088},
});

// Business income deduction (RSMo 143.022): the share of business income
// deducted: 5 percent in 2018, 10 from 2019 (5 points more in each year
// that the revenue trigger cutting the top rate is met: through 2021 for
// 2018 and 2019 alone).
constexpr YearTable<2018, 2021> bidshr("motax bidshr", {
    {2018, 2018, 0.05}, {2019, 2021, 0.1},
});

// Property tax credit: the amount a married couple subtracts from household
// income, the income limit and the largest credit.
constexpr YearTable<1977, 2021> addm("motax addm", {
    {1977, 1988, 500}, {1989, 2021, 2000},
});
constexpr YearTable<1977, 2021> ymax("motax ymax", {
    {1977, 1981, 8500},  {1982, 1983, 10000}, {1984, 1984, 11000}, {1985, 1985, 11500},
    {1986, 1986, 12000}, {1987, 1987, 12500}, {1988, 1988, 13000}, {1989, 1989, 13500},
    {1990, 1990, 14000}, {1991, 1991, 14500}, {1992, 1997, 15000}, {1998, 2007, 25000},
    {2008, 2018, 27500}, {2019, 2019, 20000}, {2020, 2021, 27200},
});
constexpr YearTable<1977, 2021> pmax("motax pmax", {
    {1977, 1984, 500}, {1985, 2021, 750},
});

// Rate schedules (top, rate in percent).
constexpr Brackets motab{{{1000, 1.5}, {2000, 2},   {3000, 2.5}, {4000, 3},   {5000, 3.5},
                          {6000, 4},   {7000, 4.5}, {8000, 5},   {9000, 5.5}, {kOpenTop, 6}}};
constexpr Brackets motab19{{{1000, 1.5}, {2000, 2},   {3000, 2.5}, {4000, 3},      {5000, 3.5},
                            {6000, 4},   {7000, 4.5}, {8000, 5},   {kOpenTop, 5.4}}};
static_assert(tops_rise(motab));
static_assert(tops_rise(motab19));

// 2018: the same schedule with a top rate of 5.9.
constexpr std::array<Row, std::size(motab)> motab18 = [] {
  std::array<Row, std::size(motab)> t{};
  std::copy(std::begin(motab), std::end(motab), t.begin());
  t.back().value = 5.9;
  return t;
}();

Table schedule(int law) {
  if (law <= 2017) return motab;
  if (law == 2018) return motab18;
  return motab19;
}

// ------------------------------------------------------------ the routine

// The working values the stages share.
struct Mo {
  int law = 0;
  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a married person filing separately, else 1
  double phas92 = 0;  // threshold of the limitation of itemized deductions
  double agih = 0;    // a joint return's income shares: the larger earner's
  double agiw = 0;    // wages plus half the other income, and the rest
  double phase = 0;   // income limit of the social security exemption
  double ssaxmp = 0;  // social security exemption
  double deduc = 0;   // D, the deduction taken
  double aif = 1;     // bracket scale
  double statax = 0;
};

bool separate(int mst) { return mst == 3 || mst == 6; }

void limitation_threshold(Mo& w) {
  w.phas92 = 100000 / w.sep;
  if (in(w.law, 1992, 2012)) w.phas92 = 100000 * aif92(w.law) / w.sep;
  // The filing-status factors are not divided by sep.
  if (in(w.law, 2013, 2017)) {
    w.phas92 = 250000 * aif13(w.law) * filing(w.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  }
}

void exemptions(Mo& w, const TaxUnit& data, const FedResult& comnew, StateBlock& calc) {
  const int law = w.law;
  const double depx = data[U::depx];
  const double txp = data[U::txp];
  int ns = 1;
  if (w.mst == 2 || separate(w.mst)) ns = 2;
  if (w.mst == 5 && depx >= 1) ns = 3;
  if (w.mst == 4 || w.mst == 7) ns = 4;
  calc.exemp = 0;
  if (ns <= 2) {
    if (law <= 1997) calc.exemp = 400 * depx + 1200 * txp;
    if (law == 1998) calc.exemp = 1200 * depx + 1200 * txp;
    if (in(law, 1999, 2017)) calc.exemp = 1200 * depx + 2100 * txp;
  } else {
    if (law <= 1997) calc.exemp = 2000 + 400 * depx;
    if (law == 1998) calc.exemp = 2000 + 1200 * depx;
    if (in(law, 1999, 2017)) calc.exemp = 3500 + 1200 * depx;
    // From 2018 the personal and dependent exemptions are gone; the head of
    // household keeps the deduction of 1400 (RSMo 143.161.2).
    if (law >= 2018) calc.exemp = 1400;
  }
  w.agih = std::max(data[U::pwages], data[U::swages]) + (calc.agi - data[U::wages]) / 2;
  w.agiw = calc.agi - w.agih;
  // 2017: 500 more for a taxpayer (each spouse of a joint return) with
  // income below 20000.
  if (law == 2017 && data[U::depfiler] < 1) {
    if (w.mst == 2) {
      if (w.agih < 20000) calc.exemp = calc.exemp + 500;
      if (w.agiw < 20000) calc.exemp = calc.exemp + 500;
    } else if (calc.agi < 20000) {
      calc.exemp = calc.exemp + 500;
    }
  }
  w.phase = w.mst == 2 ? 100000 : 85000;
  // The social security deduction of a unit with a taxpayer 62 or over.
  if (law >= 2007 && taxpayers_aged(data, 62) > 0) {
    w.ssaxmp = std::max(
        comnew[F::ssagi] * perc(law) - std::max(calc.agi - w.phase, 0.0), 0.0);
    calc.exemp = calc.exemp + w.ssaxmp;
  }
}

// Pensions exempt from 1990 at any age (RSMo 143.124): 1990-1998 up to 6000
// at an income within the limit (the pensions read as public ones); from
// 1999 the private pension exemption, up to 6000 reduced dollar for dollar
// by the income above the limit. The input does not say which pension is
// which: from 1999 every pension is read as a private one.
double pension_exemption(const Mo& w, const TaxUnit& data, const FedResult& comnew,
                         const StateBlock& calc) {
  const int law = w.law;
  if (law < 1990) return 0;
  const int mst = w.mst;
  const double slim = mst == 2 || mst == 3 || mst == 5 || mst == 6 ? 32000 / w.sep : 25000;
  const double m = calc.agi - comnew[F::ssagi];
  const double p = data[U::othpens] + data[U::pensions];
  // 1990-1998: the whole of 6000 at an income of the limit or less.
  if (law <= 1998) return to_cent(m) <= slim ? std::min(6000.0, p) : 0;
  return std::max(std::min(6000.0, p) - std::max(m - slim, 0.0), 0.0);
}

// The state income tax the federal itemized deductions hold. 1993-2017 what
// the federal limitation of itemized deductions leaves: the limitation, in
// the share the federal law applied that year, in proportion to the
// deductions it reaches. From 2018, when the state and local taxes pass the
// federal cap, the state income tax's proportion of the capped taxes.
double state_tax_left(const Run& run, const Mo& w, const TaxUnit& data,
                      const FedResult& comnew) {
  const double sttax = data[U::sttax];
  if (w.law >= 2018) {
    const double taxes = sttax + data[U::proptax] + data[U::otheritem];
    const double capped = salt_deducted(run, data, w.sep);
    if (capped < taxes) return sttax * capped / taxes;
    return sttax;
  }
  if (w.law < 1993) return sttax;
  return sttax *
         sttax_share_left_by_limitation(data, comnew, w.phas92, itmlim::fedshare(w.law));
}

// The Medicare tax on the unit's wages: 1.45 percent of each spouse's wages
// up to base.
double medicare_on_wages(const TaxUnit& data, double base) {
  const auto on = [base](double wages) { return S(0.0145f) * std::min(wages, base); };
  if (static_cast<int>(data[U::mstat]) == 2) return on(data[U::pwages]) + on(data[U::swages]);
  return on(data[U::wages]);
}

// The payroll tax added to the itemized deductions: the employee's tax, its
// social security part at most the year's maximum for each taxpayer (a
// dependent filer too). From 1992 the Medicare part in full on top
// (MO-1040: "Social security $ + Medicare $"): the tax on wages, 1992 and
// 1993 up to the Medicare wage base, and from 2013 the additional Medicare
// tax.
double payroll_tax_deducted(const TaxUnit& data, const FedResult& comnew, int law) {
  const double all = socsec(data, comnew, law);
  const double cap = filing_taxpayers(data) * ss(law);
  if (law < 1992) return std::min(all, cap);
  const double additional = law > 2012 ? comnew[F::addmtx] : 0;
  const double social_security = all - medicare_on_wages(data, HUGE_VAL) - additional;
  return std::min(social_security, cap) + medicare_on_wages(data, medicare_wage_base(law)) +
         additional;
}

// The federal standard deduction; a federal itemizer takes the larger of it
// and Missouri's itemized deductions.
void deductions(const Run& run, Mo& w, const TaxUnit& data, const FedResult& comnew,
                StateBlock& calc) {
  const int law = w.law;
  // The federal standard deduction the unit could take: on the federal run
  // that forces itemizing zbr is 0, zbrst keeps it.
  calc.stded = comnew[F::zbrst];
  if (!(comnew[F::cded] > 0)) {
    w.deduc = calc.stded;
    return;
  }
  // The state income tax comes off: the whole of it, what the federal
  // limitation took away (to 2017) given back below; from 2018 the part the
  // capped federal deduction holds.
  const double stax = state_tax_left(run, w, data, comnew);
  const double sttax = law >= 2018 ? stax : data[U::sttax];
  calc.xitded = std::max(payroll_tax_deducted(data, comnew, law) + comnew[F::deducp] - sttax, 0.0);
  // The self-employment tax deducted federally (from 1990) comes off.
  const double setax = comnew[F::setax];
  double s = law >= 1990 ? 0.5 * setax : 0;
  if (law == 1993) s = std::min(11058 * data[U::txp], setax);
  if (law == 2011 || law == 2012) {
    s = setax <= 14204 ? S(0.5751f) * setax : 0.5 * setax + 1067;
  }
  calc.xitded = std::max(calc.xitded - s, 0.0);
  calc.xitded = std::max(calc.xitded - comnew[F::dedphs] + (sttax - stax), 0.0);
  w.deduc = std::max(calc.xitded, calc.stded);
}

// Federal income tax after the credits Missouri names, limited to 5000 per
// taxpayer 1994-2018 and from 2019 a share falling with income. The federal
// income tax is the tax of chapter 1 of the federal code: the minimum taxes
// (the add-on tax to 1982, the alternative minimum tax) are part of it.
double federal_tax_deduction(const Mo& w, const TaxUnit& data, const FedResult& comnew,
                             const StateBlock& calc) {
  const int law = w.law;
  const double fedbc = comnew[F::taxbc] + (comnew[F::almtax] + comnew[F::addmin]);
  double fedtax;
  if (law != 2021) {
    fedtax = std::max(fedbc - comnew[F::chcr] - comnew[F::elder] - data[U::forgn] -
                          comnew[F::earncr] - comnew[F::chcred] - comnew[F::wpaycr],
                      0.0);
  } else {
    fedtax = std::max(fedbc - comnew[F::elder] - data[U::forgn] - comnew[F::wpaycr], 0.0);
  }
  if (in(law, 1994, 2018)) fedtax = std::min(fedtax, 5000 * filing_taxpayers(data));
  if (law >= 2019) {
    // The share by Missouri adjusted gross income: 25000 or less, above 25000
    // up to 50000, and so on (each top included).
    const double agi = to_cent(calc.agi);
    double share = 0;
    if (agi <= 25000) {
      share = 0.35;
    } else if (agi <= 50000) {
      share = 0.25;
    } else if (agi <= 100000) {
      share = 0.15;
    } else if (agi <= 125000) {
      share = 0.05;
    }
    fedtax = fedtax * share;
  }
  return fedtax;
}

// From 2018 a share of business income: the net profit of the businesses
// (Schedule C, both spouses' business columns with the losses entered as
// negative wages) and S corporation profits, when positive.
double business_income_deduction(const Mo& w, const TaxUnit& data) {
  if (w.law < 2018) return 0;
  const double business = data[U::pbusinc] + data[U::pprofinc] + data[U::sbusinc] +
                          data[U::sprofinc] + data[U::schedc] + data[U::scorp];
  return bidshr(w.law) * std::max(business, 0.0);
}

// A joint return also taxes each spouse's share of taxable income (in the
// proportion of income); the lower tax stands. Taxable income below 100
// (scaled) bears no tax.
void tax(Run& run, Mo& w, const TaxUnit& data, StateBlock& calc) {
  const Table tab = schedule(w.law);
  w.statax = look(run, tab, calc.taxinc, w.aif, 0, calc.rt, data);
  if (w.mst == 2 && calc.agi > 0) {
    ShareTax h{calc.taxinc * w.agih / calc.agi, 0, 0};
    ShareTax s{calc.taxinc * w.agiw / calc.agi, 0, 0};
    h.tax = look2(run, tab, h.income, w.aif, 0, h.rate, data);
    s.tax = look2(run, tab, s.income, w.aif, 0, s.rate, data);
    w.statax = lower_of_joint_and_shares(w.statax, h, s, calc.rt);
  }
  if (calc.taxinc < 100 * w.aif) w.statax = 0;
}

// Property tax credit of aged households: the property tax plus a fifth of
// the rent (capped), in full up to a base income, above it less 1/16 of one
// percent of household income for each band of income above the base. From
// 2008 a household that owned and occupied its home the whole year (property
// tax and no rent) has its own income limit, bands and cap; one that paid
// rent, also if it owned its home part of the year, has the renters'.
// Household income (RSMo 135.010) counts other income.
double property_tax_credit(const Mo& w, const TaxUnit& data) {
  const int law = w.law;
  const double proptax = data[U::proptax];
  const double rentpaid = data[U::rentpaid];
  const bool owner_all_year = law >= 2008 && proptax > 0 && !(rentpaid > 0);
  double hy1 = household_income_with_other(data);
  if (w.mst == 2) {
    if (law <= 2007 || rentpaid > 0) {
      hy1 = hy1 - addm(law);
    } else if (owner_all_year) {
      hy1 = hy1 - 4000;
    }
  }
  hy1 = credit_income(hy1);
  int number = 45;
  double base = 4300;
  double step = 200;
  if (in(law, 1998, 2007)) {
    number = 40;
    base = 13000;
    step = 300;
  } else if (law >= 2008) {
    number = 45;
    base = 14300;
    step = 300;
  }
  double ymax1 = ymax(law);
  double pmax1 = pmax(law);
  if (owner_all_year) {
    ymax1 = 30000;
    pmax1 = 1100;
    number = 54;
  }
  // The credit starts from the tax paid, within the largest credit.
  const double a = std::min(S(0.2f) * rentpaid + proptax, pmax1);
  // An income of the limit itself still has its credit.
  if (!(data[U::nold] > 0 && to_cent(hy1) <= ymax1 && a > 0)) return 0;
  // In full at a household income of the base or less.
  if (to_cent(hy1) <= base) return a;
  // Band k = 0, 1, ... of width step above the base; the last band reaches
  // the income limit.
  const int k = std::min(static_cast<int>((hy1 - base) / step), number - 1);
  const double ded = (k + 1) * hy1 * 0.0625 / 100;
  return std::max(a - ded, 0.0);
}

}  // namespace

double motax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Mo w;
  w.law = law;
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = separate(w.mst) ? 2 : 1;
  limitation_threshold(w);
  calc.agi = comnew[F::agi] - data[U::stref];
  exemptions(w, data, comnew, calc);
  calc.exemp = calc.exemp + pension_exemption(w, data, comnew, calc);
  if (dependent_without_own_exemption(data, law)) calc.exemp = 0;
  deductions(run, w, data, comnew, calc);
  w.deduc = w.deduc + federal_tax_deduction(w, data, comnew, calc);
  calc.taxinc =
      std::max(calc.agi - w.deduc - calc.exemp - business_income_deduction(w, data), 0.0);
  if (law >= 2017) w.aif = aift(law);
  tax(run, w, data, calc);
  calc.pcred = property_tax_credit(w, data);
  // Not refundable before 1979.
  if (law <= 1978) calc.pcred = std::min(calc.pcred, w.statax);
  calc.credit = calc.pcred;
  return w.statax - calc.credit;
}

}  // namespace vorpel
