// Oregon income tax (state code 38): federal adjusted gross income less the
// federal income tax paid (capped, from 2007 the cap phased out at high
// incomes), the larger of the standard and Oregon's itemized deductions,
// taxed on Oregon's schedules (with income splitting in some eras);
// exemption, child care, retirement and other credits, the refundable working
// family and earned income credits, a factor on the tax of some years and the
// 2019 kicker.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <source_location>

#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

// ------------------------------------------------ tables by filing status

// An amount for each filing-status code 1 to 7.
struct ByStatus {
  const char* name;
  std::array<double, 7> v;
  double operator()(int mst, std::source_location where = std::source_location::current()) const {
    check_index(name, "mst", mst, 1, 7, where);
    return v[static_cast<std::size_t>(mst - 1)];
  }
};

// 1981-1984: the income above which half the unemployment compensation is
// taxed.
constexpr ByStatus kUnex{"ortax unex", {20000, 25000, 20000, 20000, 20000, 0, 20000}};
// Standard deductions 1987-2001, (indexed) 2002-2020 and 2021 (the
// published amounts of Form OR-40), and the addition per aged or blind
// taxpayer.
constexpr ByStatus kStand{"ortax stand", {1800, 3000, 1500, 2640, 3000, 1500, 2640}};
constexpr ByStatus kStand02{"ortax stand02", {1640, 3280, 1640, 2640, 3280, 1640, 2640}};
constexpr ByStatus kStand21{"ortax stand21", {2350, 4700, 2350, 3780, 4700, 2350, 3780}};
constexpr ByStatus kOld{"ortax old", {1200, 1000, 1000, 1200, 1000, 1000, 1200}};

// ------------------------------------------------------------ year tables

// Cap of the federal tax subtraction.
constexpr YearTable<1977, 2021> kFed("ortax fed", {
    {1977, 1978, 5000}, {1979, 1986, 7000}, {1987, 2001, 3000}, {2002, 2002, 3250},
    {2003, 2003, 3500}, {2004, 2004, 4000}, {2005, 2005, 4500}, {2006, 2006, 5000},
    {2007, 2007, 5500}, {2008, 2008, 5600}, {2009, 2010, 5850}, {2011, 2011, 5950},
    {2012, 2012, 6100}, {2013, 2013, 6250}, {2014, 2014, 6350}, {2015, 2015, 6450},
    {2016, 2016, 6500}, {2017, 2017, 6550}, {2018, 2018, 6650}, {2019, 2019, 6800},
    {2020, 2020, 6950}, {2021, 2021, 7050},
});

// Index factors: standard deduction, limitation of itemized deductions (and
// the exemption credit phase-out), limitation 2013-2017.
constexpr YearTable<2002, 2020> kAifst("ortax aifst", {
    {2002, 2002, 1},      {2003, 2003, 1.02},   {2004, 2004, 1.05},      {2005, 2005, 1.08},
    {2006, 2006, 1.122},  {2007, 2007, 1.1128}, {2008, 2008, 1.137},     {2009, 2009, 1.186},
    {2010, 2010, 1.189},  {2011, 2011, 1.2073}, {2012, 2012, 1.235},     {2013, 2013, 1.2683},
    {2014, 2014, 1.29},   {2015, 2015, 1.3079}, {2016, 2016, 1.3140243}, {2017, 2017, 1.326},
    {2018, 2018, 1.35},   {2019, 2019, 1.3841}, {2020, 2020, 1.4116},
});
constexpr const auto& kAif92 = itmlim::aif92;
constexpr const auto& kAif13 = itmlim::aif13;

// Personal exemption 1977-1982.
constexpr YearTable<1977, 1982> kXmp("ortax xmp", {{1977, 1978, 750}, {1979, 1982, 1000}});

// ------------------------------------------------------------- schedules

constexpr Brackets kTabs77{{{500, 4},  {1000, 5}, {2000, 6},  {3000, 7},
                            {4000, 8}, {5000, 9}, {kOpenTop, 10}}};
constexpr Brackets kTabm77{{{1000, 4}, {2000, 5},  {4000, 6},     {6000, 7},
                            {8000, 8}, {10000, 9}, {kOpenTop, 10}}};
constexpr Brackets kTabs82{{{500, 4.2},  {1000, 5.3}, {2000, 6.5},     {3000, 7.6},
                            {4000, 8.7}, {5000, 9.8}, {kOpenTop, 10.8}}};
constexpr Brackets kTabm82{{{1000, 4.2}, {2000, 5.3},  {4000, 6.5},     {6000, 7.6},
                            {8000, 8.7}, {10000, 9.8}, {kOpenTop, 10.8}}};
constexpr Brackets kTabs87{{{2000, 5}, {5000, 7}, {kOpenTop, 9}}};
constexpr Brackets kTabm87{{{4200, 5}, {10300, 7}, {kOpenTop, 9}}};

