// Pennsylvania income tax (state code 39): the sum of the classes of income,
// a loss in one class (or of one spouse) not offsetting another, taxed at
// one flat rate with no deductions or exemptions; tax forgiveness takes away
// all or part of the tax of a unit whose eligibility income is near its
// allowance.
#include <algorithm>

#include "core/year_table.h"
#include "state/states.h"

namespace vorpel {

namespace {

// The flat rate, a fraction.
constexpr YearTable<1977, 2021> rate("patax rate", {
    {1977, 1977, 0.02},
    {1978, 1982, 0.022},
    {1983, 1983, 0.0245},
    {1984, 1984, 0.024},
    {1985, 1985, 0.0235},
    {1986, 1986, 0.0216},
    {1987, 1990, 0.021},
    {1991, 1991, 0.026},
    {1992, 1992, 0.0295},
    {1993, 2003, 0.028},
    {2004, 2021, 0.0307},
});

struct Pennsylvania {
  int law = 0;
  int mst = 0;   // filing-status code
  int nkid = 0;  // dependents
  double statax = 0;
  double eligy = 0;  // eligibility income for tax forgiveness
  double dep1 = 0;   // the counts the allowance is built on
  double dep2 = 0;
  double allow = 0;  // forgiveness allowance
};

// The classes of income (72 P.S. 7303; 61 Pa. Code 121.13): compensation,
// net profits, interest, dividends, net gains, rents and royalties (the
// federal Schedule E amount), farm and other income. Each class is taxed on
// its own: a net loss in one is zero and offsets no other class. Each spouse
// is taxed on his own income too, so a loss of one spouse's business offsets
// none of the other's: net profits are the taxpayer's business columns with
// a Schedule C amount given as negative wages (the record does not keep
// whose negative wages they were), and the spouse's business columns.
// Retirement income (pensions and annuities received after retirement) is no
// class: it is not taxed at any age.
void taxable_income(const TaxUnit& data, const FedResult& comnew, const Pennsylvania& w,
                    StateBlock& calc) {
  const double own = data[U::pbusinc] + data[U::pprofinc] + data[U::schedc];
  const double spouse = data[U::sbusinc] + data[U::sprofinc];
  calc.agi = data[U::wages] + data[U::dividends] + std::max(data[U::intrec], 0.0) +
             std::max(own, 0.0) + std::max(spouse, 0.0) + std::max(data[U::cgdist], 0.0) +
             std::max(data[U::othgain], 0.0) + std::max(comnew[F::fullcg], 0.0) +
             std::max(data[U::farminc], 0.0) + std::max(data[U::othinc], 0.0) +
             std::max(comnew[F::schede], 0.0);
  if (w.law >= 1979) calc.agi = calc.agi - data[U::bus];
  if (w.law >= 1982) calc.agi = calc.agi - data[U::amov];
  calc.taxinc = std::max(calc.agi, 0.0);
}

// The counts of the forgiveness allowance. Up to 1994 the first dependent of a
// single parent stands in for the spouse; from 1995 the taxpayers and the
// dependents.
void forgiveness_counts(const TaxUnit& data, Pennsylvania& w) {
  if (w.law >= 1995) {
    w.dep1 = data[U::txp];
    w.dep2 = w.nkid;
    return;
  }
  const int ntxp = static_cast<int>(data[U::txp]) - 1;
  w.dep1 = 0;
  w.dep2 = 0;
  if (ntxp == 0) {
    if (w.nkid == 1) {
      w.dep1 = 1;
    } else if (w.nkid > 1) {
      w.dep1 = 1;
      w.dep2 = w.nkid - 1;
    }
  } else if (ntxp > 0) {
    w.dep1 = 1;
    w.dep2 = w.nkid;
  }
}

// The forgiveness allowance: one formula for each stretch of years.
double allowance(const TaxUnit& data, const Pennsylvania& w) {
  const int law = w.law;
  const double dep1 = w.dep1;
  const double dep2 = w.dep2;
  if (law <= 1986) return 3000 + 1200 * dep1 + 750 * dep2;
  if (law == 1987) return 4500 + 1500 * dep1 + 1000 * dep2;
  if (law <= 1993) return 6300 + 1500 * dep1 + 1000 * dep2;
  if (law == 1994) {
    return w.mst == 2 ? 3000 * data[U::depx] + 9300 : 3000 * data[U::depx] + 6300;
  }
  if (law <= 1996) return 3000 * (dep1 - 1 + dep2) + 6300;
  if (law == 1997) return 4000 * dep2 + 6300 * dep1;
  if (law == 1998) {
    if (w.mst == 2) return 6000 * dep2 + 6500 * dep1;
    return 6000 * std::max(dep2 - 1, 0.0) + 6500 * (std::min(1.0, dep2) + dep1);
  }
  if (law == 1999) return 6500 * (dep1 + dep2);
  if (law == 2000) return 7500 * dep2 + 6500 * dep1;
  if (law == 2001) return 8500 * dep2 + 6500 * dep1;
  if (law <= 2003) return 9000 * dep2 + 6500 * dep1;
  return 9500 * dep2 + 6500 * dep1;
}

// Tax forgiveness: the whole tax at the allowance, falling linearly to none
// at 1000 (from 1998 2500) of eligibility income above it.
void tax_forgiveness(const TaxUnit& data, Pennsylvania& w, StateBlock& calc) {
  w.eligy = calc.taxinc + data[U::alimrec];
  forgiveness_counts(data, w);
  w.allow = allowance(data, w);
  const double remain = std::max(w.eligy - w.allow, 0.0);
  const double perc = w.law <= 1997 ? std::max(1 - remain / 1000, 0.0)
                                    : std::max(1 - remain / 2500, 0.0);
  calc.credit = w.statax * perc;
  w.statax = w.statax - calc.credit;
}

}  // namespace

double patax(Run&, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Pennsylvania w;
  w.law = law;
  w.mst = static_cast<int>(data[U::mstat]);
  w.nkid = static_cast<int>(data[U::depx]);
  calc.rt = rate(law);
  taxable_income(data, comnew, w, calc);
  w.statax = calc.rt * calc.taxinc;
  tax_forgiveness(data, w, calc);
  return w.statax;
}

}  // namespace vorpel
