// Tennessee tax on interest and dividends (state code 43): one rate on
// dividends less an exemption per taxpayer (from 1986), with no tax for aged
// units of low household income and for blind taxpayers; the rate falls
// from 2016 and the tax ends in 2021. The tax does not reach interest on
// deposits (savings and checking accounts, certificates of deposit, credit
// unions) nor on obligations of the United States, which is the interest
// the input holds; the interest of the bonds and notes it does reach is not
// an input, so no interest is taxed.
#include <algorithm>

#include "core/arith.h"
#include "core/year_table.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

// The rate from 2016, a fraction; before, 6 percent in single precision.
constexpr YearTable<2016, 2021> rate("tntax rate", {
    {2016, 2016, 0.05},
    {2017, 2017, 0.04},
    {2018, 2018, 0.03},
    {2019, 2019, 0.02},
    {2020, 2020, 0.01},
    {2021, 2021, 0},
});

// Total income up to which (the amount itself included) an aged unit pays no
// tax, 1986 to 2020: other filers, married couples filing jointly.
struct AgedLimit {
  double other;
  double joint;
};
constexpr YearTable<1986, 2020, AgedLimit> aged_limit("tntax aged limit", {
    {1986, 1998, {9000, 15000}},
    {1999, 1999, {14000, 23000}},
    {2000, 2011, {16200, 27000}},
    {2012, 2012, {26200, 37000}},
    {2013, 2014, {33000, 59000}},
    {2015, 2020, {37000, 68000}},
});

// 1977 to 1985: all the dividends, no exemption; none for an
// aged unit with a total income of 6000 or less (10000 joint) nor on income
// of 25 or less per taxpayer.
double tax_1977(const TaxUnit& data, int mst, StateBlock& calc) {
  calc.taxinc = data[U::dividends];
  const double statax = calc.taxinc * calc.rt;
  const bool aged_low = data[U::nold] > 0 && to_cent(data[U::hy]) <= (mst == 2 ? 10000 : 6000);
  const bool blind = data[U::blnd] > 0;
  const bool small = to_cent(calc.taxinc) <= 25 * filing_taxpayers(data);
  return aged_low || blind || small ? 0 : statax;
}

// 1986 to 2020: an exemption of 1250 per taxpayer (a dependent filer has
// his own); a couple with one blind spouse is taxed on the other spouse's
// half of the income.
double tax_1986(const TaxUnit& data, int law, int mst, StateBlock& calc) {
  const double income = data[U::dividends];
  calc.exemp = 1250 * filing_taxpayers(data);
  calc.taxinc = std::max(income - calc.exemp, 0.0);
  const double blnd = data[U::blnd];
  if (mst == 2 && blnd > 0 && blnd < 2) {
    calc.exemp = 1250;
    calc.taxinc = std::max(income / 2 - 1250, 0.0);
  }
  const double statax = calc.rt * calc.taxinc;
  if (data[U::nold] > 0) {
    const AgedLimit& l = aged_limit(law);
    if (to_cent(data[U::hy]) <= (mst == 2 ? l.joint : l.other)) return 0;
  }
  if (mst != 2 && blnd > 0) return 0;
  if (mst == 2 && blnd >= 2) return 0;
  return statax;
}

}  // namespace

double tntax(Run&, const TaxUnit& data, const FedResult&, int law, StateBlock& calc) {
  const int mst = static_cast<int>(data[U::mstat]);
  calc.rt = law >= 2016 ? rate(law) : S(0.06f);
  calc.agi = data[U::dividends];
  if (law <= 1985) return tax_1977(data, mst, calc);
  if (law <= 2020) return tax_1986(data, law, mst, calc);
  return 0;  // the tax is repealed
}

}  // namespace vorpel