// Tables whose first tops change by year (0 here: set at each use).
constexpr Row kTab05[] = {{0, 5}, {0, 7}, {kOpenTop, 9}};
constexpr Row kTab09[] = {{0, 5}, {0, 7}, {125000, 9}, {250000, 10.8}, {kOpenTop, 11}};
constexpr Row kTbase[] = {{0, 5}, {0, 7}, {125000, 9}, {kOpenTop, 9.9}};

constexpr Brackets kTab20{{{3600, 4.75}, {9050, 6.75}, {125000, 8.75}, {kOpenTop, 9.9}}};
constexpr Brackets kTab21{{{3650, 4.75}, {9200, 6.75}, {125000, 8.75}, {kOpenTop, 9.9}}};

// Minimum tax on preferences 1977-1986.
constexpr Brackets kTabmin{{{5000, 1}, {7000, 1.5}, {9000, 2}, {12000, 2.5}, {kOpenTop, 3}}};

static_assert(tops_rise(kTabs77) && tops_rise(kTabm77) && tops_rise(kTabs82) && tops_rise(kTabm82));
static_assert(tops_rise(kTabs87) && tops_rise(kTabm87) && tops_rise(kTab20) && tops_rise(kTab21));
static_assert(tops_rise(kTabmin));

// The first two tops of a year: 1994-2003 (the 1987 schedules otherwise),
// 2004-2008, 2009-2011 (with the 10.8 and 11 percent rates that Measure 66
// gave these three years), 2012-2019 (single from 2013).
struct Tops {
  double top1, top2;
};
struct Tops94 {
  Tops married, single;
};
constexpr YearTable<1994, 2003, Tops94> kTops94("ortax tab94", {
    {1994, 1994, {{3900, 10600}, {1800, 5500}}}, {1995, 1995, {{4300, 10800}, {2150, 5450}}},
    {1996, 1996, {{4400, 11100}, {2250, 5550}}}, {1997, 1997, {{4500, 11400}, {2350, 5850}}},
    {1998, 1998, {{4600, 11600}, {2400, 5900}}}, {1999, 1999, {{4700, 11700}, {2400, 5950}}},
    {2000, 2000, {{4800, 11900}, {2400, 6050}}}, {2001, 2003, {{5000, 12600}, {2500, 6400}}},
});
constexpr YearTable<2004, 2008, Tops> kT05("ortax t05", {
    {2004, 2005, {2600, 6500}}, {2006, 2006, {2750, 6850}}, {2007, 2007, {2850, 7150}},
    {2008, 2008, {2950, 7350}},
});
constexpr YearTable<2009, 2011, Tops> kT09("ortax t09", {
    {2009, 2009, {3050, 7650}}, {2010, 2010, {3100, 7750}}, {2011, 2011, {3150, 7950}},
});
constexpr YearTable<2012, 2019, Tops> kT12("ortax t12", {
    {2012, 2012, {3250, 8150}}, {2013, 2013, {3300, 8250}},
    {2014, 2015, {3350, 8400}}, {2016, 2016, {3350, 8450}}, {2017, 2017, {3400, 8500}},
    {2018, 2018, {3450, 8700}}, {2019, 2019, {3550, 8900}},
});
// 2013-2019, every status but single: the first three tops.
struct Tops3 {
  double top1, top2, top3;
};
constexpr YearTable<2013, 2019, Tops3> kTm13("ortax tm13", {
    {2013, 2013, {6500, 16300, 250000}}, {2014, 2015, {6700, 16800, 250000}},
    {2016, 2016, {6700, 16900, 250000}}, {2017, 2017, {6800, 17000, 250000}},
    {2018, 2018, {6900, 17400, 250000}}, {2019, 2019, {7100, 17800, 250000}},
});

// A copy of a schedule with its first tops replaced.
template <std::size_t N>
constexpr std::array<Row, N> with_tops(std::array<Row, N> t, std::initializer_list<double> tops) {
  std::size_t i = 0;
  for (double top : tops) t[i++].bound = top;
  return t;
}
template <std::size_t N>
constexpr std::array<Row, N> with_tops(const Row (&base)[N], std::initializer_list<double> tops) {
  return with_tops(std::to_array(base), tops);
}

