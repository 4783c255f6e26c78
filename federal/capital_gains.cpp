/*
 * Computes the federal tax when long-term gains and qualified dividends get reduced rates. gains01
 * sets the year's gain rates, packs them with the schedule results in reg into a SheetIn, and runs
 * the worksheet of the law year. Each worksheet splits taxable income into an ordinary part, taxed
 * by walk01 on the working schedule, and gain slices taxed at flat rates. gains01 then builds the
 * marginal rate, adds the 5-percent surtax from 2013, keeps the smaller tax and writes tenpct, bp
 * and ymod to run.comnew. reg must already hold the schedule half's regtax, brac15 and topbrk.
 */
#include "federal/capital_gains.h"

#include <algorithm>

#include "core/arith.h"
#include "federal/schedules_2001.h"

namespace vorpel {
namespace {

// Inputs of a gains worksheet.
template <int N>
struct SheetIn {
  const RateTable<N>& s;  // working schedule
  // ratmul, nfile and sepret only pass through to walk01; sepret also multiplies the ordinary
  // income handed to it.
  double ratmul;
  int nfile;
  int sepret;
  double taxinc;
  double ltg;
  double brac15;
  double cgrat1;  // low gain rate
  double cgrate;  // main gain rate
  // Held by reference, so a SheetIn must not outlive the unit it reads.
  const TaxUnit& data;
  double capgn;  // capital gain included in income (read by the 2003 worksheet)
};

// Results of a gains worksheet.
struct Sheet {
  // gains01 uses this for its marginal rate only in law years 2001-2002; later years use taxable
  // income less the long-term gain.
  double ordinary = 0;  // ordinary part of taxable income
  double taxng = 0;     // schedule tax on the ordinary part
  double rate = 0;      // marginal rate of the ordinary walk
  double bpng = 0;      // bracket floor of the ordinary walk
  // Only sheet_2001 sets this; the later sheets leave it 0, so ymod is 0 from 2003.
  double at28 = 0;      // ordinary income in the 28-percent bracket (2001-2002)
  double sch10 = 0, sch20 = 0, sch25 = 0;
  double taxltg = 0;  // tax on the gain parts
};

// Law years 2001 and 2002: gains at 10, 20, 25 and 28 percent.
template <int N>
Sheet sheet_2001(const SheetIn<N>& in) {
  const TaxUnit& d = in.data;
  const double taxinc = in.taxinc;
  const double gain25 = d[U::gain25];
  const double gain28 = d[U::gain28];
  Sheet w;
  // The long-term gain less the part elected as investment income, never below 0.
  const double xl4 = std::max(0.0, in.ltg - d[U::invelect]);
  const double xl5 = std::max(0.0, gain28 + d[U::stcg]);
  const double xl6 = std::max(0.0, std::min(xl5, gain28));
  const double xl9 = std::max(0.0, xl4 - xl6 - gain25);
  const double xl10 = std::max(0.0, taxinc - xl9);
  const double xl12 = std::min(xl10, in.brac15);
  const double xl13 = std::max(0.0, taxinc - xl4);
  // The ordinary part is the larger of the income outside the 10/20-percent gain (capped at
  // brac15) and the income outside all the gain.
  const double taxin9 = std::max(xl12, xl13);
  w.ordinary = taxin9;

  const Walk01 o = walk01(in.s, in.ratmul, in.nfile, in.sepret, in.sepret * taxin9);
  w.rate = o.rate;
  w.taxng = o.tax;
  w.bpng = o.floor;
  w.at28 = o.at28;
  // A worksheet with no ordinary income has no ordinary marginal rate, whatever the walk returned.
  if (taxin9 <= 0) w.rate = 0;
  if (w.taxng <= 0) w.taxng = 0;

  // Example: taxinc 50000, ltg 10000, no 25/28-percent or short-term gain, brac15 45000: xl9
  // 10000, taxin9 40000, xl16 5000 at cgrat1, xl24 5000 at cgrate, xl30 0 and xl33 0.
  const double xl16 = std::max(0.0, std::min(taxinc, in.brac15) - xl12);
  w.sch10 = in.cgrat1 * xl16;
  const double xl22 = std::min(taxinc, xl9);
  const double xl24 = std::max(0.0, xl22 - xl16);
  w.sch20 = in.cgrate * xl24;
  const double xl26 = std::min(xl4, gain25);
  const double xl27 = xl4 + taxin9;
  const double xl29 = std::max(0.0, xl27 - taxinc);
  const double xl30 = std::max(0.0, xl26 - xl29);
  w.sch25 = 0.25 * xl30;
  const double xl33 = taxinc - (taxin9 + xl16 + xl24 + xl30);
  // Whatever income the ordinary part and the lower slices leave is taxed at 28 percent.
  const double sch28 = std::max(0.0, xl33) * S(0.28f);
  w.taxltg = w.sch10 + w.sch20 + w.sch25 + sch28;
  return w;
}

// Law year 2003: qualified dividends at 5 and 15 percent, the other gains at
// 10 and 20 percent, then 25 and 28 percent.
template <int N>
Sheet sheet_2003(const SheetIn<N>& in) {
  const TaxUnit& d = in.data;
  const double taxinc = in.taxinc;
  const double gain25 = d[U::gain25];
  const double qualdiv = d[U::qualdiv];
  Sheet w;
  const double xl1 = taxinc;
  const double xl6 = qualdiv;
  const double xl9 = std::max(0.0, in.capgn);
  const double xl10 = in.ltg;
  const double xl11 = std::max(0.0, d[U::gain28] + gain25);
  const double xl12 = std::min(xl9, xl11);
  // The gain left for the reduced rates once the 25- and 28-percent gain is taken out.
  const double xl13 = xl10 - xl12;

  const double xl14 = std::max(0.0, xl1 - xl13);
  const double xl15 = std::min(taxinc, in.brac15);
  const double xl16 = std::min(xl14, xl15);
  const double xl17 = std::max(0.0, xl1 - xl10);
  const double xl18 = std::max(xl16, xl17);

  const double xl19 = xl15 - xl16;
  const double xl20 = xl6;
  const double xl21 = std::min(xl19, xl20);
  // Qualified dividends take the room below brac15 first, at 5 percent; the rest of that room goes
  // at 10 percent.
  const double sch5 = S(0.05f) * xl21;
  const double xl23 = xl19 - xl21;
  w.sch10 = S(0.1f) * xl23;

  const double xl29 = std::min(xl1, xl13);
  const double xl31 = std::max(0.0, xl29 - xl19);
  const double xl32 = qualdiv;
  const double xl34 = xl32 - xl21;
  const double xl35 = std::min(xl31, xl34);
  // Dividends not used at 5 percent are taxed at 15 percent within xl31; what remains of xl31 goes
  // at 20 percent.
  const double sch15 = S(0.15f) * xl35;
  const double xl37 = xl31 - xl35;
  w.sch20 = S(0.2f) * xl37;

  const double xl39 = std::min(xl9, std::max(0.0, gain25));
  const double xl40 = xl10 + xl18;
  const double xl41 = xl1;
  const double xl42 = std::max(0.0, xl40 - xl41);
  const double xl43 = std::max(0.0, xl39 - xl42);
  w.sch25 = 0.25 * xl43;

  // The remainder after the ordinary part and every reduced-rate slice is taxed at 28 percent.
  const double xl46 = xl1 - xl18 - xl19 - xl31 - xl43;
  const double sch28 = S(0.28f) * xl46;
  w.taxltg = w.sch10 + sch5 + sch15 + w.sch20 + w.sch25 + sch28;

  w.ordinary = xl18;
  const double faster = in.sepret * xl18;
  const Walk01 o = walk01(in.s, in.ratmul, in.nfile, in.sepret, faster);
  w.rate = o.rate;
  w.taxng = o.tax;
  w.bpng = o.floor;
  if (faster <= 0) w.rate = 0;
  if (w.taxng <= 0) w.taxng = 0;
  return w;
}

// Law years 2004 on: gains and qualified dividends at the low and main gain
// rates, then 25 and 28 percent.
template <int N>
Sheet sheet_2004(const SheetIn<N>& in) {
  const TaxUnit& d = in.data;
  const double taxinc = in.taxinc;
  const double gain25 = d[U::gain25];
  const double qualdiv = d[U::qualdiv];
  const double invelect = d[U::invelect];
  Sheet w;
  double xl6;
  double xl9;
  // With invelect above 1, xl4 is 0, so xl8 is 0 and the elected amount reduces only the
  // dividends.
  if (invelect > 1) {
    const double xl2 = qualdiv;
    const double xl3 = invelect;
    const double xl4 = 0;
    const double xl5 = std::max(0.0, xl3 - xl4);
    xl6 = std::max(0.0, xl2 - xl5);
    const double ltcg = d[U::ltcg];
    // A short-term loss lowers the long-term gain; a short-term gain does not raise it.
    const double xl7 = std::min(ltcg, d[U::stcg] + ltcg) + d[U::cgdist];
    const double xl8 = std::min(xl3, xl4);
    xl9 = std::max(0.0, xl7 - xl8);
  } else {
    xl6 = qualdiv;
    // Without that election the gain part is the long-term gain less the dividends.
    xl9 = std::max(0.0, in.ltg - xl6);
  }
  const double xl10 = xl6 + xl9;
  const double xl11 = std::max(0.0, d[U::gain28] + gain25);
  const double xl12 = std::min(xl11, xl9);
  const double xl13 = xl10 - xl12;

  const double xl14 = std::max(0.0, taxinc - xl13);
  const double xl15 = in.brac15;
  const double xl16 = std::min(xl15, taxinc);
  const double xl17 = std::min(xl14, xl16);
  const double xl18 = std::max(0.0, taxinc - xl10);
  const double xl19 = std::max(xl18, xl17);

  const double xl20 = xl16 - xl17;
  // cgrat1 is 0 from law year 2008, so this slice adds no tax from then on.
  w.sch10 = in.cgrat1 * xl20;

  const double xl21 = std::min(taxinc, xl13);
  const double xl22 = xl20;
  const double xl23 = std::max(0.0, xl21 - xl22);
  w.sch20 = in.cgrate * xl23;

  const double xl25 = std::min(xl9, gain25);
  const double xl26 = xl10 + xl19;
  const double xl27 = taxinc;
  const double xl28 = std::max(0.0, xl26 - xl27);
  const double xl29 = std::max(0.0, xl25 - xl28);
  w.sch25 = 0.25 * xl29;

  const double xl31 = xl19 + xl20 + xl23 + xl29;
  const double xl32 = taxinc - xl31;
  const double sch28 = S(0.28f) * xl32;
  w.taxltg = w.sch10 + w.sch20 + w.sch25 + sch28;

  w.ordinary = xl19;
  const double faster = in.sepret * xl19;
  const Walk01 o = walk01(in.s, in.ratmul, in.nfile, in.sepret, faster);
  w.rate = o.rate;
  w.taxng = o.tax;
  w.bpng = o.floor;
  if (faster <= 0) w.rate = 0;
  if (w.taxng <= 0) w.taxng = 0;
  return w;
}

}  // namespace

template <int N>
double topbrk01(const RateTable<N>& s, int lawyr, int nfile, int sepret) {
  return filer_amount01(s, lawyr, nfile, sepret, topbrk_rows, topbrk_amounts);
}

template <int N>
void gains01(Run& run, int lawyr, double taxinc, int sepret, int nfile, const TaxUnit& data,
             double ltg, const Regular01<N>& reg, double& rate, double& tax, double& taxng,
             double& taxltg, double& sch10, double& sch20, double& sch25, double& addtax) {
  // A taxable income below 0 holds no gain to tax: the worksheets see 0
  // (their 28-percent line would otherwise turn the negative income into a
  // negative tax).
  const double ti = std::max(0.0, taxinc);
  const double brac15 = reg.brac15;

  // The gain taxed at the low and main rates: the long-term gain less the 25-percent gain, never
  // below 0.
  const double cglong = std::max(0.0, ltg - data[U::gain25]);
  const double taxin9 = std::max(0.0, ti - cglong);

  // Gain rates.
  const double cgmul = run.psubr.cgmul;
  double cgrat1 = S(0.1f) * cgmul;
  double cgrate = S(0.2f) * cgmul;
  // Rates are 10 and 20 percent to 2002, 5 and 15 percent for 2003-2007, and 0 and 15 percent from
  // 2008, each scaled by cgmul.
  if (lawyr > 2002) {
    cgrat1 = S(0.05f) * cgmul;
    if (lawyr > 2007) cgrat1 = 0;
    cgrate = S(0.15f) * cgmul;
  }

  const SheetIn<N> in{.s = reg.sched,
                      .ratmul = run.psubr.ratmul,
                      .nfile = nfile,
                      .sepret = sepret,
                      .taxinc = ti,
                      .ltg = ltg,
                      .brac15 = brac15,
                      .cgrat1 = cgrat1,
                      .cgrate = cgrate,
                      .data = data,
                      .capgn = run.comnew[F::capgn]};
  // 2001-2002 share one worksheet, 2003 has its own, and 2004 on share the third.
  const Sheet w = lawyr <= 2002 ? sheet_2001(in) : lawyr == 2003 ? sheet_2003(in) : sheet_2004(in);
  taxng = w.taxng;
  taxltg = w.taxltg;
  sch10 = w.sch10;
  sch20 = w.sch20;
  sch25 = w.sch25;

  // Marginal-rate pieces: the ordinary part is the worksheet's for 2001-2002,
  // taxable income less the long-term gain from 2003.
  const double ord = lawyr <= 2002 ? w.ordinary : taxin9;
  // r10 and r20 are rival marginal rates; the largest of them and the walk rate wins. Example: ti
  // 50000, brac15 45000, ord 40000, cglong 10000: r10 is -0.1 and r20 is cgrate.
  const double m = std::min(ti, brac15);
  double r10 = 0;
  double r20 = 0;
  if (m > ord) {
    if (brac15 > ti && ord < 1) r10 = S(0.1f);
    if (ti > brac15 && ord > 0) r10 = -S(0.1f);
  }
  if (std::min(ti, cglong) > std::max(0.0, m - ord)) {
    if (m - ord <= 0) {
      if (cglong > ti) r20 = cgrate;
    } else if (ti > cglong) {
      if (ti > brac15 && ord > 0) r20 = cgrate;
      if (brac15 > ti && ord <= 0) r20 = -cgrate;
    } else {
      if (ti > brac15 && ord > 0) r20 = 2 * cgrate;
      if (ti > brac15 && ord < 1) r20 = cgrate;
      if (brac15 > ti && ord > 0) r20 = cgrate;
    }
  }
  // A negative candidate can only lose to the walk rate, which the worksheets floor at 0.
  rate = std::max({w.rate, r10, r20});

  // Extra 5 percent on gains above the top-bracket threshold, from 2013.
  addtax = 0;
  // If the ordinary part already exceeds topbrk, all of cglong bears 5 percent; otherwise only
  // income above topbrk does, up to cglong. Example: ti 500000, topbrk 480000, ord 470000, cglong
  // 30000 gives 0.05 times 20000.
  if (lawyr > 2012 && cglong > 0) {
    const double topbrk = reg.topbrk;
    if (ord > topbrk) {
      addtax = S(0.05f) * cglong;
    } else if (ti > topbrk) {
      addtax = S(0.05f) * std::min(ti - topbrk, cglong);
    }
    taxltg = taxltg + addtax;
    // The marginal rate rises 5 points only when the surtax is positive.
    if (addtax > 0) rate = rate + S(0.05f);
  }

  // The smaller tax wins; a tie keeps the regular tax and its bracket floor.
  double bp = reg.bp;
  // Comparing with >= sends a tie to the regular tax, which keeps reg.bp.
  if (taxltg + taxng >= reg.regtax) {
    tax = reg.regtax;
  } else {
    tax = taxltg + taxng;
    bp = w.bpng;
  }
  // nocgrate forces the regular tax and rate; taxng, taxltg and the slices still hold the
  // worksheet values.
  if (run.psubr.extnd[ext::nocgrate] > 0) {
    tax = reg.regtax;
    rate = reg.regrat;
  }

  // The saving from the reduced rates: 0 when the regular tax wins.
  run.comnew[F::tenpct] = reg.regtax - tax;
  run.comnew[F::bp] = bp;
  run.comnew[F::ymod] = w.at28;
}

// Explicit instantiations for the two table sizes the header declares extern.
template double topbrk01<21>(const RateTable<21>&, int, int, int);
template double topbrk01<24>(const RateTable<24>&, int, int, int);
template void gains01<21>(Run&, int, double, int, int, const TaxUnit&, double,
                          const Regular01<21>&, double&, double&, double&, double&, double&,
                          double&, double&, double&);
template void gains01<24>(Run&, int, double, int, int, const TaxUnit&, double,
                          const Regular01<24>&, double&, double&, double&, double&, double&,
                          double&, double&, double&);

}  // namespace vorpel
