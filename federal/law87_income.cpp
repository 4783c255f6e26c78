// Federal income tax 1987 to 2023: year parameters, income, adjustments and
// adjusted gross income.

#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "federal/law87_state.h"
#include "federal/law87_tables.h"
#include "federal/nlaw.h"
#include "federal/payroll.h"
#include "tables/deductions.h"
#include "tables/price_index.h"
#include "tables/ssmax.h"

namespace vorpel::l87 {

using std::max;
using std::min;
using namespace l87tab;

// The law year, the filing status, and the amounts of the year tables.
void year_parameters(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  c[F::gencr] = 0;
  x.psubr.xndx = xndxa(lawyr);

  w.datayr = static_cast<int>(d[U::datayr]);
  w.blind = d[U::blnd] + d[U::nold];

  w.mstat = static_cast<int>(d[U::mstat]);
  w.sepret = (w.mstat == 3 || w.mstat == 6) ? 2 : 1;
  w.nfile = static_cast<int>(filing(w.mstat, 1, 2, 3, 2));

  w.exema = user::exem(lawyr);
  w.addstd = bbrack(w.nfile, lawyr) * w.blind;
  // 1987: a return with a taxpayer or spouse aged or blind takes the basic
  // amounts of 1988, the others those of 1987.
  const int basic = lawyr == 1987 && w.blind > 0 ? 1988 : lawyr;
  c[F::zbr] = bbrack(w.nfile, lawyr) * w.blind + user::zbrack(w.nfile, basic) / w.sepret;
  // Real property taxes of non-itemizers (2008, 2009), up to 500 (1000 on a
  // joint return; a dependent filer adds them to his limited amount too), and
  // the other standard-deduction item (2009, 2010).
  if (in(lawyr, 2008, 2009)) w.realstd = min(d[U::proptax], w.mstat == 2 ? 1000.0 : 500.0);
  c[F::zbr] += w.realstd;
  if (in(lawyr, 2009, 2010) && d[U::othded] > 0) c[F::zbr] += d[U::othded];
  if (in(lawyr, 1991, 2012)) w.phasa = phas(lawyr);
  w.dstdea = dstded(lawyr);
  if (lawyr >= 1988) {
    w.exds = amt(lawyr).exclds;
    w.almspr = amt(lawyr).almsep;
    w.amtsp = amt(lawyr).amtsep;
  }
}

// Unemployment compensation excluded when each spouse may exclude up to the
// limit: the spouse's own (sui) and the rest, the taxpayer's.
static double ui_exclusion(double ui, double sui, double limit) {
  return min(sui, limit) + max(0.0, min(ui - sui, limit));
}

// Income items and total income.
void income(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const bool soimode = x.ext(ext::soimode) > 0;

  c[F::capded] = 0;

  // Gains; a net loss counts up to 3000 (1500 for a separate filer).
  w.gshort = d[U::stcg];
  w.glong = d[U::ltcg];
  c[F::fullcg] = w.gshort + w.glong;
  if (lawyr >= 1997) c[F::fullcg] += d[U::cgdist];
  c[F::capgn] = max(c[F::fullcg], -3000.0 / w.sepret);

  // Long-term gain at preferential rates.
  c[F::ltg] = 0;
  if (lawyr >= 1997 && c[F::fullcg] > 0) {
    if (d[U::cgdist] + w.glong > 0 && w.gshort >= 0) c[F::ltg] = d[U::cgdist] + w.glong;
    if (d[U::cgdist] + w.glong > 0 && w.gshort < 0) c[F::ltg] = c[F::fullcg];
  }

  // Dividends and their qualified part.
  c[F::divall] = d[U::dividends];
  if (d[U::qualdiv] + d[U::divo] > 0)
    w.divq = d[U::dividends] - d[U::divo];
  else
    w.divq = S(0.67f) * d[U::dividends];
  if (lawyr >= 2003) {
    if (c[F::ltg] < 0)
      c[F::ltg] = w.divq;
    else
      c[F::ltg] = c[F::ltg] + w.divq;
  }

  // Schedule E; a rental loss is allowed later, within the allowance.
  c[F::schede] = d[U::part] + d[U::royal] + d[U::seschede] + d[U::trust] + d[U::othsche] +
                 d[U::otherprop] + d[U::scorp];
  c[F::rent] = d[U::rent];
  if (c[F::rent] >= 0) c[F::schede] = c[F::schede] + c[F::rent];
  if (soimode) {
    c[F::schede] = d[U::schedtot];
    c[F::rent] = 0;
  }

  // Unemployment compensation; in 2009 up to 2400 of each recipient's is
  // excluded.
  c[F::untax] = d[U::ui];
  if (lawyr == 2009 && x.ext(ext::nouiex) == 0 && c[F::untax] > 0)
    c[F::untax] = max(0.0, c[F::untax] - ui_exclusion(c[F::untax], d[U::sui], uithrs(2009)));

  w.d17 = d[U::pbusinc] + d[U::schedc] + d[U::sbusinc] + d[U::pprofinc] + d[U::sprofinc] +
          d[U::scorp];

  // Total income. S-corporation income is in both schede and d17 and counts
  // once. The unemployment compensation of 2020 is added after its exclusion.
  c[F::ti] = c[F::capgn] + d[U::wages] + c[F::divall] + d[U::intrec] + d[U::pensions] +
             d[U::stref] + d[U::alimrec] + d[U::othpens] + c[F::schede] + w.d17 - d[U::scorp] +
             d[U::farminc] + d[U::othinc] + d[U::othgain];
  if (lawyr != 2020) c[F::ti] = c[F::ti] + c[F::untax];
}

// The deduction for half the self-employment tax. In 2011 and 2012, while
// the social security rate of the self-employed was cut by 2 points, it is
// 59.6 percent of the social security part of the tax and half of the
// hospital insurance part. A tax given as input (usesetax) has no parts: the
// worksheet's 57.51 percent of it, or above the maximum half of it plus the
// rest of the 59.6 percent.
static double half_setax(const Law87Ctx& x, double setax) {
  const int lawyr = x.lawyr;
  if (!in(lawyr, 2011, 2012)) return 0.5 * setax;
  if (x.ext(ext::usesetax) > 0) {
    if (S(0.133f) * ssmax(lawyr) >= setax) return S(0.5751f) * setax;
    return 0.5 * setax + S(0.0099883f) * ssmax(lawyr);
  }
  const SeTax t = self_employment_tax(x.data, lawyr);
  return S(0.596f) * (t.oasdi1 + t.oasdi2) + 0.5 * (t.hi1 + t.hi2);
}

// Adjustments to income and adjusted gross income.
void adjustments(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const bool soimode = x.ext(ext::soimode) > 0;

  // Keogh.
  c[F::retlim] = max(0.0, S(0.15f) * (d[U::seschede] + w.d17 + d[U::farminc])) +
                 max(d[U::kghinc] - d[U::kghless], 0.0) * S(0.15f);
  w.kghmax = 30000 * d[U::txp];
  c[F::keogh] = min({c[F::retlim], w.kghmax, d[U::kghcont]});
  if (soimode) c[F::keogh] = d[U::kghcont];

  // IRA limit per person, then per return.
  c[F::ira] = 0;
  if (lawyr <= 2015)
    w.iramax = iramax(lawyr);
  else
    w.iramax = 5500 * xndxa(lawyr) / xndxa(2015);
  if (w.mstat == 2) {
    if (lawyr < 1997) {
      // Spousal IRA: the lower earner's limit is at least 250.
      w.wife = min(d[U::earn1], d[U::earn2]);
      w.husb = max(max(d[U::earn1], d[U::earn2]), d[U::wages] + w.d17 - w.wife);
      w.iramax = min(w.husb, w.iramax) + max(min(w.wife, w.iramax), 250.0);
    } else {
      w.iramax = d[U::txp] * w.iramax;
    }
  }
  c[F::ira] = min(w.iramax, d[U::iracont]);

  // Disability income exclusion.
  c[F::exagi] = max(0.0, c[F::ti] - 15000);
  c[F::dislim] = max(0.0, 5200 - c[F::exagi]);
  c[F::disab] = min(d[U::disinc], c[F::dislim]);
  c[F::pdisab] = (d[U::disinc] > c[F::disab] && c[F::dislim] > 0) ? 1 : 0;

  // Moving expenses are an adjustment from 1994 (an itemized deduction before).
  w.amov = lawyr >= 1994 ? d[U::amov] : 0;

  if (x.ext(ext::usesetax) > 0) c[F::setax] = d[U::setaxin];
  const double setax = c[F::setax];

  // Earned income: wages and net earnings from self-employment, from 1990
  // less the deduction for half the self-employment tax (none before).
  const double sededuct = lawyr >= 1990 ? half_setax(x, setax) : 0;
  c[F::earny] = max(0.0, w.d17 - d[U::scorp] + d[U::wages] + d[U::farminc] - sededuct);
  w.earned = c[F::earny];

  c[F::adjust] = c[F::keogh] + c[F::disab] + d[U::othadj] + d[U::alimpaid] + d[U::seadj] +
                 w.amov + d[U::bus];
  if (lawyr >= 1990) c[F::adjust] += sededuct;
  c[F::agi] = c[F::ti] - c[F::adjust];

  // Two-earner deduction (a policy option: 0 with the switches at 0).
  c[F::twoded] = 0;
  if (w.mstat == 2) {
    w.wife = max(0.0, min(d[U::pwages], d[U::swages]));
    w.sed1 = max(0.0, x.ext(ext::tedrate) - max(0.0, (c[F::agi] - x.ext(ext::tedphs)) *
                                                          x.ext(ext::tedphr) / 1000));
    c[F::twoded] = max(0.0, min(w.wife, x.ext(ext::tedcap)) * w.sed1);
  }
  c[F::adjust] += c[F::twoded];
  c[F::agi] -= c[F::twoded];
}

// Passive rental loss allowance and the IRA phase-out.
void rental_loss_ira(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  // A rental loss is allowed up to 25000, reduced by half the AGI above
  // 100000 (12500 and 50000 for a separate filer).
  c[F::prent] = 0;
  if (c[F::rent] < 0) {
    w.phase1 = 100000.0 / w.sepret;
    w.phase2 = 150000.0 / w.sepret;
    if (c[F::agi] < w.phase1) {
      c[F::rent] = max(-25000.0 / w.sepret, c[F::rent]);
    } else if (c[F::agi] >= w.phase2) {
      c[F::rent] = 0;
    } else {
      c[F::excess] = w.phase2 - c[F::agi];
      w.alimit = min(0.5 * c[F::excess], 25000.0 / w.sepret);
      c[F::rent] = -min(-c[F::rent], w.alimit);
      c[F::prent] = 1;
    }
    if (x.ext(ext::norntira) > 0) c[F::prent] = 0;
    c[F::ti] += c[F::rent];
    c[F::agi] += c[F::rent];
    c[F::schede] += c[F::rent];
  }

  // IRA phase-out over 10000 of AGI.
  if (lawyr <= 1996)
    w.phaira = pick(w.mstat, phaira(lawyr)) * x.psubr.xndx;
  else if (lawyr <= 2016)
    w.phaira = pick(w.mstat, phaira(lawyr));
  else
    w.phaira = pick(w.mstat, phaira(2016)) * x.psubr.xndx / xndxa(2016);
  w.range = 10000;
  w.agira = c[F::agi];
  if (c[F::agi] > w.phaira)
    c[F::ira] = max(0.0, c[F::ira] * (1 - (c[F::agi] - w.phaira) / w.range));
  if (x.ext(ext::soimode) > 0) c[F::ira] = d[U::iracont];
  c[F::agi] -= c[F::ira];
  c[F::adjust] += c[F::ira];
}

// Taxable social security benefits, the change of AGI per dollar of wages,
// and the 2020 unemployment exclusion.
void social_security(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  c[F::ssa] = max(0.0, d[U::gssi]);
  c[F::ssagi] = 0;
  c[F::pssa] = 0;
  if (c[F::ssa] > 0) {
    c[F::ymod] = 0.5 * c[F::ssa] + d[U::transfers] + c[F::agi];
    if (lawyr == 2020) c[F::ymod] += d[U::ui];
    w.ssexcl = filing(w.mstat, 25000, 32000, 25000, 0);
    if (x.ext(ext::ssindex) != 0) w.ssexcl = w.ssexcl * xndxa(lawyr) / xndxa(1984);
    if (in(lawyr, 1987, 1993)) {
      c[F::ssagi] = 0.5 * min(c[F::ssa], max(0.0, c[F::ymod] - w.ssexcl));
    } else {
      w.xlin9 = max(0.0, c[F::ymod] - w.ssexcl);
      w.ssexb = filing(w.mstat, 9000, 12000, 9000, 0);
      w.xlin11 = max(0.0, w.xlin9 - w.ssexb);
      w.xlin13 = 0.5 * min(w.xlin9, w.ssexb);
      w.xlin14 = min(w.xlin13, 0.5 * c[F::ssa]);
      c[F::ssagi] = min(S(0.85f) * c[F::ssa], S(0.85f) * w.xlin11 + w.xlin14);
    }
    if (x.ext(ext::soimode) > 0 && w.sepret == 2) c[F::ssagi] = d[U::sstaxab];

    c[F::agi] += c[F::ssagi];
    c[F::ti] += c[F::ssagi];
    if (lawyr >= 1994) {
      if (c[F::ssagi] > 0 && S(0.85f) * c[F::ssa] > S(0.85f) * w.xlin11 + w.xlin14)
        c[F::pssa] = 1;
    } else {
      if (c[F::ssa] > c[F::ymod] - w.ssexcl && c[F::ymod] > w.ssexcl) c[F::pssa] = 1;
    }
  }

  w.pssa1 = 0;
  w.pssa2 = 0;
  if (lawyr >= 1994) {
    if (c[F::pssa] == 1) {
      if (w.xlin9 > w.ssexb)
        w.pssa1 = 1;
      else if (w.xlin9 < w.ssexb && 0.5 * c[F::ssa] > w.xlin13)
        w.pssa2 = 1;
    }
  } else {
    w.pssa2 = c[F::pssa];
  }

  c[F::dagidw] = std::fabs(max(d[U::rent], -25000.0 / w.sepret)) * c[F::prent] /
                     (50000.0 / w.sepret) +
                 0.5 * w.pssa2 + 1 + S(0.85f) * w.pssa1 + c[F::pdisab];

  // 2020: up to 10200 of each spouse's unemployment compensation is excluded
  // when AGI without it is below 150000, whatever the filing status.
  if (lawyr == 2020) {
    if (c[F::untax] > 0 && c[F::agi] < 150000) {
      c[F::excl] = ui_exclusion(c[F::untax], d[U::sui], uithrs(2020));
      c[F::untax] -= c[F::excl];
    }
    c[F::agi] += c[F::untax];
    c[F::ti] += c[F::untax];
  }

  w.agix = max(0.0, c[F::agi]);
}

}  // namespace vorpel::l87