// The schedules with the tops of each year in place keep them in order.
constexpr bool year_tops_rise() {
  for (int y = 1994; y <= 2003; ++y) {
    const Tops94& t = kTops94(y);
    if (!tops_rise(with_tops(kTabs87.rows(), {t.single.top1, t.single.top2})) ||
        !tops_rise(with_tops(kTabm87.rows(), {t.married.top1, t.married.top2}))) {
      return false;
    }
  }
  for (int y = 2004; y <= 2008; ++y) {
    if (!tops_rise(with_tops(kTab05, {kT05(y).top1, kT05(y).top2}))) return false;
  }
  for (int y = 2009; y <= 2011; ++y) {
    if (!tops_rise(with_tops(kTab09, {kT09(y).top1, kT09(y).top2}))) return false;
  }
  for (int y = 2012; y <= 2019; ++y) {
    if (!tops_rise(with_tops(kTbase, {kT12(y).top1, kT12(y).top2}))) return false;
  }
  for (int y = 2013; y <= 2019; ++y) {
    const Tops3& t = kTm13(y);
    if (!tops_rise(with_tops(kTbase, {t.top1, t.top2, t.top3}))) return false;
  }
  return true;
}
static_assert(year_tops_rise());

// ---------------------------------------------------------- credit tables

// Child care credit rate by federal taxable income, 1989-2015 (ORS 316.078:
// each class below its threshold).
constexpr Row kCare[] = {{5000, 0.30},  {10000, 0.15}, {15000, 0.08},  {25000, 0.06},
                         {35000, 0.05}, {45000, 0.04}, {kOpenTop, 0}};
static_assert(thresholds_rise(kCare));

// Child care expenses counted per child under 13 (at most two).
constexpr YearTable<1989, 2016> kChild("ortax child", {{1989, 2002, 2400}, {2003, 2016, 3000}});

// Exemption credit per exemption, and its floor in the 2007-2012 phase-out.
constexpr YearTable<1983, 2021> kXcred("ortax xcred", {
    {1983, 1986, 85},  {1987, 1987, 86},  {1988, 1988, 89},  {1989, 1989, 94},
    {1990, 1990, 98},  {1991, 1991, 104}, {1992, 1992, 109}, {1993, 1993, 113},
    {1994, 1994, 116}, {1995, 1995, 120}, {1996, 1996, 124}, {1997, 1997, 128},
    {1998, 1998, 132}, {1999, 1999, 134}, {2000, 2000, 139}, {2001, 2001, 142},
    {2002, 2002, 145}, {2003, 2003, 147}, {2004, 2004, 151}, {2005, 2005, 154},
    {2006, 2006, 159}, {2007, 2007, 165}, {2008, 2008, 169}, {2009, 2009, 176},
    {2010, 2010, 177}, {2011, 2011, 179}, {2012, 2012, 183}, {2013, 2013, 188},
    {2014, 2014, 191}, {2015, 2015, 194}, {2016, 2016, 195}, {2017, 2017, 197},
    {2018, 2018, 201}, {2019, 2019, 206}, {2020, 2020, 210}, {2021, 2021, 213},
});
constexpr YearTable<2007, 2012> kXcrmin("ortax xcrmin", {
    {2007, 2007, 55}, {2008, 2008, 56}, {2009, 2010, 58}, {2011, 2011, 59}, {2012, 2012, 60},
});

// Age from which the retirement income credit is allowed.
constexpr YearTable<1991, 2021> kRetage("ortax retage", {
    {1991, 1992, 58}, {1993, 1994, 59}, {1995, 1996, 60}, {1997, 1998, 61}, {1999, 2021, 62},
});

// Share of the federal earned income credit.
constexpr YearTable<1997, 2021> kEicr("ortax eicr", {
    {1997, 2007, 0.05}, {2008, 2013, 0.06}, {2014, 2019, 0.08}, {2020, 2021, 0.09},
});

// Working family child care credit: minimum earned income, investment
// income limit, index of the income thresholds.
constexpr YearTable<1997, 2015> kWfei("ortax wfei", {
    {1997, 1998, 6000}, {1999, 1999, 6150}, {2000, 2000, 6300}, {2001, 2001, 6550},
    {2002, 2002, 6500}, {2003, 2003, 6600}, {2004, 2004, 6750}, {2005, 2005, 6900},
    {2006, 2006, 7100}, {2007, 2008, 7550}, {2009, 2009, 7850}, {2010, 2010, 7900},
    {2011, 2011, 8000}, {2012, 2012, 8200}, {2013, 2013, 8400}, {2014, 2014, 8550},
    {2015, 2015, 8700},
});
constexpr YearTable<1997, 2015> kWfdiv("ortax wfdiv", {
    {1997, 1997, 2200}, {1998, 1998, 2300}, {1999, 1999, 2350}, {2000, 2000, 2400},
    {2001, 2001, 2450}, {2002, 2002, 2550}, {2003, 2003, 2600}, {2004, 2004, 2650},
    {2005, 2005, 2700}, {2006, 2006, 2800}, {2007, 2008, 2950}, {2009, 2010, 3100},
    {2011, 2011, 3150}, {2012, 2012, 3200}, {2013, 2013, 3300}, {2014, 2014, 3350},
    {2015, 2015, 3400},
});
constexpr YearTable<1997, 2015> kAifam("ortax aifam", {
    {1997, 1997, 1},      {1998, 1998, 1.025}, {1999, 1999, 1.044},  {2000, 2000, 1.06},
    {2001, 2001, 1.45},   {2002, 2002, 1.5},   {2003, 2003, 1.52},   {2004, 2004, 1.57},
    {2005, 2005, 1.62},   {2006, 2006, 1.654}, {2007, 2007, 1.7215}, {2008, 2008, 1.755},
    {2009, 2010, 1.827},  {2011, 2011, 1.84},  {2012, 2012, 1.886},  {2013, 2013, 1.916},
    {2014, 2014, 1.97},   {2015, 2015, 2.003},
});

