// New Mexico income tax (state code 32): federal adjusted gross income less
// New Mexico's capital gain deduction, deduction for the aged and blind,
// low-income exemption, medical care deduction and dependent deduction, the
// federal standard or itemized deduction, taxed on New Mexico's schedules;
// then the refundable rebates and credits: the low-income comprehensive tax
// rebate, the food and medical rebate, the child care credit, the property
// tax rebate of the aged and the earned income credit.
#include <algorithm>
#include <array>
#include <cmath>
#include <source_location>

#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/nm_tables.h"
#include "state/states.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// Working values that the stages of one New Mexico calculation share.
struct NewMexico {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;
  int mst = 0;          // filing code
  int sep = 1;          // 2 for a separate return of a married person
  double cgded = 0;     // capital gain deduction
  double elded = 0;     // deduction for the aged and blind
  double deduction = 0; // the larger of the standard and itemized deductions
  double med = 0;       // medical care deduction
  double cerdep = 0;    // dependent deduction
  double statax = 0;    // the tax
  int ncred = 0;        // persons counted for the rebates (at most 6)
  double modagi = 0;    // the rebates' income
  double ycred = 0;     // low-income comprehensive tax rebate
  double xtra = 0;      // food and medical rebate
};

// Status group of the aged deduction and the 1977-1986 schedules: 1 single,
// 2 married filing separately, 3 joint and head of household.
int status_group(int mst) {
  if (mst == 3 || mst == 6) return 2;
  if (mst == 2 || mst == 4 || mst == 5 || mst == 7) return 3;
  return 1;
}

// Schedule group of 1987-2005: 1 single, 2 head of household, 3 joint and
// married filing separately.
int schedule_group(int mst) {
  if (mst == 4 || mst == 7) return 2;
  if (mst == 2 || mst == 3 || mst == 5 || mst == 6) return 3;
  return 1;
}

// ------------------------------------------------------------ income tax

// A 1977 schedule with its rates scaled by the year's factor, each rounded
// to a tenth of a percent (the tenths divided out in single precision); from
// 1983 the fourteenth rate is 5.6.
nm::Rows<19> early_schedule(const nm::Rows<19>& source, int law) {
  nm::Rows<19> t = source;
  for (Row& row : t) {
    const long tenths = std::lround(10.0 * row.value * nm::adf(law));
    row.value = S(static_cast<float>(tenths) / 10.0f);
  }
  if (law >= 1983) t[13].value = S(5.6f);
  return t;
}

void adjusted_gross_income(NewMexico& m) {
  m.calc.agi = m.comnew[F::agi] - m.data[U::stref];
}

// A share of the net capital gain (the long-term gain with the capital gain
// distributions, less a net short-term loss; a short-term gain gets none), at
// least 1000 of it (all of a smaller gain), halved for a separate return.
void capital_gain_deduction(NewMexico& m) {
  const TaxUnit& data = m.data;
  const double netcg =
      max(data[U::ltcg] + data[U::cgdist] + min(data[U::stcg], 0.0), 0.0);
  m.cgded = 0;
  if (netcg > 0) {
    if (in(m.law, 1999, 2002)) {
      m.cgded = min(netcg, 1000.0);
    } else if (m.law >= 2003) {
      m.cgded = min(netcg, max(nm::cgshare(m.law) * netcg, 1000.0));
    }
  }
  m.cgded = m.cgded / m.sep;
  m.calc.agi = m.calc.agi - m.cgded;
}

// A fixed amount per aged person to 1984; then an amount per person that
// falls with income (from 1987 blind persons count too, at most one per
// taxpayer of the return: a dependent filer 65 or over or blind is one).
void aged_blind_deduction(NewMexico& m) {
  const TaxUnit& data = m.data;
  const int law = m.law;
  m.elded = 0;
  if (!(data[U::blnd] + data[U::nold] > 0) || law <= 1980) return;
  const int group = status_group(m.mst);
  if (law <= 1984) {
    m.elded = 6000 * data[U::nold];
  } else if (law <= 1986) {
    const Table t = group == 1 ? Table(nm::elds85) : group == 2 ? Table(nm::eldp85)
                                                              : Table(nm::eldm85);
    m.elded = tablki(m.run, t, m.calc.agi, data) * data[U::nold];
  } else {
    const Table t = group == 1 ? Table(nm::elds87) : group == 2 ? Table(nm::eldp87)
                                                              : Table(nm::eldm87);
    const double taxpayers = filing_taxpayers(data);
    const int persons = static_cast<int>(min(data[U::nold] + data[U::blnd], taxpayers));
    m.elded = tablki(m.run, t, m.calc.agi, data) * persons;
  }
}

