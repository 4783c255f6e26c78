// Iowa income tax (state code 16).
#include <algorithm>
#include <array>
#include <cstddef>
#include <source_location>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------------ tables
// clang-format off

template <std::size_t N>
using Rows = std::array<Row, N>;

// The first K rows of a table, then one more row.
template <std::size_t K, std::size_t N>
constexpr Rows<K + 1> first_rows_then(const Rows<N>& table, Row last) {
  static_assert(K <= N);
  Rows<K + 1> t{};
  for (std::size_t i = 0; i < K; ++i) t[i] = table[i];
  t[K] = last;
  return t;
}

// Net income and deductions.

// Factor of the threshold of the itemized-deduction limitation: 1992-2012
// the index the states following the federal limitation share (on 100000),
// 2013-2021 Iowa's own (on the 2013 thresholds by filing status).
using itmlim::aif92;
inline constexpr YearTable<2013, 2021> aif13("aif13", {
    {2013, 2013, 1},     {2014, 2014, 1.0168}, {2015, 2015, 1.033}, {2016, 2016, 1.0376},
    {2017, 2017, 1.046}, {2018, 2018, 1.067},  {2019, 2021, 1},
});

// Share of the taxable social security benefits left out of Iowa income.
inline constexpr YearTable<2007, 2013> ssbp("ssbp", {
    {2007, 2008, 0.32}, {2009, 2009, 0.43}, {2010, 2010, 0.55}, {2011, 2011, 0.67},
    {2012, 2012, 0.77}, {2013, 2013, 0.89},
});

// Pension exclusion per taxpayer.
inline constexpr YearTable<1995, 2021> pen("pen", {
    {1995, 1997, 3000}, {1998, 2000, 5000}, {2001, 2021, 6000},
});

// Standard deduction: a share of income, capped by filing status.
struct Stnd {
  double share;       // column 1
  double cap_single;  // column 2: codes 1, 3 and 6
  double cap_other;   // column 3: every other code
};
inline constexpr YearTable<1977, 2021, Stnd> stnd("stnd", {
    {1977, 1978, {0.10, 1000, 1000}}, {1979, 1986, {0.15, 1200, 3000}},
    {1987, 1989, {1, 1230, 3030}},
    {1990, 1990, {1, 1260, 3100}}, {1991, 1991, {1, 1280, 3160}},
    {1992, 1992, {1, 1310, 3220}}, {1993, 1993, {1, 1330, 3270}},
    {1994, 1994, {1, 1340, 3310}}, {1995, 1995, {1, 1360, 3350}},
    {1996, 1996, {1, 1380, 3400}}, {1997, 1997, {1, 1410, 3480}},
    {1998, 1998, {1, 1440, 3550}}, {1999, 1999, {1, 1460, 3590}},
    {2000, 2000, {1, 1470, 3630}}, {2001, 2001, {1, 1500, 3700}},
    {2002, 2002, {1, 1540, 3780}}, {2003, 2003, {1, 1550, 3830}},
    {2004, 2004, {1, 1580, 3880}}, {2005, 2005, {1, 1610, 3970}},
    {2006, 2006, {1, 1650, 4060}}, {2007, 2007, {1, 1700, 4200}},
    {2008, 2008, {1, 1750, 4310}}, {2009, 2009, {1, 1780, 4390}},
    {2010, 2010, {1, 1810, 4460}}, {2011, 2011, {1, 1830, 4500}},
    {2012, 2012, {1, 1860, 4590}}, {2013, 2013, {1, 1900, 4670}},
    {2014, 2014, {1, 1920, 4740}}, {2015, 2015, {1, 1950, 4810}},
    {2016, 2016, {1, 1970, 4860}}, {2017, 2017, {1, 2000, 4920}},
    {2018, 2018, {1, 2030, 5000}}, {2019, 2019, {1, 2080, 5120}},
    {2020, 2020, {1, 2110, 5210}}, {2021, 2021, {1, 2130, 5240}},
});

// Tax, minimum tax and credits.