// Income thresholds of the family credit by household size (row) and step.
constexpr double kFam97[8][6] = {
    {11850, 12600, 13400, 14200, 15000, 15800},
    {15900, 17000, 18050, 19100, 20150, 21200},
    {20000, 21350, 22650, 24000, 25340, 26650},
    {24100, 25700, 27300, 28900, 30500, 32100},
    {28150, 30000, 31900, 33800, 35650, 37550},
    {32250, 34400, 36550, 38700, 40850, 43000},
    {36300, 38750, 41150, 43600, 46000, 48400},
    {40400, 43100, 45800, 48450, 51150, 53850},
};
// The rate at each step.
constexpr double kFamRate[7] = {0.40, 0.36, 0.32, 0.24, 0.16, 0.08, 0};

// The thresholds of every household size rise, and the year factor that
// scales them is positive.
constexpr bool family_thresholds_rise() {
  for (const auto& row : kFam97) {
    for (std::size_t i = 1; i < std::size(row); ++i) {
      if (!(row[i - 1] < row[i])) return false;
    }
  }
  for (int y = 1997; y <= 2015; ++y) {
    if (!(kAifam(y) > 0)) return false;
  }
  return true;
}
static_assert(family_thresholds_rise());

// Working family household and dependent care credit: the poverty amount
// (first person, each further person), the income limit (household of two,
// each further person), and the rate by income as a multiple of poverty.
struct PerPerson {
  double first, further;
};
constexpr YearTable<2016, 2021, PerPerson> kPovert("ortax povert", {
    {2016, 2016, {11800, 4160}}, {2017, 2017, {12060, 4180}}, {2018, 2018, {12140, 4320}},
    {2019, 2019, {12490, 4420}}, {2020, 2020, {12760, 4480}}, {2021, 2021, {12880, 4540}},
});
constexpr YearTable<2016, 2021, PerPerson> kAgimax("ortax agimax", {
    {2016, 2016, {48060, 12420}}, {2017, 2017, {48720, 12540}}, {2018, 2018, {49380, 12960}},
    {2019, 2019, {50730, 13260}}, {2020, 2020, {51720, 13440}}, {2021, 2021, {52260, 13620}},
});
constexpr Row kPerc16[] = {
    {0, 0.05},   {0.1, 0.05}, {0.2, 0.1},  {0.3, 0.2},  {0.4, 0.3},  {0.5, 0.35},
    {0.6, 0.4},  {0.7, 0.45}, {0.8, 0.5},  {0.9, 0.55}, {1.1, 0.5},  {1.2, 0.45},
    {1.3, 0.39}, {1.4, 0.33}, {1.5, 0.28}, {1.6, 0.25}, {2, 0.22},   {2.1, 0.2},
    {2.2, 0.15}, {2.3, 0.1},  {2.4, 0.05}, {2.6, 0.04}, {3, 0},
};
static_assert(thresholds_rise(kPerc16));

// Factor on a positive tax after credits: the surplus credits of 1985, 1987
// and 1989 (none was given for 1990 and 1991).
constexpr YearTable<1977, 2021> kSurtax("ortax surtax", {
    {1977, 1984, 1},     {1985, 1985, 0.923}, {1986, 1986, 1},    {1987, 1987, 0.834},
    {1988, 1988, 1},     {1989, 1989, 0.902}, {1990, 2021, 1},
});

// ---------------------------------------------------------- working values

struct Oregon {
  int mst = 0;
  double sep = 1;    // 2 for married filing separately
  bool sing = false; // taxed on the single schedule (codes 1, 3, 6)
  double num = 1;    // income-splitting divisor: 1 single, 2 otherwise
  double nlim = 1;   // scale of the cap's phase-out bounds: 2 joint or head
  int ided = 0;      // -2 on the standard-deduction pass
  double phas92 = 0; // income above which itemized deductions are limited
  double xtot = 0;   // Oregon's own itemized deductions (from 1991)
  double fedtax = 0; // federal tax subtracted
  double tx = 0;     // state income tax inside the itemized deductions
  double deduc = 0;  // deduction taken
  double taxbc = 0;  // tax before credits
};

