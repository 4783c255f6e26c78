// District of Columbia income tax (state code 9): the District's income,
// deductions, exemptions and bracket tax (a married couple filing jointly
// pays the lower of the joint tax and the two spouses' separate taxes), then
// its credits: political contributions, child care, the refundable property
// tax credit, and the low-income credit or the earned income credit,
// whichever leaves the lower tax.
#include "state/dc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/eitc.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "state/statax.h"
#include "tables/deductions.h"
#include "tables/eitc.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Bracket tables (top, rate in percent).
constexpr Brackets tab77{{{1000, 2},  {2000, 3},  {3000, 4},  {4000, 5},  {5000, 6},
                          {10000, 7}, {13000, 8}, {17000, 9}, {25000, 10}, {kOpenTop, 11}}};
constexpr Brackets tab87{{{10000, 6}, {20000, 8}, {kOpenTop, 10}}};
constexpr Brackets tab88{{{10000, 6}, {20000, 8}, {kOpenTop, 9.5}}};
constexpr Brackets tab00{{{10000, 5}, {20000, 7.5}, {kOpenTop, 9.5}}};
constexpr Brackets tab01{{{10000, 5}, {30000, 7.5}, {kOpenTop, 9.3}}};
constexpr Brackets tab05{{{10000, 5}, {30000, 7.5}, {kOpenTop, 9}}};
constexpr Brackets tab06{{{10000, 4.5}, {40000, 7}, {kOpenTop, 8.7}}};
constexpr Brackets tab07{{{10000, 4}, {40000, 6}, {kOpenTop, 8.5}}};
constexpr Brackets tab12{{{10000, 4}, {40000, 6}, {350000, 8.5}, {kOpenTop, 8.95}}};
constexpr Brackets tab15{{{10000, 4}, {40000, 6}, {60000, 7}, {350000, 8.5}, {kOpenTop, 8.95}}};
constexpr Brackets tab16{{{10000, 4},    {40000, 6},     {60000, 6.5},
                          {350000, 8.5}, {1000000, 8.75}, {kOpenTop, 8.95}}};

static_assert(tops_rise(tab77) && tops_rise(tab87) && tops_rise(tab88) && tops_rise(tab00));
static_assert(tops_rise(tab01) && tops_rise(tab05) && tops_rise(tab06) && tops_rise(tab07));
static_assert(tops_rise(tab12) && tops_rise(tab15) && tops_rise(tab16));

// The bracket table by law year: of every return, and of each spouse's
// separate tax.
constexpr YearTable<1977, 2021, Table> dctab("dctax brackets", {
    {1977, 1986, tab77},
    {1987, 1987, tab87},
    {1988, 1999, tab88},
    {2000, 2000, tab00},
    {2001, 2004, tab01},
    {2005, 2005, tab05},
    {2006, 2006, tab06},
    {2007, 2011, tab07},
    {2012, 2014, tab12},
    {2015, 2015, tab15},
    {2016, 2021, tab16},
});

// Personal exemption per person.
constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1986, 750},
    {1987, 1987, 885},
    {1988, 1988, 1025},
    {1989, 1989, 1160},
    {1990, 1990, 1270},
    {1991, 2005, 1370},
    {2006, 2007, 1500},
    {2008, 2013, 1675},
    {2014, 2014, 1725},
    {2015, 2017, 1775},
    {2018, 2021, 0},
});

// Standard deduction 1982 to 2014, halved for a separate filer.
constexpr YearTable<1982, 2014> stdbase("standard deduction", {
    {1982, 1986, 1000},
    {1987, 2005, 2000},
    {2006, 2007, 2500},
    {2008, 2012, 4000},
    {2013, 2013, 4100},
    {2014, 2014, 4150},
});

// Standard deduction 2015 to 2017 by filing status.
struct ByStatus {
  double joint;  // codes 2 and 5
  double hoh;    // codes 4 and 7
  double other;  // every other code
};
constexpr YearTable<2015, 2017, ByStatus> stdfix("standard deduction by status", {
    {2015, 2016, {8350, 6500, 5200}},
    {2017, 2017, {10275, 7800, 5650}},
});

