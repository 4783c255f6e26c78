// Georgia income tax (state code 11): federal adjusted gross income less a
// retirement exclusion for aged persons and social security; the larger of
// the standard deduction and the federal itemized deductions less state
// income tax; exemptions; a single or a married schedule (heads of household
// take the married one, a separate filer pays half the married tax on twice
// the income); child care, low-income and energy credits.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Unemployment compensation 1982 to 1986: Georgia's income above which half
// is taxed, by filing-status code 1 to 7.
constexpr std::array<double, 7> gmp{20000, 25000, 20000, 20000, 20000, 0, 20000};

// Retirement exclusion per person 62 or over (or disabled); from 2012 that
// of a person 65 or over.
constexpr YearTable<1977, 2021> rtmax("rtmax", {
    {1977, 1981, 0},
    {1982, 1985, 2000},
    {1986, 1988, 4000},
    {1989, 1992, 8000},
    {1993, 1993, 10000},
    {1994, 1994, 11000},
    {1995, 1998, 12000},
    {1999, 1999, 13000},
    {2000, 2000, 13500},
    {2001, 2001, 14000},
    {2002, 2002, 14500},
    {2003, 2005, 15000},
    {2006, 2006, 25000},
    {2007, 2007, 30000},
    {2008, 2011, 35000},
    {2012, 2021, 65000},
});

// From 2012 the exclusion of a person 62 to 64.
constexpr YearTable<2012, 2021> rtmax62("rtmax62", {
    {2012, 2021, 35000},
});

// The exclusion of a person of the age given.
double exclusion_limit(int law, double age) {
  if (law >= 2012 && age < 65) return rtmax62(law);
  return rtmax(law);
}

// A person's exclusion of his retirement income up to his limit; income that
// is a net loss excludes nothing and adds nothing.
double exclusion(int law, double age, double income) {
  return std::max(0.0, std::min(exclusion_limit(law, age), income));
}

// Personal exemption.
constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1986, 700},
    {1987, 1993, 1500},
    {1994, 1994, 2000},
    {1995, 1997, 2500},
    {1998, 2021, 2700},
});

// Standard deduction std(law, 1) of a single filer or head of household and
// std(law, 2) of a married couple (halved for a separate filer).
constexpr YearTable<1987, 2021, std::array<double, 2>> stdtab("std", {
    {1987, 2017, {2300, 3000}},
    {2018, 2021, {4600, 6000}},
});

// Additional standard deduction per aged or blind person.
constexpr YearTable<1987, 2021> stold("stold", {
    {1987, 1997, 700},
    {1998, 2021, 1300},
});

// Share of the federal child care credit.
constexpr YearTable<2006, 2021> perch("perch", {
    {2006, 2006, 0.10},
    {2007, 2007, 0.20},
    {2008, 2021, 0.30},
});

// Bracket tables (top, rate in percent): single, and married (also heads of
// household and separate filers); from 2019 the top rate is 5.75.
constexpr Brackets tabs{{{750, 1}, {2250, 2}, {3750, 3}, {5250, 4}, {7000, 5}, {kOpenTop, 6}}};
constexpr Brackets tabm{{{1000, 1}, {3000, 2}, {5000, 3}, {7000, 4}, {10000, 5}, {kOpenTop, 6}}};

constexpr Brackets tabs19{with_top_rate(tabs, 5.75)};
constexpr Brackets tabm19{with_top_rate(tabm, 5.75)};

constexpr YearTable<1977, 2021, Table> single_table("tabs/tabs19", {
    {1977, 2018, tabs},
    {2019, 2021, tabs19},
});
constexpr YearTable<1977, 2021, Table> married_table("tabm/tabm19", {
    {1977, 2018, tabm},
    {2019, 2021, tabm19},
});
static_assert(tops_rise(tabs) && tops_rise(tabm) && tops_rise(tabs19) && tops_rise(tabm19));

// Low-income credit per person by federal AGI, interpolated.
constexpr Row lic[] = {{6000, 26}, {8000, 20}, {10000, 14}, {15000, 8}, {20000, 5}, {kOpenTop, 0}};
static_assert(thresholds_rise(lic));

// ------------------------------------------------------------ the routine

// Working values the stages share.
struct Ga {
  int mst = 0;      // filing-status code
  int sep = 1;      // 2 for a separate filer (codes 3 and 6)
  int nfile = 1;    // schedule: 1 single, 2 joint and separate, 3 head of household
  double old = 0;   // aged plus blind persons
  double deduc = 0;
  double statax = 0;
};

