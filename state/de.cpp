// Delaware income tax (state code 8). Delaware starts from federal AGI,
// excludes social security and pensions, allows the larger of its standard
// deduction and the federal itemized deductions less state income tax,
// exemptions (to 1995) or personal credits (from 1996), and taxes the result
// by brackets. A married couple filing jointly pays the smaller of the joint
// tax and the sum of the taxes on the two spouses' shares. Credits: a share of
// the federal child care credit, personal credits, and from 2006 a share of
// the federal earned income credit.
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"
#include "state/statax.h"

namespace vorpel {

namespace {

// ----------------------------------------------------------------- tables

// 1977 to 1996: the tops of the 17 brackets are fixed; each year has its own
// list of rates (percent), as 30 Del. C. 1102(a) and the session laws of the
// year gave them.
constexpr std::array<double, 17> tab_tops = {
    1000,  2000,  3000,  4000,  5000,  6000,  8000,  10000,   15000,
    20000, 25000, 30000, 40000, 50000, 75000, 100000, kOpenTop,
};
using RateList = std::array<double, 17>;
constexpr RateList tab77 = {1.6, 2.2, 3.3, 4.4, 5.5, 6.6, 7.7, 8.8, 8.8,
                            8.8, 9.3, 9.9, 12.1, 13.2, 15.4, 16.5, 19.8};
constexpr RateList tab79 = {1.5, 2.1, 3.15, 4.3, 5.35, 6.4, 7.45, 8.4, 8.5,
                            8.6, 9.05, 9.65, 11.55, 12.8, 14.45, 15.5, 16.65};
constexpr RateList tab80 = {1.4, 2, 3, 4.2, 5.2, 6.2, 7.2, 8, 8.2,
                            8.4, 8.8, 9.4, 11, 12.2, 13.5, 13.5, 13.5};
constexpr RateList tab85 = {1.3, 1.8, 2.7, 3.8, 4.7, 5.6, 6.5, 7.2, 7.4,
                            7.6, 7.9, 8.5, 9.9, 10.7, 10.7, 10.7, 10.7};
constexpr RateList tab86 = {1.2, 1.6, 2.5, 3.5, 4.3, 5.1, 5.9, 6.6, 6.7,
                            6.9, 7.2, 7.7, 9, 9.7, 9.7, 9.7, 9.7};
constexpr RateList tab87 = {1, 1.4, 2.3, 3.2, 3.9, 4.6, 5.4, 6, 6.1,
                            6.3, 6.5, 7, 8.2, 8.8, 8.8, 8.8, 8.8};
constexpr RateList tab88 = {0, 0, 3.2, 3.2, 3.2, 5, 5, 5, 6,
                            6, 6.6, 7, 7.6, 7.7, 7.7, 7.7, 7.7};
constexpr RateList tab96 = {0, 0, 3.1, 3.2, 3.2, 5, 5, 5, 6,
                            6, 6.4, 6.66, 7.1, 7.1, 7.1, 7.1, 7.1};
constexpr YearTable<1977, 1996, const RateList*> rate_list("tab77-tab96", {
    {1977, 1978, &tab77},
    {1979, 1979, &tab79},
    {1980, 1984, &tab80},
    {1985, 1985, &tab85},
    {1986, 1986, &tab86},
    {1987, 1987, &tab87},
    {1988, 1995, &tab88},
    {1996, 1996, &tab96},
});

// From 1997: (top, rate in percent).
constexpr Brackets tab98{{{3000, 3.1},  {8000, 4.86},  {18000, 5.8},
                          {23000, 6.2}, {28000, 6.44}, {kOpenTop, 6.9}}};
constexpr Brackets tab99{{{1000, 2.5},  {3000, 2.6},  {8000, 4.3},     {18000, 5.2},
                          {23000, 5.6}, {58000, 5.95}, {kOpenTop, 6.4}}};
constexpr Brackets tab00{{{2000, 0},    {5000, 2.2},   {10000, 3.9},    {20000, 4.8},
                          {25000, 5.2}, {60000, 5.55}, {kOpenTop, 5.95}}};

// The 2000 table with another top rate.
constexpr std::array<Row, 7> with_top_rate(double rate) {
  std::array<Row, 7> t{};
  for (std::size_t i = 0; i < 7; ++i) t[i] = tab00[i];
  t[6].value = rate;
  return t;
}
constexpr Brackets tab10{with_top_rate(6.95)};
constexpr Brackets tab12{with_top_rate(6.75)};
constexpr Brackets tab14{with_top_rate(6.6)};

constexpr YearTable<1997, 2021, Table> brackets("tab98-tab14", {
    {1997, 1998, tab98},
    {1999, 1999, tab99},
    {2000, 2009, tab00},
    {2010, 2011, tab10},
    {2012, 2013, tab12},
    {2014, 2021, tab14},
});

// The tables of 1977 to 1996 (the fixed tops with each year's rates) and those
// from 1997.
constexpr bool tops77_rise() {
  for (int y = 1977; y <= 1996; ++y) {
    std::array<Row, 17> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = {tab_tops[i], (*rate_list(y))[i]};
    if (!tops_rise(t)) return false;
  }
  return true;
}
static_assert(tops77_rise());
static_assert(tops_rise(tab98) && tops_rise(tab99) && tops_rise(tab00) && tops_rise(tab10) &&
              tops_rise(tab12) && tops_rise(tab14));

// Pension exclusion of a person 60 or over.
constexpr YearTable<1977, 2021> pns("pns", {
    {1977, 1998, 3000},
    {1999, 1999, 5000},
    {2000, 2021, 12500},
});

// Charitable gifts deductible as a share of AGI.
constexpr YearTable<1977, 1986> ded("ded", {{1977, 1986, 0.2}});

// xmp column 1: the amount per exemption.
constexpr YearTable<1977, 2021> xmp_exemption("xmp(,1)", {
    {1977, 1984, 600},
    {1985, 1985, 800},
    {1986, 1987, 1000},
    {1988, 1995, 1250},
    {1996, 2021, 0},
});
// xmp column 3: the child care credit as a share of the federal credit.
constexpr YearTable<1977, 2021> xmp_child_care("xmp(,3)", {
    {1977, 1986, 0},
    {1987, 1988, 0.25},
    {1989, 2021, 0.5},
});

// Cap of the child care credit.
constexpr YearTable<1999, 2021> chlim("chlim", {
    {1999, 2002, 720},
    {2003, 2020, 1050},
    {2021, 2021, 4000},
});

// Factors of the threshold of the itemized-deduction limitation.
constexpr const auto& aif92 = itmlim::aif92;
constexpr const auto& aif13 = itmlim::aif13;

// ----------------------------------------------------------------- stages

// The working values the stages share.
struct De {
  int law;
  int mst;           // filing-status code
  int sep;           // 2 for a married person filing separately, else 1
  double phas92 = 0;  // threshold of the itemized-deduction limitation
  double deduc = 0;   // deduction taken
  int num = 0;        // number of exemptions
  double n60 = 0;     // taxpayers 60 or over
  double taxinh = 0;  // taxable shares of the two spouses of a joint return
  double taxinw = 0;
  double statax = 0;  // the Delaware tax
};

constexpr bool separate(int mst) { return mst == 3 || mst == 6; }

// Two spouses filing jointly with positive income also compute the tax on
// their own shares.
constexpr bool split(const De& w, const StateBlock& calc) { return w.mst == 2 && calc.agi > 0; }

// A further 2000 off taxable income, 1997 to 1999; from 2000 the first 2000
// of the bracket table bears no tax instead.
constexpr bool further_2000(int law) { return in(law, 1997, 1999); }

// The AGI above which itemized deductions are limited: indexed 1992 to 2012,
// by filing status 2013 to 2017.
void limitation_threshold(De& w) {
  w.phas92 = 100000.0 / w.sep;
  if (in(w.law, 1992, 2012)) w.phas92 = aif92(w.law) * 100000 / w.sep;
  if (in(w.law, 2013, 2017)) {
    w.phas92 = 250000 * aif13(w.law) * filing(w.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  }
}

// Federal AGI less social security, the state refund (and in 2020 and 2021
// unemployment compensation), the pension exclusion and the exclusion of
// persons 60 or over of low income.
void adjusted_gross_income(const Run& run, const De& w, const TaxUnit& data,
                           const FedResult& comnew, StateBlock& calc) {
  calc.agi = comnew[F::agi] - comnew[F::ssagi] - data[U::stref];
  // Unemployment compensation received in 2020 and 2021 is exempt (30 Del.C.
  // 1106(b)(10) as amended by HB 285 of 2022): in 2020 all that federal AGI
  // holds after the federal exclusion, in 2021 all of it; benefits of a
  // later year are taxed.
  if (w.law == 2020) calc.agi = calc.agi - comnew[F::untax];
  if (w.law == 2021 && !later_than_coded_law(run)) calc.agi = calc.agi - data[U::ui];

  const bool couple = data[U::txp] > 1;
  const double n60 = w.n60;
  const double penson = data[U::pensions] + data[U::othpens];
  const double investment = data[U::dividends] + data[U::intrec] +
                            std::max(0.0, comnew[F::capgn]) + std::max(0.0, data[U::rent]);
  double penexc = 0;
  if (n60 == 0) {
    penexc = std::min(2000 * filing_taxpayers(data), penson);
  } else if (n60 == 1) {
    // The exclusion of the person 60 or over takes pensions and eligible
    // retirement income (interest, dividends, gains, rents): all of the
    // unit's alone, half of a couple's, the other half being the other
    // spouse's, who keeps his own exclusion up to 2000 of pensions.
    const double other = couple ? std::min(2000.0, penson) : 0.0;
    const double share = couple ? 0.5 : 1.0;
    penexc = std::min(pns(w.law) + other, penson + share * investment);
  } else {
    penexc = std::min(2 * pns(w.law), penson + investment);
  }
  penexc = std::max(0.0, penexc);
  calc.agi = calc.agi - penexc;

  // Persons 60 or over of low income and earnings.
  if (w.law >= 1984 && n60 > 0 && 2500 * n60 > comnew[F::earny] &&
      10000 * n60 >= to_cent(calc.agi)) {
    calc.agi = calc.agi - 2000 * n60;
  }
}

// The standard deduction; to 1987 and from 2000 by the taxpayers of the
// return, a dependent filer's the single amount.
void standard_deduction(const De& w, const TaxUnit& data, StateBlock& calc) {
  const int m = w.mst;
  const bool one = m == 1 || m == 4 || m == 5 || m == 7;
  const double txp = filing_taxpayers(data);
  const double bexp = data[U::nold] + data[U::blnd];
  if (w.law <= 1987) {
    calc.stded = std::min(1000 * txp / w.sep, S(0.1f) * std::max(0.0, calc.agi));
  } else if (w.law <= 1998) {
    calc.stded = one ? 1300 : 1600.0 / w.sep;
  } else if (w.law == 1999) {
    calc.stded = one ? 3250 : 4000.0 / w.sep;
  } else {
    calc.stded = 3250 * txp;
  }
  if (in(w.law, 1987, 1998)) calc.stded = calc.stded + 1000 * bexp;
  if (w.law >= 1999) calc.stded = calc.stded + 2500 * bexp;
}

// The federal itemized deductions less the state income tax, with the
// charity limit to 1986 and the limitation of high incomes 1991 to 2017.
void itemized_deductions(const Run& run, const De& w, const TaxUnit& data,
                         const FedResult& comnew, StateBlock& calc) {
  const double deducp = comnew[F::deducp];
  if (w.law <= 2017) {
    calc.xitded = std::max(0.0, deducp - data[U::sttax]);
  } else {
    // Under the federal cap on state and local taxes only the state income
    // tax's share of the capped taxes leaves; property and other taxes above
    // the cap come back.
    const double other_taxes = data[U::proptax] + data[U::otheritem];
    const double sttax = std::min(salt_cap(run, w.sep), data[U::sttax] + other_taxes);
    calc.xitded = deducp - std::min(data[U::sttax], sttax - other_taxes);
  }
  if (w.law >= 1981) calc.xitded = calc.xitded + data[U::forgn];
  if (w.law <= 1986) {
    const double ylimi = ded(w.law);
    const double char_ = data[U::cash] + data[U::noncash] + data[U::noncash2];
    calc.xitded = calc.xitded - std::max(0.0, char_ - ylimi * std::max(0.0, calc.agi));
  }
  if (w.law == 1987) calc.xitded = calc.xitded * S(1.12f);
  if (in(w.law, 1991, 2017) && calc.agi > w.phas92) {
    double reduce = std::min(S(0.8f) * calc.xitded, S(0.03f) * (calc.agi - w.phas92));
    if (w.law == 2006 || w.law == 2007) reduce = reduce * 2 / 3;
    if (w.law == 2008 || w.law == 2009) reduce = reduce / 3;
    if (in(w.law, 2010, 2012)) reduce = 0;
    calc.xitded = calc.xitded - reduce;
  }
  if (w.law == 1999 && static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;
}

// Exemptions (to 1995; to 1987 with the federal income tax, deductible up to
// 300 per taxpayer) and taxable income. The exemptions are the federal ones
// and, to 1995, one more for each taxpayer 60 or over (to 1986 in place of
// the federal one for each taxpayer 65 or over).
void taxable_income(Run& run, De& w, const TaxUnit& data, const FedResult& comnew,
                    StateBlock& calc) {
  w.deduc = std::max(calc.stded, calc.xitded);
  w.num = static_cast<int>(comnew[F::exemps]);
  if (w.law <= 1986) {
    w.num = w.num - static_cast<int>(data[U::nold]) + static_cast<int>(w.n60);
  } else if (w.law <= 1995) {
    w.num = w.num + static_cast<int>(w.n60);
  }
  calc.exemp = 0;
  if (w.law <= 1987) {
    calc.exemp = twn(run, comnew[F::tax], 0, 300 * data[U::txp]) + w.num * xmp_exemption(w.law);
  } else if (w.law <= 1995) {
    calc.exemp = w.num * xmp_exemption(w.law);
  }
  calc.taxinc = std::max(0.0, calc.agi - w.deduc - calc.exemp);
  if (further_2000(w.law)) calc.taxinc = std::max(0.0, calc.taxinc - 2000);
}

// The spouses' shares of a joint return: the larger earner's wages and half
// of all other income to one, the rest to the other; deductions in proportion
// to income, exemptions halved.
void spouses_shares(De& w, const TaxUnit& data, const StateBlock& calc) {
  const double agih =
      std::max(data[U::pwages], data[U::swages]) + 0.5 * (calc.agi - data[U::wages]);
  const double agiw = calc.agi - agih;
  const double dedh = w.deduc * agih / calc.agi;
  const double dedw = w.deduc - dedh;
  w.taxinh = std::max(0.0, agih - dedh - 0.5 * calc.exemp);
  w.taxinw = std::max(0.0, agiw - dedw - 0.5 * calc.exemp);
  if (further_2000(w.law)) {
    w.taxinh = std::max(0.0, w.taxinh - 2000);
    w.taxinw = std::max(0.0, w.taxinw - 2000);
  }
}

void bracket_tax(Run& run, De& w, const TaxUnit& data, StateBlock& calc) {
  std::array<Row, 17> tab{};
  Table table;
  if (w.law <= 1996) {
    const RateList& rates = *rate_list(w.law);
    for (std::size_t i = 0; i < tab.size(); ++i) tab[i] = {tab_tops[i], rates[i]};
    table = tab;
  } else {
    table = brackets(w.law);
  }
  w.statax = look(run, table, calc.taxinc, 1, 0, calc.rt, data);
  if (split(w, calc)) {
    ShareTax h{w.taxinh, 0, 0};
    ShareTax s{w.taxinw, 0, 0};
    h.tax = look(run, table, h.income, 1, 0, h.rate, data);
    s.tax = look(run, table, s.income, 1, 0, s.rate, data);
    w.statax = lower_of_joint_and_shares(w.statax, h, s, calc.rt);
  }
}

// Child care, energy and personal credits, then the earned income credit
// (refundable in 2021 when 4.5% of the federal credit exceeds the tax).
void credits(De& w, const TaxUnit& data, const FedResult& comnew, StateBlock& calc) {
  calc.chcr = xmp_child_care(w.law) * comnew[F::chcr];
  if (w.law >= 1999) calc.chcr = std::min(calc.chcr, chlim(w.law));
  const double cred = std::min(200.0, 5 * data[U::energy]);
  double pecred = 0;
  // Personal credits from 1996, and one more for each taxpayer 60 or over
  // (30 Del.C. 1110(b)(2)).
  if (in(w.law, 1996, 1999)) pecred = 100 * (w.num + w.n60);
  if (w.law >= 2000) pecred = 110 * (w.num + w.n60);
  calc.credit = calc.chcr + cred + pecred;
  w.statax = std::max(0.0, w.statax - calc.credit);

  calc.earncr = 0;
  const double federal = comnew[F::earncr];
  if (in(w.law, 2006, 2020)) {
    calc.earncr = S(0.2f) * federal;
    w.statax = std::max(0.0, w.statax - calc.earncr);
  } else if (w.law == 2021) {
    if (S(0.045f) * federal > w.statax) {
      calc.earncr = S(0.045f) * federal;
      w.statax = w.statax - calc.earncr;
    } else {
      calc.earncr = S(0.2f) * federal;
      w.statax = std::max(0.0, w.statax - calc.earncr);
    }
  }
  calc.credit = calc.credit + calc.earncr;
}

}  // namespace

double detax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  De w{.law = law, .mst = static_cast<int>(data[U::mstat]), .sep = 1};
  w.sep = separate(w.mst) ? 2 : 1;
  w.n60 = taxpayers_aged(data, 60);

  limitation_threshold(w);
  adjusted_gross_income(run, w, data, comnew, calc);
  standard_deduction(w, data, calc);
  itemized_deductions(run, w, data, comnew, calc);
  taxable_income(run, w, data, comnew, calc);
  if (split(w, calc)) spouses_shares(w, data, calc);
  bracket_tax(run, w, data, calc);
  credits(w, data, comnew, calc);
  return w.statax;
}

}  // namespace vorpel
