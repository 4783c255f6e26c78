// Mississippi income tax (state code 25): federal adjusted gross income with
// the dividend exclusion and part or all of the half self-employment tax
// added back, retirement income and taxable social security taken out;
// Mississippi's own exemptions and standard deduction, or the federal
// itemized deductions less state income tax; one rate schedule for every
// filing status. A married couple filing jointly pays the lower of the tax on
// its joint taxable income and the two spouses' taxes, each on a share of the
// couple's income, exemptions and deduction. No credits.
#include <algorithm>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Index of the income above which the itemized deductions follow the federal
// overall limitation: on 100000 (1991-2012), on 250000 times a filing-status
// factor (2013 on; the limitation ends after 2017).
constexpr const auto& aif92 = itmlim::aif92;
constexpr YearTable<2013, 2021> aif13("mstax aif13", {
    {2013, 2013, 1}, {2014, 2014, 1.0168}, {2015, 2015, 1.033}, {2016, 2016, 1.0376},
    {2017, 2017, 1.046}, {2018, 2021, 0},
});

// Exemptions: of the unit (single filer; every other filing status, though
// a head of household always gets 8000), and the amount per dependent, which
// is also the amount per aged or blind person.
struct Exemptions {
  double xmp_single;  // xmp column 1
  double xmp_other;   // xmp column 2
  double each;        // dep, old
};
constexpr YearTable<1977, 2021, Exemptions> xmp("mstax xmp/dep/old", {
    {1977, 1978, {4500, 6500, 750}},
    {1979, 1980, {5250, 8000, 1500}},
    {1981, 1997, {6000, 9500, 1500}},
    {1998, 1998, {6000, 10000, 1500}},
    {1999, 1999, {6000, 11000, 1500}},
    {2000, 2021, {6000, 12000, 1500}},
});

// Rate schedules (top, rate in percent).
constexpr Brackets tab77{{{5000, 3}, {kOpenTop, 4}}};
constexpr Brackets tab83{{{5000, 3}, {10000, 4}, {kOpenTop, 5}}};
constexpr Brackets tab18{{{1000, 0}, {5000, 3}, {10000, 4}, {kOpenTop, 5}}};
constexpr Brackets tab19{{{2000, 0}, {5000, 3}, {10000, 4}, {kOpenTop, 5}}};
constexpr Brackets tab20{{{3000, 0}, {5000, 3}, {10000, 4}, {kOpenTop, 5}}};
constexpr Brackets tab21{{{4000, 0}, {5000, 3}, {10000, 4}, {kOpenTop, 5}}};
static_assert(tops_rise(tab77));
static_assert(tops_rise(tab83));
static_assert(tops_rise(tab18));
static_assert(tops_rise(tab19));
static_assert(tops_rise(tab20));
static_assert(tops_rise(tab21));

constexpr YearTable<1977, 2021, Table> schedule("mstax schedule", {
    {1977, 1982, tab77},
    {1983, 2017, tab83},
    {2018, 2018, tab18},
    {2019, 2019, tab19},
    {2020, 2020, tab20},
    {2021, 2021, tab21},
});

// ------------------------------------------------------------ the routine

// The working values the stages share.
struct Ms {
  int law = 0;
  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a married person filing separately, else 1
  double phas92 = 0;  // income above which the federal limitation is followed
  double halfse = 0;  // self-employment tax added back
  double deduc = 0;   // the deduction taken
  double statax = 0;
};

bool separate(int mst) { return mst == 3 || mst == 6; }

