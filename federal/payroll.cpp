#include "federal/payroll.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "tables/ssmax.h"

namespace vorpel {

namespace {

// Payroll-tax rates of a law year. trate and hrate are half the combined
// rates on wages (employee and employer shares together are twice them);
// strate and shrate are the self-employment rates; himax is the maximum
// earnings subject to hospital insurance.
struct PayrollRates {
  double trate, hrate, strate, shrate, himax;
};

// From 1994 hospital insurance taxes every dollar of earnings: no maximum,
// beyond any amount of earnings.
constexpr double kNoMaximum = std::numeric_limits<double>::infinity();

// clang-format off
//                                                         trate         hrate          strate          shrate          himax
constexpr YearTable<1960, 2023, PayrollRates> rates("trate/hrate/strate/shrate/himax", {
    {1960, 1961, {S(0.03f),    0,             S(0.045f),  0,             4800}},
    {1962, 1962, {0.03125,     0,             S(0.047f),  0,             4800}},
    {1963, 1965, {S(0.03625f), 0,             S(0.054f),  0,             4800}},
    {1966, 1966, {S(0.042f),   S(0.0035f),    S(0.0615f), S(0.0035f),    6600}},
    {1967, 1967, {S(0.044f),   S(0.005f),     S(0.064f),  S(0.005f),     6600}},
    {1968, 1968, {S(0.044f),   S(0.006f),     S(0.064f),  S(0.006f),     7800}},
    {1969, 1970, {S(0.048f),   S(0.006f),     S(0.069f),  S(0.006f),     7800}},
    {1971, 1971, {S(0.052f),   S(0.006f),     S(0.075f),  S(0.006f),     7800}},
    {1972, 1972, {S(0.052f),   S(0.006f),     S(0.075f),  S(0.006f),     9000}},
    {1973, 1973, {S(0.0585f),  S(0.01f),      S(0.08f),   S(0.01f),      10800}},
    {1974, 1974, {S(0.0585f),  S(0.009f),     S(0.079f),  S(0.009f),     13200}},
    {1975, 1975, {S(0.0585f),  S(0.009f),     S(0.079f),  S(0.009f),     14100}},
    {1976, 1976, {S(0.0585f),  S(0.009f),     S(0.079f),  S(0.009f),     15300}},
    {1977, 1977, {S(0.0585f),  S(0.009f),     S(0.079f),  S(0.009f),     16500}},
    {1978, 1978, {S(0.0605f),  S(0.01f),      S(0.081f),  S(0.01f),      17700}},
    {1979, 1979, {S(0.0613f),  S(0.0105f),    S(0.081f),  S(0.0105f),    22900}},
    {1980, 1980, {S(0.0613f),  S(0.0105f),    S(0.081f),  S(0.0105f),    25900}},
    {1981, 1981, {S(0.0665f),  S(0.013f),     S(0.093f),  S(0.013f),     29700}},
    {1982, 1982, {S(0.067f),   S(0.013f),     S(0.0935f), S(0.013f),     32400}},
    {1983, 1983, {S(0.067f),   S(0.013f),     S(0.0935f), S(0.013f),     35700}},
    {1984, 1984, {S(0.07f),    S(0.013f),     S(0.113f),  S(0.026f),     37800}},
    {1985, 1985, {S(0.0705f),  S(0.0135f),    S(0.118f),  S(0.027f),     39600}},
    {1986, 1986, {S(0.0715f),  S(0.0145f),    S(0.123f),  S(0.029f),     42000}},
    {1987, 1987, {S(0.0715f),  S(0.0145f),    S(0.123f),  S(0.029f),     43800}},
    {1988, 1988, {S(0.0751f),  S(0.0145f),    S(0.1302f), S(0.029f),     45000}},
    {1989, 1989, {S(0.0751f),  S(0.0145f),    S(0.1302f), S(0.029f),     48000}},
    {1990, 1990, {S(0.0765f),  S(0.0145f),    S(0.153f),  S(0.029f),     51300}},
    {1991, 1991, {S(0.0765f),  S(0.0145f),    S(0.153f),  S(0.029f),     125000}},
    {1992, 1992, {S(0.0765f),  S(0.0145f),    S(0.153f),  S(0.029f),     130200}},
    {1993, 1993, {S(0.0765f),  S(0.0145f),    S(0.153f),  S(0.029f),     135000}},
    {1994, 2010, {S(0.0765f),  S(0.0145f),    S(0.153f),  S(0.029f),     kNoMaximum}},
    {2011, 2012, {S(0.0665f),  S(0.0145f),    S(0.133f),  S(0.029f),     kNoMaximum}},
    {2013, 2023, {S(0.0765f),  S(0.0145f),    S(0.153f),  S(0.029f),     kNoMaximum}},
});
// clang-format on

// 1984: the employee's credit against his tax on wages, a share of the wages
// up to the maximum.
constexpr YearTable<1960, 2023> employee_credit("employee credit rate", {
    {1960, 1983, 0}, {1984, 1984, S(0.003f)}, {1985, 2023, 0},
});

// The unit's wages and self-employment earnings, and each earner's.
struct Earners {
  double wages, bus;    // of the unit
  double wage1, bus1;   // of the taxpayer (on a return other than joint, the unit's)
  double wage2, bus2;   // of the spouse on a joint return
};

Earners earners(const TaxUnit& data, int lawyr) {
  using std::max;
  // Only filing status 2 is a couple with two earners.
  const int mstat = static_cast<int>(data[U::mstat]);

  // Self-employment earnings, floored at 0: each earner's business income
  // nets the profit and loss of all his businesses (section 1402(a)), a loss
  // given as his negative wages (schedc, the spouse's part sschedc) among
  // them.
  Earners e{};
  e.wages = data[U::wages];
  const double pbus = max(taxpayer_business(data), 0.0);
  const double sbus = max(spouse_business(data), 0.0);
  e.bus = max(data[U::farminc], 0.0) + pbus + sbus;
  if (mstat == 2) {
    // Farm income is not split between the earners.
    e.wage1 = data[U::pwages];
    e.wage2 = data[U::swages];
    e.bus1 = pbus;
    e.bus2 = sbus;
  } else {
    e.wage1 = e.wages;
    e.wage2 = 0;
    e.bus1 = e.bus;
    e.bus2 = 0;
  }

  // From 1990 the self-employed deduct the employer half from their earnings.
  if (lawyr > 1989) {
    e.bus = e.bus * S(0.9235f);
    e.bus1 = e.bus1 * S(0.9235f);
    e.bus2 = e.bus2 * S(0.9235f);
  }

  // Net earnings from self-employment under 400 are not self-employment
  // income: a person whose earnings fall short of it owes no tax on them. On
  // a joint return each spouse is tested alone; the couple's earnings not
  // split between them (farm income) count only when the couple's reach 400.
  if (e.bus1 < 400) {
    e.bus -= e.bus1;
    e.bus1 = 0;
  }
  if (e.bus2 < 400) {
    e.bus -= e.bus2;
    e.bus2 = 0;
  }
  if (e.bus < 400) e.bus = 0;
  return e;
}

// The self-employment tax of each earner, as the year imposed it (the part of
// the payroll tax on his self-employment earnings): the social security part
// on the earnings the earner's wages leave under the maximum, the hospital
// insurance part on the earnings they leave under its maximum, at the year's
// rates (1984 to 1989 net of the credit against the tax).
SeTax se_tax(const Earners& e, int lawyr) {
  using std::max;
  using std::min;
  const PayrollRates& r = rates(lawyr);
  const double smax = ssmax(lawyr);
  const double orate = r.strate - r.shrate;
  SeTax t;
  t.oasdi1 = min(max(smax - e.wage1, 0.0), e.bus1) * orate;
  t.hi1 = min(max(r.himax - e.wage1, 0.0), e.bus1) * r.shrate;
  t.oasdi2 = min(max(smax - e.wage2, 0.0), e.bus2) * orate;
  t.hi2 = min(max(r.himax - e.wage2, 0.0), e.bus2) * r.shrate;
  return t;
}

// One earner's tax on wages and self-employment earnings against one maximum:
// the wage part, the self-employment part, their sum and the marginal rate.
struct Capped {
  double onwage, onbus, total, rate;
};

// Wages at or above the maximum: only wages are taxed, up to the maximum;
// wages plus self-employment earnings at or above it: self-employment
// earnings fill the room left (section 1402(b)), so the earner's next dollar
// of wages is taxed as wages and takes a dollar of self-employment earnings
// out of the tax; below it: everything is taxed and the earner's next dollar
// of wages is too.
Capped capped(double wage, double earn, double bus, double max, double wrate, double brate) {
  if (wage >= max) {
    const double w = max * wrate;
    return {w, 0, w, 0};
  }
  if (earn >= max) {
    const double w = wage * wrate;
    const double b = (max - wage) * brate;
    return {w, b, w + b, wrate - brate};
  }
  const double w = wage * wrate;
  const double b = brate * bus;
  return {w, b, w + b, wrate};
}

void compute(Run& run, const TaxUnit& data, int lawyr) {
  FedResult& c = run.comnew;
  using std::max;
  using std::min;

  const int mstat = static_cast<int>(data[U::mstat]);
  const double sepret = (mstat == 3 || mstat == 6) ? 2 : 1;
  const Earners e = earners(data, lawyr);
  const double wages = e.wages, bus = e.bus;
  const double wage1 = e.wage1, bus1 = e.bus1, wage2 = e.wage2, bus2 = e.bus2;

  const double earn = wages + bus;
  const double earn1 = wage1 + bus1;
  const double earn2 = wage2 + bus2;
  c[F::ssearn] = earn;

  // Rates and maxima of the year.
  const PayrollRates& r = rates(lawyr);
  const double smax = ssmax(lawyr);
  const double owrate = 2 * (r.trate - r.hrate);
  const double obrate = r.strate - r.shrate;
  const double hwrate = 2 * r.hrate;
  const double hbrate = r.shrate;
  const double hmax = r.himax;

  // Old-age, survivors and disability insurance against smax, hospital
  // insurance against hmax, per earner.
  const Capped oas1 = capped(wage1, earn1, bus1, smax, owrate, obrate);
  Capped hi1 = capped(wage1, earn1, bus1, hmax, hwrate, hbrate);
  const Capped oas2 = capped(wage2, earn2, bus2, smax, owrate, obrate);
  Capped hi2 = capped(wage2, earn2, bus2, hmax, hwrate, hbrate);
  double r1o = oas1.rate, r1h = hi1.rate, r2o = oas2.rate, r2h = hi2.rate;

  // 1984: each employee's credit, a share of his wages up to the maximum,
  // reduces his tax; below the maximum his next dollar of wages earns it.
  const double ecrate = employee_credit(lawyr);
  const double ecred1 = ecrate * std::clamp(wage1, 0.0, smax);
  const double ecred2 = ecrate * std::clamp(wage2, 0.0, smax);
  if (wage1 >= 0 && oas1.rate > 0) r1o = r1o - ecrate;
  if (wage2 >= 0 && oas2.rate > 0) r2o = r2o - ecrate;

  const double oas = oas1.total + oas2.total;

  // Additional Medicare tax from 2013 on earnings above the threshold:
  // 200000, 250000 joint, 125000 separate.
  double addmtx = 0;
  if (lawyr >= 2013) {
    double thres = 200000;
    if (mstat == 2 || sepret == 2) thres = 250000 / sepret;
    addmtx = S(0.009f) * max(bus - max(thres - wages, 0.0), 0.0) +
             S(0.009f) * max(wages - thres, 0.0);
    if (addmtx > 0) {
      // Both earners' next dollar bears it; the tax is shared by earnings.
      r1h = r1h + S(0.009f);
      r2h = r2h + S(0.009f);
      hi1.total = hi1.total + (wage1 + bus1) * addmtx / (wages + bus);
      hi2.total = hi2.total + (wage2 + bus2) * addmtx / (wages + bus);
      c[F::rmear] = 0.009;
    }
  }
  c[F::addmtx] = addmtx;

  // Employee share: half the tax on wages, all of the tax on self-employment.
  c[F::ssmed] = 0.5 * (oas1.onwage + oas2.onwage + hi2.onwage + hi1.onwage) + oas2.onbus +
                oas1.onbus + hi2.onbus + hi1.onbus + addmtx - (ecred1 + ecred2);

  const double hi = hi1.total + hi2.total;

  // Earnings surtax above the break of the policy switch brk.
  double sur1 = 0, sur2 = 0;
  const double brk = run.psubr.extnd[ext::brk];
  if (brk > 0) {
    sur1 = max(earn1 - brk, 0.0) * owrate;
    sur2 = max(earn2 - brk, 0.0) * owrate;
    if (sur1 > 0) r1o = owrate;
    if (sur2 > 0) r2o = owrate;
  }

  const double fica1 = hi1.total + oas1.total + sur1 - ecred1;
  const double fica2 = hi2.total + oas2.total + sur2 - ecred2;
  double fica = oas + hi + sur1 + sur2 - (ecred1 + ecred2);
  if (!(fica > 0)) fica = 0;
  c[F::fica] = fica;

  // Marginal rates of each earner, and of the unit for a dollar of wages: on
  // a joint return split between the spouses as their wages are (half each
  // without wages); on any other return all the taxpayer's.
  c[F::hope] = r1o + r1h;
  c[F::life] = r2o + r2h;
  const double wtotal = data[U::wages];
  const double share1 = mstat != 2 ? 1 : wtotal != 0 ? data[U::pwages] / wtotal : 0.5;
  c[F::ficarw] = share1 * c[F::hope] + (1 - share1) * c[F::life];

  // Self-employment tax of each earner, and of the unit.
  const SeTax t = se_tax(e, lawyr);
  const double setax = t.oasdi1 + t.oasdi2 + (t.hi1 + t.hi2);
  c[F::sstax1] = fica1 + t.oasdi1 + t.hi1;
  c[F::sstax2] = fica2 + t.oasdi2 + t.hi2;
  c[F::setax] = setax;

  // Self-employment earnings implied by a self-employment tax given as input.
  const double setaxin = data[U::setaxin];
  double sey;
  if (lawyr == 2011 || lawyr == 2012) {
    if (setaxin > S(0.133f) * smax)
      sey = (setaxin - S(0.104f) * smax) / S(0.0267815f);
    else
      sey = setaxin / S(0.1228255f);
  } else {
    if (setaxin > S(0.153f) * smax)
      sey = (setaxin - S(0.124f) * smax) / S(0.0267815f);
    else
      sey = setaxin / S(0.1412955f);
  }
  c[F::sey] = sey;
}

// The slots the calculation writes on every call; rmear, written only with an
// additional Medicare tax, is kept apart.
constexpr F kWritten[PayrollMemo::kSlots] = {F::ssearn, F::addmtx, F::ssmed,  F::fica,
                                             F::hope,   F::life,   F::ficarw, F::sstax1,
                                             F::sstax2, F::setax,  F::sey};

// The slots of the unit the calculation reads.
constexpr U kRead[] = {U::wages,   U::pwages,   U::swages,  U::mstat,   U::schedc,  U::farminc,
                       U::pbusinc, U::pprofinc, U::sbusinc, U::sprofinc, U::sschedc, U::setaxin};
static_assert(std::size(kRead) + 2 == PayrollMemo::kKeyWords);

std::uint64_t bits(double v) {
  std::uint64_t w;
  std::memcpy(&w, &v, sizeof w);
  return w;
}

// Whether entry e was computed from these slots, law year and switch, bit
// for bit.
bool computed_from(const PayrollMemo::Entry& e, const TaxUnit& data, std::uint64_t year,
                   std::uint64_t brk) {
  if (!e.used) return false;
  for (std::size_t i = 0; i < std::size(kRead); ++i) {
    if (e.key[i] != bits(data[kRead[i]])) return false;
  }
  return e.key[std::size(kRead)] == year && e.key[std::size(kRead) + 1] == brk;
}

}  // namespace

double medicare_wage_base(int lawyr) { return rates(lawyr).himax; }

SeTax self_employment_tax(const TaxUnit& data, int lawyr) {
  return se_tax(earners(data, lawyr), lawyr);
}

// The tax is a function of twelve slots of the unit, the law year and the
// switch brk: a unit computed before in this record (the base case, the
// raised case) takes the slots it wrote then.
void sstax(Run& run, const TaxUnit& data, int lawyr) {
  const std::uint64_t year = static_cast<std::uint32_t>(lawyr);
  const std::uint64_t brk = bits(run.psubr.extnd[ext::brk]);
  FedResult& c = run.comnew;
  PayrollMemo& memo = run.payroll_memo;
  // The unit of the last call first: calls come in runs of the same unit.
  for (int k = 0; k < PayrollMemo::kEntries; ++k) {
    const int j = (memo.last + k) % PayrollMemo::kEntries;
    const PayrollMemo::Entry& e = memo.entries[j];
    if (computed_from(e, data, year, brk)) {
      memo.last = j;
      for (int i = 0; i < PayrollMemo::kSlots; ++i) c[kWritten[i]] = e.slots[i];
      if (e.rmear) c[F::rmear] = 0.009;
      return;
    }
  }
  compute(run, data, lawyr);
  memo.last = memo.next;
  memo.next = (memo.next + 1) % PayrollMemo::kEntries;
  PayrollMemo::Entry& e = memo.entries[memo.last];
  e.used = true;
  for (std::size_t i = 0; i < std::size(kRead); ++i) e.key[i] = bits(data[kRead[i]]);
  e.key[std::size(kRead)] = year;
  e.key[std::size(kRead) + 1] = brk;
  for (int i = 0; i < PayrollMemo::kSlots; ++i) e.slots[i] = c[kWritten[i]];
  e.rmear = c[F::addmtx] > 0;
}

}  // namespace vorpel