// The federal standard deduction of the unit: the one computed before the
// calculation driver forces itemizing or the standard deduction (on the
// itemizing run zbr is 0).
double federal_standard(const NewMexico& m) { return m.comnew[F::zbrst]; }

// The federal itemized deductions without the state income tax (from 2018
// the part of it the capped federal deduction of taxes holds), but never
// below the federal standard deduction.
void itemized_deductions(NewMexico& m) {
  const double deduc = m.comnew[F::deduc];
  m.calc.xitded = 0;
  if (m.comnew[F::cded] > 0) {
    const double sttax =
        m.law >= 2018 ? sttax_within_cap(m.run, m.data, m.sep) : m.data[U::sttax];
    m.calc.xitded = max(deduc - min(deduc - federal_standard(m), sttax), 0.0);
  }
}

double std_by_code(const std::array<double, 7>& table, const char* name, int mst,
                   std::source_location where = std::source_location::current()) {
  check_index(name, "filing status", mst, 1, 7, where);
  return table[mst - 1];
}

// The federal standard deduction, except New Mexico's own amounts in
// 1986-1990; in 1982-1985 the federal child credit amount is added.
void standard_deduction(NewMexico& m) {
  const int law = m.law;
  if (in(law, 1986, 1989)) {
    m.calc.stded = std_by_code(nm::std86, "std86", m.mst);
  } else if (law == 1990) {
    m.calc.stded = std_by_code(nm::std90, "std90", m.mst);
  } else {
    m.calc.stded = federal_standard(m);
  }
  if (in(law, 1982, 1985)) m.calc.stded = m.calc.stded + m.comnew[F::chcred];
  m.deduction = max(m.calc.stded, m.calc.xitded);
}

// The federal exemption amount or an amount per federal exemption; from 2006
// a low-income exemption of up to 2500 per exemption; none for a dependent.
void exemptions(NewMexico& m) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const int law = m.law;
  double& exemp = m.calc.exemp;
  if (law <= 1983) {
    exemp = comnew[F::exemps] * nm::xmp77(law);
  } else if (law <= 1985 || law >= 1991) {
    exemp = comnew[F::amex];
  } else {
    exemp = comnew[F::exemps] * nm::xmp86(law);
  }
  if (law >= 2006) {
    const auto& limits = nm::exlow(law);
    const double limit = m.mst == 1 ? limits[0] : limits[1] / m.sep;
    if (comnew[F::agi] <= limit) {
      const double start = law == 2006 ? filing(m.mst, 16000, 24000, 24000, 12000)
                                       : filing(m.mst, 20000, 30000, 30000, 15000);
      const double share = filing(m.mst, 0.15f, 0.1f, 0.1f, 0.2f);
      exemp = exemp +
              comnew[F::exemps] * max(2500 - max(comnew[F::agi] - start, 0.0) * share, 0.0);
    }
  }
  if (dependent_without_own_exemption(data, law)) exemp = 0;
}

// Medical expenses not deducted federally, a share of them falling with
// income, from 2000.
void medical_care_deduction(NewMexico& m) {
  const TaxUnit& data = m.data;
  m.med = 0;
  if (m.law < 2000) return;
  double expenses = data[U::meddrug] + data[U::medins] + data[U::medexp];
  if (m.comnew[F::cded] >= 1) expenses = expenses - m.comnew[F::edical];
  if (!(expenses > 0)) return;
  // Adjusted gross income up to which the share is 25% and 15%.
  double low = 15000, high = 35000;
  if (m.mst == 4 || m.mst == 7) {
    low = 20000;
    high = 50000;
  } else if (m.mst == 2 || m.mst == 5) {
    low = 30000;
    high = 70000;
  }
  const double a = m.calc.agi;
  const double share = a < low ? 0.25 : a < high ? S(0.15f) : S(0.1f);
  m.med = expenses * share;
}