// The credits, rewritten at every call.
struct Calc2 {
  double polit = 0;  // political contribution credit
  double ecred = 0;  // two-earner (to 1986) or elderly (1987-2015) credit
  double altcr = 0;  // energy credit
  double rcred = 0;  // retirement income credit
  double wfhdc = 0;  // working family household and dependent care credit
  double famcr = 0;  // working family child care credit
  double akick = 0;  // kicker credit
};

// --------------------------------------------------------------- income

void adjusted_gross_income(const Oregon& w, const TaxUnit& data, const FedResult& comnew,
                           int law, StateBlock& calc) {
  calc.agi = comnew[F::agi];
  if (in(law, 1982, 1986)) {
    // Two-earner deduction added back; interest and dividends excluded up to
    // 100 per taxpayer.
    calc.agi = calc.agi + comnew[F::twoded] -
               std::max(std::min(data[U::intrec] + comnew[F::divall], 100 * data[U::txp]), 0.0);
  }
  if (in(law, 1981, 1984)) {
    // Unemployment compensation taxed up to half the income above a base.
    const double unx = kUnex(w.mst);
    const double untax = std::min(0.5 * std::max(0.0, calc.agi - unx), data[U::ui]);
    calc.agi = calc.agi - comnew[F::untax] + untax;
  }
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  calc.agi = std::max(0.0, calc.agi);
}

// The federal income tax subtracted, up to a cap; from 2007 the cap phases
// out above an Oregon income of 125000 (250000 joint or head of household).
double federal_tax(Run& run, const Oregon& w, const TaxUnit& data, const FedResult& comnew,
                   int law, const StateBlock& calc) {
  // The federal income tax holds the alternative minimum tax from 1987.
  const double fedbc = comnew[F::taxbc] + (law >= 1987 ? comnew[F::almtax] : 0);
  double fedtax = std::max(fedbc - data[U::othfica] - comnew[F::credit], 0.0);
  if (law == 1997 && w.ided == -2) fedtax = std::max(fedbc, 0.0);
  if (law >= 1980) fedtax = fedtax + data[U::forgn];
  if (law >= 1981) fedtax = fedtax + data[U::irapen];
  fedtax = std::max(fedtax - comnew[F::wpaycr], 0.0);
  // Less the recovery rebates (in 2008 the economic stimulus payment).
  fedtax = std::max(fedtax - comnew[F::cares], 0.0);
  if (law == 2021) fedtax = std::max(fedtax - comnew[F::chcr1], 0.0);

  const double cap = kFed(law) / w.sep;
  const double agi = calc.agi;
  const double n = w.nlim;
  double fedlim = cap;
  if (law >= 2007) {
    if (agi >= 145000 * n) {
      fedlim = 0;
    } else if (agi >= 140000 * n) {
      fedlim = cap / S(5.15f);
    } else if (agi >= 135000 * n) {
      fedlim = cap / S(2.53f);
    } else if (agi >= 130000 * n) {
      fedlim = cap / S(1.675f);
    } else if (agi >= 125000 * n) {
      fedlim = cap / S(1.25f);
    }
  }
  return twn(run, fedtax, 0, fedlim);
}

double standard_deduction(Run& run, const Oregon& w, const TaxUnit& data,
                          const FedResult& comnew, int law, const StateBlock& calc) {
  if (law <= 1986) return twn(run, S(0.13f) * calc.agi, 1050 / w.sep, 1500 / w.sep);
  const double aged = data[U::blnd] + data[U::nold];
  // A person another taxpayer can claim as a dependent has the basic amount
  // that section 63(c)(5) of the year allows, at most Oregon's own; the
  // addition for each aged or blind person comes on top of it (ORS
  // 316.695(1)(c), OAR 150-316-0555(3)).
  const double addition = kOld(w.mst) * aged;
  const double regular = law <= 2001   ? kStand(w.mst)
                         : law <= 2020 ? kAifst(law) * kStand02(w.mst)
                                       : kStand21(w.mst);
  return dependent_limited_basic(data, comnew, law, regular) + addition;
}

