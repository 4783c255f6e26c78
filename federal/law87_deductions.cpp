// Federal income tax 1987 to 2023: itemized deductions, the standard
// deduction, the choice between them, personal exemptions, the qualified
// business income deduction and taxable income.

#include <algorithm>

#include "core/arith.h"
#include "federal/law87_state.h"
#include "federal/law87_tables.h"
#include "federal/nlaw.h"
#include "tables/price_index.h"

namespace vorpel::l87 {

using std::max;
using std::min;
using namespace l87tab;

// Itemized deductions with their floors and limits, and the overall
// limitation of itemized deductions (1991 to 2017).
void itemized(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const double agix = w.agix;

  // Charity: cash up to half of AGI (no limit in 2020 and 2021), property up
  // to 30 percent of AGI.
  w.pchar1 = 0;
  w.pchar2 = 0;
  c[F::pchar] = 0;
  c[F::cash] = d[U::cash];
  c[F::asset] = d[U::noncash2] + d[U::noncash];
  w.alim50 = 0.5 * agix;
  if (in(lawyr, 2020, 2021)) w.alim50 = S(1e20f);
  w.unchar = 0;
  if (c[F::agi] < 0) {
    c[F::cash] = 0;
    c[F::asset] = 0;
  } else if (c[F::cash] > w.alim50) {
    c[F::cash] = w.alim50;
    c[F::asset] = 0;
    w.pchar1 = 1;
  } else {
    w.unchar = w.alim50 - c[F::cash];
    if (c[F::asset] > S(0.3f) * c[F::agi] && w.unchar > S(0.3f) * c[F::agi]) w.pchar2 = 1;
    if (c[F::asset] > w.unchar && S(0.3f) * c[F::agi] > w.unchar) w.pchar1 = 1;
  }
  c[F::asset] = min(S(0.3f) * agix, c[F::asset]);
  c[F::char_] = max(0.0, min(w.alim50, c[F::asset] + c[F::cash]));
  c[F::pchar] = w.pchar1 + w.pchar2;

  // Miscellaneous deductions above 2 percent of AGI; none in 2018 to 2025.
  c[F::misc] = max(0.0, d[U::miscded] - S(0.02f) * agix);
  if (in(lawyr, 2018, 2025)) c[F::misc] = 0;
  c[F::pmisc] = c[F::misc] > 0 ? 1 : 0;

  // Medical expenses above a share of AGI.
  double medflr;
  if (in(lawyr, 2013, 2016) && d[U::nold] < 1)
    medflr = S(0.1f) * agix;
  else if (lawyr <= 2018)
    medflr = S(0.075f) * agix;
  else
    medflr = S(0.1f) * agix;
  c[F::edical] = max(0.0, d[U::meddrug] + d[U::medins] + d[U::medexp] - medflr);

  // Casualty losses: 100 per loss (500 in 2009) and 10 percent of AGI.
  if (lawyr == 2009)
    w.casu = max(0.0, d[U::casu] - max(500.0, S(0.1f) * agix));
  else
    w.casu = max(0.0, max(0.0, d[U::casu] - 100) - S(0.1f) * agix);

  // Interest: personal interest phased out from 1987 to 1990.
  w.persin = min(d[U::othint], 2000.0);
  if (w.datayr > 1986) w.persin = d[U::persin];
  if (in(lawyr, 1987, 1990))
    w.persin = pinta(lawyr) * w.persin;
  else
    w.persin = 0;
  w.busint = max(0.0, d[U::othint] - w.persin);
  c[F::dedint] = d[U::mortgage] + w.busint + w.persin;

  // Moving expenses are an itemized deduction up to 1993.
  w.xmov = lawyr <= 1993 ? d[U::amov] : 0;

  // Taxes and the deductions subject to the overall limitation.
  if (lawyr <= 2017) {
    w.sttax = d[U::sttax];
    if (in(lawyr, 2004, 2013)) w.sttax = max(w.sttax, d[U::salestax]);
    w.deduc1 = c[F::char_] + w.sttax + d[U::proptax] + d[U::otheritem] + d[U::mortgage] +
               c[F::misc] + w.busint + w.persin + d[U::othmisc] + w.xmov;
  } else {
    // State and local taxes capped at 10000 (5000 for a separate filer).
    w.sttax = d[U::sttax] + d[U::proptax] + d[U::otheritem];
    w.stxlim = 10000.0 / w.sepret;
    const double saltcap = x.ext(ext::saltcap);
    if (saltcap > 0) w.stxlim = saltcap / w.sepret;
    if (saltcap == -1) w.stxlim = 0;
    w.sttax = min(w.sttax, w.stxlim);
    w.deduc1 = d[U::mortgage] + w.sttax + c[F::char_] + w.busint + w.persin + d[U::othmisc];
  }
  if (in(lawyr, 2009, 2010)) w.deduc1 += d[U::othded];

  w.deduc2 = c[F::edical] + w.casu + d[U::invint];
  c[F::deducp] = w.deduc1 + w.deduc2;

  // Overall limitation: 3 percent of AGI above the threshold, at most 80
  // percent of the limited deductions; two thirds of it in 2006 and 2007, one
  // third in 2008 and 2009, none in 2010 to 2012.
  c[F::pded] = 0;
  c[F::dedphs] = 0;
  if (in(lawyr, 1991, 2017)) {
    if (lawyr <= 2012)
      w.phase = w.phasa / w.sepret;
    else
      w.phase = pick(w.mstat, phase_itm(lawyr));
    w.dlim1 = max(0.0, c[F::agi] - w.phase) * S(0.03f);
    w.dlim2 = max(0.0, w.deduc1 - d[U::othint] - d[U::limexcl]) * S(0.8f);
    if (in(lawyr, 2006, 2007)) {
      w.dlim1 = (2 * w.dlim1) / 3;
      w.dlim2 = (2 * w.dlim2) / 3;
    } else if (in(lawyr, 2008, 2009)) {
      w.dlim1 = w.dlim1 / 3;
      w.dlim2 = w.dlim2 / 3;
    } else if (in(lawyr, 2010, 2012)) {
      w.dlim1 = 0;
      w.dlim2 = 0;
    }
    c[F::dedphs] = min(w.dlim1, w.dlim2);
    w.deduc1 -= c[F::dedphs];
    if (c[F::dedphs] > 0 && w.dlim2 > c[F::dedphs]) {
      c[F::pded] = 1;
      c[F::pdedy] = 1;
    }
    if ((c[F::pchar] == 1 || c[F::pmisc] == 1) && c[F::dedphs] == w.dlim2 &&
        c[F::dedphs] > 0)
      c[F::pded] = 1;
  }

  c[F::deduc] = max(0.0, w.deduc1 + w.deduc2);
  const double itmcap = x.ext(ext::itmcap);
  if (itmcap > 0) c[F::deduc] = min(c[F::deduc], itmcap);
}

// The standard deduction (built with the year parameters): the limit of a
// dependent filer and the policy additions.
void standard_deduction(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  // A dependent's standard deduction: at most the larger of the minimum and
  // earned income plus an allowance; the additional amounts for age and
  // blindness and the real property taxes (2008, 2009) come on top of that
  // limit.
  w.deplim = dependent_limit(lawyr, w.earned);
  const double above_limit = w.addstd + w.realstd;
  if (d[U::depfiler] > 0) c[F::zbr] = min(c[F::zbr] - above_limit, w.deplim) + above_limit;

  const double zbradd = x.ext(ext::zbradd);
  if (zbradd > 0) {
    switch (w.mstat) {
      case 1: case 3: case 6: c[F::zbr] = c[F::zbr] + zbradd; break;
      case 2: case 5: c[F::zbr] = c[F::zbr] + 2 * zbradd; break;
      case 4: case 7: c[F::zbr] = c[F::zbr] + 1.5 * zbradd; break;
      default: break;
    }
  }

  // Policy phase-out of the standard deduction between two AGI levels.
  const double lo = x.ext(ext::zbrphlo), hi = x.ext(ext::zbrphhi);
  if (lo > 0 && hi - lo > 0)
    c[F::zbr] = c[F::zbr] * (1 - twn(x.run, (c[F::agi] - lo) / (hi - lo), 0, 1));

  c[F::zbrst] = c[F::zbr];
}

// The deduction mode of the pass (ided) and the choice between itemizing and
// the standard deduction.
void deduction_choice(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const double ided = d[U::ided];

  c[F::cded] = 0;
  c[F::yad] = c[F::agi];
  c[F::excess] = 0;

  // -1 itemize, -2 standard deduction, 3 neither; 1 and 2 force the choice of
  // a separate filer.
  if (ided == -1) c[F::zbr] = 0;
  if (ided == -2) c[F::deduc] = 0;
  if (ided == 3) {
    c[F::zbr] = 0;
    c[F::deduc] = 0;
  }
  if (ided == 1 && w.sepret == 2) c[F::zbr] = 0;
  if (ided == 2 && w.sepret == 2) {
    c[F::deduc] = 0;
    c[F::deducp] = 0;
  }
  c[F::zbr] = max(0.0, c[F::zbr] + x.ext(ext::zbrplus));

  // 2021: cash gifts of non-itemizers up to 300 per taxpayer.
  w.cas = lawyr == 2021 ? min(300 * d[U::txp], d[U::cash]) : 0;

  // yad is AGI less the itemized deductions above the standard deduction;
  // taxable income takes the standard deduction off it. The gifts of
  // non-itemizers come off only when the standard deduction is taken: an
  // itemizer's gifts are among the itemized deductions already.
  if ((c[F::deduc] > c[F::zbr] + w.cas && ided >= 0) || ided == -1) {
    c[F::cded] = 1;
    c[F::yad] = c[F::yad] - c[F::deduc] + c[F::zbr];
    c[F::excess] = c[F::deduc] - c[F::zbr] - w.cas;
  } else if (ided == -3) {
    w.ded = max(c[F::deduc], c[F::zbr] + w.cas);
    c[F::cded] = (c[F::zbr] + w.cas == w.ded) ? 0 : 1;
    c[F::yad] = c[F::agi] - w.ded + c[F::zbr];
  } else {
    c[F::deduc] = 0;
    c[F::yad] = c[F::yad] - w.cas;
  }

  // 2020: cash gifts of non-itemizers up to 300 per return come off AGI.
  if (lawyr == 2020 && c[F::cded] == 0 && d[U::cash] > 0) {
    const double gifts = min(300.0 / w.sepret, d[U::cash]);
    c[F::agi] -= gifts;
    c[F::yad] -= gifts;
  }
}

// Personal exemptions and their phase-out.
void exemptions(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  c[F::exemps] = d[U::depx] + d[U::txp];
  w.xmp = 1 + d[U::depx];
  if (w.mstat == 2) w.xmp = w.xmp + 1 - x.ext(ext::nospex);
  c[F::amex] = w.exema * w.xmp;

  if (x.ext(ext::noadex) > 0) {
    c[F::amex] = max(0.0, c[F::amex] - d[U::txp] * w.exema);
    c[F::exemps] -= d[U::txp];
  }
  if (lawyr >= 2018) c[F::amex] = 0;

  // Phase-out: 2 percent of the exemptions per 2500 of AGI above the
  // threshold (1250 for a separate filer).
  const double before = c[F::amex];
  w.ratio = 0;
  w.exmphl = 0;
  const double exmpopt = x.ext(ext::exmpopt);
  if (in(lawyr, 1991, 1996)) {
    w.exmphl = filing(w.mstat, 100000, 150000, 125000, 75000) * x.psubr.xndx / S(1.143f);
    if (c[F::agi] > w.exmphl) {
      w.ratio = max(0.0, (c[F::agi] - w.exmphl) / (2500.0 / w.sepret)) * S(0.02f);
      c[F::amex] = max(c[F::amex] * (1 - w.ratio), 0.0);
    }
  } else if (in(lawyr, 1997, 2017)) {
    w.exmphl = pick(w.mstat, exmphl(lawyr));
    if (c[F::agi] > w.exmphl) {
      if (in(lawyr, 2010, 2012))
        w.ratio = 0;
      else
        w.ratio = min(1.0, max(0.0, c[F::agi] - w.exmphl) * S(0.02f) / (2500.0 / w.sepret));
      // Two thirds of the loss in 2006 and 2007, one third in 2008 and 2009.
      w.amphs = c[F::amex] * w.ratio;
      if (in(lawyr, 2006, 2007)) w.amphs = (2 * c[F::amex] * w.ratio) / 3;
      if (in(lawyr, 2008, 2009)) w.amphs = c[F::amex] * w.ratio / 3;
      if (exmpopt == 2) w.amphs = 0;
      c[F::amex] -= w.amphs;
    }
  }

  // The exemptions lost to the phase-out. A dependent filer has no
  // exemption: he loses none to the phase-out.
  c[F::exphs] = before - c[F::amex];
  if (d[U::depfiler] > 0) {
    c[F::amex] = 0;
    c[F::exemps] = 0;
    c[F::exphs] = 0;
  }
  if (exmpopt == 1) c[F::amex] = 0;
  c[F::pexem] = (c[F::amex] > 0 && c[F::exphs] > 0 &&
                 c[F::agi] - w.exmphl <= 122500.0 / w.sepret)
                    ? 1
                    : 0;
}

// Taxable income.
void taxable_income(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;

  if (d[U::depfiler] == 0) {
    w.taxin1 = c[F::yad] - c[F::amex] - c[F::zbr];
  } else {
    // A dependent filer: the larger of the itemized deductions and the
    // limited standard deduction with the amounts for age and blindness.
    const double limit = w.deplim + w.addstd + w.realstd;
    w.taxin1 = c[F::agi] - max(c[F::deduc], min(c[F::zbr], limit));
  }
  c[F::taxinc] = max(0.0, w.taxin1);
}

// Qualified business income deduction (2018 on): 20 percent of business
// income; the specified-service part is limited over the phase-in range.
void business_income_deduction(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  c[F::dedbus] = 0;
  if (lawyr < 2018) return;

  w.nunmar = d[U::mstat] == 2 ? 2 : w.sepret == 2 ? 3 : 1;
  w.phin1 = phin(lawyr, w.nunmar);
  w.phout1 = phout(lawyr, w.nunmar);

  const double setax = c[F::setax];
  w.cgain = max(0.0, c[F::capgn]) + d[U::qualdiv];
  // The businesses of the return net their profits and losses: a loss of one
  // reduces the income of the others, a loss given as negative wages among
  // them (with the business income of the person whose wages they are).
  const double pbus = d[U::pbusinc] + taxpayer_loss(d);
  const double sbus = d[U::sbusinc] + d[U::sschedc];
  w.d211 = sbus + pbus;
  w.d212 = d[U::sprofinc] + d[U::pprofinc];
  // The deductible half of the self-employment tax comes off the profits in
  // proportion; a loss bears none of it.
  const double prof211 = max(0.0, sbus) + max(0.0, pbus);
  const double prof212 = max(0.0, d[U::sprofinc]) + max(0.0, d[U::pprofinc]);
  const double se211 = prof211 > 0 ? 0.5 * setax * prof211 / (prof211 + prof212) : 0;
  const double se212 = prof212 > 0 ? 0.5 * setax * prof212 / (prof211 + prof212) : 0;

  // Specified-service income (and S-corporation income) counts by the share
  // of the range not yet passed, once before and once after the 20 percent.
  if (w.d212 != 0 || d[U::scorp] != 0) {
    w.sstb = d[U::scorp];
    if (w.d212 != 0) w.sstb += w.d212 - se212;
    w.perc1 = min(1.0, max(0.0, (c[F::taxinc] - w.phin1) / (w.phout1 - w.phin1)));
    w.perc2 = 1 - w.perc1;
    w.sstb = w.sstb * w.perc2;
    w.sstbde = S(0.2f) * w.sstb;
    w.sstbde = w.sstbde * w.perc2;
  }
  if (w.d211 != 0) {
    w.qbi = w.d211 - se211;
    w.qbided = 0.2 * w.qbi;
  }

  // At most 20 percent of taxable income less gains; never below 0 (an
  // S-corporation loss can make the service part negative).
  c[F::dedbus] =
      max(0.0, min(w.sstbde + w.qbided, max(0.0, c[F::taxinc] - w.cgain) * S(0.2f)));
  c[F::taxinc] = max(0.0, c[F::taxinc] - c[F::dedbus]);
}

// A return that took the standard deduction carries no itemized amounts. An
// itemizer keeps his deductions even when they exceed his income: the
// minimum tax and the states allow them.
void nonitemizer_reset(const Law87Ctx& x, Law87Work& /*w*/) {
  FedResult& c = x.c;
  if (x.data[U::ided] == -2) {
    c[F::cded] = 0;
    c[F::deduc] = 0;
    c[F::edical] = 0;
  }
}

}  // namespace vorpel::l87
