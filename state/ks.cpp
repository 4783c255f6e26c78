// Kansas income tax (state code 17): federal adjusted gross income with
// Kansas's modifications; the Kansas standard deduction or the itemized
// deductions by Kansas's rules; exemptions on the federal count and, up to
// 1988, the federal income tax deducted; the schedules of the era; credits
// for child care, energy, the homestead property tax refund, the food sales
// tax and earned income, of which the last three are refundable.
#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Exemption per person.
constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1978, 750},
    {1979, 1987, 1000},
    {1988, 1988, 1950},
    {1989, 1997, 2000},
    {1998, 2021, 2250},
});

// Ceilings per taxpayer of the payroll tax and of the self-employment tax in
// the itemized deduction.
struct PayrollCeilings {
  double socmax;
  double selfmx;
};
constexpr YearTable<1977, 1997, PayrollCeilings> payroll_ceilings("socmax/selfmx", {
    {1977, 1977, {965.25, 1303.5}},
    {1978, 1978, {1070.8, 1433.7}},
    {1979, 1979, {1403.8, 1854.9}},
    {1980, 1980, {1587.7, 2097.9}},
    {1981, 1981, {1975.05, 2405.7}},
    {1982, 1982, {2170.8, 3029.4}},
    {1983, 1983, {2391.9, 3337.95}},
    {1984, 1984, {2532.6, 4271.4}},
    {1985, 1997, {kOpenTop, kOpenTop}},
});

// Index of the threshold (100000 in 1991) above which the itemized
// deductions follow the federal limitation.
constexpr const auto& aif = itmlim::aif92;

// Share of the itemized deductions other than charitable gifts allowed.
constexpr YearTable<2013, 2021> aifit("aifit", {
    {2013, 2013, 0.70},
    {2014, 2014, 0.65},
    {2015, 2018, 0.50},
    {2019, 2019, 0.75},
    {2020, 2021, 1},
});

// Standard deduction by filing status from 1988.
struct StandardDeduction {
  float single, joint, hoh, separ;
};
constexpr YearTable<1988, 2021, StandardDeduction> stdded("standard deduction", {
    {1988, 1997, {3000, 5000, 4400, 2500}},
    {1998, 2012, {3000, 6000, 4500, 3000}},
    {2013, 2020, {3000, 7500, 5500, 3750}},
    {2021, 2021, {3500, 8000, 6000, 4000}},
});

// Share of the federal child care credit up to 1987, by Kansas adjusted gross
// income (threshold, share).
constexpr Row child[] = {{5000, 1},    {6000, 0.9},  {7000, 0.8},  {8000, 0.7},
                         {9000, 0.6},  {10000, 0.5}, {11000, 0.4}, {12000, 0.3},
                         {13000, 0.2}, {14000, 0.1}, {kOpenTop, 0}};

// Share of the federal child care credit from 1988: none 2013 to 2017; the
// credit restored in 2017 at 12.5, 18.75 and 25 percent for 2018, 2019 and
// 2020 on.
constexpr YearTable<1988, 2021> care_share("Kansas child care share", {
    {1988, 2012, 0.25}, {2013, 2017, 0}, {2018, 2018, 0.125}, {2019, 2019, 0.1875},
    {2020, 2021, 0.25},
});

// Homestead refund: ceiling of the property tax counted, and the household
// income the refund requires to be below.
constexpr YearTable<1997, 2021> pt("pt", {
    {1997, 2006, 600},
    {2007, 2021, 700},
});
constexpr YearTable<1997, 2021> prop("prop", {
    {1997, 2003, 25001}, {2004, 2004, 26301}, {2005, 2005, 27001}, {2006, 2006, 28001},
    {2007, 2007, 29101}, {2008, 2008, 29701}, {2009, 2009, 31301}, {2010, 2010, 30801},
    {2011, 2011, 31201}, {2012, 2012, 32401}, {2013, 2013, 32901}, {2014, 2014, 33401},
    {2015, 2015, 34001}, {2016, 2016, 34101}, {2017, 2017, 34451}, {2018, 2018, 35000},
    {2019, 2019, 35700}, {2020, 2020, 36300}, {2021, 2021, 36600},
});