// Additional standard deduction per aged or blind person, by schedule nfile
// 1 single, 2 joint and separate, 3 head of household.
constexpr YearTable<2018, 2021, std::array<double, 3>> bbrack("bbrack", {
    {2018, 2018, {1600, 1300, 1600}},
    {2019, 2020, {1650, 1300, 1650}},
    {2021, 2021, {1700, 1350, 1700}},
});

// Minimum standard deduction of a dependent filer.
constexpr YearTable<2018, 2021> zbrmin("zbrmin", {
    {2018, 2018, 1050},
    {2019, 2021, 1100},
});

// Political contribution credit: the cap per taxpayer.
constexpr YearTable<1977, 1988> polmax("political credit cap", {
    {1977, 1982, 25},
    {1983, 1988, 50},
});

// Share of the federal child care credit before its tax limit.
constexpr YearTable<1977, 2021> chshare("child care share", {
    {1977, 1981, S(0.32f)},
    {1982, 1988, S(0.3f)},
    {1989, 2021, S(0.32f)},
});

// Property tax credit from 2014: the income limit of an aged or blind unit,
// the top of the reduced credit of the others, and the largest credit.
constexpr YearTable<2014, 2021> pagi("pagi", {
    {2014, 2016, 60000},
    {2017, 2017, 61900},
    {2018, 2018, 62600},
    {2019, 2019, 75000},
    {2020, 2020, 75900},
    {2021, 2021, 76700},
});
constexpr YearTable<2014, 2021> prop("prop", {
    {2014, 2015, 40000},
    {2016, 2016, 50000},
    {2017, 2017, 50500},
    {2018, 2018, 51000},
    {2019, 2019, 55000},
    {2020, 2020, 55700},
    {2021, 2021, 56200},
});
constexpr YearTable<2014, 2021> prlim("prlim", {
    {2014, 2016, 1000},
    {2017, 2018, 1025},
    {2019, 2020, 1200},
    {2021, 2021, 1225},
});

// The District's own earned income credit for workers without qualifying
// children: the income at which it ends, its largest amount, the income at
// which it begins to phase out, and the limit on disqualified (investment)
// income.
constexpr YearTable<2015, 2021> amaxd("amaxd", {
    {2015, 2015, 24040},
    {2016, 2016, 24254},
    {2017, 2017, 24630},
    {2018, 2018, 24982},
    {2019, 2019, 25477},
    {2020, 2020, 25833},
    {2021, 2021, 37455},
});
constexpr YearTable<2015, 2021> crmaxd("crmaxd", {
    {2015, 2015, 503},
    {2016, 2016, 506},
    {2017, 2017, 510},
    {2018, 2018, 519},
    {2019, 2019, 529},
    {2020, 2020, 538},
    {2021, 2021, 1502},
});
constexpr YearTable<2015, 2021> ymaxd("ymaxd", {
    {2015, 2015, 18111},
    {2016, 2016, 18292},
    {2017, 2017, 18622},
    {2018, 2018, 18862},
    {2019, 2019, 19239},
    {2020, 2020, 19489},
    {2021, 2021, 19743},
});
constexpr YearTable<2015, 2021> dyd("dyd", {
    {2015, 2015, 3400},
    {2016, 2016, 3400},
    {2017, 2017, 3450},
    {2018, 2018, 3500},
    {2019, 2019, 3600},
    {2020, 2020, 3650},
    {2021, 2021, 10000},
});

// Share of the federal earned income credit (from 2015 only for a unit with
// a qualifying child).
constexpr YearTable<1977, 2021> eicshare("earned income credit share", {
    {1977, 1999, 0},
    {2000, 2000, S(0.1f)},
    {2001, 2004, 0.25},
    {2005, 2007, S(0.35f)},
    {2008, 2021, S(0.4f)},
});

