#include "state/statax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "state/states.h"
#include "tables/price_index.h"

namespace vorpel {

namespace {

// Slots of the tax-unit record that hold money amounts, divided by the
// deflation factor for a capped law year: 11 to 99 and 111 to 199 and the
// business income items 211 to 216. Counts, codes, flags and years are not
// divided: the averaging marker avgbase (-1) and the two switches addminsw and
// hoperef stay.
constexpr bool money_of_data(int s) {
  if (s == static_cast<int>(U::avgbase) || s == static_cast<int>(U::addminsw) ||
      s == static_cast<int>(U::hoperef)) {
    return false;
  }
  return (s >= 11 && s <= 99) || (s >= 111 && s <= 199) || (s >= 211 && s <= 216);
}

// Slots of the federal result record that hold money amounts. Not divided:
// the itemizer flag cded, the AMT coefficient, the flags almpay and calt, the
// number of exemptions, the rates (rgrate, rate, chr, almrat, regrat, ficarw,
// rmear), dagidw, and the marginal-rate flags and components.
constexpr bool money_of_comnew(int s) {
  switch (static_cast<F>(s)) {
    case F::coeff: case F::cded: case F::almpay: case F::calt: case F::rgrate: case F::exemps:
    case F::rate: case F::chr: case F::dagidw:
      return false;
    default:
      break;
  }
  if (s <= 98) return true;
  return (s >= 137 && s <= 142) || (s >= 147 && s <= 149) || (s >= 151 && s <= 159) ||
         (s >= 161 && s <= 163) || (s >= 168 && s <= 184) || s == 186 ||
         (s >= 188 && s <= 191);
}

// The money slots as runs of consecutive slot numbers, so that each run is
// divided by one loop over adjacent amounts.
struct SlotRun {
  int first, last;
};
template <class Pred>
constexpr auto slot_runs(Pred money) {
  std::array<SlotRun, 128> runs{};
  int n = 0;
  for (int s = 1; s <= 255; ++s) {
    if (!money(s)) continue;
    if (n > 0 && runs[n - 1].last == s - 1) {
      runs[n - 1].last = s;
    } else {
      runs[n++] = {s, s};
    }
  }
  return std::pair{runs, n};
}

constexpr auto kDataMoney = slot_runs(money_of_data);
constexpr auto kComnewMoney = slot_runs(money_of_comnew);

// Makes `to` the deflated copy of `from`: the money slots divided by flate,
// every other slot as it is, in one pass over the record.
template <class Record>
void deflate(Record& to, const Record& from,
             const std::pair<std::array<SlotRun, 128>, int>& money, double flate) {
  const double* src = from.raw();  // element n is slot n
  double* dst = to.raw();
  int next = 1;  // the first slot not written yet
  for (int k = 0; k < money.second; ++k) {
    const SlotRun run = money.first[static_cast<std::size_t>(k)];
    std::copy(src + next, src + run.first, dst + next);
    for (int s = run.first; s <= run.last; ++s) dst[s] = src[s] / flate;
    next = run.last + 1;
  }
  std::copy(src + next, src + Record::kSlots + 1, dst + next);
}

}  // namespace

double state_deflation(int law) {
  return law > kLastStateLaw ? xndxa(law) / xndxa(kLastStateLaw) : 1.0;
}

int state_law_year(int lawyr, const Psubr& psubr) {
  if (lawyr <= 1976) return 0;
  // State laws are coded from 1977 and carried by the price index up to its
  // last year.
  int law = lawyr;
  const double stlawyr = psubr.extnd[ext::stlawyr];
  if (stlawyr > 0) law = stlawyr < 9999 ? static_cast<int>(stlawyr) : 9999;
  return law < 1977 || law > xndxa.last ? 0 : law;
}

void statax(Run& run, const TaxUnit& data, int& lawyr, FedResult& comnew,
            const std::array<StateRoutine, 52>& routines) {
  StateBlock& calc = run.calc;
  calc = StateBlock{};
  calc.hy = data[U::hy];
  calc.rent = data[U::rentpaid];
  comnew[F::statax] = 0;
  const double code = std::trunc(std::fabs(data[U::state]));
  if (lawyr == -99) {
    lawyr = kLastStateLaw;
    return;
  }
  // The state law year (the offset stlawoff is already in lawyr). A year
  // without a state law is told by the record driver, once a run.
  int law = state_law_year(lawyr, run.psubr);
  run.state_law_asked = 0;
  if (law == 0 || code < 1 || code > 51) return;
  const StateRoutine routine = routines[static_cast<int>(code)];

  run.state_law_asked = law;
  const double flate = state_deflation(law);
  law = std::min(law, kLastStateLaw);
  double stax = 0;
  if (law <= 1986 && data[U::depfiler] > 0) {
    // Until 1986 a person another taxpayer claims as a dependent kept his own
    // personal exemption on his own return (the federal denial, IRC
    // 151(d)(2), dates from 1987, and the states' denials followed it): his
    // state return counts him as its one taxpayer. He stays a dependent
    // filer for the credits a state denies to a person claimed by another.
    TaxUnit& own = run.deflated.data;
    own = data;
    own[U::txp] = 1;
    if (routine != nullptr) stax = routine(run, own, comnew, law, calc);
  } else if (flate == 1) {
    // The routine reads the records as they are: it cannot change them, and
    // a routine that needs a changed item makes its own copy.
    if (routine != nullptr) stax = routine(run, data, comnew, law, calc);
  } else {
    TaxUnit& ds = run.deflated.data;
    FedResult& coms = run.deflated.comnew;
    deflate(ds, data, kDataMoney, flate);
    deflate(coms, comnew, kComnewMoney, flate);
    calc.hy = ds[U::hy];
    calc.rent = ds[U::rentpaid];
    if (routine != nullptr) stax = routine(run, ds, coms, law, calc);
  }
  comnew[F::statax] = stax * flate;
}

void statax(Run& run, const TaxUnit& data, int& lawyr, FedResult& comnew) {
  statax(run, data, lawyr, comnew, kStateRoutines);
}

}  // namespace vorpel