// Share of the property tax refunded by household income (threshold, share).
constexpr Row hom98[] = {
    {3001, 1},     {4001, 0.88},  {5001, 0.84},  {6001, 0.80},  {7001, 0.76},  {8001, 0.72},
    {9001, 0.68},  {10001, 0.64}, {11001, 0.60}, {12001, 0.56}, {13001, 0.52}, {14001, 0.48},
    {15001, 0.44}, {16001, 0.40}, {17001, 0.36}, {18001, 0.32}, {19001, 0.28}, {20001, 0.24},
    {21001, 0.20}, {22001, 0.16}, {23001, 0.12}, {24001, 0.08}, {kOpenTop, 0.04},
};
constexpr Row hom08[] = {
    {6000, 1},     {7000, 0.96},  {8000, 0.92},  {9000, 0.88},  {10000, 0.84}, {11000, 0.80},
    {12000, 0.76}, {13000, 0.72}, {14000, 0.68}, {15000, 0.64}, {16000, 0.60}, {17000, 0.55},
    {18000, 0.50}, {19000, 0.45}, {20000, 0.40}, {21000, 0.35}, {22000, 0.30}, {23000, 0.25},
    {24000, 0.20}, {25000, 0.15}, {26000, 0.10}, {kOpenTop, 0.05},
};

// Refund of an aged homeowner: the household income limit and the share of
// the property tax.
constexpr YearTable<2008, 2021> hyprc("hyprc", {
    {2008, 2008, 16800}, {2009, 2010, 17500}, {2011, 2011, 17700}, {2012, 2012, 18200},
    {2013, 2013, 18600}, {2014, 2014, 18900}, {2015, 2015, 19100}, {2016, 2016, 19200},
    {2017, 2017, 19500}, {2018, 2018, 19800}, {2019, 2019, 20300}, {2020, 2020, 20700},
    {2021, 2021, 20900},
});
constexpr YearTable<2008, 2021> prc("prc", {
    {2008, 2010, 0.45},
    {2011, 2021, 0.75},
});

// Food sales tax credit: the income limit and the credit per exemption.
constexpr YearTable<1998, 2021> agimax("agimax", {
    {1998, 2002, 12500}, {2003, 2003, 13150}, {2004, 2004, 13450}, {2005, 2005, 13800},
    {2006, 2006, 14300}, {2007, 2007, 14850}, {2008, 2008, 15150}, {2009, 2009, 15950},
    {2010, 2011, 17500}, {2012, 2012, 18350}, {2013, 2021, 30615},
});
constexpr YearTable<1998, 2021> food("food", {
    {1998, 2002, 30}, {2003, 2005, 36}, {2006, 2006, 37}, {2007, 2007, 38},
    {2008, 2008, 39}, {2009, 2009, 41}, {2010, 2011, 45}, {2012, 2012, 47},
    {2013, 2021, 125},
});

// Earned income credit: share of the federal credit.
constexpr YearTable<1998, 2021> eicr("eicr", {
    {1998, 2001, 0.10},
    {2002, 2006, 0.15},
    {2007, 2009, 0.17},
    {2010, 2012, 0.18},
    {2013, 2021, 0.17},
});

// Bracket tables (top, rate in percent).
constexpr Brackets tab{{{2000, 2},  {3000, 3.5},  {5000, 4},  {7000, 5},
                        {10000, 6.5}, {20000, 7.5}, {25000, 8.5}, {kOpenTop, 9}}};