// Low-income credit: the amount per person counted.
constexpr YearTable<1987, 2017> xtra("xtra", {
    {1987, 1987, 60.9},
    {1988, 1988, 54},
    {1989, 1989, 51},
    {1990, 1990, 45},
    {1991, 1991, 48},
    {1992, 1993, 57},
    {1994, 1994, 63},
    {1995, 1995, 69},
    {1996, 1996, 72},
    {1997, 1997, 78},
    {1998, 1998, 85},
    {1999, 1999, 86},
    {2000, 2000, 84},
    {2001, 2002, 77},
    {2003, 2004, 85},
    {2005, 2005, 93},
    {2006, 2006, 81},
    {2007, 2007, 114},
    {2008, 2009, 119},
    {2010, 2011, 120},
    {2012, 2012, 126},
    {2013, 2015, 109},
    {2016, 2017, 92},
});

// Low-income credit base by the number of aged and blind persons: joint and
// separate (0 to 4), single (0 to 2), head of household (0 to 2).
struct Ylow {
  std::array<double, 5> j;
  std::array<double, 3> s;
  std::array<double, 3> h;
};
// clang-format off
constexpr YearTable<1987, 2017, Ylow> ylow("ylowj/ylows/ylowh", {
    {1987, 1987, {{227.4, 284.7, 267.6, 250.5, 233.4}, {93.3, 112.8, 104.7}, {40.2, 143.7, 135.6}}},
    {1988, 1988, {{293, 266, 242, 215, 191}, {116, 101, 83}, {140, 122, 107}}},
    {1989, 1989, {{293, 260, 227, 194, 158}, {116, 92, 68}, {134, 110, 86}}},
    {1990, 1990, {{302, 263, 227, 191, 152}, {122, 95, 65}, {137, 107, 80}}},
    {1991, 1991, {{317, 272, 230, 188, 143}, {131, 101, 68}, {146, 113, 83}}},
    {1992, 1992, {{353, 311, 272, 233, 191}, {152, 125, 95}, {170, 140, 113}}},
    {1993, 1993, {{371, 329, 290, 251, 209}, {161, 134, 104}, {185, 155, 128}}},
    {1994, 1994, {{392, 353, 317, 281, 242}, {173, 149, 122}, {200, 173, 149}}},
    {1995, 1995, {{410, 371, 335, 299, 260}, {182, 158, 131}, {212, 185, 161}}},
    {1996, 1996, {{425, 389, 356, 323, 287}, {191, 170, 146}, {224, 200, 179}}},
    {1997, 1997, {{449, 413, 380, 347, 311}, {206, 185, 161}, {239, 215, 194}}},
    {1998, 1998, {{455, 430, 397, 366, 332}, {211, 181, 164}, {248, 218, 200}}},
    {1999, 1999, {{479, 446, 415, 386, 353}, {221, 203, 182}, {263, 242, 224}}},
    {2000, 2000, {{411, 384, 359, 334, 306}, {191, 179, 164}, {226, 211, 199}}},
    {2001, 2002, {{434, 409, 386, 364, 339}, {204, 191, 176}, {241, 226, 214}}},
    {2003, 2004, {{566, 532, 502, 481, 459}, {221, 211, 199}, {266, 254, 244}}},
    {2005, 2005, {{626, 596, 569, 543, 513}, {241, 236, 229}, {289, 281, 276}}},
    {2006, 2006, {{550, 515, 480, 447, 424}, {201, 190, 179}, {242, 231, 219}}},
    {2007, 2007, {{520, 493, 466, 439, 412}, {183, 182, 174}, {230, 222, 214}}},
    {2008, 2008, {{435, 397, 373, 347, 323}, {131, 119, 105}, {167, 153, 141}}},
    {2009, 2009, {{481, 447, 412, 386, 363}, {148, 137, 126}, {187, 176, 165}}},
    {2010, 2010, {{483, 447, 414, 385, 363}, {147, 137, 125}, {189, 177, 167}}},
    {2011, 2011, {{495, 459, 426, 393, 371}, {151, 141, 129}, {195, 183, 173}}},
    {2012, 2012, {{531, 498, 468, 435, 405}, {163, 155, 145}, {207, 197, 189}}},
    {2013, 2013, {{555, 525, 498, 468, 441}, {169, 163, 155}, {217, 209, 203}}},
    {2014, 2014, {{355, 321, 301, 279, 258}, {171, 165, 157}, {219, 211, 205}}},
    {2015, 2015, {{349, 327, 307, 285, 265}, {133, 125, 115}, {129, 119, 111}}},
    {2016, 2016, {{353, 331, 311, 289, 269}, {133, 127, 117}, {133, 123, 115}}},
    {2017, 2017, {{279, 259, 237, 217, 195}, {119, 111, 101}, {83, 73, 65}}},
});
// clang-format on