// Oregon's own list of itemized deductions (from 1991), and the state
// income tax they hold, limited at high incomes (1991-2017) in proportion to
// the federal limitation of the year.
void itemized_list(const Run& run, Oregon& w, const TaxUnit& data, const FedResult& comnew,
                   int law) {
  if (law <= 2013) {
    w.tx = data[U::sttax];
  } else if (law <= 2017) {
    w.tx = std::max(data[U::sttax], data[U::salestax]);
  } else {
    w.tx = 0;
  }
  if (law < 1991) return;
  const double ag = std::max(comnew[F::agi], 0.0);
  const double xlin4 = std::max(data[U::medexp] - S(0.075f) * ag, 0.0);
  const double xlin8 = law <= 2017
                           ? data[U::proptax] + w.tx + data[U::otheritem]
                           : std::min(salt_cap(run, w.sep), data[U::otheritem] + data[U::proptax]);
  const double xlin11 = data[U::invint];
  const double xlin12 = data[U::invint] + data[U::mortgage] + data[U::othint];
  const double xlin16 = data[U::noncash] + data[U::cash] + data[U::noncash2];
  const double xlin17 = std::max(data[U::casu] - S(0.1f) * ag, 0.0);
  const double xlin18 = data[U::amov];
  const double xlin24 =
      law <= 2017 ? std::max(0.0, data[U::miscded] + data[U::bus] - S(0.02f) * ag) : 0;
  const double xlin25 = data[U::othmisc];
  w.xtot = xlin4 + xlin8 + xlin12 + xlin16 + xlin17 + xlin18 + xlin24 + xlin25;
  if (law <= 2017) {
    const double xdiff = w.xtot - xlin4 - xlin11 - xlin17;
    const double xdiff2 = comnew[F::agi] - w.phas92;
    if (xdiff > 0 && xdiff2 > 0) {
      // The limitation in the share the federal deductions bore it.
      const double xconst =
          std::min(S(0.8f) * xdiff, S(0.03f) * xdiff2) * itmlim::fedshare(law);
      w.tx = w.tx * (xdiff - xconst) / xdiff;
    }
  }
}

double itemized_deductions(const Oregon& w, const TaxUnit& data, const FedResult& comnew,
                           int law) {
  double x;
  if (law <= 2017) {
    x = std::max(comnew[F::deducp] - comnew[F::dedphs] - w.tx, 0.0);
  } else {
    x = w.xtot;
    if (law == 2020 && comnew[F::cded] < 1) x = x - std::min(300.0, data[U::cash]);
  }
  if (in(law, 1992, 2017) && data[U::nold] > 0) {
    // An aged taxpayer: all medical expenses above 7.5 percent, and the
    // state income tax stays deductible.
    x = std::max(std::min(data[U::medins] + data[U::meddrug] + data[U::medexp],
                          0.075 * comnew[F::agi]) +
                     comnew[F::deducp] - comnew[F::dedphs] - comnew[F::edical],
                 0.0);
  }
  if (w.ided == -2) x = 0;
  return x;
}

// ------------------------------------------------------------------- tax

double schedule_tax(Run& run, const Oregon& w, const TaxUnit& data, int law, StateBlock& calc) {
  const double y = calc.taxinc;
  const bool single = w.sing;
  if (law <= 1981) {
    return look(run, single ? Table(kTabs77) : Table(kTabm77), y, 1, 0, calc.rt, data);
  }
  if (law <= 1986) {
    return look(run, single ? Table(kTabs82) : Table(kTabm82), y, 1, 0, calc.rt, data);
  }
  if (law <= 1993) {
    return look(run, single ? Table(kTabs87) : Table(kTabm87), y, 1, 0, calc.rt, data);
  }
  if (law <= 2003) {
    const Tops94& t = kTops94(law);
    const auto tabs = with_tops(kTabs87.rows(), {t.single.top1, t.single.top2});
    const auto tabm = with_tops(kTabm87.rows(), {t.married.top1, t.married.top2});
    return look(run, single ? Table(tabs) : Table(tabm), y, 1, 0, calc.rt, data);
  }
  // Income splitting: num times the tax of the income divided by num.
  const double num = w.num;
  if (law <= 2008) {
    const Tops& t = kT05(law);
    const auto tab05 = with_tops(kTab05, {t.top1, t.top2});
    return num * look(run, tab05, y / num, 1, 0, calc.rt, data);
  }
  if (law <= 2011) {
    const Tops& t = kT09(law);
    const auto tab09 = with_tops(kTab09, {t.top1, t.top2});
    return num * look(run, tab09, y / num, 1, 0, calc.rt, data);
  }
  if (law <= 2012) {
    const Tops& t = kT12(law);
    const auto tab12 = with_tops(kTbase, {t.top1, t.top2});
    return num * look(run, tab12, y / num, 1, 0, calc.rt, data);
  }
  if (law <= 2019) {
    // No splitting: other statuses have tops of their own.
    if (single) {
      const Tops& t = kT12(law);
      return look(run, with_tops(kTbase, {t.top1, t.top2}), y, 1, 0, calc.rt, data);
    }
    const Tops3& t = kTm13(law);
    return look(run, with_tops(kTbase, {t.top1, t.top2, t.top3}), y, 1, 0, calc.rt, data);
  }
  const Table tab = law == 2020 ? Table(kTab20) : Table(kTab21);
  return num * look(run, tab, y / num, 1, 0, calc.rt, data);
}

// 1977-1986: a tax on preferences above a floor; its rate is not the
// schedule's.
double preference_tax(Run& run, const Oregon& w, const TaxUnit& data, const FedResult& comnew,
                      int law, const StateBlock& calc) {
  if (law > 1986) return 0;
  const double prefs = comnew[F::pref];
  const bool applies =
      prefs > 10000 / w.sep || (to_cent(calc.agi) > 20000 / w.sep && prefs > 3000 / w.sep);
  if (!applies) return 0;
  double rate = 0;
  return look(run, kTabmin, prefs, 1, 0, rate, data);
}

