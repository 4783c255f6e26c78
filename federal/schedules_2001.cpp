#include "federal/schedules_2001.h"

#include <algorithm>
#include <string>

#include "core/stop.h"
#include "federal/capital_gains.h"

namespace vorpel {

RateTable01 schedule01(const Run& run, int lawyr) {
  const auto& e = run.psubr.extnd;
  RateTable01 s;
  if (lawyr <= 2021) {
    s = tab01to22(lawyr);
  } else {
    // The 2022 schedules carried to the law year (the product first, then the
    // division), every rate raised by ratepct percent, the 32-, 35- and
    // 37-percent rows of each schedule raised by r3add, r2add and r1add, and
    // every rate capped at ratecap.
    const RateTable01& t = tab22;
    const double xlaw = xndxa(lawyr);
    const double x22 = xndxa(2022);
    s.ibeg = t.ibeg;
    s.nmax = t.nmax;
    for (int i = 1; i <= RateTable01::kRows; ++i) {
      s.toptab[i] = t.toptab[i] * xlaw / x22;
      s.tmrtab[i] = t.tmrtab[i] * (1 + e[ext::ratepct] / 100);
    }
    for (int k = 0; k <= 2; ++k) {
      s.tmrtab[8 * k + 6] += e[ext::r3add];
      s.tmrtab[8 * k + 7] += e[ext::r2add];
      s.tmrtab[8 * k + 8] += e[ext::r1add];
    }
    if (e[ext::ratecap] > 0) {
      for (int i = 1; i <= RateTable01::kRows; ++i)
        s.tmrtab[i] = std::min(e[ext::ratecap], s.tmrtab[i]);
    }
  }

  // top3add: the top three rates of each schedule from 2013, the top two before.
  const double top3add = e[ext::top3add];
  if (top3add > 0) {
    for (int k = 0; k <= 2; ++k) {
      if (lawyr > 2012) {
        s.tmrtab[8 * k + 6] += top3add;
        s.tmrtab[8 * k + 7] += top3add;
        s.tmrtab[8 * k + 8] += top3add;
      } else {
        s.tmrtab[7 * k + 6] += top3add;
        s.tmrtab[7 * k + 7] += top3add;
      }
    }
  }

  // topadd and secadd: the top and second rates of the single schedule (the
  // last), of the head-of-household schedule (ending just before the single
  // one) and of the joint schedule (ending just before head of household).
  const double topadd = e[ext::topadd];
  const double secadd = e[ext::secadd];
  const int last1 = s.ibeg[1] + s.ibeg[3] - s.ibeg[2] - 1;
  const int last2 = last1 - 1;
  s.tmrtab[last1] += topadd;
  s.tmrtab[last2] += secadd;
  s.tmrtab[s.ibeg[1] - 1] += topadd;
  s.tmrtab[s.ibeg[1] - 2] += secadd;
  s.tmrtab[s.ibeg[3] - 1] += topadd;
  s.tmrtab[s.ibeg[3] - 2] += secadd;

  const double ratescl = e[ext::ratescl];
  for (int i = 1; i <= s.nmax; ++i) s.tmrtab[i] = s.tmrtab[i] * (1 - ratescl);

  const double ratesub = e[ext::ratesub];
  for (int i = 1; i <= s.nmax; ++i) s.tmrtab[i] = std::max(0.0, s.tmrtab[i] - ratesub);

  const double add05 = e[ext::add05];
  if (add05 > 0 && lawyr == 2005) {
    s.tmrtab[7] += add05;
    s.tmrtab[14] += add05;
    s.tmrtab[21] += add05;
  }
  return s;
}

Walk01 walk01(const RateTable01& s, double ratmul, int nfile, int sepret, double faster) {
  if (nfile < 1 || nfile > 3) throw Fault("schedule number " + std::to_string(nfile) + " outside 1..3");
  int itab = s.ibeg[nfile];
  const int last = itab + s.nmax / 3 - 1;  // the schedule's open top
  double acc = 0;
  double at28 = 0;
  for (;;) {
    ++itab;
    if (s.toptab[itab] >= faster || itab == last) break;
    const double rate = ratmul * s.tmrtab[itab];
    acc += (s.toptab[itab] - s.toptab[itab - 1]) * rate;
    if (rate >= S(0.27f) && rate <= S(0.29f)) at28 = (faster - s.toptab[itab - 1]) / sepret;
  }
  const double rate = ratmul * s.tmrtab[itab];
  return {((faster - s.toptab[itab - 1]) * rate + acc) / sepret, rate, s.toptab[itab - 1], at28};
}

double brac15_01(const Run& run, const RateTable01& s, int lawyr, int nfile, int sepret) {
  return filer_amount01(run, s, lawyr, nfile, sepret, brac15_rows, brac15_amounts);
}

void tax01(Run& run, int lawyr, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& brac15, double& regtax, double& taxng, double& taxltg,
           double ltg, double& sch10, double& sch20, double& sch25, double& addtax) {
  const RateTable01 s = schedule01(run, lawyr);

  // Regular tax: the whole taxable income on the schedule.
  const Walk01 reg = walk01(s, run.psubr.ratmul, nfile, sepret, sepret * taxinc);
  const double regrat = reg.rate;
  regtax = reg.tax;
  if (regtax <= 0) regtax = 0;
  tax = regtax;

  brac15 = brac15_01(run, s, lawyr, nfile, sepret);

  gains01(run, lawyr, taxinc, sepret, nfile, data, ltg, Regular01{s, regtax, regrat, reg.floor, brac15},
          rate, tax, taxng, taxltg, sch10, sch20, sch25, addtax);
}

}  // namespace vorpel