// ------------------------------------------------------------ the routine

// Working values the stages share.
struct Dc {
  int mst = 0;      // filing-status code
  int sep = 1;      // 2 for a separate filer (codes 3 and 6)
  int nfile = 1;    // schedule: 1 single, 2 joint and separate, 3 head of household
  double blind = 0;  // aged plus blind persons
  double deduc = 0;  // the deduction taken
  double statax = 0;
  double polcr = 0;  // political contribution credit
  double ycr = 0;    // low-income credit
  double stat1 = 0;  // tax after the low-income credit
};

bool is_joint(int mst) { return mst == 2 || mst == 5; }
bool is_hoh(int mst) { return mst == 4 || mst == 7; }

void filing_status(Dc& w, const TaxUnit& data) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  w.nfile = static_cast<int>(filing(w.mst, 1.0f, 2.0f, 3.0f, 2.0f));
  w.blind = data[U::nold] + data[U::blnd];
}

// The District's adjusted gross income: federal AGI with the District's
// additions and subtractions (unemployment compensation is taxed as in
// federal AGI).
void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, int law,
                           StateBlock& calc) {
  if (law <= 1981) {
    const double addit = divexc(data, comnew, law) + comnew[F::ira] + comnew[F::keogh] +
                         data[U::othadj];
    const double subtra = data[U::stref] + data[U::amov];
    calc.agi = comnew[F::agi] + addit - subtra;
  } else {
    calc.agi = comnew[F::agi] - data[U::stref];
    if (law <= 1986) calc.agi = calc.agi + comnew[F::twoded];
    if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  }
}

void standard_deduction(Run& run, Dc& w, const TaxUnit& data, int law, StateBlock& calc) {
  const double sep = w.sep;
  if (law <= 1981) {
    calc.stded = twn(run, 0.1 * calc.agi, 0, 1000 / sep);
  } else if (law <= 2014) {
    calc.stded = stdbase(law) / sep;
    if (in(law, 2008, 2009)) {
      calc.stded = calc.stded + std::min(data[U::proptax], 500 * data[U::txp]);
    }
  } else if (law <= 2017) {
    const ByStatus& amount = stdfix(law);
    calc.stded = is_joint(w.mst) ? amount.joint : is_hoh(w.mst) ? amount.hoh : amount.other;
  } else {
    double basic = fed::zbrack(w.nfile, law) / sep;
    const double addition = bbrack(law)[w.nfile - 1] * w.blind;
    // A person another taxpayer can claim as a dependent: the basic amount
    // at most his earnings plus 350, at least the floor; the additions for
    // age and blindness come on top (IRC 63(c)(5), (f)).
    if (dependent_without_own_exemption(data, law)) {
      const double earnkd =
          std::max(0.0, data[U::schedc] - data[U::seadj]) + data[U::wages] + 350;
      basic = std::min(basic, std::max(zbrmin(law), earnkd));
    }
    calc.stded = basic + addition;
  }
  w.deduc = calc.stded;
}

