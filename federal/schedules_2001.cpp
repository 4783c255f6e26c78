#include "federal/schedules_2001.h"

#include <algorithm>
#include <optional>

#include "federal/capital_gains.h"

namespace vorpel {

template <int N>
RateTable<N> schedule01(const Run& run, int lawyr) {
  const auto& e = run.psubr.extnd;
  RateTable<N> s;
  if constexpr (N == 21) {
    s = *tab01to12(lawyr);
  } else {
    s = *tab13to23(lawyr);
    if (lawyr >= 2022) {
      // From 2022: every rate raised by ratepct percent, the 32-, 35- and
      // 37-percent rows of each schedule raised by r3add, r2add and r1add,
      // and every rate capped at ratecap.
      for (int i = 1; i <= N; ++i) s.tmrtab(i) = s.tmrtab(i) * (1 + e[ext::ratepct] / 100);
      for (int k = 0; k <= 2; ++k) {
        s.tmrtab(8 * k + 6) += e[ext::r3add];
        s.tmrtab(8 * k + 7) += e[ext::r2add];
        s.tmrtab(8 * k + 8) += e[ext::r1add];
      }
      if (e[ext::ratecap] > 0) {
        for (int i = 1; i <= N; ++i) s.tmrtab(i) = std::min(e[ext::ratecap], s.tmrtab(i));
      }
    }
  }

  // top3add: the top three rates of each schedule from 2013, the top two before.
  const double top3add = e[ext::top3add];
  if (top3add > 0) {
    for (int k = 0; k <= 2; ++k) {
      if (lawyr > 2012) {
        s.tmrtab(8 * k + 6) += top3add;
        s.tmrtab(8 * k + 7) += top3add;
        s.tmrtab(8 * k + 8) += top3add;
      } else {
        s.tmrtab(7 * k + 6) += top3add;
        s.tmrtab(7 * k + 7) += top3add;
      }
    }
  }

  // topadd and secadd: the top and second rates of the single schedule (the
  // last), of the head-of-household schedule (ending just before the single
  // one) and of the joint schedule (ending just before head of household).
  const double topadd = e[ext::topadd];
  const double secadd = e[ext::secadd];
  const int last1 = s.ibeg(1) + s.ibeg(3) - s.ibeg(2) - 1;
  const int last2 = last1 - 1;
  s.tmrtab(last1) += topadd;
  s.tmrtab(last2) += secadd;
  s.tmrtab(s.ibeg(1) - 1) += topadd;
  s.tmrtab(s.ibeg(1) - 2) += secadd;
  s.tmrtab(s.ibeg(3) - 1) += topadd;
  s.tmrtab(s.ibeg(3) - 2) += secadd;

  const double ratescl = e[ext::ratescl];
  for (int i = 1; i <= N; ++i) s.tmrtab(i) = s.tmrtab(i) * (1 - ratescl);

  const double ratesub = e[ext::ratesub];
  for (int i = 1; i <= N; ++i) s.tmrtab(i) = std::max(0.0, s.tmrtab(i) - ratesub);

  const double add05 = e[ext::add05];
  if (add05 > 0 && lawyr == 2005) {
    s.tmrtab(7) += add05;
    s.tmrtab(14) += add05;
    s.tmrtab(21) += add05;
  }
  return s;
}

template RateTable<21> schedule01<21>(const Run&, int);
template RateTable<24> schedule01<24>(const Run&, int);

namespace {

// Whether a rate switch changes the law year's schedules. Each edit of
// schedule01 leaves every rate as it is when its switch is 0 (a rate plus 0,
// times 1, less 0 floored at 0, the rates being 0 or more); top3add, add05
// and ratecap act only when above 0.
bool rate_switches_set(const Run& run) {
  const auto& e = run.psubr.extnd;
  for (int k : {ext::topadd, ext::secadd, ext::ratescl, ext::ratesub, ext::ratepct, ext::r3add,
                ext::r2add, ext::r1add}) {
    if (e[k] != 0) return true;
  }
  return !(e[ext::top3add] <= 0 && e[ext::add05] <= 0 && e[ext::ratecap] <= 0);
}

// The schedules in force: without rate switches the constant table of the
// law year, else the working copy built in edited.
template <int N>
const RateTable<N>& schedules_in_force(const Run& run, int lawyr,
                                       std::optional<RateTable<N>>& edited) {
  if (!rate_switches_set(run)) {
    if constexpr (N == 21) {
      return *tab01to12(lawyr);
    } else {
      return *tab13to23(lawyr);
    }
  }
  edited.emplace(schedule01<N>(run, lawyr));
  return *edited;
}

// The income the schedule of estates and trusts t taxes at rates up to rate:
// the top of its last bracket at or below that rate; no limit at or above its
// top rate.
double trust_reach(const TrustSchedule01& t, double rate) {
  double reach = 0;
  for (std::size_t i = 0; i < t.rates.size(); ++i) {
    if (t.rates[i] > rate) return reach;
    reach = i < t.tops.size() ? t.tops[i] : kOpenTop;
  }
  return reach;
}

template <int N>
void tax01_in(Run& run, int lawyr, double taxinc, int sepret, int nfile, double& rate,
              double& tax, const TaxUnit& data, double& brac15, double& regtax, double& taxng,
              double& taxltg, double ltg, double& sch10, double& sch20, double& sch25,
              double& addtax, std::optional<double> child_earned) {
  std::optional<RateTable<N>> edited;
  const RateTable<N>& in_force = schedules_in_force<N>(run, lawyr, edited);
  std::optional<RateTable<N>> child;
  if constexpr (N == 24) {
    if (child_earned) child.emplace(child_schedule01(in_force, lawyr, *child_earned));
  }
  const RateTable<N>& s = child ? *child : in_force;

  // Regular tax: the whole taxable income on the schedule.
  const Walk01 reg = walk01(s, run.psubr.ratmul, nfile, sepret, sepret * taxinc);
  const double regrat = reg.rate;
  regtax = reg.tax;
  if (regtax <= 0) regtax = 0;
  tax = regtax;

  brac15 = brac15_01(in_force, lawyr, nfile, sepret);
  double topbrk = lawyr > 2012 ? topbrk01(in_force, lawyr, nfile, sepret) : 0;
  if (child_earned) {
    const TrustSchedule01& t = trust_schedule(lawyr);
    brac15 = child_gain_top01(brac15, *child_earned, t.gain0);
    topbrk = child_gain_top01(topbrk, *child_earned, t.gain15);
  }

  gains01(run, lawyr, taxinc, sepret, nfile, data, ltg,
          Regular01<N>{s, regtax, regrat, reg.floor, brac15, topbrk}, rate, tax, taxng, taxltg,
          sch10, sch20, sch25, addtax);
}

}  // namespace

RateTable<24> child_schedule01(const RateTable<24>& s, int lawyr, double earned) {
  const TrustSchedule01& t = trust_schedule(lawyr);
  const RateTable<24>& law = *tab13to23(lawyr);
  RateTable<24> k = s;
  for (int j = k.ibeg(1) + 1; j < k.iend(1); ++j)
    k.toptab(j) = std::min(k.toptab(j), earned + trust_reach(t, law.tmrtab(j)));
  return k;
}

double child_gain_top01(double top, double earned, double trust_amount) {
  return std::min(top, earned + trust_amount);
}

void tax01(Run& run, int lawyr, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& brac15, double& regtax, double& taxng, double& taxltg,
           double ltg, double& sch10, double& sch20, double& sch25, double& addtax,
           std::optional<double> child_earned) {
  if (lawyr <= 2012) {
    tax01_in<21>(run, lawyr, taxinc, sepret, nfile, rate, tax, data, brac15, regtax, taxng,
                 taxltg, ltg, sch10, sch20, sch25, addtax, child_earned);
  } else {
    tax01_in<24>(run, lawyr, taxinc, sepret, nfile, rate, tax, data, brac15, regtax, taxng,
                 taxltg, ltg, sch10, sch20, sch25, addtax, child_earned);
  }
}

}  // namespace vorpel
