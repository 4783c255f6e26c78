#pragma once
// The rate-schedule routine of the law years 2001 to 2023: the regular tax
// from the year's schedule, then the tax with long-term gains and qualified
// dividends at the reduced rates (federal/capital_gains.h); the smaller wins.
#include "core/run.h"
#include "tables/price_index.h"
#include "tables/schedules_2001.h"

namespace vorpel {

// The working copy of the law year's schedules (2001 to 2023) with the
// policy edits of the rates applied: a later year than 2022 takes the 2022
// tops times xndxa(lawyr) / xndxa(2022); the rate switches topadd, secadd,
// top3add, ratescl, ratesub, add05 (and from 2022 ratepct, r3add, r2add,
// r1add, ratecap) change the copy only, never the constant tables.
RateTable01 schedule01(const Run& run, int lawyr);

// The result of a bracket walk over one schedule.
struct Walk01 {
  double tax;    // tax below the bracket plus the bracket's rate on the rest, per return
  double rate;   // rate of the bracket reached (ratmul times the schedule rate)
  double floor;  // bottom of that bracket (the previous top)
  double at28;   // income above the bottom of the last full bracket taxed at
                 // 27 to 29 percent (0 when none), per return
};

// Walk schedule nfile (1 single, 2 joint or separate, 3 head of household)
// up to faster (taxable income times sepret): every full bracket adds its
// width times ratmul times its rate; an amount exactly at a top stays in the
// lower bracket; 0 or less ends in the first bracket. The tax is divided by
// sepret and not floored. The open top ends every walk.
Walk01 walk01(const RateTable01& s, double ratmul, int nfile, int sepret, double faster);

// A gain threshold by filer (nfile 1 single, 2 joint, 3 head of household):
// up to 2017 the named row of the working schedule s, from 2018 the year's
// amount, for 2022 on the 2022 amount times xndx / xndxa(2022). The joint
// amount is divided by sepret (before the price index).
template <class Rows, class Amounts>
double filer_amount01(const Run& run, const RateTable01& s, int lawyr, int nfile, int sepret,
                      const Rows& rows, const Amounts& amounts);

// Top of the 15-percent bracket of filer nfile, per return; from 2018 the top
// of the zero-percent gain bracket.
double brac15_01(const Run& run, const RateTable01& s, int lawyr, int nfile, int sepret);

// The schedule routine of 2001 to 2023. lawyr: law year; taxinc: taxable
// income; sepret: 2 for a married couple filing separately (the joint
// schedule on twice the income, the tax halved), else 1; nfile: schedule
// (1 single, 2 joint and separate, 3 head of household); data: the tax-unit
// record (gain items); ltg: long-term gains and qualified dividends taxed at
// the reduced rates. Results: rate, the marginal rate reported with the tax;
// tax, the smaller of regtax and the gains worksheet; brac15; regtax, the
// schedule tax on taxinc; taxng, taxltg, sch10, sch20, sch25, addtax from the
// gains worksheet. Also writes tenpct, bp and ymod of run.comnew.
void tax01(Run& run, int lawyr, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& brac15, double& regtax, double& taxng, double& taxltg,
           double ltg, double& sch10, double& sch20, double& sch25, double& addtax);

// ---------------------------------------------------------------------------

template <class Rows, class Amounts>
double filer_amount01(const Run& run, const RateTable01& s, int lawyr, int nfile, int sepret,
                      const Rows& rows, const Amounts& amounts) {
  if (lawyr <= Rows::last) {
    const FilerRows01 r = rows(lawyr);
    if (nfile == 1) return s.toptab[r.single];
    if (nfile == 3) return s.toptab[r.hoh];
    return s.toptab[r.joint] / sepret;
  }
  if (lawyr <= 2021) {
    const FilerAmounts01 a = amounts(lawyr);
    if (nfile == 1) return a.single;
    if (nfile == 3) return a.hoh;
    return a.joint / sepret;
  }
  const FilerAmounts01 a = amounts(2022);
  const double x22 = xndxa(2022);
  const double xndx = run.psubr.xndx;
  if (nfile == 1) return a.single * xndx / x22;
  if (nfile == 3) return a.hoh * xndx / x22;
  return a.joint / sepret * xndx / x22;
}

}  // namespace vorpel
