// Virginia income tax (state code 47): federal adjusted gross income with
// Virginia's subtractions (state refund, unemployment compensation, social
// security, the deductions for the aged); nothing is owed below the filing
// threshold. Then the larger of the standard deduction and the federal
// itemized deductions without the state income tax, a child care deduction,
// exemptions, and the four-bracket schedule whose 5 percent bracket ends at
// the year's bound. A married couple pays the lower of the joint tax and the
// spouses' separate taxes through 1999, and gets the spouse tax adjustment
// from 2000. No tax below the income line; credits for the aged (to 1989),
// for energy (1983-1986) and for low incomes (from 2000), none refundable.
#include <algorithm>
#include <array>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

using itmlim::aif13;
using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Index of the threshold of the itemized limitation (read 1992 to 2012).
constexpr const auto& aif92 = itmlim::aif92;

// Subtraction per aged (and in 1987 blind) person.
constexpr YearTable<1977, 1987> oldded("vatax oldded", {
    {1977, 1986, 400},
    {1987, 1987, 200},
});

// Exemption per person.
constexpr YearTable<1977, 2021> xmp("vatax xmp", {
    {1977, 1986, 600},
    {1987, 1987, 700},
    {1988, 2004, 800},
    {2005, 2007, 900},
    {2008, 2021, 930},
});

// Top of the 5 percent bracket.
constexpr YearTable<1977, 2021> most("vatax most", {
    {1977, 1986, 12000},
    {1987, 1987, 14000},
    {1988, 1988, 15000},
    {1989, 1989, 16000},
    {1990, 2021, 17000},
});

// The schedule (top, rate in percent); the third top is the year's most.
constexpr Brackets tab{{{3000, 2}, {5000, 3}, {12000, 5}, {kOpenTop, 5.75}}};

// No tax at or below the income line: to 2004 single filers and heads of
// household (vagis), others per taxpayer (vagim); from 2005 every unit per
// taxpayer (vagi).
constexpr YearTable<1977, 2004> vagis("vatax vagis", {{1977, 2004, 5000}});
constexpr YearTable<1977, 2004> vagim("vatax vagim", {{1977, 2004, 4000}});
constexpr YearTable<2005, 2021> vagi("vatax vagi", {
    {2005, 2007, 7000},
    {2008, 2009, 11250},
    {2010, 2011, 11650},
    {2012, 2021, 11950},
});

// Age deduction of a person 65 or over, from 1990 (1992 indexed by Tax
// Commissioner's Ruling 92-31). Through 2003 a person 62 to 64 deducts half
// of it (6000 at 12000).
constexpr YearTable<1990, 2021> ageded("vatax ageded", {
    {1990, 1991, 12000},
    {1992, 1992, 12472},
    {1993, 1994, 12944},
    {1995, 1995, 10000},
    {1996, 2021, 12000},
});

// Credit for the aged: the social security maximum of the year.
constexpr YearTable<1977, 1994> socmax("vatax socmax", {
    {1977, 1977, 4952}, {1978, 1978, 5518},  {1979, 1979, 6640}, {1980, 1980, 6864},
    {1981, 1981, 8124}, {1982, 1982, 9035},  {1983, 1983, 8508}, {1984, 1984, 8436},
    {1985, 1985, 8926}, {1986, 1986, 9120},  {1987, 1987, 9468}, {1988, 1988, 10056},
    {1989, 1989, 10788}, {1990, 1994, 11100},
});

// Low-income credit: income limit of one person, and per further person.
constexpr YearTable<2000, 2021> cli("vatax cli", {
    {2000, 2000, 8350},  {2001, 2001, 8590},  {2002, 2002, 8860},  {2003, 2003, 8980},
    {2004, 2004, 9310},  {2005, 2005, 9570},  {2006, 2006, 9800},  {2007, 2007, 10210},
    {2008, 2008, 10400}, {2009, 2010, 10830}, {2011, 2011, 10890}, {2012, 2012, 11170},
    {2013, 2013, 11490}, {2014, 2014, 11670}, {2015, 2015, 11770}, {2016, 2016, 11880},
    {2017, 2017, 12060}, {2018, 2018, 12140}, {2019, 2019, 12490}, {2020, 2020, 12760},
    {2021, 2021, 12880},
});
constexpr YearTable<2000, 2021> cli1("vatax cli1", {
    {2000, 2000, 2900}, {2001, 2001, 3020}, {2002, 2002, 3080}, {2003, 2003, 3140},
    {2004, 2004, 3180}, {2005, 2005, 3260}, {2006, 2006, 3400}, {2007, 2007, 3480},
    {2008, 2008, 3600}, {2009, 2010, 3740}, {2011, 2011, 3820}, {2012, 2012, 3960},
    {2013, 2013, 4020}, {2014, 2014, 4060}, {2015, 2016, 4160}, {2017, 2017, 4180},
    {2018, 2018, 4320}, {2019, 2019, 4420}, {2020, 2020, 4480}, {2021, 2021, 4540},
});