// Bracket tables (top, rate in percent); every top is scaled by aif.
constexpr Brackets<13> tab{{{1000, 0.5}, {2000, 1.25}, {3000, 2.75}, {4000, 3.5}, {7000, 5},
    {9000, 6}, {15000, 7}, {20000, 8}, {25000, 9}, {30000, 10}, {40000, 11}, {75000, 12},
    {kOpenTop, 13}}};
constexpr Brackets<9> tab87{{{1000, 0.4}, {2000, 0.8}, {4000, 2.7}, {9000, 5}, {15000, 6.8},
    {20000, 7.2}, {30000, 7.55}, {45000, 8.8}, {kOpenTop, 9.98}}};
constexpr Brackets<9> tab98{{{1000, 0.36}, {2000, 0.72}, {4000, 2.43}, {9000, 4.5}, {15000, 6.12},
    {20000, 6.48}, {30000, 6.8}, {45000, 7.92}, {kOpenTop, 8.98}}};
constexpr Brackets<9> tab19{{{1000, 0.33}, {2000, 0.67}, {4000, 2.25}, {9000, 4.14}, {15000, 5.63},
    {20000, 5.96}, {30000, 6.25}, {45000, 7.44}, {kOpenTop, 8.53}}};

static_assert(tops_rise(tab) && tops_rise(tab87) && tops_rise(tab98) && tops_rise(tab19));

inline constexpr YearTable<1977, 2021, Table> brackets("tab/tab87/tab98/tab19", {
    {1977, 1986, tab}, {1987, 1997, tab87}, {1998, 2018, tab98}, {2019, 2021, tab19},
});

// Bracket scale.
inline constexpr YearTable<1977, 2021> aif("aif", {
    {1977, 1978, 1},     {1979, 1986, 1.023}, {1987, 1988, 1},     {1989, 1989, 1.016},
    {1990, 1990, 1.038}, {1991, 1994, 1.06},  {1995, 1995, 1.068}, {1996, 1996, 1.089},
    {1997, 1997, 1.112}, {1998, 1998, 1.136}, {1999, 1999, 1.148}, {2000, 2000, 1.162},
    {2001, 2001, 1.185}, {2002, 2002, 1.211}, {2003, 2003, 1.224}, {2004, 2004, 1.242},
    {2005, 2005, 1.269}, {2006, 2006, 1.3},   {2007, 2007, 1.343}, {2008, 2008, 1.379},
    {2009, 2009, 1.407}, {2010, 2010, 1.428}, {2011, 2011, 1.439}, {2012, 2012, 1.469},
    {2013, 2013, 1.494}, {2014, 2014, 1.515}, {2015, 2015, 1.539}, {2016, 2016, 1.554},
    {2017, 2017, 1.573}, {2018, 2018, 1.598}, {2019, 2019, 1.638}, {2020, 2020, 1.666},
    {2021, 2021, 1.676},
});

// Income floors: single filers, every other unit.
struct Floors {
  double single, other;
};
inline constexpr YearTable<1977, 2021, Floors> exy_table("exy", {
    {1977, 1978, {4000, 4000}}, {1979, 1986, {5000, 5000}}, {1987, 1991, {5000, 7500}},
    {1992, 1992, {7500, 11500}}, {1993, 2021, {9000, 13500}},
});

double exy(int law, int column, std::source_location w = std::source_location::current()) {
  check_index("exy", "column", column, 1, 2, w);
  const Floors& f = exy_table(law, w);
  return column == 1 ? f.single : f.other;
}

// The floors of a unit with a taxpayer 65 or over (a single person, every
// other unit), on net income with the pension exclusion and the benefits
// left out of it.
inline constexpr YearTable<2007, 2021, Floors> aged_floors("aged floors", {
    {2007, 2008, {18000, 24000}}, {2009, 2021, {24000, 32000}},
});

// The floor of a filer claimed as a dependent on another return.
inline constexpr YearTable<1993, 2021> dependent_floor("dependent floor", {
    {1993, 2021, 5000},
});