// A unit that itemizes federally takes its District itemized deductions,
// even when they are below the standard deduction.
void itemized_deductions(const Run& run, Dc& w, const TaxUnit& data, const FedResult& comnew,
                         int law, StateBlock& calc) {
  calc.xitded = 0;
  const double deducp = comnew[F::deducp];
  if (!(comnew[F::cded] > 0 && deducp > 0)) return;
  const double sep = w.sep;
  if (law <= 1981) {
    calc.xitded = comnew[F::deduc] -
                  std::max(0.0, comnew[F::char_] - S(0.15f) * std::max(0.0, calc.agi)) -
                  data[U::noncash2] - data[U::polded];
  } else if (law <= 2017) {
    // The state income tax's share of the federal itemized deductions is
    // removed.
    calc.xitded =
        std::max(0.0, comnew[F::deduc] - comnew[F::deduc] * data[U::sttax] / deducp);
  } else {
    // The District follows the federal cap on taxes: only the state income
    // tax inside the capped taxes comes out (none when property and other
    // taxes fill the cap: what the cap left out does not come back).
    calc.xitded = deducp - sttax_within_cap(run, data, sep);
  }
  // Limitation above 200000 (100000 for a separate filer): 5% of the excess,
  // medical expenses and casualty losses exempt.
  if (calc.agi > 200000 / sep) {
    const double excess = calc.agi - 200000 / sep;
    const double casu =
        std::max(0.0, std::max(0.0, data[U::casu] - 100) - S(0.1f) * calc.agi);
    calc.xitded =
        std::max(0.0, calc.xitded - comnew[F::edical] - casu - S(0.05f) * excess) +
        comnew[F::edical] + casu;
  }
  w.deduc = calc.xitded;
}

void exemptions(const Dc& w, const TaxUnit& data, int law, StateBlock& calc) {
  const double amnt = xmp(law);
  calc.exemp = (data[U::txp] + data[U::depx] + data[U::nold] + data[U::blnd]) * amnt;
  if (is_hoh(w.mst)) calc.exemp = calc.exemp + amnt;
  if (dependent_without_own_exemption(data, law)) calc.exemp = 0;
  // 2015 to 2017: 2% of the exemptions lost per 2500 of income above 150000
  // (per 1250 for a separate filer), all of them above 275000.
  if (in(law, 2015, 2017)) {
    const double exmphl = 150000;
    double ratio = 0;
    if (calc.agi > 275000) {
      ratio = 1;
    } else if (calc.agi > 150000) {
      ratio = std::min(1.0, S(0.02f) * std::max(0.0, calc.agi - exmphl) / (2500.0 / w.sep));
    }
    const double amphs = calc.exemp * ratio;
    calc.exemp = calc.exemp - amphs;
  }
}

// The bracket tax; a married couple filing jointly pays the lower of the
// joint tax and the sum of the spouses' separate taxes.
void bracket_tax(Run& run, Dc& w, const TaxUnit& data, int law, StateBlock& calc) {
  calc.taxinc = std::max(0.0, calc.agi - w.deduc - calc.exemp);
  w.statax = look(run, dctab(law), calc.taxinc, 1, 0, calc.rt, data);
  if (w.mst != 2 || !(calc.agi > 0)) return;
  const double agih = std::max(data[U::pwages], data[U::swages]) + (calc.agi - data[U::wages]) / 2;
  const double agiw = calc.agi - agih;
  const double exemph = agih * calc.exemp / calc.agi;
  const double exempw = calc.exemp - exemph;
  const double stdedh = agih * calc.stded / calc.agi;
  const double stdedw = calc.stded - stdedh;
  const double xitdh = agih * calc.xitded / calc.agi;
  const double xitdw = calc.xitded - xitdh;
  // The larger deduction, whatever the couple's tax took.
  const SpouseShares s =
      calc.stded >= calc.xitded
          ? dc_shares(run, law, agih, agiw, stdedh, stdedw, exemph, exempw, data)
          : dc_shares(run, law, agih, agiw, xitdh, xitdw, exemph, exempw, data);
  w.statax = lower_of_joint_and_shares(w.statax, s.h, s.w, calc.rt);
}

void political_credit(Run& run, Dc& w, const TaxUnit& data, const FedResult& comnew, int law,
                      StateBlock& calc) {
  calc.credit = 0;
  w.polcr = 0;
  if (law <= 1988) w.polcr = twn(run, 0.5 * comnew[F::polcon], 0, polmax(law) * data[U::txp]);
}

void child_care_credit(const FedResult& comnew, int law, StateBlock& calc) {
  calc.chcr = chshare(law) * comnew[F::chcrbc];
}

