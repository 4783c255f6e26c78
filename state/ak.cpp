// Alaska income tax (state code 2): federal adjusted gross income less a flat
// standard deduction, on a schedule by filing status up to 14.5 percent, with a
// tax on preference items and two credits. Repealed in 1980, and the tax of
// 1979 was refunded to residents: none from 1979.
#include <algorithm>
#include <array>

#include "core/year_table.h"
#include "state/states.h"

namespace vorpel {

namespace {

// Single and separate filers.
constexpr Brackets kAktab1{{
    {2000, 3},    {4000, 3.5},   {6000, 4},     {8000, 5},      {10000, 5.5},  {12000, 6},
    {14000, 7},   {16000, 7.5},  {18000, 8},    {20000, 8.5},   {22000, 9},    {26000, 9.5},
    {32000, 10},  {38000, 10.5}, {44000, 11},   {50000, 11.5},  {60000, 12},   {70000, 12.5},
    {80000, 13},  {90000, 13.5}, {100000, 14},  {150000, 14},   {kOpenTop, 14.5},
}};

// Joint filers: the single tops doubled, the same rates.
constexpr Brackets kAktab2{[] {
  std::array<Row, std::size(kAktab1)> t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool open = i + 1 == t.size();
    t[i] = {open ? kOpenTop : 2 * kAktab1[i].bound, kAktab1[i].value};
  }
  return t;
}()};

// Heads of household.
constexpr Brackets kAktab3{{
    {2000, 3},    {4000, 3.5},   {6000, 4},     {8000, 4.5},    {10000, 5},    {12000, 5.5},
    {14000, 6},   {16000, 6.5},  {18000, 7},    {20000, 7},     {22000, 7.5},  {24000, 8},
    {28000, 8.5}, {32000, 9},    {38000, 9.5},  {44000, 10},    {50000, 10.5}, {60000, 11},
    {70000, 11.5}, {80000, 12},  {90000, 12.5}, {100000, 13},   {150000, 13.5}, {200000, 14},
    {kOpenTop, 14.5},
}};

// Credit per return.
constexpr YearTable<1977, 1988> kCred("aktax cred", {
    {1977, 1977, 0}, {1978, 1978, 100}, {1979, 1979, 200}, {1980, 1980, 300}, {1981, 1988, 0},
});

static_assert(tops_rise(kAktab1));
static_assert(tops_rise(kAktab2));
static_assert(tops_rise(kAktab3));

}  // namespace

double aktax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  const int mst = static_cast<int>(data[U::mstat]);
  if (law >= 1979) return 0;
  calc.agi = comnew[F::agi];
  calc.stded = 2200;
  Table schedule = kAktab1;
  if (mst == 2 || mst == 5) {
    calc.stded = 3200;
    schedule = kAktab2;
  } else if (mst == 3 || mst == 6) {
    calc.stded = 1600;
  } else if (mst == 4 || mst == 7) {
    schedule = kAktab3;
  }
  const double deduc = calc.stded;
  calc.taxinc = std::max(calc.agi - deduc, 0.0);
  double statax = look(run, schedule, calc.taxinc, 1, 0, calc.rt, data);
  statax = statax + S(0.024f) * data[U::taxpref];
  // The credit per return (doubled on a joint return) and the political
  // contributions credit.
  const double txcred = mst == 2 ? 2 * kCred(law) : kCred(law);
  const double polcred = std::min(data[U::polcred], 50.0);
  calc.credit = polcred + txcred;
  return std::max(statax - polcred - txcred, 0.0);
}

}  // namespace vorpel