constexpr Brackets tabj88{{{35000, 4.05}, {kOpenTop, 5.3}}};
constexpr Brackets tabs88{{{27500, 4.8}, {kOpenTop, 6.1}}};
constexpr Brackets tabj90{{{35000, 3.65}, {kOpenTop, 5.15}}};
constexpr Brackets tabs90{{{27500, 4.5}, {kOpenTop, 5.95}}};
constexpr Brackets tabj92{{{30000, 3.5}, {60000, 6.25}, {kOpenTop, 6.45}}};
constexpr Brackets tabs92{{{20000, 4.4}, {30000, 7.5}, {kOpenTop, 7.75}}};
constexpr Brackets tabs97{{{20000, 4.1}, {30000, 7.5}, {kOpenTop, 7.75}}};
constexpr Brackets tabs98{{{15000, 3.5}, {30000, 6.25}, {kOpenTop, 6.45}}};
constexpr Brackets tab13{{{15000, 3}, {kOpenTop, 4.9}}};
constexpr Brackets tab14{{{15000, 2.7}, {kOpenTop, 4.8}}};
constexpr Brackets tab15{{{15000, 2.7}, {kOpenTop, 4.6}}};
constexpr Brackets tab17{{{15000, 2.9}, {30000, 4.9}, {kOpenTop, 5.2}}};
constexpr Brackets tab18{{{15000, 3.1}, {30000, 5.25}, {kOpenTop, 5.7}}};

// The schedules of a law year: that of a joint return (code 2), that of
// every other code, and whether the income is split (twice the tax on half
// the income, a joint return also the spouses' separate taxes).
struct Schedules {
  Table joint;
  Table other;
  bool split;
};
constexpr YearTable<1977, 2021, Schedules> schedules("kstax schedules", {
    {1977, 1987, {tab, tab, true}},
    {1988, 1989, {tabj88, tabs88, false}},
    {1990, 1991, {tabj90, tabs90, false}},
    {1992, 1996, {tabj92, tabs92, false}},
    {1997, 1997, {tabj92, tabs97, false}},
    {1998, 2012, {tabj92, tabs98, false}},
    {2013, 2013, {tab13, tab13, true}},
    {2014, 2014, {tab14, tab14, true}},
    {2015, 2016, {tab15, tab15, true}},
    {2017, 2017, {tab17, tab17, true}},
    {2018, 2021, {tab18, tab18, true}},
});

static_assert(thresholds_rise(child) && thresholds_rise(hom98) && thresholds_rise(hom08));
static_assert(tops_rise(tab) && tops_rise(tabj88) && tops_rise(tabs88) && tops_rise(tabj90) &&
              tops_rise(tabs90) && tops_rise(tabj92) && tops_rise(tabs92) &&
              tops_rise(tabs97) && tops_rise(tabs98) && tops_rise(tab13) && tops_rise(tab14) &&
              tops_rise(tab15) && tops_rise(tab17) && tops_rise(tab18));

// ------------------------------------------------------------ stages

// The working values the stages share.
struct Kansas {
  int law = 0;
  int mst = 0;         // filing-status code
  int sep = 1;         // 2 for a separate return
  double exemps = 0;   // exemptions: the federal count, one more for a head of household
  double fedded = 0;   // federal income tax deducted
  double deduc = 0;    // deduction taken
  double tax = 0;
  double encred = 0;   // energy credit
  double fd = 0;       // food sales tax credit
  double business = 0; // business income left out of Kansas income (2013-2016)
};

// Kansas adjusted gross income.
void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, Kansas& k,
                           StateBlock& calc) {
  const int law = k.law;
  calc.agi = comnew[F::agi] - data[U::stref];
  if (law <= 1987) calc.agi = calc.agi - xjobs(data, law);
  // Taxable social security of lower incomes.
  const double fagi = to_cent(comnew[F::agi]);
  if (law == 2007 && fagi <= 50000) calc.agi = calc.agi - comnew[F::ssagi];
  if (law >= 2008 && fagi <= 75000) calc.agi = calc.agi - comnew[F::ssagi];
  // Business income left out (K.S.A. 79-32,117): Schedule C (the business
  // columns of both spouses, a loss entered as negative wages), Schedule E
  // (partnerships, S corporations) and Schedule F; the federal deduction of
  // half the self-employment tax goes with it.
  if (in(law, 2013, 2016)) {
    const double schedule_c = data[U::pbusinc] + data[U::pprofinc] + data[U::sbusinc] +
                              data[U::sprofinc] + data[U::schedc];
    const double agi = calc.agi;
    calc.agi = calc.agi + 0.5 * comnew[F::setax] - comnew[F::schede] - schedule_c -
               data[U::farminc];
    k.business = agi - calc.agi;
  }
}