// 4000 for every dependent but the first, on joint and head-of-household
// returns, from 2019.
void dependent_deduction(NewMexico& m) {
  m.cerdep = 0;
  if (m.law >= 2019 && (m.mst == 2 || m.mst == 4 || m.mst == 7)) {
    m.cerdep = 4000 * max(m.data[U::depx] - 1, 0.0);
  }
}

void taxable_income(NewMexico& m) {
  StateBlock& calc = m.calc;
  calc.taxinc =
      max(calc.agi - m.elded - m.deduction - calc.exemp - m.med - m.cerdep, 0.0);
}

// The schedule tax. A married person filing separately pays half the joint
// tax on twice his income (1995: a schedule of his own).
void schedule_tax(NewMexico& m) {
  Run& run = m.run;
  const TaxUnit& data = m.data;
  const int law = m.law;
  StateBlock& calc = m.calc;
  const double taxy = m.sep * calc.taxinc;
  if (law <= 1986) {
    const int group = status_group(m.mst);
    const nm::Rows<19> t = early_schedule(
        group == 1 ? nm::tab77s : group == 2 ? nm::tb77sp : nm::tab77m, law);
    m.statax = look(run, t, calc.taxinc, 1, 0, calc.rt, data);
    return;
  }
  const nm::Schedules& s = nm::schedules(law);
  if (law <= 2005) {
    const int group = schedule_group(m.mst);
    if (group != 3) {
      m.statax = look(run, s[group - 1], calc.taxinc, 1, 0, calc.rt, data);
    } else if (law == 1995) {
      const Table t = m.sep == 1 ? Table(nm::tab95m) : Table(nm::tab95e);
      m.statax = look(run, t, calc.taxinc, 1, 0, calc.rt, data);
    } else {
      m.statax = look(run, s[2], taxy, 1, 0, calc.rt, data) / m.sep;
    }
    return;
  }
  if (m.mst == 1) {
    m.statax = look(run, s[0], calc.taxinc, 1, 0, calc.rt, data);
  } else {
    m.statax = look(run, s[2], taxy, 1, 0, calc.rt, data) / m.sep;
  }
}

// ------------------------------------------------------------ rebates and credits

// Persons counted for the rebates: every taxpayer and dependent, and each
// aged or blind taxpayer once more (from 1985 twice more).
void rebate_persons(NewMexico& m) {
  const TaxUnit& data = m.data;
  m.ncred = static_cast<int>(
      min(data[U::depx] + data[U::txp] + data[U::nold] + data[U::blnd], 6.0));
  if (m.law >= 1985) {
    m.ncred = static_cast<int>(min(m.ncred + data[U::nold] + data[U::blnd], 6.0));
  }
}

// Modified gross income (NMSA 7-2-2): gross income with social security
// benefits, public assistance (transfers), net rents, royalties and
// partnership income (otherprop) and other income (alimony among it),
// undiminished by losses: a loss, or a negative other income, counts as 0.
void modified_income(NewMexico& m) {
  const TaxUnit& d = m.data;
  m.modagi = d[U::gssi] + d[U::wages] + d[U::ui] + max(d[U::schedc], 0.0) +
             max(d[U::ltcg], 0.0) + max(d[U::stcg], 0.0) + d[U::dividends] + d[U::intrec] +
             max(d[U::othinc], 0.0) + d[U::alimrec] + d[U::pensions] + d[U::othpens] +
             d[U::othgain] + max(d[U::pbusinc], 0.0) + max(d[U::pprofinc], 0.0) +
             max(d[U::scorp], 0.0) + max(d[U::sbusinc], 0.0) + max(d[U::sprofinc], 0.0) +
             d[U::transfers] + max(d[U::otherprop], 0.0) + max(other_income(d), 0.0);
}

// Low-income comprehensive tax rebate, by modified gross income and the
// number of persons; none for a dependent. A married person filing
// separately gets half the rebate of the joint return, whose persons include
// the spouse.
void low_income_rebate(NewMexico& m) {
  m.ycred = 0;
  const int persons = m.sep == 2 ? min(m.ncred + 1, 6) : m.ncred;
  if (persons > 0) {
    const auto rows = nm::low(m.law);
    std::array<Row, nm::kLowRowsMax> column{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      column[i] = {rows[i].threshold, rows[i].amount[persons - 1]};
    }
    m.ycred = tablki(m.run, Table(column.data(), rows.size()), m.modagi, m.data) / m.sep;
  }
  if (m.data[U::depfiler] > 0) m.ycred = 0;
}

