// Hawaii income tax (state code 12).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <source_location>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------------ tables
// clang-format off

template <std::size_t N>
using Rows = std::array<Row, N>;

// The tops of one table with the rates of a list.
template <std::size_t N>
constexpr Rows<N> tops_of(const Rows<N>& tops, const std::array<double, N>& rates) {
  Rows<N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = {tops[i].bound, rates[i]};
  return t;
}

// The rates of one table under a list of tops.
template <std::size_t N>
constexpr Rows<N> rates_of(const std::array<double, N>& tops, const Rows<N>& rates) {
  Rows<N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = {tops[i], rates[i].value};
  return t;
}

// A table without its open top, continued by further rows.
template <std::size_t N, std::size_t M>
constexpr Rows<N - 1 + M> continued(const Rows<N>& head, const Rows<M>& tail) {
  Rows<N - 1 + M> t{};
  for (std::size_t i = 0; i + 1 < N; ++i) t[i] = head[i];
  for (std::size_t i = 0; i < M; ++i) t[N - 1 + i] = tail[i];
  return t;
}

// Exemption per person.
inline constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1979, 750}, {1980, 1984, 1000}, {1985, 2012, 1040}, {2013, 2021, 1144},
});

// Renter credit per person.
inline constexpr YearTable<1977, 2021> rtab("rtab", {{1977, 1980, 20}, {1981, 2021, 50}});

// General credit per person.
inline constexpr YearTable<1977, 1995> gencrd("gencrd", {
    {1977, 1980, 0}, {1981, 1981, 100}, {1982, 1982, 25}, {1983, 1988, 1},
    {1989, 1989, 125}, {1990, 1990, 60}, {1991, 1995, 1},
});

// Food credit per person.
inline constexpr YearTable<1977, 1998> food("food", {
    {1977, 1986, 0}, {1987, 1989, 45}, {1990, 1994, 55}, {1995, 1998, 27},
});

// Floor of the medical deduction, a share of federal adjusted gross income.
inline constexpr YearTable<2017, 2021> emed("emed", {{2017, 2020, 0.10}, {2021, 2021, 0.075}});

// Start of the limitation of itemized deductions (half for separate filers).
constexpr double hiphas = 166800;

// Standard deduction by filing status: code 1, codes 2 and 5, codes 3 and 6,
// codes 4 and 7.
using ByStatus = std::array<double, 4>;
inline constexpr YearTable<1977, 2021, ByStatus> std_table("std", {
    {1977, 1981, {1000, 1000, 500, 1000}},
    {1982, 1986, {800, 1000, 500, 800}},
    {1987, 1988, {1000, 1700, 850, 1500}},
    {1989, 2006, {1500, 1900, 950, 1650}},
    {2007, 2012, {2000, 4000, 2000, 2920}},
    {2013, 2021, {2200, 4400, 2200, 3212}},
});

double std_ded(int law, int mst, std::source_location w = std::source_location::current()) {
  check_index("std", "filing status", mst, 1, 7, w);
  constexpr std::array<int, 8> column = {0, 0, 1, 2, 3, 1, 2, 3};
  return std_table(law, w)[column[mst]];
}

// Bracket tables (top, rate in percent): heads of household (htab) and
// everybody else (stab).
constexpr Brackets<12> htab77{{{500, 2.25}, {1000, 2.75}, {1500, 3.9}, {2000, 4.1}, {3000, 5.5},
    {5000, 6.6}, {10000, 7.9}, {20000, 9.15}, {30000, 10.05}, {40000, 10.5}, {60000, 10.75},
    {kOpenTop, 11}}};
constexpr Brackets<12> stab77{{{500, 2.25}, {1000, 3.25}, {1500, 4.5}, {2000, 5}, {3000, 6.5},
    {5000, 7.5}, {10000, 8.5}, {14000, 9.5}, {20000, 10}, {30000, 10.5}, {100000, 11},
    {kOpenTop, 11}}};
constexpr Brackets<8> htab87{{{1000, 2.25}, {2000, 3.25}, {3000, 5.25}, {5000, 6.25},
    {10000, 7.25}, {20000, 8.9}, {40000, 9.8}, {kOpenTop, 10}}};