void standard_deduction(Run& run, const TaxUnit& data, const FedResult& comnew, const Kansas& k,
                        StateBlock& calc) {
  const int law = k.law;
  if (law <= 1987) {
    // 16 percent of income within a floor and a ceiling.
    const bool married = k.mst == 2 || k.mst == 3 || k.mst == 6;
    const double lo = married ? 2100.0 / k.sep : 1700;
    const double hi = married ? 2800.0 / k.sep : 2400;
    calc.stded = twn(run, S(0.16f) * calc.agi, lo, hi);
    return;
  }
  const StandardDeduction& s = stdded(law);
  calc.stded = filing(k.mst, s.single, s.joint, s.hoh, s.separ);
  if (law <= 1997) {
    calc.stded = calc.stded + sorm(k.mst, 750, 600) * (data[U::blnd] + data[U::nold]);
    return;
  }
  if (dependent_without_own_exemption(data, law)) {
    calc.stded = std::min(calc.stded, std::max(comnew[F::earny], 500.0));
  }
  calc.stded = calc.stded + sorm(k.mst, 850, 700) * std::trunc(data[U::blnd] + data[U::nold]);
}

// The federal income tax deducted, up to 1988.
void federal_tax_deduction(const TaxUnit& data, const FedResult& comnew, Kansas& k,
                           const StateBlock& calc) {
  const int law = k.law;
  const double fedtax = std::max(comnew[F::tax], 0.0);
  const double txp = data[U::txp];
  if (law <= 1982 || in(law, 1987, 1988)) {
    k.fedded = fedtax;
  } else if (in(law, 1983, 1984)) {
    // In full up to 5000 per taxpayer, 5000 per taxpayer up to twice that,
    // half of it above.
    if (fedtax <= 5000 * txp) {
      k.fedded = fedtax;
    } else if (fedtax <= 10000 * txp) {
      k.fedded = 5000 * txp;
    } else {
      k.fedded = 0.5 * fedtax;
    }
  } else if (in(law, 1985, 1986)) {
    // The share of the federal tax on the income Kansas taxes.
    k.fedded = std::max(0.0, calc.agi) * fedtax / std::max(1.0, comnew[F::agi]);
  } else {
    k.fedded = 0;
  }
}

// Itemized deductions up to 1987: the federal ones without the state income
// tax, with medical expenses above 50 dollars, the payroll tax on wages and
// the self-employment tax, each within its ceiling.
double itemized_to_1987(Run& run, const TaxUnit& data, const FedResult& comnew, int law) {
  const double txp = data[U::txp];
  const PayrollCeilings& c = payroll_ceilings(law);
  const double edm =
      std::max(data[U::meddrug] + data[U::medexp] + data[U::medins] - 50, 0.0);
  const double soc = twn(run, payroll_tax_on_wages(data, law), 0, c.socmax * txp);
  const double addtx = twn(run, data[U::othfica] + comnew[F::setax], 0, c.selfmx * txp);
  double x = std::max(
      comnew[F::deduc] - data[U::sttax] - comnew[F::edical] + edm + soc + addtx, 0.0);
  if (in(law, 1979, 1986)) x = x + std::min(comnew[F::polcon], 100 * txp);
  return x;
}