// Property tax credit for owners and renters (refundable). The senior
// schedule (to 2013) and the higher income limit (from 2014) are for a unit
// with a blind taxpayer or one of 62 or over (from 2014 70 or over). To 2013
// on household gross income (D.C. Code 47-1806.06), other income among it.
void property_credit(const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.pcred = 0;
  double ptax = 0;
  const double senior_age = law <= 2013 ? 62 : 70;
  const int nqu = taxpayers_aged(data, senior_age) + data[U::blnd] > 0 ? 1 : 0;
  if (law <= 2013) {
    const double hy = credit_income(household_income_with_other(data));
    // A household income of 20000 or less.
    if (to_cent(hy) <= 20000) {
      ptax = std::max(S(0.15f) * data[U::rentpaid], data[U::proptax]);
      if (nqu == 1) {
        calc.pcred = std::max(0.0, ptax - hy * (hy / 20000 + 1) / 100);
      } else {
        calc.pcred = std::max(0.0, ptax - hy * (hy / 8000 + 1.5) / 100) *
                     (hy < 3000 ? S(0.95f) : S(0.75f));
      }
      calc.pcred = std::min(750.0, calc.pcred);
    }
  } else {
    ptax = std::max(S(0.2f) * data[U::rentpaid], data[U::proptax]);
    const double agix = credit_income(comnew[F::agi]);
    const double pagix = pagi(law);
    // The limits see the income to the cent: an income of the limit itself
    // is within it.
    const double agic = to_cent(agix);
    if ((nqu == 1 && agic <= pagix) || (nqu == 0 && agic < 25000)) {
      calc.pcred = std::max(0.0, ptax - S(0.03f) * agix);
    } else if (nqu == 0) {
      if (law <= 2018) {
        if (agic <= prop(law)) calc.pcred = std::max(0.0, ptax - S(0.04f) * agix);
      } else if (agic < 52000) {
        calc.pcred = std::max(0.0, ptax - S(0.04f) * agix);
      } else if (agic <= prop(law)) {
        calc.pcred = std::max(0.0, ptax - S(0.05f) * agix);
      }
    }
    calc.pcred = std::min(prlim(law), calc.pcred);
  }
  if (data[U::depfiler] > 0 && data[U::nold] < 1) calc.pcred = 0;
}

// Low-income credit, 1987 to 2017, for a unit that owes no federal tax before
// credits. A dependent filer's credit is the District tax on the part of its
// federal standard deduction above the District's, none when its income is
// above the federal filing threshold; the federal amount is the unit's
// standard deduction also on the calculation driver's itemizing run.
void low_income_credit(Run& run, Dc& w, const TaxUnit& data, const FedResult& comnew, int law,
                       StateBlock& calc) {
  w.ycr = 0;
  if (!in(law, 1987, 2017) || comnew[F::taxbc] != 0) return;
  if (data[U::depfiler] < 1) {
    const double allow = data[U::depx] + data[U::blnd] + data[U::nold];
    // The table's columns: a couple has at most 4 aged and blind persons,
    // every other unit is counted up to 2.
    int dx2 = static_cast<int>(std::clamp(data[U::nold] + data[U::blnd], 0.0, 4.0));
    if (w.mst != 2) dx2 = std::min(dx2, 2);
    const Ylow& base = ylow(law);
    if (w.mst == 2 || w.mst == 3 || w.mst == 6) {
      w.ycr = base.j[dx2] / w.sep + xtra(law) * allow;
    } else if (w.mst == 1) {
      w.ycr = base.s[dx2] + xtra(law) * allow;
    } else {
      w.ycr = base.h[dx2] + xtra(law) * allow;
    }
  } else if (const double fedstd = comnew[F::zbrst]; fedstd - calc.stded > 0) {
    double rate = 0;  // the return's bracket rate stays in calc.rt
    w.ycr = look(run, dctab(law), fedstd - calc.stded, 1, -data[U::mstat], rate, data);
    if (to_cent(comnew[F::agi]) > fedstd + data[U::txp] * fed::exem(law)) w.ycr = 0;
  }
}