// Food and medical rebate, 1977-1990.
void food_medical_rebate(NewMexico& m) {
  const TaxUnit& data = m.data;
  const int law = m.law;
  m.xtra = 0;
  if (law <= 1985) {
    m.xtra = max(S(0.04f) * m.comnew[F::edical], m.ncred * nm::amed(law)) +
             m.ncred * nm::food(law);
  } else if (law <= 1989) {
    if (m.ycred > 0) m.xtra = nm::food(law) * (data[U::depx] + data[U::txp]);
  } else if (law == 1990) {
    const double each = m.mst == 1 ? tablki(m.run, nm::foods, data[U::hy], data)
                                   : tablki(m.run, nm::foodm, data[U::hy] / m.sep, data);
    m.xtra = each * (data[U::depx] + data[U::txp]);
  }
}

// The federal child care credit allowed: the credit within the federal tax
// before credits (of the credits the federal return took before it, before
// 1984, none is an input).
double federal_child_care_allowed(const NewMexico& m) {
  return min(m.comnew[F::chcr], max(m.comnew[F::taxbc], 0.0));
}

// 40% of child care expenses (at most 480 per child, four children, 1200 in
// all) less the federal child care credit, below an income limit, from 1981;
// to 1986 less the federal credit allowed, within the federal tax. The law's
// children are those under 15: the children under 17 are counted. Each
// spouse of a separate return claims half the credit of a joint return
// (NMSA 7-2-18.1): half the credit on the filer's own amounts, the only
// ones the input gives.
void child_care_credit(NewMexico& m) {
  const TaxUnit& data = m.data;
  StateBlock& calc = m.calc;
  if (m.law < 1981 || !(m.modagi < nm::chlim(m.law))) return;
  const double allowed = min(S(0.4f) * data[U::childcare], 480 * min(data[U::dep17], 4.0));
  const double federal = m.law <= 1986 ? federal_child_care_allowed(m) : m.comnew[F::chcr];
  calc.chcr = max(min(1200.0, allowed) - federal, 0.0) / m.sep;
}

// Property tax rebate of the aged: property tax (and 6% of rent) above the
// amount of the unit's income bracket, at most 250 (125 for a separate
// return); none for a dependent (NMSA 7-2-18).
void property_tax_rebate(NewMexico& m) {
  const TaxUnit& data = m.data;
  if (data[U::depfiler] > 0) return;
  // Modified gross income of 16000 or less.
  if (!(data[U::nold] > 0 && to_cent(m.modagi) <= 16000)) return;
  m.calc.pcred = twn(m.run,
                     S(0.06f) * data[U::rentpaid] + data[U::proptax] -
                         tablki(m.run, nm::proptb, m.modagi, data),
                     0, 250.0 / m.sep);
}

// A share of the federal earned income credit, from 2007.
void earned_income_credit(NewMexico& m) {
  if (m.law >= 2007) m.calc.earncr = m.comnew[F::earncr] * nm::eicr(m.law);
}

}  // namespace

double nmtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  NewMexico m{run, data, comnew, law, calc};
  m.mst = static_cast<int>(data[U::mstat]);
  m.sep = m.mst == 3 || m.mst == 6 ? 2 : 1;

  adjusted_gross_income(m);
  capital_gain_deduction(m);
  aged_blind_deduction(m);
  itemized_deductions(m);
  standard_deduction(m);
  exemptions(m);
  medical_care_deduction(m);
  dependent_deduction(m);
  taxable_income(m);
  schedule_tax(m);

  // All rebates and credits are refundable: the tax may be negative.
  calc.credit = 0;
  rebate_persons(m);
  modified_income(m);
  low_income_rebate(m);
  food_medical_rebate(m);
  child_care_credit(m);
  property_tax_rebate(m);
  earned_income_credit(m);
  calc.credit = m.ycred + m.xtra + calc.chcr + calc.pcred + calc.earncr;
  return m.statax - calc.credit;
}

}  // namespace vorpel