// Itemized deductions of 1991 to 2009: above the threshold the state income
// tax is taken out only in the share that survived the federal limitation,
// by the itemized deduction worksheet: the limitation (line 9) over the
// deductions it reaches before it (line 3), taken out of the deductions
// after it.
double itemized_1991_2009(const TaxUnit& data, const FedResult& comnew, const Kansas& k,
                          double ag) {
  const double deduc = comnew[F::deduc];
  const double sttax = data[U::sttax];
  const double threshold = 100000 * aif(k.law) / k.sep;
  if (comnew[F::agi] <= threshold) return std::max(deduc - sttax, 0.0);
  const double fline3 =
      std::max(comnew[F::deducp] - comnew[F::edical] -
                   std::max(0.0, data[U::casu] - S(0.1f) * ag),
               0.0);
  if (fline3 <= 0) return std::max(deduc - sttax, 0.0);
  const double fline9 = std::min(S(0.03f) * std::max(0.0, comnew[F::agi] - threshold),
                                 S(0.8f) * fline3);
  // The federal deductions bore the limitation only in part in 2006 to 2009.
  const double sline1 = fline9 * itmlim::fedshare(k.law) / fline3;
  return std::max(deduc - (1 - sline1) * sttax, 0.0);
}

void itemized_deductions(Run& run, const TaxUnit& data, const FedResult& comnew, Kansas& k,
                         StateBlock& calc) {
  const int law = k.law;
  const double ag = std::max(calc.agi, 0.0);
  calc.xitded = 0;
  if (law <= 2020 && comnew[F::cded] > 0) {
    if (law <= 1987) {
      calc.xitded = itemized_to_1987(run, data, comnew, law);
    } else if (law <= 1990) {
      calc.xitded = std::max(comnew[F::deduc] - data[U::sttax], 0.0);
    } else if (law <= 2009) {
      calc.xitded = itemized_1991_2009(data, comnew, k, ag);
    } else if (law <= 2012) {
      calc.xitded = std::max(0.0, comnew[F::deduc] - data[U::sttax]);
    } else if (law <= 2017) {
      // Charitable gifts in full, the rest at the year's share.
      calc.xitded =
          std::max(0.0, comnew[F::deducp] - data[U::sttax] - comnew[F::char_]) * aifit(law) +
          comnew[F::char_];
    } else {
      const double txpaid = data[U::proptax];
      const double edical = comnew[F::edical];
      calc.xitded = (edical + data[U::otheritem] + txpaid + data[U::mortgage]) * aifit(law) +
                    comnew[F::char_];
    }
  }
  if (law == 2021) {
    // Kansas itemizes by itself, whether or not the federal return does.
    const double txpaid = data[U::proptax];
    const double edical = std::max(
        data[U::meddrug] + data[U::medins] + data[U::medexp] - S(0.075f) * ag, 0.0);
    calc.xitded =
        txpaid + edical + data[U::otheritem] + comnew[F::char_] + data[U::mortgage];
  }
  k.deduc = std::max(calc.xitded, calc.stded);
}

void exemptions_and_taxable_income(const FedResult& comnew, Kansas& k, StateBlock& calc) {
  k.exemps = comnew[F::exemps];
  if (k.mst == 4 || k.mst == 7) k.exemps = k.exemps + 1;
  calc.exemp = xmp(k.law) * k.exemps;
  calc.taxinc = std::max(calc.agi - k.deduc - calc.exemp - k.fedded, 0.0);
}

// Tax of the schedule of the era; from 2015 none on a small taxable income.
void schedule_tax(Run& run, const TaxUnit& data, Kansas& k, StateBlock& calc) {
  const Schedules& s = schedules(k.law);
  const Table table = k.mst == 2 ? s.joint : s.other;
  const double data2 = s.split ? -data[U::mstat] : 0;
  k.tax = look(run, table, calc.taxinc, 1, data2, calc.rt, data);
  const bool joint = k.mst == 2;
  const double taxinc = to_cent(calc.taxinc);
  if (in(k.law, 2015, 2017) && taxinc <= (joint ? 12500 : 5000)) k.tax = 0;
  if (k.law >= 2018 && taxinc <= (joint ? 5000 : 2500)) k.tax = 0;
}