void filing_status(Ga& w, const TaxUnit& data) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  w.nfile = static_cast<int>(filing(w.mst, 1.0f, 2.0f, 3.0f, 2.0f));
}

void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, int law,
                           StateBlock& calc) {
  calc.agi = comnew[F::agi];
  if (law <= 1988) calc.agi = calc.agi - data[U::stref];
  // 2020: all unemployment compensation is taxed.
  if (law == 2020) calc.agi = calc.agi + data[U::ui] - comnew[F::untax];
  // 2021: a non-itemizer's federal deduction for cash gifts is added back.
  if (law == 2021 && comnew[F::cded] == 0 && data[U::cash] > 0) {
    calc.agi = calc.agi + std::min(300 * data[U::txp], data[U::cash]);
  }
}

// 1982 to 1986: IRA and Keogh deductions above Georgia's limits, the
// two-earner deduction, the dividend exclusion of 1982, unemployment
// compensation taxed by Georgia's thresholds instead of the federal ones, and
// part of an aged unit's large gain.
void additions_1982_1986(Run& run, const Ga& w, const TaxUnit& data, const FedResult& comnew,
                         int law, StateBlock& calc) {
  // IRA contributions above Georgia's limit, 500 below the federal one; a
  // federal limit under 500 (little or no earnings) leaves Georgia's at 0,
  // so that nothing is added back for contributions never made.
  const double stira = std::min(
      500.0, std::max(0.0, data[U::iracont] - std::max(0.0, comnew[F::iralim] - 500)));
  double stklim = std::min(data[U::kghcont], 7500.0);
  if (law >= 1985) stklim = std::min(stklim, S(0.15f) * comnew[F::earny]);
  const double stkeo = std::max(0.0, comnew[F::keogh] - stklim);
  calc.agi = calc.agi + stira + stkeo + comnew[F::twoded];
  if (law == 1982) calc.agi = calc.agi - twn(run, data[U::divexc], 0, 200.0 / w.sep);
  // A code outside 1 to 7 is read as single.
  const std::size_t code = w.mst >= 1 && w.mst <= 7 ? static_cast<std::size_t>(w.mst - 1) : 0;
  // The part federal AGI holds comes out, and Georgia's taxable part, from
  // the income without any compensation, goes in.
  const double gemp = gmp[code];
  const double ui = data[U::ui];
  const double fdutx = comnew[F::untax];
  const double stutx = std::min(ui, 0.5 * std::max(0.0, calc.agi - fdutx + ui - gemp));
  calc.agi = calc.agi + stutx - fdutx;
  if (data[U::nold] > 0 && data[U::subd] >= 100000.0 / w.sep) {
    const double glim = 25000.0 / w.sep;
    const double flim = data[U::subd] - 100000.0 / w.sep;
    calc.agi = calc.agi + twn(run, flim, 0, glim);
  }
}

