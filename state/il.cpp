// Illinois income tax (state code 14): federal adjusted gross income without
// pensions and taxable social security, less exemptions, at one flat rate;
// property tax, education, foreign tax and earned income credits.
#include <algorithm>

#include "core/year_table.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

// The rate of a calendar year. Where the rate changed on 1 July, a calendar
// year blends the two halves: 3 percent from 1 July 1983 to 30 June 1984
// (2.75 for 1983 and for 1984), 3 percent from 1 July 1989 (2.75 for 1989),
// 4.95 percent from 1 July 2017 (4.3549 for 2017).
constexpr YearTable<1977, 2021> kRate("iltax rate", {
    {1977, 1982, 0.025},  {1983, 1983, 0.0275}, {1984, 1984, 0.0275},  {1985, 1988, 0.025},
    {1989, 1989, 0.0275}, {1990, 2010, 0.03},  {2011, 2014, 0.05},     {2015, 2016, 0.0375},
    {2017, 2017, 0.043549}, {2018, 2021, 0.0495},
});

constexpr YearTable<1977, 2021> kXmp("iltax xmp", {
    {1977, 1997, 1000}, {1998, 1998, 1300}, {1999, 1999, 1650}, {2000, 2011, 2000},
    {2012, 2012, 2050}, {2013, 2013, 2100}, {2014, 2014, 2125}, {2015, 2015, 2150},
    {2016, 2017, 2175}, {2018, 2018, 2225}, {2019, 2019, 2275}, {2020, 2020, 2325},
    {2021, 2021, 2375},
});

// Share of the federal earned income credit.
constexpr YearTable<2000, 2021> kEirt("iltax eirt", {
    {2000, 2011, 0.05}, {2012, 2012, 0.075}, {2013, 2016, 0.1}, {2017, 2017, 0.14},
    {2018, 2021, 0.18},
});

}  // namespace

double iltax(Run&, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  const double rate = kRate(law);
  calc.rt = rate;
  calc.agi = (divexc(data, comnew, law) + comnew[F::agi] + comnew[F::capded]) -
             (data[U::othpens] + data[U::pensions]);
  if (law >= 1986) calc.agi = calc.agi - data[U::stref];
  calc.agi = calc.agi - comnew[F::ssagi];

  // From 2017 the exemptions and the property tax and education credits end
  // above a federal adjusted gross income of 500000 on a joint return and
  // 250000 on any other (an income of the amount itself keeps them).
  const double limit = data[U::mstat] == 2 ? 500000 : 250000;
  const bool above_limit = law >= 2017 && to_cent(comnew[F::agi]) > limit;

  const double xmp = kXmp(law);
  // Until 1991 a dependent filer keeps the basic exemption of his own,
  // which the federal return of 1987 to 1991 no longer counts.
  const double own = law <= 1991 && dependent_without_own_exemption(data, law) ? 1 : 0;
  if (law <= 1989) {
    calc.exemp = xmp * (comnew[F::exemps] + own);
  } else {
    calc.exemp = (data[U::blnd] + data[U::nold]) * 1000 + xmp * (comnew[F::exemps] + own);
  }
  // From taxable years ending on or after 31 December 1992 (35 ILCS
  // 5/204(b)), a dependent filer: the allowance when his base income is the
  // allowance or less (IL-1040: "2375 or less" in 2021), none above it.
  if (law >= 1992 && data[U::depfiler] > 0) calc.exemp = to_cent(calc.agi) > xmp ? 0 : xmp;
  if (above_limit) calc.exemp = 0;

  double ptax = 0;
  if (law >= 1983 && law <= 1988) ptax = data[U::proptax];
  if (law == 1989 || law == 1990) ptax = 2 * data[U::proptax];
  calc.taxinc = std::max(calc.agi - calc.exemp - ptax, 0.0);
  double statax = calc.taxinc * rate;

  if (law >= 1991) {
    calc.pcred = std::min(S(0.05f) * data[U::proptax], statax);
    if (above_limit) calc.pcred = 0;
  }
  statax = statax - calc.pcred;

  const double gcred = data[U::forgn];
  statax = std::max(statax - gcred, 0.0);

  double edcred = 0;
  if (law >= 2000) {
    edcred = 0.25 * std::max(data[U::hopecred] + data[U::lifeexp] - 250, 0.0);
    if (law <= 2016) {
      edcred = std::min(edcred, 500.0);
    } else {
      edcred = above_limit ? 0 : std::min(edcred, 750.0);
    }
  }
  statax = std::max(statax - edcred, 0.0);

  if (law >= 2000 && law <= 2002) {
    calc.earncr = std::max(std::min(comnew[F::earncr] * kEirt(law), statax), 0.0);
  } else if (law >= 2003) {
    calc.earncr = comnew[F::earncr] * kEirt(law);  // refundable
  }
  statax = statax - calc.earncr;
  calc.credit = calc.pcred + gcred + calc.earncr + edcred;
  return statax;
}

}  // namespace vorpel