constexpr Brackets<8> stab87{{{1000, 2.25}, {2000, 4.25}, {3000, 6.25}, {5000, 7.25},
    {10000, 8.25}, {14000, 9.25}, {20000, 9.75}, {kOpenTop, 10}}};
constexpr Brackets<8> htab88{{{1200, 2.25}, {2200, 3.25}, {3200, 5.25}, {5200, 6.25},
    {10400, 7.25}, {20400, 8.9}, {40400, 9.8}, {kOpenTop, 10}}};
constexpr Brackets<8> stab88{{{1200, 2.25}, {2200, 4.25}, {3200, 6.25}, {5200, 7.25},
    {10200, 8.25}, {14200, 9.25}, {20200, 9.75}, {kOpenTop, 10}}};
constexpr Brackets<8> htab89{{{1500, 2}, {2500, 3}, {3500, 4.5}, {5500, 5.9}, {11000, 7.25},
    {21000, 8.6}, {41000, 9.6}, {kOpenTop, 10}}};
constexpr Brackets<8> stab89{{{1500, 2}, {2500, 4}, {3500, 6}, {5500, 7.25}, {10500, 8},
    {15500, 8.75}, {20500, 9.5}, {kOpenTop, 10}}};
constexpr Brackets<9> htab99{{{3000, 1.6}, {6000, 3.9}, {12000, 6.8}, {18000, 7.2}, {24000, 7.5},
    {30000, 7.8}, {45000, 8.2}, {60000, 8.5}, {kOpenTop, 8.75}}};
constexpr Brackets<9> stab99{{{2000, 1.6}, {4000, 3.9}, {8000, 6.8}, {12000, 7.2}, {16000, 7.5},
    {20000, 7.8}, {30000, 8.2}, {40000, 8.5}, {kOpenTop, 8.75}}};
// 2001 and 2002: the tops of 1999 with new rates.
constexpr Brackets<9> htab01{tops_of(htab99.rows(), {1.5, 3.7, 6.4, 6.9, 7.3, 7.6, 7.9, 8.2, 8.5})};
constexpr Brackets<9> stab01{tops_of(stab99.rows(), {1.5, 3.7, 6.4, 6.9, 7.3, 7.6, 7.9, 8.2, 8.5})};
constexpr Brackets<9> htab02{
    tops_of(htab99.rows(), {1.4, 3.2, 5.5, 6.4, 6.8, 7.2, 7.6, 7.9, 8.25})};
constexpr Brackets<9> stab02{
    tops_of(stab99.rows(), {1.4, 3.2, 5.5, 6.4, 6.8, 7.2, 7.6, 7.9, 8.25})};
// 2007: the rates of 2002 under new tops.
constexpr Brackets<9> htab07{rates_of({3600, 7200, 14400, 21600, 28800, 36000, 54000, 72000,
    kOpenTop}, htab02.rows())};
constexpr Brackets<9> stab07{rates_of({2400, 4800, 9600, 14400, 19200, 24000, 36000, 48000,
    kOpenTop}, stab02.rows())};
// 2009: the table of 2007 continued by three brackets above it.
constexpr Brackets<12> htab09{continued(htab07.rows(), Rows<4>{{{225000, 8.25}, {262500, 9},
    {300000, 10}, {kOpenTop, 11}}})};
constexpr Brackets<12> stab09{continued(stab07.rows(), Rows<4>{{{150000, 8.25}, {175000, 9},
    {200000, 10}, {kOpenTop, 11}}})};

static_assert(tops_rise(htab77) && tops_rise(stab77) && tops_rise(htab87) && tops_rise(stab87));
static_assert(tops_rise(htab88) && tops_rise(stab88) && tops_rise(htab89) && tops_rise(stab89));
static_assert(tops_rise(htab99) && tops_rise(stab99) && tops_rise(htab01) && tops_rise(stab01));
static_assert(tops_rise(htab02) && tops_rise(stab02) && tops_rise(htab07) && tops_rise(stab07));
static_assert(tops_rise(htab09) && tops_rise(stab09));

struct Schedules {
  Table hoh;     // heads of household
  Table others;  // everybody else
};