// A share of the federal child care credit, within the federal tax.
void child_care_credit(Run& run, const TaxUnit& data, const FedResult& comnew, const Kansas& k,
                       StateBlock& calc) {
  const int law = k.law;
  const double chcare =
      std::min(comnew[F::chcr], std::max(comnew[F::taxbc] - data[U::forgn], 0.0));
  if (law <= 1987) {
    calc.chcr = tablki(run, child, calc.agi, data) * chcare;
  } else {
    calc.chcr = care_share(law) * chcare;
  }
}

void energy_credit(const TaxUnit& data, Kansas& k) {
  if (k.law <= 1979) {
    k.encred = std::min(1000.0, data[U::energy]);
  } else if (k.law <= 1985) {
    k.encred = std::min(1500.0, data[U::energy]);
  } else {
    k.encred = 0;
  }
}

// The amount by which household income above 3400 reduces the refund of
// 1977-1978 and 1989-1996; nothing at 3400 or less.
double claw77(double hy) {
  if (hy <= 3400) return 0;
  if (hy <= 4200) return S(0.02f) * (hy - 3400);
  if (hy <= 4600) return S(0.04f) * (hy - 4200) + 16;
  return S(0.045f) * (hy - 4600) + 32;
}

// The same of 1979 to 1988.
double claw79(double hy) {
  if (hy <= 3400) return 0;
  if (hy <= 3500) return S(0.01f) * (hy - 3400);
  if (hy <= 4000) return S(0.02f) * (hy - 3500) + 1;
  if (hy <= 4600) return S(0.03f) * (hy - 4000) + 11;
  if (hy <= 8600) return S(0.04f) * (hy - 4600) + 29;
  return S(0.05f) * (hy - 8600) + 189;
}

// A claimant of the homestead refund and the food sales tax credit (K.S.A.
// 79-4502, 79-3633): a taxpayer 55 or over, or a household with a dependent
// child under 18 (or a blind taxpayer).
bool claimant(const TaxUnit& data) {
  return taxpayers_aged(data, 55) > 0 || data[U::dep18] > 0 || data[U::blnd] > 0;
}

// Homestead property tax refund on household income: up to 1996 on a share
// of rent plus property tax less an amount that grows with income above 3400,
// within the ceiling of the year at every income; from 1997 a share of the
// property tax counted that falls with income; from 2008 an aged homeowner
// of low income may claim a share of the property tax instead, when larger.
// Household income (K.S.A. 79-4502) is all the household's income, other
// income, cash public assistance (transfers) and the federal earned income
// credit received among it (Form K-40H): 2013 to 2016 with the business income
// that Kansas income left out.
void homestead_refund(Run& run, const TaxUnit& data, const FedResult& comnew, const Kansas& k,
                      StateBlock& calc) {
  const int law = k.law;
  const double hy = credit_income(
      law <= 2005 ? household_income_with_other(data) + comnew[F::earncr]
                  : 0.5 * data[U::gssi] + comnew[F::earncr] + calc.agi + k.business +
                        data[U::transfers]);
  const double rent = data[U::rentpaid];
  const double proptax = data[U::proptax];
  const double limit_hy = to_cent(hy);
  calc.pcred = 0;
  if (!claimant(data)) return;
  if (in(law, 1977, 1978)) {
    if (limit_hy <= (law == 1977 ? 8150 : 9200)) {
      const double pr1 = S(0.12f) * rent + proptax;
      calc.pcred = std::max(std::min(395.0, pr1 - claw77(hy)), 0.0);
    }
  } else if (in(law, 1979, 1988)) {
    if (limit_hy <= 12800) {
      const double pr1 = S(0.15f) * rent + proptax;
      calc.pcred = std::max(std::min(395.0, pr1) - claw79(hy), 0.0);
    }
  } else if (in(law, 1989, 1996)) {
    if (limit_hy <= (law <= 1994 ? 15000 : 17200)) {
      const double pr1 = S(0.15f) * rent + proptax;
      const double ceiling = law <= 1994 ? 490 : 590;
      calc.pcred = std::max(std::min(ceiling, pr1) - claw77(hy), 0.0);
    }
  } else {
    double ptax;
    if (law <= 2007) {
      ptax = std::min(pt(law), S(0.2f) * rent + proptax);
    } else if (law <= 2012) {
      ptax = std::min(pt(law), S(0.15f) * rent + proptax);
    } else {
      ptax = std::min(pt(law), proptax);
    }
    if (hy < prop(law)) {
      calc.pcred = (law <= 2004 ? tablki(run, hom98, hy, data) : tablki(run, hom08, hy, data)) *
                   ptax;
    }
    // An aged homeowner who qualifies for both claims the larger; his limit
    // is on the household income of the record with other income.
    if (law >= 2008 && data[U::nold] > 0 && proptax > 0 &&
        household_income_with_other(data) < hyprc(law)) {
      calc.pcred = std::max(calc.pcred, proptax * prc(law));
    }
  }
}

