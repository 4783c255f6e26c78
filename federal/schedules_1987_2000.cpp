#include "federal/schedules_1987_2000.h"

#include <algorithm>

#include "core/arith.h"
#include "tables/price_index.h"
#include "tables/schedules_1987_2000.h"

namespace vorpel {

namespace {

// The bracket reached by an amount x walked up one schedule.
struct Bracket {
  double rate;   // marginal rate of the bracket
  double tax;    // tax of x, divided by sepret
  double floor;  // lower edge of the bracket: the top of the row below
};

// Walk from the zero row: advance while the (scaled) top is below x, so an
// amount exactly at a top stays in the bracket that the top closes. The tax
// below the bracket is the table's acctab entry, scaled like the tops.
template <int N>
Bracket walk_acctab(const RateTable<N>& t, int zero_row, double x, int sepret, double xndx) {
  int j = zero_row + 1;
  while (t.toptab(j) * xndx < x) ++j;
  const double rate = t.tmrtab(j);
  return {rate, (t.acctab(j) * xndx + rate * (x - t.toptab(j - 1) * xndx)) / sepret,
          t.toptab(j - 1) * xndx};
}

// The same walk with the tax below the bracket summed over the brackets
// passed.
template <int N>
Bracket walk_summed(const RateTable<N>& t, int zero_row, double x, int sepret) {
  double acc = 0;
  int j = zero_row + 1;
  while (t.toptab(j) < x) {
    acc = acc + t.tmrtab(j) * (t.toptab(j) - t.toptab(j - 1));
    ++j;
  }
  const double rate = t.tmrtab(j);
  return {rate, (acc + rate * (x - t.toptab(j - 1))) / sepret, t.toptab(j - 1)};
}

}  // namespace

void tax87(double taxinc, int sepret, int nfile, double& rate, double& tax, const TaxUnit& data) {
  const RateTable<18>& t = tab87;
  const int itab = t.ibeg(nfile);
  const double ttab = t.toptab(itab + 3) / sepret;  // top of the 28% bracket, per return
  const double ltcg = data[U::ltcg];
  const double stcg = data[U::stcg];
  // Net long-term gain, reduced by a short-term loss.
  const double cglong = std::max(std::min(ltcg, ltcg + stcg), 0.0);

  // Income that reaches the top of the 28% bracket only through the gain:
  // everything above that top is taxed at 28%.
  if (taxinc >= ttab && taxinc - cglong <= ttab) {
    tax = t.acctab(itab + 4) / sepret + S(0.28f) * (taxinc - ttab);
    rate = taxinc > ttab ? S(0.28f) : 0;
    return;
  }
  int cgflag;
  Bracket b;
  if (taxinc < ttab) {
    cgflag = 0;
    b = walk_acctab(t, itab, taxinc * sepret, sepret, 1.0);
  } else {
    // The ordinary part alone exceeds the top of the 28% bracket.
    cgflag = 1;
    b = walk_acctab(t, itab, (taxinc - cglong) * sepret, sepret, 1.0);
  }
  rate = b.rate;
  tax = b.tax;
  if (tax <= 0) rate = 0;
  tax = tax + S(0.28f) * cglong * cgflag;
  if (cglong > 0 && rate == 0) rate = S(0.28f);
}

void tax88(const Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax) {
  const double xndx = run.psubr.xndx;
  const Bracket b = walk_acctab(tab88, tab88.ibeg(nfile), taxinc * sepret, sepret, xndx);
  rate = b.rate;
  tax = b.tax;
  if (tax <= 0) rate = 0;
}

void tax91(const Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& regtax) {
  const RateTable<12>& t = tab91;
  const int itab = t.ibeg(nfile);
  const double bot28 = t.toptab(itab + 1) / sepret;  // bottom of the 28% bracket, per return
  const double top28 = t.toptab(itab + 2) / sepret;  // its top
  const double blowup = run.psubr.xndx / xndxa(1991);
  const double ltcg = data[U::ltcg];
  const double stcg = data[U::stcg];

  // Income and gain in 1991 dollars.
  const double cglong = std::min(ltcg, ltcg + stcg) / blowup;
  const double taxin2 = taxinc / blowup;

  Bracket b = walk_summed(t, itab, sepret * taxin2, sepret);
  rate = b.rate;
  regtax = b.tax * blowup;
  if (regtax <= 0) rate = 0;

  if (ltcg > 0 && cglong > 0 && taxin2 > top28) {
    // Gains cap: the gain above the ordinary income (at least the bottom of
    // the 28% bracket) is taxed at 28%.
    const double taxin3 = std::max(taxin2 - cglong, bot28);
    b = walk_summed(t, itab, sepret * taxin3, sepret);
    rate = b.rate;
    const double excess = taxin2 - taxin3;
    tax = b.tax + S(0.28f) * excess;
    if (excess > 0 && taxin2 - cglong < bot28) rate = S(0.28f);
    tax = tax * blowup;
    if (tax <= 0) rate = 0;
  } else {
    tax = regtax;
  }
}

void tax93(double taxinc, int sepret, int nfile, double& regrat, double& tax,
           const TaxUnit& data, double& /*tax36*/, double& /*surtax*/, double& /*short_*/,
           double& regtax) {
  const RateTable<18>& t = tab93;
  const double ltcg = data[U::ltcg];
  const double stcg = data[U::stcg];
  const double cglong = std::min(ltcg, ltcg + stcg);
  const int itab = t.ibeg(nfile);
  // The edges of the 28% bracket as stored, for the whole schedule (not per
  // return).
  const double bot28 = t.toptab(itab + 1);
  const double top28 = t.toptab(itab + 2);
  const double taxin2 = taxinc;

  Bracket b = walk_summed(t, itab, sepret * taxin2, sepret);
  regrat = b.rate;
  regtax = b.tax;

  if (ltcg > 0 && cglong > 0 && sepret * taxin2 > top28) {
    const double taxin3 = std::max(taxin2 - cglong, bot28);
    b = walk_summed(t, itab, sepret * taxin3, sepret);
    regrat = b.rate;
    const double excess = taxin2 - taxin3;
    tax = b.tax + S(0.28f) * excess;
    if (excess > 0 && taxin2 - cglong < bot28) regrat = S(0.28f);
  } else {
    tax = regtax;
  }
  if (tax <= 0) regrat = 0;
}

void tax94(double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& /*tax36*/, double& /*surtax*/, double& /*short_*/,
           int lawyr, double& regtax) {
  const double ltcg = data[U::ltcg];
  const double stcg = data[U::stcg];
  double cglong = 0;
  if (ltcg > 0) cglong = std::max(std::min(ltcg, ltcg + stcg), 0.0);

  const RateTable<18>& t = *tab94to96(lawyr);
  const int itab = t.ibeg(nfile);
  Bracket b = walk_summed(t, itab, taxinc * sepret, sepret);
  rate = b.rate;
  regtax = b.tax;
  tax = regtax;

  if (cglong > 0) {
    const double bot28 = t.toptab(itab + 1);
    const double taxin3 = std::max(taxinc - cglong, bot28 / sepret);
    const double excess = std::max(taxinc - taxin3, 0.0);
    b = walk_summed(t, itab, sepret * taxin3, sepret);
    // The rate of this walk stands also when the capped tax is not lower.
    rate = b.rate;
    if (regtax > b.tax + S(0.28f) * excess) {
      tax = b.tax + S(0.28f) * excess;
      if (bot28 / sepret > taxinc - cglong) rate = S(0.28f);
    }
  }
  // A tax of 0 or less keeps the rate of the first bracket.
}

void tax97(Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, int lawyr, double& brac15, double& regtax, double& taxng,
           double& taxltg, double ltg) {
  const double gain25 = data[U::gain25];
  const double gain28 = data[U::gain28];
  const double invelect = data[U::invelect];
  const double stcg = data[U::stcg];

  const double cglong = std::max(ltg - gain25 - invelect, 0.0);
  const double taxin9 = std::max(taxinc - cglong, 0.0);

  // Working copy of the schedule of the law year; from 2000 on, the 2000
  // schedule with its tops carried to the law year by the price index.
  RateTable<18> t = lawyr >= 2000 ? tab00 : *tab97to00(lawyr);
  if (lawyr >= 2000) {
    const double factor = xndxa(lawyr) / xndxa(2000);
    for (int i = 1; i <= t.rows; ++i) t.toptab(i) = t.toptab(i) * factor;
  }
  // The top rate of each schedule is raised by topadd: the last rows of the
  // single, head-of-household and joint schedules.
  const double topadd = run.psubr.extnd[ext::topadd];
  const int last1 = t.ibeg(1) + t.ibeg(3) - t.ibeg(2) - 1;
  t.tmrtab(last1) += topadd;
  t.tmrtab(t.ibeg(1) - 1) += topadd;
  t.tmrtab(t.ibeg(3) - 1) += topadd;

  // Top of the 15% bracket by filing-status code.
  switch (static_cast<int>(data[U::mstat])) {
    case 1: brac15 = t.toptab(t.ibeg(1) + 1); break;
    case 4: case 7: brac15 = t.toptab(t.ibeg(3) + 1); break;
    default: brac15 = t.toptab(t.ibeg(2) + 1) / sepret; break;
  }

  const int itab = t.ibeg(nfile);

  // Regular tax on all of taxable income.
  const Bracket reg = walk_summed(t, itab, sepret * taxinc, sepret);
  regtax = reg.tax;
  double bp = reg.floor;

  // Tax on the ordinary part.
  Bracket ord = walk_summed(t, itab, sepret * taxin9, sepret);
  rate = ord.rate;
  taxng = ord.tax;
  double bpng = ord.floor;
  if (taxng <= 0) rate = 0;

  taxltg = 0;
  if (ltg > 0) {
    // Capital-gains worksheet.
    const double xlin20 = ltg;
    const double xlin21 = invelect;
    const double xlin22 = std::max(xlin20 - xlin21, 0.0);
    const double xlin23 = std::max(gain28 + stcg, 0.0);
    const double xlin24 = std::max(std::min(gain28, xlin23), 0.0);
    const double xlin25 = gain25;
    const double xlin26 = xlin25 + xlin24;
    const double xlin27 = std::max(xlin22 - xlin26, 0.0);
    const double xlin28 = std::max(taxinc - xlin27, 0.0);
    const double xlin29 = std::min(brac15, taxinc);
    const double xlin30 = std::min(xlin28, xlin29);
    const double xlin31 = std::max(taxinc - xlin22, 0.0);
    const double xlin32 = std::max(xlin30, xlin31);

    ord = walk_summed(t, itab, sepret * xlin32, sepret);
    rate = ord.rate;
    taxng = ord.tax;
    bpng = ord.floor;
    if (taxng <= 0) rate = 0;

    const double xlin36 = std::max(xlin29 - xlin28, 0.0);
    const double schd10 = S(0.1f) * xlin36;
    const double xlin38 = std::min(taxinc, xlin27);
    const double xlin40 = xlin38 - xlin36;
    const double schd20 = S(0.2f) * xlin40;
    const double xlin42 = std::min(xlin22, xlin25);
    const double xlin43 = xlin22 + xlin32;
    const double xlin45 = std::max(xlin43 - taxinc, 0.0);
    const double xlin46 = std::max(xlin42 - xlin45, 0.0);
    const double schd25 = 0.25 * xlin46;
    const double xlin49 = xlin32 + xlin36 + xlin40 + xlin46;
    const double xlin50 = taxinc - xlin49;
    const double schd28 = S(0.28f) * xlin50;
    taxltg = schd10 + schd20 + schd25 + schd28;
  }

  if (taxltg + taxng > regtax) {
    tax = regtax;
  } else {
    tax = taxng + taxltg;
    bp = bpng;
  }
  run.comnew[F::bp] = bp;
}

}  // namespace vorpel