// 2016-2017 are taxed on the tables of 2007, 2018-2021 on those of 2009.
inline constexpr YearTable<1977, 2021, Schedules> schedules("htab/stab", {
    {1977, 1986, {htab77, stab77}},
    {1987, 1987, {htab87, stab87}},
    {1988, 1988, {htab88, stab88}},
    {1989, 1998, {htab89, stab89}},
    {1999, 2000, {htab99, stab99}},
    {2001, 2001, {htab01, stab01}},
    {2002, 2006, {htab02, stab02}},
    {2007, 2008, {htab07, stab07}},
    {2009, 2015, {htab09, stab09}},
    {2016, 2017, {htab07, stab07}},
    {2018, 2021, {htab09, stab09}},
});

// Excise and food credits per person by income (threshold, credit), read by
// interpolation.
constexpr Rows<12> ex77 = {{{5000, 40}, {6000, 32}, {7000, 28}, {8000, 26}, {9000, 22},
    {10000, 20}, {11000, 17}, {12000, 14}, {13000, 11}, {14000, 8}, {20000, 6}, {kOpenTop, 0}}};
constexpr Rows<12> ex80 = tops_of(ex77, {48, 39, 34, 32, 27, 24, 20, 17, 14, 10, 8, 0});
constexpr Rows<8> ex88 = {{{6000, 55}, {8000, 45}, {10000, 35}, {12000, 25}, {15000, 20},
    {20000, 15}, {30000, 10}, {kOpenTop, 0}}};
constexpr Rows<8> food08 = {{{5000, 85}, {10000, 75}, {15000, 65}, {20000, 55}, {30000, 45},
    {40000, 35}, {50000, 25}, {kOpenTop, 0}}};
constexpr Rows<8> fd16 = {{{4999, 110}, {9999, 100}, {14999, 85}, {19999, 70}, {29999, 55},
    {39999, 45}, {49999, 35}, {kOpenTop, 0}}};
constexpr Rows<6> fds16 = {{{4999, 110}, {9999, 100}, {14999, 85}, {19999, 70}, {29999, 55},
    {kOpenTop, 0}}};
static_assert(thresholds_rise(ex77) && thresholds_rise(ex80) && thresholds_rise(ex88));
static_assert(thresholds_rise(food08) && thresholds_rise(fd16) && thresholds_rise(fds16));

// clang-format on

// ------------------------------------------------------------ the routine

// Working values shared by the stages.
struct Hawaii {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;
  int mst = 0;  // filing-status code
  int sep = 1;  // 2 for separate filers
  double deduc = 0;
  double statax = 0;
};

bool head_of_household(int mst) { return mst == 4 || mst == 7; }

// State adjusted gross income.
void income(Hawaii& h) {
  const TaxUnit& data = h.data;
  const FedResult& comnew = h.comnew;
  h.calc.agi = comnew[F::agi] - comnew[F::ssagi] - data[U::stref];
  if (in(h.law, 2020, 2021)) h.calc.agi = h.calc.agi + data[U::ui] - comnew[F::untax];
  h.calc.agi = h.calc.agi - data[U::othpens];
}

// Exemptions per person, phased out in steps above a threshold in 2009-2015.
void exemptions(Hawaii& h) {
  const TaxUnit& data = h.data;
  StateBlock& calc = h.calc;
  calc.exemp = xmp(h.law) * (data[U::txp] + data[U::depx] + data[U::nold]);
  const double exema = calc.exemp;
  if (in(h.law, 2009, 2015)) {
    double phex = 1.5 * 119963 / h.sep;
    if (h.mst == 1) phex = 119963;
    if (head_of_household(h.mst)) phex = 1.25 * 119963;
    const double excess = to_cent(calc.agi - phex);
    if (excess > 0) {
      // Each started step of 2500 (1250 for separate filers) takes 2%. The
      // count stays a double: a huge income must not overflow an integer, and
      // from the fiftieth step on nothing is left anyway.
      const double ln6 = std::trunc(excess / (2500 / h.sep) + 1);
      calc.exemp = std::max(0.0, exema - exema * S(0.02f) * ln6);
    }
  }
  const double blnd = data[U::blnd];
  const double nold = data[U::nold];
  if (blnd > 0) {
    calc.exemp = 7000 * blnd;
    if (blnd == 1 && nold == 2) calc.exemp = 9080;
    if (blnd == 1 && nold == 1) calc.exemp = 8040;
  }
  if (dependent_without_own_exemption(data, h.law)) calc.exemp = 0;
}