// Rate of the alternate tax.
inline constexpr YearTable<1998, 2021> exyr("exyr", {
    {1998, 2018, S(0.0898f)}, {2019, 2021, S(0.0853f)},
});

// Personal credit.
inline constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1978, 10}, {1979, 1979, 11}, {1980, 1980, 12}, {1981, 1981, 13}, {1982, 1982, 14},
    {1983, 1994, 15}, {1995, 2021, 40},
});

// Minimum tax: exemption and the income where it starts to shrink, by
// filing-status code 1 to 7.
constexpr std::array<double, 7> alt1_by_code = {26000, 35000, 17500, 26000, 26000, 17500, 26000};
constexpr std::array<double, 7> alt2_by_code = {112500, 150000, 75000, 112500,
                                                112500, 75000,  112500};

double alt1(int mst, std::source_location w = std::source_location::current()) {
  check_index("alt1", "filing status", mst, 1, 7, w);
  return alt1_by_code[mst - 1];
}
double alt2(int mst, std::source_location w = std::source_location::current()) {
  check_index("alt2", "filing status", mst, 1, 7, w);
  return alt2_by_code[mst - 1];
}

// Minimum-tax rate.
inline constexpr YearTable<1985, 2021> rat("rat", {
    {1985, 1985, 0.09}, {1986, 1997, 0.075}, {1998, 1998, 0.068}, {1999, 2021, 0.067},
});

// Child care credit as a share of the federal credit by income class (each
// class below its threshold: Iowa Code 422.12C, "less than").
constexpr Rows<8> chcr90 = {{{10000, 0.75}, {20000, 0.65}, {25000, 0.55}, {35000, 0.5},
                             {40000, 0.4}, {45000, 0.3}, {50000, 0.2}, {kOpenTop, 0.1}}};
constexpr Rows<6> chcr93 = first_rows_then<5>(chcr90, {kOpenTop, 0});
constexpr Rows<7> chcr06 = first_rows_then<6>(chcr90, {kOpenTop, 0});
// 2021: the 30 percent class reaches up to 89999 (Senate File 619 of 2021).
constexpr Rows<7> chcr21 = [] {
  Rows<7> t = chcr06;
  t[5].bound = 90000;
  return t;
}();
static_assert(thresholds_rise(chcr90) && thresholds_rise(chcr93) && thresholds_rise(chcr06) &&
              thresholds_rise(chcr21));
constexpr YearTable<1990, 2021, Table> chshare("Iowa child care share", {
    {1990, 1992, chcr90},
    {1993, 2005, chcr93},
    {2006, 2020, chcr06},
    {2021, 2021, chcr21},
});

// Earned income credit: the federal income below which it is given, and its
// share of the federal credit.
struct Eicr {
  double agi_limit, share;
};
inline constexpr YearTable<1977, 2021, Eicr> eicr("eicr", {
    {1977, 1989, {kOpenTop, 0}},    {1990, 1990, {20264, 0.05}},
    {1991, 1991, {21250, 0.06}},    {1992, 1992, {22370, 0.065}},
    {1993, 1993, {23050, 0.065}},   {1994, 2006, {kOpenTop, 0.065}},
    {2007, 2012, {kOpenTop, 0.07}}, {2013, 2013, {kOpenTop, 0.14}},
    {2014, 2021, {kOpenTop, 0.15}},
});

// clang-format on

// ------------------------------------------------------------ the routine

// Working values shared by the stages.
struct Iowa {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;
  int mst = 0;    // filing-status code
  int sep = 1;    // 2 for separate filers
  int nfile = 1;  // schedule: 1 single, 2 joint and separate, 3 heads of household
  double phas92 = 0;
  double pha = 0;
  double addph = 0;
  double txp = 0;
  double penexc = 0;
  double fedded = 0;
  double dedbus = 0;
  double xlin3 = 0, xlin5 = 0;
  double taxes = 0;  // property and other taxes within the itemized deductions
  double deduc = 0;
  double income_less_deduction = 0;  // taxable income before its floor at 0
  // The spouses' split (first spouse h, second spouse w).
  double agih = 0, agiw = 0, taxinh = 0, taxinw = 0;
  double gcred = 0;
  double statax = 0;
};