// 2019-2021: threshold of the itemized limitation by filing-status code 1 to
// 7, and the factor of the income test.
constexpr std::array<double, 7> xph19 = {271700, 326050, 163025, 298850,
                                         326050, 163025, 298850};
constexpr YearTable<2019, 2021> aifded("vatax aifded", {
    {2019, 2020, 1},
    {2021, 2021, 1.25},
});

static_assert(tops_rise(tab));

// ------------------------------------------------------------------ stages

struct Virginia {
  int law = 0;
  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a separate return
  double phas92 = 0;  // income above which itemized deductions are limited
  double retiry = 0;  // retirement income
  double elder = 0;   // age deduction
  double child = 0;   // child care deduction
  double deduc = 0;   // deduction taken
  double statax = 0;
  double twocrd = 0;  // spouse tax adjustment
  double ocred = 0;   // credit for the aged
  double encred = 0;  // energy credit
  double crlow = 0;   // low-income credit
  std::array<Row, 4> tab{};  // the year's schedule
};

double limitation_threshold(const Virginia& v) {
  if (in(v.law, 1992, 2012)) return 100000 * aif92(v.law) / v.sep;
  if (in(v.law, 2013, 2017)) {
    return 250000 * aif13(v.law) * filing(v.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  }
  return 100000 / v.sep;
}

void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, const Virginia& v,
                           StateBlock& calc) {
  calc.agi = comnew[F::agi] - data[U::stref];
  if (v.law <= 1987) calc.agi = calc.agi - data[U::nold] * oldded(v.law);
  if (v.law == 1987) calc.agi = calc.agi - data[U::blnd] * oldded(v.law);
  if (in(v.law, 1982, 1986)) calc.agi = calc.agi + comnew[F::twoded];
  if (v.law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  calc.agi = calc.agi - comnew[F::untax];
}

// True when the unit is below the filing threshold and owes nothing.
bool below_filing_threshold(const TaxUnit& data, const Virginia& v, const StateBlock& calc) {
  if (in(v.law, 1979, 1986)) return calc.agi < 3000;
  if (in(v.law, 1987, 2004)) return calc.agi < sorm(v.mst, 5000, 8000) / v.sep;
  if (v.law >= 2005) return calc.agi < 7000 * filing_taxpayers(data) / v.sep;
  return false;
}

// Taxpayers aged 62 to 64, who have half the age deduction 1990 to 2003:
// those 62 or over who are not aged (none from 2004).
double taxpayers_62_to_64(const TaxUnit& data, int law) {
  if (law >= 2004) return 0;
  return max(taxpayers_aged(data, 62) - data[U::nold], 0.0);
}

// The deduction of aged taxpayers: in 1989 retirement income within limits;
// from 1990 a fixed amount per person 65 or over (ageded), and through 2003
// half of it per person 62 to 64; to 1994 reduced by the social security
// benefits received; from 2004 reduced by income above a limit,
// except the 12000 of a person born on or before 1 January 1939 (born in
// 1938 or earlier: the input gives the age only).
void age_deduction(const TaxUnit& data, const FedResult& comnew, Virginia& v, StateBlock& calc) {
  v.elder = 0;
  if (v.law < 1989) return;
  const double agi = comnew[F::agi];
  const double nold = data[U::nold];
  if (v.law == 1989) {
    if (nold < 1) return;
    if (v.retiry <= 16000) {
      calc.agi = calc.agi - min(max(v.retiry, 0.0), 16000.0);
    } else if (v.retiry >= 16001 && v.retiry <= 40000) {
      calc.agi = calc.agi - min(max((64000 - v.retiry) / 6, 0.0), 7992.0);
    }
    return;
  }
  const double younger = taxpayers_62_to_64(data, v.law);
  if (nold + younger < 1) return;
  const double amount = ageded(v.law) * nold + ageded(v.law) / 2 * younger;
  if (v.law <= 1994) {
    // 1990-1994 (Form 760, Tax Commissioner's Rulings 91-45 and 92-31): the
    // lesser of federal adjusted gross income plus the social security and
    // railroad retirement benefits received and the amount, less those
    // benefits, not below 0.
    const double benefits = comnew[F::ssa];
    v.elder = max(min(agi + benefits, amount) - benefits, 0.0);
  } else {
    v.elder = min(agi, amount);
  }
  if (v.law >= 2004) {
    const double limit = v.mst == 2 ? 75000 : 50000;
    const double income = agi - comnew[F::ssagi];
    if (income > limit) {
      const double unreduced = 12000 * min(taxpayers_aged(data, v.law - 1938), nold);
      v.elder = min(agi, unreduced + max(v.elder - unreduced - (income - limit), 0.0));
    }
  }
  calc.agi = calc.agi - v.elder;
}

// From 2005 per taxpayer; a dependent filer's is his earned income, at most
// the single amount.
double standard_deduction(const TaxUnit& data, const FedResult& comnew, const Virginia& v,
                          const StateBlock& calc) {
  if (v.law <= 1986) return min(max(S(0.15f) * calc.agi, 1300 / v.sep), 2000 / v.sep);
  if (v.law == 1987) return v.mst == 2 ? 2000 : 1000;
  if (v.law == 1988) return v.mst == 2 ? 2700 : 1350;
  if (v.law <= 2004) return sorm(v.mst, 3000, 5000 / v.sep);
  const double single = v.law <= 2018 ? 3000 : 4500;
  if (data[U::depfiler] > 0) return min(comnew[F::earny], single);
  return single * data[U::txp];
}

// 1991-2017: the state income tax comes out of the federal itemized
// deductions only in the part the federal limitation left, the limitation in
// the share the federal deductions bore it (none 2010 to 2012).
double limited_itemized(const TaxUnit& data, const FedResult& comnew, const Virginia& v,
                        double itemized) {
  const double share =
      sttax_share_left_by_limitation(data, comnew, v.phas92, itmlim::fedshare(v.law));
  if (share == 1) return itemized;
  return max(comnew[F::deduc] - data[U::sttax] * share, 0.0);
}

// 2019-2021: Virginia's own itemized deductions, limited above a threshold.
// Virginia follows the federal cap on taxes: the taxes beyond it stay out, and
// of the state income tax only the part inside the capped taxes was deducted;
// that part comes out in the share the limitation left.
double itemized_2019(const Run& run, const TaxUnit& data, const FedResult& comnew,
                     const Virginia& v, const StateBlock& calc) {
  const double sttax = data[U::sttax];
  const double within = sttax_within_cap(run, data, v.sep);
  const double first = sttax + comnew[F::char_] + data[U::proptax] + data[U::otheritem] +
                       data[U::mortgage] + comnew[F::misc] + data[U::othmisc] -
                       salt_above_cap(run, data, v.sep);
  const double casualty =
      max(max(data[U::casu] - 100, 0.0) - S(0.1f) * max(calc.agi, 0.0), 0.0);
  double xitded = first + comnew[F::edical] + casualty + data[U::invint];
  // Codes outside 1 to 7 take the single threshold.
  const double xph = xph19[v.mst >= 1 && v.mst <= 7 ? v.mst - 1 : 0];
  const double agi = comnew[F::agi];
  if (agi > aifded(v.law) * xph) {
    const double reduction = min(S(0.03f) * (agi - xph), S(0.8f) * max(first, 0.0));
    xitded = xitded - reduction;
    if (first > 0) {
      const double p = min(max(reduction / first, 0.0), 1.0);
      xitded = xitded - (1 - p) * within;
    }
  } else {
    xitded = xitded - within;
  }
  return xitded;
}

void itemized_deductions(const Run& run, const TaxUnit& data, const FedResult& comnew,
                         const Virginia& v, StateBlock& calc) {
  const bool itemizer = comnew[F::cded] > 0;
  if (v.law <= 2017) {
    calc.xitded = comnew[F::cded] * (comnew[F::deduc] - data[U::sttax]);
    if (v.law >= 1991 && itemizer) calc.xitded = limited_itemized(data, comnew, v, calc.xitded);
  } else if (v.law == 2018) {
    // The federal deduction less the state income tax inside the capped
    // taxes (none when property and other taxes fill the cap).
    if (itemizer) calc.xitded = comnew[F::deducp] - sttax_within_cap(run, data, v.sep);
  } else if (itemizer) {
    calc.xitded = itemized_2019(run, data, comnew, v, calc);
  }
}

// Child care expenses up to an amount per child under 13 for at most two
// children (from 2003 the federal limits of 3000 and 6000); none before 1979.
// From 1982 the expenses of the federal computation: no more than the
// earnings (of a couple, the lower earner's: section 21(d)), and none for a
// married person filing separately (section 21(e)(2)).
double child_care_deduction(const TaxUnit& data, const FedResult& comnew, const Virginia& v,
                            int law) {
  const double n = min(data[U::dep13], 2.0);
  if (in(law, 1979, 1981)) return min(data[U::childcare], 2000 * n);
  const double per_child = law == 1982 ? 2000 : law <= 2002 ? 2400 : 3000;
  if (law >= 1982) return care_expenses_up_to(data, comnew, v.mst == 2, law, per_child * n);
  return 0;
}

double exemptions(const TaxUnit& data, int law) {
  if (law <= 2004) {
    return xmp(law) * (data[U::txp] + data[U::depx] + data[U::nold] + data[U::blnd]);
  }
  return 800 * (data[U::nold] + data[U::blnd]) + xmp(law) * (data[U::txp] + data[U::depx]);
}

// Through 1999: a couple pays the lower of the joint tax and the two
// spouses' taxes, income, deductions and exemptions split between them.
void spouses_apart(Run& run, const TaxUnit& data, const FedResult& comnew, Virginia& v,
                   StateBlock& calc) {
  const double agiw = S(0.5f) * (calc.agi - data[U::wages]) + data[U::swages];
  const double share = agiw / calc.agi;
  const double deduction = deduction_as_federal(comnew, calc);
  ShareTax w{max(agiw - share * deduction - share * calc.exemp, 0.0), 0, 0};
  ShareTax h{calc.taxinc - w.income, 0, 0};
  w.tax = look2(run, v.tab, w.income, 1, 0, w.rate, data);
  h.tax = look2(run, v.tab, h.income, 1, 0, h.rate, data);
  v.statax = lower_of_joint_and_shares(v.statax, h, w, calc.rt);
}

bool below_income_line(const TaxUnit& data, const Virginia& v, const StateBlock& calc) {
  const double agi = to_cent(calc.agi);
  if (v.law >= 2005) return agi <= filing_taxpayers(data) * vagi(v.law);
  if (v.mst == 1 || v.mst == 4 || v.mst == 7) return agi <= vagis(v.law);
  return agi <= data[U::txp] * vagim(v.law);
}

// From 2000: the spouse tax adjustment, the tax saved when the lower-income
// spouse's taxable income is taxed from the bottom of the schedule, at most
// 259.
void spouse_adjustment(Run& run, const TaxUnit& data, const FedResult& comnew, Virginia& v,
                       StateBlock& calc) {
  const double other_income = max(data[U::farminc], 0.0) + max(comnew[F::schede], 0.0) +
                              max(data[U::schedc], 0.0) + data[U::intrec] + data[U::dividends] +
                              comnew[F::capgn] + data[U::pensions] + data[U::othpens] +
                              comnew[F::ssagi] - S(0.5f) * comnew[F::setax];
  const double half_other = other_income / 2;
  const double income1 = half_other + data[U::pwages] + data[U::pbusinc] + data[U::pprofinc];
  const double income2 = half_other + data[U::swages] + data[U::sbusinc] + data[U::sprofinc];
  const double low = min(income1, income2);
  const bool aged = data[U::nold] > 0;
  const double counts = (aged ? 1 : 0) + (data[U::blnd] > 0 ? 1 : 0);
  // One person's age deduction as the unit gets it, on average over those
  // who have one (0 once phased out).
  const double deducting = data[U::nold] + taxpayers_62_to_64(data, v.law);
  const double age_deduction = deducting > 0 ? v.elder / deducting : 0;
  const double own = max(low - age_deduction - S(0.5f) * comnew[F::ssagi] - xmp(v.law) -
                             800 * counts,
                         0.0);
  const double other = max(calc.taxinc - own, 0.0);
  const double half = calc.taxinc / 2;
  const double tax_low = look(run, v.tab, min(own, half), 1, 0, calc.rt, data);
  const double tax_high = look(run, v.tab, max(half, other), 1, 0, calc.rt, data);
  v.twocrd = min(259.0, max(v.statax - tax_low - tax_high, 0.0));
  v.statax = max(v.statax - v.twocrd, 0.0);
}

// Through 1989: 5 percent of the social security maximum per aged person
// less the benefits received and twice the income above 12000.
void aged_credit(const TaxUnit& data, const FedResult& comnew, Virginia& v,
                 const StateBlock& calc) {
  const double excess = max(calc.agi - 12000, 0.0);
  v.ocred = S(0.05f) *
            max(data[U::nold] * socmax(v.law) - comnew[F::ssa] - 2 * excess, 0.0);
  if (v.law == 1989 && v.retiry >= 2000) v.ocred = 0;
}

// From 2000: 300 per person below the income limit; from 2006 the earned
// income credit of 20 percent of the federal credit in its place when that
// is more; none with an age deduction; at most the tax. The earned income
// credit is the credit taken when it is the one claimed.
void low_income_credit(const TaxUnit& data, const FedResult& comnew, Virginia& v,
                       StateBlock& calc) {
  const double persons = data[U::txp] + data[U::depx];
  const double low =
      to_cent(calc.agi) <= cli1(v.law) * (persons - 1) + cli(v.law) ? 300 * persons : 0;
  const double earned = v.law >= 2006 ? S(0.2f) * comnew[F::earncr] : 0;
  v.crlow = max(low, earned);
  if (v.elder > 0) v.crlow = 0;
  v.crlow = min(v.statax, v.crlow);
  v.statax = v.statax - v.crlow;
  calc.earncr = earned > low ? v.crlow : 0;
}

// The tax of one way of filing: with the age deduction of the aged (and
// without the low-income credit), or without it.
double tax_of(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc,
              Virginia& v, bool age) {
  v.law = law;
  v.mst = static_cast<int>(data[U::mstat]);
  v.sep = v.mst == 3 || v.mst == 6 ? 2 : 1;
  v.phas92 = limitation_threshold(v);
  v.retiry = data[U::othpens] + data[U::pensions];

  adjusted_gross_income(data, comnew, v, calc);
  if (below_filing_threshold(data, v, calc)) return 0;
  if (age) age_deduction(data, comnew, v, calc);
  calc.stded = standard_deduction(data, comnew, v, calc);
  itemized_deductions(run, data, comnew, v, calc);
  v.child = child_care_deduction(data, comnew, v, law);
  if (law == 1999 && static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;
  // A federal itemizer itemizes in Virginia (Va. Code 58.1-322(D), now
  // 58.1-322.03), whatever the two amounts.
  const double deduction = deduction_as_federal(comnew, calc);
  v.deduc = deduction + v.child;
  calc.exemp = exemptions(data, law);
  calc.taxinc = max(calc.agi - v.deduc - calc.exemp, 0.0);

  std::copy(std::begin(tab), std::end(tab), v.tab.begin());
  v.tab[2].bound = most(law);
  v.statax = look(run, v.tab, calc.taxinc, 1, 0, calc.rt, data);
  if (law <= 1999 && v.mst == 2 && calc.agi > 0) spouses_apart(run, data, comnew, v, calc);
  if (below_income_line(data, v, calc)) v.statax = 0;
  if (law >= 2000 && v.mst == 2 && to_cent(calc.taxinc) > 3000) spouse_adjustment(run, data, comnew, v, calc);
  if (law <= 1989) aged_credit(data, comnew, v, calc);
  if (in(law, 1983, 1986)) v.encred = min(S(0.6f) * data[U::energy], 1000.0);
  if (law >= 2000) low_income_credit(data, comnew, v, calc);

  v.statax = max(0.0, v.statax - v.ocred - v.encred);
  calc.credit = v.ocred + v.encred + v.twocrd + v.crlow;
  return v.statax;
}

}  // namespace

double vatax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  const StateBlock preset = calc;
  Virginia v;
  const double tax = tax_of(run, data, comnew, law, calc, v, true);
  // From 2000 the age deduction bars the low-income credit (and the earned
  // income credit with it): an aged unit claims whichever way leaves the
  // lower tax.
  if (law < 2000 || !(v.elder > 0)) return tax;
  StateBlock without = preset;
  Virginia w;
  const double tax_without = tax_of(run, data, comnew, law, without, w, false);
  if (!(tax_without < tax)) return tax;
  calc = without;
  return tax_without;
}

}  // namespace vorpel