// Standard deduction, with the charitable gifts of non-itemizers 1983-1986.
void standard_deduction(Hawaii& h) {
  const TaxUnit& data = h.data;
  StateBlock& calc = h.calc;
  const double gifts = data[U::cash] + data[U::noncash];
  calc.stded = std_ded(h.law, h.mst);
  if (h.law == 1980) calc.stded = std::min(calc.stded, std::max(0.0, S(0.1f) * calc.agi));
  if (in(h.law, 1983, 1984)) calc.stded = calc.stded + 0.25 * gifts;
  if (h.law == 1985) calc.stded = calc.stded + 0.5 * gifts;
  if (h.law == 1986) calc.stded = calc.stded + gifts;
}

// Itemized deductions: the federal ones before the federal limitation (from
// 2018 with the taxes the federal cap left out: Hawaii does not cap the
// deduction of state and local taxes), less the state income tax at high
// incomes from 2011, with the medical floor of 2017-2021 and Hawaii's own
// limitations.
void itemized_deductions(Hawaii& h) {
  const TaxUnit& data = h.data;
  const FedResult& comnew = h.comnew;
  StateBlock& calc = h.calc;
  const int law = h.law;
  const int mst = h.mst;
  const int sep = h.sep;
  const double txp = data[U::txp];
  calc.xitded = comnew[F::deducp];
  if (law >= 2018) calc.xitded = calc.xitded + salt_above_cap(h.run, data, sep);

  if (in(law, 2011, 2021)) {
    double phfagi = 200000;
    if (mst == 1 || sep == 2) phfagi = 100000;
    if (head_of_household(mst)) phfagi = 150000;
    double sttax = data[U::sttax];
    if (law <= 2013) sttax = std::max(sttax, data[U::salestax]);
    if (comnew[F::agi] > phfagi) calc.xitded = std::max(0.0, calc.xitded - sttax);
  }

  if (in(law, 2017, 2021) && comnew[F::edical] > 0 && (law >= 2019 || data[U::nold] > 0)) {
    const double posagi = std::max(0.0, comnew[F::agi]);
    const double edical = data[U::medins] + data[U::meddrug] + data[U::medexp];
    calc.xitded =
        std::max(0.0, std::max(0.0, edical - emed(law) * posagi) + calc.xitded - comnew[F::edical]);
  }

  if (in(law, 1991, 2010) && calc.agi > 100000 / sep) {
    double reduce = std::min(S(0.8f) * calc.xitded, S(0.03f) * (calc.agi - 100000 / sep));
    if (in(law, 2006, 2007)) reduce = reduce * 2 / 3;
    if (in(law, 2008, 2009)) reduce = reduce / 3;
    if (law == 2010) reduce = 0;
    calc.xitded = calc.xitded - reduce;
  }

  if (in(law, 2011, 2021) && calc.agi > hiphas / sep) {
    const double reduce = std::min(S(0.8f) * calc.xitded, S(0.03f) * (calc.agi - hiphas / sep));
    calc.xitded = calc.xitded - reduce;
  }

  if (in(law, 2011, 2015)) {
    const double phas92 = head_of_household(mst) ? 150000 : 100000 * txp;
    if (to_cent(comnew[F::agi]) > phas92) {
      if (head_of_household(mst)) calc.xitded = std::min(37500.0, calc.xitded);
      if (mst == 1 || mst == 2 || mst == 3 || mst == 6) {
        calc.xitded = std::min(25000 * txp, calc.xitded);
      }
    }
  }

  // 1982-1986 both deductions count only above the standard deduction.
  if (in(law, 1982, 1986)) {
    calc.xitded = std::max(0.0, comnew[F::deducp] - std_ded(law, mst));
    calc.stded = std::max(0.0, calc.stded - std_ded(law, mst));
  }

  if (law == 1999 && static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;
}

// The larger deduction; non-itemizers deduct charitable gifts from income in
// 2020 and 2021.
void taxable_income(Hawaii& h) {
  StateBlock& calc = h.calc;
  h.deduc = std::max(calc.stded, calc.xitded);
  if (in(h.law, 2020, 2021) && calc.stded > calc.xitded) {
    const double casmax = h.law == 2020 ? 300 : 600;
    calc.agi = calc.agi - std::min(casmax / h.sep, h.data[U::cash]);
  }
  calc.taxinc = std::max(0.0, calc.agi - calc.exemp - h.deduc);
}

// Tax of taxable income on the table of the year: heads of household on their
// own table, couples filing jointly twice the tax of half their income, every
// other unit on the table of the others. calc.rt is the rate reached.
double schedule_tax(Hawaii& h, double taxinc) {
  const Schedules& s = schedules(h.law);
  if (head_of_household(h.mst)) return look(h.run, s.hoh, taxinc, 1, 0, h.calc.rt, h.data);
  double taxy = taxinc;
  if (h.mst == 2) taxy = taxinc / 2;
  double tax = look(h.run, s.others, taxy, 1, 0, h.calc.rt, h.data);
  if (h.mst == 2) tax = 2 * tax;
  return tax;
}

// The tax, and the alternative that taxes the net capital gain at 7.25%:
// the long-term part of the gains in income (the gain in income less a
// short-term gain, which is ordinary income). The ordinary part is never
// taken below brack.
void tax(Hawaii& h) {
  const StateBlock& calc = h.calc;
  h.statax = schedule_tax(h, calc.taxinc);
  const double netcg = std::max(0.0, h.comnew[F::capgn] - std::max(0.0, h.data[U::stcg]));
  if (netcg > 0) {
    const double brack = head_of_household(h.mst) ? 36000 : 24000 * h.data[U::txp];
    const double taxyng = std::max(brack, std::max(0.0, calc.taxinc - netcg));
    const double taxycg = std::max(0.0, calc.taxinc - taxyng);
    const double statng = schedule_tax(h, taxyng);
    const double statcg = S(0.0725f) * taxycg;
    h.statax = std::min(h.statax, statng + statcg);
  }
}

// Child care credit: a share of the expenses for at most two children under
// 13 that falls with income; none for a married person filing separately
// (HRS 235-55.6(e)(2): a couple files jointly).
void child_care_credit(Hawaii& h) {
  const TaxUnit& data = h.data;
  StateBlock& calc = h.calc;
  const double limit = h.law <= 2015 ? 2400 : 2500;
  double child = std::min(data[U::childcare], limit * std::min(data[U::dep13], 2.0));
  if (h.sep == 2) child = 0;
  if (h.mst == 2) child = std::min({child, data[U::pwages], data[U::swages]});
  double chr;
  if (h.law <= 1989) {
    chr = S(0.01f) * std::max(10.0, 15 - std::max(0.0, (calc.agi - 21000) / 2000));
  } else if (h.law <= 2015) {
    chr = S(0.01f) * std::max(15.0, 25 - std::max(0.0, (calc.agi - 22000) / 2000));
  } else {
    chr = S(0.01f) * std::max(15.0, 25 - std::max(0.0, (calc.agi - 25000) / 5000));
  }
  calc.chcr = chr * child;
}

// General credit: per person up to 1995 with the foreign tax, political
// contributions and energy credits; one dollar per person 2001-2006 and
// 2008-2009; the 2007 credit by federal income.
double general_credit(const Hawaii& h) {
  const TaxUnit& data = h.data;
  const int law = h.law;
  const double persons = data[U::txp] + data[U::depx];
  double gencr = 0;
  if (law <= 1995) {
    gencr = gencrd(law) * persons;
    if (law >= 1979) gencr = gencr + data[U::forgn];
    if (law <= 1979) gencr = gencr + 0.5 * data[U::polcred];
    if (in(law, 1981, 1986)) gencr = gencr + S(0.6f) * data[U::energy];
  }
  if (in(law, 2001, 2006) || in(law, 2008, 2009)) gencr = persons;
  if (law == 2007) {
    const double agi = credit_income(h.comnew[F::agi]);
    if (head_of_household(h.mst)) {
      if (agi < 60000) gencr = 140 - 70 * agi / 60000;
    } else if (h.mst == 2 || h.mst == 5) {
      if (agi < 60000) gencr = 160 - 90 * agi / 60000;
    } else if (agi < 30000) {
      gencr = 65 - 25 * agi / 30000;
    }
  }
  return gencr;
}

// Renter credit per exemption (H.R.S. 235-55.7): the taxpayers, the
// dependents and one more for each taxpayer 65 or over, for rent of at least
// 1000 below an income limit. None for a person who can be claimed as a
// dependent by another taxpayer, at any age (235-55.7(b)).
double renter_credit(const Hawaii& h) {
  const TaxUnit& data = h.data;
  if (data[U::depfiler] > 0) return 0;
  const double xnum = data[U::txp] + data[U::depx] + data[U::nold];
  const double limit = h.law <= 1988 ? 20000 : 30000;
  double rcred = 0;
  if (data[U::rentpaid] >= 1000 && h.calc.agi < limit) rcred = rtab(h.law) * xnum;
  return rcred;
}

// Excise tax credit (1977-1994) and food credit (2008-2021) by income.
double excise_credit(Hawaii& h) {
  const TaxUnit& data = h.data;
  const int law = h.law;
  const double agi = h.calc.agi;
  const double per_taxpayer = std::max(1.0, data[U::nold]) * data[U::txp];
  const double persons = data[U::txp] + data[U::depx];
  const double fedagi = std::max(0.0, h.comnew[F::agi]);
  if (in(law, 1977, 1979)) return tablki(h.run, ex77, agi, data) * per_taxpayer;
  if (in(law, 1980, 1987)) return tablki(h.run, ex80, agi, data) * per_taxpayer;
  if (in(law, 1988, 1994)) return tablki(h.run, ex88, agi, data) * per_taxpayer;
  if (in(law, 2008, 2015)) return tablki(h.run, food08, fedagi, data) * persons;
  if (in(law, 2016, 2021)) {
    if (h.mst == 1) return tablki(h.run, fds16, fedagi, data) * persons;
    return tablki(h.run, fd16, fedagi, data) * persons;
  }
  return 0;
}

// Low-income credit per person, 1999-2007.
double low_income_credit(const Hawaii& h) {
  if (!in(h.law, 1999, 2007)) return 0;
  const double agi = to_cent(h.calc.agi);
  double each = 0;
  if (agi < 10000) {
    each = 35;
  } else if (agi < 15000) {
    each = 25;
  } else if (agi <= 20000) {
    each = 10;
  }
  return each * (h.data[U::txp] + h.data[U::depx]);
}

// From 2018 a fifth of the federal earned income credit, nonrefundable: up to
// the tax before the refundable credits.
void earned_income_credit(Hawaii& h) {
  StateBlock& calc = h.calc;
  calc.earncr = 0;
  if (in(h.law, 2018, 2021)) {
    calc.earncr = std::min(0.2 * h.comnew[F::earncr], std::max(0.0, h.statax));
  }
  h.statax = h.statax - calc.earncr;
}

// The refundable credits, subtracted without a floor.
void credits(Hawaii& h) {
  const TaxUnit& data = h.data;
  StateBlock& calc = h.calc;
  child_care_credit(h);
  const double gencr = general_credit(h);
  const double rcred = renter_credit(h);
  double exc = excise_credit(h);
  double foodcr = 0;
  if (h.law <= 1998) foodcr = food(h.law) * (data[U::txp] + data[U::depx]);
  const double lowcr = low_income_credit(h);
  // Credits per exemption: none for a dependent filer without one.
  if (dependent_without_own_exemption(data, h.law)) {
    exc = 0;
    foodcr = 0;
  }
  calc.credit = gencr + rcred + exc + foodcr + calc.chcr + lowcr;
  h.statax = h.statax - calc.credit;
  calc.credit = calc.credit + calc.earncr;
}

}  // namespace

double hitax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Hawaii h{run, data, comnew, law, calc};
  h.mst = static_cast<int>(data[U::mstat]);
  h.sep = h.mst == 3 || h.mst == 6 ? 2 : 1;
  income(h);
  exemptions(h);
  standard_deduction(h);
  itemized_deductions(h);
  taxable_income(h);
  tax(h);
  earned_income_credit(h);
  credits(h);
  return h.statax;
}

}  // namespace vorpel