// ----------------------------------------------------------------- credits

// 1983 on: a credit per exemption, phased out 2007-2012 and withdrawn above
// a federal adjusted gross income from 2013 (100000, 200000 for a couple or a
// head of household; the amount itself keeps it).
double exemption_credit(const Oregon& w, const TaxUnit& data, const FedResult& comnew,
                        int law) {
  const double exemps = comnew[F::exemps];
  const double agi = comnew[F::agi];
  const int mst = w.mst;
  double gcred = 0;
  if (in(law, 1983, 2012)) gcred = exemps * kXcred(law);
  if (law >= 2013) {
    const int ngcred = mst == 4 || mst == 7 || mst == 5 ? 2 : static_cast<int>(data[U::txp]);
    gcred = to_cent(agi) <= 100000 * ngcred ? exemps * kXcred(law) : 0;
  }
  if (in(law, 2007, 2012)) {
    double phasa = 100000 * kAif92(law);
    if (mst == 4 || mst == 7) {
      phasa = phasa * 1.25;
    } else if (mst == 2 || mst == 5 || w.sep == 2) {
      phasa = phasa * 1.5 / w.sep;
    }
    if (agi > phasa) {
      // Two percent less for each 2500 (1250 separate) or part above the
      // start, down to a floor per exemption. Past 50 steps the floor holds,
      // so the count is capped before it is made whole.
      const double gcrmin = exemps * kXcrmin(law);
      const int nl4 =
          static_cast<int>(std::min(std::ceil(to_cent(agi - phasa) / (2500 / w.sep)), 1000.0));
      // The reduction is formed in single precision.
      const float xl5f = static_cast<float>(nl4) * 0.02f;
      const double xl5 = xl5f;
      gcred = std::max((1 - xl5) * gcred, gcrmin);
    }
  }
  return gcred;
}

// 1997-2015, refundable: a share of child care expenses that falls with
// income, for a household with a child under 13, earnings and little
// investment income. The care must let the taxpayer work (ORS 315.262): on a
// joint return both spouses have earnings.
double family_credit(Run& run, const Oregon& w, const TaxUnit& data, const FedResult& comnew,
                     int law, int numhh) {
  if (!in(law, 1997, 2015) || w.sep != 1 || !(data[U::dep13] > 0)) return 0;
  if (!(comnew[F::earny] >= kWfei(law))) return 0;
  if (w.mst == 2 && !(care_earnings(data, comnew, true, law) > 0)) return 0;
  const double invest = std::max(comnew[F::capgn], 0.0) + data[U::intrec] + data[U::dividends];
  if (!(kWfdiv(law) > invest)) return 0;
  std::array<Row, 7> fam{};
  for (std::size_t i = 0; i < 6; ++i) {
    fam[i] = {kAifam(law) * kFam97[numhh - 1][i], kFamRate[i]};
  }
  fam[6] = {kOpenTop, kFamRate[6]};
  return tablki(run, fam, comnew[F::agi], data) * data[U::childcare];
}

// 2016-2021, refundable: a share of dependent care expenses (for at most two
// children under 13) by income as a multiple of the poverty amount. ORS
// 315.264 takes the expenses allowable under section 21, which gives a
// married person filing separately none (section 21(e)(2)).
double household_credit(const Oregon& w, const TaxUnit& data, const FedResult& comnew,
                        int law, int numhh, const StateBlock& calc) {
  const int n = static_cast<int>(comnew[F::exemps]);
  if (law < 2016 || numhh <= 1 || n <= 1 || w.sep != 1) return 0;
  const int ncccr = static_cast<int>(std::min(data[U::dep13], 2.0));
  double expens = std::min({data[U::childcare], ncccr * 12000.0, comnew[F::earny]});
  if (w.mst == 2) {
    expens = std::max(std::min({expens, data[U::pwages], data[U::swages]}), 0.0);
  }
  const PerPerson& p = kPovert(law);
  const PerPerson& m = kAgimax(law);
  const double pov = p.first + (n - 1) * p.further;
  const double base = to_cent(std::max(calc.agi, 0.0));  // compared with limits only
  if (base >= m.first + (numhh - 2) * m.further) return 0;
  for (std::size_t k = 0; k + 1 < std::size(kPerc16); ++k) {
    if (kPerc16[k].bound * pov < base && base <= kPerc16[k + 1].bound * pov) {
      return kPerc16[k].value * expens;
    }
  }
  return 0;
}

}  // namespace