// Standard deduction of a unit with income y: the share of income up to the
// cap of codes 1, 3 and 6, or up to the cap of the other codes.
double standard(Iowa& i, double y, bool single_cap) {
  const Stnd& s = stnd(i.law);
  return twn(i.run, y * s.share, 0, single_cap ? s.cap_single : s.cap_other);
}

// Threshold of the limitation of itemized deductions.
void limitation_threshold(Iowa& i) {
  i.phas92 = 100000 / i.sep;
  if (in(i.law, 1992, 2012)) i.phas92 = aif92(i.law) * 100000 / i.sep;
  if (in(i.law, 2013, 2021)) {
    i.phas92 = aif13(i.law) * 250000 * filing(i.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  }
}

// Net income: federal adjusted gross income (less half the self-employment
// tax from 1990, as federally), Iowa's own treatment of social security
// benefits, pensions and the federal exclusions it does not follow.
void net_income(Iowa& i) {
  const TaxUnit& data = i.data;
  const FedResult& comnew = i.comnew;
  StateBlock& calc = i.calc;
  const int law = i.law;
  calc.agi = comnew[F::agi];
  if (law == 2020 && comnew[F::cded] < 1) calc.agi = calc.agi + std::min(300.0, data[U::cash]);
  calc.agi = calc.agi - data[U::stref];
  i.pha = 0;
  if (i.sep == 1) i.pha = 25000;
  if (i.mst == 2) i.pha = 32000;
  calc.agi = calc.agi - comnew[F::ssagi];
  if (law <= 2013 && data[U::gssi] > 0) {
    const double exc = std::max(0.0, calc.agi);
    double ssb =
        std::min(0.5 * data[U::gssi], 0.5 * std::max(0.0, 0.5 * data[U::gssi] + exc - i.pha));
    if (in(law, 2007, 2013)) ssb = ssb - ssbp(law) * ssb;
    calc.agi = calc.agi + ssb;
    i.addph = comnew[F::ssagi] - ssb;
  }
  // From 2014 no benefits are taxed; the floors count the part of them the
  // federal worksheet's first tier would tax.
  if (law >= 2014 && data[U::gssi] > 0) {
    const double xl2 = data[U::gssi] / 2;
    const double xl7 = comnew[F::agi] - comnew[F::ssagi] + data[U::transfers] + xl2;
    const double xl9 = std::max(0.0, xl7 - i.pha);
    i.addph = std::min(xl2, xl9 / 2);
  }
  if (law <= 1987) calc.agi = calc.agi - xjobs(data, law);
  if (in(law, 1982, 1984)) calc.agi = calc.agi + comnew[F::twoded];
  i.txp = data[U::txp];
  if (law == 1981) {
    calc.agi = calc.agi + divexc(data, comnew, law) -
               twn(i.run, data[U::dividends] + data[U::intrec], 0, 100 * i.txp);
  }
  // The pension exclusion of a unit with a taxpayer 55 or over, per
  // taxpayer of the return: of his own pensions, a dependent filer's too.
  i.penexc = 0;
  if (taxpayers_aged(data, 55) > 0 && law >= 1995) {
    i.penexc = std::min(pen(law) * filing_taxpayers(data), data[U::pensions] + data[U::othpens]);
  }
  calc.agi = calc.agi - i.penexc;
  // 2009: the unemployment compensation excluded federally is taxed.
  if (law == 2009) calc.agi = calc.agi + data[U::ui] - comnew[F::untax];
}

// The federal income tax (before the refundable credits and rebates, which
// do not reduce it) and a share of the federal business income deduction are
// deducted.
void federal_items(Iowa& i) {
  i.fedded = federal_tax_before_refundable_credits(i.comnew, i.law);
  i.dedbus = 0;
  if (in(i.law, 2019, 2020)) i.dedbus = 0.25 * i.comnew[F::dedbus];
  if (i.law == 2021) i.dedbus = 0.5 * i.comnew[F::dedbus];
}

void standard_deduction(Iowa& i) {
  const TaxUnit& data = i.data;
  StateBlock& calc = i.calc;
  const bool single_cap = i.mst == 1 || i.mst == 3 || i.mst == 6;
  calc.stded = standard(i, calc.agi, single_cap);
  if (in(i.law, 1984, 1986)) {
    calc.stded = calc.stded +
                 twn(i.run, 0.25 * (data[U::cash] + data[U::noncash] + data[U::noncash2]), 0, 75);
  }
}

// Itemized deductions of 2018 and 2019, computed from the record under
// Iowa's own limits.
double itemized_2018(Iowa& i) {
  const TaxUnit& data = i.data;
  const double agi = i.calc.agi;
  const double agix = std::max(0.0, agi);
  double cash = data[U::cash];
  double asset = data[U::noncash] + data[U::noncash2];
  const double alim50 = 0.5 * agix;
  if (agi < 0) {
    cash = 0;
    asset = 0;
  } else if (cash > alim50) {
    cash = alim50;
    asset = 0;
  }
  asset = std::min(asset, S(0.3f) * agix);
  const double charity = std::max(0.0, std::min(alim50, cash + asset));
  const double tmisc = std::max(0.0, data[U::miscded] - S(0.02f) * agix);
  const double edical =
      std::max(0.0, data[U::medins] + data[U::meddrug] + data[U::medexp] - S(0.1f) * agix);
  const double casu = std::max(0.0, std::max(0.0, data[U::casu] - 100) - S(0.1f) * agix);
  const double persin = std::min(data[U::othint], 2000.0);
  const double busint = std::max(0.0, data[U::othint] - persin);
  const double deduc1 = data[U::proptax] + charity + data[U::otheritem] + data[U::mortgage] +
                        tmisc + busint + persin + data[U::othmisc] + data[U::amov];
  const double deduc2 = casu + edical + data[U::invint];
  const double dlim1 = S(0.03f) * std::max(0.0, agi - i.phas92);
  const double dlim2 = S(0.8f) * std::max(0.0, deduc1 - data[U::othint] - data[U::limexcl]);
  const double dedphs = std::min(dlim1, dlim2);
  return std::max(0.0, deduc1 - dedphs + deduc2);
}

// Itemized deductions: the federal ones less the state income tax (in the
// federal limitation's proportion when it applies), the political
// contributions up to 1985, Iowa's own computation in 2018 and 2019.
void itemized_deductions(Iowa& i) {
  const TaxUnit& data = i.data;
  const FedResult& comnew = i.comnew;
  StateBlock& calc = i.calc;
  const int law = i.law;
  calc.xitded = std::max(0.0, comnew[F::deducp] - data[U::sttax]);
  if (in(law, 1991, 2017) && calc.agi > i.phas92 && comnew[F::cded] > 0) {
    const double casualty = std::max(0.0, data[U::casu] - S(0.1f) * calc.agi);
    i.xlin3 = comnew[F::deduc] - comnew[F::edical] - data[U::othint] - casualty;
    i.xlin5 = comnew[F::deducp] - comnew[F::edical] - data[U::othint] - casualty;
    if (i.xlin5 > 0) {
      calc.xitded = std::max(0.0, comnew[F::deduc] - data[U::sttax] * i.xlin3 / i.xlin5);
    }
  }
  if (law <= 1985) {
    calc.xitded = calc.xitded + std::min(S(0.05f) * data[U::polded], 100 * i.txp);
  }
  if (in(law, 2018, 2019)) calc.xitded = itemized_2018(i);
  i.taxes = data[U::proptax] + data[U::otheritem];
  if (in(law, 2020, 2021)) {
    calc.xitded = comnew[F::deducp];
    // The federal deduction holds the state and local taxes up to the cap
    // (10000, 5000 for a separate filer), the property and other taxes first.
    i.taxes = std::min(i.taxes, salt_cap(i.run, i.sep));
  }
  if (static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;
}

// Taxable income: the federal income tax and the business income share
// deducted.
void taxable_income(Iowa& i) {
  StateBlock& calc = i.calc;
  i.deduc = std::max(calc.stded, calc.xitded);
  const double yad = calc.agi - i.fedded - i.dedbus;
  i.income_less_deduction = yad - i.deduc;
  calc.taxinc = std::max(0.0, i.income_less_deduction);
}

// A couple filing jointly split as two returns: the larger wage and half of
// all other income to the first spouse, the rest to the second; both take the
// second spouse's choice of deduction.
void spouse_split(Iowa& i) {
  const TaxUnit& data = i.data;
  const StateBlock& calc = i.calc;
  i.agih = std::max(data[U::pwages], data[U::swages]) + 0.5 * (calc.agi - data[U::wages]);
  i.agiw = calc.agi - i.agih;
  double dedh, dedw;
  if (i.agiw > 0) {
    const double stdedh = standard(i, calc.agi, true);
    const double stdedw = stdedh;
    const double xitdh = calc.xitded * i.agih / calc.agi;
    const double xitdw = calc.xitded - xitdh;
    dedw = std::max(stdedw, xitdw);
    dedh = stdedw >= xitdw ? stdedh : xitdh;
    const double feddh = i.fedded * i.agih / calc.agi;
    const double feddw = i.fedded - feddh;
    i.taxinh = std::max(0.0, i.agih - dedh - feddh - 0.5 * i.dedbus);
    i.taxinw = std::max(0.0, i.agiw - dedw - feddw - 0.5 * i.dedbus);
  } else {
    dedh = std::max(calc.stded, calc.xitded);
    dedw = 0;
    i.taxinh = calc.taxinc;
    i.taxinw = 0;
  }
  if (i.law <= 1986) {
    i.taxinh = std::max(0.0, i.agih - dedh - i.fedded * i.agih / calc.agi);
    i.taxinw = std::max(0.0, i.agiw - dedw - i.fedded * i.agiw / calc.agi);
  }
}

double bracket_tax(Iowa& i, double y, double& rt) {
  return look(i.run, brackets(i.law), y, aif(i.law), 0, rt, i.data);
}

// The tax; a couple pays the lower of the joint tax and the spouses' taxes.
void tax(Iowa& i) {
  i.statax = bracket_tax(i, i.calc.taxinc, i.calc.rt);
  if (i.mst == 2 && i.calc.agi > 0) {
    ShareTax h{i.taxinh, 0, 0};
    ShareTax w{i.taxinw, 0, 0};
    h.tax = bracket_tax(i, h.income, h.rate);
    w.tax = bracket_tax(i, w.income, w.rate);
    i.statax = lower_of_joint_and_shares(i.statax, h, w, i.calc.rt);
  }
}

// Every unit but a single filer pays at most a flat rate on its income above
// a floor.
void alternate_tax(Iowa& i) {
  const TaxUnit& data = i.data;
  const int law = i.law;
  if (law < 1987 || i.mst == 1) return;
  double altax = 0;
  if (law <= 1997) {
    altax = std::max(0.0, S(0.0998f) * (i.calc.agi - exy(law, 2)));
  } else {
    double subtr = exy(law, 2);
    if (data[U::nold] > 0 && law >= 2007) subtr = aged_floors(law).other;
    altax = std::max(0.0, exyr(law) * (i.calc.agi + i.penexc + i.addph - subtr));
  }
  i.statax = std::min(i.statax, altax);
}

// Personal credits in place of exemptions.
void personal_credits(Iowa& i) {
  const TaxUnit& data = i.data;
  const double x = xmp(i.law);
  // A dependent filer has his own personal credit, though another claims
  // him (Iowa Admin. Code r. 701-304.3(1)).
  const double txp = filing_taxpayers(data), nold = data[U::nold], blnd = data[U::blnd];
  const double depx = data[U::depx];
  if (i.law <= 1994) {
    i.gcred = (x + 5) * (txp + nold + blnd) + x * depx;
    if (i.nfile == 3) i.gcred = i.gcred + x + 5;
  } else if (i.law <= 1997) {
    i.gcred = x / 2 * (txp + nold + blnd) + x * depx;
    if (i.nfile == 3) i.gcred = i.gcred + x / 2;
  } else {
    i.gcred = x / 2 * (nold + blnd) + x * (txp + depx);
    if (i.nfile == 3) i.gcred = i.gcred + x;
  }
  i.gcred = i.gcred + data[U::forgn];
  i.statax = std::max(0.0, i.statax - i.gcred);
}

// Iowa minimum tax: a share of the federal one up to 1984, then its own on
// taxable income with the preferences, above an exemption that shrinks.
void minimum_tax(Iowa& i) {
  const TaxUnit& data = i.data;
  const FedResult& comnew = i.comnew;
  const StateBlock& calc = i.calc;
  const int law = i.law;
  double alty = 0;
  if (law == 1982) alty = 0.25 * comnew[F::almtax];
  if (in(law, 1983, 1984)) alty = S(0.7f) * comnew[F::almtax];
  if (law >= 1985) {
    // The taxes (property and other), medical and miscellaneous deductions
    // (less the federal limitation) come back only when the itemized
    // deductions were taken, and only as far as they were deducted.
    const bool itemized = calc.xitded > calc.stded;
    const double addprf =
        (itemized ? i.taxes + comnew[F::edical] + comnew[F::misc] : 0) +
        data[U::taxpref] - (itemized ? comnew[F::dedphs] : 0);
    // From the income less the deduction before the floor at 0, so that
    // deductions beyond income, added back, raise no minimum tax. The
    // itemized deductions already leave out the state income tax, which Iowa
    // does not deduct: nothing more of it comes off.
    const double alminy = i.income_less_deduction + addprf;
    double exclnt = alt1(i.mst);
    if (alminy > alt2(i.mst)) {
      exclnt = std::max(0.0, alt1(i.mst) - 0.25 * (alminy - alt2(i.mst)));
    }
    alty = std::max(0.0, rat(law) * (alminy - exclnt) - i.statax);
  }
  // No minimum tax at or below the income floors (higher for the aged).
  const bool aged = data[U::nold] > 0;
  const double untaxed = i.mst == 1 ? (aged ? 24000 : exy(law, 1)) : (aged ? 32000 : exy(law, 2));
  if (to_cent(calc.agi) <= untaxed) alty = 0;
  i.statax = i.statax + alty;
}

// Child care credit: a share of the federal credit before its tax limit.
void child_care_credit(Iowa& i) {
  const FedResult& comnew = i.comnew;
  StateBlock& calc = i.calc;
  const int law = i.law;
  const double posagi = std::max(0.0, calc.agi);
  const double chcrbc = comnew[F::chcrbc];
  if (law <= 1981) {
    calc.chcr = S(0.05f) * chcrbc;
  } else if (law <= 1985) {
    calc.chcr = S(0.1f) * i.data[U::childcare];
  } else if (law <= 1989) {
    calc.chcr = S(0.45f) * chcrbc;
  } else {
    // 1990-1992 by federal adjusted gross income, then by Iowa net income.
    const double income = law <= 1992 ? comnew[F::agi] : posagi;
    calc.chcr = tablk(i.run, chshare(law), income, i.data) * chcrbc;
  }
}

// Earned income credit: a share of the federal credit. 2009-2012, when Iowa
// computed the credit on the federal law before 2009, no credit above fixed
// income limits, and couples of 2009 on Iowa's own phase-out (the lower of
// the two).
void earned_income_credit(Iowa& i) {
  const TaxUnit& data = i.data;
  const FedResult& comnew = i.comnew;
  StateBlock& calc = i.calc;
  const double depx = data[U::depx];
  calc.earncr = 0;
  const double earned = comnew[F::earny];
  if (comnew[F::agi] < eicr(i.law).agi_limit) calc.earncr = eicr(i.law).share * comnew[F::earncr];
  if (i.law == 2009 && i.mst == 2 && calc.earncr > 0) {
    double xlin2 = 16420;
    if (depx < 3) xlin2 = 19540;
    if (depx < 1) xlin2 = 10590;
    i.xlin3 = std::max(0.0, earned - xlin2);
    if (depx < 1) {
      i.xlin5 = std::max(0.0, 457 - S(0.0765f) * i.xlin3);
    } else if (depx < 2) {
      i.xlin5 = std::max(0.0, 3043 - S(0.1598f) * i.xlin3);
    } else {
      i.xlin5 = std::max(0.0, 5028 - S(0.2106f) * i.xlin3);
    }
    // The phase-in is the federal credit's: never more than its share.
    calc.earncr = std::min(calc.earncr, S(0.07f) * i.xlin5);
  }
  if (!in(i.law, 2009, 2012)) return;
  // Income limits by dependents (none, one, two or more).
  std::array<double, 3> limit = {13460, 35535, 40363};
  if (i.law == 2010 && i.mst == 2 && calc.earncr > 0) limit = {16590, 38665, 43493};
  const double lim = depx < 1 ? limit[0] : depx < 2 ? limit[1] : limit[2];
  if (earned > lim || to_cent(calc.agi) > lim) calc.earncr = 0;
}

// The floor of a single filer: of a filer claimed as a dependent 5000 from
// 1993, else the single floor of the year.
double single_floor(const Iowa& i) {
  if (i.data[U::depfiler] > 0 && i.law >= 1993) return dependent_floor(i.law);
  return exy(i.law, 1);
}

// A single filer's income above his floor. A person 65 or over (from 2007)
// counts his net income with the pension exclusion and the benefits left out
// of it, above the floor of the aged.
double single_income_above_floor(const Iowa& i) {
  if (i.data[U::nold] > 0 && i.law >= 2007) {
    return i.calc.agi + i.penexc + i.addph - aged_floors(i.law).single;
  }
  return i.calc.agi - single_floor(i);
}

// The credits against the tax: nonrefundable up to 1989, the child care
// credit refundable 1990-2006, both refundable from 2007; a single filer pays
// at most the income above the floor, and a positive tax is cleared at or
// below the floors from 1992.
void credits_against_tax(Iowa& i) {
  StateBlock& calc = i.calc;
  const int law = i.law;
  calc.credit = calc.chcr + i.gcred + calc.earncr;
  if (law <= 1989) i.statax = std::max(0.0, i.statax - calc.chcr - calc.earncr);
  if (in(law, 1990, 2006)) i.statax = std::max(0.0, i.statax - calc.earncr) - calc.chcr;
  if (i.mst == 1) i.statax = std::max(0.0, std::min(i.statax, single_income_above_floor(i)));
  if (law >= 2007) i.statax = i.statax - calc.earncr - calc.chcr;
  if (law >= 1992 && i.statax > 0) {
    const double agi = to_cent(i.comnew[F::agi]);
    if (i.mst == 1 && agi <= single_floor(i)) i.statax = 0;
    if (i.mst > 1 && agi <= exy(law, 2)) i.statax = 0;
  }
}

}  // namespace

double iatax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Iowa i{run, data, comnew, law, calc};
  i.mst = static_cast<int>(data[U::mstat]);
  i.sep = i.mst == 3 || i.mst == 6 ? 2 : 1;
  i.nfile = static_cast<int>(filing(i.mst, 1.0f, 2.0f, 3.0f, 2.0f));
  // Net income and deductions.
  limitation_threshold(i);
  net_income(i);
  federal_items(i);
  standard_deduction(i);
  itemized_deductions(i);
  taxable_income(i);
  if (i.mst == 2 && calc.agi > 0) spouse_split(i);
  // Tax, minimum tax and credits.
  tax(i);
  alternate_tax(i);
  personal_credits(i);
  minimum_tax(i);
  child_care_credit(i);
  earned_income_credit(i);
  credits_against_tax(i);
  return i.statax;
}

}  // namespace vorpel
