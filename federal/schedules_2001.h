#pragma once
// The rate-schedule routine of the law years 2001 to 2023: the regular tax
// from the year's schedule, then the tax with long-term gains and qualified
// dividends at the reduced rates (federal/capital_gains.h); the smaller wins.
#include <optional>
#include <string>

#include "core/run.h"
#include "core/stop.h"
#include "tables/rate_table.h"
#include "tables/schedules_2001.h"

namespace vorpel {

// The working copy of the law year's schedules with the policy edits of the
// rates applied; N is 21 for 2001 to 2012 and 24 from 2013. The rate switches
// topadd, secadd, top3add, ratescl, ratesub, add05 (and from 2022 ratepct,
// r3add, r2add, r1add, ratecap) change the copy only, never the constant
// tables. A law year outside the era of N is a reported failure.
template <int N>
RateTable<N> schedule01(const Run& run, int lawyr);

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
// sepret and not floored. The schedule's open top ends every walk.
template <int N>
Walk01 walk01(const RateTable<N>& s, double ratmul, int nfile, int sepret, double faster) {
  int itab = s.ibeg(nfile);
  const int last = itab + N / 3 - 1;  // the schedule's open top
  double acc = 0;
  double at28 = 0;
  for (;;) {
    ++itab;
    if (s.toptab(itab) >= faster || itab == last) break;
    const double rate = ratmul * s.tmrtab(itab);
    acc += (s.toptab(itab) - s.toptab(itab - 1)) * rate;
    if (rate >= S(0.27f) && rate <= S(0.29f)) at28 = (faster - s.toptab(itab - 1)) / sepret;
  }
  const double rate = ratmul * s.tmrtab(itab);
  return {((faster - s.toptab(itab - 1)) * rate + acc) / sepret, rate, s.toptab(itab - 1), at28};
}

// A gain threshold by filer (nfile 1 single, 2 joint or separate, 3 head of
// household; sepret 2 a separate return): up to 2017 the named row of the
// working schedule s, the joint row divided by sepret; from 2018 the year's
// amount of the filer.
template <int N, class Rows, class Amounts>
double filer_amount01(const RateTable<N>& s, int lawyr, int nfile, int sepret, const Rows& rows,
                      const Amounts& amounts) {
  if (nfile < 1 || nfile > 3)
    throw Fault("schedule number " + std::to_string(nfile) + " outside 1..3");
  if (lawyr <= Rows::last) {
    const FilerRows01 r = rows(lawyr);
    if (nfile == 1) return s.toptab(r.single);
    if (nfile == 3) return s.toptab(r.hoh);
    return s.toptab(r.joint) / sepret;
  }
  const FilerAmounts01 a = amounts(lawyr);
  if (nfile == 1) return a.single;
  if (nfile == 3) return a.hoh;
  return sepret == 2 ? a.separate : a.joint;
}

// Top of the 15-percent bracket of filer nfile, per return; from 2018 the top
// of the zero-percent gain bracket.
template <int N>
double brac15_01(const RateTable<N>& s, int lawyr, int nfile, int sepret) {
  return filer_amount01(s, lawyr, nfile, sepret, brac15_rows, brac15_amounts);
}

// A child's unearned income in 2018 and 2019 (section 1(j)(4) and (5) as the
// Tax Cuts and Jobs Act wrote them): no more of his taxable income is taxed
// below a rate than his earned taxable income (earned: taxable income less
// net unearned income) plus the income that the schedule of estates and
// trusts taxes below that rate. child_schedule01 gives the working single
// schedule s with its tops so limited (by the rates of the law year's
// schedule), child_gain_top01 a gain threshold top (the zero-percent top,
// trust amount gain0; the start of the 20-percent rate, gain15).
RateTable<24> child_schedule01(const RateTable<24>& s, int lawyr, double earned);
double child_gain_top01(double top, double earned, double trust_amount);

// The schedule routine of 2001 to 2023. lawyr: law year; taxinc: taxable
// income; sepret: 2 for a married couple filing separately (the joint
// schedule on twice the income, the tax halved), else 1; nfile: schedule
// (1 single, 2 joint and separate, 3 head of household); data: the tax-unit
// record (gain items); ltg: long-term gains and qualified dividends taxed at
// the reduced rates. Results: rate, the marginal rate reported with the tax;
// tax, the smaller of regtax and the gains worksheet; brac15; regtax, the
// schedule tax on taxinc; taxng, taxltg, sch10, sch20, sch25, addtax from the
// gains worksheet. Also writes tenpct, bp and ymod of run.comnew.
// child_earned: for a child whose unearned income is taxed at the rates of
// estates and trusts (2018 and 2019, single schedule), his earned taxable
// income; the schedule, brac15 and the start of the 20-percent gain rate are
// then the child's.
void tax01(Run& run, int lawyr, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& brac15, double& regtax, double& taxng, double& taxltg,
           double ltg, double& sch10, double& sch20, double& sch25, double& addtax,
           std::optional<double> child_earned = std::nullopt);

extern template RateTable<21> schedule01<21>(const Run&, int);
extern template RateTable<24> schedule01<24>(const Run&, int);

}  // namespace vorpel
