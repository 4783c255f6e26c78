// Wisconsin income tax (state code 50): federal adjusted gross income with
// Wisconsin's own capital gain exclusion, social security and unemployment
// rules, a standard deduction that slides down as income rises (low-income
// tables before 1986), exemption credits before 2000 and exemptions after,
// an itemized deduction credit, the school property tax and renter, working
// families, earned income and married couple credits, minimum taxes and the
// refundable homestead credit.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "state/wi_tables.h"

namespace vorpel {

namespace {

using namespace wisconsin;

// ------------------------------------------------------------ year tables

// Share of the net long-term gain excluded from income (and from the income
// of the minimum tax).
constexpr YearTable<1987, 2021> kLtg("witax ltg", {{1987, 2008, 0.6}, {2009, 2021, 0.3}});

// Tuition subtraction: limit per student and index of the phase-out.
constexpr YearTable<1998, 2021> kTuiexp("witax tuiexp", {
    {1998, 2004, 3000}, {2005, 2005, 4244}, {2006, 2006, 4536}, {2007, 2007, 4843},
    {2008, 2008, 5114}, {2009, 2010, 6000}, {2011, 2011, 6185}, {2012, 2012, 6543},
    {2013, 2013, 6943}, {2014, 2014, 6940}, {2015, 2016, 6943}, {2017, 2017, 6958},
    {2018, 2019, 6974}, {2020, 2020, 6972}, {2021, 2021, 6973},
});
constexpr YearTable<1998, 2021> kAiftui("witax aiftui", {
    {1998, 2012, 1},      {2013, 2013, 1.017},  {2014, 2014, 1.0324}, {2015, 2015, 1.05},
    {2016, 2016, 1.052},  {2017, 2017, 1.0632}, {2018, 2018, 1.0838}, {2019, 2019, 1.113},
    {2020, 2020, 1.1324}, {2021, 2021, 1.1473},
});

// Child care subtraction: limit per child.
constexpr YearTable<2011, 2021> kChexp("witax chexp", {
    {2011, 2011, 750}, {2012, 2012, 1500}, {2013, 2013, 2250}, {2014, 2021, 3000},
});

// Index factor of the sliding standard deduction (restarting at 1 with the
// new base amounts of 2016).
constexpr YearTable<2000, 2021> kAifst("witax aifst", {
    {2000, 2000, 1},     {2001, 2001, 1.03},  {2002, 2002, 1.062},  {2003, 2003, 1.082},
    {2004, 2004, 1.104}, {2005, 2005, 1.134}, {2006, 2006, 1.175},  {2007, 2007, 1.22},
    {2008, 2008, 1.244}, {2009, 2009, 1.311}, {2010, 2010, 1.292},  {2011, 2011, 1.307},
    {2012, 2012, 1.355}, {2013, 2013, 1.37},  {2014, 2014, 1.4},    {2015, 2015, 1.4236},
    {2016, 2016, 1},     {2017, 2017, 1.01},  {2018, 2018, 1.03},   {2019, 2019, 1.058},
    {2020, 2020, 1.077}, {2021, 2021, 1.0905},
});

// Exemptions: per taxpayer and dependent, and per aged or blind taxpayer.
constexpr YearTable<2000, 2021> kEx("witax ex", {{2000, 2000, 600}, {2001, 2021, 700}});
constexpr YearTable<2000, 2021> kExold("witax exold", {{2000, 2000, 200}, {2001, 2021, 250}});

// Bracket scale factors.
constexpr YearTable<1979, 1985> kAif("witax aif", {
    {1979, 1979, 1}, {1980, 1980, 1.1}, {1981, 1981, 1.2}, {1982, 1985, 1.3},
});
constexpr YearTable<1998, 1999> kAif98("witax aif98", {{1998, 1998, 1}, {1999, 1999, 1.016}});
constexpr YearTable<2001, 2004> kAif01("witax aif01", {
    {2001, 2001, 1}, {2002, 2002, 1.0677}, {2003, 2003, 1.0867}, {2004, 2004, 1.1105},
});
constexpr YearTable<2014, 2018> kAif14("witax aif14", {
    {2014, 2014, 1}, {2015, 2015, 1.017}, {2016, 2016, 1.019}, {2017, 2017, 1.03},
    {2018, 2018, 1.05},
});

// The 1979-1985 schedule is kTab79 with every top times kAif: a positive
// factor keeps the tops in order.
constexpr bool aif_positive() {
  for (int y = 1979; y <= 1985; ++y) {
    if (!(kAif(y) > 0)) return false;
  }
  return true;
}
static_assert(aif_positive());

// The schedules of 2005-2021: single (and head of household), joint.
struct Schedules {
  Table single;
  Table joint;
};
constexpr YearTable<2005, 2021, Schedules> kSchedules("witax schedules", {
    {2005, 2005, {kTab05s, kTab05j}}, {2006, 2006, {kTab06s, kTab06j}},
    {2007, 2007, {kTab07s, kTab07j}}, {2008, 2008, {kTab08s, kTab08j}},
    {2009, 2012, {kTab09s, kTab09j}}, {2013, 2013, {kTab13s, kTab13j}},
    {2014, 2018, {kTab14s, kTab14j}}, {2019, 2019, {kTab19s, kTab19j}},
    {2020, 2020, {kTab20s, kTab20j}}, {2021, 2021, {kTab21s, kTab21j}},
});

// School property tax and renter credit: the cap, the percent of rent and
// the tenths of property tax.
constexpr YearTable<1979, 2021> kRmax("witax rmax", {
    {1979, 1982, 149}, {1983, 1985, 99},  {1986, 1986, 158}, {1987, 1987, 138},
    {1988, 1988, 170}, {1989, 1997, 200}, {1998, 1998, 350}, {1999, 1999, 0},
    {2000, 2021, 300},
});
constexpr YearTable<1979, 2021> kReach("witax reach", {
    {1979, 1982, 2.4},        {1983, 1985, 2},          {1986, 1986, S(1.58f)},
    {1987, 1987, S(1.38f)},   {1988, 1988, S(1.7f)},    {1989, 1997, 2},
    {1998, 1998, S(2.8f)},    {1999, 1999, 0},          {2000, 2021, S(2.4f)},
});
constexpr YearTable<1979, 2021> kTeach("witax teach", {
    {1979, 1982, 1.2},  {1983, 1985, 1},   {1986, 1986, 0.785}, {1987, 1987, 0.69},
    {1988, 1988, 0.85}, {1989, 1997, 1},   {1998, 1998, 1.4},   {1999, 1999, 0},
    {2000, 2021, 1.22},
});

// Earned income credit: the share of the federal credit with one, two and
// three or more dependents; in 1994 the rates of Wisconsin's own credit on
// earned income, with its caps and reduction rates.
struct EicShares {
  double one, two, three;
};
constexpr YearTable<1989, 2021, EicShares> kEicShare("witax eic share", {
    {1989, 1993, {S(0.05f), 0.25, 0.75}},
    {1994, 1994, {S(0.012f), S(0.063f), S(0.188f)}},
    {1995, 1995, {S(0.04f), S(0.16f), 0.5}},
    {1996, 2010, {S(0.04f), S(0.14f), S(0.43f)}},
    {2011, 2021, {S(0.04f), S(0.11f), S(0.34f)}},
});
struct Eic94 {
  double cap, reduction;
};
constexpr Eic94 kEic94[] = {{92, S(0.008f)}, {499, S(0.045f)}, {1496, S(0.134f)}};

// Alternative minimum tax exemptions and the starts of their phase-out.
constexpr YearTable<1987, 2018> kAlms("witax alms", {
    {1987, 1995, 30000}, {1996, 2001, 33750}, {2002, 2004, 35750}, {2005, 2005, 40250},
    {2006, 2016, 33750}, {2017, 2017, 54300}, {2018, 2018, 70300},
});
constexpr YearTable<1987, 2018> kAlmphs("witax almphs", {
    {1987, 1988, 112500}, {1989, 1989, 155000}, {1990, 2016, 112500}, {2017, 2017, 120700},
    {2018, 2018, 500000},
});
constexpr YearTable<1987, 2018> kAlmm("witax almm", {
    {1987, 1995, 40000}, {1996, 2001, 45000}, {2002, 2004, 49000}, {2005, 2005, 58000},
    {2006, 2016, 45000}, {2017, 2017, 84500}, {2018, 2018, 109400},
});
constexpr YearTable<1987, 2018> kAlmphm("witax almphm", {
    {1987, 1988, 150000}, {1989, 1989, 155000}, {1990, 2016, 150000}, {2017, 2017, 160900},
    {2018, 2018, 1000000},
});

// Married couple credit: cap on the lower earnings and rate.
struct Married {
  double cap, rate;
};
constexpr YearTable<1986, 2021, Married> kMarried("witax married couple credit", {
    {1986, 1988, {18000, S(0.025f)}}, {1989, 1997, {15000, S(0.02f)}},
    {1998, 1998, {14010, S(0.0217f)}}, {1999, 1999, {14000, S(0.025f)}},
    {2000, 2000, {16000, S(0.0275f)}}, {2001, 2021, {16000, S(0.03f)}},
});

// Homestead credit: income limit, cap on the property tax allowed, share of
// rent counted as property tax, income at which the reduction starts, its
// rate, and the share of a small excess (up to small_top; 0.8 above).
struct Homestead {
  double limit, cap, rent_share, start, rate, small_share, small_top;
};
constexpr YearTable<1977, 2021, Homestead> kHomestead("witax homestead", {
    {1977, 1978, {9300, 800, 0.25, 4000, S(0.15f), S(0.667f), 15}},
    {1979, 1982, {14000, 1000, 0.25, 5000, S(0.111f), S(0.667f), 15}},
    {1983, 1983, {15500, 1100, 0.2, 7000, S(0.1294f), S(1.1f), 10}},
    {1984, 1988, {16500, 1200, 0.25, 7400, S(0.13167f), S(1.1f), 10}},
    {1989, 1990, {18000, 1350, 0.25, 8000, S(0.135f), S(1.1f), 10}},
    {1991, 1998, {19154, 1450, 0.25, 8000, S(0.13f), S(1.1f), 10}},
    {1999, 1999, {20290, 1450, 0.25, 8000, S(0.1177f), S(1.1f), 10}},
    {2000, 2000, {24500, 1450, 0.25, 8000, S(0.0877f), S(1.1f), 10}},
    {2001, 2001, {24500, 1450, 0.25, 8000, S(0.08855f), S(1.1f), 10}},
    {2002, 2002, {24500, 1450, 0.25, 8000, S(0.08565f), S(1.1f), 10}},
    {2003, 2009, {24500, 1450, 0.25, 8000, S(0.08788f), S(1.1f), 10}},
    {2010, 2021, {24680, 1460, 0.25, 8060, S(0.0878459f), S(1.1f), 10}},
});

// ---------------------------------------------------------- working values

struct Wisconsin {
  int mst = 0;
  int mar = 1;        // 2 for the married codes 2, 3 and 6
  double sep = 1;     // 2 for married filing separately
  double txp = 0;     // taxpayers on the return
  double phas = 0;    // base of the unemployment compensation rule
  double depadd = 0;  // amount per dependent beyond a low-income table
  double inrst = 0;   // interest paid
  double contr = 0;   // charitable contributions
  double exempc = 0;  // exemption credits (before 2000)
  double xcred = 0;   // itemized deduction credit
  double spcred = 0;  // school property tax or renter credit
  double wcred = 0;   // working families credit
  double amt = 0;     // minimum tax
  double twocrd = 0;  // married couple credit
};

bool joint_code(int mst) { return mst == 2 || mst == 5; }
bool separate_code(int mst) { return mst == 3 || mst == 6; }
bool single_or_head(int mst) { return mst == 1 || mst == 4 || mst == 7; }

// The low-income table's amount for income y and row ndx (2 for no
// dependents); beyond the last row, depadd per further dependent.
template <std::size_t M, std::size_t N>
double witab(const TwoWay<M, N>& tab, double y, int ndx, double depadd) {
  const std::size_t row = std::min<std::size_t>(static_cast<std::size_t>(ndx), M) - 1;
  std::size_t col = N - 1;
  for (std::size_t j = 0; j < N; ++j) {
    if (y <= tab[0][j]) {
      col = j;
      break;
    }
  }
  return tab[row][col] + depadd * std::max(0, ndx - static_cast<int>(M));
}

// --------------------------------------------------------------- income

void capital_gains(const Wisconsin& w, const TaxUnit& data, const FedResult& comnew, int law,
                   StateBlock& calc) {
  if (comnew[F::fullcg] > 0) {
    // The federal deduction of long-term gains added back, in part from 1982.
    if (law <= 1981) calc.agi = calc.agi + comnew[F::capded];
    if (law == 1982) calc.agi = calc.agi + 2 * comnew[F::capded] / 3;
    if (law == 1983) calc.agi = calc.agi + comnew[F::capded] / 3;
    if (law >= 1987) {
      // Wisconsin's own exclusion of a share of the net long-term gain; a
      // long-term loss beside a net gain leaves nothing to exclude.
      const double gain = std::max(std::min(comnew[F::fullcg], data[U::ltcg]), 0.0);
      calc.agi = calc.agi - kLtg(law) * gain;
    }
    return;
  }
  const double txp = w.txp;
  if (law <= 1981) {
    // Half of a small net long-term loss is not deductible.
    const double lt = data[U::ltcg];
    const double net = data[U::stcg] < 0 ? lt : data[U::stcg] + lt;
    if (-2000 * txp < net && net < 0) {
      const double loss = std::max(-1000 * txp, net);
      calc.agi = calc.agi + std::min(loss - 0.5 * net, 0.0);
    }
  } else if (law >= 1987) {
    // The federal loss deduction replaced by one of at most 500, and at most
    // the income so far.
    const double loss = std::fabs(comnew[F::capgn]);
    const double allowed = std::min({loss, 500.0, std::max(calc.agi, 0.0)});
    calc.agi = calc.agi + loss - allowed;
  }
}

void subtractions(const Wisconsin& w, const TaxUnit& data, const FedResult& comnew, int law,
                  StateBlock& calc) {
  if (law >= 1998 && (data[U::hopecred] > 0 || data[U::lifeexp] > 0)) {
    // Tuition, phased out over 10000 (indexed) per taxpayer; a return without
    // a taxpayer counted phases out over the width of one.
    const double aif = kAiftui(law);
    double deduction =
        std::min(data[U::nstudent] * kTuiexp(law), data[U::hopecred] + data[U::lifeexp]);
    const double start = w.mar == 2 ? 80000 * aif / w.sep : 50000 * aif;
    if (comnew[F::agi] > start) {
      const double width = 10000 * aif * std::max(data[U::txp], 1.0);
      deduction = std::max(deduction * (1 - (comnew[F::agi] - start) / width), 0.0);
    }
    calc.agi = calc.agi - deduction;
  }
  if (law >= 2011 && comnew[F::chcr] > 0) {
    // Child care expenses, for up to two children; no more than the earned
    // income, on a joint return the lower-earning spouse's, as for the
    // federal credit.
    int children = static_cast<int>(std::min(data[U::depx], 2.0));
    if (data[U::dep13] > 0) children = static_cast<int>(std::min(data[U::dep13], 2.0));
    double amount = std::min(data[U::childcare], children * kChexp(law));
    amount = std::max(std::min(amount, care_earnings(data, comnew, w.mst == 2, law)), 0.0);
    calc.agi = calc.agi - amount;
  }
}

// Social security benefits taxed under section 86 as it stood on 31 December
// 1992: the lesser of half the benefits and half the excess of income plus
// half the benefits over the base amount (25000, joint 32000, separate 0).
// The income is that of the federal worksheet: AGI without the benefits, with
// the transfers.
double benefits_taxed_1992(const Wisconsin& w, const TaxUnit& data, const FedResult& comnew) {
  const double benefits = std::max(data[U::gssi], 0.0);
  const double income =
      comnew[F::agi] - comnew[F::ssagi] + data[U::transfers] + 0.5 * benefits;
  const double base = filing(w.mst, 25000, 32000, 25000, 0);
  return 0.5 * std::min(benefits, std::max(income - base, 0.0));
}

void adjusted_gross_income(const Wisconsin& w, const TaxUnit& data, const FedResult& comnew,
                           int law, StateBlock& calc) {
  const double ui = data[U::ui];
  // Federal AGI with all the unemployment compensation in it: Wisconsin did
  // not adopt the federal exclusions of 2009 and 2020.
  double fagi = comnew[F::agi];
  if (law == 2009 || law == 2020) fagi = fagi + ui - comnew[F::untax];
  calc.agi = fagi;
  // 2021: taxed up to half the income above a base.
  if (law == 2021) {
    const double base = w.mst == 2 ? 18000 : 12000;
    const double excess =
        std::max(comnew[F::agi] - (comnew[F::ssagi] + base + data[U::stref]), 0.0);
    const double taxable = std::min(ui, 0.5 * excess);
    calc.agi = calc.agi - std::max(ui - taxable, 0.0);
  }
  capital_gains(w, data, comnew, law, calc);
  if (law >= 1980) calc.agi = calc.agi - data[U::stref];
  if (in(law, 1982, 1986)) calc.agi = calc.agi + comnew[F::twoded];
  // Social security: at most half the benefits taxed (1994-2007 by section
  // 86 of 1992, without the 85 percent tier), none from 2008.
  if (in(law, 1986, 1993) && data[U::gssi] > 0) {
    calc.agi = calc.agi - std::max(comnew[F::ssagi] - data[U::gssi] / 2, 0.0);
  }
  if (in(law, 1994, 2007) && data[U::gssi] > 0) {
    calc.agi = calc.agi - comnew[F::ssagi] + benefits_taxed_1992(w, data, comnew);
  }
  if (law >= 2008) calc.agi = calc.agi - comnew[F::ssagi];
  // Unemployment compensation taxed up to half the income above a base.
  // To 1986 federal AGI held none of it (to 1978) or the part above the
  // federal base: the rule reads the income with all of it, and only the
  // exempt part that federal AGI holds comes off.
  if (law != 2021 && ui > 0) {
    const bool part = law <= 1986;
    const double income = part ? fagi - comnew[F::untax] + ui : fagi;
    const double excess = std::max(income - w.phas - comnew[F::ssagi] - data[U::stref], 0.0);
    const double taxable = std::min(ui, 0.5 * excess);
    if (part) {
      calc.agi = calc.agi - std::max(comnew[F::untax] - taxable, 0.0);
    } else {
      calc.agi = calc.agi - ui + taxable;
    }
  }
  subtractions(w, data, comnew, law, calc);
}

// ------------------------------------------------------ standard deduction

// 1986-1999: the deduction slides down from its amount at low incomes.
double sliding_1986(int mst, int law, double agi) {
  const double y = to_cent(agi);  // the bounds' side of the income
  const bool y99 = law == 1999;
  double d;
  if (mst == 2) {
    if (law == 1986) {
      d = y <= 10000 ? 7200 : 7173 - S(0.128f) * (agi - 10000);
    } else if (law == 1987) {
      d = y <= 10000 ? 7560 : 7529 - 0.125 * (agi - 10000);
    } else if (y99) {
      d = y <= 10000 ? 9040 : 9022 - S(0.1978f) * (agi - 10000);
    } else {
      d = y <= 10000 ? 8900 : 8851 - S(0.1978f) * (agi - 10000);
    }
  } else if (separate_code(mst)) {
    if (law == 1986) {
      d = y <= 4750   ? 3420
          : y <= 5500 ? 3407 - S(0.053f) * (agi - 4750)
                        : 3367 - S(0.11f) * (agi - 5500);
    } else if (law == 1987) {
      d = y <= 4750   ? 3590
          : y <= 5500 ? 3574 - S(0.092f) * (agi - 4750)
                        : 3528 - 0.125 * (agi - 5500);
    } else if (y99) {
      d = y <= 4830   ? 4300
          : y <= 5500 ? 4283 - S(0.132f) * (agi - 4830)
                        : 4283 - S(0.1978f) * (agi - 5500);
    } else {
      // The middle range is measured from 5000, not from its bound 4750.
      d = y <= 4750   ? 4230
          : y <= 5500 ? 4205 - S(0.148f) * (agi - 5000)
                        : 4131 - S(0.198f) * (agi - 5500);
    }
  } else if ((mst == 4 || mst == 7) && law >= 1994) {
    if (y99) {
      d = y <= 7500    ? 7150
          : y <= 25000 ? 7121 - S(0.225f) * (agi - 7500)
                         : 3181 - S(0.12f) * (agi - 25000);
    } else {
      d = y <= 7500    ? 7040
          : y <= 25000 ? 6984 - S(0.225f) * (agi - 7500)
                         : 3070 - S(0.12f) * (agi - 25000);
    }
  } else if (y99) {
    d = y <= 7500 ? 5280 : 5280 - S(0.12f) * (agi - 7500);
  } else {
    d = y <= 7500 ? 5200 : 5170 - S(0.12f) * (agi - 7500);
  }
  return std::max(d, 0.0);
}

// 2000-2021: amounts and bounds indexed by c; new base amounts from 2016.
double sliding_2000(int mst, int law, double agi, double c) {
  const double y = to_cent(agi);  // the bounds' side of the income
  const bool from16 = law >= 2016;
  if (mst == 1) {
    if (!from16) {
      if (y <= 10500 * c) return 7200 * c;
      return std::max(7200 * c - S(0.12f) * (agi - 10500 * c), 0.0);
    }
    if (y <= 14800 * c) return 10270 * c;
    if (y <= 100383 * c) return 10270 * c - S(0.12f) * (agi - 14800 * c);
    return 0;
  }
  if (mst == 4 || mst == 7) {
    if (!from16) {
      // Down by 22.515 percent of the income above the base until it meets
      // the single deduction, which it then is.
      if (y <= 10500 * c) return 9300 * c;
      return std::max(9300 * c - S(0.22515f) * (agi - 10500 * c), sliding_2000(1, law, agi, c));
    }
    if (y <= 14800 * c) return 13260 * c;
    if (y <= 43237 * c) return 13260 * c - S(0.22515f) * (agi - 14800 * c);
    if (y < 100383 * c) return 10270 * c - S(0.12f) * (agi - 14800 * c);
    return 0;
  }
  if (joint_code(mst)) {
    if (!from16) {
      if (y < 14500 * c) return 12970 * c;
      if (y < 16500 * c) return 12970 * c - S(0.166f) * (agi - 14500 * c);
      if (y < 80148 * c) return std::max(12638 * c - S(0.19775f) * (agi - 16500 * c), 0.0);
      return 0;
    }
    if (y < 21360 * c) return 19010 * c;
    if (y < 117477 * c) return 19010 * c - S(0.19778f) * (agi - 21360 * c);
    return 0;
  }
  // Married filing separately (and any code not named).
  if (!from16) {
    if (y <= 6920 * c) return 6160 * c;
    if (y <= 8000 * c) return std::max(6160 * c - S(0.156f) * (agi - 6920 * c), 0.0);
    return std::max(4996 * c - S(0.198f) * (agi - 8000 * c), 0.0);
  }
  if (y <= 10140 * c) return 9030 * c;
  if (y <= 55797 * c) return std::max(9030 * c - S(0.19778f) * (agi - 10140 * c), 0.0);
  return 0;
}

// 1977-1985: the deduction of the low-income tables, by marital status and
// the number aged 65; 0 where no table applies.
double low_income(const Wisconsin& w, const TaxUnit& data, int law, double agi) {
  if (law > 1985) return 0;
  // Row of the tables: 2 for no dependents (never fewer).
  const int idep = std::max(static_cast<int>(data[U::depx]), 0) + 2;
  const int nold = static_cast<int>(data[U::nold]);
  const double d = w.depadd;
  if (law <= 1978) {
    if (w.mar == 1 && nold == 0) return witab(kS077, agi, idep, d);
    if (w.mar == 1 && nold == 1) return witab(kS177, agi, idep, d);
    if (w.mar == 2 && nold == 0) return witab(kM077, agi, idep, d);
    if (w.mar == 2 && nold == 1) return witab(kM177, agi, idep, d);
    if (w.mar == 2 && nold == 2) return witab(kM277, agi, idep, d);
    return 0;
  }
  if (w.mar == 1 && nold == 0) return witab(kS079, agi, idep, d);
  if (w.mar == 1 && nold == 1) return witab(kS179, agi, idep, d);
  if (w.mar == 2 && nold == 0) return witab(kM079, agi, idep, d);
  if (w.mar == 2 && nold == 1) return witab(kM179, agi, idep, d);
  if (w.mar == 2 && nold == 2) return witab(kM279, agi, idep, d);
  return 0;
}

void standard_deduction(Run& run, Wisconsin& w, const TaxUnit& data, const FedResult& comnew,
                        int law, StateBlock& calc) {
  const double agi = calc.agi;
  w.depadd = law <= 1978 ? tablki(run, kDept77, agi, data) : tablki(run, kDept79, agi, data);
  if (law <= 1978) {
    calc.stded = std::min(std::max(S(0.15f) * agi, 0.0), 2000.0) + w.depadd;
  } else if (law <= 1985) {
    calc.stded = 0;
  } else if (law <= 1999) {
    calc.stded = sliding_1986(w.mst, law, agi);
  } else {
    calc.stded = sliding_2000(w.mst, law, agi, kAifst(law));
  }
  // A person another taxpayer can claim as a dependent: at most the federal
  // limit of the year, his earned income plus the year's allowance, at least
  // the year's floor (IRC 63(c)(5)).
  calc.stded = dependent_limited_basic(data, comnew, law, calc.stded);
  calc.stded = std::max(low_income(w, data, law, agi), calc.stded);
}

// ------------------------------------------ itemized deductions, exemptions

void taxable_income(Wisconsin& w, const TaxUnit& data, const FedResult& comnew, int law,
                    StateBlock& calc) {
  // Interest paid.
  w.inrst = data[U::mortgage] + data[U::othint];
  w.contr = data[U::cash] + data[U::noncash] + data[U::noncash2];
  if (law <= 1985) {
    calc.xitded = comnew[F::deducp];
    if (law >= 1979) {
      // Political contributions deductible; income, property and sales taxes
      // and the other deduction item are not.
      calc.xitded = calc.xitded + std::min(data[U::polded], 100 * w.txp);
      calc.xitded = std::max(calc.xitded - data[U::sttax] - data[U::proptax] -
                                 data[U::salestax] - data[U::othded],
                             0.0);
    }
  } else {
    calc.xitded = w.inrst + comnew[F::edical] + w.contr;
    if (law >= 1987) {
      calc.xitded = calc.xitded +
                    std::max(data[U::miscded] - S(0.02f) * comnew[F::agi], 0.0) +
                    data[U::amov] + data[U::othmisc];
    }
  }
  calc.xitded = std::max(calc.xitded, 0.0);
  // From 1986 the itemized deductions only feed a credit.
  if (law <= 1985) {
    calc.taxinc = std::max(calc.agi - std::max(calc.stded, calc.xitded), 0.0);
  } else {
    calc.taxinc = std::max(calc.agi - calc.stded, 0.0);
  }
  calc.exemp = 0;
  if (law >= 2000) {
    calc.exemp = (data[U::blnd] + data[U::nold]) * kExold(law) +
                 kEx(law) * (data[U::txp] + data[U::depx]);
  }
  if (dependent_without_own_exemption(data, law)) calc.exemp = 0;
  calc.taxinc = std::max(0.0, calc.taxinc - calc.exemp);
}

// ------------------------------------------------------------------- tax

double schedule_tax(Run& run, const Wisconsin& w, const TaxUnit& data, int law,
                    StateBlock& calc) {
  const double y = calc.taxinc;
  const int mst = w.mst;
  if (law <= 1985) {
    // Couples: twice the tax on half the income; a joint return pays the
    // lower of that and the spouses' separate taxes on their shares.
    const double data2 = -data[U::mstat];
    if (law <= 1978) return look(run, kTab77, y, 1, data2, calc.rt, data);
    std::array<Row, std::size(kTab79)> tab{};
    for (std::size_t i = 0; i < tab.size(); ++i) {
      tab[i] = {kTab79[i].bound * kAif(law), kTab79[i].value};
    }
    return look(run, tab, y, 1, data2, calc.rt, data);
  }
  const bool joint = mst == 2;
  const bool separate = separate_code(mst);
  if (law == 1986) {
    const Table t = joint ? Table(kTabj86) : separate ? Table(kTabp86) : Table(kTabs86);
    return look(run, t, y, 1, 0, calc.rt, data);
  }
  if (law <= 1997) {
    const Table t = joint ? Table(kTabj87) : separate ? Table(kTabp87) : Table(kTabs87);
    return look(run, t, y, 1, 0, calc.rt, data);
  }
  if (law <= 1999) {
    const Table t = joint ? Table(kTabj98) : separate ? Table(kTabp98) : Table(kTabs98);
    return look(run, t, y, kAif98(law), 0, calc.rt, data);
  }
  if (law <= 2004) {
    const bool y00 = law == 2000;
    Table t;
    if (joint) {
      t = y00 ? Table(kTab00j) : Table(kTab01j);
    } else if (separate) {
      t = y00 ? Table(kTab00n) : Table(kTab01n);
    } else if (single_or_head(mst)) {
      t = y00 ? Table(kTab00s) : Table(kTab01s);
    } else {
      return 0;  // no schedule
    }
    return look(run, t, y, y00 ? 1 : kAif01(law), 0, calc.rt, data);
  }
  const Schedules& s = kSchedules(law);
  const double aif = in(law, 2014, 2018) ? kAif14(law) : 1;
  if (single_or_head(mst)) return look(run, s.single, y, aif, 0, calc.rt, data);
  // Separate filers pay half the joint tax on twice their income.
  return look(run, s.joint, w.sep * y, aif, 0, calc.rt, data) / w.sep;
}

// ----------------------------------------------------------------- credits

double exemption_credits(const Wisconsin& w, const TaxUnit& data, int law) {
  const double depx = data[U::depx];
  const double nold = data[U::nold];
  const int mst = w.mst;
  if (law <= 1985) {
    double e = 20 * w.txp + 20 * depx + 5 * nold;
    if (mst == 4 || mst == 7) e = e + 20;
    return e;
  }
  if (law <= 1996) return 50 * depx + 25 * nold;
  if (law >= 2000) return 0;
  // 1997-1999: the aged credit phases out over 1000 of household income.
  double e = 50 * depx;
  if (nold > 0) {
    const double hy = data[U::hy];
    if (single_or_head(mst)) {
      if (hy <= 30000) {
        e = e + 25;
      } else if (hy <= 31000) {
        e = e + (25 - S(0.025f) * (hy - 30000));
      }
    } else if (mst == 2) {
      if (hy <= 40000) {
        e = e + 25 * nold;
      } else if (hy <= 41000) {
        e = e + (25 * nold - S(0.025f) * (hy - 40000));
      }
    } else {
      if (hy <= 20000) {
        e = e + 25;
      } else if (hy <= 21000) {
        e = e + (25 - S(0.025f) * (hy - 20000));
      }
    }
  }
  return e;
}

double school_property_credit(Run& run, const Wisconsin& w, const TaxUnit& data, int law) {
  if (law <= 1977) return 0;
  const double rent = data[U::rentpaid];
  const double ptax = data[U::proptax];
  // 1978: 10 percent of the property tax between 40 and 100; 40 for a
  // renter (and for a unit that paid neither).
  if (law == 1978) return twn(run, S(0.1f) * ptax, 40, 100);
  const double cmax = kRmax(law) / w.sep;
  // A share of the rent paid plus a share of the property tax paid on the
  // home: a unit that paid both (moving from a rented home to its own) adds
  // the two credits, and the sum is held to the cap.
  return std::min(rent * kReach(law) / 100 + ptax * kTeach(law) / 10, cmax);
}

// The whole tax at low income, phasing out over 1000 of income above.
double working_families_credit(const Wisconsin& w, const TaxUnit& data, int law,
                               const StateBlock& calc, double statax) {
  if (law < 1998 || !(data[U::depfiler] < 1)) return 0;
  const double agi = calc.agi;
  const double y = to_cent(agi);  // the limits' side of the income
  if (y <= 9000 * data[U::txp]) return statax;
  const bool joint = w.mst == 2;
  if ((!joint && y <= 10000) || (joint && y <= 19000)) {
    const double fraction = (joint ? 19 : 10) - S(0.001f) * agi;
    return std::max(statax - w.exempc - w.xcred - w.spcred, 0.0) * fraction;
  }
  return 0;
}

double earned_income_credit(const Wisconsin& w, const TaxUnit& data, const FedResult& comnew,
                            int law, const StateBlock& calc) {
  if (in(law, 1984, 1985)) return S(0.3f) * comnew[F::earncr];
  if (law <= 1988) return 0;
  // By the qualifying children of the federal credit; none without one.
  const int n = static_cast<int>(data[U::dep18]);
  if (n <= 0) return 0;
  const EicShares& s = kEicShare(law);
  const double share = n == 1 ? s.one : n == 2 ? s.two : s.three;
  if (law != 1994) return share * comnew[F::earncr];
  // 1994: Wisconsin's own credit on earned income.
  const Eic94& f = kEic94[std::min(n, 3) - 1];
  const double earned = comnew[F::earny];
  double credit = std::max(std::min(share * earned, f.cap), 0.0);
  if (calc.agi > 12570 || earned > 12570) {
    credit = std::max(credit - f.reduction * (std::max(earned, calc.agi) - 12570), 0.0);
  }
  if (separate_code(w.mst) || data[U::depfiler] > 0) credit = 0;
  return credit;
}

// The minimum tax: the preference tax of 1981-1986 (not yet added) and the
// alternative minimum tax of 1987-2018 (added).
double minimum_tax(const Wisconsin& w, const TaxUnit& data, const FedResult& comnew, int law,
                   const StateBlock& calc, double& statax) {
  if (in(law, 1981, 1985)) {
    if (!(calc.xitded > 10000)) return 0;
    const double excess = std::max(
        w.inrst + w.contr + data[U::othmisc] - S(0.6f) * std::max(calc.agi, 0.0), 0.0);
    return S(0.05f) * std::max(comnew[F::capded] + data[U::taxpref] + data[U::cgdist] +
                                   excess - 10000,
                               0.0);
  }
  if (law == 1986) return std::max(S(0.55f) * comnew[F::almtax], 0.0);
  if (law < 1987 || law > 2018) return 0;
  // Wisconsin alternative minimum taxable income: federal AMT income with
  // the Wisconsin additions to and subtractions from federal adjusted gross
  // income (among them the capital gain exclusion, the limit on a capital
  // loss, the state refund, social security and unemployment compensation).
  double base = comnew[F::alminy] + calc.agi - comnew[F::agi];
  if (w.mar == 1) {
    base = base - std::max(kAlms(law) - 0.25 * std::max(base - kAlmphs(law), 0.0), 0.0);
  } else {
    base = base - std::max(kAlmm(law) - 0.25 * std::max(base - kAlmphm(law) / w.sep, 0.0), 0.0);
  }
  const double amt = std::max(S(0.065f) * base - statax, 0.0);
  statax = statax + amt;
  return amt;
}

// A share of the lower earnings of the two spouses, on a joint return.
double married_couple_credit(const Wisconsin& w, const TaxUnit& data, int law) {
  if (law < 1986 || w.mst != 2) return 0;
  const double half_other = data[U::schedc] / 2 + data[U::farminc] / 2;
  const double earn1 =
      std::max(data[U::pwages] + data[U::pbusinc] + data[U::pprofinc] + half_other, 0.0);
  const double earn2 =
      std::max(data[U::swages] + data[U::sbusinc] + data[U::sprofinc] + half_other, 0.0);
  const Married& m = kMarried(law);
  return m.rate * std::min(std::min(earn1, earn2), m.cap);
}

// Property tax (or a share of rent) above a share of income, refunded in
// part (Wis. Stat. 71.52 to 71.54). A person claimed as a dependent claims it
// only at 62 or over; from 2017 a claimant under 62 needs earned income (2017
// Act 59; the law excepts the disabled, whom the input does not show).
// Household income (71.52(5) and (6)) is Wisconsin adjusted gross income,
// other income among it, with the income it leaves out.
double homestead_credit(const TaxUnit& data, const FedResult& comnew, int law) {
  const Homestead& h = kHomestead(law);
  const bool aged = taxpayers_aged(data, 62) > 0;
  if (data[U::depfiler] > 0 && !aged) return 0;
  if (law >= 2017 && !aged && !(comnew[F::earny] > 0)) return 0;
  double income = household_income_with_other(data);
  if (law >= 1989) {
    // Household income less an amount per dependent.
    const double per_dependent = law <= 2009 ? 250 : 500;
    income = income - per_dependent * data[U::depx];
  }
  income = credit_income(income);
  if (!(to_cent(income) <= h.limit)) return 0;
  const double allowed = std::min(h.cap, h.rent_share * data[U::rentpaid] + data[U::proptax]);
  const double reduction = income > h.start ? h.rate * (income - h.start) : 0;
  const double excess = std::max(allowed - reduction, 0.0);
  if (!(excess > 0)) return 0;
  return (excess <= h.small_top ? h.small_share : S(0.8f)) * excess;
}

}  // namespace

double witax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Wisconsin w;
  w.mst = static_cast<int>(data[U::mstat]);
  w.mar = static_cast<int>(sorm(w.mst, 1, 2));
  w.sep = separate_code(w.mst) ? 2 : 1;
  w.phas = joint_code(w.mst) ? 18000 : single_or_head(w.mst) ? 12000 : 0;
  calc.rt = 0;
  w.txp = data[U::txp];