// Retirement exclusion of persons 62 or over (and the blind, standing for
// the disabled); from 1989 figured from the unit's retirement income and up
// to 4000 of the earnings of each spouse 62 or over.
void retirement_exclusion(Ga& w, const TaxUnit& data, const FedResult& comnew, int law,
                          StateBlock& calc) {
  w.old = data[U::nold] + data[U::blnd];
  // The older taxpayer, and the younger of a couple.
  const double older = std::trunc(data[U::agemax]);
  const double younger = data[U::txp] >= 2 ? std::trunc(data[U::agemin]) : 0;
  const int n62 = (older >= 62 ? 1 : 0) + (younger >= 62 ? 1 : 0);
  const double eligible = n62 + data[U::blnd];
  double rtexc = 0;
  if (eligible > 0) {
    rtexc = std::max(0.0, std::min(comnew[F::agi], rtmax(law) * eligible));
    if (in(law, 1986, 1988) && comnew[F::earny] > 1200 * data[U::txp]) rtexc = 0;
    if (law >= 1989 && n62 > 0) {
      const double sep = w.sep;
      const double capgn = comnew[F::capgn];
      double rhy = std::max(0.0, data[U::intrec] + data[U::dividends] + data[U::alimrec] +
                                     data[U::pensions] + data[U::othpens] + comnew[F::schede] +
                                     data[U::othinc]);
      rhy = capgn >= 0 ? rhy + capgn / sep : rhy + 0.5 * capgn / sep;
      if (data[U::txp] < 2) {
        // One taxpayer; so too an aged dependent filer (no taxpayer counted).
        const double rter = std::min(comnew[F::earny], 4000.0);
        rtexc = exclusion(law, older, rter + rhy);
      } else {
        // Each spouse qualifies on his own (IT-511): a spouse excludes up to
        // 4000 of his own earnings (the taxpayer's wages pwages, the
        // spouse's swages, as their ages page and sage) only when he is 62
        // or over himself.
        const double schedc = std::max(0.0, data[U::schedc]);
        double tearn = data[U::pwages] + 0.5 * schedc;
        double searn = data[U::swages] + 0.5 * schedc;
        if (law >= 2018) {
          tearn = tearn + data[U::pbusinc] + data[U::pprofinc];
          searn = searn + data[U::sbusinc] + data[U::sprofinc];
        }
        const bool taxpayer_older = data[U::page] >= data[U::sage];
        const double rtero = std::min(taxpayer_older ? tearn : searn, 4000.0);
        const double rtery = std::min(taxpayer_older ? searn : tearn, 4000.0);
        // One spouse 62 or over, the older one: the pensions and half of the
        // other retirement income are his.
        double rhyw = 0.5 * (data[U::intrec] + data[U::dividends] + data[U::alimrec] +
                             comnew[F::schede]) +
                      data[U::pensions] + data[U::othpens];
        rhyw = capgn >= 0 ? rhyw + 0.5 * capgn / sep : rhyw + 0.25 * capgn / sep;
        rtexc = exclusion(law, older, rtero + rhyw);
        if (n62 == 2) {
          // Both: the younger's own earnings too, and the larger of that
          // and half the retirement income each.
          rtexc = std::max(rtexc + exclusion(law, younger, rtery),
                           exclusion(law, younger, 0.5 * rhy + rtery) +
                               exclusion(law, older, 0.5 * rhy + rtero));
        }
      }
    }
  }
  calc.agi = calc.agi - rtexc;
}

void exemptions(const Ga& w, const TaxUnit& data, int law, StateBlock& calc) {
  const double txp = data[U::txp];
  const double depx = data[U::depx];
  if (law <= 1986) {
    calc.exemp = 1500 * txp + xmp(law) * (depx + w.old);
    if (w.nfile == 3 && depx > 0) calc.exemp = calc.exemp + 800;
  } else if (law <= 1993) {
    calc.exemp = xmp(law) * (txp + depx);
  } else if (law <= 1997) {
    calc.exemp = 1500 * txp + xmp(law) * depx;
  } else if (law <= 2002) {
    calc.exemp = xmp(law) * (txp + depx);
  } else if (law <= 2012 || w.mst == 1 || w.mst == 4 || w.mst == 7) {
    calc.exemp = xmp(law) * txp + 3000 * depx;
  } else {
    calc.exemp = 3700 * txp + 3000 * depx;
  }
}

void standard_deduction(Run& run, const Ga& w, int law, StateBlock& calc) {
  const double sep = w.sep;
  if (law <= 1982) {
    calc.stded = twn(run, S(0.15f) * calc.agi, 1300 / sep, 2000 / sep);
  } else if (law <= 1986) {
    calc.stded = w.nfile != 2 ? twn(run, S(0.15f) * calc.agi, 1500, 2000)
                              : twn(run, S(0.18f) * calc.agi, 1700 / sep, 3000 / sep);
  } else {
    const std::array<double, 2>& amount = stdtab(law);
    calc.stded = (w.nfile != 2 ? amount[0] : amount[1] / sep) + stold(law) * w.old;
  }
}

// The itemized deductions used in computing federal taxable income (O.C.G.A.
// 48-7-27(a)(1)) less the state income tax in them, never below 0: where the
// federal limitation of itemized deductions cut them, the state income tax
// only in the share the limitation left (from 2018 the part of it the capped
// federal deduction of taxes holds). To 1986 also less other deductions, and
// 1983 to 1986 with Georgia's own medical deduction.
void itemized_deductions(const Run& run, const Ga& w, const TaxUnit& data,
                         const FedResult& comnew, int law, StateBlock& calc) {
  const double cded = comnew[F::cded];
  if (law >= 2018) {
    calc.xitded =
        cded * std::max(comnew[F::deduc] - sttax_within_cap(run, data, w.sep), 0.0);
    return;
  }
  if (law >= 1987) {
    const bool limited = comnew[F::deducp] > 0 && comnew[F::deduc] < comnew[F::deducp];
    calc.xitded = cded * (limited ? itemized_less_sttax_share(comnew, data[U::sttax])
                                  : std::max(comnew[F::deduc] - data[U::sttax], 0.0));
    return;
  }
  const double scheda = data[U::sttax] + data[U::othded];
  calc.xitded = cded * (comnew[F::deduc] - scheda);
  if (law >= 1983) {
    const double agix = std::max(0.0, calc.agi);
    const double gins = std::min(0.5 * data[U::medins], 150.0);
    const double gmed = data[U::medins] + (data[U::meddrug] - S(0.01f) * agix) - gins +
                        data[U::medexp] - S(0.03f) * agix + gins;
    const double gxit = std::max(0.0, gmed - comnew[F::edical]);
    calc.xitded = calc.xitded + gxit;
  }
}