// Food sales tax credit: to 1985 for each aged or blind person; from 1986
// for a claimant only; from 2013 for each exemption of the taxpayers and of
// the dependents under 18, none for a dependent of 18 or over.
void food_sales_tax_credit(Run& run, const TaxUnit& data, const FedResult& comnew, Kansas& k,
                           const StateBlock& calc) {
  const int law = k.law;
  const double hy = to_cent(data[U::hy]);  // compared with the limits only
  k.fd = 0;
  if (law <= 1985) {
    if (hy <= 10000) {
      k.fd = 20 * twn(run, data[U::nold] + data[U::blnd], 0, data[U::txp] + data[U::depx]);
    }
    return;
  }
  if (!claimant(data)) return;
  if (law <= 1997) {
    // The household: the claimant, a dependent filer too, and each person
    // whose exemption he claims (K.S.A. 79-3633(b)).
    const double n = data[U::depx] + filing_taxpayers(data);
    if (hy < 5000) {
      k.fd = 30 * (n - 1) + 40;
    } else if (hy < 10000) {
      k.fd = 25 * (n - 1) + 30;
    } else if (hy <= 13000) {
      k.fd = 15 * (n - 1) + 20;
    }
  } else if (law <= 2012) {
    const double agi = to_cent(calc.agi);
    if (agi <= agimax(law)) {
      k.fd = 2 * food(law) * k.exemps;
    } else if (agi <= 2 * agimax(law)) {
      k.fd = food(law) * k.exemps;
    }
  } else if (to_cent(comnew[F::agi]) <= agimax(law)) {
    const double adult_dependents = data[U::depx] - data[U::dep18];
    k.fd = std::max(comnew[F::exemps] - adult_dependents, 0.0) * food(law);
  }
}

}  // namespace

double kstax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Kansas k;
  k.law = law;
  k.mst = static_cast<int>(data[U::mstat]);
  k.sep = k.mst == 3 || k.mst == 6 ? 2 : 1;

  adjusted_gross_income(data, comnew, k, calc);
  standard_deduction(run, data, comnew, k, calc);
  federal_tax_deduction(data, comnew, k, calc);
  itemized_deductions(run, data, comnew, k, calc);
  exemptions_and_taxable_income(comnew, k, calc);
  schedule_tax(run, data, k, calc);

  child_care_credit(run, data, comnew, k, calc);
  energy_credit(data, k);
  homestead_refund(run, data, comnew, k, calc);
  food_sales_tax_credit(run, data, comnew, k, calc);
  calc.earncr = law >= 1998 ? comnew[F::earncr] * eicr(law) : 0;

  // The energy and child care credits only reduce the tax to 0, from 2013
  // the food sales tax credit too; the others are refunded.
  calc.credit = calc.chcr + k.encred + calc.pcred + k.fd + calc.earncr;
  if (law <= 2012) {
    k.tax = std::max(k.tax - k.encred - calc.chcr, 0.0) - k.fd - calc.earncr - calc.pcred;
  } else {
    k.tax = std::max(k.tax - k.encred - calc.chcr - k.fd, 0.0) - calc.earncr - calc.pcred;
  }
  return k.tax;
}

}  // namespace vorpel