// Earned income credit: a share of the federal credit; from 2015 a unit
// without a qualifying child has the District's own credit instead (an adult
// dependent does not make it a family), none with disqualified (investment)
// income above its limit (income of the limit itself keeps it). The
// District's credit takes the credit percentage, the earned income amount and
// the ages of section 32 of the Code (D.C. Code 47-1806.04(f)): in 2021 the
// federal terms of that year alone (15.3 percent, up to 1502, no upper age);
// a later year takes its own year's federal terms (7.65 percent up to the
// year's federal maximum, ages 25 to 64), in the dollars of the law it is
// computed under.
void earned_income_credit(Run& run, const Dc& w, const TaxUnit& data, const FedResult& comnew,
                          int law, StateBlock& calc) {
  calc.earncr = 0;
  const double earned = comnew[F::earny];
  const double agimax = std::max(earned, comnew[F::agi]);
  if (law < 2015 || eic_children(data, law) > 0) {
    calc.earncr = eicshare(law) * comnew[F::earncr];
    return;
  }
  const bool later = later_than_coded_law(run);
  const bool terms_of_2021 = law == 2021 && !later;
  const double ym = ymaxd(law);
  double am = amaxd(law);
  double cr = crmaxd(law);
  if (later) {
    const int year = run.state_law_asked;
    cr = user::crmax(year, 0, 1) / state_deflation(year);
    am = ym + cr / S(0.0848f);
  }
  // Income of the credit's upper limit or less.
  if (to_cent(agimax) <= am) {
    const double r = terms_of_2021 ? S(0.153f) : S(0.0765f);
    // Not below 0: the phase-out can exceed the phased-in amount.
    calc.earncr =
        std::max(0.0, std::min(cr, r * earned) - S(0.0848f) * std::max(0.0, agimax - ym));
  }
  const double agemax = std::trunc(data[U::agemax]);
  const double agemin = std::trunc(data[U::agemin]);
  const auto between = [](double age, double lo, double hi) { return lo <= age && age <= hi; };
  if (data[U::depfiler] > 0 || w.sep == 2 ||
      (!terms_of_2021 && data[U::nold] >= data[U::txp]) || between(agemax, 1, 24) ||
      (agemax > 65 && between(agemin, 1, 24)) ||
      to_cent(disqualified_income(data, comnew)) > dyd(law)) {
    calc.earncr = 0;
  }
}

}  // namespace

SpouseShares dc_shares(Run& run, int law, double agih, double agiw, double dedh, double dedw,
                       double exemph, double exempw, const TaxUnit& data) {
  SpouseShares s{{std::max(0.0, agih - dedh - exemph), 0, 0},
                 {std::max(0.0, agiw - dedw - exempw), 0, 0}};
  const Table table = dctab(law);
  s.h.tax = look2(run, table, s.h.income, 1, 0, s.h.rate, data);
  s.w.tax = look2(run, table, s.w.income, 1, 0, s.w.rate, data);
  return s;
}

double dcstax(Run& run, int law, double agih, double agiw, double dedh, double dedw,
              double exemph, double exempw, const TaxUnit& data) {
  const SpouseShares s = dc_shares(run, law, agih, agiw, dedh, dedw, exemph, exempw, data);
  return s.h.tax + s.w.tax;
}

double dctax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Dc w;
  filing_status(w, data);
  adjusted_gross_income(data, comnew, law, calc);
  standard_deduction(run, w, data, law, calc);
  itemized_deductions(run, w, data, comnew, law, calc);
  exemptions(w, data, law, calc);
  bracket_tax(run, w, data, law, calc);

  political_credit(run, w, data, comnew, law, calc);
  child_care_credit(comnew, law, calc);
  property_credit(data, comnew, law, calc);
  low_income_credit(run, w, data, comnew, law, calc);
  calc.credit = calc.chcr + calc.credit + w.polcr;
  w.statax = std::max(0.0, w.statax - calc.credit);
  w.stat1 = std::max(0.0, w.statax - w.ycr);
  earned_income_credit(run, w, data, comnew, law, calc);
  // The low-income credit and the earned income credit are alternatives: the
  // one that leaves the lower tax counts.
  const double stat2 = w.statax - calc.earncr;
  w.statax = std::min(w.stat1, stat2);
  if (w.statax == w.stat1) {
    calc.credit = w.ycr + calc.credit + calc.pcred;
  } else {
    calc.credit = calc.earncr + calc.credit + calc.pcred;
  }
  // The property tax credit is refundable.
  return w.statax - calc.pcred;
}

}  // namespace vorpel