// A federal itemizer itemizes in Georgia (O.C.G.A. 48-7-27(a)(1): the
// itemized deductions used on the federal return, or the standard deduction
// if the taxpayer could not or did not itemize).
void bracket_tax(Run& run, Ga& w, const TaxUnit& data, const FedResult& comnew, int law,
                 StateBlock& calc) {
  w.deduc = deduction_as_federal(comnew, calc);
  calc.taxinc = std::max(0.0, calc.agi - w.deduc - calc.exemp);
  if (w.nfile == 1) {
    w.statax = look(run, single_table(law), calc.taxinc, 1, 0, calc.rt, data);
  } else {
    const double taxy = w.sep * calc.taxinc;
    const double stat = look(run, married_table(law), taxy, 1, 0, calc.rt, data);
    w.statax = stat / w.sep;
  }
}

// Child care credit. 1978-1986: 2 percent of the care expenses of children
// under 13, up to 2000 for one and 4000 for two or more, and up to the
// earnings. From 2006 a share of the federal credit up to the federal tax;
// of a 2021 return, of the refundable federal credit of 2021 in full
// (Georgia adopted the federal code as of March 2021).
void child_care_credit(const TaxUnit& data, const FedResult& comnew, int law,
                       StateBlock& calc) {
  calc.chcr = 0;
  if (in(law, 1978, 1986)) {
    const double chmax = std::min(2000 * data[U::dep13], 4000.0);
    const double chexp =
        std::min({data[U::childcare], chmax, std::max(0.0, data[U::wages] + data[U::schedc])});
    calc.chcr = S(0.02f) * chexp;
  } else if (law >= 2006) {
    const double chcare =
        law == 2021 && care_credit_of_2021_law(data)
            ? care_credit_2021(data, comnew)
            : std::min(comnew[F::chcr], std::max(0.0, comnew[F::taxbc] - data[U::forgn]));
    calc.chcr = perch(law) * chcare;
  }
}

double low_income_credit(Run& run, const Ga& w, const TaxUnit& data, const FedResult& comnew,
                         int law) {
  double ycred = 0;
  if (law <= 1986) {
    // Taxpayers counted: one for a single or separate filer, else two.
    const double txp = w.mst == 1 || w.mst == 3 || w.mst == 6 ? 1 : 2;
    ycred = std::max(0.0, std::min(15 * txp, 15 * txp - (comnew[F::agi] - 3000 * txp)));
  } else if (law >= 1992) {
    ycred = tablki(run, lic, comnew[F::agi], data) * (data[U::txp] + data[U::depx] + w.old);
  }
  if (data[U::depfiler] > 0) ycred = 0;
  return ycred;
}

}  // namespace

double gatax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Ga w;
  filing_status(w, data);
  adjusted_gross_income(data, comnew, law, calc);
  if (in(law, 1982, 1986)) additions_1982_1986(run, w, data, comnew, law, calc);
  retirement_exclusion(w, data, comnew, law, calc);
  if (law >= 1988) calc.agi = calc.agi - comnew[F::ssagi];
  exemptions(w, data, law, calc);
  standard_deduction(run, w, law, calc);
  itemized_deductions(run, w, data, comnew, law, calc);
  bracket_tax(run, w, data, comnew, law, calc);

  child_care_credit(data, comnew, law, calc);
  const double ycred = low_income_credit(run, w, data, comnew, law);
  const double solar = std::min(data[U::energy], 1000.0);
  // Up to 2009 the low-income credit is refundable; from 2010 it only brings
  // the tax down to 0.
  if (law <= 2009) {
    w.statax = std::max(0.0, w.statax - calc.chcr - solar) - ycred;
  } else {
    w.statax = std::max(0.0, w.statax - calc.chcr - solar - ycred);
  }
  calc.credit = calc.chcr + solar + ycred;
  return w.statax;
}

}  // namespace vorpel
