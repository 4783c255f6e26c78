// Alabama income tax (state code 1): federal adjusted gross income without
// the deduction of half the self-employment tax (from 1990) and without the
// federal capital loss limit, less the federal income tax paid, taxed at 2 to
// 5 percent.
#include <algorithm>

#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "state/statax.h"

namespace vorpel {

namespace {

// 1977 to 1981.
constexpr Brackets kTab{{{1000, 1.5}, {3000, 3}, {5000, 4.5}, {kOpenTop, 5}}};
// From 1982.
constexpr Brackets kTab82{{{500, 2}, {3000, 4}, {kOpenTop, 5}}};

struct Alabama {
  int mst = 0;
  double sep = 1;
  double ag = 0;
  double fedtax = 0;
  double deduc = 0;
};

void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, int law,
                           StateBlock& calc) {
  calc.agi = comnew[F::agi] + divexc(data, comnew, law) - comnew[F::untax] - data[U::stref];
  // Half the self-employment taxes added back: the half that federal
  // adjusted gross income deducts from 1990 (none before).
  const double p = data[U::othfica] + comnew[F::setax];
  if (law == 2011 || law == 2012) {
    if (comnew[F::setax] <= 14204) {
      calc.agi = S(0.5751f) * p + calc.agi;
    } else {
      calc.agi = 0.5 * p + calc.agi + 1067;
    }
  } else if (law >= 1990) {
    calc.agi = 0.5 * p + calc.agi;
  }
  // The whole net capital loss is deducted, without the federal limit.
  if (comnew[F::capgn] < 0) calc.agi = calc.agi + comnew[F::fullcg] - comnew[F::capgn];
  if (law <= 1981) {
    const double alimon = data[U::alimrec] + data[U::alimpaid];
    calc.agi = calc.agi - alimon + comnew[F::ira] + comnew[F::keogh];
  }
  if (law >= 1982 && law <= 1986) calc.agi = calc.agi + comnew[F::twoded];
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  if (law >= 1987) calc.agi = calc.agi - data[U::amov];
}

// A share of income up to a cap per taxpayer to 2006; from 2007 phased down
// with income from its maximum to 2000 per taxpayer. A dependent filer takes
// the deduction of his own return, the single amounts.
void standard_deduction(Run& run, const Alabama& w, const TaxUnit& data, int law, StateBlock& calc) {
  const double txp = filing_taxpayers(data);
  if (law <= 1981) {
    calc.stded = twn(run, S(0.1f) * calc.agi, 0, 1000 * txp);
  } else if (law <= 2006) {
    calc.stded = twn(run, S(0.2f) * calc.agi, 0, 2000 * txp);
  } else {
    // Phased down from its maximum to 2000 per taxpayer over an income range.
    const double agimin = (law <= 2018 ? 20500 : 23500) / w.sep;
    const double agimax = (law <= 2018 ? 30000 : 33000) / w.sep;
    const double stmin = 2000 * txp;
    double stmax = 7500 / w.sep;
    if (w.mst == 1) stmax = 2500;
    if (w.mst == 4 || w.mst == 7) stmax = 4700;
    const double excess = std::max(calc.agi - agimin, 0.0);
    const double tga = (stmax - stmin) / (agimax - agimin);
    calc.stded = stmax - std::min(excess, agimax - agimin) * tga;
  }
}

void itemized_deductions(const Alabama& w, const TaxUnit& data, const FedResult& comnew, int law,
                         StateBlock& calc) {
  const double ag = w.ag;
  double x;
  if (law <= 1982) {
    x = std::max(data[U::miscded] - S(0.02f) * ag, 0.0) +
        (data[U::mortgage] + data[U::othint] + comnew[F::char_] + data[U::casu]) +
        data[U::othmisc];
  } else {
    x = std::max(data[U::casu] - S(0.1f) * ag, 0.0) +
        std::max(data[U::miscded] - S(0.02f) * ag, 0.0) +
        (data[U::mortgage] + data[U::othint] + comnew[F::char_]) + data[U::othmisc];
  }
  if (law <= 1991) {
    x = x + std::max(std::min(data[U::medins], 150.0) +
                         std::max(data[U::meddrug] - S(0.01f) * ag, 0.0) + data[U::medexp] -
                         S(0.03f) * ag,
                     0.0);
  } else {
    x = x + std::max(data[U::medexp] - S(0.04f) * ag, 0.0);
  }
  if (law >= 1982) {
    x = x + data[U::proptax] + data[U::otheritem];
    // The employee's share of the payroll tax on wages (the payroll tax holds
    // the additional Medicare tax once: it is taken out of the half and added
    // whole), and the whole self-employment tax.
    const double fica =
        0.5 * (comnew[F::fica] - comnew[F::setax] - comnew[F::addmtx]) + comnew[F::addmtx];
    const double setax = comnew[F::setax];
    x = x + fica + setax;
  }
  if (law <= 1981) x = x - std::max(comnew[F::char_] - S(0.15f) * ag, 0.0);
  calc.xitded = x;
}

// The federal income tax deducted. In 2021 the federal credits are those of
// the 2020 law, from a federal calculation of the unit under that law; a
// later year deducts the federal tax of its own year.
double federal_tax(Run& run, const TaxUnit& data, const FedResult& comnew, int law) {
  if (law <= 1999) return std::max(comnew[F::tax], 0.0);
  if (law <= 2008) return std::max(comnew[F::taxbc] + comnew[F::almtax] - comnew[F::credit], 0.0);
  if (law <= 2020 || later_than_coded_law(run)) {
    // taxaft holds the net investment income tax already.
    return std::max(comnew[F::taxaft] - comnew[F::earncr] - comnew[F::chcr1], 0.0);
  }
  TaxUnit unit = data;
  unit[U::year] = 2020;
  unit[U::datayr] = 2020;
  FedResult f2020;
  federal_recalc(run, unit, 2020, f2020);
  const double chcare = f2020[F::chcr];
  const double chcred = f2020[F::chcred];
  const double eitc = f2020[F::earncr];
  return std::max(comnew[F::taxbc] + comnew[F::dicare] - eitc - chcred - chcare, 0.0);
}

double exemptions(const Alabama& w, const TaxUnit& data, int law, const StateBlock& calc) {
  double exemp = w.mst == 2 || w.mst == 4 || w.mst == 5 || w.mst == 7 ? 3000 : 1500;
  if (law <= 2006) return exemp + 300 * data[U::depx];
  // Per dependent 1000 at an income of 20000 or less, 500 at 100000 or less,
  // 300 above.
  const double agi = to_cent(calc.agi);
  const double xmpdep = agi <= 20000 ? 1000 : agi <= 100000 ? 500 : 300;
  return exemp + data[U::depx] * xmpdep;
}

static_assert(tops_rise(kTab));
static_assert(tops_rise(kTab82));

}  // namespace

double altax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Alabama w;
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  adjusted_gross_income(data, comnew, law, calc);
  standard_deduction(run, w, data, law, calc);
  w.ag = std::max(calc.agi, 0.0);
  itemized_deductions(w, data, comnew, law, calc);
  w.fedtax = federal_tax(run, data, comnew, law);
  // The larger deduction is always taken.
  w.deduc = std::max(calc.stded, calc.xitded) + w.fedtax;
  calc.exemp = exemptions(w, data, law, calc);
  calc.taxinc = std::max(calc.agi - w.deduc - calc.exemp, 0.0);
  double statax;
  if (law <= 1981) {
    statax = look(run, kTab, calc.taxinc, 1, 0, calc.rt, data);
  } else {
    // Joint returns are taxed on split income.
    const double taxy = w.mst == 2 ? calc.taxinc / 2 : calc.taxinc;
    const double stat = look(run, kTab82, taxy, 1, 0, calc.rt, data);
    statax = w.mst == 2 ? 2 * stat : stat;
  }
  const double solcrd = law >= 1981 && law <= 1986 ? data[U::energy] : 0;
  statax = std::max(statax - solcrd, 0.0);
  calc.credit = solcrd;
  return statax;
}

}  // namespace vorpel