double ortax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Oregon w;
  w.mst = static_cast<int>(data[U::mstat]);
  const int mst = w.mst;
  w.sep = mst == 3 || mst == 6 ? 2 : 1;
  w.sing = mst == 1 || mst == 3 || mst == 6;
  w.num = w.sing ? 1 : 2;
  w.nlim = mst == 2 || mst == 5 || mst == 4 || mst == 7 ? 2 : 1;
  w.ided = static_cast<int>(data[U::ided]);
  calc.rt = 0;
  w.phas92 = 100000 / w.sep;
  if (in(law, 1992, 2012)) w.phas92 = 100000 * kAif92(law) / w.sep;
  if (in(law, 2013, 2017)) {
    w.phas92 = filing(mst, 1.0f, 1.2f, 1.1f, 0.6f) * 250000 * kAif13(law);
  }

  adjusted_gross_income(w, data, comnew, law, calc);
  w.fedtax = federal_tax(run, w, data, comnew, law, calc);
  calc.stded = standard_deduction(run, w, data, comnew, law, calc);
  itemized_list(run, w, data, comnew, law);
  calc.xitded = itemized_deductions(w, data, comnew, law);
  w.deduc = std::max(calc.xitded, calc.stded);
  calc.exemp = law <= 1982 ? kXmp(law) * comnew[F::exemps] : 0;
  calc.taxinc = std::max(calc.agi - w.deduc - calc.exemp - w.fedtax, 0.0);

  const double sched = schedule_tax(run, w, data, law, calc);
  double statax = std::max(sched + preference_tax(run, w, data, comnew, law, calc), 0.0);
  w.taxbc = statax;

  // Nonrefundable credits.
  Calc2 c;
  const double txp = data[U::txp];
  const int numhh = static_cast<int>(std::max(std::min(8.0, comnew[F::exemps]), 1.0));
  calc.chcr = 0;
  if (law <= 1978) {
    c.ecred = S(0.15f) * comnew[F::twoded];
    calc.chcr = S(0.4f) * comnew[F::chcr];
  } else if (law <= 1986) {
    const double taxmax = std::max(comnew[F::tax] - comnew[F::credit], 0.0);
    c.ecred = std::min(S(0.15f) * taxmax, S(0.15f) * comnew[F::twoded]);
    calc.chcr = std::min(S(0.4f) * taxmax, S(0.4f) * comnew[F::chcr]);
  } else if (law <= 2015) {
    c.ecred = S(0.4f) * comnew[F::elder];
    if (law <= 1988) {
      calc.chcr = S(0.4f) * comnew[F::chcr];
    } else if (comnew[F::chcr] > 0) {
      const double rate = tablk(run, kCare, std::max(comnew[F::taxinc], 0.0), data);
      calc.chcr = rate * std::min({comnew[F::earny], data[U::childcare],
                                   std::min(2.0, data[U::dep13]) * kChild(law)});
    }
  }
  if (law >= 1991 && taxpayers_aged(data, kRetage(law)) > 0 &&
      to_cent(calc.agi) <= 22500 * txp) {
    // A taxpayer of the law's age: retirement income, up to a limit less
    // social security and less the household income above a base.
    const double ssa = comnew[F::ssa];
    const double limit = std::max(std::max(0.0, 7500 * txp - ssa) -
                                      std::max(0.0, data[U::hy] - 15000 * txp),
                                  0.0);
    c.rcred = S(0.09f) * std::min(data[U::othpens] + data[U::pensions], limit);
    if (law == 1994 && ssa > 7500 * txp) c.rcred = 0;
  }
  if (in(law, 1978, 1986)) c.polit = std::min(0.5 * comnew[F::polcon], 25 * txp);
  if (law >= 1987) c.polit = std::min(data[U::polcred], 50 * txp);
  c.altcr = std::min(data[U::energy], 1000.0);
  const double gcred = exemption_credit(w, data, comnew, law);
  calc.earncr = law >= 1997 ? comnew[F::earncr] * kEicr(law) : 0;
  calc.credit = c.ecred + c.polit + calc.chcr + c.altcr + gcred + c.rcred;
  if (law <= 2005) calc.credit = calc.credit + calc.earncr;
  statax = std::max(statax - calc.credit, 0.0);

  // Refundable credits.
  c.famcr = family_credit(run, w, data, comnew, law, numhh);
  c.wfhdc = household_credit(w, data, comnew, law, numhh, calc);
  statax = statax - c.famcr - c.wfhdc;
  calc.credit = c.famcr + calc.credit + c.wfhdc;
  if (law >= 2006) {
    statax = statax - calc.earncr;
    calc.credit = calc.earncr + calc.credit;
  }
  if (statax > 0) statax = kSurtax(law) * statax;
  // 2019: the kicker, a share of the tax before credits.
  c.akick = law == 2019 ? S(0.17171f) * w.taxbc : 0;
  statax = statax - c.akick;
  calc.credit = c.akick + calc.credit;
  return statax;
}

}  // namespace vorpel