  adjusted_gross_income(w, data, comnew, law, calc);
  standard_deduction(run, w, data, comnew, law, calc);
  taxable_income(w, data, comnew, law, calc);

  double statax = schedule_tax(run, w, data, law, calc);
  if (law == 1979) statax = statax - std::min(S(0.16f) * statax, 900.0);
  if (law == 1983) statax = S(1.1f) * statax;

  w.exempc = exemption_credits(w, data, law);
  if (law == 1999 && static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;
  w.xcred = law >= 1986 ? S(0.05f) * std::max(calc.xitded - calc.stded, 0.0) : 0;
  w.spcred = school_property_credit(run, w, data, law);
  calc.chcr = in(law, 1984, 1985) ? S(0.3f) * comnew[F::chcr] : 0;
  w.wcred = working_families_credit(w, data, law, calc, statax);
  calc.earncr = earned_income_credit(w, data, comnew, law, calc);

  calc.credit = w.xcred + w.exempc + calc.earncr + calc.chcr + w.spcred + w.wcred;
  if (law <= 1988) {
    statax = std::max(statax - calc.credit, 0.0);
  } else {
    // The earned income credit comes off at the end, refundable.
    statax = std::max(statax - w.exempc - w.xcred - w.spcred - w.wcred, 0.0);
  }

  w.amt = minimum_tax(w, data, comnew, law, calc, statax);
  w.twocrd = married_couple_credit(w, data, law);
  calc.credit = calc.credit + w.twocrd;
  statax = std::max(statax - w.twocrd, 0.0);
  // The tax is at least the minimum tax.
  w.amt = std::max(w.amt - statax, 0.0);
  statax = statax + w.amt;
  if (law >= 1984) statax = statax + S(0.33f) * data[U::irapen];

  // Refundable: the homestead credit, and from 1989 the earned income credit.
  calc.pcred = homestead_credit(data, comnew, law);
  calc.credit = calc.credit + calc.pcred;
  statax = statax - calc.pcred;
  if (law >= 1989) statax = statax - calc.earncr;
  return statax;
}

}  // namespace vorpel