void limitation_threshold(Ms& w) {
  if (in(w.law, 1992, 2012)) {
    w.phas92 = 100000 * aif92(w.law) / w.sep;
  } else if (w.law >= 2013) {
    w.phas92 = 250000 * aif13(w.law) * filing(w.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  } else {
    w.phas92 = 100000 / w.sep;
  }
}

// The federal deduction for half the self-employment tax (from 1990) is
// added back; in 2011 and 2012, when the employee rate was cut by two points,
// 0.5751 of the tax up to 14204, above that half the tax plus 1067.
void self_employment_addback(Ms& w, const FedResult& comnew) {
  const double setax = comnew[F::setax];
  w.halfse = w.law >= 1990 ? 0.5 * setax : 0;
  if (w.law == 2011 || w.law == 2012) {
    w.halfse = setax <= 14204 ? S(0.5751f) * setax : 0.5 * setax + 1067;
  }
}

void adjusted_gross_income(const Ms& w, const TaxUnit& data, const FedResult& comnew,
                           StateBlock& calc) {
  const int law = w.law;
  const double setax = comnew[F::setax];
  calc.agi = comnew[F::agi] + divexc(data, comnew, law) + w.halfse;
  // The add-back is taken out again, in part in 2017 and 2018, in full from
  // 2019.
  if (law == 2017) calc.agi = calc.agi - S(0.17f) * setax;
  if (law == 2018) calc.agi = calc.agi - S(0.34f) * setax;
  if (law >= 2019) calc.agi = calc.agi - 0.5 * setax;
  // Retirement income: limited per taxpayer to 1993, in full from 1994. The
  // limit is of each person's own retirement income: a dependent filer has
  // it as any single filer.
  double retiry = data[U::othpens] + data[U::pensions];
  if (law <= 1978) retiry = retiry + comnew[F::ssa];
  if (law <= 1989) {
    calc.agi = calc.agi - std::min(retiry, 5000 * filing_taxpayers(data));
  } else if (law <= 1993) {
    calc.agi = calc.agi - std::min(retiry, 6000 * filing_taxpayers(data));
  } else {
    calc.agi = calc.agi - retiry;
  }
  if (law <= 1978) {
    calc.agi = calc.agi + data[U::alimpaid] - data[U::alimrec] + data[U::amov];
  }
  if (law <= 1979) calc.agi = calc.agi + comnew[F::ira] + comnew[F::keogh] + data[U::othadj];
  calc.agi = calc.agi - data[U::stref];
  if (in(law, 1982, 1986)) calc.agi = calc.agi + comnew[F::twoded];
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  // 2020: unemployment compensation is taxed in full, and the federal
  // charitable deduction of non-itemizers is not allowed.
  if (law == 2020) {
    calc.agi = calc.agi + data[U::ui] - comnew[F::untax];
    if (comnew[F::cded] < 1) calc.agi = calc.agi + std::min(300.0, data[U::cash]);
  }
}

void exemptions(const Ms& w, const TaxUnit& data, StateBlock& calc) {
  const Exemptions& x = xmp(w.law);
  if (w.mst == 1) {
    calc.exemp = x.xmp_single;
  } else if (w.mst == 4 || w.mst == 7) {
    calc.exemp = 8000;
  } else {
    calc.exemp = x.xmp_other;
  }
  calc.exemp =
      calc.exemp + (x.each * data[U::depx] + x.each * (data[U::blnd] + data[U::nold]));
  if (separate(w.mst)) calc.exemp = calc.exemp / 2;
}

void standard_deduction(const Ms& w, const TaxUnit& data, StateBlock& calc) {
  const int law = w.law;
  if (law <= 1978) {
    calc.stded = std::min(750 * data[U::txp], S(0.15f) * std::max(calc.agi, 0.0));
  } else if (law == 1979) {
    calc.stded = std::min(1500 * data[U::txp], S(0.15f) * std::max(calc.agi, 0.0));
  } else {
    calc.stded = w.mst == 1 ? 2300 : 3400 / w.sep;
    // Married couples only: a head of household keeps 3400.
    if (w.mst == 2 || separate(w.mst)) {
      if (law == 1998) calc.stded = 4200 / w.sep;
      if (law >= 1999) calc.stded = 4600 / w.sep;
    }
  }
}

// The federal itemized deductions whether or not the unit itemizes federally;
// from 1991 without the state income tax (from 2018 the part of it the capped
// federal deduction of taxes holds), and above the threshold reduced in the
// proportion of the federal overall limitation.
void itemized_deductions(const Run& run, const Ms& w, const TaxUnit& data,
                         const FedResult& comnew, StateBlock& calc) {
  const int law = w.law;
  const double deducp = comnew[F::deducp];
  const double sttax = law >= 2018 ? sttax_within_cap(run, data, w.sep) : data[U::sttax];
  if (law <= 1990) {
    calc.xitded = deducp;
  } else if (calc.agi > w.phas92 && deducp > 0 && law <= 2017) {
    const double dedphs = comnew[F::dedphs];
    calc.xitded = std::max(deducp - dedphs - (sttax - dedphs * sttax / deducp), 0.0);
  } else {
    calc.xitded = std::max(deducp - sttax, 0.0);
  }
  // 1977-1978: no sales tax nor the other deduction item, charitable gifts
  // limited to 20 percent of income, medical expenses above 2000.
  if (law <= 1978) {
    const double gifts = data[U::noncash] + data[U::cash] + data[U::noncash2];
    const double c = std::max(0.0, gifts - S(0.2f) * std::max(calc.agi, 0.0));
    const double m =
        comnew[F::edical] -
        std::max(0.0, data[U::meddrug] + data[U::medins] + data[U::medexp] - 2000);
    calc.xitded = std::max(calc.xitded - (data[U::salestax] + data[U::othded]) - c - m, 0.0);
  }
  // 1999: no itemized deductions on the standard-deduction pass.
  if (law == 1999 && static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;
}

// The spouses of a joint return, each taxed alone: income split as the
// larger earner's wages plus half the other income, exemptions in proportion
// to income, the deduction in proportion too but the smaller share's part no
// more than its income after exemptions.
void spouses_alone(Run& run, Ms& w, const TaxUnit& data, StateBlock& calc) {
  const double agi = calc.agi;
  const double agih =
      std::min(agi, std::max(data[U::swages], data[U::pwages]) + (agi - data[U::wages]) / 2);
  const double agiw = agi - agih;
  const double exemph = calc.exemp * agih / agi;
  const double exempw = calc.exemp - exemph;
  const double taxyh1 = std::max(0.0, agih - exemph);
  const double taxyw1 = std::max(0.0, agiw - exempw);
  const double deducw = std::min(taxyw1, w.deduc * agiw / agi);
  const double deduch = w.deduc - deducw;
  ShareTax h{std::max(taxyh1 - deduch, 0.0), 0, 0};
  ShareTax s{std::max(taxyw1 - deducw, 0.0), 0, 0};
  const Table tab = schedule(w.law);
  h.tax = look2(run, tab, h.income, 1, 0, h.rate, data);
  s.tax = look2(run, tab, s.income, 1, 0, s.rate, data);
  w.statax = lower_of_joint_and_shares(w.statax, h, s, calc.rt);
}

}  // namespace

double mstax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Ms w;
  w.law = law;
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = separate(w.mst) ? 2 : 1;
  limitation_threshold(w);
  self_employment_addback(w, comnew);
  adjusted_gross_income(w, data, comnew, calc);
  exemptions(w, data, calc);
  standard_deduction(w, data, calc);
  itemized_deductions(run, w, data, comnew, calc);
  w.deduc = std::max(calc.xitded, calc.stded);
  calc.taxinc = std::max(0.0, calc.agi - w.deduc - calc.exemp);
  w.statax = look(run, schedule(law), calc.taxinc, 1, 0, calc.rt, data);
  if (w.mst == 2 && calc.agi > 0) spouses_alone(run, w, data, calc);
  return w.statax;
}

}  // namespace vorpel
